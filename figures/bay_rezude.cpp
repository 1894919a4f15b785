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
using dimension_rows::Act;
using dimension_rows::Row;
constexpr dimension_rows::Need A = dimension_rows::Need::Any, Y = dimension_rows::Need::Yes,
                               N = dimension_rows::Need::No;
constexpr Act D = Act::Dimension;
constexpr dimension_rows::DxfText L = dimension_rows::DxfText::OnLine, B = dimension_rows::DxfText::Beside;

// DimBelow of a row from Be (m_DimBelow), Off (m_DimOffset) and the point table.
enum Below : int8_t {
    kBe,           // n x Be
    kBeAndTail,    // n x Be + d; d = P2.Y - P3.Y when P2.Y < P6.Y, else P6.Y - P3.Y
    kBeAndTailCut, // n x Be + (P6.Y - P3.Y)
    kRunToSeat,    // (P0.X - P7.X) + n x Off; the heel's, whose DimOffset is 2 Off + Off / slope
};

// In drawing order; flags by dimension_rows::ElevationFlag, the overall rise on the tab that
// shows the common.
// clang-format off
constexpr Row kDiagramRows[] = {
    // name            O  SQ P5 rise  dir p1  p2  below          n  arrows text side dxf
    {"wall line",  D, {Y, A, A, A}, 1,  1,  0, kBe,           1, 0, 0, 0, L}, // wall line to ridge end
    {"tail end",   D, {Y, A, A, A}, 1,  2,  0, kBe,           5, 0, 0, 0, L}, // tail end to ridge end
    {"top edge",   D, {N, A, A, A}, 1,  2,  0, kBe,           1, 0, 0, 0, L}, // the same, no overhang
    {"fascia",     D, {A, N, A, A}, 3,  3,  2, kBe,           4, 1, 3, 0, B}, // the fascia cut's height
    {"square run", D, {A, Y, A, A}, 2,  6,  2, kBeAndTail,    3, 0, 1, 1, L}, // square-cut tail's run
    {"overhang",   D, {Y, N, A, A}, 2,  6,  3, kBe,           3, 0, 1, 1, L}, // run to the fascia cut
    {"heel seat",  D, {A, A, Y, A}, 3,  1,  5, kRunToSeat,    8, 1, 2, 0, B}, // the heel
    {"heel",       D, {A, A, N, A}, 3,  1,  7, kRunToSeat,   -8, 1, 2, 0, B}, // the heel
    {"ridge end",  D, {A, A, A, A}, 3,  0,  7, kBe,           3, 0, 1, 0, L}, // ridge end above the seat
    {"run",        D, {A, A, A, A}, 2,  8,  6, kBeAndTailCut, 3, 0, 1, 1, L}, // ridge cut to wall line
    {"P14", Act::Set, {A, A, A, A}, 0, 14,  0, kBe,           0, 0, 0, 0, L},
    {"rise",       D, {A, A, A, Y}, 3,  2, 14, kBe,           4, 0, 0, 1, L}, // overall rise
};

constexpr Row kSheetRows[] = {
    // name            O  SQ P5 rise  dir p1  p2  below          n  arrows text side dxf
    {"wall line",  D, {Y, A, A, A}, 1,  1,  0, kBe,           2, 0, 0, 0, L}, // wall line to ridge end
    {"tail end",   D, {Y, A, A, A}, 1,  2,  0, kBe,           6, 0, 0, 0, L}, // tail end to ridge end
    {"top edge",   D, {N, A, A, A}, 1,  2,  0, kBe,           1, 0, 0, 0, L}, // the same, no overhang
    {"fascia",     D, {A, N, A, A}, 3,  3,  2, kBe,           4, 1, 3, 0, B}, // the fascia cut's height
    {"square run", D, {A, Y, A, A}, 2,  6,  2, kBeAndTail,    3, 0, 1, 1, L}, // square-cut tail's run
    {"overhang",   D, {Y, N, A, A}, 2,  6,  3, kBe,           3, 0, 1, 1, L}, // run to the fascia cut
    {"heel",       D, {A, A, A, A}, 3,  1,  7, kRunToSeat,   -8, 1, 2, 0, B}, // the heel
    {"ridge end",  D, {A, A, A, A}, 3,  0,  7, kBe,           3, 0, 1, 0, L}, // ridge end above the seat
    {"run",        D, {A, A, A, A}, 2,  8,  6, kBeAndTailCut, 3, 0, 1, 1, L}, // ridge cut to wall line
    {"P14", Act::Set, {A, A, A, A}, 0, 14,  0, kBe,           0, 0, 0, 0, L},
    {"rise",       D, {A, A, A, Y}, 3,  2, 14, kBe,           4, 0, 0, 1, L}, // overall rise
};
// clang-format on

} // namespace

std::span<const dimension_rows::Row> BayDimensionRows(BayDimensionTable table)
{
    if (table == BayDimensionTable::Diagram)
        return kDiagramRows;
    return kSheetRows;
}

void BayRezudeDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                         const CRezude& r, float slope, BayDimensionTable table)
{
    auto P = [&](int n) -> PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    // The overhang is the common's for every member; the tab alone tells a common's view.
    const dimension_rows::Walk walk = dimension_rows::ElevationWalk(
        s, run, BayDimensionRows(table), [&] { return r.Overhang() > 0; },
        [&] { return s.m_CurrentTab == 1 || (s.m_CurrentTab == 2 && s.RoofType == 8); });
    auto set = [&](const Row& row) { run([&] { dimension_rows::StoreSetPoint(s, row); }); };
    dimension_rows::ForEachRow(walk, set, [&](const Row& row, int) {
        float offset = 0, below = 0;
        const bool sized = run([&] {
            const double be = s.m_DimBelow, off = s.m_DimOffset;
            offset = row.below == kRunToSeat ? S(2.0 * off + S(off / slope)) : s.m_DimOffset;
            switch (row.below) {
            case kBe: below = S(row.n * be); break;
            case kBeAndTail: {
                const float d = P(2).Y < P(6).Y ? S(double(P(2).Y) - P(3).Y) : S(double(P(6).Y) - P(3).Y);
                below = S(row.n * be + d);
                break;
            }
            case kBeAndTailCut: below = S(row.n * be + S(double(P(6).Y) - P(3).Y)); break;
            case kRunToSeat: below = S(double(S(double(P(0).X) - P(7).X)) + row.n * off); break;
            default: break;
            }
        });
        if (sized)
            run([&] { dimension_rows::DrawRow(dims, s, row, offset, below); });
    });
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
