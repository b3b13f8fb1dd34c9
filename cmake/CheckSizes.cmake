# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a product source file is longer than MAX_FILE_LINES lines or
# holds a function longer than MAX_FUNCTION_LINES lines, so that each stays
# readable. Run as:
#   cmake -DSOURCE_DIR=<dir> -P CheckSizes.cmake
# A function is counted in formatted code (.clang-format puts a function's
# braces on lines of their own, and a control statement's or a lambda's on
# the line that opens it): from a line holding only "{" to the first line
# after it at the same indentation that starts with "}", both included; the
# lambdas and blocks inside count toward it. A class's body (the same braces,
# closed by "};") is not a function: the functions inside it are counted.
# Only the product's files are checked: a test may be a long table.
cmake_minimum_required(VERSION 3.21)
if(NOT DEFINED MAX_FILE_LINES)
    set(MAX_FILE_LINES 550)
endif()
if(NOT DEFINED MAX_FUNCTION_LINES)
    set(MAX_FUNCTION_LINES 90)
endif()
if(NOT DEFINED FOLDERS)
    set(FOLDERS app card cli common library platform transfer)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake")
corvane_source_files(sources "${SOURCE_DIR}" "${FOLDERS}")

# The line before a class's "{": "class X", "class X : public Y" or the
# last base class on a line of its own.
set(class_head "^ *((template *<.*> *)?(class|struct|union) |[:,] *(public|protected|private) )")

set(problems)
foreach(source IN LISTS sources)
    file(READ "${SOURCE_DIR}/${source}" text)
    # Each line a list element: what CMake's lists would take apart
    # (";", "[", "]", "\") is replaced first, as only the braces and the
    # indentation matter here.
    string(REGEX REPLACE "[][;\\\\]" "_" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    list(LENGTH lines count)
    if(count GREATER MAX_FILE_LINES)
        list(APPEND problems "${source}: ${count} lines (at most ${MAX_FILE_LINES})")
    endif()

    # The line number of the open function's "{" and its indentation.
    set(opened 0)
    set(previous "")
    set(indent "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(opened)
            if(line MATCHES "^${indent}}")
                if(NOT line MATCHES "^${indent}};")
                    math(EXPR length "${number} - ${opened} + 1")
                    if(length GREATER MAX_FUNCTION_LINES)
                        list(APPEND problems
                            "${source}:${opened}: a function of ${length} lines (at most ${MAX_FUNCTION_LINES}): ${signature}")
                    endif()
                endif()
                set(opened 0)
            endif()
        elseif(NOT previous MATCHES "${class_head}" AND line MATCHES "^( *){ *$")
            set(indent "${CMAKE_MATCH_1}")
            set(opened ${number})
            string(LENGTH "${indent}" depth)
            string(STRIP "${head_${depth}}" signature)
        elseif(NOT line MATCHES "^ *$")
            set(previous "${line}")
            # A declaration's first line, named in the message: the last line
            # at a depth that is not a comment or an initializer.
            if(line MATCHES "^( *)[^ /:,]")
                string(LENGTH "${CMAKE_MATCH_1}" depth)
                set(head_${depth} "${line}")
            endif()
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Too long to read well (split them into well-named pieces):\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of at most ${MAX_FILE_LINES} lines, functions of at most ${MAX_FUNCTION_LINES}.")
