// A gambrel as a carpenter enters it, saves it and opens it again: the panel takes only a
// gambrel whose worked-out figures its fields and a project file take, what a field shows is
// what the rezudes use, and Save As then Open in a new window gives the same panel, the same
// rezudes and the same figures on every tab.
//
// The default gambrels the runs start from, worked by hand:
// - Imperial: span 144, overhang 10 1/2, 2x8 (7 1/4 deep). Regular: R = 72 + 10.5 = 82.5, upper
//   span 2R / sqrt 2 = 116.6726, shown 9'-8 11/16" (116.6875). Custom takes the boxes' 5/12 and
//   29/12 and the upper span as shown: bottom run (144 - 116.6875) / 2 = 13.65625, top run
//   58.34375. Bottom heel, half the plumb cut: 7.25 x sqrt(12^2 + 29^2) / 12 / 2 = 9.480798;
//   lower height 29 x 13.65625 / 12 + 9.480798 = 42.4834, shown 3'-6 1/2"; upper height
//   5 x 58.34375 / 12 = 24.3099, shown 2'-0 5/16".
// - Metric: span 3600, overhang 300, 38 x 184. Regular: R = 2100, upper span 2969.85, shown
//   2970. Custom (414 and 2414 per 1000): bottom run 315, top run 1485; bottom heel 184 x
//   sqrt(1000^2 + 2414^2) / 1000 / 2 = 240.3894; lower height 2.414 x 315 + 240.3894 = 1000.80,
//   shown 1001; upper height 0.414 x 1485 = 614.79, shown 615.

#include <QFile>
#include <QToolButton>
#include <functional>

#include "app/menu_table.h"
#include "app/toolbar.h"
#include "common/cp1252.h"
#include "input/set_and_run.h"
#include "input/spin_button.h"
#include "tests/support/angle_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

class GambrelRoundTrips : public WindowDriver {
protected:
    void Command(const char* item)
    {
        window->RunCommand(app::MenuItemByName(item, -1)->id);
        QApplication::processEvents();
    }
    // A new window in the unit system given, the messages of the windows before forgotten.
    void StartIn(bool metric)
    {
        WindowDriver::StartIn(metric);
        prompts.Clear();
    }
    // A new window showing a gambrel (regular, as it starts).
    void StartGambrel(bool metric)
    {
        StartIn(metric);
        ChooseRoof("Gambrel Roof");
    }
    // The bottom rezude on a plain plumb heel: its seat locked at 0, its heel its plumb cut.
    // Breaks walked out to the walls leave it runs of a few thousandths, over which a rezude
    // with a seat (3 15/16" at its default half heel) could not be cut.
    void NoSeat()
    {
        QTest::mouseClick(&Panel().chkSeat(0), Qt::LeftButton, {}, Panel().chkSeat(0).rect().center());
        QApplication::processEvents();
        TypeLength(Panel().FtSeat(0), "0");
        ASSERT_EQ(R1().Seat(), 0.0f) << window->StatusText().toStdString();
    }
    void StartCustom(bool metric)
    {
        StartGambrel(metric);
        Command("mnuGambrelCustom");
    }

    // Every text of the gambrel's panel (the upper fascia's is the raised wall's, and none of
    // these gambrels stands on one).
    std::vector<std::string> PanelTexts()
    {
        input::InputPanel& p = Panel();
        std::vector<QString> texts{p.FtSpan(0).Text(),         p.FtSpan(2).Text(),          p.FtRidge(0).Text(),
                                   p.FtRidge(1).Text(),        p.FtOverhang(0).Text(),      p.FtHeel(0).Text(),
                                   p.FtSeat(0).Text(),         p.LWSlope(0).LeftText(),     p.LWSlope(0).RightText(),
                                   p.LWSlope(2).LeftText(),    p.LWSlope(2).RightText(),    p.cboDegrees(0).Text(),
                                   p.cboDegrees(2).Text(),     p.LWRezude(0).LeftText(),    p.LWRezude(0).RightText(),
                                   p.LWFascia(0).LeftText(),   p.LWFascia(0).RightText(),   p.LWRidge().LeftText(),
                                   p.LWRidge().RightText()};
        std::vector<std::string> out;
        for (const QString& t : texts)
            out.push_back(t.toStdString());
        return out;
    }
    // What each rezude is worked out with.
    std::vector<float> RezudeInputs()
    {
        std::vector<float> out;
        for (const CRezude* r : {State().Rezude1.get(), State().Rezude2.get()})
            out.insert(out.end(), {r->Span(), r->Slope(), r->degrees(), r->Overhang(), r->Heel(), r->Seat(),
                                   r->Thickness(), r->Depth(), r->FasciaHeight(), r->RidgeThickness()});
        return out;
    }
    // Every tab's figures as its DXF file gives them.
    std::vector<std::string> Figures(const std::string& pass)
    {
        std::vector<std::string> files = EveryTabsDxf(pass);
        for (std::string& file : files)
            file = sparvik_test::OneBlankWords(common::FromCp1252(file));
        return files;
    }

    // The gambrel shown now, saved as `name` and opened in a new window: the same panel, the
    // same rezudes and the same figures, without a message.
    void ExpectTheSameAfterOpening(const std::string& name, bool figures = true)
    {
        const std::vector<std::string> texts = PanelTexts();
        const std::vector<float> inputs = RezudeInputs();
        const std::vector<std::string> files = figures ? Figures(name + "-typed") : std::vector<std::string>{};
        const bool metric = State().SlopeDenominator == 1000;
        const std::string project = Scratch(name + ".rft");
        SaveProjectAs(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{});

        StartIn(metric);
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "opening " << name;
        EXPECT_EQ(PanelTexts(), texts) << "the panel of " << name;
        EXPECT_EQ(RezudeInputs(), inputs) << "the rezudes of " << name;
        if (figures) {
            const std::vector<std::string> again = Figures(name + "-opened");
            ASSERT_EQ(again.size(), files.size());
            for (std::size_t tab = 0; tab < files.size(); ++tab)
                EXPECT_EQ(FirstDifference(files[tab], again[tab]), "") << name << ", DXF of tab " << tab;
        }
    }
};

