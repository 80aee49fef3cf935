// The documentation lesson: its menu in the lesson window, what each answer to the menu's input
// box runs, the testing counter, the leaves and restarts at an item's pause, and the way in
// from the menu window's hidden key.
#include "docs/AnimationTypes.h"
#include "docs/CommentBoxes.h"
#include "docs/DocsLesson.h"
#include "docs/DrawingBrowser.h"
#include "docs/ExplorationsInPrinting.h"
#include "docs/MovingControlsAndSpecials.h"
#include "docs/NoteLabelsAndImages.h"
#include "docs/PrintCells.h"
#include "docs/PrintingExperiments.h"
#include "docs/ShadowedHeadings.h"
#include "docs/WaysOfShowingComments.h"
#include "docs/frmViewpicGalleryImages.h"
#include "engine/draw/choices.h"
#include "engine/globals.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit01/Place_Value.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "program_support/skip_login.h"
#include "shell/frmMenu.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace lessontest;
using namespace platform;
using testsupport::ScriptedStudent;

namespace {

// Asks compares prompts exactly, so a change of wording in the lesson leaves every step that waits
// on these prompts unanswered.
const std::string kMenuPrompt = "Enter a number from 0 to 16";
const std::string kCounterPrompt = "Enter testing counter (e.g., 25)";

// The caption is compared whole. Lines end in \r, and numbers 0 to 9 carry one more leading space
// than 10 to 16, so the numbers line up on the right.
const std::string kMenuText = " Pick the documentation you want to see\r"
                              "\r"
                              "  0. See new experimental stuff\r"
                              "  1. Using lblNotes() - to show comments\r"
                              "  2. Displaying images stored on a hidden form\r"
                              "  3. Displaying transparent images\r"
                              "  4. Printing a shadowed heading\r"
                              "  5. Explorations in Printing\r"
                              "  6. Using picCommentBox() - to show comments\r"
                              "  7. Comparing Ways of Showing Comments\r"
                              "  8. Using Print Cells\r"
                              "  9. Types of animation\r"
                              " 10. Moving controls smoothly\r"
                              " 11. Drawing in the lesson window (arrows, etc.)\r"
                              " 12. How i Print 4 Special Characters\r"
                              " 13. Ways of Printing Exponents\r"
                              " 14. View picGallery() images\r"
                              " 15. Enter testing counter\r"
                              " 16. Leave lesson";

// This is true only while an input box, not a message box, is open with exactly this prompt.
bool Asks(const std::string& prompt) {
    const auto box = openBox();
    return box && box->isInput && box->prompt == prompt;
}

// Whether the menu is on screen and its input box asks for a choice.
bool MenuAsks() {
    // All three must hold at once: the choice prompt is open, note 1 is visible, and the note
    // carries the whole menu caption.
    return Asks(kMenuPrompt) && frmPR->picNotes[1].Visible() && frmPR->lblNotes[1].Caption() == kMenuText;
}

// Types text into the input box that asks with this prompt (or cancels it).
ScriptedStudent::Step Type(const std::string& prompt, const std::string& text, bool cancel = false) {
    // The step does nothing and reports false until an input box with this prompt is open. Only
    // then does it type the text, or cancel, and report true.
    return [prompt, text, cancel] {
        if (!Asks(prompt)) return false;
        answerInputBox(text, cancel);
        return true;
    };
}

// Choose answers the menu's own prompt.
ScriptedStudent::Step Choose(const std::string& text, bool cancel = false) {
    return Type(kMenuPrompt, text, cancel);
}

class DocsLessonRun : public LessonRun {};

// What follows a menu choice: "menu" when the menu is shown again and asks again, "left" when
// the lesson returns, or the panel's text at the first pause of the item that runs (the student
// then leaves there).
std::string NextAfter(const std::string& typed, bool cancel = false) {
    // next stays "left" when neither branch below fires, meaning the lesson returned straight
    // after the choice.
    std::string next = "left";
    ScriptedStudent student;
    // After the choice, a menu asking again is answered with 16 so DocsLesson returns. Otherwise
    // the step waits for the item's first pause, records the panel's text there, and presses
    // return to menu to end the run.
    student.then(Choose(typed, cancel)).then([&] {
        if (MenuAsks()) {
            next = "menu";
            answerInputBox("16");
            return true;
        }
        // With neither the menu nor a pause showing, false keeps the step waiting.
        if (!frametest::AtPause()) return false;
        next = Flat(frmPR->pnlLesson);
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        return true;
    });
    // DocsLesson runs until it returns, with the student's steps answering its boxes. next is read
    // only afterwards.
    DocsLesson();
    return next;
}

} // namespace

