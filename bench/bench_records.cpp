// Record files of a big class folder: adding a student to a list of 98, filling the diagnostic
// results list from 20,000 records and from a 256 MB Diag.dat of zero bytes, loading the lesson
// status from a 256 MB RECORDS.DAT (time, and the program's peak memory as the counter
// peak_rss_MB), reading a RECORDS.DAT with and without look-alike readings beside its records, the
// cost per MiB of reading the file shapes that make the weighing work hardest, and saving a record
// beside a small and a 100 MB RECORDS.DAT. Not pass/fail: run by
// hand,
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_bench_records
#include "engine/globals.h"
#include "links.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "records/diagfile.h"
#include "records/frmDiagnostics.h"
#include "records/recordfiles.h"
#include "records/status.h"
#include "records/students.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sys/resource.h>

namespace {

std::string studentRecord(int number) {
    return PadField("Student " + std::to_string(number), 21) + PadField(std::to_string(number), 2) + "99";
}

void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(DataFile(name), std::ios::binary | std::ios::trunc) << bytes;
}

double peakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A RECORDS.DAT of whole records, as many as that many bytes hold.
void writeRecordsFile(int64_t bytes) {
    bytes -= bytes % kActivityRecordLength;
    std::ofstream out(DataFile(kRecordsFile), std::ios::binary | std::ios::trunc);
    std::string block;
    for (int i = 0; i < 4096; ++i)
        block += "C19907101409" + ZeroPadded(i % 12 + 1, 2) + ZeroPadded(i % 5 + 1, 2) + "005003004";
    for (int64_t written = 0; written < bytes; written += int64_t(block.size()))
        out.write(block.data(), std::streamsize(std::min<int64_t>(int64_t(block.size()), bytes - written)));
}

// Runs first, so the peak memory it reports is its own.
void BM_LoadLessonStatus256MB(benchmark::State& state) {
    writeRecordsFile(256ll << 20);
    const double before = peakRssMegabytes();
    for (auto _ : state) {
        int16_t klass = 99, student = 7;
        LoadLessonStatus(klass, student);
    }
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    state.counters["rss_before_MB"] = before;
    std::remove(DataFile(kRecordsFile).c_str());
}
BENCHMARK(BM_LoadLessonStatus256MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// Students 1 to 98 in order, so the lowest free number is the last one tried.
void BM_AddStudentTo98(benchmark::State& state) {
    std::string list;
    for (int n = 1; n <= 98; ++n)
        list += studentRecord(n);
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(kStudentsFile, list);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FileAddStudent("New student"));
    }
}
BENCHMARK(BM_AddStudentTo98)->Unit(benchmark::kMillisecond);

