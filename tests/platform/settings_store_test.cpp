// The per-user settings store over INI files in a scratch XDG_CONFIG_HOME.
#include "platform/settings_store.h"

#include "common/error.h"
#include "test_util.h"
#include "tests/support/file_size_limit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <cstdlib>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

using platform::IniSettingsStore;
using platform::MemorySettingsStore;
using namespace platform_test;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    ScopedEnv config_{"XDG_CONFIG_HOME", dir_.path().toStdString()};
    IniSettingsStore store_;
    std::string File(const std::string& app) const { return store_.FileFor(app); }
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
    ASSERT_TRUE(store_.SaveSetting("Quillo", "Colors", "CalcBackground", "8421376"));
    EXPECT_EQ(store_.GetSetting("Quillo", "Colors", "CalcBackGround", "0"), "8421376");
    EXPECT_EQ(store_.GetSetting("QUILLO", "colors", "calcbackground", "0"), "8421376");
    ASSERT_TRUE(store_.SaveSetting("Quillo", "Colors", "CALCBACKGROUND", "255"));
    EXPECT_EQ(store_.GetSetting("Quillo", "Colors", "CalcBackground", "0"), "255");
    // One key, not two.
    EXPECT_EQ(ReadBytes(File("Quillo")), "[Colors]\nCalcBackground=255\n");
}

TEST_F(SettingsStoreTest, ApplicationsAndSectionsAreSeparate)
{
    ASSERT_TRUE(store_.SaveSetting("Sparvik", "Settings", "Units", "1"));
    ASSERT_TRUE(store_.SaveSetting("Rezude", "Options", "Show Tips at Startup", "0"));
    ASSERT_TRUE(store_.SaveSetting("Sparvik", "DXF", "Units", "2"));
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
        ASSERT_TRUE(store_.SaveSetting("Rezude", "MRU", "MRU1A", t));
        EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1A", "x"), t);
    }
    const std::string keys[] = {"a=b", "[k]", ";k", "#k", " k ", "k\nj"};
    for (const std::string& k : keys) {
        ASSERT_TRUE(store_.SaveSetting("Rezude", "Keys", k, "v:" + k));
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
    ASSERT_TRUE(store_.SaveSetting("Rezude", "MRU", "MRU1", "a"));
    ASSERT_TRUE(store_.SaveSetting("Rezude", "MRU", "MRU1A", "b"));
    ASSERT_TRUE(store_.SaveSetting("Rezude", "Options", "Show Tips at Startup", "0"));
    ASSERT_TRUE(store_.DeleteSetting("Rezude", "mru"));
    EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1", "gone"), "gone");
    EXPECT_EQ(store_.GetSetting("Rezude", "MRU", "MRU1A", "gone"), "gone");
    EXPECT_EQ(store_.GetSetting("Rezude", "Options", "Show Tips at Startup", "1"), "0");
    EXPECT_TRUE(store_.DeleteSetting("Rezude", "NoSuchSection"));
    EXPECT_TRUE(store_.DeleteSetting("NoSuchApp", "MRU"));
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
    ASSERT_TRUE(store_.SaveSetting("Sparvik", "Settings", "Units", "1"));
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
        ASSERT_TRUE(store_.SaveSetting("Sparvik", "Options", "Spacing", "16"));
        EXPECT_EQ(ReadBytes(path + ".bad"), bad);
        EXPECT_EQ(ReadBytes(path), "[Options]\nSpacing=16\n");
    }
}

