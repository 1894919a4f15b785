#include "figures/octagon_rezude.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "drawing/text_room.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/cut_faults.h"
#include "figures/dimension_layout.h"
#include "figures/drawing_steps.h"
#include "figures/rezude_notes.h"

namespace figures {

using common::RezudeKind;

namespace {

using common::single::S;

bool Octagonal(int32_t type) { return type == RezudeKind::OctagonHip || type == RezudeKind::OctagonLongestJack; }

// Whether the member is the octagon's hip (else its longest jack), as one step of the run; none
// when the step failed, error 5 for a member of another kind.
std::optional<bool> IsOctagonHip(document::StepRunner& run, const CRezude& r)
{
    bool hip = false;
    if (!run([&] {
            const int32_t type = r.RezudeType();
            if (!Octagonal(type))
                throw common::AppError(5);
            hip = type == RezudeKind::OctagonHip;
        }))
        return std::nullopt;
    return hip;
}

// The member's values, by type (see the header's table).
struct Member {
    bool hip = false;
    float L = 0, A = 0, O = 0, R = 0, RO = 0, S = 0, D = 0, P = 0, H = 0, T = 0, F = 0;
};

Member Read(const CRezude& r)
{
    Member m;
    m.hip = r.RezudeType() == RezudeKind::OctagonHip;
    m.R = r.m_Rise;
    m.RO = r.m_RiseWithOverhang;
    if (m.hip) {
        m.L = r.m_AdjHipSpanWithOverhang;
        m.A = r.AdjHipSpan();
        m.O = r.HipValOverhang();
        m.S = r.HipValSlope();
        m.D = r.HipValDepth();
        m.P = r.HipValPlumbCut();
        m.H = r.HipHeel();
        m.T = r.HipValSeat();
        m.F = r.HipFasciaCut();
    } else {
        m.L = r.m_AdjSpanWithOverhang;
        m.A = r.AdjSpan();
        m.O = r.Overhang();
        m.S = r.Slope();
        m.D = r.Depth();
        m.P = r.PlumbCut();
        m.H = r.Heel();
        m.T = r.Seat();
        m.F = r.m_FasciaCut;
    }
    return m;
}

// ---- outline ---------------------------------------------------------------------------------

class Outline : MemberOutline<OctagonOutlineStyle> {
public:
    using MemberOutline::MemberOutline;

    OctagonOutlineResult Draw();

private:
    void TopEdge();
    void SquareCutJack();
    void SquareCutHip();
    void FasciaCut();
    void StopAtTheWallLine(float dx, float dy);
    void HeelAndTail();
    void SeatRidgeAndLowerEdge();

