/*
 * Shared steps that lesson scripts call one line at a time: panel and wiper-box messages, answer
 * box 5, calculations printed piece by piece, and the column geometry of a worked line. In that
 * geometry the left side ends in column 17, the relation stands in 19 and the right side starts in
 * 21. Most steps end in StepPause. StepPause can throw PassEnd, so code after it runs only while
 * the pass goes on.
 */
#include "lessons/frame/steps.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"

void Say(const std::string& text) {
    WordWrap(text);
    StepPause();
}

void SayAt(double row, double col, const std::string& text) {
    WrapAt(row, col, text);
    StepPause();
}

void WipeAndWrap(const std::string& text, int16_t speed) {
    wbWipe(speed);
    wbWordWrap(text);
}

void WipeAndSay(const std::string& text, int16_t speed) {
    WipeAndWrap(text, speed);
    StepPause();
}

void SayInBox(const std::string& text) {
    wbWordWrap(text);
    StepPause();
}

void OpenMessageBox(float row, int16_t cols, float rows, platform::Color back) {
    wbPrepare(row, cols, rows, back, platform::vbBlack);
    wbShow();
}

void BoxMessage(const std::string& text) {
    // The box is wiped only when it holds text, so the first message of an example does not sweep
    // an empty box.
    if (wbHoldsText()) wbWipe();
    wbWordWrap(text);
}

void BoxSay(const std::string& text) {
    BoxMessage(text);
    StepPause();
}

void PrintNoneOfTheAbove() {
    picAnswerSetFont(5, "Times New Roman", -1, 18);
    picAnswerLocate(5, 1.6, 4.2);
    picAnswerisPrint(5, "None of");
    picAnswerLocate(5, 2.8, 4.2);
    picAnswerisPrint(5, "the above");
    picAnswerRestoreFont(5);
}

void PrintPieces(std::initializer_list<std::string> pieces, double seconds) {
    for (const std::string& piece : pieces) {
        isPrints(piece);
        Delay(seconds);
    }
}

void PrintPieceAt(double row, double col, const std::string& text, double seconds) {
    PrintAt(row, col, text);
    Delay(seconds);
}

void CopyLineDown(double& lineRow, double speed) {
    // Copies columns 1 to 40 of the row two rows down. kCopy leaves the source line in place.
    Anim(lineRow, 1, 40, 2, kDown, 2, speed, kCopy);
    lineRow += 2;
}

void SimplifyUnderBracket(double lineRow, int col, int span, const std::string& result, int target,
                          float bracketWidth, double speed) {
    StepPause();
    Bracket(float(lineRow + 1), float(col), bracketWidth, 2);
    // Centres the result under the span. Example: col 12, span 6 and result "3x" give 12 + (6 - 2
    // + 1) / 2 = 14.
    const int resultCol = col + (span - int(result.size()) + 1) / 2;
    PrintAt(lineRow + 2, resultCol, result);
    StepPause();
    // Moving up two rows puts the result onto the line itself, over the bracketed cells.
    Anim(lineRow + 2, col, span + 1, 1, kUp, 2, speed, kErase);
    if (target != 0) {
        double ds = target - resultCol;
        // Left of column 19 the move is shortened by the result's length so that it ends at target
        // - 1. Example: target 18, start 14 and length 2 give ds = 2, which fills columns 16 and
        // 17. On the right side, a start of 23 with target 21 gives ds = -2, and AnimSigned moves
        // it left.
        if (resultCol < 19) ds -= double(result.size());
        LocateRC(lineRow, resultCol);
        AnimSigned(double(result.size()), 1, kRight, ds, speed, kErase);
    }
    StepPause();
}

void CarryRoundTheFigure(double col, double speed) {
    // Example: col 20 moves 5 cells left to column 15, then up 5 rows to row 8, then 4 cells right
    // to column 19.
    Anim(13, col, 1, 1, kLeft, col - 15, speed, kErase);
    Anim(13, 15, 1, 1, kUp, 5, speed, kErase);
    Anim(8, 15, 1, 1, kRight, col - 16, speed, kErase);
}

void RegroupToTheRight() {
    Anim3(5, 15, 1, 1, kUp, 5, 21, 1, 1, kUp, 1, 100, kErase);
    Anim(4, 15, 7, 1, kRight, 4, 200, kErase);
    Anim(5, 16, 3, 1, kLeft, 1, 200, kErase);
    Anim(5, 23, 3, 1, kLeft, 1, 200, kErase);
    Anim3(4, 19, 1, 1, kDown, 4, 25, 1, 1, kDown, 1, 100, kErase);
}

