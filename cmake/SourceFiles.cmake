# SPDX-License-Identifier: GPL-3.0-or-later
# The C and C++ sources (.h, .cpp, .c) under `folders` of `root`, relative to
# it and sorted, into `out`; the checks of the code's form and sizes read the
# same files. Fails when there are none, which would make a check pass
# without reading anything.
function(corvane_source_files out root folders)
    set(sources)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE found RELATIVE "${root}" "${root}/${folder}/*.h" "${root}/${folder}/*.cpp"
            "${root}/${folder}/*.c")
        list(APPEND sources ${found})
    endforeach()
    list(SORT sources)
    if(NOT sources)
        message(FATAL_ERROR "No source file found under ${root} (${folders})")
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
