#pragma once
// The owner's side of a settings store's refusals: a change of the settings that cannot be
// written is said to the person once a run, in a message box titled "Settings" with the
// store's words (the file and why). What the store refuses after that is not said again: the
// first message already told the person that settings are not being kept.

#include <string>

namespace platform {

class Prompts;
class SettingsStore;

inline constexpr const char* kSettingsNoticeTitle = "Settings";

class SettingsRefusalNotice {
public:
    // Listens to `store` for as long as it lives; the store and the prompts outlive it.
    SettingsRefusalNotice(SettingsStore& store, Prompts& prompts);
    ~SettingsRefusalNotice();
    SettingsRefusalNotice(const SettingsRefusalNotice&) = delete;
    SettingsRefusalNotice& operator=(const SettingsRefusalNotice&) = delete;

private:
    void Say(const std::string& text);

    SettingsStore& store_;
    Prompts& prompts_;
    bool said_ = false;
};

} // namespace platform
