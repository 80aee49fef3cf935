#pragma once
// The frame of every lesson screen: Header starts a screen with everything a previous screen
// left behind put away, DisplayScreenNumbers shows the screen strip or the example and
// explanation buttons at each pause, and the problem headings title a problem pass.
#include "platform/color.h"

#include <cstdint>
#include <string>

// -1 while the running lesson has a rules-and-reminders list; set by such lessons.
extern int16_t& gHasRulesAndReminders;

// Puts this module's globals back to their values at start-up.
void ResetHeaderState();

void Header(const std::string& title);
void DisplayScreenNumbers();
// Blue title in a light-cyan rounded box, rowOffset text rows lower than usual.
void PrintProblemHeading(double rowOffset = 0);
// The same title, as text at the panel's cursor in the colour.
void PrintProblemHeadingPlain(platform::Color colour);
