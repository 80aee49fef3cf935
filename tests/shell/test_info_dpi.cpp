// The screen-DPI warning, the narrow-screen warning and the printed DPI instructions.
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "shell/frmDPIAlert.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// SetUp pretends to be Windows 7, so the alert preselects the Windows 7 steps. TearDown undoes any
// PDF output a test set and unloads the alert, so the next test loads it afresh.
class DPIWarning : public testing::Test {
  protected:
    void SetUp() override { platform::gWindowsVersion = std::string("7"); }
    void TearDown() override {
        Printer().setOutputToPdf({});
        frmDPIAlert.Unload();
        collectUnloadedForms();
    }
};

// The first activation of the menu, as it reads the injected screen.
void firstActivationChecks() {
    // The same call the menu makes on first activation, fed the DPI and width that each test
    // writes into the injected screen.
    WarnAboutScreenSettings(platform::GetScreenDPI(), platform::GetScreenWidth());
}

std::string pdfText(const QString& file) {
    QProcess p;
    // Runs the external pdftotext tool; "-" sends the text to standard output. The wait is capped
    // at 30 seconds, and a missing tool leaves the output empty, so the comparisons then fail
    // instead of hanging.
    p.start("pdftotext", {"-enc", "UTF-8", file, "-"});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

// The non-empty lines of pdftotext's output, each trimmed and with runs of spaces made single.
std::vector<std::string> printedLines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    // Runs of spaces are already single when flush runs, so at most one trailing space is left to
    // drop. Lines that end up empty are skipped entirely.
    auto flush = [&] {
        if (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) out.push_back(line);
        line.clear();
    };
    for (char c : text) {
        // Form feeds between PDF pages end a line just as newlines do.
        if (c == '\n' || c == '\f')
            flush();
        else if (c != ' ' || (!line.empty() && line.back() != ' '))
            line += c;
    }
    flush();
    return out;
}

// Clicks an option button as the student does, which selects it (Control::click only runs the
// handler).
void choose(OptionButton& option) {
    // Going through QAbstractButton::click makes Qt check the option and emit its signals, so the
    // form's own selection logic runs.
    static_cast<QAbstractButton*>(option.widget())->click();
}

} // namespace

TEST_F(DPIWarning, OpensOnlyAboveOneHundredDPI) {
    struct Case {
        int dpi;
        bool opens;
    };
    // The boundary is strict: 100 DPI stays quiet and 101 opens the alert.
    for (const Case c : {Case{96, false}, Case{100, false}, Case{101, true}, Case{120, true}}) {
        screen().dpi = c.dpi;
        bool opened = false;
        testsupport::ScriptedStudent student;
        // The step returns false until the alert is loaded and visible, so it waits for the
        // window. It then saves a picture and closes the alert with its Close button.
        student.then([&] {
            if (!frmDPIAlert.isLoaded() || !frmDPIAlert->Visible()) return false;
            opened = true;
            testsupport::saveScreen(frmDPIAlert->window()->grab().toImage(), "info_dpi.png");
            frmDPIAlert->cmdClose.click();
            return true;
        });
        firstActivationChecks();
        EXPECT_EQ(opened, c.opens) << c.dpi << " DPI";
        // After Close, and when it never opened, no alert is left loaded.
        EXPECT_FALSE(frmDPIAlert.isLoaded());
    }
}

TEST_F(DPIWarning, NarrowScreenWarningBelow801Pixels) {
    // 800 pixels is still narrow enough to warn; 801 is not.
    for (int width : {800, 801}) {
        screen().widthPx = width;
        testsupport::ScriptedStudent student;
        // An OK reply is queued for any message box. boxesSeen records each box's text, so the 801
        // case must record none.
        student.answer(vbOK);
        firstActivationChecks();
        if (width == 800) {
            ASSERT_EQ(student.boxesSeen().size(), 1u);
            EXPECT_EQ(student.boxesSeen()[0], ScreenResolutionMessage());
        } else {
            EXPECT_TRUE(student.boxesSeen().empty());
        }
    }
    const std::string text = ScreenResolutionMessage();
    // The 48 characters are the 46-character first line plus its CRLF ending.
    EXPECT_EQ(text.substr(0, 48), "The screen resolution setting for your monitor\r\n");
    EXPECT_NE(text.find("off.\r\n\r\nTo fix this problem:\r\n\r\n   - Click OK"), std::string::npos);
}

