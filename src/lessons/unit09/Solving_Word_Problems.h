#pragma once
// Age word problems ("Jill is 3 years younger than Dave.  Dave's age is 12.  What is Jill's
// age?") turned into an equation and solved by substituting the known age. The problem, its
// question and its choices are plain arithmetic here, testable on their own.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screen, one example or explanation, or one problem).
void SolvingWordProblemsLesson();

namespace solving_word_problems {

// Entries 1 to 6: four-letter names with six different initials.
extern std::array<std::string, 7>& gAgeNames;
// How many leading choices are compared for duplicates: 4, or 5 when "None of the above" is
// the right answer.
extern int16_t& gAgeCheckCount;

struct AgeProblem {
    std::string firstName, secondName;  // whose age is asked, whose age is given
    int16_t type = 0;                   // 0 to 7: kind Int(t / 2), t mod 4 the relation
    char letter = 'A';                  // the quantity of types 0 to 3
    int32_t multiplier = 0;             // the quantity m of types 4 to 7
    int32_t age = 0;                    // the known age of the second person
    std::string quantity;               // the letter or m as text
    std::string kindWord, relationWord; // "times"/"years", "younger"/"older"
    std::string question;               // two sentences joined by a carriage return
    ChoiceTexts choices;                // 5 holds the right answer's text
    int16_t correct = 1;
};

// The problem of the current pass.
extern AgeProblem& gProblem;

void FillAgeNames();
// Draws a problem; redraws while two compared choices are equal.
AgeProblem GenerateAgeProblem();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace solving_word_problems
