// The scenarios every lesson shares, run through the lesson window for each lesson of the table:
// practice answered right, the same problem again answered wrong, its explanation; a lesson test
// with a review and the explanation of a problem; and a sweep of problem seeds, each posed in
// practice and explained. A new lesson gets them all by adding a row; its own file tests what is
// particular to it.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/registry.h"
#include "lessons/scripted_passes.h"

#include "lessons/unit01/Adding_Whole_Numbers.h"
#include "lessons/unit01/Ordering_Numbers.h"
#include "lessons/unit01/Place_Value.h"
#include "lessons/unit01/Rounding_Numbers.h"
#include "lessons/unit01/Subtracting_Whole_Numbers.h"
#include "lessons/unit01/Word_Problems_1.h"
#include "lessons/unit02/Dividing_Whole_Numbers.h"
#include "lessons/unit02/Multiplying_By_1_Digit_Numbers.h"
#include "lessons/unit02/Multiplying_By_Whole_Numbers.h"
#include "lessons/unit02/Word_Problems_2.h"
#include "lessons/unit03/Denominate_Numbers.h"
#include "lessons/unit03/Divisibility_Rules.h"
#include "lessons/unit03/Factoring_Whole_Numbers.h"
#include "lessons/unit03/Finding_the_GCF_and_LCM.h"
#include "lessons/unit03/Order_of_Operations.h"
#include "lessons/unit03/Square_Roots_Of_Perfect_Squares.h"
#include "lessons/unit03/Using_Exponents.h"
#include "lessons/unit04/Adding_Fractions.h"
#include "lessons/unit04/Adding_Fractions_and_Mixed_Numbers.h"
#include "lessons/unit04/Comparing_Fractions.h"
#include "lessons/unit04/Equivalent_Fractions.h"
#include "lessons/unit04/Fractions_and_Mixed_Numbers.h"
#include "lessons/unit04/Reducing_Fractions_to_Lowest_Terms.h"
#include "lessons/unit04/Subtracting_Fractions.h"
#include "lessons/unit04/Subtracting_Fractions_and_Mixed_Numbers.h"
#include "lessons/unit05/Dividing_Fractions.h"
#include "lessons/unit05/Dividing_Fractions_and_Mixed_Nos.h"
#include "lessons/unit05/Multiplying_Fractions.h"
#include "lessons/unit05/Multiplying_Fractions_and_Mixed_Numbers.h"
#include "lessons/unit05/Word_Problems_4.h"
#include "lessons/unit06/Adding_Decimal_Numbers.h"
#include "lessons/unit06/Comparing_And_Rounding_Decimal_Numbers.h"
#include "lessons/unit06/Dividing_Decimal_Numbers.h"
#include "lessons/unit06/Multiplying_Decimal_Numbers.h"
#include "lessons/unit06/Place_Value_and_Decimal_Numbers.h"
#include "lessons/unit06/Subtracting_Decimal_Numbers.h"
#include "lessons/unit06/Word_Problems_3.h"
#include "lessons/unit07/Addition.h"
#include "lessons/unit07/Division.h"
#include "lessons/unit07/Multiplication.h"
#include "lessons/unit07/Positive_and_Negative_Exponents.h"
#include "lessons/unit07/Scientific_Notation.h"
#include "lessons/unit07/Subtraction.h"
#include "lessons/unit07/The_Number_Line.h"
#include "lessons/unit08/Like_Terms.h"
#include "lessons/unit08/Simplifying_Expressions.h"
#include "lessons/unit08/Variables_and_Expressions.h"
#include "lessons/unit09/Properties_of_Equations.h"
#include "lessons/unit09/Solving_Equations.h"
#include "lessons/unit09/Solving_Word_Problems.h"
#include "lessons/unit09/Translating_Words_Into_Expressions.h"
#include "lessons/unit10/Percent_Problems_Using_Proportions.h"
#include "lessons/unit10/Percents_and_Decimal_Numbers.h"
#include "lessons/unit10/Using_the_Percent_Equation.h"
#include "lessons/unit10/Word_Problems_Involving_Percent.h"
#include "lessons/unit11/Simple_Inequalities.h"
#include "lessons/unit11/Solving_Inequalities.h"
#include "lessons/unit12/Measurement.h"
#include "lessons/unit12/Ratios_And_Rates.h"
#include "lessons/unit12/Solving_Proportions.h"
#include "lessons/unit12/US_Standard_Metric_Conversion.h"
#include "lessons/unit12/Word_Problems_Involving_Ratio_And_Proportion.h"
#include "support/cells.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

