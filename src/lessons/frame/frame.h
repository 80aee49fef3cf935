#pragma once
// The one lesson frame. A lesson is a LessonScript: its title, its concept screens and the
// hooks of its examples and problems. RunLessonPass runs one pass of it (the concept screens
// from gScreenNumber on, one worked example or explanation, or one multiple-choice problem)
// and returns to RunLesson, leaving gNavRequest = 1 (call again) or gReturnToMenu = 1.
//
// A pause or answer wait that sees a restart or leave request, and a BEGIN/END button at a
// pause, end the pass by throwing PassEnd; the frame catches it and runs the exit steps, so
// a lesson's hooks read as straight scripts with no check after each step.
//
// Usage in a lesson file:
//   const LessonScript kScript = [] { LessonScript s; s.title = "Place Value"; ...; return s; }();
//   void PlaceValueLesson() { RunLessonPass(kScript); }
#include "engine/draw/choices.h"
#include "engine/moves.h"
#include "platform/color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How a pass ends early: thrown by the frame's pauses, caught only by RunLessonPass.
struct PassEnd {
    enum class Kind {
        Leave,      // LeaveLesson: ReleaseCtrl, then return
        Now,        // a test's end: return at once (gNavRequest already 1)
        ExampleEnd, // an END button: skip the remaining steps of the example or explanation
    };
    Kind kind = Kind::Leave;
};

// How the heading of an example or a problem pass is printed.
enum class HeadingStyle {
    Boxed, // PrintProblemHeading: the blue title in the light-cyan rounded box
    Plain, // PrintProblemHeadingPlain in LessonScript::plainHeadingColour
    Own,   // the lesson prints its own heading (in its generator or worked-solution hook)
};

using LessonStep = std::function<void()>;

struct LessonScript {
    std::string title;
    // Concept screens 1..n, each a script of steps ending in StepPause. Each is entered through
    // BeginScreen by the frame, so a screen starts drawing on a fresh panel.
    std::vector<LessonStep> screens;

    // Entry step 5: fills the lesson's tables; runs before SetActivityMode and may draw random
    // numbers freely.
    LessonStep setUp;
    // Runs right after SetActivityMode, before the dispatch (a set-up that must follow it).
    LessonStep afterActivity;

    // Draws the problem; first consumer of random numbers in both the problem and the example
    // pass.
    LessonStep generate;
    // Fills Choices and CorrectChoice (and may set choiceMode); problem pass only.
    LessonStep buildChoices;
    // Prints the problem and its question under the heading; problem pass only.
    LessonStep question;
    // Sets choiceMode and PassRow (answer area row) and calls picAnswerSetParameters.
    LessonStep boxLayout;
    // Lessons that fill their own answer boxes: called instead of picAnswerShowChoices after
    // boxLayout; must set gChoiceCount, call picAnswerPrepare, print into the boxes and fill
    // Order. The answer wait then starts at PassRow + 6.
    LessonStep fillOwnBoxes;
    // Replaces generate .. AnswerProblem of the problem pass entirely, for a lesson whose
    // problem pass interleaves steps with the answer cycle; it must call AnswerProblem (or
    // AnswerAwait) itself. The frame still prints the heading before and judges the end after.
    LessonStep problemBody;
    // The worked example or explanation after the heading and generate: the question and the
    // solution in steps, each ending in StepPause.
    LessonStep workedSolution;

    // Options.
    int16_t smallArrowHeads = 0;   // -1: gSmallArrowHeads = -1 at entry
    int16_t rulesAndReminders = 0; // -1: gHasRulesAndReminders = -1 at entry (the rules toggle)
    // -1: the lesson clears gFirstParagraph itself where its screens say, and a screen that never
    // clears it keeps BACK going to the screen before from any of its pauses. 0: the first pause
    // of every screen clears it.
    int16_t ownFirstParagraph = 0;
    double problemHeadingRow = 2; // row of the heading in the problem pass
    double exampleHeadingRow = 2; // row of the heading in the example pass
    double headingOffset = 0;     // rows the boxed heading of both passes stands lower
    HeadingStyle problemHeading = HeadingStyle::Boxed;
    HeadingStyle exampleHeading = HeadingStyle::Boxed;
    platform::Color plainHeadingColour = platform::vbCyan;
};

// One pass of the lesson. Called by the lesson procedure registered for its key.
void RunLessonPass(const LessonScript& script);

// ---- Pass-local working variables (reset at every entry) -------------------------------------
// The current row and column of LocateRC, AnimSigned and AnswerProblem (fractions allowed).
extern double& PassRow;
extern double& PassCol;
// The answer state of AnswerProblem.
extern ChoiceMode& choiceMode;
extern ChoiceTexts& Choices;
extern ChoiceOrder& Order;
extern int16_t& CorrectChoice;
extern int16_t& StudentChoice;
// The reply of AskAnotherExample: 1 Yes, 2 No.
extern int16_t& AnotherExampleReply;

// ---- Local subroutines of every lesson --------------------------------------------------------
// The pause protocol's wait; throws PassEnd on a restart or leave request.
void WaitContinue();
// Locate at PassRow, PassCol.
void LocateRC();
// Locate at row, col and remember them as the current position.
void LocateRC(double row, double col);
// Locate at row, col (remembered as the current position), then isPrint of text.
void PrintAt(double row, double col, const std::string& text);
// Locate at row, col, then WordWrap of text (markup allowed).
void WrapAt(double row, double col, const std::string& text);
// Header with gLessonTitle: a fresh screen.
void NewScreen();
// Starts concept screen n: gScreenNumber = n, gFirstParagraph = 1, NewScreen. The frame calls
// it before each screen hook; a lesson need not.
void BeginScreen(int16_t n);
// The pause after every step; BEGIN and END buttons leave the step through PassEnd.
void StepPause();
// Shows the choices (picAnswerShowChoices at PassRow) and waits for and judges the answer; in
// a test review shows the review window instead.
void AnswerProblem();
// The answer cycle from its review test on, for lessons that filled the boxes themselves.
void AnswerAwait();
// The options dialog without a verdict.
void OfferOptions();
// "Would you like to see another example?" Yes/No; sets and returns AnotherExampleReply.
int16_t AskAnotherExample();
// Anim at PassRow, PassCol; a negative distance moves the opposite way.
void AnimSigned(double wd, double ht, MoveDirection dr, double ds, double sp, MoveErase er);
// A fresh problem seed and a reseed from it in the middle of a pass (a lesson that rejects
// a drawn problem and must still rebuild the same one from the kept seed later).
void ReseedWithNewProblem();

// ---- Exits, for hooks that end the pass themselves (each throws PassEnd) ---------------------
[[noreturn]] void LeaveLesson();
[[noreturn]] void ToExamples();
[[noreturn]] void ToPractice();

// ---- Test-window services the frame shows modally ---------------------------------------------
void ShowLessonTestResults();
void ShowTestProbReview();

// Puts the frame's own variables back to their start values.
void ResetFrameState();
