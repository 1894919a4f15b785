// The Help, calculator and View commands of the main window, the help topic of each roof
// type, the start-up flags of the disclaimer and the tip of the day, and the help pages that
// ship with the program: every topic the program can ask for opens its page, and every link
// between pages leads somewhere.
#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <filesystem>
#include <set>

#include "app/menu_table.h"
#include "app_fixture.h"
#include "common/error.h"
#include "document/document.h"
#include "platform/instance_channel.h"
#include "platform/process.h"
#include "roof/help_context.h"
#include "roof/roof.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;
namespace fs = std::filesystem;

// The help pages as they ship, in the source tree's data folder.
const std::string kDataFolder = SPARVIK_TEST_DATA "/../../data";

std::string ReadText(const fs::path& path)
{
    return app_test::ReadBytes(path.string());
}

// A window over the shipped data folder, loaded.
class HelpFixture : public AppFixture {
protected:
    frmDocument& Loaded()
    {
        programFolder = kDataFolder;
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        parts.calls.clear();
        return w;
    }
    // The page the last opened URL names, relative to the help folder ("rezude/400.html").
    std::string LastPage() const
    {
        if (opener.urls.empty())
            return "(none)";
        const std::string& url = opener.urls.back();
        const std::size_t at = url.find("/help/");
        return at == std::string::npos ? url : url.substr(at + 6);
    }
    // Presses F1 in a field that carries `topic` (none for 0).
    void PressF1In(frmDocument& w, int topic)
    {
        auto* field = new QLineEdit(&w);
        if (topic)
            field->setProperty(app::kHelpContextProperty, topic);
        field->show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        delete field;
    }
};

// The topics of the roof types, as the roof-type driver gives them, with the view-tab
// captions of each type: every page names every tab of its roof.
struct RoofCase {
    int32_t roofType;
    int topic;
    const char* captions;
};
const RoofCase kRoofs[] = {
    {0, 60, "Design|Rezude"},
    {3, 60, "Design|Shed Rezude"},
    {1, 400, "Design|Common|Hip End Common|Hip Rezude|Layout"},
    {2, 70, "Design|Valley Rezude"},
    {4, 80, "Design|Front Rezude|Rear Rezude"},
    {5, 90, "Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger"},
    {8, 370, "Design|Common|Dutch Common|Dutch Hip|Center Ledger"},
    {9, 410, "Design|Octagon Hip|Longest Jack|Octagon Layout"},
    {10, 380, "Design|Short Valley|Long Valley"},
    {11, 390, "Design|Jack Rezude|Valley Plate|Ridge"},
    {13, 430, "Design|Gambrel Bottom|Gambrel Top"},
};

using HelpTopics = HelpFixture;

TEST_F(HelpTopics, EveryRoofTypeOpensItsOwnPageWithF1)
{
    frmDocument& w = Loaded();
    document::Document doc{w.state(), w.panel(), prompts};
    for (const RoofCase& c : kRoofs) {
        w.state().RoofType = c.roofType;
        roof::SetHelpContext(doc);
        EXPECT_EQ(w.state().HelpTopic, c.topic) << c.roofType;
        PressF1In(w, w.state().HelpTopic);
        EXPECT_EQ(LastPage(), "rezude/" + std::to_string(c.topic) + ".html") << c.roofType;
    }
    EXPECT_EQ(roof::kRoofHelpTopics.size(), std::size(kRoofs));
    EXPECT_TRUE(prompts.calls().empty()) << prompts.calls().front().text;
}

TEST_F(HelpTopics, EachRoofPageNamesEveryTabOfItsRoof)
{
    for (const RoofCase& c : kRoofs) {
        const std::string page = ReadText(fs::path(kDataFolder) / "help/rezude" / (std::to_string(c.topic) + ".html"));
        for (const QString& caption : QString::fromUtf8(c.captions).split('|'))
            EXPECT_NE(page.find(">" + caption.toStdString() + "<"), std::string::npos)
                << c.topic << ".html lacks the tab " << caption.toStdString();
        EXPECT_NE(page.find("Dimensional figures only"), std::string::npos) << c.topic;
    }
}