struct LessonRow {
    const char* name;
    LessonProcedure lesson;
    // What identifies the problem posed, read while it is shown: at the answer wait, in the
    // review window and at the pauses of its explanation.
    std::function<std::string()> problem;
    // The explanation pass prints the heading "Explanation of previous problem" (a lesson whose
    // example pass prints its own question line prints none).
    bool headedExplanation = true;
    // The boxes hold drawn signs (a dot, a division sign, a relation with a bar) that the text
    // runs do not carry, so boxes are told apart by their pixels too.
    bool boxesByInk = false;
};

std::string Join(std::initializer_list<double> values) {
    std::string s;
    for (double v : values)
        s += std::to_string(v) + " ";
    return s;
}

// The panel's text runs from the given row down.
std::string RowsFrom(double row) {
    return Runs(frmPR->pnlLesson, row);
}

// The texts of panel rows first to last, in the order drawn.
std::string RowsBetween(double first, double last) {
    std::string q;
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.y >= testsupport::cellTop(first) && run.y <= testsupport::cellTop(last))
            q += run.text + " ";
    return q;
}

// The first number of five or more digits on the panel, commas left out.
std::string LongNumberOnPanel() {
    for (const auto& run : frmPR->pnlLesson.transcript()) {
        std::string digits;
        bool onlyDigits = !run.text.empty();
        for (char c : run.text) {
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
            else if (c != ',')
                onlyDigits = false;
        }
        if (onlyDigits && digits.size() >= 5) return digits;
    }
    return "";
}

// The two addends of the column sum on rows 9 and 11.
std::string AddendsShown() {
    return std::to_string(RowNumber(9)) + " + " + std::to_string(RowNumber(11));
}

// The two mixed numbers of an adding or subtracting problem.
std::string MixedProblemShown() {
    const auto& p = mixed_numbers::gProblem;
    return Join({double(p.Whole1), double(p.N1), double(p.D1), double(p.Whole2), double(p.N2), double(p.D2)});
}

