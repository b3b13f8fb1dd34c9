# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program without the test functions listed in EXCLUDE
# (comma-separated): asks the program for its functions and runs the rest.
# Used where a build cannot hold some of a program's cases.
cmake_minimum_required(VERSION 3.21)
execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE listed_rc)
if(NOT listed_rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed: ${listed_rc}")
endif()
string(REPLACE "," ";" excluded "${EXCLUDE}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
set(run)
foreach(function IN LISTS functions)
    string(REPLACE "()" "" function "${function}")
    if(NOT function IN_LIST excluded)
        list(APPEND run ${function})
    endif()
endforeach()
foreach(function IN LISTS excluded)
    message(STATUS "Left out in this build: ${function}")
endforeach()
# With no function named, a Qt Test program runs them all, so a program
# whose every function is left out is not started.
if(NOT run)
    message(STATUS "Every function of ${PROGRAM} is left out in this build")
    return()
endif()
execute_process(COMMAND ${PROGRAM} ${run} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed")
endif()
