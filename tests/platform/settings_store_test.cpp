// The per-user settings store over INI files in a scratch XDG_CONFIG_HOME.
#include "platform/settings_store.h"

#include "common/error.h"
#include "common/safe_write.h"
#include "test_util.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

#include <array>
#include <atomic>
#include <thread>
#include <ostream>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

using platform::IniSettingsStore;
using platform::MemorySettingsStore;
using platform::SaveResult;
using namespace platform_test;

namespace platform {
void PrintTo(SaveResult result, std::ostream* out)
{
    *out << (result == SaveResult::Written ? "Written" : result == SaveResult::Held ? "Held" : "Refused");
}
} // namespace platform

namespace {

constexpr SaveResult Written = SaveResult::Written;
constexpr SaveResult Held = SaveResult::Held;
constexpr SaveResult Refused = SaveResult::Refused;

// This test program started again as the other program `test` (a DISABLED_ one), in this
// one's environment (its scratch settings folder included) with `variable` set.
void StartOtherProgram(QProcess& process, const char* test, const char* variable, const QString& value)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=") + test});
}

class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() { Listen(store_); }
    // Keeps what a store tells its owner of the changes it refused.
    void Listen(IniSettingsStore& store)
    {
        store.OnRefused([this](const std::string& text) { told_.push_back(text); });
    }

    // Before the store: its destructor may still tell.
    std::vector<std::string> told_;
    QTemporaryDir dir_;
    ScopedEnv config_{"XDG_CONFIG_HOME", dir_.path().toStdString()};
    IniSettingsStore store_;
    std::string File(const std::string& app) const { return store_.FileFor(app); }

    // A change saved by a new store while `lock` holds `owner`'s words: written at once, or
    // held and written on the store's way out once the lock is gone.
    void SaveUnderLock(const std::string& lock, const std::string& owner, SaveResult result)
    {
        SCOPED_TRACE(owner);
        WriteBytes(lock, owner);
        {
            IniSettingsStore store;
            Listen(store);
            EXPECT_EQ(store.SaveSetting("Sparvik", "Settings", "Units", "1"), result);
            QFile::remove(QString::fromStdString(lock));
        }
        EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units"), "1");
        ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "0"), Written);
    }
};

TEST_F(SettingsStoreTest, LivesUnderXdgConfigHome)
{
    EXPECT_EQ(IniSettingsStore::DefaultFolder(), dir_.path().toStdString() + "/sparvik");
    EXPECT_EQ(File("Sparvik"), dir_.path().toStdString() + "/sparvik/sparvik.ini");
    // Application names never leave the folder.
    const std::string odd = File("../x");
    EXPECT_EQ(odd.substr(0, odd.rfind('/')), dir_.path().toStdString() + "/sparvik");
    EXPECT_FALSE(odd.substr(odd.rfind('/') + 1).starts_with('.'));
}

TEST_F(SettingsStoreTest, RelativeXdgConfigHomeIsIgnored)
{
    ScopedEnv relative("XDG_CONFIG_HOME", std::string("relative/dir"));
    ScopedEnv home("HOME", dir_.path().toStdString());
    EXPECT_EQ(IniSettingsStore::DefaultFolder(), dir_.path().toStdString() + "/.config/sparvik");
}

TEST_F(SettingsStoreTest, AbsentKeyGivesTheDefaultAndNothingIsWrittenByReading)
{
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Spacing", "16"), "16");
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Spacing"), "");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(File("Sparvik"))));
}

TEST_F(SettingsStoreTest, SavedTextReadsBackAndKeysIgnoreLetterCase)
{
    ASSERT_EQ(store_.SaveSetting("Quillo", "Colors", "CalcBackground", "8421376"), Written);
    EXPECT_EQ(store_.GetSetting("Quillo", "Colors", "CalcBackGround", "0"), "8421376");
    EXPECT_EQ(store_.GetSetting("QUILLO", "colors", "calcbackground", "0"), "8421376");
    ASSERT_EQ(store_.SaveSetting("Quillo", "Colors", "CALCBACKGROUND", "255"), Written);
    EXPECT_EQ(store_.GetSetting("Quillo", "Colors", "CalcBackground", "0"), "255");
    // One key, not two.
    EXPECT_EQ(ReadBytes(File("Quillo")), "[Colors]\nCalcBackground=255\n");
}

TEST_F(SettingsStoreTest, ApplicationsAndSectionsAreSeparate)
{
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "1"), Written);
    ASSERT_EQ(store_.SaveSetting("Rezude", "Options", "Show Tips at Startup", "0"), Written);
    ASSERT_EQ(store_.SaveSetting("Sparvik", "DXF", "Units", "2"), Written);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "1");
    EXPECT_EQ(store_.GetSetting("Sparvik", "DXF", "Units", "0"), "2");
    EXPECT_EQ(store_.GetSetting("Rezude", "Settings", "Units", "0"), "0");
    EXPECT_EQ(store_.GetSetting("Rezude", "Options", "Show Tips at Startup", "1"), "0");
}

TEST_F(SettingsStoreTest, AnyTextSurvivesARoundTrip)
{
    const std::string texts[] = {
        "C:\\Projects\\Hip Roof.rft", "/home/u/a\nb.rft", "  blanks kept  ", "a=b=c", "",
        "[not a section]", "; not a comment", "Ünïcödé ½\"", "back\\slash\\n",
    };
    for (const std::string& t : texts) {
        ASSERT_EQ(store_.SaveSetting("Rezude", "MRU", "MRU1A", t), Written);
        EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1A", "x"), t);
    }
    const std::string keys[] = {"a=b", "[k]", ";k", "#k", " k ", "k\nj"};
    for (const std::string& k : keys) {
        ASSERT_EQ(store_.SaveSetting("Rezude", "Keys", k, "v:" + k), Written);
        EXPECT_EQ(store_.GetSetting("Rezude", "Keys", k, "x"), "v:" + k) << k;
    }
    // And nothing leaked into another key.
    EXPECT_EQ(store_.GetSetting("Rezude", "Keys", "a", "x"), "x");
}

TEST_F(SettingsStoreTest, ReadsAFileWithCrLfLinesBlankLinesAndComments)
{
    QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder()));
    WriteBytes(File("Sparvik"), "# hand edited\r\n[Settings]\r\nUnits=1\r\n\r\n[Colors]\r\nBackColor=0\r\n");
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "1");
    EXPECT_EQ(store_.GetSetting("Sparvik", "Colors", "BackColor", "9"), "0");
}

