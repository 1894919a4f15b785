// Bad input through the real main window: what a person may mistype into the panel, project
// files that are cut short or are not projects at all, an export folder nothing can be
// written to and a full device. Each gets one clear message or is refused in the field, the
// program goes on working (a good value typed next reaches the rezude and the view draws),
// and no file the user had is changed.
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "common/kinds.h"
#include "common/numbers.h"
#include "app/menu_table.h"
#include "input/commit_steps.h"
#include "tests/support/file_bytes.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

using input::commit::kRunFaults;

struct BadText {
    const char* what;
    bool metric;
    const char* text;
    // The status line of a refusal in the field where one is required (no message then).
    std::string refused = {};
};

// A run typed wrong into the common gable's run field.
const BadText kBadRuns[] = {
    {"letters", false, "abc"},
    {"a negative run", false, "-12'"},
    {"a huge run", false, "99999'"},
    // A comma that does not group three digits was meant as the point: 12,5' would read as 12',
    // 3650,5 as 36505 mm.
    {"a comma for the point", false, "12,5'", kRunFaults.comma},
    {"a comma for the point, two decimals", false, "12,25'", kRunFaults.comma},
    // Nor after a first group of 0: 0,125 would read as 125", 10'-5".
    {"a comma for the point after 0", false, "0,125", kRunFaults.comma},
    {"a comma for the point after 00", false, "00,125'", kRunFaults.comma},
    // Read only in part, each would be taken as another length: 10", 3", 2 1/2", 3'-6 1/2"
    // (12 + 61/2), 1'-0".
    {"feet as a word", false, "10ft", kRunFaults.notALength},
    {"metres", false, "3m", kRunFaults.notALength},
    {"metres with decimals", false, "2.5m", kRunFaults.notALength},
    {"three numbers", false, "12 6 1/2", kRunFaults.notALength},
    {"feet and inches without marks", false, "12 6", kRunFaults.notALength},
    // Too large for a double: read as 0 they would set the run to 0.
    {"an overflow", false, "1e999", kRunFaults.tooLarge},
    {"a negative overflow", false, "-1e999", kRunFaults.tooLarge},
    {"an overflow in feet", false, "1e400'", kRunFaults.tooLarge},
    {"letters", true, "abc"},
    {"a negative run", true, "-3650 mm"},
    {"a huge run", true, "99999999 mm"},
    {"a comma for the point", true, "3650,5", kRunFaults.comma},
    {"a comma for the point, four decimals", true, "3650,5000", kRunFaults.comma},
    {"a comma for the point after 0", true, "0,125", kRunFaults.comma},
    {"a comma for the point after -0", true, "-0,125 mm", kRunFaults.comma},
    {"metres", true, "3m", kRunFaults.notALength},
    {"feet as a word", true, "10ft", kRunFaults.notALength},
    {"an overflow", true, "1e999", kRunFaults.tooLarge},
    {"a negative overflow", true, "-1e999", kRunFaults.tooLarge},
    {"an overflow in feet", true, "1e400'", kRunFaults.tooLarge},
};

class BadInput : public WindowDriver {
protected:
    // A common gable of 12' (3650 mm) the user has drawn, in the unit system.
    void StartGable(bool metric)
    {
        Start();
        if (metric)
            window->RunCommand(kSettingsMetric);
        ChooseRoof("Common Gable");
        TypeLength(Panel().FtSpan(0), metric ? "3650 mm" : "12'");
        goodRun = metric ? 3650 : 144;
        ASSERT_NEAR(R1().Span(), goodRun, 1e-3);
        ASSERT_TRUE(Errors().empty());
    }

    // One message since `before`, or none and the field refused (its value given back, the
    // status line saying why); the rezude keeps the good run either way.
    void ExpectOneMessageOrRefused(std::size_t before, controls::MzrText& field, double kept, const std::string& what)
    {
        const std::vector<std::string> errors = Errors();
        const std::size_t shown = errors.size() - before;
        if (shown == 0) {
            EXPECT_NEAR(field.Value(), kept, 1e-3) << what << ": taken silently as " << field.Text().toStdString();
            EXPECT_FALSE(window->StatusText().isEmpty()) << what << ": refused without a word";
        } else {
            EXPECT_EQ(shown, 1u) << what << ": " << testing::PrintToString(errors);
            ASSERT_FALSE(errors.empty()) << what;
            EXPECT_FALSE(errors.back().empty()) << what;
        }
        EXPECT_NEAR(R1().Span(), kept, 1e-3) << what << ": the bad run reached the rezude";
    }

    // The program still works: a good run typed next reaches the rezude and the view draws.
    void ExpectStillWorking(bool metric, const std::string& what)
    {
        const std::size_t before = Errors().size();
        TypeLength(Panel().FtSpan(0), metric ? "3000 mm" : "10'");
        EXPECT_NEAR(R1().Span(), metric ? 3000 : 120, 1e-3) << what;
        TypeLength(Panel().FtSpan(0), metric ? "3650 mm" : "12'");
        EXPECT_NEAR(R1().Span(), goodRun, 1e-3) << what;
        EXPECT_EQ(Errors().size(), before) << what;
        ClickTab(*window->viewTabs(), 1);
        const drawing::CMetaFile& meta = *State().m_MetaFile;
        EXPECT_LT(meta.MinX(), meta.MaxX()) << what;
        ClickTab(*window->viewTabs(), 0);
    }

    double goodRun = 0;
};

TEST_F(BadInput, RunsTypedWrong)
{
    for (const bool metric : {false, true}) {
        StartGable(metric);
        for (const BadText& c : kBadRuns) {
            if (c.metric != metric)
                continue;
            const std::string what = std::string(c.what) + (metric ? " (mm): " : ": ") + c.text;
            SCOPED_TRACE(what);
            window->SetStatusText({});
            const std::size_t before = Errors().size();
            TypeLength(Panel().FtSpan(0), c.text);
            ExpectOneMessageOrRefused(before, Panel().FtSpan(0), goodRun, what);
            if (!c.refused.empty()) {
                EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
                EXPECT_EQ(window->StatusText().toStdString(), c.refused);
            }
            ExpectStillWorking(metric, what);
        }
    }
}

