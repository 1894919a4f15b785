#include "figures/bay_rezude.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/cut_faults.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"

namespace figures {

using common::RezudeKind;
using common::RoofType;

namespace {

using common::single::S;

// Hands a shortened plumb cut to the member's setter.
void StorePlumbCut(CRezude& r, float value)
{
    switch (r.RezudeType()) {
    case Stored(RezudeKind::BayCommon): r.PlumbCut(value); break;
    case Stored(RezudeKind::BayHip): r.HipValPlumbCut(value); break;
    case Stored(RezudeKind::BayLedger): r.LedgerPlumbCut(value); break; // keeps nothing
    default: break;
    }
}

} // namespace

BayMember BayMemberOf(const document::DocumentState& state, const CRezude& r, float slope)
{
    switch (r.RezudeType()) {
    case Stored(RezudeKind::BayCommon):
        return {.runWithOverhang = r.m_AdjSpanWithOverhang,
                .run = r.AdjSpan(),
                .rise = r.m_Rise,
                .riseWithOverhang = r.m_RiseWithOverhang,
                .overhang = r.Overhang(),
                .unitRun = double(state.SlopeDenominator),
                .depth = r.Depth(),
                .drop = 0,
                .heel = r.Heel(),
                .plumbCut = r.PlumbCut(),
                .fasciaCut = r.m_FasciaCut,
                .slope = slope};
    case Stored(RezudeKind::BayHip):
        return {.runWithOverhang = r.m_AdjHipSpanWithOverhang,
                .run = r.AdjHipSpan(),
                .rise = r.m_HipRise,
                .riseWithOverhang = r.m_HipRiseWithOverhang,
                .overhang = r.HipValOverhang(),
                .unitRun = r.R37,
                .depth = r.HipValDepth(),
                .drop = r.HipDrop(),
                .heel = r.HipHeel(),
                .plumbCut = r.HipValPlumbCut(),
                .fasciaCut = r.m_HipValFasciaCut,
                .slope = r.HipValSlope()};
    case Stored(RezudeKind::BayLedger):
        return {.runWithOverhang = r.m_AdjLedgerSpanWithOverhang,
                .run = r.AdjLedgerSpan(),
                .rise = r.m_LedgerRise,
                .riseWithOverhang = r.m_LedgerRiseWithOverhang,
                .overhang = r.LedgerOverhang(),
                .unitRun = r.R36,
                .depth = r.RidgeDepth(),
                .drop = r.LedgerDrop(),
                .heel = r.LedgerHeel(),
                .plumbCut = r.LedgerPlumbCut(),
                .fasciaCut = r.m_LedgerFasciaCut,
                .slope = r.LedgerSlope()};
    default: return {};
    }
}

std::optional<float> BayTopEdgeAndTail(document::DocumentState& s, document::StepRunner& run, const CRezude& r,
                                       float slope, bool square, const BayEaveRules& rules)
{
    Pencil pen(s, run);
    const double sd = s.SlopeDenominator;

    pen.Step([&] {
        pen.FX().MoveToPoint(pen.U(BayMemberOf(s, r, slope).runWithOverhang), pen.U(r.m_RiseWithOverhang));
        pen.Store(0);
    });
    pen.Mode(1);
    pen.Step([&] {
        const BayMember m = BayMemberOf(s, r, slope);
        pen.FX().DrawLine(-pen.U(m.run), -pen.U(m.rise));
        pen.Store(1);
    });
    const bool fullTailHidden =
        square && pen.Condition([&] { return common::IsBayHipOrLedger(r.RezudeType()); });
    const bool colourHidden = fullTailHidden && rules.fullTail == BayFullTail::BackgroundColour;
    if (colourHidden)
        pen.Step([&] { pen.FX().SetPenColor(s.m_BackColor); });
    pen.Step([&] {
        const BayMember m = BayMemberOf(s, r, slope);
        float dx = 0, dy = 0;
        if (rules.tailStep == BayTailStep::MemberOwn) {
            dx = -pen.U(m.overhang);
            dy = -pen.U(S(double(m.riseWithOverhang) - m.rise));
        } else {
            dx = -pen.U(double(m.runWithOverhang) - m.run);
            dy = -pen.U(double(r.m_RiseWithOverhang) - r.m_Rise);
        }
        if (fullTailHidden && rules.fullTail == BayFullTail::Moved)
            pen.FX().MoveToPoint(dx, dy);
        else
            pen.FX().DrawLine(dx, dy);
        pen.Store(2);
    });
    if (colourHidden)
        pen.Step([&] { pen.FX().SetPenColor(s.m_linecolor); });

    if (!square) {
        // The plumb fascia cut, and the level cut under it towards the wall line, no longer
        // than the overhang.
        pen.Step([&] {
            pen.FX().DrawLine(0, -pen.U(BayMemberOf(s, r, slope).fasciaCut));
            pen.Store(3);
        });
        pen.Step([&] {
            const BayMember m = BayMemberOf(s, r, slope);
            float w = rules.levelCut == BayLevelCut::SlopeDenominatorOverMemberSlope
                          ? S(sd * S(double(m.plumbCut) - m.fasciaCut) / m.slope)
                          : S(m.unitRun * (double(m.plumbCut) - m.fasciaCut) / slope);
            if (w > m.overhang)
                w = m.overhang;
            pen.FX().DrawLine(pen.U(w), 0);
            pen.Store(4);
        });
        return std::nullopt;
    }

    pen.Mode(0);
    pen.MoveTo(2);
    const int32_t type = r.RezudeType();
    if (!common::IsBayHipOrLedger(type)) {
        if (type == RezudeKind::BayCommon || rules.squareCutOtherTypes) {
            // Square to the top edge, one Depth across, however far it reaches.
            pen.Step([&] {
                const CommonSquareCut cut = CommonCut(sd, slope, r.Depth());
                pen.FX().SetEntryMode(1);
                pen.FX().DrawLine(pen.U(cut.dx), pen.U(cut.dy));
                pen.Store(3);
            });
        }
        return std::nullopt;
    }

    SquareTail cut;
    ShortTail tail;
    const bool cutOk = pen.Step([&] {
        const BayMember m = BayMemberOf(s, r, slope);
        cut = SquareTailCut(TailInputOf(s, r, slope, m.unitRun, m.depth), rules.tail);
        tail = ShortenedTail(cut, m.drop, m.overhang, slope, m.unitRun);
    });
    if (!cutOk)
        return std::nullopt;
    pen.MoveTo(1);
    pen.Mode(1);
    pen.By(-pen.U(tail.run), -pen.U(tail.rise), 2);
    pen.Step([&] { pen.P(3) = CutEnd(pen.P(2), cut, s.scalefactor); });
    pen.Mode(0);
    pen.Between(2, 3);
    return cut.cutAngle;
}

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
        const BayMember m = BayMemberOf(state, rezude, slope);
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
            const BayMember m = BayMemberOf(state, rezude, slope);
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
            pen.FX().DrawLine(0, -pen.U(BayMemberOf(state, rezude, slope).plumbCut));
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
using dimension_rows::FlagCondition;
constexpr FlagCondition A = FlagCondition::Any, Y = FlagCondition::Yes, N = FlagCondition::No;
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
        [&] { return s.m_CurrentTab == 1 || (s.m_CurrentTab == 2 && s.RoofType == RoofType::DutchHip); });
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
            run([&] {
                // The heel's and the run's dimensions say why where the member cannot be cut so.
                dimension_rows::DrawRow(dims, s, row, offset, below, drawing::TextAside::Right,
                                        CutWhyOfElevationRow(s, r, row.name));
            });
    });
}

