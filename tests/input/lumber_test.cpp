// The lumber commits per combo and roof type (which rezude takes the size, which calculation
// runs, the gambrel's and dual slope's copies, the hip steps), the test of the entered
// sizes, and the upper fascia of the raised gambrel with its refusal.
#include "handler_fixture.h"

namespace {

using document::Mark;
using input_test::HandlerFixture;

class Lumber : public HandlerFixture {
protected:
    enum Combo { Rezude0, Rezude1, Fascia0, Fascia1, Ridge, HipVal };

    controls::LWCombo& Of(Combo c)
    {
        switch (c) {
        case Rezude0: return panel->LWRezude(0);
        case Rezude1: return panel->LWRezude(1);
        case Fascia0: return panel->LWFascia(0);
        case Fascia1: return panel->LWFascia(1);
        case Ridge: return panel->LWRidge();
        case HipVal: break;
        }
        return panel->LWHipVal();
    }
    // The user types a size and presses Enter.
    void Enter(Combo c, double thickness, double depth)
    {
        Of(c).SetLeftValue(thickness);
        Of(c).SetRightValue(depth);
        PressEnter(c);
    }
    void PressEnter(Combo c)
    {
        int enter = 13;
        switch (c) {
        case Rezude0: panel->LWRezude_KeyPress(0, enter); break;
        case Rezude1: panel->LWRezude_KeyPress(1, enter); break;
        case Fascia0: panel->LWFascia_KeyPress(0, enter); break;
        case Fascia1: panel->LWFascia_KeyPress(1, enter); break;
        case Ridge: panel->LWRidge_KeyPress(enter); break;
        case HipVal: panel->LWHipVal_KeyPress(enter); break;
        }
    }
    // The sizes a rezude holds for the combo.
    static std::pair<float, float> Held(const CRezude& r, Combo c)
    {
        switch (c) {
        case Rezude0:
        case Rezude1: return {r.Thickness(), r.Depth()};
        case Fascia0:
        case Fascia1: return {r.FasciaThickness(), r.FasciaHeight()};
        case Ridge: return {r.RidgeThickness(), r.RidgeDepth()};
        case HipVal: break;
        }
        return {r.HipValThickness(), r.HipValDepth()};
    }
};

// Which rezude takes the size and which rezudes are calculated, per combo and roof type:
// index 1 writes and calculates Rezude2 alone whatever the roof; the gambrel's rezude,
// fascia and ridge sizes land in both rezudes and its solver calculates both; a bay without
// its dimensions is not calculated.
TEST_F(Lumber, EachCommitWritesItsRezudeAndCalculatesPerRoofType)
{
    struct Case {
        const char* roof;
        Combo combo;
        bool intoR1, intoR2;
        int calculated1, calculated2; // -1: at least once
    };
    const Case cases[] = {
        {"Common Gable", Rezude0, true, false, 1, 0},
        {"Common Gable", Fascia0, true, false, 1, 0},
        {"Common Gable", Ridge, true, false, 1, 0},
        {"Valley", HipVal, true, false, 1, 0},
        {"Dual Slope", Rezude1, false, true, 0, 1},
        {"Dual Slope", Fascia1, false, true, 0, 1},
        {"Common Gable", Rezude1, false, true, 0, 1},
        {"Gambrel Roof", Rezude1, false, true, 0, 1},
        {"Gambrel Roof", Rezude0, true, true, -1, -1},
        {"Gambrel Roof", Fascia0, true, true, -1, -1},
        {"Gambrel Roof", Ridge, true, true, -1, -1},
        {"Gambrel Roof", HipVal, true, false, 1, 0},
        {"Bay Roof", Rezude0, true, false, 0, 0},
        {"Octagon", HipVal, true, false, -1, 0},
        {"Hip", Ridge, true, false, 1, 0},
        {"Blind Valley", HipVal, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roof << ", combo " << c.combo);
        // A gambrel of no span leaves its rezudes no run for the purlins to take.
        panel->FtSpan(0).SetValue(144);
        ChooseRoof(c.roof);
        const auto before1 = Held(*state.Rezude1, c.combo);
        const auto before2 = Held(*state.Rezude2, c.combo);
        Enter(c.combo, 1.75, 9.25);
        const std::pair<float, float> entered{1.75f, 9.25f};
        EXPECT_EQ(Held(*state.Rezude1, c.combo), c.intoR1 ? entered : before1);
        EXPECT_EQ(Held(*state.Rezude2, c.combo), c.intoR2 ? entered : before2);
        if (c.calculated1 < 0)
            EXPECT_GE(calculated1, 1);
        else
            EXPECT_EQ(calculated1, c.calculated1);
        if (c.calculated2 < 0)
            EXPECT_GE(calculated2, 1);
        else
            EXPECT_EQ(calculated2, c.calculated2);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// The dual slope's ridge gives both rezudes its thickness, the depth only to Rezude1, and
// calculates Rezude1 alone.
TEST_F(Lumber, TheDualSlopesRidgeThicknessGoesToBothRezudes)
{
    ChooseRoof("Dual Slope");
    Enter(Ridge, 1.75, 11.25);
    EXPECT_EQ(state.Rezude1->RidgeThickness(), 1.75f);
    EXPECT_EQ(state.Rezude1->RidgeDepth(), 11.25f);
    EXPECT_EQ(state.Rezude2->RidgeThickness(), 1.75f);
    EXPECT_EQ(state.Rezude2->RidgeDepth(), 7.25f);
    EXPECT_EQ(calculated1, 1);
    EXPECT_EQ(calculated2, 0);
}

// Octagon and hip: the heel the panel shows goes into Rezude1 before its calculation.
TEST_F(Lumber, TheOctagonAndHipTakeTheHeelShownBeforeCalculating)
{
    for (const char* roof : {"Octagon", "Hip"}) {
        SCOPED_TRACE(roof);
        ChooseRoof(roof);
        state.Rezude1->HeelLocked(true);
        panel->FtHeel(0).SetValue(4.5);
        float heelAtCalculation = 0;
        onCalculated1 = [&] { heelAtCalculation = state.Rezude1->Heel(); };
        Enter(Rezude0, 1.5, 9.25);
        EXPECT_EQ(heelAtCalculation, 4.5f);
        onCalculated1 = nullptr;
    }
}

// Hip steps: a bastard hip (member type 16) takes "Make Overhangs Equal" at every lumber
// commit; the hip or valley combo gives it to a regular hip as well, the others do not.
TEST_F(Lumber, TheHipTakesMakeOverhangsEqualByItsSteps)
{
    struct Case {
        int rezudeType;
        Combo combo;
        bool taken;
    };
    for (const Case& c : {Case{16, Rezude0, true}, Case{16, Fascia0, true}, Case{16, Ridge, true},
                          Case{16, HipVal, true}, Case{1, HipVal, true}, Case{1, Rezude0, false},
                          Case{1, Ridge, false}}) {
        for (const bool checked : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.rezudeType << " " << c.combo << " " << checked);
            ChooseRoof("Hip");
            state.Rezude1->RezudeType(c.rezudeType);
            state.Rezude1->OverhangsEqual(!checked);
            state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, checked);
            Enter(c.combo, 1.5, 9.25);
            EXPECT_EQ(state.Rezude1->OverhangsEqual(), c.taken ? checked : !checked);
            EXPECT_GE(calculated1, 1);
        }
    }
}

// The sizes entered are tested, not those the rezude holds (a zero size held would refuse
// every later entry): a rezude or hip size must be above 0, a fascia or ridge size not below
// 0 (0: none). A refused size is said so, the rezude keeps its own, and the combo shows it
// again.
TEST_F(Lumber, TheEnteredSizesAreTested)
{
    ChooseRoof("Common Gable");
    state.Rezude1->Depth(0);
    Enter(Rezude0, 1.5, 9.25);
    EXPECT_EQ(state.Rezude1->Depth(), 9.25f);
    EXPECT_EQ(calculated1, 1);

    struct Case {
        Combo combo;
        double thickness, depth;
        bool refused;
    };
    const Case cases[] = {
        {Rezude0, 0, 9.25, true},   {Rezude0, 1.5, -9.25, true}, {Rezude0, -1.5, -9.25, true},
        {HipVal, 1.5, 0, true},     {Rezude1, 0, 5.5, true},     {Fascia0, 0, 0, false},
        {Fascia0, -1.5, -5.5, true}, {Fascia1, 1.5, -5.5, true}, {Ridge, 0, 0, false},
        {Ridge, 1.5, -7.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.combo << ": " << c.thickness << " x " << c.depth);
        ChooseRoof("Dual Slope");
        CRezude& target = c.combo == Rezude1 || c.combo == Fascia1 ? *state.Rezude2 : *state.Rezude1;
        const auto held = Held(target, c.combo);
        Enter(c.combo, c.thickness, c.depth);
        if (c.refused) {
            EXPECT_EQ(Held(target, c.combo), held);
            EXPECT_EQ(Of(c.combo).LeftValue(), held.first);
            EXPECT_EQ(Of(c.combo).RightValue(), held.second);
            EXPECT_EQ(calculated1 + calculated2, 0);
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].title, "Lumber Size");
            // Enter leaves the combo too, which commits what it shows again, without a word.
            PressEnter(c.combo);
            EXPECT_EQ(prompts.Messages().size(), 1u);
        } else {
            EXPECT_EQ(Held(target, c.combo), (std::pair<float, float>{static_cast<float>(c.thickness),
                                                                       static_cast<float>(c.depth)}));
            EXPECT_TRUE(prompts.Messages().empty());
        }
    }
}