TEST_F(SettingsStoreTest, DeleteSettingRemovesTheWholeSectionOnly)
{
    ASSERT_EQ(store_.SaveSetting("Rezude", "MRU", "MRU1", "a"), Written);
    ASSERT_EQ(store_.SaveSetting("Rezude", "MRU", "MRU1A", "b"), Written);
    ASSERT_EQ(store_.SaveSetting("Rezude", "Options", "Show Tips at Startup", "0"), Written);
    ASSERT_EQ(store_.DeleteSetting("Rezude", "mru"), Written);
    EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1", "gone"), "gone");
    EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1A", "gone"), "gone");
    EXPECT_EQ(store_.GetSetting("Rezude", "Options", "Show Tips at Startup", "1"), "0");
    EXPECT_EQ(store_.DeleteSetting("Rezude", "NoSuchSection"), Written);
    EXPECT_EQ(store_.DeleteSetting("NoSuchApp", "MRU"), Written);
}

TEST_F(SettingsStoreTest, EmptyNamesRaiseInvalidCall)
{
    for (auto call : {+[](IniSettingsStore& s) { s.GetSetting("", "S", "K"); },
                      +[](IniSettingsStore& s) { s.GetSetting("A", "", "K"); },
                      +[](IniSettingsStore& s) { s.GetSetting("A", "S", ""); },
                      +[](IniSettingsStore& s) { s.SaveSetting("A", "S", "", "v"); },
                      +[](IniSettingsStore& s) { s.DeleteSetting("A", ""); }}) {
        try {
            call(store_);
            ADD_FAILURE() << "no error raised";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), common::ErrInvalidCall);
        }
    }
}

TEST_F(SettingsStoreTest, CorruptFileReadsAsDefaultsAndIsKeptAsideOnTheNextSave)
{
    QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder()));
    const std::string path = File("Sparvik");
    const std::string garbage = std::string("\xff\xfe\0garbage[\nUnits=1\n", 17);
    WriteBytes(path, garbage);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "0");
    // Reading changed nothing.
    EXPECT_EQ(ReadBytes(path), garbage);
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "1"), Written);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "1");
    EXPECT_EQ(ReadBytes(path + ".bad"), garbage);
}

TEST_F(SettingsStoreTest, InvalidUtf8CountsAsCorruptAndIsKeptAsideOnTheNextSave)
{
    QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder()));
    const std::string path = File("Sparvik");
    // A hand edit in another code page; then a lone continuation byte, an overlong form and
    // a text cut inside a character.
    const std::string files[] = {"[Options]\nUnits=4\xe9\xff\n", "[Options]\nUnits=\x80\n",
                                 "[Options]\nUnits=\xc0\xb4\n", "[Options]\nUnits=4\xe2\x82"};
    for (const std::string& bad : files) {
        SCOPED_TRACE(bad);
        QFile::remove(QString::fromStdString(path + ".bad"));
        WriteBytes(path, bad);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "1"), "1");
        ASSERT_EQ(store_.SaveSetting("Sparvik", "Options", "Spacing", "16"), Written);
        EXPECT_EQ(ReadBytes(path + ".bad"), bad);
        EXPECT_EQ(ReadBytes(path), "[Options]\nSpacing=16\n");
    }
}

TEST_F(SettingsStoreTest, ATextThatIsNotUtf8IsRefusedAndTheFileKept)
{
    // Stored, it would make the whole file read as corrupt from then on.
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Options", "Units", "1"), Written);
    const std::string before = ReadBytes(File("Sparvik"));
    EXPECT_EQ(store_.SaveSetting("Sparvik", "Options", "Units", "4\xe9"), Refused);
    EXPECT_EQ(store_.SaveSetting("Sparvik", "Options", "Spac\xffing", "16"), Refused);
    EXPECT_EQ(store_.SaveSetting("Sparvik", "O\xf0tions", "Units", "2"), Refused);
    EXPECT_EQ(ReadBytes(File("Sparvik")), before);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "0"), "1");
    EXPECT_EQ(told_, std::vector<std::string>(3, "Settings cannot be saved in \"" + File("Sparvik") +
                                                     "\": a text to be saved is not UTF-8."));
}

TEST_F(SettingsStoreTest, ARepeatedSectionReadsTheSameBeforeAndAfterASaveOfAnotherKey)
{
    QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder()));
    const std::string path = File("Sparvik");
    struct Case {
        const char* file;
        const char* units; // what Units reads as, before and after
    };
    // The first section of a name is the one read, an empty one too.
    const Case cases[] = {
        {"[Options]\n[Options]\nUnits=4\n", "d"},
        {"[Options]\nUnits=1\n[options]\nUnits=4\n", "1"},
        {"[Options]\nTips=0\n[Other]\nX=1\n[OPTIONS]\nUnits=4\n", "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteBytes(path, c.file);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "d"), c.units);
        ASSERT_EQ(store_.SaveSetting("Sparvik", "Colors", "BackColor", "0"), Written);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "d"), c.units);
        ASSERT_EQ(store_.SaveSetting("Sparvik", "Options", "Spacing", "16"), Written);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "d"), c.units);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Spacing", "d"), "16");
        EXPECT_EQ(store_.GetSetting("Sparvik", "Colors", "BackColor", "d"), "0");
    }
    // The later section is kept as it was, though it is not read.
    EXPECT_EQ(ReadBytes(path), "[Options]\nTips=0\nSpacing=16\n[Other]\nX=1\n[OPTIONS]\nUnits=4\n"
                               "[Colors]\nBackColor=0\n");
}

TEST_F(SettingsStoreTest, MalformedLinesCountAsCorrupt)
{
    QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder()));
    const std::string path = File("Sparvik");
    for (const std::string bad : {"Units=1\n", "[Settings\nUnits=1\n", "[Settings]\nUnits\n",
                                  "[Settings]\nUnits=bad\\escape\n"}) {
        WriteBytes(path, bad);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "d"), "d") << bad;
    }
}