// A typed value whose gambrel breaks a rule of its fields is refused: the status line says
// why, the field shows the value in use again, the rezudes keep theirs, and the gambrel still
// saves as a file that opens. The cases, from the default custom gambrels above:
// - metric lower span 234: the lower height 1001 keeps the bottom run (1001 - 240.3894) x
//   1000 / 2414 = 315.08, so the upper span would be 234 - 630.17 = -396.17 (the file of
//   before held UpperSpan=-396 mm, which no load takes);
// - imperial lower height 206: bottom run (206 - 9.4808) x 12 / 29 = 81.318, upper span
//   144 - 162.64 = -18.64;
// - upper height 1000' over the top run of 58.34375: a slope of 12 x 12000 / 58.34375 = 2468
//   per 12, more than 50 times the run (UpperSlope=31903.2637 was saved so); 0: no slope;
// - upper span 13' on a span of 12': a bottom run of (144 - 156) / 2 = -6;
// - lower height -5: below the wall plate (LowerHeight=-97674'-10 3/4" was saved so);
// - on a lower span of 8000' (upper span 96000 - 2 x 13.66 = 95972.7), an upper slope of
//   600/12: a rise of 50 x 47986 = 2399318, past the longest length less the deepest heel
//   (100000 - 5001).
TEST_F(GambrelRoundTrips, AValueThatWorksOutAGambrelItsFieldsRefuseIsRefused)
{
    struct Case {
        const char* name;
        bool metric;
        std::function<void()> before;
        std::function<void()> type;
        std::function<QString()> shown;
        const char* refused;
    };
    input::InputPanel* p = nullptr;
    const auto length = [&](controls::MzrText& (input::InputPanel::*field)(int), int index, const char* text) {
        return [&p, field, index, text, this] { TypeLength((p->*field)(index), text); };
    };
    const auto lengthShown = [&](controls::MzrText& (input::InputPanel::*field)(int), int index) {
        return [&p, field, index] { return (p->*field)(index).Text(); };
    };
    const std::vector<Case> cases{
        {"metric lower span 234", true, [] {}, length(&input::InputPanel::FtSpan, 0, "234"),
         lengthShown(&input::InputPanel::FtSpan, 0),
         "A gambrel's upper span cannot be negative: the run was not changed."},
        {"lower height 206", false, [] {}, length(&input::InputPanel::FtRidge, 1, "206"),
         lengthShown(&input::InputPanel::FtRidge, 1),
         "A gambrel's upper span cannot be negative: the length was not changed."},
        {"upper height 1000'", false, [] {}, length(&input::InputPanel::FtRidge, 0, "1000'"),
         lengthShown(&input::InputPanel::FtRidge, 0),
         "A slope cannot rise more than 50 times its run: the length was not changed."},
        {"upper height 0", false, [] {}, length(&input::InputPanel::FtRidge, 0, "0"),
         lengthShown(&input::InputPanel::FtRidge, 0), "A slope needs a rise other than 0: the length was not changed."},
        {"upper span 13'", false, [] {}, length(&input::InputPanel::FtSpan, 2, "13'"),
         lengthShown(&input::InputPanel::FtSpan, 2),
         "A gambrel's upper span cannot be wider than its lower span: the run was not changed."},
        {"lower height -5", false, [] {}, length(&input::InputPanel::FtRidge, 1, "-5"),
         lengthShown(&input::InputPanel::FtRidge, 1),
         "A gambrel's height cannot be negative: the length was not changed."},
        {"upper slope 600 on a span of 8000'", false, length(&input::InputPanel::FtSpan, 0, "8000'"),
         [&] { TypeSlope(p->LWSlope(0), "600", "12"); }, [&] { return p->LWSlope(0).LeftText(); },
         "A gambrel's heights would be too long to be worked to the sixteenth or the millimetre: the slope was not "
         "changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCustom(c.metric);
        p = &Panel();
        c.before();
        ASSERT_EQ(window->StatusText().toStdString(), "");
        const std::vector<std::string> texts = PanelTexts();
        const std::vector<float> inputs = RezudeInputs();
        const QString shown = c.shown();
        c.type();
        EXPECT_EQ(window->StatusText().toStdString(), c.refused);
        EXPECT_EQ(c.shown().toStdString(), shown.toStdString()) << "the field does not show the value in use";
        EXPECT_EQ(PanelTexts(), texts);
        EXPECT_EQ(RezudeInputs(), inputs);
        EXPECT_GE(R1().Span(), 0.0f);
        EXPECT_GE(State().Rezude2->Span(), 0.0f);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        ExpectTheSameAfterOpening(std::string("refused-") + (c.metric ? "metric" : "imperial"), false);
    }
}

// A spin step that would work out such a gambrel is refused the same way, and the field
// shows the height in use (it showed the text it had when it last took the focus). On a lower
// span of 2'-6 5/8" (30.625), the lower height 3'-6 1/2" keeps the bottom run (42.5 -
// 9.480798) x 12 / 29 = 13.663118: the upper span 3.298764, shown 3 5/16; bottom run 13.65625.
// A step up of 1/4 (42.75): bottom run 13.766566, upper span 3.091867, shown 3 1/16; bottom
// run 13.78125, lower height 29 x 13.78125 / 12 + 9.480798 = 42.78549, shown 3'-6 13/16". The
// next (43.0625): bottom run 13.895877, upper span 2.833246, whose top run 1.416623 is less than
// half the ridge, 0.75, and what the purlin takes of the top rezude's lower end, 0.75 cos 22.62
// / cos 22.45 = 0.7491.
TEST_F(GambrelRoundTrips, ASpinStepThatWorksOutAGambrelItsFieldsRefuseIsRefused)
{
    StartCustom(false);
    TypeLength(Panel().FtSpan(0), "2'6 5/8");
    ASSERT_EQ(Panel().FtSpan(2).Text().toStdString(), "3 5/16\"");
    input::SpinButton& lowerHeight = Panel().Spin(7);
    emit lowerHeight.SpinUp();
    QApplication::processEvents();
    EXPECT_EQ(window->StatusText().toStdString(), "");
    EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), "3 1/16\"");
    EXPECT_EQ(Panel().FtRidge(1).Text().toStdString(), "3'-6 13/16\"");
    const std::vector<float> inputs = RezudeInputs();
    emit lowerHeight.SpinUp();
    QApplication::processEvents();
    EXPECT_EQ(window->StatusText().toStdString(),
              "A gambrel's upper span is too narrow for its ridge and purlins: the length was not changed.");
    EXPECT_EQ(Panel().FtRidge(1).Text().toStdString(), "3'-6 13/16\"");
    EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), "3 1/16\"");
    EXPECT_EQ(RezudeInputs(), inputs);
    EXPECT_GE(State().Rezude2->AdjSpan(), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A regular gambrel's slope breaks stand on the half circle of radius R = span / 2 + overhang
// at 45 degrees: the upper span 2R / sqrt 2 is within the span while the overhang is at most
// (1 / sqrt 2 - 1 / 2) of the span, 0.2071. On purlins the bottom rezude is cut over its run
// less what the purlin takes of its upper end, T/2 tan 22.5 for a purlin T thick (cut on the
// bisector of 22.5 and 67.5 degrees), which may not be negative: (L - sqrt 2 (L/2 + o)) / 2 >=
// T/2 (sqrt 2 - 1) while o <= (1/sqrt 2 - 1/2) L - (1 - 1/sqrt 2) T = 0.2071 L - 0.2929 T. By
// hand:
// - span 8' (96), purlins of 1 1/2": at most 19.883 - 0.439 = 19.443. Overhang 2' gives R = 72,
//   upper span 101.82 > 96; 19 7/8" gives R = 67.875, upper span 95.9895, a bottom run of
//   0.0052 less the purlin's 0.3107: -0.3055 (it was taken, its bottom rezude drawn 13/16"
//   long); 19 1/2" a bottom run of 0.2703 (-0.0404); 19 7/16" 0.3145 (0.0038);
// - on walls nothing is taken of the bottom run: 19 7/8" is within 0.2071 x 96 = 19.883;
// - with the overhang of 19 7/16", a span of 7'-11 7/8" (95.875) gives R = 67.375, upper span
//   95.2823, a bottom run of 0.2964 less 0.3107;
// - metric span 2400, purlins of 38: at most 497.06 - 11.13 = 485.93; the purlin takes
//   19 tan 22.5 = 7.870 of the bottom run: 498 gives an upper span of 2401.34 > 2400; 497 a
//   bottom run of 0.040 (-7.830); 486 7.818 (-0.052); 485 8.525 (0.655).
TEST_F(GambrelRoundTrips, ARegularGambrelKeepsItsSlopeBreaksWithinTheWalls)
{
    const std::string overhangRefused = "A regular gambrel's overhang cannot be more than 0.2071 times its span (on "
                                        "purlins, less 0.2929 times their thickness): the overhang was not changed.";
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartGambrel(metric);
        NoSeat();
        controls::MzrText& span = Panel().FtSpan(0);
        controls::MzrText& overhang = Panel().FtOverhang(0);
        TypeLength(span, metric ? "2400" : "8'");
        ASSERT_EQ(window->StatusText().toStdString(), "");
        for (const char* refused : {metric ? "498" : "20", metric ? "497" : "19 7/8", metric ? "486" : "19 1/2"}) {
            SCOPED_TRACE(refused);
            window->SetStatusText({});
            TypeLength(overhang, refused);
            EXPECT_EQ(window->StatusText().toStdString(), overhangRefused);
            EXPECT_EQ(overhang.Text().toStdString(), metric ? "300 mm" : "10 1/2\"");
        }
        TypeLength(overhang, metric ? "485" : "19 7/16");
        EXPECT_EQ(window->StatusText().toStdString(), "");
        EXPECT_EQ(R1().Overhang(), metric ? 485.0f : 19.4375f);
        EXPECT_NEAR(R1().Span(), metric ? 8.525 : 0.3145, metric ? 0.01 : 0.001);
        EXPECT_NEAR(R1().AdjSpan(), metric ? 0.655 : 0.0038, metric ? 0.01 : 0.001);
        if (!metric) {
            TypeLength(overhang, "2'");
            EXPECT_EQ(window->StatusText().toStdString(), overhangRefused);
            EXPECT_EQ(overhang.Text().toStdString(), "1'-7 7/16\"");
            TypeLength(span, "7'11 7/8");
            EXPECT_EQ(window->StatusText().toStdString(),
                      "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less "
                      "0.2929 times their thickness): the run was not changed.");
            EXPECT_EQ(span.Text().toStdString(), "8'-0\"");
        }
        EXPECT_GE(R1().AdjSpan(), 0.0f);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        ExpectTheSameAfterOpening(metric ? "regular-metric" : "regular-imperial");
    }
    // On walls the purlins take nothing.
    StartGambrel(false);
    NoSeat();
    Command("mnuGambrelWallSupport");
    TypeLength(Panel().FtSpan(0), "8'");
    TypeLength(Panel().FtOverhang(0), "19 7/8");
    EXPECT_EQ(window->StatusText().toStdString(), "");
    EXPECT_EQ(R1().Overhang(), 19.875f);
    EXPECT_NEAR(R1().AdjSpan(), 0.0052, 0.001);
    ExpectTheSameAfterOpening("regular-walls");
}

