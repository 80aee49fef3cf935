#pragma once
// The lesson dispatcher: runs the chosen lesson, unit test, diagnostic test or documentation
// lesson in the lesson window, pass after pass, while a restart is requested.
#include "engine/dispatch.h"

#include <string>

void RunLesson();

using LessonProcedure = void (*)();
// How a dispatch key finds its lesson procedure (null when no lesson answers to it); the
// lessons install their registry, so the dispatcher includes no lesson.
void SetLessonFinder(LessonProcedure (*find)(const std::string& key));

// Whether a run is under way (the lesson window is in use by a lesson).
bool LessonRunActive();