void PrintLines(double row, std::initializer_list<const char*> lines) {
    LocateRC(row, 1);
    for (const char* line : lines)
        isPrint(line);
}

std::string WhereLine(const std::vector<std::string>& letters, const std::string& separator,
                      const std::string& lastSeparator, const std::string& ending) {
    std::string s = "where ";
    for (size_t i = 0; i < letters.size(); ++i) {
        // Example: letters a, b, c with ", " and " and " give "where " followed by the quoted a,
        // ", ", the quoted b, " and ", the quoted c, then ending.
        if (i > 0) s += i + 1 == letters.size() ? lastSeparator : separator;
        s += QuoteText(letters[i]);
    }
    return s + ending;
}

void ShowPropertyBox(const PropertyBox& box) {
    picCommentBoxPrepare2(1, box.top, -1, box.width, box.height, platform::kLightCyan, platform::vbRed, 15,
                          0);
    picCommentBoxShow(1);
    PrintNiceHeading(1, box.name, 1, -1, "", -1, 0, box.nameSize, platform::vbBlack, platform::vbWhite, 2, 1);
    PrintNiceHeading(1, box.formula, box.formulaRow, -1, "", -1, 0, 24, platform::vbRed, platform::vbWhite, 0,
                     1);
    PrintNiceHeading(1, box.where, box.whereRow, -1, "", -1, 0, 14, platform::vbBlack, platform::vbWhite, 0,
                     1);
}

void BulletRemark(double row, const std::string& text) {
    wbLocate(row, 1);
    wbWordWrap(kBullet + text);
}

EquationSide EquationSideText(char letter, int32_t k, int constantSign, const std::string& constantText) {
    EquationSide s;
    std::string sep;
    // A coefficient of 1 or -1 writes no digit, so the side reads "x" or "-x".
    if (std::abs(k) > 1) s.text = std::to_string(std::abs(k));
    if (k != 0) {
        s.text += letter;
        sep = " ";
    }
    if (k < 0) s.text = "-" + s.text;
    // The length is taken before the constant is added, so it covers the letter term alone (0 when
    // k is 0).
    s.coefLen = int(s.text.size());
    if (constantSign != 0) s.text += sep + (constantSign > 0 ? "+" : "-") + sep + constantText;
    // With k = 0 the constant reads "+5" here and loses its plus sign. A side with nothing in it
    // becomes "0".
    if (!s.text.empty() && s.text[0] == '+') s.text.erase(0, 1);
    if (s.text.empty()) s.text = "0";
    // Example: "x + 5" has coefLen 1, which gives restLen 3. For "5" or "0" the clamp keeps it at
    // 0.
    s.restLen = std::max(0, int(s.text.size()) - s.coefLen - 1);
    return s;
}

void PrintMultiplierBothSides(double lineRow, int leftStart, int rightRestLen, const std::string& recip) {
    const std::string dot(1, char(glyph::Dot));
    // Starts recipLen + 1 cells before leftStart, so the multiplier and its dot end in the cell
    // just left of the left side.
    PrintAt(lineRow, leftStart - int(recip.size()) - 1, recip + dot);
    PrintAt(lineRow, 21 + rightRestLen + 1, dot + recip);
}

void ParenthesizeBothSides(double lineRow, int leftStart, int rightRestLen, int recipLen, double speed) {
    const int open = leftStart - recipLen - 1;
    // Slides the multiplier and the left side one cell left, which makes room for the "(" at open
    // - 2.
    Anim(lineRow, open, 17 - open, 1, kLeft, 1, speed, kErase);
    PrintAt(lineRow, open - 2, "(");
    PrintAt(lineRow, 16, ")");
    Anim(lineRow, 21, 17, 1, kRight, 1, speed, kErase);
    PrintAt(lineRow, 21, "(");
    PrintAt(lineRow, 21 + rightRestLen + recipLen + 3, ")");
}

void MarkSolutionLine(double lineRow, int rightRestLen) {
    // The arrow runs from three cells further right back to col, with " SOLUTION" after it.
    const double col = 21 + rightRestLen + 2;
    LocateRC(lineRow, col);
    isDrawArrow1Segment(lineRow, col + 3, lineRow, col, platform::vbCyan, "NA", "A");
    SetColor(platform::vbCyan);
    PrintAt(lineRow, col + 3.5, " SOLUTION");
    SetColor(platform::vbWhite);
}

std::string DescribeValues(std::initializer_list<double> values) {
    std::string s;
    for (double v : values)
        s += std::to_string(v) + " ";
    return s;
}
