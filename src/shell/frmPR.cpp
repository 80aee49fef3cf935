// The lesson window: its design, the layout applied at load, and its handlers. Handlers only
// set the pause-protocol flags; the running lesson reads them after its pause.
#include "shell/frmPR.h"

#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/draw/header.h"
#include "engine/draw/rules.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/nonmivra.h"
#include "engine/text/panel.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "shell/RunLesson.h"
#include "shell/frmAbout.h"
#include "shell/frmCorrect.h"
#include "shell/frmHelp.h"
#include "shell/frmRulesAndHints.h"
#include "shell/frmTechSupport.h"
#include "shell/launcher.h"
#include "shell/pictures.h"
#include "shell/progress.h"

#include <array>
#include <cmath>

platform::FormRef<FrmPR> frmPR;

namespace {

using platform::Color;
using platform::FontSpec;
using namespace platform::colors;
// ASCII code of the Esc key, which Form_KeyPress treats as a request to leave the lesson.
constexpr int16_t kEsc = 27;
// A click that arrives less than 0.1 s after a pause began is dropped by tooSoon, so a click meant
// for the previous step does not act on the new one.
constexpr float kTimeGuardSeconds = 0.1f;

// Faces of the graphical navigation buttons, by NavButton; kNavReturnToMenu is a text button.
constexpr std::array<const char*, 11> kNavCaptions = {
    "PREVIOUS SCREEN", "NEXT SCREEN",       "CONTINUE",         "",
    "FIRST SCREEN",    "END EXAMPLE",       "END EXPLANATION",  "END EXPLANATION",
    "BEGIN EXAMPLE",   "BEGIN EXPLANATION", "BEGIN EXPLANATION"};

// Fonts shared by several controls in the design routines below.
const FontSpec kSansBold975{"MS Sans Serif", 9.75, true};
const FontSpec kSans825{"MS Sans Serif", 8.25, false};
const FontSpec kSansBold825{"MS Sans Serif", 8.25, true};

// Most handlers return at once when this is true, so a click during a delay or an animation (flag
// 1) is dropped, not queued.
bool busy() {
    return gDelayBusy == 1 || gAnimBusy == 1;
}

// A click within 0.1 s of the start of a pause belongs to the previous step. The clock counts
// seconds since midnight, so a pause that began just before midnight is measured across the
// restart of the count.
bool tooSoon() {
    constexpr float kSecondsPerDay = 86400.0f;
    // Example: a pause started at 86399.95 and the clock now reads 5.0, so elapsed is -86394.95;
    // adding 86400 gives 0.05, which is under 0.1, so the click is too soon.
    float elapsed = platform::Timer() - gWaitStartTime;
    if (elapsed < 0) elapsed += kSecondsPerDay;
    return elapsed < kTimeGuardSeconds;
}

void clearTestState() {
    ClearTestState();
}

// Asks whether a running test may be ended; false keeps it.
bool confirmEndTest(const char* what) {
    // `what` carries its own full stop, so the prompt reads, for example, "You are doing a Unit
    // Test." then a blank line, then the question.
    const std::string prompt =
        std::string("You are doing a ") + what + "\r\n\r\nDo you want to end the test?";
    // Only a Yes answer ends the test; No, or any other result, keeps it.
    return platform::MsgBox(prompt, platform::vbYesNo | platform::vbExclamation, "") == platform::vbYes;
}

// The unit-test and lesson-test questions shared by leaving and changing section.
bool confirmEndUnitOrLessonTest() {
    // Both flags are checked in turn: when both are set both questions are asked, and a No to the
    // first stops before the second is asked.
    if (gChapterTest == 1 && !confirmEndTest("Unit Test.")) return false;
    if (gLessonTest == 1 && !confirmEndTest("Lesson Test.")) return false;
    return true;
}

void hideAll(platform::Control& c) {
    c.setVisible(false);
}

} // namespace

