/*
 * Checks PrinterDevice by its PDF output. Most tests point a fresh device at a PDF in a temporary
 * folder, set orientation, bold Courier New and an inch scale, print at chosen positions, then
 * read the finished file back through the pdftotext and pdfinfo command-line tools. The helpers
 * run those tools and place text by setting CurrentX and CurrentY before Print. The order of calls
 * matters: the output target and page setup come first, then the prints and page breaks, and the
 * file appears only at EndDoc. KillDoc, or a document with nothing drawn, leaves no file. Further
 * tests cover scale modes, text metrics, injected failures, an unwritable target and the shared
 * Printer() instance.
 */
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr char kRightSingleQuote = char(146); // the typographic apostrophe of the code page
// A single byte of the same code page; the first test expects it to come out of the PDF as é.
constexpr char kSmallEAcute = char(233);

// Waits up to 30 seconds and returns only standard output, so a missing tool or a timeout gives an
// empty or partial string and the checks that read it fail instead of reporting an error.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The output name "-" sends the text to standard output; pdftotext ends each page with a form
// feed, which the first test splits on.
QString pdfText(const QString& file) {
    return run("pdftotext", {"-enc", "UTF-8", file, "-"});
}

int pdfPages(const QString& file) {
    // Reads the "Pages:" line of pdfinfo and gives -1 when there is none, for example when the
    // file is missing, so a comparison with a page count fails instead of crashing.
    QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The report layout: Courier New in a coordinate system of inches over the sheet.
void setUpSheet(PrinterDevice& p, int orientation, double points) {
    p.setOrientation(orientation);
    p.setFontName("Courier New");
    p.setFontSize(points);
    p.setFontBold(true);
    // The scale spans the sheet as it lies: 8.5 by 11 units in portrait, 11 by 8.5 in landscape,
    // so one user unit is one inch.
    if (orientation == PrinterDevice::vbPRORPortrait)
        p.Scale(0, 0, 8.5, 11);
    else
        p.Scale(0, 0, 11, 8.5);
}

void printAt(PrinterDevice& p, double x, double y, const std::string& text) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    // ASSERT inside a void helper returns only from the helper, so the test goes on after a failed
    // Print.
    ASSERT_TRUE(p.Print(text));
}

} // namespace

// Two pages, with code-page characters and a trailing NewPage; the PDF must hold exactly two pages
// with the text decoded to Unicode, and the device must be back at page 1 with no document open.
TEST(Printer, TwoPagesToPdf) {
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    PrinterDevice p;
    p.setOutputToPdf(file);
    EXPECT_FALSE(p.printsToSystemPrinter());
    setUpSheet(p, PrinterDevice::vbPRORPortrait, 12);
    printAt(p, 0.5, 1, "Windows 7 - Steps");
    p.setCurrentX(0.5);
    ASSERT_TRUE(p.Print(std::string("You don") + kRightSingleQuote + "t want \"this\""));
    EXPECT_FALSE(QFile::exists(file)); // nothing is written before the end of the document
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    printAt(p, 0.5, 0.5, std::string("Second page caf") + kSmallEAcute);
    p.NewPage(); // a trailing break gives no blank sheet
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(p.lastOutputFile(), file);
    // EndDoc resets the page counter to 1.
    EXPECT_EQ(p.Page(), 1);
    EXPECT_FALSE(p.documentOpen());

    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(pdfPages(file), 2);
    // Splitting on form feeds gives one piece per page plus a remainder after the last one.
    const QStringList pages = pdfText(file).split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Windows 7 - Steps")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("You don\u2019t want \"this\"")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QString::fromUtf8("Second page caf\u00E9"))) << pages[1].toStdString();
}

