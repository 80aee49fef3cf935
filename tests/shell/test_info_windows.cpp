// The title, About, Technical Support and help windows as the student sees them.
#include "platform/clock.h"
#include "platform/screen.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmLogo.h"
#include "shell/frmTechSupport.h"
#include "shell/info_texts.h"
#include "support/keyboard.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// All four information windows are unloaded after each test, so the next use reloads them and
// reads the clock again.
class InfoWindows : public testing::Test {
  protected:
    void TearDown() override {
        frmLogo.Unload();
        frmAbout.Unload();
        frmTechSupport.Unload();
        frmHelp.Unload();
        collectUnloadedForms();
    }
};

bool ends(const std::string& s, const std::string& tail) {
    // The size check comes first, so s.size() - tail.size() never wraps below zero.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether a label would be seen by the student on the shown window.
bool seen(const Label& l) {
    // In Qt, isVisible is true only when the widget and all its ancestors are shown, so labels on
    // a hidden tab page read as unseen.
    return l.widget()->isVisible();
}

} // namespace

TEST_F(InfoWindows, NoticeLinesCarryTheYearOfTheDateAtLoad) {
    // The virtual clock starts ten seconds before the new year.
    useVirtualClock({2011, 12, 31, 23, 59, 50});
    EXPECT_TRUE(ends(frmAbout->Label1(3).Caption(), " 2011"));
    EXPECT_TRUE(ends(frmLogo->Label2(1).Caption(), " 2011"));

    // Twenty seconds later it is 00:00:10 on 1 January 2012.
    advanceClock(20); // past midnight: loaded windows keep the old year
    EXPECT_EQ(Now().year, 2012);
    EXPECT_TRUE(ends(frmAbout->Label1(3).Caption(), " 2011"));

    // Closing unloads each window. The next dereference loads it again, and the reload picks up
    // the new year.
    frmAbout->cmdOK.click();
    EXPECT_FALSE(frmAbout.isLoaded());
    frmLogo->Command1.click();
    EXPECT_FALSE(frmLogo.isLoaded());
    EXPECT_TRUE(ends(frmAbout->Label1(3).Caption(), " 2012"));
    EXPECT_TRUE(ends(frmLogo->Label2(1).Caption(), " 2012"));
}

TEST_F(InfoWindows, AboutShowsTheCourseAndTitleWindowIsCentred) {
    EXPECT_EQ(frmAbout->Caption(), "About Calvexa Zod-Uvizede");
    EXPECT_EQ(frmAbout->Label1(1).Caption(), "Zod-Uvizede");
    EXPECT_EQ(frmAbout->Label1(2).Caption(), "Peldora Series");
    EXPECT_EQ(frmAbout->Label1(5).Caption(), "Release 5.0");
    frmAbout->Show();
    testsupport::saveScreen(frmAbout->window()->grab().toImage(), "info_about.png");

    // 1280 x 1024 screen: the window's centre is the screen's centre, in whole twips.
    const double cx = frmLogo->Left() + frmLogo->Width() / 2, cy = frmLogo->Top() + frmLogo->Height() / 2;
    EXPECT_NEAR(cx, 1280 * 15 / 2, 1);
    EXPECT_NEAR(cy, 1024 * 15 / 2, 1);
    // The label's top inside Frame1 plus the frame's top gives its place from the window's top.
    EXPECT_EQ(frmLogo->lblProgramName.Top() + frmLogo->Frame1.Top(), 630);
}

TEST_F(InfoWindows, TitleWindowLogoSitsOnTheWindowColour) {
    // If every corner of the grabbed logo equals the window's back colour, the logo shows no box
    // of its own colour around it.
    const QImage logo = frmLogo->Picture1.widget()->grab().toImage();
    const QColor window = toQColor(frmLogo->BackColor());
    for (const QPoint corner : {QPoint(0, 0), QPoint(logo.width() - 1, 0), QPoint(0, logo.height() - 1),
                                QPoint(logo.width() - 1, logo.height() - 1)})
        EXPECT_EQ(logo.pixelColor(corner), window) << corner.x() << "," << corner.y();
    // The names that start-up gives the title window, for the saved screen.
    frmLogo->lblProgramName.setCaption("Zod-Uvizede");
    frmLogo->Label2(0).setCaption("PELDORA SERIES");
    frmLogo->Label1.setCaption("Release 5.0");
    frmLogo->Show();
    testsupport::saveScreen(frmLogo->window()->grab().toImage(), "info_logo.png");
}

