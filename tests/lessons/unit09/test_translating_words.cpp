// Translating Words Into Expressions: every drawn phrase read back with a parser of its own and
// compared by value with its expression (letters standing for distinct primes), for a table of
// cases and a thousand seeds; and the lesson run by a scripted student through its screens, an
// example, and what its explanation shows. The shared scenarios run from the scenario table.
#include "lessons/unit09/Translating_Words_Into_Expressions.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "platform/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace tw = translating_words_into_expressions;

namespace {

constexpr char kDot = char(glyph::Dot);
constexpr char kDivide = char(glyph::Division);

double LetterValue(char c) {
    static constexpr int kPrimes[26] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                        43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101};
    // Three times a prime: no two letters differ by 1, so X(Y-Z) and X/(Y-Z) never agree.
    return 3 * kPrimes[c - 'A'];
}

// The value of an English phrase: a letter, or one of the operation phrases whose second operand
// may itself be a phrase.
std::optional<double> PhraseValue(const std::string& text) {
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') return LetterValue(text[0]);
    // "<head><letter><link><nested phrase>", or with letterLast "<head><nested phrase><link><letter>".
    struct Form {
        std::string head, link;
        char op;
        bool letterLast; // the letter operand comes after the nested one
    };
    static const Form kForms[] = {
        {"the quantity ", " increased by ", '+', false},
        {"the sum of ", " and ", '+', false},
        {"the quantity ", " more than ", '+', false},
        {"the quantity ", " plus ", '+', false},
        {"the difference of ", " and ", '-', false},
        {"the quantity ", " less than ", '-', true},
        {"the quantity ", " decreased by ", '-', false},
        {"the quantity ", " minus ", '-', false},
        {"the quantity ", " subtracted from ", '-', true},
        {"the quantity ", " multiplied by ", '*', false},
        {"the quantity ", " times ", '*', false},
        {"the product of ", " and ", '*', false},
        {"the quantity ", " divided by ", '/', false},
        {"the quotient of ", " and ", '/', false},
        {"the ratio of ", " to ", '/', false},
    };
    const auto isLetter = [](char c) { return c >= 'A' && c <= 'Z'; };
    for (const Form& f : kForms) {
        const size_t fixed = f.head.size() + 1 + f.link.size();
        if (text.size() <= fixed || text.compare(0, f.head.size(), f.head) != 0) continue;
        const size_t letterAt = f.letterLast ? text.size() - 1 : f.head.size();
        const size_t linkAt = f.letterLast ? letterAt - f.link.size() : letterAt + 1;
        if (!isLetter(text[letterAt]) || text.compare(linkAt, f.link.size(), f.link) != 0) continue;
        const size_t nestedAt = f.letterLast ? f.head.size() : linkAt + f.link.size();
        const auto y = PhraseValue(text.substr(nestedAt, text.size() - fixed));
        if (!y) continue;
        const double x = LetterValue(text[letterAt]);
        switch (f.op) {
        case '+':
            return x + *y;
        case '-':
            return x - *y;
        case '*':
            return x * *y;
        default:
            return x / *y;
        }
    }
    return std::nullopt;
}

// The value of an expression of letters, + - (dot) (division sign) and parentheses, with the
// usual precedence, left to right.
struct ExpressionReader {
    const std::string& s;
    size_t at = 0;
    double Primary() {
        if (s[at] == '(') {
            ++at;
            const double v = Sum();
            EXPECT_EQ(s[at], ')') << s;
            ++at;
            return v;
        }
        EXPECT_TRUE(s[at] >= 'A' && s[at] <= 'Z') << s;
        return LetterValue(s[at++]);
    }
    double Product() {
        double v = Primary();
        while (at < s.size() && (s[at] == kDot || s[at] == kDivide))
            v = s[at++] == kDot ? v * Primary() : v / Primary();
        return v;
    }
    double Sum() {
        double v = Product();
        while (at < s.size() && (s[at] == '+' || s[at] == '-'))
            v = s[at++] == '+' ? v + Product() : v - Product();
        return v;
    }
};

