// The spacing commit in both unit systems (the metric spacing kept apart from the imperial
// one, the refusal of 0 or less), its recalculation for the octagon, and the
// dutch hip's ledger choice through the list and the menu command.
#include "handler_fixture.h"
#include "roof/roof.h"

namespace {

using document::Mark;
using input_test::HandlerFixture;

class Spacing : public HandlerFixture {
protected:
    std::string Text() { return panel->cboSpacing().Text().toStdString(); }
    void Choose(int entry)
    {
        panel->cboSpacing().setCurrentIndex(entry);
        panel->cboSpacing().RaiseClick();
    }
    void Type(const char* text)
    {
        panel->cboSpacing().SetText(QString::fromUtf8(text));
        int enter = 13;
        panel->cboSpacing_KeyPress(enter);
    }
    void ExpectSpacing(float spacing)
    {
        EXPECT_EQ(state.Rezude1->spacing(), spacing);
        EXPECT_EQ(state.Rezude2->spacing(), spacing);
    }
    void Metric()
    {
        state.SlopeDenominator = 1000;
        state.MzrConverter1.SetBaseUnits(controls::MillimeterBase);
        state.MzrConverter1.SetUnits(controls::Millimeters);
        panel->cboSpacing().clear();
        for (const char* entry : {"12\"", "400 mm", "16\"", "450 mm", "600 mm", "24\"", "1200 mm", "48\"", "2400 mm"})
            panel->cboSpacing().addItem(QString::fromUtf8(entry));
    }
};

// Imperial: a list entry is taken as it stands; a plain number gains the inch mark; a
// feet-inch text stays as typed. Each commit gives both rezudes the spacing and keeps it as
// the imperial spacing.
TEST_F(Spacing, ImperialEntriesReachBothRezudes)
{
    ChooseRoof("Hip");
    Choose(2);
    EXPECT_EQ(Text(), "19.2\"");
    ExpectSpacing(19.2f);
    EXPECT_EQ(state.m_Spacing, 19.2f);

    Type("24");
    EXPECT_EQ(Text(), "24\"");
    ExpectSpacing(24);
    panel->cboSpacing_LostFocus(); // leaving the box commits the same again
    ExpectSpacing(24);
    EXPECT_EQ(Text(), "24\"");

    Type("1'4");
    EXPECT_EQ(Text(), "1'4");
    ExpectSpacing(16);
    EXPECT_EQ(state.m_Spacing, 16.0f);
    EXPECT_EQ(state.m_MetricSpacing, 400.0f);
    EXPECT_TRUE(prompts.Messages().empty());
    // No calculation runs for a hip.
    EXPECT_EQ(calculated1, 0);
}

// Each unit system keeps its own spacing: a metric commit stores millimetres apart from the
// imperial spacing, which would otherwise step the next imperial start by 600 inches.
TEST_F(Spacing, MetricEntriesAreKeptApartFromTheImperialSpacing)
{
    ChooseRoof("Hip");
    Metric();
    Choose(4);
    EXPECT_EQ(Text(), "600 mm");
    ExpectSpacing(600);
    EXPECT_EQ(state.m_MetricSpacing, 600.0f);
    EXPECT_EQ(state.m_Spacing, 16.0f);

    Type("450");
    ExpectSpacing(450);
    EXPECT_EQ(state.MzrConverter1.Mezur2Inch(Text()), 450); // shown in millimetres
    EXPECT_EQ(state.m_MetricSpacing, 450.0f);
    EXPECT_EQ(state.m_Spacing, 16.0f);
}

// A spacing of 0 or less would give layouts stepping by it that never end: it is refused with
// a message, the box shows the spacing it had and the rezudes keep theirs.
TEST_F(Spacing, ASpacingOfZeroOrLessIsRefused)
{
    ChooseRoof("Hip");
    Type("24");
    for (const char* text : {"0", "-16", ""}) {
        SCOPED_TRACE(text);
        Recount();
        Type(text);
        EXPECT_EQ(Text(), "24\"");
        ExpectSpacing(24);
        EXPECT_EQ(state.m_Spacing, 24.0f);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title, "O.C. Spacing");
    }
    // A text that is no length (or is one only in part, or overflows to 0) is refused like a
    // length typed wrong in any field: the status line says why, no box.
    for (const char* text : {"abc", "16 in", "1e999"}) {
        SCOPED_TRACE(text);
        Recount();
        window.statusText.clear();
        Type(text);
        EXPECT_EQ(Text(), "24\"");
        ExpectSpacing(24);
        EXPECT_TRUE(prompts.Messages().empty());
        EXPECT_NE(window.statusText, "");
    }
    // The box given back is committed again on leaving, without a word.
    Recount();
    panel->cboSpacing_LostFocus();
    EXPECT_TRUE(prompts.Messages().empty());
}

