// The bay's tabs printed and exported through the real main window: what the paper and the
// file show is what the tab shows.
// - A bay emptied by a roof-type switch: the member tabs show nothing, so File > Print and
//   File > Export DXF say so in one message and make no page and no file, instead of the
//   rezude of the bay entered before. Entered again, the bay prints as usual.
// - The Design tab after the centre ledger's: its export is the plan it shows.
// - A bay whose hips would cross: the status line says why as the value that makes it so is
//   committed, and the member tabs' print and export name that cause, not missing values,
//   until a bay is built, the Reset button is pressed or another roof is chosen.
#include <QFile>
#include <QPushButton>

#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using BayTabs = WindowDriver;

const char* const kWanted =
    "the projection, the width at the face, the width at the back and the bay angle must all be given.";

TEST_F(BayTabs, AnEmptiedBayPrintsAndExportsNothingAndSaysSo)
{
    Start();
    input::TabStrip& tabs = *window->viewTabs();
    // A bay of face 6', back 12' and 45 degrees: its projection, (12' - 6') / 2 x tan 45, is 3'.
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtFace(), "6'");
    TypeLength(Panel().FtBack(), "12'");
    TypeLength(Panel().FtBayAngle(), "45");
    ASSERT_NEAR(Panel().FtProjection().Value(), 36, 1e-3);
    ChooseRoof("Common Gable");
    ChooseRoof("Bay Roof");
    ASSERT_EQ(Panel().FtFace().Text(), QString());
    ASSERT_EQ(Panel().FtProjection().Text(), QString());
    ASSERT_EQ(Errors(), std::vector<std::string>{});

    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(tabs.TabCaption(tab).toStdString());
        ClickTab(tabs, tab);
        ASSERT_EQ(tabs.CurrentTab(), tab);
        prompts.Clear();
        window->RunCommand(kFilePrint);
        QApplication::processEvents();
        // One message and nothing asked: no printer question, no file.
        ASSERT_EQ(prompts.calls().size(), 1u);
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Print: There is nothing to print on this tab: ") +
                                                     kWanted});

        prompts.Clear();
        window->RunCommand(kFileExportDxf);
        QApplication::processEvents();
        ASSERT_EQ(prompts.calls().size(), 1u);
        EXPECT_EQ(Errors(), std::vector<std::string>{
                                std::string("Export DXF: There is nothing to export on this tab: ") + kWanted});
        // The tab shown stays.
        EXPECT_EQ(tabs.CurrentTab(), tab);
    }

    // The bay entered again prints its hip.
    prompts.Clear();
    TypeLength(Panel().FtFace(), "6'");
    TypeLength(Panel().FtBack(), "12'");
    TypeLength(Panel().FtBayAngle(), "45");
    ClickTab(tabs, 2);
    const std::string pdf = Scratch("bay-hip.pdf");
    PrintTo(pdf);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    if (sparvik_test::HasPdfToText()) {
        std::string text;
        for (const sparvik_test::PdfWord& w : sparvik_test::PdfWords(QString::fromStdString(pdf)))
            text += w.text + " ";
        EXPECT_NE(text.find("Bay Hip Rezude"), std::string::npos) << text;
    }
}

TEST_F(BayTabs, TheDesignTabExportsThePlanItShowsAfterTheCentreLedgerTab)
{
    Start();
    input::TabStrip& tabs = *window->viewTabs();
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtFace(), "6'");
    TypeLength(Panel().FtBack(), "12'");
    TypeLength(Panel().FtBayAngle(), "45");
    ClickTab(tabs, 4);
    ClickTab(tabs, 0);
    ASSERT_EQ(tabs.CurrentTab(), 0);
    const std::string dxf = Scratch("bay-design.dxf");
    ExportTo(dxf);
    const std::string bytes = sparvik_test::ReadBytes(dxf);
    EXPECT_NE(bytes.find("Bay Plan View & Front View"), std::string::npos);
    EXPECT_EQ(bytes.find("Bay Center Ledger"), std::string::npos);
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // The centre ledger's own tab exports the ledger.
    ClickTab(tabs, 4);
    ExportTo(dxf);
    EXPECT_NE(sparvik_test::ReadBytes(dxf).find("Bay Center Ledger"), std::string::npos);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Four bay values that agree (face + 2 x projection x tan(angle) = back) but whose hips