// The longest run and overhang typed are saved as a project that opens again with them:
// 100000" (8333'-4", written 100000) and 10^7 mm (written 1E+07), the longest lengths seven
// significant digits write back to the unit shown. One sixteenth or millimetre more is refused
// where it is typed: 100000 1/16" would be written 100000.1 and open as 100000 1/8", 10000001
// mm would be written 1E+07 and open as 10000000.
TEST_F(BadInput, TheLongestLengthsTypedAreSavedAsAProjectThatOpensAgain)
{
    struct Longest {
        bool metric;
        const char* typed;
        float value;
        const char* written;
        const char* oneMore;
    };
    const Longest cases[] = {
        {false, "8333'-4\"", 100000.0f, "100000", "8333'-4 1/16\""},
        {true, "10000000 mm", 10000000.0f, "1E+07", "10000001 mm"},
    };
    for (const Longest& c : cases) {
        SCOPED_TRACE(c.typed);
        StartGable(c.metric);
        const std::size_t before = Errors().size();
        TypeLength(Panel().FtSpan(0), c.typed);
        TypeLength(Panel().FtOverhang(0), c.typed);
        ASSERT_EQ(R1().Span(), c.value);
        ASSERT_EQ(R1().Overhang(), c.value);
        const std::string path = Scratch(c.metric ? "longest-mm.rft" : "longest-in.rft");
        SaveProjectAs(path);
        const std::string bytes = ReadBytes(path);
        EXPECT_NE(bytes.find(std::string("\r\nSpan=") + c.written + "\r\n"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find(std::string("\r\nOverhang=") + c.written + "\r\n"), std::string::npos) << bytes;

        TypeLength(Panel().FtSpan(0), c.metric ? "3650 mm" : "12'");
        OpenProject(path);
        EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
        EXPECT_EQ(R1().Span(), c.value);
        EXPECT_EQ(R1().Overhang(), c.value);

        window->SetStatusText({});
        TypeLength(Panel().FtSpan(0), c.oneMore);
        EXPECT_EQ(window->StatusText().toStdString(), kRunFaults.tooLarge);
        EXPECT_EQ(R1().Span(), c.value);
        EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
    }
}

// The same lengths typed into the overhang: refused in the field, the overhang in use kept.
TEST_F(BadInput, OverhangsTypedWrong)
{
    using input::commit::kOverhangFaults;
    StartGable(false);
    TypeLength(Panel().FtOverhang(0), "12");
    ASSERT_NEAR(R1().Overhang(), 12, 1e-4);
    const BadText rows[] = {
        {"an overflow", false, "1e999", kOverhangFaults.tooLarge},
        {"a negative overflow", false, "-1e999", kOverhangFaults.tooLarge},
        {"an overflow in feet", false, "1e400'", kOverhangFaults.tooLarge},
        {"feet as a word", false, "10ft", kOverhangFaults.notALength},
        {"feet and inches without marks", false, "12 6", kOverhangFaults.notALength},
        // 125", not the 1/8" meant.
        {"a comma for the point after 0", false, "0,125", kOverhangFaults.comma},
        {"a comma for the point after -0", false, "-0,125", kOverhangFaults.comma},
    };
    for (const BadText& c : rows) {
        SCOPED_TRACE(c.text);
        window->SetStatusText({});
        const std::size_t before = Errors().size();
        TypeLength(Panel().FtOverhang(0), c.text);
        EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
        EXPECT_EQ(window->StatusText().toStdString(), c.refused);
        EXPECT_NEAR(R1().Overhang(), 12, 1e-4) << "the overhang in use changed";
        EXPECT_NEAR(Panel().FtOverhang(0).Value(), 12, 1e-4) << Panel().FtOverhang(0).Text().toStdString();
    }
    ExpectStillWorking(false, "after the overhangs");
}

// Every other field that takes a typed length refuses a length it would misread or that
// overflows, the same way: no message, the status line says why, the field shows the value
// in use again and the roof keeps it. So do a slope box's rise and run, which it reads as
// lengths too (a rise typed 10ft was a rise of 10, a run typed 10ft a run of 10); a rise too
// long to read is a slope too steep, a run too long one too flat. The bay angle is read as a
// number of degrees, whole (12 6 was 12 degrees).
TEST_F(BadInput, EveryLengthFieldRefusesAMisreadLength)
{
    using namespace input::commit;
    using input::InputPanel;
    using Values = std::vector<float>;
    struct Field {
        const char* roof;
        const char* what;
        LengthFaults faults;
        std::function<void()> prepare; // a lock, a mark or a tab the field needs
        std::function<QLineEdit*(InputPanel&)> box;
        Qt::Key leave;                            // Tab, or Enter where Tab stays in the combo
        std::function<QString(InputPanel&)> shown;
    };
    const auto mzr = [](controls::MzrText& (InputPanel::*field)(int), int index) {
        return [field, index](InputPanel& p) { return BoxOf((p.*field)(index)); };
    };
    const auto text = [](controls::MzrText& (InputPanel::*field)(int), int index) {
        return [field, index](InputPanel& p) { return (p.*field)(index).Text(); };
    };
    const auto none = [] {};
    // The spacing shows on the layout tab, the upper fascia with a raised wall support.
    const auto layoutTab = [this] { ClickTab(*window->viewTabs(), window->viewTabs()->Bar()->count() - 1); };
    const auto raisedWall = [this] { window->RunCommand(app::MenuItemByName("mnuGambrelWallSupportRaised", -1)->id); };
    const Field fields[] = {
        {"Common Gable", "heel", kHeelFaults, [this] { Panel().chkHeel(0).click(); },
         mzr(&InputPanel::FtHeel, 0), Qt::Key_Tab, text(&InputPanel::FtHeel, 0)},
        {"Common Gable", "seat", kSeatFaults, [this] { Panel().chkSeat(0).click(); },
         mzr(&InputPanel::FtSeat, 0), Qt::Key_Tab, text(&InputPanel::FtSeat, 0)},
        {"Common Gable", "kneewall", kKneewallFaults, [this] { Panel().chkKneewall(0).click(); },
         mzr(&InputPanel::FtKneewall, 0), Qt::Key_Tab, text(&InputPanel::FtKneewall, 0)},
        {"Hip", "last common", kLastCommonFaults, [this] { Panel().chkLastCommon().click(); },
         [](InputPanel& p) { return BoxOf(p.FtLastCommon()); }, Qt::Key_Tab,
         [](InputPanel& p) { return p.FtLastCommon().Text(); }},
        {"Blind Valley", "ridge length", kRidgeFaults, none, mzr(&InputPanel::FtRidge, 0), Qt::Key_Tab,
         text(&InputPanel::FtRidge, 0)},
        {"Gambrel Roof", "upper height", kRidgeFaults, none, mzr(&InputPanel::FtRidge, 0), Qt::Key_Tab,
         text(&InputPanel::FtRidge, 0)},
        {"Bay Roof", "bay face", kBayFaults, none, [](InputPanel& p) { return BoxOf(p.FtFace()); }, Qt::Key_Tab,
         [](InputPanel& p) { return p.FtFace().Text(); }},
        {"Bay Roof", "bay angle", kBayAngleFaults, none, [](InputPanel& p) { return BoxOf(p.FtBayAngle()); },
         Qt::Key_Tab, [](InputPanel& p) { return p.FtBayAngle().Text(); }},
        {"Hip", "spacing", kSpacingFaults, layoutTab, [](InputPanel& p) { return p.cboSpacing().lineEdit(); },
         Qt::Key_Tab, [](InputPanel& p) { return p.cboSpacing().Text(); }},
        {"Gambrel Roof", "upper fascia", kUpperFasciaFaults, raisedWall,
         [](InputPanel& p) { return p.FTUpperFascia().lineEdit(); }, Qt::Key_Tab,
         [](InputPanel& p) { return p.FTUpperFascia().Text(); }},
        {"Common Gable", "rezude thickness", kLumberFaults, none,
         [](InputPanel& p) { return BoxesOf(p.LWRezude(0)).front(); }, Qt::Key_Return,
         [](InputPanel& p) { return p.LWRezude(0).LeftText(); }},
        {"Common Gable", "rezude depth", kLumberFaults, none,
         [](InputPanel& p) { return BoxesOf(p.LWRezude(0)).back(); }, Qt::Key_Tab,
         [](InputPanel& p) { return p.LWRezude(0).RightText(); }},
        {"Common Gable", "rise", kRiseFaults, none, [](InputPanel& p) { return BoxesOf(p.LWSlope(0)).front(); },
         Qt::Key_Return, [](InputPanel& p) { return p.LWSlope(0).LeftText(); }},
        {"Hip", "hip end's run", kSlopeRunFaults, none, [](InputPanel& p) { return BoxesOf(p.LWSlope(2)).back(); },
         Qt::Key_Return, [](InputPanel& p) { return p.LWSlope(2).RightText(); }},
    };
    // What the roof holds of every length these fields reach.
    const auto roof = [this] {
        Values v;
        for (const CRezude* r : {State().Rezude1.get(), State().Rezude2.get()})
            v.insert(v.end(), {r->Span(), r->Slope(), r->HipEndSlope(), r->Overhang(), r->Heel(), r->Seat(),
                               r->Kneewall(), r->Thickness(), r->Depth(), r->spacing()});
        return v;
    };
    struct Typed {
        const char* text;
        bool overflow;
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::string(f.roof) + ", " + f.what);
        Start();
        ChooseRoof(f.roof);
        f.prepare();
        QApplication::processEvents();
        for (const Typed t : {Typed{"10ft", false}, Typed{"12 6", false}, Typed{"1e999", true}, Typed{"1e400'", true}}) {
            SCOPED_TRACE(t.text);
            const QString shown = f.shown(Panel());
            const Values inUse = roof();
            window->SetStatusText({});
            const std::size_t before = Errors().size();
            TypeInto(f.box(Panel()), t.text, f.leave);
            EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
            EXPECT_EQ(window->StatusText().toStdString(), t.overflow ? f.faults.tooLarge : f.faults.notALength);
            EXPECT_EQ(f.shown(Panel()).toStdString(), shown.toStdString()) << "the field does not show the value in use";
            EXPECT_EQ(roof(), inUse) << "a value in use changed";
        }
    }
}