// The other ways to a regular gambrel: the Regular command on a custom gambrel whose span and
// overhang would put the breaks outside (8' and 2', taken in custom mode, which does not work
// its breaks out of the overhang) is refused and the gambrel stays custom; the roof type chosen
// after a gable of 4' run and 2' overhang (R = 48, upper span 67.88 > 48) starts without the
// overhang (R = 24, upper span 33.94, bottom run 7.03); a file holding such a regular gambrel
// is refused with the load's message, and so is one whose purlins the overhang of 19 7/8" on 8'
// leaves no bottom run (0.0052 less the purlin's 0.3107), naming the purlins' keys too.
TEST_F(GambrelRoundTrips, EveryWayToARegularGambrelKeepsItsBreaksWithinTheWalls)
{
    StartCustom(false);
    TypeLength(Panel().FtSpan(0), "8'");
    TypeLength(Panel().FtOverhang(0), "2'");
    ASSERT_EQ(window->StatusText().toStdString(), "");
    ASSERT_EQ(R1().Overhang(), 24.0f);
    const std::vector<float> inputs = RezudeInputs();
    Command("mnuGambrelRegular");
    EXPECT_EQ(window->StatusText().toStdString(),
              "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times "
              "their thickness): the gambrel was not changed.");
    EXPECT_TRUE(State().Checked(document::Mark::mnuGambrelCustom));
    EXPECT_EQ(RezudeInputs(), inputs);

    StartIn(false);
    ChooseRoof("Common Gable");
    TypeLength(Panel().FtSpan(0), "4'");
    TypeLength(Panel().FtOverhang(0), "2'");
    ChooseRoof("Gambrel Roof");
    EXPECT_EQ(window->StatusText().toStdString(),
              "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times "
              "their thickness): the overhang was set to 0.");
    EXPECT_EQ(Panel().FtOverhang(0).Text().toStdString(), "0\"");
    EXPECT_EQ(R1().Overhang(), 0.0f);
    EXPECT_NEAR(R1().Span(), 7.0294, 1e-3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // A regular gambrel of 8' with the largest overhang it takes, saved; its file with 2'.
    StartGambrel(false);
    NoSeat();
    TypeLength(Panel().FtSpan(0), "8'");
    TypeLength(Panel().FtOverhang(0), "19 7/16");
    const std::string project = Scratch("regular-overhang.rft");
    SaveProjectAs(project);
    ASSERT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(project), "Overhang"), "19.4375");
    sparvik_test::WriteBytes(project, sparvik_test::WithProjectValue(sparvik_test::ReadBytes(project), "Overhang", "24"));
    StartIn(false);
    OpenProject(project);
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Load Rezude: A regular gambrel's overhang cannot be more than 0.2071 times its span (on "
                            "purlins, less 0.2929 times their thickness), can't load rezude (LowerSpan = \"8'-0\"\", "
                            "Overhang = \"24\")"});
    prompts.Clear();
    sparvik_test::WriteBytes(project,
                             sparvik_test::WithProjectValue(sparvik_test::ReadBytes(project), "Overhang", "19.875"));
    StartIn(false);
    OpenProject(project);
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Load Rezude: A regular gambrel's overhang cannot be more than 0.2071 times its span (on "
                            "purlins, less 0.2929 times their thickness), can't load rezude (LowerSpan = \"8'-0\"\", "
                            "Overhang = \"19.875\", Purlins = \"Purlins\", RidgeThickness = \"1.5\")"});
}

