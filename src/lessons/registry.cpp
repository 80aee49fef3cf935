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

void DocumentationLesson() {
    if (documentationLesson) documentationLesson();
}

// The titles "USING FORMULAS", "PERCENTS AND FRACTIONS" and "PROPERTIES OF INEQUALITIES" run
// nothing, as any unknown title does, so they have no entry.
const std::vector<std::pair<std::string, LessonProcedure>> kRegistry = {
    {"PLACE VALUE", PlaceValueLesson},
    {"ORDERING NUMBERS", OrderingNumbersLesson},
    {"ROUNDING NUMBERS", RoundingNumbersLesson},
    {"ADDING WHOLE NUMBERS", AddingWholeNumbersLesson},
    {"SUBTRACTING WHOLE NUMBERS", SubtractingWholeNumbersLesson},
    {"WORD PROBLEMS", WordProblems1Lesson},
    {"MULTIPLYING BY 1-DIGIT NUMBERS", MultiplyingBy1DigitNumbersLesson},
    {"MULTIPLYING BY WHOLE NUMBERS", MultiplyingByWholeNumbersLesson},
    {"DIVIDING BY 1 AND 2 DIGIT NUMBERS", DividingBy1And2DigitNumbersLesson},
    {"DIVIDING BY WHOLE NUMBERS", DividingByWholeNumbersLesson},
    {"WORD PROBLEMS ", WordProblems2Lesson},
    {"DENOMINATE NUMBERS", DenominateNumbersLesson},
    {"DIVISIBILITY RULES", DivisibilityRulesLesson},
    {"FACTORING WHOLE NUMBERS", FactoringWholeNumbersLesson},
    {"USING EXPONENTS", UsingExponentsLesson},
    {"ORDER OF OPERATIONS", OrderOfOperationsLesson},
    {"SQUARE ROOTS OF PERFECT SQUARES", SquareRootsOfPerfectSquaresLesson},
    {"FINDING THE GCF AND LCM", FindingTheGCFAndLCMLesson},
    {"FRACTIONS AND MIXED NUMBERS", FractionsAndMixedNumbersLesson},
    {"EQUIVALENT FRACTIONS", EquivalentFractionsLesson},
    {"REDUCING FRACTIONS TO LOWEST TERMS", ReducingFractionsToLowestTermsLesson},
    {"COMPARING FRACTIONS", ComparingFractionsLesson},
    {"ADDING FRACTIONS", AddingFractionsLesson},
    {"ADDING FRACTIONS AND MIXED NUMBERS", AddingFractionsAndMixedNumbersLesson},
    {"SUBTRACTING FRACTIONS", SubtractingFractionsLesson},
    {"SUBTRACTING FRACTIONS AND MIXED NUMBERS", SubtractingFractionsAndMixedNumbersLesson},
    {"MULTIPLYING FRACTIONS", MultiplyingFractionsLesson},
    {"MULTIPLYING FRACTIONS AND MIXED NUMBERS", MultiplyingFractionsAndMixedNumbersLesson},
    {"DIVIDING FRACTIONS", DividingFractionsLesson},
    {"DIVIDING FRACTIONS AND MIXED NUMBERS", DividingFractionsAndMixedNosLesson},
    {"WORD PROBLEMS   ", WordProblems4Lesson},
    {"PLACE VALUE AND DECIMAL NUMBERS", PlaceValueAndDecimalNumbersLesson},
    {"COMPARING/ROUNDING DECIMAL NUMBERS", ComparingAndRoundingDecimalNumbersLesson},
    {"ADDING DECIMAL NUMBERS", AddingDecimalNumbersLesson},
    {"SUBTRACTING DECIMAL NUMBERS", SubtractingDecimalNumbersLesson},
    {"MULTIPLYING DECIMAL NUMBERS", MultiplyingDecimalNumbersLesson},
    {"DIVIDING DECIMAL NUMBERS", DividingDecimalNumbersLesson},
    {"WORD PROBLEMS    ", WordProblems3Lesson},
    {"THE NUMBER LINE", TheNumberLineLesson},
    {"ADDITION", AdditionLesson},
    {"SUBTRACTION", SubtractionLesson},
    {"MULTIPLICATION", MultiplicationLesson},
    {"DIVISION", DivisionLesson},
    {"POSITIVE AND NEGATIVE EXPONENTS", PositiveAndNegativeExponentsLesson},
    {"SCIENTIFIC NOTATION", ScientificNotationLesson},
    {"VARIABLES AND EXPRESSIONS", VariablesAndExpressionsLesson},
    {"LIKE TERMS", LikeTermsLesson},
    {"SIMPLIFYING EXPRESSIONS", SimplifyingExpressionsLesson},
    {"PROPERTIES OF EQUATIONS", PropertiesOfEquationsLesson},
    {"SOLVING EQUATIONS", SolvingEquationsLesson},
    {"TRANSLATING WORDS INTO EXPRESSIONS", TranslatingWordsIntoExpressionsLesson},
    {"SOLVING WORD PROBLEMS", SolvingWordProblemsLesson},
    {"PERCENTS AND DECIMAL NUMBERS", PercentsAndDecimalNumbersLesson},
    {"USING THE PERCENT EQUATION", UsingThePercentEquationLesson},
    {"PERCENT PROBLEMS USING PROPORTIONS", PercentProblemsUsingProportionsLesson},
    {"WORD PROBLEMS INVOLVING PERCENT", WordProblemsInvolvingPercentLesson},
    {"SIMPLE INEQUALITIES", SimpleInequalitiesLesson},
    {"SOLVING INEQUALITIES", SolvingInequalitiesLesson},
    {"RATIOS AND RATES", RatiosAndRatesLesson},
    {"SOLVING PROPORTIONS", SolvingProportionsLesson},
    {"MEASUREMENT", MeasurementLesson},
    {"US STANDARD - METRIC CONVERSION", USStandardMetricConversionLesson},
    {"WORD PROBLEMS     ", WordProblemsInvolvingRatioAndProportionLesson},
    {"OURDOCUMENTATION", DocumentationLesson},
};

} // namespace

void SetDocumentationLesson(LessonProcedure procedure) {
    documentationLesson = procedure;
}

LessonProcedure FindLessonProcedure(const std::string& key) {
    for (const auto& [title, procedure] : kRegistry)
        if (title == key) return procedure;
    return nullptr;
}

const std::vector<std::pair<std::string, LessonProcedure>>& LessonRegistry() {
    return kRegistry;
}