// Each menu entry is appended to its parent in the order listed; the lesson surfaces are bundled
// from references to the controls once the menus are built.
FrmPR::FrmPR()
    : mnuFile(addMenu("&File")), mnuFileRestart(mnuFile.add("&Restart Lesson")),
      mnuFileReturn(mnuFile.add("Return to &Menu")), mnuFileSeparator1(mnuFile.add("-")),
      mnuFileExit(mnuFile.add("E&xit")), mnuHelp(addMenu("&Help")),
      mnuHelpProgramOverview(mnuHelp.add("&Program Overview")), mnuHelpSeparator1(mnuHelp.add("-")),
      mnuHelpTechSupport(mnuHelp.add("&Technical Support")), mnuHelpSeparator2(mnuHelp.add("-")),
      mnuHelpAbout(mnuHelp.add("&About Calvexa Zod-Uvizede")), surfaces(designSurfaces()) {
    setCaption("Animation Test");
    setBackColor(kGrey192);
    setPicture(pictures::lessonBackground());
    // Key preview lets Form_KeyPress see Esc whichever control has the focus, and with no control
    // box the window cannot be closed from its title bar.
    setKeyPreview(true);
    setControlBox(false);

    pnlLesson.setBackColor(platform::vbBlue);
    pnlLesson.setForeColor(platform::vbWhite);
    pnlLesson.setBorderStyle(0);
    pnlLesson.setFont({"Courier New", 14.25, true});
    // The seven option labels are lettered A to G from index 0, as 'A' + i.
    for (int i = 0; i <= 6; ++i) {
        auto& o = lblProblemOptions[i];
        o.setCaption(std::string(1, char('A' + i)));
        o.setBackColor(kLightCyan);
        o.setFont({"MS Sans Serif", 13.5, true});
        o.setVisible(false);
    }

    // Handlers are wired last, after every control has been designed.
    designNavigation();
    designAnswers();
    designOverlays();
    designSidePanels();
    designHiddenExtras();
    wireHandlers();
}

// Gives the drawing engine references to the controls it draws on, plus two callbacks: one that
// switches section exactly as a click on a section picture would, and one that unloads the hints
// window.
LessonSurfaces FrmPR::designSurfaces() {
    return LessonSurfaces{.window = *this,
                          .pnlLesson = pnlLesson,
                          .picWiperBox = picWiperBox,
                          .picWiperBox2 = picWiperBox2,
                          .picCommentBox = picCommentBox,
                          .picAnswer = picAnswer,
                          .picGalleryImage = picGalleryImage,
                          .picNotes = picNotes,
                          .lblNotes = lblNotes,
                          .picPrintCellBox = picPrintCellBox,
                          .picPrintCell = picPrintCell,
                          .lblPrintCell = lblPrintCell,
                          .picGraph2D = picGraph2D,
                          .picTextWidth = picTextWidth,
                          .lblSelect = lblSelect,
                          .lblPracticeResults = lblPracticeResults,
                          .cmdNavigate = cmdNavigate,
                          .fraNav = fraNav,
                          .picNav = picNav,
                          .picHoldImage = picHoldImage,
                          .picScreenBox = picScreenBox,
                          .picScreenNum = picScreenNum,
                          .lblScreenNumber = lblScreenNumber,
                          .fraAnimSpeed = fraAnimSpeed,
                          .cmdShowRulesandReminders = cmdShowRulesandReminders,
                          .cmdShowRulesAndHints = cmdShowRulesAndHints,
                          .picRules1 = picRules1,
                          .lblRules1 = lblRules1,
                          .lstRules1 = lstRules1,
                          .lstDrawingSubs = lstDrawingSubs,
                          .picNav_Click = [this](int16_t Index) { picNav_Click(Index); },
                          .closeHints = [] { frmRulesAndHints.Unload(); }};
}

