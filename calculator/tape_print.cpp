#include "calculator/tape_print.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "common/error.h"

namespace calculator {

namespace {
constexpr int kPrinterError = 482;
} // namespace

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
    perPage = std::max(perPage, 1);
    std::vector<std::vector<std::string>> pages;
    for (size_t i = 0; i < lines.size(); i += static_cast<size_t>(perPage)) {
        const size_t end = std::min(lines.size(), i + static_cast<size_t>(perPage));
        pages.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(i),
                           lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

std::optional<std::string> PrintTextJob(QPrinter& printer, const std::vector<std::string>& lines)
{
    const std::string failure = common::StandardErrorText(kPrinterError);
    const QFont font = TapePrintFont();
    const int perPage = LinesPerPage(printer, font);
    QPainter painter;
    if (!painter.begin(&printer))
        return failure;
    painter.setFont(font);
    const QFontMetricsF fm(font, &printer);
    const double lineHeight = fm.lineSpacing();
    const auto pages = SplitPages(lines, perPage);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return failure;
        }
        double y = fm.ascent();
        for (const std::string& line : pages[p]) {
            painter.drawText(QPointF(0, y), QString::fromStdString(line));
            y += lineHeight;
        }
    }
    if (!painter.end())
        return failure;
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failure;
    return std::nullopt;
}

} // namespace calculator
