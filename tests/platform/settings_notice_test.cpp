// The owner's side of the settings store's refusals: said once a run, and heard no longer
// once the notice is gone.
#include "platform/settings_notice.h"

#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "test_util.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include <gtest/gtest.h>

using platform::IniSettingsStore;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RecordingPrompts;
using platform::SaveResult;
using platform::SettingsRefusalNotice;

namespace {

class SettingsNoticeTest : public ::testing::Test {
protected:
    SettingsNoticeTest()
    {
        // A folder where the recent files' lock goes: no change of them is ever written.
        QDir().mkpath(QString::fromStdString(lock_));
    }
    // A change of the recent files, refused.
    void Refuse(const char* key)
    {
        EXPECT_EQ(store_.SaveSetting("Rezude", "MRU", key, "/home/u/roofs/barn.rft"), SaveResult::Refused);
    }

    QTemporaryDir dir_;
    IniSettingsStore store_{dir_.path().toStdString() + "/sparvik"};
    const std::string file_ = store_.FileFor("Rezude");
    const std::string lock_ = file_ + ".lock";
    const std::string said_ = "Settings cannot be saved in \"" + file_ + "\": its lock \"" + lock_ +
                              "\" is a folder, not a file.";
};

TEST_F(SettingsNoticeTest, TheFirstRefusalOfARunIsSaidAndNoOther)
{
    RecordingPrompts prompts;
    {
        const SettingsRefusalNotice notice(store_, prompts);
        Refuse("MRU1A");
        Refuse("MRU2A");
        // Another reason later in the run is not said either: the person knows by now.
        EXPECT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "\xff"), SaveResult::Refused);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title, "Settings");
        EXPECT_EQ(prompts.Messages()[0].text, said_);
        EXPECT_EQ(prompts.Messages()[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(prompts.Messages()[0].icon, MsgIcon::Exclamation);
    }
    // Gone, it is not called (the sanitizer would tell a call into it).
    Refuse("MRU3A");
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// Windows over one store, the next made before the last is gone (as a test makes them): the
// last one going leaves the next one listening.
TEST_F(SettingsNoticeTest, TheNoticeGoingLastIsTheOneThatListens)
{
    RecordingPrompts first;
    RecordingPrompts next;
    auto last = std::make_unique<SettingsRefusalNotice>(store_, first);
    const SettingsRefusalNotice current(store_, next);
    last.reset();
    Refuse("MRU1A");
    EXPECT_TRUE(first.Messages().empty());
    ASSERT_EQ(next.Messages().size(), 1u);
    EXPECT_EQ(next.Messages()[0].text, said_);
}

} // namespace
