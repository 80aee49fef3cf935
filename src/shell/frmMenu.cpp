// The main menu window: start-up defaults, the log-in, the unit and lesson lists and the
// commands of its menu bar.
#include "shell/frmMenu.h"
#include "records/frmDiagnostics.h"
#include "records/frmRecords.h"
#include "shell/info_texts.h"

#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/draw/header.h"
#include "engine/draw/rules.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/nonmivra.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "records/diagfile.h"
#include "records/frmDisplaySession.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmStudents.h"
#include "records/recordfiles.h"
#include "records/sessions.h"
#include "records/sharedfolder.h"
#include "records/shelllinks.h"
#include "records/status.h"
#include "records/students.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"
#include "shell/frmAbout.h"
#include "shell/frmDPIAlert.h"
#include "shell/frmHelp.h"
#include "shell/frmLogo.h"
#include "shell/frmPR.h"
#include "shell/frmTechSupport.h"
#include "shell/frmTour.h"
#include "shell/launcher.h"
#include "shell/pictures.h"
#include "shell/progress.h"
#include "shell/reset.h"

#include <algorithm>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // The progress codes show from the start; the Records menu hides and shows them.
    int16_t gShowProgressCodes = -1;
    int16_t gMenuActivated = 0;
    // A check of the log-in is under way: the boxes it shows activate the menu again.
    bool gCheckingLogIn = false;
    // The name the progress marks were last read from the records for, and how many records of
    // this session were known then not to have been saved.
    std::string gMarksReadFor;
    int gNotSavedSeen = 0;
};
State state;

} // namespace

int16_t& gShowProgressCodes = state.gShowProgressCodes;
int16_t& gMenuActivated = state.gMenuActivated;

platform::FormRef<FrmMenu> frmMenu;

namespace {

using platform::Color;

const std::string kCourseName = "zod-uvizede";
using namespace platform::colors;
constexpr Color kShadow = kGrey128;
constexpr int16_t kDocsKey = 254;

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

void styleLabel(platform::Label& l, const std::string& caption, const platform::FontSpec& font, Color fore) {
    l.setCaption(caption);
    l.setFont(font);
    l.setForeColor(fore);
    l.setBackStyleTransparent(true);
}

std::string diagnosticIntroduction() {
    std::vector<std::string> lines = {"The " + info::kCourseTitle + " Diagnostic Test contains " +
                                          std::to_string(gDiagNumQuestions) + " questions.",
                                      "It measures your skill level in areas covered by a course"};
    if (gversion == 3) {
        lines.push_back("in " + kCourseName + ".");
        for (const char* l : {"", "Your teacher will be able to print out the results",
                              "and review them with you.", "", "Would you like to begin the test?"})
            lines.emplace_back(l);
    } else {
        lines.push_back("in " + kCourseName + ", and provides a suggested study plan");
        for (const char* l :
             {"based on your performance.", "", "After the test you will be able to view or print",
              "the results using the Diagnostics Menu.", "", "Would you like to begin the test?"})
            lines.emplace_back(l);
    }
    return joinLines(lines);
}

// One vertical unit of a progress column is exactly one row of the list beside it, with 0 at
// the top of the list's first row, whatever height the list's font gives its rows.
void matchColumnToRows(platform::PictureBox& column, const platform::ListBox& list) {
    const double row = list.RowHeightPx();
    if (row <= 0) return;
    const double top = list.FirstRowTopPx(column);
    column.Scale(0, -top / row, 1, (column.pixelHeight() - top) / row);
}

} // namespace

