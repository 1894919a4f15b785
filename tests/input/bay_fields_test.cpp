// The bay dimension fields: the derivation of the missing one in the calculated look, the
// three states (empty, partial, derived), the click that releases the derived field, Reset,
// the Design tab on arrival of the focus and its one-time suppression, and the
// re-derivation after an entered field changes.
#include <QPushButton>

#include <cmath>

#include "handler_fixture.h"

namespace {

using input_test::HandlerFixture;

class BayFields : public HandlerFixture {
protected:
    BayFields() { ChooseRoof("Bay Roof"); }

    controls::MzrText& Field(int number)
    {
        switch (number) {
        case 1: return panel->FtProjection();
        case 2: return panel->FtFace();
        case 3: return panel->FtBack();
        default: return panel->FtBayAngle();
        }
    }
    // The user types the value and leaves the field.
    void Enter(int number, double value)
    {
        Field(number).SetValue(value);
        Commit(number);
    }
    void Commit(int number)
    {
        switch (number) {
        case 1: panel->FtProjection_LostFocus(); break;
        case 2: panel->FtFace_LostFocus(); break;
        case 3: panel->FtBack_LostFocus(); break;
        default: panel->FtBayAngle_LostFocus(); break;
        }
    }
    void Click(int number)
    {
        switch (number) {
        case 1: panel->FtProjection_Click(); break;
        case 2: panel->FtFace_Click(); break;
        case 3: panel->FtBack_Click(); break;
        default: panel->FtBayAngle_Click(); break;
        }
    }
    bool CalculatedLook(int number)
    {
        controls::MzrText& f = Field(number);
        return f.ForeColor() == static_cast<controls::OleColor>(state.m_CtlCalcColor) && f.FontItalic() && f.Locked();
    }
    bool NormalLook(int number)
    {
        controls::MzrText& f = Field(number);
        return f.ForeColor() == static_cast<controls::OleColor>(state.m_CtlForeColor) && !f.FontItalic() &&
               !f.Locked();
    }
    // Projection 24, face 48, back 96 and a 45 degree angle fit one another (tan 45 = 1).
    void DeriveTheAngle()
    {
        Enter(1, 24);
        Enter(2, 48);
        Enter(3, 96);
        ASSERT_EQ(state.m_BayDerivedField, 4);
        ASSERT_NEAR(Field(4).Value(), 45, 0.001);
    }
};

// Any three entered derive the fourth, the first empty one in the order projection, face,
// back, angle: it shows the calculated look and m_BayDerivedField names it. The angle field
// holds four decimals.
TEST_F(BayFields, ThreeEnteredDeriveTheFourthInTheCalculatedLook)
{
    struct Case {
        double p, f, b, a; // 0: left empty
        int derived;
        double value, tolerance;
    };
    const Case cases[] = {
        {0, 48, 96, 45, 1, 24, 1.0 / 32},     // (96 - 48) / 2 / tan 45
        {24, 0, 96, 45, 2, 48, 1.0 / 32},     // 96 - 2 * 24 * tan 45
        {24, 48, 0, 45, 3, 96, 1.0 / 32},     // 48 + 2 * 24 * tan 45
        {24, 48, 96, 0, 4, 45, 0.001},        // atan(24 / 24)
        {24, 48, 48, 0, 4, 90, 0},            // back equal to face
        {24, 36, 96, 0, 4, 38.6598, 0.005},   // atan(24 / 30)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.derived);
        panel->Command1_Click();
        Recount();
        const double values[] = {c.p, c.f, c.b, c.a};
        for (int n = 1; n <= 4; ++n)
            if (values[n - 1] != 0)
                Enter(n, values[n - 1]);
        EXPECT_EQ(state.m_BayDerivedField, c.derived);
        EXPECT_NEAR(Field(c.derived).Value(), c.value, c.tolerance);
        EXPECT_TRUE(CalculatedLook(c.derived));
        for (int n = 1; n <= 4; ++n) {
            if (n != c.derived) {
                EXPECT_TRUE(NormalLook(n)) << n;
            }
        }
        EXPECT_TRUE(prompts.Messages().empty());
        // The bay reaches Rezude1, which is calculated.
        EXPECT_NEAR(state.Rezude1->m_Back, Field(3).Value(), 1e-4);
        EXPECT_NEAR(state.Rezude1->m_Projection, Field(1).Value(), 1e-4);
        EXPECT_GE(calculated1, 1);
    }
}

// Fewer than three entered: nothing derived, nothing calculated; the state stays empty.
TEST_F(BayFields, PartialEntryDerivesNothing)
{
    Enter(2, 48);
    Enter(3, 96);
    EXPECT_EQ(state.m_BayDerivedField, 0);
    for (int n : {1, 4}) {
        EXPECT_EQ(Field(n).Text(), "");
        EXPECT_TRUE(NormalLook(n));
    }
    EXPECT_EQ(calculated1, 0);
}

// A field committed with 0 shows nothing rather than a zero.
TEST_F(BayFields, AZeroCommitShowsAnEmptyField)
{
    Field(2).SetText(QStringLiteral("0"));
    panel->FtFace_LostFocus();
    EXPECT_EQ(Field(2).Text(), "");
    EXPECT_EQ(Field(2).Value(), 0);
}

// A right angle leaves the projection open: the message, then all four fields reset.
TEST_F(BayFields, ARightAngleWithoutProjectionResetsTheFields)
{
    Enter(2, 48);
    Enter(3, 96);
    Enter(4, 90);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Projection must be entered if bay angle = 90\u00BA");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Field(n).Text(), "") << n;
        EXPECT_TRUE(NormalLook(n)) << n;
    }
    EXPECT_EQ(state.m_BayDerivedField, 0);
}

