#pragma once
// Test helpers for the line and text objects: a reader of metafile records (independent of
// the player), a recording canvas whose text measures are fixed numbers, and a canvas over
// an image that stands for a real device (a picture box's pixels).

#include "drawing/canvas.h"
#include "drawing/ctextfx.h"
#include "drawing/gdi.h"
#include "drawing/painter_dc.h"
#include "drawing/wmf.h"
#include "platform/canvas_target.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fxtest {

struct Record {
    uint16_t function = 0;
    std::vector<uint16_t> params;
    int16_t S(size_t i) const { return static_cast<int16_t>(params.at(i)); }
    uint32_t D(size_t i) const { return params.at(i) | (uint32_t(params.at(i + 1)) << 16); }
};

inline uint16_t Word(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b.at(at) | (b.at(at + 1) << 8)); }

// The records of a standard metafile's bytes, or of a recorder's body (`body` true).
inline std::vector<Record> Records(const std::vector<uint8_t>& bits, bool body = false)
{
    std::vector<Record> out;
    size_t pos = body ? 0 : 2 * size_t(Word(bits, 2));
    while (pos + 6 <= bits.size()) {
        const uint32_t size = Word(bits, pos) | (uint32_t(Word(bits, pos + 2)) << 16);
        Record r;
        r.function = Word(bits, pos + 4);
        for (size_t i = 0; i + 3 < size; ++i)
            r.params.push_back(Word(bits, pos + 6 + 2 * i));
        if (r.function == 0 || size < 3)
            break;
        out.push_back(r);
        pos += 2 * size_t(size);
    }
    return out;
}

inline std::vector<Record> Only(const std::vector<Record>& recs, std::vector<uint16_t> functions)
{
    std::vector<Record> out;
    for (const Record& r : recs)
        for (uint16_t f : functions)
            if (r.function == f)
                out.push_back(r);
    return out;
}

// The drawing records: what reaches the picture, without object and state records.
inline std::vector<Record> Drawn(const std::vector<Record>& recs)
{
    namespace wmf = drawing::wmf;
    return Only(recs, {wmf::MOVETO, wmf::LINETO, wmf::ELLIPSE, wmf::ARC, wmf::RECTANGLE, wmf::ROUNDRECT,
                       wmf::FLOODFILL, wmf::POLYGON, wmf::POLYLINE, wmf::POLYPOLYGON, wmf::TEXTOUT});
}

// True when the object that `created` made is deleted by the first DELETEOBJECT after `after`
// (the object table gives each new object the lowest free slot).
inline bool DeletedAfter(const std::vector<Record>& recs, const Record* created, const Record* after)
{
    namespace wmf = drawing::wmf;
    std::vector<bool> used;
    int slot = -1;
    bool past = false;
    for (const Record& r : recs) {
        if (r.function == wmf::CREATEPENINDIRECT || r.function == wmf::CREATEBRUSHINDIRECT ||
            r.function == wmf::CREATEFONTINDIRECT) {
            size_t s = 0;
            while (s < used.size() && used[s])
                ++s;
            if (s == used.size())
                used.push_back(false);
            used[s] = true;
            if (&r == created)
                slot = int(s);
        } else if (r.function == wmf::DELETEOBJECT) {
            if (past)
                return r.params.at(0) == slot;
            if (r.params.at(0) < used.size())
                used[r.params.at(0)] = false;
        }
        if (&r == after)
            past = true;
    }
    return false;
}

// TEXTOUT: x, y and the text.
struct TextOutRec {
    int16_t x = 0;
    int16_t y = 0;
    std::string text;
};
inline TextOutRec TextOf(const Record& r)
{
    TextOutRec t;
    const size_t n = r.params.at(0);
    for (size_t i = 0; i < n; ++i) {
        const uint16_t w = r.params.at(1 + i / 2);
        t.text.push_back(char(i % 2 == 0 ? (w & 0xFF) : (w >> 8)));
    }
    const size_t after = 1 + (n + 1) / 2;
    t.y = r.S(after);
    t.x = r.S(after + 1);
    return t;
}

// CREATEFONTINDIRECT: the fields the tests look at.
struct FontRec {
    int16_t height = 0;
    int16_t escapement = 0;
    int16_t weight = 0;
    uint8_t italic = 0, underline = 0, strikeOut = 0;
    std::string face;
};
inline FontRec FontOf(const Record& r)
{
    FontRec f;
    f.height = r.S(0);
    f.escapement = r.S(2);
    f.weight = r.S(4);
    f.italic = uint8_t(r.params.at(5) & 0xFF);
    f.underline = uint8_t(r.params.at(5) >> 8);
    f.strikeOut = uint8_t(r.params.at(6) & 0xFF);
    for (size_t i = 9; i < r.params.size(); ++i) {
        for (char c : {char(r.params[i] & 0xFF), char(r.params[i] >> 8)}) {
            if (c == 0)
                return f;
            f.face.push_back(c);
        }
    }
    return f;
}

// A canvas that records into a metafile and measures every character as `charWidth` wide
// and every text as `textHeight` high; the scale members answer as the recording canvas's.
class FakeCanvas : public drawing::Canvas {
public:
    // Like the recording canvas, the context starts with a font of the canvas's own; the
    // records of that set-up are not part of Recorded().
    explicit FakeCanvas(float scaleHeight = -1) : scaleHeight_(scaleHeight)
    {
        drawing::LogFont own;
        own.height = -13;
        own.SetFaceName("Arial");
        font_ = drawing::CreateFontIndirect(own);
        recorder_.SelectObject(font_);
        start_ = recorder_.Records().size();
    }
    ~FakeCanvas() override { drawing::DeleteObject(font_); }

