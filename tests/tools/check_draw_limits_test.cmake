# Runs the check of the draw limits over the tree in tests/tools/draws and fails unless it names
# exactly the unbounded loops planted there (each marked "unbounded" at its line): a do ... while,
# a while and an endless for that draw, an inner loop under a counting outer one, an outer loop
# whose count stands only in its inner one, and a number helper's while; the bounded loops, a
# draw named in a comment or a literal, and the shell's loops are left alone.
#
#   cmake -DCHECK=<check_draw_limits> -DFIXTURE=tests/tools/draws -P check_draw_limits_test.cmake
execute_process(COMMAND ${CHECK} ${FIXTURE} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with loops that draw without a bound")
endif()
set(reason "a loop that draws again until its values fit counts no draw on a numbers::DrawLimit")
set(expected "")
foreach(line "engine/math/planted.cpp:6" "lessons/unit01/planted.cpp:7" "lessons/unit01/planted.cpp:15"
             "lessons/unit01/planted.cpp:21" "lessons/unit01/planted.cpp:32" "lessons/unit01/planted.cpp:43")
    string(APPEND expected "src/${line}: ${reason}\n")
endforeach()
string(APPEND expected "6 loops draw without a bound\n")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the check did not report exactly the planted loops; expected:\n${expected}")
endif()
