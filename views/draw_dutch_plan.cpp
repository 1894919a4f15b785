#include "views/draw_dutch_plan.h"

#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/dutch_plan_outline.h"
#include "views/plan_view_steps.h"

namespace views {

namespace {

using common::single::S;
using figures::kTick;

constexpr FrameRow kRow{
    .name = "DrawDutchPlan",
    .guards = {{{Leave::WhenBayFieldsEmpty, GuardAt::BeforeReset}, {Leave::WhenOnPicture3, GuardAt::BeforeReset}}},
    .clearAtStart = Box::Target,
    .sizes = {.kept = Kept::PlanDimSizes, .planIndex = 0},
    .textAlign = drawing::CTextFX::kCentreBottom,
    .clearAtClose = Box::Picture1,
    .setDrawingWidth = true,
};


// Drawings of one plan at most, the room it leaves coming to rest (views/view_frame.h).
constexpr int kMostDrawings = 6;

// The front and side elevations above the plan, G apart, in the view's statements.
class Elevations {
public:
    Elevations(ViewRun& view, CRezude& main, CRezude& dutch, float gap)
        : v_(view), M(main), Du(dutch), G(gap), sf(view.state.scalefactor)
    {
    }

    void Front();
    void Side();

private:
    struct XY {
        double x, y;
    };
    document::PointXY& P(int n) { return v_.state.m_Points.at(static_cast<std::size_t>(n)); }
    void Mode(int m)
    {
        v_.run([&] { v_.DrawFX().SetEntryMode(m); });
    }
    void MoveTo(double x, double y, int n = -1)
    {
        v_.run([&] {
            v_.DrawFX().MoveToPoint(S(x), S(y));
            if (n >= 0)
                v_.StorePen(n);
        });
    }
    // A relative move or line by an offset worked out inside the step.
    template <class Offset>
    void MoveBy(Offset offset, int n)
    {
        v_.run([&] {
            const auto [x, y] = offset();
            v_.DrawFX().MoveToPoint(S(x), S(y));
            v_.StorePen(n);
        });
    }
    template <class Offset>
    void LineBy(Offset offset, int n = -1)
    {
        v_.run([&] {
            const auto [x, y] = offset();
            v_.DrawFX().DrawLine(S(x), S(y));
            if (n >= 0)
                v_.StorePen(n);
        });
    }
    double MainRun() const { return (double(M.m_AdjSpanWithOverhang) + M.RidgeAllowance()) * sf; }

