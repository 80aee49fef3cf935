#pragma once
// Maps each dispatch key (a menu title upper-cased, trailing spaces included) to the lesson
// procedure that runs one pass of that lesson, so the dispatcher needs no lesson headers: the
// registry hands itself to the dispatcher (SetLessonFinder) when the program starts.
#include "shell/RunLesson.h"

#include <string>
#include <utility>
#include <vector>

// The procedure for the key, or null when no lesson answers to it.
LessonProcedure FindLessonProcedure(const std::string& key);

// The procedure that the documentation key runs. The documentation lesson lives in the layer
// above the lessons and hands itself in here when the program starts.
void SetDocumentationLesson(LessonProcedure procedure);

// Every key with its procedure, in dispatch order.
const std::vector<std::pair<std::string, LessonProcedure>>& LessonRegistry();
