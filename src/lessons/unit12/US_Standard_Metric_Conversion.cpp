#include "lessons/unit12/US_Standard_Metric_Conversion.h"

#include "engine/draw/graph.h"
#include "engine/draw/stop.h"
#include "engine/surfaces.h"
#include "lessons/reset.h"

namespace us_metric {

std::string gMeasure;
std::string gConversionKind;
conversion::ConversionSets gSourceSets;
conversion::MeasureTables gCurrent;

int16_t gRangeLo = 0, gRangeHi = 0, gRangeStep1 = 0, gRangeStep2 = 0;
std::string gMultiplierNum, gMultiplierDen;
double gNumUnitOffset = 0, gNumUnitWidth = 0, gDenUnitOffset = 0, gDenUnitWidth = 0;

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
}
