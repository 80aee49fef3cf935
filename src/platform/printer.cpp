/*
 * Collects printed text as positioned runs on a list of pages and replays them onto a QPrinter at
 * EndDoc. device() makes the QPrinter on first use and reapplies the current orientation on every
 * call, so every measurement and geometry query goes through it. Print turns CurrentX/CurrentY
 * from the current scale into device pixels with unitsPerPixelX/Y and stores a run; NewPage only
 * counts a break, which the next Print turns into a page. EndDoc paints the runs through a
 * QPainter, and resetDocument drops the pages, and also drops the device when setOutputToPdf was
 * called during a document.
 */
#include "platform/printer.h"

#include "platform/fonts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform {

// The position is the baseline, so Print adds the font's ascent to the top of the line.
struct PrinterDevice::TextRun {
    QPointF position; // device pixels, baseline start
    QString text;
    QFont font;
};

// Each page keeps the orientation in force when it was started, so writeDocument can turn the
// paper page by page.
struct PrinterDevice::PageRuns {
    int orientation = vbPRORPortrait;
    std::vector<TextRun> runs;
};

int printerErrorNumber(PrinterError e) {
    switch (e) {
    case PrinterError::None:
        return 0;
    case PrinterError::NoResponse:
        return 24;
    case PrinterError::PaperOut:
        return 27;
    case PrinterError::Other:
        return 482;
    }
    // Reached only by a value outside the listed enumerators.
    return 482;
}

namespace {

// Any value but landscape gives portrait; setOrientation lets only 1 and 2 through.
QPageLayout::Orientation qtOrientation(int orientation) {
    return orientation == PrinterDevice::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Twips per unit of each fixed scale mode (characters: 120 twips across, 240 down).
double twipsPerUnit(int mode, bool vertical) {
    // vbTwips falls to the default of 1; vbUser and vbPixels never get here, because
    // unitsPerPixelX/Y handle them first. For example, vbMillimeters gives 1440 / 25.4, about
    // 56.69 twips.
    switch (mode) {
    case PrinterDevice::vbPoints:
        return 20;
    case PrinterDevice::vbCharacters:
        return vertical ? 240 : 120;
    case PrinterDevice::vbInches:
        return 1440;
    case PrinterDevice::vbMillimeters:
        return 1440 / 25.4;
    case PrinterDevice::vbCentimeters:
        return 1440 / 2.54;
    default:
        return 1;
    }
}

} // namespace

PrinterDevice::PrinterDevice() = default;
PrinterDevice::~PrinterDevice() = default;

// ---- Device and geometry ----

bool PrinterDevice::printsToSystemPrinter() const {
    // Called only for its side effect: printerIsSystem_ is set when the device is first made.
    device();
    return printerIsSystem_;
}

QPrinter& PrinterDevice::device() const {
    if (!printer_) {
        // A PDF path skips the printer lookup; the empty QPrinterInfo, like a machine without a
        // default printer, makes printerIsSystem_ false.
        QPrinterInfo system = pdfPath_.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
        printerIsSystem_ = !system.isNull();
        printer_ = printerIsSystem_ ? std::make_unique<QPrinter>(system, QPrinter::HighResolution)
                                    : std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!printerIsSystem_) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setPageSize(QPageSize(QPageSize::Letter));
            // A PDF page has no unprintable border: the printable area is the whole sheet.
            printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
        }
        // With full page off, pageRect is the printable area, which ScaleWidth/ScaleHeight and
        // Print positions measure from.
        printer_->setFullPage(false);
    }
    // Runs on every call, so an orientation change reaches the page geometry before the next
    // measurement.
    configure(*printer_, orientation_);
    return *printer_;
}

void PrinterDevice::configure(QPrinter& p, int orientation) const {
    if (p.pageLayout().orientation() != qtOrientation(orientation))
        p.setPageOrientation(qtOrientation(orientation));
}

double PrinterDevice::paintWidthPx() const {
    return device().pageRect(QPrinter::DevicePixel).width();
}
double PrinterDevice::paintHeightPx() const {
    return device().pageRect(QPrinter::DevicePixel).height();
}

double PrinterDevice::unitsPerPixelX() const {
    if (scaleMode_ == vbUser) return scaleWidth_ / paintWidthPx();
    if (scaleMode_ == vbPixels) return 1;
    // For example, at 1200 dpi in twips this is 1440 / 1200 / 1 = 1.2 twips per pixel; in inches
    // it is 1440 / 1200 / 1440, a 1200th of an inch.
    return 1440.0 / device().resolution() / twipsPerUnit(scaleMode_, false);
}

double PrinterDevice::unitsPerPixelY() const {
    if (scaleMode_ == vbUser) return scaleHeight_ / paintHeightPx();
    if (scaleMode_ == vbPixels) return 1;
    return 1440.0 / device().resolution() / twipsPerUnit(scaleMode_, true);
}

