/*
 * Builds the help window: a four-page tab control whose pages each hold an array of word-wrapped
 * labels placed from a table of positions and texts, plus a ruled tip on the lesson page and a
 * Close button. The constructor lays out every control and fills the fixed texts. Form_Load then
 * centres the window, lowers it, and fills the two overview labels whose texts depend on the
 * course title and subject. Positions in the tables are measured from the top of the whole tab
 * control, and one helper shifts each of them onto its page.
 */
#include "shell/frmHelp.h"

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/runtime.h"
#include "shell/info_texts.h"

using namespace platform;

// The single help window, shown modally by the menu's Program Overview command and unloaded by its
// own Close button.
platform::FormRef<FrmHelp> frmHelp;

namespace {

// Page indexes of the tab control, in the same order as the tab captions set in the constructor.
enum Tab { kOverview, kMenu, kLesson, kRecords };

// The tab strip sits above the page: positions measured from the top of the tabbed
// container are moved up by its height to land on the page.
constexpr double kTabStripTwips = 330;
// Every text label on the four pages shares this width, so the tables give only left, top and
// height.
constexpr double kLabelWidth = 6900;

// A one-character string holding the typographic apostrophe, joined into the possessives of the
// texts below.
const std::string kApos(1, info::kTypographicApostrophe);

// One label's place in twips, with top measured from the tab control's top, and its text. An empty
// text leaves the caption for Form_Load to write.
struct LabelDesign {
    double left, top, height;
    std::string text;
};

// Built once on the first call and shared by every later help window. Entries go on labels 0, 1
// and 2 in order.
const std::vector<LabelDesign>& overviewLabels() {
    static const std::vector<LabelDesign> d = {
        {480, 700, 255, ""},
        {480, 1200, 1665, ""},
        {480, 3100, 850,
         "This program also contains a recordkeeping system that allows students, parents, and teachers to "
         "monitor each student" +
             kApos + "s use of the program."},
    };
    return d;
}

const std::vector<LabelDesign>& menuLabels() {
    static const std::vector<LabelDesign> d = {
        {480, 650, 975,
         "This couse is organized like a textbook. The main sections of the course are like the units in a "
         "textbook. These different sections are displayed in the list on the left side of the menu screen "
         "under "
         "the heading \"Units\"."},
        {480, 1875, 1185,
         "Once you select an item in the Units list, you will see the lessons contained in that unit "
         "displayed in "
         "the list on the right side of the menu screen.  When you are ready to begin the lesson you have "
         "chosen, "
         "click the \"Start Lesson\" button on the menu screen."},
        {480, 3200, 870,
         "The program is designed to give you a great deal of flexibility. Although the sections and topics "
         "are "
         "intended to be worked in order, you  can work through them in any order you wish."},
    };
    return d;
}

const std::vector<LabelDesign>& lessonLabels() {
    static const std::vector<LabelDesign> d = {
        {400, 495, 500,
         "Each lesson contains 4 sections:  CONCEPT, EXAMPLES, PRACTICE PROBLEMS, and LESSON TEST."},
        {400, 1100, 500,
         "The CONCEPT section appears first when you begin a lesson.  Use the \"Continue\" button to move "
         "through "
         "the screens of this section.  "},
        {400, 1750, 975,
         "The EXAMPLES section follows the concept section, and contains examples that show how the concepts "
         "of "
         "the lesson are applied to problems.  The PRACTICE PROBLEMS section allows the student to apply "
         "what "
         "they've learned to solving problems of varying difficulty."},
        {400, 2900, 555,
         "The LESSON TEST section lets students measure their progress by taking a 5-problem test covering "
         "the "
         "material of the lesson."},
    };
    return d;
}

const std::vector<LabelDesign>& recordsLabels() {
    static const std::vector<LabelDesign> d = {
        {350, 600, 1200,
         "This program" + kApos +
             "s recordkeeping system gives students and teachers a powerful tool for "
             "monitoring each student" +
             kApos +
             "s use of the program.  Before it can be used, the teacher must "
             "create a student list of one or more names.  Use the Records Menu to add or edit the list of "
             "student "
             "names."},
        {360, 2000, 1335,
         "The Records menu is also used to view student performance summaries which include, for each "
         "session: "
         "lesson name, the date, the number of minutes spent in the lesson, and the student" +
             kApos +
             "s performance on practice problems and lesson tests. The information can be displayed on "
             "screen, or "
             "on a printed report."},
        {405, 3405, 645,
         "\"Session Records\" show a student's performance during the current session.  Session records are "
         "viewed through the Records menu."},
    };
    return d;
}

const std::string kTip = "TIP - Use the Navigation Bar, shown in the right margin, to move directly to"
                         "               any of the four sections of the lesson.";

// Gives every text label the same look: a bold 9.75-point font, a transparent background and word
// wrap, with the tab strip's height taken off the top.
void styleLabel(Label& l, double left, double top, double width, double height) {
    // For example, a table top of 700 lands at 370 on the page.
    l.Move(left, top - kTabStripTwips, width, height);
    l.setFont({"MS Sans Serif", 9.75, true});
    l.setBackStyleTransparent(true);
    l.setWordWrap(true);
}

// Places entry i of the table on label i and sets its caption, so a table must not be longer than
// its label array.
void placeLabels(ControlArray<Label>& labels, const std::vector<LabelDesign>& designs) {
    for (int i = 0; i < int(designs.size()); ++i) {
        const LabelDesign& d = designs[size_t(i)];
        styleLabel(labels(i), d.left, d.top, kLabelWidth, d.height);
        labels(i).setCaption(d.text);
    }
}

} // namespace