TEST_F(HelpTopics, MenuTopicsGlossaryContentsAndSearchOpenTheirPages)
{
    frmDocument& w = Loaded();
    platform::Help help(kDataFolder + "/help/rezude", opener, prompts, "Sparvik");
    int menus = 0;
    for (const app::MenuItemSpec& item : app::kMenuTable) {
        if (item.helpTopic == 0)
            continue;
        ++menus;
        EXPECT_TRUE(help.ShowContext(item.helpTopic)) << item.name;
        EXPECT_EQ(LastPage(), "rezude/" + std::to_string(item.helpTopic) + ".html");
    }
    EXPECT_EQ(menus, 3);

    const std::pair<int, const char*> commands[] = {
        {88, "rezude/index.html"}, {89, "rezude/64000.html"}, {90, "rezude/search.html"}};
    for (const auto& [id, page] : commands) {
        w.MenuAction(id)->trigger();
        EXPECT_EQ(LastPage(), page) << id;
    }
    // F1 where no control carries a topic opens the contents.
    PressF1In(w, 0);
    EXPECT_EQ(LastPage(), "rezude/index.html");
    EXPECT_TRUE(prompts.calls().empty());
}

// Every href of every page, in both programs' folders, names a page that exists, and an
// anchor that the page holds.
TEST(HelpPages, EveryLinkLeadsToAPageAndAnchorThatExist)
{
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
    int links = 0;
    for (const char* program : {"rezude", "quillo"}) {
        const fs::path folder = fs::path(kDataFolder) / "help" / program;
        ASSERT_TRUE(fs::is_regular_file(folder / "index.html")) << program;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".html")
                continue;
            const QString text = QString::fromStdString(ReadText(entry.path()));
            EXPECT_TRUE(text.startsWith("<!DOCTYPE html>")) << entry.path();
            EXPECT_FALSE(text.contains("still being written")) << entry.path();
            for (auto m = href.globalMatch(text); m.hasNext();) {
                const QString target = m.next().captured(1);
                const QString file = target.section('#', 0, 0);
                const QString anchor = target.section('#', 1);
                const fs::path page = file.isEmpty() ? entry.path() : folder / file.toStdString();
                ++links;
                ASSERT_TRUE(fs::is_regular_file(page)) << entry.path() << " -> " << target.toStdString();
                if (anchor.isEmpty())
                    continue;
                std::set<QString> ids;
                const QString pageText = QString::fromStdString(ReadText(page));
                for (auto i = id.globalMatch(pageText); i.hasNext();)
                    ids.insert(i.next().captured(1));
                EXPECT_TRUE(ids.count(anchor)) << entry.path() << " -> " << target.toStdString();
            }
        }
    }
    EXPECT_GT(links, 100);
    // The calculator's contents lead to its five subjects.
    const std::string calculator = ReadText(fs::path(kDataFolder) / "help/quillo/index.html");
    for (const char* page : {"keys.html", "memories.html", "tape.html", "converter.html", "files.html"})
        EXPECT_NE(calculator.find(page), std::string::npos) << page;
}

// The page on entering lengths says what a length field does with a text that is no length:
// it is refused with "That is not a length", never read as 0.
TEST(HelpPages, EnteringLengthsSaysANonLengthIsRefused)
{
    const QString page = QString::fromStdString(ReadText(fs::path(kDataFolder) / "help/rezude/entering.html"))
                             .simplified();
    EXPECT_FALSE(page.contains("reads as 0")) << page.toStdString();
    EXPECT_FALSE(page.contains("read as 0")) << page.toStdString();
    EXPECT_TRUE(page.contains("That is not a length")) << page.toStdString();
    EXPECT_TRUE(page.contains("refused")) << page.toStdString();
}

TEST(HelpPages, GlossaryExplainsTheTermsThePanelAndSheetsUse)
{
    const QString glossary = QString::fromStdString(ReadText(fs::path(kDataFolder) / "help/rezude/64000.html"));
    QStringList terms;
    const QRegularExpression dt(QStringLiteral("<dt[^>]*>([^<]+)</dt>"));
    for (auto m = dt.globalMatch(glossary); m.hasNext();)
        terms << m.next().captured(1);
    for (const char* term : {"Rezude", "Run", "Rise", "Overhang", "Heel", "Seat", "Plumb cut", "Level cut",
                             "Birdsmouth", "Bevel", "Ridge allowance", "Common difference", "Jack", "Purlin",
                             "Kneewall", "Ledger"}) {
        const bool found = std::any_of(terms.begin(), terms.end(), [&](const QString& t) {
            return t == term || t.startsWith(QString(term) + " ") || t.startsWith(QString(term) + ",");
        });
        EXPECT_TRUE(found) << term;
    }
}

using HelpCommands = HelpFixture;

