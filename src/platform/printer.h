#pragma once
// The printer object, on QPrinter.
//
// A document begins at the first drawing call (Print) and is sent at EndDoc. Until then its
// pages are kept as a list of text runs, so abandoning the job (KillDoc) leaves nothing behind
// and a failed EndDoc can simply be repeated. A page break (NewPage) only takes effect when
// something is drawn after it: a trailing break gives no blank sheet.
//
// Output goes to the system's default printer when there is one, else to a PDF file (also
// when the program asks for a PDF with setOutputToPdf). Failures never end the program: each
// operation that can fail returns false and leaves an error to be read with error().
//
// Positions and sizes are in the current scale: twips by default, or the user coordinate
// system that Scale lays over the printable area. Text is Windows-1252 bytes.
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QPrinter;

namespace platform {

enum class PrinterError {
    None,
    NoResponse, // the printer does not answer: device time-out (error 24)
    PaperOut,   // out of paper (error 27)
    Other,      // no printer, a file that cannot be written (error 482)
};

// The error number of a printer failure (0 for None).
int printerErrorNumber(PrinterError e);

class PrinterDevice {
  public:
    static constexpr int vbPRORPortrait = 1;
    static constexpr int vbPRORLandscape = 2;

    // ScaleMode values.
    static constexpr int vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4, vbInches = 5,
                         vbMillimeters = 6, vbCentimeters = 7;

    PrinterDevice();
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // 1 portrait, 2 landscape; any other value is refused (false). During a document the
    // change applies from the next page.
    int Orientation() const { return orientation_; }
    bool setOrientation(int orientation);

    const std::string& FontName() const { return fontName_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }

    // The coordinate system. Scale(x1, y1, x2, y2) puts (x1, y1) at the top left and (x2, y2)
    // at the bottom right of the printable area and sets ScaleMode to vbUser; Scale() goes
    // back to twips. Setting a ScaleLeft/Top/Width/Height switches to vbUser as well.
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    void Scale(double x1, double y1, double x2, double y2);
    void Scale();
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Prints the text with the top of its line at (CurrentX, CurrentY). With newline the
    // position moves to the left edge (ScaleLeft) of the next line, CurrentY growing by
    // TextHeight; without it CurrentX moves past the text. Begins the document if needed.
    bool Print(const std::string& text, bool newline = true);
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text = "") const; // one line per line break in text

    // Ends the page: the next drawing goes on a new one. Page counts it at once.
    void NewPage();
    // Sends the document to the printer (or writes the PDF). A document with nothing drawn
    // sends nothing. On failure the document stays open, so EndDoc can be repeated.
    bool EndDoc();
    // Abandons the document: nothing is sent, no file is written, and the orientation goes
    // back to portrait, the printer's resting orientation.
    void KillDoc();
    // The number of the current page of the document (1 on the first page).
    int Page() const { return page_; }
    bool documentOpen() const { return documentOpen_; }

    // Output to this PDF file from the next document on; an empty path goes back to the
    // default choice (the system printer, or a PDF in the documents folder without one).
    void setOutputToPdf(const QString& path);
    bool printsToSystemPrinter() const;
    // What the PDF written without a printer is called, before its date and time (for example
    // "Student Records - All Students"); empty names it "Printout".
    void setPdfName(const QString& name) { pdfName_ = name; }
    // The PDF file the last EndDoc wrote; empty when it went to a system printer or sent
    // nothing.
    QString lastOutputFile() const { return lastOutputFile_; }

    PrinterError error() const { return error_; }
    int errorNumber() const { return printerErrorNumber(error_); }
    void clearError() { error_ = PrinterError::None; }

    // Test seam: the next Print or EndDoc fails once with this error.
    void failNextOperation(PrinterError e) { injected_ = e; }

  private:
    struct TextRun;
    struct PageRuns;

    QPrinter& device() const;
    void configure(QPrinter& p, int orientation) const;
    QFont currentFont() const;
    QString displayText(const std::string& text) const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    double paintWidthPx() const;
    double paintHeightPx() const;
    bool takeInjectedError();
    bool beginDocument();
    bool writeDocument(QPrinter& p);
    QString defaultPdfPath() const;
    void resetDocument();

    int orientation_ = vbPRORPortrait;
    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    bool fontBold_ = false;

    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1; // vbUser only
    double currentX_ = 0, currentY_ = 0;

    bool documentOpen_ = false;
    int page_ = 1;
    int pendingBreaks_ = 0;
    std::vector<PageRuns> pages_;

    QString pdfPath_; // asked for by the program; empty for the default choice
    bool outputChanged_ = false;
    QString lastOutputFile_;
    QString pdfName_;
    PrinterError error_ = PrinterError::None;
    PrinterError injected_ = PrinterError::None;

    mutable std::unique_ptr<QPrinter> printer_; // geometry and metrics; made on first use
    mutable bool printerIsSystem_ = false;
};

// The program's one printer.
PrinterDevice& Printer();

} // namespace platform