// A change that cannot be written leaves the file and the values as they were, and no file
// beside it, and the owner is told why: past the file-size limit (which stands in for a full
// disk, for root too) the new file cannot be written, and under a limit smaller than a lock
// file (its program's number, name and machine) not even the lock can be made.
TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldValues)
{
    const std::string path = File("Sparvik");
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "1"), Written);
    // Longer than any lock file, so that a limit of its size lets the lock be made.
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Folder", std::string(1000, 'f')), Written);
    const std::string before = ReadBytes(path);
    struct Case {
        rlim_t limit;
        std::string reason;
    };
    const Case cases[] = {
        {before.size(), "the disk is full"},
        {8, "its lock \"" + path + ".lock\" cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        told_.clear();
        {
            const sparvik_test::FileSizeLimit limit(c.limit);
            EXPECT_EQ(store_.SaveSetting("Sparvik", "Settings", "Spacing", "16"), Refused);
            EXPECT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "123456"), Refused);
        }
        EXPECT_EQ(told_, std::vector<std::string>(2, "Settings cannot be saved in \"" + path + "\": " + c.reason + "."));
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "1");
        EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder()))
                      .entryList(QDir::Files | QDir::Hidden),
                  QStringList{"sparvik.ini"});
    }
}

TEST_F(SettingsStoreTest, UnreadableFileIsNeverReplaced)
{
    // A folder where the file should be: it can be neither read nor replaced.
    const std::string path = File("Sparvik");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "0");
    EXPECT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "1"), Refused);
    EXPECT_EQ(store_.DeleteSetting("Sparvik", "Settings"), Refused);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
    EXPECT_EQ(told_, std::vector<std::string>(2, "Settings cannot be saved in \"" + path +
                                                     "\": it is a device or a folder, not a file."));
}

TEST_F(SettingsStoreTest, FolderThatCannotBeMadeFailsTheSave)
{
    // A file where the folder should be.
    const std::string blocker = TempPath(dir_, "blocker");
    WriteBytes(blocker, "x");
    IniSettingsStore store(blocker + "/sparvik");
    Listen(store);
    EXPECT_EQ(store.SaveSetting("Sparvik", "Settings", "Units", "1"), Refused);
    EXPECT_EQ(ReadBytes(blocker), "x");
    EXPECT_EQ(told_, std::vector<std::string>{"Settings cannot be saved in \"" + blocker +
                                              "/sparvik/sparvik.ini\": its folder cannot be made."});
}

// ---- two programs at once ---------------------------------------------------------------------

using Clock = std::chrono::steady_clock;
// How long a change waits for another program's lock.
constexpr std::chrono::milliseconds kLockSecond{1000};

constexpr int kKeysPerWriter = 200;
constexpr const char* kWriterVariable = "SPARVIK_SETTINGS_WRITER";
constexpr const char* kStartVariable = "SPARVIK_SETTINGS_START_MS";

std::string KeyOf(const std::string& writer, int k)
{
    return writer + "Key" + std::to_string(k);
}
std::string ValueOf(const std::string& writer, int k)
{
    return "value " + std::to_string(k) + " of " + writer;
}

const char* NameOf(SaveResult result)
{
    switch (result) {
    case Written: return "written";
    case Held: return "held";
    case Refused: return "refused";
    }
    return "?";
}

// The half of the test below that runs in each of the two writing programs: its keys saved one
// by one into the store of XDG_CONFIG_HOME, starting at the agreed moment, and the program
// ended (its store destroyed) right after the last.
TEST(SettingsStoreWriter, DISABLED_SavesItsKeys)
{
    const char* writer = std::getenv(kWriterVariable);
    const char* start = std::getenv(kStartVariable);
    ASSERT_TRUE(writer && start) << "run by TwoProgramsSavingAtOnceLoseNothing";
    const qint64 at = std::atoll(start);
    while (QDateTime::currentMSecsSinceEpoch() < at)
        QThread::msleep(1);
    IniSettingsStore store;
    store.OnRefused([](const std::string& text) { ADD_FAILURE() << text; });
    // Each key is written at once, or held while the other program has the lock for longer
    // than a change waits (a loaded machine, a disk busy syncing): never refused.
    for (int k = 0; k < kKeysPerWriter; ++k)
        EXPECT_NE(store.SaveSetting("Sparvik", "Race", KeyOf(writer, k), ValueOf(writer, k)), Refused) << k;
}

// Two programs saving many keys into one settings file at the same moment: every key of each
// lands, however long the other holds the lock (each save reads, changes and replaces the
// whole file, so without a lock one program writes back the file it read, without the other's
// latest keys; and a key held while the other has the lock is written when its program ends).
TEST_F(SettingsStoreTest, TwoProgramsSavingAtOnceLoseNothing)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir_.path());
    env.insert(kStartVariable, QString::number(QDateTime::currentMSecsSinceEpoch() + 3000));
    std::array<QProcess, 2> writers;
    const char* names[] = {"A", "B"};
    for (std::size_t i = 0; i < writers.size(); ++i) {
        QProcessEnvironment own = env;
        own.insert(kWriterVariable, names[i]);
        writers[i].setProcessEnvironment(own);
        writers[i].setProcessChannelMode(QProcess::MergedChannels);
        writers[i].start(QCoreApplication::applicationFilePath(),
                         {"--gtest_also_run_disabled_tests", "--gtest_filter=SettingsStoreWriter.DISABLED_SavesItsKeys"});
    }
    for (QProcess& w : writers) {
        ASSERT_TRUE(w.waitForFinished(300000));
        EXPECT_EQ(w.exitCode(), 0) << w.readAll().toStdString();
    }
    int lost = 0;
    for (const char* writer : names)
        for (int k = 0; k < kKeysPerWriter; ++k)
            if (store_.GetSetting("Sparvik", "Race", KeyOf(writer, k)) != ValueOf(writer, k))
                ++lost;
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"sparvik.ini"});
}

// A lock file a program left when it died does not stop the saves for good: once it is stale
// (10 s old) the next save takes it over.
TEST_F(SettingsStoreTest, AStaleLockIsTakenOver)
{
    const std::string path = File("Sparvik");
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "0"), Written);
    const std::string lock = path + ".lock";
    WriteBytes(lock, "999999\nrezude\nelsewhere\n");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    QFile file(QString::fromStdString(lock));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "1"), Written);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units"), "1");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lock)));
}

