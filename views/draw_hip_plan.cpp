#include "views/draw_hip_plan.h"

#include <optional>
#include <string>

#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "figures/plan_outlines.h"
#include "figures/rezude_notes.h"
#include "views/plan_view_steps.h"

namespace views {

namespace {

float S(double v) { return common::ToSingle(v); }

constexpr FrameRow kRow{
    .name = "DrawHipPlan",
    .guards = {{{Leave::WhenOnPicture3, GuardAt::BeforeReset}}},
    .clearAtStart = Box::Target,
    .sizes = {.kept = Kept::PlanDimSizes, .planIndex = 3},
    .textAlign = drawing::CTextFX::kCentreBottom,
    .dimensionPen = false, // set before the dimensions, after the texts
    .clearAtClose = Box::Picture1,
    .setDrawingWidth = true,
};

// A slope as the plan writes it: the rise as a number over the unit run, or the angle.
std::string SlopeText(const document::DocumentState& s, double rise, float degrees)
{
    const char mark = common::UserDecimalMark();
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return common::GeneralNumber(rise, common::kDoubleDigits, mark) + "/" + std::to_string(s.SlopeDenominator);
    return common::GeneralNumber(degrees, common::kSingleDigits, mark) + figures::kDegreeSign;
}

} // namespace

void DrawHipPlan(document::Document& doc, CRezude& r)
{
    std::optional<double> lastCommon;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         if (v.run.Condition([&] { return doc.panel.chkLastCommon().Value() != 0; }))
                             v.run([&] { lastCommon = doc.panel.FtLastCommon().Value(); });
                         figures::HipEndOutline(v.state, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}},
                                                lastCommon);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
                         const double T = s.m_DimTextSize;
                         FontHeight(v, 1.25 * T); // the frame has set TextAlign 14
                         int32_t f1 = 0;
                         v.run([&] { f1 = v.TextFX().FontHeight(); });
                         const int32_t f2 = common::ToInt32(T);

                         // The slopes: the hip end's on the ridge line a quarter of the way
                         // up, the main roof's between the ridge line and the right eave.
                         Write(v, [&] {
                             return TextAt{SlopeText(s, doc.panel.LWSlope(2).LeftValue(), r.HipEndDegrees()), P(2).X,
                                           (double(P(0).Y) + P(2).Y) / 4};
                         });
                         Align(v, drawing::CTextFX::kCentreTop);
                         Write(v, [&] {
                             return TextAt{SlopeText(s, doc.panel.LWSlope(0).LeftValue(), r.degrees()),
                                           (double(P(1).X) + P(2).X) / 2, double(P(4).Y) - 2.0 * f1};
                         });

                         // The hip's plan angles: the first reading upward outside the left
                         // eave, the second below the hip-end eave.
                         Align(v, drawing::CTextFX::kCentreBottom);
                         FontHeight(v, f2);
                         TextAngle(v, 90);
                         Align(v, drawing::CTextFX::kLeftBottom);
                         Write(v, [&] {
                             return TextAt{figures::AngleNoteText(r.HipAngle1()), -f2 / 4.0, double(P(7).Y) + f2};
                         });
                         TextAngle(v, 0);
                         Align(v, drawing::CTextFX::kLeftTop);
                         Write(v, [&] {
                             return TextAt{figures::AngleNoteText(r.HipAngle2()), double(P(7).X) + f2, -f2 / 2.0};
                         });
                         Align(v, drawing::CTextFX::kCentreBottom);

                         v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
                         const float O = v.offset, A = v.above, B = v.below;
                         const float sf = s.scalefactor;
                         v.Dimension(3, 2, 8, O, A, S(2.0 * B + double(r.Overhang()) * sf), s.m_DimTextSize, 0, 1, 0);
                         v.Dimension(1, 8, 7, O, A, S(2.0 * B + double(r.HipEndOverhang()) * sf), s.m_DimTextSize, 0,
                                     1, 1);
                         if (lastCommon) {
                             FontHeight(v, 1.25 * s.m_DimTextSize);
                             Align(v, drawing::CTextFX::kCentreBottom);
                             Write(v, [&] { return TextAt{"Last Common", (double(P(0).X) + P(2).X) / 2, P(16).Y}; });
                             Align(v, drawing::CTextFX::kCentreBottom);
                             FontHeight(v, f2);
                             v.Dimension(3, 7, 16, O, A, S(2.0 * B), s.m_DimTextSize, 0, 0, 1);
                         }
                     },
             });
}

} // namespace views
