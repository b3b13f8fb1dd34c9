# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the translation files: each is complete (lrelease finds no unfinished
# or untranslated text) and up to date with the sources (lupdate, run on a
# copy of it as `update_translations` runs it, would change nothing but the
# line numbers of the texts' locations).
#   LUPDATE, LRELEASE   the tools
#   PROJECT             the lupdate project description that the build wrote
#   PROJECT_GENERATOR   Qt's script that turns it into lupdate's JSON project
#   TS_FILES            the .ts files, separated by "|"
#   LUPDATE_OPTIONS     lupdate's options, separated by "|"
#   WORK_DIR            an empty folder of the check's own
cmake_minimum_required(VERSION 3.21)
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" lupdate_options "${LUPDATE_OPTIONS}")
list(REMOVE_ITEM lupdate_options -silent)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(problems)
set(copies)
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    get_filename_component(base "${ts}" NAME_WE)
    if(NOT EXISTS "${ts}")
        list(APPEND problems "${name}: missing")
        continue()
    endif()
    execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK_DIR}/${base}.qm"
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        list(APPEND problems "${name}: lrelease failed: ${said}")
    endif()
    if(said MATCHES "and ([0-9]+) unfinished" AND NOT CMAKE_MATCH_1 EQUAL 0)
        list(APPEND problems "${name}: ${CMAKE_MATCH_1} unfinished translation(s)")
    endif()
    if(said MATCHES "Ignored ([0-9]+) untranslated")
        list(APPEND problems "${name}: ${CMAKE_MATCH_1} untranslated text(s)")
    endif()
    configure_file("${ts}" "${WORK_DIR}/${name}" COPYONLY)
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()

# The build's project, pointed at the copies.
file(WRITE "${WORK_DIR}/project.cmake" "include(\"${PROJECT}\")\nset(lupdate_translations \"${copies}\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${WORK_DIR}/project.cmake -DOUT_FILE=${WORK_DIR}/project.json
    -P "${PROJECT_GENERATOR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not describe the sources for lupdate")
endif()
execute_process(COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" ${lupdate_options}
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${said}")
endif()

# Everything but the <location .../> lines, which name files relative to the
# .ts file and number lines.
function(texts_of file out)
    file(STRINGS "${file}" lines)
    list(FILTER lines EXCLUDE REGEX "^[ \t]*<location ")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    if(NOT EXISTS "${WORK_DIR}/${name}")
        continue()
    endif()
    texts_of("${ts}" before)
    texts_of("${WORK_DIR}/${name}" after)
    if(NOT before STREQUAL after)
        list(APPEND problems "${name}: not up to date with the sources (build the target update_translations)")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " problems)
    message(FATAL_ERROR "The translations are not ready:\n  ${problems}")
endif()
message(STATUS "Translations complete and up to date: ${ts_files}")