// A lock file that names a program of this machine that has ended is stale at once, however
// new: that program will never let go. One that names a program still running, or one of
// another machine (whose programs this one cannot see), waits for its age.
TEST_F(SettingsStoreTest, ALockOfAProgramThatHasEndedIsTakenOverAtOnce)
{
    const std::string path = File("Sparvik");
    const std::string lock = path + ".lock";
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "0"), Written);
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=NoSuchTest.Runs"});
    ASSERT_TRUE(ended.waitForStarted(60000));
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(120000));
    const std::string host = QSysInfo::machineHostName().toStdString();
    struct Case {
        std::string owner;
        SaveResult result;
    };
    const Case cases[] = {
        {std::to_string(gone) + "\ntest_platform\n" + host + "\n", Written},
        {std::to_string(gone) + "\ntest_platform\nelsewhere.example\n", Held},
        {std::to_string(QCoreApplication::applicationPid()) + "\ntest_platform\n" + host + "\n", Held},
    };
    for (const Case& c : cases)
        SaveUnderLock(lock, c.owner, c.result);
    EXPECT_TRUE(told_.empty());
}

// A lock file that names a process of this machine that runs another program than the one
// it names is stale at once, however new: its program was killed and the number taken again
// by another. A program whose file was removed from the disk while it runs (an update) is
// still the program named, by its name with " (deleted)" or without.
TEST_F(SettingsStoreTest, ALockWhoseProcessRunsAnotherProgramIsTakenOverAtOnce)
{
    const std::string path = File("Sparvik");
    const std::string lock = path + ".lock";
    ASSERT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "0"), Written);
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    const QString napper = QString::fromStdString(TempPath(dir_, "napper"));
    ASSERT_TRUE(QFile::copy(sleep, napper));
    ASSERT_TRUE(QFile::setPermissions(napper, QFile::ReadOwner | QFile::ExeOwner));
    QProcess other;
    QProcess removed;
    other.start(sleep, {"600"});
    removed.start(napper, {"600"});
    ASSERT_TRUE(other.waitForStarted(60000));
    ASSERT_TRUE(removed.waitForStarted(60000));
    ASSERT_TRUE(QFile::remove(napper));
    const std::string host = QSysInfo::machineHostName().toStdString();
    struct Case {
        std::string owner;
        SaveResult result;
    };
    const Case cases[] = {
        {std::to_string(other.processId()) + "\ntest_platform\n" + host + "\n", Written},
        {std::to_string(removed.processId()) + "\nnapper\n" + host + "\n", Held},
        {std::to_string(removed.processId()) + "\nnapper (deleted)\n" + host + "\n", Held},
    };
    for (const Case& c : cases)
        SaveUnderLock(lock, c.owner, c.result);
    for (QProcess* p : {&other, &removed}) {
        p->kill();
        p->waitForFinished(60000);
    }
    EXPECT_TRUE(told_.empty());
}

// The same of a process of another user (the machine's first, which is never this test
// program): this user may not look at its file, and its short name tells.
TEST_F(SettingsStoreTest, ALockWhoseProcessIsAnotherUsersProgramIsTakenOverAtOnce)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    const std::string path = File("Sparvik");
    const std::string lock = path + ".lock";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder())));
    WriteBytes(lock, "1\ntest_platform\n" + QSysInfo::machineHostName().toStdString() + "\n");
    EXPECT_EQ(store_.SaveSetting("Sparvik", "Settings", "Units", "1"), Written);
    QFile::remove(QString::fromStdString(lock));
    EXPECT_EQ(ReadBytes(path), "[Settings]\nUnits=1\n");
    EXPECT_TRUE(told_.empty());
}

// ---- a lock that stays taken -------------------------------------------------------------------

// Sets a file's or folder's modification time `seconds` back from now.
void SetAge(const std::string& path, int seconds)
{
    const std::time_t at = std::time(nullptr) - seconds;
    const timespec times[2] = {{at, 0}, {at, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A folder where the lock file goes can never be taken: a change is refused at once, whatever
// the folder's age, nothing is held, the folder and the file stay as they were, and the
// store's owner is told why, in words, of each change refused.
TEST_F(SettingsStoreTest, ALockThatIsAFolderIsRefusedAtOnceAndSaid)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    const std::string said = "Settings cannot be saved in \"" + path + "\": its lock \"" + lock +
                             "\" is a folder, not a file.";
    for (int age : {0, 60}) {
        SCOPED_TRACE(age);
        told_.clear();
        IniSettingsStore store;
        Listen(store);
        ASSERT_EQ(store.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(lock)));
        SetAge(lock, age);
        const auto start = Clock::now();
        EXPECT_EQ(store.SaveSetting("Quillo", "Settings", "Zoom", "True"), Refused);
        EXPECT_EQ(store.DeleteSetting("Quillo", "Settings"), Refused);
        // Both within the second a change waits for a busy lock: neither waited for it.
        EXPECT_LT(Clock::now() - start, kLockSecond);
        EXPECT_EQ(store.GetSetting("Quillo", "Settings", "Zoom"), "False");
        EXPECT_EQ(ReadBytes(path), "[Settings]\nZoom=False\n");
        EXPECT_TRUE(QFileInfo(QString::fromStdString(lock)).isDir());
        EXPECT_EQ(told_, std::vector<std::string>(2, said));
        ASSERT_TRUE(QDir(QString::fromStdString(lock)).removeRecursively());
    }
}

// In a settings folder the user may not write no lock can be made: a change is refused at
// once, and the owner told why.
TEST_F(SettingsStoreTest, AFolderThatMayNotBeWrittenIsRefusedAtOnceAndSaid)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    const std::string path = File("Rezude");
    const std::string folder = IniSettingsStore::DefaultFolder();
    ASSERT_EQ(store_.SaveSetting("Rezude", "MRU", "MRU1A", "/home/u/roofs/barn.rft"), Written);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const auto start = Clock::now();
    EXPECT_EQ(store_.SaveSetting("Rezude", "MRU", "MRU1A", "/home/u/roofs/shed.rft"), Refused);
    EXPECT_LT(Clock::now() - start, kLockSecond);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1A"), "/home/u/roofs/barn.rft");
    EXPECT_EQ(told_, std::vector<std::string>{"Settings cannot be saved in \"" + path +
                                              "\": its folder may not be written to."});
}

constexpr const char* kHoldVariable = "SPARVIK_SETTINGS_LOCK_TO_HOLD";
constexpr const char* kHeldMark = "lock held";

