#include "figures/bastard_hip_rezude.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/cut_faults.h"
#include "figures/heel_cut.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"
#include "figures/square_tail.h"

namespace figures {

using common::RezudeKind;

namespace {

constexpr double K = engine::kRadToDeg;
constexpr double k = engine::kDegToRad;

using common::single::S;

bool Served(int32_t type)
{
    return type == RezudeKind::Common || type == RezudeKind::HipEndCommon || type == RezudeKind::BastardHip;
}

// The member's own values (the table of the header); all 0 for another member type.
struct Member {
    float ridgeX = 0, ridgeY = 0, run = 0, rise = 0, riseWithOverhang = 0, overhang = 0, slope = 0;
    float fasciaCut = 0, plumbCut = 0, heel = 0, seat = 0;
};

Member Of(const CRezude& r)
{
    switch (r.RezudeType()) {
    case Stored(RezudeKind::Common):
        return {r.m_AdjSpanWithOverhang, r.m_RiseWithOverhang, r.AdjSpan(), r.m_Rise, r.m_RiseWithOverhang,
                r.Overhang(), r.Slope(), r.m_FasciaCut, r.PlumbCut(), r.Heel(), r.Seat()};
    case Stored(RezudeKind::HipEndCommon):
        return {r.AdjHipEndSpanWithOverhang(), r.m_HipEndRiseWithOverhang, r.AdjHipEndSpan(), r.m_HipEndRise,
                r.m_HipEndRiseWithOverhang, r.HipEndOverhang(), r.HipEndSlope(), r.HipEndFasciaCut(),
                r.HipEndPlumbCut(), r.Heel(), r.HipEndSeat()};
    case Stored(RezudeKind::BastardHip):
        return {r.m_AdjHipSpanWithOverhang, r.m_HipRiseWithOverhang, r.AdjHipSpan(), r.m_HipRise,
                r.m_HipRiseWithOverhang, r.HipValOverhang(), r.HipValSlope(), r.HipFasciaCut(),
                r.HipValPlumbCut(), r.HipHeel(), r.HipValSeat()};
    default: return {};
    }
}

class Outline {
public:
    Outline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
            const BastardHipStyle& style)
        : state_(state), run_(run), pen_(state, run), r_(rezude), style_(style)
    {
    }

    std::optional<float> Draw()
    {
        TopEdge();
        const bool square = pen_.Condition([&] { return Square(); });
        if (square)
            SquareCut();
        else
            FasciaCut();
        HeelCut(state_, run_,
                {.heel = [&] { return Of(r_).heel; },
                 .plumbCut = [&] { return Of(r_).plumbCut; },
                 .squareCut = square,
                 .cut = style_.cut,
                 .reference = style_.reference});
        Seat();
        RidgeEnd();
        return tailCutAngle_;
    }

private:
    bool Square() const { return state_.Checked(document::Mark::mnuSettingsSquareCut); }
    double Sd() const { return state_.SlopeDenominator; }
    float Sf() const { return state_.scalefactor; }
    document::PointXY& P(int n) const { return pen_.P(n); }

    void TopEdge();
    void SquareCut();
    // The main roof's square cut from the tail end: (dx, dy) of one Depth, square to Slope.
    void CommonCut(float& dx, float& dy) const
    {
        const CommonSquareCut cut = figures::CommonCut(Sd(), r_.Slope(), r_.Depth());
        dx = cut.dx;
        dy = cut.dy;
    }
    // A cut aimed at the corner of the common's cut (its drop cy below the tail end) set out
    // `out` from the wall line, across `depth` of a member whose slope is `slope`: its angle g
    // to the top edge (degrees) and its vector (dx, dy) in length units; e is 90 degrees
    // less the member's pitch.
    void CarriedCut(float cy, double out, double slope, float depth, float& g, float& e, float& dx, float& dy);
    void FasciaCut();
    void Seat();
    void RidgeEnd();