// ---- the cut sketch ---------------------------------------------------------------------------

namespace {

// Where the strip stands: D the text size, h half of it, (x0, y0) and (x2, y2) the member's
// P0 and P2, `base` the strip's top line (below) or its right side (upright).
struct SketchFrame {
    double D = 0, h = 0, x0 = 0, y0 = 0, x2 = 0, y2 = 0, base = 0;
};

// The sketch's drawing statements. Its points are kept by the screen's entry numbers; the
// screen keeps them in the point table, the paper only its reference corner, in P8.
class CutSketch {
public:
    CutSketch(document::DocumentState& s, document::StepRunner& run, const BayCutSketchStyle& style)
        : s_(s), pen_(s, run), style_(style)
    {
    }

    void HipBelow(const SketchFrame& f, const std::string& half);
    void HipUpright(const SketchFrame& f, const std::string& half);
    void LedgerBelow(const SketchFrame& f, const std::optional<std::string>& ledger);
    void LedgerUpright(const SketchFrame& f, const std::optional<std::string>& ledger);

private:
    static PointXY At(double x, double y) { return PointXY{S(x), S(y)}; }
    drawing::CTextFX& Text() { return common::Need(s_.m_TextFX); }
    // A note written at `where` with its TextAlign `align` (left, right or centre; top or
    // bottom), moved where it would cover a text already written (a member note, a dimension's
    // text) to the nearest free place by the one rule (NoteClearPlace).
    void Note(int32_t align, const std::string& words, PointXY where)
    {
        pen_.Step([&] { Text().SetTextAlign(align); });
        pen_.Step([&] {
            const PointXY at = ClearOfTexts(align, words, where);
            Text().TextLine(words, at.X, at.Y);
        });
    }
    PointXY ClearOfTexts(int32_t align, const std::string& words, PointXY where) const
    {
        const drawing::CMetaFile& canvas = pen_.Canvas();
        const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
        const double width = canvas.TextWidth(words), height = canvas.TextHeight(words);
        const int32_t across = align & 6; // 0 left, 2 right, 6 centre
        const double left = across == drawing::CTextFX::kRightTop    ? double(where.X) - width
                            : across == drawing::CTextFX::kCentreTop ? double(where.X) - width / 2
                                                                     : double(where.X);
        const bool bottom = (align & drawing::CTextFX::kLeftBottom) != 0;
        const double top = bottom ? double(where.Y) + up * height : double(where.Y);
        const NotePlace at = NoteClearPlace(canvas, words, left, top);
        return {S(double(where.X) + (double(at.x) - left)), S(double(where.Y) + (double(at.y) - top))};
    }
    void Keep(int n, PointXY p)
    {
        k_.at(static_cast<std::size_t>(n)) = p;
        if (style_.screenEntries)
            pen_.P(n) = p;
        else if (n == corner_)
            pen_.P(8) = p;
    }
    void KeepLast(int n)
    {
        const drawing::SinglePoint p = pen_.FX().GetLastPoint();
        Keep(n, {p.X, p.Y});
    }
    // A line by (dx, dy) from the last point, relative; then point n := its end.
    void By(double dx, double dy, int n = -1)
    {
        pen_.Step([&] {
            pen_.FX().DrawLine(S(dx), S(dy));
            if (n >= 0)
                KeepLast(n);
        });
    }
    void Line(PointXY from, PointXY to, int n)
    {
        pen_.Step([&] {
            pen_.FX().DrawLine(from.X, from.Y, to.X, to.Y);
            KeepLast(n);
        });
    }
    void Move(PointXY to, int n = -1)
    {
        pen_.Step([&] {
            pen_.FX().MoveToPoint(to.X, to.Y);
            if (n >= 0)
                KeepLast(n);
        });
    }

