#include "figures/dual_slope_section.h"

#include <cmath>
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
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/dimension_layout.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"

namespace figures {

using common::RezudeKind;

namespace {

using common::Need;

using common::single::S;

constexpr double kPi = 3.14159265358979;

// An entry a line or move ends at, and the copies taken of it.
struct Stored {
    int n;
    int copy1 = -1;
    int copy2 = -1;
};

// The entries of one rezude's drawing. The front runs from the ridge board down to the left
// (sigma -1), the rear down to the right (+1); each mirrors the other.
struct Side {
    float sigma;
    int top;        // top edge at the ridge board's face
    int wall;       // top edge over the wall line
    int tip;        // tail tip
    int cut;        // end of the first tail-cut line
    int level;      // end of the level cut (and of a shortened square cut)
    int seatLevel;  // foot of the dotted wall line
    int heelBottom; // foot of the heel cut
    Stored seatEnd;
    int ridgePlumb; // foot of the plumb cut at the ridge
    // Kneewall: top point, foot of its dotted line, end of its seat (and of the seat's second
    // drawing), foot of its heel cut.
    Stored kneewallTop, kneewallFoot, kneewallSeat, kneewallSeatAgain, kneewallHeel;
    bool front;
};

constexpr Side kFront{-1, 0, 1, 2, 3, 4, 5, 6, {7, 14}, 8, {27, 37}, {28, 38}, {29, 39}, {29, 39}, {30, 36}, true};
constexpr Side kRearScreen{
    1, 20, 21, 22, 23, 24, 25, 26, {27}, 28, {27, 47}, {28, 48}, {29, 49}, {29}, {30, 50, 35}, false};
constexpr Side kRearPaper{1, 20, 21, 22, 23, 24, 25, 26, {27}, 28, {27}, {28}, {29}, {29}, {30, 35}, false};

class Section {
public:
    Section(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float slope,
            const Side& side, const DualSlopeStyle& style)
        : s_(state), p_(state, run), R(rezude), slope_(slope), side_(side), style_(style)
    {
    }

    // From the top point at the ridge board, with the line object's last point on it, in
    // relative mode.
    void Draw();

private:
    document::PointXY& P(int n) const { return p_.P(n); }
    float U(double length) const { return p_.U(length); }
    void Keep(const Stored& e)
    {
        for (int copy : {e.copy1, e.copy2})
            if (copy >= 0)
                p_.Copy(copy, e.n);
    }
    void By(float dx, float dy, const Stored& e)
    {
        p_.By(dx, dy, e.n);
        Keep(e);
    }
    // A move to entry n, then relative mode.
    void From(int n)
    {
        p_.Mode(0);
        p_.MoveTo(n);
        p_.Mode(1);
    }
    bool Square() { return p_.Condition([&] { return s_.Checked(document::Mark::mnuSettingsSquareCut); }); }
    // Whether a seat laid from x towards the ridge passes `limit`.
    bool Passes(float x, float limit) const
    {
        return side_.sigma < 0 ? S(double(seat_) + x) > limit : S(double(x) - seat_) < limit;
    }
    void DottedPen()
    {
        if (style_.dottedWidth)
            p_.Apply({.width = *style_.dottedWidth});
        p_.Apply({.style = 2});
    }
    // The pen after each dotted line: colour, solid, width.
    void SolidPen()
    {
        p_.Apply({.color = style_.outlineColor});
        p_.Apply({.style = 0});
        if (style_.outlineWidth)
            p_.Apply({.width = *style_.outlineWidth});
    }
    // A seat cut from the last point (at x) towards the ridge, stopped at the ridge board's
    // face; relative mode.
    void SeatTowardsRidge(float x, const Stored& e);

    void TailCut();
    void Kneewall();

