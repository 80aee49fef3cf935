# Runs the check of the draw limits over the tree in tests/tools/draws and fails unless it names
# exactly the unbounded loops planted there, each marked "// unbounded" at the end of its line: a
# do ... while, a while and an endless for that draw; an inner loop under a counting outer one and
# an outer loop whose count stands only in its inner one; a number helper's while; and in Unit 7,
# loops that draw through the lessons' own helpers (directly, through a second helper, through a
# named lambda, one named with braces or brackets, a call with template arguments), a for with no
# condition and one with no step, a loop whose only count is a helper's count on a limit of its
# own, one whose count() is a bitset's, and counters that do not bound: joined by ||, or stepped
# the way their comparison holds. The bounded loops (counted in the loop or in a lambda that
# counts on the caller's limit, stepped by their header out of a comparison that the condition
# needs, over a range), a template call and a handed-on lambda that do not draw, a draw named in
# a comment or a literal, and the shell's loops are left alone.
#
#   cmake -DCHECK=<check_draw_limits> -DFIXTURE=tests/tools/draws -P check_draw_limits_test.cmake
execute_process(COMMAND ${CHECK} ${FIXTURE} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with loops that draw without a bound")
endif()

# The planted lines, in the order the check reads the files. Semicolons and brackets would split
# or join CMake's list items, so each line is read with them taken out.
set(reason "a loop that draws again until its values fit counts no draw on a numbers::DrawLimit")
file(GLOB_RECURSE planted RELATIVE ${FIXTURE} ${FIXTURE}/src/*.cpp)
list(SORT planted)
set(expected "")
set(count 0)
foreach(file ${planted})
    file(READ ${FIXTURE}/${file} text)
    string(REGEX REPLACE "[][;]" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "// unbounded$")
            string(APPEND expected "${file}:${number}: ${reason}\n")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
endforeach()
string(APPEND expected "${count} loops draw without a bound\n")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the check did not report exactly the planted loops; expected:\n${expected}")
endif()