    document::DocumentState& s_;
    Pencil pen_;
    const BayCutSketchStyle& style_;
    std::array<PointXY, 26> k_{};
    int corner_ = -1;
};

void CutSketch::HipBelow(const SketchFrame& f, const std::string& half)
{
    corner_ = 20;
    Keep(18, At(f.x0 - f.h, f.base));
    Line(k_[18], At(f.x2 + f.h, f.base), 19);
    pen_.Mode(1);
    By(-f.h, -f.h, 20);
    By(f.h, -f.h, 21);
    By(S(f.x0 - f.x2), 0, 22);
    By(-f.D, f.D, 23);
    pen_.Mode(0);
    Move(At(k_[20].X - f.D, k_[20].Y), 24);
    pen_.Apply(style_.dotted);
    pen_.Mode(1);
    By(S(f.x0 - f.x2) + 2 * f.D, 0, 25);
    pen_.Apply(style_.outline);
    Note(drawing::CTextFX::kRightBottom, half + " bevels", At(k_[20].X - f.h, k_[20].Y));
    Note(drawing::CTextFX::kLeftBottom, half + " bevel", At(f.x0 + f.h, k_[20].Y));
}

void CutSketch::HipUpright(const SketchFrame& f, const std::string& half)
{
    corner_ = 20;
    Keep(18, At(f.base, f.y2 + f.h));
    Line(k_[18], At(f.base, f.y0 + f.h), 19);
    pen_.Mode(1);
    By(-f.D, -f.D, 20);
    By(0, -(double(S(f.y0 - f.y2)) - f.D), 21);
    By(f.h, -f.h, 22);
    By(f.h, f.h, 23);
    pen_.Mode(0);
    Move(At(k_[20].X + f.h, k_[20].Y + 3 * f.h), 24);
    pen_.Apply(style_.dotted);
    pen_.Mode(1);
    By(0, -(double(S(f.y0 - f.y2)) + 2 * f.D), 25);
    pen_.Apply(style_.outline);
    Note(drawing::CTextFX::kCentreBottom, half + " bevel", At(k_[20].X, k_[20].Y + 3 * f.h));
    Note(drawing::CTextFX::kCentreTop, half + " bevels", At(k_[20].X, f.y2 - f.D));
}

void CutSketch::LedgerBelow(const SketchFrame& f, const std::optional<std::string>& ledger)
{
    corner_ = 19;
    Keep(18, At(f.x0, f.base));
    Line(k_[18], At(f.x2, f.base), 19);
    pen_.Mode(1);
    By(f.D, -f.D, 20);
    By(double(S(f.x0 - f.x2)) - f.D, 0, 21);
    By(0, f.D);
    // The upper edge carried 2 D on beyond both ends, dotted.
    pen_.Mode(0);
    Move(At(k_[19].X - 2 * f.D, k_[19].Y), 22);
    pen_.Apply(style_.dotted);
    pen_.Mode(1);
    By(2 * f.D, 0);
    pen_.Mode(0);
    Move(At(f.x0 + 2 * f.D, k_[18].Y), 23);
    pen_.Mode(1);
    By(-2 * f.D, 0);
    pen_.Apply(style_.outline);
    if (ledger)
        Note(drawing::CTextFX::kRightBottom, *ledger, At(k_[19].X - f.h, k_[19].Y));
}

void CutSketch::LedgerUpright(const SketchFrame& f, const std::optional<std::string>& ledger)
{
    corner_ = 18;
    Keep(20, At(f.base, f.y2 + f.D));
    Line(k_[20], At(f.base, f.y0), 21);
    pen_.Mode(1);
    By(-f.D, 0, 18);
    By(0, -S(f.y0 - f.y2), 19);
    By(f.D, f.D);
    // The left edge carried D on beyond both ends, dotted.
    pen_.Mode(0);
    Move(At(k_[18].X, k_[18].Y + f.D), 23);
    pen_.Apply(style_.dotted);
    pen_.Mode(1);
    By(0, -f.D);
    pen_.Mode(0);
    Move(At(k_[19].X, f.y2));
    pen_.Mode(1);
    By(0, -f.D, 22);
    pen_.Apply(style_.outline);
    if (ledger)
        Note(drawing::CTextFX::kCentreTop, *ledger, At(k_[19].X, f.y2 - f.D));
}

} // namespace