// One typed value, one message at most, whatever fails after it is taken; the value the
// rezude uses is the one the box shows. A rise of 1e30 raised 24 boxes on Enter, a gambrel
// rezude of 1.5 x 99999 twelve (DrawGambrelPreview and Dimension2 overflowing).
TEST_F(BadInput, OneTypedValueRaisesOneMessageAtMost)
{
    StartGable(false);
    {
        SCOPED_TRACE("a rise of 1e30 over 12");
        const std::size_t before = Errors().size();
        TypeSlope(Panel().LWSlope(0), "1e30", "12");
        EXPECT_LE(Errors().size() - before, 1u) << testing::PrintToString(Errors());
        EXPECT_EQ(R1().Slope(), common::ToSingle(Panel().LWSlope(0).LeftValue())) << "the box does not show the slope in use";
        // Every view drawn, printed and exported on that slope: one message each at most.
        for (int tab = 1; tab < window->viewTabs()->Bar()->count(); ++tab) {
            const std::size_t shown = Errors().size();
            ClickTab(*window->viewTabs(), tab);
            EXPECT_LE(Errors().size() - shown, 1u) << "tab " << tab << ": " << testing::PrintToString(Errors());
            PrintTo(Scratch("steep.pdf"));
            EXPECT_LE(Errors().size() - shown, 2u) << "print of tab " << tab << ": " << testing::PrintToString(Errors());
            ExportTo(Scratch("steep.dxf"));
            EXPECT_LE(Errors().size() - shown, 3u) << "export of tab " << tab << ": " << testing::PrintToString(Errors());
        }
        ClickTab(*window->viewTabs(), 0);
        TypeSlope(Panel().LWSlope(0), "6", "12");
        EXPECT_EQ(R1().Slope(), 6.0f);
        ExpectStillWorking(false, "after a rise of 1e30");
    }
    {
        SCOPED_TRACE("a negative rise");
        window->SetStatusText({});
        const std::size_t before = Errors().size();
        TypeSlope(Panel().LWSlope(0), "-6", "12");
        EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
        EXPECT_EQ(window->StatusText().toStdString(), document::RefusalOf(document::Field::Rise, document::Fault::Negative));
        EXPECT_EQ(R1().Slope(), 6.0f) << "a negative rise reached the rezude";
        EXPECT_EQ(Panel().LWSlope(0).LeftValue(), 6.0);
        ExpectStillWorking(false, "after a negative rise");
    }
    {
        SCOPED_TRACE("a gambrel rezude of 1.5 x 99999");
        ChooseRoof("Gambrel Roof");
        const std::size_t before = Errors().size();
        const std::vector<QLineEdit*> boxes = BoxesOf(Panel().LWRezude(0));
        ASSERT_EQ(boxes.size(), 2u);
        TypeInto(boxes[0], "1.5", Qt::Key_Tab);
        TypeInto(boxes[1], "99999", Qt::Key_Return);
        EXPECT_LE(Errors().size() - before, 1u) << testing::PrintToString(Errors());
        EXPECT_EQ(R1().Depth(), common::ToSingle(Panel().LWRezude(0).RightValue()))
            << "the combo does not show the depth in use";
        // Back to a real size: no message, the preview draws.
        const std::size_t after = Errors().size();
        TypeInto(boxes[1], "5.5", Qt::Key_Return);
        EXPECT_EQ(R1().Depth(), 5.5f);
        EXPECT_EQ(Errors().size(), after) << testing::PrintToString(Errors());
        const drawing::CMetaFile& meta = *State().m_MetaFile;
        EXPECT_LT(meta.MinX(), meta.MaxX());
    }
}