const LessonRow kLessons[] = {
    {"PlaceValue", PlaceValueLesson, LongNumberOnPanel},
    {"OrderingNumbers", OrderingNumbersLesson,
     [] { return ordering_numbers::gFirstNumber + " " + ordering_numbers::gSecondNumber; }},
    {"RoundingNumbers", RoundingNumbersLesson,
     [] { return rounding_numbers::gRoundNumber + " " + std::to_string(rounding_numbers::gRoundPlace); }},
    {"AddingWholeNumbers", AddingWholeNumbersLesson, AddendsShown},
    {"SubtractingWholeNumbers", SubtractingWholeNumbersLesson,
     [] { return Subtracting_Whole_Numbers::gMinuend + " " + Subtracting_Whole_Numbers::gSubtrahend; }},
    {"WordProblems1", WordProblems1Lesson, [] { return RowsBetween(5, 10); }},
    {"MultiplyingBy1DigitNumbers", MultiplyingBy1DigitNumbersLesson,
     [] { return std::to_string(Multiplying_By_1_Digit_Numbers::Product()); }},
    {"MultiplyingByWholeNumbers", MultiplyingByWholeNumbersLesson,
     [] {
         return Multiplying_By_Whole_Numbers::gTopNumber + " " + Multiplying_By_Whole_Numbers::gBottomNumber;
     }},
    {"DividingBy1And2DigitNumbers", DividingBy1And2DigitNumbersLesson,
     [] {
         const auto& p =
             Dividing_Whole_Numbers::CurrentProblem(Dividing_Whole_Numbers::Lesson::By1And2Digits);
         return std::to_string(p.dividend) + " " + std::to_string(p.divisor);
     }},
    {"DividingByWholeNumbers", DividingByWholeNumbersLesson,
     [] {
         const auto& p =
             Dividing_Whole_Numbers::CurrentProblem(Dividing_Whole_Numbers::Lesson::ByWholeNumbers);
         return std::to_string(p.dividend) + " " + std::to_string(p.divisor);
     }},
    {"WordProblems2", WordProblems2Lesson, [] { return RowsFrom(4); }},
    {"DenominateNumbers", DenominateNumbersLesson,
     [] { return denominate_numbers::DenomStoryText(denominate_numbers::gDenom); }},
    {"DivisibilityRules", DivisibilityRulesLesson,
     [] {
         return std::to_string(divisibility_rules::gDivisibility.number) + " " +
                std::to_string(divisibility_rules::gDivisibility.divisor);
     }},
    {"FactoringWholeNumbers", FactoringWholeNumbersLesson,
     [] { return std::to_string(Factoring_Whole_Numbers::FactorNumber); }},
    {"UsingExponents", UsingExponentsLesson,
     [] {
         return std::to_string(Using_Exponents::gBase) + "^" + std::to_string(Using_Exponents::gExponent);
     }},
    {"OrderOfOperations", OrderOfOperationsLesson,
     [] {
         using namespace Order_of_Operations;
         std::string s;
         for (int k = 1; k <= OrigCount; ++k) {
             const ExprTerm& t = OrigTerms[size_t(k)];
             s += "(" + Join({double(t.First), double(t.Second), double(t.Power)}) + t.InnerOp + ")";
             if (k < OrigCount) s += OrigOps[size_t(k)];
         }
         return s;
     }},
    {"SquareRoots", SquareRootsOfPerfectSquaresLesson,
     [] { return std::to_string(square_roots::gSquareRoot.square); }},
    {"GcfAndLcm", FindingTheGCFAndLCMLesson,
     [] {
         const auto& p = Finding_the_GCF_and_LCM::Problem;
         return std::to_string(p.w0) + " " + std::to_string(p.a) + " " + std::to_string(p.b);
     }},
    {"FractionsAndMixedNumbers", FractionsAndMixedNumbersLesson,
     [] {
         return Join({double(fractions_and_mixed_numbers::N), double(fractions_and_mixed_numbers::D)});
     }},
    {"EquivalentFractions", EquivalentFractionsLesson,
     [] {
         const auto& f = equivalent_fractions::gFraction;
         return Join({equivalent_fractions::gGiven.num, equivalent_fractions::gGiven.den, f[1].num, f[1].den,
                      f[2].num, f[2].den, f[3].num, f[3].den});
     }},
    {"ReducingFractions", ReducingFractionsToLowestTermsLesson,
     [] {
         return Join({double(reducing_fractions::Numerator), double(reducing_fractions::Denominator)});
     }},
    {"ComparingFractions", ComparingFractionsLesson,
     [] {
         using namespace comparing_fractions;
         return Join({Num1, Den1, Num2, Den2});
     }},
    {"AddingFractions", AddingFractionsLesson,
     [] {
         using namespace two_fractions;
         return Join({N1, D1, N2, D2});
     }},
    {"SubtractingFractions", SubtractingFractionsLesson,
     [] {
         using namespace two_fractions;
         return Join({N1, D1, N2, D2});
     }},
    {"AddingFractionsAndMixedNumbers", AddingFractionsAndMixedNumbersLesson, MixedProblemShown},
    {"SubtractingFractionsAndMixedNumbers", SubtractingFractionsAndMixedNumbersLesson, MixedProblemShown},
    // Mixed numbers and proper fractions in the boxes may share their digits (7 1/8 and 7/18).
    {"MultiplyingFractions", MultiplyingFractionsLesson,
     [] {
         const auto& p = multiplying_fractions::gProblem;
         return Join({double(p.Num1), double(p.Den1), double(p.Num2), double(p.Den2)});
     },
     true, true},
    {"MultiplyingFractionsAndMixedNumbers", MultiplyingFractionsAndMixedNumbersLesson,
     [] {
         const auto& p = multiplying_mixed::gProblem;
         return Join({double(p.Whole1), double(p.Num1), double(p.Den1), double(p.Whole2), double(p.Num2),
                      double(p.Den2)});
     },
     true, true},
    {"DividingFractions", DividingFractionsLesson,
     [] {
         const auto& p = dividing_fractions::gProblem;
         return Join({double(p.Num1), double(p.Den1), double(p.Num2), double(p.Den2)});
     },
     true, true},
    {"DividingFractionsAndMixedNumbers", DividingFractionsAndMixedNosLesson,
     [] {
         const auto& p = dividing_mixed::gProblem;
         return Join({double(p.Whole1), double(p.Num1), double(p.Den1), double(p.Whole2), double(p.Num2),
                      double(p.Den2)});
     },
     true, true},
    {"WordProblems4", WordProblems4Lesson,
     [] { return word_problems_4::Statement(word_problems_4::gStory); }},
    {"VariablesAndExpressions", VariablesAndExpressionsLesson,
     [] {
         std::string s = Variables_and_Expressions::Var.text;
         for (int j = 1; j <= 3; ++j)
             s += "/ " + Variables_and_Expressions::ValueLine(j);
         return s;
     }},
    {"LikeTerms", LikeTermsLesson, [] { return Like_Terms::Like.text; }},
    {"SimplifyingExpressions", SimplifyingExpressionsLesson,
     [] { return Simplifying_Expressions::Simp.expr; }},
    {"PropertiesOfEquations", PropertiesOfEquationsLesson,
     [] {
         using namespace Properties_of_Equations;
         return Join({double(EqGivenConst), double(EqGivenRightCoef), double(EqGivenCoefDiff),
                      double(EqCandSolution[1]), double(EqSelector)}) +
                EqLetter;
     }},
    {"SolvingEquations", SolvingEquationsLesson,
     [] {
         using namespace Solving_Equations;
         return Join({double(EqA), double(EqB), double(EqD)}) + VarLetter;
     },
     false},
    {"TranslatingWordsIntoExpressions", TranslatingWordsIntoExpressionsLesson,
     [] { return Translating_Words_Into_Expressions::gProblem.question; }, true, true},
    {"SolvingWordProblems", SolvingWordProblemsLesson,
     [] { return Solving_Word_Problems::gProblem.question; }},
    {"SimpleInequalities", SimpleInequalitiesLesson,
     [] {
         const auto& g = Simple_Inequalities::gGraph;
         return Join({double(g.boundary), double(g.filled), double(g.direction)});
     },
     false, true},
    {"SolvingInequalities", SolvingInequalitiesLesson,
     [] {
         const auto& q = Solving_Inequalities::gDrawn;
         return Join({double(q.relIndex), double(q.a), double(q.b), double(q.c), double(q.d)}) + q.letter;
     },
     false, true},
    {"PlaceValueAndDecimalNumbers", PlaceValueAndDecimalNumbersLesson,
     [] {
         const auto& p = Place_Value_and_Decimal_Numbers::gProblem;
         return p.N + " " + std::to_string(p.T) + " " + std::to_string(p.q);
     }},
    {"ComparingAndRoundingDecimalNumbers", ComparingAndRoundingDecimalNumbersLesson,
     [] {
         const auto& p = Comparing_And_Rounding_Decimal_Numbers::gProblem;
         return p.A + " " + p.B + " " + std::to_string(p.place);
     }},
    {"AddingDecimalNumbers", AddingDecimalNumbersLesson,
     [] {
         const auto& p = Adding_Decimal_Numbers::gProblem;
         return Adding_Decimal_Numbers::AddendText(p.a) + " + " + Adding_Decimal_Numbers::AddendText(p.b);
     }},
    {"SubtractingDecimalNumbers", SubtractingDecimalNumbersLesson,
     [] {
         using namespace Subtracting_Decimal_Numbers;
         return gTopDigits + " " + gBottomDigits + " " +
                Join({double(gTopPointPos), double(gBottomPointPos)});
     }},
    {"MultiplyingDecimalNumbers", MultiplyingDecimalNumbersLesson,
     [] {
         const auto& p = Multiplying_Decimal_Numbers::gProblem;
         return Multiplying_Decimal_Numbers::DigitsWithPoint(p.t, p.dt, 0) + " x " +
                Multiplying_Decimal_Numbers::DigitsWithPoint(p.b, p.db, 0);
     }},
    {"DividingDecimalNumbers", DividingDecimalNumbersLesson,
     [] {
         using namespace Dividing_Decimal_Numbers;
         return InsertDecimalPoint(gDividendDigits, gDividendIntDigits) + " / " +
                InsertDecimalPoint(gDivisorDigits, gDivisorIntDigits);
     }},
    {"WordProblems3", WordProblems3Lesson,
     [] { return Word_Problems_3::ProblemText(Word_Problems_3::gProblem); }},
    {"TheNumberLine", TheNumberLineLesson,
     [] {
         const auto& p = The_Number_Line::gProblem;
         return p.letters[1] +
                Join({p.scale, p.values[1], p.values[2], p.values[3], p.values[4], p.values[5]});
     }},
    {"Addition", AdditionLesson,
     [] {
         return Join({Addition::A, Addition::B});
     }},
    {"Subtraction", SubtractionLesson,
     [] {
         return Join({Subtraction::A, Subtraction::B});
     }},
    {"Multiplication", MultiplicationLesson,
     [] {
         return Join({Multiplication::A, Multiplication::B});
     }},
    {"Division", DivisionLesson,
     [] {
         return Join({Division::D, Division::Q});
     }},
    {"PositiveAndNegativeExponents", PositiveAndNegativeExponentsLesson,
     [] {
         using namespace Positive_and_Negative_Exponents;
         return Join({double(gBase), double(gExponent)});
     }},
    {"ScientificNotation", ScientificNotationLesson, [] { return Scientific_Notation::gProblem.question; }},
    {"PercentsAndDecimalNumbers", PercentsAndDecimalNumbersLesson,
     [] {
         using percents_decimals::gPercent;
         return std::to_string(gPercent.kind) + ":" + gPercent.display;
     }},
    {"UsingThePercentEquation", UsingThePercentEquationLesson,
     [] {
         using percent_equation::gEquation;
         return Join({gEquation.a, gEquation.b, double(gEquation.kind)});
     }},
    {"PercentProblemsUsingProportions", PercentProblemsUsingProportionsLesson,
     [] {
         using percent_proportions::gProportion;
         return Join({gProportion.a, gProportion.b, double(gProportion.k)});
     }},
    {"WordProblemsInvolvingPercent", WordProblemsInvolvingPercentLesson,
     [] {
         using percent_words::gDiscount;
         return gDiscount.name + " " + gDiscount.item + " " +
                Join({double(gDiscount.priceCents), double(gDiscount.discount)});
     }},
    {"SolvingProportions", SolvingProportionsLesson,
     [] {
         using solving_proportions::gTerms;
         return gTerms.a + "/" + gTerms.b + "=" + gTerms.c + "/" + gTerms.d;
     }},
    {"RatiosAndRates", RatiosAndRatesLesson,
     [] {
         using ratios_rates::gRate;
         return gRate.item + gRate.piece + gRate.family + gRate.verb + " " + Join({double(gRate.n), gRate.r});
     }},
    {"Measurement", MeasurementLesson, [] { return measurement::MeasureQuestion(measurement::gMeasure); }},
    {"USStandardMetricConversion", USStandardMetricConversionLesson,
     [] { return us_metric::gMeasure + " " + us_metric::ConversionQuestion(us_metric::gProblem); }},
    {"WordProblemsRatio", WordProblemsInvolvingRatioAndProportionLesson,
     [] {
         using ratio_words::gCrops;
         return gCrops.crop1 + " " + gCrops.crop2 + " " +
                Join({double(gCrops.a), double(gCrops.b), double(gCrops.total)});
     }},
};