// The half of the tests below that runs in the other program: it takes the lock as a save
// does and keeps it until it is killed (or its input closes).
TEST(SettingsLockHolder, DISABLED_HoldsTheLock)
{
    const char* path = std::getenv(kHoldVariable);
    ASSERT_TRUE(path) << "run by the tests of a held lock";
    QLockFile lock(QString::fromUtf8(path));
    ASSERT_TRUE(lock.tryLock(10000));
    std::printf("%s\n", kHeldMark);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

// The process state letter of /proc/<pid>/stat ('T' when stopped).
char ProcessState(qint64 pid)
{
    const std::string stat = ReadBytes("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// Another program that took the settings lock and was then stopped (SIGSTOP): alive, but it
// never lets go until it goes on. Killed when the test ends.
class StoppedHolder {
public:
    explicit StoppedHolder(const std::string& lockPath)
    {
        StartOtherProgram(process_, "SettingsLockHolder.DISABLED_HoldsTheLock",
                          kHoldVariable, QString::fromStdString(lockPath));
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains(kHeldMark) && !deadline.hasExpired() && process_.state() != QProcess::NotRunning)
            if (process_.waitForReadyRead(100))
                out += process_.readAllStandardOutput();
        held_ = out.contains(kHeldMark);
        if (!held_)
            return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
        while (!deadline.hasExpired() && ProcessState(process_.processId()) != 'T')
            QThread::msleep(1);
        held_ = ProcessState(process_.processId()) == 'T';
    }
    ~StoppedHolder() { Kill(); }
    bool Held() const { return held_; }
    // Keeps the lock's time new, as a holder at work would, until LetAge: a case of a lock
    // held must not become one of a lock gone stale because a busy machine took 10 s to get
    // there.
    void KeepFresh(const std::string& lockPath)
    {
        fresh_ = true;
        refresher_ = std::thread([this, lockPath] {
            while (fresh_) {
                ::utimensat(AT_FDCWD, lockPath.c_str(), nullptr, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    void LetAge()
    {
        fresh_ = false;
        if (refresher_.joinable())
            refresher_.join();
    }
    // Lets the holder go on: it lets go of the lock and ends.
    bool GoOn()
    {
        LetAge();
        ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
        process_.closeWriteChannel();
        return process_.waitForFinished(120000) && process_.exitCode() == 0;
    }
    // Kills the holder and waits until it is gone (a process not yet reaped still counts as
    // running).
    void Kill()
    {
        LetAge();
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(60000);
    }

private:
    QProcess process_;
    bool held_ = false;
    std::atomic<bool> fresh_{false};
    std::thread refresher_;
};

// The lock of a program that is stopped while it holds it is taken over once it is 10 s old,
// not before; a save it kept out meanwhile is held, read back, and written with the save that
// takes the lock over.
TEST_F(SettingsStoreTest, AStoppedHoldersLockIsTakenOverOnceStale)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
    StoppedHolder holder(lock);
    ASSERT_TRUE(holder.Held());

    struct Case {
        int lockAge;
        const char* key;
        const char* value;
        SaveResult result;
    };
    const Case cases[] = {
        {0, "Zoom", "True", Held},
        {2, "Tape", "1", Held},
        {12, "Memory", "2", Written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockAge);
        SetAge(lock, c.lockAge);
        const auto start = Clock::now();
        EXPECT_EQ(store_.SaveSetting("Quillo", "Settings", c.key, c.value), c.result);
        // The save waits its second for the lock, not until the lock is stale (8 s for the
        // lock 2 s old, 10 s for a new one): the five seconds over are for a loaded machine.
        EXPECT_LT(Clock::now() - start, kLockSecond + std::chrono::seconds(5));
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", c.key), c.value);
    }
    // Everything lands at once with the save that took the lock over.
    EXPECT_EQ(ReadBytes(path), "[Settings]\nZoom=True\nTape=1\nMemory=2\n");
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"quillo.ini"});
    EXPECT_TRUE(told_.empty());
}

// A window's close saves some 36 settings one by one: against a lock another program holds
// and does not let go, the whole close waits about a second, not a wait per save. What it
// could not write is held and written when the store is destroyed, once the holder is gone.
TEST_F(SettingsStoreTest, ARunOfSavesAgainstAHeldLockWaitsAboutASecondInAll)
{
    constexpr int kSaves = 36;
    const std::string path = File("Rezude");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder())));
    StoppedHolder holder(path + ".lock");
    ASSERT_TRUE(holder.Held());
    holder.KeepFresh(path + ".lock");
    {
        IniSettingsStore store;
        const auto start = Clock::now();
        for (int k = 0; k < kSaves; ++k) {
            EXPECT_EQ(store.SaveSetting("Rezude", "Settings", "Key" + std::to_string(k), std::to_string(k * k)), Held);
            // One second of waiting in all, with nine over for a loaded machine, where each
            // save's own work takes its time too: a second for each save would be 36.
            ASSERT_LT(Clock::now() - start, kLockSecond + std::chrono::seconds(9)) << "save " << k;
        }
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
        EXPECT_EQ(store.GetSetting("Rezude", "Settings", "Key35"), "1225");
        holder.Kill();
    }
    // 0, 1, 4, ... 35 x 35 = 1225, in the order saved.
    std::string expected = "[Settings]\n";
    for (int k = 0; k < kSaves; ++k)
        expected += "Key" + std::to_string(k) + "=" + std::to_string(k * k) + "\n";
    EXPECT_EQ(ReadBytes(path), expected);
}

// A change another program's lock kept out is written as soon as that program lets go of the
// lock, while this program runs on with no other change to carry it.
TEST_F(SettingsStoreTest, AHeldChangeIsWrittenAsSoonAsTheLockIsLetGo)
{
    const std::string path = File("Quillo");
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
    StoppedHolder holder(path + ".lock");
    ASSERT_TRUE(holder.Held());
    holder.KeepFresh(path + ".lock");
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "LastFolder", "/home/u/roofs"), Held);
    EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "LastFolder"), "/home/u/roofs");
    EXPECT_EQ(ReadBytes(path), "[Settings]\nZoom=False\n");
    ASSERT_TRUE(holder.GoOn());
    const std::string expected = "[Settings]\nZoom=False\nLastFolder=/home/u/roofs\n";
    const QDeadlineTimer deadline(60000);
    while (ReadBytes(path) != expected && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_TRUE(told_.empty());
}

constexpr const char* kSaveVariable = "SPARVIK_SETTINGS_TO_SAVE";
constexpr const char* kSavedMark = "saved: ";