// The largest roof the fields take draws, prints and exports on every tab, typed and loaded,
// without a message: run, overhang and kneewall of 100000" (10^7 mm), 50 times the unit run
// high. Its rezude stands (10^5 + 10^5) x 50 x 10 + 10^5 x 10 = 1.01e8 drawing units
// ((10^7 + 10^7) x 50 + 10^7 = 1.01e9 in millimetres), inside 32 bits (2.15e9). A file's rise of
// 100 times (Slope=1200) is refused in one message.
TEST_F(BadInput, TheLargestRoofTheFieldsTakeDrawsOnEveryTab)
{
    struct Corner {
        bool metric;
        const char* roof;
        const char* length;
        const char* rise;
        const char* run;
        float longest, steepest;
    };
    const Corner corners[] = {
        {false, "Common Gable", "100000", "600", "12", 100000.0f, 600.0f},
        {true, "Common Gable", "10000000 mm", "50000", "1000", 10000000.0f, 50000.0f},
        {false, "Dual Slope", "100000", "600", "12", 100000.0f, 600.0f},
        {true, "Dual Slope", "10000000 mm", "50000", "1000", 10000000.0f, 50000.0f},
    };
    const auto everyTab = [this](const std::string& what) {
        for (int tab = 0; tab < window->viewTabs()->Bar()->count(); ++tab) {
            SCOPED_TRACE(what + ", tab " + std::to_string(tab));
            ClickTab(*window->viewTabs(), tab);
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            PrintTo(Scratch("largest.pdf"));
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            ExportTo(Scratch("largest.dxf"));
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
    };
    for (const Corner& c : corners) {
        const std::string what = std::string(c.roof) + (c.metric ? " (mm)" : "");
        SCOPED_TRACE(what);
        Start();
        window->RunCommand(c.metric ? kSettingsMetric : kSettingsImperial);
        ChooseRoof(c.roof);
        const int sides = std::string(c.roof) == "Dual Slope" ? 2 : 1;
        for (int i = 0; i < sides; ++i) {
            TypeLength(Panel().FtSpan(i), c.length);
            TypeLength(Panel().FtOverhang(i), c.length);
            TypeSlope(Panel().LWSlope(i), c.rise, c.run);
        }
        Panel().chkKneewall(0).click();
        QApplication::processEvents();
        TypeLength(Panel().FtKneewall(0), c.length);
        ASSERT_NEAR(R1().Span(), c.longest, c.metric ? 4 : 0);
        ASSERT_NEAR(R1().Overhang(), c.longest, c.metric ? 4 : 0);
        ASSERT_NEAR(R1().Slope(), c.steepest, 1e-3);
        ASSERT_NEAR(R1().Kneewall(), c.longest, c.metric ? 4 : 0);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        everyTab(what + " typed");
        const std::string file = Scratch("largest.rft");
        SaveProjectAs(file);
        Start();
        OpenProject(file);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_NEAR(R1().Span(), c.longest, c.metric ? 4 : 0);
        ASSERT_NEAR(R1().Slope(), c.steepest, 1e-3);
        ASSERT_NEAR(R1().Kneewall(), c.longest, c.metric ? 4 : 0);
        everyTab(what + " loaded");
    }
    // The file of a rise of 100 times the run: one message, naming it.
    Start();
    const std::string steep = Scratch("steep.rft");
    WriteBytes(steep, "[Settings]\r\nUnits=0\r\nRezudeType=0\r\nSlope=1200\r\nSpan=100000\r\n"
                      "Overhang=100000\r\nKneewall1=100000\r\n");
    OpenProject(steep);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Load Rezude: A slope cannot rise more than 50 times its run, "
                                                 "can't load rezude (Slope = \"1200\")"});
}

