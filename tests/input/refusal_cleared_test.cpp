// A refusal on the status line is the answer to one entry of one field: the next entry of that
// field takes it off. A value the field takes clears it, and so does a refusal told in a
// message box; another field's value leaves it standing. The fields of every kind: lengths (run,
// overhang, kneewall, a bay dimension), the spacing, the slope pair and its degree list (one
// slope, two views), the lumber combos and the spin buttons.
#include <cmath>
#include <functional>
#include <string>

#include "commit_fixture.h"
#include "input/commit_steps.h"

namespace {

using input_test::CommitFixture;

class RefusalCleared : public CommitFixture {
protected:
    void EnterLumber(controls::LWCombo& combo, double thickness, double depth)
    {
        combo.SetLeftValue(thickness);
        combo.SetRightValue(depth);
        int enter = 13;
        panel->LWRezude_KeyPress(0, enter);
    }
    void LeaveKneewall(const char* text)
    {
        panel->FtKneewall(0).SetText(QString::fromUtf8(text));
        panel->FtKneewall_LostFocus(0);
    }
    void EnterSpacing(const char* text)
    {
        panel->cboSpacing().SetText(QString::fromUtf8(text));
        int enter = 13;
        panel->cboSpacing_KeyPress(enter);
    }
};

struct Case {
    const char* what;
    std::function<void()> setUp;  // the roof and values the case starts from
    std::function<void()> refuse; // an entry the field refuses on the status line
    std::function<void()> next;   // the field's next entry
    std::function<void()> check;  // what the next entry did, worked out by hand
    int boxes = 0;                               // message boxes the next entry shows
};

TEST_F(RefusalCleared, TheFieldsNextEntryTakesTheRefusalOffTheStatusLine)
{
    const auto none = [] {};
    const Case cases[] = {
        // 400 cm = 4000 / 25.4 = 157.48"; the field keeps what it read. The runs are long
        // enough for the seats at 1/12 and the default heel: the common's, 7.25 / 3 x
        // sqrt(1 + 1/144) x 12 = 29.1", the hip's (its rise 0.058926 a foot of its run) on a
        // run of 66 sqrt 2 - 1.06 = 92.3" at most (9.266 - 4.850 + 0.044) / 0.058926 = 75.7".
        {"run", none, [this] { LeaveSpan(0, "-12"); }, [this] { LeaveSpan(0, "400cm"); },
         [this] { EXPECT_NEAR(R1().Span(), 4000 / 25.4, 1e-4); }},
        {"run on a hip, 0 then 5'-6\"",
         [this] { Choose("Hip"); }, [this] { LeaveSpan(0, "0"); }, [this] { LeaveSpan(0, "5'-6"); },
         [this] { EXPECT_EQ(R1().Span(), 66.0f); }},
        {"overhang", none, [this] { LeaveOverhang(0, "-1"); }, [this] { LeaveOverhang(0, "12"); },
         [this] { EXPECT_EQ(R1().Overhang(), 12.0f); }},
        {"slope pair", none,
         [this] {
             TypeSlope(0, "0", "12");
             panel->LWSlope_LostFocus(0);
         },
         [this] {
             TypeSlope(0, "6", "12");
             panel->LWSlope_LostFocus(0);
         },
         [this] { EXPECT_EQ(R1().Slope(), 6.0f); }},
        // 30 degrees: a rise of 12 tan 30 = 6.9282 in 12.
        {"degrees", none,
         [this] {
             TypeDegrees(0, "-10");
             panel->cboDegrees_LostFocus(0);
         },
         [this] {
             TypeDegrees(0, "30");
             panel->cboDegrees_LostFocus(0);
         },
         [this] { EXPECT_NEAR(R1().Slope(), 12 * std::tan(M_PI / 6), 1e-4); }},
        // The slope refused in its pair and taken in its degree list.
        {"slope pair, then degrees", none,
         [this] {
             TypeSlope(0, "0", "12");
             panel->LWSlope_LostFocus(0);
         },
         [this] {
             TypeDegrees(0, "45");
             panel->cboDegrees_LostFocus(0);
         },
         [this] { EXPECT_NEAR(R1().Slope(), 12, 1e-4); }},
        {"lumber", none, [this] { EnterLumber(panel->LWRezude(0), 1.5, 101); },
         [this] { EnterLumber(panel->LWRezude(0), 1.5, 9.25); },
         [this] { EXPECT_EQ(R1().Depth(), 9.25f); }},
        // A depth of 0 is told in a box, and the status line behind it does not say "too long".
        {"lumber, then a box", [this] { EnterLumber(panel->LWRezude(0), 1.5, 7.25); },
         [this] { EnterLumber(panel->LWRezude(0), 1.5, 101); },
         [this] { EnterLumber(panel->LWRezude(0), 1.5, 0); },
         [this] { EXPECT_EQ(R1().Depth(), 7.25f); }, 1},
        // The run's spin button steps the run in use, 12', by the step of 1/4"; the overhang's
        // steps 10 1/2" down.
        {"run, then its spin button", [this] { LeaveSpan(0, "12'"); }, [this] { LeaveSpan(0, "-12"); },
         [this] { panel->Spin_SpinUp(0); }, [this] { EXPECT_EQ(R1().Span(), 144.25f); }},
        {"overhang, then its spin button", [this] { LeaveOverhang(0, "10 1/2"); },
         [this] { LeaveOverhang(0, "-1"); },
         [this] { panel->Spin_SpinDown(1); }, [this] { EXPECT_EQ(R1().Overhang(), 10.25f); }},
        {"kneewall",
         [this] {
             panel->FtKneewall(0).SetValue(36);
             input::SetAndRun(panel->chkKneewall(0), 1);
         },
         [this] { LeaveKneewall("1048577"); }, [this] { LeaveKneewall("40"); },
         [this] { EXPECT_EQ(R1().Kneewall(), 40.0f); }},
        {"spacing", [this] { Choose("Hip"); }, [this] { EnterSpacing("1048577"); },
         [this] { EnterSpacing("16"); }, [this] { EXPECT_EQ(R1().spacing(), 16.0f); }},
        {"bay dimension",
         [this] {
             Choose("Bay Roof");
             panel->FtFace_GotFocus();
         },
         [this] {
             panel->FtFace().SetText(QStringLiteral("1048577"));
             panel->FtFace_LostFocus();
         },
         [this] {
             panel->FtFace_GotFocus();
             panel->FtFace().SetText(QStringLiteral("48"));
             panel->FtFace_LostFocus();
         },
         [this] { EXPECT_EQ(panel->FtFace().Value(), 48); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        ResetCounts();
        prompts.Clear();
        c.refuse();
        ASSERT_NE(window.statusText, "") << "refused on the status line";
        ExpectNoMessages();
        c.next();
        EXPECT_EQ(window.statusText, "");
        EXPECT_EQ(static_cast<int>(prompts.Messages().size()), c.boxes);
        c.check();
        prompts.Clear();
        window.statusText.clear();
    }
}

// The value a refusal gave back is no new entry: committed again as the focus moves on (Enter
// refused the entry and the field is then left, or the field is left again), it leaves the
// refusal standing and the field showing it; only an entry of the user's own takes it off.
TEST_F(RefusalCleared, TheValueGivenBackCommittedAgainAsTheFocusMovesOnLeavesTheRefusal)
{
    const auto none = [] {};
    int enter = 13;
    struct Again {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> refuse; // an entry refused on the status line
        std::function<void()> again;  // the focus moves on: the value given back committed again
        std::function<std::string()> shown;
    };
    const Again cases[] = {
        {"run, left twice", none, [this] { LeaveSpan(0, "-12"); }, [this] { panel->FtSpan_LostFocus(0); },
         [this] { return Text(panel->FtSpan(0)); }},
        {"overhang, Enter then left", none,
         [this, &enter] {
             panel->FtOverhang(0).SetText(QStringLiteral("-1"));
             panel->FtOverhang_KeyPress(0, enter);
         },
         [this] { panel->FtOverhang_LostFocus(0); }, [this] { return Text(panel->FtOverhang(0)); }},
        {"slope pair, Enter then left", none,
         [this] {
             TypeSlope(0, "0", "12");
             Enter(0);
         },
         [this] { panel->LWSlope_LostFocus(0); },
         [this] { return (panel->LWSlope(0).LeftText() + "/" + panel->LWSlope(0).RightText()).toStdString(); }},
        {"degrees, Enter then left", none,
         [this, &enter] {
             TypeDegrees(0, "-10");
             panel->cboDegrees_KeyPress(0, enter);
         },
         [this] { panel->cboDegrees_LostFocus(0); }, [this] { return Degrees(0); }},
        {"lumber, Enter then left", none, [this] { EnterLumber(panel->LWRezude(0), 1.5, 101); },
         [this] { panel->LWRezude_LostFocus(0); },
         [this] { return panel->LWRezude(0).RightText().toStdString(); }},
        {"kneewall, Enter then left",
         [this] {
             panel->FtKneewall(0).SetValue(36);
             input::SetAndRun(panel->chkKneewall(0), 1);
         },
         [this, &enter] {
             panel->FtKneewall(0).SetText(QStringLiteral("1048577"));
             panel->FtKneewall_KeyPress(0, enter);
         },
         [this] { panel->FtKneewall_LostFocus(0); }, [this] { return Text(panel->FtKneewall(0)); }},
        {"spacing, Enter then left",
         [this] {
             Choose("Hip");
             EnterSpacing("16");
         },
         [this] { EnterSpacing("1048577"); },
         [this] { panel->cboSpacing_LostFocus(); }, [this] { return panel->cboSpacing().Text().toStdString(); }},
        {"bay dimension, left twice",
         [this] {
             Choose("Bay Roof");
             panel->FtFace_GotFocus();
         },
         [this] {
             panel->FtFace().SetText(QStringLiteral("1048577"));
             panel->FtFace_LostFocus();
         },
         [this] { panel->FtFace_LostFocus(); }, [this] { return Text(panel->FtFace()); }},
    };
    for (const Again& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        ResetCounts();
        prompts.Clear();
        c.refuse();
        const std::string refusal = window.statusText;
        ASSERT_NE(refusal, "") << "refused on the status line";
        const std::string givenBack = c.shown();
        c.again();
        EXPECT_EQ(window.statusText, refusal) << "the value given back took the refusal off";
        EXPECT_EQ(c.shown(), givenBack);
        ExpectNoMessages();
        prompts.Clear();
        window.statusText.clear();
    }
}

// The refusal is the refused field's: another field's value, a hint shown since, and a
// refusal of another field stay as they are.
TEST_F(RefusalCleared, AnotherFieldsValueLeavesTheRefusalStanding)
{
    LeaveSpan(0, "-12");
    const std::string refused = window.statusText;
    ASSERT_EQ(refused, document::RefusalOf(document::Field::Run, document::Fault::Negative));
    LeaveOverhang(0, "12");
    EXPECT_EQ(R1().Overhang(), 12.0f);
    EXPECT_EQ(window.statusText, refused);
    TypeSlope(0, "6", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(window.statusText, refused);

    // The overhang refused last: the run taken leaves the overhang's refusal.
    LeaveOverhang(0, "-1");
    ASSERT_EQ(window.statusText, document::RefusalOf(document::Field::Overhang, document::Fault::Negative));
    LeaveSpan(0, "10'");
    EXPECT_EQ(R1().Span(), 120.0f);
    EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::Overhang, document::Fault::Negative));

    // What the status line shows since the refusal (a hint) is no refusal to take off.
    LeaveSpan(0, "-12");
    window.statusText = "Enter the run of the rezude";
    LeaveSpan(0, "11'");
    EXPECT_EQ(R1().Span(), 132.0f);
    EXPECT_EQ(window.statusText, "Enter the run of the rezude");
    ExpectNoMessages();
}

} // namespace