// What each answer box shows, as its words, and with byInk its pixels as well.
std::vector<std::string> BoxWords(bool byInk = false) {
    std::vector<std::string> words;
    for (int16_t k = 1; k <= gChoiceCount; ++k) {
        std::string w = Words(frmPR->picAnswer[k]);
        if (byInk) {
            // The text area only: the box's letter badge sits left of it.
            const QImage whole = frmPR->picAnswer[k].image();
            const QImage image = whole.copy(45, 0, whole.width() - 45, whole.height());
            w += "#" + std::to_string(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
        }
        words.push_back(w);
    }
    return words;
}

// The boxes show different, non-empty texts, and one of them is the right answer.
void ExpectSoundBoxes(const std::vector<std::string>& boxes, int16_t correctBox, const std::string& problem) {
    EXPECT_GE(boxes.size(), 2u) << problem;
    EXPECT_EQ(std::set<std::string>(boxes.begin(), boxes.end()).size(), boxes.size()) << problem;
    EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [](const std::string& b) { return b.empty(); }))
        << problem;
    EXPECT_GE(correctBox, 1) << problem;
    EXPECT_LE(correctBox, int16_t(boxes.size())) << problem;
}

bool Seen(const std::vector<std::string>& seen, const std::string& wanted) {
    return std::find(seen.begin(), seen.end(), wanted) != seen.end();
}