double ExpressionValue(const std::string& s) {
    ExpressionReader r{s};
    const double v = r.Sum();
    EXPECT_EQ(r.at, s.size()) << s;
    return v;
}

// A phrase as shown: its first letter a capital.
double ShownPhraseValue(std::string phrase) {
    phrase[0] = char(std::tolower(static_cast<unsigned char>(phrase[0])));
    const auto v = PhraseValue(phrase);
    EXPECT_TRUE(v) << phrase;
    return v.value_or(NAN);
}

TEST(TranslatingWordsModel, ParenthesesFollowTheOperationsForATableOfCases) {
    // Outer operation, inner operation, and whether the inner part is enclosed.
    struct Case {
        int16_t outer, inner;
        bool enclosed;
    };
    static constexpr Case kCases[] = {
        {1, 1, false}, {1, 2, false}, {1, 3, false}, {1, 4, false}, {2, 1, true},  {2, 2, true},
        {2, 3, false}, {2, 4, false}, {3, 1, true},  {3, 2, true},  {3, 3, false}, {3, 4, false},
        {4, 1, true},  {4, 2, true},  {4, 3, true},  {4, 4, true},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(tw::NeedsParentheses(c.outer, c.inner), c.enclosed) << c.outer << " " << c.inner;
    // Worded cases read by value: each phrase and its expression.
    const std::pair<const char*, std::string> kWorded[] = {
        {"the sum of A and the quantity B times C", std::string("A+B") + kDot + "C"},
        {"the quantity the sum of B and C less than A", "A-(B+C)"},
        {"the ratio of A to the product of B and C", std::string("A") + kDivide + "(B" + kDot + "C)"},
        {"the quantity A times the quantity B minus C", std::string("A") + kDot + "(B-C)"},
        {"the difference of A and the quotient of B and C", std::string("A-B") + kDivide + "C"},
    };
    for (const auto& [phrase, expression] : kWorded)
        EXPECT_DOUBLE_EQ(*PhraseValue(phrase), ExpressionValue(expression)) << phrase;
    EXPECT_EQ(tw::PartialText("the quantity # less than A"), "the quantity...less than A");
    EXPECT_EQ(tw::PartialText("the sum of A and #"), "the sum of A and...");
    EXPECT_EQ(tw::PartialText("A+#"), "A+...");
}

TEST(TranslatingWordsModel, AThousandSeedsTranslateExactlyWithOneRightBox) {
    tw::FillPhraseTemplates();
    std::map<std::string, int> reached;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        const tw::Problem p = tw::GenerateProblem(false);
        SeedRandom(seed);
        ASSERT_EQ(tw::GenerateProblem(false).expressions, p.expressions) << "replay of seed " << seed;
        std::set<char> letters(p.letters.begin() + 1, p.letters.end());
        ASSERT_EQ(letters.size(), 3u);
        ASSERT_EQ(letters.count('O'), 0u);
        for (char c : letters)
            ASSERT_TRUE(c >= 'A' && c <= 'Z');
        ASSERT_EQ(std::set<std::string>(p.expressions.begin() + 1, p.expressions.end()).size(), 5u);
        for (size_t v = 1; v <= 5; ++v)
            ASSERT_DOUBLE_EQ(ShownPhraseValue(p.phrases[v]), ExpressionValue(p.expressions[v]))
                << p.phrases[v];
        ASSERT_EQ(p.question, p.phrases[size_t(p.correct)]);
        ASSERT_NE(p.question.substr(0, 25), "The quantity the quantity");
        // Only the right expression has the question's value among the four shown.
        const double asked = ShownPhraseValue(p.question);
        for (size_t v = 1; v <= 4; ++v)
            ASSERT_EQ(std::abs(ExpressionValue(p.expressions[v]) - asked) < 1e-9, int(v) == p.correct)
                << "seed " << seed;
        ++reached[p.correct == 5 ? "none of the above" : "shown"];
        if (p.question.rfind("The quantity the", 0) == 0) ++reached["nested in front"];
        if (letters.count('Z')) ++reached["Z"];
    }
    for (const char* what : {"none of the above", "shown", "nested in front", "Z"})
        EXPECT_GT(reached[what], 0) << what;
    EXPECT_LT(reached["none of the above"], 300);
}

