// Lesson figures on the virtual clock (delays and animations cost no waiting): generating a
// practice problem, posing it up to the answer wait, and drawing each concept screen of the
// Place Value, Ordering Numbers and Rounding Numbers lessons and of the decimal lessons. Not pass/fail: run
// by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_bench_lessons
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/unit01/Ordering_Numbers.h"
#include "lessons/unit01/Place_Value.h"
#include "lessons/unit01/Rounding_Numbers.h"
#include "lessons/unit06/Comparing_And_Rounding_Decimal_Numbers.h"
#include "lessons/unit06/Dividing_Decimal_Numbers.h"
#include "lessons/unit06/Multiplying_Decimal_Numbers.h"
#include "lessons/unit06/Place_Value_and_Decimal_Numbers.h"
#include "lessons/unit06/Subtracting_Decimal_Numbers.h"
#include "lessons/unit07/Addition.h"
#include "lessons/unit07/Division.h"
#include "lessons/unit07/Multiplication.h"
#include "lessons/unit07/Positive_and_Negative_Exponents.h"
#include "lessons/unit07/Scientific_Notation.h"
#include "lessons/unit07/Subtraction.h"
#include "lessons/unit07/The_Number_Line.h"
#include "links.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "shell/frmPR.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

using Lesson = void (*)();

// One lesson under test: `screens` is how many of its concept screens get a ConceptScreen
// benchmark, numbered from 1.
struct LessonCase {
    const char* name;
    Lesson lesson;
    int screens;
};

// Each entry yields one PosePracticeProblem benchmark and `screens` ConceptScreen benchmarks, e.g.
// PlaceValue gives ConceptScreen/PlaceValue/1 to /4.
const LessonCase kLessons[] = {
    {"PlaceValue", PlaceValueLesson, 4},
    {"OrderingNumbers", OrderingNumbersLesson, 2},
    {"RoundingNumbers", RoundingNumbersLesson, 1},
    {"PlaceValueAndDecimalNumbers", PlaceValueAndDecimalNumbersLesson, 4},
    {"DividingDecimalNumbers", DividingDecimalNumbersLesson, 2},
    {"TheNumberLine", TheNumberLineLesson, 3},
    {"ScientificNotation", ScientificNotationLesson, 3},
};

bool pauseCounts() {
    return gContinue == 0 && gDelayBusy == 0 && gAnimBusy == 0 && platform::Timer() - gWaitStartTime >= 0.1f;
}

// The lesson is waiting for an answer once the select label shows and at least one choice has been
// built.
bool atAnswerWait() {
    return frmPR->lblSelect.Visible() && gChoiceCount > 0;
}

// Key code 27 is the Escape key, sent through the form's own key handler as a student's key press
// would be.
void pressEsc() {
    int16_t esc = 27;
    frmPR->handleKeyPress(esc);
}

// One pass on a clean panel with a hook acting for the student; the hook returns to the caller
// by leaving the lesson.
void runPass(Lesson lesson, const std::function<void()>& student) {
    // The hook runs each time the lesson pumps events, which is how it acts while the lesson
    // blocks in a wait.
    platform::setPumpHook(student);
    frmPR->pnlLesson.Cls();
    // Flags left by the previous pass are cleared so that they can neither end this pass early nor
    // make atAnswerWait true before the new choices exist.
    gNavRequest = 0;
    gReturnToMenu = 0;
    gChoiceCount = 0;
    lesson();
    // The hook is removed so that later pumping, outside this pass, does not act for a student.
    platform::setPumpHook({});
}

void startSection(int16_t activity, int16_t screen = 1) {
    // Starts a section from cleared test state; the benchmarks pass activity 1 for concept screens
    // and activity 3 for practice.
    ClearTestState();
    gActivity = activity;
    gScreenNumber = screen;
    gPrevActivity = "";
}

