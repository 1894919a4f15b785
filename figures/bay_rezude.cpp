#include "figures/bay_rezude.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

float S(double v) { return common::ToSingle(v); }

// The member's own values at the ridge end; all 0 for a member type outside the bay's.
struct RidgeValues {
    float plumbCut = 0, heel = 0, rise = 0;
    double unitRun = 0;
};

RidgeValues Ridge(const document::DocumentState& state, const CRezude& r)
{
    switch (r.RezudeType()) {
    case 10: return {r.PlumbCut(), r.Heel(), r.m_Rise, double(state.SlopeDenominator)};
    case 11: return {r.HipValPlumbCut(), r.HipHeel(), r.m_HipRise, r.R37};
    case 12: return {r.LedgerPlumbCut(), r.LedgerHeel(), r.m_LedgerRise, r.R36};
    default: return {};
    }
}

// Hands a shortened plumb cut to the member's setter.
void StorePlumbCut(CRezude& r, float value)
{
    switch (r.RezudeType()) {
    case 10: r.PlumbCut(value); break;
    case 11: r.HipValPlumbCut(value); break;
    case 12: r.LedgerPlumbCut(value); break; // keeps nothing
    default: break;
    }
}

} // namespace

BayRidgeEndResult BayRidgeEnd(document::DocumentState& state, document::StepRunner& run, CRezude& rezude, float slope,
                              ShortPlumbCut shortPlumbCut)
{
    Pencil pen(state, run);
    BayRidgeEndResult result;

    // The seat, never past the ridge end's X.
    pen.Mode(0);
    pen.MoveTo(5);
    pen.Mode(1);
    pen.Step([&] {
        const RidgeValues m = Ridge(state, rezude);
        const float w = pen.U(S(double(S(double(m.plumbCut) - m.heel)) * m.unitRun / slope));
        result.seat = w;
        if (S(double(pen.P(0).X) - pen.P(5).X) < w) {
            pen.FX().SetEntryMode(0);
            pen.FX().DrawLine(pen.P(5).X, pen.P(5).Y, pen.P(0).X, pen.P(5).Y);
        } else {
            pen.FX().DrawLine(w, 0);
        }
        pen.Store(7);
    });

    // The plumb cut at the ridge end, stopped at the seat's level when the rezude is too
    // short for it.
    pen.Mode(0);
    pen.MoveTo(0);
    float shortened = 0;
    if (pen.Condition([&] {
            const RidgeValues m = Ridge(state, rezude);
            shortened = S(double(m.rise) + m.heel);
            return shortened < m.plumbCut;
        })) {
        result.shortenedPlumbCut = shortened;
        if (shortPlumbCut == ShortPlumbCut::StoreInRezude)
            pen.Step([&] { StorePlumbCut(rezude, shortened); });
        pen.Step([&] {
            pen.FX().DrawLine(pen.P(0).X, pen.P(5).Y);
            pen.Store(8);
        });
    } else {
        pen.Mode(1);
        pen.Step([&] {
            pen.FX().DrawLine(0, -pen.U(Ridge(state, rezude).plumbCut));
            pen.Store(8);
        });
    }

    // The lower edge from the ridge cut down to the seat.
    pen.Mode(0);
    pen.Between(8, 7);
    return result;
}

// ---- dimensions ---------------------------------------------------------------------------

