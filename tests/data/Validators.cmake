# The validators software centres and distributions run, offline: the desktop entry as installing
# writes it and the metainfo as the build writes it, each with no complaint above a hint. Run by
# CTest as `cmake -DSOURCE_DIR=<top> -DBINARY_DIR=<folder> -DMETAINFO=<file>
# -DMETAINFO_WITH_SCREENSHOTS=<file> -DDESKTOP_FILE_VALIDATE=...
# -DAPPSTREAMCLI=... -P Validators.cmake`.
cmake_minimum_required(VERSION 3.25)

set(TANDORO_ENTRY_TEMPLATE ${SOURCE_DIR}/data/org.tandoro.Tandoro.desktop.in)
set(TANDORO_ENTRY_OUTPUT ${BINARY_DIR}/org.tandoro.Tandoro.desktop)
set(TANDORO_GAMESDIR games)
set(CMAKE_INSTALL_PREFIX /usr)
include(${SOURCE_DIR}/data/DesktopEntry.cmake)

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${TANDORO_ENTRY_OUTPUT}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${said}")
endif()

# The metainfo as installed, and as it is once its screenshots have a web folder.
foreach(file ${METAINFO} ${METAINFO_WITH_SCREENSHOTS})
    execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net --no-color ${file}
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    # E: errors and W: warnings fail; I: infos and P: pedantic hints are shown.
    if(NOT status EQUAL 0 OR said MATCHES "(^|\n)[EW]: ")
        message(FATAL_ERROR "appstreamcli validate --pedantic ${file}:\n${said}")
    endif()
    message(STATUS "${file}: ${said}")
endforeach()
file(READ ${METAINFO_WITH_SCREENSHOTS} text)
if(NOT text MATCHES "<screenshot type=\"default\">")
    message(FATAL_ERROR "${METAINFO_WITH_SCREENSHOTS} names no default screenshot")
endif()
