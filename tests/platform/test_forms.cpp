// The window lifecycle and control semantics that the program's windows rely on.
#include "platform/busy.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "support/appswitch.h"
#include "support/keyboard.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

int gLoads = 0;
int gActivations = 0;

class SampleForm : public Form {
  public:
    SampleForm() : box(*this), opts(*this, 1, 3), ok(*this), speed(0) {
        setCaption("Sample");
        Move(0, 0, 6000, 4500);
        box.Move(1500, 60, 3000, 1500);
        box.setBackColor(vbBlue);
        opts.onClick = [this](int i) { speed = i; };
        ok.setCaption("OK");
        ok.onClick = [this] { requestUnload(); };
        setKeyPreview(true);
    }
    void Form_Load() override {
        ++gLoads;
        opts(1).setValue(true);
    }
    void Form_Activate() override { ++gActivations; }
    void Form_Reactivate() override { ++reactivations; }
    void Form_KeyPress(int16_t& key) override {
        if (key == 27) {
            escapes++;
            key = 0;
        }
    }
    PictureBox box;
    ControlArray<OptionButton> opts;
    CommandButton ok;
    int speed;
    int escapes = 0;
    int reactivations = 0;
};

FormRef<SampleForm> frmSample;

class FormsTest : public testing::Test {
  protected:
    void SetUp() override { gLoads = gActivations = 0; }
    void TearDown() override {
        frmSample.Unload();
        collectUnloadedForms();
    }
};

TEST_F(FormsTest, FirstTouchLoadsWithoutShowingAndUnloadRestoresTheDesign) {
    EXPECT_FALSE(frmSample.isLoaded());
    frmSample->box.PSet(10, 10, vbRed);
    EXPECT_TRUE(frmSample.isLoaded());
    EXPECT_EQ(gLoads, 1);
    EXPECT_FALSE(frmSample->Visible());
    frmSample->speed = 3;
    frmSample.Unload();
    EXPECT_FALSE(frmSample.isLoaded());
    // The next touch loads a fresh window in its designed state.
    EXPECT_EQ(frmSample->speed, 1);
    EXPECT_EQ(gLoads, 2);
}

TEST_F(FormsTest, SelectingAnOptionFromCodeRunsItsHandler) {
    frmSample->opts(3).setValue(true);
    EXPECT_EQ(frmSample->speed, 3);
    EXPECT_FALSE(frmSample->opts(1).Value());
    frmSample->opts(2).click();
    EXPECT_EQ(frmSample->speed, 2);
    EXPECT_TRUE(frmSample->opts(2).Value());
}

TEST_F(FormsTest, ModalShowReturnsWhenTheScriptedStudentUnloadsTheWindow) {
    testsupport::ScriptedStudent student;
    bool clicked = false;
    student.then([&] {
        frmSample->ok.click();
        clicked = true;
        return true;
    });
    frmSample->Show(vbModal);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(frmSample.isLoaded());
    EXPECT_EQ(gActivations, 1);
}

TEST_F(FormsTest, KeyPreviewSeesEscBeforeTheControls) {
    frmSample->Show();
    frmSample->ok.SetFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frmSample->window();
    QApplication::sendEvent(target, &esc);
    EXPECT_EQ(frmSample->escapes, 1);
}

// Coming back to the program from another program's window, or restoring its window after
// minimising it, is a Reactivate of the window that stayed the program's active one, not an
// Activate. Moving between the program's own windows is neither, and coming back to a message box
// over the window is not coming back to the window.
TEST_F(FormsTest, ComingBackToTheProgramReactivatesTheWindowThatStayedActive) {
    frmSample->Show();
    DoEvents();
    QWidget* window = frmSample->window();
    const int activations = gActivations;
    testsupport::leaveForAnotherProgram();
    EXPECT_EQ(frmSample->reactivations, 0);
    testsupport::comeBackTo(window);
    EXPECT_EQ(frmSample->reactivations, 1);

    window->showMinimized();
    DoEvents();
    window->showNormal();
    DoEvents();
    EXPECT_EQ(frmSample->reactivations, 2);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(window);
    EXPECT_EQ(frmSample->reactivations, 2);

    testsupport::ScriptedStudent student;
    student
        .then([window] {
            QWidget* box = QApplication::activeWindow();
            if (!box || box == window) return false;
            testsupport::leaveForAnotherProgram();
            testsupport::comeBackTo(box);
            return true;
        })
        .answer(vbOK);
    MsgBox("Saved.", vbOKOnly);
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(frmSample->reactivations, 2);
    EXPECT_EQ(gActivations, activations);
}

