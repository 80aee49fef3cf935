/*
 * Draws an age word problem of one of eight types: times or years, younger or older, with a letter
 * or a number as the quantity. The same draw produces the five answer choices, and the file then
 * walks through translating the problem into an equation on the shared lesson frame. FillAgeNames,
 * given to the frame as setUp, fills the name table that GenerateAgeProblem draws from. Generate
 * stores the result in gProblem and copies its choices and right box into the frame's Choices and
 * CorrectChoice. Question, WorkedDerivation and DescribeProblem read gProblem afterwards. The
 * derivation animates a copy of the question on rows 17 to 23, while ClearWorkArea clears and
 * reframes the explanation area starting at row 6.
 */
#include "lessons/unit09/Solving_Word_Problems.h"

#include "engine/draw/anim.h"
#include "engine/draw/finegrid.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace solving_word_problems {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Element 0 stays empty; GenerateAgeProblem indexes the table with Draw(6, 1).
    std::array<std::string, 7> gAgeNames{};
    // How many choices, counted from element 1, must be distinct. GenerateAgeProblem sets it to 4,
    // or to 5 when the right answer sits in element 5.
    int16_t gAgeCheckCount = 4;
    AgeProblem gProblem{};
};
State state;

} // namespace

// References into state let other files reach these values, while ResetState still swaps in a
// whole new State.
std::array<std::string, 7>& gAgeNames = state.gAgeNames;
int16_t& gAgeCheckCount = state.gAgeCheckCount;
AgeProblem& gProblem = state.gProblem;

namespace {

// Fifteen letters that can stand for the unknown quantity in the letter types; each problem picks
// one with Draw(15).
constexpr const char* kLetters = "ACEFGHKLNRUVWYZ";

int32_t Draw(int32_t count, int32_t low = 0) {
    return int32_t(IntRndSingle(float(count))) + low;
}

} // namespace

// GenerateAgeProblem reads these names, and a fresh State from ResetState leaves every one of them
// empty.
void FillAgeNames() {
    gAgeNames = {"", "Suzy", "Mary", "Jill", "Dave", "Paul", "Bill"};
}

AgeProblem GenerateAgeProblem() {
    numbers::DrawLimit limit("two different people for an age problem");
    // Each pass builds a whole new problem; only the distinctness check at the end sends it round
    // again.
    for (;;) {
        limit.count();
        AgeProblem p;
        p.letter = kLetters[Draw(15)];
        int32_t i1 = 0, i2 = 0;
        // The second index is redrawn until it differs from the first, so the two people are
        // different.
        do {
            limit.count();
            i1 = Draw(6, 1);
            i2 = Draw(6, 1);
        } while (i1 == i2);
        p.firstName = gAgeNames[size_t(i1)];
        p.secondName = gAgeNames[size_t(i2)];
        // Even types are younger and odd types older; type / 2 gives times for 0 and 2 and years
        // for 1 and 3. Types 4 to 7 use a number instead of the letter.
        p.type = int16_t(Draw(8));
        const int kind = p.type / 2;
        p.kindWord = kind % 2 == 0 ? "times" : "years";
        p.relationWord = p.type % 2 == 0 ? "younger" : "older";
        const bool numeric = p.type >= 4;
        switch (p.type) {
        case 0:
        case 1:
            p.age = Draw(5, 5);
            break;
        case 2:
        case 3:
            p.age = int32_t(Rand(3, 9));
            break;
        case 4:
        case 5:
            // Type 4 makes the age a multiple of m, so age / m is whole (m = 3, age = 7·3 = 21
            // gives 7). Type 5 divides it back to the plain draw.
            p.multiplier = Draw(5, 2);
            p.age = Draw(6, 5) * p.multiplier;
            if (p.type == 5) p.age /= p.multiplier;
            break;
        default:
            p.multiplier = Draw(8, 2);
            p.age = p.multiplier + Draw(8, 2);
            if (p.type == 7) p.age = Draw(9, 1);
            break;
        }
        // Maps each type to the element holding the right expression: 0 and 4 to 1 (divide), 1 and
        // 5 to 2 (multiply), 2 and 6 to 3 (subtract), 3 and 7 to 4 (add).
        p.correct = int16_t(numeric ? p.type - 3 : p.type + 1);
        p.quantity = numeric ? StrNoBlank(p.multiplier) : std::string(1, p.letter);
        const std::string a = StrNoBlank(p.age);
        p.question = " " + p.firstName + " is " + p.quantity + " " + p.kindWord + " " + p.relationWord +
                     " than " + p.secondName + ".\r " + p.secondName + "'s age is " + a + ".  What is " +
                     p.firstName + "'s age?";
        const std::string l(1, p.letter);
        if (numeric) {
            const int32_t m = p.multiplier;
            // The quotient is cut to three decimals, e.g. age 8 with m 3 gives 2.666.
            p.choices[1] = StrNoBlank(std::floor(1000.0 * p.age / m) / 1000);
            p.choices[2] = StrNoBlank(p.age * m);
            p.choices[3] = StrNoBlank(std::abs(p.age - m));
            p.choices[4] = StrNoBlank(p.age + m);
        } else {
            p.choices[1] = a + " / " + l;
            p.choices[2] = a + l;
            p.choices[3] = a + " - " + l;
            p.choices[4] = a + " + " + l;
        }
        // Element 5 copies the right text before any distractor is placed. The replaced element is
        // never 5, so element 5 keeps the right text in every outcome, and the derivation's last
        // line prints it.
        p.choices[5] = p.choices[size_t(p.correct)];
        // A 5 leaves all choices as built. Any other value overwrites that element with a
        // distractor; if that element held the right text, the copy in element 5 becomes the
        // answer.
        const int16_t replaced = int16_t(Rand(1, 5));
        if (replaced != 5) {
            std::string distractor;
            if (numeric) {
                distractor = StrNoBlank(Draw(100, 1));
            } else {
                const float r = platform::Rnd();
                const int32_t n = Draw(9, 1);
                // A letter distractor is a number, a sign from "/+-" chosen by floor(r·3), and the
                // letter, e.g. "7 + K". One time in four it is cut to its first character followed
                // by the letter, as in "7K".
                distractor = StrNoBlank(n) + " " + "/+-"[int(std::floor(r * 3))] + " " + l;
                if (platform::Rnd() < 0.25f) distractor = distractor.substr(0, 1) + l;
            }
            p.choices[size_t(replaced)] = distractor;
            if (replaced == p.correct) p.correct = 5;
        }
        // With the answer in elements 1 to 4, element 5 duplicates it, so only four are compared.
        // With the answer in 5, all five must differ, or the problem is drawn again.
        gAgeCheckCount = p.correct < 5 ? 4 : 5;
        if (std::set<std::string>(p.choices.begin() + 1, p.choices.begin() + 1 + gAgeCheckCount).size() !=
            size_t(gAgeCheckCount))
            continue;
        return p;
    }
}

} // namespace solving_word_problems

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace solving_word_problems;

