#include "records_fixture.h"

#include "records/curriculumview.h"
#include "records/frmDisplaySession.h"
#include "records/sessions.h"
#include "support/screens.h"

namespace {

class SessionRecords : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        RecordsCurriculum c;
        c.unitMenuTitle = [](int16_t u) {
            return u == 2 ? std::string("Whole Numbers: Multiplying and Dividing") : "";
        };
        c.lessonShortTitle = [](int16_t u, int16_t l) {
            return "Lesson " + std::to_string(u) + "." + std::to_string(l);
        };
        SetRecordsCurriculum(c);
    }
    void TearDown() override {
        frmDisplaySession.Unload();
        SetRecordsCurriculum({});
        RecordsTest::TearDown();
    }
};

TEST_F(SessionRecords, AnEmptySessionSaysSo) {
    frmDisplaySession->Show();
    EXPECT_EQ(frmDisplaySession->lstRecords.ListCount(), 1);
    EXPECT_EQ(frmDisplaySession->lstRecords.List(0), "No records found");
}

TEST_F(SessionRecords, RecordsAreListedInTheOrderMade) {
    gSessionRecords[1] = "C199071014090304004000005P32400";
    gSessionRecords[2] = "C199071014090304012009005P32460";
    gSessionRecords[3] = "C199071014090354005003005T32500";
    gSessionRecords[4] = "C199071014095206010007005T32600";
    gSessionRecordCount = 4;
    frmDisplaySession->Show();
    testsupport::saveScreen(frmDisplaySession->window()->grab().toImage(), "frmDisplaySession.png");
    const auto& list = frmDisplaySession->lstRecords;
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(0), "Lesson 3.4                   Practice       4        0        0");
    EXPECT_EQ(list.List(1), "Lesson 3.4                   Practice      12        9       75");
    EXPECT_EQ(list.List(2), "Lesson 3.4                   Lesson Test    5        3       60");
    EXPECT_EQ(list.List(3), "Unit 2: Whole Numbers: Mult  Unit Test     10        7       70");
    EXPECT_EQ(list.List(3).size(), 63u);
    EXPECT_EQ(gRecordListCount, 4);
    EXPECT_EQ(gRecordListItems[3], std::string(27, ' ') + "C10304005003005T");
}

} // namespace