    Member m_;
    bool square_ = false;
    OctagonOutlineResult result_;
};

OctagonOutlineResult Outline::Draw()
{
    bool octagonal = false;
    if (!Step([&] {
            octagonal = Octagonal(r_.RezudeType());
            if (octagonal)
                m_ = Read(r_);
        }) ||
        !octagonal)
        return result_;
    square_ = run_.Condition([&] { return state_.Checked(document::Mark::mnuSettingsSquareCut); });

    TopEdge();
    if (square_) {
        Mode(0);
        MoveTo(2);
        if (m_.hip)
            SquareCutHip();
        else
            SquareCutJack();
    } else {
        FasciaCut();
    }
    HeelAndTail();
    SeatRidgeAndLowerEdge();
    Step([&] { result_.margin = Finite(2.0 * U(m_.P)); });
    return result_;
}

void Outline::TopEdge()
{
    Step([&] {
        FX().MoveToPoint(Finite(U(m_.L)), Finite(U(m_.RO)));
        Store(0);
    });
    Mode(1);
    Step([&] {
        FX().DrawLine(Finite(-U(m_.A)), Finite(-U(m_.R)));
        Store(1);
    });
    // The hip under the square cut: its full tail only widens the bounds (or is passed over);
    // the visible one, shortened by the drop, is drawn with the cut.
    const bool hidden = m_.hip && square_;
    if (hidden && style_.hiddenTail)
        Apply(*style_.hiddenTail);
    Step([&] {
        const float dx = Finite(-U(m_.O));
        const float dy = Finite(-U(S(double(m_.RO) - m_.R)));
        if (hidden && !style_.hiddenTail)
            FX().MoveToPoint(dx, dy);
        else
            FX().DrawLine(dx, dy);
        Store(2);
    });
    if (hidden && style_.hiddenTail)
        Apply(style_.cut);
}

// A cut that would pass the wall line (a tail too short for it) stops there; the cut by
// (dx, dy) from P2 is drawn to its end or to the wall line. P4 := P3: the heel cut of the
// short tail ends where the tail cut does.
void Outline::StopAtTheWallLine(float dx, float dy)
{
    document::PointXY& p2 = P(2);
    const float wall = P(1).X;
    document::PointXY end{S(double(p2.X) + dx), S(double(p2.Y) + dy)};
    if (end.X > wall) {
        if (p2.X >= wall || dx <= 0)
            end = p2; // no tail: the cut has no length
        else
            end = {wall, Finite(double(p2.Y) + double(dy) * (double(wall) - p2.X) / dx)};
    }
    P(3) = end;
    P(4) = end;
}

void Outline::SquareCutJack()
{
    Step([&] {
        const float a = S(std::atan(SD() / m_.S));
        float dx = 0, dy = 0;
        engine::AngleDistance(-double(a), m_.D, dx, dy);
        FX().SetEntryMode(1);
        if (dx > m_.O) {
            // The full cut would pass the wall line: it stops on it, O x tan a below the tail end.
            const float drop = S(double(m_.O) * std::tan(double(a)));
            FX().DrawLine(Finite(U(m_.O)), Finite(-U(drop)));
        } else {
            FX().DrawLine(Finite(U(dx)), Finite(U(dy)));
        }
        Store(3);
        P(4) = P(3);
    });
}

void Outline::SquareCutHip()
{
    const double deg = engine::kDegToRad;
    float cutAngle = 0, plumbAngle = 0, dx = 0, dy = 0;
    // The hip's cut aims at the lower corner of the commons' square cuts beside it.
    const bool angled = Step([&] {
        const float commonPlumb = S(std::atan(SD() / r_.Slope()));
        float cx = 0, cy = 0;
        engine::AngleDistance(-double(commonPlumb), r_.Depth(), cx, cy);
        const float cornerRun = S(double(r_.Overhang()) - std::fabs(double(cx)));
        const double hipCornerRun = cornerRun / engine::kCos22_5;
        const document::PointXY corner{Finite(double(P(1).X) - double(state_.scalefactor) * hipCornerRun),
                                       Finite(double(P(2).Y) - std::fabs(double(cy) * state_.scalefactor))};
        P(3) = corner;
        const double rise = std::fabs(double(P(2).Y) - corner.Y);
        const double run = std::fabs(double(P(2).X) - corner.X);
        const double fromPlumb = std::atan(run / rise) * engine::kRadToDeg;
        plumbAngle = S(std::atan(SD() / m_.S) * engine::kRadToDeg);
        cutAngle = Finite(180.0 - plumbAngle - fromPlumb);
        const float length = S(m_.D / std::cos((90.0 - cutAngle) * deg));
        engine::AngleDistance(-std::fabs(double(cutAngle) - std::fabs(90.0 - plumbAngle)) * deg, length, dx, dy);
        dx = Finite(dx);
        dy = Finite(dy);
    });
    if (!angled)
        return;
    result_.tailCutAngle = cutAngle;
    // The visible top edge of the tail, shorter by the run of the hip's drop.
    float run = 0, rise = 0;
    const bool shortened = Step([&] {
        const double dropLength =
            r_.HipDrop() * std::sin((double(plumbAngle) + cutAngle) * deg) / std::sin(double(cutAngle) * deg);
        const float dropRun = S(dropLength * std::cos((90.0 - plumbAngle) * deg));
        run = Finite(double(m_.O) - dropRun);
        rise = Finite(double(run) * m_.S / SD());
    });
    Mode(0);
    MoveTo(1);
    Mode(1);
    if (shortened)
        Step([&] {
            FX().DrawLine(Finite(-U(run)), Finite(-U(rise)));
            Store(2);
        });
    Step([&] { StopAtTheWallLine(U(dx), U(dy)); });
    Mode(0);
    LineBetween(2, 3);
}

void Outline::FasciaCut()
{
    Step([&] {
        FX().DrawLine(0, Finite(-U(m_.F)));
        Store(3);
    });
    Step([&] {
        float level = S((double(m_.P) - m_.F) * SD() / m_.S);
        if (level > m_.O)
            level = m_.O;
        FX().DrawLine(Finite(U(level)), 0);
        Store(4);
    });
}

void Outline::HeelAndTail()
{
    Mode(0);
    MoveTo(1);
    Apply(style_.reference);
    Mode(1);
    Step([&] {
        FX().DrawLine(0, Finite(-U(m_.H)));
        Store(5);
    });
    Apply(style_.cut);
    Mode(0);
    // The heel cut down to the lower edge, or, when the tail cut ends above that (a short
    // tail), to the tail cut's end.
    Step([&] {
        if (S(double(P(1).Y) - Finite(U(m_.P))) < P(3).Y) {
            FX().DrawLine(P(5).X, P(5).Y, P(4).X, P(4).Y);
        } else {
            FX().SetEntryMode(1);
            FX().DrawLine(0, Finite(-U(S(double(m_.P) - m_.H))));
        }
        Store(6);
    });
    Mode(0);
    LineBetween(square_ ? 3 : 4, 6);
}

void Outline::SeatRidgeAndLowerEdge()
{
    Mode(0);
    MoveTo(5);
    Mode(1);
    SeatFrom5([&] { return Finite(U(m_.T)); });
    Mode(0);
    MoveTo(0);
    Mode(1);
    Step([&] { PlumbCutToSeatLevel(Finite(U(m_.P))); });
    Mode(0);
    LineBetween(8, 7);
}

// ---- dimensions ----------------------------------------------------------------------------

using dimension_rows::Row;
constexpr dimension_rows::Act D = dimension_rows::Act::Dimension;
constexpr dimension_rows::DxfText Ln = dimension_rows::DxfText::OnLine, Bs = dimension_rows::DxfText::Beside;

// DimBelow of a row. The overhang run shares the run's line under the rezude, unless its
// text, pushed out of its short span, would run into the run's text: then it goes a line
// lower (OverhangLine), whatever the row's n.
enum Below : int8_t {
    kBe,           // n x below
    kOverhangBe,   // the overhang's line x below
    kOverhangTail, // the overhang's line x below + (the lower of P2.Y and P6.Y) - P3.Y
    kTailCut,      // n x below + (P6.Y - P3.Y)
    kHeelFoot,     // 6 x above + (P7.X - P1.X) - run - offset
    kHeelSeat,     // run - 6 x above - (P7.X - P1.X) - offset
};

// In drawing order: the DXF export takes one block per record in this order. Flags by
// dimension_rows::ElevationFlag; the overall rise is the hip's, on a rezude tab.
// clang-format off
using dimension_rows::FlagCondition;
constexpr FlagCondition A = FlagCondition::Any, Y = FlagCondition::Yes, N = FlagCondition::No;
constexpr Row kDimensions[] = {
    // name            O  SQ P5 rise  dir p1  p2  below          n  arrows text side dxf
    {"wall line",  D, {Y, A, A, A}, 1,  1,  0, kBe,           1, 0, 0, 0, Ln}, // top edge from the wall line
    {"tail end",   D, {Y, A, A, A}, 1,  2,  0, kBe,           4, 0, 0, 0, Ln}, // top edge from the tail
    {"top edge",   D, {N, A, A, A}, 1,  2,  0, kBe,           1, 0, 0, 0, Ln},
    {"fascia",     D, {A, N, A, A}, 3,  3,  2, kBe,           4, 1, 3, 0, Bs}, // fascia cut height
    {"square run", D, {A, Y, A, A}, 2,  6,  2, kOverhangTail, 3, 0, 1, 1, Ln}, // overhang run
    {"overhang",   D, {Y, N, A, A}, 2,  6,  3, kOverhangBe,   3, 0, 1, 1, Ln},
    {"heel seat",  D, {A, A, Y, A}, 3,  1,  5, kHeelFoot,     0, 1, 2, 0, Bs}, // heel
    {"heel",       D, {A, A, N, A}, 3,  1,  7, kHeelSeat,     0, 1, 2, 0, Bs},
    {"ridge end",  D, {A, A, A, A}, 3,  0,  7, kBe,           3, 0, 1, 0, Ln}, // ridge end above the seat
    {"run",        D, {A, A, A, A}, 2,  8,  6, kTailCut,      3, 0, 1, 1, Ln}, // run
    {"P14", dimension_rows::Act::Set, {A, A, A, A}, 0, 14, 0, kBe, 0, 0, 0, 0, Ln},
    {"rise",       D, {A, A, A, Y}, 3,  2, 14, kBe,           4, 0, 0, 1, Ln}, // the hip's rise
};
// clang-format on

// ---- sketch ------------------------------------------------------------------------------------

struct SketchStep {
    document::PointXY by;
    int first, last; // the entries that take its end
};
struct Dotted {
    document::PointXY from, by;
    int atFrom, atEnd; // the entries that take its start and its end (-1: none)
};
struct Label {
    const char* text;
    int32_t align;
    document::PointXY at;
};
struct Variant {
    document::PointXY start, firstEnd;
    std::vector<SketchStep> steps;
    std::vector<Dotted> dotted;
    std::vector<Label> labels;
};

Variant VariantOf(bool hip, bool below, float t, float edge, document::PointXY p0, document::PointXY p2)
{
    auto at = [](double x, double y) { return document::PointXY{S(x), S(y)}; };
    const double h = t / 2.0, x0 = p0.X, y0 = p0.Y, x2 = p2.X, y2 = p2.Y;
    using drawing::CTextFX;
    if (below) {
        const double B = edge;
        if (!hip)
            return {at(x0 - t, B - t), at(x2, B - t),
                    {{at(0, -t), 20, 21}, {at(x0 - x2, 0), 22, 22}, {at(-t, t), 23, 24}},
                    {{at(x2 - 2 * t, B - 2 * t), at(2 * t, 0), 25, -1},
                     {at(x0 + 2 * t, B - 2 * t), at(-2 * t, 0), 26, -1}},
                    {{kBevel675, CTextFX::kLeftBottom, at(x0 + h, B - 2 * t)}}};
        return {at(x0 - h, B - 2 * t), at(x2 + h, B - 2 * t),
                {{at(-h, -h), 20, 20}, {at(h, -h), 21, 21}, {at(x0 - x2 - t, 0), 22, 22}, {at(h, h), 23, 23},
                 {at(-h, h), 24, 24}},
                {{at(x2 - t, B - 2.5 * t), at(x0 - x2 + 2 * t, 0), 25, 26}},
                {{kBevel225, CTextFX::kRightBottom, at(x2 - h, B - 2.5 * t)},
                 {kBevel225, CTextFX::kRightTop, at(x2 - h, B - 2.5 * t)},
                 {kBevel675, CTextFX::kLeftBottom, at(x0 + h, B - 2.5 * t)},
                 {kBevel675, CTextFX::kLeftTop, at(x0 + h, B - 2.5 * t)}}};
    }
    const double A = edge;
    if (!hip)
        return {at(A - 2 * t, y2), at(A - 2 * t, y0),
                {{at(-t, -t), 20, 21}, {at(0, -(y0 - y2 - t)), 22, 22}, {at(t, 0), 23, 24}},
                {{at(A - 2 * t, y2 - 2 * t), at(0, 2 * t), 25, -1}, {at(A - 2 * t, y0 + 2 * t), at(0, -2 * t), 26, -1}},
                {{kBevel675, CTextFX::kRightBottom, at(A - 3.5 * t, y0 - h)}}};
    return {at(A - 4 * t, y2 + h), at(A - 4 * t, y0 - h),
            {{at(-h, h), 20, 20}, {at(-h, -h), 21, 21}, {at(0, -(y0 - y2 - t)), 22, 22}, {at(h, -h), 23, 23},
             {at(h, h), 24, 24}},
            {{at(A - 4.5 * t, y0 + h), at(0, -(y0 - y2 + t)), 25, 26}},
            {{kBevel675, CTextFX::kLeftBottom, at(A - 4 * t, y0 + h)},
             {kBevel675, CTextFX::kRightBottom, at(A - 5 * t, y0 + h)},
             {kBevel225, CTextFX::kLeftTop, at(A - 4 * t, y2 - h)},
             {kBevel225, CTextFX::kRightTop, at(A - 5 * t, y2 - h)}}};
}

// Whether a label of the sketch would cover a text already written (the title, the
// dimensions), each as it prints: a length on its base line inks its descent below the box
// it reported.
bool LabelsCoverAText(const drawing::CMetaFile& canvas, const std::vector<Label>& labels)
{
    using drawing::CTextFX;
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    std::vector<drawing::TurnedBox> written;
    for (const drawing::CMetaFile::WrittenText& t : canvas.WrittenTexts())
        written.push_back(t.Inked());
    for (const Label& l : labels) {
        const double w = canvas.TextWidth(l.text), height = canvas.TextHeight(l.text);
        const bool fromLeft = l.align == CTextFX::kLeftBottom || l.align == CTextFX::kLeftTop;
        const bool hangs = l.align == CTextFX::kLeftTop || l.align == CTextFX::kRightTop;
        const double x1 = fromLeft ? l.at.X : l.at.X - w, x2 = x1 + w;
        const double other = hangs ? l.at.Y - up * height : l.at.Y + up * height;
        if (drawing::FirstCovered(drawing::LevelBox(x1, l.at.Y, x2, other), written))
            return true;
    }
    return false;
}

} // namespace

OctagonOutlineResult OctagonOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                                    const OctagonOutlineStyle& style)
{
    return Outline(state, run, rezude, style).Draw();
}