// What the purlins and the ridge take of the rezudes' runs holds whichever way the gambrel gets
// them. By hand (purlins cut on the bisector of the two slopes):
// - regular on walls, 19 7/8" on 8' (a bottom run of 0.0052): the Purlins command, whose
//   purlins of 1 1/2" would take 0.75 tan 22.5 = 0.3107 of it, is refused;
// - regular on purlins, 19 7/16" on 8' (a bottom run of 0.3145, 0.0038 left): purlins of 1 3/4"
//   would take 0.875 tan 22.5 = 0.3624;
// - custom (5/12 over 29/12) on 8': the purlin takes 0.75 cos 67.52 / cos 22.45 = 0.3103 of the
//   bottom run, so an upper span of 8' is refused and 7'-11 3/8" leaves 0.3125 - 0.3103; of the
//   top run it takes 0.75 cos 22.62 / cos 22.45 = 0.7491 beside half the ridge, 0.75, so an
//   upper span of 2 15/16" is refused and 3" leaves 1.5 - 1.4991;
// - regular on purlins of 2", 19 1/2" on 8'-1" (97): R = 68, upper span 96.1665, a bottom run of
//   0.4167 of which the purlin takes tan 22.5 = 0.4142; the Custom command takes the upper span
//   as shown, 8'-0 3/16" (96.1875), and 5/12 over 29/12: a bottom run of 0.40625 of which the
//   purlin takes cos 67.52 / cos 22.45 = 0.4137, so it is refused.
TEST_F(GambrelRoundTrips, ThePurlinsAndTheRidgeLeaveEveryRezudeARun)
{
    StartGambrel(false);
    NoSeat();
    Command("mnuGambrelWallSupport");
    TypeLength(Panel().FtSpan(0), "8'");
    TypeLength(Panel().FtOverhang(0), "19 7/8");
    ASSERT_EQ(window->StatusText().toStdString(), "");
    Command("mnuGambrelPurlins");
    EXPECT_EQ(window->StatusText().toStdString(),
              "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times "
              "their thickness): the gambrel was not changed.");
    EXPECT_TRUE(State().Checked(document::Mark::mnuGambrelWallSupport));
    EXPECT_FALSE(R1().Purlins());

    StartGambrel(false);
    NoSeat();
    TypeLength(Panel().FtSpan(0), "8'");
    TypeLength(Panel().FtOverhang(0), "19 7/16");
    ASSERT_EQ(window->StatusText().toStdString(), "");
    const std::vector<float> inputs = RezudeInputs();
    TypeInto(BoxesOf(Panel().LWRidge()).front(), "1 3/4", Qt::Key_Return);
    EXPECT_EQ(window->StatusText().toStdString(),
              "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times "
              "their thickness): the lumber size was not changed.");
    EXPECT_EQ(RezudeInputs(), inputs);
    EXPECT_EQ(Panel().LWRidge().LeftValue(), 1.5);

    StartCustom(false);
    NoSeat();
    TypeLength(Panel().FtSpan(0), "8'");
    for (const auto& [upperSpan, refusal] :
         {std::pair<const char*, const char*>{"8'", "A gambrel's upper span is too wide for its purlins"},
          {"2 15/16", "A gambrel's upper span is too narrow for its ridge and purlins"}}) {
        SCOPED_TRACE(upperSpan);
        window->SetStatusText({});
        TypeLength(Panel().FtSpan(2), upperSpan);
        EXPECT_EQ(window->StatusText().toStdString(), std::string(refusal) + ": the run was not changed.");
    }
    for (const char* upperSpan : {"7'11 3/8", "3"}) {
        SCOPED_TRACE(upperSpan);
        window->SetStatusText({});
        TypeLength(Panel().FtSpan(2), upperSpan);
        EXPECT_EQ(window->StatusText().toStdString(), "");
        EXPECT_GE(R1().AdjSpan(), 0.0f);
        EXPECT_GE(State().Rezude2->AdjSpan(), 0.0f);
    }
    ExpectTheSameAfterOpening("custom-narrow", false);

    StartGambrel(false);
    NoSeat();
    TypeLength(Panel().FtSpan(0), "8'1");
    TypeInto(BoxesOf(Panel().LWRidge()).front(), "2", Qt::Key_Return);
    TypeLength(Panel().FtOverhang(0), "19 1/2");
    ASSERT_EQ(window->StatusText().toStdString(), "");
    ASSERT_EQ(R1().RidgeThickness(), 2.0f);
    EXPECT_NEAR(R1().AdjSpan(), 0.0025, 0.001);
    Command("mnuGambrelCustom");
    EXPECT_EQ(window->StatusText().toStdString(),
              "A gambrel's upper span is too wide for its purlins: the gambrel was not changed.");
    EXPECT_TRUE(State().Checked(document::Mark::mnuGambrelRegular));
    EXPECT_GE(R1().AdjSpan(), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Both rezudes take the depth typed; the rezude box shows it again after opening (it showed
// the 7 1/4" of a new window while both rezudes held 9.25).
TEST_F(GambrelRoundTrips, TheRezudeDepthShowsAgainAfterOpening)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartGambrel(metric);
        TypeInto(BoxesOf(Panel().LWRezude(0)).back(), metric ? "235" : "9.25", Qt::Key_Tab);
        const float depth = metric ? 235.0f : 9.25f;
        ASSERT_EQ(R1().Depth(), depth);
        ASSERT_EQ(State().Rezude2->Depth(), depth);
        ExpectTheSameAfterOpening(metric ? "depth-metric" : "depth-imperial");
        EXPECT_EQ(Panel().LWRezude(0).RightText().toStdString(), metric ? "235 mm" : "9 1/4\"");
        EXPECT_EQ(R1().Depth(), depth);
        EXPECT_EQ(State().Rezude2->Depth(), depth);
    }
}

// A ridge or fascia board of 0 shows as the rezudes take it, as a gable shows it and as the
// gambrel opens: 0", not the empty box a box left at 0 shows (the gambrel's calculation writes
// no lumber back). Ridge 0 then 7 with Enter: 0" | 7"; fascia 0 x 0: 0" | 0" (metric 0 mm).
TEST_F(GambrelRoundTrips, ABoardOf0ShowsAsTheRezudesTakeIt)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartGambrel(metric);
        const std::vector<QLineEdit*> ridge = BoxesOf(Panel().LWRidge());
        const std::vector<QLineEdit*> fascia = BoxesOf(Panel().LWFascia(0));
        ASSERT_EQ(ridge.size(), 2u);
        ASSERT_EQ(fascia.size(), 2u);
        TypeInto(ridge[0], "0", Qt::Key_Tab);
        TypeInto(ridge[1], metric ? "178" : "7", Qt::Key_Return);
        TypeInto(fascia[0], "0", Qt::Key_Tab);
        TypeInto(fascia[1], "0", Qt::Key_Tab);
        const std::string zero = metric ? "0 mm" : "0\"";
        EXPECT_EQ(Panel().LWRidge().LeftText().toStdString(), zero);
        EXPECT_EQ(Panel().LWRidge().RightText().toStdString(), metric ? "178 mm" : "7\"");
        EXPECT_EQ(Panel().LWFascia(0).LeftText().toStdString(), zero);
        EXPECT_EQ(Panel().LWFascia(0).RightText().toStdString(), zero);
        for (const CRezude* r : {State().Rezude1.get(), State().Rezude2.get()}) {
            EXPECT_EQ(r->RidgeThickness(), 0.0f);
            EXPECT_EQ(r->RidgeDepth(), metric ? 178.0f : 7.0f);
            EXPECT_EQ(r->FasciaThickness(), 0.0f);
            EXPECT_EQ(r->FasciaHeight(), 0.0f);
        }
        ExpectTheSameAfterOpening(metric ? "boards-0-metric" : "boards-0", false);
    }
}