// Pauses of concept screen n, counted once on a run that leaves when the next screen begins.
int pausesOfScreen(Lesson lesson, int16_t n) {
    // Starts on screen n and clicks Continue at each pause; as soon as the screen number leaves n
    // or the lesson mode is not 9, Esc leaves, so only n's own pauses are counted.
    startSection(1, n);
    int pauses = 0;
    runPass(lesson, [&] {
        // After Esc the return-to-menu flag is set, and the hook stops acting until the lesson has
        // returned.
        if (gReturnToMenu == 1 || !pauseCounts()) return;
        if (gScreenNumber != n || gLessonMode != 9) {
            pressEsc();
            return;
        }
        ++pauses;
        frmPR->cmdNavigate[kNavContinue].click();
    });
    return pauses;
}

// A practice problem generated and drawn up to the moment the student may answer.
void BM_PosePracticeProblem(benchmark::State& state, Lesson lesson) {
    // Each iteration poses a new practice problem and leaves at the answer wait, so the time
    // covers generating and drawing but no answering.
    for (auto _ : state) {
        startSection(3);
        runPass(lesson, [] {
            if (gReturnToMenu == 0 && atAnswerWait()) pressEsc();
        });
    }
}

// The generator alone, from a fixed seed.
void BM_GenerateProblem(benchmark::State& state, const std::function<void()>& generate) {
    // The seed steps 0, 1, … and wraps from 32766 back to 0, keeping it within int16_t; each run
    // sees the same sequence of problems.
    int16_t seed = 0;
    for (auto _ : state) {
        SeedRandom(seed);
        seed = int16_t((seed + 1) % 32767);
        generate();
    }
}

// One concept screen drawn whole, from its first step to its last pause.
void BM_ConceptScreen(benchmark::State& state, Lesson lesson, int16_t n) {
    // Counted once, outside the timed loop, so each iteration knows at which pause the screen
    // ends.
    const int pauses = pausesOfScreen(lesson, n);
    for (auto _ : state) {
        startSection(1, n);
        int seen = 0;
        runPass(lesson, [&] {
            if (gReturnToMenu == 1 || !pauseCounts()) return;
            // Continue at every pause but the last, Esc at the last one: the pass ends before the
            // next screen starts drawing; with a count of 0 the first pause leaves at once.
            if (++seen < pauses)
                frmPR->cmdNavigate[kNavContinue].click();
            else
                pressEsc();
        });
    }
}

