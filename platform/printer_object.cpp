/*
 * Runs a print job through one painter on a QPrinter, to the system printer or to a PDF file. The
 * first output opens the job in Begin, later ones draw into it and ask CheckDevice whether the
 * device still takes it, and EndDoc finishes it or Abort drops it. A failure is stored in failure_
 * before it is thrown, and Begin and EndDoc throw it again until Abort clears it. PDF pages go to
 * the temporary file held by part_, which takes the requested name only after EndDoc has found it
 * whole.
 */
#include "platform/printer_object.h"

#include "common/numbers.h"
#include "common/safe_write.h"
#include "platform/page_texts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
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

// Whether the file ends as a PDF file does, with "%%EOF" (and a line end).
bool EndsWholePdf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // A file of fewer than 16 bytes counts as not whole, which also keeps the seek below from
    // going before its start.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    if (!file.seek(file.size() - 16))
        return false;
    // Trimming removes the line end, so the mark is found with or without one after it.
    return file.read(16).trimmed().endsWith("%%EOF");
}
} // namespace

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

PrinterError::PrinterError(const std::string& description)
    : common::AppError(kPrinterErrorNumber, "Printer", description)
{
}

// Carries the number of the write failure instead of 482, so a caller can tell a full disk from a
// printer fault.
PrinterError::PrinterError(const common::FileWriteError& failure)
    : common::AppError(failure.number(), "Printer", failure.description()), fileFailure_(failure.failure())
{
}

std::string PrintFailureText(const QPrinter& printer, const std::string& pdfFile, const std::string& reason)
{
    // For "a.pdf" and the reason "the disk is full" the text is: "a.pdf" could not be saved: the
    // disk is full.
    if (!pdfFile.empty())
        return "\"" + pdfFile + "\" could not be saved: " + reason + ".";
    const QString name = printer.printerName();
    return common::StandardErrorText(kPrinterErrorNumber) + " on \"" +
           (name.isEmpty() ? std::string("the default printer") : name.toStdString()) + "\": " + reason + ".";
}

std::string JobStartFailureReason(const QPrinter& printer, const std::string& pdfFile)
{
    if (!pdfFile.empty()) {
        // What is wrong with the name, by the rules and words every writer uses.
        try {
            (void)common::WriteTargetOf(pdfFile);
        } catch (const common::FileWriteError& e) {
            return e.reason();
        }
        return common::WriteFailureReason(common::WriteFailure::AccessError);
    }
    return printer.isValid() ? "the printer did not accept the job" : "the printer is not available";
}

PrinterObject::PrinterObject() : printer_(QPrinter::HighResolution), hdc_(NextPrinterHdc())
{
    // The metric-compatible family stands in for the fonts the sheets name.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // An inch is 1440 twips, so at 1200 dots an inch one device pixel is 1.2 twips.
    scale_.SetTwipsPerPixel(1440.0 / printer_.resolution());
    font_ = QFont("Arial");
    font_.setPointSizeF(10);
}

PrinterObject::~PrinterObject()
{
    // A job never ended is dropped, not sent half done.
    if (painter_.isActive())
        Abort();
    DropPartFile();
}

void PrinterObject::SetOutputFileName(const std::string& path)
{
    pdfPath_ = path;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(path));
    // Changing the output format may change the resolution, so the scale is worked out again.
    scale_.SetTwipsPerPixel(1440.0 / printer_.resolution());
}

double PrinterObject::InnerWidthTwips() const
{
    // A point is 20 twips: a printable width of 500 points gives 10000. Read from the layout on
    // each call, so a change of orientation shows at once.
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
    // Takes the whole sheet with its margins, while the scale spans only the printable part.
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
    // Other values are ignored and the present orientation stays.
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
    // Zero, negative and non-finite sizes are ignored, and the font keeps its size.
    if (std::isfinite(points) && points > 0)
        font_.setPointSizeF(points);
}

