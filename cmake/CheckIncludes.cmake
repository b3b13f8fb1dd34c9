# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a folder above its own:
#   platform < common < card < library < transfer < cli < app
# so that the core never reaches the windows, the command line (cli/) uses
# the core only, and each core folder uses only those below it. Run as: cmake -DSOURCE_DIR=<dir> -P CheckIncludes.cmake
# Every spelling counts: "app/X.h", <app/X.h>, "../app/X.h", "card/../app/X.h",
# "App/X.h" (a file system that ignores case finds it) and backslashes.
set(levels platform common card library transfer cli app)

# The highest level of the tree that an include line can reach, or "" when
# it names none of the levels (a Qt or system header). Quoted includes are
# looked up beside the including file first, then from the source root (the
# project's include path): whichever is higher counts.
function(corvane_include_target line source out)
    set(${out} "" PARENT_SCOPE)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
        return()
    endif()
    string(REPLACE "\\" "/" written "${CMAKE_MATCH_1}")
    string(STRIP "${written}" written)
    get_filename_component(own_dir "${source}" DIRECTORY)
    set(highest -1)
    foreach(base IN ITEMS "${own_dir}" "${SOURCE_DIR}")
        cmake_path(APPEND base "${written}" OUTPUT_VARIABLE resolved)
        cmake_path(NORMAL_PATH resolved)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${resolved}")
        if(relative MATCHES "^\\.\\./" OR NOT relative MATCHES "/")
            continue()
        endif()
        string(REGEX REPLACE "/.*" "" top "${relative}")
        string(TOLOWER "${top}" top)
        list(FIND levels "${top}" found)
        if(found GREATER highest)
            set(highest ${found})
        endif()
    endforeach()
    if(highest GREATER -1)
        list(GET levels ${highest} top)
        set(${out} "${top}" PARENT_SCOPE)
    endif()
endfunction()

set(violations "")
foreach(folder IN LISTS levels)
    list(FIND levels ${folder} own)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            corvane_include_target("${line}" "${source}" target)
            if(target STREQUAL "")
                continue()
            endif()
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
