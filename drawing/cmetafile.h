#pragma once
// CMetaFile: the canvas that records. The line and text objects draw into its recording
// device context (a Windows metafile in memory); it keeps the bounding box of the drawing,
// plays the finished picture fitted into its target (a picture box or the printer page),
// and saves and loads placeable metafile files.

#include "drawing/canvas.h"
#include "drawing/gdi.h"
#include "drawing/painter_dc.h"
#include "drawing/text_room.h"
#include "drawing/wmf.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class CanvasTarget;
class PrinterObject;
} // namespace platform

namespace drawing {

class CMetaFile : public Canvas {
public:
    // Error numbers and texts of the canvas.
    static constexpr int32_t kErrInvalidCanvas = 523;   // "Not a valid canvas!"
    static constexpr int32_t kErrNoMetafile = 524;      // "No metafile to play!"
    static constexpr int32_t kErrMetafileExists = 525;  // "A metafile already exists!"
    static constexpr int32_t kErrDcExists = -2147221504 + 612; // &H80040264 "Metafile dc already exists!"

    CMetaFile();
    ~CMetaFile() override;
    CMetaFile(const CMetaFile&) = delete;
    CMetaFile& operator=(const CMetaFile&) = delete;

    // --- recording ---------------------------------------------------------------------------
    void MetaCreate(const std::string& Filename);
    void MetaClose();
    void MetaDelete();
    void Cls() override;
    int32_t hdc() const override;
    int32_t hmf() const { return hmf_; }
    // The finished picture's logical units are its drawing units divided by this (a drawing
    // beyond the metafile's 16-bit coordinates is recorded smaller; see MetafileRecorder).
    int32_t RecordScale() const { return recordScale_; }

    // --- bounds and position -----------------------------------------------------------------
    float MinX() const { return minX_; }
    float MinY() const { return minY_; }
    float MaxX() const { return maxX_; }
    float MaxY() const { return maxY_; }
    float CurrentX() const override { return currentX_; }
    void SetCurrentX(float x) override;
    float CurrentY() const override { return currentY_; }
    void SetCurrentY(float y) override;

    // --- canvas members ------------------------------------------------------------------------
    float ScaleHeight() const override { return scaleHeight_; }
    void SetScaleHeight(float value) { scaleHeight_ = value; }
    float ScaleWidth() const override { return 0; }
    float ScaleLeft() const { return 0; }
    void SetScaleLeft(float) {}
    int32_t ScaleMode() const override { return 0; }
    void SetScaleMode(int32_t) {}
    float ScaleX(float value, int32_t = 0, int32_t = 0) const override { return value; }
    float ScaleY(float value, int32_t = 0, int32_t = 0) const override { return value; }
    float TextWidth(const std::string& text) const override;
    float TextHeight(const std::string& text) const override;
    int32_t ReferenceDC() const { return referenceDC_->hdc(); }
    // The font TextWidth and TextHeight measure in now. A font never changes and its number is
    // never given to another, so two measures under the same number are in the same font.
    Handle MeasuringFont() const;
    int32_t TypeofDC() const override { return DT_METAFILE; }
    void SetTypeofDC(int32_t) {}

    int32_t ForeColor() const override { return foreColor_; }
    void SetForeColor(int32_t color) override;
    int32_t DrawStyle() const override { return drawStyle_; }
    void SetDrawStyle(int32_t style) override;
    int16_t DrawWidth() const override { return drawWidth_; }
    void SetDrawWidth(int16_t width) override;
    int32_t FillColor() const override { return fillColor_; }
    void SetFillColor(int32_t color) override;
    int32_t FillStyle() const override { return fillStyle_; }
    void SetFillStyle(int32_t style) override;
    int32_t DrawMode() const { return drawMode_; }
    void SetDrawMode(int32_t mode) { drawMode_ = mode; }
    int32_t BackColor() const { return backColor_; }
    void SetBackColor(int32_t color) { backColor_ = color; }

