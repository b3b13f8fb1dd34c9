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

# GNU gold links the many test programs in half the time of the default
# linker; it comes with binutils, and is used only where it works.
option(CORVANE_GOLD_LINKER "Link with GNU gold where available" ON)
if(CORVANE_GOLD_LINKER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=gold CORVANE_HAVE_GOLD)
    if(CORVANE_HAVE_GOLD)
        target_link_options(corvane_compile_options INTERFACE -fuse-ld=gold)
    endif()
endif()

set(CMAKE_AUTOMOC ON)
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
