// Starting programs by path, the PATH search and the System Info button.
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/sysinfo.h"

#include "test_util.h"

#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using namespace platform_test;

namespace {

// Checks the search for a program on the PATH, the start of a program by its path, the System Info
// button's choice of tool, and the reading of registry value bytes as text. Tests that need tools
// write small shell scripts with this helper, which sets mode 0755 because the search passes over
// files that are not executable. The StartSysInfo tests use recorders for starter and prompts, so
// no tool really runs.
void MakeExecutable(const std::string& path, const std::string& script)
{
    WriteBytes(path, script);
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
}

TEST(FindOnPath, FindsExecutablesInAbsoluteFoldersOnly)
{
    QTemporaryDir a, b;
    MakeExecutable(TempPath(b, "tool"), "#!/bin/sh\n");
    WriteBytes(TempPath(a, "tool"), "not executable");
    // An empty and a relative entry come first, then a before b, so the search has to get past the
    // plain file in a to reach the executable in b.
    ScopedEnv path("PATH", ":relative:" + a.path().toStdString() + ":" + b.path().toStdString());
    EXPECT_EQ(FindOnPath("tool"), TempPath(b, "tool"));
    EXPECT_EQ(FindOnPath("missing"), "");
    EXPECT_EQ(FindOnPath("../tool"), "");
    EXPECT_EQ(FindOnPath(""), "");
}

TEST(QtProcessStarter, PassesPathAndArgumentsWithoutAShell)
{
    QTemporaryDir dir;
    const std::string out = TempPath(dir, "out.txt");
    const std::string program = TempPath(dir, "with blank; $(x)");
    // Each argument is printed with a bar after it, which shows where one ends; a shell in between
    // would have expanded $HOME.
    MakeExecutable(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + out + "\"\n");
    QtProcessStarter starter;
    ASSERT_TRUE(starter.StartDetached(program, {"a b", "$HOME", "; rm -rf x"}));
    // The start does not wait for the script, and the redirection creates the file before printf
    // fills it, so the wait is for bytes, not for the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadBytes(out).size() > 0; }, 10000));
    EXPECT_EQ(ReadBytes(out), "a b|$HOME|; rm -rf x|");
    EXPECT_FALSE(starter.StartDetached(TempPath(dir, "missing")));
    EXPECT_FALSE(starter.StartDetached(""));
}

TEST(StartSysInfo, StartsTheFirstToolFoundOnThePath)
{
    QTemporaryDir dir;
    MakeExecutable(TempPath(dir, "hardinfo"), "#!/bin/sh\n");
    // Both tools exist here, so the result shows which one is preferred.
    MakeExecutable(TempPath(dir, "gnome-system-monitor"), "#!/bin/sh\n");
    ScopedEnv path("PATH", dir.path().toStdString());
    RecordingProcessStarter starter;
    RecordingPrompts prompts;
    StartSysInfo(starter, prompts, "Sparvik");
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, TempPath(dir, "hardinfo"));
    EXPECT_TRUE(prompts.calls().empty());
}

TEST(StartSysInfo, WithoutAToolOrWhenItFailsTheUserIsTold)
{
    QTemporaryDir dir;
    // Without a tool there is nothing to start; with one, the recorder's false result plays a
    // failed start. The round without it must come first, since the folder is shared and the
    // script stays in it.
    for (bool toolPresent : {false, true}) {
        if (toolPresent)
            MakeExecutable(TempPath(dir, "hardinfo"), "#!/bin/sh\n");
        ScopedEnv path("PATH", dir.path().toStdString());
        RecordingProcessStarter starter;
        starter.result = false;
        RecordingPrompts prompts;
        StartSysInfo(starter, prompts, "Quillo");
        const auto messages = prompts.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(messages[0].title, "Quillo");
        EXPECT_EQ(messages[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(messages[0].icon, MsgIcon::None);
    }
}

TEST(KeyValueText, BufferRules)
{
    using namespace std::string_literals;
    // Text with its closing NUL loses only that NUL; without one it is read whole.
    EXPECT_EQ(KeyValueText(kRegSz, "C:\\MSINFO32.EXE\0"s, "old"), "C:\\MSINFO32.EXE");
    EXPECT_EQ(KeyValueText(kRegSz, "C:\\MSINFO32.EXE"s, "old"), "C:\\MSINFO32.EXE");
    EXPECT_EQ(KeyValueText(kRegSz, ""s, "old"), "");
    // Exactly the buffer fits; one byte more fails.
    EXPECT_EQ(KeyValueText(kRegSz, std::string(1024, 'a'), "old"), std::string(1024, 'a'));
    EXPECT_EQ(KeyValueText(kRegSz, std::string(1025, 'a'), "old"), std::nullopt);
    // A 32-bit number, low byte first: 0x00000201 = 513, 0x0000001A = 26.
    EXPECT_EQ(KeyValueText(kRegDword, "\x01\x02\x00\x00"s, "old"), "513");
    EXPECT_EQ(KeyValueText(kRegDword, "\x1a\x00\x00\x00"s, "old"), "26");
    // The number is unsigned: all bits set does not read as -1.
    EXPECT_EQ(KeyValueText(kRegDword, "\xff\xff\xff\xff"s, "old"), "4294967295");
    // Other types leave the text as it was.
    EXPECT_EQ(KeyValueText(3, "\x01\x02"s, "old"), "old");
}

} // namespace