    // --- font ------------------------------------------------------------------------------------
    std::string FontName() const { return fontName_; }
    void SetFontName(const std::string& name);
    int32_t Fontsize() const;
    void SetFontsize(int32_t points);
    int32_t FontHeight() const { return fontRecord_.height; }
    void SetFontHeight(int32_t height);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool on);
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool on);
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool on);
    bool FontStrikethru() const { return fontStrikethru_; }
    void SetFontStrikethru(bool on);
    float TextAngle() const { return textAngle_; }
    void SetTextAngle(float degrees);
    const LogFont& FontRecord() const { return fontRecord_; }
    const LogBrush& BrushRecord() const { return brushRecord_; }

    // --- wiring and life ---------------------------------------------------------------------
    // Only a text object (a line object) is taken; any other object is ignored.
    void SetTextFX(BoundsReporter* object);
    void SetDrawFX(BoundsReporter* object);
    void TextFXEvent_BoundsChanged(float X1, float Y1, float X2, float Y2);
    void DrawFXEvent_BoundsChanged(float X1, float Y1, float X2, float Y2);
    // The boxes of the texts the text object has written since the bounds were last reset, as
    // it reported them (two opposite corners), so that a figure can set a text clear of them.
    struct TextBox {
        float x1, y1, x2, y2;
    };
    const std::vector<TextBox>& TextBoxes() const { return textBoxes_; }

    // A text written, read back from those boxes as one. A level text reports one box, from
    // one corner to the opposite; a turned one reports two, its diagonals (top left to bottom
    // right, then top right to bottom left), which share their middle and their length. Taken
    // one by one those level boxes leave out much of a text turned aslant (at 45 degrees both
    // are lines), so the two are read as the one turned box they span.
    struct WrittenText {
        TurnedBox box;                  // the text's box, as reported
        std::array<TextBox, 2> reported; // the boxes the text object reported for it
        int count = 1;                  // how many: 1 level, 2 turned
        // Its box grown by its descent on every side: a text on its base line prints its
        // descent past the box reported, which stands on that line, about a fifth of its
        // height (0.212 of Liberation Sans's 1.117 em).
        TurnedBox Inked() const { return box.Grown(kDescentShare * box.height); }
        // Its level extent, as two opposite corners.
        TextBox Extent() const;
    };
    static constexpr double kDescentShare = 0.2;
    // Whether `b`, reported right after `a`, is the other diagonal of the turned text `a` is
    // one of: the same middle and length, and four corners apart (the same box twice is a
    // text written twice).
    static bool Diagonals(const TextBox& a, const TextBox& b);
    // The text of the box `a` alone, or of the diagonals `a` and `*b`.
    static WrittenText ReadText(const TextBox& a, const TextBox* b);
    // Calls `f(const WrittenText&)` for each text of `boxes` (as TextBoxes() gives them), in
    // the order written.
    template <class F>
    static void ForEachText(std::span<const TextBox> boxes, F&& f)
    {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const bool turned = i + 1 < boxes.size() && Diagonals(boxes[i], boxes[i + 1]);
            f(ReadText(boxes[i], turned ? &boxes[i + 1] : nullptr));
            if (turned)
                ++i;
        }
    }
    // The texts written since the bounds were last reset.
    std::vector<WrittenText> WrittenTexts() const;

    // The level extent of the first text written that the text in the rectangle between
    // (xa, ya) and (xb, yb), the corners in either order, covers by the rule of
    // drawing/text_room.h; nothing where it covers none.
    std::optional<TextBox> TextBoxOver(double xa, double ya, double xb, double yb) const;
    // The same against the texts as they print, their descent included (Inked): the level
    // extent of that inked box.
    std::optional<TextBox> InkedTextOver(double xa, double ya, double xb, double yb) const;
    std::string Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int32_t MapMode() const { return mapMode_; }
    void SetMapMode(int32_t mode) { mapMode_ = mode; }
    float PointSize() const { return pointSize_; }
    void Destroy();

    // --- target, playback, files ---------------------------------------------------------------
    platform::CanvasTarget* Canvas() const { return canvas_; }
    // Error 523 for no object; the copy of the target's ScaleHeight is taken.
    void SetCanvas(platform::CanvasTarget* target);

    // The mapping that the last MetaPlay asked of its target.
    struct PlayMapping {
        int32_t mapMode = 0;
        Size windowExt;
        Point windowOrg;
        Size viewportExt;
        Point viewportOrg;
    };
    void MetaPlay(std::optional<double> Border = std::nullopt, std::optional<double> ExtentX = std::nullopt,
                  std::optional<double> ExtentY = std::nullopt, std::optional<double> OriginX = std::nullopt,
                  std::optional<double> OriginY = std::nullopt);
    const PlayMapping& LastPlayMapping() const { return lastPlay_; }
    // The mapping MetaPlay asks of its target with these arguments, for the bounds as they
    // stand (error 523 without a target).
    PlayMapping MappingFor(std::optional<double> Border = std::nullopt, std::optional<double> ExtentX = std::nullopt,
                           std::optional<double> ExtentY = std::nullopt, std::optional<double> OriginX = std::nullopt,
                           std::optional<double> OriginY = std::nullopt) const;
    // WrittenTexts() where the mapping `m` puts them on the target, in its scale units: where
    // a text of the picture will stand once it is played (a page's title set clear of them).
    // The texts are read on the canvas, whose units are the same across and up.
    std::vector<WrittenText> PlayedTexts(const PlayMapping& m) const;
    // The length on the target, in its scale units, of one unit of the recording played with
    // `m`: a text played prints at its place made whole in those units, and in a font whose
    // height is whole in them, each up to half a unit off what its canvas box says.
    double PlayedUnit(const PlayMapping& m) const;
    float CalcPointSize(float& sngRatio);

    // Writes the picture `mfhnd` as a placeable metafile. The file is replaced only when every
    // write succeeded; false leaves an existing file as it was.
    bool MetaSave(const std::string& Filename, int32_t mfhnd, int32_t xOrg, int32_t yOrg, int32_t xExt,
                  int32_t yExt);
    int32_t MetaLoad(const std::string& Filename);
    // Prints the picture as one page on `printer`: a window of 1400 by 1600 drawing units
    // mapped onto the page, not fitted to the bounds.
    void MetaPrint(platform::PrinterObject& printer);

    // The enhanced family: recorded into the same record stream as the plain one (there is
    // no enhanced format on this platform); a file named at EnhMetaCreate receives a plain
    // metafile, and EnhMetaLoad reads plain or placeable files.
    void EnhMetaCreate(const std::string& Filename);
    void EnhMetaClose();
    void EnhMetaDelete();
    void EnhMetaPlay(std::optional<double> Border = std::nullopt, std::optional<double> ExtentX = std::nullopt,
                     std::optional<double> ExtentY = std::nullopt, std::optional<double> OriginX = std::nullopt,
                     std::optional<double> OriginY = std::nullopt);
    int32_t EnhMetaLoad(const std::string& Filename);

    // Puts the picture on the clipboard as a placeable metafile ("image/x-wmf") whose window
    // is the target's scale size; false when there is no picture.
    bool CopyToClipBoard();

