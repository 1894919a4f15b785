#include "figures/gambrel_section.h"

#include <cmath>

#include "common/numbers.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "document/document_state.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/pencil.h"

namespace figures {

namespace {

using document::Mark;
using document::PointXY;

using common::single::S;

class Section {
public:
    Section(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom, const CRezude& top,
            const GambrelStyle& style)
        : state_(state), p_(state, run), B(bottom), T(top), style_(style)
    {
    }

    void Draw();

private:
    bool Checked(Mark item) { return p_.Condition([&] { return state_.Checked(item); }); }
    float U(double length) const { return p_.U(length); }
    const PointXY& P(int n) const { return p_.P(n); }
    // The rise of the lower rezude over its overhang.
    float TailRise() const { return S(double(B.m_ActualRiseWithOverhang) - B.m_ActualRise); }
    // From the heel foot down to the lower rezude's underside on the wall line.
    float Drop() const { return U(S(double(B.PlumbCut()) - B.Heel())); }
    // A move to entry n, then relative mode.
    void From(int n)
    {
        p_.Mode(0);
        p_.MoveTo(n);
        p_.Mode(1);
    }

    // The drop from a heel foot down the wall line to the lower rezude's underside (its end
    // entry `eave`), then the underside out to the tail cut's end.
    void DropTo(int heelFoot, int eave, int cutEnd)
    {
        From(heelFoot);
        p_.By(0, -Drop(), eave);
        p_.Mode(0);
        p_.Between(eave, cutEnd);
    }

    void Joint(int joint, float side, int first, int second);
    void Wall(float side);
    void HeelAndSeat(int top, float side, int heelFoot, int seatEnd);
    void Eaves();
    void SquareEaves();
    void PlumbEaves();
    void LevelEaves();
    // Entry n's Y no higher than the seat level P13.Y.
    void SeatLimit(int n);

