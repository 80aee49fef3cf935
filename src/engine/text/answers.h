#pragma once
// The answer-choice boxes picAnswer(1..5) of the lesson window: their parameters for one
// problem, their placement on the lesson panel's grid with the circled letter at the left edge,
// a text cursor per box and printing into a box (special characters and exponents included).
#include <cstdint>
#include <optional>
#include <string>

extern int16_t& gpicAnswerLayout;
extern double& gpicAnswerRow;
extern double& gpicAnswerCol1;
extern double& gpicAnswerCol2;
extern double& gpicAnswerCol3;
extern double& gpicAnswerWidth;
extern double& gpicAnswerHeight;
extern double& gpicAnswerGap;
extern std::string& gpicAnswerFontName;
extern double& gpicAnswerFontSize;
extern double& gpicAnswerYOffset;
extern int16_t& gpicAnswerParamsSet;
// 1 while the answer-choice texts hold exponent marks; every screen header clears it.
extern int16_t& gChoicesHaveExponents;

// Box cursors in pixels inside the box, indexed 1..5 (element 0 unused).
extern int16_t (&gpicAnswerX)[6];
extern int16_t (&gpicAnswerY)[6];

// Puts this module's globals back to their values at start-up.
void ResetAnswerBoxState();

// How picAnswerPrepare arranges the boxes (the values of gpicAnswerLayout).
enum AnswerArrangement : int16_t {
    kOneColumn = 1,         // A to E one under the other at col1
    kTwoColumns = 2,        // A B / C D / E at col1 and col2
    kTwoColumnsCentred = 3, // as kTwoColumns, with E centred on the grid
    kThreeOverTwo = 4,      // A B C / D E at col1, col2 and col3
};

// The answer-box parameters of one problem. The defaults are the usual two columns of boxes 16
// cells wide and 50 pixels high from row 14.
struct AnswerBoxLayout {
    AnswerArrangement arrangement = kTwoColumns;
    // Lesson-panel row of the top of the first line of boxes, and the columns of the box columns.
    double row = 14;
    double col1 = 1;
    double col2 = 21;
    double col3 = 0;
    // Box size in cells across and pixels down, and the pixels between one line and the next.
    double width = 16;
    double height = 50;
    double gap = 27;
    // Courier New 20 when left out ("TNR" is Times New Roman).
    std::optional<std::string> font = std::nullopt;
    std::optional<double> size = std::nullopt;
    // Pixels added to every vertical position inside a box; 0 when left out.
    std::optional<double> offset = std::nullopt;
};

// The usual layout: two columns at columns 1 and 21 from row 14, 16 cells by 50 pixels.
inline const AnswerBoxLayout kTwoColumnBoxes{};
// Three boxes over two, 10 cells by 90 pixels, for stacked fractions and mixed numbers.
inline const AnswerBoxLayout kFractionBoxes{.arrangement = kThreeOverTwo,
                                            .row = 16.5,
                                            .col1 = 3,
                                            .col2 = 16,
                                            .col3 = 29,
                                            .width = 10,
                                            .height = 90,
                                            .gap = 20};

void picAnswerSetParameters(const AnswerBoxLayout& layout);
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