private:
    MetafileRecorder* Recording() const;
    void UpdatePen();
    void UpdateBrush();
    void UpdateFont();
    void Widen(float x, float y);
    void WidenX(float x);
    void WidenY(float y);
    void ResetBounds();
    void ReplaceHmf(Handle h, int32_t scale);
    void PresentMapping(const PlayMapping& m);

    std::unique_ptr<drawing::ReferenceDC> referenceDC_;
    int32_t referenceSaved_ = 0;
    Handle referenceDefaultFont_ = 0;
    platform::CanvasTarget* canvas_ = nullptr;
    std::unique_ptr<MetafileRecorder> recorder_;
    Handle hmf_ = 0;
    int32_t recordScale_ = 1;
    int32_t savedRecordingState_ = 0;
    int32_t mapMode_ = MM_ISOTROPIC;
    std::string name_;
    float pointSize_ = 0;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    int32_t drawStyle_ = 0;
    int32_t drawMode_ = 13;
    int16_t drawWidth_ = 0;
    int32_t fillStyle_ = 0;
    int32_t fillColor_ = 0;
    float fontsize_ = 10;
    std::string fontName_;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    bool fontUnderline_ = false;
    bool fontStrikethru_ = false;
    float textAngle_ = 0;
    LogFont fontRecord_;
    LogBrush brushRecord_;
    Handle initialPen_ = 0;
    Handle initialBrush_ = 0;
    Handle currentFont_ = 0;
    Handle createdPen_ = 0;
    Handle createdBrush_ = 0;
    Handle defaultPen_ = 0;
    Handle defaultBrush_ = 0;
    Handle defaultFont_ = 0;
    float currentX_ = 0;
    float currentY_ = 0;
    float scaleHeight_ = -1;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    std::vector<TextBox> textBoxes_;
    BoundsReporter* textFXEvent_ = nullptr;
    BoundsReporter* drawFXEvent_ = nullptr;
    std::weak_ptr<const bool> textFXLife_;
    std::weak_ptr<const bool> drawFXLife_;
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
    PlayMapping lastPlay_;
};

} // namespace drawing
