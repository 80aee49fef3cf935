/*
 * Lays out the session-results window and fills its list each time the window is activated.
 * Activation first settles the kept session records while folder news is deferred. It then lists
 * one line per record, built knowing whether that settling succeeded, and finally reports pending
 * writes. Close unloads the form through its shared reference.
 */
#include "records/frmDisplaySession.h"

#include "engine/course.h"
#include "platform/desktop.h"
#include "records/sessions.h"
#include "records/sharedfolder.h"
#include "records/testwindows.h"

using namespace platform;
using testwindows::DesignLabel;
using testwindows::LabelLook;

platform::FormRef<FrmDisplaySession> frmDisplaySession;

namespace {
using namespace platform::colors;
}

FrmDisplaySession::FrmDisplaySession()
    : Label1(*this), Label11(*this), lblTopic(*this), lblActivity(*this), lblAttempted(*this),
      lblCorrect(*this), lblPercent(*this), lstRecords(*this), cmdOK(*this) {
    setClientSize(10680, 7455);
    setBackColor(kGrey192);
    Label1.Move(240, 120, 3015, 615);
    Label1.setBackColor(vbWhite);
    Label1.setBorderStyle(1);
    Label11.Move(360, 240, 2835, 435);
    Label11.setBackColor(vbWhite);
    Label11.setFont({"Arial", 18, true});
    Label11.setCaption("Session Results");
    const LabelLook heading{{"MS Sans Serif", 8.25, true}, vbBlack, kGrey192, vbLeftJustify, true};
    DesignLabel(lblTopic, heading, 1200, 960, 1455, 255, "Lesson");
    DesignLabel(lblActivity, heading, 4800, 960, 855, 255, "Activity");
    DesignLabel(lblAttempted, heading, 6240, 720, 1245, 495, "# of Probs Attempted");
    DesignLabel(lblCorrect, heading, 7680, 720, 1245, 495, "# of Correct Answers");
    DesignLabel(lblPercent, heading, 9000, 720, 1035, 480, " Percent Correct");
    lstRecords.Move(240, 1320, 10095, 4920);
    lstRecords.setFont({"Courier New", 12, true});
    cmdOK.Move(9000, 6600, 1215, 495);
    cmdOK.setCaption("Close");
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDisplaySession::Form_Load() {
    setCaption(info::kCourseTitle);
    platform::CenterForm(*this);
}

// Each row says what became of its record as the files tell it now: another program may have
// written, dropped or removed a record kept waiting.
void FrmDisplaySession::Form_Activate() {
    // Declared outside the block so that the result outlives the deferral guard, whose scope must
    // end before the list is filled.
    bool keptKnown = true;
    {
        // Told over the list, once it is filled.
        const records::DeferFolderNews later;
        // The result tells SessionRecordLines whether the fate of the kept records is known.
        keptKnown = SettleKeptSessionRecords();
    }
    // Cleared first, so that each activation rebuilds the rows instead of appending to the last
    // ones.
    lstRecords.Clear();
    for (const std::string& line : SessionRecordLines(keptKnown))
        lstRecords.AddItem(line);
    records::ReportPendingWritten();
}

void FrmDisplaySession::cmdOK_Click() {
    frmDisplaySession.Unload();
}
