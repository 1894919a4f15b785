#include "figures/gambrel_rezude.h"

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
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/drawing_steps.h"
#include "figures/rezude_notes.h"

namespace figures {

using common::RezudeKind;

namespace {

using common::single::S;

using document::Mark;

class Outline : MemberOutline<GambrelOutlineStyle> {
public:
    using MemberOutline::MemberOutline;

    void Draw();

private:
    bool Checked(Mark m) { return run_.Condition([&] { return state_.Checked(m); }); }

    // A polar line from the pen, then entry n := pen.
    void Polar(double angle, double length, int n)
    {
        Step([&] {
            FX().DrawPolarLine(angle, length);
            Store(n);
        });
    }

    void Top();
    void Purlin(int from, double angle, int second, int third, int fourth);
    void WallBlock(int base);
    void Bottom();
    void TailCut();
};

void Outline::Draw()
{
    int32_t type = 0;
    if (!Step([&] { type = r_.RezudeType(); }))
        return;
    if (type == RezudeKind::GambrelTop)
        Top();
    else if (type == RezudeKind::GambrelBottom)
        Bottom();
}

// The purlin in section, RidgeThickness by RidgeDepth, one corner on entry `from` and one
// side along the joint cut: polar lines from it along the purlin angle (the top rezude's
// purlin lies on the bottom rezude's side: against it), down square to it and back, storing
// the three corners reached; P17 := the corner opposite `from`. Then the fourth side and both
// diagonals.
void Outline::Purlin(int from, double angle, int second, int third, int fourth)
{
    Mode(0);
    MoveTo(from);
    Mode(1);
    const bool top = from == 1; // the top rezude's purlin hangs on the bottom rezude's side
    Polar(top ? angle + 180 : angle, U(r_.RidgeThickness()), second);
    Polar(angle - 90, U(r_.RidgeDepth()), third);
    Polar(top ? angle : angle - 180, U(r_.RidgeThickness()), fourth);
    Step([&] { P(17) = P(top ? fourth : third); });
    Mode(0);
    LineBetween(from, fourth);
    LineBetween(second, fourth);
    LineBetween(from, third);
}

void Outline::Top()
{
    // Top edge, from the ridge end down to the origin.
    Step([&] {
        FX().MoveToPoint(U(r_.m_AdjSpanWithOverhang), U(r_.m_RiseWithOverhang));
        Store(0);
    });
    Mode(1);
    LineBy(-U(r_.m_AdjSpanWithOverhang), -U(r_.m_RiseWithOverhang), 1);

    // The lower-end cut, by the support chosen in the menu.
    if (Checked(Mark::mnuGambrelPurlins)) {
        Step([&] {
            FX().DrawPolarLine(double(r_.Purlin_angle) - 90, U(r_.m_PurlinCut));
            Store(2);
            P(3) = P(2);
        });
    } else if (Checked(Mark::mnuGambrelWallSupport)) {
        Step([&] {
            FX().DrawLine(U(r_.Seat()), 0);
            Store(2);
            P(3) = P(2);
        });
    } else if (Checked(Mark::mnuGambrelWallSupportRaised)) {
        // A fascia cut square to the rezude, the upper fascia long, then the seat.
        float dx = 0, dy = 0;
        Step([&] {
            const float a = S(std::atan(SD() / r_.Slope()));
            const float fascia = style_.upperFascia ? S(style_.upperFascia()) : 0.0f;
            engine::AngleDistance(-double(a), fascia, dx, dy);
        });
        LineBy(U(dx), U(dy), 2);
        LineBy(U(r_.Seat()), 0, 3);
    }

    // The ridge plumb cut and the bottom edge.
    Mode(0);
    MoveTo(0);
    Mode(1);
    LineBy(0, -U(r_.PlumbCut()), 4);
    Mode(0);
    LineBetween(3, 4);

    // The ridge board in section, right of the plumb cut, with its diagonals.
    MoveTo(0);
    Mode(1);
    LineBy(U(r_.RidgeThickness()), 0, 5);
    LineBy(0, -U(r_.RidgeDepth()), 6);
    LineBy(-U(r_.RidgeThickness()), 0, 7);
    Mode(0);
    LineBetween(0, 7);
    LineBetween(5, 7);
    LineBetween(0, 6);

    // The support at the slope break: the rezude's own flag first, then the wall items.
    if (run_.Condition([&] { return r_.Purlins(); })) {
        float angle = 0;
        Step([&] { angle = r_.Purlin_angle; });
        Purlin(1, angle, 8, 9, 11);
        // A stub of the bottom rezude, its top edge from the purlin's far corner down the
        // lower slope, its joint cut along the purlin's far face, its bottom edge level with
        // the top edge's end.
        Mode(0);
        MoveTo(8);
        Mode(1);
        Step([&] {
            const double lower = engine::SlopeAngle(r_.HipValSlope(), float(SD()));
            FX().DrawPolarLine(lower * engine::kRadToDeg + 180, U(1.5 * r_.Depth()));
            Store(13);
        });
        Mode(0);
        MoveTo(8);
        Mode(1);
        Polar(double(angle) - 90, U(r_.m_PurlinCut), 15);
        Step([&] {
            const double drop = double(P(13).Y) - P(15).Y;
            FX().DrawLine(S(drop * SD() / r_.HipValSlope()), S(drop));
            Store(16);
        });
    } else if (Checked(Mark::mnuGambrelWallSupportRaised)) {
        WallBlock(2);
    } else if (Checked(Mark::mnuGambrelWallSupport)) {
        WallBlock(1);
    }
}

// The wall under the joint, its top plate in section with both diagonals, and the lower
// roof's top edge leaving it at the other rezude's slope.
void Outline::WallBlock(int base)
{
    const WallPlate plate = WallPlateOf(state_);
    document::PointXY b{};
    if (!Step([&] { b = P(base); }))
        return;
    Mode(0);
    Step([&] { FX().MoveToPoint(b.X, b.Y); });
    Mode(1);
    LineBy(0, -U(r_.Depth()), 8);
    Step([&] { FX().MoveToPoint(U(plate.width), 0); });
    LineBy(0, U(r_.Depth()), 9);
    Mode(0);
    Step([&] { FX().MoveToPoint(b.X, S(double(b.Y) - U(plate.thickness))); });
    Mode(1);
    Step([&] {
        FX().DrawLine(U(plate.width), 0);
        Store(11);
        P(17) = P(11);
    });
    LineBy(-U(plate.width), U(plate.thickness));
    Step([&] {
        FX().MoveToPoint(0, -U(plate.thickness));
        Store(13);
    });
    LineBy(U(plate.width), U(plate.thickness));
    Mode(0);
    Step([&] { FX().MoveToPoint(b.X, b.Y); });
    Mode(1);
    LineBy(-U(double(r_.Depth()) * SD() / r_.HipValSlope()), -U(r_.Depth()), 15);
}

void Outline::Bottom()
{
    // Top edge from the slope break down to the wall line and on to the tail end (the origin).
    Step([&] {
        FX().MoveToPoint(U(r_.m_AdjSpanWithOverhang), U(r_.m_RiseWithOverhang));
        Store(0);
    });
    Mode(1);
    LineBy(-U(r_.AdjSpan()), -U(r_.m_Rise), 1);
    LineBy(-U(r_.Overhang()), -U(S(double(r_.m_RiseWithOverhang) - r_.m_Rise)), 2);

    TailCut();

    // The dotted heel line at the wall line.
    Mode(0);
    MoveTo(1);
    Apply(style_.reference);
    Mode(1);
    LineBy(0, -U(r_.Heel()), 5);
    Apply(style_.cut);

    // The heel cut down to the lower edge; from the seat straight to the tail cut's end when
    // that lies higher (a short tail).
    Mode(0);
    Step([&] {
        if (S(double(P(1).Y) - U(r_.PlumbCut())) < P(3).Y) {
            FX().DrawLine(P(5).X, P(5).Y, P(4).X, P(4).Y);
        } else {
            FX().SetEntryMode(1);
            FX().DrawLine(0, -U(S(double(r_.PlumbCut()) - r_.Heel())));
        }
        Store(6);
    });
    Mode(0);
    LineBetween(4, 6);

    // The seat, never past the upper end.
    MoveTo(5);
    Mode(1);
    SeatFrom5([&] { return U(r_.Seat()); });

    // The upper-end cut: the joint cut on purlins, else a plumb cut stopped at the seat's level.
    Mode(0);
    MoveTo(0);
    Mode(1);
    const bool purlins = run_.Condition([&] { return r_.Purlins(); });
    Step([&] {
        if (purlins) {
            FX().DrawPolarLine(double(r_.Purlin_angle) - 90, U(r_.m_PurlinCut));
            Store(8);
        } else {
            PlumbCutToSeatLevel(U(r_.PlumbCut()));
        }
    });
    Mode(0);
    LineBetween(8, 7);

    if (run_.Condition([&] { return r_.Purlins(); })) {
        float angle = 0;
        Step([&] { angle = r_.Purlin_angle; });
        Purlin(0, angle, 9, 11, 13);
    }
}

void Outline::TailCut()
{
    if (Checked(Mark::mnuSettingsSquareCut)) {
        // Square to the rezude, one depth long; stopped on the wall line when it would pass it.
        Mode(0);
        MoveTo(2);
        Step([&] {
            const float a = S(std::atan(SD() / r_.Slope()));
            float dx = 0, dy = 0;
            engine::AngleDistance(-double(a), r_.Depth(), dx, dy);
            FX().SetEntryMode(1);
            if (dx > r_.Overhang()) {
                const float drop = S(double(r_.Overhang()) * std::tan(double(a)));
                FX().DrawLine(U(r_.Overhang()), -U(drop));
            } else {
                FX().DrawLine(U(dx), U(dy));
            }
            Store(4);
            P(3) = P(4);
        });
    } else if (Checked(Mark::mnuSettingsPlumbCut)) {
        // A plumb fascia cut, and a level cut under it toward the wall.
        LineBy(0, -U(r_.m_FasciaCut), 3);
        Step([&] {
            float level = S((double(r_.PlumbCut()) - r_.m_FasciaCut) * SD() / r_.Slope());
            if (level > r_.Overhang())
                level = r_.Overhang();
            FX().DrawLine(U(level), 0);
            Store(4);
        });
    } else if (Checked(Mark::mnuSettingsLevelCut)) {
        // A level cut from the tail end, meeting the lower edge or stopped on the wall line.
        Mode(0);
        MoveTo(2);
        Mode(1);
        Step([&] {
            const float run = r_.Overhang() > r_.MaxSeat() ? r_.MaxSeat() : r_.Overhang();
            FX().DrawLine(U(run), 0);
            Store(4);
            P(3) = P(4);
        });
    }
}

} // namespace

WallPlate WallPlateOf(const document::DocumentState& state)
{
    return state.SlopeDenominator == 12 ? WallPlate{1.5f, 6} : WallPlate{38, 152};
}

void GambrelOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                    const GambrelOutlineStyle& style)
{
    Outline(state, run, rezude, style).Draw();
}

void GambrelNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& r, float margin)
{
    auto text = [&]() -> drawing::CTextFX& { return Need(state.m_TextFX); };
    auto P = [&](int n) -> document::PointXY& { return state.m_Points.at(static_cast<std::size_t>(n)); };
    auto checked = [&](Mark m) { return run.Condition([&] { return state.Checked(m); }); };
    int32_t type = 0;
    run([&] { type = r.RezudeType(); });
    const bool purlins = checked(Mark::mnuGambrelPurlins);
    const float off = state.m_DimOffset;
    // A note's x, past a text written before that it would cover (a dimension's by the joint).
    auto clearX = [&](const std::string& note, bool rightward, bool hangs, double x, double y) {
        if (!state.m_MetaFile)
            return S(x);
        return NoteClearX(*state.m_MetaFile, note, rightward, hangs, x, y, off);
    };

    // The angle of the joint at the upper end.
    run([&] { state.m_AngleText1 = AngleNoteText(r.TopAngle()); });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftBottom); });
    run([&] {
        const float x = type == RezudeKind::GambrelBottom && purlins ? P(9).X : P(0).X;
        const float y = S(double(P(0).Y) + off / 2.0);
        text().TextLine(state.m_AngleText1, clearX(state.m_AngleText1, true, false, double(x) + off, y), y);
    });

    // The cut at the lower end: the top rezude's joint on purlins; the bottom rezude's tail.
    std::optional<float> lower;
    int at = 0;
    if (type == RezudeKind::GambrelTop && purlins) {
        run([&] { lower = r.BottomAngle(); });
        at = 8;
    } else if (type == RezudeKind::GambrelBottom) {
        if (checked(Mark::mnuSettingsLevelCut))
            run([&] { lower = r.degrees(); });
        else if (checked(Mark::mnuSettingsPlumbCut))
            run([&] { lower = S(double(r.degrees()) + 90); });
        at = 2;
    }
    if (lower) {
        run([&] { state.m_AngleText2 = AngleNoteText(*lower); });
        run([&] { text().SetTextAlign(drawing::CTextFX::kRightTop); });
        run([&] {
            const float y = S(double(at == 8 ? P(1).Y : P(2).Y) - off / 2.0);
            text().TextLine(state.m_AngleText2, clearX(state.m_AngleText2, false, true, double(P(at).X) - off, y), y);
        });
    }

    // The slope title, hanging from the top of the drawing one margin in from its left, or
    // standing on it where it would cover a text there.
    std::string title;
    run([&] {
        title = state.Checked(Mark::mnuSettingsRiseOverRun)
                    ? r.Pitch()
                    : DegreesText(r.degrees());
    });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftTop); });
    run([&] { text().SetFontBold(true); });
    run([&] { text().SetFontHeight(common::ToInt32(S(double(state.pointheight) * 360))); });
    run([&] {
        const drawing::CMetaFile& canvas = Need(state.m_MetaFile);
        const float left = S(double(canvas.MinX()) + margin);
        text().TextLine(title, left, TitleTop(canvas, title, left));
    });
}

} // namespace figures
