#include "drawing/print_header.h"

#include <QDate>
#include <QLocale>

#include "common/numbers.h"
#include "controls/core/mzr_converter.h"
#include "platform/printer_object.h"
#include "platform/step_runner.h"

namespace drawing {

std::string ShortDateText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void PrintHeader(platform::PrinterObject& printer, int16_t SlopeDenominator, const std::string& m_ProjectName,
                 controls::MzrConverter& MzrConverter1)
{
    // The header must never stop a print: a step that fails is left out.
    platform::StepRunner step = platform::StepRunner::Silent();
    // Metric sheets write their lengths with the unit mark; the sheets switch it back.
    step([&] {
        if (SlopeDenominator == 1000)
            MzrConverter1.SetShowUnits(true);
    });
    step([&] { printer.SetFontBold(true); });
    step([&] { printer.SetFontItalic(true); });
    step([&] { printer.Print(kProductLine); });

    step([&] { printer.SetCurrentY(0); });
    step([&] {
        printer.SetCurrentX(
            common::ToSingle(double(printer.ScaleWidth()) / 2 - double(printer.TextWidth(m_ProjectName)) / 2));
    });
    step([&] { printer.Print(m_ProjectName); });

    // The same text is measured and printed, so that it ends at the right edge.
    const std::string date = ShortDateText();
    step([&] { printer.SetCurrentY(0); });
    step([&] {
        printer.SetCurrentX(common::ToSingle(double(printer.ScaleWidth()) - double(printer.TextWidth(date))));
    });
    step([&] { printer.Print(date); });
}

} // namespace drawing
