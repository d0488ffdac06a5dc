# Checks that every shipped translation translates every text: run by CTest as
# `cmake -DSOURCE_DIR=<top> -P TranslationsComplete.cmake`. A text that lupdate has added and no
# translator has seen yet is "unfinished", and the player would meet it in English.
cmake_minimum_required(VERSION 3.25)

file(GLOB ts_files ${SOURCE_DIR}/translations/tandoro_*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "No translations in ${SOURCE_DIR}/translations")
endif()
set(faults)
foreach(ts IN LISTS ts_files)
    file(READ ${ts} text)
    if(text MATCHES "type=\"unfinished\"" OR text MATCHES "<(translation|numerusform)></")
        get_filename_component(name ${ts} NAME)
        list(APPEND faults "${name}: texts left untranslated")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" message)
    message(FATAL_ERROR "${message}")
endif()
message(STATUS "Every translation translates every text")
