#pragma once
// The printer object: the system printer (or a PDF file) with the members the program uses:
// a scale over the printable area, page size, orientation, colour mode, font, current
// position, Print, TextWidth/TextHeight, EndDoc, and a page the drawing layer plays into.
// The job starts with the first real output, so the orientation can be chosen until then.

#include "platform/canvas_target.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

namespace platform {

// True when the system knows a printer (on Linux, CUPS with a printer set up). Without one
// the programs offer to save their pages as PDF files instead.
bool PrinterInstalled();

class PrinterObject : public CanvasTarget {
public:
    PrinterObject();
    ~PrinterObject() override;

    // Sends the pages to a PDF file instead of the system printer.
    void SetOutputFileName(const std::string& path);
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
    float TextWidth(const std::string& text) const;
    float TextHeight(const std::string& text) const;

    void NewPage();
    // Ends the job: the pages are sent (the file is written).
    void EndDoc();
    bool IsPrinting() const { return painter_.isActive(); }
    int32_t PageCount() const { return pages_; }

    // The printer has no Cls; a box's Cls does nothing here.
    void Cls() override {}
    void Present(PaintFn paint) override;

private:
    bool Begin();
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
};

} // namespace platform
