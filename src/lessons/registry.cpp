#include "lessons/registry.h"

#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {

// PLACEHOLDER until the lessons land: one pass that waits in a single pause and ends, so the
// lesson window, its controls and the way back to the menu can be used. Each lesson replaces
// its entry below with its own procedure.
void PlaceholderLesson() {
    platform::pumpUntil([] { return gFormActive != 0; });
    gContinue = 0;
    gWaitStartTime = platform::Timer();
    platform::pumpUntil([] { return gContinue != 0; });
}

// The titles "USING FORMULAS", "PERCENTS AND FRACTIONS" and "PROPERTIES OF INEQUALITIES" run
// nothing, as any unknown title does, so they have no entry.
const std::vector<std::pair<std::string, LessonProcedure>> kRegistry = {
    {"PLACE VALUE", PlaceholderLesson},
    {"ORDERING NUMBERS", PlaceholderLesson},
    {"ROUNDING NUMBERS", PlaceholderLesson},
    {"ADDING WHOLE NUMBERS", PlaceholderLesson},
    {"SUBTRACTING WHOLE NUMBERS", PlaceholderLesson},
    {"WORD PROBLEMS", PlaceholderLesson},
    {"MULTIPLYING BY 1-DIGIT NUMBERS", PlaceholderLesson},
    {"MULTIPLYING BY WHOLE NUMBERS", PlaceholderLesson},
    {"DIVIDING BY 1 AND 2 DIGIT NUMBERS", PlaceholderLesson},
    {"DIVIDING BY WHOLE NUMBERS", PlaceholderLesson},
    {"WORD PROBLEMS ", PlaceholderLesson},
    {"DENOMINATE NUMBERS", PlaceholderLesson},
    {"DIVISIBILITY RULES", PlaceholderLesson},
    {"FACTORING WHOLE NUMBERS", PlaceholderLesson},
    {"USING EXPONENTS", PlaceholderLesson},
    {"ORDER OF OPERATIONS", PlaceholderLesson},
    {"SQUARE ROOTS OF PERFECT SQUARES", PlaceholderLesson},
    {"FINDING THE GCF AND LCM", PlaceholderLesson},
    {"FRACTIONS AND MIXED NUMBERS", PlaceholderLesson},
    {"EQUIVALENT FRACTIONS", PlaceholderLesson},
    {"REDUCING FRACTIONS TO LOWEST TERMS", PlaceholderLesson},
    {"COMPARING FRACTIONS", PlaceholderLesson},
    {"ADDING FRACTIONS", PlaceholderLesson},
    {"ADDING FRACTIONS AND MIXED NUMBERS", PlaceholderLesson},
    {"SUBTRACTING FRACTIONS", PlaceholderLesson},
    {"SUBTRACTING FRACTIONS AND MIXED NUMBERS", PlaceholderLesson},
    {"MULTIPLYING FRACTIONS", PlaceholderLesson},
    {"MULTIPLYING FRACTIONS AND MIXED NUMBERS", PlaceholderLesson},
    {"DIVIDING FRACTIONS", PlaceholderLesson},
    {"DIVIDING FRACTIONS AND MIXED NUMBERS", PlaceholderLesson},
    {"WORD PROBLEMS   ", PlaceholderLesson},
    {"PLACE VALUE AND DECIMAL NUMBERS", PlaceholderLesson},
    {"COMPARING/ROUNDING DECIMAL NUMBERS", PlaceholderLesson},
    {"ADDING DECIMAL NUMBERS", PlaceholderLesson},
    {"SUBTRACTING DECIMAL NUMBERS", PlaceholderLesson},
    {"MULTIPLYING DECIMAL NUMBERS", PlaceholderLesson},
    {"DIVIDING DECIMAL NUMBERS", PlaceholderLesson},
    {"WORD PROBLEMS    ", PlaceholderLesson},
    {"THE NUMBER LINE", PlaceholderLesson},
    {"ADDITION", PlaceholderLesson},
    {"SUBTRACTION", PlaceholderLesson},
    {"MULTIPLICATION", PlaceholderLesson},
    {"DIVISION", PlaceholderLesson},
    {"POSITIVE AND NEGATIVE EXPONENTS", PlaceholderLesson},
    {"SCIENTIFIC NOTATION", PlaceholderLesson},
    {"VARIABLES AND EXPRESSIONS", PlaceholderLesson},
    {"LIKE TERMS", PlaceholderLesson},
    {"SIMPLIFYING EXPRESSIONS", PlaceholderLesson},
    {"PROPERTIES OF EQUATIONS", PlaceholderLesson},
    {"SOLVING EQUATIONS", PlaceholderLesson},
    {"TRANSLATING WORDS INTO EXPRESSIONS", PlaceholderLesson},
    {"SOLVING WORD PROBLEMS", PlaceholderLesson},
    {"PERCENTS AND DECIMAL NUMBERS", PlaceholderLesson},
    {"USING THE PERCENT EQUATION", PlaceholderLesson},
    {"PERCENT PROBLEMS USING PROPORTIONS", PlaceholderLesson},
    {"WORD PROBLEMS INVOLVING PERCENT", PlaceholderLesson},
    {"SIMPLE INEQUALITIES", PlaceholderLesson},
    {"SOLVING INEQUALITIES", PlaceholderLesson},
    {"RATIOS AND RATES", PlaceholderLesson},
    {"SOLVING PROPORTIONS", PlaceholderLesson},
    {"MEASUREMENT", PlaceholderLesson},
    {"US STANDARD - METRIC CONVERSION", PlaceholderLesson},
    {"WORD PROBLEMS     ", PlaceholderLesson},
    {"OURDOCUMENTATION", PlaceholderLesson},
};

} // namespace

LessonProcedure FindLessonProcedure(const std::string& key) {
    for (const auto& [title, procedure] : kRegistry)
        if (title == key) return procedure;
    return nullptr;
}

const std::vector<std::pair<std::string, LessonProcedure>>& LessonRegistry() {
    return kRegistry;
}
