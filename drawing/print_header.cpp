#include "drawing/print_header.h"

#include <QDate>
#include <QLocale>

#include "common/error.h"
#include "common/numbers.h"
#include "controls/core/mzr_converter.h"
#include "platform/printer_object.h"

namespace drawing {

namespace {

// The header must never stop a print: a step that fails is left out.
template <class Step>
void SkippingErrors(Step step)
{
    try {
        step();
    } catch (const common::AppError&) {
    }
}

} // namespace

std::string ShortDateText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void PrintHeader(platform::PrinterObject& printer, int16_t SlopeDenominator, const std::string& m_ProjectName,
                 controls::MzrConverter& MzrConverter1)
{
    // Metric sheets write their lengths with the unit mark; the sheets switch it back.
    SkippingErrors([&] {
        if (SlopeDenominator == 1000)
            MzrConverter1.SetShowUnits(true);
    });
    SkippingErrors([&] { printer.SetFontBold(true); });
    SkippingErrors([&] { printer.SetFontItalic(true); });
    SkippingErrors([&] { printer.Print(kProductLine); });

    SkippingErrors([&] { printer.SetCurrentY(0); });
    SkippingErrors([&] {
        printer.SetCurrentX(
            common::ToSingle(double(printer.ScaleWidth()) / 2 - double(printer.TextWidth(m_ProjectName)) / 2));
    });
    SkippingErrors([&] { printer.Print(m_ProjectName); });

    // The same text is measured and printed, so that it ends at the right edge.
    const std::string date = ShortDateText();
    SkippingErrors([&] { printer.SetCurrentY(0); });
    SkippingErrors([&] {
        printer.SetCurrentX(common::ToSingle(double(printer.ScaleWidth()) - double(printer.TextWidth(date))));
    });
    SkippingErrors([&] { printer.Print(date); });
}

} // namespace drawing
