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