// ---- upper fascia ------------------------------------------------------------------------

class UpperFascia : public HandlerFixture {
protected:
    UpperFascia()
    {
        ChooseRoof("Gambrel Roof");
        state.SetChecked(Mark::mnuGambrelWallSupportRaised, true);
        state.Rezude1->Depth(7.25f);
    }
    std::string Text() { return panel->FTUpperFascia().Text().toStdString(); }
    void Type(const char* text)
    {
        panel->FTUpperFascia().SetText(QString::fromUtf8(text));
        int enter = 13;
        panel->FTUpperFascia_KeyPress(enter);
    }
};

// Typed 5.5 and Enter: the text in fractional inches with the inch mark, not feet and inches,
// and the gambrel recalculated. A height equal to the rezude depth is taken.
TEST_F(UpperFascia, AnAcceptedHeightIsShownInFractionalInches)
{
    EXPECT_EQ(Text(), "3 1/2\"");
    Type("5.5");
    EXPECT_EQ(Text(), "5 1/2\"");
    EXPECT_GE(calculated1, 1);
    EXPECT_GE(calculated2, 1);
    Type("7 1/4");
    EXPECT_EQ(Text(), "7 1/4\"");
    EXPECT_TRUE(prompts.Messages().empty());
}

// A refused height must not select the list's first entry, which would commit itself and,
// when that too is taller than the rezude, without end: the height shown before comes back
// once, and the user is told why.
TEST_F(UpperFascia, ARefusedHeightGivesBackTheOneBeforeOnce)
{
    Type("5 1/2");
    Recount();
    Type("9 1/2\"");
    EXPECT_EQ(Text(), "5 1/2\"");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Upper Fascia");
    EXPECT_EQ(prompts.Messages()[0].text,
              "The upper fascia height must be between 0 and the rezude depth (7 1/4\").");

    // The list's first entry taller than the rezude: the one before still comes back, once.
    state.Rezude1->Depth(3.0f);
    panel->FTUpperFascia().SetText(QStringLiteral("2 1/2\""));
    panel->FTUpperFascia_LostFocus();
    Recount();
    panel->FTUpperFascia().setCurrentIndex(0); // 3 1/2" chosen from the list
    panel->FTUpperFascia().RaiseClick();
    EXPECT_EQ(Text(), "2 1/2\"");
    EXPECT_EQ(prompts.Messages().size(), 1u);

    // What was shown before does not fit either: the rezude depth.
    state.Rezude1->Depth(2.0f);
    Recount();
    Type("11 1/4\"");
    EXPECT_EQ(Text(), "2\"");
    EXPECT_EQ(prompts.Messages().size(), 1u);
    // A negative height is refused alike.
    Recount();
    Type("-1");
    EXPECT_EQ(Text(), "2\"");
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// A box emptied (a height of 0, shown empty) has no height to give back: a refused height
// then shows the rezude's depth, not the empty text.
TEST_F(UpperFascia, ARefusedHeightAfterAnEmptyBoxShowsTheRezudeDepth)
{
    struct Case {
        float depth;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {7.25f, "9 1/2", "7 1/4\""},
        {5.5f, "6", "5 1/2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state.Rezude1->Depth(c.depth);
        Type("");
        ASSERT_EQ(Text(), "");
        prompts.Clear();
        Type(c.typed);
        EXPECT_EQ(Text(), c.shown);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title, "Upper Fascia");
    }
}

// The text the box showed when it took the focus is the one a refusal gives back (a project
// puts its height into the box without a commit).
TEST_F(UpperFascia, TheTextOnEntryIsTheOneGivenBack)
{
    Host();
    panel->FTUpperFascia().SetText(QStringLiteral("4\""));
    panel->FTUpperFascia().setFocus();
    ASSERT_TRUE(FocusIn(panel->FTUpperFascia()));
    Type("8");
    EXPECT_EQ(Text(), "4\"");
}

} // namespace
