// Whole-file reads: what each kind of thing at a name reads as, and a pipe that never holds the
// read.
#include "platform/file_io.h"

#include "test_util.h"

#include <chrono>
#include <future>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::ReadResult;
using platform::ReadWholeFile;
using namespace platform_test;

namespace {

TEST(ReadWholeFile, EachKindOfTargetReadsAsItIs)
{
    QTemporaryDir dir;
    const std::string file = TempPath(dir, "a.rft"), folder = TempPath(dir, "folder"), pipe = TempPath(dir, "pipe");
    WriteBytes(file, "Units=0\r\n");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(file.c_str(), TempPath(dir, "to-file").c_str()), 0);
    ASSERT_EQ(::symlink(pipe.c_str(), TempPath(dir, "to-pipe").c_str()), 0);
    ASSERT_EQ(::symlink(TempPath(dir, "gone").c_str(), TempPath(dir, "dangling").c_str()), 0);

    struct Case {
        std::string path;
        ReadResult result;
        std::string bytes;
    };
    const Case cases[] = {
        {file, ReadResult::Ok, "Units=0\r\n"},
        {TempPath(dir, "to-file"), ReadResult::Ok, "Units=0\r\n"},
        {TempPath(dir, "none"), ReadResult::Missing, ""},
        {TempPath(dir, "dangling"), ReadResult::Missing, ""},
        {file + "/under-a-file", ReadResult::Missing, ""},
        {"", ReadResult::Missing, ""},
        {folder, ReadResult::Unreadable, ""},
        {"/dev/null", ReadResult::Unreadable, ""},
        {pipe, ReadResult::Unreadable, ""},
        {TempPath(dir, "to-pipe"), ReadResult::Unreadable, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(ReadWholeFile(c.path, bytes), c.result) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
    }
}

TEST(ReadWholeFile, AFileOverTheLimitIsNotRead)
{
    QTemporaryDir dir;
    const std::string file = TempPath(dir, "big");
    WriteBytes(file, std::string(100, 'x'));
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(file, bytes, 99), ReadResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile(file, bytes, 100), ReadResult::Ok);
    EXPECT_EQ(bytes.size(), 100u);
}

// The read judges the open itself, not an earlier look at the name, so a pipe is refused however
// it came there. Were the read to wait on the pipe, the deadline fails the test and a writer
// opened then lets the read go.
TEST(ReadWholeFile, APipeIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir dir;
    const std::string pipe = TempPath(dir, "pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] {
        std::string bytes;
        return ReadWholeFile(pipe, bytes);
    });
    if (read.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the read still waits at the pipe";
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_EQ(read.get(), ReadResult::Unreadable);
}

} // namespace