void FrmPR::designNavigation() {
    // Each button's face comes from kNavCaptions at its own number; the Return to Menu button gets
    // a text caption instead, since its entry there is empty. Only the buttons numbered up to
    // kNavFirstScreen start out shown, and the begin/end buttons stay hidden.
    for (int i = kNavPreviousScreen; i <= kNavBeginExplanation2; ++i) {
        auto& b = cmdNavigate[i];
        if (i == kNavReturnToMenu) {
            b.setCaption("Return to Menu");
            b.setBackColor(kPalePink);
            b.setFont(kSansBold975);
        } else {
            b.setPicture(pictures::navButton(kNavCaptions[size_t(i)]));
        }
        b.setVisible(i <= kNavFirstScreen);
    }

    fraNav.setBackColor(kLavender);
    fraNav.Move(11635, 1620, 1700, 6650);
    // Tops are indexed by activity number; the steps of 1605 leave a gap of 105 between pictures
    // that are 1500 high.
    const std::array<double, 5> navTops = {0, 285, 1890, 3495, 5100};
    for (int i = kActivityConcept; i <= kActivityLessonTest; ++i) {
        auto& p = picNav[i];
        p.setBorderStyle(0);
        p.setAutoSize(true);
        p.Move(45, navTops[size_t(i)], 1500, 1500);
        p.setPicture(pictures::sectionPicture(i, false));
    }
    // Only hold images 1 to 8 get pictures: (i - 1) % 4 + 1 maps both 1..4 and 5..8 onto sections
    // 1..4, and the flag is true only for the first four. For example, i = 6 gives section 2 with
    // false. Images 9 to 12 get no picture.
    for (int i = 1; i <= 12; ++i) {
        auto& h = picHoldImage[i];
        h.setVisible(false);
        h.setBorderStyle(0);
        h.setAutoSize(true);
        if (i <= 8) h.setPicture(pictures::sectionPicture((i - 1) % 4 + 1, i <= 4));
    }

    picScreenBox.setBorderStyle(0);
    picScreenBox.setAutoSize(true);
    picScreenBox.setPicture(pictures::screenStrip());
    for (int i = 1; i <= 9; ++i) {
        auto& s = picScreenNum[i];
        s.setBackColor(platform::vbRed);
        s.setBorderStyle(0);
        s.setFont({"Arial", 15.75, true});
    }

    lblScreenNumber.setBackColor(platform::vbRed);
    lblScreenNumber.setForeColor(platform::vbWhite);
    lblScreenNumber.setFont({"Arial", 12, true});
    lblScreenNumber.setAlignment(platform::vbCenter);
    lblScreenNumber.setBorderStyle(1);
    lblScreenNumber.setVisible(false);

    fraAnimSpeed.setCaption("Animation");
    fraAnimSpeed.setFont(kSansBold825);
    fraAnimSpeed.Move(100, 7000, 1200, 1500);
    // Entry 0 is empty so that the captions line up with option indices 1 to 3; the options are
    // stacked 400 apart, starting at a top of 300.
    const std::array<const char*, 4> speeds = {"", "Slower", "Faster", "Turbo"};
    for (int i = 1; i <= 3; ++i) {
        auto& o = optAnimSpeed[i];
        o.setCaption(speeds[size_t(i)]);
        o.setFont(kSans825);
        o.Move(200, 300 + 400 * (i - 1), 800, 250);
    }
}

void FrmPR::designAnswers() {
    // The answer buttons are zero-based (A is 0), but cmdAnswer_Click reports Index + 1, so button
    // A gives the same answer 1 as picAnswer[1].
    for (int i = 0; i <= 4; ++i) {
        auto& b = cmdAnswer[i];
        b.setCaption(std::string(1, char('A' + i)));
        b.setFont(kSansBold975);
        b.Move(480, 2600 + 700 * i, 500, 400);
        b.setVisible(false);
    }
    // The answer pictures are one-based, 1 to 5, and report their own index.
    for (int i = 1; i <= 5; ++i) {
        auto& p = picAnswer[i];
        p.setBackColor(kLightCyan);
        p.setForeColor(platform::vbBlack);
        p.setFont({"Courier New", 20.25, true});
        p.setBorderStyle(0);
        p.setAutoSize(true);
        p.setPicture(pictures::answerStrip(i));
        p.setVisible(false);
    }

    lblSelect.setBackColor(kPaleYellow);
    lblSelect.setForeColor(platform::vbBlue);
    lblSelect.setFont({"Arial", 12, true});
    lblSelect.setAlignment(platform::vbCenter);
    lblSelect.setBorderStyle(1);
    lblSelect.setWordWrap(true);
    lblSelect.Move(65, 3500, 1300, 2000);
    lblSelect.setVisible(false);

    lblPracticeResults.setBackColor(platform::vbWhite);
    lblPracticeResults.setForeColor(platform::vbRed);
    lblPracticeResults.setFont({"MS Sans Serif", 12, true});
    lblPracticeResults.setBorderStyle(1);
    lblPracticeResults.setVisible(false);

    lblTestProbNo1.setCaption("   Test    Problem #");
    lblTestProbNo1.setForeColor(platform::vbRed);
    lblTestProbNo1.setFont(kSansBold825);
    lblTestProbNo1.Move(10680, 0, 975, 405);
    lblTestProbNo1.setVisible(false);
    lblTestProbNo2.setCaption("1");
    lblTestProbNo2.setBackColor(platform::vbWhite);
    lblTestProbNo2.setForeColor(platform::vbRed);
    lblTestProbNo2.setFont({"MS Sans Serif", 13.5, true});
    lblTestProbNo2.Move(10920, 480, 375, 375);
    lblTestProbNo2.setVisible(false);
}

