# SPDX-License-Identifier: GPL-3.0-or-later
# The include-direction check catches an upward include however it is
# written: each spelling below is planted alone in a tiny tree, and the check
# must fail on it; includes that go down or sideways must pass.
# Run as: cmake -DCHECK=<CheckIncludes.cmake> -DWORK_DIR=<dir> -P CheckIncludeSpellings.cmake
set(upward
    "card/Reader.cpp|#include \"app/MainForm.h\""
    "card/Reader.cpp|#include <app/MainForm.h>"
    "card/Reader.cpp|#include \"../app/MainForm.h\""
    "card/Reader.cpp|#include \"./../app/MainForm.h\""
    "card/deep/Reader.cpp|#include \"../../app/MainForm.h\""
    "card/Reader.cpp|#include \"common/../app/MainForm.h\""
    "card/Reader.cpp|#include \"App/MainForm.h\""
    "card/Reader.cpp|#include \"..\\\\app\\\\MainForm.h\""
    "card/Reader.cpp|  #  include \"transfer/Job.h\""
    "card/Reader.cpp|#include\"library/Store.h\""
    "cli/Main.cpp|#include <app/MainForm.h>")
set(allowed
    "card/Reader.cpp|#include \"common/Text.h\""
    "card/Reader.cpp|#include <platform/Files.h>"
    "card/Reader.cpp|#include \"../common/Text.h\""
    "card/Reader.cpp|#include \"Reader.h\""
    "card/Reader.cpp|#include <QString>"
    "app/dialogs/Box.cpp|#include \"../MainForm.h\""
    "app/MainForm.cpp|#include \"card/Reader.h\"")

function(run_check case expect_failure)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 line)
    set(tree "${WORK_DIR}/include-spellings")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${file}" "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(expect_failure AND result EQUAL 0)
        message(SEND_ERROR "not caught: ${file}: ${line}")
    elseif(NOT expect_failure AND NOT result EQUAL 0)
        message(SEND_ERROR "refused although it does not go up: ${file}: ${line}")
    endif()
endfunction()

foreach(case IN LISTS upward)
    run_check("${case}" TRUE)
endforeach()
foreach(case IN LISTS allowed)
    run_check("${case}" FALSE)
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}/include-spellings")