// A click on one of the entered fields empties the derived one, which keeps its look; the
// commit after it derives it again from the values now entered. A click on the derived field
// itself, or with none derived, changes nothing.
TEST_F(BayFields, AClickReleasesTheDerivedFieldOfAnotherOnly)
{
    for (int derived = 0; derived <= 4; ++derived) {
        for (int clicked = 1; clicked <= 4; ++clicked) {
            SCOPED_TRACE(testing::Message() << "derived " << derived << ", clicked " << clicked);
            for (int n = 1; n <= 4; ++n)
                Field(n).SetValue(10.0 * n);
            state.m_BayDerivedField = static_cast<int16_t>(derived);
            Click(clicked);
            for (int n = 1; n <= 4; ++n) {
                const bool emptied = n == derived && n != clicked;
                EXPECT_EQ(Field(n).Value(), emptied ? 0 : 10.0 * n) << n;
            }
            EXPECT_EQ(state.m_BayDerivedField, derived);
        }
    }

    // In use: the angle released by a click into the face, derived again after the edit.
    panel->Command1_Click();
    DeriveTheAngle();
    panel->FtFace_Click();
    EXPECT_EQ(Field(4).Text(), "");
    EXPECT_TRUE(CalculatedLook(4));
    // The rezude holds the bay as the fields show it, the angle not entered.
    const CRezude& r1 = *state.Rezude1;
    EXPECT_EQ(r1.m_BayAngle, 0.0f);
    EXPECT_EQ(r1.m_Projection, 24.0f);
    EXPECT_EQ(r1.m_Face, 48.0f);
    EXPECT_EQ(r1.m_Back, 96.0f);
    Enter(2, 36);
    EXPECT_EQ(state.m_BayDerivedField, 4);
    EXPECT_NEAR(Field(4).Value(), 38.6598, 0.005); // atan(24 / 30)
}

// An entered field edited after reaching it by Tab (no click) does not leave the old derived
// value, which would calculate the bay from four values that do not fit: the derived field
// is worked out again from the new values.
TEST_F(BayFields, AnEditByTabDerivesTheDerivedFieldAgain)
{
    DeriveTheAngle();
    Enter(2, 36);
    EXPECT_EQ(state.m_BayDerivedField, 4);
    EXPECT_NEAR(Field(4).Value(), 38.6598, 0.005); // atan(24 / 30), not the old 45
    EXPECT_TRUE(CalculatedLook(4));
    EXPECT_NEAR(state.Rezude1->m_BayAngle, 38.6598, 0.005);
    EXPECT_NEAR(state.Rezude1->m_Face, 36, 1e-6);

    // The same with the projection derived and the back edited.
    panel->Command1_Click();
    Enter(2, 48);
    Enter(3, 96);
    Enter(4, 45);
    ASSERT_EQ(state.m_BayDerivedField, 1);
    Enter(3, 80);
    EXPECT_NEAR(Field(1).Value(), 16, 1.0 / 32); // (80 - 48) / 2 / tan 45
}