TEST_F(DocsLessonRun, MenuIsANoteLabelOverTheFreshPanelAndTheInputBoxStandsLowOnTheLeft) {
    std::string caption, screenLabel;
    OpenBox box;
    bool shown = false;
    FontSpec font;
    Color back = 0, fore = 0;
    QImage window;
    int left = 0, top = 0;
    ScriptedStudent student;
    student.then([&] {
        if (!MenuAsks()) return false;
        // The box is copied out while it is open; answering 16 below closes it.
        box = *openBox();
        caption = frmPR->Caption();
        screenLabel = frmPR->lblScreenNumber.Caption();
        const Label& label = frmPR->lblNotes[1];
        shown = frmPR->picNotes[1].Visible();
        font = label.Font();
        back = label.BackColor();
        fore = label.ForeColor();
        // Positions are in twips relative to the panel; the expectations below count 15 twips to a
        // pixel.
        left = int(frmPR->picNotes[1].Left() - frmPR->pnlLesson.Left());
        top = int(frmPR->picNotes[1].Top() - frmPR->pnlLesson.Top());
        window = frmPR->window()->grab().toImage();
        testsupport::saveScreen(window, "docs_menu.png");
        // The input box's own picture is saved only when a modal widget is active.
        if (QWidget* input = QApplication::activeModalWidget())
            testsupport::saveScreen(input->grab().toImage(), "docs_menu_input.png");
        // Answering 16 leaves the lesson, so DocsLesson returns and the values above can be
        // checked.
        answerInputBox("16");
        return true;
    });
    DocsLesson();
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(shown);
    EXPECT_EQ(box.title, "");
    // Low on the left of the lesson window, below the menu, wherever the window stands.
    EXPECT_EQ(box.xTwips, int(frmPR->Left()) + 2500);
    EXPECT_EQ(box.yTwips, int(frmPR->Top()) + 6200);
    EXPECT_EQ(caption, "OurDocumentation");
    EXPECT_TRUE(Has(screenLabel, "1 of 1"));
    EXPECT_EQ(back, vbWhite);
    EXPECT_EQ(fore, vbBlue);
    EXPECT_EQ(font.name, "MS Sans Serif");
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(font.size, 10);
    // Row 2.5 of the cell grid: half a row below the panel's top margin, from the first overlay
    // column on.
    EXPECT_NEAR(top, (12.5 + 5) * 15, 15);
    // This is 32 pixels from the panel's left edge, the same place as a note at column 1.
    EXPECT_NEAR(left, 32 * 15, 15);
    // On screen: the label's white box over the blue panel, with blue letters in it.
    const QPoint corner = frmPR->picNotes[1].widget()->mapTo(frmPR->window(), QPoint(0, 0));
    const QRect labelArea(corner, frmPR->picNotes[1].widget()->size());
    // Two pixels inside the label's corner is white; three pixels left of the corner, outside the
    // label, is the panel's blue.
    EXPECT_EQ(window.pixelColor(corner + QPoint(2, 2)), QColor(Qt::white));
    EXPECT_EQ(window.pixelColor(corner + QPoint(-3, 2)), QColor(Qt::blue));
    int blue = 0;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y)
        for (int x = labelArea.left(); x <= labelArea.right(); ++x)
            blue += window.pixelColor(x, y) == QColor(Qt::blue);
    // More than 200 blue pixels inside the label's area are taken as its blue letters.
    EXPECT_GT(blue, 200);
}