TEST_F(HelpCommands, AnUnknownRoofTypeKeepsTheTopicAndSaysSo)
{
    frmDocument& w = Loaded();
    document::Document doc{w.state(), w.panel(), prompts};
    w.state().RoofType = 1;
    roof::SetHelpContext(doc);
    for (int32_t type : {6, 7, 12, 14, -1}) {
        prompts.Clear();
        w.state().RoofType = type;
        roof::SetHelpContext(doc);
        EXPECT_EQ(w.state().HelpTopic, 400) << type;
        const auto messages = prompts.Messages();
        ASSERT_EQ(messages.size(), 1u) << type;
        EXPECT_EQ(messages[0].text, "Unrecognized roof type!");
        EXPECT_EQ(messages[0].title, "SetHelpContext");
    }
}

TEST_F(HelpCommands, NoHelpYetAndAFailingBrowserAreReported)
{
    // Before start-up has set help up, the guard's message, titled with the caption.
    frmDocument& w = MakeWindow();
    w.setWindowTitle("Sparvik - [Untitled]");
    w.MenuAction(88)->trigger();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text,
              "Unable to display Help Contents. There is no Help associated with this project.");
    EXPECT_EQ(prompts.Messages()[0].title, "Sparvik - [Untitled]");
    EXPECT_EQ(prompts.Messages()[0].icon, platform::MsgIcon::Information);
    EXPECT_TRUE(opener.urls.empty());

    // An error of the help call: its description alone, titled with the program's title.
    class FailingOpener final : public platform::UrlOpener {
    public:
        bool OpenUrl(const std::string&) override { throw common::AppError(5, "Help", "The browser did not start."); }
    } failing;
    window.reset();
    prompts.Clear();
    programFolder = kDataFolder;
    app::DocumentEnvironment env;
    env.settings = store.get();
    env.prompts = &prompts;
    env.urlOpener = &failing;
    env.programFolder = programFolder;
    parts.Give(env);
    frmDocument other(std::move(env));
    statePtr = &other.state();
    ASSERT_EQ(other.Form_Load(), Load::Completed);
    other.MenuAction(89)->trigger();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "The browser did not start.");
    EXPECT_EQ(prompts.Messages()[0].title, "Sparvik");
    EXPECT_EQ(prompts.Messages()[0].icon, platform::MsgIcon::None);
    other.close();
}

TEST_F(HelpCommands, TipsAboutIncrementAndOptionsGoToTheirDialogs)
{
    frmDocument& w = Loaded();
    for (int id : {91, 93, 65, 36})
        w.MenuAction(id)->trigger();
    const std::vector<std::string> expected = {
        "@ShowTip", "@ShowAbout owned", "@ShowIncrement owned",
        // Options: the dialog, then the current view drawn again and the panel refreshed.
        "@ShowOptions owned", "@Refresh",
    };
    EXPECT_EQ(parts.calls, expected);
}

TEST_F(HelpCommands, ToolbarAndStatusBarSwitchesFollowTheirCheckMarks)
{
    frmDocument& w = Loaded();
    ASSERT_TRUE(w.Checked(38));
    ASSERT_TRUE(w.Checked(39));
    w.MenuAction(38)->trigger();
    EXPECT_FALSE(w.Checked(38));
    w.MenuAction(38)->trigger();
    EXPECT_TRUE(w.Checked(38));
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"@SetToolbarVisible 0", "@SetToolbarVisible 1"}));

    w.MenuAction(39)->trigger();
    EXPECT_FALSE(w.Checked(39));
    EXPECT_FALSE(w.statusBar()->isVisible());
    w.MenuAction(39)->trigger();
    EXPECT_TRUE(w.Checked(39));
    EXPECT_TRUE(w.statusBar()->isVisible());
    // Neither bar is written to the settings at exit: both show again at the next start.
    w.close();
    const auto stored = StoredSettings();
    for (const auto& [section, keys] : stored)
        for (const auto& [key, value] : keys)
            EXPECT_EQ(QString::fromStdString(key).contains("bar", Qt::CaseInsensitive), false) << key;
}