FrmMenu::FrmMenu()
    : Form(MenuBarMade::Later), mnuFile(addMenu("&File")), mnuFileExit(mnuFile.add("E&xit")),
      mnuRecords(addMenu("&Records")), mnuRecordsStudents(mnuRecords.add("Manage Student &Names")),
      mnuRecordsSeparator1(mnuRecords.add("-")), mnuRecordsRecords(mnuRecords.add("Manage Student &Records")),
      mnuRecordsSeparator2(mnuRecords.add("-")), mnuRecordsSessionSee(mnuRecords.add("&See Session Records")),
      mnuRecordsSessionClear(mnuRecords.add("&Clear Session Records")),
      mnuRecordsSeparator3(mnuRecords.add("-")),
      mnuRecordsProgress(mnuRecords.add("Hide Student Progress Codes")),
      mnuDiagnostics(addMenu("Diagnostics")), mnuDiagnosticsTest(mnuDiagnostics.add("Diagnostic Test")),
      mnuDiagnosticsSeparator1(mnuDiagnostics.add("-")),
      mnuDiagnosticsResults(mnuDiagnostics.add("Manage Diagnostic Test Results")), mnuHelp(addMenu("&Help")),
      mnuHelpProgramOverview(mnuHelp.add("Program Overview")), mnuHelpSeparator1(mnuHelp.add("-")),
      mnuHelpProgramTour(mnuHelp.add("Program Tour")), mnuHelpSeparator2(mnuHelp.add("-")),
      mnuHelpTechSupport(mnuHelp.add("Technical Support")), mnuHelpSeparator3(mnuHelp.add("-")),
      mnuHelpAbout(mnuHelp.add("About Calvexa Zod-Uvizede")) {
    setCaption("Calvexa Software Series");
    setBackColor(kPaleYellow);
    setKeyPreview(true);
    wireHandlers();
}

// The menu's own controls are designed, and its menu bar made, once the title window is on
// screen: the student sees the title sooner, and the menu shows only after the log-in.
void FrmMenu::completeDesign() {
    if (designed_) return;
    designed_ = true;
    designTitles();
    designLists();
    designProgressAndInstructions();
    buildMenuBar();
}

void FrmMenu::designTitles() {
    styleLabel(Label1[1], info::kCourseTitle, {"Arial", 24, true, true}, platform::vbRed);
    Label1[1].Move(2880, 300, 6465, 540);
    Label1[1].setAlignment(platform::vbCenter);
    styleLabel(Label1[2], info::kSeriesName, {"MS Sans Serif", 9.75, true}, platform::vbBlue);
    Label1[2].Move(4515, 900, 3000, 255);
    Label1[2].setAlignment(platform::vbCenter);
    styleLabel(Label1[3], "Units", {"Arial", 18, true, true}, platform::vbBlack);
    Label1[3].Move(240, 2040, 1500, 450);
    styleLabel(lblProgramMenu, "Program Menu", {"Arial", 24, true, true}, platform::vbBlack);
    lblProgramMenu.Move(4320, 1350, 4500, 600);
    styleLabel(lblStudent, "Student: ", {"MS Sans Serif", 12, true}, platform::vbBlue);
    lblStudent.setBackColor(kPaleYellow);
    lblStudent.Move(150, 240, 1890, 780);
    lblStudent.setVisible(false);
}

void FrmMenu::designLists() {
    picBackingLeft.setBackColor(kShadow);
    picBackingLeft.setBorderStyle(0);
    picBackingLeft.Move(390, 2610, 5535, 4995);
    picUnits.Move(300, 2520, 5535, 4995);
    lstChapter.setFont({"MS Sans Serif", 12, true});
    lstChapter.Move(-15, -15, 7500, 5730);

    picBackingRight.setBackColor(kShadow);
    picBackingRight.setBorderStyle(0);
    picBackingRight.Move(6360, 2610, 6525, 4995);
    picLessons1.setBackColor(platform::vbWhite);
    picLessons1.Move(6270, 2520, 6525, 4995);
    picLessons12.setBackColor(kPaleGreen);
    picLessons12.setBorderStyle(0);
    picLessons12.Move(0, 0, 6525, 1320);
    styleLabel(lblLessons1, "Unit", {"Arial", 9.75, true, true}, platform::vbBlack);
    lblLessons1.Move(120, 60, 600, 255);
    styleLabel(lblLessons2, "", {"Arial", 36, true, true}, platform::vbBlue);
    lblLessons2.Move(120, 300, 1100, 900);
    styleLabel(lblLessons3, "", {"Arial", 14.25, true, true}, platform::vbBlack);
    lblLessons3.Move(1275, 360, 5100, 800);
    lblLessons3.setWordWrap(true);

    styleLabel(lblLessons4, "Progress", {"MS Sans Serif", 8.25, true}, platform::vbBlack);
    lblLessons4.Move(420, 1500, 800, 255);
    styleLabel(lblLessons5, "Lesson", {"MS Sans Serif", 8.25, true}, platform::vbBlack);
    lblLessons5.Move(1275, 1500, 1200, 255);
    linLessons1.setPoints(420, 1770, 1140, 1770);
    linLessons2.setPoints(1275, 1770, 6300, 1770);

    picLessons11.setBorderStyle(0);
    picLessons11.Move(1275, 1900, 5130, 3000);
    lstLesson.setFont({"MS Sans Serif", 12, true});
    lstLesson.Move(-15, -15, 12000, 3930);
    picProgress2.setBackColor(platform::vbWhite);
    picProgress2.Move(600, 1890, 405, 3000);
}

