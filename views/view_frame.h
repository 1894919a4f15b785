#pragma once
// The frame every screen view shares: how it starts a new recording on the window's canvas,
// sets its pen, sizes its annotations from the drawing recorded so far, sets up its text,
// and closes and plays the recording fitted into its picture box. What differs between the
// views is data, one FrameRow per view; what a view draws is its ViewBody.
//
// A view routine is then:
//
//   // DrawHipPlan(Canvas, Rezude)
//   constexpr views::FrameRow kHipPlanRow{
//       .name = "DrawHipPlan",
//       .guards = {{views::Leave::WhenOnPicture3, views::GuardAt::BeforeReset}},
//       .clearAtStart = views::Box::Target,
//       .clearAtClose = views::Box::Picture1,
//       .sizes = {.kept = views::Kept::PlanDimSizes, .planIndex = 3},
//       .textAlign = 14,
//       .setDrawingWidth = true,
//   };
//   void DrawHipPlan(document::Document& doc, CRezude& rezude)
//   {
//       views::DrawView(doc, kHipPlanRow, {
//           .outline = [&](views::ViewRun& v) { ... },
//           .annotations = [&](views::ViewRun& v) { ... v.Dimension(...) ... },
//       });
//   }
//
// The frame, in order (each numbered statement is one step of the view's error rule: a
// failing step is shown as "number - description" titled with the row's name, and the next
// step runs):
//
//   0. without the window's canvas (no m_MetaFile) the view leaves at once, silently;
//   1. the guards marked GuardAt::BeforeReset, in row order; one that holds leaves the view
//      with nothing reset, drawn or played;
//   2. body.prepare (values the view reads before it resets anything);
//   3. colDimPoints emptied (no collection: Dimension2 makes a new one at its first append),
//      unless the row resets it after the new recording;
//   4. the guards marked GuardAt::AfterReset; one that holds leaves colDimPoints empty;
//   5. body.afterReset;
//   6. the box of clearAtStart cleared; m_MetaFile.BackColor := m_BackColor; m_MetaFile.Cls
//      (the previous recording discarded, bounds back to the origin); with resetAfterRecording
//      colDimPoints emptied now;
//   7. the pen: EntryMode 0, DrawWidth penWidth, PenColor m_linecolor, in the row's order;
//   8. body.outline (the view's lines and key points);
//   9. body.margin (moves that widen the bounds; SymmetricMargin makes the usual two);
//  10. pointheight := m_MetaFile.CalcPointSize(fit ratio); then the sizes of the row, each a
//      multiple of pointheight or a copy of another, kept where the row says; m_DimTextSize
//      is always the window's;
//  11. the text: TextColor m_textcolor, FontName "Arial", FontBold False, FontHeight
//      m_DimTextSize rounded (halves to even), TextAlign the row's code (unless none);
//  12. with dimensionPen, PenColor m_dimcolor;
//  13. body.annotations (dimensions, notes, titles, sketches);
//  14. the box of clearAtClose cleared; MetaClose; MetaPlay(border k × screen twips per
//      pixel), the bounds fitted into the canvas's target less k pixels on each side,
//      centred; with setDrawingWidth, m_DrawingWidth := MaxX - MinX rounded.
//
// The canvas is always doc.state.m_MetaFile; its target is the box the view-tab switch set:
// Picture1 on the Design tab, Picture3 on every other tab. Box::Target clears that box
// (through the canvas, as the rezude diagrams do); Box::Picture1 and Box::Picture3 clear
// the named box whatever the target.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/dimension_context.h"
#include "document/document.h"
#include "document/step_runner.h"

namespace drawing {
class CDrawFX;
class CTextFX;
class CMetaFile;
} // namespace drawing