void PrintTo(const LessonRow& row, std::ostream* os) {
    *os << row.name;
}

class LessonScenario : public testing::TestWithParam<LessonRow> {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_P(LessonScenario, PracticeRetryAndExplanationKeepTheProblem) {
    const LessonRow& row = GetParam();
    std::string answered, retried, verdict;
    std::vector<std::string> boxes, explained;
    int16_t correctBox = 0;
    ChoiceOrder answeredOrder{}, retriedOrder{};
    ChoiceTexts answeredChoices{}, retriedChoices{};
    int16_t answeredMode = 0, retriedMode = 0;
    bool explanationHeading = false;
    ScriptedStudent student;
    student
        .then(ClickBox([&] {
            answered = row.problem();
            answeredOrder = Order;
            answeredChoices = Choices;
            answeredMode = gLessonMode;
            boxes = BoxWords(row.boxesByInk);
            correctBox = CorrectBox();
            return correctBox;
        }))
        .then([&] {
            if (!Showing(frmCorrect)) return false;
            verdict = frmCorrect->lblInfo2.Caption();
            frmCorrect->cmdOption[0].click();
            return true;
        })
        .then(ClickBox([&] {
            retried = row.problem();
            retriedOrder = Order;
            retriedChoices = Choices;
            retriedMode = gLessonMode;
            return WrongBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([] { return Showing(frmCorrect); },
                            [&] {
                                explained.push_back(row.problem());
                                explanationHeading =
                                    explanationHeading || Has(PanelText(), "Explanation of previous problem");
                            }))
        .then(ChooseMode(5));
    RunPassesFrom(row.lesson, kActivityPractice);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answeredMode, 2);
    ExpectSoundBoxes(boxes, correctBox, answered);
    EXPECT_EQ(verdict, "Correct");
    EXPECT_EQ(retriedMode, 1);
    EXPECT_EQ(retried, answered);
    EXPECT_EQ(retriedOrder, answeredOrder);
    EXPECT_EQ(retriedChoices, answeredChoices);
    EXPECT_TRUE(Seen(explained, answered)) << answered;
    EXPECT_EQ(explanationHeading, row.headedExplanation);
    // The retry is not counted.
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 1);
}

TEST_P(LessonScenario, LessonTestReviewAndExplanationShowTheProblemPosed) {
    const LessonRow& row = GetParam();
    std::string seen[6], reviewed, hidden;
    int16_t clicked[6] = {}, right[6] = {};
    bool reviewHeading = false;
    std::vector<std::string> explained;
    ScriptedStudent student;
    student.then(StartLessonTest());
    for (int n = 1; n <= 5; ++n)
        student.then(ClickBox([&, n] {
            seen[n] = row.problem();
            right[n] = CorrectBox();
            clicked[n] = n % 2 ? CorrectBox() : WrongBox();
            return clicked[n];
        }));
    student.then(ReviewProblem(4))
        .then([&] {
            if (!Showing(frmTestProbReview)) return false;
            reviewed = row.problem();
            reviewHeading = Has(PanelText(), "Lesson Test Problem 4");
            hidden = ReviewHides();
            SaveReviewScreen(std::string("review_") + row.name);
            frmTestProbReview->cmdExplanation.click();
            return true;
        })
        .then(ContinueUntil([] { return Showing(frmLessonTestResults); },
                            [&] { explained.push_back(row.problem()); }))
        .then(ClickIn(frmLessonTestResults, &FrmLessonTestResults::cmdContinue))
        .then(LeaveAtPause());
    RunPassesFrom(row.lesson);

    EXPECT_TRUE(student.done());
    EXPECT_FALSE(seen[4].empty());
    // Each problem of the test is drawn from a seed of its own, so the five are not one problem
    // (a lesson with few problems may still pose one twice).
    EXPECT_GT(std::set<std::string>(seen + 1, seen + 6).size(), 1u) << seen[1];
    EXPECT_TRUE(reviewHeading);
    EXPECT_EQ(reviewed, seen[4]);
    // The review window stands clear of the answer boxes and of the problem.
    EXPECT_EQ(hidden, "");
    EXPECT_TRUE(Seen(explained, seen[4])) << seen[4];
    // Each answer is kept as the letters of the right box and of the box clicked.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(gLessonTestAnswers[n][1], std::string(1, char('A' + right[n] - 1))) << n;
        EXPECT_EQ(gLessonTestAnswers[n][2], std::string(1, char('A' + clicked[n] - 1))) << n;
    }
    EXPECT_NE(gLessonTestAnswers[4][1], gLessonTestAnswers[4][2]);
    EXPECT_EQ(gLessonTest, 0);
}