// ---- Orientation, scale ----

bool PrinterDevice::setOrientation(int orientation) {
    // Only the stored value changes; device() applies it at the next use, and pages already
    // started keep theirs.
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) return false;
    orientation_ = orientation;
    return true;
}

void PrinterDevice::setScaleMode(int mode) {
    // Modes outside vbUser..vbCentimeters are ignored and the current mode stays.
    if (mode >= vbUser && mode <= vbCentimeters) scaleMode_ = mode;
}

void PrinterDevice::Scale(double x1, double y1, double x2, double y2) {
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
    // A zero extent becomes 1 so that unitsPerPixelX/Y, which Print divides by, never become zero;
    // a negative extent stays and runs that axis backwards.
    if (scaleWidth_ == 0) scaleWidth_ = 1;
    if (scaleHeight_ == 0) scaleHeight_ = 1;
}

void PrinterDevice::Scale() {
    scaleMode_ = vbTwips;
}

double PrinterDevice::ScaleLeft() const {
    return scaleMode_ == vbUser ? scaleLeft_ : 0;
}
double PrinterDevice::ScaleTop() const {
    return scaleMode_ == vbUser ? scaleTop_ : 0;
}
double PrinterDevice::ScaleWidth() const {
    // In vbUser this gives scaleWidth_ back; in the fixed modes it is derived from the printable
    // width.
    return paintWidthPx() * unitsPerPixelX();
}
double PrinterDevice::ScaleHeight() const {
    return paintHeightPx() * unitsPerPixelY();
}

void PrinterDevice::setScaleLeft(double v) {
    // Each setter reads all four current values first, so in a fixed mode the result is a vbUser
    // system equal to the current one except for the one value changed.
    Scale(v, ScaleTop(), v + ScaleWidth(), ScaleTop() + ScaleHeight());
}
void PrinterDevice::setScaleTop(double v) {
    Scale(ScaleLeft(), v, ScaleLeft() + ScaleWidth(), v + ScaleHeight());
}
void PrinterDevice::setScaleWidth(double v) {
    Scale(ScaleLeft(), ScaleTop(), ScaleLeft() + v, ScaleTop() + ScaleHeight());
}
void PrinterDevice::setScaleHeight(double v) {
    Scale(ScaleLeft(), ScaleTop(), ScaleLeft() + ScaleWidth(), ScaleTop() + v);
}

// ---- Text ----

QFont PrinterDevice::currentFont() const {
    // The family and weight come from mapFont; only its size is replaced.
    QFont f = mapFont(fontName_, fontSize_, fontBold_);
    // The mapping sizes fonts in screen pixels; on paper the size is in points.
    f.setPointSizeF(fontSize_ > 0 ? fontSize_ : 1);
    return f;
}

QString PrinterDevice::displayText(const std::string& text) const {
    FontSpec font;
    font.name = fontName_;
    font.size = fontSize_;
    font.bold = fontBold_;
    return platform::displayText(text, font);
}

double PrinterDevice::TextWidth(const std::string& text) const {
    QFontMetricsF fm(currentFont(), &device());
    // Measured in device pixels against the printer's own metrics, then converted to scale units.
    return fm.horizontalAdvance(displayText(text)) * unitsPerPixelX();
}

double PrinterDevice::TextHeight(const std::string& text) const {
    // CR LF, a lone CR and a lone LF each end a line: "a\r\nb" counts 2 lines, and empty text
    // counts 1.
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            ++lines;
        }
    }
    QFontMetricsF fm(currentFont(), &device());
    return lines * fm.height() * unitsPerPixelY();
}

bool PrinterDevice::takeInjectedError() {
    // Consumes the injected error, so it fails exactly one operation.
    if (injected_ == PrinterError::None) return false;
    error_ = injected_;
    injected_ = PrinterError::None;
    return true;
}

bool PrinterDevice::beginDocument() {
    // While a document is open this does nothing, keeping the pages collected so far; only a
    // system printer is checked, a PDF output always opens.
    if (documentOpen_) return true;
    QPrinter& p = device();
    if (printerIsSystem_) {
        QPrinterInfo info = QPrinterInfo::printerInfo(p.printerName());
        if (info.isNull()) {
            error_ = PrinterError::Other;
            return false;
        }
        if (info.state() == QPrinter::Error) {
            error_ = PrinterError::NoResponse;
            return false;
        }
    }
    documentOpen_ = true;
    page_ = 1;
    pendingBreaks_ = 0;
    pages_.clear();
    return true;
}

