/*
 * Runs the common sequence of a screen view: guards, reset, new recording, pen, outline, margin,
 * sizes, text, annotations, playback. DrawView builds one ViewRun and passes it to each helper and
 * body callback, so they share the document state, the step runner and the computed sizes. The
 * sizes depend on the bounds that the outline and margin have recorded, so those parts must come
 * before SetSizes and the annotations after it. DrawPlanAtRest wraps such a view and redraws it
 * until the sizes it keeps settle.
 */
#include "views/view_frame.h"

#include <tuple>

#include "common/error.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "figures/bay_key.h"
#include "platform/canvas_target.h"
#include "platform/picture_box.h"

namespace views {

namespace {

using common::Need;

platform::CanvasTarget* BoxOf(const document::DocumentState& state, Box box)
{
    switch (box) {
    case Box::Target: return state.m_MetaFile ? state.m_MetaFile->Canvas() : nullptr;
    case Box::Picture1: return state.Picture1;
    case Box::Picture3: return state.Picture3;
    case Box::None: break;
    }
    return nullptr;
}

void Clear(ViewRun& v, Box box)
{
    if (box == Box::None)
        return;
    v.run([&] {
        if (box == Box::Target)
            (void)v.Canvas();
        Need(BoxOf(v.state, box)).Cls();
    });
}

bool GuardHolds(ViewRun& v, Leave leave)
{
    switch (leave) {
    case Leave::WhenNotLoaded:
        return v.run.Condition([&] { return !v.state.loaded; });
    case Leave::WhenOnPicture3:
        // The null test matters: a canvas with no target would otherwise match a Picture3 that is
        // also null, and the view would leave.
        return v.run.Condition([&] {
            const platform::CanvasTarget* target = v.Canvas().Canvas();
            return target != nullptr && target == v.state.Picture3;
        });
    case Leave::WhenBayFieldsEmpty:
        return v.run.Condition([&] { return figures::BayFieldsEmpty(v.doc.panel); });
    case Leave::Never: break;
    }
    return false;
}

// True when a guard at `at` holds: the view leaves.
bool Leaves(ViewRun& v, const FrameRow& row, GuardAt at)
{
    for (const FrameGuard& g : row.guards)
        if (g.leave != Leave::Never && g.at == at && GuardHolds(v, g.leave))
            return true;
    return false;
}

// Body parts are optional, and calling an empty std::function would throw.
void Call(const std::function<void(ViewRun&)>& part, ViewRun& v)
{
    if (part)
        part(v);
}

void ResetDimensions(ViewRun& v)
{
    v.run([&] { v.state.colDimPoints.reset(); });
}

// Each setting is its own step, so a failure in one still lets the other two run.
void SetUpPen(ViewRun& v, const FrameRow& row)
{
    auto mode = [&] { v.run([&] { v.DrawFX().SetEntryMode(0); }); };
    auto width = [&] { v.run([&] { v.DrawFX().SetDrawWidth(row.penWidth); }); };
    auto colour = [&] { v.run([&] { v.DrawFX().SetPenColor(v.state.m_linecolor); }); };
    switch (row.penOrder) {
    case PenOrder::ModeWidthColour: mode(); width(); colour(); break;
    case PenOrder::ColourModeWidth: colour(); mode(); width(); break;
    case PenOrder::ColourWidthMode: colour(); width(); mode(); break;
    }
}

void SetSizes(ViewRun& v, const Sizes& sizes)
{
    // CalcPointSize works from the bounds recorded so far and also fills v.ratio, which
    // annotations use to choose between a row and a column layout.
    v.run([&] { v.state.pointheight = v.Canvas().CalcPointSize(v.ratio); });
    v.run([&] {
        const float ph = v.state.pointheight;
        auto size = [&](Size s, float current) {
            switch (s.from) {
            case SizeFrom::Times: return common::ToSingle(double(ph) * s.times);
            case SizeFrom::Above: return v.above;
            case SizeFrom::Offset: return v.offset;
            case SizeFrom::NotSet: break;
            }
            return current;
        };
        // A null entry means there is no stored size, as with Kept::Locals, where a NotSet size
        // becomes 0. With the other two choices a NotSet size is read from its store into the
        // ViewRun and the store is not rewritten.
        float* kept[3] = {nullptr, nullptr, nullptr};
        switch (sizes.kept) {
        case Kept::Window:
            kept[0] = &v.state.m_DimOffset;
            kept[1] = &v.state.m_DimAbove;
            kept[2] = &v.state.m_DimBelow;
            break;
        case Kept::PlanDimSizes:
            for (int i = 0; i < 3; ++i)
                kept[i] = &v.state.m_PlanDimSizes.at(static_cast<std::size_t>(sizes.planIndex + i));
            break;
        case Kept::Locals: break;
        }
        // Offset, above and below in this order, so a copy takes the value just set.
        const Size rules[3] = {sizes.offset, sizes.above, sizes.below};
        float* sized[3] = {&v.offset, &v.above, &v.below};
        // With the default row and a pointheight of 1.5, offset becomes 180, above 240, and below
        // copies that 240. A copy may only name a size earlier in this order: an offset copied
        // from above would read the 0 that v.above still holds.
        for (int i = 0; i < 3; ++i) {
            *sized[i] = size(rules[i], kept[i] ? *kept[i] : 0);
            if (kept[i] && rules[i].from != SizeFrom::NotSet)
                *kept[i] = *sized[i];
        }
        v.state.m_DimTextSize = size(sizes.text, v.state.m_DimTextSize);
        v.textSize = v.state.m_DimTextSize;
    });
}

// Must follow SetSizes, because the font height is taken from the m_DimTextSize set there.
void SetUpText(ViewRun& v, const FrameRow& row)
{
    v.run([&] { v.TextFX().SetTextColor(v.state.m_textcolor); });
    v.run([&] { v.TextFX().SetFontName("Arial"); });
    v.run([&] { v.TextFX().SetFontBold(false); });
    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(v.state.m_DimTextSize)); });
    if (row.textAlign)
        v.run([&] { v.TextFX().SetTextAlign(*row.textAlign); });
}

} // namespace

