/*
 * Draws a fixed sample bay whose dimensions carry the field names, and decides which views must
 * wait for the bay fields and what message they give meanwhile. BayKeyOutline stores P0 to P3 in
 * the document's point table, and BayKeyDimensions and BayKeyAngleLabel read points back from it,
 * so the outline has to run first. BaySideLength and BayAngleLines work only from the values and
 * points they are given, which lets the real bay plan use them too.
 */
#include "figures/bay_key.h"

#include <cmath>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/angles.h"
#include "figures/pencil.h"

namespace figures {


using common::RoofType;

namespace {

using common::single::S;

// The sample bay, in drawing units.
constexpr float kBack = 1200, kProjection = 360, kFace = 480;

struct KeyDimension {
    const char* label;
    int32_t direction;
    int16_t point1, point2;
    int32_t flipText;
    int16_t flipSide;
};

// The views that draw nothing while a bay value is missing, by roof type and view tab.
struct BayValueView {
    int roofType;
    int tab;
    bool onceDerived; // only while a bay dimension is derived (the bay's Design tab: its plan)
};

// Only the first row waits for a derived dimension; the other rows apply from the start. A roof
// type and tab not listed here never wait.
constexpr BayValueView kBayValueViews[] = {
    {Stored(RoofType::Bay), 0, true},
    {Stored(RoofType::Bay), 1, false},
    {Stored(RoofType::Bay), 2, false},
    {Stored(RoofType::Bay), 3, false},
    {Stored(RoofType::Bay), 4, false},
    {Stored(RoofType::DutchHip), 0, false},
};

constexpr KeyDimension kKeyDimensions[] = {
    {"Projection", drawing::kDimVertical, 1, 2, 0, 0},
    {"Back", drawing::kDimAligned, 0, 1, 0, 1},
    {"Face", drawing::kDimAligned, 2, 3, 1, 1},
};

} // namespace

bool BayFieldsEmpty(document::PanelFields& p)
{
    // One zero field makes the whole product zero, so a single test covers all four.
    return p.FtFace().Value() * p.FtBack().Value() * p.FtBayAngle().Value() * p.FtProjection().Value() == 0;
}

bool ViewNeedsBayValues(int roofType, int tab, int bayDerivedField)
{
    for (const BayValueView& v : kBayValueViews)
        if (v.roofType == roofType && v.tab == tab)
            return !v.onceDerived || bayDerivedField != 0;
    return false;
}

std::string BayValuesWanted(const document::DocumentState& state)
{
    // The dutch hip's bay is as wide as the building (twice the main run) and projects by the
    // dutch run.
    if (state.RoofType == RoofType::DutchHip)
        return "the main run and the dutch run must both be more than 0.";
    // Tested after the dutch hip, so a cause left in m_BayNotBuilt cannot replace the dutch hip's
    // message.
    if (!state.m_BayNotBuilt.empty())
        return "the bay entered cannot be built: " + state.m_BayNotBuilt + ".";
    return "the projection, the width at the face, the width at the back and the bay angle must all be given.";
}

float BaySideLength(double projection, double angleDegrees)
{
    // With a projection of 360 at 45 degrees the run is 360 and the side about 509.12. Beyond 90
    // degrees the run turns negative, but squaring it drops the sign.
    const float run = S(projection * std::tan((90 - angleDegrees) * engine::kDegToRad));
    return S(std::sqrt(projection * projection + double(run) * run));
}

void BayAngleLines(document::DocumentState& state, document::StepRunner& run, float side, const Pen& dotted,
                   const Pen& solid)
{
    // P0 to P3 must be stored before this point, since both dotted lines are worked out from them.
    Pencil p(state, run);
    p.Apply(dotted);
    p.Mode(0);
    p.Move({S(double(p.P(0).X) + side), p.P(0).Y}, 11);
    p.Line(p.P(11), p.P(3));
    p.Move({S(double(p.P(1).X) - side), p.P(1).Y}, 18);
    p.Line(p.P(18), p.P(2));
    p.Apply(solid);
}

void BayKeyOutline(document::DocumentState& state, document::StepRunner& run, const Pen& dotted, const Pen& solid)
{
    Pencil p(state, run);
    p.Mode(0);
    p.Move({0, 0}, 0);
    p.Mode(1);
    p.By(kBack, 0, 1);
    p.By(-kProjection, -kProjection, 2);
    // The face is the back less two projections, 1200 - 720 = 480, which keeps both sides at 45
    // degrees. Changing one of the three constants alone would skew the left side.
    p.By(-kFace, 0, 3);
    p.Mode(0);
    p.Between(3, 0);
    float side = 0;
    p.Step([&] { side = BaySideLength(kProjection, 45); });
    BayAngleLines(state, run, side, dotted, solid);
}

void BayKeyDimensions(document::DocumentState& state, document::StepRunner& run,
                      const drawing::DimensionContext& dimensions)
{
    for (const KeyDimension& d : kKeyDimensions)
        run([&] {
            drawing::Dimension2(dimensions, d.direction, d.point1, d.point2, state.m_DimOffset, state.m_DimAbove,
                                state.m_DimBelow, state.m_DimTextSize, 0, d.flipText, d.flipSide, d.label);
        });
}

void BayKeyAngleLabel(document::DocumentState& state, document::StepRunner& run)
{
    Pencil p(state, run);
    const auto text = [&]() -> drawing::CTextFX& { return common::Need(state.m_TextFX); };
    float dx = 0, dy = 0;
    p.Step([&] { engine::AngleDistance(112.5, p.Canvas().TextWidth("Angle"), dx, dy); });
    p.Mode(0);
    p.Step([&] { text().SetTextAlign(drawing::CTextFX::kLeftBaseline); });
    p.Step([&] { text().TextLine("Angle", S(double(p.P(0).X) + dx), S(double(p.P(0).Y) + dy)); });
}

} // namespace figures
