#pragma once
// The lesson status grid of the logged-in student, rebuilt from the records file and kept up
// to date by the record writers, and the progress marks drawn from it on the menu.
#include "records/sharedfolder.h"

#include <cstdint>
#include <string>

namespace platform {
class PictureBox;
}

// gLessonStatus[unit][lesson]: "" nothing, "W" worked, "T" last test failed, "C" last test
// passed; lesson 0 holds the unit's summary mark. Units and lessons 1 to 20.
extern std::string (&gLessonStatus)[21][21];

// Rebuilds the grid for that student from RECORDS.DAT with the folder's lock held, waiting while
// another program holds it. Records of the student whose numbers cannot be used are left out,
// with a message, as is what does not read as records at all (ReportActivityRecordsDamage). When
// the file cannot be read, the grid is left empty and the outcome says why.
records::LockedOutcome LoadLessonStatus(int16_t& classNum, int16_t& studentNum);
// At log-in: loads the grid of the student who logs in; while it cannot, says why and offers to
// try again. False when the student chose Cancel, to go back to the log-in.
bool LoadLessonStatusAtLogIn();
void SummarizeUnitStatus();
// Marks of a finished test of (unit, lesson): "C" when correct / attempted reaches the passing
// percent, else "T". Exact integer comparison.
bool TestPassed(int32_t attempted, int32_t correct);

// The menu's two progress columns (lesson column, unit column); the menu hands them over when
// it loads, and DrawProgressMarks draws into them.
void SetProgressColumns(platform::PictureBox* lessonColumn, platform::PictureBox* unitColumn);
void DrawProgressMarks(int16_t unit);
