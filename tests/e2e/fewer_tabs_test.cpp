// A roof with fewer view tabs than the one before it, through the real main window: the strip
// drops the tabs it no longer has and shows its last one, and that tab is the one drawn on the
// screen, printed and exported, as a click on it would draw, print and export it. A blind
// valley chosen after a bastard hip's fifth tab showed its Ridge tab blank and printed the
// ridge page with its table only: the tab the drawings read was still the fifth.
#include <QFile>

#include <functional>
#include <string>
#include <vector>

#include "platform/picture_box.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

// A roof type as the window offers it, set up as a carpenter would leave it, and its tab
// count from its captions ("Design|Common|Hip End Common|Hip Rezude|Layout" is 5).
struct Roof {
    const char* name;
    int tabs;
    std::function<void()> setUp; // after the roof is chosen
};

class FewerTabs : public WindowDriver {
protected:
    // What the tab shown puts on the screen, and where `paper`, on the page and into the DXF
    // file.
    struct Shown {
        ViewLeft view;
        bool picture = false;            // the layout box holds a drawing
        std::vector<std::string> page;   // the printed words with their places
        std::string dxf;
    };
    Shown Capture(const std::string& name, bool paper)
    {
        Shown s;
        s.view = Snapshot(State());
        s.picture = State().Picture3 && State().Picture3->HasPicture();
        if (!paper)
            return s;
        const std::string pdf = Scratch(name + ".pdf");
        QFile::remove(QString::fromStdString(pdf));
        PrintTo(pdf);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf))) << name;
        // The words with their places, but for the header's line, which holds the date.
        if (sparvik_test::HasPdfToText()) {
            const std::vector<sparvik_test::PdfWord> words = sparvik_test::PdfWords(QString::fromStdString(pdf));
            for (const sparvik_test::PdfWord& w : words)
                if (w.yMin != words.front().yMin)
                    s.page.push_back(w.text + " @" + std::to_string(w.xMin) + "," + std::to_string(w.yMin));
        }
        const std::string dxf = Scratch(name + ".dxf");
        ExportTo(dxf);
        s.dxf = sparvik_test::ReadBytes(dxf);
        return s;
    }
    // The tab the strip shows, the tab the drawings read, as one.
    void ExpectOneTab(int tab)
    {
        EXPECT_EQ(window->viewTabs()->CurrentTab(), tab);
        EXPECT_EQ(State().m_CurrentTab, tab) << "the drawings read another tab than the strip shows";
    }
    // The roof's last tab, shown now, against the same tab clicked afresh (Design first), on the
    // screen and where `paper` on the page and in the DXF file; what it showed.
    Shown ExpectAsClicked(const std::string& where, bool paper = true)
    {
        const int last = window->viewTabs()->TabCount() - 1;
        ExpectOneTab(last);
        const Shown shown = Capture("shown", paper);
        ClickTab(*window->viewTabs(), 0);
        ClickTab(*window->viewTabs(), last);
        ExpectOneTab(last);
        const Shown clicked = Capture("clicked", paper);
        EXPECT_TRUE(shown.view.SameDrawing(clicked.view))
            << where << ": the screen shows\n" << shown.view << "\nwhere a click draws\n" << clicked.view;
        EXPECT_EQ(shown.picture, clicked.picture) << where;
        EXPECT_EQ(shown.page, clicked.page) << where << ": the page printed is not the tab's";
        EXPECT_EQ(FirstDifference(clicked.dxf, shown.dxf), "") << where << ": the DXF exported is not the tab's";
        return shown;
    }

    // The eleven roof types of the list, a hip both ways. The bay is given its four values, so
    // its tabs draw.
    std::vector<Roof> Roofs()
    {
        const auto none = [] {};
        return {
            {"Common Gable", 2, none},
            {"Valley", 2, none},
            {"Common Shed", 2, none},
            {"Dual Slope", 3, none},
            {"Unequal Span Valley", 3, none},
            {"Gambrel Roof", 3, none},
            {"Hip", 4, none},
            {"Octagon", 4, none},
            {"Blind Valley", 4, none},
            // Hip 8/12 with a hip end of 6/12: a hip end of its own slope, five tabs.
            {"Hip", 5,
             [this] {
                 TypeSlope(Panel().LWSlope(0), "8", "12");
                 TypeSlope(Panel().LWSlope(2), "6", "12");
             }},
            // Face 6', back 12', 45 degrees: the projection worked out as 3'.
            {"Bay Roof", 5,
             [this] {
                 TypeLength(Panel().FtFace(), "6'");
                 TypeLength(Panel().FtBack(), "12'");
                 TypeLength(Panel().FtBayAngle(), "45");
             }},
            {"Dutch Hip", 5, none},
        };
    }
};

