// Lesson-engine figures: a full panel of lesson text through the glyph writer, and animation
// steps. Animations run on the virtual clock, so that a step costs only its own work: the copy,
// the strip, the refresh and one round of the event pump (the wait itself is free). Reported
// per pixel step (per_step) with the number of times the panel reached the screen per step
// (paints_per_step), on a lesson panel full of text. Not pass/fail: run by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_bench_engine
#include "engine/draw/anim.h"
#include "engine/globals.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/timing.h"
#include "links.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "shell/frmPR.h"

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Counts the paint events of the lesson panel's widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

PaintCounter* gPaints = nullptr;

// 23 rows of 40 cells of lesson text, the busiest panel a move can cross.
void printLines() {
    for (int row = 2; row <= 24; ++row) {
        Locate(row, 1);
        std::string line;
        for (int col = 0; col < 40; ++col)
            line += char('a' + (row + col) % 26);
        isTextOut(line);
    }
}

void fillPanel() {
    frmPR->pnlLesson.Cls();
    printLines();
    frmPR->pnlLesson.Refresh();
    platform::DoEvents();
}

// One move per iteration; `steps` pixel steps each.
void BM_Move(benchmark::State& state, const std::function<void()>& move, int steps) {
    fillPanel();
    int64_t total = 0;
    const int paints0 = gPaints->paints;
    for (auto _ : state) {
        move();
        total += steps;
    }
    state.counters["per_step"] =
        benchmark::Counter(double(total), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["paints_per_step"] = double(gPaints->paints - paints0) / double(total);
}

// 23 lines of 40 characters through the glyph writer, each line one call as lessons print: the
// band erase, the text and the request to repaint it.
void BM_PanelOf920Glyphs(benchmark::State& state) {
    for (auto _ : state)
        printLines();
    state.SetItemsProcessed(state.iterations() * 920);
}

// The pace a student sees: one row moved at each speed option on the real clock, against the
// sum of its step waits (25 steps, each at least the 0.002 s floor). `pace` near 1 means the
// speed option, not the program's own work, sets how long the move takes.
void BM_PaceOnTheRealClock(benchmark::State& state, double stepDelay) {
    fillPanel();
    platform::useRealClock();
    gAnimStepDelay = stepDelay;
    const double expected = 25 * platform::WaitSeconds(AnimStepWait(0));
    double total = 0;
    for (auto _ : state) {
        const double t0 = platform::clockSeconds();
        Anim(10, 5, 10, 1, kDown, 1, 0, kErase);
        total += platform::clockSeconds() - t0;
        Anim(11, 5, 10, 1, kUp, 1, 0, kErase);
    }
    state.counters["pace"] = total / double(state.iterations()) / expected;
    gAnimStepDelay = 0.002;
    platform::useVirtualClock({2009, 10, 14, 9, 0, 0});
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("Pace/Slower", BM_PaceOnTheRealClock, 0.005)
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pace/Faster", BM_PaceOnTheRealClock, 0.002)
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pace/Turbo", BM_PaceOnTheRealClock, 0.0)
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Glyphs/PanelOf920", BM_PanelOf920Glyphs)->Unit(benchmark::kMillisecond);
    struct Case {
        const char* name;
        std::function<void()> move;
        int steps;
    };
    // Each pair of moves goes and comes back, so the panel looks the same after every iteration.
    const Case cases[] = {
        {"Anim/1x1_cell",
         [] { Anim(10, 5, 1, 1, kDown, 1, 0, kErase), Anim(11, 5, 1, 1, kUp, 1, 0, kErase); }, 50},
        {"Anim/10x1_cells",
         [] { Anim(10, 5, 10, 1, kRight, 1, 0, kErase), Anim(10, 6, 10, 1, kLeft, 1, 0, kErase); }, 32},
        {"Anim/40x5_cells",
         [] { Anim(10, 1, 40, 5, kDown, 1, 0, kErase), Anim(11, 1, 40, 5, kUp, 1, 0, kErase); }, 50},
        {"Anim2/3x1.5_cells",
         [] { Anim2(10, 5, 3, 1.5, kDown, 1, 0, kErase), Anim2(11, 5, 3, 1.5, kUp, 1, 0, kErase); }, 50},
        {"Anim3/two_blocks",
         [] {
             Anim3(10, 5, 3, 1, kDown, 10, 20, 3, 1, kDown, 1, 0, kErase);
             Anim3(11, 5, 3, 1, kUp, 11, 20, 3, 1, kUp, 1, 0, kErase);
         },
         100},
        {"MultiAnim/D01U01", [] { MultiAnim(10, 5, 5, 1, "D01U01", 0, kErase, 0); }, 50},
        {"WipeAndErase/row", [] { WipeAndErase("D", 10, 1, 0), WipeAndErase("U", 11, 1, 0); }, 50},
    };
    for (const Case& c : cases)
        benchmark::RegisterBenchmark((std::string("Step/") + c.name).c_str(), BM_Move, c.move, c.steps)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    InstallLayerLinks();
    QApplication app(argc, argv);
    platform::registerTahomaFaces();
    platform::useVirtualClock({2009, 10, 14, 9, 0, 0});
    frmPR->Show();
    InitScreenMetrics();
    gAnimStepDelay = 0.002;
    PaintCounter counter;
    gPaints = &counter;
    frmPR->pnlLesson.widget()->installEventFilter(&counter);
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmPR.Unload();
    return 0;
}
