#pragma once
// The words of a printed PDF page with their boxes in points (origin at the top left of the
// paper, y down), as poppler's pdftotext -bbox reads them. Tests that look at printed pages
// skip themselves when pdftotext is not installed (HasPdfToText).

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <string>
#include <vector>

namespace sparvik_test {

struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

inline bool HasPdfToText()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// The words of page `page` (from 1), in reading order.
inline std::vector<PdfWord> PdfWords(const QString& pdf, int page = 1)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PdfWord> words;
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        // pdftotext writes the text as XML: the few entities it uses are turned back.
        QString text = m.captured(5);
        text.replace("&quot;", "\"").replace("&apos;", "'").replace("&lt;", "<").replace("&gt;", ">").replace(
            "&amp;", "&");
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), text.toStdString()});
    }
    return words;
}

// The words of a page in reading order, each followed by one blank ("" without pdftotext).
inline std::string PageText(const std::string& pdf, int page = 1)
{
    std::string text;
    for (const PdfWord& w : PdfWords(QString::fromStdString(pdf), page))
        text += w.text + ' ';
    return text;
}

} // namespace sparvik_test
