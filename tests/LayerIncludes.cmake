# Checks that each layer includes only the layers below it, and that rules/ and store/ include
# nothing of Qt: run by CTest as `cmake -DSOURCE_DIR=<top> -P LayerIncludes.cmake`.
#
# A layer's project includes name their folder ("rules/BoardModel.h"); a folder not listed for
# a layer is above it or beside it, and including it would tie the two together.
cmake_minimum_required(VERSION 3.25)

set(allowed_rules rules)
set(allowed_store rules store)
set(allowed_toolkit toolkit)
set(allowed_view rules toolkit view)
set(allowed_sound rules sound)
set(allowed_windows rules store toolkit view windows)
set(allowed_shell rules store toolkit view sound windows shell)
set(qt_free rules store)

set(faults)
foreach(layer rules store toolkit view sound windows shell)
    file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([A-Za-z_]+)/[^\"]+\"")
                if(NOT CMAKE_MATCH_1 IN_LIST allowed_${layer})
                    list(APPEND faults "${file}: ${line} (${layer}/ may include ${allowed_${layer}})")
                endif()
            elseif(layer IN_LIST qt_free AND line MATCHES "<(Q[A-Za-z]*|qt[^>]*)>|<Qt")
                list(APPEND faults "${file}: ${line} (${layer}/ is free of Qt)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" message)
    message(FATAL_ERROR "Includes across layers:\n${message}")
endif()
message(STATUS "Every layer includes only itself and the layers below it")