TEST_F(DPIWarning, OperatingSystemPreselectsItsSteps) {
    struct Case {
        const char* version;
        int selected;
        const char* shown;
    };
    for (const Case c :
         {Case{"xp", 1, "are shown for Windows XP."}, Case{"VISTA", 2, "are shown for Windows Vista."},
          Case{"7", 3, "are shown for Windows 7."}, Case{"NOTA", 0, nullptr}}) {
        // Both "xp" and "VISTA" preselect an option, whatever their case. "NOTA" selects none and
        // leaves the designer caption "Label1".
        platform::gWindowsVersion = c.version;
        // Dereferencing loads the form, which reads gWindowsVersion. The Unload at the end of each
        // case makes the next version take effect.
        FrmDPIAlert& w = *frmDPIAlert;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(w.optWinVersion(i).Value(), i == c.selected) << c.version;
        if (c.shown) {
            EXPECT_NE(w.lblTop.Caption().find(c.shown), std::string::npos) << c.version;
            EXPECT_EQ(w.picInstructions.pixelWidth(), 616);
        } else {
            EXPECT_EQ(w.lblTop.Caption(), "Label1");
        }
        frmDPIAlert.Unload();
    }
}

TEST_F(DPIWarning, ChoosingAVersionReplacesTextAndPicture) {
    // SetUp's Windows 7 preselection gives the starting caption and picture. They are kept to
    // check that choosing 7 again restores them exactly.
    FrmDPIAlert& w = *frmDPIAlert;
    const std::string seven = w.lblTop.Caption();
    EXPECT_EQ(seven.substr(0, 88),
              "It appears that your screen's DPI setting may cause the overlapping of characters in the");
    EXPECT_NE(seven.find("1024 x 768.\r\n\r\nPlease follow"), std::string::npos);
    EXPECT_NE(seven.find("by selecting one of the choices in the box to the left.\r\n\r\nClick the button "
                         "\"Print These Instructions\" to obtain"),
              std::string::npos);
    // copy() detaches the picture from the box's shared image data, so the later comparisons are
    // against the Windows 7 picture as it was.
    const QImage sevenPicture = w.picInstructions.image().copy();

    // Option 2 is Vista. Its text points to the XP and Windows 7 choices instead, and it has its
    // own 249-pixel-tall picture.
    choose(w.optWinVersion(2));
    EXPECT_NE(w.lblTop.Caption().find("for Windows XP or Windows 7 by selecting "), std::string::npos);
    EXPECT_EQ(w.picInstructions.pixelHeight(), 249);
    EXPECT_NE(w.picInstructions.image(), sevenPicture);

    choose(w.optWinVersion(3));
    EXPECT_EQ(w.lblTop.Caption(), seven);
    EXPECT_EQ(w.picInstructions.image(), sevenPicture);
}