void FrmPR::designOverlays() {
    // Both wipers share this styling and differ only in where they are moved.
    for (auto* w : {&picWiperBox, &picWiperBox2}) {
        w->setBackColor(platform::vbWhite);
        w->setForeColor(platform::vbBlack);
        w->setFont({"Arial", 15, true});
        w->setVisible(false);
    }
    picWiperBox.Move(10440, 6240);
    picWiperBox2.Move(10350, 6240);
    // Slot n gets a comment box, a graph box and a notes column. Notes columns step 360 to the
    // right, so n = 3 sits at a left of 1320, and label n of lblNotes is loaded inside notes box n
    // at its top-left corner.
    for (int n = 1; n <= 5; ++n) {
        auto& c = picCommentBox[n];
        c.setBackColor(platform::vbWhite);
        c.Move(9840, 2400 + 360 * (n - 1), 615, 255);
        c.setVisible(false);
        auto& g = picGraph2D[n];
        g.setBackColor(platform::vbWhite);
        g.setForeColor(platform::vbBlack);
        g.setFont(kSansBold825);
        g.Move(9600, 360 + 360 * (n - 1), 795, 255);
        g.setVisible(false);
        auto& notes = picNotes[n];
        notes.setBackColor(platform::vbBlue);
        notes.Move(600 + 360 * (n - 1), 7080, 255, 735);
        notes.setVisible(false);
        auto& label = lblNotes.Load(n, &notes);
        label.setBackColor(platform::vbWhite);
        label.setBorderStyle(1);
        label.setFont(kSansBold975);
        label.Move(0, 0);
    }
    // Only the first comment box gets the larger font.
    picCommentBox[1].setFont({"MS Sans Serif", 12, true});
    for (int i = 0; i <= 5; ++i) {
        picGalleryImage[i].setBackColor(platform::vbBlue);
        picGalleryImage[i].setAutoSize(true);
        picGalleryImage[i].setVisible(false);
    }
}

void FrmPR::designSidePanels() {
    picPrintCellBox.setBackColor(kGrey224);
    picPrintCellBox.setForeColor(platform::vbRed);
    picPrintCellBox.setFont({"MS Sans Serif", 13.5, true});
    picPrintCellBox.Move(600, 360, 5895, 975);
    picPrintCellBox.setVisible(false);
    for (int i = 1; i <= 12; ++i) {
        auto& c = picPrintCell[i];
        c.setBackColor(kPaleCyan);
        c.setFont({"Arial", 14.25, true});
        // Twelve cells fall in two rows: odd i at a top of 120 and even i at 480, with column (i -
        // 1) / 2. For example, cells 5 and 6 share a left of 120 + 600·2 = 1320.
        c.Move(120 + 600 * ((i - 1) / 2), i % 2 == 1 ? 120 : 480, 495, 255);
        c.setVisible(false);
    }
    for (int i = 1; i <= 6; ++i) {
        auto& l = lblPrintCell[i];
        l.setCaption("D");
        l.setBackColor(kGrey224);
        l.setForeColor(platform::vbRed);
        l.setAlignment(platform::vbCenter);
        l.setWidth(150);
        l.setHeight(150);
    }

    picRules1.Move(600, 2040);
    picRules1.setVisible(false);
    lblRules1.setCaption("RULES AND REMINDERS (Scroll to see full list)");
    lblRules1.setForeColor(platform::vbBlue);
    lblRules1.setFont({"Arial", 12, true});
    lblRules1.setAlignment(platform::vbCenter);
    lblRules1.setBorderStyle(1);
    lstRules1.setBackColor(kPaleYellow);
    lstRules1.setForeColor(platform::vbBlue);
    lstRules1.setFont({"Arial", 12, true});

    cmdShowRulesandReminders.setCaption("Show Rules and Reminders");
    cmdShowRulesandReminders.setBackColor(kPalePink);
    cmdShowRulesandReminders.setFont(kSansBold975);
    cmdShowRulesandReminders.Move(80, 7270, 1300, 1575);
    // Shown by the screen heading, and only for lessons with rules.
    cmdShowRulesandReminders.setVisible(false);
    cmdShowRulesAndHints.setCaption("    Show         Hints");
    cmdShowRulesAndHints.setBackColor(kPaleYellow);
    cmdShowRulesAndHints.setFont(kSans825);
    cmdShowRulesAndHints.Move(0, 6480, 900, 500);
    cmdShowRulesAndHints.setVisible(false);
    // The left of 15000 lies beyond the 13380 width that applyLayout gives the window, so this
    // button stays out of sight while the rules-list handlers send the focus to it.
    cmdHidden.setCaption("Command1");
    cmdHidden.Move(15000, 7320);
}