// The gambrel menu's square and level cuts are the Settings menu's cuts: the fascia boxes
// disabled, as a gambrel with that cut opens, and enabled with their height back under plumb.
TEST_F(GambrelRoundTrips, TheGambrelMenusCutsSetTheFasciaBoxesAsTheyOpen)
{
    for (const char* cut : {"mnuGambrelSquare", "mnuGambrelLevel"}) {
        SCOPED_TRACE(cut);
        StartGambrel(false);
        TypeInto(BoxesOf(Panel().LWFascia(0)).back(), "7 1/4", Qt::Key_Tab);
        Command(cut);
        EXPECT_FALSE(Panel().LWFascia(0).Enabled());
        EXPECT_FALSE(Panel().LWFascia(1).Enabled());
        ExpectTheSameAfterOpening(std::string("cut-") + cut, false);
        EXPECT_FALSE(Panel().LWFascia(0).Enabled()) << "opened";
        Command("mnuGambrelPlumb");
        EXPECT_TRUE(Panel().LWFascia(0).Enabled());
        EXPECT_EQ(Panel().LWFascia(0).RightText().toStdString(), "7 1/4\"");
        EXPECT_EQ(R1().FasciaHeight(), 7.25f);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// The toolbar's square cut is the menus': the greyed fascia boxes keep the fascia's height,
// 5 1/2" in a new window (not the rezude's 7 1/4"), which the rezudes hold, the exports write
// and the file opens with; on the gambrel, and on a dutch hip with a member tab shown.
TEST_F(GambrelRoundTrips, TheToolbarsSquareCutSetsTheFasciaBoxesAsTheMenusDo)
{
    struct Case {
        const char* roof;
        int tab;
    };
    for (const Case& c : {Case{"Gambrel Roof", 0}, Case{"Dutch Hip", 2}}) {
        SCOPED_TRACE(c.roof);
        StartIn(false);
        ChooseRoof(c.roof);
        ClickTab(*window->viewTabs(), c.tab);
        QToolButton* square = window->toolbar().Button("Square");
        ASSERT_NE(square, nullptr);
        QTest::mouseClick(square, Qt::LeftButton, {}, square->rect().center());
        QApplication::processEvents();
        EXPECT_FALSE(Panel().LWFascia(0).Enabled());
        EXPECT_EQ(Panel().LWFascia(0).RightText().toStdString(), "5 1/2\"");
        EXPECT_EQ(R1().FasciaHeight(), 5.5f);
        if (c.tab == 0) {
            ExpectTheSameAfterOpening("cut-toolbar-square");
        } else {
            const std::string project = Scratch("cut-toolbar-square-member.rft");
            QFile::remove(QString::fromStdString(project));
            SaveProjectAs(project);
            Start();
            OpenProject(project);
        }
        EXPECT_EQ(Panel().LWFascia(0).RightText().toStdString(), "5 1/2\"") << "opened";
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// What the custom gambrel works out is what its fields show, to the unit shown, and so what a
// file saves and opens again:
// - metric lower span 3993 (lower height 1001 kept): bottom run (1001 - 240.3894) x 1000 /
//   2414 = 315.0831, upper span 3993 - 630.1662 = 3362.834, shown 3363: the rezudes take the
//   bottom run (3993 - 3363) / 2 = 315 and the top run 1681.5, not 315.0831 and 1681.417;
// - imperial lower height 58: bottom run (58 - 9.480798) x 12 / 29 = 20.07692, upper span
//   144 - 40.15384 = 103.8462, shown 8'-7 7/8" (103.875); bottom run 20.0625, lower height
//   29 x 20.0625 / 12 + 9.480798 = 57.96517, shown 4'-9 15/16" at once (it showed 4'-10" and
//   came back 4'-9 15/16" after opening);
// - metric lower height 1005: bottom run 316.7259, upper span 2966.548, shown 2967; bottom
//   run 316.5, lower height 764.031 + 240.389 = 1004.42, shown 1004;
// - imperial upper height 2': slope 12 x 24 / 58.34375 = 4.936261, shown 4.9363; height
//   4.9363 x 58.34375 / 12 = 24.0002, 2'-0";
// - metric upper slope typed as 30 degrees: the box shows 577 and the rezude takes the angle's
//   rise in full, 1000 tan 30 = 577.3503; the file keeps "30" beside "577" and opens so;
// - metric upper slope chosen from its list, 500/1000: the list shows the row's angle to two
//   decimals, atan(0.5) = 26.5651, 26.57, whose rise 1000 tan 26.57 = 500.094 the box shows
//   as 500 too: the file keeps "26.57" beside "500" and opens with 500.
TEST_F(GambrelRoundTrips, WhatTheFieldsShowIsWhatTheRezudesUseAndTheFileKeeps)
{
    struct Case {
        const char* name;
        bool metric;
        std::function<void()> type;
        float bottomRun, topRun, topSlope;
    };
    input::InputPanel* p = nullptr;
    const std::vector<Case> cases{
        {"metric lower span 3993", true, [&] { TypeLength(p->FtSpan(0), "3993"); }, 315.0f, 1681.5f, 414.0f},
        {"imperial lower height 58", false, [&] { TypeLength(p->FtRidge(1), "58"); }, 20.0625f, 51.9375f, 5.0f},
        {"metric lower height 1005", true, [&] { TypeLength(p->FtRidge(1), "1005"); }, 316.5f, 1483.5f, 414.0f},
        {"imperial upper height 2'", false, [&] { TypeLength(p->FtRidge(0), "2'"); }, 13.65625f, 58.34375f, 4.9363f},
        {"metric upper slope 30 degrees", true, [&] { TypeDegrees(0, "30"); }, 315.0f, 1485.0f, 577.35028f},
        {"metric upper slope chosen, 500/1000", true,
         [&] {
             input::SetAndRun(p->LWSlope(0), 4);
             QApplication::processEvents();
         },
         315.0f, 1485.0f, 500.0f},
    };
    const std::vector<std::vector<std::pair<int, const char*>>> shown{
        {{0, "3993 mm"}, {1, "3363 mm"}, {3, "1001 mm"}},
        {{1, "8'-7 7/8\""}, {3, "4'-9 15/16\""}},
        {{1, "2967 mm"}, {3, "1004 mm"}},
        {{2, "2'-0\""}, {7, "4.9363"}},
        {{7, "577"}, {11, "30"}},
        {{7, "500"}, {11, sparvik_test::kAngleOf6Over12}}, // atan 0.5, as the degree list shows a row's
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        StartCustom(c.metric);
        p = &Panel();
        c.type();
        EXPECT_EQ(window->StatusText().toStdString(), "");
        const std::vector<std::string> texts = PanelTexts();
        for (const auto& [at, text] : shown[i])
            EXPECT_EQ(texts[static_cast<std::size_t>(at)], text) << "panel text " << at;
        EXPECT_EQ(R1().Span(), c.bottomRun);
        EXPECT_EQ(State().Rezude2->Span(), c.topRun);
        EXPECT_EQ(State().Rezude2->Slope(), c.topSlope);
        // The upper span shown is twice the top run the rezude holds.
        EXPECT_EQ(Panel().FtSpan(2).Value(), 2.0 * State().Rezude2->Span());
        ExpectTheSameAfterOpening(std::string("shown-") + std::to_string(i));
        EXPECT_EQ(R1().Span(), c.bottomRun);
        EXPECT_EQ(State().Rezude2->Slope(), c.topSlope);
    }
}

// Left as they show, the gambrel's fields change nothing: tabbing through the upper height
// (2'-0 5/16", the rise 24.3099 shown rounded) worked the slope out again from the rounding,
// 12 x 24.3125 / 58.34375 = 5.0005, and a Regular then Custom gambrel showed the regular
// angles 22.5 and 67.5 beside the custom slopes 5/12 and 29/12 (22.62 and 67.52 degrees).
TEST_F(GambrelRoundTrips, FieldsLeftAsTheyShowChangeNothing)
{
    StartCustom(false);
    // atan(5 / 12) = 22.6198649480404 and atan(29 / 12) = 67.5205656028969 degrees, turned from
    // radians with the program's factor 57.29577951308238, shown as their rises read back.
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), sparvik_test::kAngleOf5Over12);
    EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), sparvik_test::kAngleOf29Over12);
    const std::vector<std::string> texts = PanelTexts();
    const std::vector<float> inputs = RezudeInputs();
    for (const int index : {0, 1}) {
        QLineEdit* box = BoxOf(Panel().FtRidge(index));
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(PanelTexts(), texts) << "height " << index;
        EXPECT_EQ(RezudeInputs(), inputs) << "height " << index;
    }
    ExpectTheSameAfterOpening("left", false);
}