void BM_DiagnosticListFill(benchmark::State& state) {
    const int records = int(state.range(0));
    std::string students;
    for (int n = 1; n <= 99; ++n)
        students += studentRecord(n);
    writeFile(kStudentsFile, students);
    std::string diag;
    for (int i = 0; i < records; ++i)
        diag += "C1" + ZeroPadded(i / 99 % 99 + 1, 2) + ZeroPadded(i % 99 + 1, 2) + "101409" +
                std::string(60, 'A');
    writeFile(kDiagFile, diag);
    for (auto _ : state) {
        frmDiagnostics->UpdateStudentList();
        benchmark::DoNotOptimize(frmDiagnostics->lstStudents.ListCount());
    }
    frmDiagnostics.Unload();
}
BENCHMARK(BM_DiagnosticListFill)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A Diag.dat of 256 MB of zero bytes, as a crash can leave it, and one result after them: the list
// holds that one result (rows_listed), whatever the damage before it. Its own peak memory shows when
// it runs alone (--benchmark_filter=ZeroBytes), the 256 MB RECORDS.DAT above peaking higher.
void BM_DiagnosticListAfterZeroBytes256MB(benchmark::State& state) {
    {
        std::ofstream out(DataFile(kDiagFile), std::ios::binary | std::ios::trunc);
        const std::string zeros(1 << 20, '\0');
        for (int i = 0; i < 256; ++i)
            out.write(zeros.data(), std::streamsize(zeros.size()));
        out << "C19907101409" + std::string(60, 'A');
    }
    // The damage is said in a message box, which is answered at once.
    platform::setPumpHook([] {
        if (platform::openBox()) platform::answerBox(platform::vbOK);
    });
    const double before = peakRssMegabytes();
    for (auto _ : state)
        frmDiagnostics->UpdateStudentList();
    state.counters["rows_listed"] = frmDiagnostics->lstStudents.ListCount();
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    state.counters["rss_before_MB"] = before;
    platform::setPumpHook({});
    frmDiagnostics.Unload();
    std::remove(DataFile(kDiagFile).c_str());
}
BENCHMARK(BM_DiagnosticListAfterZeroBytes256MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reading a 64 MB RECORDS.DAT whole, and the same with a stray capital before every eighth record
// (range(0) 1), which with the record's first 24 bytes reads as a record too: each such pair of
// overlapping readings is weighed before one is kept (records_read counts what was kept).
void BM_ReadRecordsBesideLookAlikes(benchmark::State& state) {
    const bool strays = state.range(0) != 0;
    // Read from the stray capital, this record is a record of student 90 of 11/01/10.
    const std::string record = "C199011011090311005004011";
    std::string block;
    for (int i = 0; i < 4096; ++i)
        block += (strays && i % 8 == 0 ? "A" : "") + record;
    {
        std::ofstream out(DataFile(kRecordsFile), std::ios::binary | std::ios::trunc);
        for (int64_t written = 0; written < (64ll << 20); written += int64_t(block.size()))
            out.write(block.data(), std::streamsize(block.size()));
    }
    int64_t read = 0;
    for (auto _ : state) {
        read = 0;
        ActivityRecordsDamage damage;
        std::string error;
        ReadActivityRecords([&](const std::string&) { ++read; }, damage, error);
    }
    state.counters["records_read"] = double(read);
    std::remove(DataFile(kRecordsFile).c_str());
}
BENCHMARK(BM_ReadRecordsBesideLookAlikes)->ArgName("strays")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The weighing at its costliest: a Diag.dat of 2,000 results (one per student of twenty full classes),
// each but the first without its first byte, so that the last letter of each result with what is left
// of the next reads as a result too and every reading overlaps the next: one chain through the whole
// file, weighed 32 readings at a time (results_read counts what was kept).
void BM_ReadResultsInOneChain(benchmark::State& state) {
    {
        std::ofstream out(DataFile(kDiagFile), std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 2000; ++i) {
            const std::string result =
                "C199" + ZeroPadded(1 + i % 60, 2) + "101409" + std::string(59, 'A') + "C";
            out << (i == 0 ? result : result.substr(1));
        }
    }
    int64_t read = 0;
    for (auto _ : state) {
        read = 0;
        RecordsDamage damage;
        std::string error;
        ReadDiagnosticRecords([&](const std::string&) { ++read; }, damage, error);
    }
    state.counters["results_read"] = double(read);
    std::remove(DataFile(kDiagFile).c_str());
}
BENCHMARK(BM_ReadResultsInOneChain)->Unit(benchmark::kMillisecond);

// The file shapes that make the weighing work hardest, each read whole at the same size, with the
// reference first: a stray capital before every activity record, each pair of readings weighed.
enum class Shape {
    RecordsLookAlikeEvery,
    RecordsClean,
    RecordsTwoCapitalCodeThenDigit,
    RecordsStrayHeadAfterEvery,
    RecordsLookAlikeAmidHeads,
    RecordsCapitalRuns,
    ResultsClean,
    ResultsLostLetterEvery,
    ResultsLostFirstByteEvery,
    ResultsLostLetterAndFirstByte,
    ResultsTwoCapitalCodeLostTwo,
    ResultsLettersHeadsSprinkled,
    ResultsAmidHeads,
    kCount
};

// Bytes with two record heads in 13, the densest heads can stand (the second starts at the first's
// second capital), neither followed by what a record holds: every head is a place the weighing tries.
const std::string kTwoHeads = "AB99010110110";

std::string answers(size_t count) {
    std::string letters;
    for (size_t i = 0; i < count; ++i)
        letters += char('A' + i % 5);
    return letters;
}

struct ShapeFile {
    const char* name;
    bool results;
    // The bytes the file begins with, then `unit` over and over.
    std::string first;
    std::string unit;
};

ShapeFile shapeFile(Shape shape) {
    const std::string record = "C199011011090311005004011";
    const std::string result = "C19907101409" + answers(60);
    const std::string lostLetter = result.substr(0, 40) + result.substr(41);
    switch (shape) {
    case Shape::RecordsLookAlikeEvery:
        return {"records_look_alike_before_every", false, "", "A" + record};
    case Shape::RecordsClean:
        return {"records_clean", false, "", record};
    case Shape::RecordsTwoCapitalCodeThenDigit:
        // Read from its second byte with the digit after it, each record is one of another program too.
        return {"records_code_CA_then_digit", false, "", "CA9901011011" + record.substr(12) + "7"};
    case Shape::RecordsStrayHeadAfterEvery:
        // A head cut off by the next record's code: a record not followed by one, weighed alone.
        return {"records_stray_head_after_every", false, "", record + "A19901101109"};
    case Shape::RecordsLookAlikeAmidHeads:
        // Each pair weighed with as much of the damage before and after it as the weighing looks at,
        // a head every 6.5 bytes of it.
        return {"records_look_alike_amid_heads", false, "",
                "A" + record + kTwoHeads + kTwoHeads + kTwoHeads + kTwoHeads};
    case Shape::RecordsCapitalRuns:
        // Every capital is tried as a record's start; the last, before the next record, is a look-alike.
        return {"records_capital_runs", false, "", record + std::string(50, 'A')};
    case Shape::ResultsClean:
        return {"results_clean", true, "", result};
    case Shape::ResultsLostLetterEvery:
        // Each reads on into the next one's code: one chain of readings through the whole file.
        return {"results_lost_letter_every", true, "", lostLetter};
    case Shape::ResultsLostFirstByteEvery:
        // The last letter of each, with the next, reads as a result: one chain through the whole file.
        return {"results_lost_first_byte_every", true, result, result.substr(1)};
    case Shape::ResultsLostLetterAndFirstByte:
        // The first's last letter with the second reads as a result; the readings do not overlap.
        return {"results_lost_letter_and_first_byte", true, "", lostLetter + result.substr(1)};
    case Shape::ResultsTwoCapitalCodeLostTwo:
        // Results of another course that lost two letters: each reading overlaps the next by two bytes.
        return {"results_code_CA_lost_two", true, "", "CA9907101409" + answers(58)};
    case Shape::ResultsLettersHeadsSprinkled:
        // Answer letters only, every one a capital tried as a result's start, and a head every 80 bytes:
        // each result is followed by letters, not by a result, so each is weighed alone.
        return {"results_letters_heads_sprinkled", true, "", "C19907101409" + answers(68)};
    case Shape::ResultsAmidHeads:
        // Each result weighed with as much of the damage before and after it as the weighing looks at.
        return {"results_amid_heads", true, "",
                result + std::string(kTwoHeads) + kTwoHeads + kTwoHeads + kTwoHeads + kTwoHeads + kTwoHeads +
                    kTwoHeads + kTwoHeads + kTwoHeads + kTwoHeads};
    case Shape::kCount:
        break;
    }
    return {};
}

// The peak of the resident memory since the last call, from the kernel's count, which the call resets.
double peakRssSinceLastMegabytes() {
    double peak = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024.0;
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Each shape of range(0) in a file of range(1) MiB, read whole as every reader reads it: the time per
// MiB (wall, and the reading thread's processor time) beside the reference's at the same size, the
// records kept, and the peak memory of the read. Three sizes, so that a cost that grows faster than
// the file shows as a cost per MiB that grows with it.
void BM_WeighingPerMegabyte(benchmark::State& state) {
    const ShapeFile shape = shapeFile(Shape(state.range(0)));
    const int64_t bytes = state.range(1) << 20;
    const std::string name = shape.results ? kDiagFile : kRecordsFile;
    {
        std::string block;
        while (block.size() < (1u << 20))
            block += shape.unit;
        std::ofstream out(DataFile(name), std::ios::binary | std::ios::trunc);
        out << shape.first;
        for (auto written = int64_t(shape.first.size()); written < bytes; written += int64_t(block.size()))
            out.write(block.data(),
                      std::streamsize(std::min<int64_t>(int64_t(block.size()), bytes - written)));
    }
    peakRssSinceLastMegabytes();
    int64_t read = 0;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        read = 0;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        RecordsDamage damage;
        std::string error;
        if (shape.results)
            ReadDiagnosticRecords([&](const std::string&) { ++read; }, damage, error);
        else
            ReadActivityRecords([&](const std::string&) { ++read; }, damage, error);
        cpu += threadCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double megabytes = double(bytes) / double(1 << 20) * double(state.iterations());
    state.SetLabel(shape.name);
    state.SetBytesProcessed(bytes * int64_t(state.iterations()));
    state.counters["ms_per_MB"] = wall * 1000 / megabytes;
    state.counters["cpu_ms_per_MB"] = cpu * 1000 / megabytes;
    state.counters["records_read"] = double(read);
    state.counters["peak_rss_MB"] = peakRssSinceLastMegabytes();
    std::remove(DataFile(name).c_str());
}
BENCHMARK(BM_WeighingPerMegabyte)
    ->ArgNames({"shape", "MB"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Shape::kCount) - 1, 1), {1, 4, 16}})
    ->Unit(benchmark::kMillisecond);

// One save of a practice record (the folder's lock, the check of the log-in, the append and its
// sync) beside a RECORDS.DAT of range(0) kB. With range(1) set, the file's last record is cut short
// before each save, so that the save has to read the whole file to find where the record goes.
void BM_SaveRecordBeside(benchmark::State& state) {
    const int64_t bytes = state.range(0) * 1000;
    const bool cutShort = state.range(1) != 0;
    writeRecordsFile(bytes);
    const std::string record = "C199071014090304012009005";
    for (auto _ : state) {
        if (cutShort) {
            state.PauseTiming();
            std::ofstream(DataFile(kRecordsFile), std::ios::binary | std::ios::app) << record.substr(0, 10);
            state.ResumeTiming();
        }
        AppendRecord(record);
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    std::remove(DataFile(kRecordsFile).c_str());
}
BENCHMARK(BM_SaveRecordBeside)
    ->ArgNames({"kB", "cut_short"})
    ->Args({25, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    InstallLayerLinks();
    QApplication app(argc, argv);
    platform::registerTahomaFaces();
    QTemporaryDir folder;
    gDataPath = folder.path().toStdString() + "/";
    gRecordKeepingEnabled = 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