void OctagonDimensions(document::DocumentState& state, document::StepRunner& run,
                       const drawing::DimensionContext& dims, const CRezude& r)
{
    auto P = [&](int n) -> document::PointXY& { return state.m_Points.at(static_cast<std::size_t>(n)); };
    const std::optional<bool> isHip = IsOctagonHip(run, r);
    if (!isHip)
        return;
    const bool hip = *isHip;
    const dimension_rows::Walk walk = dimension_rows::ElevationWalk(
        state, run, kDimensions, [&] { return r.Overhang() > 0; }, [&] { return hip && state.m_CurrentTab > 0; });
    dimension_rows::DrawRows(walk, state, run, dims, [&](const Row& row) {
        float below = 0;
        const double be = state.m_DimBelow;
        const bool overhangLine = row.below == kOverhangBe || row.below == kOverhangTail;
        const double n = overhangLine ? OverhangLine(state, row.point1, row.point2, 8, 6, 3) : row.n;
        switch (row.below) {
        case kBe:
        case kOverhangBe: below = S(n * be); break;
        case kOverhangTail: below = S(n * be + S(double(std::min(P(2).Y, P(6).Y)) - P(3).Y)); break;
        case kTailCut: below = S(n * be + S(double(P(6).Y) - P(3).Y)); break;
        case kHeelFoot:
        case kHeelSeat: {
            const float ridgeRun = hip ? S(double(S(double(r.HipValSpan()) - r.HipRidgeAllowance())) * state.scalefactor)
                                       : S(double(S(double(r.AdjSpan()) - r.RidgeAllowance())) * state.scalefactor);
            below = dimension_rows::HeelBelow(state, ridgeRun, row.below == kHeelFoot);
            break;
        }
        default: break;
        }
        return Finite(below);
    }, [&](const Row& row) { return CutWhyOfElevationRow(state, r, row.name); });
}

