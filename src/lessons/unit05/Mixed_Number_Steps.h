#pragma once
// The steps the two Unit 5 mixed-number lessons share: the concept screen of rules, whose first
// rule (change the mixed numbers to improper fractions) every operation starts with, and the
// working that turns a mixed number's parts into the improper numerator.
#include <cstdint>
#include <string>
#include <vector>

namespace mixed_number_steps {

// A rule of the box: its lines on rows row, row + 1, ...
struct Rule {
    double row;
    std::vector<std::string> lines;
};

struct RulesScreen {
    std::string intro;       // what the lesson practises, wrapped from row 3
    std::string heading;     // the box's first line
    double boxBottom;        // the box's last row
    std::vector<Rule> after; // the rules after the first
    double examplesRow;      // the row of the line that leads to the examples
};

// The intro, "Here are the rules:", the yellow box with its heading and the first rule, the
// rules after it, and "Now let's look at some examples."; a pause after each.
void ShowRules(const RulesScreen& screen);

// Works out whole n/d's improper numerator on row: " d . whole = P" and P slides to column 2,
// then " P + n = N" and N slides to column 2; a pause before each slide and between the two.
// Returns N.
int32_t WorkImproperNumerator(double row, int32_t whole, int32_t n, int32_t d);

} // namespace mixed_number_steps
