#pragma once
// The metric blind valley whose slopes come from the boxes, shared by its view, sheet and
// export tests: the main roof's box holds the rise of 25 degrees kept in full, 1000 tan 25 =
// 466.3076581549986, and the addition's box a list row's 466.5 (its pitch text's whole rise is
// 466, halves to even); a 6000 mm addition span, 38 x 184 commons, a 38 x 235 ridge board and
// valleys.

#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"

namespace sparvik_test {

inline void MetricBlindValleyFromTheBoxes(document::DocumentState& state, CRezude& r, document::PanelFields& panel)
{
    state.SlopeDenominator = 1000;
    state.HIPVAL = 1414.2135;
    state.HIPVALFACTOR = 1414.2135 / 1000;
    r.Units(1);
    r.Span(6000);
    r.SetSlope(466.5f);
    r.Depth(184);
    r.RidgeThickness(38);
    r.RidgeDepth(235);
    r.HipValThickness(38);
    r.HipValDepth(235);
    r.Calculate();
    panel.LWSlope(0).SetLeftText("466.5");
    panel.LWSlope(0).SetRightText("1000");
    panel.LWSlope(2).SetLeftValue(466.3076581549986);
    panel.LWSlope(2).SetRightText("1000");
    panel.cboDegrees(2).SetText("25");
}

} // namespace sparvik_test
