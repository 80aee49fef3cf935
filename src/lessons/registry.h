#pragma once
// The lessons, one row each: the dispatch key (a menu title upper-cased, trailing spaces
// included), the procedure that runs one pass, the reset of the lesson's own variables and the
// description of the problem it poses. The dispatcher needs no lesson headers: the start-up hands
// FindLessonProcedure to the dispatcher (SetLessonFinder, in InstallLayerLinks); the program's
// reset and the tests iterate over the rows.
#include "shell/RunLesson.h"

#include <string>
#include <vector>

struct LessonEntry {
    std::string key;
    // The lesson's module, as its source file is named.
    const char* module;
    LessonProcedure procedure;
    // Puts the lesson's own variables back to their start values; null when it keeps none.
    void (*reset)();
    // What identifies the problem posed, read while it is shown; null for a lesson without
    // problems.
    std::string (*problem)();
};

// The procedure for the key, or null when no lesson answers to it.
LessonProcedure FindLessonProcedure(const std::string& key);

// The procedure that the documentation key runs. The documentation lesson lives in the layer
// above the lessons; the start-up hands it in here (InstallLayerLinks).
void SetDocumentationLesson(LessonProcedure procedure);

// Every lesson, in dispatch order.
const std::vector<LessonEntry>& LessonRegistry();