TEST_F(DPIWarning, PrintsTheStepsOfTheChosenVersion) {
    QTemporaryDir dir;
    const QString file = dir.filePath("dpi.pdf");
    Printer().setOutputToPdf(file);
    FrmDPIAlert& w = *frmDPIAlert;

    testsupport::ScriptedStudent student;
    // Two OK replies are queued: one for the "turn printer on" prompt, and one for the closing
    // message that names the output file.
    student.answer(vbOK).answer(vbOK);
    w.cmdPrint.click();
    ASSERT_EQ(student.boxesSeen().size(), 2u);
    EXPECT_EQ(student.boxesSeen()[0], "Turn printer on, then click OK");
    EXPECT_NE(student.boxesSeen()[1].find(file.toStdString()), std::string::npos);

    ASSERT_TRUE(QFile::exists(file));
    // pdftotext gives runs of spaces and blank lines back only approximately: compare the
    // printed lines with their spacing made single.
    const std::vector<std::string> expected = {
        "Windows 7 - Steps to Change DPI Setting",
        "You don't want to be running one of the Calvexa programs when you",
        "perform these steps. You should be looking at the Windows Desktop.",
        "1. Right click on the Desktop, and select \"Screen Resolution\" from the",
        "choices shown.",
        "2. In the window that appears, click the choice that says \"Make text",
        "and other items larger or smaller\". Then, click the choice \"Smaller\",",
        "and then click \"Apply\". You should then re-start your PC.",
        "NOTE - After you have re-started your PC, please try running the",
        "Calvexa program again. It should run successfully.",
    };
    // The Windows 7 sheet has ten lines: a heading, two introductory lines, five wrapped step
    // lines and two NOTE lines.
    EXPECT_EQ(printedLines(pdfText(file)), expected);
}

TEST_F(DPIWarning, PrintingWithNoVersionChosenPrintsNothing) {
    platform::gWindowsVersion = "NOTA";
    QTemporaryDir dir;
    const QString file = dir.filePath("none.pdf");
    Printer().setOutputToPdf(file);
    testsupport::ScriptedStudent student;
    student.answer(vbOK).answer(vbOK);
    frmDPIAlert->cmdPrint.click();
    // With no version chosen, only the printer prompt appears, and no sheet is produced.
    EXPECT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_FALSE(QFile::exists(file));
}

// Each XP and Vista sheet has 11 lines. Their four steps wrap into six lines at indices 3 to 8,
// and the NOTE begins at index 9.
TEST_F(DPIWarning, XPAndVistaSheetsEndTheirStepsWithLineFour) {
    struct Case {
        int option;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {1,
         {"1. Right click on the Desktop, and select \"Properties\" from the", "choices shown.",
          "2. In the window that appears, click the \"Settings\" tab. Then", "click \"Advanced\".",
          "3. Look for \"DPI Setting\". Change the DPI setting to Normal size (96 DPI).",
          "4. Click \"OK\". You should then re-start your PC."}},
        {2,
         {"1. Right click on the Desktop, and select \"Personalize\" from the", "choices shown.",
          "2. In the Personalization window, go to the left pane and", "click on \"Adjust font size (DPI)\".",
          "3. Click \"Default size (96 DPI)\".", "4. Click \"OK\". You should then re-start your PC."}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet.pdf");
        Printer().setOutputToPdf(file);
        // The alert stays loaded across both cases from its first load. Choosing the option before
        // printing decides which sheet is printed.
        choose(frmDPIAlert->optWinVersion(c.option));
        testsupport::ScriptedStudent student;
        student.answer(vbOK).answer(vbOK);
        frmDPIAlert->cmdPrint.click();
        const std::vector<std::string> got = printedLines(pdfText(file));
        // On a size mismatch, the whole printed text is shown, to make the failure readable.
        ASSERT_EQ(got.size(), 11u) << c.option << ": " << testing::PrintToString(got);
        EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.begin() + 9), c.steps);
        EXPECT_EQ(got[9], "NOTE - After you have re-started your PC, please try running the");
    }
}

TEST_F(DPIWarning, APrinterFailureIsReportedAndNothingIsLeftOpen) {
    QTemporaryDir dir;
    const QString file = dir.filePath("failed.pdf");
    Printer().setOutputToPdf(file);
    // Only the next printer operation fails. The form must report it in its second box and close
    // the document, so no PDF appears.
    Printer().failNextOperation(PrinterError::NoResponse);
    testsupport::ScriptedStudent student;
    student.answer(vbOK).answer(vbOK);
    frmDPIAlert->cmdPrint.click();
    ASSERT_EQ(student.boxesSeen().size(), 2u);
    EXPECT_NE(student.boxesSeen()[1].find("could not be printed"), std::string::npos);
    EXPECT_FALSE(Printer().documentOpen());
    EXPECT_FALSE(QFile::exists(file));
}