// A window that previews the keys typed into its text box, as both see them.
class KeyEcho : public Form {
  public:
    KeyEcho() : text(*this) {
        Move(0, 0, 4000, 2000);
        text.Move(120, 120, 2000, 315);
        text.onKeyPress = [this](int16_t& key) { controlKeys.push_back(key); };
        setKeyPreview(true);
    }
    void Form_KeyPress(int16_t& key) override { windowKeys.push_back(key); }
    TextBox text;
    std::vector<int16_t> windowKeys, controlKeys;
};

FormRef<KeyEcho> frmKeyEcho;

// The window's preview and the control hear the same code for each key, whether or not the key
// event carries the text it types.
TEST(KeyCodes, TheWindowAndItsControlHearTheSameCodeForEachKey) {
    frmKeyEcho->Show();
    frmKeyEcho->window()->activateWindow();
    QCoreApplication::processEvents();
    frmKeyEcho->text.SetFocus();
    ASSERT_TRUE(frmKeyEcho->text.widget()->hasFocus());
    const struct {
        Qt::Key key;
        QString text;
    } keys[] = {{Qt::Key_Escape, {}}, {Qt::Key_Return, {}}, {Qt::Key_Enter, {}}, {Qt::Key_Backspace, {}},
                {Qt::Key_A, "a"},     {Qt::Key_Tab, {}},    {Qt::Key_Shift, {}}};
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
        QApplication::sendEvent(frmKeyEcho->text.widget(), &press);
    }
    // A key that types nothing (Shift) reaches neither handler.
    const std::vector<int16_t> codes = {27, 13, 13, 8, 97, 9};
    EXPECT_EQ(frmKeyEcho->windowKeys, codes);
    EXPECT_EQ(frmKeyEcho->controlKeys, codes);
    frmKeyEcho.Unload();
    collectUnloadedForms();
}

TEST_F(FormsTest, GeometryIsInTwipsAndPictureBoxesMeasurePixels) {
    const QRect r = frmSample->box.pixelRect();
    EXPECT_EQ(r, QRect(100, 4, 200, 100));
    EXPECT_EQ(frmSample->box.pixelWidth(), 200);
    EXPECT_EQ(frmSample->box.pixelHeight(), 100);
    // Half a pixel goes to the even neighbour: 1522.5 twips is 101.5 pixels.
    frmSample->box.Move(1522.5, 60);
    EXPECT_EQ(frmSample->box.pixelRect().x(), 102);
    frmSample->box.Move(1507.5, 60);
    EXPECT_EQ(frmSample->box.pixelRect().x(), 100);
}

TEST_F(FormsTest, ClientSizeAddsTheFrameAndCaptionToTheOuterSize) {
    frmSample->setClientSize(3000, 1500);
    EXPECT_EQ(frmSample->Width(), 3000 + kFrameWidthPx * 15);
    EXPECT_EQ(frmSample->Height(), 1500 + kFrameHeightPx * 15);
    EXPECT_EQ(frmSample->ScaleWidth(), 3000);
    EXPECT_EQ(frmSample->ScaleHeight(), 1500);
}

TEST_F(FormsTest, MessageBoxesAreAnsweredByTheScript) {
    testsupport::ScriptedStudent student;
    student.answer(vbNo);
    EXPECT_EQ(MsgBox("You are doing a Unit Test.\r\rDo you want to end the test?", vbYesNo | vbExclamation),
              vbNo);
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "You are doing a Unit Test.\r\rDo you want to end the test?");
}

TEST_F(FormsTest, AnInputBoxPlacedInTwipsStandsThereAndGivesTheTypedText) {
    QPoint at;
    testsupport::ScriptedStudent student;
    student.then([&] {
        const auto box = openBox();
        if (!box || !box->isInput || !QApplication::activeModalWidget()) return false;
        at = QApplication::activeModalWidget()->pos();
        answerInputBox("12");
        return true;
    });
    EXPECT_EQ(InputBox("Enter a number", "", "", 2500, 6200), "12");
    EXPECT_EQ(at, QPoint(2500 / 15, 6200 / 15));
}

TEST_F(FormsTest, AWaitThatNoOneEndsEndsTheProgramInsteadOfHanging) {
    testsupport::ScriptedStudent student; // no steps
    EXPECT_THROW(pumpUntil([] { return false; }), ProgramEnded);
}