void FrmPR::designHiddenExtras() {
    // The list stays hidden; choosing an entry stores its index in gDrawingSubIndex and lets the
    // lesson go on.
    lstDrawingSubs.setFont({"MS Sans Serif", 9.75, false});
    lstDrawingSubs.Move(3720, 5640);
    lstDrawingSubs.setVisible(false);
    picTextWidth.setFont({"Times New Roman", 18, true});
    picTextWidth.setVisible(false);
    for (int i = 1; i <= 8; ++i) {
        picTrigFunctions[i].setBackColor(platform::vbWhite);
        picTrigFunctions[i].setFont({"Tahoma", 15, true});
        picTrigFunctions[i].setVisible(false);
    }
    // The geometry-proof controls and the spare button images start hidden.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &picGeoProof1, &picGeoProofOptions, &lblGeoProofChoices[1], &lblGeoProofChoices[2],
             &picPreviousScreenImage1, &picPreviousScreenImage2, &picRestartScreenImage1,
             &picRestartScreenImage2})
        hideAll(*c);
    // These images carry the same faces as the Previous Screen and First Screen buttons.
    for (auto* p : {&picPreviousScreenImage1, &picPreviousScreenImage2})
        p->setPicture(pictures::navButton("PREVIOUS SCREEN"));
    for (auto* p : {&picRestartScreenImage1, &picRestartScreenImage2})
        p->setPicture(pictures::navButton("FIRST SCREEN"));
}

void FrmPR::wireHandlers() {
    // Control-array events pass an int index, which is narrowed to int16_t for the handlers.
    cmdNavigate.onClick = [this](int i) { cmdNavigate_Click(int16_t(i)); };
    picNav.onClick = [this](int i) { picNav_Click(int16_t(i)); };
    picScreenNum.onClick = [this](int i) { picScreenNum_Click(int16_t(i)); };
    pnlLesson.onClick = [this] { pnlLesson_Click(); };
    cmdAnswer.onClick = [this](int i) { cmdAnswer_Click(int16_t(i)); };
    picAnswer.onClick = [this](int i) { picAnswer_Click(int16_t(i)); };
    optAnimSpeed.onClick = [this](int i) { optAnimSpeed_Click(int16_t(i)); };
    cmdShowRulesandReminders.onClick = [this] { cmdShowRulesandReminders_Click(); };
    cmdShowRulesAndHints.onClick = [this] { cmdShowRulesAndHints_Click(); };
    lstRules1.onClick = [this] { lstRules1_Click(); };
    // Click and double-click on the rules list are handled alike.
    lstRules1.onDblClick = [this] { lstRules1_Click(); };
    lstRules1.onGotFocus = [this] { lstRules1_GotFocus(); };
    lstDrawingSubs.onClick = [this] { lstDrawingSubs_Click(); };
    mnuFileRestart.onClick = [this] { mnuFileRestart_Click(); };
    mnuFileReturn.onClick = [this] { mnuFileReturn_Click(); };
    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    mnuHelpProgramOverview.onClick = [this] { mnuHelpProgramOverview_Click(); };
    mnuHelpTechSupport.onClick = [this] { mnuHelpTechSupport_Click(); };
    mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
}