// Every roof type after every roof type with more tabs, from the earlier roof's last tab: the
// new roof shows its own last tab, the one the strip shows, as a click on it does. The tab the
// drawings read and the screen are looked at after every pair; the page and the DXF file
// (a second each) after every roof type that follows a bastard hip, and the blind valley after
// each roof of five tabs, whose Ridge tab draws by the tab it reads.
TEST_F(FewerTabs, EveryRoofShowsPrintsAndExportsTheTabItsStripShows)
{
    Start();
    const std::vector<Roof> roofs = Roofs();
    for (const Roof& from : roofs) {
        for (const Roof& to : roofs) {
            if (to.tabs >= from.tabs)
                continue;
            const std::string where = std::string(from.name) + " (" + std::to_string(from.tabs) + " tabs) then " +
                                      to.name + " (" + std::to_string(to.tabs) + ")";
            SCOPED_TRACE(where);
            ChooseRoof(from.name);
            from.setUp();
            ASSERT_EQ(window->viewTabs()->TabCount(), from.tabs);
            ClickTab(*window->viewTabs(), from.tabs - 1);
            ExpectOneTab(from.tabs - 1);
            ChooseRoof(to.name);
            to.setUp();
            ASSERT_EQ(window->viewTabs()->TabCount(), to.tabs);
            const bool bastardHip = from.tabs == 5 && std::string(from.name) == "Hip";
            ExpectAsClicked(where, bastardHip || std::string(to.name) == "Blind Valley");
            ASSERT_EQ(Errors(), std::vector<std::string>{});
            ClickTab(*window->viewTabs(), 0);
        }
    }
}

// The hip loses its fifth tab when its end takes the main slope again: on the Layout, the
// fifth tab, the end typed back to 8/12 leaves the regular hip's Layout, the fourth, shown and
// drawn for the slope now in use.
TEST_F(FewerTabs, AHipEndGivenTheMainSlopeShowsTheRegularHipsLayout)
{
    Start();
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "8", "12");
    TypeSlope(Panel().LWSlope(2), "6", "12");
    ASSERT_EQ(window->viewTabs()->TabCount(), 5);
    ClickTab(*window->viewTabs(), 4);
    TypeSlope(Panel().LWSlope(2), "8", "12");
    ASSERT_EQ(window->viewTabs()->TabCount(), 4);
    ASSERT_EQ(window->viewTabs()->TabCaption(3).toStdString(), "Layout");
    ExpectAsClicked("hip end 6/12, then 8/12");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The case as it was seen: a bastard hip's fifth tab, then Blind Valley. Its Ridge tab draws
// the ridge board, and the page titled "Blind Valley - Ridge Board" prints it with its
// dimensions, not its table alone.
TEST_F(FewerTabs, TheBlindValleysRidgeAfterABastardHipsFifthTab)
{
    Start();
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "8", "12");
    TypeSlope(Panel().LWSlope(2), "6", "12");
    ClickTab(*window->viewTabs(), 4);
    ChooseRoof("Blind Valley");
    ASSERT_EQ(window->viewTabs()->TabCaption(3).toStdString(), "Ridge");
    ExpectOneTab(3);
    const Shown shown = ExpectAsClicked("bastard hip's fifth tab, then Blind Valley");
    EXPECT_TRUE(shown.picture) << "the Ridge tab is blank";
    if (sparvik_test::HasPdfToText()) {
        std::string words;
        for (const std::string& w : shown.page)
            words += w.substr(0, w.find(" @")) + ' ';
        EXPECT_NE(words.find("Blind Valley - Ridge Board"), std::string::npos) << words;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace e2e_test