using TranslatingWordsRun = LessonRunWithoutRules;

TEST_F(TranslatingWordsRun, ConceptScreensRunInOrderIntoTheExamples) {
    const ConceptScreensSeen seen =
        RunConceptScreens(TranslatingWordsIntoExpressionsLesson, 6, 2, [](int screen, int) {
            if (screen == 4) SaveWindow("translating_screen4");
        });
    EXPECT_TRUE(seen.finished);
    const std::map<int, int> expected = {{1, 3}, {2, 5}, {3, 1}, {4, 1}, {5, 1}, {6, 2}};
    EXPECT_EQ(seen.pauses, expected);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_TRUE(Has(seen.words.at(2), "TotranslateanEnglishphraseintoalgebrayoushouldfollowthesesteps:"));
    // Bullets on rows 9, 11, 13, 15 and 17 of the subtraction screen.
    EXPECT_TRUE(Has(seen.words.at(4), "9fewerthanx"));
    EXPECT_TRUE(Has(seen.words.at(4), "expression\"x-9\"."));
}

TEST_F(TranslatingWordsRun, WorkedExampleTranslatesInnerThenOuter) {
    std::vector<std::string> messages;
    std::vector<std::string> soFar;
    RunWorkedExample(TranslatingWordsIntoExpressionsLesson, 77, [&] {
        messages.push_back(Message());
        soFar.push_back(NoBlanks(PanelRow(22)));
        if (messages.size() == 6) SaveWindow("translating_example");
    });
    tw::FillPhraseTemplates();
    SeedRandom(77);
    const tw::Problem p = tw::GenerateProblem(true);
    ASSERT_GE(messages.size(), 8u);
    // Step 1 shows the inner operation whole, step 2 the outer with "..." for the inner part.
    EXPECT_TRUE(Has(messages[2], "1) Look at the partial expression")) << messages[2];
    EXPECT_TRUE(Has(messages[2], "\"" + p.first[2].phrase.substr(1) + "\"")) << messages[2];
    EXPECT_TRUE(Has(messages[5], "2) Look at the partial expression")) << messages[5];
    EXPECT_TRUE(Has(messages[5], "...")) << messages[5];
    std::string expected = p.expressions[1];
    std::erase_if(expected, [](char c) { return c == kDot || c == kDivide; });
    EXPECT_EQ(soFar.back(), expected);
    EXPECT_EQ(gActivity, kActivityPractice);
}

TEST_F(TranslatingWordsRun, PracticeRetryAndExplanationKeepTheProblem) {
    ChoiceTexts seen{};
    ChoiceOrder order{};
    std::string lastRow;
    RunPracticeRetryExplanation(TranslatingWordsIntoExpressionsLesson,
                                {.atProblem =
                                     [&] {
                                         seen = Choices;
                                         order = Order;
                                         SaveWindow("translating_problem");
                                     },
                                 .retryBox =
                                     [&] {
                                         EXPECT_EQ(Choices, seen);
                                         EXPECT_EQ(Order, order);
                                         return CorrectBox();
                                     },
                                 .atExplanationPause = [&] { lastRow = NoBlanks(PanelRow(22)); }});
    // The panel's transcript holds the letters and signs; the dot and division sign are drawn.
    std::string expected = seen[size_t(CorrectChoice)];
    std::erase_if(expected, [](char c) { return c == kDot || c == kDivide; });
    EXPECT_EQ(lastRow, expected);
}

} // namespace
