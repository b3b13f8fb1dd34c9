# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a folder above its own:
#   platform < common < card < library < transfer < cli < app
# so that the core never reaches the windows, the command line (cli/) uses
# the core only, and each core folder uses only those below it. Run as: cmake -DSOURCE_DIR=<dir> -P CheckIncludes.cmake
set(levels platform common card library transfer cli app)
set(violations "")
foreach(folder IN LISTS levels)
    list(FIND levels ${folder} own)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z]+)/.*" "\\1" target "${line}")
            list(FIND levels ${target} their)
            if(their GREATER own)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
                list(APPEND violations "${shown}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes that go up (platform < common < card < library < transfer < cli < app):\n  ${text}")
endif()
message(STATUS "No include goes up.")
