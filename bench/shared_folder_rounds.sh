#!/bin/sh
# Many rounds of the shared-folder test: seven processes at once on one temporary class folder
# (two appenders, an appender that erases a student's records, two that add, rename and delete
# students, a diagnostic writer with retakes and a diagnostic eraser). Each round counts every
# appended record exactly once and none torn, student numbers never given twice and every name
# as its changes left it, one diagnostic result per student with the retake's letters, and no
# work file left behind.
#   bench/shared_folder_rounds.sh [rounds] [appends per appender] [build folder]
rounds=${1:-50}
appends=${2:-100}
build=${3:-build/test}
CALVEXA_SHARED_ROUNDS=$rounds CALVEXA_SHARED_COUNT=$appends QT_QPA_PLATFORM=offscreen \
    "$build/tests/tests_records" --gtest_filter='SharedFolder.*' 2>&1 | grep -v '^This plugin\|XDG_RUNTIME'
