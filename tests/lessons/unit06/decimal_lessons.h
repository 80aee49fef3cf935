#pragma once
// What a student sees of a decimal lesson taken through the lesson window: the concept screens,
// a worked example of a chosen seed, a practice problem answered right, tried again and answered
// wrong, and its explanation; and helpers for sweeping seeds. The scenarios every lesson shares
// run from the lesson scenario table.
#include "engine/math/mathutil.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit06/Decimal_Values.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace unit06test {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// The value of a choice text, exactly.
inline decimals::Decimal Value(const std::string& text) {
    return decimals::Parse(text);
}

// Units of 10^-places written as the lessons write numbers, worked out here digit by digit: no
// trailing zeros after the point, no 0 before it, a minus sign in front.
inline std::string Plain(int64_t units, int places) {
    const bool negative = units < 0;
    if (negative) units = -units;
    while (places > 0 && units % 10 == 0) {
        units /= 10;
        --places;
    }
    std::string digits = std::to_string(units);
    if (places > 0) {
        if (digits.size() <= size_t(places)) digits.insert(0, size_t(places) + 1 - digits.size(), '0');
        digits.insert(digits.size() - size_t(places), ".");
        if (digits[0] == '0') digits.erase(0, 1);
    }
    return (negative ? "-" : "") + digits;
}

// The characters printed on a panel row (fractional rows too), by column 1 to 40.
inline std::string RowText(const std::vector<platform::TextRun>& runs, double row) {
    std::string line(41, ' ');
    const int y = testsupport::cellTop(row);
    for (const auto& r : runs) {
        if (r.y != y) continue;
        const int col = (r.x - 16) / 16 + 1;
        for (size_t i = 0; i < r.text.size(); ++i)
            if (col + int(i) <= 40 && r.text[i] != ' ') line[size_t(col) + i] = r.text[i];
    }
    return line;
}

// A text without blanks and line breaks, so that where a line was wrapped does not matter.
inline std::string Squeezed(std::string s) {
    std::erase(s, '\n');
    return NoBlanks(s);
}

// ---- A student taking the lesson ----------------------------------------------------------------

struct StudentRun {
    bool done = false;
    int pauses[10] = {};                        // pauses seen on each concept screen
    std::string screenText[10];                 // panel text at each screen's last pause
    QImage screenImage[10];                     // the panel at each screen's last pause
    std::string conceptLog;                     // the wiper box at every concept pause
    QImage exampleImage;                        // the panel at the example's last pause
    std::vector<std::string> exampleLog;        // the wiper box at each pause of the example
    std::string examplePanel;                   // panel text at the example's last pause
    std::vector<platform::TextRun> exampleRuns; // the panel's text runs there
    std::vector<std::string> boxes;             // box texts of the practice problem, entry 0 unused
    ChoiceTexts choices{};
    int16_t correct = 0;
    ChoiceOrder order{}, retriedOrder{};
    std::string panel, retriedPanel; // panel text at the answer wait
    QImage problemImage;             // the panel at the first answer wait
    std::vector<std::string> retriedBoxes;
    int16_t seed = 0, retriedSeed = 0, explainedSeed = -1;
    std::vector<std::string> explanationLog;
    int16_t attempted = 0, right = 0;
};

inline std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts(1);
    for (int k = 1; k <= gChoiceCount; ++k) {
        std::string t = Texts(frmPR->picAnswer[k], "");
        texts.push_back(t);
    }
    return texts;
}

inline void LogWiper(std::vector<std::string>& log) {
    const std::string m = Message();
    if (!m.empty() && (log.empty() || log.back() != m)) log.push_back(m);
}

