#include "roof/help_context.h"

#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "platform/help.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"
#include "roof/roof.h"

namespace roof {

std::optional<int32_t> HelpTopicForRoofType(int32_t roofType)
{
    for (const RoofHelpTopic& row : kRoofHelpTopics)
        if (row.roofType == roofType)
            return row.topic;
    return std::nullopt;
}

void SetHelpContext(document::Document& doc)
{
    // Errors are skipped step by step; a roof type without a topic keeps the old one.
    document::DocumentState& s = doc.state;
    platform::StepRunner run = platform::StepRunner::Silent();
    if (const std::optional<int32_t> topic = HelpTopicForRoofType(s.RoofType)) {
        s.HelpTopic = *topic;
    } else {
        run([&] {
            doc.prompts.MessageBox("Unrecognized roof type!", platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                                   "SetHelpContext");
        });
    }
    // The topic F1 opens in the entry fields and the drawing boxes; other controls keep
    // their own.
    run([&] { doc.panel.SetHelpContextID(s.HelpTopic); });
    for (platform::PictureBox* box : {s.Picture1, s.Picture3})
        if (box)
            run([&] { box->setProperty(platform::kHelpContextProperty, s.HelpTopic); });
}

} // namespace roof
