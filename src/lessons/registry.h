#pragma once
// Maps each dispatch key (a menu title upper-cased, trailing spaces included) to the lesson
// procedure that runs one pass of that lesson, so the dispatcher needs no lesson headers: the
// start-up hands FindLessonProcedure to the dispatcher (SetLessonFinder, in InstallLayerLinks).
#include "shell/RunLesson.h"

#include <string>
#include <utility>
#include <vector>

// The procedure for the key, or null when no lesson answers to it.
LessonProcedure FindLessonProcedure(const std::string& key);

// The procedure that the documentation key runs. The documentation lesson lives in the layer
// above the lessons; the start-up hands it in here (InstallLayerLinks).
void SetDocumentationLesson(LessonProcedure procedure);

// Every key with its procedure, in dispatch order.
const std::vector<std::pair<std::string, LessonProcedure>>& LessonRegistry();
