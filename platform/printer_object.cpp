#include "platform/printer_object.h"

#include "common/numbers.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinterInfo>
#include <cmath>

namespace platform {

namespace {
int32_t NextPrinterHdc()
{
    static int32_t next = 0x48000000;
    return next++;
}

QColor FromRgb(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
} // namespace

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

PrinterObject::PrinterObject() : printer_(QPrinter::HighResolution), hdc_(NextPrinterHdc())
{
    // The metric-compatible family stands in for the fonts the sheets name.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    scale_.SetTwipsPerPixel(1440.0 / printer_.resolution());
    font_ = QFont("Arial");
    font_.setPointSizeF(10);
}

PrinterObject::~PrinterObject()
{
    if (painter_.isActive())
        painter_.end();
}

void PrinterObject::SetOutputFileName(const std::string& path)
{
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(path));
    scale_.SetTwipsPerPixel(1440.0 / printer_.resolution());
}

double PrinterObject::InnerWidthTwips() const
{
    return printer_.pageLayout().paintRect(QPageLayout::Point).width() * 20.0;
}

double PrinterObject::InnerHeightTwips() const
{
    return printer_.pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
}

float PrinterObject::ScaleWidth() const { return common::ToSingle(scale_.Width(InnerWidthTwips())); }
float PrinterObject::ScaleHeight() const { return common::ToSingle(scale_.Height(InnerHeightTwips())); }
void PrinterObject::SetScaleWidth(float value) { scale_.SetWidth(value, InnerWidthTwips()); }
void PrinterObject::SetScaleHeight(float value) { scale_.SetHeight(value, InnerHeightTwips()); }

float PrinterObject::ScaleX(double value, int32_t fromScale, int32_t toScale) const
{
    return scale_.ConvertX(value, fromScale, toScale);
}

float PrinterObject::ScaleY(double value, int32_t fromScale, int32_t toScale) const
{
    return scale_.ConvertY(value, fromScale, toScale);
}

float PrinterObject::Width() const
{
    return common::ToSingle(printer_.pageLayout().fullRect(QPageLayout::Point).width() * 20.0);
}

float PrinterObject::Height() const
{
    return common::ToSingle(printer_.pageLayout().fullRect(QPageLayout::Point).height() * 20.0);
}

int32_t PrinterObject::Orientation() const
{
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void PrinterObject::SetOrientation(int32_t orientation)
{
    if (orientation != 1 && orientation != 2)
        return;
    printer_.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int32_t PrinterObject::ColorMode() const { return printer_.colorMode() == QPrinter::Color ? 2 : 1; }

void PrinterObject::SetColorMode(int32_t mode)
{
    if (mode == 1 || mode == 2)
        printer_.setColorMode(mode == 2 ? QPrinter::Color : QPrinter::GrayScale);
}

std::string PrinterObject::FontName() const { return font_.family().toStdString(); }
void PrinterObject::SetFontName(const std::string& name) { font_.setFamily(QString::fromStdString(name)); }
float PrinterObject::FontSize() const { return static_cast<float>(font_.pointSizeF()); }

void PrinterObject::SetFontSize(float points)
{
    if (std::isfinite(points) && points > 0)
        font_.setPointSizeF(points);
}

QFont PrinterObject::DeviceFont() const
{
    QFont f = font_;
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool PrinterObject::Begin()
{
    if (painter_.isActive())
        return true;
    pages_ = 0;
    if (!painter_.begin(&printer_))
        return false;
    pages_ = 1;
    pageHasOutput_ = false;
    return true;
}

float PrinterObject::TextWidth(const std::string& text) const
{
    const QFontMetricsF fm(DeviceFont(), &printer_);
    return scale_.ConvertX(std::fabs(fm.horizontalAdvance(QString::fromStdString(text))), vbPixels, scale_.Mode());
}

float PrinterObject::TextHeight(const std::string&) const
{
    const QFontMetricsF fm(DeviceFont(), &printer_);
    return scale_.ConvertY(fm.height(), vbPixels, scale_.Mode());
}

void PrinterObject::Print(const std::string& text, bool endLine)
{
    if (!Begin())
        return;
    const double x = scale_.ToDeviceX(currentX_);
    const double y = scale_.ToDeviceY(currentY_);
    if (std::isfinite(x) && std::isfinite(y) && !text.empty()) {
        const QFont f = DeviceFont();
        painter_.save();
        painter_.setFont(f);
        painter_.setPen(FromRgb(foreColor_));
        const QFontMetricsF fm(f, &printer_);
        painter_.drawText(QPointF(x, y + fm.ascent()), QString::fromStdString(text));
        painter_.restore();
    }
    pageHasOutput_ = true;
    if (endLine) {
        currentX_ = ScaleLeft();
        currentY_ = common::ToSingle(double(currentY_) + TextHeight(text));
    } else {
        currentX_ = common::ToSingle(double(currentX_) + TextWidth(text));
    }
}

void PrinterObject::NewPage()
{
    if (!Begin())
        return;
    printer_.newPage();
    ++pages_;
    pageHasOutput_ = false;
    currentX_ = ScaleLeft();
    currentY_ = ScaleTop();
}

void PrinterObject::EndDoc()
{
    if (painter_.isActive())
        painter_.end();
    pageHasOutput_ = false;
    currentX_ = 0;
    currentY_ = 0;
}

void PrinterObject::Present(PaintFn paint)
{
    if (!paint || !Begin())
        return;
    painter_.save();
    paint(painter_);
    painter_.restore();
    pageHasOutput_ = true;
}

} // namespace platform