namespace views {

// ---- the row --------------------------------------------------------------------------------

// The test of a guard: the view leaves at once when it holds.
enum class Leave : int8_t {
    Never,
    WhenNotLoaded,      // the window's `loaded` is False
    WhenOnPicture3,     // the canvas plays into Picture3 (a tab other than Design shows)
    WhenBayFieldsEmpty, // the product of the Values of FtFace, FtBack, FtBayAngle, FtProjection is 0
};
enum class GuardAt : int8_t { BeforeReset, AfterReset };
struct FrameGuard {
    Leave leave = Leave::Never;
    GuardAt at = GuardAt::BeforeReset;
};

// A picture box cleared by the frame.
enum class Box : int8_t {
    None,
    Target,   // the canvas's own target (Picture1 or Picture3, as the tab switch set it)
    Picture1,
    Picture3,
};

// The order of the three pen statements (the result is the same; the order of the records
// is the view's).
enum class PenOrder : int8_t { ModeWidthColour, ColourModeWidth, ColourWidthMode };

// One size: times pointheight, a copy of another size, or not set by this view.
enum class SizeFrom : int8_t { Times, Above, Offset, NotSet };
struct Size {
    SizeFrom from = SizeFrom::Times;
    float times = 0;
};
constexpr Size Times(float t) { return {SizeFrom::Times, t}; }
inline constexpr Size kSameAsAbove{SizeFrom::Above, 0};
inline constexpr Size kSameAsOffset{SizeFrom::Offset, 0};
inline constexpr Size kNotSet{SizeFrom::NotSet, 0};

// Where the offset, above and below sizes are kept.
enum class Kept : int8_t {
    Window,       // m_DimOffset, m_DimAbove, m_DimBelow
    PlanDimSizes, // m_PlanDimSizes[planIndex], [planIndex + 1], [planIndex + 2]
    Locals,       // only in the ViewRun (ViewRun::offset, above, below); the window's stay
};

struct Sizes {
    Size offset = Times(120);
    Size above = Times(160);
    Size below = kSameAsAbove;
    Size text = Times(240); // m_DimTextSize
    Kept kept = Kept::Window;
    int planIndex = 0;      // Kept::PlanDimSizes only
};

struct FrameRow {
    const char* name = "";                 // the routine's name: the title of its error messages
    std::array<FrameGuard, 2> guards{};    // tested in this order
    bool resetAfterRecording = false;      // colDimPoints emptied after Cls, not before
    Box clearAtStart = Box::None;
    PenOrder penOrder = PenOrder::ModeWidthColour;
    int16_t penWidth = 0;
    Sizes sizes{};
    std::optional<int32_t> textAlign = 24; // none: the view sets it per text
    bool dimensionPen = true;              // PenColor m_dimcolor before the annotations
    Box clearAtClose = Box::Target;
    int borderPixels = 5;                  // k of the border
    bool setDrawingWidth = false;          // m_DrawingWidth after playing
};

// ---- the body -------------------------------------------------------------------------------

// What a view's body reaches while it draws: the document, the runner of its error rule,
// the drawing objects, and the sizes of the frame once step 10 has run.
class ViewRun {
public:
    ViewRun(document::Document& doc, const FrameRow& row);

    document::Document& doc;
    document::DocumentState& state;
    document::StepRunner run;

    // The window's drawing objects; error 91 when one is missing (the step fails).
    drawing::CDrawFX& DrawFX() const;
    drawing::CTextFX& TextFX() const;
    drawing::CMetaFile& Canvas() const;

    // One point-table entry := the line object's last point.
    void StorePen(int entry) const;

    // Dimension2 with this view's context, as one step (its own errors are its own).
    void Dimension(int32_t direction, int16_t point1, int16_t point2, float dimOffset, float dimAbove,
                   float dimBelow, float dimTextSize, int16_t flipArrows, int32_t flipText, int16_t flipSide,
                   const std::optional<std::string>& text = std::nullopt);

    // Set by the frame at step 10 (0 before it). `ratio`: the box's width-to-height
    // proportion over the drawing's, below 1 when the drawing is relatively wider.
    float ratio = 0;
    float offset = 0, above = 0, below = 0; // as the row sized them, wherever they are kept
    float textSize = 0;                     // m_DimTextSize

private:
    drawing::DimensionContext dims_;
};

struct ViewBody {
    std::function<void(ViewRun&)> prepare{};     // step 2
    std::function<void(ViewRun&)> afterReset{};  // step 5
    std::function<void(ViewRun&)> outline{};     // step 8
    std::function<void(ViewRun&)> margin{};      // step 9
    std::function<void(ViewRun&)> annotations{}; // step 13
};

// Draws one view: the frame of `row` around `body`.
void DrawView(document::Document& doc, const FrameRow& row, const ViewBody& body);

// A plan whose figures stand apart by the room of its own dimensions, kept in
// m_PlanDimSizes[planIndex..planIndex + 2]: that room follows the scale of the finished
// drawing, which the room changes. `draw` is drawn from the three sizes set to `seed`, then
// again while the sizes it leaves are not those it was drawn from, at most `mostDrawings`
// times: the drawing is the roof's alone, whatever was drawn before it. A view that draws
// nothing leaves the three as they were.
void DrawPlanAtRest(document::Document& doc, int planIndex, float seed, int mostDrawings,
                    const std::function<void()>& draw);

// The usual margin: two moves that draw nothing and widen the bounds by m on every side,
// to (MaxX + m, MaxY + m) and to (MinX - m, MinY - m), absolute, each bound read just before
// its move. Two steps.
void SymmetricMargin(ViewRun& v, float m);

// The pens of a cut sketch: the outline colour, absolute entry, the dimension text size,
// not bold. Four steps.
void SketchPens(ViewRun& v);

// The border of playing, in the picture box's twips: k screen pixels.
float BorderTwips(int pixels);

} // namespace views