// Ink left where no text or drawing stands: a speck of a pixel or two, or a stroke one pixel thin
// and no longer than half a cell, apart from every other ink (8-connected) and not enclosed by it.
// No glyph of the lesson font nor any drawing of a lesson is that small; what erases or slides
// leave behind is.
// True when ink stands within half a cell on all four sides of the area, as around the dot of a
// small dotted zero.
bool Enclosed(const QImage& img, const QRect& area, QRgb back) {
    const QPoint c = area.center();
    const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const QPoint& d : steps) {
        QPoint p(d.x() > 0   ? area.right()
                 : d.x() < 0 ? area.left()
                             : c.x(),
                 d.y() > 0   ? area.bottom()
                 : d.y() < 0 ? area.top()
                             : c.y());
        bool hit = false;
        for (int k = 0; k < 8 && !hit; ++k) {
            p += d;
            hit = img.rect().contains(p) && img.pixel(p) != back;
        }
        if (!hit) return false;
    }
    return true;
}

std::string TraceOnPanel() {
    const QImage& img = frmPR->pnlLesson.image();
    const QRgb back = img.pixel(0, 0);
    std::vector<char> seen(size_t(img.width() * img.height()), 0);
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (seen[size_t(y0 * img.width() + x0)] || img.pixel(x0, y0) == back) continue;
            QRect box;
            int count = 0;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0 * img.width() + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                box |= QRect(p, QSize(1, 1));
                ++count;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!img.rect().contains(q) || img.pixel(q) == back) continue;
                        if (seen[size_t(q.y() * img.width() + q.x())]) continue;
                        seen[size_t(q.y() * img.width() + q.x())] = 1;
                        todo.push_back(q);
                    }
            }
            const bool thin =
                (box.height() == 1 || box.width() == 1) && std::max(box.width(), box.height()) <= 8;
            if ((count <= 2 || thin) && !Enclosed(img, box, back))
                return std::to_string(count) + " pixels at (" + std::to_string(box.x()) + ", " +
                       std::to_string(box.y()) + ")";
        }
    return "";
}

