#pragma once
// Subtracting Fractions and Mixed Numbers: the difference of two mixed numbers whose fractions
// have different denominators, the first fraction and the first whole part being the larger, so
// that no regrouping is needed. This header holds the lesson's arithmetic (the problem generator,
// the reduction over the prime table, the worked difference and the answer candidates) as plain
// functions over the program-wide random generator, so that a seed always rebuilds the same
// problem and the same choices.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lesson procedure: one pass.
void SubtractingFractionsAndMixedNumbersLesson();

namespace subtracting_mixed {

// Whole1 N1/D1 - Whole2 N2/D2.
struct MixedProblem {
    int32_t N1 = 0, D1 = 1, Whole1 = 0;
    int32_t N2 = 0, D2 = 1, Whole2 = 0;
};

// A fraction reduced in place by the primes of the table, in order; cancelled lists every prime
// divided out (a prime that divides several times appears that often). A zero numerator gives
// the denominator 1 and nothing cancelled.
struct Reduction {
    int32_t num = 0;
    int32_t den = 1;
    std::vector<int32_t> cancelled;
};
Reduction ReduceByTable(int32_t num, int32_t den);

// Draws until the problem is one the lesson poses: Whole1 > Whole2, N1/D1 > N2/D2 by at least
// 0.01, both fractions in lowest terms with different denominators.
MixedProblem GenerateProblem();

// The worked solution's numbers: both fractions over the least common denominator, their
// difference, that difference reduced, and the whole part of the answer.
struct WorkedDifference {
    int32_t LCD = 1;
    int32_t NewNum1 = 0, NewNum2 = 0;
    int32_t Difference = 0;
    Reduction reduced;           // Difference / LCD in lowest terms
    bool showsReduction = false; // the unreduced difference is followed by "=" and the reduced one
    int32_t Whole = 0;           // Whole1 - Whole2
};
WorkedDifference WorkDifference(const MixedProblem& p);

// One answer candidate as an improper fraction in lowest terms.
struct Candidate {
    int32_t num = 0;
    int32_t den = 1;
    bool operator==(const Candidate&) const = default;
};

// The improper fraction of the mixed number whole num/den: whole * den + num over den.
Candidate WithWhole(int32_t num, int32_t den, int32_t whole);

// Candidates 1 (the correct difference) to 4 in entries 1 to 4, and the order of the answer
// boxes: box k shows candidate order[k] for k = 1 to 4, box 5 ("None of the above") has 5.
struct AnswerChoices {
    std::array<Candidate, 5> candidates{};
    std::array<int16_t, 6> order{};
};
AnswerChoices BuildChoices(const MixedProblem& p);

// Where one mixed number of the problem line goes, its numerator's row being r and its first
// column c (the whole part's cell): numerator and denominator centred over the wider of the two
// (half columns allowed), the bar under the numerator, the trailing text one column after the
// fraction. wholeText is "?" for a negative whole part and empty for zero.
struct TermLayout {
    double numCol = 0, wholeCol = 0, denCol = 0;
    double barFrom = 0, barTo = 0;
    double textCol = 0; // where the trailing text starts (NoBar: the blank before it)
    std::string num, whole, den, text;
    double nextCol = 0; // PrintCol for the next term
};
TermLayout LayoutTerm(double c, int32_t whole, int32_t num, int32_t den, const std::string& trailing,
                      bool noBar);
// Draws a laid-out term with its numerator on row r: digits, the bar (unless noBar) and the text.
void PrintTerm(double r, const TermLayout& t, bool noBar);

// The five answer boxes of a mixed-number problem: the layout (three boxes over two), then boxes 1
// to 4 each showing candidate order[k] as a mixed number and box 5 "None of the above". Shared with
// the adding lesson, whose boxes look the same.
void MixedChoiceBoxLayout();
void FillMixedChoiceBoxes(const AnswerChoices& a);

// "w n/d" of an improper fraction whose fractional part is not zero.
std::string MixedText(const Candidate& c);
} // namespace subtracting_mixed
