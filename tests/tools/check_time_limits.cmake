# Fails unless every test that CTest lists in the build folder has a time limit above zero, so a
# test that hangs fails on its own instead of stopping the run.
#
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> -P check_time_limits.cmake
execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE result OUTPUT_VARIABLE json ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests: ${errors}")
endif()
string(JSON count LENGTH "${json}" tests)

# A test holds at most one TIMEOUT property: the limits above zero are counted in one pass over
# the listing (reading each test's properties through the JSON commands would read the whole
# listing once per test).
set(blank "[ \t\r\n]*")
string(REGEX MATCHALL "\"name\"${blank}:${blank}\"TIMEOUT\"${blank},${blank}\"value\"${blank}:${blank}[0-9.]+"
       limits "${json}")
set(limited 0)
foreach(limit ${limits})
    string(REGEX REPLACE ".*:${blank}" "" seconds "${limit}")
    if(seconds GREATER 0)
        math(EXPR limited "${limited} + 1")
    endif()
endforeach()
if(limited EQUAL count)
    message(STATUS "Every one of the ${count} tests has a time limit")
    return()
endif()

# Names the tests without a limit (slow, and only when some have none).
set(index 0)
while(index LESS count)
    string(JSON test GET "${json}" tests ${index})
    string(JSON name GET "${test}" name)
    set(seconds 0)
    string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
    if(NOT none)
        string(JSON property_count LENGTH "${properties}")
        set(p 0)
        while(p LESS property_count)
            string(JSON property GET "${properties}" ${p} name)
            if(property STREQUAL "TIMEOUT")
                string(JSON seconds GET "${properties}" ${p} value)
            endif()
            math(EXPR p "${p} + 1")
        endwhile()
    endif()
    if(NOT seconds GREATER 0)
        message("${name} has no time limit")
    endif()
    math(EXPR index "${index} + 1")
endwhile()
math(EXPR unlimited "${count} - ${limited}")
message(FATAL_ERROR "${unlimited} of ${count} tests have no time limit")