// The other program of the test below: saves its LastFolder, says what became of the change,
// and ends at once (its store destroyed on the way out).
TEST(SettingsSaver, DISABLED_SavesAndEnds)
{
    const char* folder = std::getenv(kSaveVariable);
    ASSERT_TRUE(folder) << "run by AProgramEndingWhileAStoppedHolderHasTheLockWritesItsChangeOnItsWayOut";
    IniSettingsStore store;
    store.OnRefused([](const std::string& text) { ADD_FAILURE() << text; });
    const SaveResult result = store.SaveSetting("Quillo", "Settings", "LastFolder", folder);
    std::printf("%s%s\n", kSavedMark, NameOf(result));
    std::fflush(stdout);
}

// A program saves while another is stopped (SIGSTOP) with the lock, and ends: its change,
// held, is written on its way out, once the holder goes on and lets go, or, while the holder
// stays stopped, once the lock is stale and taken over.
TEST_F(SettingsStoreTest, AProgramEndingWhileAStoppedHolderHasTheLockWritesItsChangeOnItsWayOut)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
    struct Case {
        bool holderGoesOn;
        const char* folder;
    };
    for (const Case& c : {Case{true, "/home/u/roofs"}, Case{false, "/home/u/barns"}}) {
        SCOPED_TRACE(c.holderGoesOn ? "the holder goes on" : "the lock goes stale");
        StoppedHolder holder(lock);
        ASSERT_TRUE(holder.Held());
        holder.KeepFresh(lock);
        QProcess saver;
        StartOtherProgram(saver, "SettingsSaver.DISABLED_SavesAndEnds", kSaveVariable, QString::fromUtf8(c.folder));
        QByteArray out;
        const QDeadlineTimer deadline(120000);
        while (!out.contains(kSavedMark) && !deadline.hasExpired() && saver.state() != QProcess::NotRunning)
            if (saver.waitForReadyRead(100))
                out += saver.readAllStandardOutput();
        // The save did not wait for the lock beyond its second: it is held, and the program is
        // on its way out.
        EXPECT_TRUE(out.contains(QByteArray(kSavedMark) + "held")) << out.toStdString();
        if (c.holderGoesOn)
            EXPECT_TRUE(holder.GoOn());
        else {
            holder.LetAge();
            SetAge(lock, 6); // four seconds short of stale; the held lock gets there by itself too
        }
        ASSERT_TRUE(saver.waitForFinished(120000));
        EXPECT_EQ(saver.exitCode(), 0) << (out + saver.readAll()).toStdString();
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "LastFolder"), c.folder);
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "Zoom"), "False");
    }
}

constexpr const char* kLoopStopVariable = "SPARVIK_SETTINGS_SAVE_UNTIL";
constexpr const char* kLastMark = "last: ";

// The other program of the test below: saves its Tape again and again, each a new value,
// until the file named by the variable appears; then says the last value it saved.
TEST(SettingsLoopingSaver, DISABLED_SavesUntilTold)
{
    const char* stop = std::getenv(kLoopStopVariable);
    ASSERT_TRUE(stop) << "run by AWriterWhoseLockWasTakenOverKeepsTheOtherProgramsSave";
    IniSettingsStore store;
    store.OnRefused([](const std::string& text) { ADD_FAILURE() << text; });
    // Long enough that the write and its sync take a while: the test stops it there.
    const std::string padding(256 * 1024, 'x');
    int last = 0;
    while (!QFileInfo::exists(QString::fromUtf8(stop))) {
        ++last;
        ASSERT_EQ(store.SaveSetting("Quillo", "Settings", "Tape", std::to_string(last) + padding), Written) << last;
    }
    std::printf("%s%d\n", kLastMark, last);
    std::fflush(stdout);
}

// Whether the process has a settings writer's temporary file of `fileName` open: it has read
// the file, and not yet finished writing the new one.
bool WritingTemporaryOf(qint64 pid, const std::string& fileName)
{
    const QString fds = "/proc/" + QString::number(pid) + "/fd";
    for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const std::string target = fd.symLinkTarget().toStdString();
        const std::size_t slash = target.rfind('/');
        if (slash != std::string::npos && common::IsTemporaryNameOf(target.substr(slash + 1), fileName))
            return true;
    }
    return false;
}

// A program stopped (SIGSTOP) after it read the settings file and while it writes the new
// one, so long that its lock goes stale: another program takes the lock over and saves
// LastFolder. When the first goes on, it must not put back the LastFolder it read: its lock
// is no longer its own, so it takes the lock again, reads the file afresh and writes its own
// key over it. Both saves stay written.
TEST_F(SettingsStoreTest, AWriterWhoseLockWasTakenOverKeepsTheOtherProgramsSave)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    const std::string stop = TempPath(dir_, "stop");
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "LastFolder", "/old"), Written);
    QProcess writer;
    StartOtherProgram(writer, "SettingsLoopingSaver.DISABLED_SavesUntilTold",
                      kLoopStopVariable, QString::fromStdString(stop));
    ASSERT_TRUE(writer.waitForStarted(60000));
    const qint64 pid = writer.processId();
    // Stopped where it writes: the temporary file open, seen so before and after the stop.
    bool caught = false;
    const QDeadlineTimer deadline(120000);
    while (!caught && !deadline.hasExpired() && writer.state() != QProcess::NotRunning) {
        if (!WritingTemporaryOf(pid, "quillo.ini")) {
            QThread::msleep(1);
            continue;
        }
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
        while (!deadline.hasExpired() && ProcessState(pid) != 'T')
            QThread::msleep(1);
        caught = WritingTemporaryOf(pid, "quillo.ini");
        if (!caught)
            ::kill(static_cast<pid_t>(pid), SIGCONT);
    }
    ASSERT_TRUE(caught) << writer.readAll().toStdString();
    // Its lock as old as a stale one, so the save below need not wait the ten seconds.
    SetAge(lock, 12);
    EXPECT_EQ(store_.SaveSetting("Quillo", "Settings", "LastFolder", "/new"), Written);
    EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "LastFolder"), "/new");

    WriteBytes(stop, "");
    ::kill(static_cast<pid_t>(pid), SIGCONT);
    ASSERT_TRUE(writer.waitForFinished(120000));
    const QString out = QString::fromUtf8(writer.readAll());
    EXPECT_EQ(writer.exitCode(), 0) << out.toStdString();
    const QRegularExpressionMatch said = QRegularExpression(QString(kLastMark) + "(\\d+)").match(out);
    ASSERT_TRUE(said.hasMatch()) << out.toStdString();
    const std::string last = said.captured(1).toStdString() + std::string(256 * 1024, 'x');
    EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "LastFolder"), "/new");
    EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "Tape"), last);
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"quillo.ini"});
    EXPECT_TRUE(told_.empty());
}

