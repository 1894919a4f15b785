// The status-bar hints: first row that holds, by control, index, roof type and gambrel
// geometry; rows that keep the status bar's text; the mouse over a control writing its hint;
// and the fixed tooltips, the program's own spellings included.
#include <QMouseEvent>
#include <QPushButton>

#include "input/hints.h"
#include "panel_fixture.h"

namespace {

using document::Mark;
using input_test::PanelFixture;

// A null here covers two results of a lookup: no row holds, or the row that holds has no text. The
// table below doesn't tell them apart.
constexpr const char* kKeep = nullptr; // the status bar keeps its text

// One lookup and its expected answer. The cases are filled by position, so a field added or moved
// here must be matched in every row of the table.
struct HintCase {
    const char* control;
    // -1 is given for a control that is not an array, such as LWRidge, whose accessor takes no
    // index. An array element has its own index from 0 up.
    int index;
    int roofType;
    // One flag stands for two marks, since the lookup is handed this value and its opposite. Both
    // marks set, or neither, is therefore not covered by the table. The flag changes the expected
    // text only in the rows for roof type 13.
    bool regular; // "Regular Gambrel" checked, else "Custom Gambrel"
    const char* hint;
};

// Every row of the four tables that depend on more than the control, with the cases that
// tell neighbouring rows apart.
TEST(Hints, TheFirstRowThatHoldsGivesTheHint)
{
    // Each case is looked up on its own, so the order here is free; what counts is which row of
    // the program's tables holds first. The cases sit on both sides of a condition: FtSpan index 2
    // under roof type 9 must give the HIP text, while indexes 0 and 1 give the octagon COMMON one.
    // Likewise FtSpan index 1 keeps the text under type 13 but falls through to the general COMMON
    // text under type 4. A new condition in those tables needs such a pair here.
    const HintCase cases[] = {
        {"FtSpan", 0, 11, true, "Enter the total span of the blind valley"},
        {"FtSpan", 2, 11, true, "Enter the total span of the blind valley"},
        {"FtSpan", 2, 9, true, "Enter the run of the octagon HIP rezude (do not subtract for the ridge)"},
        {"FtSpan", 2, 8, true, "Enter the run of the DUTCH common rezude (do not subtract for the ledger board)"},
        {"FtSpan", 0, 8, true, "Enter the run of the COMMON rezude (do not subtract for the ridge board)"},
        {"FtSpan", 0, 1, true, "Enter the run of the MAIN ROOF COMMON rezude (don't subtract for the ridge board)"},
        {"FtSpan", 2, 1, true, "Enter the run of the MAIN ROOF COMMON rezude (don't subtract for the ridge board)"},
        {"FtSpan", 0, 9, true, "Enter the run of the octagon COMMON rezude (do not subtract for the ridge)"},
        {"FtSpan", 1, 9, true, "Enter the run of the octagon COMMON rezude (do not subtract for the ridge)"},
        {"FtSpan", 0, 13, true, "Enter the total span of the lower roof"},
        {"FtSpan", 2, 13, true, "The upper span cannot be changed for a regular gambrel roof"},
        {"FtSpan", 2, 13, false, "Enter the total span of the upper roof"},
        {"FtSpan", 1, 13, true, kKeep},
        {"FtSpan", 1, 4, true, "Enter the run of the COMMON rezude (do not subtract for the ridge board)"},
        {"FtSpan", 0, 12, true, "Enter the run of the COMMON rezude (do not subtract for the ridge board)"},

        {"FtRidge", 0, 13, false, "Enter the rise of the upper roof."},
        {"FtRidge", 0, 13, true, "The upper height cannot be directly changed for a regular gambrel roof."},
        {"FtRidge", 1, 13, true, "The lower height cannot be directly changed for a regular gambrel roof."},
        {"FtRidge", 1, 13, false, "Enter the height above plate of the lower section (including heel height)."},
        {"FtRidge", 0, 11, true, "Enter the THEORETICAL ridge length."},
        {"FtRidge", 1, 11, false, "Enter the ACTUAL ridge length."},
        {"FtRidge", 2, 11, true, kKeep},

        {"LWSlope", 0, 11, true, "Enter the slope of the ADDITION roof or select from the dropdown list"},
        {"LWSlope", 2, 11, true, "Enter the slope of the MAIN roof or select from the dropdown list"},
        {"LWSlope", 0, 13, true, "The upper slope cannot be changed for a regular gambrel roof"},
        {"LWSlope", 2, 13, true, "The lower slope cannot be changed for a regular gambrel roof"},
        {"LWSlope", 0, 13, false, "Enter the slope of the upper roof or select from the dropdown list"},
        {"LWSlope", 2, 13, false, "Enter the slope of the lower roof or select from the dropdown list"},
        {"LWSlope", 0, 4, true, "Enter the slope of the FRONT roof or select from the dropdown list"},
        {"LWSlope", 1, 4, true, "Enter the slope of the REAR roof or select from the dropdown list"},
        {"LWSlope", 0, 1, true, "Enter the slope of the MAIN roof or select from the dropdown list"},
        {"LWSlope", 2, 1, true, "Enter the slope of the HIP END roof or select from the dropdown list"},
        {"LWSlope", 1, 1, true, kKeep},
        {"LWSlope", 1, 11, true, kKeep},
        {"LWSlope", 1, 13, false, kKeep},
        {"LWSlope", 2, 4, true, kKeep},
        {"LWSlope", 0, 0, true, "Enter the slope of the COMMON rezude or select from the dropdown list"},
        {"LWSlope", 2, 12, true, "Enter the slope of the COMMON rezude or select from the dropdown list"},

        {"FtHeel", 0, 13, true, "Enter the lower rezude heel height (must be locked)"},
        {"FtHeel", 1, 4, true, "Enter the COMMON rezude heel height (must be locked)"},
        {"FtSeat", 0, 13, false, "Enter the lower rezude seat cut dimension (must be locked)"},
        {"FtSeat", 1, 4, true, "Enter the COMMON rezude seat cut dimension (must be locked)"},
        {"FtOverhang", 0, 13, true, "Enter the lower rezude overhang (do not include the fascia thickness)"},
        {"FtOverhang", 1, 4, true, "Enter the COMMON rezude overhang (do not include the fascia thickness)"},
        {"LWHipVal", -1, 11, true, "Enter the valley plate size or select from the dropdown list"},
        {"LWHipVal", -1, 9, true, "Enter the octagon HIP rezude size or select from the dropdown list"},
        {"LWHipVal", -1, 1, true, "Enter the hip/valley rezude size or select from the dropdown list"},
        {"LWRezude", 0, 11, true, "Enter the jack rezude size or select from the dropdown list"},
        {"LWRezude", 0, 9, true, "Enter the octagon COMMON rezude size or select from the dropdown list"},
        {"LWRezude", 0, 13, true, "Enter the rezude size or select from the dropdown list"},
        {"LWRezude", 1, 4, true, "Enter the COMMON rezude size or select from the dropdown list"},
        {"LWRidge", -1, 13, true, "Enter the purlin/ridge board size or select from the dropdown list"},
        {"LWRidge", -1, 0, true, "Enter the ridge board size or select from the dropdown list"},

        {"chkHeel", 1, 4, true, "Lock the current heel dimension (overrides the default calculation)"},
        {"chkKneewall", 0, 0, true, "Check to calculate birdsmouth for kneewall."},
        {"chkSeat", 0, 13, true, "Lock the current seat cut dimension (overrides the default calculation)"},
        {"Command1", -1, 5, true, "Reset bay roof dimensions"},
        {"FtBack", -1, 5, true, "Enter the width at the back of the bay roof"},
        {"FtBayAngle", -1, 8, true, "Enter the angle of the bay roof"},
        {"FtFace", -1, 5, true, "Enter the width at the face of the bay roof"},
        {"FtKneewall", 1, 4, true, "Enter the distance from the outside wall to the face of the kneewall."},
        {"FtProjection", -1, 5, true, "Enter the projection of the bay roof"},
        {"LWFascia", 1, 4, true, "Enter the fascia board size or select from the dropdown list"},
        {"Spin", 7, 13, true, "Right click on field to change increment."},

        // Controls without a hint of their own.
        {"cboDegrees", 0, 0, true, kKeep},
        {"FtLastCommon", -1, 1, true, kKeep},
        {"chkUpperSpan", -1, 13, false, kKeep},
    };
    // The checks in the loop are EXPECTs, which don't stop the test, so one run reports each case
    // that fails.
    for (const HintCase& c : cases) {
        // All cases share the same two assertions, so a failure needs the case named: the sixth
        // FtSpan row, for one, reads "FtSpan(0) roof 1 regular".
        SCOPED_TRACE(testing::Message() << c.control << "(" << c.index << ") roof " << c.roofType
                                        << (c.regular ? " regular" : " custom"));
        // The regular and custom marks are passed separately, here as opposites: a case with
        // regular false asks for a custom gambrel.
        const input::HintRow* row = input::FindHint(c.control, c.index, c.roofType, c.regular, !c.regular);
        // The lookup may return no row at all, so the pointer is tested before its text is read.
        // Both ways of having no hint end as null.
        const char* hint = row ? row->hint : nullptr;
        // A text is compared by its characters, because equal literals need not share an address.
        // If the lookup gives null where a text is expected, EXPECT_STREQ reports a failure and
        // doesn't read through the pointer.
        if (c.hint)
            EXPECT_STREQ(hint, c.hint);
        else
            EXPECT_EQ(hint, nullptr);
    }
}

using HintsInThePanel = PanelFixture;

// The mouse over a control writes its hint by the state's roof type and gambrel marks; a
// control that has none leaves the text of the last one.
TEST_F(HintsInThePanel, TheMouseOverAControlWritesItsHint)
{
    // ShowHint receives only a control and an index, so the roof type has to be in the state
    // before the first call.
    Choose("Gambrel Roof");
    // The mark is set by hand because the recording window only notes mnuGambrelRegular_Click and
    // changes no mark, unless a test supplies onGambrelRegular.
    state.SetChecked(Mark::mnuGambrelRegular, true);
    panel->ShowHint("FtSpan", 2);
    EXPECT_EQ(window.statusText, "The upper span cannot be changed for a regular gambrel roof");
    // Index 1 has no hint for a gambrel, as the FtSpan case with type 13 in the table shows. The
    // call must then leave the status bar alone and not write an empty text.
    panel->ShowHint("FtSpan", 1);
    EXPECT_EQ(window.statusText, "The upper span cannot be changed for a regular gambrel roof");
    // The test doesn't uncheck the regular mark itself, so the next expectation also requires that
    // checking the custom one is enough to switch the hint.
    state.SetChecked(Mark::mnuGambrelCustom, true);
    // Same control and index as in the first call: only the gambrel mark can account for the
    // different text.
    panel->ShowHint("FtSpan", 2);
    EXPECT_EQ(window.statusText, "Enter the total span of the upper roof");

    // The bay reset button has no mouse event of its own; the panel watches it.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns and doesn't take ownership, so the event can live on
    // the stack and the text can be checked at once without running an event loop.
    QApplication::sendEvent(&panel->Command1(), &move);
    // The bar held the upper roof text until now, so this one can't be left over from an earlier
    // call. The roof is still the gambrel, while the table asks for the same hint under type 5.
    EXPECT_EQ(window.statusText, "Reset bay roof dimensions");
}

// The tooltips of the design, every index of an array, and the original's spellings.
TEST_F(HintsInThePanel, ControlsCarryTheirTooltips)
{
    // Converted to std::string so that the tips compare with plain literals and a failure prints
    // both texts readably.
    const auto tip = [](const QWidget& w) { return w.toolTip().toStdString(); };
    // Tooltips are compared whole, closing full stop included: this one has none, the next two do.
    EXPECT_EQ(tip(panel->cboType()), "Select a rezude or roof type");
    EXPECT_EQ(tip(panel->cboSpacing()), "Enter the rezude spacing or select a value from the drop down list.");
    EXPECT_EQ(tip(panel->FTUpperFascia()), "Enter the upper fascia height or select from the dropdown list.");
    // Both elements of each pair must carry the tip, so one set on index 0 alone fails here.
    for (int i : {0, 1}) {
        EXPECT_EQ(tip(panel->chkHeel(i)), "Lock or unlock the heel height dimension");
        EXPECT_EQ(tip(panel->chkSeat(i)), "Lock or unlock the seat cut dimension");
        EXPECT_EQ(tip(panel->chkKneewall(i)), "Check here to include kneewall calculations.");
        // "knewall" is the expected spelling of the tooltip, while the status-bar hint for the
        // same control has "kneewall". They are separate texts, and a change to the tooltip's
        // spelling fails this check.
        EXPECT_EQ(tip(panel->FtKneewall(i)), "Enter the distance from the outside wall to the face of the knewall.");
    }
    EXPECT_EQ(tip(panel->chkLastCommon()),
              "Check here to layout the main roof jack rezudes from the center of the last common rezude.");
    // This control has a tooltip though the hint table expects no status-bar text for it, so
    // neither can be derived from the other.
    EXPECT_EQ(tip(panel->FtLastCommon()),
              "Enter the distance from the corner to the center of the last main roof common rezude.");
    // The eight spin buttons share one tip, worded differently from their status-bar hint ("Right
    // click on field to change increment."). The index is streamed so that a failure names the
    // button.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tip(panel->Spin(i)), "Right click on the field to change the increment") << i;
    EXPECT_EQ(tip(panel->FtSpan(0)), "");
}

} // namespace