    ViewRun& v_;
    CRezude& M;
    CRezude& Du;
    const float G;
    const double sf;
};

void Elevations::Front()
{
    // The front elevation above the plan: the end's fascia.
    const auto width = [&] { return (2.0 * Du.LedgerOverhang() + Du.m_Back) * sf; };
    v_.run([&] {
        const double y4 = double(v_.Canvas().MaxY()) + G + kTick;
        v_.DrawFX().MoveToPoint(S(double(P(0).X) - double(Du.LedgerOverhang()) * sf), S(y4));
        v_.StorePen(4);
    });
    Mode(1);
    LineBy([&] { return XY{width(), 0}; }, 13);
    LineBy([&] { return XY{0, double(Du.FasciaHeight()) * sf}; }, 14);
    LineBy([&] { return XY{-width(), 0}; }, 5);
    LineBy([&] { return XY{0, -double(Du.FasciaHeight()) * sf}; });
    // The centre ledger line.
    const auto ledgerRun = [&] {
        return (double(Du.m_AdjLedgerSpanWithOverhang) + Du.LedgerRidgeAllowance()) * sf;
    };
    Mode(0);
    MoveTo(P(5).X, P(5).Y);
    Mode(1);
    MoveBy([&] { return XY{ledgerRun(), double(Du.m_LedgerRiseWithOverhang) * sf}; }, 6);
    LineBy([&] { return XY{(double(Du.R32) - 2.0 * Du.LedgerRidgeAllowance()) * sf, 0}; }, 7);
    MoveBy([&] { return XY{ledgerRun(), -double(Du.m_LedgerRiseWithOverhang) * sf}; }, 8);
    // The main roof's end profile.
    Mode(0);
    MoveTo(P(5).X, P(5).Y);
    Mode(1);
    LineBy([&] { return XY{MainRun(), double(M.m_RiseWithOverhang) * sf}; }, 9);
    LineBy([&] { return XY{MainRun(), -double(M.m_RiseWithOverhang) * sf}; });
    // The wall ticks under the front fascia.
    Mode(0);
    MoveTo(double(M.Overhang()) * sf + P(4).X, P(4).Y, 11);
    Mode(1);
    LineBy([&] { return XY{0, -kTick}; }, 32);
    Mode(0);
    MoveTo(double(P(13).X) - double(M.Overhang()) * sf, P(13).Y, 15);
    Mode(1);
    LineBy([&] { return XY{0, -kTick}; }, 16);
}

void Elevations::Side()
{
    // The side elevation, G right of the front one: the main fascia, open on the right.
    const auto fasciaRun = [&] { return MainRun() + kTick; };
    Mode(0);
    MoveTo(double(P(8).X) + G, P(8).Y, 21);
    Mode(1);
    LineBy([&] { return XY{fasciaRun(), 0}; }, 22);
    Mode(0);
    MoveTo(P(21).X, P(21).Y);
    Mode(1);
    LineBy([&] { return XY{0, -double(M.FasciaHeight()) * sf}; }, 25);
    LineBy([&] { return XY{fasciaRun(), 0}; }, 26);
    // The dutch slope, the step up to the main roof, the main ridge.
    Mode(0);
    MoveTo(P(21).X, P(21).Y);
    Mode(1);
    LineBy([&] {
        return XY{(double(Du.m_AdjSpanWithOverhang) + Du.RidgeAllowance()) * sf,
                  double(Du.m_RiseWithOverhang) * sf};
    }, 27);
    LineBy([&] { return XY{0, (double(M.m_RiseWithOverhang) - Du.m_RiseWithOverhang) * sf}; }, 28);
    LineBy([&] {
        return XY{(double(M.m_AdjSpanWithOverhang) - Du.m_AdjSpanWithOverhang) * sf + kTick, 0};
    }, 29);
    // The wall.
    Mode(0);
    MoveTo(double(P(8).X) + G + double(M.Overhang()) * sf, double(P(8).Y) - double(M.FasciaHeight()) * sf,
           30);
    Mode(1);
    LineBy([&] { return XY{0, -kTick}; }, 31);
    Mode(0);
}

} // namespace

namespace {

// One drawing of the plan.
void DrawPlan(document::Document& doc, CRezude& M, CRezude& Du)
{
    float G = 0;
    DrawView(
        doc, kRow,
        {
            .prepare =
                [&](ViewRun& v) {
                    // The gap between the figures: the sizes the drawing before left.
                    const std::array<float, 9>& sizes = v.state.m_PlanDimSizes;
                    v.run([&] { G = S(double(sizes[0]) + sizes[1] + sizes[2]); });
                },
            .outline =
                [&](ViewRun& v) {
                    // The plan, then the front and side elevations.
                    figures::DutchPlanOutline(v.state, v.run, doc.panel, figures::kDutchPlanScreen);
                    Elevations elevations(v, M, Du, G);
                    elevations.Front();
                    elevations.Side();
                },
            .margin =
                [&](ViewRun& v) {
                    const double sf = v.state.scalefactor;
                    auto move = [&](auto point) {
                        v.run([&] {
                            const auto [x, y] = point(v.Canvas());
                            v.DrawFX().MoveToPoint(S(x), S(y));
                        });
                    };
                    using C = drawing::CMetaFile;
                    move([&](C& c) { return std::pair{double(c.MinX()) - double(Du.Thickness()) * sf, double(c.MaxY())}; });
                    // The side view is open on the right, where the main roof runs on: it ends
                    // a twentieth of the drawing's width inside it, not at the box's edge.
                    move([&](C& c) {
                        return std::pair{double(c.MaxX()) + double(Du.Thickness()) * sf + figures::DutchSideRoom(c, G),
                                         double(c.MaxY())};
                    });
                    move([&](C& c) { return std::pair{0.0, double(c.MinY()) - double(Du.Depth()) * sf}; });
                },
            .annotations =
                [&](ViewRun& v) {
                    const float O = v.offset, A = v.above, B = S(2.0 * v.below), T = v.textSize;
                    v.Dimension(3, 1, 2, O, A, B, T, 0, 1, 0);
                    v.Dimension(1, 2, 3, O, A, B, T, 0, 1, 1);
                },
        });
}

} // namespace

void DrawDutchPlan(document::Document& doc, CRezude& M, CRezude& Du)
{
    // The figures stand apart by the room of the plan's dimensions; the first drawing three
    // of the dutch rezude's depths apart.
    const float seed = S(double(Du.Depth()) * doc.state.scalefactor);
    DrawPlanAtRest(doc, 0, seed, kMostDrawings, [&] { DrawPlan(doc, M, Du); });
}

} // namespace views
