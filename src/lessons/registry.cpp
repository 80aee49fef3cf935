/*
 * Keeps the table that ties each dispatch key to its lesson's pass procedure, reset function and
 * problem-describing function, and looks procedures up by key. LessonRegistry builds the table
 * once, on its first call, as a function-local static. FindLessonProcedure scans it in row order,
 * and ResetLessonsState walks it to reset every lesson. The documentation row points at a local
 * wrapper rather than at the documentation procedure itself, so the layer above can hand that
 * procedure in through SetDocumentationLesson at any time, even after the table exists. Five
 * word-problem keys differ only in trailing spaces, so every key must be matched exactly as
 * written.
 */
#include "lessons/registry.h"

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

namespace {

// The documentation lesson lives in the layer above, which hands it in when the program starts.
LessonProcedure documentationLesson = nullptr;

// Stands in the table for the documentation procedure. The row stores this wrapper's address,
// which never changes, so the static table can be built before SetDocumentationLesson runs, and a
// later hand-in changes what the documentation key does without touching the table. The wrapper
// reads documentationLesson at call time, not at table-build time, so it always forwards to the
// most recent procedure handed in.
void DocumentationLesson() {
    // Until a procedure is handed in, or after null is handed in, running the documentation key
    // does nothing and returns at once instead of calling through a null pointer.
    if (documentationLesson) documentationLesson();
}

} // namespace

// Replaces the procedure the wrapper forwards to, and the newest call wins. Order against
// LessonRegistry does not matter, because the table holds the wrapper and never this pointer.
// Passing null makes the documentation key a silent no-op again.
void SetDocumentationLesson(LessonProcedure procedure) {
    documentationLesson = procedure;
}

// Compares whole strings with ==, so case and trailing spaces count. "WORD PROBLEMS" and "WORD
// PROBLEMS " with one trailing space reach different lessons, while "word problems" reaches none.
// No two keys in the table are equal, so the first match is the only match and row order never
// decides between two candidates. A miss scans every row before giving up.
LessonProcedure FindLessonProcedure(const std::string& key) {
    // Going through LessonRegistry builds the table on the first lookup, so a lookup made before
    // anything else has touched the registry still sees every row.
    for (const LessonEntry& entry : LessonRegistry())
        if (entry.key == key) return entry.procedure;
    // Reached for an unknown key, for an empty key, since no row has one, and for titles that
    // deliberately have no row. The header promises null here, and callers must test for it before
    // calling.
    return nullptr;
}

