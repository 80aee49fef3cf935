// The student's road between the windows, timed on the real clock of this process: from the
// Start Lesson click to the lesson's first pause (the lesson window built, shown and its first
// screen drawn), and from Esc at that pause back to the menu (the lesson window gone). Also the
// resident memory with the lesson window open, the processor time a pause uses while it
// waits two seconds for the student, and the resident memory over a school day: 20 passes over
// every lesson of the menu, each opened and left at its first pause. Not pass/fail: run by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_bench_transitions
// The lesson's own delays run on the virtual clock, so the figures are the program's own work.
#include "engine/globals.h"
#include "links.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "records/frmLogin.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Resident set size of this process in megabytes.
double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

bool pauseHasBegun() {
    return frmPR.isLoaded() && gFormActive == 1 && gContinue == 0;
}

void pressEsc() {
    int16_t esc = 27;
    frmPR->handleKeyPress(esc);
}

// Closes whatever opens before the log-in window, then skips the log-in.
void skipLogin() {
    platform::setPumpHook([] {
        platform::Form* active = platform::activeForm();
        if (!active) return;
        if (frmLogin.isLoaded() && active == &*frmLogin && frmLogin->Visible())
            frmLogin->cmdSkip.click();
        else
            platform::Unload(*active);
    });
    frmMenu->Show();
    platform::setPumpHook({});
}

// One run of the first lesson from the menu; `atPause` runs once at the first pause and must
// leave the lesson.
void runFirstLesson(const std::function<void()>& atPause) {
    frmMenu->lstChapter.setListIndex(0);
    frmMenu->lstLesson.setListIndex(0);
    bool acted = false;
    platform::setPumpHook([&] {
        if (acted || !pauseHasBegun()) return;
        acted = true;
        atPause();
    });
    frmMenu->cmdStart.click();
    platform::setPumpHook({});
    // Outside an event loop the unloaded lesson window waits for this to be destroyed.
    platform::collectUnloadedForms();
}

void BM_MenuToLesson(benchmark::State& state) {
    for (auto _ : state) {
        Clock::time_point t1;
        const Clock::time_point t0 = Clock::now();
        runFirstLesson([&] {
            t1 = Clock::now();
            pressEsc();
        });
        state.SetIterationTime(seconds(t0, t1));
    }
}
BENCHMARK(BM_MenuToLesson)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LessonToMenu(benchmark::State& state) {
    for (auto _ : state) {
        Clock::time_point t0;
        runFirstLesson([&] {
            t0 = Clock::now();
            pressEsc();
        });
        state.SetIterationTime(seconds(t0, Clock::now()));
    }
}
BENCHMARK(BM_LessonToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// At the first pause of a lesson: the resident memory, then two seconds of waiting for the
// student on the real clock, with no scripted student (the pause blocks on events), ended by
// a timer that presses Esc.
void BM_PauseIdle(benchmark::State& state) {
    for (auto _ : state) {
        double rss = 0, cpu0 = 0, cpu = 0;
        runFirstLesson([&] {
            rss = residentMb();
            platform::setPumpHook({});
            platform::useRealClock();
            cpu0 = processCpuSeconds();
            QTimer::singleShot(2000, [&] {
                cpu = processCpuSeconds() - cpu0;
                pressEsc();
            });
        });
        platform::useVirtualClock({2009, 10, 14, 9, 0, 0});
        state.counters["rss_mb_lesson_open"] = rss;
        state.counters["idle_cpu_percent"] = 100.0 * cpu / 2.0;
    }
}
BENCHMARK(BM_PauseIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opens every lesson of every unit from the menu (not the unit tests, which open with a window of
// their own) and leaves it at its first pause: each opening builds the lesson window anew.
void passOverEveryLesson() {
    for (int unit = 0; unit < frmMenu->lstChapter.ListCount(); ++unit) {
        frmMenu->lstChapter.setListIndex(unit);
        for (int lesson = 0; lesson < frmMenu->lstLesson.ListCount(); ++lesson) {
            if (frmMenu->lstLesson.List(lesson) == "Unit Test") continue;
            frmMenu->lstLesson.setListIndex(lesson);
            bool left = false;
            platform::setPumpHook([&] {
                if (left || !pauseHasBegun()) return;
                left = true;
                pressEsc();
            });
            frmMenu->cmdStart.click();
            platform::setPumpHook({});
            platform::collectUnloadedForms();
        }
    }
}

// The resident memory after the first of 20 passes over every lesson and after the last: it stays
// flat when nothing a lesson window builds outlives the window.
void BM_SchoolDayMemory(benchmark::State& state) {
    constexpr int kPasses = 20;
    for (auto _ : state) {
        passOverEveryLesson();
        const double first = residentMb();
        for (int pass = 2; pass <= kPasses; ++pass)
            passOverEveryLesson();
        const double last = residentMb();
        state.counters["rss_mb_pass_1"] = first;
        state.counters["rss_mb_pass_20"] = last;
        state.counters["rss_mb_per_pass"] = (last - first) / (kPasses - 1);
    }
}
BENCHMARK(BM_SchoolDayMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    InstallLayerLinks();
    QApplication app(argc, argv);
    platform::useVirtualClock({2009, 10, 14, 9, 0, 0});
    platform::screen().widthPx = 1280;
    platform::screen().dpi = 96;
    gversion = 2;
    skipLogin();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