// The other roof types at the corner their fields take, loaded: run, overhang and bay
// dimensions of 100000" (10^7 mm), 50 times the unit run high, the bay at 45 degrees with its
// back the face and twice the projection (33334 + 2 x 33333 = 100000; 3333334 + 2 x 3333333 =
// 10^7 mm). Open, every tab, its print and its export give no message. The printed outline
// pen of the bay and dutch hip sheets, 3 x the drawing's width over the page's, was past a pen
// width's 32767 and overflowed.
// The hips are laid out at a spacing of the longest length, two jacks a side.
TEST_F(BadInput, OtherRoofsAtTheCornerDrawOnEveryTab)
{
    struct Corner {
        const char* what;
        const char* keys;
    };
    const Corner corners[] = {
        // The hip's cut comes before its hip-end rise in the file: a view drawn there met the
        // new rise of 600 against the rise of 1 before.
        {"hip", "Units=0\r\nRezudeType=1\r\nSlope=600\r\nSpan=100000\r\nOverhang=100000\r\n"
                "HipEndSlope=600\r\nSpacing=100000\r\n"},
        {"hip (mm)", "Units=1\r\nRezudeType=1\r\nSlope=50000\r\nSpan=1E+07\r\nOverhang=1E+07\r\n"
                     "HipEndSlope=50000\r\nSpacing=1E+07\r\n"},
        // A hip end of its own slope 2 times flatter or steeper: the run and overhang times
        // the ratio, 2 x 2 x 10^5 or 2 x 2 x 10^7, at the 4 longest lengths allowed; and an
        // overhang alone near 4 times, 600 / 150.1 x 100024 = 399829, with overhangs apart
        // (made equal, the steeper end's run, 24 / 4 - 3 / 4 x 100000, is below 0: refused; at
        // 2 times steeper, 1/2 x 2 x 10^5 less the overhang, 0, no run past its allowance). The
        // flatter end's common takes a heel locked at 8' (96", 2438 mm): the default, two thirds
        // of the commons' plumb cut at 600/12 (5.5 x 50.01 x 2/3 = 183.4), is deeper than its
        // plumb cut at 300/12 (5.5 x 25.02 = 137.6); the hip drops 0.75 cos 26.57 x 50 = 33.5.
        {"bastard hip", "Units=0\r\nRezudeType=12\r\nSlope=600\r\nSpan=100000\r\nOverhang=100000\r\n"
                        "HipEndSlope=300\r\nSpacing=100000\r\nHeel=96\r\nHeelLocked=1\r\n"},
        {"bastard hip steeper end", "Units=0\r\nRezudeType=12\r\nSlope=300\r\nSpan=100000\r\n"
                                    "Overhang=100000\r\nHipEndSlope=600\r\nSpacing=100000\r\n"
                                    "OverhangsEqual=False\r\n"},
        // A run of 24": the hip end's commons, at 50 times the run, take the commons' heel,
        // 2/3 x 5.5 sqrt(1 + (150.1 / 12)^2) = 2/3 x 69.01 = 46.01": their plumb cut 5.5 x
        // sqrt(1 + 50^2) = 275.06, their seat (275.06 - 46.01) / 50 = 4.58" on the end's run
        // to the ridge cut, (24 - 3/4) x 150.1 / 600 = 5.82" (at a run of 1", 1/16"); the
        // commons' seat 5.5 / (3 sin 85.43) = 1.84" on 23 1/4".
        {"bastard hip steeper end, overhang", "Units=0\r\nRezudeType=12\r\nSlope=150.1\r\nSpan=24\r\n"
                                              "Overhang=100000\r\nHipEndSlope=600\r\nSpacing=100000\r\n"
                                              "OverhangsEqual=False\r\n"},
        {"bastard hip (mm)", "Units=1\r\nRezudeType=12\r\nSlope=50000\r\nSpan=1E+07\r\nOverhang=1E+07\r\n"
                             "HipEndSlope=25000\r\nSpacing=1E+07\r\nHeel=2438\r\nHeelLocked=1\r\n"},
        {"bastard hip steeper end (mm)", "Units=1\r\nRezudeType=12\r\nSlope=25000\r\nSpan=1E+07\r\n"
                                         "Overhang=1E+07\r\nHipEndSlope=50000\r\nSpacing=1E+07\r\n"
                                         "OverhangsEqual=False\r\n"},
        // A run of 600 mm, 4 x (600 + 9999400) the 4 longest lengths. The shortest run whose
        // members hold their seats at the default heel (38 x 140): the commons' plumb cut
        // 140 sqrt(1 + 12.5^2) = 1755.6, heel 2/3 of it, 1170.4; the hip end's commons, at 50
        // times the run, plumb 140 sqrt(1 + 50^2) = 7001.4, seat (7001.4 - 1170.4) / 50 =
        // 116.6 on a quarter of the run less half the 38 ridge, (600 - 19) / 4 = 145.3 (at 20
        // mm, 0.25); the commons' seat 140 / (3 sin 85.43) = 46.8 on 581.
        {"bastard hip steeper end, overhang (mm)", "Units=1\r\nRezudeType=12\r\nSlope=12500\r\nSpan=600\r\n"
                                                   "Overhang=9999400\r\nHipEndSlope=50000\r\nSpacing=1E+07\r\n"
                                                   "OverhangsEqual=False\r\n"},
        // The blind valley's addition 100 times as steep as its main roof (Slope2).
        {"blind valley", "Units=0\r\nRezudeType=11\r\nSlope=600\r\nSpan=100000\r\nOverhang=100000\r\n"
                         "Slope2=6\r\n"},
        {"blind valley (mm)", "Units=1\r\nRezudeType=11\r\nSlope=50000\r\nSpan=1E+07\r\n"
                              "Overhang=1E+07\r\nSlope2=500\r\n"},
        {"valley", "Units=0\r\nRezudeType=2\r\nSlope=600\r\nSpan=100000\r\nOverhang=100000\r\n"
                   "HipEndSlope=600\r\n"},
        {"unequal span valley (mm)", "Units=1\r\nRezudeType=10\r\nSlope=50000\r\nSpan=1E+07\r\n"
                                     "Overhang=1E+07\r\nSlope2=50000\r\nSpan2=1E+07\r\nOverhang2=1E+07\r\n"},
        {"bay", "Units=0\r\nRezudeType=5\r\nSlope=600\r\nSpan=100000\r\nOverhang=100000\r\n"
                "HipEndSlope=600\r\nProjection=33333\r\nFace=33334\r\nBack=100000\r\nBayAngle=45\r\n"},
        // The dutch hip's end is twice its main run wide: the main run at half the longest.
        {"dutch hip", "Units=0\r\nRezudeType=8\r\nSlope=600\r\nSpan=50000\r\nOverhang=100000\r\n"
                      "Projection=33333\r\nFace=33334\r\nBack=100000\r\nBayAngle=45\r\n"},
        {"dutch hip (mm)", "Units=1\r\nRezudeType=8\r\nSlope=50000\r\nSpan=5E+06\r\nOverhang=1E+07\r\n"
                           "Projection=3333333\r\nFace=3333334\r\nBack=1E+07\r\nBayAngle=45\r\n"},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.what);
        Start();
        const std::string file = Scratch("corner.rft");
        WriteBytes(file, std::string("[Settings]\r\n") + c.keys);
        OpenProject(file);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_GE(R1().Overhang(), 100000.0f) << "the corner was not loaded";
        for (int tab = 0; tab < window->viewTabs()->Bar()->count(); ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            ClickTab(*window->viewTabs(), tab);
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            PrintTo(Scratch("corner.pdf"));
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            ExportTo(Scratch("corner.dxf"));
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
    }
}

// The layouts count a side's jacks in 16 bits: CLng(run + overhang) \ CLng(spacing) at most
// 32767. At 2 x 98301" over a spacing of 6 (196602 / 6 = 32767) the hip's and the octagon's
// layout tab, its print and its export give no message; at 2 x 98304" (32768) the file is
// refused in one message naming the keys. Only the layout tab: drawing 32767 jacks a side takes
// seconds. One test a roof type, each about a minute under the sanitizers, so that the shards
// of the program part them.
struct JackCorner {
    const char* what;
    const char* keys;
    int layoutTab;
};

void PrintTo(const JackCorner& c, std::ostream* os) { *os << c.what; }

class TheMostJacks : public BadInput, public testing::WithParamInterface<JackCorner> {};

TEST_P(TheMostJacks, TheLayoutCountsDraw)
{
    const JackCorner& c = GetParam();
    Start();
    const std::vector<std::string> before = Errors();
    const std::string file = Scratch("jacks.rft");
    WriteBytes(file, std::string("[Settings]\r\nUnits=0\r\n") + c.keys +
                         "Span=98301\r\nOverhang=98301\r\nSpacing=6\r\n");
    OpenProject(file);
    ASSERT_EQ(Errors(), before);
    ASSERT_EQ(R1().Span(), 98301.0f) << "the corner was not loaded";
    ClickTab(*window->viewTabs(), c.layoutTab);
    EXPECT_EQ(Errors(), before);
    PrintTo(Scratch("jacks.pdf"));
    EXPECT_EQ(Errors(), before);
    ExportTo(Scratch("jacks.dxf"));
    EXPECT_EQ(Errors(), before);

    Start();
    WriteBytes(file, std::string("[Settings]\r\nUnits=0\r\n") + c.keys +
                         "Span=98304\r\nOverhang=98304\r\nSpacing=6\r\n");
    OpenProject(file);
    ASSERT_EQ(Errors().size(), before.size() + 1) << testing::PrintToString(Errors());
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back().rfind("Load Rezude: A run and overhang cannot hold more than 32767 jacks at that "
                                    "spacing, can't load rezude (",
                                    0),
              0u)
        << Errors().back();
}