// Each row holds, in order: the dispatch key, a name string, the procedure that runs one pass, the
// lesson's reset function, and the function that describes its current problem. Some modules serve
// two rows: two_fractions (adding and subtracting fractions), mixed_numbers (adding and
// subtracting with mixed numbers) and dividing_whole_numbers (both division lessons, differing
// only in the describe function). A walk over all rows therefore calls those resets twice. The
// word-problem keys carry 0, 1, 3, 4 and 5 trailing spaces. Only the documentation row has null
// reset and describe entries.
const std::vector<LessonEntry>& LessonRegistry() {
    // The titles "USING FORMULAS", "PERCENTS AND FRACTIONS" and "PROPERTIES OF INEQUALITIES" run
    // nothing, as any unknown title does, so they have no row.
    static const std::vector<LessonEntry> registry = {
        {"PLACE VALUE", "Place_Value", PlaceValueLesson, place_value::ResetState,
         place_value::DescribeProblem},
        {"ORDERING NUMBERS", "Ordering_Numbers", OrderingNumbersLesson, ordering_numbers::ResetState,
         ordering_numbers::DescribeProblem},
        {"ROUNDING NUMBERS", "Rounding_Numbers", RoundingNumbersLesson, rounding_numbers::ResetState,
         rounding_numbers::DescribeProblem},
        {"ADDING WHOLE NUMBERS", "Adding_Whole_Numbers", AddingWholeNumbersLesson,
         adding_whole_numbers::ResetState, adding_whole_numbers::DescribeProblem},
        {"SUBTRACTING WHOLE NUMBERS", "Subtracting_Whole_Numbers", SubtractingWholeNumbersLesson,
         subtracting_whole_numbers::ResetState, subtracting_whole_numbers::DescribeProblem},
        {"WORD PROBLEMS", "Word_Problems_1", WordProblems1Lesson, word_problems_1::ResetState,
         word_problems_1::DescribeProblem},
        {"MULTIPLYING BY 1-DIGIT NUMBERS", "Multiplying_By_1_Digit_Numbers", MultiplyingBy1DigitNumbersLesson,
         multiplying_by_1_digit_numbers::ResetState, multiplying_by_1_digit_numbers::DescribeProblem},
        {"MULTIPLYING BY WHOLE NUMBERS", "Multiplying_By_Whole_Numbers", MultiplyingByWholeNumbersLesson,
         multiplying_by_whole_numbers::ResetState, multiplying_by_whole_numbers::DescribeProblem},
        {"DIVIDING BY 1 AND 2 DIGIT NUMBERS", "Dividing_By_1_and_2_Digit_Numbers",
         DividingBy1And2DigitNumbersLesson, dividing_whole_numbers::ResetState,
         dividing_whole_numbers::DescribeBy1And2DigitsProblem},
        {"DIVIDING BY WHOLE NUMBERS", "Dividing_by_Whole_Numbers", DividingByWholeNumbersLesson,
         dividing_whole_numbers::ResetState, dividing_whole_numbers::DescribeByWholeNumbersProblem},
        {"WORD PROBLEMS ", "Word_Problems_2", WordProblems2Lesson, word_problems_2::ResetState,
         word_problems_2::DescribeProblem},
        {"DENOMINATE NUMBERS", "Denominate_Numbers", DenominateNumbersLesson, denominate_numbers::ResetState,
         denominate_numbers::DescribeProblem},
        {"DIVISIBILITY RULES", "Divisibility_Rules", DivisibilityRulesLesson, divisibility_rules::ResetState,
         divisibility_rules::DescribeProblem},
        {"FACTORING WHOLE NUMBERS", "Factoring_Whole_Numbers", FactoringWholeNumbersLesson,
         factoring_whole_numbers::ResetState, factoring_whole_numbers::DescribeProblem},
        {"USING EXPONENTS", "Using_Exponents", UsingExponentsLesson, using_exponents::ResetState,
         using_exponents::DescribeProblem},
        {"ORDER OF OPERATIONS", "Order_of_Operations", OrderOfOperationsLesson,
         order_of_operations::ResetState, order_of_operations::DescribeProblem},
        {"SQUARE ROOTS OF PERFECT SQUARES", "Square_Roots_Of_Perfect_Squares",
         SquareRootsOfPerfectSquaresLesson, square_roots::ResetState, square_roots::DescribeProblem},
        {"FINDING THE GCF AND LCM", "Finding_the_GCF_and_LCM", FindingTheGCFAndLCMLesson,
         finding_the_gcf_and_lcm::ResetState, finding_the_gcf_and_lcm::DescribeProblem},
        {"FRACTIONS AND MIXED NUMBERS", "Fractions_and_Mixed_Numbers", FractionsAndMixedNumbersLesson,
         fractions_and_mixed_numbers::ResetState, fractions_and_mixed_numbers::DescribeProblem},
        {"EQUIVALENT FRACTIONS", "Equivalent_Fractions", EquivalentFractionsLesson,
         equivalent_fractions::ResetState, equivalent_fractions::DescribeProblem},
        {"REDUCING FRACTIONS TO LOWEST TERMS", "Reducing_Fractions_to_Lowest_Terms",
         ReducingFractionsToLowestTermsLesson, reducing_fractions::ResetState,
         reducing_fractions::DescribeProblem},
        {"COMPARING FRACTIONS", "Comparing_Fractions", ComparingFractionsLesson,
         comparing_fractions::ResetState, comparing_fractions::DescribeProblem},
        {"ADDING FRACTIONS", "Adding_Fractions", AddingFractionsLesson, two_fractions::ResetState,
         two_fractions::DescribeProblem},
        {"ADDING FRACTIONS AND MIXED NUMBERS", "Adding_Fractions_and_Mixed_Numbers",
         AddingFractionsAndMixedNumbersLesson, mixed_numbers::ResetState, mixed_numbers::DescribeProblem},
        {"SUBTRACTING FRACTIONS", "Subtracting_Fractions", SubtractingFractionsLesson,
         two_fractions::ResetState, two_fractions::DescribeProblem},
        {"SUBTRACTING FRACTIONS AND MIXED NUMBERS", "Subtracting_Fractions_and_Mixed_Numbers",
         SubtractingFractionsAndMixedNumbersLesson, mixed_numbers::ResetState,
         mixed_numbers::DescribeProblem},
        {"MULTIPLYING FRACTIONS", "Multiplying_Fractions", MultiplyingFractionsLesson,
         multiplying_fractions::ResetState, multiplying_fractions::DescribeProblem},
        {"MULTIPLYING FRACTIONS AND MIXED NUMBERS", "Multiplying_Fractions_and_Mixed_Numbers",
         MultiplyingFractionsAndMixedNumbersLesson, multiplying_mixed::ResetState,
         multiplying_mixed::DescribeProblem},
        {"DIVIDING FRACTIONS", "Dividing_Fractions", DividingFractionsLesson, dividing_fractions::ResetState,
         dividing_fractions::DescribeProblem},
        {"DIVIDING FRACTIONS AND MIXED NUMBERS", "Dividing_Fractions_and_Mixed_Nos",
         DividingFractionsAndMixedNosLesson, dividing_mixed::ResetState, dividing_mixed::DescribeProblem},
        {"WORD PROBLEMS   ", "Word_Problems_4", WordProblems4Lesson, word_problems_4::ResetState,
         word_problems_4::DescribeProblem},
        {"PLACE VALUE AND DECIMAL NUMBERS", "Place_Value_and_Decimal_Numbers",
         PlaceValueAndDecimalNumbersLesson, place_value_and_decimal_numbers::ResetState,
         place_value_and_decimal_numbers::DescribeProblem},
        {"COMPARING/ROUNDING DECIMAL NUMBERS", "Comparing_And_Rounding_Decimal_Numbers",
         ComparingAndRoundingDecimalNumbersLesson, comparing_and_rounding_decimal_numbers::ResetState,
         comparing_and_rounding_decimal_numbers::DescribeProblem},
        {"ADDING DECIMAL NUMBERS", "Adding_Decimal_Numbers", AddingDecimalNumbersLesson,
         adding_decimal_numbers::ResetState, adding_decimal_numbers::DescribeProblem},
        {"SUBTRACTING DECIMAL NUMBERS", "Subtracting_Decimal_Numbers", SubtractingDecimalNumbersLesson,
         subtracting_decimal_numbers::ResetState, subtracting_decimal_numbers::DescribeProblem},
        {"MULTIPLYING DECIMAL NUMBERS", "Multiplying_Decimal_Numbers", MultiplyingDecimalNumbersLesson,
         multiplying_decimal_numbers::ResetState, multiplying_decimal_numbers::DescribeProblem},
        {"DIVIDING DECIMAL NUMBERS", "Dividing_Decimal_Numbers", DividingDecimalNumbersLesson,
         dividing_decimal_numbers::ResetState, dividing_decimal_numbers::DescribeProblem},
        {"WORD PROBLEMS    ", "Word_Problems_3", WordProblems3Lesson, word_problems_3::ResetState,
         word_problems_3::DescribeProblem},
        {"THE NUMBER LINE", "The_Number_Line", TheNumberLineLesson, the_number_line::ResetState,
         the_number_line::DescribeProblem},
        {"ADDITION", "Addition", AdditionLesson, addition::ResetState, addition::DescribeProblem},
        {"SUBTRACTION", "Subtraction", SubtractionLesson, subtraction::ResetState,
         subtraction::DescribeProblem},
        {"MULTIPLICATION", "Multiplication", MultiplicationLesson, multiplication::ResetState,
         multiplication::DescribeProblem},
        {"DIVISION", "Division", DivisionLesson, division::ResetState, division::DescribeProblem},
        {"POSITIVE AND NEGATIVE EXPONENTS", "Positive_and_Negative_Exponents",
         PositiveAndNegativeExponentsLesson, positive_and_negative_exponents::ResetState,
         positive_and_negative_exponents::DescribeProblem},
        {"SCIENTIFIC NOTATION", "Scientific_Notation", ScientificNotationLesson,
         scientific_notation::ResetState, scientific_notation::DescribeProblem},
        {"VARIABLES AND EXPRESSIONS", "Variables_and_Expressions", VariablesAndExpressionsLesson,
         variables_and_expressions::ResetState, variables_and_expressions::DescribeProblem},
        {"LIKE TERMS", "Like_Terms", LikeTermsLesson, like_terms::ResetState, like_terms::DescribeProblem},
        {"SIMPLIFYING EXPRESSIONS", "Simplifying_Expressions", SimplifyingExpressionsLesson,
         simplifying_expressions::ResetState, simplifying_expressions::DescribeProblem},
        {"PROPERTIES OF EQUATIONS", "Properties_of_Equations", PropertiesOfEquationsLesson,
         properties_of_equations::ResetState, properties_of_equations::DescribeProblem},
        {"SOLVING EQUATIONS", "Solving_Equations", SolvingEquationsLesson, solving_equations::ResetState,
         solving_equations::DescribeProblem},
        {"TRANSLATING WORDS INTO EXPRESSIONS", "Translating_Words_Into_Expressions",
         TranslatingWordsIntoExpressionsLesson, translating_words_into_expressions::ResetState,
         translating_words_into_expressions::DescribeProblem},
        {"SOLVING WORD PROBLEMS", "Solving_Word_Problems", SolvingWordProblemsLesson,
         solving_word_problems::ResetState, solving_word_problems::DescribeProblem},
        {"PERCENTS AND DECIMAL NUMBERS", "Percents_and_Decimal_Numbers", PercentsAndDecimalNumbersLesson,
         percents_decimals::ResetState, percents_decimals::DescribeProblem},
        {"USING THE PERCENT EQUATION", "Using_the_Percent_Equation", UsingThePercentEquationLesson,
         percent_equation::ResetState, percent_equation::DescribeProblem},
        {"PERCENT PROBLEMS USING PROPORTIONS", "Percent_Problems_Using_Proportions",
         PercentProblemsUsingProportionsLesson, percent_proportions::ResetState,
         percent_proportions::DescribeProblem},
        {"WORD PROBLEMS INVOLVING PERCENT", "Word_Problems_Involving_Percent",
         WordProblemsInvolvingPercentLesson, percent_words::ResetState, percent_words::DescribeProblem},
        {"SIMPLE INEQUALITIES", "Simple_Inequalities", SimpleInequalitiesLesson,
         simple_inequalities::ResetState, simple_inequalities::DescribeProblem},
        {"SOLVING INEQUALITIES", "Solving_Inequalities", SolvingInequalitiesLesson,
         solving_inequalities::ResetState, solving_inequalities::DescribeProblem},
        {"RATIOS AND RATES", "Ratios_And_Rates", RatiosAndRatesLesson, ratios_rates::ResetState,
         ratios_rates::DescribeProblem},
        {"SOLVING PROPORTIONS", "Solving_Proportions", SolvingProportionsLesson,
         solving_proportions::ResetState, solving_proportions::DescribeProblem},
        {"MEASUREMENT", "Measurement", MeasurementLesson, measurement::ResetState,
         measurement::DescribeProblem},
        {"US STANDARD - METRIC CONVERSION", "US_Standard_Metric_Conversion", USStandardMetricConversionLesson,
         us_metric::ResetState, us_metric::DescribeProblem},
        {"WORD PROBLEMS     ", "Word_Problems_Involving_Ratio_And_Proportion",
         WordProblemsInvolvingRatioAndProportionLesson, ratio_words::ResetState,
         ratio_words::DescribeProblem},
        {"OURDOCUMENTATION", "DocsLesson", DocumentationLesson, nullptr, nullptr},
    };
    // Returns a reference to the single static table. The table is built on the first call and
    // lives for the rest of the program, so callers may keep the reference and iterate it without
    // copying. The language guarantees that a function-local static is initialized exactly once,
    // even if several threads make the first call together.
    return registry;
}
