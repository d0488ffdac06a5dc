# Checks that every shipped translation translates every text of the sources, and nothing else:
# run by CTest as `cmake -DSOURCE_DIR=<top> -DSOURCES=<build>/translations/TranslatedSources.cmake
# -DWORK_DIR=<scratch folder> -P TranslationsComplete.cmake`.
# A file fails when it holds a text no translator has seen yet ("unfinished", or empty), one
# whose source is gone ("vanished", "obsolete": the player never meets it, and a build that lost
# the sources would leave nothing else), or when the sources hold a text the file lacks. The last
# is found as update_translations would find it: lupdate is run over a copy of each file.
cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCE_DIR SOURCES WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "TranslationsComplete.cmake needs -D${variable}=...")
    endif()
endforeach()
include(${SOURCES})

file(GLOB ts_files ${SOURCE_DIR}/translations/tandoro_*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "No translations in ${SOURCE_DIR}/translations")
endif()

# The number of matches of pattern in text, in count_var.
function(count_matches text pattern count_var)
    string(REGEX MATCHALL "${pattern}" matches "${text}")
    list(LENGTH matches count)
    set(${count_var} ${count} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults)
set(copies)
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} text)
    count_matches("${text}" "<message" messages)
    count_matches("${text}" "type=\"unfinished\"|<(translation|numerusform)></" untranslated)
    count_matches("${text}" "type=\"(vanished|obsolete)\"" gone)
    if(messages EQUAL 0)
        list(APPEND faults "${name}: no texts at all")
    endif()
    if(untranslated GREATER 0)
        list(APPEND faults "${name}: texts left untranslated: ${untranslated}")
    endif()
    if(gone GREATER 0)
        list(APPEND faults "${name}: texts marked vanished or obsolete: ${gone}")
    endif()
    file(COPY ${ts} DESTINATION ${WORK_DIR})
    list(APPEND copies ${WORK_DIR}/${name})
endforeach()

# One lupdate over all the copies, keeping what it would drop, so that what changes shows.
execute_process(
    COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -I ${INCLUDE_DIR} @${SOURCES_LIST} -ts ${copies}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
foreach(copy IN LISTS copies)
    get_filename_component(name ${copy} NAME)
    file(READ ${copy} updated)
    file(READ ${SOURCE_DIR}/translations/${name} text)
    count_matches("${updated}" "type=\"unfinished\"" updated_untranslated)
    count_matches("${text}" "type=\"unfinished\"" untranslated)
    math(EXPR missing "${updated_untranslated} - ${untranslated}")
    count_matches("${updated}" "type=\"(vanished|obsolete)\"" updated_gone)
    count_matches("${text}" "type=\"(vanished|obsolete)\"" gone)
    math(EXPR stale "${updated_gone} - ${gone}")
    if(missing GREATER 0)
        list(APPEND faults "${name}: texts of the sources missing: ${missing}")
    endif()
    if(stale GREATER 0)
        list(APPEND faults "${name}: texts no longer in the sources: ${stale}")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n" message)
    message(FATAL_ERROR "${message}\nBuild the update_translations target, then translate every "
        "message still marked unfinished (see CONTRIBUTING.md, Translating).")
endif()
message(STATUS "Every translation translates every text of the sources, and nothing else")
