// The instance channel: both sides in one process, the server answering from the event loop.
#include "platform/instance_channel.h"

#include "common/error.h"
#include "platform/process.h"
#include "test_util.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

namespace {

// A caption no other test run uses.
std::string UniqueCaption(const std::string& base)
{
    return base + " " + std::to_string(getpid());
}

TEST(ChannelName, MadeFromTheUserAndTheCaptionIgnoringCase)
{
    const std::string a = ChannelName("Mezur Calculator");
    EXPECT_EQ(a, ChannelName("MEZUR CALCULATOR"));
    EXPECT_TRUE(a.starts_with("sparvik-"));
    EXPECT_TRUE(a.ends_with("-mezur-calculator"));
    EXPECT_NE(a, ChannelName("Sparvik"));
    // Nothing but letters, digits and dashes: the name is a file name in the temp folder.
    EXPECT_EQ(ChannelName("../x y").substr(ChannelName("").size()), "---x-y");
    EXPECT_EQ(a.find('/'), std::string::npos);
}

TEST(InstanceServer, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    const std::string caption = UniqueCaption("Sparvik");
    EXPECT_FALSE(IsInstanceRunning(caption));
    {
        InstanceServer first(caption);
        ASSERT_TRUE(ClaimSingleInstance(first));
        EXPECT_TRUE(IsInstanceRunning(caption));
        InstanceServer second(caption);
        EXPECT_FALSE(ClaimSingleInstance(second));
    }
    EXPECT_FALSE(IsInstanceRunning(caption));
    InstanceServer third(caption);
    EXPECT_TRUE(ClaimSingleInstance(third));
}

TEST(InstanceServer, ANameLeftBehindIsTakenOver)
{
    const std::string caption = UniqueCaption("Left Behind");
    // A file at the socket's path with nobody listening, as a program that crashed leaves it.
    const QString name = QString::fromStdString(ChannelName(caption));
    QLocalServer::removeServer(name);
    QFile file(QDir::tempPath() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_FALSE(IsInstanceRunning(caption));
    InstanceServer server(caption);
    EXPECT_TRUE(server.Listen());
    EXPECT_TRUE(IsInstanceRunning(caption));
}

// Sends more than any request may be and waits until the server drops the connection: once
// it has, the server has taken every connection made before this one.
bool SendGarbageUntilDropped(const std::string& caption)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(ChannelName(caption)));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(QByteArray(1000, 'x'));
    return QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000);
}

TEST(InstanceServer, AskToComeForwardCallsTheHook)
{
    const std::string caption = UniqueCaption(kCalculatorCaption);
    EXPECT_FALSE(AskToComeForward(caption));
    InstanceServer calculator(caption);
    int activations = 0;
    calculator.onActivate = [&] { ++activations; };
    ASSERT_TRUE(calculator.Listen());
    ASSERT_TRUE(AskToComeForward(caption));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
    // A mere look-up does not bring it forward.
    ASSERT_TRUE(IsInstanceRunning(caption));
    ASSERT_TRUE(SendGarbageUntilDropped(caption));
    EXPECT_EQ(activations, 1);
}

TEST(InstanceServer, GarbageFromAClientIsIgnored)
{
    const std::string caption = UniqueCaption("Garbage");
    InstanceServer server(caption);
    int activations = 0;
    server.onActivate = [&] { ++activations; };
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(SendGarbageUntilDropped(caption));
    EXPECT_EQ(activations, 0);
    // And it still answers afterwards.
    ASSERT_TRUE(AskToComeForward(caption));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
}

TEST(ComeForward, RestoresAMinimisedWindow)
{
    QWidget window;
    window.showMinimized();
    ComeForward(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
}

TEST(ShowCalculator, ARunningCalculatorIsAskedAndNoSecondOneStarted)
{
    const std::string caption = UniqueCaption(kCalculatorCaption);
    InstanceServer calculator(caption);
    int activations = 0;
    calculator.onActivate = [&] { ++activations; };
    ASSERT_TRUE(calculator.Listen());
    RecordingProcessStarter starter;
    ShowCalculator(starter, "/opt/sparvik/bin/quillo", caption);
    EXPECT_TRUE(starter.calls.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
}

TEST(ShowCalculator, WithoutACalculatorTheProgramIsStarted)
{
    const std::string caption = UniqueCaption("No Calculator");
    RecordingProcessStarter starter;
    ShowCalculator(starter, "/opt/spar vik/bin/quillo", caption);
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, "/opt/spar vik/bin/quillo");
    EXPECT_TRUE(starter.calls[0].args.empty());
}

TEST(ShowCalculator, AProgramThatCannotStartRaisesFileNotFound)
{
    const std::string caption = UniqueCaption("No Calculator");
    QtProcessStarter starter;
    try {
        ShowCalculator(starter, "/nonexistent/folder/quillo", caption);
        ADD_FAILURE() << "no error raised";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), common::ErrFileNotFound);
        EXPECT_EQ(e.MessageText(), "53 - File not found");
    }
}

} // namespace

namespace {

TEST(ShowCalculator, TheCalculatorSitsBesideTheRunningProgram)
{
    EXPECT_EQ(CalculatorProgram(), QCoreApplication::applicationDirPath().toStdString() + "/quillo");
}

// Installed, both programs share one folder; in the build tree each has a folder of its own.
TEST(ShowCalculator, InTheBuildTreeTheCalculatorsOwnFolderIsUsed)
{
    QTemporaryDir root;
    const std::string top = root.path().toStdString();
    QDir(root.path()).mkpath("app");
    QDir(root.path()).mkpath("calculator");
    const auto touch = [](const std::string& path) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // Neither exists: the program's own folder, so that the message names the expected place.
    EXPECT_EQ(ResolveCalculatorProgram(top + "/app"), top + "/app/quillo");
    touch(top + "/calculator/quillo");
    EXPECT_EQ(ResolveCalculatorProgram(top + "/app"), top + "/calculator/quillo");
    touch(top + "/app/quillo");
    EXPECT_EQ(ResolveCalculatorProgram(top + "/app"), top + "/app/quillo");
}

TEST(ShowSystemCalculator, StartsTheFirstDesktopCalculatorOnThePath)
{
    QTemporaryDir dir;
    for (const char* name : {"kcalc", "xcalc"}) {
        const std::string path = dir.path().toStdString() + "/" + name;
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    RecordingProcessStarter starter;
    {
        platform_test::ScopedEnv path("PATH", dir.path().toStdString());
        ShowSystemCalculator(starter);
        ASSERT_EQ(starter.calls.size(), 1u);
        EXPECT_EQ(starter.calls[0].program, dir.path().toStdString() + "/kcalc");
    }
    // A calculator that is found but does not start is named in the message.
    {
        platform_test::ScopedEnv path("PATH", dir.path().toStdString());
        starter.result = false;
        try {
            ShowSystemCalculator(starter);
            ADD_FAILURE() << "no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.MessageText(), "53 - The calculator " + dir.path().toStdString() + "/kcalc could not be started.");
        }
        starter.result = true;
    }
    // None at all: the message says which ones would do.
    platform_test::ScopedEnv path("PATH", std::string("/nonexistent"));
    try {
        ShowSystemCalculator(starter);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.MessageText(), "53 - No calculator program was found. Install one of these: gnome-calculator, "
                                   "kcalc, mate-calc, galculator, qalculate-qt, qalculate-gtk, xcalc.");
    }
}

} // namespace
