#include "views/draw_saltbox.h"

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/pen_trace.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

float S(double v) { return common::ToSingle(v); }

constexpr double kPi = 3.14159265358979;

constexpr FrameRow kRow{
    .name = "DrawSaltbox",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
    .penOrder = PenOrder::ColourModeWidth,
    .sizes = {.offset = Times(100), .above = Times(120), .below = kSameAsAbove, .text = Times(220)},
    .textAlign = 24,
    .clearAtClose = Box::Picture1,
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
    figures::Entries seatEnd;
    int ridgePlumb; // foot of the plumb cut at the ridge
    // Kneewall: top point, foot of its dotted line, end of its seat, foot of its heel cut;
    // the seat's second drawing stores only kneewallSeatAgain.
    figures::Entries kneewallTop, kneewallFoot, kneewallSeat, kneewallSeatAgain, kneewallHeel;
};

constexpr Side kFront{-1, 0, 1, 2, 3, 4, 5, 6, {7, 14}, 8, {27, 37}, {28, 38}, {29, 39}, {29, 39}, {30, 36}};
constexpr Side kRear{1, 20, 21, 22, 23, 24, 25, 26, {27}, 28, {27, 47}, {28, 48}, {29, 49}, {29}, {30, 50, 35}};

class Section {
public:
    Section(ViewRun& v, const CRezude& rezude, float slope, const Side& side)
        : v_(v), t_(v.state, v.run), R(rezude), slope_(slope), side_(side)
    {
    }

    // From the top point at the ridge board, with the line object's last point on it.
    void Draw();

private:
    document::PointXY& P(int n) const { return t_.P(n); }
    float U(double length) const { return t_.U(length); }
    // Whether a seat of length s laid from x towards the ridge passes `limit`.
    bool Passes(float x, float limit) const
    {
        return side_.sigma < 0 ? S(double(seat_) + x) > limit : S(double(x) - seat_) < limit;
    }
    // PenColor m_linecolor, then DrawStyle solid: the pen after each dotted line.
    void SolidOutlinePen()
    {
        t_.Apply({.color = v_.state.m_linecolor});
        t_.Apply({.style = 0});
    }
    // A seat cut from the last point towards the ridge, stopped at the ridge board's face.
    void SeatTowardsRidge(float from, const figures::Entries& entries);

    void TailCut();
    void Kneewall();

    ViewRun& v_;
    figures::PenTrace t_;
    const CRezude& R;
    const float slope_;
    const Side& side_;
    float seat_ = 0;
};

void Section::Draw()
{
    const Side& e = side_;
    const float sg = e.sigma;
    t_.LineBy(sg * U(R.AdjSpan()), -U(R.m_Rise), {e.wall});
    t_.LineBy(sg * U(S(double(R.m_AdjSpanWithOverhang) - R.AdjSpan())),
              -U(S(double(R.m_RiseWithOverhang) - R.m_Rise)), {e.tip});
    TailCut();

    // The wall line, dotted, down to the seat level.
    t_.MoveToEntry(e.wall);
    t_.Apply({.style = 2});
    t_.LineBy(0, -U(R.Heel()), {e.seatLevel});

    // The heel cut, down to the underside, or to a tail cut that ends on the wall line.
    SolidOutlinePen();
    if (t_.Condition([&] { return S(double(P(e.wall).Y) - U(R.PlumbCut())) < P(e.cut).Y; }))
        t_.Line(e.seatLevel, e.level, {e.heelBottom});
    else
        t_.LineBy(0, -U(S(double(R.PlumbCut()) - R.Heel())), {e.heelBottom});

    // The underside of the tail.
    if (t_.Condition([&] { return v_.state.Checked(document::Mark::mnuSettingsSquareCut); }))
        t_.Line(e.cut, e.heelBottom);
    else
        t_.Line(e.level, e.heelBottom);

    t_.Step([&] { seat_ = U(R.Seat()); });
    const bool kneewall = t_.Condition([&] { return R.Kneewall() > 0; });
    if (kneewall) {
        Kneewall();
    } else {
        t_.MoveToEntry(e.seatLevel);
        SeatTowardsRidge(P(e.seatLevel).X, e.seatEnd);
    }

    t_.MoveToEntry(e.top);
    t_.LineBy(0, -U(R.PlumbCut()), {e.ridgePlumb});

    // The underside: from the ridge to the kneewall's seat, from its heel to the wall seat.
    if (kneewall) {
        t_.Line(*e.kneewallSeat.begin(), e.ridgePlumb);
        t_.Line(*e.kneewallHeel.begin(), *e.seatEnd.begin());
    } else {
        t_.Line(e.ridgePlumb, *e.seatEnd.begin());
    }
}