TEST_F(InfoWindows, EnterPressesOkOfAboutAndTechSupport) {
    for (Form* w : {static_cast<Form*>(&*frmAbout), static_cast<Form*>(&*frmTechSupport)}) {
        testsupport::ScriptedStudent student;
        // The step waits until the window is visible, then presses Return. The modal Show returns
        // only once the window closes, and done() confirms the step ran.
        student.then([w] {
            if (!w->Visible()) return false;
            testsupport::pressKey(Qt::Key_Return);
            return true;
        });
        w->Show(vbModal);
        EXPECT_TRUE(student.done());
    }
    EXPECT_FALSE(frmAbout.isLoaded());
    EXPECT_FALSE(frmTechSupport.isLoaded());
}

TEST_F(InfoWindows, TechSupportIsCentredAndHelpSits275TwipsLower) {
    // The integer division matches a top given in whole twips. For example, the screen centre is
    // 7680 twips, less half the rounded height.
    const double techTop = 1024 * 15 / 2 - std::lround(frmTechSupport->Height()) / 2;
    // Windows land on whole pixels: within half a pixel of the twips asked for.
    EXPECT_NEAR(frmTechSupport->Top(), techTop, 7.5);
    EXPECT_EQ(frmTechSupport->Caption(), "Technical Support");
    frmTechSupport->Show();
    testsupport::saveScreen(frmTechSupport->window()->grab().toImage(), "info_techsupport.png");
    // Help is placed 275 twips below where centring alone would put it.
    const double helpTop = 1024 * 15 / 2 - std::lround(frmHelp->Height()) / 2 + 275;
    EXPECT_NEAR(frmHelp->Top(), helpTop, 7.5);
    frmTechSupport->cmdOK.click();
    EXPECT_FALSE(frmTechSupport.isLoaded());
}

TEST_F(InfoWindows, EachHelpTabShowsOnlyItsOwnLabels) {
    FrmHelp& help = *frmHelp;
    help.Show();
    // The labels of the four tabs, in tab order: overview, menu, lesson and records.
    const std::vector<std::vector<const Label*>> tabs = {
        {&help.lblOverview(0), &help.lblOverview(1), &help.lblOverview(2)},
        {&help.lblMenu(0), &help.lblMenu(1), &help.lblMenu(2)},
        {&help.lblLesson(0), &help.lblLesson(1), &help.lblLesson(2), &help.lblLesson(3), &help.Label1},
        {&help.lblRecords(0), &help.lblRecords(1), &help.lblRecords(2)},
    };
    for (int shown = 0; shown < 4; ++shown) {
        help.sstabHelp.setTab(shown);
        testsupport::saveScreen(help.window()->grab().toImage(), QString("info_help%1.png").arg(shown));
        for (int t = 0; t < 4; ++t)
            for (const Label* l : tabs[size_t(t)])
                EXPECT_EQ(seen(*l), t == shown) << "tab " << shown << ": " << l->Caption().substr(0, 30);
        // Line1 belongs to the lesson tab, index 2, and shows only there.
        EXPECT_EQ(help.Line1.widget()->isVisible(), shown == 2);
    }
}

TEST_F(InfoWindows, HelpTextsStandAsWritten) {
    // The captions are compared verbatim, including their spelling and doubled spaces.
    FrmHelp& help = *frmHelp;
    EXPECT_EQ(help.sstabHelp.TabCaption(1), "Using the &Menu");
    EXPECT_EQ(help.lblOverview(0).Caption(), "Welcome to Zod-Uvizede.");
    EXPECT_EQ(
        help.lblOverview(1).Caption(),
        "ZOD-UVIZEDE is a complete and self-contained course designed for students and others engaged in "
        "self-study.  The lessons in the course teach the fundamentals of zod-uvizede.  The program provides "
        "a wealth of examples and practice problems for the student.  Students can also measure their "
        "progress with lesson tests.");
    EXPECT_EQ(help.lblMenu(0).Caption().substr(0, 16), "This couse is or");
    EXPECT_NE(help.lblMenu(2).Caption().find("you  can work"), std::string::npos);
    EXPECT_NE(help.Label1.Caption().find("directly to               any"), std::string::npos);
    // The typographic apostrophe is the code-page byte; the plain one stays plain.
    EXPECT_NE(help.lblRecords(0).Caption().find("program\x92s recordkeeping"), std::string::npos);
    EXPECT_NE(help.lblRecords(2).Caption().find("student's performance"), std::string::npos);
    EXPECT_EQ(help.lblRecords(2).Caption().front(), '"');
    // OK unloads the help window.
    help.cmdOK.click();
    EXPECT_FALSE(frmHelp.isLoaded());
}
