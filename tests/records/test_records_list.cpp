/*
 * Checks how one activity record becomes a list item and then a 98-column line, with its percent,
 * grade, pass mark and year-first date. It then drives the records window through the fixture:
 * listing everyone or one student, sorting by each field and direction, closing by keyboard, the
 * no-match message and the cap on listed records. Each test writes STUDENTS.DAT and RECORDS.DAT
 * through fixture helpers and calls LoadStudentRecords with a student number, or -1 for everyone.
 * It then reads frmDisplay's lines back through shownLines. The sort choice lives in gSortField
 * and gSortDir and carries from one load to the next.
 */
#include "test_records_list_fixture.h"

#include "support/keyboard.h"

#include <algorithm>

namespace {

using testsupport::ScriptedStudent;

// ---- Lines --------------------------------------------------------------------------------------

struct PercentCase {
    int lesson; // 54 makes a lesson test
    int attempted, correct;
    // Copied into gTestPassingPercent before each case; only the lesson-test rows depend on it.
    int16_t passingPercent;
    const char* percent;    // columns 76-79
    const char* markColumn; // columns 82-95
};

// Grade bands by example: 100 gives A, 80 gives B, 70 gives C, and 60 or 13 gives D; a test shows
// Yes when its percent reaches the passing percent.
TEST_F(RecordsListTest, PercentGradeAndPassFollowTheCounts) {
    const PercentCase cases[] = {
        {4, 4, 4, 60, " 100", "              "}, // fewer than 5 attempted: no grade
        {4, 5, 4, 60, "  80", "   B          "},  {4, 5, 5, 60, " 100", "   A          "},
        {4, 10, 7, 60, "  70", "   C          "}, {4, 10, 6, 60, "  60", "   D          "},
        {4, 0, 0, 60, " 100", "              "},  // nothing attempted counts as all correct
        {4, 8, 1, 60, "  13", "   D          "},  // 12.5 rounds up
        {54, 5, 3, 60, "  60", "         Yes  "}, // a test passes at the passing percent
        {54, 5, 3, 70, "  60", "         No   "},
    };
    for (const PercentCase& c : cases) {
        gTestPassingPercent = c.passingPercent;
        const std::string item =
            RecordListItem(activityRecord("C1", 1, "101409", 3, c.lesson, c.attempted, c.correct, 9), "Ann");
        const std::string line = FormatRecordLine(item);
        SCOPED_TRACE(line);
        // Every formatted line is 98 characters, so the columns below sit at fixed places.
        ASSERT_EQ(line.size(), 98u);
        EXPECT_EQ(line.substr(75, 4), c.percent);
        EXPECT_EQ(line.substr(81, 14), c.markColumn);
    }
}

struct ItemCase {
    std::string record;
    std::string itemTail; // positions 28-43: code, unit, lesson, counts, kind
};

// Unit 53 becomes unit 03 with kind U, and lesson 54 becomes lesson 04 with kind T. Lesson 50
// stays as it is with no kind, code S1 comes out as C7, and an unknown code keeps its numbers as
// written.
TEST_F(RecordsListTest, ItemsTakeTheTestMarksOffAndReadTheOldCodeAsThisCourse) {
    const ItemCase cases[] = {
        {activityRecord("C1", 1, "101409", 53, 7, 10, 7, 20), "C10307010007020U"},
        {activityRecord("C1", 1, "101409", 3, 54, 5, 3, 7), "C10304005003007T"},
        {activityRecord("C1", 1, "101409", 3, 50, 5, 3, 7), "C10350005003007 "}, // 50 is no mark
        {activityRecord("S1", 1, "101409", 3, 54, 5, 3, 7), "C70304005003007T"},
        {activityRecord("X9", 1, "101409", 99, 54, 5, 3, 7), "X99954005003007 "}, // always practice
    };
    for (const ItemCase& c : cases)
        EXPECT_EQ(RecordListItem(c.record, "Ann"), PadField("Ann", 21) + "091014" + c.itemTail) << c.record;
}

TEST_F(RecordsListTest, TheSmallFolderIsListedByName) {
    writeSmallFolder();
    LoadStudentRecords(-1);
    frmDisplay->setCaption("STUDENT RECORDS: All Students");
    frmDisplay->Show();
    // Saves an image of the window for the test record.
    grab(*frmDisplay, "frmDisplay");
    const std::vector<std::string> expected = {
        "                  101409  Test...various prob type  Practice      3     0     0                  2",
        "Ann               101509  Lesson 3.4                Lesson Test   5     3    60           Yes    7",
        "Ann               093099  Unit 2: Whole Numbers: M  Unit Test    10     7    70           Yes   20",
        "Bob               101409  Lesson 3.4                Practice      5     4    80     B           12",
        "Bob               101409  Lesson 1.2                Practice      4     4   100                  3",
    };
    EXPECT_EQ(shownLines(), expected);
    EXPECT_EQ(gRecordListCount, 5);
    // The caption reflects the passing percent in effect, here 60.
    EXPECT_EQ(frmDisplay->lblTestPassingGradeComment.Caption(),
              " ** - The passing grade for a test is 60 percent ");
    EXPECT_TRUE(frmDisplay->optSort(1).Value());
    EXPECT_TRUE(frmDisplay->optSort(1).Enabled());
}

// The window closes by keyboard alone, from the list and from a sort option alike.
TEST_F(RecordsListTest, EnterAndEscCloseTheRecordsWindow) {
    writeSmallFolder();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        for (const bool onTheList : {true, false}) {
            SCOPED_TRACE(std::to_string(int(key)) + (onTheList ? " on the list" : " on an option"));
            LoadStudentRecords(-1);
            ScriptedStudent student;
            student.then([&] {
                // Returns false until the modal window is loaded and visible, so the key is
                // pressed only after the window shows.
                if (!frmDisplay.isLoaded() || !frmDisplay->Visible()) return false;
                QWidget* focus =
                    onTheList ? frmDisplay->lstRecords.widget() : frmDisplay->optSort(2).widget();
                focus->setFocus();
                testsupport::pressKey(key);
                return true;
            });
            // Show returns only after the key has closed the modal window.
            frmDisplay->Show(platform::vbModal);
            EXPECT_TRUE(student.done());
            EXPECT_FALSE(frmDisplay.isLoaded());
            // The key closed the window and changed nothing else: the sort stays by name.
            EXPECT_EQ(gSortField, 1);
        }
    }
}