void Section::SeatTowardsRidge(float from, const figures::Entries& entries)
{
    const float ridge = P(side_.top).X;
    if (t_.Condition([&] { return Passes(from, ridge); }))
        t_.LineBy(S(double(ridge) - from), 0, entries);
    else
        t_.LineBy(-side_.sigma * seat_, 0, entries);
}

// Square to the rezude (stopped at the wall line when its foot would pass it), or a plumb
// fascia cut with a level cut below it for both the plumb and the level fascia.
void Section::TailCut()
{
    const Side& e = side_;
    if (t_.Condition([&] { return v_.state.Checked(document::Mark::mnuSettingsSquareCut); })) {
        t_.MoveToEntry(e.tip);
        float theta = 0, dx = 0, dy = 0;
        t_.Step([&] {
            theta = S(std::atan(double(v_.state.SlopeDenominator) / slope_));
            const double angle = e.sigma < 0 ? -double(theta) : double(theta) + kPi;
            engine::AngleDistance(angle, R.Depth(), dx, dy);
        });
        if (t_.Condition([&] { return std::fabs(dx) > R.Overhang(); })) {
            float h = 0;
            t_.Step([&] { h = S(double(R.Overhang()) * std::tan(double(theta))); });
            t_.LineBy(-e.sigma * U(R.Overhang()), -U(h), {e.cut, e.level});
        } else {
            t_.LineBy(U(dx), U(dy), {e.cut});
        }
        return;
    }
    t_.LineBy(0, -U(R.m_FasciaCut), {e.cut});
    float L = 0;
    t_.Step([&] {
        // From a fascia cut as deep as the rezude there is no level cut, whatever the slope
        // (a flat rezude would otherwise give 0 / 0).
        const float below = S(double(R.PlumbCut()) - R.m_FasciaCut);
        L = below == 0 ? 0 : S(double(v_.state.SlopeDenominator) * below / slope_);
        if (L > R.Overhang())
            L = R.Overhang();
    });
    t_.LineBy(-e.sigma * U(L), 0, {e.level});
}

// The birdsmouth over the kneewall, and the wall seat that may run to its heel.
void Section::Kneewall()
{
    const Side& e = side_;
    const int foot = *e.kneewallFoot.begin(), heel = *e.kneewallHeel.begin();
    t_.MoveToEntry(e.top);
    t_.Apply({.style = 2});
    t_.MoveBy(e.sigma * U(S(double(R.AdjSpan()) - R.Kneewall())), -U(S(double(R.m_Rise) - R.KneewallRise())),
              e.kneewallTop);
    t_.LineBy(0, -U(R.CommonHeel()), e.kneewallFoot);
    SolidOutlinePen();
    SeatTowardsRidge(P(foot).X, e.kneewallSeat);

    // Its heel cut ends on the wall's seat level when the kneewall stands within one seat
    // of the wall.
    t_.MoveToEntry(foot);
    if (t_.Condition([&] { return Passes(P(e.seatLevel).X, P(foot).X); }))
        t_.LineTo(P(foot).X, P(e.seatLevel).Y, e.kneewallHeel);
    else
        t_.LineBy(0, -U(S(double(R.PlumbCut()) - R.Heel())), e.kneewallHeel);

    t_.MoveToEntry(foot);
    SeatTowardsRidge(P(foot).X, e.kneewallSeatAgain);

    t_.MoveToEntry(e.seatLevel);
    if (t_.Condition([&] { return Passes(P(e.seatLevel).X, P(heel).X); }))
        t_.Line(e.seatLevel, heel, e.seatEnd);
    else
        SeatTowardsRidge(P(e.seatLevel).X, e.seatEnd);
}

// The slope title of a rezude: its pitch with rise over run, else its degrees and "º".
std::string Title(const document::DocumentState& s, const CRezude& r)
{
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return r.Pitch();
    return common::GeneralNumber(r.degrees(), common::kSingleDigits, common::UserDecimalMark()) +
           figures::kDegreeSign;
}

} // namespace