constexpr const char* kMidWriteVariable = "SPARVIK_SETTINGS_TO_HALF_WRITE";
constexpr const char* kMidWriteMark = "mid-write";

// The other program of the test below, as a save finds it when it is killed: it holds the
// lock of the settings file and has half written the temporary file that is to replace it.
// It keeps both until it is killed (or its input closes).
TEST(SettingsKilledWriter, DISABLED_HoldsTheLockMidWrite)
{
    const char* path = std::getenv(kMidWriteVariable);
    ASSERT_TRUE(path) << "run by AWriterKilledWhileItHoldsTheLockLeavesNoTemporaryFileBehind";
    QLockFile lock(QString::fromUtf8(path) + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.tryLock(10000));
    common::ReplacingFile file(path);
    file.Write("[Settings]\nZoom=Tr");
    std::printf("%s\n", kMidWriteMark);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

// A program killed (SIGKILL) while it holds the settings lock and writes the file, then
// another program that saves one setting, twelve times over: each time the second program
// writes its key, and nothing of the killed one stays beside the file, neither its lock nor
// its temporary file. (The second program started a moment after the temporary file was
// written, but the clean-up put the start of the program up to a second early, the boot's
// time being taken in whole seconds: a temporary file of that last second counted as newer
// than the program, and stayed.)
TEST_F(SettingsStoreTest, AWriterKilledWhileItHoldsTheLockLeavesNoTemporaryFileBehind)
{
    const std::string path = File("Quillo");
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
    const QString folder = QString::fromStdString(IniSettingsStore::DefaultFolder());
    for (int run = 1; run <= 12; ++run) {
        SCOPED_TRACE(run);
        QProcess writer;
        StartOtherProgram(writer, "SettingsKilledWriter.DISABLED_HoldsTheLockMidWrite",
                          kMidWriteVariable, QString::fromStdString(path));
        QByteArray out;
        const QDeadlineTimer deadline(120000);
        while (!out.contains(kMidWriteMark) && !deadline.hasExpired() && writer.state() != QProcess::NotRunning)
            if (writer.waitForReadyRead(100))
                out += writer.readAllStandardOutput();
        ASSERT_TRUE(out.contains(kMidWriteMark)) << (out + writer.readAll()).toStdString();
        ASSERT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3) << "the file, its lock and a temporary";
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(60000));

        const std::string value = "/home/u/roofs/" + std::to_string(run);
        QProcess saver;
        StartOtherProgram(saver, "SettingsSaver.DISABLED_SavesAndEnds", kSaveVariable, QString::fromStdString(value));
        ASSERT_TRUE(saver.waitForFinished(120000));
        const QByteArray said = saver.readAll();
        EXPECT_TRUE(said.contains(QByteArray(kSavedMark) + "written")) << said.toStdString();
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "LastFolder"), value);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(), "quillo.ini");
    }
}

// A save that changes nothing writes nothing, yet still clears away the temporary file a
// killed writer left beside the settings file (older than this program, open by no process);
// one some live process holds open, as a writer does while it writes, stays.
TEST_F(SettingsStoreTest, ASaveThatChangesNothingStillRemovesAKilledWritersTemporary)
{
    const std::string path = File("Quillo");
    const std::string folder = IniSettingsStore::DefaultFolder();
    struct Case {
        const char* what;
        std::function<SaveResult(IniSettingsStore&)> save;
    };
    const Case cases[] = {
        {"the same value saved again",
         [](IniSettingsStore& s) { return s.SaveSetting("Quillo", "settings", "ZOOM", "False"); }},
        {"a section that is not there removed",
         [](IniSettingsStore& s) { return s.DeleteSetting("Quillo", "Colors"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
        const std::string before = ReadBytes(path);
        struct stat was {};
        ASSERT_EQ(::stat(path.c_str(), &was), 0);
        const std::string stale = folder + "/.quillo.ini.sparvik-Kil1ed";
        const std::string live = folder + "/.quillo.ini.sparvik-Wr1tes";
        for (const std::string& t : {stale, live}) {
            WriteBytes(t, "[Settings]\nZoom=Tr");
            SetAge(t, 86400);
        }
        const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);

        EXPECT_EQ(c.save(store_), Written);
        ::close(held);
        struct stat is {};
        ASSERT_EQ(::stat(path.c_str(), &is), 0);
        EXPECT_EQ(is.st_ino, was.st_ino) << "the file is not written again";
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(QDir(QString::fromStdString(folder))
                      .entryList(QDir::Files | QDir::Hidden, QDir::Name)
                      .join(QLatin1Char(' '))
                      .toStdString(),
                  ".quillo.ini.sparvik-Wr1tes quillo.ini");
        ASSERT_TRUE(QFile::remove(QString::fromStdString(live)));
    }
    EXPECT_TRUE(told_.empty());
}

// A lock file left empty (its program stopped before writing its name in it) says no program
// to wait for, so it counts as stale only once 10 s old. A change that meets a new one is held
// and written when its program ends, which waits until that lock is stale and takes it over.
TEST_F(SettingsStoreTest, AChangeThatMeetsANewEmptyLockIsWrittenWhenItsProgramEnds)
{
    const std::string path = File("Rezude");
    const std::string lock = path + ".lock";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(IniSettingsStore::DefaultFolder())));
    WriteBytes(lock, "");
    {
        IniSettingsStore store;
        Listen(store);
        EXPECT_EQ(store.SaveSetting("Rezude", "MRU", "MRU1A", "/home/u/roofs/barn.rft"), Held);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    }
    EXPECT_EQ(ReadBytes(path), "[MRU]\nMRU1A=/home/u/roofs/barn.rft\n");
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"rezude.ini"});
    EXPECT_TRUE(told_.empty());
}

constexpr const char* kKilledLockingVariable = "SPARVIK_SETTINGS_KILLED_LOCKING";