bool PrinterDevice::Print(const std::string& text, bool newline) {
    // The injected error is taken before beginDocument, so a failing first Print leaves no
    // document open.
    if (takeInjectedError() || !beginDocument()) return false;
    if (pages_.empty()) pages_.push_back({orientation_, {}});
    // Pending breaks become pages only here, each with the current orientation: two NewPage calls
    // and then a Print give one empty page and one with the text.
    for (; pendingBreaks_ > 0; --pendingBreaks_)
        pages_.push_back({orientation_, {}});

    const QFont font = currentFont();
    const QString shown = displayText(text);
    QFontMetricsF fm(font, &device());
    // Scale units relative to ScaleLeft/ScaleTop become pixels from the printable area's top left.
    const double x = (currentX_ - ScaleLeft()) / unitsPerPixelX();
    const double y = (currentY_ - ScaleTop()) / unitsPerPixelY();
    // Empty text adds no run, but the position still moves below.
    if (!shown.isEmpty()) pages_.back().runs.push_back({QPointF(x, y + fm.ascent()), shown, font});

    if (newline) {
        currentX_ = ScaleLeft();
        currentY_ += fm.height() * unitsPerPixelY();
    } else {
        currentX_ += fm.horizontalAdvance(shown) * unitsPerPixelX();
    }
    return true;
}

// ---- Document ----

void PrinterDevice::NewPage() {
    // Outside a document the break is forgotten, so a NewPage before the first Print gives no
    // blank first page; beginDocument then sets Page back to 1.
    ++page_;
    if (documentOpen_)
        ++pendingBreaks_;
    else
        pendingBreaks_ = 0;
}

QString PrinterDevice::defaultPdfPath() const {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty() || !QDir().mkpath(dir)) dir = QDir::tempPath();
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    QString name = pdfName_.isEmpty() ? QStringLiteral("Printout") : pdfName_;
    // A student's name may hold characters that a file name cannot.
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = '-';
    // Named "<name> <stamp>.pdf", then "<name> <stamp> (2).pdf", (3) and so on while a file of
    // that name exists.
    QString path = QDir(dir).filePath(QString("%1 %2.pdf").arg(name, stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QString("%1 %2 (%3).pdf").arg(name, stamp).arg(n));
    return path;
}

bool PrinterDevice::writeDocument(QPrinter& p) {
    // The first page takes its orientation before painting begins; later pages set theirs before
    // newPage starts them.
    configure(p, pages_.front().orientation);
    QPainter painter;
    if (!painter.begin(&p)) {
        // A system printer that cannot start counts as not answering; a PDF that cannot be opened
        // is Other.
        error_ = printerIsSystem_ ? PrinterError::NoResponse : PrinterError::Other;
        return false;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0) {
            configure(p, pages_[i].orientation);
            if (!p.newPage()) {
                painter.end();
                error_ = PrinterError::Other;
                return false;
            }
        }
        for (const TextRun& run : pages_[i].runs) {
            painter.setFont(run.font);
            painter.drawText(run.position, run.text);
        }
    }
    if (!painter.end() || p.printerState() == QPrinter::Error) {
        error_ = printerIsSystem_ ? PrinterError::NoResponse : PrinterError::Other;
        return false;
    }
    return true;
}

bool PrinterDevice::EndDoc() {
    if (takeInjectedError()) return false;
    // A document with nothing drawn succeeds without output and clears the last file name.
    if (!documentOpen_ || pages_.empty()) {
        lastOutputFile_.clear();
        resetDocument();
        return true;
    }
    QPrinter& p = device();
    QString file;
    if (!printerIsSystem_) {
        // The file is chosen on each attempt, so a retry with the default path gets a freshly
        // stamped name.
        file = pdfPath_.isEmpty() ? defaultPdfPath() : pdfPath_;
        p.setOutputFileName(file);
    }
    // Returning before resetDocument keeps the pages, so EndDoc can be called again.
    if (!writeDocument(p)) return false;
    lastOutputFile_ = file;
    resetDocument();
    return true;
}

void PrinterDevice::KillDoc() {
    resetDocument();
    orientation_ = vbPRORPortrait;
}

void PrinterDevice::resetDocument() {
    documentOpen_ = false;
    pages_.clear();
    pendingBreaks_ = 0;
    page_ = 1;
    currentX_ = 0;
    currentY_ = 0;
    // Drops the device that setOutputToPdf left in use, so the next document chooses its output
    // afresh.
    if (outputChanged_) {
        printer_.reset();
        outputChanged_ = false;
    }
}

void PrinterDevice::setOutputToPdf(const QString& path) {
    pdfPath_ = path;
    // The next use chooses the output afresh; an open document keeps its device until it ends.
    if (documentOpen_)
        outputChanged_ = true;
    else
        printer_.reset();
}

PrinterDevice& Printer() {
    // Never destroyed: a QPrinter must not outlive the application object at exit.
    static PrinterDevice* printer = new PrinterDevice;
    return *printer;
}

} // namespace platform
