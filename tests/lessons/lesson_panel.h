#pragma once
// Reading back what a lesson showed: text transcripts of the panel, the wiper box and the answer
// boxes, panel rows and cells of the cell grid, and the fixture of a lesson run in the frame.
#include "engine/draw/choices.h"
#include "engine/draw/header.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "lessons/frame/lesson_student.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "shell/frmPR.h"
#include "support/cells.h"
#include "support/ink.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lessontest {

// A lesson run in the frame: a fresh lesson window for every test.
class LessonRun : public testing::Test {
  protected:
    void SetUp() override { frametest::ResetWorld(); }
    void TearDown() override { frametest::CloseWorld(); }
};

// A lesson run with the rules-and-reminders panel left out, so screens show the panel alone.
class LessonRunWithoutRules : public LessonRun {
  protected:
    void SetUp() override {
        LessonRun::SetUp();
        gHasRulesAndReminders = 0;
        gShowRulesAndReminders = 0;
    }
};

// ---- Transcripts ------------------------------------------------------------------------------

// Every text run of a surface, each followed by separator.
inline std::string Texts(const platform::PictureBox& surface, const std::string& separator = "|") {
    std::string all;
    for (const auto& run : surface.transcript())
        all += run.text + separator;
    return all;
}

// The wiper box's message as one line: its wrapped lines joined by a blank.
inline std::string Message() {
    std::string all;
    for (const auto& run : frmPR->picWiperBox.transcript())
        all += (all.empty() ? "" : " ") + run.text;
    return all;
}

// A text without blanks and line breaks, so that where a word wrap broke a line does not matter.
inline std::string NoBlanks(std::string s) {
    std::erase(s, ' ');
    std::erase(s, '\r');
    return s;
}

// Everything printed on a surface, without blanks.
inline std::string Words(const platform::PictureBox& surface) {
    std::string all;
    for (const auto& run : surface.transcript())
        all += run.text;
    return NoBlanks(all);
}

// The answer box (1 to 5) that shows the given choice.
inline int16_t BoxOfChoice(const ChoiceOrder& order, int16_t choice) {
    for (int16_t k = 1; k <= 5; ++k)
        if (order[size_t(k)] == choice) return k;
    return 0;
}

// ---- The cell grid by transcript --------------------------------------------------------------

// One text run as "y:x:text|", at the pixel where printing at (row, col) of the panel puts it.
inline std::string At(double row, double col, const std::string& text) {
    return std::to_string(testsupport::cellTop(row)) + ":" + std::to_string(testsupport::cellLeft(col)) +
           ":" + text + "|";
}

// The text runs of a surface in the form of At, those from the given row down.
inline std::string Runs(const platform::PictureBox& surface, double fromRow = 2) {
    std::string all;
    for (const auto& run : surface.transcript())
        if (run.y >= testsupport::cellTop(fromRow))
            all += std::to_string(run.y) + ":" + std::to_string(run.x) + ":" + run.text + "|";
    return all;
}

// The text printed on one row of the panel since it was last cleared, as 40 columns.
inline std::string PanelRow(double row) {
    std::string line(40, ' ');
    for (const auto& run : frmPR->pnlLesson.transcript()) {
        if (run.y != testsupport::cellTop(row)) continue;
        const int col = (run.x - 16) / 16;
        for (size_t i = 0; i < run.text.size() && col + int(i) < 40; ++i)
            if (col + int(i) >= 0) line[size_t(col) + i] = run.text[i];
    }
    return line;
}

// The number among the digits of a row (other characters ignored).
inline int RowNumber(double row) {
    int v = 0;
    for (char ch : PanelRow(row))
        if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
    return v;
}

// ---- The cell grid by pixels ------------------------------------------------------------------

inline QImage PanelCell(const QImage& panel, double row, double col) {
    return panel.copy(testsupport::cellLeft(col), testsupport::cellTop(row), 16, 25);
}

// Whether the cells of `shown` from (row, col) on hold `text` (blanks included), from pixel row
// `top` of each cell down. The text is printed afresh on row 24 of the live panel, which is
// cleared first.
inline bool CellsShow(const QImage& shown, double row, double col, const std::string& text, int top = 0) {
    constexpr double kScratchRow = 24;
    frmPR->pnlLesson.Cls();
    Locate(kScratchRow, col);
    isPrints(text);
    const QImage& printed = frmPR->pnlLesson.image();
    for (size_t i = 0; i < text.size(); ++i) {
        const QImage a = PanelCell(shown, row, col + double(i)),
                     b = PanelCell(printed, kScratchRow, col + double(i));
        if (a.copy(0, top, 16, 25 - top) != b.copy(0, top, 16, 25 - top)) return false;
    }
    return true;
}

// ---- Gaps a reader sees ------------------------------------------------------------------------

inline constexpr QRgb kPanelBlue = platform::toQRgb(platform::vbBlue);

// The clear pixels between the ink of the cells from leftCol (leftCells wide) and the ink of the
// cells from rightCol (rightCells wide), on one text line.
inline int GapOnLine(const QImage& shown, double row, double leftCol, double leftCells, double rightCol,
                     double rightCells = 1) {
    return testsupport::ClearGap(shown, testsupport::CellBand(row, leftCol, leftCells),
                                 testsupport::CellBand(row, rightCol, rightCells), kPanelBlue);
}

