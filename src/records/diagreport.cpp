/*
 * Builds the diagnostic report of one 72-byte Diag.dat record as a list of text lines, then shows
 * those lines in the display window or prints them on two pages. DiagnosticReportLines always adds
 * the header, answer table, skill areas and plan in that order. Printing picks fixed line ranges
 * out of that list by number, so the number of lines each section adds must stay as it is. Answers
 * are read at fixed record offsets, and each area's rating comes from a threshold table indexed by
 * the area's size.
 */
#include "records/diagreport.h"

#include "platform/printer.h"
#include "platform/stop.h"
#include "records/diagfile.h"
#include "records/printrecords.h"
#include "records/recordfiles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The answer table puts problems 1 to 15 on the left and 16 to 30 on the right, so kHalf must be
// half of kProblems.
constexpr int kProblems = 30;
constexpr int kHalf = 15;
constexpr size_t kStudentAnswers = 12; // record position of problem 1's letter, less 1
// The correct letters start 30 bytes after the student's: problem k's is at index 41+k. The
// 12-byte head plus 30 plus 30 letters make the 72 bytes of a record.
constexpr size_t kCorrectAnswers = 42;

const std::string kTitle = "Zod-Uvizede Diagnostic Test Results";
const std::string kRule(69, '=');
const std::string kBlank = " ";
const std::string kPageGap(21, ' ');
const std::string kPlanIndent(24, ' ');

const std::array<std::string, 4> kTableHeading = {
    "Prob  Student Correct            Prob  Student Correct",
    "  #    Answer  Answer Correct?     #    Answer  Answer Correct?",
    "====  ======= ======= ========   ====  ======= ======= ========",
    kBlank,
};

const std::array<std::string, 6> kAreaHeading = {
    kBlank,
    kRule,
    kPlanIndent + "SKILL AREA ANALYSIS",
    kBlank,
    "          Skill Area               # Probs   # Correct  Performance",
    "-------------------------------   ---------  ---------  -----------",
};

// The padded name keeps the report's columns aligned; first and last are inclusive problem numbers
// counted from 1.
struct SkillArea {
    const char* name; // 34 characters
    int first, last;
};
// The areas cover problems 1 to 30 with no gap. Their sizes of 7, 9, 7 and 7 all lie in the 3 to
// 10 that AreaPerformance accepts.
constexpr SkillArea kAreas[] = {
    {"Basic Operations with Integers    ", 1, 7},
    {"Basic Operations with Fractions   ", 8, 16},
    {"Basic Operations with Decimals    ", 17, 23},
    {"Other Operations with Integers    ", 24, 30},
};

// Most right answers that still rate "Poor" and "Fair", by the area's number of problems.
struct Thresholds {
    int poor, fair;
};
// The entry for an area of n problems is at index n-3. For 7 problems, {3, 5} gives Poor for 0 to
// 3 right, Fair for 4 or 5, and Good for 6 or 7.
constexpr Thresholds kThresholds[] = {{1, 2}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {5, 7}, {5, 7}};
constexpr int kFewestAreaProblems = 3;

// The plan line of each problem: group code, order code, then what the report shows.
const std::array<std::string, kProblems + 1> kPlanLines = {
    "",
    "PA0101UNIT 1: Whole Numbers: Adding & Subtr.     LESSON - Place Value",
    "PA0102UNIT 1: Whole Numbers: Adding & Subtr.     LESSON - Rounding Numbers",
    "PA0103UNIT 1: Whole Numbers: Adding & Subtr.     LESSON - Adding Whole Numbers",
    "PA0104UNIT 1: Whole Numbers: Adding & Subtr.     LESSON - Subtracting Whole Numbers",
    "PA0201UNIT 2: Whole Numbers: Mult. & Dividing    LESSON - Multiplying by Whole Numbers",
    "PA0202UNIT 2: Whole Numbers: Mult. & Dividing    LESSON - Dividing by Whole Numbers",
    "PA0203UNIT 2: Whole Numbers: Mult. & Dividing    LESSON - Word Problems",
    "PA0401UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Fractions and Mixed Numbers",
    "PA0402UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Equivalent Fractions",
    "PA0403UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Reducing Fractions to Lowest Terms",
    "PA0404UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Comparing Fractions",
    "PA0405UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Adding Fractions",
    "PA0406UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Subtracting Fractions",
    "PA0501UNIT 5: Fractions & Mixed Nos: Mult/Div    LESSON - Multiplying Fractions",
    "PA0502UNIT 5: Fractions & Mixed Nos: Mult/Div    LESSON - Dividing Fractions",
    "PA0503UNIT 5: Fractions & Mixed Nos: Mult/Div    LESSON - Word Problems",
    "PA0601UNIT 6: Operations With Decimals           LESSON - Place Value and Decimal Numbers",
    "PA0602UNIT 6: Operations With Decimals           LESSON - Comparing/Rounding Decimal Numbers",
    "PA0603UNIT 6: Operations With Decimals           LESSON - Adding Decimal Numbers",
    "PA0604UNIT 6: Operations With Decimals           LESSON - Subtracting Decimal Numbers",
    "PA0605UNIT 6: Operations With Decimals           LESSON - Multiplying Decimal Numbers",
    "PA0606UNIT 6: Operations With Decimals           LESSON - Dividing Decimal Numbers",
    "PA0607UNIT 6: Operations With Decimals           LESSON - Word Problems",
    "PA0301UNIT 3: Whole Numbers: Other Operations    LESSON - Divisibility Rules",
    "PA0302UNIT 3: Whole Numbers: Other Operations    LESSON - Factoring Whole Numbers",
    "PA0701UNIT 7: Positive and Negative Numbers      LESSON - The Number Line",
    "PA0303UNIT 3: Whole Numbers: Other Operations    LESSON - Finding the GCF and LCM",
    "PA0304UNIT 3: Whole Numbers: Other Operations    LESSON - Using Exponents",
    "PA0305UNIT 3: Whole Numbers: Other Operations    LESSON - Order of Operations",
    "PA1001UNIT 10: Percent                            LESSON - Percents and Decimal Numbers",
};
const std::string kPlanGroupHeading = "LESSONS TO STUDY IN ZOD-UVIZEDE, PELDORA SERIES:";
// The first two characters of a plan line are its group; a new group brings the study heading.
constexpr size_t kGroupCode = 2;
// The shown text follows the 6-character code. kUnitKey's 10 shown characters tell units apart, so
// "UNIT 1: Wh" and "UNIT 10: P" differ.
constexpr size_t kShownFrom = 6;
constexpr size_t kUnitKey = 10;

