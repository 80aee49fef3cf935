/*
 * Warns about a high screen DPI setting with per-version steps that can be viewed or printed, and
 * supplies the low-resolution warning text. WarnAboutScreenSettings opens the DPI window modally
 * when the DPI is above 100. It then shows the resolution message box when the screen is under 801
 * pixels wide. On load, InitStuff builds one explanation per version into versionText_, and the
 * option matching gWindowsVersion is selected. Clicking an option copies that version's hidden
 * picture into picInstructions and its text into lblTop. Print sends the selected version's sheet
 * to the printer and reports a failure, or the PDF saved in its place.
 */
#include "shell/frmDPIAlert.h"

#include "platform/codepage.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "shell/info_dpisteps.h"
#include "shell/info_pictures.h"
#include "shell/info_texts.h"

#include <QPushButton>

using namespace platform;

platform::FormRef<FrmDPIAlert> frmDPIAlert;

const std::string kScreenResolutionTitle = "Screen Resolution Problem";

namespace {

constexpr Color kButtonColour = kPalePink;
const std::string kCrLf = "\r\n";
const std::string kPrintTitle = "Change DPI Setting";

const FontSpec kBoldLabelFont{"MS Sans Serif", 9.75, true};

// Version names as GetWindowsVersion records them, in the order of the option buttons.
const std::array<std::string, 3> kVersionKeys = {"XP", "VISTA", "7"};

// Slot 0 is empty so that versions 1 to 3 index the sentences directly. explanation is only called
// with 1 to 3.
const std::array<std::string, 4> kVersionSentence = {
    "",
    "are shown for Windows XP.  You can view the steps for Windows Vista or Windows 7 by selecting ",
    "are shown for Windows Vista.  You can view the steps for Windows XP or Windows 7 by selecting ",
    "are shown for Windows 7.  You can view the steps for Windows XP or Windows Vista by selecting ",
};

// Joins three paragraphs with a blank line between each. Only the middle paragraph differs by
// version.
std::string explanation(int16_t version) {
    const std::string problem =
        std::string("It appears that your screen's DPI setting may cause the overlapping of characters in ") +
        "the lessons of this program.  This problem can be corrected quite easily by changing " +
        "your screen's DPI setting.  NOTE - The DPI setting is different from the screen's resolution.  " +
        "The DPI setting is a number such as 96, while screen resolution is something like 1024 x 768.";
    const std::string steps = "Please follow the instructions below to change your screen's DPI setting.  "
                              "The instructions " +
                              kVersionSentence[size_t(version)] +
                              "one of the choices in the box to the left.";
    const std::string printing = "Click the button \"Print These Instructions\" to obtain a printed copy of "
                                 "the instructions that you can refer to when changing the DPI setting.";
    const std::string gap = kCrLf + kCrLf;
    return problem + gap + steps + gap + printing;
}

// The Print and Close buttons share this top of 8100 and this height of 735 and differ only in
// left edge and width.
void styleButton(CommandButton& b, double left, double width, const std::string& caption) {
    b.Move(left, 8100, width, 735);
    b.setFont({"MS Sans Serif", 12, true});
    b.setBackColor(kButtonColour);
    b.setCaption(caption);
}

// The caption is too wide for its button at this font and Qt's buttons do not wrap their
// captions: show it on two lines, keeping the caption itself.
void wrapCaption(CommandButton& b, const char* shown) {
    static_cast<QPushButton*>(b.widget())->setText(QString::fromLatin1(shown));
}

// These boxes stay hidden and only hold each version's picture until an option click copies it
// into picInstructions.
void holdPicture(PictureBox& box, int16_t version) {
    box.setVisible(false);
    box.setBorderStyle(0);
    box.setScaleMode(vbPixels);
    box.setAutoSize(true);
    box.setPicture(info::DPIInstructionPicture(version));
}

} // namespace