// The other program of the test below: it is killed while it makes its lock file, as it
// writes its words in it (the file-size limit's signal ends it as a kill would).
TEST(SettingsKilledLocker, DISABLED_DiesWhileItMakesItsLock)
{
    ASSERT_TRUE(std::getenv(kKilledLockingVariable)) << "run by AProgramKilledWhileItMakesItsLockLeavesNoLockBehind";
    rlimit none {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &none), 0);
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
    IniSettingsStore store;
    store.SaveSetting("Rezude", "MRU", "MRU1A", "/home/u/roofs/shed.rft");
    ADD_FAILURE() << "the save went on";
}

// A program killed while it makes its lock file leaves no lock behind, so the next save does
// not wait for one that names no program to go stale; what it half made goes with that save.
TEST_F(SettingsStoreTest, AProgramKilledWhileItMakesItsLockLeavesNoLockBehind)
{
    const std::string path = File("Rezude");
    const std::string lock = path + ".lock";
    QProcess locker;
    locker.setProcessChannelMode(QProcess::MergedChannels);
    StartOtherProgram(locker, "SettingsKilledLocker.DISABLED_DiesWhileItMakesItsLock", kKilledLockingVariable, "1");
    ASSERT_TRUE(locker.waitForFinished(120000));
    ASSERT_EQ(locker.exitStatus(), QProcess::CrashExit)
        << "exit status " << locker.exitCode() << ":\n" << locker.readAll().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lock)));
    EXPECT_EQ(store_.SaveSetting("Rezude", "MRU", "MRU1A", "/home/u/roofs/barn.rft"), Written);
    EXPECT_EQ(ReadBytes(path), "[MRU]\nMRU1A=/home/u/roofs/barn.rft\n");
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"rezude.ini"});
    EXPECT_TRUE(told_.empty());
}

// A writer held after it looked at its lock and right before its new file takes the old
// one's place, so long that its lock goes stale: another program takes the lock over and
// saves LastFolder. The held writer's file, made from what it read before, never takes the
// place of the other's: it takes the lock again and writes its key over what it finds. Held
// there each time it tries, it gives up after the third and says so; the other's saves stay.
TEST_F(SettingsStoreTest, AWriterHeldRightBeforeItsRenameKeepsTheOtherProgramsSave)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    struct Case {
        const char* what;
        bool everyTime;
        SaveResult result;
        const char* zoom;
        const char* lastFolder;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"held once", false, Written, "True", "/new1", {}},
        {"held each time", true, Refused, "False", "/new3",
         {"Settings cannot be saved in \"" + path + "\": another program took its lock \"" + lock +
          "\" over each time it was written."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told_.clear();
        ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "LastFolder", "/old"), Written);
        ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
        IniSettingsStore writer;
        Listen(writer);
        int held = 0;
        writer.BeforeReplacing([&] {
            if (held > 0 && !c.everyTime)
                return;
            ++held;
            // Its lock as old as a stale one: the other program need not wait the ten seconds.
            SetAge(lock, 12);
            EXPECT_EQ(store_.SaveSetting("Quillo", "Settings", "LastFolder", "/new" + std::to_string(held)), Written);
        });
        EXPECT_EQ(writer.SaveSetting("Quillo", "Settings", "Zoom", "True"), c.result);
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "LastFolder"), c.lastFolder);
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "Zoom"), c.zoom);
        EXPECT_EQ(told_, c.said);
        EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"quillo.ini"});
    }
}

// A pipe put at the lock's name after a change looked at the lock (a new regular file of a
// program that runs, so its words are read) and before it opened it to read them: an open
// that waits for a writer would hold the change, and the program, for good. The change is
// refused at once and says why; the settings stay as they were. The change runs on a thread
// of its own: should it hang, the test fails at its deadline and opens the pipe's other end,
// which lets the open go.
TEST_F(SettingsStoreTest, APipePutAtTheLocksNameBeforeItsWordsAreReadIsRefusedAndSaid)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    ASSERT_EQ(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"), Written);
    WriteBytes(lock, std::to_string(QCoreApplication::applicationPid()) + "\ntest_platform\n" +
                         QSysInfo::machineHostName().toStdString() + "\n");
    struct Outcome {
        SaveResult result;
        std::vector<std::string> said;
        int swaps;
    };
    std::promise<Outcome> outcome;
    std::future<Outcome> done = outcome.get_future();
    std::thread saver([&] {
        // Before the store: its destructor may still tell.
        std::vector<std::string> said;
        IniSettingsStore store;
        store.OnRefused([&said](const std::string& text) { said.push_back(text); });
        int swaps = 0;
        store.BeforeReadingLock([&] {
            if (swaps++ > 0)
                return;
            ::unlink(lock.c_str());
            EXPECT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        });
        const SaveResult result = store.SaveSetting("Quillo", "Settings", "Zoom", "True");
        outcome.set_value({result, said, swaps});
    });
    const bool finished = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(finished) << "the change still waits at the pipe";
    if (!finished) {
        const int writer = ::open(lock.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    saver.join();
    const Outcome o = done.get();
    EXPECT_EQ(o.swaps, 1);
    EXPECT_EQ(o.result, Refused);
    EXPECT_EQ(o.said, std::vector<std::string>{"Settings cannot be saved in \"" + path + "\": its lock \"" + lock +
                                               "\" is not a file."});
    struct stat st {};
    EXPECT_EQ(::lstat(lock.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ::unlink(lock.c_str());
    EXPECT_EQ(store_.GetSetting("Quillo", "Settings", "Zoom"), "False");
    EXPECT_EQ(ReadBytes(path), "[Settings]\nZoom=False\n");
}

TEST(MemorySettingsStore, SameRulesInMemory)
{
    MemorySettingsStore store;
    EXPECT_EQ(store.GetSetting("Quillo", "Colors", "CalcBackGround", "8421376"), "8421376");
    store.SaveSetting("Quillo", "Colors", "CalcBackground", "1");
    store.SaveSetting("Quillo", "Settings", "Zoom", "True");
    EXPECT_EQ(store.GetSetting("quillo", "COLORS", "calcbackground", "0"), "1");
    EXPECT_EQ(store.KeyCount("Quillo"), 2u);
    store.DeleteSetting("Quillo", "colors");
    EXPECT_EQ(store.GetSetting("Quillo", "Colors", "CalcBackground", "0"), "0");
    EXPECT_EQ(store.GetSetting("Quillo", "Settings", "Zoom", "False"), "True");
    EXPECT_THROW(store.SaveSetting("", "S", "K", "v"), common::AppError);
}

} // namespace