INSTANTIATE_TEST_SUITE_P(BadInput, TheMostJacks,
                         testing::Values(JackCorner{"Hip", "RezudeType=1\r\nSlope=12\r\nHipEndSlope=12\r\n", 3},
                                         JackCorner{"Octagon", "RezudeType=9\r\nSlope=12\r\n", 3}),
                         [](const testing::TestParamInfo<JackCorner>& info) { return std::string(info.param.what); });

TEST_F(BadInput, ZeroSlope)
{
    for (const bool metric : {false, true}) {
        StartGable(metric);
        const float slope = R1().Slope();
        ASSERT_GT(slope, 0);
        const std::size_t before = Errors().size();
        window->SetStatusText({});
        TypeSlope(Panel().LWSlope(0), "0", metric ? "1000" : "12");
        const std::size_t shown = Errors().size() - before;
        EXPECT_LE(shown, 1u);
        if (shown == 0) {
            EXPECT_FALSE(window->StatusText().isEmpty()) << "refused without a word";
        }
        EXPECT_EQ(R1().Slope(), slope) << "a slope of 0 reached the rezude";
        ExpectStillWorking(metric, "after a zero slope");
    }
}

// Sizes no real roof reaches: refused in the field with the status line's reason, without a
// message box; the rezude keeps what it had and the program goes on working.
TEST_F(BadInput, SizesNoRoofReaches)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartGable(metric);
        const float slope = R1().Slope();
        window->SetStatusText({});
        std::size_t before = Errors().size();
        // A rise of 1e30 over the unit run.
        TypeSlope(Panel().LWSlope(0), "1e30", metric ? "1000" : "12");
        EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
        EXPECT_EQ(window->StatusText().toStdString(),
                  "A slope cannot rise more than 50 times its run: the slope was not changed.");
        EXPECT_EQ(R1().Slope(), slope);
        ExpectStillWorking(metric, "after a rise of 1e30");

        // A gambrel of 1 1/2 x 99999 lumber (99999 mm in metric).
        ChooseRoof("Gambrel Roof");
        const float depth = R1().Depth();
        window->SetStatusText({});
        before = Errors().size();
        const std::vector<QLineEdit*> boxes = BoxesOf(Panel().LWRezude(0));
        ASSERT_GE(boxes.size(), 2u);
        TypeInto(boxes[1], "99999", Qt::Key_Return);
        EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
        EXPECT_EQ(window->StatusText().toStdString(),
                  "A lumber size cannot be more than 100\" (2540 mm): the lumber size was not changed.");
        EXPECT_EQ(R1().Depth(), depth);
        EXPECT_EQ(State().Rezude2->Depth(), depth);
        ChooseRoof("Common Gable");
        ExpectStillWorking(metric, "after lumber of 99999");
    }
}

// A gable, a shed or a valley without a ridge board (whose allowance a run of 0 could not
// give) takes a run of 0; a roof that cannot be made of one (the hip,
// the octagon and the blind valley divide by it, the dutch hip and the gambrel work their
// ends and sections out of it) is not chosen over it, from the list or the toolbar: the roof
// in use stays, with the reason on the status line. It was chosen: the blind valley and the
// octagon raised "Division by zero" and "Overflow" on every tab, and the hip, the dutch hip
// and the gambrel saved a project that would not open. Given a run, the roof is chosen.
TEST_F(BadInput, ARoofThatNeedsARunIsNotChosenOverARunOf0)
{
    const std::string reason = "This roof needs a run other than 0: the roof type was not changed.";
    struct Case {
        const char* roof;
        const char* key; // the toolbar's, null for the list
    };
    const Case cases[] = {{"Hip", nullptr},          {"Octagon", nullptr},    {"Blind Valley", nullptr},
                          {"Dutch Hip", nullptr},    {"Gambrel Roof", nullptr}, {"Hip", "Hip"},
                          {"Blind Valley", "Blind Valley"}};
    for (const bool metric : {false, true}) {
        StartGable(metric);
        ChooseRoof("Valley");
        TypeSlope(Panel().LWRidge(), "0", "0");
        TypeLength(Panel().FtSpan(0), "0");
        ASSERT_EQ(R1().Span(), 0.0f);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.roof) + (c.key ? " (toolbar)" : " (list)") + (metric ? " (mm)" : ""));
            window->SetStatusText({});
            if (c.key) {
                window->tbToolBar_ButtonClick(c.key);
                QApplication::processEvents();
            } else {
                ChooseRoof(c.roof);
            }
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            EXPECT_EQ(window->StatusText().toStdString(), reason);
            EXPECT_EQ(State().RoofType, common::Stored(common::RoofType::Valley));
            EXPECT_EQ(Panel().cboType().Text().toStdString(), "Valley");
        }
        TypeLength(Panel().FtSpan(0), metric ? "3650 mm" : "12'");
        ChooseRoof("Blind Valley");
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(State().RoofType, common::Stored(common::RoofType::BlindValley));
        ExpectStillWorking(metric, "after a roof refused over a run of 0");
    }
}

// An angle of 0, or a text that is no number (a comma for the point, letters, letters after
// a number), gives no slope: it is refused in the field with the reason on the
// status line and the angle in use shown again, in both unit systems. 0 and letters must not
// become 45 degrees without a word. A comma that groups no three digits is refused with the
// reason that names the decimal mark, as it is in a length.
TEST_F(BadInput, DegreesZeroWithACommaOrLetters)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    const char* comma = input::commit::kRiseFaults.comma.c_str();
    const Case cases[] = {{"0", input::commit::kZeroAngle},      {"33,69", comma},
                          {"steep", input::commit::kNotAnAngle}, {"30deg", input::commit::kNotAnAngle},
                          {"0,087", comma}, // not 87 degrees
                          {"12,5", comma}};
    for (const bool metric : {false, true}) {
        StartGable(metric);
        window->RunCommand(kSettingsDegrees);
        const double run = metric ? 1000 : 12;
        TypeDegrees(0, "30");
        const float slope = R1().Slope();
        EXPECT_NEAR(slope, run * std::tan(30 * M_PI / 180), run * 1e-6);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (metric ? " (mm)" : ""));
            window->SetStatusText({});
            const std::size_t before = Errors().size();
            TypeDegrees(0, c.text);
            EXPECT_EQ(Errors().size(), before);
            EXPECT_EQ(window->StatusText().toStdString(), c.reason);
            EXPECT_EQ(Panel().cboDegrees(0).currentText().toStdString(), "30");
            EXPECT_EQ(R1().Slope(), slope) << "the bad angle reached the rezude";
            EXPECT_EQ(R1().degrees(), 30.0f);
        }
        TypeDegrees(0, "33.69");
        EXPECT_NEAR(R1().degrees(), 33.69, 1e-3);
        EXPECT_NEAR(R1().Slope(), run * std::tan(33.69 * M_PI / 180), run * 1e-6);
        ExpectStillWorking(metric, "after the degrees");
    }
}

