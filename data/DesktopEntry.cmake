# Writes the desktop entry with the program's installed path, at install time, when the prefix is
# known for certain (`cmake --install --prefix` may change it after the configure step).
# In: TANDORO_ENTRY_TEMPLATE, TANDORO_ENTRY_OUTPUT, TANDORO_GAMESDIR (relative to the prefix, or
# absolute); CMAKE_INSTALL_PREFIX as the install script has it.

if(IS_ABSOLUTE "${TANDORO_GAMESDIR}")
    set(program "${TANDORO_GAMESDIR}/tandoro")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${TANDORO_GAMESDIR}/tandoro")
endif()

# The path as the one argument of the Exec key. A path with a reserved character is quoted, and
# inside the quotes " ` $ \ take a backslash; the key's value then doubles every backslash, and a
# field code's % is written %%. A line break or a tab cannot be written there at all.
if(program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "The program's path holds a line break or a tab, which a desktop entry cannot name: ${program}")
endif()
set(exec "${program}")
if(exec MATCHES "[^A-Za-z0-9_/.,:=@+%-]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
    string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
string(REPLACE "%" "%%" TANDORO_EXEC "${exec}")

configure_file("${TANDORO_ENTRY_TEMPLATE}" "${TANDORO_ENTRY_OUTPUT}" @ONLY)
