# SPDX-License-Identifier: GPL-3.0-or-later
# Compile settings shared by every target of the project.
add_library(corvane_compile_options INTERFACE)
target_compile_features(corvane_compile_options INTERFACE cxx_std_20)
target_compile_options(corvane_compile_options INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>
    $<$<CXX_COMPILER_ID:MSVC>:/W4>)
target_compile_definitions(corvane_compile_options INTERFACE
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_NO_FOREACH)

# mold links the many test programs in about half the time of GNU gold
# (Debian's mold package), and gold in half the time of the default linker
# (it comes with binutils); the first of them that works is used.
option(CORVANE_MOLD_LINKER "Link with mold where available" ON)
option(CORVANE_GOLD_LINKER "Link with GNU gold where available and mold is not used" ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckLinkerFlag)
    if(CORVANE_MOLD_LINKER)
        check_linker_flag(CXX -fuse-ld=mold CORVANE_HAVE_MOLD)
    endif()
    if(CORVANE_MOLD_LINKER AND CORVANE_HAVE_MOLD)
        target_link_options(corvane_compile_options INTERFACE -fuse-ld=mold)
    elseif(CORVANE_GOLD_LINKER)
        check_linker_flag(CXX -fuse-ld=gold CORVANE_HAVE_GOLD)
        if(CORVANE_HAVE_GOLD)
            target_link_options(corvane_compile_options INTERFACE -fuse-ld=gold)
        endif()
    endif()
endif()

# Unity builds for the libraries of many files: each batch loads the
# precompiled header once and compiles Qt's inline and template code once,
# where each file on its own pays for both again. Off by default, so that a
# developer's build recompiles only the file that changed and still shows a
# file that lacks an include; scripts/test turns it on for the builds that
# are made from scratch.
option(CORVANE_UNITY_BUILD "Compile the libraries' files in batches" OFF)
function(corvane_unity target)
    if(CORVANE_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        # A batch includes each file as if it were a header, and GCC warns
        # about a class there that holds a type of a file's anonymous
        # namespace; each file on its own is its own translation unit, as
        # the warning wants.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

set(CMAKE_AUTOMOC ON)
# A target with no class for moc in its own files (no Q_OBJECT, Q_GADGET or
# signals) leaves AUTOMOC out: it saves the target a moc scan and the compile
# of an empty file. A class added there later fails to link (no vtable),
# which says where AUTOMOC is needed again.
function(corvane_without_moc)
    set_target_properties(${ARGN} PROPERTIES AUTOMOC OFF)
endfunction()
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC OFF)

option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CORVANE_SANITIZE)
    target_compile_options(corvane_compile_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(corvane_compile_options INTERFACE -fsanitize=address,undefined)
endif()

# libFuzzer needs Clang. The core is instrumented for coverage and checked by
# both sanitizers; the fuzz targets add libFuzzer's own main (fuzz/).
option(CORVANE_FUZZ "Build the fuzz targets with libFuzzer (Clang only)" OFF)
set(CORVANE_LIBFUZZER OFF)
if(CORVANE_FUZZ)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        set(CORVANE_LIBFUZZER ON)
        target_compile_options(corvane_compile_options INTERFACE
            -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(corvane_compile_options INTERFACE -fsanitize=address,undefined)
    else()
        message(WARNING "CORVANE_FUZZ needs Clang; the fuzz targets only replay their corpus")
    endif()
endif()
