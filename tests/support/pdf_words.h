#pragma once
// The words of a printed PDF page with their boxes in points (origin at the top left of the
// paper, y down), as poppler's pdftotext -bbox reads them. Tests that look at printed pages
// skip themselves when pdftotext is not installed (HasPdfToText).

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sparvik_test {

struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

inline bool HasPdfToText()
{
    static const bool found = !QStandardPaths::findExecutable("pdftotext").isEmpty();
    return found;
}

// The words of page `page` (from 1), in reading order.
inline std::vector<PdfWord> PdfWords(const QString& pdf, int page = 1)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // A page pdftotext does not give whole is a failure that says why, not a page without words.
    const bool finished = p.waitForFinished(120000);
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString end = !finished                                ? QStringLiteral("did not end within 120 s")
                            : p.exitStatus() != QProcess::NormalExit ? QStringLiteral("crashed")
                                                                     : "exit status " + QString::number(p.exitCode());
        ADD_FAILURE() << "pdftotext " << end.toStdString() << " reading page " << page << " of " << pdf.toStdString()
                      << "; it wrote as errors:\n"
                      << QString::fromUtf8(p.readAllStandardError()).toStdString() << "and printed " << out.size()
                      << " characters:\n"
                      << out.left(2000).toStdString();
    }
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

// A page's words or a DXF file's text with every run of blanks and line ends as one blank.
inline std::string OneBlankWords(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const char w = c == '\r' || c == '\n' ? ' ' : c;
        if (w != ' ' || out.empty() || out.back() != ' ')
            out.push_back(w);
    }
    return out;
}

// The words of a page in reading order, each followed by one blank ("" without pdftotext).
inline std::string PageText(const std::string& pdf, int page = 1)
{
    std::string text;
    for (const PdfWord& w : PdfWords(QString::fromStdString(pdf), page))
        text += w.text + ' ';
    return text;
}

// The texts of a page as printed, from its words (PdfWords): the words of one line of type (overlapping heights), left
// to right, joined by one blank, and parted where a gap wider than a word's height stands
// between them; a line that holds two "Name = value" rows side by side (the columns of a
// value table) is parted between them at the widest gap, which is the columns' (the gap right
// after the "=" is left out: a pitch text brings a blank of its own). A table row is one text.
inline std::vector<std::string> PageLines(const std::vector<PdfWord>& pageWords)
{
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& w : pageWords) {
        const double middle = (w.yMin + w.yMax) / 2;
        auto line = std::find_if(lines.begin(), lines.end(), [&](const std::vector<PdfWord>& l) {
            const PdfWord& first = l.front();
            return middle > first.yMin && middle < first.yMax &&
                   std::abs((first.yMax - first.yMin) - (w.yMax - w.yMin)) < 0.25 * (first.yMax - first.yMin);
        });
        if (line == lines.end())
            lines.push_back({w});
        else
            line->push_back(w);
    }
    const auto gapBefore = [](const std::vector<PdfWord>& words, std::size_t i) {
        return words[i].xMin - words[i - 1].xMax;
    };
    std::vector<std::vector<PdfWord>> pieces;
    for (std::vector<PdfWord>& l : lines) {
        std::sort(l.begin(), l.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        std::vector<PdfWord> piece;
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (i > 0 && gapBefore(l, i) > l[i].yMax - l[i].yMin) {
                pieces.push_back(std::move(piece));
                piece.clear();
            }
            piece.push_back(l[i]);
        }
        pieces.push_back(std::move(piece));
    }
    std::vector<std::string> texts;
    for (const std::vector<PdfWord>& words : pieces) {
        std::vector<std::size_t> cuts;
        std::size_t previous = words.size();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i].text != "=")
                continue;
            if (previous != words.size() && i > previous + 2) {
                std::size_t widest = previous + 2;
                for (std::size_t j = previous + 3; j < i; ++j)
                    if (gapBefore(words, j) > gapBefore(words, widest))
                        widest = j;
                cuts.push_back(widest);
            }
            previous = i;
        }
        std::string text;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (std::find(cuts.begin(), cuts.end(), i) != cuts.end()) {
                texts.push_back(text);
                text.clear();
            }
            text += (text.empty() ? "" : " ") + words[i].text;
        }
        texts.push_back(text);
    }
    return texts;
}

// The texts of a PDF file's page as printed.
inline std::vector<std::string> PageLines(const std::string& pdf, int page = 1)
{
    return PageLines(PdfWords(QString::fromStdString(pdf), page));
}

} // namespace sparvik_test