    document::DocumentState& state_;
    Pencil p_;
    const CRezude& B;
    const CRezude& T;
    const GambrelStyle& style_;
};

void Section::Draw()
{
    // The left lower rezude's top edge.
    p_.Mode(0);
    p_.Move({0, 0}, 0);
    p_.Mode(1);
    p_.By(U(B.Overhang()), U(TailRise()), 1);
    p_.By(U(B.Span()), U(B.m_ActualRise), 2);

    // The upper rezudes and the ridge. Raised on walls, the upper rezude stands one heel
    // higher and overhangs the joint; a line closes its tail to the lower rezude's top.
    const float upperRun = U(S(double(T.Span()) + T.Overhang()));
    if (Checked(Mark::mnuGambrelWallSupportRaised)) {
        p_.Move({U(T.Span()), U(S(double(T.m_ActualRise) + T.Heel()))}, 3);
        p_.By(-upperRun, -U(T.m_ActualRiseWithOverhang), 20);
        p_.Mode(0);
        p_.Between(2, 20);
    } else {
        p_.By(upperRun, U(T.m_ActualRiseWithOverhang), 3);
        p_.Copy(20, 2);
    }
    From(3);
    p_.By(0, -U(T.PlumbCut()), 4);
    From(3);
    p_.By(upperRun, -U(T.m_ActualRiseWithOverhang), 21);

    // The right lower rezude, placed by the joint: twice the upper run from the left one.
    p_.Mode(0);
    p_.MoveTo(2);
    p_.Move({S(double(P(2).X) + S(2.0 * T.Span() * state_.scalefactor)), P(2).Y}, 5);
    p_.Mode(1);
    p_.By(U(B.Span()), -U(B.m_ActualRise), 6);
    p_.By(U(B.Overhang()), -U(TailRise()), 7);
    p_.Mode(0);
    p_.Between(5, 21);

    Joint(2, 1, 8, 9);
    Joint(5, -1, 10, 11);

    // The upper rezudes' undersides.
    p_.Mode(0);
    p_.Between(4, 8);
    p_.Between(4, 10);

    HeelAndSeat(1, 1, 12, 13);
    HeelAndSeat(6, -1, 14, 15);
    p_.Mode(0);
    p_.Between(9, 13);
    p_.Between(11, 15);
    p_.Between(13, 15);

    if (p_.Condition([&] { return B.Overhang() > 0; })) {
        Eaves();
    } else if (p_.Condition([&] { return B.Heel() == 0; })) {
        p_.Copy(22, 0);
        p_.Copy(23, 7);
    } else {
        p_.Copy(22, 12);
        p_.Copy(23, 14);
    }
    p_.Mode(0);
}

// The support at one joint: `side` +1 on the left (inwards is +x), -1 on the right.
void Section::Joint(int joint, float side, int first, int second)
{
    p_.Mode(0);
    p_.MoveTo(joint);
    if (p_.Condition([&] { return B.Purlins(); })) {
        // The joint cut bisects the two slopes, down and inwards from the top edges.
        const float angle = side > 0 ? S(double(B.Purlin_angle) - 90) : S(270 - double(B.Purlin_angle));
        p_.Polar(angle, U(B.m_PurlinCut), first);
        p_.Copy(second, first);
        return;
    }
    float seat = 0;
    if (Checked(Mark::mnuGambrelWallSupport))
        seat = T.MaxSeat(); // the upper rezude's full level seat, no heel
    else if (Checked(Mark::mnuGambrelWallSupportRaised))
        seat = T.Seat();
    else {
        if (style_.definedFallbacks) {
            p_.Copy(first, joint);
            p_.Copy(second, joint);
        }
        return;
    }
    p_.Mode(1);
    p_.By(side * U(seat), 0, first);
    From(joint);
    p_.By(0, -U(B.PlumbCut()), second);
    From(joint);
    Wall(side);
}

// The wall under the joint, from the joint down to the seat level, on its inner side, with
// its top and bottom plate lines; traced from the joint in relative mode.
void Section::Wall(float side)
{
    const float h = U(S(double(B.m_ActualRise) + B.Heel()));
    const float w = side * U(style_.wall.width);
    const float t = U(style_.wall.thickness);
    p_.By(0, -h);
    p_.By(w, 0);
    p_.By(0, h);
    p_.By(-w, 0);
    p_.Move({0, -t});
    p_.By(w, 0);
    p_.Move({0, t});
    p_.Move({0, -h});
    p_.Move({0, t});
    p_.By(-w, 0);
}

// The heel line down the outside wall line (the reference pen when there is a tail outside
// it), then the seat cut inwards.
void Section::HeelAndSeat(int top, float side, int heelFoot, int seatEnd)
{
    From(top);
    if (p_.Condition([&] { return B.Overhang() > 0; }))
        p_.Apply(style_.reference);
    p_.By(0, -U(B.Heel()), heelFoot);
    p_.Apply(style_.cut);
    p_.By(side * U(B.Seat()), 0, seatEnd);
}

void Section::SeatLimit(int n)
{
    p_.Step([&] {
        if (p_.P(n).Y > p_.P(13).Y)
            p_.P(n).Y = p_.P(13).Y;
    });
}

void Section::Eaves()
{
    if (Checked(Mark::mnuGambrelSquare))
        SquareEaves();
    else if (Checked(Mark::mnuGambrelPlumb))
        PlumbEaves();
    else if (Checked(Mark::mnuGambrelLevel))
        LevelEaves();
    else if (style_.definedFallbacks) {
        p_.Copy(22, 0);
        p_.Copy(23, 7);
    }
}

// The tail cut square to the rezude, across its depth; stopped at the wall line when its
// foot would fall inside it.
void Section::SquareEaves()
{
    p_.Mode(0);
    p_.MoveTo(0);
    float a = 0, dx = 0, dy = 0;
    const auto cut = [&] {
        a = S(std::atan(double(state_.SlopeDenominator) / B.Slope()));
        engine::AngleDistance(-double(a), B.Depth(), dx, dy);
    };
    p_.Step(cut);
    if (p_.Condition([&] { return dx > B.Overhang(); })) {
        float drop = 0;
        p_.Step([&] { drop = S(double(B.Overhang()) * std::tan(double(a))); });
        p_.Mode(1);
        p_.By(U(B.Overhang()), -U(drop), 18);
        p_.Copy(22, 18);
        if (style_.tailCopies)
            p_.Copy(16, 0);
        SeatLimit(22);
        From(7);
        p_.By(-U(B.Overhang()), -U(drop), 19);
        p_.Copy(23, 19);
        if (style_.tailCopies)
            p_.Copy(17, 7);
        SeatLimit(23);
        p_.Mode(0);
        p_.Between(18, 12);
        p_.Between(19, 14);
        return;
    }
    p_.Mode(1);
    p_.By(U(dx), U(dy), 18);
    if (style_.tailCopies)
        p_.Copy(16, 0);
    p_.Mode(0);
    p_.MoveTo(7);
    p_.Step(cut);
    p_.Mode(1);
    p_.By(-U(dx), U(dy), 19);
    if (style_.tailCopies)
        p_.Copy(17, 7);
    DropTo(12, 22, 18);
    DropTo(14, 23, 19);
}

// A plumb fascia cut at the tail end, then a level soffit cut to the rezude's underside or
// to the wall line.
void Section::PlumbEaves()
{
    float L = 0;
    const auto soffit = [&] {
        // No soffit under a fascia cut as deep as the rezude, whatever the slope.
        const float below = S(double(B.PlumbCut()) - B.m_FasciaCut);
        L = below == 0 ? 0 : S(double(state_.SlopeDenominator) * below / B.Slope());
        if (L > B.Overhang())
            L = B.Overhang();
    };
    From(0);
    p_.By(0, -U(B.m_FasciaCut), 16);
    p_.Step(soffit);
    p_.By(U(L), 0, 18);
    From(7);
    p_.By(0, -U(B.m_FasciaCut), 17);
    p_.Step(soffit);
    p_.By(-U(L), 0, 19);

    // Both sides follow the left side's test.
    const auto wallSide = [&](int heelFoot, int eave, int soffitEnd) {
        if (p_.Condition([&] { return P(18).X < P(12).X; })) {
            DropTo(heelFoot, eave, soffitEnd);
        } else {
            p_.Mode(0);
            p_.MoveTo(heelFoot);
            p_.Copy(eave, soffitEnd);
            p_.Between(heelFoot, soffitEnd);
        }
    };
    wallSide(12, 22, 18);
    wallSide(14, 23, 19);
    SeatLimit(22);
    SeatLimit(23);
}

// The tail cut level from the tail end: to the underside, or to the wall line.
void Section::LevelEaves()
{
    if (p_.Condition([&] { return U(B.MaxSeat()) < P(12).X; })) {
        From(0);
        p_.By(U(B.MaxSeat()), 0, 16);
        if (style_.tailCopies)
            p_.Copy(18, 16);
        From(7);
        p_.By(-U(B.MaxSeat()), 0, 17);
        if (style_.tailCopies)
            p_.Copy(19, 17);
        DropTo(12, 22, 16);
        DropTo(14, 23, 17);
        return;
    }
    // The origin is the tail end, so P12.X is the overhang's run.
    From(0);
    p_.By(P(12).X, 0, 16);
    if (style_.tailCopies)
        p_.Copy(18, 16);
    From(7);
    p_.By(-P(12).X, 0, 17);
    if (style_.tailCopies)
        p_.Copy(19, 17);
    p_.Mode(0);
    p_.Line(P(12), P(16), 22);
    SeatLimit(22);
    p_.Line(P(14), P(17), 23);
    SeatLimit(23);
}

} // namespace

void GambrelSection(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom,
                    const CRezude& top, const GambrelStyle& style)
{
    Section(state, run, bottom, top, style).Draw();
}

void GambrelSectionMargin(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom)
{
    Pencil p(state, run);
    float d = 0;
    run([&] { d = p.U(bottom.Depth()); });
    run([&] {
        const drawing::CMetaFile& c = p.Canvas();
        p.FX().SetEntryMode(0);
        p.FX().MoveToPoint(S(double(c.MaxX()) + d), S(double(c.MaxY()) + d));
    });
    run([&] {
        const drawing::CMetaFile& c = p.Canvas();
        p.FX().MoveToPoint(S(double(c.MinX()) - 2.0 * d), S(double(c.MinY()) - d));
    });
}

} // namespace figures