TEST_F(FormsTest, AProgramEndWhileBoxesAreOpenLeavesNoneBehind) {
    {
        testsupport::ScriptedStudent student; // nobody answers: the waits end the program
        EXPECT_THROW(MsgBox("Nobody answers this."), ProgramEnded);
        EXPECT_THROW(InputBox("Nor this."), ProgramEnded);
    }
    EXPECT_FALSE(openBox().has_value());
    testsupport::ScriptedStudent student;
    student.answer(vbOK);
    EXPECT_EQ(MsgBox("The next box works."), vbOK);
    EXPECT_EQ(student.boxesSeen(), std::vector<std::string>{"The next box works."});
}

} // namespace

namespace {

TEST(ListBoxTest, TakingTheFocusSelectsNothingAndChangingTheRowFromCodeClicks) {
    struct Window : Form {
        Window() : list(*this) {
            list.AddItem("Bea");
            list.AddItem("Al");
            list.onClick = [this] { ++clicks; };
        }
        ListBox list;
        int clicks = 0;
    } window;
    window.Show();
    window.list.SetFocus();
    DoEvents();
    EXPECT_EQ(window.list.ListIndex(), -1);
    EXPECT_EQ(window.clicks, 0);
    window.list.setListIndex(1);
    EXPECT_EQ(window.clicks, 1);
    window.list.setListIndex(1); // no change, no click
    EXPECT_EQ(window.clicks, 1);
    window.list.setListIndex(-1);
    EXPECT_EQ(window.clicks, 2);
}

// A window with a list of 30 rows, more than it shows.
struct ThirtyRows : Form {
    ThirtyRows() : list(*this) {
        for (int i = 1; i <= 30; ++i)
            list.AddItem("Row " + std::to_string(i));
        list.Move(120, 120, 1500, 1500);
    }
    ListBox list;
};

// A list reached by Tab has no row chosen; its first key that moves goes where that key goes in a
// list with a row chosen at its top: End to the last row, PageDown to the last row it shows.
TEST(ListBoxTest, EndAndPageDownGoWhereTheyLeadBeforeARowIsChosen) {
    ThirtyRows window;
    window.Show();
    auto* view = qobject_cast<QListWidget*>(window.list.widget());
    const int shownRows = view->viewport()->height() / window.list.RowHeightPx();
    struct KeyCase {
        Qt::Key key;
        const char* name;
        int row;
    };
    for (const KeyCase& c :
         {KeyCase{Qt::Key_End, "End", 29}, KeyCase{Qt::Key_PageDown, "PageDown", shownRows - 1},
          KeyCase{Qt::Key_Down, "Down", 0}}) {
        window.list.setListIndex(-1);
        view->scrollToTop();
        window.list.SetFocus();
        DoEvents();
        testsupport::pressKey(c.key);
        EXPECT_EQ(window.list.ListIndex(), c.row) << c.name;
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualItemRect(view->item(c.row)))) << c.name;
    }
}

// With no call at all, a list keeps to whole rows: a place that fits whole rows keeps its size, one
// that would cut a row gives up less than a row at its bottom, also above the sideways scroll bar
// that rows wider than the list bring.
TEST(ListBoxTest, AListShowsWholeRowsOnly) {
    ThirtyRows window;
    window.Show();
    ListBox& list = window.list;
    const QWidget* rows = qobject_cast<QAbstractScrollArea*>(list.widget())->viewport();
    const int row = list.RowHeightPx();
    const int frame = list.widget()->height() - rows->height();
    const int sevenRows = frame + 7 * row;
    for (const auto& [extra, wide] : {std::pair{0, false}, std::pair{row / 2, false},
                                      std::pair{row - 1, false}, std::pair{row / 2, true}}) {
        if (wide) list.AddItem(std::string(200, 'W'));
        list.setHeight((sevenRows + extra) * 15.0);
        DoEvents();
        const int height = list.widget()->height();
        EXPECT_EQ(rows->height() % row, 0) << extra << (wide ? " wide" : "");
        EXPECT_LE(height, sevenRows + extra) << extra << (wide ? " wide" : "");
        EXPECT_GT(height, sevenRows + extra - row) << extra << (wide ? " wide" : "");
        if (extra == 0) {
            EXPECT_EQ(height, sevenRows) << "a place of whole rows keeps its size";
        }
    }
}

} // namespace

