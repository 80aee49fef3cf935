// Stray bytes in RECORDS.DAT that, read together with the start of the record after them, look
// like a record of their own: the teacher's list shows the record that is there, never the
// look-alike in its place.
#include "test_records_list_fixture.h"

namespace {

using testsupport::ScriptedStudent;

class RecordsLookAlike : public RecordsListTest {
  protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben", 2));
    }

    // The dates the list shows, in its order.
    std::vector<std::string> shownDates() {
        std::vector<std::string> dates;
        for (const std::string& line : shownLines())
            dates.push_back(line.substr(18, 6));
        return dates;
    }
};

// Ann's record of 10/16/09 read from one byte before its start, with the stray "X" as its first
// byte, is laid out as a record too: student 90 on 11/01/60.
TEST_F(RecordsLookAlike, AWindowStartingInStrayBytesDoesNotTakeThePlaceOfTheRecordAfterThem) {
    const std::string ann = activityRecord("C1", 1, "101609", 3, 5, 5, 3, 7);
    ASSERT_TRUE(IsActivityRecord("X" + ann.substr(0, 24)));
    writeFile(kRecordsFile, activityRecord("C1", 2, "101409", 3, 4, 5, 4, 12) + "#X" + ann +
                                activityRecord("C1", 2, "101709", 3, 6, 5, 5, 9));
    ScriptedStudent s;
    s.answer(platform::vbOK);
    // The look-alike, read as a record, would end the program with a fault.
    RecordsRead loaded = RecordsRead::Failed;
    ASSERT_NO_THROW(loaded = LoadStudentRecords(1));
    ASSERT_EQ(loaded, RecordsRead::Done);
    EXPECT_EQ(shownDates(), std::vector<std::string>{"101609"});
    ASSERT_EQ(shownLines().size(), 1u);
    EXPECT_EQ(shownLines()[0].substr(26, 12), PadField("Lesson 3.5", 12));
    frmDisplay.Unload();
    ASSERT_NO_THROW(loaded = LoadStudentRecords(-1));
    ASSERT_EQ(loaded, RecordsRead::Done);
    EXPECT_EQ(shownLines().size(), 3u);
    EXPECT_EQ(s.boxesSeen().size(), 1u) << "the damage is told once";
}

} // namespace