// A height typed as its field shows it changes nothing, in a regular or custom gambrel: the
// window holds the rise it works out of the spans and slopes, shown rounded, and worked the
// upper slope or the upper span out of the rounding, so that two windows showing the same
// gambrel cut other figures. By hand, from the defaults above:
// - imperial custom: upper height 5 x 58.34375 / 12 = 24.3099, shown 2'-0 5/16" (24.3125); typed
//   back it gave 12 x 24.3125 / 58.34375 = 5.00054, shown 5.0005; typed as 24 5/16 the same;
// - metric custom, upper span 1200: top run 600, upper height 0.414 x 600 = 248.4, shown 248;
//   typed back it gave 1000 x 248 / 600 = 413.33, shown 413;
// - imperial custom, lower slope 12/12: bottom heel 7.25 x sqrt(2) / 2 = 5.126524, lower height
//   13.65625 + 5.126524 = 18.78277, shown 1'-6 13/16" (18.8125); typed back it gave the bottom
//   run 13.68598 and the upper span 144 - 27.37196 = 116.62804, shown 9'-8 5/8" for 9'-8 11/16";
// - the regular gambrel: its heights are its half circle's, whatever is typed;
// - the lower span typed as it shows, 12'-0", worked the upper span out of the lower height
//   shown the same way: with the lower slope 12/12, 9'-8 5/8" for 9'-8 11/16".
// A new window typed the same way shows the same panel and rezudes as one never typed.
TEST_F(GambrelRoundTrips, AHeightOrSpanTypedAsItShowsChangesNothing)
{
    struct Case {
        const char* name;
        bool metric, custom;
        std::function<void()> before; // the gambrel typed before the height
        controls::MzrText& (input::InputPanel::*field)(int);
        int index;                    // the field's index
        const char* shown;            // what the height shows, typed back
        const char* typed;            // the text typed
        float topSlope;
        double upperSpan;
    };
    input::InputPanel* p = nullptr;
    const auto none = [] {};
    const auto ridge = &input::InputPanel::FtRidge;
    const auto lowerSlope12 = [&] { TypeSlope(p->LWSlope(2), "12", "12"); };
    const std::vector<Case> cases{
        {"imperial custom upper", false, true, none, ridge, 0, "2'-0 5/16\"", "2'-0 5/16\"", 5.0f, 116.6875},
        {"imperial custom upper in inches", false, true, none, ridge, 0, "2'-0 5/16\"", "24 5/16", 5.0f, 116.6875},
        {"imperial custom lower", false, true, none, ridge, 1, "3'-6 1/2\"", "3'-6 1/2\"", 5.0f, 116.6875},
        {"metric custom upper, upper span 1200", true, true, [&] { TypeLength(p->FtSpan(2), "1200"); }, ridge, 0,
         "248 mm", "248", 414.0f, 1200.0},
        {"imperial custom lower, lower slope 12/12", false, true, lowerSlope12, ridge, 1, "1'-6 13/16\"",
         "1'-6 13/16\"", 5.0f, 116.6875},
        {"imperial custom lower span, lower slope 12/12", false, true, lowerSlope12, &input::InputPanel::FtSpan, 0,
         "12'-0\"", "12'-0\"", 5.0f, 116.6875},
        {"metric custom lower", true, true, none, ridge, 1, "1001 mm", "1001", 414.0f, 2970.0},
        {"imperial regular upper", false, false, none, ridge, 0, nullptr, nullptr, 4.9705629f, 116.6875},
        {"metric regular lower", true, false, none, ridge, 1, nullptr, nullptr, 414.21356f, 2970.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.custom)
            StartCustom(c.metric);
        else
            StartGambrel(c.metric);
        p = &Panel();
        c.before();
        const std::vector<std::string> texts = PanelTexts();
        const std::vector<float> inputs = RezudeInputs();
        controls::MzrText& field = (p->*c.field)(c.index);
        const std::string shown = field.Text().toStdString();
        if (c.shown) {
            EXPECT_EQ(shown, c.shown);
        }
        TypeLength(field, c.typed ? c.typed : shown);
        EXPECT_EQ(window->StatusText().toStdString(), "");
        EXPECT_EQ(State().Rezude2->Slope(), c.topSlope);
        EXPECT_EQ(p->FtSpan(2).Value(), c.upperSpan);
        EXPECT_EQ(PanelTexts(), texts);
        EXPECT_EQ(RezudeInputs(), inputs);

        // A window never typed the height shows the same gambrel.
        if (c.custom)
            StartCustom(c.metric);
        else
            StartGambrel(c.metric);
        p = &Panel();
        c.before();
        EXPECT_EQ(PanelTexts(), texts);
        EXPECT_EQ(RezudeInputs(), inputs);
    }
}