void FrmMenu::designProgressAndInstructions() {
    picProgress1.Move(120, 2640, 285, 4260);
    picProgress1.setVisible(false);
    picLegend.setBorderStyle(0);
    picLegend.setAutoSize(true);
    picLegend.Move(9570, 7700);
    // Drawn when the menu first shows, after the log-in windows.
    picLegend.setPicture(pictures::kMenuLegendSize, pictures::menuLegend);
    styleLabel(lblTestPassPercent, "", {"MS Sans Serif", 8.25, true}, platform::vbBlack);

    picInstructions.setBackColor(kPaleGreen);
    picInstructions.Move(300, 7920, 4500, 1000);
    styleLabel(lblInstructions, "Select a unit and a lesson.  Then click Start Lesson.",
               {"MS Sans Serif", 9.75, true}, platform::vbBlack);
    lblInstructions.setWordWrap(true);
    lblInstructions.Move(120, 150, 4200, 700);

    cmdStart.setCaption("Start Lesson");
    cmdStart.setFont({"MS Sans Serif", 9.75, true});
    cmdStart.Move(5040, 8280, 1935, 615);
}

void FrmMenu::wireHandlers() {
    lstChapter.onClick = [this] { lstChapter_Click(); };
    lstLesson.onDblClick = [this] { lstLesson_DblClick(); };
    cmdStart.onClick = [this] { cmdStart_Click(); };
    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    mnuRecordsStudents.onClick = [this] { mnuRecordsStudents_Click(); };
    mnuRecordsRecords.onClick = [this] { mnuRecordsRecords_Click(); };
    mnuRecordsSessionSee.onClick = [this] { mnuRecordsSessionSee_Click(); };
    mnuRecordsSessionClear.onClick = [this] { mnuRecordsSessionClear_Click(); };
    mnuRecordsProgress.onClick = [this] { mnuRecordsProgress_Click(); };
    mnuDiagnosticsTest.onClick = [this] { mnuDiagnosticsTest_Click(); };
    mnuDiagnosticsResults.onClick = [this] { mnuDiagnosticsResults_Click(); };
    mnuHelpProgramOverview.onClick = [this] { mnuHelpProgramOverview_Click(); };
    mnuHelpProgramTour.onClick = [this] { mnuHelpProgramTour_Click(); };
    mnuHelpTechSupport.onClick = [this] { mnuHelpTechSupport_Click(); };
    mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
}

// ---- Start-up -----------------------------------------------------------------------------