TEST_F(DocsLessonRun, EachAnswerToTheMenuRunsItsItemAsksAgainOrLeaves) {
    const std::string menu = "menu", left = "left";
    const std::string transparent = "Displaying transparent images", gallery = "Displaying images",
                      shadowed = "Printing a shadowed heading", notes = "Using lblNotes()";
    struct Case {
        const char* typed;
        bool cancel;
        std::string next; // "menu", "left", or a text of the item's first screen
    };
    // The 0 to 16 range is checked on the number as typed, so 16.2 and -0.2 bring the menu back.
    // Accepted numbers are then rounded with halves to even: 15.7 leaves, 2.5 runs item 2 and 3.5
    // runs item 4. Text, empty or cancelled answers bring the menu back, while blanks around " 3 "
    // are ignored.
    const Case cases[] = {
        {"-1", false, menu},     {"17", false, menu},       {"abc", false, menu},
        {"3x", false, menu},     {"", false, menu},         {"", true, menu},
        {"16.2", false, menu},   {"-0.2", false, menu},     {"16", false, left},
        {"15.7", false, left},   {"3", false, transparent}, {" 3 ", false, transparent},
        {"2.5", false, gallery}, {"3.5", false, shadowed},  {"1", false, notes},
    };
    for (const Case& c : cases) {
        const std::string next = NextAfter(c.typed, c.cancel);
        if (c.next == menu || c.next == left)
            EXPECT_EQ(next, c.next) << "'" << c.typed << "'";
        else
            EXPECT_TRUE(Has(next, c.next)) << "'" << c.typed << "': " << next;
        // Leaving at an item's pause sets gReturnToMenu. Clearing it keeps the next case from
        // starting with it already set.
        gReturnToMenu = 0;
    }
    // A choice that rounds to 0 runs item 0, whatever item 0 shows, and never item 1.
    const std::string zero = NextAfter("0");
    gReturnToMenu = 0;
    EXPECT_EQ(NextAfter("0.3"), zero);
    EXPECT_FALSE(Has(zero, notes));
}

TEST_F(DocsLessonRun, EveryNumberRunsItsOwnItem) {
    // The items are listed in menu order, so index n is the item chosen by typing n. Choices 15
    // and 16 are not items.
    void (*const items[])() = {
        DocsPrintingExperiments, DocsNoteLabels,
        DocsGalleryImages,       DocsTransparentImages,
        DocsShadowedHeadings,    DocsExplorationsInPrinting,
        DocsCommentBoxes,        DocsWaysOfShowingComments,
        DocsPrintCells,          DocsAnimationTypes,
        DocsMovingControls,      DocsDrawingBrowser,
        DocsSpecialCharacters,   DocsExponents,
    };
    for (int n = 0; n < int(std::size(items)); ++n) {
        // The item on its own: the panel at its first pause, or straight back to the menu.
        std::string own = "menu";
        {
            // The mode and title are set as the menu tests see them during the lesson, so the item
            // runs alone in the same state.
            gLessonMode = 9;
            gLessonTitle = "OurDocumentation";
            ScriptedStudent student;
            student.then(frametest::AtNextPause([&] {
                own = Flat(frmPR->pnlLesson);
                frmPR->cmdNavigate[kNavReturnToMenu].click();
            }));
            // An item run outside the lesson may end by throwing PassEnd. Catching it lets the
            // loop go on to the next item.
            try {
                items[n]();
            } catch (const PassEnd&) {
            }
        }
        gReturnToMenu = 0;
        // Chosen from the menu, item n must show the same first-pause text as when run alone, or
        // both must go straight back to the menu.
        EXPECT_EQ(NextAfter(std::to_string(n)), own) << n;
        gReturnToMenu = 0;
    }
}

TEST_F(DocsLessonRun, AnItemRunsToItsEndAndTheMenuComesBackInTheConceptMode) {
    int pauses = 0;
    int16_t mode = 0;
    bool menuAgain = false;
    std::string screenLabel;
    bool firstBox = false, secondBox = true;
    // These counts are left from an earlier lesson. The strip checked below must show one screen
    // anyway.
    gScreenCount = 5; // left by the lesson before
    gScreenNumber = 3;
    ScriptedStudent student;
    student.then(Choose("3"))
        .then(frametest::ContinueUntil(MenuAsks,
                                       [&] {
                                           if (++pauses > 1) return;
                                           firstBox = frmPR->picScreenNum[1].Visible();
                                           secondBox = frmPR->picScreenNum[2].Visible();
                                       }))
        .then([&] {
            menuAgain = MenuAsks();
            mode = gLessonMode;
            screenLabel = frmPR->lblScreenNumber.Caption();
            answerInputBox("16");
            return true;
        });
    DocsLesson();
    EXPECT_TRUE(student.done());
    // Item 3 pauses 15 times before the menu asks again.
    EXPECT_EQ(pauses, 15);
    EXPECT_TRUE(menuAgain);
    EXPECT_EQ(mode, 9);
    // The strip shows the one screen of the lesson, not the five of the lesson before.
    EXPECT_TRUE(firstBox);
    EXPECT_FALSE(secondBox);
    EXPECT_TRUE(Has(screenLabel, "1 of 1"));
}