// A slope's angle lies above 0 and below 90 degrees: 90 has no rise, and an angle past it was
// taken as the slope of its tangent (583 and 200 as 43 and 20 degrees; 90.0001, 180 and 359.9
// refused for the rise they give). Every degree list of a few roofs refuses each such angle,
// with the reason on the status line naming the angle, shows the angle in use again and leaves
// every slope as it was, in both unit systems. 89.99, in range, gives a rise refused as too
// steep (12 tan 89.99 = 68754.9/12), and the box holds the rise in use again, the one 40
// degrees gives (1000 tan 40 = 839.0996, 12 tan 40 = 10.069196), not the rise it shows (839,
// 10.0692): the blind valley's main roof and the custom gambrel are worked out from the boxes.
TEST_F(BadInput, AnAngleOf90OrMoreOrBelow0IsNoSlope)
{
    struct Box {
        const char* roof;
        int index;
    };
    const Box boxes[] = {{"Common Gable", 0}, {"Dual Slope", 1}, {"Hip", 0}, {"Hip", 2},
                         {"Blind Valley", 2}, {"Gambrel Roof", 0}, {"Gambrel Roof", 2}};
    const char* const angles[] = {"583", "200", "90", "90.0001", "180", "359.9", "-5", " -0.5 ", "1E+3", "-90"};
    // What the roof holds of its slopes, rezudes and boxes (the rises as the rezudes take them).
    const auto slopes = [this] {
        const CRezude& r2 = *State().Rezude2;
        std::vector<float> held{R1().Slope(), R1().degrees(), R1().HipEndSlope(), R1().HipEndDegrees(),
                                r2.Slope(),   r2.degrees()};
        for (int i = 0; i < 3; ++i)
            held.push_back(common::ToSingle(Panel().LWSlope(i).LeftValue()));
        return held;
    };
    for (const bool metric : {false, true}) {
        for (const Box& b : boxes) {
            StartGable(metric);
            ChooseRoof(b.roof);
            if (std::string(b.roof) == "Gambrel Roof")
                window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
            if (b.index == 1)
                ClickTab(Panel().InputTabs(), 1);
            window->RunCommand(kSettingsDegrees);
            // Under the list's 1 degree main slope, equal overhangs would move a 40 degree hip
            // end's wall past the ridge (a run below 0, refused): overhangs apart.
            if (std::string(b.roof) == "Hip" && b.index == 2 &&
                State().Checked(document::Mark::mnuHipLayoutOverhangsEqual)) {
                window->RunCommand(app::MenuItemByName("mnuHipLayoutOverhangsEqual", -1)->id);
                QApplication::processEvents();
            }
            // A 40 degree hip end under a main slope of 1 degree runs 144 x tan 1 / tan 40 = 3.0"
            // (3650 mm: 75.9), too short for its commons' seat at the main roof's heel, (7.25 /
            // cos 40 - 2/3 x 7.25 / cos 1) / tan 40 = 5.52" (184 mm: 140.0). Under 20 degrees
            // it runs 144 x tan 20 / tan 40 = 62.5" (1583 mm) and the seat is 5.15" (130.7 mm).
            if (std::string(b.roof) == "Hip" && b.index == 2) {
                TypeDegrees(0, "20");
                ASSERT_EQ(Panel().cboDegrees(0).currentText().toStdString(), "20");
            }
            TypeDegrees(b.index, "40");
            ASSERT_EQ(Panel().cboDegrees(b.index).currentText().toStdString(), "40")
                << b.roof << ", list " << b.index << (metric ? " (mm): " : ": ") << window->StatusText().toStdString();
            const std::vector<float> held = slopes();
            for (const char* angle : angles) {
                SCOPED_TRACE(std::string(b.roof) + ", list " + std::to_string(b.index) + ", \"" + angle + "\"" +
                             (metric ? " (mm)" : ""));
                window->SetStatusText({});
                TypeDegrees(b.index, angle);
                EXPECT_EQ(window->StatusText().toStdString(), input::commit::kAngleRange);
                EXPECT_EQ(Panel().cboDegrees(b.index).currentText().toStdString(), "40");
                EXPECT_EQ(slopes(), held);
            }
            window->SetStatusText({});
            TypeDegrees(b.index, "89.99");
            EXPECT_EQ(window->StatusText().toStdString(),
                      document::RefusalOf(document::Field::Rise, document::Fault::TooLarge));
            EXPECT_EQ(slopes(), held);
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
    }
}

// A refusal stands on the status line until the refused field's next entry, and no longer: a
// value taken there takes it off. On a hip: a run of 0, then 100 cm (1000 / 25.4 = 39.370",
// 39 3/8" to the sixteenth the field shows, long enough for the commons' seat at 1/12 and the
// default heel, 7.25 / (3 x 0.083045) = 29.1", to end before the ridge cut); an overhang of -10, then 12"; -10 degrees, then
// 30 (a rise of 12 tan 30 = 6.9282 in 12); a depth too long for any board, then 0, which a
// message box refuses, and the status line behind it does not say "too long".
TEST_F(BadInput, AValueTakenClearsTheRefusalItReplaces)
{
    using namespace input::commit;
    StartGable(false);
    ChooseRoof("Hip");
    const auto status = [this] { return window->StatusText().toStdString(); };

    TypeLength(Panel().FtSpan(0), "0");
    EXPECT_EQ(status(), document::RefusalOf(document::Field::RoofRun, document::Fault::Zero));
    TypeLength(Panel().FtSpan(0), "100cm");
    EXPECT_EQ(R1().Span(), 39.375f);
    EXPECT_EQ(status(), "");

    TypeLength(Panel().FtOverhang(0), "-10");
    EXPECT_EQ(status(), document::RefusalOf(document::Field::Overhang, document::Fault::Negative));
    TypeLength(Panel().FtOverhang(0), "12");
    EXPECT_EQ(R1().Overhang(), 12.0f);
    EXPECT_EQ(status(), "");

    window->RunCommand(kSettingsDegrees);
    TypeDegrees(0, "-10");
    EXPECT_NE(status(), "");
    TypeDegrees(0, "30");
    EXPECT_NEAR(R1().Slope(), 12 * std::tan(M_PI / 6), 1e-4);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    const std::vector<QLineEdit*> boxes = BoxesOf(Panel().LWRezude(0));
    ASSERT_GE(boxes.size(), 2u);
    const float depth = R1().Depth();
    TypeInto(boxes[1], "99999", Qt::Key_Return);
    EXPECT_EQ(status(), "A lumber size cannot be more than 100\" (2540 mm): the lumber size was not changed.");
    TypeInto(boxes[1], "0", Qt::Key_Return);
    EXPECT_EQ(Errors().size(), 1u) << testing::PrintToString(Errors());
    EXPECT_EQ(R1().Depth(), depth);
    EXPECT_EQ(status(), "");
}

// The export and the print into a place that cannot take the file: one message each, no
// file left behind, the user's file beside it unchanged, and the next export works.
TEST_F(BadInput, ExportAndPrintWhereNothingCanBeWritten)
{
    StartGable(false);
    ClickTab(*window->viewTabs(), 1);
    // The user's own file that the folder of the failing exports holds.
    const std::string keep = Scratch("keep.dxf");
    WriteBytes(keep, "the user's drawing\r\n");
    // A "folder" that is a file: nothing can be written under it, root or not.
    const std::string notAFolder = Scratch("notes.txt");
    WriteBytes(notAFolder, "notes\n");
    struct Place {
        const char* what;
        std::string path;
    };
    std::vector<Place> places{{"a folder that is a file", notAFolder + "/roof.dxf"},
                              {"a folder that is not there", Scratch("missing/roof.dxf")}};
    // A full device: the system's /dev/full for the export, which writes a device directly;
    // for the print a node of the same device in the scratch folder where one can be made
    // (a print that replaced the device by its file must not take the system's with it).
    struct stat st {};
    const bool haveFull = ::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode);
    const std::string ownFull = Scratch("full");
    const bool haveOwnFull = haveFull && ::mknod(ownFull.c_str(), S_IFCHR | 0666, st.st_rdev) == 0;
    if (haveFull)
        places.push_back({"a full device", "/dev/full"});
    const QStringList devBefore = QDir("/dev").entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        std::size_t before = Errors().size();
        ExportTo(p.path);
        EXPECT_EQ(Errors().size() - before, 1u) << testing::PrintToString(Errors());
        const bool device = p.path == "/dev/full";
        if (device && !haveOwnFull)
            continue;
        before = Errors().size();
        PrintTo(device ? ownFull : p.path.substr(0, p.path.size() - 3) + "pdf");
        EXPECT_EQ(Errors().size() - before, 1u) << testing::PrintToString(Errors());
    }
    if (haveOwnFull) {
        ASSERT_EQ(::stat(ownFull.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the print replaced the device by a file";
    }
    EXPECT_EQ(ReadBytes(keep), "the user's drawing\r\n");
    EXPECT_EQ(ReadBytes(notAFolder), "notes\n");
    EXPECT_FALSE(std::filesystem::exists(Scratch("missing")));
    if (haveFull) {
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_EQ(QDir("/dev").entryList(QDir::Files | QDir::Hidden | QDir::System), devBefore);
    }
    // Still working: the export and the print go through.
    const std::size_t before = Errors().size();
    ExportTo(Scratch("roof.dxf"));
    PrintTo(Scratch("roof.pdf"));
    EXPECT_EQ(Errors().size(), before);
    EXPECT_TRUE(std::filesystem::file_size(Scratch("roof.dxf")) > 0);
    EXPECT_TRUE(std::filesystem::file_size(Scratch("roof.pdf")) > 0);
}

// Project files cut short or not projects at all: one message, nothing changed, the file
// left as it was.
TEST_F(BadInput, ProjectFilesCutShortOrGarbage)
{
    StartGable(false);
    ASSERT_TRUE(window->HasCommand(kFileOpen) && window->HasCommand(kFileSaveAs));
    TypeLength(Panel().FtSpan(0), "14'");
    const std::string good = Scratch("good.rft");
    SaveProjectAs(good);
    ASSERT_TRUE(Errors().empty());
    const std::string bytes = ReadBytes(good);
    ASSERT_GT(bytes.size(), 40u);

    // Cut short at a line's end, a third of the way in: what it holds loads and every key
    // it lacks takes its default, as an older project's would (nothing tells the two apart).
    const std::string truncated = Scratch("truncated.rft");
    const std::size_t cut = bytes.find('\n', bytes.size() / 3);
    ASSERT_NE(cut, std::string::npos);
    WriteBytes(truncated, bytes.substr(0, cut + 1));
    const std::string garbage = Scratch("garbage.rft");
    std::string noise;
    for (int i = 0; i < 600; ++i)
        noise.push_back(static_cast<char>((i * 37 + 11) % 256));
    WriteBytes(garbage, noise);

    // A different roof on screen, so a half-applied file would show.
    ChooseRoof("Hip");
    TypeLength(Panel().FtSpan(0), "16'");
    const int roofType = State().RoofType;
    const std::string run = Panel().FtSpan(0).Text().toStdString();
    {
        SCOPED_TRACE("cut short");
        const std::size_t before = Errors().size();
        OpenProject(truncated);
        EXPECT_LE(Errors().size() - before, 1u) << testing::PrintToString(Errors());
        EXPECT_EQ(ReadBytes(truncated), bytes.substr(0, cut + 1));
    }
    // Not a project: one message and nothing applied.
    ChooseRoof("Hip");
    TypeLength(Panel().FtSpan(0), "16'");
    {
        SCOPED_TRACE("garbage");
        const std::size_t before = Errors().size();
        OpenProject(garbage);
        EXPECT_EQ(Errors().size() - before, 1u) << testing::PrintToString(Errors());
        EXPECT_EQ(State().RoofType, roofType);
        EXPECT_EQ(Panel().FtSpan(0).Text().toStdString(), run);
        EXPECT_EQ(ReadBytes(garbage), noise);
    }
    // Still working: the good file opens.
    const std::size_t before = Errors().size();
    OpenProject(good);
    EXPECT_EQ(Errors().size(), before);
    EXPECT_EQ(State().RoofType, 0);
    EXPECT_NEAR(R1().Span(), 168, 1e-3);

    // Saved onto a full device (a node of it in the scratch folder, where one can be made,
    // so a save that replaced the device would not take the system's with it): one message,
    // the device stays one and the project keeps its file.
    struct stat st {};
    const std::string full = Scratch("full");
    if (::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode) &&
        ::mknod(full.c_str(), S_IFCHR | 0666, st.st_rdev) == 0) {
        SaveProjectAs(full);
        EXPECT_EQ(Errors().size() - before, 1u) << testing::PrintToString(Errors());
        ASSERT_EQ(::stat(full.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the save replaced the device by a file";
        EXPECT_EQ(ReadBytes(good), bytes);
        EXPECT_EQ(State().m_FilePath, good);
    }
}

} // namespace
} // namespace e2e_test