    document::DocumentState& state_;
    document::StepRunner& run_;
    Pencil pen_;
    const CRezude& r_;
    const BastardHipStyle& style_;
    std::optional<float> tailCutAngle_;
};

void Outline::TopEdge()
{
    pen_.Step([&] {
        const Member m = Of(r_);
        pen_.FX().MoveToPoint(Finite(pen_.U(m.ridgeX)), Finite(pen_.U(m.ridgeY)));
        pen_.Store(0);
    });
    pen_.Mode(1);
    pen_.Step([&] {
        const Member m = Of(r_);
        pen_.FX().DrawLine(Finite(-pen_.U(m.run)), Finite(-pen_.U(m.rise)));
        pen_.Store(1);
    });
    // The bastard hip's full tail under the square cut only counts in the bounds: its cut
    // draws the shortened one.
    const bool hidden = pen_.Condition([&] { return r_.RezudeType() == RezudeKind::BastardHip && Square(); });
    if (hidden && style_.hiddenTail)
        pen_.Apply(*style_.hiddenTail);
    pen_.Step([&] {
        const Member m = Of(r_);
        const float dx = Finite(-pen_.U(m.overhang));
        const float dy = Finite(-pen_.U(S(double(m.riseWithOverhang) - m.rise)));
        if (hidden && !style_.hiddenTail)
            pen_.FX().MoveToPoint(dx, dy);
        else
            pen_.FX().DrawLine(dx, dy);
        pen_.Store(2);
    });
    if (hidden && style_.hiddenTail)
        pen_.Apply(style_.cut);
}

void Outline::CarriedCut(float cy, double out, double slope, float depth, float& g, float& e, float& dx, float& dy)
{
    const float qx = S(double(P(1).X) - Sf() * out);
    const float qy = S(double(P(2).Y) - std::fabs(double(cy) * Sf()));
    const double a = std::fabs(double(P(2).Y) - qy);
    const double b = std::fabs(double(P(2).X) - qx);
    const double c = std::atan(b / a) * K;
    e = S(std::atan(Sd() / slope) * K);
    g = Finite(180.0 - e - c);
    const float len = S(depth / std::cos((90.0 - g) * k));
    engine::AngleDistance(-std::fabs(double(g) - std::fabs(90.0 - e)) * k, len, dx, dy);
    dx = Finite(dx);
    dy = Finite(dy);
}

void Outline::SquareCut()
{
    pen_.Mode(0);
    pen_.MoveTo(2);
    const int32_t type = r_.RezudeType();
    if (type == RezudeKind::Common) {
        pen_.Step([&] {
            float dx = 0, dy = 0;
            CommonCut(dx, dy);
            pen_.FX().SetEntryMode(1);
            pen_.FX().DrawLine(Finite(pen_.U(dx)), Finite(pen_.U(dy)));
            pen_.Store(3);
        });
        return;
    }
    if (type != RezudeKind::HipEndCommon && type != RezudeKind::BastardHip)
        return;

    float g = 0, e = 0, dx = 0, dy = 0;
    const bool cut = pen_.Step([&] {
        float cx = 0, cy = 0;
        CommonCut(cx, cy);
        if (type == RezudeKind::HipEndCommon) {
            // Parallel to the common's cut: the corner lies oE out from the wall line.
            const double oE = double(r_.HipEndOverhang()) - std::fabs(cx);
            CarriedCut(cy, oE, r_.HipEndSlope(), r_.Depth(), g, e, dx, dy);
        } else {
            // Aimed at the common's cut corner where the two roofs' tails meet.
            const float oM = S(double(r_.Overhang()) - std::fabs(cx));
            const double oE = double(r_.HipEndOverhang()) - std::fabs(cx);
            const double out = std::sqrt(double(oM) * oM + oE * oE);
            CarriedCut(cy, out, r_.HipValSlope(), r_.HipValDepth(), g, e, dx, dy);
        }
    });
    if (!cut)
        return;
    tailCutAngle_ = g;

    if (type == RezudeKind::BastardHip) {
        // The hip's tail, shortened by the run its drop takes.
        float run = 0, rise = 0;
        const bool shortened = pen_.Step([&] {
            const double s = double(r_.HipDrop()) * std::sin((double(e) + g) * k) / std::sin(double(g) * k);
            const float t = S(s * std::cos((90.0 - e) * k));
            run = Finite(double(r_.HipValOverhang()) - t);
            rise = Finite(double(run) * r_.HipValSlope() / Sd());
        });
        pen_.Mode(0);
        pen_.MoveTo(1);
        pen_.Mode(1);
        if (shortened)
            pen_.By(-pen_.U(run), -pen_.U(rise), 2);
    }
    pen_.Step([&] { P(3) = {Finite(double(P(2).X) + double(dx) * Sf()), Finite(double(P(2).Y) + double(dy) * Sf())}; });
    pen_.Mode(0);
    pen_.Between(2, 3);
}

void Outline::FasciaCut()
{
    pen_.Step([&] {
        pen_.FX().DrawLine(0, Finite(-pen_.U(Of(r_).fasciaCut)));
        pen_.Store(3);
    });
    pen_.Step([&] {
        const Member m = Of(r_);
        float level = S(double(S(double(m.plumbCut) - m.fasciaCut)) * Sd() / m.slope);
        if (level > m.overhang)
            level = m.overhang;
        pen_.FX().DrawLine(Finite(pen_.U(level)), 0);
        pen_.Store(4);
    });
}

void Outline::Seat()
{
    pen_.Mode(0);
    pen_.MoveTo(5);
    pen_.Mode(1);
    pen_.Step([&] {
        const float w = Finite(pen_.U(Of(r_).seat));
        if (S(double(P(5).X) + w) > P(0).X)
            pen_.FX().DrawLine(S(double(P(0).X) - P(5).X), 0);
        else
            pen_.FX().DrawLine(w, 0);
        pen_.Store(7);
    });
}

void Outline::RidgeEnd()
{
    pen_.Mode(0);
    pen_.MoveTo(0);
    pen_.Mode(1);
    pen_.Step([&] {
        if (!Served(r_.RezudeType())) {
            pen_.Store(8);
            return;
        }
        const float depth = Finite(pen_.U(Of(r_).plumbCut));
        const float above = S(double(P(0).Y) - P(5).Y);
        if (above > depth) {
            pen_.FX().DrawLine(0, -depth);
            pen_.Store(8);
        } else {
            // Stopped at the seat's level. The relative line's end is rounded to a Single and
            // may miss P5.Y by a unit in the last place; the heel dimension tests the two for
            // equality, so the entry takes P5.Y itself.
            pen_.FX().DrawLine(0, -above);
            pen_.Store(8);
            P(8).Y = P(5).Y;
        }
    });
    pen_.Mode(0);
    pen_.Between(8, 7);
}

// ---- dimensions ------------------------------------------------------------------------------

using dimension_rows::Row;
using dimension_rows::FlagCondition;
constexpr FlagCondition A = FlagCondition::Any, Y = FlagCondition::Yes, N = FlagCondition::No;
constexpr dimension_rows::Act D = dimension_rows::Act::Dimension;
constexpr dimension_rows::DxfText L = dimension_rows::DxfText::OnLine, B = dimension_rows::DxfText::Beside;

// DimBelow of a row from Be (m_DimBelow), Ab (m_DimAbove), Off (m_DimOffset), the point table
// and W, the member's run less its ridge deduction in drawing units.
enum Below : int8_t {
    kBe,           // n x Be
    kBeAndTail,    // n x Be + v; v = (P6.Y - P3.Y) - (P6.Y - P2.Y) when P2.Y < P6.Y, else P6.Y - P3.Y
    kBeAndTailCut, // n x Be + (P6.Y - P3.Y)
    kHeelAtSeat,   // -(W - 6 Ab - (P7.X - P1.X) + Off)
    kHeelAbove,    // W - 6 Ab - (P7.X - P1.X) - Off
};

// In drawing order: the DXF export takes one block per record in this order. Flags by
// dimension_rows::ElevationFlag; the overall rise is the common's (member type 0) on a tab
// above Design.
// clang-format off
constexpr Row kDimensions[] = {
    // name            O  SQ P5 rise  dir p1  p2  below          n  arrows text side dxf
    {"wall line",  D, {Y, A, A, A}, 1,  1,  0, kBe,           1, 0, 0, 0, L}, // wall line to ridge end
    {"tail end",   D, {Y, A, A, A}, 1,  2,  0, kBe,           4, 0, 0, 0, L}, // tail end to ridge end
    {"top edge",   D, {N, A, A, A}, 1,  2,  0, kBe,           1, 0, 0, 0, L}, // the same, no overhang
    {"fascia",     D, {A, N, A, A}, 3,  3,  2, kBe,           4, 1, 3, 0, B}, // the fascia cut's height
    {"square run", D, {A, Y, A, A}, 2,  6,  2, kBeAndTail,    3, 0, 1, 1, L}, // square-cut tail's run
    {"overhang",   D, {Y, N, A, A}, 2,  6,  3, kBe,           3, 0, 1, 1, L}, // run to the fascia cut
    {"heel seat",  D, {A, A, Y, A}, 3,  1,  5, kHeelAtSeat,   0, 1, 2, 0, B}, // the heel
    {"heel",       D, {A, A, N, A}, 3,  1,  7, kHeelAbove,    0, 1, 2, 0, B}, // the heel
    {"ridge end",  D, {A, A, A, A}, 3,  0,  7, kBe,           3, 0, 1, 0, L}, // ridge end above the seat
    {"run",        D, {A, A, A, A}, 2,  8,  6, kBeAndTailCut, 3, 0, 1, 1, L}, // ridge cut to wall line
    {"P14", dimension_rows::Act::Set, {A, A, A, A}, 0, 14, 0, kBe, 0, 0, 0, 0, L},
    {"rise",       D, {A, A, A, Y}, 3,  2, 14, kBe,           4, 0, 0, 1, L}, // overall rise
};
// clang-format on

// The member's run less its ridge deduction, in length units (0 for another member type).
float RunToRidge(const CRezude& r)
{
    switch (r.RezudeType()) {
    case Stored(RezudeKind::Common): return S(double(r.Span()) - r.RidgeAllowance());
    case Stored(RezudeKind::HipEndCommon): return S(double(r.HipEndSpan()) - r.HipEndRidgeAllowance());
    case Stored(RezudeKind::BastardHip): return S(double(r.HipValSpan()) - r.HipRidgeAllowance());
    default: return 0;
    }
}

} // namespace