TEST_F(SettingsStoreTest, ATextThatIsNotUtf8IsRefusedAndTheFileKept)
{
    // Stored, it would make the whole file read as corrupt from then on.
    ASSERT_TRUE(store_.SaveSetting("Sparvik", "Options", "Units", "1"));
    const std::string before = ReadBytes(File("Sparvik"));
    EXPECT_FALSE(store_.SaveSetting("Sparvik", "Options", "Units", "4\xe9"));
    EXPECT_FALSE(store_.SaveSetting("Sparvik", "Options", "Spac\xffing", "16"));
    EXPECT_FALSE(store_.SaveSetting("Sparvik", "O\xf0tions", "Units", "2"));
    EXPECT_EQ(ReadBytes(File("Sparvik")), before);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "0"), "1");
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
        ASSERT_TRUE(store_.SaveSetting("Sparvik", "Colors", "BackColor", "0"));
        EXPECT_EQ(store_.GetSetting("Sparvik", "Options", "Units", "d"), c.units);
        ASSERT_TRUE(store_.SaveSetting("Sparvik", "Options", "Spacing", "16"));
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

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldValues)
{
    const std::string path = File("Sparvik");
    ASSERT_TRUE(store_.SaveSetting("Sparvik", "Settings", "Units", "1"));
    const std::string before = ReadBytes(path);
    {
        // Writes past the limit fail, for root too.
        const sparvik_test::FileSizeLimit limit(before.size());
        EXPECT_FALSE(store_.SaveSetting("Sparvik", "Settings", "Spacing", "16"));
        EXPECT_FALSE(store_.SaveSetting("Sparvik", "Settings", "Units", "123456"));
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "1");
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder()))
                  .entryList(QDir::Files | QDir::Hidden),
              QStringList{"sparvik.ini"});
}

TEST_F(SettingsStoreTest, UnreadableFileIsNeverReplaced)
{
    // A folder where the file should be: it can be neither read nor replaced.
    const std::string path = File("Sparvik");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units", "0"), "0");
    EXPECT_FALSE(store_.SaveSetting("Sparvik", "Settings", "Units", "1"));
    EXPECT_FALSE(store_.DeleteSetting("Sparvik", "Settings"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

TEST_F(SettingsStoreTest, FolderThatCannotBeMadeFailsTheSave)
{
    // A file where the folder should be.
    const std::string blocker = TempPath(dir_, "blocker");
    WriteBytes(blocker, "x");
    IniSettingsStore store(blocker + "/sparvik");
    EXPECT_FALSE(store.SaveSetting("Sparvik", "Settings", "Units", "1"));
    EXPECT_EQ(ReadBytes(blocker), "x");
}

// ---- two programs at once ---------------------------------------------------------------------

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

// The half of the test below that runs in each of the two writing programs: its keys saved one
// by one into the store of XDG_CONFIG_HOME, starting at the agreed moment.
TEST(SettingsStoreWriter, DISABLED_SavesItsKeys)
{
    const char* writer = std::getenv(kWriterVariable);
    const char* start = std::getenv(kStartVariable);
    ASSERT_TRUE(writer && start) << "run by TwoProgramsSavingAtOnceLoseNothing";
    const qint64 at = std::atoll(start);
    while (QDateTime::currentMSecsSinceEpoch() < at)
        QThread::msleep(1);
    IniSettingsStore store;
    for (int k = 0; k < kKeysPerWriter; ++k)
        ASSERT_TRUE(store.SaveSetting("Sparvik", "Race", KeyOf(writer, k), ValueOf(writer, k))) << k;
}

// Two programs saving many keys into one settings file at the same moment: every key of each
// lands (each save reads, changes and replaces the whole file, so without a lock one program
// writes back the file it read, without the other's latest keys).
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
        ASSERT_TRUE(w.waitForFinished(120000));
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
    ASSERT_TRUE(store_.SaveSetting("Sparvik", "Settings", "Units", "0"));
    const std::string lock = path + ".lock";
    WriteBytes(lock, "999999\nrezude\nelsewhere\n");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    QFile file(QString::fromStdString(lock));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(store_.SaveSetting("Sparvik", "Settings", "Units", "1"));
    EXPECT_EQ(store_.GetSetting("Sparvik", "Settings", "Units"), "1");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lock)));
}

