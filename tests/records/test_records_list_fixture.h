#pragma once
// A small records folder shared by the records-list, printed-records and manage-records tests:
// three named students and five records of every kind.
#include "records_fixture.h"

#include "records/curriculumview.h"
#include "records/frmDisplay.h"
#include "records/frmRecords.h"
#include "records/recordslist.h"

#include "platform/msgbox.h"
#include "support/screens.h"

// A 25-character activity record: code, class 99, student, date "mmddyy", unit, lesson,
// attempted, correct, minutes.
inline std::string activityRecord(const std::string& code, int student, const std::string& date, int unit,
                                  int lesson, int attempted, int correct, int minutes) {
    return code + "99" + ZeroPadded(student, 2) + date + ZeroPadded(unit, 2) + ZeroPadded(lesson, 2) +
           ZeroPadded(attempted, 3) + ZeroPadded(correct, 3) + ZeroPadded(minutes, 3);
}

class RecordsListTest : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        RecordsCurriculum c;
        c.unitTitle = [](int16_t u) {
            return u == 2 ? std::string("Whole Numbers: Multiplying and Dividing") : "Unit title";
        };
        c.lessonShortTitle = [](int16_t u, int16_t l) {
            return "Lesson " + std::to_string(u) + "." + std::to_string(l);
        };
        SetRecordsCurriculum(c);
        gSortField = 1;
        gSortDir = 1;
    }
    void TearDown() override {
        frmDisplay.Unload();
        frmRecords.Unload();
        SetRecordsCurriculum({});
        RecordsTest::TearDown();
    }

    // Ann 1, Bob 2, Cy 3; records of Bob, Ann, Ann (1999), Bob (old product code) and of a
    // student 5 whom the list does not know.
    void writeSmallFolder() {
        writeFile(kStudentsFile, studentRecord("Bob", 2) + studentRecord("Ann", 1) + studentRecord("Cy", 3));
        writeFile(kRecordsFile, activityRecord("C1", 2, "101409", 3, 4, 5, 4, 12) +
                                    activityRecord("C1", 1, "101509", 3, 54, 5, 3, 7) +
                                    activityRecord("C1", 1, "093099", 52, 7, 10, 7, 20) +
                                    activityRecord("S1", 2, "101409", 1, 2, 4, 4, 3) +
                                    activityRecord("X9", 5, "101409", 99, 1, 3, 0, 2));
    }

    // Five old records of Bob, then kMaxRecordListItems of Ann: more than the working lists hold.
    void writeFolderPastTheListLimit() {
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 2));
        std::string records;
        for (int i = 0; i < 5; ++i)
            records += activityRecord("C1", 2, "101408", 3, 4, 5, 5, 1 + i);
        for (int i = 0; i < kMaxRecordListItems; ++i)
            records += activityRecord("C1", 1, "101409", 3, 4, 5, 5, 1 + i % 900);
        writeFile(kRecordsFile, records);
    }

    std::vector<std::string> shownLines() {
        std::vector<std::string> lines;
        for (int i = 0; i < frmDisplay->lstRecords.ListCount(); ++i)
            lines.push_back(frmDisplay->lstRecords.List(i));
        return lines;
    }

    // Saves the window as name.png, when screens are being saved.
    static void grab(platform::Form& form, const char* name) {
        testsupport::saveScreen(form.window()->grab().toImage(), QString(name) + ".png");
    }
};
