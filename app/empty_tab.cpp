/*
 * Finds out whether the shown tab waits for a bay value and, if it does, tells the user and has
 * the calling command stop.
 */
#include "app/empty_tab.h"

#include <string>

#include "common/kinds.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "figures/bay_key.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"

namespace app {

using common::RoofType;

bool TabShowsNothing(document::Document& doc, const char* title, const char* verb)
{
    document::DocumentState& s = doc.state;
    // Stays false when a read in the silent step throws, which lets the command go on.
    bool blank = false;
    platform::StepRunner::Silent()([&] {
        const int tab = doc.panel.VSTab(0).CurrentTab();
        blank = figures::ViewNeedsBayValues(s.RoofType, tab, s.m_BayDerivedField) &&
                figures::BayFieldsEmpty(doc.panel);
    });
    if (!blank)
        return false;
    if (s.RoofType == RoofType::Bay)
        s.m_SuppressTabSwitch = 1;
    // With the verb "export" the text begins "There is nothing to export on this tab: ".
    doc.prompts.MessageBox(std::string("There is nothing to ") + verb + " on this tab: " +
                               figures::BayValuesWanted(s),
                           platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, title);
    return true;
}

} // namespace app