// A single student's list switches to the date sort and disables the name sort.
TEST_F(RecordsListTest, OneStudentIsListedByDateWithTheNameSortOff) {
    writeSmallFolder();
    LoadStudentRecords(1);
    EXPECT_EQ(gSortField, 3);
    EXPECT_TRUE(frmDisplay->optSort(3).Value());
    EXPECT_FALSE(frmDisplay->optSort(1).Enabled());
    // The year leads the date: 2009 comes before 1999.
    const std::vector<std::string> lines = shownLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(18, 6), "101509");
    EXPECT_EQ(lines[1].substr(18, 6), "093099");
}

// Minutes of each line, which tell the records of the tie fixture apart.
std::vector<int> minutesShown(const std::vector<std::string>& lines) {
    std::vector<int> minutes;
    for (const std::string& line : lines)
        minutes.push_back(std::stoi(line.substr(95)));
    return minutes;
}

TEST_F(RecordsListTest, TiesKeepFileOrderIncreasingAndReverseItDecreasing) {
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    writeFile(kRecordsFile, activityRecord("C1", 1, "101409", 3, 4, 10, 5, 1) +
                                activityRecord("C1", 1, "101409", 3, 4, 20, 1, 2) +
                                activityRecord("C1", 1, "101409", 3, 4, 10, 0, 3) +
                                activityRecord("C1", 1, "101409", 3, 4, 10, 5, 4) +
                                activityRecord("C1", 1, "101409", 3, 4, 3, 0, 5));
    LoadStudentRecords(-1);
    // All records are Ann's, so under the name sort every pair ties and the list keeps file order.
    EXPECT_EQ(minutesShown(shownLines()), (std::vector<int>{1, 2, 3, 4, 5}));
    frmDisplay->optSortDir(2).click();
    EXPECT_EQ(minutesShown(shownLines()), (std::vector<int>{5, 4, 3, 2, 1}));
    // By percent: no correct answer first, then 1 of 20 ("005"), then the two halves.
    frmDisplay->optSort(2).click();
    // The percents are 50, 5, 0, 50 and 0 for minutes 1 to 5. Decreasing, the 50s come first, in
    // reversed file order 4 then 1, followed by 5 percent and then the zeros as 5 then 3.
    EXPECT_EQ(minutesShown(shownLines()), (std::vector<int>{4, 1, 2, 5, 3}));
    frmDisplay->optSortDir(1).click();
    EXPECT_EQ(minutesShown(shownLines()), (std::vector<int>{3, 5, 2, 1, 4}));
}