// The calculator command with a recording starter, a calculator channel of the test's own
// and a PATH of the test's own.
class CalculatorCommand : public HelpFixture {
protected:
    frmDocument& Window(int16_t slopeDenominator)
    {
        programFolder = kDataFolder;
        app::DocumentEnvironment env;
        env.settings = store.get();
        env.prompts = &prompts;
        env.urlOpener = &opener;
        env.starter = &starter;
        env.programFolder = programFolder;
        parts.Give(env);
        env.calculatorProgram = "/opt/sparvik/bin/quillo";
        env.calculatorCaption = caption;
        window = std::make_unique<frmDocument>(std::move(env));
        statePtr = &window->state();
        EXPECT_EQ(window->Form_Load(), Load::Completed);
        window->state().SlopeDenominator = slopeDenominator;
        return *window;
    }
    void MakeProgram(const char* name)
    {
        const QString path = bin.path() + "/" + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const std::string caption = "Sparvik Test Calculator " + std::to_string(QCoreApplication::applicationPid());
    platform::RecordingProcessStarter starter;
    QTemporaryDir bin;
};

TEST_F(CalculatorCommand, ImperialStartsTheCalculatorBesideTheProgramOrBringsItForward)
{
    frmDocument& w = Window(12);
    w.MenuAction(40)->trigger();
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, "/opt/sparvik/bin/quillo");
    EXPECT_TRUE(starter.calls[0].args.empty());

    // A running calculator is asked to come forward; no second one is started.
    platform::InstanceServer running(caption);
    ASSERT_TRUE(running.Listen());
    int forward = 0;
    running.onActivate = [&] { ++forward; };
    w.MenuAction(40)->trigger();
    for (int i = 0; i < 200 && forward == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(starter.calls.size(), 1u);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(CalculatorCommand, ImperialCalculatorThatDoesNotStartIsReported)
{
    frmDocument& w = Window(12);
    starter.result = false;
    w.mnuTools_Click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "53 - File not found");
    EXPECT_EQ(prompts.Messages()[0].title, "mnuTools_Click");
}

TEST_F(CalculatorCommand, MetricStartsTheDesktopCalculatorNeverTheProgramsOwn)
{
    MakeProgram("galculator");
    MakeProgram("xcalc");
    frmDocument& w = Window(1000);
    // Even with the program's own calculator running, metric mode does not use it.
    platform::InstanceServer running(caption);
    ASSERT_TRUE(running.Listen());
    int forward = 0;
    running.onActivate = [&] { ++forward; };
    {
        app_test::ScopedEnv path("PATH", bin.path().toStdString());
        w.MenuAction(40)->trigger();
    }
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, bin.path().toStdString() + "/galculator");
    QCoreApplication::processEvents();
    EXPECT_EQ(forward, 0);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(CalculatorCommand, MetricWithNoDesktopCalculatorSaysWhichToInstall)
{
    frmDocument& w = Window(1000);
    {
        app_test::ScopedEnv path("PATH", bin.path().toStdString());
        w.mnuTools_Click();
    }
    EXPECT_TRUE(starter.calls.empty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "mnuTools_Click");
    EXPECT_EQ(prompts.Messages()[0].text.rfind("53 - No calculator program was found. Install one of these: ", 0), 0u)
        << prompts.Messages()[0].text;
}

// The two start-up flags: the disclaimer shows until it is ticked off ("1"), the tips while
// the flag is 1; a text that is no number counts as absent instead of refusing the start.
TEST_F(HelpFixture, StartUpFlagsOfTheDisclaimerAndTheTips)
{
    struct Case {
        const char* disclaimer; // nullptr: absent
        const char* tips;
        bool showDisclaimer, showTip;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, true}, {"0", "1", true, true},   {"1", "0", false, false},
        {"yes", "x", true, true},       {"", "", true, true},      {"2", "2", false, false},
        {" 0 ", "1.0", true, true},     {"1", "99999999999999999999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.disclaimer ? c.disclaimer : "absent") + " / " + (c.tips ? c.tips : "absent"));
        window.reset();
        parts.calls.clear();
        store->DeleteSetting("Sparvik", "Settings");
        store->DeleteSetting("Rezude", "Options");
        if (c.disclaimer)
            Store("Settings", "ShowDisclaimer", c.disclaimer);
        if (c.tips)
            store->SaveSetting("Rezude", "Options", "Show Tips at Startup", c.tips);
        frmDocument& w = MakeWindow();
        ASSERT_EQ(w.Form_Load(), Load::Completed);
        EXPECT_TRUE(prompts.Messages().empty());
        const auto has = [&](const char* call) {
            return std::find(parts.calls.begin(), parts.calls.end(), call) != parts.calls.end();
        };
        EXPECT_EQ(has("@ShowDisclaimer"), c.showDisclaimer);
        EXPECT_EQ(has("@ShowTip"), c.showTip);
        // The flags are only read: a garbled one is left for the dialogs to write over.
        EXPECT_EQ(store->GetSetting("Sparvik", "Settings", "ShowDisclaimer", "absent"),
                  c.disclaimer ? c.disclaimer : "absent");
        w.close();
    }
}

} // namespace