void FrmMenu::Form_Load() {
    setHeight(10395);
    setWidth(13005);
    platform::CenterForm(*this);

    gDataPath = platform::AppPath();
    if (gversion == 3) gDataPath += "../";
    records::PrepareDataFolder();

    gRecordKeepingEnabled = 1;
    frmLogo->lblProgramName.setCaption(info::kCourseTitle);
    frmLogo->Label2(0).setCaption(platform::UCase(info::kSeriesName));
    frmLogo->Label1.setCaption("Release 5.0");
    frmLogo->whenPainted([this, alive = aliveFlag()] {
        if (*alive) completeDesign();
    });
    mnuHelpAbout.setCaption("&About Calvexa " + info::kCourseTitle);

    if (gversion == 2) {
        frmLogin->Show(platform::vbModal);
    } else if (gversion == 3) {
        mnuRecordsStudents.setEnabled(false);
        mnuRecordsRecords.setEnabled(false);
        frmNetworkLogin->Show(platform::vbModal);
    }

    // Done here at the latest, when the title window closed before it was painted.
    completeDesign();
    Label1[1].setFontSize(info::kCourseTitle.size() > 27 ? 22 : 24);
    Label1[1].setCaption(info::kCourseTitle);
    Label1[2].setCaption(info::kSeriesName);

    picProgress1.setBorderStyle(0);
    picProgress2.setBorderStyle(0);
    picProgress1.Scale(0, 0, 1, 14);
    picProgress2.Scale(0, 0, 1, 10);
    SetProgressColumns(&picProgress2, &picProgress1);
    lblLessons3.setCaption("");

    InitPackageData();

    showLogIn();
    noteMarksRead();

    mnuHelpProgramTour.setVisible(false);
    mnuHelpSeparator2.setVisible(false);

    lblTestPassPercent.Move(9570, 9250, 3000, 2000);
    ShowTestPassingPercent();
    ShowProgressDisplay();
    FillUnitList();
}

void FrmMenu::ShowTestPassingPercent() {
    lblTestPassPercent.setCaption("Test Passing Percent: " + std::to_string(gTestPassingPercent) + "%");
}

// The log-in window has read the student's lesson status.
void FrmMenu::showLogIn() {
    const bool kept = gRecordKeepingEnabled == 1;
    if (kept) {
        SummarizeUnitStatus();
        lblStudent.setCaption("Student: \r" + gStudentName);
        frmPR->lblStudent.setCaption("Student: " + gStudentName);
    }
    lblStudent.setVisible(kept);
    mnuRecordsProgress.setEnabled(kept);
    enableMenusForMode();
}

void FrmMenu::LogInAgainIfAsked() {
    if (!TakeLogInAgain()) return;
    // Nobody is logged in while the log-in window is up.
    lblStudent.setVisible(false);
    // As at start-up: the log-in window turns record keeping off when it is skipped.
    gRecordKeepingEnabled = 1;
    if (gversion == 3)
        frmNetworkLogin->Show(platform::vbModal);
    else
        frmLogin->Show(platform::vbModal);
    showLogIn();
    // A class chosen at the new log-in brings its passing percent.
    ShowTestPassingPercent();
    noteMarksRead();
    ShowProgressDisplay();
    DisplayLessonData();
}

// The marks were read from the records for the student logged in now.
void FrmMenu::noteMarksRead() {
    state.gMarksReadFor = gStudentName;
    state.gNotSavedSeen = SessionRecordsNotSaved();
}

// What the marks show is what the records hold for the student the session goes on under: a
// corrected name taken as hers may head another student's number now, and a record kept in the
// marks when it was made may not have been saved after all.
void FrmMenu::rereadMarksIfStale() {
    if (gRecordKeepingEnabled != 1) return;
    const int notSaved = SessionRecordsNotSaved();
    // Fewer after Clear Session Records.
    state.gNotSavedSeen = std::min(state.gNotSavedSeen, notSaved);
    if (gStudentName == state.gMarksReadFor && notSaved == state.gNotSavedSeen) return;
    // Marks that cannot be read now are cleared, and read again at the next check.
    if (LoadLessonStatus(gClassNum, gStudentNum).done) noteMarksRead();
    DrawProgressMarks(int16_t(lstChapter.ListIndex() + 1));
}

