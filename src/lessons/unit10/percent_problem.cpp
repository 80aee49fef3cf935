#include "lessons/unit10/percent_problem.h"

#include "engine/draw/finegrid.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/commentbox.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>

namespace percent {

namespace {

std::string num(float x) {
    return StrNoBlank(x);
}

bool hasTwoDecimals(int a, int b, TwoDecimals test) {
    if (test == TwoDecimals::Exact) return 10000 * a % b == 0;
    const float hundredths = float(a) / float(b) * 100 * 100;
    return hundredths == std::floor(hundredths);
}

} // namespace

// The percent is made from whole hundredths, so a percent with two decimals carries no
// rounding error; where the single-precision test passes, the two values are the same.
PercentProblem DrawPercentProblem(TwoDecimals test) {
    numbers::DrawLimit limit("numbers for a percent problem");
    for (;;) {
        limit.count();
        const int a = int(std::floor(platform::Rnd() * 90)) + 10;
        const int b = int(std::floor(platform::Rnd() * 90)) + 10;
        if (a == b) continue;
        if (!hasTwoDecimals(a, b, test)) continue;
        const auto k = int16_t(std::floor(platform::Rnd() * 3) + 1);
        if (a > b) continue;
        return {float(a), float(b), float(10000 * a / b) / 100, k};
    }
}

// A distractor that would show in exponent form is replaced by one ten or a hundred times as
// large. With both numbers at least 10 and the amount below the base, only the third entry of
// an amount problem gets that small.
ChoiceTexts PercentChoices(const PercentProblem& pr) {
    const float a = pr.a, b = pr.b, p = pr.p;
    auto withoutExponent = [](float x, float instead) {
        return num(x).find('E') == std::string::npos ? num(x) : num(instead);
    };
    ChoiceTexts c;
    switch (pr.k) {
    case 1:
        c[1] = num(a);
        c[2] = num(b * p);
        c[3] = withoutExponent(b / p / 100, b / p);
        c[4] = num(b / p * 100);
        break;
    case 2:
        c[1] = num(p);
        c[2] = num(a / b);
        c[3] = withoutExponent(a / 100 * b, a / 10 * b);
        c[4] = num(a * 100 * b);
        break;
    default:
        c[1] = num(b);
        c[2] = num(a / p);
        c[3] = num(a * p);
        c[4] = withoutExponent(a * p / 100, a * p / 10);
        break;
    }
    return c;
}

std::string PercentQuestion(const PercentProblem& pr) {
    switch (pr.k) {
    case 1:
        return "What number is " + num(pr.p) + "% of " + num(pr.b) + "?";
    case 2:
        return num(pr.a) + " is what percent of " + num(pr.b) + "?";
    default:
        return num(pr.p) + "% of what number is " + num(pr.a) + "?";
    }
}

void ShowPercentQuestion(const PercentProblem& pr) {
    PrintAt(5, 1, PercentQuestion(pr));
    isDrawLineFine(0, 51, 279, 51);
}

void ShowOurAnswer(float row, float col, double arrowRow, double arrowTip) {
    lblNotesPrepare(1, row, col, " Our Answer ", platform::vbCyan, platform::vbBlack, "", -1, 0, 12);
    lblNotesShow(1);
    ctrlGetCenterRowCol(frmPR->picNotes(1));
    isDrawArrow1Segment(arrowRow, gCenterRowCol[2], arrowRow, arrowTip, platform::vbCyan, "NA", "A");
}

} // namespace percent
