/*
 * Lays out lines of text on pages and prints them in a fixed-pitch font. Both ways of running a
 * job work out the lines per page from the font as measured on the printer, cut each document into
 * pages with SplitPages and draw them with DrawPage. The QPrinter form drives the painter itself
 * and tests each result; the PrinterObject form leaves the pages to that object and turns its
 * PrinterError into text. An empty result means that no failure was reported.
 */
#include "calculator/tape_print.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "common/safe_write.h"
#include "platform/printer_object.h"

namespace calculator {

QFont TapePrintFont()
{
    QFont font(QStringLiteral("Courier"));
    // Where Courier itself is missing, any fixed-pitch face keeps the columns lined up.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(10);
    return font;
}

int LinesPerPage(QPrinter& printer, const QFont& font)
{
    const QFontMetricsF fm(font, &printer);
    // Line spacing and page height are both in the printer's own pixels: a height of 6600 with a
    // spacing of 110 gives 60 lines. An unusable measure falls back to one line a page, and the
    // negated tests also catch NaN.
    const double lineHeight = fm.lineSpacing();
    const double pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    if (!(lineHeight > 0) || !std::isfinite(pageHeight))
        return 1;
    const double perPage = std::floor(pageHeight / lineHeight);
    if (!(perPage >= 1))
        return 1;
    return perPage > 1e6 ? 1000000 : static_cast<int>(perPage);
}

std::vector<std::vector<std::string>> SplitPages(const std::vector<std::string>& lines, int perPage)
{
    // A step of 0 would never end the loop. 130 lines at 60 to a page give pages of 60, 60 and 10.
    perPage = std::max(perPage, 1);
    std::vector<std::vector<std::string>> pages;
    for (size_t i = 0; i < lines.size(); i += static_cast<size_t>(perPage)) {
        const size_t end = std::min(lines.size(), i + static_cast<size_t>(perPage));
        pages.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(i),
                           lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    // No lines still make one blank page, so each document takes at least one page.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

namespace {

// The PDF file of the job (Qt also reports PDF output for a printer it cannot reach, with no
// file name); empty for a printer.
std::string PdfFile(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printer.outputFileName().toStdString();
    return {};
}

// One page of lines, from the top of the printable area down.
void DrawPage(QPainter& painter, const QFont& font, const QPrinter& printer, const std::vector<std::string>& page)
{
    painter.setFont(font);
    const QFontMetricsF fm(font, &printer);
    // drawText takes y as the baseline; starting at 0 would put the first line's letters above the
    // printable area.
    double y = fm.ascent();
    for (const std::string& line : page) {
        painter.drawText(QPointF(0, y), QString::fromStdString(line));
        y += fm.lineSpacing();
    }
}

} // namespace

std::string PrintFailureText(const QPrinter& printer, const std::string& reason)
{
    return platform::PrintFailureText(printer, PdfFile(printer), reason);
}

std::optional<std::string> PrintTextJob(QPrinter& printer, const std::vector<std::string>& lines)
{
    return PrintTextJob(printer, std::vector<std::vector<std::string>>{lines});
}

std::optional<std::string> PrintTextJob(QPrinter& printer,
                                        const std::vector<std::vector<std::string>>& documents)
{
    const bool pdf = !PdfFile(printer).empty();
    const QFont font = TapePrintFont();
    const int perPage = LinesPerPage(printer, font);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintFailureText(printer, platform::JobStartFailureReason(printer, PdfFile(printer)));
    bool first = true;
    for (const std::vector<std::string>& lines : documents) {
        for (const std::vector<std::string>& page : SplitPages(lines, perPage)) {
            // begin has already opened the first page, so newPage comes before the later ones
            // only; first is kept across documents, which starts each of them on its own page.
            if (!first && !printer.newPage()) {
                painter.end();
                return PrintFailureText(printer, "the printer stopped taking pages");
            }
            first = false;
            DrawPage(painter, font, printer, page);
        }
    }
    // Ending the painter completes the output, so a late failure shows only here, in its result or
    // in the printer's state.
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return PrintFailureText(printer, pdf ? "the file could not be completed"
                                             : "the printer did not finish the job");
    return std::nullopt;
}

std::optional<std::string> PrintTextJob(platform::PrinterObject& pdf,
                                        const std::vector<std::vector<std::string>>& documents)
{
    QPrinter& printer = pdf.Printer();
    const QFont font = TapePrintFont();
    const int perPage = LinesPerPage(printer, font);
    try {
        bool first = true;
        for (const std::vector<std::string>& lines : documents) {
            for (const std::vector<std::string>& page : SplitPages(lines, perPage)) {
                if (!first)
                    pdf.NewPage();
                first = false;
                pdf.Present([&](QPainter& painter) { DrawPage(painter, font, printer, page); });
            }
        }
        // EndDoc stays inside the try, so a PrinterError raised while finishing is reported in the
        // same way as one from a page.
        pdf.EndDoc();
    } catch (const platform::PrinterError& e) {
        pdf.Abort();
        if (e.FileFailure())
            return platform::PrintFailureText(printer, pdf.OutputFileName(), common::WriteFailureReason(*e.FileFailure()));
        return e.description();
    }
    return std::nullopt;
}

} // namespace calculator