    document::DocumentState& s_;
    Pencil p_;
    const CRezude& R;
    const float slope_;
    const Side& side_;
    const DualSlopeStyle& style_;
    float seat_ = 0;
};

void Section::Draw()
{
    const Side& e = side_;
    const float sg = e.sigma;
    p_.By(sg * U(R.AdjSpan()), -U(R.m_Rise), e.wall);
    p_.By(sg * U(S(double(R.m_AdjSpanWithOverhang) - R.AdjSpan())), -U(S(double(R.m_RiseWithOverhang) - R.m_Rise)),
          e.tip);
    TailCut();

    // The wall line, dotted, down to the seat level.
    p_.Mode(0);
    p_.MoveTo(e.wall);
    DottedPen();
    p_.Mode(1);
    p_.By(0, -U(R.Heel()), e.seatLevel);

    // The heel cut, down to the underside, or to a tail cut that ends on the wall line.
    SolidPen();
    if (p_.Condition([&] {
            return S(double(P(e.wall).Y) - U(R.PlumbCut())) < P(e.cut).Y &&
                   (!(e.front && style_.frontHeelNeedsCommon) || R.RezudeType() == RezudeKind::Common);
        })) {
        p_.Mode(0);
        p_.Line(P(e.seatLevel), P(e.level), e.heelBottom);
    } else {
        p_.Mode(1);
        p_.By(0, -U(S(double(R.PlumbCut()) - R.Heel())), e.heelBottom);
    }

    // The underside of the tail.
    p_.Mode(0);
    p_.Between(Square() ? e.cut : e.level, e.heelBottom);

    p_.Step([&] { seat_ = U(R.Seat()); });
    const bool kneewall = p_.Condition([&] { return R.Kneewall() > 0; });
    if (kneewall) {
        Kneewall();
    } else {
        From(e.seatLevel);
        SeatTowardsRidge(P(e.seatLevel).X, e.seatEnd);
    }

    From(e.top);
    p_.By(0, -U(R.PlumbCut()), e.ridgePlumb);

    // The underside: from the ridge to the kneewall's seat, from its heel to the wall seat.
    p_.Mode(0);
    if (kneewall) {
        p_.Between(e.kneewallSeat.n, e.ridgePlumb);
        p_.Between(e.kneewallHeel.n, e.seatEnd.n);
    } else {
        p_.Between(e.ridgePlumb, e.seatEnd.n);
    }
}

void Section::SeatTowardsRidge(float x, const Stored& e)
{
    const float ridge = P(side_.top).X;
    if (p_.Condition([&] { return Passes(x, ridge); }))
        By(S(double(ridge) - x), 0, e);
    else
        By(-side_.sigma * seat_, 0, e);
}

// Square to the rezude (stopped at the wall line when its foot would pass it), or a plumb
// fascia cut with a level cut below it for both the plumb and the level fascia.
void Section::TailCut()
{
    const Side& e = side_;
    if (Square()) {
        p_.Mode(0);
        p_.MoveTo(e.tip);
        float theta = 0, dx = 0, dy = 0;
        p_.Step([&] {
            theta = S(std::atan(double(s_.SlopeDenominator) / slope_));
            const double angle = e.sigma < 0 ? -double(theta) : double(theta) + kPi;
            engine::AngleDistance(angle, R.Depth(), dx, dy);
        });
        p_.Mode(1);
        if (p_.Condition([&] { return std::fabs(dx) > R.Overhang(); })) {
            float h = 0;
            p_.Step([&] { h = S(double(R.Overhang()) * std::tan(double(theta))); });
            By(-e.sigma * U(R.Overhang()), -U(h), {e.cut, e.level});
        } else {
            p_.By(U(dx), U(dy), e.cut);
        }
        return;
    }
    p_.By(0, -U(R.m_FasciaCut), e.cut);
    float L = 0;
    p_.Step([&] {
        // From a fascia cut as deep as the rezude there is no level cut, whatever the slope
        // (a flat rezude would otherwise give 0 / 0).
        const float below = S(double(R.PlumbCut()) - R.m_FasciaCut);
        L = below == 0 ? 0 : S(double(s_.SlopeDenominator) * below / slope_);
        if (L > R.Overhang())
            L = R.Overhang();
    });
    p_.By(-e.sigma * U(L), 0, e.level);
}

// The birdsmouth over the kneewall, and the wall seat that may run to its heel.
void Section::Kneewall()
{
    const Side& e = side_;
    const int foot = e.kneewallFoot.n, heel = e.kneewallHeel.n;
    p_.Mode(0);
    p_.MoveTo(e.top);
    DottedPen();
    p_.Mode(1);
    p_.Move({e.sigma * U(S(double(R.AdjSpan()) - R.Kneewall())), -U(S(double(R.m_Rise) - R.KneewallRise()))},
            e.kneewallTop.n);
    Keep(e.kneewallTop);
    By(0, -U(R.CommonHeel()), e.kneewallFoot);
    SolidPen();
    SeatTowardsRidge(P(foot).X, e.kneewallSeat);

    // Its heel cut ends on the wall's seat level when the kneewall stands within one seat
    // of the wall.
    From(foot);
    if (p_.Condition([&] { return Passes(P(e.seatLevel).X, P(foot).X); })) {
        p_.Mode(0);
        p_.Line(P(foot), {P(foot).X, P(e.seatLevel).Y}, heel);
        Keep(e.kneewallHeel);
    } else {
        By(0, -U(S(double(R.PlumbCut()) - R.Heel())), e.kneewallHeel);
    }

    if (style_.kneewallSeatTwice) {
        From(foot);
        SeatTowardsRidge(P(foot).X, e.kneewallSeatAgain);
    }

    From(e.seatLevel);
    if (p_.Condition([&] { return Passes(P(e.seatLevel).X, P(heel).X); })) {
        p_.Mode(0);
        p_.Line(P(e.seatLevel), P(heel), e.seatEnd.n);
        Keep(e.seatEnd);
    } else {
        SeatTowardsRidge(P(e.seatLevel).X, e.seatEnd);
    }
}

} // namespace

void DualSlopeSection(document::DocumentState& s, document::StepRunner& run, const CRezude& front,
                      const CRezude& rear, float frontSlope, float rearSlope, const DualSlopeStyle& style)
{
    Pencil p(s, run);
    p.Move({0, p.U(front.m_RiseWithOverhang)}, 0);
    p.Mode(1);
    Section(s, run, front, frontSlope, kFront, style).Draw();

    // The ridge board, from the front rezude's top point.
    p.Mode(0);
    p.MoveTo(0);
    p.Mode(1);
    p.By(0, -p.U(front.RidgeDepth()), 18);
    p.By(p.U(front.RidgeThickness()), 0, 19);
    p.By(0, p.U(front.RidgeDepth()));
    p.By(-p.U(front.RidgeThickness()), 0);

    // The rear rezude from the board's far face.
    p.Mode(0);
    p.Step([&] {
        p.P(34) = {S(double(p.P(0).X) + double(front.RidgeThickness()) * 0.5 * s.scalefactor), p.P(18).Y};
    });
    p.Step([&] { p.P(20) = {S(double(p.P(0).X) + p.U(rear.RidgeThickness())), p.FX().GetLastPoint().Y}; });
    p.MoveTo(20);
    p.Mode(1);
    Section(s, run, rear, rearSlope, style.rearKneewallCopies ? kRearScreen : kRearPaper, style).Draw();
}

void DualSlopeDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                         const CRezude& front, const CRezude& rear, FrontRunOrder order)
{
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    const float off = s.m_DimOffset, above = s.m_DimAbove, below = s.m_DimBelow, text = s.m_DimTextSize;
    auto dimension = [&](int32_t direction, int16_t p1, int16_t p2, float dimBelow, int16_t arrows, int32_t flipText,
                         int16_t flipSide, drawing::TextAside aside = drawing::TextAside::Right) {
        run([&] {
            drawing::Dimension2(dims, direction, p1, p2, off, above, dimBelow, text, arrows, flipText, flipSide,
                                std::nullopt, aside);
        });
    };

    // The difference of the wall heights, when the seat levels differ.
    if (run.Condition([&] { return std::fabs(double(P(14).Y) - P(25).Y) > 0; })) {
        bool fits = false;
        bool lower = false;
        if (run([&] {
                // The text the dimension writes: its length over scalefactor.
                const float d = S(std::fabs(double(P(14).Y) - P(27).Y));
                const std::string label = s.MzrConverter1.Inch2Mezur(double(d) / s.scalefactor);
                fits = Need(s.m_MetaFile).TextWidth(label) < d;
                lower = front.m_Rise <= rear.m_Rise;
            })) {
            const int16_t arrows = fits ? 0 : 1;
            const int32_t flipText = lower ? (fits ? 0 : 3) : (fits ? 1 : 2);
            const int16_t flipSide = lower ? 1 : (fits ? 0 : 2);
            dimension(drawing::kDimVertical, 27, 14, -below, arrows, flipText, flipSide);
        }
    }

    // The runs on one base line, under the lower heel-cut foot.
    bool frontLower = false;
    float yb = 0;
    run([&] {
        frontLower = !(P(6).Y >= P(26).Y);
        yb = frontLower ? P(6).Y : P(26).Y;
        P(9) = {P(6).X, yb};
        P(12) = {P(36).X, yb};
        P(15) = {P(34).X, yb};
        P(16) = {P(35).X, yb};
        P(17) = {P(26).X, yb};
    });
    const float full = S(4.5 * below), knee = S(1.5 * below);
    // The two runs share their line, the rear's right of the front's. The front's text, too
    // wide for its arrows, moves right beside them, into the rear's span; where it would
    // stand on the rear's text (short runs against the texts, as on a drawing made tall by a
    // steep rear) it moves as far left instead, past the front's heel, where nothing stands
    // on that line. `frontMeetsRear`: whether the front's text between 9 and `frontFrom`,
    // beside its arrows, would stand on the rear's between `rearFrom` and 17.
    auto frontMeetsRear = [&](int16_t frontFrom, int16_t rearFrom) {
        bool meets = false;
        run([&] {
            const DimensionText frontText = HorizontalDimensionText(s, frontFrom, 9),
                                rearText = HorizontalDimensionText(s, 17, rearFrom);
            meets = frontText.pushed && frontText.span.right + text / 4.0 > rearText.span.left &&
                    rearText.span.right + text / 4.0 > frontText.span.left;
        });
        return meets;
    };
    const drawing::TextAside frontAside = frontMeetsRear(15, 15) ? drawing::TextAside::Left : drawing::TextAside::Right;
    // A kneewall counts only when positive, as the section draws it only then: its run would
    // otherwise measure entries this drawing did not write.
    const bool frontKneewall = run.Condition([&] { return front.Kneewall() > 0; });
    const bool rearKneewall = run.Condition([&] { return rear.Kneewall() > 0; });
    // The kneewalls' runs share a line of their own; where the front's text beside its arrows
    // would stand on the rear's (short kneewall runs against the texts), the rear's run moves
    // to a line of its own under the runs' line, as far from it as the runs' line is from the
    // kneewalls'.
    const float rearKnee =
        frontKneewall && rearKneewall && frontMeetsRear(12, 16) ? S(2.0 * double(full) - knee) : knee;
    // Dimension2 grows entry 12 by a text it moves right (the extent it keeps): the front
    // kneewall's foot is set there again before its run is measured, and after the runs, for
    // the export that measures it again.
    auto frontKneewallFoot = [&] { run([&] { P(12) = {P(36).X, yb}; }); };
    auto frontKneewallRun = [&] {
        frontKneewallFoot();
        dimension(drawing::kDimHorizontal, 12, 9, knee, 0, 1, 0);
    };
    if (frontKneewall && order == FrontRunOrder::LowerFootKneewallFirst && frontLower) {
        frontKneewallRun();
        dimension(drawing::kDimHorizontal, 15, 9, full, 0, 1, 0, frontAside);
    } else {
        dimension(drawing::kDimHorizontal, 15, 9, full, 0, 1, 0, frontAside);
        if (frontKneewall)
            frontKneewallRun();
    }
    dimension(drawing::kDimHorizontal, 17, 15, full, 0, 1, 0);
    if (rearKneewall)
        dimension(drawing::kDimHorizontal, 17, 16, rearKnee, 0, 1, 0);
    if (frontKneewall)
        frontKneewallFoot();
}