void FrmMenu::CheckLogIn() {
    if (state.gCheckingLogIn) return;
    state.gCheckingLogIn = true;
    if (ListedStudentLoggedIn()) {
        std::optional<LogInCheck> check;
        // A busy folder or an unreadable list is left to the next save, which says why: the menu
        // neither waits nor repeats a message at each activation.
        records::RunLocked(
            [&](std::string& error) {
                check = CheckLoggedInStudent(error);
                return check.has_value();
            },
            0);
        // The name shown is the one the session goes on with, also after a save took a new one.
        if (!check || TakeNewNameOrEndLogIn(*check, {})) showLogIn();
    }
    LogInAgainIfAsked();
    rereadMarksIfStale();
    state.gCheckingLogIn = false;
}

void FrmMenu::enableMenusForMode() {
    if (gversion == 2 && (gRecordKeepingEnabled == 0 || gRecordKeepingEnabled == 1)) {
        mnuDiagnosticsTest.setEnabled(gRecordKeepingEnabled == 1);
        mnuDiagnosticsResults.setEnabled(gRecordKeepingEnabled == 1);
    } else if (gversion == 3 && (gRecordKeepingEnabled == 0 || gRecordKeepingEnabled == 1)) {
        if (gRecordKeepingEnabled == 0) mnuDiagnosticsTest.setEnabled(false);
        mnuDiagnosticsSeparator1.setVisible(false);
        mnuDiagnosticsResults.setVisible(false);
    } else {
        platform::MsgBox("Incorrect value for gversion% or gRecordKeepingEnabled%", platform::vbOKOnly,
                         platform::appTitle());
        platform::EndProgram();
    }
}

void FrmMenu::Form_Activate() {
    // Marked before the warnings open: closing one of them activates this window again, and
    // that activation must not open them a second time.
    const bool first = gMenuActivated == 0;
    gMenuActivated = -1;
    if (!first) {
        CheckLogIn();
        return;
    }
    platform::gScreenDPI = platform::GetScreenDPI();
    platform::GetWindowsVersion();
    if (platform::gScreenDPI > 100) frmDPIAlert->Show(platform::vbModal);
    if (platform::GetScreenWidth() < 801)
        platform::MsgBox(ScreenResolutionMessage(), platform::vbOKOnly, kScreenResolutionTitle);
}

void FrmMenu::Form_Reactivate() {
    CheckLogIn();
}

void FrmMenu::Form_KeyPress(int16_t& keyAscii) {
    if (keyAscii != kDocsKey) return;
    gDocsRequested = -1;
    RunLesson();
    gDocsRequested = 0;
    keyAscii = 0;
}

void FrmMenu::Form_Unload(int16_t& /*cancel*/) {
    platform::EndProgram();
}

// ---- Lists --------------------------------------------------------------------------------

void FrmMenu::FillUnitList() {
    lstChapter.Clear();
    for (int n = 1; n <= gNumUnits; ++n) {
        // Numbers below 10 get a leading space so the titles line up.
        std::string entry = platform::Str(double(n));
        if (n >= 10) entry.erase(0, 1);
        lstChapter.AddItem(entry + " - " + gUnitTitle[n]);
    }
    matchColumnToRows(picProgress1, lstChapter);
    lstChapter.setListIndex(0);
}

void FrmMenu::DisplayLessonData() {
    const int16_t unit = int16_t(lstChapter.ListIndex() + 1);
    lblLessons2.setCaption(std::to_string(unit));
    lblLessons3.setCaption(gUnitTitle[unit]);
    lstLesson.Clear();
    for (int l = 1; l <= gNumLessons[unit]; ++l)
        lstLesson.AddItem(gMenuLessonTitle[unit][l]);
    matchColumnToRows(picProgress2, lstLesson);
    DrawProgressMarks(unit);
    lstLesson.setListIndex(0);
}

void FrmMenu::lstChapter_Click() {
    DisplayLessonData();
}

void FrmMenu::lstLesson_DblClick() {
    cmdStart_Click();
}

void FrmMenu::cmdStart_Click() {
    gChapterTestType = 1;
    RunLesson();
    CheckLogIn();
}

// ---- Menu commands ------------------------------------------------------------------------

void FrmMenu::mnuFileExit_Click() {
    ExitToSeriesLauncher();
}