FrmDPIAlert::FrmDPIAlert()
    : picAlert(*this), lblTop(*this), picInstructions(*this), lblWinVersion(*this), frmWinVersion(*this),
      optWinVersion(frmWinVersion, 1, 3), cmdPrint(*this), cmdClose(*this), picWinXP(*this),
      picWinVista(*this), picWin7(*this) {
    setClientSize(11820, 9255);
    setCaption("Screen Display Warning");

    picAlert.Move(600, 720, 900, 945);
    picAlert.setBorderStyle(0);
    picAlert.setBackColor(BackColor());
    picAlert.setPicture(info::WarningTrianglePicture(BackColor()));

    lblTop.Move(2040, 600, 9375, 3015);
    lblTop.setFont(kBoldLabelFont);
    lblTop.setBackColor(BackColor());
    lblTop.setWordWrap(true);
    lblTop.setCaption("Label1");

    picInstructions.Move(2160, 3840, 9300, 3810);
    picInstructions.setBorderStyle(0);
    picInstructions.setAutoSize(true);
    picInstructions.setBackColor(BackColor());

    lblWinVersion.Move(240, 4080, 1575, 615);
    lblWinVersion.setFont(kBoldLabelFont);
    lblWinVersion.setForeColor(vbBlue);
    lblWinVersion.setBackColor(BackColor());
    lblWinVersion.setAlignment(vbCenter);
    lblWinVersion.setWordWrap(true);
    lblWinVersion.setCaption("Windows Version");

    frmWinVersion.Move(120, 4560, 1815, 2175);
    frmWinVersion.setCaption("");
    const std::array<std::string, 3> captions = {"XP", "Vista", "Windows 7"};
    // Option i sits at top 360 + (i - 1) * 600, that is 360, 960 and 1560. Only the third is
    // wider, to fit "Windows 7".
    for (int16_t i = 1; i <= 3; ++i) {
        OptionButton& o = optWinVersion(i);
        o.Move(120, 360 + (i - 1) * 600, i == 3 ? 1575 : 975, 375);
        o.setFont(kBoldLabelFont);
        o.setCaption(captions[size_t(i - 1)]);
    }
    optWinVersion.onClick = [this](int i) { optWinVersion_Click(int16_t(i)); };

    styleButton(cmdPrint, 3750, 1935, "Print These Instructions");
    wrapCaption(cmdPrint, "Print These\nInstructions");
    cmdPrint.onClick = [this] { cmdPrint_Click(); };
    styleButton(cmdClose, 7500, 1815, "Close");
    cmdClose.setDefault(true);
    cmdClose.setCancel(true);
    cmdClose.onClick = [this] { cmdClose_Click(); };

    holdPicture(picWinXP, info::kVersionXP);
    holdPicture(picWinVista, info::kVersionVista);
    holdPicture(picWin7, info::kVersion7);
}

// Fills slots 1 to 3 and leaves slot 0 unused, matching the option indexes that
// optWinVersion_Click reads.
void FrmDPIAlert::InitStuff() {
    for (int16_t v = 1; v <= 3; ++v)
        versionText_[size_t(v)] = explanation(v);
}

void FrmDPIAlert::Form_Load() {
    platform::CenterForm(*this);
    InitStuff();
    // The version is matched upper-cased against kVersionKeys. When nothing matches, no option is
    // selected, lblTop keeps "Label1" and picInstructions stays empty until the student clicks an
    // option.
    const std::string version = UCase(platform::gWindowsVersion);
    for (int16_t i = 1; i <= 3; ++i) {
        if (version == kVersionKeys[size_t(i - 1)]) {
            optWinVersion(i).setValue(true);
            break;
        }
    }
}

// Any value that is neither info::kVersionXP nor info::kVersionVista gets the third picture.
PictureBox& FrmDPIAlert::instructionPicture(int16_t version) {
    switch (version) {
    case info::kVersionXP:
        return picWinXP;
    case info::kVersionVista:
        return picWinVista;
    default:
        return picWin7;
    }
}