QFont PrinterObject::DeviceFont() const
{
    QFont f = font_;
    // Without hinting the glyph widths are not fitted to the pixel grid. Measuring and printing
    // both take their font from here, so TextWidth agrees with what Print draws.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PrinterObject::Fail(const std::string& reason)
{
    // Stored before it is thrown, so that later outputs can raise the same error.
    failure_.emplace(PrintFailureText(printer_, pdfPath_, reason));
    throw *failure_;
}

void PrinterObject::Fail(const common::FileWriteError& failure)
{
    failure_.emplace(failure);
    throw *failure_;
}

void PrinterObject::FailCutShort()
{
    if (!part_)
        Fail(common::FileWriteError(common::WriteFailure::DeviceError));
    try {
        // The part file finds out the reason and throws it as a write failure; catching it here
        // turns it into the stored PrinterError that callers expect.
        part_->FailCutShort();
    } catch (const common::FileWriteError& e) {
        Fail(e);
    }
}

void PrinterObject::DropPartFile()
{
    // Let go before a commit, the part file leaves the requested file as it was. The printer then
    // gets the requested name back, so it does not keep pointing at the temporary one.
    part_.reset();
    if (!pdfPath_.empty())
        printer_.setOutputFileName(QString::fromStdString(pdfPath_));
}

void PrinterObject::Begin()
{
    // Tested before the painter, because after a device failure the painter can still be active
    // and output would otherwise go on.
    if (failure_)
        throw *failure_;
    // Each output calls Begin, so in a running job it must change nothing.
    if (painter_.isActive())
        return;
    // Stays 0 until the painter has begun, so a job that could not start counts no page.
    pages_ = 0;
    if (!pdfPath_.empty()) {
        // The pages go to a file beside the one asked for, put in its place at EndDoc. The
        // name is checked first: the PDF writer does not tell a write that failed, and
        // something there that is no file (a device, a pipe, a folder) or that the user may
        // not write must not be replaced.
        try {
            part_ = std::make_unique<common::ReplacingFile>(pdfPath_);
        } catch (const common::FileWriteError& e) {
            Fail(e);
        }
        printer_.setOutputFileName(QString::fromStdString(part_->TemporaryPath()));
    }
    if (!painter_.begin(&printer_)) {
        // The part file is dropped before the cause is looked for, since each path below ends in a
        // throw.
        DropPartFile();
        if (pdfPath_.empty())
            Fail(JobStartFailureReason(printer_, pdfPath_));
        // The name was fine a moment ago: what is wrong with it now, else no more known.
        try {
            (void)common::WriteTargetOf(pdfPath_);
        } catch (const common::FileWriteError& e) {
            Fail(e);
        }
        Fail(common::FileWriteError(common::WriteFailure::AccessError));
    }
    pages_ = 1;
    pageHasOutput_ = false;
}

void PrinterObject::CheckDevice()
{
    // Drawing calls return no result, so the printer's state is asked after them.
    if (!painter_.isActive() || printer_.printerState() != QPrinter::Error)
        return;
    if (!pdfPath_.empty())
        FailCutShort();
    Fail("the printer stopped taking the job");
}

float PrinterObject::TextWidth(const std::string& text) const
{
    const QFontMetricsF fm(DeviceFont(), &printer_);
    // The width is measured in device pixels and then converted to the unit of the current scale.
    return scale_.ConvertX(std::fabs(fm.horizontalAdvance(QString::fromStdString(text))), vbPixels, scale_.Mode());
}

float PrinterObject::TextHeight(const std::string&) const
{
    const QFontMetricsF fm(DeviceFont(), &printer_);
    // The height is that of one line of the font; the text itself plays no part, so line breaks in
    // it add nothing.
    return scale_.ConvertY(fm.height(), vbPixels, scale_.Mode());
}

void PrinterObject::Print(const std::string& text, bool endLine)
{
    Begin();
    const double x = scale_.ToDeviceX(currentX_);
    const double y = scale_.ToDeviceY(currentY_);
    // An empty text or a position that is not finite draws nothing, but the current position still
    // moves on below.
    if (std::isfinite(x) && std::isfinite(y) && !text.empty()) {
        const QFont f = DeviceFont();
        painter_.save();
        painter_.setFont(f);
        painter_.setPen(FromRgb(foreColor_));
        const QFontMetricsF fm(f, &printer_);
        // The current position is the top of the text while drawText wants the baseline: with y
        // 200 and ascent 90 it is drawn at 290.
        const QPointF baseline(x, y + fm.ascent());
        NotePageText(painter_, baseline, QString::fromStdString(text));
        painter_.drawText(baseline, QString::fromStdString(text));
        painter_.restore();
    }
    // Comes before the position moves, so a failure leaves it where the text began.
    CheckDevice();
    pageHasOutput_ = true;
    if (endLine) {
        currentX_ = ScaleLeft();
        // An empty text also moves down a full line, so Print("") makes a blank one.
        currentY_ = common::ToSingle(double(currentY_) + TextHeight(text));
    } else {
        currentX_ = common::ToSingle(double(currentX_) + TextWidth(text));
    }
}

void PrinterObject::Line(float x1, float y1, float x2, float y2)
{
    Begin();
    const QPointF from(scale_.ToDeviceX(x1), scale_.ToDeviceY(y1));
    const QPointF to(scale_.ToDeviceX(x2), scale_.ToDeviceY(y2));
    if (std::isfinite(from.x()) && std::isfinite(from.y()) && std::isfinite(to.x()) && std::isfinite(to.y())) {
        painter_.save();
        QPen pen(FromRgb(foreColor_));
        // A cosmetic pen keeps its width in device pixels whatever the painter's transform, here
        // one pixel.
        pen.setCosmetic(true);
        pen.setWidthF(1);
        painter_.setPen(pen);
        painter_.drawLine(from, to);
        painter_.restore();
    }
    CheckDevice();
    pageHasOutput_ = true;
    currentX_ = x2;
    currentY_ = y2;
}

void PrinterObject::NewPage()
{
    // As the first output of a job this opens page 1 and the call below leaves it at once, so page
    // 1 stays blank and the count becomes 2.
    Begin();
    if (!printer_.newPage()) {
        if (!pdfPath_.empty())
            FailCutShort();
        Fail("the printer stopped taking pages");
    }
    // Counted only once the printer has accepted the page.
    ++pages_;
    pageHasOutput_ = false;
    currentX_ = ScaleLeft();
    currentY_ = ScaleTop();
}

void PrinterObject::EndDoc()
{
    // The stored failure is raised but not cleared here; Abort must be called before a new job can
    // start.
    if (failure_)
        throw *failure_;
    pageHasOutput_ = false;
    currentX_ = 0;
    currentY_ = 0;
    // Without any output no job was opened, so nothing is sent and no PDF file is made; only the
    // position goes back to the origin.
    if (!painter_.isActive())
        return;
    // Ending the painter finishes the output, so the printer's state and the file can be judged
    // only afterwards.
    const bool ended = painter_.end();
    const bool sent = ended && printer_.printerState() != QPrinter::Error && printer_.printerState() != QPrinter::Aborted;
    if (!sent) {
        if (pdfPath_.empty())
            Fail("the printer did not finish the job");
        // The part file is needed to find out the reason, so it is dropped only after FailCutShort
        // has thrown.
        try {
            FailCutShort();
        } catch (const PrinterError&) {
            DropPartFile();
            throw;
        }
    }
    if (!part_)
        return;
    // The PDF writer does not tell a failed write (a full disk, a size limit): a file cut
    // short lacks the end-of-file mark its last write puts there, and the disk tells why.
    // The finished file takes the place of the one asked for (an older one is replaced whole,
    // keeping its permissions).
    try {
        // Checked before Commit, so that a file cut short does not replace an older good one.
        if (!EndsWholePdf(part_->TemporaryPath()))
            part_->FailCutShort();
        part_->Commit();
    } catch (const common::FileWriteError& e) {
        DropPartFile();
        Fail(e);
    }
    // The file is in place and the job over; the next job makes a part file of its own.
    part_.reset();
    printer_.setOutputFileName(QString::fromStdString(pdfPath_));
}

void PrinterObject::Abort()
{
    if (painter_.isActive()) {
        // The abort has to come before the painter ends, as ending it first would complete the
        // job.
        printer_.abort();
        painter_.end();
    }
    DropPartFile();
    // Clearing the failure is what lets Begin open a new job.
    failure_.reset();
    pageHasOutput_ = false;
    pages_ = 0;
    currentX_ = 0;
    currentY_ = 0;
}

void PrinterObject::Present(PaintFn paint)
{
    // An empty paint function returns before Begin, so it starts no job.
    if (!paint)
        return;
    Begin();
    // Saving and restoring keeps the pen, font, clip and transform set by the paint function from
    // reaching later output.
    painter_.save();
    paint(painter_);
    painter_.restore();
    CheckDevice();
    pageHasOutput_ = true;
}

} // namespace platform