ViewRun::ViewRun(document::Document& d, const FrameRow& row)
    : doc(d), state(d.state), run(document::Steps(d, row.name)),
      dims_(document::MakeDimensionContext(d.state, d.prompts))
{
}

drawing::CDrawFX& ViewRun::DrawFX() const { return Need(state.m_DrawFX); }
drawing::CTextFX& ViewRun::TextFX() const { return Need(state.m_TextFX); }
drawing::CMetaFile& ViewRun::Canvas() const { return Need(state.m_MetaFile); }

// Call it straight after the move or line whose end point is wanted. An entry outside the table
// makes at() throw; a negative one turns into a huge index in the cast.
void ViewRun::StorePen(int entry) const
{
    const drawing::SinglePoint p = DrawFX().GetLastPoint();
    document::PointXY& e = state.m_Points.at(static_cast<std::size_t>(entry));
    e.X = p.X;
    e.Y = p.Y;
}

void ViewRun::Dimension(int32_t direction, int16_t point1, int16_t point2, float dimOffset, float dimAbove,
                        float dimBelow, float dimTextSize, int16_t flipArrows, int32_t flipText, int16_t flipSide,
                        const std::optional<std::string>& text)
{
    run([&] {
        drawing::Dimension2(dims_, direction, point1, point2, dimOffset, dimAbove, dimBelow, dimTextSize, flipArrows,
                            flipText, flipSide, text);
    });
}

// Resets what earlier annotations may have changed, such as the dimension colour, relative entry
// or a bold title font.
void SketchPens(ViewRun& v)
{
    document::DocumentState& s = v.state;
    v.run([&] { v.DrawFX().SetPenColor(s.m_linecolor); });
    v.run([&] { v.DrawFX().SetEntryMode(0); });
    v.run([&] { v.TextFX().SetFontBold(false); });
    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
}

float BorderTwips(int pixels)
{
    return static_cast<float>(pixels * common::kTwipsPerPixel);
}

