// The dutch hip's ledger command. The choice lives in the menu marks and in the dutch
// rezude's ridge thickness (the ledger board's); the list in the panel only mirrors it.
#include "common/error.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "platform/picture_box.h"
#include "roof/roof.h"
#include "views/dispatch.h"
#include "views/draw_bay_rezude.h"

namespace roof {

using common::Need;

void mnuDutchLedger_Click(document::Document& doc, int index)
{
    document::DocumentState& s = doc.state;
    const bool ledger = index == 0;
    // One mark of the pair; the other and the popup twins follow it.
    s.SetChecked(document::Mark::mnuDutchLedger0, ledger);
    doc.panel.cboLedger().SetListIndex(ledger ? 0 : 1);
    CRezude& main = Need(s.Rezude1);
    CRezude& dutch = Need(s.Rezude2);
    dutch.RidgeThickness(ledger ? main.RidgeThickness() : 0.0f);
    main.Calculate();

    // Tabs "Design|Common|Dutch Common|Dutch Hip|Center Ledger": the Design and Common tabs
    // are drawn by the calculation.
    const int tab = doc.panel.VSTab(0).CurrentTab();
    if (tab < 2)
        return;
    if (s.Picture3)
        s.Picture3->Cls();
    if (tab <= 3) {
        views::DrawBayRezude(doc, dutch);
    } else if (const views::ViewRoutine draw = views::RoutineNamed("DrawBayCenterLedger")) {
        draw(doc, &dutch, nullptr);
    }
}

} // namespace roof