namespace {

using document::PointXY;

// A condition of a row: it must hold (Yes), must not (No), or is not looked at (Any).
enum class Need : int8_t { Any, Yes, No };
constexpr Need A = Need::Any, Y = Need::Yes, N = Need::No;

enum class Act : int8_t {
    Dimension,
    HeelToSeat,  // the heel, when the ridge cut stopped on the seat's level (P5.Y = P8.Y)
    HeelToInner, // the heel, otherwise
    OnCommonTab, // tab 1, or tab 2 of a dutch hip: the tabs that show the common
    SetP14,      // P14 := (P2.X, P0.Y)
};

// DimBelow of a row from Be (m_DimBelow), Off (m_DimOffset) and the point table.
enum class Below : int8_t {
    Be,           // n x Be
    BeAndTail,    // n x Be + d; d = P2.Y - P3.Y when P2.Y < P6.Y, else P6.Y - P3.Y
    BeAndTailCut, // n x Be + (P6.Y - P3.Y)
    RunToSeat,    // (P0.X - P7.X) + n x Off
};

struct DimRow {
    Act act;
    Need overhang; // Overhang > 0 (the common's, for every member)
    Need square;   // the square tail cut
    int32_t direction;
    int16_t point1, point2;
    Below below;
    float n;
    bool heelOffset; // DimOffset 2 Off + Off / slope, else Off
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
};

constexpr Act D = Act::Dimension;

// In drawing order.
// clang-format off
constexpr DimRow kDiagramRows[] = {
    // act              O  SQ dir p1  p2  below               n   heel   arrows text side
    {D,                 Y, A, 1,  1,  0, Below::Be,           1, false, 0, 0, 0}, // wall line to ridge end
    {D,                 Y, A, 1,  2,  0, Below::Be,           5, false, 0, 0, 0}, // tail end to ridge end
    {D,                 N, A, 1,  2,  0, Below::Be,           1, false, 0, 0, 0}, // the same, no overhang
    {D,                 A, N, 3,  3,  2, Below::Be,           4, false, 1, 3, 0}, // the fascia cut's height
    {D,                 A, Y, 2,  6,  2, Below::BeAndTail,    3, false, 0, 1, 1}, // square-cut tail's run
    {D,                 Y, N, 2,  6,  3, Below::Be,           3, false, 0, 1, 1}, // run to the fascia cut
    {Act::HeelToSeat,   A, A, 3,  1,  5, Below::RunToSeat,    8, true,  1, 2, 0}, // the heel
    {Act::HeelToInner,  A, A, 3,  1,  7, Below::RunToSeat,   -8, true,  1, 2, 0}, // the heel
    {D,                 A, A, 3,  0,  7, Below::Be,           3, false, 0, 1, 0}, // ridge end above the seat
    {D,                 A, A, 2,  8,  6, Below::BeAndTailCut, 3, false, 0, 1, 1}, // ridge cut to wall line
    {Act::SetP14,       A, A, 0,  0,  0, Below::Be,           0, false, 0, 0, 0},
    {Act::OnCommonTab,  A, A, 3,  2, 14, Below::Be,           4, false, 0, 0, 1}, // overall rise
};

constexpr DimRow kSheetRows[] = {
    // act              O  SQ dir p1  p2  below               n   heel   arrows text side
    {D,                 Y, A, 1,  1,  0, Below::Be,           2, false, 0, 0, 0}, // wall line to ridge end
    {D,                 Y, A, 1,  2,  0, Below::Be,           6, false, 0, 0, 0}, // tail end to ridge end
    {D,                 N, A, 1,  2,  0, Below::Be,           1, false, 0, 0, 0}, // the same, no overhang
    {D,                 A, N, 3,  3,  2, Below::Be,           4, false, 1, 3, 0}, // the fascia cut's height
    {D,                 A, Y, 2,  6,  2, Below::BeAndTail,    3, false, 0, 1, 1}, // square-cut tail's run
    {D,                 Y, N, 2,  6,  3, Below::Be,           3, false, 0, 1, 1}, // run to the fascia cut
    {D,                 A, A, 3,  1,  7, Below::RunToSeat,   -8, true,  1, 2, 0}, // the heel
    {D,                 A, A, 3,  0,  7, Below::Be,           3, false, 0, 1, 0}, // ridge end above the seat
    {D,                 A, A, 2,  8,  6, Below::BeAndTailCut, 3, false, 0, 1, 1}, // ridge cut to wall line
    {Act::SetP14,       A, A, 0,  0,  0, Below::Be,           0, false, 0, 0, 0},
    {Act::OnCommonTab,  A, A, 3,  2, 14, Below::Be,           4, false, 0, 0, 1}, // overall rise
};
// clang-format on

bool Meets(Need need, bool value)
{
    return need == Need::Any || (need == Need::Yes) == value;
}

} // namespace

void BayRezudeDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                         const CRezude& r, float slope, BayDimensionTable table)
{
    auto P = [&](int n) -> PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    const std::span<const DimRow> rows = table == BayDimensionTable::Diagram ? std::span<const DimRow>(kDiagramRows)
                                                                             : std::span<const DimRow>(kSheetRows);

    // The overhang is the common's for every member; the tab alone tells a common's view.
    const bool overhang = run.Condition([&] { return r.Overhang() > 0; });
    const bool square = run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    std::optional<bool> atSeat;

    for (const DimRow& row : rows) {
        if (!Meets(row.overhang, overhang) || !Meets(row.square, square))
            continue;
        switch (row.act) {
        case Act::SetP14:
            run([&] { P(14) = {P(2).X, P(0).Y}; });
            continue;
        case Act::HeelToSeat:
        case Act::HeelToInner:
            // Both Singles compared exactly: the ridge cut stopped at the seat ends on P5.Y.
            if (!atSeat)
                atSeat = run.Condition([&] { return P(5).Y == P(8).Y; });
            if (*atSeat != (row.act == Act::HeelToSeat))
                continue;
            break;
        case Act::OnCommonTab:
            if (!run.Condition([&] { return s.m_CurrentTab == 1 || (s.m_CurrentTab == 2 && s.RoofType == 8); }))
                continue;
            break;
        case Act::Dimension: break;
        }
        float offset = 0, below = 0;
        const bool sized = run([&] {
            const double be = s.m_DimBelow, off = s.m_DimOffset;
            offset = row.heelOffset ? S(2.0 * off + S(off / slope)) : s.m_DimOffset;
            switch (row.below) {
            case Below::Be: below = S(row.n * be); break;
            case Below::BeAndTail: {
                const float d = P(2).Y < P(6).Y ? S(double(P(2).Y) - P(3).Y) : S(double(P(6).Y) - P(3).Y);
                below = S(row.n * be + d);
                break;
            }
            case Below::BeAndTailCut: below = S(row.n * be + S(double(P(6).Y) - P(3).Y)); break;
            case Below::RunToSeat: below = S(double(S(double(P(0).X) - P(7).X)) + row.n * off); break;
            }
        });
        if (sized)
            run([&] {
                drawing::Dimension2(dims, row.direction, row.point1, row.point2, offset, s.m_DimAbove, below,
                                    s.m_DimTextSize, row.flipArrows, row.flipText, row.flipSide);
            });
    }
}

// ---- the cut sketch ---------------------------------------------------------------------------

namespace {

bool HipOrLedger(int32_t type) { return type == 11 || type == 12; }

template <class T>
T& Need91(const std::shared_ptr<T>& object)
{
    if (!object)
        throw common::AppError(91);
    return *object;
}

} // namespace

