# SPDX-License-Identifier: GPL-3.0-or-later
# The size check counts functions in code laid out by .clang-format, from
# the line of the opening brace to that of the closing one: each case below
# is a tiny tree of one file, checked with at most 6 lines a function and 30
# a file; a function too long must be caught and named, anything else must
# pass.
# Run as: cmake -DCHECK=<CheckSizes.cmake> -DWORK_DIR=<dir> -P CheckSizeCases.cmake
set(tree "${WORK_DIR}/size-cases")

# `expected` is "pass" or the text the failure must show.
function(check_case name expected content)
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/library/Case.cpp" "${content}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DMAX_FUNCTION_LINES=6 -DMAX_FILE_LINES=30
        -P ${CHECK} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(expected STREQUAL "pass")
        if(NOT result EQUAL 0)
            message(SEND_ERROR "${name}: refused although nothing is too long:\n${said}")
        endif()
    elseif(result EQUAL 0)
        message(SEND_ERROR "${name}: not caught")
    else()
        string(FIND "${said}" "${expected}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${name}: caught, but the message lacks \"${expected}\":\n${said}")
        endif()
    endif()
endfunction()

check_case("six lines from brace to brace" pass [=[
int six()
{
    int a = 1;
    int b = 2;
    int c = 3;
    return a + b + c;
}
]=])

check_case("seven lines" "library/Case.cpp:2: a function of 7 lines (at most 6): int seven()" [=[
int seven()
{
    int a = 1;
    int b = 2;
    int c = 3;
    int d = 4;
    return a + b + c + d;
}
]=])

# The lambda's and the loop's braces close inside; the function ends at the
# brace in column 0.
check_case("lambda and blocks count toward their function" "library/Case.cpp:2: a function of 8 lines" [=[
void withLambda(const std::vector<int> &values)
{
    const auto twice = [&](int v) {
        return v * 2;
    };
    for (int v : values) {
        use(twice(v));
    }
}
]=])

# A class's body is no function; its members are counted on their own, and
# the message names the member, not the class.
check_case("class of short members" pass [=[
class Reader : public QObject
{
public:
    int one() const { return 1; }
    int two() const
    {
        return 2;
    }
    int three() const { return 3; }
    int four() const { return 4; }
};
]=])
check_case("long member inside a class" "a function of 7 lines (at most 6): bool read(Manifest &manifest)" [=[
class QuickReader
    : public Reader
    , public Other
{
public:
    bool read(Manifest &manifest)
    {
        int a = 1;
        int b = 2;
        int c = 3;
        int d = 4;
        return a + b + c + d;
    }
};
]=])

# Characters that CMake's lists treat apart stay inside their line.
check_case("brackets, semicolons and backslashes" pass [=[
QString text()
{
    const auto f = [&](int i) { return items[i]; };
    return QStringLiteral("a\\b;c[") + f(0);
}
]=])
check_case("multi-line signature named by its first line" "void spread(int first,"
[=[
void spread(int first,
            int second)
{
    a();
    b();
    c();
    d();
    e();
}
]=])

set(long_file "")
foreach(i RANGE 1 31)
    string(APPEND long_file "int value${i} = ${i};\n")
endforeach()
check_case("file of 31 lines" "library/Case.cpp: 31 lines (at most 30)" "${long_file}")

file(REMOVE_RECURSE "${tree}")