    drawing::MetafileRecorder& Recorder() { return recorder_; }
    std::vector<Record> Recorded() const
    {
        const auto& all = recorder_.Records();
        return Records(std::vector<uint8_t>(all.begin() + static_cast<std::ptrdiff_t>(start_), all.end()), true);
    }

    int32_t hdc() const override { return recorder_.hdc(); }
    float CurrentX() const override { return currentX_; }
    void SetCurrentX(float x) override { currentX_ = x; }
    float CurrentY() const override { return currentY_; }
    void SetCurrentY(float y) override { currentY_ = y; }
    int32_t ForeColor() const override { return foreColor_; }
    void SetForeColor(int32_t c) override { foreColor_ = c; }
    int32_t DrawStyle() const override { return 0; }
    void SetDrawStyle(int32_t) override {}
    int16_t DrawWidth() const override { return 0; }
    void SetDrawWidth(int16_t) override {}
    int32_t FillColor() const override { return 0; }
    void SetFillColor(int32_t) override {}
    int32_t FillStyle() const override { return 0; }
    void SetFillStyle(int32_t) override {}
    void Cls() override { ++clsCount; }
    float ScaleWidth() const override { return 0; }
    float ScaleHeight() const override { return scaleHeight_; }
    void SetScaleHeight(float v) { scaleHeight_ = v; }
    int32_t ScaleMode() const override { return 0; }
    float ScaleX(float v, int32_t, int32_t) const override { return v; }
    float ScaleY(float v, int32_t, int32_t) const override { return v; }
    float TextWidth(const std::string& text) const override
    {
        return charWidth * float(QString::fromStdString(text).size());
    }
    float TextHeight(const std::string&) const override { return textHeight; }
    int32_t TypeofDC() const override { return drawing::DT_METAFILE; }

    float charWidth = 10;
    float textHeight = 12;
    int clsCount = 0;

private:
    drawing::MetafileRecorder recorder_;
    drawing::Handle font_ = 0;
    size_t start_ = 0;
    float scaleHeight_;
    float currentX_ = 0, currentY_ = 0;
    int32_t foreColor_ = 0;
};

// A real device: a white image drawn through a painter context, with a picture box's scale
// (twips, 15 to a pixel; a negative ScaleHeight has y growing upwards from the top edge).
class ImageCanvas : public drawing::Canvas, public drawing::Refreshable {
public:
    ImageCanvas(int width, int height, bool yUp)
        : image_(width, height, QImage::Format_RGB32), scale_(15.0)
    {
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
        dc_ = std::make_unique<drawing::PainterDC>(*painter_, drawing::DT_RASDISPLAY);
        if (yUp)
            scale_.SetHeight(-height * 15.0, height * 15.0);
    }
    ~ImageCanvas() override
    {
        dc_.reset();
        painter_.reset();
    }

    drawing::DeviceContext& Dc() { return *dc_; }
    // The image as drawn so far.
    QImage Image()
    {
        dc_.reset();
        painter_.reset();
        QImage copy = image_.copy();
        painter_ = std::make_unique<QPainter>(&image_);
        dc_ = std::make_unique<drawing::PainterDC>(*painter_, drawing::DT_RASDISPLAY);
        return copy;
    }

    int32_t hdc() const override { return dc_->hdc(); }
    float CurrentX() const override { return 0; }
    void SetCurrentX(float) override {}
    float CurrentY() const override { return 0; }
    void SetCurrentY(float) override {}
    int32_t ForeColor() const override { return 0; }
    void SetForeColor(int32_t) override {}
    int32_t DrawStyle() const override { return 0; }
    void SetDrawStyle(int32_t) override {}
    int16_t DrawWidth() const override { return 0; }
    void SetDrawWidth(int16_t) override {}
    int32_t FillColor() const override { return 0; }
    void SetFillColor(int32_t) override {}
    int32_t FillStyle() const override { return 0; }
    void SetFillStyle(int32_t) override {}
    void Cls() override { image_.fill(Qt::white); }
    float ScaleWidth() const override { return float(scale_.Width(image_.width() * 15.0)); }
    float ScaleHeight() const override { return float(scale_.Height(image_.height() * 15.0)); }
    int32_t ScaleMode() const override { return scale_.Mode(); }
    float ScaleX(float v, int32_t from, int32_t to) const override { return scale_.ConvertX(v, from, to); }
    float ScaleY(float v, int32_t from, int32_t to) const override { return scale_.ConvertY(v, from, to); }
    float TextWidth(const std::string& text) const override { return 10.0f * float(text.size()); }
    float TextHeight(const std::string&) const override { return 12; }
    int32_t TypeofDC() const override { return drawing::DT_RASDISPLAY; }
    void Refresh() override { ++refreshCount; }

    int refreshCount = 0;

private:
    QImage image_;
    platform::Scale scale_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<drawing::PainterDC> dc_;
};

// Plays a finished metafile into a white image whose logical units are its pixels, with y
// growing upwards from the bottom edge when `yUp`.
inline QImage PlayInto(drawing::Handle hmf, int width, int height, bool yUp)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawing::PainterDC dc(painter);
        dc.SetMapMode(drawing::MM_ANISOTROPIC);
        if (yUp) {
            dc.SetWindowOrgEx(0, height);
            dc.SetWindowExtEx(width, -height);
        } else {
            dc.SetWindowExtEx(width, height);
        }
        dc.SetViewportExtEx(width, height);
        drawing::PlayMetaFile(dc, hmf);
    }
    return image;
}

inline bool IsDark(QRgb c) { return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128; }

// Number of dark pixels in a device rectangle (inclusive).
inline int DarkIn(const QImage& img, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
            if (IsDark(img.pixel(x, y)))
                ++n;
    return n;
}

} // namespace fxtest