std::span<const dimension_rows::Row> OctagonDimensionRows()
{
    return kDimensions;
}

void OctagonNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& r,
                  std::optional<float> tailCutAngle)
{
    auto text = [&]() -> drawing::CTextFX& { return Need(state.m_TextFX); };
    document::PointXY& p0 = state.m_Points[0];
    document::PointXY& p2 = state.m_Points[2];
    document::PointXY& p10 = state.m_Points[10];
    const std::optional<bool> isHip = IsOctagonHip(run, r);
    if (!isHip)
        return;
    const bool hip = *isHip;

    // The ridge note: the angle between the top edge and the ridge plumb cut, right of the
    // ridge end and past a dimension's text there, as a member's ridge note stands.
    run([&] {
        const float slope = hip ? r.HipValSlope() : r.Slope();
        state.m_AngleText1 = AngleNoteText(S(engine::kRadToDeg * std::atan(double(state.SlopeDenominator) / slope)));
    });
    run([&] {
        const double x = S(double(p0.X) + state.m_DimOffset);
        const float y = S(double(p0.Y) + state.FontSize);
        p10 = {state.m_MetaFile ? NoteClearX(*state.m_MetaFile, state.m_AngleText1, true, false, x, y,
                                             state.m_DimOffset)
                                : S(x),
               y};
    });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftBottom); });
    run([&] { text().TextLine(state.m_AngleText1, p10.X, p10.Y); });

    // The hip's tail note, ending left of the tail end and past a dimension's text there.
    // Without the cut's angle (its step failed and was reported) there is nothing true to
    // write.
    if (hip && run.Condition([&] { return state.Checked(document::Mark::mnuSettingsSquareCut); }) && tailCutAngle) {
        run([&] { state.m_AngleText2 = AngleNoteText(*tailCutAngle); });
        run([&] { text().SetTextAlign(drawing::CTextFX::kRightTop); });
        run([&] {
            const double x = S(double(p2.X) - state.m_DimOffset);
            const float y = S(double(p2.Y) - state.m_DimOffset / 2.0);
            const float at = state.m_MetaFile ? NoteClearX(*state.m_MetaFile, state.m_AngleText2, false, true, x, y,
                                                           state.m_DimOffset)
                                              : S(x);
            text().TextLine(state.m_AngleText2, at, y);
        });
    }

    // The slope title, hanging from the top left of everything recorded so far, or standing
    // on a text it would cover there (a steep hip's ridge note).
    std::string title;
    run([&] {
        const bool riseOverRun = state.Checked(document::Mark::mnuSettingsRiseOverRun);
        if (riseOverRun)
            title = hip ? r.HipPitch() : r.Pitch();
        else
            title = DegreesText(hip ? r.HipDegrees() : r.degrees());
    });
    run([&] { text().SetFontBold(true); });
    run([&] { text().SetFontHeight(common::ToInt32(S(double(state.pointheight) * 360))); });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftTop); });
    run([&] {
        const drawing::CMetaFile& canvas = Need(state.m_MetaFile);
        text().TextLine(title, canvas.MinX(), TitleTop(canvas, title, canvas.MinX()));
    });
}

