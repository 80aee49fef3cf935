#pragma once
// Side panels of the lesson window: the rules-and-reminders list and the documentation
// lesson's list of drawing routines.
#include <cstdint>

// Places the rules panel at text row r, column c, w columns by h rows, with its heading and
// list laid out inside; does not fill or show it.
void DisplayRulesAndReminders(double r, double c, double w, double h);
// Places the routine list by the constants of the older panel layout the documentation lesson
// was written for.
void lstDrawingSubsPrepare(float r, float c, float w, float h);
void lstDrawingSubsShow();
void lstDrawingSubsHide();
