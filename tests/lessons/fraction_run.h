#pragma once
// The student runs the fraction lessons' own tests are made of: the concept screens, one worked
// example, a practice problem answered right, one answered wrong and tried again, and its
// explanation; the same short of answering; and worked examples of chosen seeds. What the
// student saw is returned for the lesson's own checks.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "support/captions.h"

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fractionrun {

using namespace frametest;

// What both runs read: the concept screens, a worked example, the boxes of a practice problem
// and its explanation.
struct LessonSeen {
    std::vector<std::string> conceptPauses; // the panel at each concept pause
    std::string example;                    // the panel at the worked example's last pause
    std::string exampleMessages;            // the wiper-box messages of the example, joined by "|"
    std::array<std::string, 6> boxes;       // the answer boxes of the practice problem
    std::string explained;                  // the explanation's panel at its last pause
    std::string explainedLine;              // rows 5 to 7 at the explanation's first pause
    // Captions of the lesson window cut off or touching the edge of their box, at any pause of
    // the example or the explanation.
    std::set<std::string> captionFaults;
    bool finished = false;
};

struct PracticeSeen : LessonSeen {
    std::string answered, retried; // the problem answered wrong, and tried again
    ChoiceOrder answeredOrder{}, retriedOrder{};
    std::string answeredLine; // rows 5 to 7 (the problem line) when answered wrong
};

inline void NoteCaptionFaults(LessonSeen& seen) {
    for (const std::string& c : testsupport::clippedCaptions(frmPR->window()))
        seen.captionFaults.insert(c);
}

inline std::string ProblemLine() {
    return lessontest::PanelRow(5) + "\n" + lessontest::PanelRow(6) + "\n" + lessontest::PanelRow(7);
}

inline std::string BoxText(int k) {
    std::string s;
    for (const auto& run : frmPR->picAnswer[k].transcript())
        s += run.text + "|";
    return s;
}

// Reads a concept pause into seen, saved as <name>_concept<screen>_<n>.
inline void ReadConceptPause(LessonSeen& seen, const std::string& name) {
    seen.conceptPauses.push_back(PanelText());
    SavePanel(name + "_concept" + std::to_string(gScreenNumber) + "_" +
              std::to_string(seen.conceptPauses.size()));
}

// Reads the pauses of a worked example into seen: the panel and each new wiper-box message,
// saved as <name>_example<n>. It counts the pauses, so the script calls this one reader by
// reference (a script's steps are copied).
class ExampleReader {
  public:
    ExampleReader(LessonSeen& seen, std::string name) : seen_(seen), name_(std::move(name)) {}
    void operator()() {
        seen_.example = PanelText();
        const std::string m = lessontest::Message();
        if (!m.empty() && m != lastMessage_) seen_.exampleMessages += m + "|";
        lastMessage_ = m;
        NoteCaptionFaults(seen_);
        SaveWindow(name_ + "_example" + std::to_string(++pauses_));
    }

  private:
    LessonSeen& seen_;
    std::string name_, lastMessage_;
    int pauses_ = 0;
};

// Reads the boxes of the practice problem shown now, saved as <name>_problem.
inline void ReadBoxes(LessonSeen& seen, const std::string& name) {
    SaveWindow(name + "_problem");
    for (int k = 1; k <= 5; ++k)
        seen.boxes[size_t(k)] = BoxText(k);
}

// Reads a pause of the explanation: its first problem line and its last panel, saved as
// <name>_explained (the whole window as <name>_explained_window).
inline void ReadExplanationPause(LessonSeen& seen, const std::string& name) {
    if (seen.explained.empty()) seen.explainedLine = ProblemLine();
    seen.explained = PanelText();
    NoteCaptionFaults(seen);
    SavePanel(name + "_explained");
    SaveWindow(name + "_explained_window");
}

// Concept screens, one example (No to another), practice right, wrong, again, explanation, leave.
// `name` prefixes the grabs saved when CALVEXA_SAVE_SCREENS is set.
inline PracticeSeen RunPractice(void (*lesson)(), const std::string& name) {
    PracticeSeen seen;
    ExampleReader readExample(seen, name);
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode != 9) return true;
            if (AtPause()) ReadConceptPause(seen, name);
            return false;
        }))
        .then(ContinueUntil([&] {
            if (platform::openBox()) return true;
            if (AtPause()) readExample();
            return false;
        }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            ReadBoxes(seen, name);
            return CorrectBox();
        }))
        .then(ChooseMode(2))
        .then(ClickBox([&] {
            seen.answered = PanelText();
            seen.answeredLine = ProblemLine();
            seen.answeredOrder = Order;
            return WrongBox();
        }))
        .then(ChooseMode(1))
        .then(ClickBox([&] {
            seen.retried = PanelText();
            seen.retriedOrder = Order;
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([&] {
            if (Showing(frmCorrect)) return true;
            if (AtPause()) ReadExplanationPause(seen, name);
            return false;
        }))
        .then(ChooseMode(5));
    RunPasses(lesson, 20);
    seen.finished = student.done();
    return seen;
}

// What the student meets of a lesson short of answering: the concept screens, the worked example
// of seed 1, and the practice problem of seed 1234 with its boxes and its explanation, each run
// in a fresh world. `name` prefixes the grabs saved when CALVEXA_SAVE_SCREENS is set.
struct TaughtSeen : LessonSeen {
    std::string posedLine; // rows 5 to 7 (the problem line) in practice
};

inline TaughtSeen RunTaught(void (*lesson)(), const std::string& name) {
    TaughtSeen seen;
    const bool screens =
        lessontest::RunConceptScreensIntoTheExamples(lesson, [&] { ReadConceptPause(seen, name); });
    ResetWorld();
    ExampleReader readExample(seen, name);
    const bool example = lessontest::RunWorkedExample(lesson, 1, [&] { readExample(); });
    ResetWorld();
    const bool posed = lessontest::RunPracticeProblem(lesson, 1234, [&] {
        ReadBoxes(seen, name);
        seen.posedLine = ProblemLine();
    });
    ResetWorld();
    const bool explained =
        lessontest::RunExplanation(lesson, 1234, [&] { ReadExplanationPause(seen, name); });
    seen.finished = screens && example && posed && explained;
    return seen;
}

// The worked example of each seed, read at its end: the panel's non-blank text runs joined by
// "|". read runs there too, for lesson numbers the caller keeps.
inline std::vector<std::string> WorkedLines(void (*lesson)(), std::initializer_list<int16_t> seeds,
                                            std::function<void()> read = {}) {
    std::vector<std::string> lines;
    testsupport::ScriptedStudent student;
    student.then(AtNextPause([] { frmPR->picNav[kActivityExamples].click(); }));
    for (int16_t seed : seeds) {
        student.then(ExampleOfSeed(seed)).then(ContinueUntil([&] {
            if (!platform::openBox()) return false;
            std::string line;
            for (const auto& run : frmPR->pnlLesson.transcript())
                if (run.text.find_first_not_of(' ') != std::string::npos) line += run.text + "|";
            lines.push_back(line);
            if (read) read();
            return true;
        }));
        student.answer(platform::vbYes);
    }
    student.then(LeaveAtPause());
    RunPasses(lesson, int(seeds.size()) * 3 + 10);
    return lines;
}

// The whole numbers of the worked example of seed 17 on `row`, each checked clear of its bar and
// of the sign before it: those of the problem line at the first pause, and the worked answer's
// whole part at the end. `name` prefixes the panels saved when CALVEXA_SAVE_SCREENS is set.
struct WholesChecked {
    int line = 0;   // whole numbers checked on the problem line
    int answer = 0; // whole parts checked in the worked answer
    bool finished = false;
};

inline WholesChecked CheckWorkedWholeNumbers(void (*lesson)(), double row, const std::string& name) {
    WholesChecked seen;
    bool first = true;
    testsupport::ScriptedStudent student;
    student.then(AtNextPause([] { frmPR->picNav[kActivityExamples].click(); }));
    student.then(ExampleOfSeed(17))
        .then(ContinueUntil(
            [&] {
                if (!platform::openBox()) return false;
                SavePanel(name + "_worked");
                seen.answer = lessontest::ExpectWholeNumbersClear(frmPR->pnlLesson.image(), row, true);
                return true;
            },
            [&] {
                if (!std::exchange(first, false)) return;
                SavePanel(name + "_problem_line");
                seen.line = lessontest::ExpectWholeNumbersClear(frmPR->pnlLesson.image(), row);
            }));
    student.answer(platform::vbYes);
    student.then(LeaveAtPause());
    RunPasses(lesson, 10);
    seen.finished = student.done();
    return seen;
}

} // namespace fractionrun