// cross: the back is shorter than twice the side wall, projection / sin(angle).
//   Imperial: 45 degrees, projection 3'-10" = 46", face 3'-1" = 37", back 37 + 2 x 46 = 129"
//   = 10'-9"; side wall 46 x sqrt(2) = 65.054", twice 130.108" = 10'-10.108", to the
//   sixteenth the field shows 10'-10 1/8" (2/16 = 0.125 is 0.017 away, 1/16 is 0.045).
//   Metric: 45 degrees, projection 1000, face 500, back 500 + 2 x 1000 = 2500 mm; side wall
//   1000 x sqrt(2) = 1414.21, twice 2828.43, shown to the millimetre 2828.
struct CrossingCase {
    const char* name;
    bool metric;
    std::vector<std::pair<int, const char*>> typed; // 1 projection, 2 face, 3 back, 4 angle
    Qt::Key leave;
    const char* cause;
};

const CrossingCase kCrossingCases[] = {
    {"angle first, Tab", false, {{4, "45"}, {1, "3'10\""}, {2, "3'1\""}, {3, "10'9\""}}, Qt::Key_Tab,
     "its back, 10'-9\", is shorter than twice its side wall, 10'-10 1/8\", so its hips would cross"},
    {"angle last, Enter", false, {{1, "3'10\""}, {2, "3'1\""}, {3, "10'9\""}, {4, "45"}}, Qt::Key_Return,
     "its back, 10'-9\", is shorter than twice its side wall, 10'-10 1/8\", so its hips would cross"},
    {"back last, Tab", false, {{2, "3'1\""}, {4, "45"}, {1, "3'10\""}, {3, "10'9\""}}, Qt::Key_Tab,
     "its back, 10'-9\", is shorter than twice its side wall, 10'-10 1/8\", so its hips would cross"},
    {"metric, angle first", true, {{4, "45"}, {1, "1000"}, {2, "500"}, {3, "2500"}}, Qt::Key_Tab,
     "its back, 2500, is shorter than twice its side wall, 2828, so its hips would cross"},
    // The angle derived: atan(1000 / ((2500 - 500) / 2)) = 45 degrees, so the same side wall.
    {"metric, angle derived", true, {{1, "1000"}, {2, "500"}, {3, "2500"}}, Qt::Key_Tab,
     "its back, 2500, is shorter than twice its side wall, 2828, so its hips would cross"},
};

class BayCrossing : public WindowDriver {
protected:
    controls::MzrText& BayField(int number)
    {
        input::InputPanel& p = Panel();
        return number == 1 ? p.FtProjection() : number == 2 ? p.FtFace() : number == 3 ? p.FtBack() : p.FtBayAngle();
    }
    // The crossing bay of `c` typed into a new window.
    void TypeCrossingBay(const CrossingCase& c)
    {
        Start();
        if (c.metric)
            window->RunCommand(kSettingsMetric);
        ChooseRoof("Bay Roof");
        prompts.Clear();
        for (const auto& [field, text] : c.typed)
            TypeInto(BoxOf(BayField(field)), text, c.leave);
    }
    // The one message File > Print and File > Export DXF give on member tab `tab`.
    std::pair<std::vector<std::string>, std::vector<std::string>> PrintAndExport(int tab)
    {
        input::TabStrip& tabs = *window->viewTabs();
        ClickTab(tabs, tab);
        prompts.Clear();
        window->RunCommand(kFilePrint);
        QApplication::processEvents();
        std::vector<std::string> printed = Errors();
        prompts.Clear();
        window->RunCommand(kFileExportDxf);
        QApplication::processEvents();
        return {printed, Errors()};
    }
};

TEST_F(BayCrossing, TheStatusLineAndTheMemberTabsSayWhyTheBayCannotBeBuilt)
{
    for (const CrossingCase& c : kCrossingCases) {
        SCOPED_TRACE(c.name);
        TypeCrossingBay(c);
        // The box of the refusal, once; the status line keeps the cause with its figures.
        EXPECT_EQ(Errors(), std::vector<std::string>{"Bay Dimensions: Not possible... Hip rezudes will cross!"});
        EXPECT_EQ(window->StatusBarText(), std::string("The bay was cleared, as it cannot be built: ") + c.cause + ".");

        const std::string why = std::string("There is nothing to print on this tab: the bay entered cannot be built: ") +
                                c.cause + ".";
        for (int tab = 1; tab <= 4; ++tab) {
            SCOPED_TRACE(tab);
            const auto [printed, exported] = PrintAndExport(tab);
            EXPECT_EQ(printed, std::vector<std::string>{"Print: " + why});
            EXPECT_EQ(exported, std::vector<std::string>{
                                    "Export DXF: There is nothing to export on this tab: the bay entered cannot be "
                                    "built: " + std::string(c.cause) + "."});
        }
    }
}

