# Runs the include check of the layers over the tree in tests/tools/layers and fails unless it
# names exactly the upward includes planted there: a quoted path relative to the includer, one
# that climbs out of a sibling folder, and one in angle brackets.
#
#   cmake -DCHECK=tools/check_layers.cmake -DFIXTURE=tests/tools/layers -P check_layers_test.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with includes of higher layers")
endif()
set(expected
    "engine/draw/relative_up.cpp (engine/draw) includes ../../shell/frmPR.h (shell/frmPR.h: shell, a layer above)"
    "engine/text/sibling_up.cpp (engine/text) includes ../draw/anim.h (engine/draw/anim.h: engine/draw, a layer above)"
    "records/angle_up.cpp (records) includes lessons/registry.h (lessons/registry.h: lessons, a layer above)"
    "3 includes reach a layer above their own")
foreach(line ${expected})
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check did not report: ${line}")
    endif()
endforeach()
