// The conversion lesson's module state: the copy of a measure's tables, the variables read from
// its rows (stopping on a pair the tables cannot convert), and the chart box of a measure beside
// the problem.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit12/US_Standard_Metric_Conversion.h"

#include "engine/surfaces.h"

#include <gtest/gtest.h>

using namespace lessontest;
using namespace us_metric;

namespace {

class UsMetricTables : public LessonRun {};

TEST_F(UsMetricTables, AMeasureWithFewerUnitsLeavesNothingOfTheOneBefore) {
    BuildConversionTables();
    gMeasure = "LENGTH";
    LoadMeasureTables();
    EXPECT_EQ(gCurrent.units[8].name, "kilometers");
    for (const char* measure : {"VOLUME", "WEIGHT"}) {
        gMeasure = measure;
        LoadMeasureTables();
        EXPECT_TRUE(gCurrent.units[8].name.empty()) << measure;
        EXPECT_TRUE(gCurrent.multipliers[16].num.numeral.empty()) << measure;
        EXPECT_EQ(gCurrent.conversions[7][8].stepCount, 0) << measure;
    }
    EXPECT_TRUE(gCurrent.units[6].abbreviation.empty());
    EXPECT_EQ(gCurrent.units[5].abbreviation, "kg");

    LoadRange(2, 3);
    EXPECT_EQ(gRangeLo, 2500);
    EXPECT_EQ(gRangeHi, 19000);
    EXPECT_EQ(gRangeStep1, 250);
    LoadMultiplierTexts(3);
    EXPECT_EQ(gMultiplierNum, "1 ton");
    EXPECT_EQ(gMultiplierDen, "2000 lb");
    LoadCancelLayout(7);
    EXPECT_EQ(gNumUnitOffset, 3.5);
    EXPECT_EQ(gDenUnitWidth, 2);
}

TEST_F(UsMetricTables, APairTheTablesCannotConvertAndChartLinesOutsideTheTableStopTheProgram) {
    BuildConversionTables();
    gMeasure = "WEIGHT";
    LoadMeasureTables();
    EXPECT_THROW(LoadRange(1, 4), platform::ProgramEnded);
    EXPECT_THROW(LoadRange(2, 2), platform::ProgramEnded);
    EXPECT_THROW(ShowChartLine(gMeasure, 9, platform::vbRed), platform::ProgramEnded);
    EXPECT_THROW(ShowChartLine(gMeasure, 0, platform::vbRed), platform::ProgramEnded);
}

// The chart of WEIGHT: four lines in a box five units high, their tops at 0.5 to 3.5; a line
// printed again in red stands over its black one.
TEST_F(UsMetricTables, TheChartBoxPrintsTheMeasuresLinesAndHighlightsOne) {
    BuildConversionTables();
    gMeasure = "WEIGHT";
    LoadMeasureTables();
    ShowConversionChart();
    platform::PictureBox& box = surfaces().picGraph2D(1);
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.ScaleHeight(), 5);
    EXPECT_EQ(box.ScaleWidth(), 50);
    const auto& runs = box.transcript();
    ASSERT_EQ(runs.size(), 4u);
    const double pixelsPerUnit = box.pixelHeight() / 5.0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].text, gCurrent.chartLines[i + 1]);
        EXPECT_EQ(runs[i].color, platform::vbBlack);
        EXPECT_EQ(runs[i].font.name, "Courier New");
        EXPECT_NEAR(runs[i].y, (double(i) + 0.5) * pixelsPerUnit, 1.0);
        EXPECT_EQ(runs[i].x, runs[0].x);
    }
    EXPECT_EQ(runs[0].text, "1 pound    = 16 ounces");
    ShowChartLine(gMeasure, 2, platform::vbRed);
    ASSERT_EQ(box.transcript().size(), 5u);
    EXPECT_EQ(box.transcript()[4].text, "1 ton      = 2,000 pounds");
    EXPECT_EQ(box.transcript()[4].color, platform::vbRed);
    EXPECT_EQ(box.transcript()[4].y, runs[1].y);

    gMeasure = "LENGTH";
    LoadMeasureTables();
    ShowConversionChart();
    EXPECT_EQ(box.ScaleHeight(), 9);
    EXPECT_EQ(box.transcript().size(), 8u);
}

} // namespace
