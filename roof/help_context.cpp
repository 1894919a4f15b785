#include "roof/help_context.h"

#include "document/document.h"
#include "document/document_state.h"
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
    if (const std::optional<int32_t> topic = HelpTopicForRoofType(doc.state.RoofType)) {
        doc.state.HelpTopic = *topic;
        return;
    }
    platform::StepRunner::Silent()([&] {
        doc.prompts.MessageBox("Unrecognized roof type!", platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                               "SetHelpContext");
    });
}

} // namespace roof
