#pragma once
// Steps that the concept screens and worked examples of many lessons share. A lesson includes
// this beside frame.h; each step reads as one line of the lesson's script.
#include "platform/color.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// ---- Text on the lesson panel, a step at a time ----------------------------------------------

// WordWrap of text (markup allowed) at the cursor, then the step pause.
void Say(const std::string& text);
// WrapAt row, col, then the step pause.
void SayAt(double row, double col, const std::string& text);

// ---- Wiper-box messages ----------------------------------------------------------------------

// Shows the wiper box (white unless told) at row, cols wide and rows high, with black text, for
// the messages of an example.
void OpenMessageBox(float row, int16_t cols, float rows, platform::Color back = platform::vbWhite);
// Sweeps the wiper box blank (at the given speed), then wraps text (markup allowed) into it.
void WipeAndWrap(const std::string& text, int16_t speed = 50);
// WipeAndWrap, then the step pause.
void WipeAndSay(const std::string& text, int16_t speed = 50);
// Wraps text into the wiper box after what it already holds, then the step pause.
void SayInBox(const std::string& text);
// The next message of the example: the box is wiped first when it holds an earlier one.
void BoxMessage(const std::string& text);
// BoxMessage, then the step pause.
void BoxSay(const std::string& text);

// ---- Answer boxes -----------------------------------------------------------------------------

// "None of" over "the above" in answer box 5, in Times New Roman 18; the box keeps its font.
void PrintNoneOfTheAbove();

// ---- Calculations written piece by piece -------------------------------------------------------

// isPrints of each piece with a timed wait after it, so the student reads the calculation as
// it grows.
void PrintPieces(std::initializer_list<std::string> pieces, double seconds = 0.5);
// PrintAt of text, then the same timed wait.
void PrintPieceAt(double row, double col, const std::string& text, double seconds = 0.5);

// ---- Equations worked line by line -------------------------------------------------------------

// A remark in the message box at row, column 1, behind a bullet.
void BulletRemark(double row, const std::string& text);

// One side of a linear equation or inequality: the letter term k times letter, then a constant
// written constantText (its magnitude) with constantSign (-1, 0 or 1; 0 leaves it out). Such as
// "x + 5", "-3x", "-12" or "0"; coefLen is the length of the letter term, restLen the length
// after it and one blank.
struct EquationSide {
    std::string text;
    int coefLen = 0;
    int restLen = 0;
};
EquationSide EquationSideText(char letter, int32_t k, int constantSign, const std::string& constantText);

// Steps of isolating the letter on a line whose left side starts in column leftStart and ends
// in column 17, whose relation stands in column 19 and whose right side (rightRestLen long after
// its first cell) starts in column 21. The multiplier recip goes in front of the left side and
// behind the right side, joined by a dot.
void PrintMultiplierBothSides(double lineRow, int leftStart, int rightRestLen, const std::string& recip);
// Both sides open up a cell and take parentheses round them, sliding at speed.
void ParenthesizeBothSides(double lineRow, int leftStart, int rightRestLen, int recipLen, double speed);
// A cyan arrow and " SOLUTION" right of the solved line.
void MarkSolutionLine(double lineRow, int rightRestLen);

// The line at lineRow is copied two rows down (the line stays) and the copy becomes the current
// line: lineRow grows by 2.
void CopyLineDown(double& lineRow, double speed);
// Brackets span columns from col on the line at lineRow (bracketWidth cells wide), prints result
// centred two rows below, and lets it rise over the bracketed part at speed. With target not 0
// the result then slides to end in column target - 1 (left of column 19) or to start in column
// target (right side). Pauses before the bracket, after the result and at the end.
void SimplifyUnderBracket(double lineRow, int col, int span, const std::string& result, int target,
                          float bracketWidth, double speed);

// ---- Column arithmetic -------------------------------------------------------------------------

// The carry of a column in the figure whose answer row is 13 and carry row 8: the carried digit,
// standing in the answer row at col, goes left to column 15, up to the carry row and right until
// it stands over the next column to the left.
void CarryRoundTheFigure(double col, double speed);

// ---- Concept screens ---------------------------------------------------------------------------

// The associative screens' regrouping: "(x o y) o z = r", printed at row 5 from column 15,
// becomes "x o (y o z) = r" as the parentheses and the numbers slide.
void RegroupToTheRight();

// Lines of text one under the other from row, column 1; none is wider than the panel.
void PrintLines(double row, std::initializer_list<const char*> lines);

// The framed statement of a property: its name, its formula and what its letters stand for.
struct PropertyBox {
    double top, width, height;
    const char* name;
    int16_t nameSize;
    const char* formula;
    double formulaRow;
    std::string where;
    double whereRow;
};

// "where " and the quoted letters, joined by separator (lastSeparator before the last one),
// then ending.
std::string WhereLine(const std::vector<std::string>& letters, const std::string& separator,
                      const std::string& lastSeparator, const std::string& ending);

void ShowPropertyBox(const PropertyBox& box);

// The values, each followed by a blank: how a lesson describes the numbers of the problem it
// poses.
std::string DescribeValues(std::initializer_list<double> values);