namespace {

TEST(CommandButtonTest, LongCaptionsWrapAtSpacesAndCarriageReturnsBreak) {
    struct Window : Form {
        Window() : wide(*this), narrow(*this) {
            wide.Move(0, 0, 3000, 600);
            narrow.Move(0, 0, 900, 600);
        }
        CommandButton wide, narrow;
    } window;
    window.wide.setCaption("Try a Different Problem");
    EXPECT_EQ(window.wide.shownCaption(), "Try a Different Problem");
    window.narrow.setCaption("Try a Different Problem");
    EXPECT_EQ(window.narrow.shownCaption(), "Try a\nDifferent\nProblem");
    window.wide.setCaption("Show\rHints");
    EXPECT_EQ(window.wide.shownCaption(), "Show\nHints");
    EXPECT_EQ(window.wide.Caption(), "Show\rHints");
}

} // namespace

namespace {

// Esc in a window opens a Yes/No box; the student answers it from the keyboard.
TEST(MessageBoxKeys, AltNAnswersABoxOpenedByAKeyInTheWindowBelow) {
    testsupport::resetSeams();
    struct Window : Form {
        Window() : ok(*this) {
            setKeyPreview(true);
            ok.setCaption("OK");
            ok.Move(120, 120, 1200, 400);
        }
        void Form_KeyPress(int16_t& key) override {
            if (key != 27) return;
            key = 0;
            answer = MsgBox("Do you want to end the test?", vbYesNo | vbExclamation, "");
        }
        CommandButton ok;
        int answer = 0;
    } window;
    window.Show();
    window.ok.SetFocus();
    DoEvents();
    testsupport::ScriptedStudent student;
    student.then([] {
        if (!openBox()) return false;
        testsupport::pressKey(Qt::Key_N, Qt::AltModifier);
        return true;
    });
    testsupport::pressKey(Qt::Key_Escape);
    EXPECT_EQ(window.answer, vbNo);
    EXPECT_TRUE(student.done());
}

} // namespace

namespace {

// A window system shows the program's file name in place of an empty title; windows and boxes
// without a caption hand it a blank one.
TEST(WindowTitles, AnEmptyCaptionLeavesTheTitleBarBlank) {
    testsupport::resetSeams();
    struct Window : Form {
    } window;
    window.Show();
    EXPECT_EQ(window.window()->windowHandle()->title(), " ");
    window.setCaption("Unit Test");
    EXPECT_EQ(window.window()->windowHandle()->title(), "Unit Test");
    window.setCaption("");
    EXPECT_EQ(window.window()->windowHandle()->title(), " ");

    QString boxTitle;
    testsupport::ScriptedStudent student;
    student.then([&boxTitle] {
        if (!openBox()) return false;
        boxTitle = QApplication::activeWindow()->windowHandle()->title();
        answerBox(vbOK);
        return true;
    });
    MsgBox("Please try another name.", vbExclamation, "");
    EXPECT_EQ(boxTitle, " ");
}

} // namespace

