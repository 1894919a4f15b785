// A kneewall typed is a kneewall kept, as a project file gives it: through the real main window
// on every roof with a kneewall field (the common gable, the common shed, and the dual slope's
// front and rear), in both unit systems. 0 is no kneewall: the rezude holds 0, the project is
// saved with it and opens again with it. A negative height is refused on the status line, as
// the loader refuses it, and the field shows the height in use. A 0 typed over 24 once left the
// rezude at 24 behind a field showing 0", and the project saved 24.
#include "input/commit_steps.h"
#include "tests/support/file_bytes.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

struct KneewallField {
    const char* roof;
    int index; // 0 the front kneewall (Kneewall1), 1 the rear one (Kneewall2)
};
const KneewallField kFields[] = {{"Common Gable", 0}, {"Common Shed", 0}, {"Dual Slope", 0}, {"Dual Slope", 1}};

// The texts by unit system: a height of 24" (600 mm), what the field shows of it and of 0, and
// negative heights typed, each under a different form.
struct Units {
    bool metric;
    const char* height;
    float value;
    const char* shown;
    const char* zeroShown;
    std::vector<const char*> negative;
};
const Units kUnits[] = {
    {false, "24", 24.0f, "2'-0\"", "0\"", {"-378", "-2'", "-1/16"}},
    {true, "600", 600.0f, "600 mm", "0 mm", {"-378", "-600 mm", "-1"}},
};

const std::string kNegative = "A kneewall height cannot be negative: the kneewall was not changed.";

class Kneewall : public WindowDriver {
protected:
    CRezude& Rezude(int index) { return index == 0 ? *State().Rezude1 : *State().Rezude2; }
    // The roof with its kneewall ticked, the field's page shown.
    void ChooseWithKneewall(const KneewallField& f)
    {
        ChooseRoof(f.roof);
        ShowPage(f.index);
        Tick(f.index);
    }
    void ShowPage(int index)
    {
        if (index == 1)
            ClickTab(Panel().InputTabs(), 1);
    }
    void Tick(int index)
    {
        if (Panel().chkKneewall(index).Value() == 0)
            Panel().chkKneewall(index).click();
        QApplication::processEvents();
        ASSERT_TRUE(Panel().FtKneewall(index).Enabled());
    }
    std::string Key(int index, const std::string& value) const
    {
        return "\r\nKneewall" + std::to_string(index + 1) + "=" + value + "\r\n";
    }
};