// Each seed's problem is posed in practice with sound boxes, and its explanation explains it and
// leaves no trace at any pause.
TEST_P(LessonScenario, SeedSweepPosesAndExplainsEachSeedsProblem) {
    const LessonRow& row = GetParam();
    for (int16_t seed : {1, 77, 1234, 9999, 20000, 32766}) {
        std::string posed;
        std::vector<std::string> boxes, explained, traces;
        int16_t correctBox = 0;
        {
            gActivity = kActivityPractice;
            gRepeatProblem = 1;
            gProblemSeed = seed;
            ScriptedStudent student;
            student.then([&] {
                if (!AtAnswerWait()) return false;
                posed = row.problem();
                boxes = BoxWords(row.boxesByInk);
                correctBox = CorrectBox();
                frmPR->cmdNavigate[kNavReturnToMenu].click();
                return true;
            });
            RunOnePass(row.lesson);
            EXPECT_TRUE(student.done()) << seed;
        }
        ResetWorld();
        {
            gActivity = kActivityPractice;
            gExplainPrevProblem = 1;
            gProblemSeed = seed;
            // Continues until a pause shows the problem posed, then leaves.
            ScriptedStudent student;
            student.then([&] {
                if (gReturnToMenu == 1 || Showing(frmCorrect)) return true;
                if (!AtPause()) return false;
                explained.push_back(row.problem());
                if (const std::string trace = TraceOnPanel(); !trace.empty()) traces.push_back(trace);
                frmPR->cmdNavigate[Seen(explained, posed) ? 3 : 2].click();
                return false;
            });
            RunOnePass(row.lesson);
        }
        ResetWorld();
        ASSERT_FALSE(posed.empty()) << seed;
        ExpectSoundBoxes(boxes, correctBox, posed);
        EXPECT_TRUE(Seen(explained, posed)) << seed << ": " << posed;
        EXPECT_TRUE(traces.empty()) << seed << ": a trace of " << (traces.empty() ? "" : traces.front());
    }
}