std::optional<float> BastardHipOutline(document::DocumentState& state, document::StepRunner& run,
                                       const CRezude& rezude, const BastardHipStyle& style)
{
    return Outline(state, run, rezude, style).Draw();
}

float BastardHipMargin(const document::DocumentState& state, const CRezude& rezude)
{
    switch (rezude.RezudeType()) {
    case Stored(RezudeKind::Common):
    case Stored(RezudeKind::HipEndCommon): return Finite(double(rezude.PlumbCut()) * state.scalefactor);
    case Stored(RezudeKind::BastardHip): return Finite(double(rezude.HipValPlumbCut()) * state.scalefactor);
    default: return 0;
    }
}

std::span<const dimension_rows::Row> BastardHipDimensionRows()
{
    return kDimensions;
}

void BastardHipDimensions(document::DocumentState& state, document::StepRunner& run,
                          const drawing::DimensionContext& dims, const CRezude& r)
{
    auto P = [&](int n) -> document::PointXY& { return state.m_Points.at(static_cast<std::size_t>(n)); };
    const dimension_rows::Walk walk = dimension_rows::ElevationWalk(
        state, run, kDimensions, [&] { return r.Overhang() > 0; },
        [&] { return r.RezudeType() == RezudeKind::Common && state.m_CurrentTab > 0; });
    dimension_rows::DrawRows(walk, state, run, dims, [&](const Row& row) {
        float below = 0;
        const double be = state.m_DimBelow;
        switch (row.below) {
        case kBe: below = S(row.n * be); break;
        case kBeAndTail: {
            const float cut = S(double(P(6).Y) - P(3).Y);
            const float lower = P(2).Y < P(6).Y ? S(double(cut) - S(double(P(6).Y) - P(2).Y)) : cut;
            below = S(double(lower) + row.n * be);
            break;
        }
        case kBeAndTailCut: below = S(row.n * be + S(double(P(6).Y) - P(3).Y)); break;
        case kHeelAtSeat:
        case kHeelAbove:
            below = dimension_rows::HeelBelow(state, S(double(RunToRidge(r)) * state.scalefactor),
                                              row.below == kHeelAtSeat);
            break;
        default: break;
        }
        return Finite(below);
    }, [&](const Row& row) { return CutWhyOfElevationRow(state, r, row.name); });
}