TEST_F(DocsLessonRun, ReturnToMenuAtAnItemsPauseLeavesTheLesson) {
    ScriptedStudent student;
    student.then(Choose("4")).then(frametest::LeaveAtPause());
    DocsLesson();
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    // Leaving at the pause ends the lesson with gReturnToMenu set, no navigation request pending
    // and no box left open.
    EXPECT_EQ(gNavRequest, 0);
    EXPECT_FALSE(openBox().has_value());
}

TEST_F(DocsLessonRun, ASectionPictureAtAPauseStartsTheLessonAgainAtItsMenu) {
    bool menuAgain = false;
    ScriptedStudent student;
    student.then(Choose("3"))
        .then(frametest::AtNextPause([] { frmPR->picNav[kActivityConcept].click(); }))
        .then([&] {
            if (!Asks(kMenuPrompt)) return false;
            menuAgain = MenuAsks() && gLessonMode == 9;
            answerInputBox("16");
            return true;
        });
    // Two passes: the one cut off by the picture and the one that answers the menu with 16.
    EXPECT_EQ(frametest::RunPasses(DocsLesson, 5), 2);
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(menuAgain);
    // A restart by section picture is not a return to menu, so gReturnToMenu stays 0.
    EXPECT_EQ(gReturnToMenu, 0);
}

TEST_F(DocsLessonRun, TestingCounterTakesTheRoundedLeadingNumberWithinItsRangeThenLeaves) {
    struct Case {
        const char* typed;
        bool cancel;
        int16_t counter;
    };
    // The leading number is taken and rounded with halves to even: 2.5 gives 2 and 3.5 gives 4. No
    // leading number, empty or cancelled answers, and negatives all give 0, and anything past
    // 32767 stops at 32767.
    const Case cases[] = {
        {"25", false, 25},     {"2.5", false, 2}, {"3.5", false, 4},        {"", false, 0},
        {"", true, 0},         {"x7", false, 0},  {"12 apples", false, 12}, {"99999", false, 32767},
        {"1E9", false, 32767}, {"-5", false, 0},  {"-99999", false, 0},
    };
    for (const Case& c : cases) {
        // The counter starts at 9, so a case that left it untouched fails instead of matching by
        // chance.
        gTestingCounter = 9;
        bool counterAsked = false;
        ScriptedStudent student;
        student.then(Choose("15")).then([&] {
            if (!Asks(kCounterPrompt)) return false;
            counterAsked = openBox()->xTwips == int(frmPR->Left()) + 2500 &&
                           openBox()->yTwips == int(frmPR->Top()) + 6200;
            answerInputBox(c.typed, c.cancel);
            return true;
        });
        DocsLesson();
        EXPECT_TRUE(counterAsked) << c.typed;
        EXPECT_EQ(gTestingCounter, c.counter) << "'" << c.typed << "'";
        EXPECT_FALSE(openBox().has_value()) << c.typed; // left without asking the menu again
    }
    // The counter is reset so later tests do not skip practice problems.
    gTestingCounter = 0;
}

TEST_F(DocsLessonRun, TestingCounterPassesThatManyPracticeProblemsThenTheWaitWaits) {
    ScriptedStudent student;
    student.then(Choose("15")).then(Type(kCounterPrompt, "3"));
    DocsLesson();
    ASSERT_EQ(gTestingCounter, 3);

    // Each skipped problem shows for half a second; the fourth waits for the student, who leaves.
    const float start = Timer();
    float waited = 0;
    ScriptedStudent practice;
    practice.then([&] {
        // The step fires only at an answer wait with the counter used up and no navigation
        // pending, which is the first problem the student must answer.
        if (!frametest::AtAnswerWait() || gTestingCounter != 0 || gNavRequest != 0) return false;
        waited = Timer() - start;
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        return true;
    });
    // Practice starts from screen 0 with no leave pending, so the count of skipped problems begins
    // at the first one.
    gActivity = kActivityPractice;
    gScreenNumber = 0;
    gReturnToMenu = 0;
    EXPECT_EQ(frametest::RunPasses(PlaceValueLesson, 10), 4);
    EXPECT_TRUE(practice.done());
    EXPECT_GE(waited, 1.5f);
    EXPECT_EQ(gTestingCounter, 0);
    // The skipped problems are not counted as attempted.
    EXPECT_EQ(gPracticeAttempted, 0);
}