// ---- Load, activation and unload ----------------------------------------------------------

void FrmPR::Form_Load() {
    // The pause-protocol flags are cleared at each load, so a request left from an earlier lesson
    // run is not read by the new one.
    InitScreenMetrics();
    gAnswerChoice = 0;
    gContinue = 0;
    gNavRequest = 0;
    gReturnToMenu = 0;
    lblStudent.setVisible(false);
    applyLayout();
}

void FrmPR::applyLayout() {
    // The size is given in twips before the window is centred on the screen.
    setHeight(10635);
    setWidth(13380);
    platform::CenterForm(*this);
    setBackColor(kGrey192);

    pnlLesson.setBackColor(platform::vbBlue);
    pnlLesson.Move(1500, 60, 10080, 8835);

    // Previous and Begin buttons share a left of 3715, Next and End buttons share 7895, Continue
    // sits at 6480 and First Screen at 1625. Return to Menu keeps the default left of 0 in the
    // switch but is moved separately, larger and lower down on the right.
    for (int i = kNavPreviousScreen; i <= kNavBeginExplanation2; ++i) {
        double left = 0;
        switch (i) {
        case kNavPreviousScreen:
        case kNavBeginExample:
        case kNavBeginExplanation:
        case kNavBeginExplanation2:
            left = 3715;
            break;
        case kNavNextScreen:
        case kNavEndExample:
        case kNavEndExplanation:
        case kNavEndExplanation2:
            left = 7895;
            break;
        case kNavContinue:
            left = 6480;
            break;
        case kNavFirstScreen:
            left = 1625;
            break;
        default:
            break;
        }
        if (i == kNavReturnToMenu)
            cmdNavigate[i].Move(11690, 8920, 1465, 860);
        else
            cmdNavigate[i].Move(left, 9120, 1425, 600);
    }
    lblScreenNumber.Move(11760, 100, 1335, 1240);
    lblPracticeResults.Move(3990, 9175, 4000, 650);
    // The drawing engine measures the lesson panel and the screen-number boxes in pixels.
    pnlLesson.setScaleMode(platform::vbPixels);
    // gAnimSpeed must already hold an option index from 1 to 3, since it selects the option here.
    optAnimSpeed[gAnimSpeed].setValue(true);

    picScreenBox.setLeft(1650);
    picScreenBox.setTop(9000);
    picScreenBox.setVisible(false);
    picScreenBox.setScaleMode(platform::vbPixels);
    // The boxes step 30 pixels inside the strip, so box 9 sits at a left of 13 + 240 = 253 and is
    // 26 pixels wide.
    for (int n = 1; n <= 9; ++n) {
        auto& s = picScreenNum[n];
        s.Move(13 + 30 * (n - 1), 18, 26, 26);
        s.setScaleMode(platform::vbPixels);
        s.setVisible(false);
    }
}

void FrmPR::Form_Activate() {
    // gFormActive is 1 from activation until unload sets it back to 0.
    gFormActive = 1;
    // Each \r starts a new line in the prompt label.
    lblSelect.setCaption("\rClick\rthe box\rcontaining\rthe best\ranswer");
}

void FrmPR::Form_Unload(int16_t& /*cancel*/) {
    gFormActive = 0;
}

void FrmPR::Form_Paint() {
    pnlLesson.Refresh();
}

// The window has no close box; should the system close it anyway while a lesson waits in it,
// the student is leaving, as with Esc.
void FrmPR::Form_QueryUnload(int16_t& cancel) {
    // When no lesson run is active the unload goes ahead. Otherwise the window is always kept, and
    // the leave flags are set only if the student agrees to end any running test.
    if (!LessonRunActive()) return;
    cancel = 1;
    leaveLesson();
}

void FrmPR::Form_KeyPress(int16_t& keyAscii) {
    // The key is swallowed only when leaving is accepted; a declined Esc passes on unchanged.
    if (keyAscii != kEsc) return;
    if (leaveLesson()) keyAscii = 0;
}

// ---- Navigation ---------------------------------------------------------------------------