namespace {

// The bastard hip's bevel sketch: a strip below the drawing (below) or left of it (upright),
// TS the dimension text size, h half of it.
class BevelSketch {
public:
    BevelSketch(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, bool below)
        : state_(state), pen_(state, run), rezude_(rezude), below_(below), ts_(state.m_DimTextSize),
          h_(S(ts_ / 2.0)), d_(S(2.0 * ts_))
    {
    }

    void Strip(SketchPlacement placement);
    void CentreLine(const Pen& outline, const Pen& centre);
    void Notes();

private:
    drawing::CMetaFile& Canvas() const { return common::Need(state_.m_MetaFile); }
    drawing::CTextFX& Text() const { return common::Need(state_.m_TextFX); }
    document::PointXY& P(int n) const { return pen_.P(n); }
    std::string NoteText(bool second) const
    {
        return AngleNoteText(second ? rezude_.HipAngle2() : rezude_.HipAngle1()) + " bevel";
    }
    // Whether the notes written right of an upright strip `gap` left of the drawing would
    // cover a text already written, as it prints (a dimension's beside the drawing's foot or
    // top, the slope title's descent over the top note).
    bool NotesCoverAText(double gap) const;
    // The member from P2 to P0.
    float Length() const { return S(double(P(0).X) - P(2).X); }
    float Height() const { return S(double(P(0).Y) - P(2).Y); }

