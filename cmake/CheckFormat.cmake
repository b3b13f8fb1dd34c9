# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file is not as clang-format (with the project's
# .clang-format) writes it, and names the files and the command that formats
# them. Run as:
#   cmake -DCLANG_FORMAT=<program or empty> -DSOURCE_DIR=<dir> -P CheckFormat.cmake
# Without clang-format it says so and does nothing (the test that runs it
# shows as skipped).
cmake_minimum_required(VERSION 3.21)
set(folders app card cli common library platform transfer bench fuzz tests)

if(NOT CLANG_FORMAT)
    message("Skipped: clang-format was not found (Debian package clang-format), so the format is not checked.")
    return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake")
corvane_source_files(sources "${SOURCE_DIR}" "${folders}")

# One run for every file: clang-format's start-up costs more than a file.
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE rc)
if(rc EQUAL 0)
    list(LENGTH sources count)
    message(STATUS "All ${count} source files are formatted.")
    return()
endif()

# "file:line:column: error: code should be clang-formatted", once a change.
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" complaints "${said}")
set(unformatted)
foreach(complaint IN LISTS complaints)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${complaint}")
    list(APPEND unformatted "${file}")
endforeach()
list(REMOVE_DUPLICATES unformatted)
if(NOT unformatted)
    message(FATAL_ERROR "clang-format failed (exit code ${rc}):\n${said}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
list(LENGTH unformatted count)
list(JOIN unformatted "\n  " shown)
list(JOIN unformatted " " arguments)
message(FATAL_ERROR "${count} file(s) differ from what ${version} makes of them:\n  ${shown}\n"
    "Format them (from the source folder) with:\n  ${CLANG_FORMAT} -i ${arguments}")