void OctagonBevelSketch(document::DocumentState& state, document::StepRunner& run, const CRezude& r, float ratio,
                        const BevelSketchPens& pens, SketchPlacement placement)
{
    auto fx = [&]() -> drawing::CDrawFX& { return Need(state.m_DrawFX); };
    auto text = [&]() -> drawing::CTextFX& { return Need(state.m_TextFX); };
    auto P = [&](int n) -> document::PointXY& { return state.m_Points.at(static_cast<std::size_t>(n)); };
    auto store = [&](int n) {
        const drawing::SinglePoint p = fx().GetLastPoint();
        P(n) = {p.X, p.Y};
    };

    const std::optional<bool> isHip = IsOctagonHip(run, r);
    if (!isHip)
        return;
    const bool hip = *isHip;

    // The note style.
    run([&] { ApplyPen(fx(), pens.outline); });
    run([&] { fx().SetEntryMode(0); });
    run([&] { text().SetFontBold(false); });
    run([&] { text().SetFontHeight(common::ToInt32(state.m_DimTextSize)); });

    // Below the drawing when it is relatively wider than the box, else left of it, from the
    // bounds as they stand (title and dimensions included). The hip's column has labels on
    // its right, from its right edge 4t left of the bounds: clear of the drawing, where they
    // are wider than 3.5t the column moves left by the difference, so they end clear of the
    // drawing (the title); where the table sets it out, only when they would cover a text.
    Variant k;
    if (!run([&] {
            const bool below = ratio < 1;
            const drawing::CMetaFile& canvas = Need(state.m_MetaFile);
            const float t = state.m_DimTextSize;
            double edge = below ? canvas.MinY() : canvas.MinX();
            if (hip && !below &&
                (placement == SketchPlacement::ClearOfDrawing ||
                 LabelsCoverAText(canvas, VariantOf(hip, below, t, S(edge), P(0), P(2)).labels))) {
                const double w = std::max(canvas.TextWidth(kBevel675), canvas.TextWidth(kBevel225));
                edge -= std::max(0.0, w - 3.5 * t);
            }
            k = VariantOf(hip, below, t, S(edge), P(0), P(2));
        }))
        return;

    run([&] { P(18) = k.start; });
    run([&] {
        fx().DrawLine(P(18).X, P(18).Y, k.firstEnd.X, k.firstEnd.Y);
        store(19);
    });
    run([&] { fx().SetEntryMode(1); });
    for (const SketchStep& step : k.steps)
        run([&] {
            fx().DrawLine(step.by.X, step.by.Y);
            for (int n = step.first; n <= step.last; ++n)
                store(n);
        });
    for (const Dotted& d : k.dotted) {
        run([&] { fx().SetEntryMode(0); });
        run([&] {
            fx().MoveToPoint(d.from.X, d.from.Y);
            if (d.atFrom >= 0)
                store(d.atFrom);
        });
        run([&] { ApplyPen(fx(), pens.dotted); });
        run([&] { fx().SetEntryMode(1); });
        run([&] {
            fx().DrawLine(d.by.X, d.by.Y);
            if (d.atEnd >= 0)
                store(d.atEnd);
        });
        for (const Pen& pen : pens.after)
            run([&] { ApplyPen(fx(), pen); });
    }
    for (const Label& label : k.labels) {
        run([&] { text().SetTextAlign(label.align); });
        run([&] { text().TextLine(label.text, label.at.X, label.at.Y); });
    }
}

} // namespace figures
