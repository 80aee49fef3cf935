// Platform figures: what a wait costs the processor, and how fast a full panel of lesson
// text draws. Not pass/fail: run by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_bench_platform
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <ctime>
#include <string>

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// A pause or delay must block on events, not spin: the processor time used by a two-second
// wait on the real clock should be close to nothing.
void BM_TwoSecondWaitCpu(benchmark::State& state) {
    platform::useRealClock();
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        platform::pumpFor(2.0);
        state.counters["cpu_seconds"] = processCpuSeconds() - cpu0;
    }
}
BENCHMARK(BM_TwoSecondWaitCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// 23 rows of 40 cells: every character of a full lesson panel drawn one cell at a time.
void BM_PanelOf920Characters(benchmark::State& state) {
    platform::Surface panel(672, 589);
    panel.setScaleMode(platform::vbPixels);
    panel.setBackColor(platform::vbBlue);
    panel.setFont({"Courier New", 20, true});
    panel.setForeColor(platform::vbWhite);
    for (auto _ : state) {
        panel.Cls();
        for (int row = 0; row < 23; ++row)
            for (int col = 0; col < 40; ++col) {
                panel.setCurrentX(16 + col * 16);
                panel.setCurrentY(5 + row * 25);
                panel.Print(std::string(1, char('A' + (row + col) % 26)), false);
            }
    }
    state.SetItemsProcessed(state.iterations() * 920);
}
BENCHMARK(BM_PanelOf920Characters)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::registerTahomaFaces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