// Concept screens from the first, the example of exampleSeed, then one practice problem: right,
// tried again and answered wrong, explained, and the lesson left from the options. Grabs of the
// screens and the example are saved under `name` when screens are asked for.
inline StudentRun TakeLesson(void (*lesson)(), int16_t exampleSeed, const std::string& name) {
    StudentRun run;
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return gLessonMode == 4; },
                            [&] {
                                if (gLessonMode != 9) return;
                                ++run.pauses[gScreenNumber];
                                run.screenText[gScreenNumber] = PanelText() + Flat(frmPR->picWiperBox);
                                run.screenImage[gScreenNumber] = frmPR->pnlLesson.image().copy();
                                run.conceptLog += Message() + "/";
                                SaveWindow(name + "_screen" + std::to_string(gScreenNumber));
                                gProblemSeed = exampleSeed;
                                gRepeatExample = 1;
                            }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                LogWiper(run.exampleLog);
                                run.examplePanel = PanelText();
                                run.exampleRuns = frmPR->pnlLesson.transcript();
                                run.exampleImage = frmPR->pnlLesson.image().copy();
                                SaveWindow(name + "_example");
                            }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            run.seed = gProblemSeed;
            run.boxes = BoxTexts();
            run.choices = Choices;
            run.correct = CorrectChoice;
            run.order = Order;
            run.panel = PanelText();
            run.problemImage = frmPR->pnlLesson.image().copy();
            SaveWindow(name + "_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(1))
        .then(ClickBox([&] {
            run.retriedSeed = gProblemSeed;
            run.retriedOrder = Order;
            run.retriedPanel = PanelText();
            run.retriedBoxes = BoxTexts();
            return WrongBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([] { return Showing(frmCorrect); },
                            [&] {
                                run.explainedSeed = gProblemSeed;
                                LogWiper(run.explanationLog);
                            }))
        .then(ChooseMode(5));
    RunPassesFrom(lesson);
    run.done = student.done();
    run.attempted = gPracticeAttempted;
    run.right = gPracticeCorrect;
    return run;
}

// What every decimal lesson's run must show: the screens in order, the example's question
// answered, the practice problem judged right once, the retry and the explanation of the same
// problem with the same boxes.
inline void ExpectCommonRun(const StudentRun& run, int screens) {
    EXPECT_TRUE(run.done);
    EXPECT_EQ(gReturnToMenu, 1);
    for (int s = 1; s <= screens; ++s)
        EXPECT_GT(run.pauses[s], 0) << "screen " << s;
    EXPECT_EQ(run.pauses[screens + 1], 0);
    EXPECT_FALSE(run.exampleLog.empty());
    EXPECT_EQ(run.retriedSeed, run.seed);
    EXPECT_EQ(run.explainedSeed, run.seed);
    EXPECT_EQ(run.retriedPanel, run.panel);
    EXPECT_EQ(run.retriedOrder, run.order);
    EXPECT_EQ(run.retriedBoxes, run.boxes);
    EXPECT_EQ(run.attempted, 1);
    EXPECT_EQ(run.right, 1);
    std::vector<std::string> shown(run.boxes.begin(), run.boxes.end());
    EXPECT_EQ(AllStringsDifferent(int16_t(shown.size() - 1), shown), -1);
}

// ---- Seeds --------------------------------------------------------------------------------------

// The first seed from `from` whose problem satisfies want (the generator run after SeedRandom).
template <class Make, class Want> int16_t SeedWhere(Make make, Want want, int16_t from = 0) {
    for (int16_t seed = from; seed < 32767; ++seed) {
        SeedRandom(seed);
        if constexpr (std::is_void_v<decltype(make())>) {
            make();
            if (want()) return seed;
        } else {
            if (want(make())) return seed;
        }
    }
    return -1;
}

// The choices of entries 1..n are different texts.
inline bool Distinct(const ChoiceTexts& c, int n) {
    std::set<std::string> seen;
    for (int i = 1; i <= n; ++i)
        seen.insert(c[size_t(i)]);
    return int(seen.size()) == n;
}

} // namespace unit06test

namespace unit06test {

struct ExampleRun {
    bool done = false;
    std::vector<std::string> log;        // the wiper box at each pause
    std::string panel;                   // panel text at the last pause
    QImage image;                        // the panel at the last pause
    std::vector<platform::TextRun> runs; // the panel's text runs at the last pause
};

// The worked example of one seed, watched to its question; the student then leaves.
inline ExampleRun WatchExample(void (*lesson)(), int16_t seed, const std::string& name = "") {
    ExampleRun run;
    ScriptedStudent student;
    student.then(ExampleOfSeed(seed))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                LogWiper(run.log);
                                run.panel = PanelText();
                                run.image = frmPR->pnlLesson.image().copy();
                                run.runs = frmPR->pnlLesson.transcript();
                                if (!name.empty()) SaveWindow(name);
                            }))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPassesFrom(lesson);
    run.done = student.done();
    return run;
}

} // namespace unit06test