// Lines of the printed pages: page 1 through the last skill area, page 2 from the blank line
// before the plan heading (the rule between them is left off the paper).
constexpr size_t kLastAreaLine = 36;
// Counting lines: the header has 5, the table 4+15+2 (ending at 26), and the areas 6+4 (ending at
// 36). The plan then adds a blank at 37, the rule at 38 and a blank at 39, so page 2 starts at 39.
constexpr size_t kPlanHeadingBlank = 39;
constexpr size_t kStudentLinesFirst = 2, kStudentLinesLast = 5;

const std::string kScreenSeparator(94, '=');

// Text at or over the width comes back whole and is not cut.
std::string RightAligned(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string RightAligned(int value, size_t width) {
    return RightAligned(std::to_string(value), width);
}

// k runs from 1 to 30. For k=1 this compares record[12] with record[42].
bool Right(const std::string& record, int k) {
    return record[kStudentAnswers + size_t(k) - 1] == record[kCorrectAnswers + size_t(k) - 1];
}

// One half-row: problem number, the two letters and Yes or No, spaced to sit under the table
// heading.
std::string AnswerHalf(const std::string& record, int k) {
    return RightAligned(k, 3) + " " + std::string(6, ' ') + record[kStudentAnswers + size_t(k) - 1] + "  " +
           std::string(5, ' ') + record[kCorrectAnswers + size_t(k) - 1] + "  " +
           RightAligned(Right(record, k) ? "Yes" : "No", 7) + "  ";
}

// The date is taken from three 2-character fields at bytes 6 to 11 and joined with slashes. The
// header is five lines, which the page line numbers depend on.
void AddHeader(std::vector<std::string>& lines, const std::string& record, const std::string& name) {
    lines.push_back(kTitle);
    lines.push_back(kBlank);
    lines.push_back("Student: " + name);
    lines.push_back("Date:    " + record.substr(6, 2) + "/" + record.substr(8, 2) + "/" +
                    record.substr(10, 2));
    lines.push_back(kBlank);
}

// Row g pairs problem g with problem g+15.
void AddAnswerTable(std::vector<std::string>& lines, const std::string& record) {
    lines.insert(lines.end(), kTableHeading.begin(), kTableHeading.end());
    for (int g = 1; g <= kHalf; ++g)
        lines.push_back(AnswerHalf(record, g) + "   " + AnswerHalf(record, g + kHalf));
    int correct = 0;
    for (int k = 1; k <= kProblems; ++k)
        correct += Right(record, k);
    // The percent rounds half up: 29 right gives 96.67, printed as 97, and 1 right gives 3.33,
    // printed as 3.
    const auto percent = int(std::floor(double(correct) / kProblems * 100 + 0.5));
    lines.push_back(kBlank);
    lines.push_back("# OF PROBLEMS: 30   # CORRECT: " + RightAligned(correct, 2) +
                    "   PERCENT CORRECT: " + RightAligned(percent, 3) + "%");
}

void AddSkillAreas(std::vector<std::string>& lines, const std::string& record) {
    lines.insert(lines.end(), kAreaHeading.begin(), kAreaHeading.end());
    for (const SkillArea& area : kAreas) {
        const int n = area.last - area.first + 1;
        int correct = 0;
        for (int k = area.first; k <= area.last; ++k)
            correct += Right(record, k);
        lines.push_back(std::string(area.name) + "    " + RightAligned(n, 2) + "   " + "     " +
                        RightAligned(correct, 2) + "    " + "     " + AreaPerformance(n, correct));
    }
}

// The lessons behind the wrong answers, in the order of their codes, unit by unit.
void AddPlan(std::vector<std::string>& lines, const std::string& record) {
    lines.push_back(kBlank);
    lines.push_back(kRule);
    lines.push_back(kBlank);
    lines.push_back(kPlanIndent + "RECOMMENDED PLAN OF STUDY");
    lines.push_back(kPlanIndent + std::string(25, '='));
    std::vector<std::string> wrong;
    for (int k = 1; k <= kProblems; ++k)
        if (!Right(record, k)) wrong.push_back(kPlanLines[size_t(k)]);
    // Sorting orders the lessons by their codes, not by problem number. For example, problem 26's
    // PA0701 sorts after every PA06 line. Skipping a line equal to the previous one then prints
    // any repeated lesson once.
    std::sort(wrong.begin(), wrong.end());
    std::string previous, previousGroup, previousUnit;
    for (const std::string& line : wrong) {
        if (line == previous) continue;
        previous = line;
        // Every plan line shown begins with "PA", so the group heading appears once, before the
        // first lesson.
        if (line.substr(0, kGroupCode) != previousGroup) {
            previousGroup = line.substr(0, kGroupCode);
            lines.push_back(kBlank);
            lines.push_back(kPlanGroupHeading);
        }
        // A blank line goes before the first lesson of each unit.
        if (line.substr(kShownFrom, kUnitKey) != previousUnit) {
            previousUnit = line.substr(kShownFrom, kUnitKey);
            lines.push_back(kBlank);
        }
        lines.push_back(line.substr(kShownFrom));
    }
}

bool PrintLine(const std::string& text) {
    return PrintAt(gPrintLeftMargin, platform::Printer().CurrentY(), text);
}

bool PrintLines(const std::vector<std::string>& lines, size_t first, size_t last) {
    // first and last are inclusive and counted from 1. Lines past the end are not printed, and the
    // loop stops at the first line the printer fails on.
    for (size_t n = first; n <= last && n <= lines.size(); ++n)
        if (!PrintLine(lines[n - 1])) return false;
    return true;
}

std::string PageHeading(int page) {
    return kTitle + kPageGap + "Page " + std::to_string(page) + " of 2";
}

// The widest line that any report prints: the page heading or the plan line of the longest
// lesson title, so that every report prints in one size.
std::string WidestPrintedLine() {
    // A plan line wins only when its shown part, after the 6-character code, is longer than the
    // page heading. Fitting the font to this one line gives every report the same print size.
    std::string widest = PageHeading(1);
    for (const std::string& line : kPlanLines)
        if (line.size() > kShownFrom + widest.size()) widest = line.substr(kShownFrom);
    return widest;
}

bool PrintPage(const std::vector<std::string>& lines, int page) {
    const std::string heading = PageHeading(page);
    if (!PrintAt(gPrintLeftMargin, gPrintTopMargin, heading)) return false;
    const bool printed = page == 1 ? PrintLines(lines, 2, kLastAreaLine)
                                   : PrintLines(lines, kStudentLinesFirst, kStudentLinesLast) &&
                                         PrintLines(lines, kPlanHeadingBlank, lines.size());
    if (!printed) return false;
    platform::Printer().NewPage();
    return true;
}

} // namespace

