// The random expressions of the order-of-operations lesson: their text, their evaluation checked
// against an independent evaluator of the text, the generator's limits and the answer choices.
#include "lessons/unit03/Order_of_Operations.h"
#include "test_order_of_operations_eval.h"

#include "engine/draw/activity.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace oo = order_of_operations;
using namespace ooeval;

namespace {

// A single-number term: Second stays 0, which the generator test below reads as having no
// parentheses, and Value is the number itself before any power, so Plain(3, 4) holds Value 3, not
// 81.
oo::ExprTerm Plain(int16_t n, int16_t power = 1) {
    return {n, 0, ' ', power, n};
}

// A parenthesised term whose Value is already worked out: '+' adds and any other operator
// subtracts, so Paren(9, '-', 4) holds Value 5.
oo::ExprTerm Paren(int16_t a, char op, int16_t b, int16_t power = 1) {
    return {a, b, op, power, int16_t(op == '+' ? a + b : a - b)};
}

// Fills the expression's slots from index 1 and leaves slot 0 unused. ops[i] stands between terms
// i+1 and i+2, so the caller passes one operator fewer than terms. RestoreExpression follows, as
// it does after GenerateExpression in the tests further down.
void SetExpression(const std::vector<oo::ExprTerm>& terms, const std::vector<std::string>& ops) {
    oo::OrigCount = int16_t(terms.size());
    for (size_t i = 0; i < terms.size(); ++i)
        oo::OrigTerms[i + 1] = terms[i];
    for (size_t i = 0; i < ops.size(); ++i)
        oo::OrigOps[i + 1] = ops[i];
    oo::RestoreExpression();
}

} // namespace

TEST(OrderOfOperationsModel, TextAndValueOfHandMadeExpressions) {
    // Readable shows these two operator strings as 'x' and '/', the form the expected texts are
    // written in.
    const std::string x = oo::kTimesOp, d = oo::kDivideOp;
    struct Case {
        std::vector<oo::ExprTerm> terms;
        std::vector<std::string> ops;
        const char* text;
        const char* value;
    };
    // Each value takes powers first, then times and divide left to right, then plus and minus. So
    // 648/3^4-5 is 648/81-5 = 3, and 16/8x6/3 is 2x6/3 = 4, not 16/48.
    const Case cases[] = {
        {{Plain(8), Plain(2), Paren(3, '+', 4, 2)}, {d, "+"}, "8/2+(3+4)^2 = ?", "53"},
        {{Plain(9), Plain(8), Plain(2)}, {"-", x}, "9-8x2 = ?", "-7"},
        {{Plain(5), Plain(2), Plain(9)}, {"+", "-"}, "5+2-9 = ?", "-2"},
        {{Plain(7), Paren(9, '-', 4), Plain(2)}, {"+", x}, "7+(9-4)x2 = ?", "17"},
        {{Plain(16), Plain(8), Plain(6), Plain(3)}, {d, x, d}, "16/8x6/3 = ?", "4"},
        {{Plain(2), Plain(9), Plain(1)}, {"-", "+"}, "2-9+1 = ?", "-6"},
        {{Plain(648), Plain(3, 4), Plain(5)}, {d, "-"}, "648/3^4-5 = ?", "3"},
        {{Plain(8), Plain(9, 2), Plain(1)}, {x, "+"}, "8x9^2+1 = ?", "649"},
    };
    for (const Case& c : cases) {
        SetExpression(c.terms, c.ops);
        EXPECT_EQ(Readable(oo::ExpressionText()), c.text);
        EXPECT_EQ(oo::EvaluateExpression(), c.value) << c.text;
        // After one evaluation WorkCount stands at 1, for three terms and for four alike.
        EXPECT_EQ(oo::WorkCount, 1);
        // A second call must give the same value, so evaluating cannot rely on what the first call
        // left in the working expression.
        EXPECT_EQ(oo::EvaluateExpression(), c.value) << "evaluated twice: " << c.text;
    }
}

TEST(OrderOfOperationsModel, RemoveTermDropsTheOperatorInFrontOfIt) {
    SetExpression({Plain(1), Plain(2), Plain(3), Plain(4)}, {"+", "-", oo::kTimesOp});
    // Removing term 2 of 1+2-3x4 also drops the '+' in front of it, leaving 1-3x4.
    oo::RemoveTerm(2);
    // WorkCount is stepped back after each removal, before the text is read.
    --oo::WorkCount;
    EXPECT_EQ(Readable(oo::ExpressionText()), "1-3x4 = ?");
    // Of the three terms now left, term 3 is the 4, and the 'x' in front of it goes with it.
    oo::RemoveTerm(3);
    --oo::WorkCount;
    EXPECT_EQ(Readable(oo::ExpressionText()), "1-3 = ?");
}