// The worked examples of a few seeds, read at every pause: no trace of what moved, slid or was
// erased stands anywhere on the panel.
TEST_P(LessonScenario, WorkedExamplesLeaveNoTrace) {
    const LessonRow& row = GetParam();
    for (int16_t seed : {1, 1234, 32766}) {
        std::vector<std::string> traces;
        int pause = 0;
        RunWorkedExample(row.lesson, seed, [&] {
            const std::string trace = TraceOnPanel();
            ++pause;
            if (trace.empty()) return;
            traces.push_back(trace + " at pause " + std::to_string(pause));
            SavePanel(std::string("trace-") + row.name + "-" + std::to_string(seed) + "-" +
                      std::to_string(pause));
        });
        EXPECT_TRUE(traces.empty()) << "seed " << seed << ": " << (traces.empty() ? "" : traces.front());
        ResetWorld();
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonScenario, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<LessonRow>& info) { return info.param.name; });

// Every lesson that the dispatcher runs has its row. A procedure that answers to a single key is
// a written lesson; the stand-in for the lessons still to come answers to many. The documentation
// key opens the program's notes, not a lesson with problems, so it needs no row.
TEST(LessonScenarioTable, EveryWrittenLessonHasARow) {
    std::map<LessonProcedure, int> keys;
    for (const auto& [key, procedure] : LessonRegistry())
        ++keys[procedure];
    std::set<LessonProcedure> rows;
    for (const LessonRow& row : kLessons)
        rows.insert(row.lesson);
    for (const auto& [key, procedure] : LessonRegistry())
        if (keys[procedure] == 1 && key != "OURDOCUMENTATION") {
            EXPECT_TRUE(rows.count(procedure)) << key;
        }
    EXPECT_EQ(rows.size(), std::size(kLessons));
}

} // namespace
