#pragma once
// Side panels of the lesson window: the rules-and-reminders list, the rules-and-hints picture
// of the hints window, and the documentation lesson's list of drawing routines.
#include <cstdint>

// Places the rules panel at text row r, column c, w columns by h rows, with its heading and
// list laid out inside; does not fill or show it.
void DisplayRulesAndReminders(double r, double c, double w, double h);
// Copies rules-and-hints picture n (1..3) into the hints window; border NOBORDER or SHOWBORDER.
void DisplayRulesAndHintsPicture(int16_t n, int16_t border);
// Places the routine list by the constants of the older panel layout the documentation lesson
// was written for.
void lstDrawingSubsPrepare(float r, float c, float w, float h);
void lstDrawingSubsShow();
void lstDrawingSubsHide();