// Each label array and the tip controls are created on their own tab page, so they show only while
// that tab is selected.
FrmHelp::FrmHelp()
    : sstabHelp(*this, 4), lblOverview(sstabHelp.page(kOverview), 0, 2), lblMenu(sstabHelp.page(kMenu), 0, 2),
      lblLesson(sstabHelp.page(kLesson), 0, 3), Line1(sstabHelp.page(kLesson)),
      Label1(sstabHelp.page(kLesson)), lblRecords(sstabHelp.page(kRecords), 0, 2), cmdOK(*this) {
    setClientSize(8010, 5085);
    setCaption("Program Overview");
    setBackColor(kPaleBlue);

    sstabHelp.Move(150, 240, 7695, 4215);
    sstabHelp.setFont({"MS Sans Serif", 8.25, true});
    // The ampersands mark the access letters of the tabs.
    const char* captions[] = {"&Overview", "Using the &Menu", "Using a &Lesson", "Student &Records"};
    for (int t = 0; t < 4; ++t)
        sstabHelp.setTabCaption(t, captions[t]);

    placeLabels(lblOverview, overviewLabels());
    // Only the welcome line is given a colour of its own.
    lblOverview(0).setForeColor(vbBlue);
    placeLabels(lblMenu, menuLabels());
    placeLabels(lblLesson, lessonLabels());
    placeLabels(lblRecords, recordsLabels());

    // A black rule of width 2 across the lesson page at 3150 on the page, which is 3480 less the
    // tab strip.
    Line1.setPoints(240, 3480 - kTabStripTwips, 7440, 3480 - kTabStripTwips);
    Line1.setBorderColor(vbBlack);
    Line1.setBorderWidth(2);
    // Tall enough for its two lines inside the border, and raised to just under the rule so
    // that its bottom border stays on the page.
    styleLabel(Label1, 480, 3540, 6600, 600);
    Label1.setForeColor(vbBlue);
    // Unlike the other labels, the tip is opaque white with a border, so these settings follow
    // styleLabel, which made it transparent.
    Label1.setBackStyleTransparent(false);
    Label1.setBackColor(vbWhite);
    Label1.setBorderStyle(1);
    Label1.setCaption(kTip);

    // Close is both the default and the cancel button, so Enter and Escape also close the window.
    cmdOK.Move(6720, 4560, 1095, 375);
    cmdOK.setFont({"MS Sans Serif", 9.75, true});
    cmdOK.setCaption("&Close");
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmHelp::Form_Load() {
    // The window is centred first, then moved 275 twips below the centred position.
    platform::CenterForm(*this);
    setTop(Top() + 275);
    // The two overview labels that the table left empty get their texts here, built from the
    // course title and subject.
    lblOverview(0).setCaption("Welcome to " + info::kCourseTitle + ".");
    lblOverview(1).setCaption(UCase(info::kCourseTitle) + " is a complete and self-contained " +
                              "course designed for students and others engaged in self-study.  " +
                              "The lessons in the course teach the fundamentals of " + info::kCourseSubject +
                              ".  The program provides a wealth of examples and practice problems for the "
                              "student.  " +
                              "Students can also measure their progress with lesson tests.");
}

void FrmHelp::cmdOK_Click() {
    // Unloads the window through the global reference. DoEvents then lets pending events run
    // before the handler returns.
    frmHelp.Unload();
    DoEvents();
}
