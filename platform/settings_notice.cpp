#include "platform/settings_notice.h"

#include "platform/prompts.h"
#include "platform/settings_store.h"

namespace platform {

SettingsRefusalNotice::SettingsRefusalNotice(SettingsStore& store, Prompts& prompts)
    : store_(store), prompts_(prompts)
{
    store_.OnRefused([this](const std::string& text) { Say(text); }, this);
}

SettingsRefusalNotice::~SettingsRefusalNotice()
{
    store_.StopTelling(this);
}

void SettingsRefusalNotice::Say(const std::string& text)
{
    // Marked before the box is shown: the store may refuse again while it is open.
    if (said_)
        return;
    said_ = true;
    prompts_.MessageBox(text, MsgButtons::OkOnly, MsgIcon::Exclamation, kSettingsNoticeTitle);
}

} // namespace platform