// ---- a lock that stays taken -------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Sets a file's or folder's modification time `seconds` back from now.
void SetAge(const std::string& path, int seconds)
{
    const std::time_t at = std::time(nullptr) - seconds;
    const timespec times[2] = {{at, 0}, {at, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A folder where the lock file goes can never be taken: a save fails at once, whatever the
// folder's age, keeps nothing, and leaves the folder and the file as they were.
TEST_F(SettingsStoreTest, ALockThatIsAFolderFailsAtOnce)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    for (int age : {0, 60}) {
        SCOPED_TRACE(age);
        IniSettingsStore store;
        ASSERT_TRUE(store.SaveSetting("Quillo", "Settings", "Zoom", "False"));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(lock)));
        SetAge(lock, age);
        const auto start = Clock::now();
        EXPECT_FALSE(store.SaveSetting("Quillo", "Settings", "Zoom", "True"));
        EXPECT_FALSE(store.DeleteSetting("Quillo", "Settings"));
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(store.GetSetting("Quillo", "Settings", "Zoom"), "False");
        EXPECT_EQ(ReadBytes(path), "[Settings]\nZoom=False\n");
        EXPECT_TRUE(QFileInfo(QString::fromStdString(lock)).isDir());
        ASSERT_TRUE(QDir(QString::fromStdString(lock)).removeRecursively());
    }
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

// Another program that took the settings lock and was then stopped (SIGSTOP): alive, but it
// never lets go. Killed when the test ends.
class StoppedHolder {
public:
    explicit StoppedHolder(const std::string& lockPath)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kHoldVariable, QString::fromStdString(lockPath));
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(),
                       {"--gtest_also_run_disabled_tests", "--gtest_filter=SettingsLockHolder.DISABLED_HoldsTheLock"});
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains(kHeldMark) && !deadline.hasExpired() && process_.state() != QProcess::NotRunning)
            if (process_.waitForReadyRead(100))
                out += process_.readAllStandardOutput();
        held_ = out.contains(kHeldMark);
        if (!held_)
            return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
        while (!deadline.hasExpired() && State() != 'T')
            QThread::msleep(1);
        held_ = State() == 'T';
    }
    ~StoppedHolder() { Kill(); }
    bool Held() const { return held_; }
    // Kills the holder and waits until it is gone (a process not yet reaped still counts as
    // running).
    void Kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(60000);
    }

private:
    // The process state letter of /proc/<pid>/stat ('T' when stopped).
    char State() const
    {
        const std::string stat = ReadBytes("/proc/" + std::to_string(process_.processId()) + "/stat");
        const std::size_t close = stat.rfind(')');
        return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
    }

    QProcess process_;
    bool held_ = false;
};

// The lock of a program that is stopped while it holds it is taken over once it is 10 s old,
// not before; a save it kept out meanwhile is held, read back, and written with the save that
// takes the lock over.
TEST_F(SettingsStoreTest, AStoppedHoldersLockIsTakenOverOnceStale)
{
    const std::string path = File("Quillo");
    const std::string lock = path + ".lock";
    ASSERT_TRUE(store_.SaveSetting("Quillo", "Settings", "Zoom", "False"));
    StoppedHolder holder(lock);
    ASSERT_TRUE(holder.Held());

    struct Case {
        int lockAge;
        const char* key;
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {0, "Zoom", "True", false},
        {8, "Tape", "1", false},
        {12, "Memory", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockAge);
        SetAge(lock, c.lockAge);
        const auto start = Clock::now();
        EXPECT_EQ(store_.SaveSetting("Quillo", "Settings", c.key, c.value), c.taken);
        // A save waits at most a second for the lock (slack for a loaded machine).
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500));
        EXPECT_EQ(store_.GetSetting("Quillo", "Settings", c.key), c.value);
    }
    // Everything lands at once with the save that took the lock over.
    EXPECT_EQ(ReadBytes(path), "[Settings]\nZoom=True\nTape=1\nMemory=2\n");
    EXPECT_EQ(QDir(QString::fromStdString(IniSettingsStore::DefaultFolder())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"quillo.ini"});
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
    {
        IniSettingsStore store;
        const auto start = Clock::now();
        for (int k = 0; k < kSaves; ++k) {
            EXPECT_FALSE(store.SaveSetting("Rezude", "Settings", "Key" + std::to_string(k), std::to_string(k * k)));
            // One second of waiting in all, with slack for a loaded machine.
            ASSERT_LT(Clock::now() - start, std::chrono::milliseconds(2500)) << "save " << k;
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
