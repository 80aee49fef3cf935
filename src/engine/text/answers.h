#pragma once
// The answer-choice boxes picAnswer(1..5) of the lesson window: their parameters for one
// problem, their placement on the lesson panel's grid with the circled letter at the left edge,
// a text cursor per box and printing into a box (special characters and exponents included).
#include <cstdint>
#include <optional>
#include <string>

extern int16_t gpicAnswerLayout;
extern double gpicAnswerRow;
extern double gpicAnswerCol1;
extern double gpicAnswerCol2;
extern double gpicAnswerCol3;
extern double gpicAnswerWidth;
extern double gpicAnswerHeight;
extern double gpicAnswerGap;
extern std::string gpicAnswerFontName;
extern double gpicAnswerFontSize;
extern double gpicAnswerYOffset;
extern int16_t gpicAnswerParamsSet;
// 1 while the answer-choice texts hold exponent marks; every screen header clears it.
extern int16_t gChoicesHaveExponents;

// Box cursors in pixels inside the box, indexed 1..5 (element 0 unused).
extern int16_t gpicAnswerX[6];
extern int16_t gpicAnswerY[6];

// Puts this module's globals back to their values at start-up.
void ResetAnswerBoxState();

void picAnswerSetParameters(int16_t layout, double row, double col1, double col2, double col3, double width,
                            double height, double gap, std::optional<std::string> font = std::nullopt,
                            std::optional<double> size = std::nullopt,
                            std::optional<double> offset = std::nullopt);
void picAnswerPrepare();
// Window coordinate in twips of a lesson-panel row ("R", its top) or column ("C", its left edge).
double RowOrColumnInTwips(const std::string& letter, double value);

void picAnswerLocate(int16_t box, double row, double col);
void picAnswerSetXY(int16_t box, int16_t y, int16_t x);

void picAnswerisPrint(int16_t box, const std::string& text);
void picAnswerisPrints(int16_t box, const std::string& text);
void picAnswerisTextOut(int16_t box, const std::string& text);
void picAnswerisPrintExponentExpression(int16_t box, const std::string& text, int16_t size);
void picAnswerisPrintExponent1(int16_t box, const std::string& text, int16_t size);

void picAnswerSetFont(int16_t box, const std::string& name, int16_t bold, int16_t size);
void picAnswerSetFontSize(int16_t box, int16_t size);
void picAnswerRestoreFontSize(int16_t box);
void picAnswerRestoreFont(int16_t box);