// The text the box showed when it took the focus comes back after a refusal (start-up and a
// project put their spacing into the box without a commit).
TEST_F(Spacing, TheTextOnEntryIsTheOneGivenBack)
{
    Host();
    panel->cboSpacing().SetText(QStringLiteral("12\""));
    panel->cboSpacing().setFocus();
    ASSERT_TRUE(FocusIn(panel->cboSpacing()));
    Type("0");
    EXPECT_EQ(Text(), "12\"");
}

// The octagon recalculates Rezude1 as an octagon at each commit.
TEST_F(Spacing, TheOctagonIsRecalculated)
{
    ChooseRoof("Octagon");
    viewTabs.SetCurrentTab(0);
    Type("24");
    EXPECT_GE(calculated1, 1);
    ExpectSpacing(24);
}

// ---- ledger ----------------------------------------------------------------------------------

class Ledger : public HandlerFixture {
protected:
    Ledger() { ChooseRoof("Dutch Hip"); }
    void Choose(int entry)
    {
        panel->cboLedger().setCurrentIndex(entry);
        panel->cboLedger().RaiseClick();
    }
};

// "Don't use Ledger" gives the dutch rezude no ledger board and marks "No Ledger"; "Use
// Ledger" gives it the main rezude's ridge thickness and marks "Ledger". Rezude1 is
// calculated each time.
TEST_F(Ledger, TheListChoosesTheLedgerThroughTheCommand)
{
    state.Rezude1->RidgeThickness(1.75f);
    Choose(1);
    EXPECT_EQ(state.Rezude2->RidgeThickness(), 0.0f);
    EXPECT_TRUE(state.Checked(Mark::mnuDutchLedger1));
    EXPECT_FALSE(state.Checked(Mark::mnuDutchLedger0));
    EXPECT_GE(calculated1, 1);

    Recount();
    Choose(0);
    EXPECT_EQ(state.Rezude2->RidgeThickness(), 1.75f);
    EXPECT_TRUE(state.Checked(Mark::mnuDutchLedger0));
    EXPECT_FALSE(state.Checked(Mark::mnuDutchLedger1));
    EXPECT_GE(calculated1, 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The menu command moves the list to its choice; the list's click runs the command once
// more, nested, and that run ends the nesting: Rezude1 is calculated twice.
TEST_F(Ledger, TheMenuCommandMovesTheListOnce)
{
    roof::mnuDutchLedger_Click(panel->doc(), 1);
    EXPECT_EQ(panel->cboLedger().ListIndex(), 1);
    EXPECT_EQ(state.Rezude2->RidgeThickness(), 0.0f);
    EXPECT_EQ(calculated1, 2);
    Recount();
    roof::mnuDutchLedger_Click(panel->doc(), 1); // the list already shows it
    EXPECT_EQ(calculated1, 1);
}

// On the dutch rezude tabs the dutch rezude is drawn again with the new ledger.
TEST_F(Ledger, TheDutchRezudeTabIsDrawnAgain)
{
    viewTabs.SetCaption("Design|Common|Dutch Common|Dutch Hip|Center Ledger");
    viewTabs.SetCurrentTab(3);
    state.m_DrawingWidth = 0;
    Choose(1);
    EXPECT_GT(state.m_DrawingWidth, 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
