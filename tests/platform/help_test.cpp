// Help pages by context id, opened through a recorded URL opener.
#include "platform/help.h"

#include "platform/prompts.h"
#include "platform/folders.h"
#include "test_util.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform_test;

namespace {

// Stands in for the browser. The URL is recorded before the result is returned, so an attempt that
// fails is recorded too.
class RecordingOpener : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override
    {
        urls.push_back(url);
        return result;
    }
    std::vector<std::string> urls;
    bool result = true;
};

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The page for 670 is left out because the missing-page test relies on its absence.
        // 64000.html is the page the glossary opens.
        for (const char* name : {"index.html", "search.html", "64000.html", "660.html"})
            WriteBytes(TempPath(dir_, name), "<html></html>");
    }
    // Joins the path unencoded, so it matches only while the temporary path holds no character
    // that a URL must encode.
    std::string Url(const std::string& name) const { return "file://" + TempPath(dir_, name); }

    QTemporaryDir dir_;
    RecordingOpener opener_;
    RecordingPrompts prompts_;
    // Members are built in the order they are declared, so this one must stay below the folder,
    // opener and prompts it is built from.
    Help help_{dir_.path().toStdString(), opener_, prompts_, "Sparvik"};
};

TEST_F(HelpTest, OpensTheTopicContentsSearchAndGlossaryPages)
{
    EXPECT_TRUE(help_.ShowContext(660));
    EXPECT_TRUE(help_.ShowContents());
    EXPECT_TRUE(help_.ShowSearch());
    EXPECT_TRUE(help_.ShowGlossary());
    EXPECT_EQ(opener_.urls, (std::vector<std::string>{Url("660.html"), Url("index.html"),
                                                     Url("search.html"), Url("64000.html")}));
    EXPECT_TRUE(prompts_.calls().empty());
}

TEST_F(HelpTest, AMissingPageIsReportedNotIgnored)
{
    EXPECT_FALSE(help_.ShowContext(670));
    // The page is looked for before the opener is called, so a missing one never reaches the
    // browser.
    EXPECT_TRUE(opener_.urls.empty());
    const auto messages = prompts_.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The help page \"" + TempPath(dir_, "670.html") + "\" cannot be found.");
    EXPECT_EQ(messages[0].title, "Sparvik");
    EXPECT_EQ(messages[0].buttons, MsgButtons::OkOnly);
}

TEST_F(HelpTest, ABrowserThatDoesNotOpenIsReported)
{
    // The contents page exists here, so the one message can only come from the opener's failure.
    opener_.result = false;
    EXPECT_FALSE(help_.ShowContents());
    ASSERT_EQ(prompts_.Messages().size(), 1u);
}

// An unencoded "#" would start a URL fragment and cut the path off at "/my help ". The blank
// becomes %20 and the hash %23, while the slashes stay as they are.
TEST_F(HelpTest, PathsWithBlanksAndHashesAreEncoded)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/my help #1";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    WriteBytes(folder + "/index.html", "x");
    Help help(folder, opener_, prompts_, "Quillo");
    ASSERT_TRUE(help.ShowContents());
    EXPECT_EQ(opener_.urls.back(), "file://" + dir.path().toStdString() + "/my%20help%20%231/index.html");
}

// Checks the real help folders rather than the fixture's temporary pages, so it fails if a page is
// removed or renamed there.
TEST(HelpFolders, TheInstalledTopicFoldersHoldTheirContentsAndGlossary)
{
    ScopedEnv data("SPARVIK_DATA_DIR", std::nullopt);
    EXPECT_TRUE(FileExists(JoinPath(Help::FolderFor("rezude"), "index.html")));
    EXPECT_TRUE(FileExists(JoinPath(Help::FolderFor("rezude"), "64000.html")));
    EXPECT_TRUE(FileExists(JoinPath(Help::FolderFor("rezude"), "search.html")));
    EXPECT_TRUE(FileExists(JoinPath(Help::FolderFor("quillo"), "index.html")));
}

} // namespace