// The custom gambrel chosen after the regular one takes the slopes its boxes show, 5/12 and
// 29/12 or 414 and 2414 per 1000, and its degree lists show their angles as the rises read
// back, with rise over run or degrees entered: the regular gambrel's 22.5 and 67.5 stayed beside 2414/1000
// (67.5 within 0.005 of its 67.4982), so a new window given the lists' 67.5 took 1000 tan 67.5
// = 2414.2136 where this one used 2414. By hand, with the factor 57.29577951308238:
// atan(0.414) = 22.4895549421309, atan(2.414) = 67.49820791137, atan(5/12) = 22.6198649480405,
// atan(29/12) = 67.520565602897 degrees (their texts: tests/support/angle_texts.h). Each angle
// typed into a new window gives its slope.
TEST_F(GambrelRoundTrips, ACustomGambrelAfterTheRegularShowsTheAnglesOfItsSlopes)
{
    struct Case {
        bool metric, degrees;
        const char *upper, *lower;
        float upperSlope, lowerSlope;
    };
    using sparvik_test::kAngleOf2414Over1000, sparvik_test::kAngleOf29Over12, sparvik_test::kAngleOf414Over1000,
        sparvik_test::kAngleOf5Over12;
    for (const Case& c : {Case{true, false, kAngleOf414Over1000, kAngleOf2414Over1000, 414.0f, 2414.0f},
                          Case{true, true, kAngleOf414Over1000, kAngleOf2414Over1000, 414.0f, 2414.0f},
                          Case{false, false, kAngleOf5Over12, kAngleOf29Over12, 5.0f, 29.0f},
                          Case{false, true, kAngleOf5Over12, kAngleOf29Over12, 5.0f, 29.0f}}) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "imperial") + (c.degrees ? ", degrees" : ", rise over run"));
        StartGambrel(c.metric);
        if (c.degrees)
            Command("mnuSettingsDegrees");
        Command("mnuGambrelCustom");
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), c.upper);
        EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), c.lower);
        EXPECT_EQ(State().Rezude2->Slope(), c.upperSlope);
        EXPECT_EQ(R1().Slope(), c.lowerSlope);

        StartCustom(c.metric);
        Command("mnuSettingsDegrees");
        TypeDegrees(0, c.upper);
        TypeDegrees(2, c.lower);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(State().Rezude2->Slope(), c.upperSlope) << "typed into a new window";
        EXPECT_EQ(R1().Slope(), c.lowerSlope) << "typed into a new window";
    }
}