// What takes the cause away: a bay that can be built, the Reset button, another roof, File >
// New. After each, an emptied bay asks for its four values again.
TEST_F(BayCrossing, ABuiltBayResetAnotherRoofOrANewProjectTakeTheCauseAway)
{
    enum class Then { BuildThenReset, Reset, OtherRoof, NewProject };
    const std::pair<const char*, Then> cases[] = {{"a bay built, then Reset", Then::BuildThenReset},
                                                  {"Reset", Then::Reset},
                                                  {"another roof", Then::OtherRoof},
                                                  {"File > New", Then::NewProject}};
    const std::string wanted = std::string("Print: There is nothing to print on this tab: ") + kWanted;
    for (const auto& [name, then] : cases) {
        SCOPED_TRACE(name);
        TypeCrossingBay(kCrossingCases[0]);
        switch (then) {
        case Then::BuildThenReset: {
            // Face 6', back 12', 45 degrees: projection 3', side wall 3' x sqrt(2) = 4.24',
            // twice 8.49', within the back: the bay is built and its hip prints.
            TypeLength(Panel().FtFace(), "6'");
            TypeLength(Panel().FtBack(), "12'");
            TypeLength(Panel().FtBayAngle(), "45");
            ASSERT_NEAR(Panel().FtProjection().Value(), 36, 1e-3);
            EXPECT_EQ(window->StatusBarText().find("cannot be built"), std::string::npos);
            const std::string pdf = Scratch("bay-built.pdf");
            ClickTab(*window->viewTabs(), 2);
            prompts.Clear();
            PrintTo(pdf);
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
            QTest::mouseClick(&Panel().Command1(), Qt::LeftButton);
            break;
        }
        case Then::Reset:
            QTest::mouseClick(&Panel().Command1(), Qt::LeftButton);
            EXPECT_EQ(window->StatusBarText().find("cannot be built"), std::string::npos);
            break;
        case Then::OtherRoof:
            ChooseRoof("Common Gable");
            ChooseRoof("Bay Roof");
            break;
        case Then::NewProject:
            if (window->ProjectModified())
                prompts.QueueMessage(platform::MsgResult::No); // not saved
            prompts.QueueInput("");
            window->RunCommand(kFileNew);
            QApplication::processEvents();
            ChooseRoof("Bay Roof");
            break;
        }
        QApplication::processEvents();
        ASSERT_EQ(Panel().FtBack().Text(), QString());
        EXPECT_EQ(PrintAndExport(2).first, std::vector<std::string>{wanted});
    }
}

// The crossing bay typed with the mouse taking the focus from field to field, as many do:
// three values given, the fourth derived, the hips cross as the third is committed by the
// click that leaves it. The Reset that follows the refusal empties all four fields, the one
// the click left too, wherever the click goes.
struct MouseCrossingCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed; // 1 projection, 2 face, 3 back, 4 angle
    int clicked;                                    // the field the last click goes to
};

const MouseCrossingCase kMouseCrossingCases[] = {
    // Back derived: 3'-1" + 2 x 3'-10" = 10'-9".
    {"face last, click the back", {{4, "45"}, {1, "3'10\""}, {2, "3'1\""}}, 3},
    // Face derived: 10'-9" - 2 x 3'-10" = 3'-1".
    {"back last, click the face", {{4, "45"}, {1, "3'10\""}, {3, "10'9\""}}, 2},
    {"back last, click the projection", {{4, "45"}, {1, "3'10\""}, {3, "10'9\""}}, 1},
    // Projection derived: (10'-9" - 3'-1") / 2 x tan 45 = 3'-10".
    {"back last, click the angle", {{4, "45"}, {2, "3'1\""}, {3, "10'9\""}}, 4},
    // Angle derived: atan(3'-10" / ((10'-9" - 3'-1") / 2)) = atan(46 / 46) = 45.
    {"back last, click the angle to be derived", {{1, "3'10\""}, {2, "3'1\""}, {3, "10'9\""}}, 4},
};

TEST_F(BayCrossing, ResetEmptiesEveryFieldWhenTheMouseMovesBetweenThem)
{
    for (const MouseCrossingCase& c : kMouseCrossingCases) {
        SCOPED_TRACE(c.name);
        Start();
        ChooseRoof("Bay Roof");
        prompts.Clear();
        QLineEdit* box = BoxOf(BayField(c.typed[0].first));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            box = BoxOf(BayField(c.typed[i].first));
            ASSERT_TRUE(box->hasFocus());
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(c.typed[i].second));
            QLineEdit* next = BoxOf(BayField(i + 1 < c.typed.size() ? c.typed[i + 1].first : c.clicked));
            QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
            QApplication::processEvents();
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{"Bay Dimensions: Not possible... Hip rezudes will cross!"});
        for (int field = 1; field <= 4; ++field) {
            SCOPED_TRACE(field);
            EXPECT_EQ(BayField(field).Text(), QString());
            EXPECT_EQ(BayField(field).Value(), 0);
        }
    }
}

} // namespace
} // namespace e2e_test
