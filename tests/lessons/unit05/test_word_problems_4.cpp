// Word Problems with fractions: the stories against their own numbers over many seeds, the texts
// of the statements and choices, the worked solutions on screen, and the lesson taught to a
// scripted student.
#include "lessons/unit05/Word_Problems_4.h"

#include "engine/draw/activity.h"
#include "lessons/fraction_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wp = word_problems_4;
using namespace frametest;

namespace {

// A fraction "<num>/<den>" as a statement writes it, with the whole number in front of it
// ("9 3/8"), if any, and what follows it.
struct WrittenFraction {
    std::optional<long> whole;
    long num = 0, den = 0;
    std::string after;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::vector<WrittenFraction> FractionsIn(const std::string& text) {
    std::vector<WrittenFraction> found;
    for (size_t slash = 1; slash + 1 < text.size(); ++slash) {
        if (text[slash] != '/' || !IsDigit(text[slash - 1]) || !IsDigit(text[slash + 1])) continue;
        size_t first = slash, last = slash + 1;
        while (first > 0 && IsDigit(text[first - 1]))
            --first;
        while (last < text.size() && IsDigit(text[last]))
            ++last;
        WrittenFraction f;
        f.num = std::stol(text.substr(first, slash - first));
        f.den = std::stol(text.substr(slash + 1, last - slash - 1));
        f.after = text.substr(last);
        if (first >= 2 && text[first - 1] == ' ' && IsDigit(text[first - 2])) {
            size_t wholeFirst = first - 2;
            while (wholeFirst > 0 && IsDigit(text[wholeFirst - 1]))
                --wholeFirst;
            f.whole = std::stol(text.substr(wholeFirst, first - 1 - wholeFirst));
        }
        found.push_back(f);
    }
    return found;
}

// The count of a divide story's right answer, from its statement alone: the total divided by the
// amount per item. The total is the mixed number "<w> <r>/<d> ounces|inches"; the amount per item
// is the fraction with no whole part in front.
long CountFromStatement(const std::string& text) {
    const std::vector<WrittenFraction> fractions = FractionsIn(text);
    const auto total = std::find_if(fractions.begin(), fractions.end(), [](const WrittenFraction& f) {
        return f.whole && (f.after.starts_with(" ounces") || f.after.starts_with(" inches"));
    });
    const auto per =
        std::find_if(fractions.begin(), fractions.end(), [](const WrittenFraction& f) { return !f.whole; });
    if (total == fractions.end() || per == fractions.end()) {
        ADD_FAILURE() << "no total or no amount per item in: " << text;
        return -1;
    }
    const long d = total->den, n = *total->whole * d + total->num;
    EXPECT_EQ(per->den, d);
    EXPECT_EQ(n % per->num, 0) << text;
    return n / per->num;
}

} // namespace

// Every story's right choice is its own numbers worked out: the count times the amount as a mixed
// number in lowest terms, or the total divided by the amount; the four choices differ.
TEST(WordProblems4Stories, AThousandSeedsAnswerTheirOwnNumbers) {
    std::set<int> kinds;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const wp::Story s = wp::GenerateProblem();
        kinds.insert(s.StoryKind * 10 + s.OperationKind);
        ASSERT_EQ(s.ItemCount % 2, 1);
        ASSERT_TRUE(s.ItemCount >= 15 && s.ItemCount <= 49);
        const std::string text = wp::Statement(s);
        const ChoiceTexts c = wp::BuildChoices(s);
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u);
        if (s.OperationKind == 2) {
            ASSERT_EQ(c[1].substr(0, c[1].find(' ')), std::to_string(CountFromStatement(text)));
        } else {
            const long p = long(s.ItemCount) * s.UnitNum;
            ASSERT_NE(text.find(std::to_string(s.ItemCount)), std::string::npos);
            ASSERT_EQ(std::gcd(p % s.UnitDen, long(s.UnitDen)), 1);
            const std::string want = std::to_string(p / s.UnitDen) + " " + std::to_string(p % s.UnitDen) +
                                     "/" + std::to_string(s.UnitDen);
            ASSERT_EQ(c[1].substr(0, want.size() + 1), want + " ");
        }
        SeedRandom(seed);
        const wp::Story again = wp::GenerateProblem();
        ASSERT_EQ(wp::Statement(again), text);
    }
    EXPECT_EQ(kinds.size(), 6u);
}