// Older saves of a custom gambrel kept the regular gambrel's angles, 22.5 and 67.5 degrees,
// in the degree lists beside the slopes the custom gambrel took from its boxes, 414 and 2414
// per 1000 (the lists were not brought up to date). Such a file opens with those slopes, not
// with the rises of 22.5 and 67.5 degrees in full (414.2136 and 2414.2136). The lists show
// their angles as the rises read back: atan(0.414) = 22.48956 degrees, and atan(2.414) =
// 67.49820791137 as 67.498208 (not the 67.5 saved, which would print as 67.50 beside 2414 and
// give a new window 2414.2136).
TEST_F(GambrelRoundTrips, AnOlderCustomGambrelOpensWithTheSlopesItsBoxesShowed)
{
    StartCustom(true);
    const std::string project = Scratch("older.rft");
    SaveProjectAs(project);
    for (const auto& [key, value] : {std::pair{"Degrees0", "22.5"}, std::pair{"Degrees2", "67.5"}}) {
        const std::string bytes = sparvik_test::ReadBytes(project);
        ASSERT_NE(sparvik_test::ProjectValue(bytes, key), "(missing)") << key;
        sparvik_test::WriteBytes(project, sparvik_test::WithProjectValue(bytes, key, value));
    }
    ASSERT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(project), "UpperSlope"), "414");
    ASSERT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(project), "LowerSlope"), "2414");
    StartIn(true);
    OpenProject(project);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(State().Rezude2->Slope(), 414.0f);
    EXPECT_EQ(R1().Slope(), 2414.0f);
    EXPECT_NEAR(std::stod(Panel().cboDegrees(0).Text().toStdString()), 22.48956, 1e-5);
    EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), sparvik_test::kAngleOf2414Over1000);
}

} // namespace
} // namespace e2e_test