void FrmDPIAlert::optWinVersion_Click(int16_t Index) {
    // The option's index serves both as the version passed to instructionPicture and as the slot
    // of versionText_.
    picInstructions.setPicture(instructionPicture(Index).Picture());
    lblTop.setCaption(versionText_[size_t(Index)]);
}

void FrmDPIAlert::PrintSheet(int16_t version) {
    PrinterDevice& printer = Printer();
    printer.setOrientation(PrinterDevice::vbPRORPortrait);
    printer.setFontName("Courier New");
    printer.setFontBold(true);
    // This sets a scale of 0 to 8.5 across and 0 to 11 down, so positions are in inches of a
    // letter-size page. The text starts one inch down, and each line is half an inch from the
    // left.
    printer.Scale(0, 0, 8.5, 11);
    printer.setCurrentY(1);
    const std::vector<std::string>& lines = info::DPISheetLines(version);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line is the heading at 14 points and the rest are at 12.
        printer.setFontSize(i == 0 ? 14 : 12);
        printer.setCurrentX(0.5);
        // Printing stops at the first line that Print reports as failed. cmdPrint_Click then
        // checks the printer's error and EndDoc.
        if (!printer.Print(lines[i])) return;
    }
}

void FrmDPIAlert::cmdPrint_Click() {
    MsgBox("Turn printer on, then click OK", vbOKOnly, kPrintTitle);
    PrinterDevice& printer = Printer();
    // Clears the error first so that only errors from this print are seen below.
    printer.clearError();
    // Only the selected version prints. With no option selected nothing is printed, and EndDoc is
    // still reached.
    for (int16_t i = 1; i <= 3; ++i)
        if (optWinVersion(i).Value()) PrintSheet(i);
    // Because of short-circuit evaluation, EndDoc is not called once an error is recorded, and
    // KillDoc discards the job in either failing case.
    if (printer.error() != PrinterError::None || !printer.EndDoc()) {
        printer.KillDoc();
        MsgBox("The instructions could not be printed.  Please check the printer, then click "
               "\"Print These Instructions\" again.",
               vbOKOnly | vbExclamation, kPrintTitle);
        return;
    }
    const QString pdf = printer.lastOutputFile();
    // A non-empty output file means the job was written to a PDF instead of a printer. Its path is
    // converted to the message box's code page before being shown.
    if (!pdf.isEmpty())
        MsgBoxNamingFile("No printer was found, so the instructions were saved as a PDF file:",
                         toCp1252Lossy(pdf), vbOKOnly | vbInformation, kPrintTitle);
}

void FrmDPIAlert::cmdClose_Click() {
    frmDPIAlert.Unload();
}

std::string ScreenResolutionMessage() {
    const std::array<std::string, 10> lines = {
        "The screen resolution setting for your monitor",
        "is too low.  Some of the windows in the Calvexa lessons",
        "will be cut off.",
        "",
        "To fix this problem:",
        "",
        "   - Click OK below, then leave this program.",
        "   - Use the 'Display' choice in the Windows Control Panel",
        "     to set your screen resolution to 1024 x 768 or higher.",
        "   - Restart your PC, and then restart the Calvexa program.",
    };
    std::string text;
    // The lines are joined with CRLF, with none after the last line. The blank entries produce the
    // empty lines between paragraphs.
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? kCrLf : "") + lines[i];
    return text;
}

void WarnAboutScreenSettings(int32_t screenDPI, int32_t screenWidthPx) {
    // The two checks are independent, so both warnings can appear. The DPI window is modal, so the
    // resolution box waits until that window closes.
    if (screenDPI > 100) frmDPIAlert->Show(vbModal);
    if (screenWidthPx < 801) MsgBox(ScreenResolutionMessage(), vbOKOnly, kScreenResolutionTitle);
}