    document::DocumentState& state_;
    Pencil pen_;
    const CRezude& rezude_;
    const bool below_;
    const float ts_, h_, d_;
};

bool BevelSketch::NotesCoverAText(double gap) const
{
    // The strip's right side stands at MinX - gap; the notes right of it start there, one
    // with its foot h above the member's P0 end, one with its top h below the P2 end (y up;
    // the other way on a canvas whose y runs down).
    const drawing::CMetaFile& canvas = Canvas();
    const double left = double(canvas.MinX()) - gap;
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    auto covers = [&](bool second, double foot, double toward) {
        const std::string text = NoteText(second);
        return canvas.InkedTextOver(left, foot, left + canvas.TextWidth(text),
                                    foot + toward * up * canvas.TextHeight(text))
            .has_value();
    };
    return covers(true, double(P(0).Y) + h_, 1) || covers(false, double(P(2).Y) - h_, -1);
}

void BevelSketch::Strip(SketchPlacement placement)
{
    // The strip: P18, an absolute long side to P19, then five relative sides to P20..P24.
    // Upright, it stands 4 TS left of the drawing; clear of the drawing, further when the
    // notes written to its right are wider than that: they end TS short of the drawing,
    // clear of the tail's note and the title.
    pen_.Step([&] {
        if (below_) {
            P(18) = {Finite(double(P(0).X) - h_), Finite(double(Canvas().MinY()) - d_)};
            return;
        }
        const double wide = std::max(Canvas().TextWidth(NoteText(true)), Canvas().TextWidth(NoteText(false)));
        double gap = 4.0 * ts_;
        if (placement == SketchPlacement::ClearOfDrawing || NotesCoverAText(gap))
            gap = std::max(gap, wide + ts_);
        P(18) = {Finite(double(Canvas().MinX()) - gap), Finite(double(P(2).Y) + h_)};
    });
    pen_.Step([&] {
        if (below_)
            pen_.FX().DrawLine(P(18).X, P(18).Y, S(double(P(2).X) + h_), S(double(Canvas().MinY()) - d_));
        else
            pen_.FX().DrawLine(P(18).X, P(18).Y, P(18).X, S(double(P(0).Y) - h_));
        pen_.Store(19);
    });
    pen_.Mode(1);
    const float length = Length(), height = Height();
    if (below_) {
        pen_.By(-h_, -h_, 20);
        pen_.By(h_, -h_, 21);
        pen_.By(S(double(length) - ts_), 0, 22);
        pen_.By(h_, h_, 23);
        pen_.By(-h_, h_, 24);
    } else {
        pen_.By(-h_, h_, 20);
        pen_.By(-h_, -h_, 21);
        pen_.By(0, -S(double(height) - ts_), 22);
        pen_.By(h_, -h_, 23);
        pen_.By(h_, h_, 24);
    }
}

// The dotted centre line, drawn in `centre`, then `outline` again.
void BevelSketch::CentreLine(const Pen& outline, const Pen& centre)
{
    const float length = Length(), height = Height();
    // The dotted centre line, past both points: TS below, h upright.
    pen_.Mode(0);
    pen_.Step([&] {
        if (below_)
            pen_.FX().MoveToPoint(S(double(P(20).X) - ts_), P(20).Y);
        else
            pen_.FX().MoveToPoint(P(20).X, S(double(P(20).Y) + h_));
        pen_.Store(25);
    });
    pen_.Apply(centre);
    pen_.Mode(1);
    pen_.Step([&] {
        if (below_)
            pen_.FX().DrawLine(S(double(length) + 2.0 * ts_), 0);
        else
            pen_.FX().DrawLine(0, -S(double(height) + ts_));
        pen_.Store(26);
    });
    pen_.Apply(outline);
}

void BevelSketch::Notes()
{
    // The bevels: each end carries both angles, one on each side of the centre line, the
    // same angle diagonally across the strip.
    struct Note {
        int32_t align;
        bool second; // HipAngle2, else HipAngle1
        float dx;    // from P20.X
        bool atRidge; // below: from P0.X instead of P20.X; upright: at P2.Y - h, not P20.Y + h
    };
    const Note rowNotes[4] = {{drawing::CTextFX::kRightBottom, true, -h_, false},
                              {drawing::CTextFX::kRightTop, false, -h_, false},
                              {drawing::CTextFX::kLeftBottom, false, h_, true},
                              {drawing::CTextFX::kLeftTop, true, h_, true}};
    const Note columnNotes[4] = {{drawing::CTextFX::kLeftBottom, true, h_, false},
                                 {drawing::CTextFX::kRightBottom, false, -h_, false},
                                 {drawing::CTextFX::kLeftTop, false, h_, true},
                                 {drawing::CTextFX::kRightTop, true, -h_, true}};
    for (const Note& n : below_ ? rowNotes : columnNotes) {
        pen_.Step([&] { Text().SetTextAlign(n.align); });
        pen_.Step([&] {
            float x = 0, y = 0;
            if (below_) {
                x = S(double(n.atRidge ? P(0).X : P(20).X) + n.dx);
                y = P(20).Y;
            } else {
                x = S(double(P(20).X) + n.dx);
                y = n.atRidge ? S(double(P(2).Y) - h_) : S(double(P(20).Y) + h_);
            }
            Text().TextLine(NoteText(n.second), x, y);
        });
    }
}

} // namespace

void BastardHipSketch(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, bool below,
                      const Pen& outline, const Pen& centre, SketchPlacement placement)
{
    if (!run.Condition([&] { return rezude.RezudeType() == RezudeKind::BastardHip; }))
        return;
    BevelSketch sketch(state, run, rezude, below);
    sketch.Strip(placement);
    sketch.CentreLine(outline, centre);
    sketch.Notes();
}

} // namespace figures
