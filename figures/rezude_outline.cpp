#include "figures/rezude_outline.h"

#include <cmath>
#include <memory>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/rezude_dimensions.h"

namespace figures {

using common::RezudeKind;

namespace {

using common::single::S;

enum class Group : int8_t { Other, C, H, V };

Group GroupOf(int32_t type)
{
    if (common::IsCommonOrShed(type))
        return Group::C;
    if (type == RezudeKind::Hip)
        return Group::H;
    if (common::IsValley(type))
        return Group::V;
    return Group::Other;
}

// The drawing state one outline works on.
class Outline {
public:
    Outline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float slope,
            const OutlineStyle& style)
        : state_(state), run_(run), r_(rezude), S_(slope), style_(style)
    {
    }

    OutlineResult Draw();

private:
    drawing::CDrawFX& FX() const { return common::Need(state_.m_DrawFX); }
    document::PointXY& P(int n) const { return state_.m_Points.at(static_cast<std::size_t>(n)); }
    void Store(int n) const
    {
        const drawing::SinglePoint p = FX().GetLastPoint();
        P(n) = {p.X, p.Y};
    }
    bool Square() const { return state_.Checked(document::Mark::mnuSettingsSquareCut); }
    Group G() const { return GroupOf(r_.RezudeType()); }
    // The member's rise to its ridge end, without and with the overhang: a hip's or a short
    // valley's own (they end at the commons' faces or the long valley's, not at the ridge
    // board's), else the common's.
    bool OwnRise() const { return G() == Group::H || r_.RezudeType() == RezudeKind::ShortValley; }
    float Rise() const { return OwnRise() ? r_.m_HipRise : r_.m_Rise; }
    float RiseWithOverhang() const { return OwnRise() ? r_.m_HipRiseWithOverhang : r_.m_RiseWithOverhang; }
    float Sf() const { return state_.scalefactor; }
    // A length in drawing units.
    float U(double length) const { return S(length * Sf()); }

    template <class F>
    bool Step(F&& f) { return run_(std::forward<F>(f)); }
    void Mode(int32_t m) { Step([&] { FX().SetEntryMode(m); }); }
    void Apply(const Pen& pen) { Step([&] { ApplyPen(FX(), pen); }); }
    // A relative line by (dx, dy), then entry n := pen (n < 0: none).
    void LineBy(float dx, float dy, int n = -1)
    {
        Step([&] {
            FX().DrawLine(dx, dy);
            if (n >= 0)
                Store(n);
        });
    }
    void MoveTo(int n) { Step([&] { FX().MoveToPoint(P(n).X, P(n).Y); }); }
    void LineBetween(int a, int b)
    {
        Step([&] { FX().DrawLine(P(a).X, P(a).Y, P(b).X, P(b).Y); });
    }

    void TopEdge();
    void TailCut();
    void SquareCutCommon();
    void SquareCutHipValley();
    void FasciaCut();
    void HeelAndPlumb();
    void Kneewall();
    void WallSeat();
    void RidgeCut();
    void LowerEdge();
    bool KneewallHolds();

