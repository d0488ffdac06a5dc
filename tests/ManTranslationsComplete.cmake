# Checks that every translation of the manual translates every paragraph of data/tandoro.6 as it
# stands: run by CTest as `cmake -DSOURCE_DIR=<top> -DWORK_DIR=<dir> -P ManTranslationsComplete.cmake`.
# Each data/man/<language>.po is brought up to date in a copy, so a paragraph added or changed in
# the English since the translators last saw it shows as untranslated or fuzzy here, where the
# build would quietly print it in English.
cmake_minimum_required(VERSION 3.25)

find_program(updatepo po4a-updatepo REQUIRED)
find_program(msgfmt msgfmt REQUIRED)
file(GLOB po_files ${SOURCE_DIR}/data/man/*.po)
if(NOT po_files)
    message(FATAL_ERROR "No translations of the manual in ${SOURCE_DIR}/data/man")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults)
foreach(po IN LISTS po_files)
    get_filename_component(name ${po} NAME)
    file(COPY ${po} DESTINATION ${WORK_DIR})
    execute_process(COMMAND ${updatepo} --format man --master ${SOURCE_DIR}/data/tandoro.6
            --master-charset UTF-8 --po ${WORK_DIR}/${name}
        RESULT_VARIABLE updated OUTPUT_QUIET ERROR_VARIABLE update_errors)
    if(NOT updated EQUAL 0)
        list(APPEND faults "${name}: po4a-updatepo failed: ${update_errors}")
        continue()
    endif()
    execute_process(COMMAND ${msgfmt} --check --statistics -o /dev/null ${WORK_DIR}/${name}
        RESULT_VARIABLE checked ERROR_VARIABLE statistics)
    string(STRIP "${statistics}" statistics)
    if(NOT checked EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
        list(APPEND faults "${name}: ${statistics}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" message)
    message(FATAL_ERROR "The manual is not wholly translated; run the update_man_translations target "
        "and translate what it marks:\n${message}")
endif()
message(STATUS "Every translation of the manual translates every paragraph")