bool FrmPR::leaveLesson() {
    // The unit-test and lesson-test questions come first, then the diagnostic one; the diagnostic
    // is marked as abandoned only after a Yes. A false return leaves every flag as it was.
    if (!confirmEndUnitOrLessonTest()) return false;
    if (gDiagnosticTest == 1) {
        if (!confirmEndTest("Diagnostic Test.")) return false;
        gDiagTestAbandoned = 1;
    }
    // With both flags set, the running lesson ends its pause and returns to the menu.
    gContinue = 1;
    gReturnToMenu = 1;
    clearTestState();
    gTestFromMenu = 0;
    return true;
}

void FrmPR::cmdNavigate_Click(int16_t Index) {
    // Screen-changing buttons also pass the 0.1 s guard; other handlers check only busy().
    if (busy() || tooSoon()) return;
    switch (Index) {
    case kNavPreviousScreen: {
        // The target is saved before picNav_Click, which sets gScreenNumber to 1, and then written
        // back. On screen 4, a gFirstParagraph of 1 goes to screen 3; any other value goes to
        // screen 4 again.
        const int16_t target = gFirstParagraph == 1 ? int16_t(gScreenNumber - 1) : gScreenNumber;
        picNav_Click(kActivityConcept);
        gScreenNumber = target;
        break;
    }
    case kNavNextScreen: {
        // No upper bound on the screen number is checked here.
        const int16_t target = int16_t(gScreenNumber + 1);
        picNav_Click(kActivityConcept);
        gScreenNumber = target;
        break;
    }
    case kNavContinue:
        gContinue = 1;
        break;
    case kNavReturnToMenu:
        leaveLesson();
        break;
    case kNavFirstScreen:
        picNav_Click(kActivityConcept);
        gScreenNumber = 1;
        break;
    case kNavEndExample:
        // Each comma expression sets both flags; these click flags use -1 as their set value.
        gContinue = 1, gEndExampleClicked = -1;
        break;
    case kNavEndExplanation:
        gContinue = 1, gEndExplanationClicked = -1;
        break;
    case kNavEndExplanation2:
        gContinue = 1, gEndExplanation2Clicked = -1;
        break;
    case kNavBeginExample:
        gContinue = 1, gBeginExampleClicked = -1;
        break;
    case kNavBeginExplanation:
        gContinue = 1, gBeginExplanationClicked = -1;
        break;
    case kNavBeginExplanation2:
        gContinue = 1, gBeginExplanation2Clicked = -1;
        break;
    default:
        break;
    }
}

void FrmPR::picNav_Click(int16_t Index) {
    // Unlike the screen buttons this handler has no 0.1 s guard. The screen strip is hidden for
    // every section except the concept section.
    if (busy()) return;
    if (Index != kActivityConcept) picScreenBox.setVisible(false);
    if (!confirmEndUnitOrLessonTest()) return;
    clearTestState();
    gContinue = 1;
    gNavRequest = 1;
    gScreenNumber = 1;
    gActivity = Index;
    // A lesson test starts at problem 1 with fresh distinct seeds.
    if (Index == kActivityLessonTest) {
        gLessonTest = 1;
        gLessonTestProbNum = 1;
        MakeDistinctSeeds();
    }
    gTestFromMenu = 0;
}

// Index is the number on the box clicked, 1 to 9, and becomes the screen shown in the concept
// section.
void FrmPR::picScreenNum_Click(int16_t Index) {
    if (busy() || tooSoon()) return;
    picNav_Click(kActivityConcept);
    gScreenNumber = Index;
}

void FrmPR::pnlLesson_Click() {
    if (busy()) return;
    gContinue = 1;
}

// ---- Answers and speed --------------------------------------------------------------------

void FrmPR::cmdAnswer_Click(int16_t Index) {
    if (busy()) return;
    // The zero-based button index is turned into a one-based answer: A gives 1.
    gAnswerChoice = int16_t(Index + 1);
}

void FrmPR::picAnswer_Click(int16_t Index) {
    if (busy()) return;
    gAnswerChoice = Index;
}

void FrmPR::optAnimSpeed_Click(int16_t Index) {
    if (busy()) return;
    // The table is indexed by option: 1 (Slower) gives 0.005, 2 (Faster) gives 0.002 and 3 (Turbo)
    // gives 0. Entry 0 only pads the table.
    static constexpr std::array<double, 4> kStepDelay = {0, 0.005, 0.002, 0};
    gAnimSpeed = Index;
    gAnimStepDelay = kStepDelay[size_t(Index)];
}