    document::DocumentState& state_;
    document::StepRunner& run_;
    const CRezude& r_;
    const float S_;
    const OutlineStyle& style_;
    OutlineResult result_;
};

OutlineResult Outline::Draw()
{
    TopEdge();
    TailCut();
    HeelAndPlumb();
    // The seat length for the birdsmouths.
    Step([&] {
        switch (G()) {
        case Group::C: result_.seat = U(r_.Seat()); break;
        case Group::H: case Group::V: result_.seat = U(r_.HipValSeat()); break;
        case Group::Other: result_.seat = 0; break;
        }
    });
    if (KneewallHolds())
        Kneewall();
    else
        WallSeat();
    RidgeCut();
    LowerEdge();
    return result_;
}

void Outline::TopEdge()
{
    // Start at the ridge end of the top edge.
    Step([&] {
        float x = 0;
        switch (G()) {
        case Group::C: x = r_.m_AdjSpanWithOverhang; break;
        case Group::H: x = r_.m_AdjHipSpanWithOverhang; break;
        case Group::V: x = r_.m_AdjValSpanWithOverhang; break;
        case Group::Other: break;
        }
        FX().MoveToPoint(U(x), U(RiseWithOverhang()));
        Store(0);
    });
    Mode(1);
    // Down to the wall line.
    Step([&] {
        float run = 0;
        switch (G()) {
        case Group::C: run = r_.AdjSpan(); break;
        case Group::H: run = r_.AdjHipSpan(); break;
        case Group::V: run = r_.AdjValSpan(); break;
        case Group::Other: break;
        }
        FX().DrawLine(-U(run), -U(Rise()));
        Store(1);
    });
    // On over the overhang to the tail end. A hip under the square cut draws its full tail
    // hidden (or only moves over it): the visible tail is the shortened one of its cut.
    const bool hiddenTail = run_.Condition([&] { return G() == Group::H && Square(); });
    if (hiddenTail && style_.hiddenTail)
        Apply(*style_.hiddenTail);
    Step([&] {
        const float o = G() == Group::C ? r_.Overhang() : r_.HipValOverhang();
        const float dx = -U(o);
        const float dy = -U(S(double(RiseWithOverhang()) - Rise()));
        if (hiddenTail && !style_.hiddenTail)
            FX().MoveToPoint(dx, dy);
        else
            FX().DrawLine(dx, dy);
        Store(2);
    });
    if (hiddenTail && style_.hiddenTail)
        Apply(style_.cut);
}

void Outline::TailCut()
{
    if (run_.Condition([&] { return Square(); })) {
        Mode(0);
        MoveTo(2);
        switch (G()) {
        case Group::C: SquareCutCommon(); break;
        case Group::H: case Group::V: SquareCutHipValley(); break;
        case Group::Other: break;
        }
    } else {
        FasciaCut();
    }
}

void Outline::SquareCutCommon()
{
    Step([&] {
        const CommonSquareCut cut = CommonCut(state_.SlopeDenominator, S_, r_.Depth());
        FX().SetEntryMode(1);
        if (cut.dx > r_.Overhang()) {
            // The cut would pass the wall line: it stops there.
            const float t = S(double(r_.Overhang()) * std::tan(double(cut.angle)));
            FX().DrawLine(U(r_.Overhang()), -U(t));
            Store(3);
            P(4) = P(3);
        } else {
            FX().DrawLine(U(cut.dx), U(cut.dy));
            Store(3);
        }
    });
}

void Outline::SquareCutHipValley()
{
    const bool hip = G() == Group::H;
    SquareTail cut;
    // The cut follows the common's square cut, carried across the member's own depth.
    const bool angled = Step([&] {
        SquareTailRules rules = kOutlineTail;
        rules.turn = hip ? style_.hipCutAngle : HipCutAngle::ValleyForm;
        cut = SquareTailCut(TailInputOf(state_, r_, S_, state_.HIPVAL, r_.HipValDepth()), rules);
    });
    if (!angled)
        return;
    result_.tailCutAngle = cut.cutAngle;
    if (hip) {
        ShortTail tail;
        const bool shortened = Step([&] {
            tail = ShortenedTail(cut, r_.HipDrop(), r_.HipValOverhang(), S_, state_.HIPVAL);
        });
        Mode(0);
        MoveTo(1);
        Mode(1);
        if (shortened)
            LineBy(-U(tail.run), -U(tail.rise), 2);
    }
    Step([&] { P(3) = CutEnd(P(2), cut, Sf()); });
    Mode(0);
    LineBetween(2, 3);
    // Where the lower edge through P3 (parallel to the tail's top edge) meets the wall line:
    // the foot of the heel cut when the tail is too short for the cut to stay in the
    // overhang. The tail rises at the member's own slope; the short valley's top edge bends
    // at the wall line, so the chord from the ridge end is not that slope.
    Step([&] {
        const double slope = double(S_) / state_.HIPVAL;
        P(4) = {P(1).X, S(double(P(3).Y) + (double(P(1).X) - P(3).X) * slope)};
    });
}

void Outline::FasciaCut()
{
    LineBy(0, -U(r_.m_FasciaCut), 3);
    Step([&] {
        double level = 0, limit = 0;
        const double sd = state_.SlopeDenominator;
        switch (r_.RezudeType()) {
        case Stored(RezudeKind::Common):
        case Stored(RezudeKind::Shed):
            level = S(sd * (double(r_.PlumbCut()) - r_.m_FasciaCut) / S_);
            limit = r_.Overhang();
            break;
        case Stored(RezudeKind::Hip):
            level = S((double(S(double(r_.HipValPlumbCut()) - r_.m_FasciaCut)) + r_.HipDrop()) * state_.HIPVAL / S_);
            limit = r_.HipValOverhang();
            break;
        default:
            level = S((double(r_.HipValPlumbCut()) - r_.m_FasciaCut) * state_.HIPVAL / S_);
            limit = r_.HipValOverhang();
            break;
        }
        if (level > limit)
            level = limit;
        FX().DrawLine(U(level), 0);
        Store(4);
    });
}

void Outline::HeelAndPlumb()
{
    // The dotted heel line down from the wall line.
    Mode(0);
    MoveTo(1);
    Apply(style_.reference);
    Mode(1);
    Step([&] {
        switch (G()) {
        case Group::C: FX().DrawLine(0, -U(r_.CommonHeel())); break;
        case Group::H: FX().DrawLine(0, -U(r_.HipHeel())); break;
        case Group::V: FX().DrawLine(0, -U(r_.Heel())); break;
        case Group::Other: break;
        }
        Store(5);
    });
    Apply(style_.cut);

    // The plumb line on down to the lower edge, or to the tail cut's end when that lies
    // higher (a short tail).
    Step([&] {
        const Group g = G();
        const bool common = g == Group::C;
        const bool hipValley = g == Group::H || g == Group::V;
        if (S(double(P(1).Y) - U(r_.PlumbCut())) < P(3).Y && common) {
            FX().SetEntryMode(0);
            FX().DrawLine(P(5).X, P(5).Y, P(4).X, P(4).Y);
        } else if (S(double(P(1).Y) - U(r_.HipValPlumbCut())) < P(3).Y && hipValley) {
            FX().SetEntryMode(0);
            FX().DrawLine(P(5).X, P(5).Y, P(4).X, P(4).Y);
        } else {
            FX().SetEntryMode(1);
            switch (g) {
            case Group::C: FX().DrawLine(0, -U(S(double(r_.PlumbCut()) - r_.Heel()))); break;
            case Group::H: FX().DrawLine(0, -U(S(double(r_.HipValPlumbCut()) - r_.HipHeel()))); break;
            case Group::V: FX().DrawLine(0, -U(S(double(r_.HipValPlumbCut()) - r_.Heel()))); break;
            case Group::Other: break;
            }
        }
        Store(6);
    });

    // The lower edge of the tail.
    Mode(0);
    if (run_.Condition([&] { return Square(); }))
        LineBetween(3, 6);
    else
        LineBetween(4, 6);
}

bool Outline::KneewallHolds()
{
    return run_.Condition([&] { return KneewallCase(state_.RoofType, r_.Kneewall()); });
}

void Outline::Kneewall()
{
    const float s = result_.seat;
    Mode(0);
    MoveTo(0);
    Apply(style_.reference);
    Mode(1);
    Step([&] {
        FX().MoveToPoint(U(S(double(r_.Kneewall()) - r_.AdjSpan())), U(S(double(r_.KneewallRise()) - r_.m_Rise)));
        Store(27);
    });
    LineBy(0, -U(r_.CommonHeel()), 28);
    Apply(style_.cut);
    // The kneewall seat, never past the ridge end.
    Step([&] {
        if (S(double(s) + P(28).X) > P(0).X)
            FX().DrawLine(S(double(P(0).X) - P(28).X), 0);
        else
            FX().DrawLine(s, 0);
        Store(29);
    });
    // Its plumb line: down to the lower edge, or to the wall seat's level when the two
    // birdsmouths overlap.
    Mode(0);
    MoveTo(28);
    Step([&] {
        if (S(double(s) + P(5).X) > P(28).X) {
            FX().SetEntryMode(0);
            FX().DrawLine(P(28).X, P(5).Y);
        } else {
            FX().SetEntryMode(1);
            FX().DrawLine(0, -U(S(double(r_.PlumbCut()) - r_.Heel())));
        }
        Store(30);
    });
    // The wall seat, into the kneewall's plumb line when they overlap.
    Mode(0);
    MoveTo(5);
    Mode(1);
    Step([&] {
        if (S(double(s) + P(5).X) > P(30).X) {
            FX().SetEntryMode(0);
            FX().DrawLine(P(30).X, P(30).Y);
        } else if (S(double(s) + P(5).X) > P(0).X) {
            FX().DrawLine(S(double(P(0).X) - P(5).X), 0);
        } else {
            FX().DrawLine(s, 0);
        }
        Store(7);
    });
}

void Outline::WallSeat()
{
    const float s = result_.seat;
    Mode(0);
    MoveTo(5);
    Mode(1);
    Step([&] {
        if (S(double(s) + P(5).X) > P(0).X)
            FX().DrawLine(S(double(P(0).X) - P(5).X), 0);
        else
            FX().DrawLine(s, 0);
        Store(7);
    });
}

void Outline::RidgeCut()
{
    Mode(0);
    MoveTo(0);
    Mode(1);
    Step([&] {
        const Group g = G();
        if (g == Group::C || g == Group::H || g == Group::V) {
            const float d = g == Group::C ? U(r_.PlumbCut()) : U(r_.HipValPlumbCut());
            if (S(double(P(0).Y) - P(5).Y) > d) {
                FX().DrawLine(0, -d);
                Store(8);
            } else {
                // Stopped at the seat's level. The relative line's end is rounded to a
                // Single and may miss P5.Y by a unit in the last place; the heel dimension
                // tests the two for equality, so the entry takes P5.Y itself.
                FX().DrawLine(0, -S(double(P(0).Y) - P(5).Y));
                Store(8);
                P(8).Y = P(5).Y;
            }
        } else {
            Store(8);
        }
    });
}

void Outline::LowerEdge()
{
    Mode(0);
    if (KneewallHolds()) {
        LineBetween(29, 8);
        LineBetween(30, 7);
    } else {
        LineBetween(8, 7);
    }
}

} // namespace

void ApplyPen(drawing::CDrawFX& drawFX, const Pen& pen)
{
    if (pen.style)
        drawFX.SetDrawStyle(*pen.style);
    if (pen.width)
        drawFX.SetDrawWidth(*pen.width);
    if (pen.chooseColor)
        drawFX.SetPenColor(pen.chooseColor());
    else if (pen.color)
        drawFX.SetPenColor(*pen.color);
}

float Finite(double value)
{
    const float kept = common::ToSingle(value);
    if (!std::isfinite(kept))
        throw common::AppError(common::ErrOverflow);
    return kept;
}

OutlineResult RezudeOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                            float slope, const OutlineStyle& style)
{
    return Outline(state, run, rezude, slope, style).Draw();
}

} // namespace figures
