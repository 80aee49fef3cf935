/*
 * Checks that a chosen row still names its student, under the same hold of the folder's lock as
 * the command's work. RunLockedForRow records whether the student has gone or the check failed.
 * CheckRowNow shows the person why it could not proceed.
 */
#include "records/chosenrow.h"

#include "engine/globals.h"
#include "platform/msgbox.h"
#include "records/recordfiles.h"
#include "records/students.h"

// Number and name are copied into the check, but the class is gClassNum as it stands whenever the
// check is called.
RowCheck RowStillHolds(int16_t number, const std::string& seenName) {
    return [number, seenName](std::string& problem) -> std::optional<bool> {
        const std::optional<std::string> now = ListedNameOf(gClassNum, number, problem);
        if (!now) return std::nullopt;
        return SameStudentName(*now, seenName);
    };
}

RowWorkOutcome RunLockedForRow(const RowCheck& check, const std::function<bool(std::string& error)>& work) {
    RowWorkOutcome result;
    result.outcome = records::RunLocked([&](std::string& error) {
        // The flags are reset each time this callback runs, so a repeated call keeps nothing from
        // an earlier one.
        result.studentGone = false;
        result.checkFailed = false;
        if (check) {
            const std::optional<bool> holds = check(error);
            result.checkFailed = !holds;
            result.studentGone = holds && !*holds;
            // A gone student returns true: the outcome is done and the work is skipped. A failed
            // check returns false, with the check's message as the error.
            if (!holds || result.studentGone) return result.studentGone;
        }
        return work(error);
    });
    return result;
}

std::optional<bool> CheckRowNow(const RowCheck& check,
                                const std::function<bool(std::string& error)>& whileHeld,
                                const std::string& fileName) {
    const RowWorkOutcome result =
        RunLockedForRow(check, [&](std::string& error) { return !whileHeld || whileHeld(error); });
    // A done outcome with the student gone gives false.
    if (result.outcome.done) return !result.studentGone;
    // The student list's own message says what is wrong with it; a folder that could not be taken,
    // or a data file that could not be read, is named with its cause.
    records::SayWhenFolderFree(result.checkFailed ? result.outcome.error
                                                  : ReadFailureText(fileName, result.outcome.error),
                               platform::vbOKOnly | platform::vbExclamation);
    return std::nullopt;
}