// Every whole number printed on the middle row of a line of stacked fractions (digits, or "?" for
// one still unknown) stands at least 4 clear pixels before the ink of the cell after it, a mixed
// number's bar, and at least 7 after the ink of the two cells before it, the sign of an operation,
// so that the sign does not read as the number's own. The numbers are found in the panel's text
// runs, which a slide of cells leaves behind: lastOnly checks the last one printed alone. Returns
// how many whole numbers it checked.
inline int ExpectWholeNumbersClear(const QImage& shown, double row, bool lastOnly = false) {
    std::vector<platform::TextRun> wholes;
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.y == testsupport::cellTop(row) && !run.text.empty() && (run.x - 16) % 16 == 0 &&
            run.text.find_first_not_of("0123456789?") == std::string::npos)
            wholes.push_back(run);
    if (lastOnly && !wholes.empty()) wholes.erase(wholes.begin(), wholes.end() - 1);
    int checked = 0;
    for (const auto& run : wholes) {
        const double col = (run.x - 16) / 16 + 1, cells = double(run.text.size());
        const QRect after = testsupport::CellBand(row, col + cells),
                    before = testsupport::CellBand(row, col - 2, 2);
        if (testsupport::InkLeft(shown, after, kPanelBlue) >= 0) {
            EXPECT_GE(GapOnLine(shown, row, col, cells, col + cells), 4) << run.text << " at column " << col;
        }
        if (testsupport::InkLeft(shown, before, kPanelBlue) >= 0) {
            EXPECT_GE(GapOnLine(shown, row, col - 2, 2, col, cells), 7) << run.text << " at column " << col;
        }
        ++checked;
    }
    return checked;
}

// Where the long-division curve ends before a dividend whose first character stands in column col
// of row: the clear pixels from the curve's ink to the dividend's cell, and to its first ink.
struct CurveGap {
    int toCell = 0, toInk = 0;
};
inline CurveGap DivisionCurveGap(const QImage& shown, double row, double col) {
    const QRect dividend = testsupport::CellBand(row, col);
    const QRect beforeIt(dividend.left() - 12, dividend.top(), 12, dividend.height());
    const int curve = testsupport::InkRight(shown, beforeIt, kPanelBlue);
    return {dividend.left() - curve - 1, testsupport::InkLeft(shown, dividend, kPanelBlue) - curve - 1};
}

// Every lesson's long-division curve ends 5 clear pixels before the dividend's cell, and the
// dividend's first digit stands at least 6 clear pixels after it.
inline void ExpectDivisionCurveGap(const QImage& shown, double row, double col) {
    const CurveGap gap = DivisionCurveGap(shown, row, col);
    EXPECT_EQ(gap.toCell, 5) << "row " << row;
    EXPECT_GE(gap.toInk, 6) << "row " << row;
}

// Whether two cells of one column hold the same pixels.
inline bool SameCell(const QImage& image, double row1, double row2, double col) {
    const int x = testsupport::cellLeft(col);
    const int y1 = testsupport::cellTop(row1), y2 = testsupport::cellTop(row2);
    return image.copy(x, y1, 16, 25) == image.copy(x, y2, 16, 25);
}

// ---- Comments shown at the pauses ------------------------------------------------------------

// The texts of a surface as one line of words, wrapped lines joined.
inline std::string Flat(const platform::PictureBox& surface) {
    std::string all;
    for (const auto& run : surface.transcript())
        all += run.text + " ";
    return RemoveDoubleSpaces(all);
}

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---- Wiper-box messages at a pause -----------------------------------------------------------

// The rows of pixels a text run may ink on a surface: the lesson font, taller than its cell, is
// kept to its line's band (from one row above the band, which starts 4 pixels below the run's
// top, to the band's bottom); a smaller font inks its own height from the run's top.
struct RunExtent {
    int left, right, top, bottom; // right and bottom exclusive
};
inline RunExtent Extent(const platform::TextRun& run) {
    constexpr int kCellHeight = 25;
    const int height = platform::textHeightPx(run.font);
    const bool banded = height > kCellHeight;
    return {run.x, run.x + platform::textWidthPx(run.text, run.font), banded ? run.y + 3 : run.y,
            banded ? run.y + 4 + kCellHeight : run.y + height};
}

// The lines of the wiper boxes shown now that the student sees only in part: a run of text that
// reaches past an edge of its box, one description per run.
inline std::vector<std::string> WiperLinesCut() {
    std::vector<std::string> cut;
    for (const platform::PictureBox* box : {&frmPR->picWiperBox, &frmPR->picWiperBox2}) {
        if (!box->Visible()) continue;
        for (const auto& run : box->transcript()) {
            if (run.text.find_first_not_of(' ') == std::string::npos) continue;
            const RunExtent e = Extent(run);
            if (e.left >= 0 && e.top >= 0 && e.right <= box->pixelWidth() && e.bottom <= box->pixelHeight())
                continue;
            cut.push_back("\"" + run.text + "\" inks rows " + std::to_string(e.top) + " to " +
                          std::to_string(e.bottom - 1) + ", columns " + std::to_string(e.left) + " to " +
                          std::to_string(e.right - 1) + " of a box of " + std::to_string(box->pixelWidth()) +
                          " x " + std::to_string(box->pixelHeight()));
        }
    }
    return cut;
}

// Clicks CONTINUE at every pause until done(); what the wiper box showed at each pause is
// added to the log, since each comment wipes the one before.
inline frametest::Step ContinueLogging(std::function<bool()> done, std::string& log,
                                       std::function<void()> atPause = {}) {
    return [done, &log, atPause] {
        if (done()) return true;
        if (frametest::AtPause()) {
            if (atPause) atPause();
            log += Flat(frmPR->picWiperBox) + "/ ";
            frmPR->cmdNavigate[kNavContinue].click();
        }
        return false;
    };
}

} // namespace lessontest
