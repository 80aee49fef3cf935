#pragma once
// A row the teacher chose in a list of students' names (Manage Student Records, Manage Diagnostic
// Test Results) stands for the student whose number it keys and whose name it showed. Another
// program may delete that student and give the number to someone new while the list is shown, so
// a command for the row goes ahead only while the student list holds the same name under that
// number (a row without a name: while no student has the number), asked under the same hold of
// the folder's lock as the command's own reading or change.
#include "records/sharedfolder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// With the folder's lock held: whether the row still holds its student; nothing, with the message
// that says why in `problem`, when the student list cannot be read.
using RowCheck = std::function<std::optional<bool>(std::string& problem)>;

// The check of a row of that number that showed that name.
RowCheck RowStillHolds(int16_t number, const std::string& seenName);

// What a piece of work for a chosen row came to.
struct RowWorkOutcome {
    // Done when the work was done, or left undone because the row no longer holds its student.
    records::LockedOutcome outcome;
    bool studentGone = false;
    // The check could not be made: the outcome's error is the check's own message.
    bool checkFailed = false;
};
// Runs `work` with the folder's lock held, as RunLocked does, once `check` (when there is one),
// asked under the same hold, has said that the row still holds its student.
RowWorkOutcome RunLockedForRow(const RowCheck& check, const std::function<bool(std::string& error)>& work);

// The check, with the folder's lock held, for a command that reads the data file `fileName` with
// `whileHeld` (when given) under the same hold, once the check has said that the row still holds
// its student. Nothing when the check or the reading could not be made: the person has been told why.
std::optional<bool> CheckRowNow(const RowCheck& check,
                                const std::function<bool(std::string& error)>& whileHeld,
                                const std::string& fileName);