TEST(Printer, TextLandsWhereTheInchScalePutsIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath("place.pdf");
    PrinterDevice p;
    p.setOutputToPdf(file);
    setUpSheet(p, PrinterDevice::vbPRORLandscape, 10);
    printAt(p, 0.5, 0.5, "Marker");
    printAt(p, 9, 2, "Right");
    ASSERT_TRUE(p.EndDoc());
    // A landscape sheet of 11 by 8.5 inches is 792 by 612 points at 72 points per inch.
    EXPECT_TRUE(run("pdfinfo", {file}).contains("792 x 612 pts"));
    // With -bbox, pdftotext lists each word with its box in points from the top-left corner; the
    // lambda takes xMin and yMin of the first matching word, or (-1, -1) when the word is absent.
    const QString boxes = run("pdftotext", {"-bbox", file, "-"});
    auto xOf = [&](const QString& word) {
        QRegularExpression re(
            QString("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
        QRegularExpressionMatch m = re.match(boxes);
        return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
    };
    EXPECT_NEAR(xOf("Marker").x(), 36, 1.5); // 0.5 inch
    EXPECT_NEAR(xOf("Marker").y(), 36, 4);
    EXPECT_NEAR(xOf("Right").x(), 648, 1.5); // 9 inches
    // 2 inches × 72 = 144 points down from the top.
    EXPECT_NEAR(xOf("Right").y(), 144, 4);
}

// Abandons a two-page landscape document. A later EndDoc still succeeds but writes nothing, so the
// folder stays empty and lastOutputFile is empty.
TEST(Printer, KillDocLeavesNoFileAndRestoresPortrait) {
    QTemporaryDir dir;
    const QString file = dir.filePath("abandoned.pdf");
    PrinterDevice p;
    p.setOutputToPdf(file);
    setUpSheet(p, PrinterDevice::vbPRORLandscape, 10);
    printAt(p, 0.5, 0.5, "Never printed");
    p.NewPage();
    printAt(p, 0.5, 0.5, "Nor this");
    EXPECT_TRUE(p.documentOpen());
    p.KillDoc();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_EQ(p.Orientation(), PrinterDevice::vbPRORPortrait);
    EXPECT_EQ(p.Page(), 1);
    ASSERT_TRUE(p.EndDoc());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(p.lastOutputFile().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(Printer, EndDocWithNothingDrawnSendsNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath("empty.pdf");
    PrinterDevice p;
    p.setOutputToPdf(file);
    // A page break with nothing drawn counts as no content, so EndDoc succeeds without creating
    // the file.
    p.NewPage();
    ASSERT_TRUE(p.EndDoc());
    EXPECT_FALSE(QFile::exists(file));
}

TEST(Printer, GeometryInUserAndFixedScales) {
    PrinterDevice p;
    p.setOutputToPdf(QDir::temp().filePath("unused.pdf"));
    // Before any Scale call the mode is twips, 1440 per inch, so portrait gives 8.5 × 1440 = 12240
    // wide and 11 × 1440 = 15840 high; landscape swaps them, and inches then give 8.5 high.
    EXPECT_EQ(p.ScaleMode(), PrinterDevice::vbTwips);
    EXPECT_NEAR(p.ScaleWidth(), 8.5 * 1440, 1);
    EXPECT_NEAR(p.ScaleHeight(), 11 * 1440, 1);
    p.setOrientation(PrinterDevice::vbPRORLandscape);
    EXPECT_NEAR(p.ScaleWidth(), 11 * 1440, 1);
    p.setScaleMode(PrinterDevice::vbInches);
    EXPECT_NEAR(p.ScaleHeight(), 8.5, 1e-6);
    // The value 3 is refused and the orientation stays landscape.
    EXPECT_FALSE(p.setOrientation(3));
    EXPECT_EQ(p.Orientation(), PrinterDevice::vbPRORLandscape);

    setUpSheet(p, PrinterDevice::vbPRORPortrait, 12);
    // Scale switches the mode to vbUser with exactly the given extents.
    EXPECT_EQ(p.ScaleMode(), PrinterDevice::vbUser);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 8.5);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 11);
    // Heights are in user units, inches here: 12-point text lies between 12/72 and 20/72 inch, and
    // a carriage return inside the string doubles it. Ten Courier digits come to 10 × 0.6 × 12 /
    // 72 = 1 inch.
    const double h = p.TextHeight();
    EXPECT_GT(h, 12.0 / 72);
    EXPECT_LT(h, 20.0 / 72);
    EXPECT_NEAR(p.TextHeight("a\rb"), 2 * h, 1e-9);
    // Courier New is fixed-pitch: 0.6 em per character.
    EXPECT_NEAR(p.TextWidth("0123456789"), 10 * 0.6 * 12 / 72, 0.01);

    // A plain Print ends the line: CurrentX goes to 0, not back to the starting 0.5, and CurrentY
    // moves down by one TextHeight.
    printAt(p, 0.5, 1, "line");
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_NEAR(p.CurrentY(), 1 + h, 1e-9);
    p.setCurrentX(0.5);
    // With false the position stays on the line: CurrentX grows by the text's width and CurrentY
    // is unchanged.
    ASSERT_TRUE(p.Print("abc", false));
    EXPECT_NEAR(p.CurrentX(), 0.5 + p.TextWidth("abc"), 1e-9);
    EXPECT_NEAR(p.CurrentY(), 1 + h, 1e-9);
    // Discards the open document so the path in the system temp folder is not written.
    p.KillDoc();
}

TEST(Printer, FailuresAreReportedAndTheOperationCanBeRepeated) {
    QTemporaryDir dir;
    const QString file = dir.filePath("retry.pdf");
    PrinterDevice p;
    p.setOutputToPdf(file);
    setUpSheet(p, PrinterDevice::vbPRORPortrait, 11);
    // The injected failure affects only the next call; repeating the same call afterwards
    // succeeds.
    p.failNextOperation(PrinterError::PaperOut);
    p.setCurrentY(1);
    EXPECT_FALSE(p.Print("first"));
    EXPECT_EQ(p.error(), PrinterError::PaperOut);
    // The test pins PaperOut to number 27 and, below, NoResponse to 24.
    EXPECT_EQ(p.errorNumber(), 27);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1); // a failed print does not move
    p.clearError();
    ASSERT_TRUE(p.Print("first"));
    p.failNextOperation(PrinterError::NoResponse);
    EXPECT_FALSE(p.EndDoc());
    EXPECT_EQ(p.errorNumber(), 24);
    // A failed EndDoc leaves the document open, so it can be ended again with the earlier text
    // still in it.
    EXPECT_TRUE(p.documentOpen());
    ASSERT_TRUE(p.EndDoc());
    EXPECT_TRUE(pdfText(file).contains("first"));
}

TEST(Printer, UnwritablePdfIsAnErrorNotAnEnd) {
    PrinterDevice p;
    p.setOutputToPdf("/nonexistent-folder/x/out.pdf");
    // Print succeeds because nothing is written before EndDoc; EndDoc then fails with
    // PrinterError::Other, number 482, and the document stays open until KillDoc.
    ASSERT_TRUE(p.Print("text"));
    EXPECT_FALSE(p.EndDoc());
    EXPECT_EQ(p.error(), PrinterError::Other);
    EXPECT_EQ(p.errorNumber(), 482);
    p.KillDoc();
    EXPECT_FALSE(p.documentOpen());
}

TEST(Printer, ProgramWidePrinter) {
    // Every call to Printer() gives the same object.
    EXPECT_EQ(&Printer(), &Printer());
}
