#include "lessons/unit12/US_Standard_Metric_Conversion.h"

#include "engine/draw/graph.h"
#include "engine/draw/mathutil.h"
#include "engine/math/arith.h"
#include "engine/draw/stop.h"
#include "engine/surfaces.h"
#include "lessons/reset.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <cmath>
#include <set>

namespace us_metric {

std::string gMeasure;
std::string gConversionKind;
conversion::ConversionSets gSourceSets;
conversion::MeasureTables gCurrent;

int16_t gRangeLo = 0, gRangeHi = 0, gRangeStep1 = 0, gRangeStep2 = 0;
std::string gMultiplierNum, gMultiplierDen;
double gNumUnitOffset = 0, gNumUnitWidth = 0, gDenUnitOffset = 0, gDenUnitWidth = 0;

ConversionProblem gProblem;
std::string gAnswerKind;

namespace {

// A draw repeated while it gives one of the excluded values.
int16_t randExcept(int lo, int hi, std::initializer_list<int> excluded) {
    for (;;) {
        const int v = int(Rand(lo, hi));
        bool hit = false;
        for (int e : excluded)
            hit = hit || v == e;
        if (!hit) return int16_t(v);
    }
}

// The from and to units of a measure and kind, with the draws of the lesson's table.
std::pair<int16_t, int16_t> chooseUnits(const std::string& measure, const std::string& kind) {
    int16_t f = 0, t = 0;
    if (measure == "LENGTH") {
        if (kind == "IMPERIAL") {
            f = int16_t(Rand(1, 4));
            if (f == 1 || f == 4) t = int16_t(Rand(2, 3));
            else if (f == 2) t = randExcept(1, 4, {2});
            else t = randExcept(1, 4, {3});
        } else if (kind == "METRIC") {
            f = int16_t(Rand(5, 8));
            if (f == 5) t = int16_t(Rand(6, 7));
            else if (f == 6) t = randExcept(5, 7, {6});
            else if (f == 7) t = randExcept(5, 8, {7});
            else t = int16_t(Rand(7, 7));
        } else if (kind == "MIXED") {
            f = randExcept(1, 8, {3, 4, 8});
            if (f == 1) t = int16_t(Rand(5, 7));
            else if (f == 2) t = int16_t(Rand(6, 7));
            else if (f == 5) t = 1;
            else t = int16_t(Rand(1, 2));
        }
    } else if (measure == "VOLUME") {
        if (kind == "IMPERIAL") {
            f = int16_t(Rand(1, 5));
            if (f == 1) t = int16_t(Rand(2, 3));
            else if (f == 2) t = randExcept(1, 4, {2});
            else if (f == 3) t = randExcept(1, 5, {3});
            else if (f == 4) t = randExcept(2, 5, {4});
            else t = int16_t(Rand(3, 4));
        } else if (kind == "METRIC") {
            f = int16_t(Rand(6, 7));
            t = f == 6 ? 7 : 6;
        } else if (kind == "MIXED") {
            f = randExcept(1, 7, {1, 2});
            if (f == 3 || f == 5) t = 7;
            else if (f == 4) t = int16_t(Rand(6, 7));
            else if (f == 6) t = 4;
            else t = int16_t(Rand(3, 5));
        }
    } else if (measure == "WEIGHT") {
        if (kind == "IMPERIAL") {
            f = int16_t(Rand(1, 3));
            t = f == 2 ? randExcept(1, 3, {2}) : 2;
        } else if (kind == "METRIC") {
            f = int16_t(Rand(4, 5));
            t = f == 4 ? 5 : 4;
        } else if (kind == "MIXED") {
            f = int16_t(Rand(1, 5));
            if (f == 1 || f == 3) t = 5;
            else if (f == 2) t = int16_t(Rand(4, 5));
            else if (f == 4) t = 2;
            else t = int16_t(Rand(1, 2));
        }
    }
    if (f == 0 || t == 0) draw::stopProgram();
    return {f, t};
}

const char* const kMeasures[4] = {"", "LENGTH", "VOLUME", "WEIGHT"};
const char* const kKinds[4] = {"", "IMPERIAL", "METRIC", "MIXED"};

std::string general(double x) {
    return platform::Format(x);
}

size_t decimalsOf(const std::string& t) {
    const size_t point = t.find('.');
    return point == std::string::npos ? 0 : t.size() - point - 1;
}

} // namespace

void ChooseConversion() {
    if (gSourceSets.length.units[1][1].empty()) BuildConversionTables();
    for (;;) {
        gMeasure = kMeasures[int(Rand(1, 3))];
        gConversionKind = kKinds[int(Rand(1, 3))];
        const auto [from, to] = chooseUnits(gMeasure, gConversionKind);
        LoadMeasureTables();
        ConversionProblem p;
        p.from = from;
        p.to = to;
        p.fromName = gCurrent.units[size_t(from)][1];
        p.fromAbbrev = gCurrent.units[size_t(from)][2];
        p.toName = gCurrent.units[size_t(to)][1];
        p.toAbbrev = gCurrent.units[size_t(to)][2];
        ParseRangeSpec(gCurrent.ranges[size_t(from)][size_t(to)]);
        // A step of 0 would divide by zero: it admits no quantity through that step.
        auto onStep = [](int32_t q, int16_t step) { return step != 0 && q % step == 0; };
        do {
            p.q = int32_t(Rand(gRangeLo, gRangeHi));
        } while (!onStep(p.q, gRangeStep1) && !onStep(p.q, gRangeStep2));
        const std::string& factor = gCurrent.factors[size_t(from)][size_t(to)];
        const size_t comma = factor.find(',');
        p.numerator = conversion::LeadingNumber(factor);
        p.denominator = comma == std::string::npos ? 0 : conversion::LeadingNumber(factor.substr(comma + 1));
        if (p.denominator == 0) draw::stopProgram();
        p.answer = double(p.q) * p.numerator / p.denominator;
        if (gConversionKind == "IMPERIAL") {
            const double product = double(p.q) * p.numerator;
            gAnswerKind = std::fmod(product, p.denominator) == 0 ? "Integer" : "Fraction";
            if (gAnswerKind == "Integer" ? p.answer < 2 : p.answer < 1) continue;
        }
        const std::string& path = gCurrent.paths[size_t(from)][size_t(to)];
        const size_t pathComma = path.find(',');
        p.multiplier1 = int16_t(conversion::LeadingNumber(path));
        if (pathComma == std::string::npos) {
            p.stepCount = 1;
        } else {
            p.stepCount = 2;
            p.multiplier2 = int16_t(conversion::LeadingNumber(path.substr(pathComma + 1)));
            p.multiplierText2 = gCurrent.multipliers[size_t(p.multiplier2)];
        }
        p.multiplierText1 = gCurrent.multipliers[size_t(p.multiplier1)];
        gProblem = p;
        return;
    }
}

std::string ConversionQuestion(const ConversionProblem& p) {
    return "Convert " + general(p.q) + " " + p.fromName + " to " + p.toName + ".";
}

ChoiceTexts BuildConversionChoices(const ConversionProblem& p) {
    ChoiceTexts c;
    if (gConversionKind == "IMPERIAL") {
        if (gAnswerKind == "Integer") {
            const double answer = p.answer;
            // The answer reaches 36960, past a 16-bit excluded value; above 10000 the distractors
            // cannot meet it anyway.
            if (2 * answer <= 10000) RandDistinct(3, 1, 2 * answer, int16_t(answer));
            else RandDistinct(3, 1, 10000, 0);
            c[1] = general(answer) + "/1";
            for (size_t k = 1; k <= 3; ++k)
                c[k + 1] = general(gDistinctRand[k]) + "/1";
        } else {
            double n = double(p.q) * p.numerator, d = p.denominator;
            ReduceFraction(n, d);
            const std::string N = general(n), D = general(d);
            c[1] = N + "/" + D;
            c[2] = D + "/" + N;
            if (platform::Rnd() < 0.5f) {
                c[3] = N + "/" + general(2 * d);
                c[4] = general(2 * d) + "/" + N;
            } else {
                c[3] = general(2 * n) + "/" + D;
                c[4] = D + "/" + general(2 * n);
            }
        }
    } else if (gConversionKind == "METRIC") {
        c[1] = conversion::FormatQuantity(p.answer);
        RandDistinct(3, -3, 3, 0);
        for (size_t k = 1; k <= 3; ++k)
            c[k + 1] = conversion::FormatQuantity(p.answer * std::pow(10.0, gDistinctRand[k]));
    } else if (gConversionKind == "MIXED") {
        std::string t = general(p.answer);
        if (decimalsOf(t) > 3) t = general(RoundThousandths(p.answer));
        c[1] = t;
        size_t places = decimalsOf(t);
        std::string digitsText = t;
        const size_t point = digitsText.find('.');
        if (point != std::string::npos) digitsText.erase(point, 1);
        double digits = conversion::LeadingNumber(digitsText);
        double lo = std::floor(digits * 0.5), hi = std::floor(digits * 1.5);
        // A small whole answer (1 or 2 quarts of milliliters) leaves too few numbers around it
        // for three other texts: the distractors then take one more decimal place.
        while (hi - lo + 1 < 4) {
            ++places;
            digits *= 10;
            lo = std::floor(digits * 0.5);
            hi = std::floor(digits * 1.5);
        }
        const double scale = std::pow(10.0, double(places));
        // A distractor is drawn again while it shows the same text as the answer or as one
        // drawn before it: two boxes with one text would make one of them wrongly right.
        for (size_t k = 2; k <= 4; ++k) {
            std::string d;
            bool repeat = true;
            while (repeat) {
                d = general(Rand(lo, hi) / scale);
                repeat = false;
                for (size_t j = 1; j < k; ++j)
                    repeat = repeat || c[j] == d;
            }
            c[k] = d;
        }
    } else {
        draw::stopProgram();
    }
    return c;
}

void BuildConversionTables() {
    gSourceSets = conversion::BuildConversionTables();
}

void LoadMeasureTables() {
    gCurrent = conversion::LoadMeasureTables(gSourceSets, gMeasure);
}

void ParseRangeSpec(const std::string& spec) {
    const auto range = conversion::ParseRangeSpec(spec);
    if (!range) draw::stopProgram();
    gRangeLo = int16_t(range->lo);
    gRangeHi = int16_t(range->hi);
    gRangeStep1 = int16_t(range->step1);
    gRangeStep2 = int16_t(range->step2);
}

void SplitUnitMultiplier(const std::string& multiplier) {
    const auto parts = conversion::SplitUnitMultiplier(multiplier);
    if (!parts) draw::stopProgram();
    gMultiplierNum = parts->num;
    gMultiplierDen = parts->den;
}

void ParseCancelLayout(const std::string& layout) {
    const auto parts = conversion::ParseCancelLayout(layout);
    if (!parts) draw::stopProgram();
    gNumUnitOffset = parts->numOffset;
    gNumUnitWidth = parts->numWidth;
    gDenUnitOffset = parts->denOffset;
    gDenUnitWidth = parts->denWidth;
}

void ShowConversionChart() {
    picGraph2DPrepare(1, 2.5, 25, 15, 6.5);
    platform::PictureBox& box = surfaces().picGraph2D(1);
    box.setFontName("Courier New");
    box.setFontSize(10);
    box.setFontBold(true);
    box.setForeColor(platform::vbBlack);
    const int16_t lines = int16_t(conversion::ChartLineCount(gMeasure));
    box.Scale(0, 0, 50, lines + 1);
    for (int16_t i = 1; i <= lines; ++i)
        ShowChartLine(gMeasure, i, platform::vbBlack);
    picGraph2DShow(1);
}

void ShowChartLine(const std::string& /*measure*/, int16_t n, platform::Color colour) {
    if (n < 1 || n > 8) draw::stopProgram();
    platform::PictureBox& box = surfaces().picGraph2D(1);
    box.setForeColor(colour);
    box.setCurrentX(2);
    box.setCurrentY(n - 0.5);
    box.Print(gCurrent.chartLines[size_t(n)]);
    box.Refresh();
}

} // namespace us_metric

// Puts this lesson's globals back to their values at start-up.
void ResetUSStandardMetricConversionState() {
    using namespace us_metric;
    gMeasure.clear();
    gConversionKind.clear();
    gSourceSets = {};
    gCurrent = {};
    gRangeLo = gRangeHi = gRangeStep1 = gRangeStep2 = 0;
    gMultiplierNum.clear();
    gMultiplierDen.clear();
    gNumUnitOffset = gNumUnitWidth = gDenUnitOffset = gDenUnitWidth = 0;
    gProblem = {};
    gAnswerKind.clear();
}