TEST_F(RecordsListTest, TheLessonSortGoesByTitleWithUnitTestsTogether) {
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    writeFile(kRecordsFile, activityRecord("C1", 1, "101409", 52, 6, 10, 5, 1) +
                                activityRecord("C1", 1, "101409", 3, 4, 10, 5, 2) +
                                activityRecord("C1", 1, "101409", 51, 7, 10, 5, 3) +
                                activityRecord("C1", 1, "101409", 1, 2, 10, 5, 4));
    // Setting gSortField before loading selects the lesson sort.
    gSortField = 4;
    LoadStudentRecords(-1);
    // Lessons 1.2 and 3.4 come first by title, then the unit tests coded 51 and 52, which sit
    // together after them.
    EXPECT_EQ(minutesShown(shownLines()), (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(RecordsListTest, ASortChangeReadsTheFileAgainButTheSameSortDoesNothing) {
    writeSmallFolder();
    LoadStudentRecords(-1);
    writeFile(kRecordsFile, readFile(kRecordsFile) + activityRecord("C1", 3, "101609", 3, 4, 5, 5, 1));
    // Clicking the sort already chosen does not reread the file, so the new record stays unlisted.
    frmDisplay->optSort(1).click();
    EXPECT_EQ(frmDisplay->lstRecords.ListCount(), 5);
    frmDisplay->optSort(3).click();
    // A changed sort reads the file again and picks up student 3's new record.
    EXPECT_EQ(frmDisplay->lstRecords.ListCount(), 6);
    EXPECT_EQ(frmDisplay->lstRecords.List(4).substr(0, 2), "Cy");
}

TEST_F(RecordsListTest, NoMatchingRecordSaysSoAndLeavesTheWindowAlone) {
    writeSmallFolder();
    ScriptedStudent s;
    s.answer(platform::vbOK);
    // Student 3 has no records in the small folder.
    LoadStudentRecords(3);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"No records found."});
    EXPECT_EQ(gRecordListCount, 0);
    EXPECT_FALSE(frmDisplay.isLoaded());
}

// Five old records of Bob, then a thousand of Ann: the list of everyone shows the newest thousand
// (all Ann's) and says so; Bob's own list, well under the limit, shows all five.
TEST_F(RecordsListTest, AListLongerThanTheWorkingListsKeepsTheNewestMatches) {
    writeFolderPastTheListLimit();
    ScriptedStudent s;
    s.answer(platform::vbOK);
    LoadStudentRecords(-1);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"Only the newest 1000 records are listed."});
    // The cap is kMaxRecordListItems, 1000 going by the message.
    EXPECT_EQ(gRecordListCount, kMaxRecordListItems);
    const std::vector<std::string> all = shownLines();
    ASSERT_EQ(all.size(), size_t(kMaxRecordListItems));
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.starts_with("Ann "); }),
        kMaxRecordListItems);
    frmDisplay.Unload();
    LoadStudentRecords(2);
    // Bob's five records are well under the cap, so no new box appears.
    EXPECT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_EQ(shownLines().size(), 5u);
    // One student's list, past the limit too, is read once for its Date sort, and says so once.
    writeFile(kRecordsFile, readFile(kRecordsFile) + activityRecord("C1", 1, "101509", 3, 4, 5, 5, 1));
    frmDisplay.Unload();
    // Even with the name sort chosen, a single student's list switches to date.
    gSortField = 1;
    s.answer(platform::vbOK);
    LoadStudentRecords(1);
    EXPECT_EQ(s.boxesSeen().size(), 2u);
    EXPECT_EQ(gSortField, 3);
    // Sorted by date, the record just added is the newest and so comes last.
    EXPECT_EQ(shownLines().back().substr(18, 6), "101509");
}

TEST_F(RecordsListTest, NamesComeFromTheStudentList) {
    writeSmallFolder();
    const StudentNames names;
    // Names come back padded to 21; a student number with no entry gives an empty name.
    EXPECT_EQ(names.name(1), PadField("Ann", 21));
    EXPECT_EQ(names.name(4), "");
    // A lower-case code still finds its title, and a code with no title gives an empty string.
    EXPECT_EQ(ProductTitle("c1"), "Zod-Uvizede - Peldora Series");
    EXPECT_EQ(ProductTitle("C7"), "");
}

} // namespace
