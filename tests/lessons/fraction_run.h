#pragma once
// The student runs the fraction lessons' own tests are made of: the concept screens, one worked
// example, a practice problem answered right, one answered wrong and tried again, and its
// explanation; the same short of answering; and worked examples of chosen seeds. What the
// student saw is returned for the lesson's own checks.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"

#include <array>
#include <string>
#include <vector>

namespace fractionrun {

using namespace frametest;

struct PracticeSeen {
    std::vector<std::string> conceptPauses; // the panel at each concept pause
    std::string example;                    // the panel at the worked example's last pause
    std::string exampleMessages;            // the wiper-box messages of the example, joined by "|"
    std::array<std::string, 6> boxes;       // the answer boxes of the first practice problem
    std::string answered, retried;          // the problem answered wrong, and tried again
    ChoiceOrder answeredOrder{}, retriedOrder{};
    std::string explained; // the explanation's panel at its last pause
    // Rows 5 to 7 of the panel (the problem line) when the problem was answered wrong, and at
    // the explanation's first pause.
    std::string answeredLine, explainedLine;
    bool finished = false;
};

inline std::string ProblemLine() {
    return lessontest::PanelRow(5) + "\n" + lessontest::PanelRow(6) + "\n" + lessontest::PanelRow(7);
}

inline std::string BoxText(int k) {
    std::string s;
    for (const auto& run : frmPR->picAnswer[k].transcript())
        s += run.text + "|";
    return s;
}

// Concept screens, one example (No to another), practice right, wrong, again, explanation, leave.
// `name` prefixes the grabs saved when CALVEXA_SAVE_SCREENS is set.
inline PracticeSeen RunPractice(void (*lesson)(), const std::string& name) {
    PracticeSeen seen;
    std::string lastMessage;
    int examplePauses = 0;
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode != 9) return true;
            if (AtPause()) {
                seen.conceptPauses.push_back(PanelText());
                SavePanel(name + "_concept" + std::to_string(gScreenNumber) + "_" +
                          std::to_string(seen.conceptPauses.size()));
            }
            return false;
        }))
        .then(ContinueUntil([&] {
            if (!platform::openBox()) {
                if (AtPause()) {
                    seen.example = PanelText();
                    const std::string m = lessontest::Message();
                    if (!m.empty() && m != lastMessage) seen.exampleMessages += m + "|";
                    lastMessage = m;
                    SaveWindow(name + "_example" + std::to_string(++examplePauses));
                }
                return false;
            }
            return true;
        }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            SaveWindow(name + "_problem");
            for (int k = 1; k <= 5; ++k)
                seen.boxes[size_t(k)] = BoxText(k);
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
            if (AtPause()) {
                if (seen.explained.empty()) seen.explainedLine = ProblemLine();
                seen.explained = PanelText();
                SavePanel(name + "_explained");
            }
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
struct TaughtSeen {
    std::vector<std::string> conceptPauses; // the panel at each concept pause
    std::string example;                    // the panel at the worked example's last pause
    std::string exampleMessages;            // the wiper-box messages of the example, joined by "|"
    std::array<std::string, 6> boxes;       // the answer boxes of the practice problem
    std::string explained;                  // the explanation's panel at its last pause
    // Rows 5 to 7 of the panel (the problem line) in practice, and at the explanation's first
    // pause.
    std::string posedLine, explainedLine;
    bool finished = false;
};

inline TaughtSeen RunTaught(void (*lesson)(), const std::string& name) {
    TaughtSeen seen;
    const bool screens = lessontest::RunConceptScreensIntoTheExamples(lesson, [&] {
        seen.conceptPauses.push_back(PanelText());
        SavePanel(name + "_concept" + std::to_string(gScreenNumber) + "_" +
                  std::to_string(seen.conceptPauses.size()));
    });
    ResetWorld();
    std::string lastMessage;
    int examplePauses = 0;
    const bool example = lessontest::RunWorkedExample(lesson, 1, [&] {
        seen.example = PanelText();
        const std::string m = lessontest::Message();
        if (!m.empty() && m != lastMessage) seen.exampleMessages += m + "|";
        lastMessage = m;
        SaveWindow(name + "_example" + std::to_string(++examplePauses));
    });
    ResetWorld();
    const bool posed = lessontest::RunPracticeProblem(lesson, 1234, [&] {
        SaveWindow(name + "_problem");
        for (int k = 1; k <= 5; ++k)
            seen.boxes[size_t(k)] = BoxText(k);
        seen.posedLine = ProblemLine();
    });
    ResetWorld();
    const bool explained = lessontest::RunExplanation(lesson, 1234, [&] {
        if (seen.explained.empty()) seen.explainedLine = ProblemLine();
        seen.explained = PanelText();
        SavePanel(name + "_explained");
    });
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

} // namespace fractionrun
