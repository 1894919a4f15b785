#pragma once
// The printer object: the system printer (or a PDF file) with the members the program uses:
// a scale over the printable area, page size, orientation, colour mode, font, current
// position, Print, Line, TextWidth/TextHeight, EndDoc, and a page the drawing layer plays
// into. The job starts with the first real output, so the orientation can be chosen until
// then.
//
// A job that cannot start (no such printer, a PDF file that cannot be written) or that the
// device drops makes every later output raise PrinterError, the same one each time, until
// the job is ended or aborted: a caller reports it once and stops (Failed()). A PDF file is
// written beside its name and put in place only by an EndDoc that succeeded, so an aborted
// or failed job leaves no file and an older file of that name as it was; a name the rules of
// common/safe_write.h refuse (no regular file, not to be written by the user, no folder)
// fails the job before anything is written, a link is followed to the file it names. Every
// failure of a PDF job is a failed write of the one table of write failures.

#include "platform/canvas_target.h"

#include "common/error.h"
#include "common/safe_write.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// True when the system knows a printer (on Linux, CUPS with a printer set up). Without one
// the programs offer to save their pages as PDF files instead.
bool PrinterInstalled();

// The failure of a job. On a printer: the printer error (482), its description naming the
// printer and the reason (PrintFailureText). For a PDF file: the file could not be written,
// with the number, standard text and reason of the one table of write failures
// (common/safe_write.h: "61 - Disk full: the disk is full"), and FileFailure() tells which.
class PrinterError : public common::AppError {
public:
    explicit PrinterError(const std::string& description);
    explicit PrinterError(const common::FileWriteError& failure);
    // The row of the table when the PDF file could not be written; none for a printer.
    const std::optional<common::WriteFailure>& FileFailure() const { return fileFailure_; }

private:
    std::optional<common::WriteFailure> fileFailure_;
};

inline constexpr int kPrinterErrorNumber = 482;

// What a failed job tells the user: the standard text "Printer error" with the printer's name
// and the reason, or, for a PDF file, the file and the reason. `pdfFile` empty: the printer.
std::string PrintFailureText(const QPrinter& printer, const std::string& pdfFile, const std::string& reason);
// Why a job could not start: for a PDF file what is wrong with its name, in the words of the
// one table of write failures, else the printer's state.
std::string JobStartFailureReason(const QPrinter& printer, const std::string& pdfFile);

class PrinterObject : public CanvasTarget {
public:
    PrinterObject();
    ~PrinterObject() override;

    // Sends the pages to a PDF file instead of the system printer.
    void SetOutputFileName(const std::string& path);
    // The PDF file the pages go to; empty for the system printer.
    const std::string& OutputFileName() const { return pdfPath_; }
    QPrinter& Printer() { return printer_; }

    int32_t hdc() const override { return hdc_; }
    int32_t Technology() const override { return 2; }

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetScaleWidth(float value);
    void SetScaleHeight(float value) override;
    int32_t ScaleMode() const override { return scale_.Mode(); }
    void SetScaleMode(int32_t mode) override { scale_.SetMode(mode); }
    float ScaleLeft() const { return static_cast<float>(scale_.Left()); }
    float ScaleTop() const { return static_cast<float>(scale_.Top()); }
    float ScaleX(double value, int32_t fromScale, int32_t toScale) const override;
    float ScaleY(double value, int32_t fromScale, int32_t toScale) const override;
    // The page size in twips.
    float Width() const override;
    float Height() const override;

    // 1 portrait, 2 landscape. A change after output on the page holds from the next page.
    bool HasOrientation() const override { return true; }
    int32_t Orientation() const override;
    void SetOrientation(int32_t orientation) override;
    // 1 monochrome, 2 colour.
    int32_t ColorMode() const;
    void SetColorMode(int32_t mode);

    std::string FontName() const;
    void SetFontName(const std::string& name);
    float FontSize() const;
    void SetFontSize(float points);
    bool FontBold() const { return font_.bold(); }
    void SetFontBold(bool on) { font_.setBold(on); }
    bool FontItalic() const { return font_.italic(); }
    void SetFontItalic(bool on) { font_.setItalic(on); }
    bool FontUnderline() const { return font_.underline(); }
    void SetFontUnderline(bool on) { font_.setUnderline(on); }
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t rgb) { foreColor_ = rgb & 0xFFFFFF; }

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    // Writes the text with its top at the current position; with `endLine` the position moves
    // to the start of the next line, otherwise to the end of the text.
    void Print(const std::string& text, bool endLine = true);
    // A line between two points of the scale in ForeColor, the thinnest the device draws; the
    // current position moves to its end.
    void Line(float x1, float y1, float x2, float y2);
    float TextWidth(const std::string& text) const;
    float TextHeight(const std::string& text) const;

    void NewPage();
    // Ends the job: the pages are sent (the file is put in place). PrinterError when that
    // fails; after a failure nothing is sent and the error is raised again.
    void EndDoc();
    // Drops the job: nothing more is sent, a PDF file is not written, and the failure is
    // forgotten, so the next output starts a new job.
    void Abort();
    bool IsPrinting() const { return painter_.isActive(); }
    int32_t PageCount() const { return pages_; }
    // The failure of the job in hand, raised by every output until EndDoc or Abort.
    bool Failed() const { return failure_.has_value(); }
    const std::optional<PrinterError>& Failure() const { return failure_; }

    // The printer has no Cls; a box's Cls does nothing here.
    void Cls() override {}
    void Present(PaintFn paint) override;

private:
    // Starts the job at the first output; PrinterError when it cannot.
    void Begin();
    [[noreturn]] void Fail(const std::string& reason);
    [[noreturn]] void Fail(const common::FileWriteError& failure);
    // A PDF job whose writer gave up: why, asked of the disk by a write past the end of the
    // file it was writing (common::ReplacingFile::FailCutShort).
    [[noreturn]] void FailCutShort();
    void CheckDevice();
    void DropPartFile();
    double InnerWidthTwips() const;
    double InnerHeightTwips() const;
    QFont DeviceFont() const;

    QPrinter printer_;
    QPainter painter_;
    Scale scale_;
    QFont font_;
    uint32_t foreColor_ = 0;
    float currentX_ = 0;
    float currentY_ = 0;
    int32_t hdc_;
    int32_t pages_ = 0;
    bool pageHasOutput_ = false;
    std::string pdfPath_;  // the PDF file asked for; empty: the system printer
    std::unique_ptr<common::ReplacingFile> part_; // where the job in hand writes it until EndDoc
    std::optional<PrinterError> failure_;
};

} // namespace platform