void DrawSaltbox(document::Document& doc, CRezude& front, CRezude& rear)
{
    float frontSlope = 0, rearSlope = 0;
    DrawView(
        doc, kRow,
        {
            .prepare =
                [&](ViewRun& v) {
                    v.run([&] { frontSlope = front.Slope(); });
                    v.run([&] { rearSlope = rear.Slope(); });
                },
            .outline =
                [&](ViewRun& v) {
                    document::DocumentState& s = v.state;
                    figures::PenTrace t(s, v.run);
                    t.MoveTo(0, t.U(front.m_RiseWithOverhang), {0});
                    Section(v, front, frontSlope, kFront).Draw();

                    // The ridge board, from the front rezude's top point.
                    t.MoveToEntry(0);
                    t.LineBy(0, -t.U(front.RidgeDepth()), {18});
                    t.LineBy(t.U(front.RidgeThickness()), 0, {19});
                    t.LineBy(0, t.U(front.RidgeDepth()));
                    t.LineBy(-t.U(front.RidgeThickness()), 0);

                    // The rear rezude from the board's far face.
                    t.Mode(0);
                    t.Step([&] { t.P(34) = {S(double(t.P(0).X) + double(front.RidgeThickness()) * 0.5 * s.scalefactor), t.P(18).Y}; });
                    t.Step([&] { t.P(20) = {S(double(t.P(0).X) + t.U(rear.RidgeThickness())), t.FX().GetLastPoint().Y}; });
                    t.MoveToEntry(20);
                    Section(v, rear, rearSlope, kRear).Draw();
                },
            .annotations =
                [&](ViewRun& v) {
                    document::DocumentState& s = v.state;
                    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
                    const float off = s.m_DimOffset, above = s.m_DimAbove, below = s.m_DimBelow, text = s.m_DimTextSize;

                    // The difference of the wall heights, when the seat levels differ.
                    if (v.run.Condition([&] { return std::fabs(double(P(14).Y) - P(25).Y) > 0; })) {
                        bool fits = false;
                        bool lower = false;
                        if (v.run([&] {
                                const float d = S(std::fabs(double(P(14).Y) - P(27).Y));
                                const std::string label = s.MzrConverter1.Inch2Mezur(double(d) / s.scalefactor);
                                fits = v.Canvas().TextWidth(label) < d;
                                lower = front.m_Rise <= rear.m_Rise;
                            })) {
                            const int16_t arrows = fits ? 0 : 1;
                            const int32_t flipText = lower ? (fits ? 0 : 3) : (fits ? 1 : 2);
                            const int16_t flipSide = lower ? 1 : (fits ? 0 : 2);
                            v.Dimension(drawing::kDimVertical, 27, 14, off, above, -below, text, arrows, flipText,
                                        flipSide);
                        }
                    }

                    // The runs on one base line, under the lower heel-cut foot.
                    v.run([&] {
                        const float yb = P(6).Y >= P(26).Y ? P(26).Y : P(6).Y;
                        P(9) = {P(6).X, yb};
                        P(12) = {P(36).X, yb};
                        P(15) = {P(34).X, yb};
                        P(16) = {P(35).X, yb};
                        P(17) = {P(26).X, yb};
                    });
                    const float full = S(4.5 * below), knee = S(1.5 * below);
                    // A kneewall counts only when positive, as the outline draws it only then:
                    // its run would otherwise measure entries this drawing did not write.
                    v.Dimension(drawing::kDimHorizontal, 15, 9, off, above, full, text, 0, 1, 0);
                    if (v.run.Condition([&] { return front.Kneewall() > 0; }))
                        v.Dimension(drawing::kDimHorizontal, 12, 9, off, above, knee, text, 0, 1, 0);
                    v.Dimension(drawing::kDimHorizontal, 17, 15, off, above, full, text, 0, 1, 0);
                    if (v.run.Condition([&] { return rear.Kneewall() > 0; }))
                        v.Dimension(drawing::kDimHorizontal, 17, 16, off, above, knee, text, 0, 1, 0);

                    // The slope titles: the front's at the top left (above the drawing when a
                    // slope is low), the rear's ending at the right edge.
                    const int32_t titleHeight = common::ToInt32(S(double(s.pointheight) * 360));
                    std::string title;
                    v.run([&] { title = Title(s, front); });
                    v.run([&] {
                        v.TextFX().SetTextAlign(frontSlope < 2 || rearSlope < 2 ? drawing::CTextFX::kLeftBottom
                                                                                 : drawing::CTextFX::kLeftTop);
                    });
                    v.run([&] { v.TextFX().SetFontBold(true); });
                    v.run([&] { v.TextFX().SetFontHeight(titleHeight); });
                    v.run([&] { v.TextFX().TextLine(title, v.Canvas().MinX(), v.Canvas().MaxY()); });
                    v.run([&] { title = Title(s, rear); });
                    v.run([&] { v.TextFX().SetTextAlign(drawing::CTextFX::kLeftTop); });
                    v.run([&] { v.TextFX().SetFontBold(true); });
                    v.run([&] { v.TextFX().SetFontHeight(titleHeight); });
                    v.run([&] {
                        drawing::CMetaFile& c = v.Canvas();
                        v.TextFX().TextLine(title, S(double(c.MaxX()) - c.TextWidth(title)), c.MaxY());
                    });
                },
        });
}

} // namespace views