TEST(OrderOfOperationsModel, GeneratedExpressionsKeepTheirLimitsOverManySeeds) {
    int noneOfTheAbove = 0;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        oo::GenerateExpression();
        oo::RestoreExpression();
        const std::string text = oo::ExpressionText();
        const std::string readable = Readable(text);
        ASSERT_TRUE(oo::OrigCount == 3 || oo::OrigCount == 4) << seed;
        // The first space must open the closing " = ?", so no space appears inside the expression
        // itself.
        ASSERT_EQ(text.find(' '), text.size() - 4) << readable;

        int times = 0, parens = 0, powers = 0;
        for (int k = 1; k <= oo::OrigCount; ++k) {
            const oo::ExprTerm& t = oo::OrigTerms[size_t(k)];
            // A dividend is a term with a divide sign right after it.
            const bool dividend = k < oo::OrigCount && oo::OrigOps[size_t(k)] == oo::kDivideOp;
            if (k < oo::OrigCount) {
                times += oo::OrigOps[size_t(k)] == oo::kTimesOp;
                // No two divisions stand side by side, so a/b/c never appears.
                if (k > 1 && dividend) {
                    ASSERT_NE(oo::OrigOps[size_t(k - 1)], oo::kDivideOp) << readable;
                }
            }
            // A non-zero Second marks a parenthesised term. Such a term is never divided, and its
            // worked value is 2 to 9.
            if (t.Second != 0) {
                ++parens;
                ASSERT_FALSE(dividend) << readable;
                ASSERT_TRUE(t.Value >= 2 && t.Value <= 9) << readable;
            }
            if (t.Power > 1) {
                ++powers;
                ASSERT_GT(t.Value, 1) << readable;
                // The largest power allowed depends on the base: 2 up to the 6th, 3 up to the 4th,
                // 4 up to the 3rd, and 5 to 9 only squared.
                static const int kMaxPower[10] = {0, 1, 6, 4, 3, 2, 2, 2, 2, 2};
                ASSERT_LE(t.Power, kMaxPower[t.Value]) << readable;
            }
            if (dividend) {
                const oo::ExprTerm& next = oo::OrigTerms[size_t(k + 1)];
                // The divisor in full is the next term raised to its power. The dividend must be
                // an exact multiple of it, with a quotient of 2 to 8, as 648/3^4 gives 648/81 = 8.
                long full = 1;
                for (int e = 0; e < next.Power; ++e)
                    full *= next.Value;
                ASSERT_EQ(t.Power, 1);
                ASSERT_EQ(t.First % full, 0) << readable;
                ASSERT_TRUE(t.First / full >= 2 && t.First / full <= 8) << readable;
            } else if (t.Second == 0) {
                ASSERT_TRUE(t.First >= 1 && t.First <= 9) << readable;
            }
        }
        ASSERT_LE(times, 1) << readable;
        ASSERT_LE(parens, 1) << readable;
        ASSERT_LE(powers, 1) << readable;

        const std::string value = oo::EvaluateExpression();
        // The lesson's value must match Independent, which evaluates the readable text on its own.
        ASSERT_EQ(value, std::to_string(Independent(readable))) << readable;

        ChoiceTexts choices;
        int16_t correct = 0;
        oo::BuildExpressionChoices(choices, correct);
        // Choices are indexed from 1, and slots 1 to 4 must hold four different texts.
        std::set<std::string> shown(choices.begin() + 1, choices.begin() + 5);
        ASSERT_EQ(shown.size(), 4u) << readable;
        const int rightOnes = int(std::count(choices.begin() + 1, choices.begin() + 5, value));
        // Either the right value sits in slot 1 and each other slot lies within -50 to 49 of it,
        // or correct is 5 and none of the four slots holds the value.
        if (correct == 1) {
            ASSERT_EQ(choices[1], value);
            ASSERT_EQ(rightOnes, 1) << readable;
            for (int i = 2; i <= 4; ++i) {
                const int offset = std::stoi(choices[size_t(i)]) - std::stoi(value);
                ASSERT_TRUE(offset >= -50 && offset <= 49) << readable;
            }
        } else {
            ASSERT_EQ(correct, 5);
            ASSERT_EQ(rightOnes, 0) << readable;
            ++noneOfTheAbove;
        }
    }
    // Between 121 and 279 of the 1000 seeds must end with correct 5.
    EXPECT_GT(noneOfTheAbove, 120);
    EXPECT_LT(noneOfTheAbove, 280);
}

TEST(OrderOfOperationsModel, SameSeedGivesTheSameExpressionAfterALongerOne) {
    std::string first;
    // The outer loop stops at the first seed giving three terms, since first is then no longer
    // empty.
    for (int16_t seed = 1; seed < 200 && first.empty(); ++seed) {
        SeedRandom(seed);
        oo::GenerateExpression();
        if (oo::OrigCount != 3) continue;
        oo::RestoreExpression();
        first = oo::ExpressionText();
        // A four-term expression in between must leave nothing behind.
        for (int16_t other = 1; other < 200; ++other) {
            SeedRandom(other);
            oo::GenerateExpression();
            if (oo::OrigCount == 4) break;
        }
        // Regenerating from the three-term seed must give the same text, so nothing of the fourth
        // term left by the longer expression may show.
        SeedRandom(seed);
        oo::GenerateExpression();
        oo::RestoreExpression();
        EXPECT_EQ(oo::ExpressionText(), first);
    }
    // Fails if no seed below 200 gave three terms.
    EXPECT_FALSE(first.empty());
}
