# The screenshots the metainfo's template names, each one among the files board_shots writes.
# Run by CTest as `cmake -DTEMPLATE=<metainfo.xml.in> -DBOARD_SHOTS=<program> -DWORK_DIR=<folder>
# -P Screenshots.cmake`.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${BOARD_SHOTS} ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "board_shots ${WORK_DIR} failed:\n${said}")
endif()

file(READ ${TEMPLATE} text)
string(REGEX MATCHALL "<image>@TANDORO_SCREENSHOTS_URL@/[^<]*</image>" images "${text}")
list(LENGTH images count)
if(count EQUAL 0)
    message(FATAL_ERROR "${TEMPLATE} names no screenshot in the screenshots' web folder")
endif()
foreach(image ${images})
    string(REGEX REPLACE "^<image>@TANDORO_SCREENSHOTS_URL@/(.*)</image>$" "\\1" name "${image}")
    if(NOT EXISTS ${WORK_DIR}/${name})
        message(FATAL_ERROR "The metainfo names the screenshot ${name}, which board_shots does not write")
    endif()
    message(STATUS "${name}: written by board_shots")
endforeach()