namespace {

// While a wait that refuses input runs, the window says so at its foot, the pointer is the
// hourglass, and neither a click nor a key reaches a control; all is as before once it ends.
TEST(BusyNoticeTest, AWaitShowsItsLineAndRefusesClicksAndKeysUntilItEnds) {
    testsupport::resetSeams();
    struct Window : Form {
        Window() : ok(*this) {
            ok.setCaption("&OK");
            ok.Move(120, 120, 1200, 400);
            ok.onClick = [this] { ++clicks; };
        }
        CommandButton ok;
        int clicks = 0;
    } window;
    window.Show();
    window.ok.SetFocus();
    DoEvents();
    const auto line = [&] {
        const auto* label = window.window()->findChild<QLabel*>(kBusyLineName);
        return label && label->isVisible() ? label->text().toStdString() : std::string();
    };
    {
        BusyNotice outer("Waiting for the class folder...");
        { BusyNotice inner("Waiting again..."); }
        EXPECT_EQ(line(), "Waiting for the class folder...");
        EXPECT_EQ(MousePointer(), vbHourglass);
        EXPECT_TRUE(InputRefused());
        window.ok.click();
        testsupport::pressKey(Qt::Key_Return);
        testsupport::pressKey(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(window.clicks, 0);
    }
    EXPECT_EQ(line(), "");
    EXPECT_EQ(MousePointer(), vbDefault);
    EXPECT_FALSE(InputRefused());
    window.ok.click();
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_EQ(window.clicks, 2);
}

// The line covers no control, so no button's caption is hidden while the window waits, and the
// window is as it was once the wait ends.
TEST(BusyNoticeTest, TheWaitLineCoversNoControl) {
    testsupport::resetSeams();
    struct Window : Form {
        Window() : list(*this), login(*this), skip(*this) {
            setClientSize(5415, 5655);
            list.Move(240, 1320, 4935, 3210);
            login.Move(600, 4800, 1815, 495);
            login.setCaption("&Login");
            skip.Move(3000, 4800, 1815, 495);
            skip.setCaption("&Skip Login");
        }
        ListBox list;
        CommandButton login;
        CommandButton skip;
    } window;
    window.Show();
    DoEvents();
    const QSize before = window.window()->size();
    std::optional<BusyNotice> notice;
    notice.emplace("Waiting for the data folder...");
    const auto* label = window.window()->findChild<QLabel*>(kBusyLineName);
    ASSERT_NE(label, nullptr);
    const QRect line = label->geometry();
    EXPECT_TRUE(label->isVisible());
    EXPECT_GE(line.height(), 16);
    EXPECT_TRUE(window.window()->rect().contains(line));
    for (const Control* control :
         {static_cast<const Control*>(&window.list), static_cast<const Control*>(&window.login),
          static_cast<const Control*>(&window.skip)}) {
        const QWidget* widget = control->widget();
        const QRect placed(widget->mapTo(window.window(), QPoint(0, 0)), widget->size());
        EXPECT_FALSE(line.intersects(placed)) << "line " << line.y() << " over a control at " << placed.y();
    }
    notice.reset();
    EXPECT_EQ(window.window()->size(), before);
}

} // namespace

namespace {

// The same menu on a window whose bar comes with its first title and on one whose bar is made
// when it first shows: the same room above the client area before either shows, and once both
// show, the same bar pixel for pixel, with the same entries that answer a choice.
TEST(MenuBarTest, ABarMadeWhenTheWindowShowsIsTheBarMadeWithTheFirstTitle) {
    testsupport::resetSeams();
    struct Window : Form {
        explicit Window(MenuBarMade made)
            : Form(made), file(addMenu("&File")), exit(file.add("E&xit")), help(addMenu("&Help")),
              about(help.add("&About")), rule(help.add("-")), tour(help.add("Tour")) {
            Move(0, 0, 6000, 3000);
            exit.onClick = [this] { ++exits; };
            tour.setVisible(false);
            about.setEnabled(false);
            help.setCaption("&Help Me");
        }
        MenuItem &file, &exit, &help, &about, &rule, &tour;
        int exits = 0;
    };
    Window first(Form::MenuBarMade::WithFirstTitle), later(Form::MenuBarMade::Later);
    EXPECT_NE(first.window()->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(later.window()->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(later.clientRectPx().size(), first.clientRectPx().size());

    first.Show();
    later.Show();
    QCoreApplication::processEvents();
    const auto* bar = later.window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(later.window()->grab().toImage(), first.window()->grab().toImage());
    const auto entries = [](const Window& w) {
        QStringList texts;
        for (const QAction* title : w.window()->findChild<QMenuBar*>()->actions()) {
            texts << title->text();
            for (const QAction* a : title->menu()->actions())
                texts << a->text() + (a->isVisible() ? "" : " hidden") + (a->isEnabled() ? "" : " off");
        }
        return texts;
    };
    EXPECT_EQ(entries(later), entries(first));
    EXPECT_EQ(entries(later),
              (QStringList{"&File", "E&xit", "&Help Me", "&About off", "", "Tour hidden off"}));
    bar->actions().at(0)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(later.exits, 1);
}

// Work queued behind a window's paint runs once the window has been painted, once, and not at
// all when the window is unloaded before it runs.
TEST(WhenPaintedTest, RunsOnceAfterTheWindowIsPaintedAndNotForAWindowGoneFirst) {
    testsupport::resetSeams();
    struct Window : Form {};
    int runs = 0;
    auto* shown = new Window; // unloading deletes it
    shown->whenPainted([&runs] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";
    shown->Show();
    for (int i = 0; i < 50 && runs == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    shown->window()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "ran again at a later paint";

    // Painted, then unloaded before the queued work runs.
    shown->whenPainted([&runs] { ++runs; });
    shown->window()->repaint();
    shown->requestUnload();
    QCoreApplication::processEvents();
    collectUnloadedForms();
    EXPECT_EQ(runs, 1);
}

} // namespace

namespace {

// A window with a default button, a cancel button, another button and a text box.
struct DialogWindow : Form {
    DialogWindow() : name(*this), ok(*this), cancel(*this), other(*this) {
        name.Move(120, 120, 2400, 375);
        ok.Move(120, 600, 1200, 400);
        cancel.Move(1420, 600, 1200, 400);
        other.Move(2720, 600, 1200, 400);
        ok.setDefault(true);
        cancel.setCancel(true);
        ok.onClick = [this] { pressed += "ok "; };
        cancel.onClick = [this] { pressed += "cancel "; };
        other.onClick = [this] { pressed += "other "; };
    }
    void Form_KeyPress(int16_t& key) override {
        if (key == 27) key = 0;
    }
    TextBox name;
    CommandButton ok, cancel, other;
    std::string pressed;
};

TEST(DefaultAndCancelButtons, EnterAndEscPressTheButtonsTheWindowNamed) {
    testsupport::resetSeams();
    const struct {
        const char* what;
        Qt::Key key;
        bool onOther;        // the focus on the other button, else on the text box
        bool cancelOff;      // the cancel button disabled
        bool windowTakesEsc; // the window's key handler takes Esc first
        const char* pressed;
    } cases[] = {
        {"Enter in the text box", Qt::Key_Return, false, false, false, "ok "},
        {"Enter on the keypad", Qt::Key_Enter, false, false, false, "ok "},
        {"Enter on another button", Qt::Key_Return, true, false, false, "other "},
        {"Esc in the text box", Qt::Key_Escape, false, false, false, "cancel "},
        {"Esc on another button", Qt::Key_Escape, true, false, false, "cancel "},
        {"Esc with the cancel button disabled", Qt::Key_Escape, false, true, false, ""},
        {"Esc taken by the window first", Qt::Key_Escape, false, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWindow window;
        window.setKeyPreview(c.windowTakesEsc);
        window.cancel.setEnabled(!c.cancelOff);
        window.Show();
        (c.onOther ? window.other : static_cast<Control&>(window.name)).SetFocus();
        DoEvents();
        testsupport::pressKey(c.key);
        EXPECT_EQ(window.pressed, c.pressed);
    }
}

// A message naming a saved file keeps the name whole: where it is wider than the box, it breaks
// only after a folder separator, never at a space after the date or at a hyphen.
TEST(MessageBoxFileName, TheNameBreaksOnlyAfterAFolderSeparator) {
    testsupport::resetSeams();
    const std::string file = "/home/teacher/Documents/Class records of the year/Diagnostic Report - "
                             "Ann-Marie O'Neil 2026-12-13 03-04-05 (2).pdf";
    std::vector<QString> lines;
    std::string prompt;
    testsupport::ScriptedStudent student;
    student.then([&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!openBox() || !box) return false;
        prompt = openBox()->prompt;
        testsupport::saveScreen(box->grab().toImage(), "msgbox_saved_file.png");
        const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
        EXPECT_NE(label, nullptr);
        if (label) {
            // The name's paragraph laid out as the label lays it out, at the label's width.
            QTextLayout layout(label->text().section('\n', -1), label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->contentsRect().width());
                lines.push_back(layout.text().mid(line.textStart(), line.textLength()));
            }
            layout.endLayout();
        }
        answerBox(vbOK);
        return true;
    });
    MsgBoxNamingFile("The report was saved as a PDF file:", file, vbOKOnly | vbInformation, "Report");
    ASSERT_TRUE(student.done());
    EXPECT_EQ(prompt, "The report was saved as a PDF file:\r\n" + file);
    ASSERT_GE(lines.size(), 2u) << "the name should be wider than the box";
    std::string joined, last;
    for (size_t i = 0; i < lines.size(); ++i) {
        last = QString(lines[i]).remove(QChar(0x2060)).replace(QChar(0x00A0), ' ').toStdString();
        if (i + 1 < lines.size()) {
            EXPECT_EQ(last.back(), '/') << last;
        }
        joined += last;
    }
    EXPECT_EQ(joined, file);
    // The file's own name, the part after the last separator, stands whole on the last line.
    EXPECT_EQ(last, file.substr(file.rfind('/') + 1));
}

} // namespace