// ---- Rules, hints and the documentation list ----------------------------------------------

void FrmPR::cmdShowRulesandReminders_Click() {
    // The flag toggles between 0 and -1; the three flags below then make the lesson, after its
    // pause, take a navigation request and repeat the current problem.
    gShowRulesAndReminders = gShowRulesAndReminders == 0 ? int16_t(-1) : int16_t(0);
    cmdShowRulesandReminders.setCaption(gShowRulesAndReminders ? "Hide Rules and Reminders"
                                                               : "Show Rules and Reminders");
    gContinue = 1;
    gNavRequest = 1;
    gRepeatProblem = 1;
}

void FrmPR::cmdShowRulesAndHints_Click() {
    // The hints picture is drawn first, so that the window can be sized to it: the window is as
    // wide as the picture and 900 taller, and the close button sits 800 above the bottom edge,
    // centred across the width.
    DisplayRulesAndHintsPicture(1, 0);
    auto& hints = *frmRulesAndHints;
    auto& pic = hints.picRulesAndHints;
    hints.setWidth(pic.Width());
    hints.setHeight(pic.Height() + 900);
    hints.cmdClose.setTop(hints.Height() - 800);
    hints.cmdClose.setLeft((hints.Width() - hints.cmdClose.Width()) / 2);
    // Rounds to the nearest whole number, then halves by integer division. For example, a screen
    // 1024 pixels wide at 15 twips per pixel gives 15360, halved to 7680, and a window width of
    // 9001 halves to 4500.
    const auto half = [](double v) { return double(int32_t(std::nearbyint(v)) / 2); };
    const auto& scr = platform::screen();
    hints.setLeft(half(scr.widthPx * scr.twipsPerPixelX) - half(hints.Width()));
    hints.setTop(half(scr.heightPx * scr.twipsPerPixelY) - half(hints.Height()));
    // Shown modeless, so the lesson window stays usable; the button is then disabled, so it cannot
    // open the window a second time.
    hints.Show(platform::vbModeless);
    cmdShowRulesAndHints.setEnabled(false);
}

void FrmPR::lstRules1_Click() {
    // The selection is cleared and the focus is moved to the hidden button, so the rules list only
    // displays text.
    lstRules1.setListIndex(-1);
    cmdHidden.SetFocus();
}

void FrmPR::lstRules1_GotFocus() {
    cmdHidden.SetFocus();
}

void FrmPR::lstDrawingSubs_Click() {
    gContinue = 1;
    // The list's index is narrowed to int16_t.
    gDrawingSubIndex = int16_t(lstDrawingSubs.ListIndex());
}

// ---- Menu commands ------------------------------------------------------------------------

void FrmPR::mnuFileRestart_Click() {
    // Unlike picNav_Click, this handler asks no question before clearing the test, and it leaves
    // gScreenNumber as it is.
    if (busy()) return;
    gContinue = 1;
    clearTestState();
    gNavRequest = 1;
    gActivity = kActivityConcept;
}

void FrmPR::mnuFileReturn_Click() {
    if (busy()) return;
    gContinue = 1;
    clearTestState();
    // No confirmation is asked here, unlike leaveLesson; the diagnostic test is simply marked as
    // abandoned.
    if (gDiagnosticTest == 1) gDiagTestAbandoned = 1;
    gReturnToMenu = 1;
    // No test outlives the run, so the next lesson shows its section pictures.
    gTestFromMenu = 0;
}

void FrmPR::mnuFileExit_Click() {
    if (busy()) return;
    ExitToSeriesLauncher();
}

void FrmPR::mnuHelpProgramOverview_Click() {
    if (busy()) return;
    // Each help window is shown modally, so the handler does not return until that window closes.
    frmHelp->Show(platform::vbModal);
}

void FrmPR::mnuHelpTechSupport_Click() {
    if (busy()) return;
    frmTechSupport->Show(platform::vbModal);
}

void FrmPR::mnuHelpAbout_Click() {
    if (busy()) return;
    frmAbout->Show(platform::vbModal);
}