std::string DualSlopeNoteText(const document::DocumentState& s, const CRezude& r)
{
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return r.Pitch();
    return DegreesText(r.degrees());
}

void DualSlopeNotes(document::DocumentState& s, document::StepRunner& run, const CRezude& front, const CRezude& rear,
                    float frontSlope, float rearSlope)
{
    auto textFX = [&]() -> drawing::CTextFX& { return Need(s.m_TextFX); };
    auto canvas = [&]() -> drawing::CMetaFile& { return Need(s.m_MetaFile); };
    const int32_t height = common::ToInt32(S(double(s.pointheight) * 360));
    std::string note;
    run([&] { note = DualSlopeNoteText(s, front); });
    run([&] {
        textFX().SetTextAlign(frontSlope < 2 || rearSlope < 2 ? drawing::CTextFX::kLeftBottom
                                                              : drawing::CTextFX::kLeftTop);
    });
    run([&] { textFX().SetFontBold(true); });
    run([&] { textFX().SetFontHeight(height); });
    // Each note keeps its place unless it would cover a text written before it (a dimension's
    // by the top, or the front's note on a drawing narrower than both): then it stands right
    // of that text.
    run([&] {
        drawing::CMetaFile& c = canvas();
        const bool hangs = !(frontSlope < 2 || rearSlope < 2);
        textFX().TextLine(note, NoteClearX(c, note, true, hangs, c.MinX(), c.MaxY(), s.m_DimOffset), c.MaxY());
    });
    run([&] { note = DualSlopeNoteText(s, rear); });
    run([&] { textFX().SetTextAlign(drawing::CTextFX::kLeftTop); });
    run([&] { textFX().SetFontBold(true); });
    run([&] { textFX().SetFontHeight(height); });
    run([&] {
        drawing::CMetaFile& c = canvas();
        const double x = double(c.MaxX()) - c.TextWidth(note);
        textFX().TextLine(note, NoteClearX(c, note, true, true, x, c.MaxY(), s.m_DimOffset), c.MaxY());
    });
}

} // namespace figures