void registerBenchmarks() {
    for (const LessonCase& c : kLessons) {
        benchmark::RegisterBenchmark((std::string("PosePracticeProblem/") + c.name).c_str(),
                                     BM_PosePracticeProblem, c.lesson)
            ->Unit(benchmark::kMillisecond);
        for (int16_t n = 1; n <= c.screens; ++n)
            benchmark::RegisterBenchmark(
                (std::string("ConceptScreen/") + c.name + "/" + std::to_string(n)).c_str(), BM_ConceptScreen,
                c.lesson, n)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("GenerateProblem/PlaceValue", BM_GenerateProblem, [] {
        const place_value::Problem p = place_value::GenerateProblem();
        std::array<std::string, 6> choices;
        int16_t correct = 0;
        place_value::BuildChoices(p, choices, correct);
    });
    benchmark::RegisterBenchmark("GenerateProblem/OrderingNumbers", BM_GenerateProblem, [] {
        ordering_numbers::GenerateNumbers();
        std::array<std::string, 6> box;
        std::array<int16_t, 6> order;
        ordering_numbers::BuildStatements(box, order);
    });
    benchmark::RegisterBenchmark("GenerateProblem/RoundingNumbers", BM_GenerateProblem, [] {
        rounding_numbers::MakeWholeRoundingProblem();
        rounding_numbers::MakeWholeRoundingChoices();
    });
    // The decimal lessons whose generators or choice builders draw again until their rules hold.
    benchmark::RegisterBenchmark("GenerateProblem/PlaceValueAndDecimalNumbers", BM_GenerateProblem, [] {
        ChoiceTexts choices;
        place_value_and_decimal_numbers::MakeChoices(place_value_and_decimal_numbers::MakeProblem(), choices);
    });
    benchmark::RegisterBenchmark("GenerateProblem/ComparingAndRoundingDecimalNumbers", BM_GenerateProblem,
                                 [] {
                                     namespace cr = comparing_and_rounding_decimal_numbers;
                                     ChoiceTexts choices;
                                     const cr::Problem p = cr::MakeProblem();
                                     // The problem's k picks the kind of choices: 1 builds
                                     // comparison choices, any other value builds rounding
                                     // choices.
                                     if (p.k == 1)
                                         cr::MakeCompareChoices(p, choices);
                                     else
                                         cr::MakeRoundingChoices(p, choices);
                                 });
    benchmark::RegisterBenchmark("GenerateProblem/SubtractingDecimalNumbers", BM_GenerateProblem, [] {
        ChoiceTexts choices;
        subtracting_decimal_numbers::MakeProblem();
        subtracting_decimal_numbers::MakeChoices(choices);
    });
    benchmark::RegisterBenchmark("GenerateProblem/MultiplyingDecimalNumbers", BM_GenerateProblem, [] {
        ChoiceTexts choices;
        multiplying_decimal_numbers::MakeChoices(multiplying_decimal_numbers::MakeProblem(), choices);
    });
    benchmark::RegisterBenchmark("GenerateProblem/DividingDecimalNumbers", BM_GenerateProblem, [] {
        ChoiceTexts choices;
        dividing_decimal_numbers::MakeProblem();
        dividing_decimal_numbers::MakeChoices(choices);
    });
    // Lambdas without captures convert to plain function pointers, which lets them share one array
    // type.
    const std::pair<const char*, void (*)()> signedNumbers[] = {
        {"TheNumberLine",
         [] {
             the_number_line::GenerateProblem();
             the_number_line::BuildChoices();
         }},
        {"Addition",
         [] {
             addition::GenerateProblem();
             addition::BuildChoices();
         }},
        {"Subtraction",
         [] {
             subtraction::GenerateProblem();
             subtraction::BuildChoices();
         }},
        {"Multiplication",
         [] {
             multiplication::GenerateProblem();
             multiplication::BuildChoices();
         }},
        {"Division",
         [] {
             division::GenerateProblem();
             division::BuildChoices();
         }},
        {"PositiveAndNegativeExponents",
         [] {
             positive_and_negative_exponents::GenerateProblem();
             positive_and_negative_exponents::BuildChoices();
         }},
        {"ScientificNotation",
         [] {
             scientific_notation::GenerateProblem();
             scientific_notation::BuildChoices();
         }},
    };
    // Each pointer is wrapped in a std::function to match BM_GenerateProblem's parameter.
    for (const auto& [name, generate] : signedNumbers)
        benchmark::RegisterBenchmark((std::string("GenerateProblem/") + name).c_str(), BM_GenerateProblem,
                                     std::function<void()>(generate));
}

} // namespace

int main(int argc, char** argv) {
    InstallLayerLinks();
    QApplication app(argc, argv);
    platform::registerTahomaFaces();
    // A fixed virtual clock makes delays and animations cost no waiting and gives every run the
    // same starting date.
    platform::useVirtualClock({2009, 10, 14, 9, 0, 0});
    // The place-name tables are filled before any benchmark runs, since generators and lessons of
    // these lessons are run without going through their own start.
    place_value::FillPlaceNames();
    rounding_numbers::FillPlaceNames();
    place_value_and_decimal_numbers::InitPlaceNames();
    // The form is shown before lessons draw on its panel or receive its key presses.
    frmPR->Show();
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The form is unloaded only after all benchmarks have finished with it.
    frmPR.Unload();
    return 0;
}
