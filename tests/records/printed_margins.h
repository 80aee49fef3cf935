#pragma once
// Where the words of a printed report stand on the paper, read back from its PDF with
// pdftotext -bbox, and which of them reach into the half-inch border that printers cannot print.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

namespace printedtest {

// One line per word that reaches into the border: its page, its text and its box in points.
inline std::vector<std::string> wordsInTheBorder(const QString& pdf) {
    constexpr double kBorder = 36; // half an inch, in points
    constexpr double kTolerance = 0.01;
    QProcess p;
    p.start("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageTag("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">");
    static const QRegularExpression wordTag("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                            "yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<std::string> out;
    int page = 0;
    double width = 0, height = 0;
    for (const QString& line : html.split('\n')) {
        if (const auto m = pageTag.match(line); m.hasMatch()) {
            ++page;
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
        } else if (const auto w = wordTag.match(line); w.hasMatch()) {
            const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
            const double x1 = w.captured(3).toDouble(), y1 = w.captured(4).toDouble();
            if (x0 < kBorder - kTolerance || y0 < kBorder - kTolerance || x1 > width - kBorder + kTolerance ||
                y1 > height - kBorder + kTolerance)
                out.push_back("page " + std::to_string(page) + ": \"" + w.captured(5).toStdString() +
                              "\" at " + std::to_string(x0) + "," + std::to_string(y0) + " to " +
                              std::to_string(x1) + "," + std::to_string(y1) + " on " + std::to_string(width) +
                              "x" + std::to_string(height));
        }
    }
    if (page == 0) out.push_back("no page read from " + pdf.toStdString());
    return out;
}

} // namespace printedtest