// An area size outside 3 to 10 stops the program, since kThresholds has no entry for it.
std::string AreaPerformance(int n, int correct) {
    if (n < kFewestAreaProblems || n >= kFewestAreaProblems + int(std::size(kThresholds)))
        platform::stopProgram();
    const Thresholds& t = kThresholds[n - kFewestAreaProblems];
    if (correct <= t.poor) return "Poor";
    if (correct <= t.fair) return "Fair";
    return "Good";
}

std::vector<std::string> DiagnosticReportLines(const NamedResult& result) {
    const std::string& record = result.record;
    // Right reads up to index 71, so a record of any other length stops the program.
    if (int(record.size()) != kDiagRecordLength) platform::stopProgram();
    std::vector<std::string> lines;
    AddHeader(lines, record, result.name);
    AddAnswerTable(lines, record);
    AddSkillAreas(lines, record);
    AddPlan(lines, record);
    return lines;
}

// Four lines, a blank, two separators and a blank, go between two reports and never before the
// first.
std::vector<std::string> DiagnosticResultsLines(const std::vector<NamedResult>& results) {
    std::vector<std::string> lines;
    bool first = true;
    for (const NamedResult& r : results) {
        if (!first)
            for (const std::string& gap : {kBlank, kScreenSeparator, kScreenSeparator, kBlank})
                lines.push_back(gap);
        first = false;
        for (const std::string& line : DiagnosticReportLines(r))
            lines.push_back(line);
    }
    return lines;
}

bool PrintDiagnosticResults(const std::vector<NamedResult>& results) {
    // The font is fitted once before any page. A failure on any page ends the job, so later
    // records are not printed.
    FitPrinterFont(WidestPrintedLine());
    for (const NamedResult& r : results) {
        const std::vector<std::string> lines = DiagnosticReportLines(r);
        if (!PrintPage(lines, 1) || !PrintPage(lines, 2)) return false;
    }
    return true;
}