// Repeats the drawing until the three sizes it leaves equal the three it started from. From a seed
// of 100, a first drawing that leaves 120, 160, 160 calls for a second; if that leaves the same
// three, the loop ends. When mostDrawings runs out first, the last sizes stay. It must be at least
// 1, or the seed itself remains in the table.
void DrawPlanAtRest(document::Document& doc, int planIndex, float seed, int mostDrawings,
                    const std::function<void()>& draw)
{
    auto& kept = doc.state.m_PlanDimSizes;
    const auto at = [&](int i) -> float& { return kept.at(static_cast<std::size_t>(planIndex + i)); };
    const auto sizes = [&] { return std::array<float, 3>{at(0), at(1), at(2)}; };
    const std::array<float, 3> before = sizes();
    at(0) = at(1) = at(2) = seed;
    for (int i = 0; i < mostDrawings; ++i) {
        const std::array<float, 3> drawnFrom = sizes();
        draw();
        // The comparison is exact, with no tolerance, so a change in the last bit of one size
        // causes another drawing.
        if (sizes() != drawnFrom)
            continue;
        // A view that left at once (a bay field empty, another tab shown) set none of the
        // three (a drawing sets three sizes not all alike): they stay as they were.
        if (i == 0)
            std::tie(at(0), at(1), at(2)) = std::tuple{before[0], before[1], before[2]};
        return;
    }
}

// With m = 300 and bounds of 0 to 1000 by 0 to 800, the moves go to (1300, 1100) and (-300, -300).
// Entry mode is set to absolute in both steps because the outline may have left it relative.
void SymmetricMargin(ViewRun& v, float m)
{
    v.run([&] {
        drawing::CMetaFile& c = v.Canvas();
        v.DrawFX().SetEntryMode(0);
        v.DrawFX().MoveToPoint(common::ToSingle(double(c.MaxX()) + m), common::ToSingle(double(c.MaxY()) + m));
    });
    v.run([&] {
        drawing::CMetaFile& c = v.Canvas();
        v.DrawFX().SetEntryMode(0);
        v.DrawFX().MoveToPoint(common::ToSingle(double(c.MinX()) - m), common::ToSingle(double(c.MinY()) - m));
    });
}

void DrawView(document::Document& doc, const FrameRow& row, const ViewBody& body)
{
    // Without its canvas a view has nothing to draw on, as a drawing object without a canvas
    // draws nothing: it leaves before touching anything (a window whose drawing objects are
    // not made yet would otherwise answer every recalculation with a message per step).
    if (!doc.state.m_MetaFile)
        return;
    ViewRun v(doc, row);
    if (Leaves(v, row, GuardAt::BeforeReset))
        return;
    Call(body.prepare, v);
    if (!row.resetAfterRecording)
        ResetDimensions(v);
    if (Leaves(v, row, GuardAt::AfterReset))
        return;
    Call(body.afterReset, v);

    Clear(v, row.clearAtStart);
    v.run([&] { v.Canvas().SetBackColor(v.state.m_BackColor); });
    v.run([&] { v.Canvas().Cls(); });
    // Whichever place the row chooses, the reset comes before the outline and annotations, so the
    // records they append belong to this drawing alone.
    if (row.resetAfterRecording)
        ResetDimensions(v);
    SetUpPen(v, row);

    Call(body.outline, v);
    Call(body.margin, v);

    // Bounds added after this point, by dimensions or labels, no longer change the sizes, but they
    // still count when MetaPlay fits the recording.
    SetSizes(v, row.sizes);
    SetUpText(v, row);
    if (row.dimensionPen)
        v.run([&] { v.DrawFX().SetPenColor(v.state.m_dimcolor); });

    Call(body.annotations, v);

    // The recording has to be closed before it is played, and the box is cleared first so that the
    // new picture does not land on the old one.
    Clear(v, row.clearAtClose);
    v.run([&] { v.Canvas().MetaClose(); });
    v.run([&] { v.Canvas().MetaPlay(BorderTwips(row.borderPixels)); });
    if (row.setDrawingWidth)
        v.run([&] {
            // The width includes the annotations: bounds from -300 to 1300 give 1600.
            drawing::CMetaFile& c = v.Canvas();
            const float minX = c.MinX();
            v.state.m_DrawingWidth = common::ToInt32(double(c.MaxX()) - minX);
        });
}

} // namespace views