// Prints each string with isPrint, starting wherever the cursor stands.
void Lines(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines)
        isPrint(line);
}

// ---- Concept screen ------------------------------------------------------------------------

void ScreenIntroduction() {
    LocateRC(3, 1);
    Lines({" In this lesson we'll practice solving", "simple word problems."});
    StepPause();
    LocateRC(6, 1);
    Lines({" As we do, we'll develop our ability", "to convert a problem stated in English",
           "into an equation which we can solve."});
    StepPause();
    PrintAt(10, 1, "Let's look at some examples.");
    StepPause();
}

// ---- Problems ------------------------------------------------------------------------------

void Generate() {
    gProblem = GenerateAgeProblem();
    Choices = gProblem.choices;
    CorrectChoice = gProblem.correct;
}

void Question() {
    LocateRC(6, 1);
    isPrint(gProblem.question);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    // The boxes start on row 9, below the question printed from row 6.
    PassRow = 9;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked derivation -----------------------------------------------------------------------

// A move of sp 100 that clears what it leaves, unless said otherwise.
void Move(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp = 100,
          MoveErase er = kErase) {
    Anim(rp, cp, wd, ht, dr, ds, sp, er);
}

// The rule on the top edge of row 16 that parts the explanation from the work area.
void LowerRule() {
    // A fine line across pixels 0 to 279 at pixel row 120.
    isDrawLineFine(0, 120, 279, 120);
}

// The strip of row 4, which carries the upper rule, sweeps down to row 15 and back, clearing
// the explanation area. The sweep's last row touches the lower rule's pixel row, so the rule
// is drawn again and the work area stays framed.
void ClearWorkArea() {
    // The step pause comes first, so the previous explanation stays on screen until the learner
    // moves on. The closing LocateRC puts the cursor where the next explanation begins.
    StepPause();
    Move(4, 1, 40, 1, kDown, 11, 0);
    Move(15, 1, 40, 1, kUp, 11, 0);
    LowerRule();
    LocateRC(6, 1);
}

std::string Bullet(const std::string& text) {
    return " " + kBullet + text;
}

void KeyPhrase(const std::string& first, const std::string& second, const std::string& q) {
    // 0 is times younger (types 0 and 4), 1 times older, 2 years younger and 3 years older.
    switch (gProblem.type % 4) {
    case 0:
        Lines({" In this case, the phrase 'times younger than' implies division. So, the         sentence "
               "really means that " +
                   first + "'s age",
               " equals " + second + "'s age divided by " + q + ".",
               " With this in mind we can finish trans-  lating the sentence. (Remember that in  algebra "
               "division can be shown as '/'.)"});
        break;
    case 1:
        Lines({" In this case, the phrase 'times older", " than' implies multiplication. So, the",
               " sentence really means that " + first + "'s age",
               " equals " + second + "'s age multiplied by " + q + ".",
               " With this in mind, we can finish trans-", " lating the sentence. (Remember that in",
               "algebra multiplication can be shown as  '" + std::string(1, char(glyph::Dot)) + "'.)"});
        break;
    case 2:
        Lines({" In this case, the phrase 'years younger", " than' implies subtraction. So, the",
               " sentence really means that " + first + "'s age",
               " equals " + second + "'s age minus " + q + "."});
        break;
    default:
        Lines({" In this case, the phrase 'years older   than' implies addition. So, the         sentence "
               "really "
               "means that " +
                   first + "'s age",
               " equals " + second + "'s age plus " + q + "."});
        break;
    }
    StepPause();
}

void WorkedDerivation() {
    const AgeProblem& p = gProblem;
    const int n1 = int(p.firstName.size()), n2 = int(p.secondName.size());
    const std::string a = StrNoBlank(p.age);
    const int la = int(a.size());
    // Two more than the length of the question's first sentence, which begins with a space. For "
    // Suzy is 3 times younger than Mary." (35 characters) it is 16 + 4 + 1 + 5 + 7 + 4 = 37; the
    // moves below measure from it to find the sentence's end.
    const int l1 =
        16 + n1 + int(p.quantity.size()) + int(p.kindWord.size()) + int(p.relationWord.size()) + n2;
    const std::string initial1(1, p.firstName[0]), initial2(1, p.secondName[0]);

    Question();
    StepPause();
    LocateRC(7, 1);
    Lines({"", "", ""});
    Lines({"   The key to solving word problems is", " translating the words in the problem",
           " into symbols and equations.  Once you", " have stated the problem in equation",
           " form, you can solve the equations and", " find the solution."});
    StepPause();
    LocateRC(17, 1);
    Lines(
        {"   Let's go through the steps in trans-", " lating the word problem into a set of", " equations."});
    StepPause();
    // Slides the question's two rows down 16, from row 6 to rows 22 and 23, as a working copy. The
    // top is then blanked and the question is reprinted at row 2 above the upper rule at pixel row
    // 31.
    Move(6, 2, 39, 2, kDown, 16, 10);
    for (int i = 1; i <= 4; ++i)
        PrintAt(i, 1, std::string(40, ' '));
    LocateRC(2, 1);
    isPrint(p.question);
    isDrawLineFine(0, 31, 279, 31);
    LowerRule();
    LocateRC(6, 1);
    Lines({Bullet(" First, express the important quan-"), " tities as variables. For example,", "",
           "     Let: " + initial1 + " stand for " + p.firstName + "'s age",
           "          " + initial2 + " stand for " + p.secondName + "'s age", ""});
    StepPause();

    // The initials take the place of the names in the first sentence.
    Move(22, 2, l1 - 3, 1, kUp, 5);
    Move(17, n1 + 2, 1, 1, kLeft, n1 - 1);
    Move(17, 2, 1, 1, kDown, 2);
    Move(19, 2, 1, 1, kRight, 2);
    Move(17, l1 - 1, 1, 1, kLeft, n2);
    Move(17, l1 - 2 - n2, 1, 1, kDown, 2);
    ClearWorkArea();
    Lines({Bullet(" Next, to write equations, you can"), " usually look for the word 'is' and",
           " substitute an equals sign for it."});
    StepPause();
    Move(17, n1 + 3, 2, 1, kDown, 2);
    PrintAt(19, n1 + 5, "=");
    Move(19, n1 + 5, 1, 1, kLeft, 2);
    ClearWorkArea();
    Lines({Bullet(" Next, look for key words that can be"), " easily translated into formulas."});
    ClearWorkArea();
    KeyPhrase(p.firstName, p.secondName, p.quantity);

    // The right side from the rest of the first sentence.
    static const std::string kSigns[4] = {"/", std::string(1, char(glyph::Dot)), "-", "+"};
    // Indexed like KeyPhrase, so the sign is the one just explained: /, dot, - or +.
    const std::string& sign = kSigns[p.type % 4];
    // relationWord is "younger" (7 letters) for even types and "older" (5) for odd ones, so the
    // two branches move cells by different distances.
    if (p.type % 2 == 0) {
        Move(17, n1 + 6, 1, 1, kDown, 4);
        Move(19, n1 + 27, 1, 1, kLeft, 21);
        PrintAt(17, n1 + 26, sign);
        Move(17, n1 + 26, 1, 1, kLeft, 18);
        Move(17, n1 + 8, 1, 1, kDown, 2);
        Move(21, n1 + 6, 1, 1, kRight, 4);
        Move(21, n1 + 10, 1, 1, kUp, 2);
    } else {
        Move(17, n1 + 6, 1, 1, kDown, 2);
        Move(19, n1 + 25, 1, 1, kLeft, 15);
        PrintAt(17, n1 + 26, sign);
        Move(17, n1 + 26, 1, 1, kLeft, 18);
        Move(17, n1 + 8, 1, 1, kDown, 2);
    }
    Move(19, 4, 11, 1, kUp, 2);
    ClearWorkArea();
    Lines({" The second sentence says: \"" + p.secondName + "'s age",
           " is " + a + "\".  This means that the variable", " " + initial2 + " has the value " + a + "."});
    StepPause();

    // The known age becomes an equation on row 19.
    PrintAt(22, 1, std::string(40, ' '));
    LocateRC(23, n2 + la + 12);
    isPrints(" ");
    const int one = 1;
    // With the four-letter names that FillAgeNames sets, n1is4 and n2is4 are 1, n1is3 is 0 and h
    // is 6.
    const int n1is3 = n1 == 3 ? one : 0, n1is4 = n1 == 4 ? one : 0, n2is4 = n2 == 4 ? one : 0;
    const int h = 6 + (n1 == 3 && n2 == 4 ? 1 : 0) - (n1 == 4 && n2 == 3 ? 1 : 0);
    Move(23, 2, n2 + la + 10, 1, kUp, 2);
    Move(21, n2 + 8, 1, 1, kLeft, n2 + 5);
    Move(21, 2, 1, 1, kRight, 2);
    Move(21, 4, 1, 1, kUp, 2);
    Move(21, n2 + 9, 2, 1, kLeft, 5 + n2is4 + n1is3);
    Move(21, 6 + n1is4, 2, 1, kUp, 2);
    PrintAt(19, 8 + n1is4, "=");
    Move(19, 8 + n1is4, 2, 1, kLeft, 2);
    Move(21, n2 + 12, la, 1, kLeft, h);
    Move(21, 9 + n1is4, la, 1, kUp, 2);
    ClearWorkArea();
    Lines({" The last sentence tells us what we are  trying to solve for.  In this case, we  are trying to "
           "find " +
               p.firstName + "'s age.",
           "", " Now we can solve the problem by         substituting the value for the",
           " variable " + initial2 + " into the equation."});
    StepPause();

    // The known age is substituted into the equation of row 17.
    LocateRC(23, 17);
    isPrints(std::string(23, ' '));
    // The age is copied up from row 19 to row 18, moved right 4 columns for the older types, then
    // moved up into the equation on row 17, erasing as it goes.
    Move(19, 10, 2, 1, kUp, 1, 200, kCopy);
    const int shift = p.type % 2 == 0 ? 0 : 4;
    if (shift != 0) Move(18, 10, 2, 1, kRight, shift, 200, kErase);
    Move(18, 10 + shift, 2, 1, kUp, 1, 200, kErase);
    ClearWorkArea();
    Lines({" We've now solved the problem.  We find", "the answer to be:", ""});
    // Centres the answer near column 17 using half the length of choices[5], which holds the right
    // text in every outcome.
    LocateRC(9, 17 - double(p.choices[5].size()) / 2);
    isPrint(initial1 + "  =  " + p.choices[5]);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Solving Word Problems";
    s.screens = {ScreenIntroduction};
    s.setUp = FillAgeNames;
    s.generate = Generate;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedDerivation;
    s.problemHeadingRow = 1.8;
    s.exampleHeadingRow = 1.8;
    return s;
}();

} // namespace

void SolvingWordProblemsLesson() {
    RunLessonPass(kScript);
}

std::string solving_word_problems::DescribeProblem() {
    // The question carries both names, the quantity and the age, so its text alone identifies the
    // problem.
    return gProblem.question;
}

void solving_word_problems::ResetState() {
    // This also empties gAgeNames, so FillAgeNames must run again before another problem is drawn.
    state = State();
}