TEST_F(DocsLessonRun, GalleryViewerOpensModallyAndTheMenuReturnsWhenItCloses) {
    bool modal = false, menuAgain = false;
    ScriptedStudent student;
    student.then(Choose("14"))
        .then([&] {
            if (!frametest::Showing(frmViewpicGalleryImages)) return false;
            // While the viewer is open the menu's prompt must not be asking, so the lesson is held
            // until the viewer closes.
            modal = frmViewpicGalleryImages->isModal() && !Asks(kMenuPrompt);
            frmViewpicGalleryImages->cmdExit.click();
            return true;
        })
        .then([&] {
            if (!Asks(kMenuPrompt)) return false;
            // By the time the menu asks again, the viewer's form is unloaded.
            menuAgain = MenuAsks() && !frmViewpicGalleryImages.isLoaded();
            answerInputBox("16");
            return true;
        });
    DocsLesson();
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(modal);
    EXPECT_TRUE(menuAgain);
}

namespace {

// The menu window as after start-up with the log-in skipped.
class DocsFromTheMenu : public testing::Test {
  protected:
    // The screen's width and dpi are fixed before the menu window shows. The log-in skip is queued
    // first so it is waiting when start-up asks for it.
    void SetUp() override {
        screen().widthPx = 1280;
        screen().dpi = 96;
        ScriptedStudent student;
        student.then(testsupport::SkipLogin());
        frmMenu->Show();
    }
    // Forms unloaded during the test are collected afterwards.
    void TearDown() override { collectUnloadedForms(); }
};

// The key with character code 254, pressed on the menu window.
void PressDocumentationKey() {
    // The key goes to the focused widget when that widget belongs to the menu window, and to the
    // window itself otherwise, so the press always reaches the menu window.
    QWidget* window = frmMenu->window();
    QWidget* focus = QApplication::focusWidget();
    // The event carries Qt's thorn key with the text of character 0xFE, which is code 254.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_THORN, Qt::NoModifier, QString(QChar(0xFE)));
    QApplication::sendEvent(focus && focus->window() == window ? focus : window, &press);
}

} // namespace

TEST_F(DocsFromTheMenu, HiddenKeyOpensTheDocumentationMenuInTheLessonWindowAndLeavingComesBack) {
    bool inLessonWindow = false;
    std::string caption;
    int16_t requested = 0;
    ScriptedStudent student;
    student.then([&] {
        if (!Asks(kMenuPrompt)) return false;
        // At the menu, the lesson window is loaded and visible while the menu window is hidden.
        inLessonWindow = frmPR.isLoaded() && frmPR->Visible() && !frmMenu->Visible() && MenuAsks();
        caption = frmPR->Caption();
        // gDocsRequested reads -1 while the documentation runs from the key, and 0 once it has
        // returned.
        requested = gDocsRequested;
        answerInputBox("16");
        return true;
    });
    PressDocumentationKey();
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(inLessonWindow);
    EXPECT_EQ(caption, "OurDocumentation");
    EXPECT_EQ(requested, -1);
    EXPECT_EQ(gDocsRequested, 0);
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_FALSE(frmPR.isLoaded());
}

TEST_F(DocsFromTheMenu, ASectionPictureRestartsTheDocumentationUnderTheDispatcher) {
    int menus = 0;
    ScriptedStudent student;
    student
        .then([&] {
            if (!MenuAsks()) return false;
            ++menus;
            // Item 4 is chosen. At its first pause the practice section picture is clicked, and
            // the documentation menu comes back instead of practice.
            answerInputBox("4");
            return true;
        })
        .then(frametest::AtNextPause([] { frmPR->picNav[kActivityPractice].click(); }))
        .then([&] {
            if (!MenuAsks()) return false;
            ++menus;
            answerInputBox("16");
            return true;
        });
    PressDocumentationKey();
    EXPECT_TRUE(student.done());
    // There are two menus: the first before item 4, the second after the restart.
    EXPECT_EQ(menus, 2);
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_FALSE(frmPR.isLoaded());
}