TEST(WordProblems4Stories, StatementsAndChoicesReadAsWritten) {
    wp::Story bottles{1, 1, 27, 7, 8, 2, 3};
    EXPECT_EQ(
        wp::Statement(bottles),
        "The Crafts-For-All Shop has 27 bottles of metallic red enamel on its shelf. Each bottle contains "
        "7/8 "
        "ounce of metallic red enamel.  How many ounces of metallic red enamel does it have all together?");
    wp::Story smallest{1, 2, 15, 5, 8, 1, 1};
    EXPECT_NE(wp::Statement(smallest).find("a supply of 9 3/8 ounces"), std::string::npos);
    EXPECT_EQ(wp::BuildChoices(smallest),
              (ChoiceTexts{"", "15 bottles", "16 bottles", "17 bottles", "14 bottles", ""}));
    wp::Story nails{2, 1, 21, 9, 10, 1, 2};
    EXPECT_EQ(wp::BuildChoices(nails),
              (ChoiceTexts{"", "18 9/10 inches", "19 inches", "19 1/10 inches", "18 8/10 inches", ""}));
    wp::Story shoes{2, 2, 23, 9, 10, 1, 3};
    EXPECT_EQ(wp::Statement(shoes),
              "A miniature doll's shoe is 9/10 inch long. If miniature doll's shoes are placed "
              "end to end, how many will it take to reach 20 7/10 inches?");
    EXPECT_EQ(wp::BuildChoices(shoes)[2], "24 shoes");
    EXPECT_EQ(wp::MixedNumberText(76, 8), "9 4/8");
    EXPECT_EQ(wp::MixedNumberText(5, 8), "5/8");
    EXPECT_EQ(wp::SentencesOf({3, 2, 23, 7, 8, 1, 1}).closing,
              "There are 23 sheets of plywood in the stack.");
}

class WordProblems4Run : public lessontest::LessonRun {};

TEST_F(WordProblems4Run, ConceptExamplePracticeRetryAndExplanation) {
    const fractionrun::PracticeSeen seen = fractionrun::RunPractice(WordProblems4Lesson, "word_problems_4");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 2u);
    EXPECT_NE(seen.conceptPauses[1].find("Let's look at some examples."), std::string::npos);
    EXPECT_NE(seen.boxes[5].find("None of the above"), std::string::npos) << seen.boxes[5];
    EXPECT_EQ(seen.retried, seen.answered);
    EXPECT_EQ(seen.retriedOrder, seen.answeredOrder);
    EXPECT_EQ(seen.explainedLine, seen.answeredLine);
    EXPECT_EQ(gPracticeAttempted, 2);
    EXPECT_EQ(gPracticeCorrect, 1);
}

// Multiply walk-throughs end in the total as a mixed number, divide walk-throughs in the count;
// both close with the story's closing sentence.
TEST_F(WordProblems4Run, WorkedSolutionsEndInTheStorysAnswer) {
    std::vector<wp::Story> stories;
    std::vector<std::string> messages;
    const auto lines = fractionrun::WorkedLines(WordProblems4Lesson, {1, 2, 3, 4, 5, 6, 7, 8}, [&] {
        stories.push_back(wp::gStory);
        messages.push_back(lessontest::Message());
    });
    ASSERT_EQ(lines.size(), 8u);
    std::set<int> ops;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wp::Story& s = stories[i];
        ops.insert(s.OperationKind);
        const long p = long(s.ItemCount) * s.UnitNum;
        const std::string tail = s.OperationKind == 1
                                     ? std::to_string(p / s.UnitDen) + "|" + std::to_string(p % s.UnitDen) +
                                           "|" + std::to_string(s.UnitDen) + "|"
                                     : "= |" + std::to_string(s.ItemCount) + "|";
        EXPECT_EQ(lines[i].substr(lines[i].size() - tail.size()), tail) << lines[i];
        EXPECT_EQ(messages[i], wp::SentencesOf(s).closing);
    }
    EXPECT_EQ(ops.size(), 2u);
}