// Emptying an entered field by Tab and leaving it works it out of the other three at once, as
// typing three does and as a project holding the bay so opens: in the calculated look, the
// old derived one an entered one now, the rezude holding the bay as shown.
TEST_F(BayFields, AnEmptiedFieldIsDerivedFromTheOtherThree)
{
    DeriveTheAngle();
    Field(2).SetText(QString());
    panel->FtFace_LostFocus();
    EXPECT_EQ(state.m_BayDerivedField, 2);
    // 96 - 2 x 24 x tan(90 - 45.0001): the angle as derived and shown.
    EXPECT_NEAR(Field(2).Value(), 48, 1.0 / 32);
    EXPECT_TRUE(CalculatedLook(2));
    EXPECT_TRUE(NormalLook(4));
    EXPECT_EQ(state.Rezude1->m_Face, static_cast<float>(Field(2).Value()));
    EXPECT_EQ(state.Rezude1->m_BayAngle, static_cast<float>(Field(4).Value())); // 45.0001 as derived and shown
    Enter(3, 80);
    EXPECT_EQ(state.m_BayDerivedField, 2);
    EXPECT_NEAR(Field(2).Value(), 32, 1.0 / 32); // 80 - 2 * 24 * tan 45
    EXPECT_TRUE(CalculatedLook(2));
    EXPECT_TRUE(NormalLook(4));
}

// Reset: every field empty, editable and upright in the normal colour, none derived.
TEST_F(BayFields, ResetEmptiesEveryField)
{
    DeriveTheAngle();
    ASSERT_EQ(state.Rezude1->m_Face, 48.0f);
    panel->Command1().click();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Field(n).Text(), "") << n;
        EXPECT_TRUE(NormalLook(n)) << n;
    }
    EXPECT_EQ(state.m_BayDerivedField, 0);
    // The rezude holds no bay either: a project saved now saves none.
    const CRezude& r1 = *state.Rezude1;
    for (const float held : {r1.m_Projection, r1.m_Face, r1.m_Back, r1.m_BayAngle})
        EXPECT_EQ(held, 0.0f);
}

// The focus arriving in a bay field shows the Design tab; the print and export commands'
// flag keeps the tab for one arrival in the projection field.
TEST_F(BayFields, TheFocusShowsTheDesignTabOnceTheSuppressionIsUsed)
{
    viewTabs.SetCaption("Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger");
    for (void (input::InputPanel::*gotFocus)() :
         {&input::InputPanel::FtProjection_GotFocus, &input::InputPanel::FtFace_GotFocus,
          &input::InputPanel::FtBack_GotFocus, &input::InputPanel::FtBayAngle_GotFocus}) {
        viewTabs.SetCurrentTab(2);
        (panel.get()->*gotFocus)();
        EXPECT_EQ(viewTabs.CurrentTab(), 0);
    }

    viewTabs.SetCurrentTab(3);
    state.m_SuppressTabSwitch = 1;
    panel->FtProjection_GotFocus();
    EXPECT_EQ(viewTabs.CurrentTab(), 3);
    EXPECT_EQ(state.m_SuppressTabSwitch, 0);
    panel->FtProjection_GotFocus();
    EXPECT_EQ(viewTabs.CurrentTab(), 0);

    // Not the projection field: the flag plays no part.
    viewTabs.SetCurrentTab(3);
    state.m_SuppressTabSwitch = 1;
    panel->FtFace_GotFocus();
    EXPECT_EQ(viewTabs.CurrentTab(), 0);
    EXPECT_EQ(state.m_SuppressTabSwitch, 1);
}

// In a window: Reset leaves the focus in the projection field, whose arrival shows the
// Design tab.
TEST_F(BayFields, ResetLeavesTheFocusInTheProjection)
{
    viewTabs.SetCaption("Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger");
    Host();
    panel->FtFace().SetFocus();
    viewTabs.SetCurrentTab(1);
    panel->Command1_Click();
    EXPECT_TRUE(FocusIn(panel->FtProjection()));
    EXPECT_EQ(viewTabs.CurrentTab(), 0);
}

// The dutch hip calculates its end as a bay in Rezude2; Rezude1 keeps its own. The end is a
// bay of 90 degrees as wide as the building: twice the main run of 144, 288 at its face and
// back, with the dutch run typed as its projection.
TEST_F(BayFields, TheDutchHipsBayGoesToRezude2)
{
    ChooseRoof("Dutch Hip");
    const float mainBack = state.Rezude1->m_Back;
    Enter(1, 48);
    EXPECT_EQ(state.Rezude2->m_Projection, 48.0f);
    EXPECT_NEAR(state.Rezude2->m_BayAngle, 90, 0.001);
    EXPECT_EQ(state.Rezude2->m_Back, 288.0f);
    EXPECT_EQ(state.Rezude2->m_Face, 288.0f);
    EXPECT_EQ(state.Rezude1->m_Back, mainBack);
}

} // namespace