void BayCutSketch(document::DocumentState& s, document::StepRunner& run, document::PanelFields& panel,
                  const CRezude& r, float ratio, const BayCutSketchStyle& style)
{
    Pencil pen(s, run);
    auto at = [](double x, double y) { return PointXY{S(x), S(y)}; };
    auto text = [&]() -> drawing::CTextFX& { return Need91(s.m_TextFX); };
    auto note = [&](int32_t align, const std::string& words, PointXY where) {
        pen.Step([&] { text().SetTextAlign(align); });
        pen.Step([&] { text().TextLine(words, where.X, where.Y); });
    };

    // The sketch's points by the screen's entry numbers; the screen keeps them in the point
    // table, the paper only its reference corner, in P8.
    std::array<PointXY, 26> k{};
    int corner = -1;
    auto keep = [&](int n, PointXY p) {
        k.at(static_cast<std::size_t>(n)) = p;
        if (style.screenEntries)
            pen.P(n) = p;
        else if (n == corner)
            pen.P(8) = p;
    };
    // A line by (dx, dy) from the last point, relative; then point n := its end.
    auto by = [&](double dx, double dy, int n = -1) {
        pen.Step([&] {
            pen.FX().DrawLine(S(dx), S(dy));
            if (n >= 0) {
                const drawing::SinglePoint p = pen.FX().GetLastPoint();
                keep(n, {p.X, p.Y});
            }
        });
    };
    auto line = [&](PointXY from, PointXY to, int n) {
        pen.Step([&] {
            pen.FX().DrawLine(from.X, from.Y, to.X, to.Y);
            const drawing::SinglePoint p = pen.FX().GetLastPoint();
            keep(n, {p.X, p.Y});
        });
    };
    auto move = [&](PointXY to, int n = -1) {
        pen.Step([&] {
            pen.FX().MoveToPoint(to.X, to.Y);
            if (n >= 0) {
                const drawing::SinglePoint p = pen.FX().GetLastPoint();
                keep(n, {p.X, p.Y});
            }
        });
    };

    int32_t type = 0;
    if (!pen.Step([&] { type = r.RezudeType(); }) || !HipOrLedger(type))
        return;
    const bool below = ratio < 1;
    const double D = s.m_DimTextSize, h = S(D / 2);
    const double x0 = pen.P(0).X, y0 = pen.P(0).Y, x2 = pen.P(2).X, y2 = pen.P(2).Y;

    // The bevel notes: the hip's half the bay angle, the ledger's the field's text as shown.
    // When the field cannot be read the hip's notes go without the angle and the ledger's
    // note is left out.
    std::string half;
    std::optional<std::string> ledger;
    if (type == 11)
        pen.Step([&] { half = BayHipBevelText(panel.FtBayAngle().Value()); });
    else
        pen.Step([&] { ledger = BayLedgerBevelText(panel.FtBayAngle().Text()); });

    // The strip's top line (below), or its right side (upright): 2 D from the drawing.
    double base = 0;
    if (!pen.Step([&] {
            drawing::CMetaFile& canvas = pen.Canvas();
            if (below) {
                base = S(double(canvas.MinY()) - 2 * D);
                return;
            }
            double room = 2 * D;
            if (style.clearOfNotes) {
                const double wide = type == 11 ? std::max(canvas.TextWidth(half + " bevel"),
                                                          canvas.TextWidth(half + " bevels"))
                                               : canvas.TextWidth(ledger.value_or(""));
                room = std::max(room, wide / 2);
            }
            base = S(double(canvas.MinX()) - room);
        }))
        return;

    if (type == 11 && below) {
        corner = 20;
        keep(18, at(x0 - h, base));
        line(k[18], at(x2 + h, base), 19);
        pen.Mode(1);
        by(-h, -h, 20);
        by(h, -h, 21);
        by(S(x0 - x2), 0, 22);
        by(-D, D, 23);
        pen.Mode(0);
        move(at(k[20].X - D, k[20].Y), 24);
        pen.Apply(style.dotted);
        pen.Mode(1);
        by(S(x0 - x2) + 2 * D, 0, 25);
        pen.Apply(style.outline);
        note(drawing::CTextFX::kRightBottom, half + " bevels", at(k[20].X - h, k[20].Y));
        note(drawing::CTextFX::kLeftBottom, half + " bevel", at(x0 + h, k[20].Y));
    } else if (type == 11) {
        corner = 20;
        keep(18, at(base, y2 + h));
        line(k[18], at(base, y0 + h), 19);
        pen.Mode(1);
        by(-D, -D, 20);
        by(0, -(double(S(y0 - y2)) - D), 21);
        by(h, -h, 22);
        by(h, h, 23);
        pen.Mode(0);
        move(at(k[20].X + h, k[20].Y + 3 * h), 24);
        pen.Apply(style.dotted);
        pen.Mode(1);
        by(0, -(double(S(y0 - y2)) + 2 * D), 25);
        pen.Apply(style.outline);
        note(drawing::CTextFX::kCentreBottom, half + " bevel", at(k[20].X, k[20].Y + 3 * h));
        note(drawing::CTextFX::kCentreTop, half + " bevels", at(k[20].X, y2 - D));
    } else if (below) {
        corner = 19;
        keep(18, at(x0, base));
        line(k[18], at(x2, base), 19);
        pen.Mode(1);
        by(D, -D, 20);
        by(double(S(x0 - x2)) - D, 0, 21);
        by(0, D);
        // The upper edge carried 2 D on beyond both ends, dotted.
        pen.Mode(0);
        move(at(k[19].X - 2 * D, k[19].Y), 22);
        pen.Apply(style.dotted);
        pen.Mode(1);
        by(2 * D, 0);
        pen.Mode(0);
        move(at(x0 + 2 * D, k[18].Y), 23);
        pen.Mode(1);
        by(-2 * D, 0);
        pen.Apply(style.outline);
        if (ledger)
            note(drawing::CTextFX::kRightBottom, *ledger, at(k[19].X - h, k[19].Y));
    } else {
        corner = 18;
        keep(20, at(base, y2 + D));
        line(k[20], at(base, y0), 21);
        pen.Mode(1);
        by(-D, 0, 18);
        by(0, -S(y0 - y2), 19);
        by(D, D);
        // The left edge carried D on beyond both ends, dotted.
        pen.Mode(0);
        move(at(k[18].X, k[18].Y + D), 23);
        pen.Apply(style.dotted);
        pen.Mode(1);
        by(0, -D);
        pen.Mode(0);
        move(at(k[19].X, y2));
        pen.Mode(1);
        by(0, -D, 22);
        pen.Apply(style.outline);
        if (ledger)
            note(drawing::CTextFX::kCentreTop, *ledger, at(k[19].X, y2 - D));
    }
}

std::string BayHipBevelText(double bayAngle)
{
    return common::NumberText(bayAngle / 2) + kDegreeSign;
}

std::string BayLedgerBevelText(const std::string& bayAngleText)
{
    return bayAngleText + kDegreeSign + " bevel";
}

} // namespace figures