TEST_F(Kneewall, ZeroIsNoKneewallKeptSavedAndOpenedAgain)
{
    for (const Units& u : kUnits) {
        for (const KneewallField& f : kFields) {
            SCOPED_TRACE(std::string(f.roof) + (f.index ? " rear" : " front") + (u.metric ? ", metric" : ""));
            StartIn(u.metric);
            prompts.Clear();
            ChooseWithKneewall(f);
            controls::MzrText& field = Panel().FtKneewall(f.index);
            TypeLength(field, u.height);
            ASSERT_EQ(Rezude(f.index).Kneewall(), u.value);

            window->SetStatusText({});
            TypeLength(field, "0");
            EXPECT_EQ(Rezude(f.index).Kneewall(), 0.0f) << "the field shows 0, the rezude keeps another kneewall";
            EXPECT_EQ(field.Text().toStdString(), u.zeroShown);
            EXPECT_EQ(window->StatusText().toStdString(), "");

            const std::string path = Scratch("kneewall0.rft");
            SaveProjectAs(path);
            EXPECT_NE(ReadBytes(path).find(Key(f.index, "0")), std::string::npos) << ReadBytes(path);
            OpenProject(path);
            ShowPage(f.index);
            EXPECT_EQ(Rezude(f.index).Kneewall(), 0.0f);
            EXPECT_EQ(field.Text().toStdString(), u.zeroShown);
            EXPECT_EQ(Panel().chkKneewall(f.index).Value(), 0) << "a kneewall of 0 opens as none";
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
    }
}

// A unit switch gives the default roof, which has no kneewall: the boxes show none, the fields
// 0 and disabled, as a project of it opens (the box stayed ticked over 0 and opened clear).
// The dual slope's two kneewalls at 24" and 30" (600 and 760 mm), then the other system.
TEST_F(Kneewall, AUnitSwitchLeavesNoKneewallBoxTicked)
{
    for (const Units& u : kUnits) {
        SCOPED_TRACE(u.metric ? "metric, then imperial" : "imperial, then metric");
        StartIn(u.metric);
        prompts.Clear();
        ChooseRoof("Dual Slope");
        for (const int index : {0, 1}) {
            ShowPage(index);
            Tick(index);
            TypeLength(Panel().FtKneewall(index), index == 0 ? u.height : (u.metric ? "760" : "30"));
            ASSERT_NE(Rezude(index).Kneewall(), 0.0f);
        }
        prompts.QueueMessage(platform::MsgResult::No);
        window->RunCommand(u.metric ? kSettingsImperial : kSettingsMetric);
        QApplication::processEvents();
        ASSERT_EQ(State().SlopeDenominator, u.metric ? 12 : 1000);
        ChooseRoof("Dual Slope");
        const std::string zero = u.metric ? "0\"" : "0 mm";
        for (const int index : {0, 1}) {
            SCOPED_TRACE(index);
            EXPECT_EQ(Panel().chkKneewall(index).Value(), 0);
            EXPECT_FALSE(Panel().FtKneewall(index).Enabled());
            EXPECT_EQ(Panel().FtKneewall(index).Text().toStdString(), zero);
            EXPECT_EQ(Rezude(index).Kneewall(), 0.0f);
        }
        const std::string path = Scratch("switched.rft");
        SaveProjectAs(path);
        OpenProject(path);
        for (const int index : {0, 1}) {
            SCOPED_TRACE(std::string("opened ") + std::to_string(index));
            EXPECT_EQ(Panel().chkKneewall(index).Value(), 0);
            EXPECT_FALSE(Panel().FtKneewall(index).Enabled());
            EXPECT_EQ(Panel().FtKneewall(index).Text().toStdString(), zero);
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

TEST_F(Kneewall, ANegativeHeightIsRefusedTypedAsLoaded)
{
    for (const Units& u : kUnits) {
        for (const KneewallField& f : kFields) {
            SCOPED_TRACE(std::string(f.roof) + (f.index ? " rear" : " front") + (u.metric ? ", metric" : ""));
            StartIn(u.metric);
            prompts.Clear();
            ChooseWithKneewall(f);
            controls::MzrText& field = Panel().FtKneewall(f.index);
            TypeLength(field, u.height);
            ASSERT_EQ(Rezude(f.index).Kneewall(), u.value);
            for (const char* typed : u.negative) {
                SCOPED_TRACE(typed);
                window->SetStatusText({});
                TypeLength(field, typed);
                EXPECT_EQ(window->StatusText().toStdString(), kNegative);
                EXPECT_EQ(field.Text().toStdString(), u.shown) << "the field does not show the kneewall in use";
                EXPECT_EQ(Rezude(f.index).Kneewall(), u.value);
            }
            EXPECT_EQ(Errors(), std::vector<std::string>{});

            // Saved with the kneewall in use; the same key negative is refused by the loader.
            const std::string path = Scratch("kneewall.rft");
            SaveProjectAs(path);
            const std::string bytes = ReadBytes(path);
            const std::string kept = Key(f.index, u.metric ? "600" : "24");
            ASSERT_NE(bytes.find(kept), std::string::npos) << bytes;
            OpenProject(path);
            ShowPage(f.index);
            EXPECT_EQ(Rezude(f.index).Kneewall(), u.value);
            EXPECT_EQ(field.Text().toStdString(), u.shown);
            EXPECT_EQ(Errors(), std::vector<std::string>{});

            std::string negative = bytes;
            negative.replace(negative.find(kept), kept.size(), Key(f.index, "-378"));
            WriteBytes(path, negative);
            OpenProject(path);
            EXPECT_EQ(Errors(), std::vector<std::string>{"Load Rezude: A kneewall height cannot be negative, can't "
                                                         "load rezude (Kneewall" +
                                                         std::to_string(f.index + 1) + " = \"-378\")"});
        }
    }
}

} // namespace
} // namespace e2e_test
