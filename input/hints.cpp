// The status-bar hints of the input controls and their tooltips. The texts are the
// program's own, spelling included.
#include "input/hints.h"

#include <QEvent>
#include <QWidget>

#include "document/document_state.h"
#include "input/input_panel.h"
#include "input/panel_window.h"

namespace input {

namespace {

using G = GambrelMode;
constexpr int Any = kAnyIndex;
// The empty mask: RoofHolds returns true for it before it looks at the roof type, so a row with it
// also holds for a code outside 0 to 31.
constexpr uint32_t AnyRoof = 0;
constexpr G AnyMode = G::Any;

// clang-format off
constexpr HintRow kHints[] = {
    // One hint for every index and roof type.
    {"chkHeel",      Any, AnyRoof, AnyMode, "Lock the current heel dimension (overrides the default calculation)"},
    {"chkKneewall",  Any, AnyRoof, AnyMode, "Check to calculate birdsmouth for kneewall."},
    {"chkSeat",      Any, AnyRoof, AnyMode, "Lock the current seat cut dimension (overrides the default calculation)"},
    {"Command1",     Any, AnyRoof, AnyMode, "Reset bay roof dimensions"},
    {"FtBack",       Any, AnyRoof, AnyMode, "Enter the width at the back of the bay roof"},
    {"FtBayAngle",   Any, AnyRoof, AnyMode, "Enter the angle of the bay roof"},
    {"FtFace",       Any, AnyRoof, AnyMode, "Enter the width at the face of the bay roof"},
    {"FtKneewall",   Any, AnyRoof, AnyMode, "Enter the distance from the outside wall to the face of the kneewall."},
    {"FtProjection", Any, AnyRoof, AnyMode, "Enter the projection of the bay roof"},
    {"LWFascia",     Any, AnyRoof, AnyMode, "Enter the fascia board size or select from the dropdown list"},
    {"Spin",         Any, AnyRoof, AnyMode, "Right click on field to change increment."},

    // By roof type only.
    {"FtHeel",     Any, Roofs(13), AnyMode, "Enter the lower rezude heel height (must be locked)"},
    {"FtHeel",     Any, AnyRoof,   AnyMode, "Enter the COMMON rezude heel height (must be locked)"},
    {"FtSeat",     Any, Roofs(13), AnyMode, "Enter the lower rezude seat cut dimension (must be locked)"},
    {"FtSeat",     Any, AnyRoof,   AnyMode, "Enter the COMMON rezude seat cut dimension (must be locked)"},
    {"FtOverhang", Any, Roofs(13), AnyMode, "Enter the lower rezude overhang (do not include the fascia thickness)"},
    {"FtOverhang", Any, AnyRoof,   AnyMode, "Enter the COMMON rezude overhang (do not include the fascia thickness)"},
    {"LWHipVal",   Any, Roofs(11), AnyMode, "Enter the valley plate size or select from the dropdown list"},
    {"LWHipVal",   Any, Roofs(9),  AnyMode, "Enter the octagon HIP rezude size or select from the dropdown list"},
    {"LWHipVal",   Any, AnyRoof,   AnyMode, "Enter the hip/valley rezude size or select from the dropdown list"},
    {"LWRezude",   Any, Roofs(11), AnyMode, "Enter the jack rezude size or select from the dropdown list"},
    {"LWRezude",   Any, Roofs(9),  AnyMode, "Enter the octagon COMMON rezude size or select from the dropdown list"},
    {"LWRezude",   Any, Roofs(13), AnyMode, "Enter the rezude size or select from the dropdown list"},
    {"LWRezude",   Any, AnyRoof,   AnyMode, "Enter the COMMON rezude size or select from the dropdown list"},
    {"LWRidge",    Any, Roofs(13), AnyMode, "Enter the purlin/ridge board size or select from the dropdown list"},
    {"LWRidge",    Any, AnyRoof,   AnyMode, "Enter the ridge board size or select from the dropdown list"},

    // Runs and spans: 0 the main or lower run, 1 the second rezude's run, 2 the dutch,
    // octagon hip or upper run.
    {"FtSpan", Any, Roofs(11), AnyMode,    "Enter the total span of the blind valley"},
    {"FtSpan", 2,   Roofs(9),  AnyMode,    "Enter the run of the octagon HIP rezude (do not subtract for the ridge)"},
    {"FtSpan", 2,   Roofs(8),  AnyMode,    "Enter the run of the DUTCH common rezude (do not subtract for the ledger board)"},
    {"FtSpan", Any, Roofs(1),  AnyMode,    "Enter the run of the MAIN ROOF COMMON rezude (don't subtract for the ridge board)"},
    {"FtSpan", Any, Roofs(9),  AnyMode,    "Enter the run of the octagon COMMON rezude (do not subtract for the ridge)"},
    {"FtSpan", 0,   Roofs(13), AnyMode,    "Enter the total span of the lower roof"},
    {"FtSpan", 2,   Roofs(13), G::Regular, "The upper span cannot be changed for a regular gambrel roof"},
    {"FtSpan", 2,   Roofs(13), AnyMode,    "Enter the total span of the upper roof"},
    {"FtSpan", 1,   Roofs(13), AnyMode,    nullptr},
    {"FtSpan", Any, AnyRoof,   AnyMode,    "Enter the run of the COMMON rezude (do not subtract for the ridge board)"},

    // Gambrel: 0 the upper height, 1 the lower height; blind valley: 0 the theoretical, 1
    // the actual ridge.
    {"FtRidge", 0,   Roofs(13), G::Custom,  "Enter the rise of the upper roof."},
    {"FtRidge", 0,   Roofs(13), G::Regular, "The upper height cannot be directly changed for a regular gambrel roof."},
    {"FtRidge", 1,   Roofs(13), G::Regular, "The lower height cannot be directly changed for a regular gambrel roof."},
    {"FtRidge", 1,   Roofs(13), AnyMode,    "Enter the height above plate of the lower section (including heel height)."},
    {"FtRidge", 0,   AnyRoof,   AnyMode,    "Enter the THEORETICAL ridge length."},
    {"FtRidge", 1,   AnyRoof,   AnyMode,    "Enter the ACTUAL ridge length."},
    {"FtRidge", Any, AnyRoof,   AnyMode,    nullptr},

    // Slopes: 0 the main, front, addition or upper slope, 1 the rear slope, 2 the hip-end,
    // main-roof or lower slope.
    {"LWSlope", 0,   Roofs(11), AnyMode,       "Enter the slope of the ADDITION roof or select from the dropdown list"},
    {"LWSlope", 2,   Roofs(11), AnyMode,       "Enter the slope of the MAIN roof or select from the dropdown list"},
    {"LWSlope", 0,   Roofs(13), G::Regular,    "The upper slope cannot be changed for a regular gambrel roof"},
    {"LWSlope", 2,   Roofs(13), G::Regular,    "The lower slope cannot be changed for a regular gambrel roof"},
    {"LWSlope", 0,   Roofs(13), G::NotRegular, "Enter the slope of the upper roof or select from the dropdown list"},
    {"LWSlope", 2,   Roofs(13), G::NotRegular, "Enter the slope of the lower roof or select from the dropdown list"},
    {"LWSlope", 0,   Roofs(4),  AnyMode,       "Enter the slope of the FRONT roof or select from the dropdown list"},
    {"LWSlope", 1,   Roofs(4),  AnyMode,       "Enter the slope of the REAR roof or select from the dropdown list"},
    {"LWSlope", 0,   Roofs(1),  AnyMode,       "Enter the slope of the MAIN roof or select from the dropdown list"},
    {"LWSlope", 2,   Roofs(1),  AnyMode,       "Enter the slope of the HIP END roof or select from the dropdown list"},
    {"LWSlope", Any, Roofs(11, 13, 4, 1), AnyMode, nullptr},
    {"LWSlope", Any, AnyRoof,   AnyMode,       "Enter the slope of the COMMON rezude or select from the dropdown list"},
};

// Keyed by bare control name, so one row serves a whole array: "chkHeel" reaches both chkHeel(0)
// and chkHeel(1). Keep the names unique; ApplyTooltips goes on after a match, and a later row of
// the same name would replace the earlier text.
constexpr Tooltip kTooltips[] = {
    {"cboType",       "Select a rezude or roof type"},
    {"cboSpacing",    "Enter the rezude spacing or select a value from the drop down list."},
    {"FTUpperFascia", "Enter the upper fascia height or select from the dropdown list."},
    {"chkHeel",       "Lock or unlock the heel height dimension"},
    {"chkSeat",       "Lock or unlock the seat cut dimension"},
    {"chkKneewall",   "Check here to include kneewall calculations."},
    {"chkLastCommon", "Check here to layout the main roof jack rezudes from the center of the last common rezude."},
    {"FtKneewall",    "Enter the distance from the outside wall to the face of the knewall."},
    {"FtLastCommon",  "Enter the distance from the corner to the center of the last main roof common rezude."},
    {"Spin",          "Right click on the field to change the increment"},
};
// clang-format on

bool ModeHolds(GambrelMode mode, bool regular, bool custom)
{
    // The two checks arrive as separate flags, so NotRegular is not the same as Custom: with
    // neither item checked a NotRegular row holds and a Custom row does not.
    switch (mode) {
    case G::Regular: return regular;
    case G::Custom: return custom;
    case G::NotRegular: return !regular;
    case G::Any: break;
    }
    return true;
}

// Tests one bit of the row's mask. Roofs(11, 13, 4, 1) is 2048 + 8192 + 16 + 2 = 10258; roof type
// 4 gives the bit 16, which is in it, while roof type 9 gives 512, which is not.
bool RoofHolds(uint32_t roofTypes, int32_t roofType)
{
    if (roofTypes == 0)
        return true;
    // The range is tested before the shift, because shifting a 32-bit value by a negative count or
    // by 32 or more is undefined. A code outside the range matches only rows without a roof
    // restriction.
    return roofType >= 0 && roofType < 32 && (roofTypes & (uint32_t{1} << roofType)) != 0;
}

// The name of a control, without the index of its array ("chkHeel(1)" is "chkHeel").
std::string_view NameOf(const QString& objectName, QByteArray& storage)
{
    // The returned view points into `storage`, so it is good only until the caller's buffer is
    // written again or destroyed.
    storage = objectName.toUtf8();
    std::string_view name(storage.constData(), static_cast<std::size_t>(storage.size()));
    // For "chkHeel(1)" the bracket is found at 7 and seven characters are kept. Without a bracket
    // find gives npos, and substr then returns the whole name.
    return name.substr(0, name.find('('));
}

// An event filter that is also a child of the widget it watches, so Qt deletes it with the widget
// and the callback cannot be run for a widget that is gone.
class MouseMoveWatch final : public QObject {
public:
    MouseMoveWatch(QWidget& widget, std::function<void()> moved) : QObject(&widget), moved_(std::move(moved)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            moved_();
        // False passes the event on, so the widget still handles its own mouse moves.
        return false;
    }

private:
    std::function<void()> moved_;
};

} // namespace

std::span<const HintRow> HintRows()
{
    return kHints;
}

// The table's order decides, so a narrow row must stand before the general one. For FtSpan, index
// 2, roof type 13, the Regular row answers when the regular item is checked and the AnyMode row
// below it otherwise; swapped, the Regular row would not be reached.
const HintRow* FindHint(std::string_view control, int index, int32_t roofType, bool regularChecked,
                        bool customChecked)
{
    for (const HintRow& row : kHints) {
        // The name is compared by content and case. A caller that passes -1 for a control outside
        // an array matches only rows written with kAnyIndex.
        if (control == row.control && (row.index == kAnyIndex || row.index == index) &&
            RoofHolds(row.roofTypes, roofType) && ModeHolds(row.gambrel, regularChecked, customChecked))
            return &row;
    }
    // No row at all, as for "cboDegrees". This differs from a row found with a null hint, such as
    // LWSlope 1 on roof type 13, though ShowHint treats both alike.
    return nullptr;
}

std::span<const Tooltip> Tooltips()
{
    return kTooltips;
}

void ApplyTooltips(QWidget& root)
{
    QByteArray storage;
    // The search goes through all levels below `root` but leaves out `root` itself, and it sees
    // only controls that exist and are named by now. One buffer serves the whole loop, since each
    // name is used up before the next is read.
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const std::string_view name = NameOf(widget->objectName(), storage);
        for (const Tooltip& tip : kTooltips)
            if (name == tip.control)
                widget->setToolTip(QString::fromUtf8(tip.text));
    }
}

void WatchMouseMove(QWidget& widget, std::function<void()> moved)
{
    // Without tracking Qt reports mouse moves only while a button is held down.
    widget.setMouseTracking(true);
    // The widget owns the filter through its parent link. A second call for the same widget adds
    // another filter, and both callbacks then run.
    widget.installEventFilter(new MouseMoveWatch(widget, std::move(moved)));
}

// Reads the roof type and the two gambrel items afresh on every move, so a hint follows a change
// of roof without being told of it. ConnectEvents ties this to the controls' mouse moves.
void InputPanel::ShowHint(std::string_view control, int index)
{
    const document::DocumentState& s = state_;
    const HintRow* row = FindHint(control, index, s.RoofType, s.Checked(document::Mark::mnuGambrelRegular),
                                  s.Checked(document::Mark::mnuGambrelCustom));
    if (row && row->hint)
        window_.SetStatusBarText(row->hint);
}

} // namespace input
