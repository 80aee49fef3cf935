#pragma once
// How the ratio and proportion lessons pose a problem: four choices, the right one listed first
// and shuffled when shown, in two columns of boxes from row 18 in Times New Roman 18.
#include "engine/draw/choices.h"

// The four choices for the answer wait, choice 1 the right one.
void PoseFourChoices(const ChoiceTexts& choices);
// The answer area from row 11, its boxes width cells wide.
void FourChoiceBoxes(double width);
