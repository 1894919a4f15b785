// Program and user data folders, and the path helpers.
#include "platform/folders.h"

#include "test_util.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using namespace platform_test;

namespace {

// The override is given with a trailing slash and expected back without one, so callers can append
// "/name" to the result.
TEST(Folders, DataDirOverrideWins)
{
    QTemporaryDir dir;
    ScopedEnv data("SPARVIK_DATA_DIR", dir.path().toStdString() + "/");
    EXPECT_EQ(ProgramFolder(), dir.path().toStdString());
}

TEST(Folders, FromTheBuildTreeTheProgramFolderIsTheSourceDataFolder)
{
    // The build-tree rule applies only when no override is in force, so a value inherited from the
    // shell must not reach this test.
    ScopedEnv data("SPARVIK_DATA_DIR", std::nullopt);
    // The test program sits in the build tree, with no share/sparvik beside it.
    const std::string folder = ProgramFolder();
    EXPECT_TRUE(FileExists(folder + "/help/rezude/index.html")) << folder;
}

// Each candidate folder is passed in as an argument, so the order of preference is tested without
// touching the environment. The steps depend on their order: usr/share/sparvik is created only
// after the first expectations, because once it exists it wins over the source folder. The
// override at the end names a folder that was never created and is still returned, minus its
// trailing slash.
TEST(Folders, ProgramFolderRule)
{
    QTemporaryDir root;
    const std::string r = root.path().toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(r + "/usr/bin")));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(r + "/src/data")));
    const std::string bin = r + "/usr/bin";
    const std::string source = r + "/src/data";
    const std::string install = r + "/opt/share/sparvik";
    // Nothing beside the binary: the source tree's data, else the install folder.
    EXPECT_EQ(ResolveProgramFolder("", bin, source, install), source);
    // The install folder does not exist here either. As the last resort it is returned without
    // that being held against it.
    EXPECT_EQ(ResolveProgramFolder("", bin, r + "/gone", install), install);
    // Installed: share/sparvik beside bin wins over the source tree.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(r + "/usr/share/sparvik")));
    EXPECT_EQ(ResolveProgramFolder("", bin, source, install), r + "/usr/share/sparvik");
    // The variable wins over everything.
    EXPECT_EQ(ResolveProgramFolder(r + "/elsewhere/", bin, source, install), r + "/elsewhere");
}

TEST(Folders, UserDataFolderFollowsXdgDataHome)
{
    QTemporaryDir dir;
    {
        ScopedEnv xdg("XDG_DATA_HOME", dir.path().toStdString());
        EXPECT_EQ(UserDataFolder(), dir.path().toStdString() + "/sparvik");
    }
    // A relative XDG_DATA_HOME is ignored and the folder falls back to .local/share under HOME.
    // HOME is set to the temporary folder so that the result does not depend on who runs the test.
    ScopedEnv xdg("XDG_DATA_HOME", std::string("not/absolute"));
    ScopedEnv home("HOME", dir.path().toStdString());
    EXPECT_EQ(UserDataFolder(), dir.path().toStdString() + "/.local/share/sparvik");
}

TEST(Folders, DataFilesAreLookedUpInTheUserFolderFirst)
{
    QTemporaryDir program, user;
    ScopedEnv data("SPARVIK_DATA_DIR", program.path().toStdString());
    ScopedEnv xdg("XDG_DATA_HOME", user.path().toStdString());
    WriteBytes(program.path().toStdString() + "/Slope.dat", "program");
    WriteBytes(program.path().toStdString() + "/Lumber.dat", "program");
    EXPECT_EQ(FindDataFile("Slope.dat"), program.path().toStdString() + "/Slope.dat");

    // The path for writing lies in the user folder even while only the program folder holds the
    // file, so saving leaves the supplied copy alone.
    const std::string written = WritableDataFile("Slope.dat");
    EXPECT_EQ(written, user.path().toStdString() + "/sparvik/Slope.dat");
    WriteBytes(written, "user");
    EXPECT_EQ(FindDataFile("Slope.dat"), written);
    // The choice is made file by file: a user copy of Slope.dat does not hide the program's
    // Lumber.dat. A name found in neither folder gives an empty string.
    EXPECT_EQ(FindDataFile("Lumber.dat"), program.path().toStdString() + "/Lumber.dat");
    EXPECT_EQ(FindDataFile("Degrees.dat"), "");
}

// The folder part loses its trailing slash except at the root, where "/roof.rft" gives "/". That
// keeps it distinct from a bare "roof.rft", whose folder is empty.
TEST(Folders, PathParts)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/u/roof.rft", "/home/u", "roof.rft"},
        {"/roof.rft", "/", "roof.rft"},
        {"roof.rft", "", "roof.rft"},
        {"/home/u/", "/home/u", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    }
    EXPECT_EQ(JoinPath("/usr/share/sparvik", "help"), "/usr/share/sparvik/help");
    EXPECT_EQ(JoinPath("/usr/share/sparvik/", "help"), "/usr/share/sparvik/help");
    // A slash is added only where the folder lacks one; otherwise the root would give "//quillo".
    EXPECT_EQ(JoinPath("/", "quillo"), "/quillo");
}

TEST(Folders, FileExistsMeansARegularFileAndHiddenFilesCanCountAsMissing)
{
    QTemporaryDir dir;
    const std::string plain = TempPath(dir, "Slope.dat");
    const std::string hidden = TempPath(dir, ".Slope.dat");
    WriteBytes(plain, "x");
    WriteBytes(hidden, "x");
    ASSERT_EQ(mkdir(TempPath(dir, "folder.dat").c_str(), 0755), 0);
    // The link points to a regular file, so it counts as existing only if the check follows links.
    ASSERT_EQ(symlink(plain.c_str(), TempPath(dir, "link.dat").c_str()), 0);

    EXPECT_TRUE(FileExists(plain));
    EXPECT_TRUE(NormalFileExists(plain));
    EXPECT_TRUE(FileExists(hidden));
    EXPECT_FALSE(NormalFileExists(hidden));
    EXPECT_FALSE(FileExists(TempPath(dir, "folder.dat")));
    EXPECT_TRUE(FileExists(TempPath(dir, "link.dat")));
    EXPECT_FALSE(FileExists(TempPath(dir, "missing.dat")));
    EXPECT_FALSE(FileExists(""));
}

} // namespace