void FrmMenu::mnuRecordsStudents_Click() {
    frmStudents->Show(platform::vbModal);
    // A renamed student is shown by the new name.
    showLogIn();
    CheckLogIn();
}

void FrmMenu::mnuRecordsRecords_Click() {
    frmRecords->Show(platform::vbModal);
    CheckLogIn();
}

void FrmMenu::mnuRecordsSessionSee_Click() {
    frmDisplaySession->Show(platform::vbModal);
    CheckLogIn();
}

void FrmMenu::mnuRecordsSessionClear_Click() {
    if (platform::MsgBox("Are you sure you want to clear this session's records?",
                         platform::vbYesNo | platform::vbExclamation, "") != platform::vbYes)
        return;
    for (int i = 1; i <= gSessionRecordCount; ++i)
        gSessionRecords[i].clear();
    gSessionRecordCount = 0;
}

void FrmMenu::mnuRecordsProgress_Click() {
    gShowProgressCodes = int16_t(~gShowProgressCodes);
    mnuRecordsProgress.setCaption(gShowProgressCodes ? "Hide Student Progress Codes"
                                                     : "Show Student Progress Codes");
    ShowProgressDisplay();
}

void FrmMenu::mnuDiagnosticsTest_Click() {
    if (platform::MsgBox(diagnosticIntroduction(), platform::vbYesNo | platform::vbInformation, "") !=
        platform::vbYes)
        return;
    if (gClassNum <= 0 || gStudentNum <= 0) {
        platform::MsgBox("gClassNum% or gStudentNum% do not have proper values", platform::vbOKOnly,
                         platform::appTitle());
        platform::EndProgram();
    }
    const auto earlier = FindDiagnosticRecord(gClassNum, gStudentNum);
    if (!earlier) return;
    gDiagRecordNum = *earlier;
    if (gDiagRecordNum != -1) {
        const std::string again =
            joinLines({"You have already taken a " + info::kCourseTitle + " Diagnostic Test.",
                       "If you take the test again it will erase the previous", "results.", "",
                       "Would you like to take the test again (and erase the previous results)?"});
        if (platform::MsgBox(again, platform::vbYesNo | platform::vbExclamation, "") != platform::vbYes)
            return;
    }

    gDiagTestAbandoned = 0;
    gDiagnosticTest = 1;
    gDiagQuestionNum = 1;
    gTestFromMenu = -1;
    frmPR->cmdNavigate[kNavReturnToMenu].setCaption("End Diagnostic Test");
    RunLesson();
    if (gDiagTestAbandoned != 1) {
        // Only a result that was written, or kept to be written, is promised to the teacher.
        const std::string done =
            DiagnosticResultKept()
                ? joinLines({"You have completed the " + info::kCourseTitle + " Diagnostic Test.", "",
                             "Your teacher will be able to print out the results",
                             "and review them with you."})
                : joinLines({"You have completed the " + info::kCourseTitle + " Diagnostic Test.", "",
                             "Your results could not be saved."});
        platform::MsgBox(done, platform::vbInformation | platform::vbOKOnly, "");
    }
    gDiagnosticTest = 0;
    gTestFromMenu = 0;
    frmPR->cmdNavigate[kNavReturnToMenu].setCaption("Return to Menu");
    CheckLogIn();
}

void FrmMenu::mnuDiagnosticsResults_Click() {
    frmDiagnostics->Show(platform::vbModal);
    CheckLogIn();
}

void FrmMenu::mnuHelpProgramOverview_Click() {
    frmHelp->Show(platform::vbModal);
}

void FrmMenu::mnuHelpProgramTour_Click() {
    frmTour->Show();
    Hide();
}

void FrmMenu::mnuHelpTechSupport_Click() {
    frmTechSupport->Show(platform::vbModal);
}

void FrmMenu::mnuHelpAbout_Click() {
    frmAbout->Show(platform::vbModal);
}

// Puts this module's globals back to their values at start-up.
void ResetMenuState() {
    state = State();
}