void BayCutSketch(document::DocumentState& s, document::StepRunner& run, document::PanelFields& panel,
                  const CRezude& r, float ratio, const BayCutSketchStyle& style)
{
    Pencil pen(s, run);
    int32_t type = 0;
    if (!pen.Step([&] { type = r.RezudeType(); }) || !common::IsBayHipOrLedger(type))
        return;
    const bool below = ratio < 1;
    SketchFrame f;
    f.D = s.m_DimTextSize;
    f.h = S(f.D / 2);
    f.x0 = pen.P(0).X;
    f.y0 = pen.P(0).Y;
    f.x2 = pen.P(2).X;
    f.y2 = pen.P(2).Y;

    // The bevel notes: the hip's half the bay angle, the ledger's the field's text as shown.
    // When the field cannot be read the hip's notes go without the angle and the ledger's
    // note is left out.
    std::string half;
    std::optional<std::string> ledger;
    if (type == RezudeKind::BayHip)
        pen.Step([&] { half = BayHipBevelText(panel.FtBayAngle().Value()); });
    else
        pen.Step([&] { ledger = BayLedgerBevelText(panel.FtBayAngle().Text()); });

    // The strip's top line (below), or its right side (upright): 2 D from the drawing.
    if (!pen.Step([&] {
            drawing::CMetaFile& canvas = pen.Canvas();
            if (below) {
                f.base = S(double(canvas.MinY()) - 2 * f.D);
                return;
            }
            double room = 2 * f.D;
            if (style.clearOfNotes) {
                const double wide = type == RezudeKind::BayHip ? std::max(canvas.TextWidth(half + " bevel"),
                                                          canvas.TextWidth(half + " bevels"))
                                               : canvas.TextWidth(ledger.value_or(""));
                room = std::max(room, wide / 2);
            }
            f.base = S(double(canvas.MinX()) - room);
        }))
        return;

    CutSketch sketch(s, run, style);
    if (type == RezudeKind::BayHip && below)
        sketch.HipBelow(f, half);
    else if (type == RezudeKind::BayHip)
        sketch.HipUpright(f, half);
    else if (below)
        sketch.LedgerBelow(f, ledger);
    else
        sketch.LedgerUpright(f, ledger);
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
