/*
 * Stores four choices with choice 1 correct, shuffled when shown, and sets the answer boxes' row,
 * width and font.
 */
#include "lessons/unit12/Ratio_Answer_Boxes.h"

#include "engine/text/answers.h"
#include "lessons/frame/frame.h"

void PoseFourChoices(const ChoiceTexts& choices) {
    Choices = choices;
    CorrectChoice = 1;
    choiceMode = kFourShuffled;
}

void FourChoiceBoxes(double width) {
    PassRow = 11;
    picAnswerSetParameters({.row = 18, .width = width, .font = "Times New Roman", .size = 18});
}
