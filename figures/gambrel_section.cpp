#include "figures/gambrel_section.h"

#include <cmath>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/pen_trace.h"

namespace figures {

namespace {

using document::Mark;

float S(double v) { return common::ToSingle(v); }

class Section {
public:
    Section(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom, const CRezude& top,
            const GambrelStyle& style)
        : state_(state), t_(state, run), B(bottom), T(top), style_(style)
    {
    }

    void Draw();

private:
    bool Checked(Mark item) { return t_.Condition([&] { return state_.Checked(item); }); }
    float U(double length) const { return t_.U(length); }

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
    PenTrace t_;
    const CRezude& B;
    const CRezude& T;
    const GambrelStyle& style_;
};

void Section::Draw()
{
    // The left lower rezude's top edge.
    t_.MoveTo(0, 0, {0});
    t_.LineBy(U(B.Overhang()), U(S(double(B.m_ActualRiseWithOverhang) - B.m_ActualRise)), {1});
    t_.LineBy(U(B.Span()), U(B.m_ActualRise), {2});

    // The upper rezudes and the ridge. Raised on walls, the upper rezude stands one heel
    // higher and overhangs the joint; a line closes its tail to the lower rezude's top.
    if (Checked(Mark::mnuGambrelWallSupportRaised)) {
        t_.MoveBy(U(T.Span()), U(S(double(T.m_ActualRise) + T.Heel())), {3});
        t_.LineBy(-U(S(double(T.Span()) + T.Overhang())), -U(T.m_ActualRiseWithOverhang), {20});
        t_.Line(2, 20);
    } else {
        t_.LineBy(U(S(double(T.Span()) + T.Overhang())), U(T.m_ActualRiseWithOverhang), {3});
        t_.Copy(20, 2);
    }
    t_.MoveToEntry(3);
    t_.LineBy(0, -U(T.PlumbCut()), {4});
    t_.MoveToEntry(3);
    t_.LineBy(U(S(double(T.Span()) + T.Overhang())), -U(T.m_ActualRiseWithOverhang), {21});

    // The right lower rezude, placed by the joint: twice the upper run from the left one.
    t_.MoveToEntry(2);
    t_.Step([&] {
        t_.FX().SetEntryMode(0);
        t_.FX().MoveToPoint(S(double(t_.P(2).X) + S(2.0 * T.Span() * state_.scalefactor)), t_.P(2).Y);
        t_.Store({5});
    });
    t_.LineBy(U(B.Span()), -U(B.m_ActualRise), {6});
    t_.LineBy(U(B.Overhang()), -U(S(double(B.m_ActualRiseWithOverhang) - B.m_ActualRise)), {7});
    t_.Line(5, 21);

    Joint(2, 1, 8, 9);
    Joint(5, -1, 10, 11);

    // The upper rezudes' undersides.
    t_.Line(4, 8);
    t_.Line(4, 10);

    HeelAndSeat(1, 1, 12, 13);
    HeelAndSeat(6, -1, 14, 15);
    t_.Line(9, 13);
    t_.Line(11, 15);
    t_.Line(13, 15);

    if (t_.Condition([&] { return B.Overhang() > 0; })) {
        Eaves();
    } else if (t_.Condition([&] { return B.Heel() == 0; })) {
        t_.Copy(22, 0);
        t_.Copy(23, 7);
    } else {
        t_.Copy(22, 12);
        t_.Copy(23, 14);
    }
    t_.Mode(0);
}

// The support at one joint: `side` +1 on the left (inwards is +x), -1 on the right.
void Section::Joint(int joint, float side, int first, int second)
{
    t_.MoveToEntry(joint);
    if (t_.Condition([&] { return B.Purlins(); })) {
        // The joint cut bisects the two slopes, down and inwards from the top edges.
        t_.Polar(side > 0 ? double(S(double(B.Purlin_angle) - 90)) : double(S(270 - double(B.Purlin_angle))),
                 U(B.m_PurlinCut), {first, second});
        return;
    }
    float seat = 0;
    if (Checked(Mark::mnuGambrelWallSupport))
        t_.Step([&] { seat = T.MaxSeat(); }); // the upper rezude's full level seat, no heel
    else if (Checked(Mark::mnuGambrelWallSupportRaised))
        t_.Step([&] { seat = T.Seat(); });
    else
        return;
    t_.LineBy(side * U(seat), 0, {first});
    t_.MoveToEntry(joint);
    t_.LineBy(0, -U(B.PlumbCut()), {second});
    t_.MoveToEntry(joint);
    Wall(side);
}

// The wall under the joint, from the joint down to the seat level, on its inner side, with
// its top and bottom plate lines; traced from the joint.
void Section::Wall(float side)
{
    const float h = U(S(double(B.m_ActualRise) + B.Heel()));
    const float w = side * U(style_.wall.width);
    const float p = U(style_.wall.plate);
    t_.LineBy(0, -h);
    t_.LineBy(w, 0);
    t_.LineBy(0, h);
    t_.LineBy(-w, 0);
    t_.MoveBy(0, -p);
    t_.LineBy(w, 0);
    t_.MoveBy(0, p);
    t_.MoveBy(0, -h);
    t_.MoveBy(0, p);
    t_.LineBy(-w, 0);
}

// The heel line down the outside wall line (the reference pen when there is a tail outside
// it), then the seat cut inwards.
void Section::HeelAndSeat(int top, float side, int heelFoot, int seatEnd)
{
    t_.MoveToEntry(top);
    if (t_.Condition([&] { return B.Overhang() > 0; }))
        t_.Apply(style_.reference);
    t_.LineBy(0, -U(B.Heel()), {heelFoot});
    t_.Apply(style_.cut);
    t_.LineBy(side * U(B.Seat()), 0, {seatEnd});
}

void Section::SeatLimit(int n)
{
    t_.Step([&] {
        if (t_.P(n).Y > t_.P(13).Y)
            t_.P(n).Y = t_.P(13).Y;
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
}

// The tail cut square to the rezude, across its depth; stopped at the wall line when its
// foot would fall inside it.
void Section::SquareEaves()
{
    t_.MoveToEntry(0);
    float a = 0, dx = 0, dy = 0;
    const auto cut = [&] {
        a = S(std::atan(double(state_.SlopeDenominator) / B.Slope()));
        engine::AngleDistance(-double(a), B.Depth(), dx, dy);
    };
    t_.Step(cut);
    const float h = U(S(double(B.PlumbCut()) - B.Heel()));
    if (t_.Condition([&] { return dx > B.Overhang(); })) {
        float drop = 0;
        t_.Step([&] { drop = S(double(B.Overhang()) * std::tan(double(a))); });
        t_.LineBy(U(B.Overhang()), -U(drop), {18, 22});
        if (style_.tailCopies)
            t_.Copy(16, 0);
        SeatLimit(22);
        t_.MoveToEntry(7);
        t_.LineBy(-U(B.Overhang()), -U(drop), {19, 23});
        if (style_.tailCopies)
            t_.Copy(17, 7);
        SeatLimit(23);
        t_.Line(18, 12);
        t_.Line(19, 14);
        return;
    }
    t_.LineBy(U(dx), U(dy), {18});
    if (style_.tailCopies)
        t_.Copy(16, 0);
    t_.MoveToEntry(7);
    t_.Step(cut);
    t_.LineBy(-U(dx), U(dy), {19});
    if (style_.tailCopies)
        t_.Copy(17, 7);
    t_.MoveToEntry(12);
    t_.LineBy(0, -h, {22});
    t_.Line(22, 18);
    t_.MoveToEntry(14);
    t_.LineBy(0, -h, {23});
    t_.Line(23, 19);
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
    t_.MoveToEntry(0);
    t_.LineBy(0, -U(B.m_FasciaCut), {16});
    t_.Step(soffit);
    t_.LineBy(U(L), 0, {18});
    t_.MoveToEntry(7);
    t_.LineBy(0, -U(B.m_FasciaCut), {17});
    t_.Step(soffit);
    t_.LineBy(-U(L), 0, {19});

    const float h = U(S(double(B.PlumbCut()) - B.Heel()));
    // Both sides follow the left side's test.
    const auto wallSide = [&](int heelFoot, int eave, int soffitEnd) {
        t_.MoveToEntry(heelFoot);
        if (t_.Condition([&] { return t_.P(18).X < t_.P(12).X; })) {
            t_.LineBy(0, -h, {eave});
            t_.Line(eave, soffitEnd);
        } else {
            t_.Copy(eave, soffitEnd);
            t_.Line(heelFoot, soffitEnd);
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
    if (t_.Condition([&] { return U(B.MaxSeat()) < t_.P(12).X; })) {
        t_.MoveToEntry(0);
        t_.LineBy(U(B.MaxSeat()), 0, {16});
        if (style_.tailCopies)
            t_.Copy(18, 16);
        t_.MoveToEntry(7);
        t_.LineBy(-U(B.MaxSeat()), 0, {17});
        if (style_.tailCopies)
            t_.Copy(19, 17);
        const float h = U(S(double(B.PlumbCut()) - B.Heel()));
        t_.MoveToEntry(12);
        t_.LineBy(0, -h, {22});
        t_.Line(22, 16);
        t_.MoveToEntry(14);
        t_.LineBy(0, -h, {23});
        t_.Line(23, 17);
        return;
    }
    // The origin is the tail end, so P12.X is the overhang's run.
    t_.MoveToEntry(0);
    t_.Step([&] {
        t_.FX().SetEntryMode(1);
        t_.FX().DrawLine(t_.P(12).X, 0);
        t_.Store({16});
    });
    if (style_.tailCopies)
        t_.Copy(18, 16);
    t_.MoveToEntry(7);
    t_.Step([&] {
        t_.FX().SetEntryMode(1);
        t_.FX().DrawLine(-t_.P(12).X, 0);
        t_.Store({17});
    });
    if (style_.tailCopies)
        t_.Copy(19, 17);
    t_.Line(12, 16, {22});
    SeatLimit(22);
    t_.Line(14, 17, {23});
    SeatLimit(23);
}

} // namespace

GambrelWall GambrelWallOf(int16_t slopeDenominator)
{
    return slopeDenominator == 12 ? GambrelWall{6, 1.5f} : GambrelWall{152, 38};
}

void GambrelSection(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom,
                    const CRezude& top, const GambrelStyle& style)
{
    Section(state, run, bottom, top, style).Draw();
}

} // namespace figures
