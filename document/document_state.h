#pragma once
// The main window's state: the variables that the views, sheets, exports, solvers and
// commands read and write, held in one plain object that the window owns and lends out by
// reference. Every member has the value the window gives it when it is created.
//
// Colours are Longs: a plain &HBBGGRR value, or with the high bit set a system colour whose
// index stands in the low bits (&H80000005 window, &H80000008 window text, &H8000000E
// highlight text, &H80000011 grey text).
//
// The options that the menus carry as check marks live here too (`marks`): the window's
// menu items, their popup twins and the toolbar's cut buttons only show them. Read them with
// Checked(Mark::mnuSettingsSquareCut) and so on; a command changes them with SetChecked and
// the window shows the change.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "controls/core/mzr_converter.h"
#include "dxfwriter/dim_points.h"
#include "engine/rezude.h"

class QWidget;

namespace drawing {
class CMetaFile;
class CDrawFX;
class CTextFX;
} // namespace drawing

namespace platform {
class PictureBox;
}

namespace document {

class WindowSide;

// System colours as the Longs the settings store keeps.
inline constexpr int32_t kSysWindow = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t kSysWindowText = static_cast<int32_t>(0x80000008u);
inline constexpr int32_t kSysHighlightText = static_cast<int32_t>(0x8000000Eu);
inline constexpr int32_t kSysGrayText = static_cast<int32_t>(0x80000011u);

// Entries of the point table: 0 to 50.
inline constexpr std::size_t kPointTableSize = 51;

// One entry of the point table, in drawing units.
struct PointXY {
    float X = 0;
    float Y = 0;
};

// ---- Options held by menu check marks ---------------------------------------------------------

// One choice of a group of items that exclude one another; None when code has unchecked
// every item of the group (a project file or a command can leave a group so).
enum class FasciaCut : int8_t { None, Plumb, Square, Level };
enum class HipLayout : int8_t { None, Center, Corners, CornersFlush };
enum class GambrelSupport : int8_t { None, Purlins, WallSupport, WallSupportRaised };

// Each menu item whose check mark holds an option, by its name (item arrays by name and
// index). The popup twins and the toolbar's cut buttons show the same mark as their item:
// mnuPopUp1PlumbCut, mnuPopUp2PlumbCut and "Plumb" that of mnuSettingsPlumbCut, and so on.
enum class Mark : int8_t {
    mnuSettingsHeelLocked,       // the heel lock box of the current input tab
    mnuSettingsSeatLocked,       // the seat lock box of the current input tab
    mnuSettingsPlumbCut,         // fascia cut of the rezude tails (exclusive group of three)
    mnuSettingsSquareCut,
    mnuSettingsLevelCut,
    mnuSettingsRiseOverRun,      // slopes entered and shown as rise over run ...
    mnuSettingsDegrees,          // ... or in degrees (exclusive pair)
    mnuImperial,                 // unit system (exclusive pair)
    mnuMetric,
    mnuViewToolbar,
    mnuViewStatusBar,
    mnuDutchLedger0,             // "Ledger": the dutch hip has a ledger board ...
    mnuDutchLedger1,             // ... "No Ledger" (exclusive pair)
    mnuHipLayoutCenter,          // jack layout origin (exclusive group of three)
    mnuHipLayoutCorners,
    mnuHipLayoutCornersFlush,
    mnuHipLayoutJackMeasurement, // jack lengths include the overhang
    mnuHipLayoutOverhangsEqual,  // bastard hip adjusted to equal overhangs
    mnuGambrelRegular,           // gambrel geometry (exclusive pair)
    mnuGambrelCustom,
    mnuGambrelPurlins,           // support of the upper gambrel roof (exclusive group of three)
    mnuGambrelWallSupport,
    mnuGambrelWallSupportRaised,
    mnuGambrelPlumb,             // fascia cut of the gambrel menu (exclusive group of three)
    mnuGambrelSquare,
    mnuGambrelLevel,
};

// The marks as they stand when the window is created. A pair of items that exclude one
// another is one Boolean (true: the first item is checked); a group of three is a choice.
struct MenuMarks {
    bool heelLocked = false;
    bool seatLocked = false;
    FasciaCut fasciaCut = FasciaCut::Plumb;
    bool riseOverRun = true;
    bool imperial = true;
    bool toolbar = true;
    bool statusBar = true;
    bool dutchLedger = true;
    HipLayout hipLayout = HipLayout::Center;
    bool jackMeasurement = false;
    bool overhangsEqual = false;
    bool gambrelRegular = true;
    GambrelSupport gambrelSupport = GambrelSupport::Purlins;
    FasciaCut gambrelFasciaCut = FasciaCut::Plumb;
};

struct DocumentState {
    DocumentState();
    ~DocumentState();
    DocumentState(const DocumentState&) = delete;
    DocumentState& operator=(const DocumentState&) = delete;

    // ---- Public variables, in declaration order ------------------------------------------
    int16_t SlopeDenominator = 12;   // 12 imperial, 1000 metric
    int16_t flgLoadingRezude = 0;    // 1 while a project is loading, else 0
    double HIPVAL = 16.970562;       // hip run per common unit run
    double HIPVALFACTOR = 16.970562 / 12;
    int32_t RoofType = 0;
    bool loaded = false;             // start-up is past the window placement
    float pointheight = 0;           // CalcPointSize of the current recording
    float scalefactor = 0;           // drawing units per length unit: 10 imperial, 1 metric
    int16_t m_linewidth = 1;         // printer line weight
    float g_increment = 0;           // spin step, imperial
    float g_metricincrement = 0;     // spin step, metric
    int32_t m_CtlBackColor = kSysWindow;
    int32_t m_CtlForeColor = kSysWindowText;
    int32_t m_CtlCalcColor = kSysHighlightText;
    int32_t m_BackColor = 0;          // black
    int32_t m_linecolor = 0xFFFFFF;   // white
    int32_t m_dimcolor = 0xFF;        // red
    int32_t m_textcolor = 0xFFFF;     // yellow
    bool m_usesystemcolors = false;
    bool m_printallblack = false;     // the Options dialog's choice; "PrintAllBlack" in the settings
    bool m_rotatefonts = false;
    float m_DXF_Textsize = 2;
    float m_DXF_MetricTextsize = 50;
    float m_DXF_DimTextsize = 2;
    int32_t m_DXF_backcolor = 0;
    int16_t m_DXF_linecolor = 15;
    int16_t m_DXF_dimcolor = 12;
    int16_t m_DXF_textcolor = 14;
    int32_t HelpTopic = 0;
    // Nothing until a view starts one; the screen views reset it before each drawing, the
    // sheets append to it.
    std::optional<dxfwriter::DimPoints> colDimPoints;
    // Created by start-up, released by shut-down; their Calculated events go to the window.
    std::unique_ptr<CRezude> Rezude1;
    std::unique_ptr<CRezude> Rezude2;
    // The hidden feet-inch converter every view and sheet turns lengths into texts with.
    controls::MzrConverter MzrConverter1;

    // ---- Private fields that several routines share ---------------------------------------
    // The control the gambrel lock boxes hand the focus back to (the lock box clicked last).
    QWidget* m_LastGambrelCheck = nullptr;
    // Set while a gambrel lock box click changes the other four; the inner clicks do nothing.
    bool m_GambrelLockBusy = false;
    // The drawing objects: created by start-up, destroyed by shut-down (held by shared_ptr
    // so that this header needs only their names). m_MetaFile plays into Picture1 (Design
    // tab), Picture3 (every other tab) or the printer.
    std::shared_ptr<drawing::CDrawFX> m_DrawFX;
    std::shared_ptr<drawing::CTextFX> m_TextFX;
    std::shared_ptr<drawing::CMetaFile> m_MetaFile;
    std::array<PointXY, kPointTableSize> m_Points{};
    float m_Spacing = 16;             // rezude spacing, imperial
    float m_MetricSpacing = 0;        // rezude spacing, metric
    int16_t m_BayDerivedField = 0;    // 0 none, 1 projection, 2 face, 3 back, 4 bay angle
    // Why the bay last entered could not be built ("its back, ..., so its hips would cross"),
    // its figures in the fields' format; empty while none stands. Set by the bay solver as it
    // refuses a bay roof, cleared by a bay it carries, the Reset button and a roof-type
    // selection (a load and File > New select one), so the member tabs that show nothing
    // can say why.
    std::string m_BayNotBuilt;
    int16_t m_InResize = 0;
    // Set from the moment the roof-type selection takes a roof type until that roof's
    // calculation is done: the rezudes hold the roof before, or are being worked out for the
    // new one, so no view tab is drawn from them (the layout pass readies the tab's box, the
    // calculation's end draws the tab shown).
    bool m_ChoosingRoofType = false;
    // Set while a unit switch commits the slope lists' first entries: the rezudes hold a roof
    // part old, part the default one (a heel locked in the roof before, in its units), so no
    // cut rule judges those commits; a load judges the project once it is in.
    bool m_SwitchingUnits = false;
    std::string m_FilePath;
    int16_t m_CurrentTab = 0;         // view tab now shown; 0 is Design
    int16_t m_SuppressTabSwitch = 0;
    int32_t m_DrawingWidth = 0;       // width of the last plan, layout, bay or gambrel view
    std::string m_ProjectName = "Untitled";
    std::string m_SavedFasciaHeight;  // LWFascia(0) height kept while square or level cut
    std::string m_SavedFasciaHeight2; // the same for LWFascia(1)
    float m_DimTextSize = 0;          // 240 times pointheight as a rule
    float m_DimOffset = 0;            // 120 times pointheight
    float m_DimAbove = 0;             // 160 times pointheight
    float m_DimBelow = 0;             // equal to m_DimAbove
    int32_t m_SavedDimColor = 0;      // m_dimcolor before printing
    int32_t m_PrintLineColor = 0;     // outline colour on paper
    int16_t m_TextAngleSign = 1;      // -1 while printing with rotated fonts
    // The ridge-end (top, plumb) and tail-end (bottom) cut-angle notes of the last rezude
    // diagram or sheet, each an angle in the "Fixed" format followed by "º". The second is
    // written only where a tail-cut note is drawn; otherwise it keeps the earlier text.
    std::string m_AngleText1;
    std::string m_AngleText2;
    // Three dimension sizes (offset, above, below) per plan view, kept between drawings:
    // 0 to 2 the dutch hip plan, 3 to 5 the hip plan, 6 to 8 the bay plan.
    std::array<float, 9> m_PlanDimSizes{};
    // A run and a slope the gambrel panel keeps for the next roof-type choice; 0 is none.
    float m_SavedSpan = 0;
    float m_SavedSlope = 0;
    // The rear of the dual slope as it stood when another roof type was chosen: Rezude2 is
    // then the other roof's to work out, and the dual slope chosen again gets its rear back
    // from here. None until a dual slope is left; a load starts without one.
    struct DualSlopeRear {
        float heel = 0, seat = 0;
        // Not after a unit switch, which gives the rear the default roof (its locked heel or
        // seat it carries over, as lengths).
        bool ownSlopeAndOverhang = true;
        float slope = 0, degrees = 0;
        std::string degreesText; // cboDegrees(1) as it showed them
        bool degreesEntry = false;
        float overhang = 0;
    };
    std::optional<DualSlopeRear> m_DualSlopeRear;

    // ---- Window properties the routines read -----------------------------------------------
    // Size in points of the window's own font (its design font, which nothing changes);
    // some views and sheets add it to a y coordinate.
    float FontSize = 8.25f;
    // The two drawing boxes, owned by the window: Picture1 beside the input panel shows the
    // Design tab, Picture3 every other tab. Null until the window has them.
    platform::PictureBox* Picture1 = nullptr;
    platform::PictureBox* Picture3 = nullptr;
    // The window's own side (menu items, active window, toolbar boxes); null without a window.
    WindowSide* Window = nullptr;

    // ---- Options held by menu check marks ----------------------------------------------------
    MenuMarks marks;
    // Whether the item is checked.
    bool Checked(Mark item) const;
    // Checks or unchecks the item. Checking one item of an exclusive group unchecks the
    // others; unchecking one of a pair checks its partner; unchecking the chosen item of a
    // group of three leaves none chosen.
    void SetChecked(Mark item, bool checked);
};

// What a project's load can change of the state that the project's keys, applied again, do not
// give back as it was: both rezudes whole (the inputs of roof types the project lacks, and what
// the calculation and the view tab shown worked out), the options the menus mark (another roof
// type's among them), and what the panel's handlers keep here. Kept before a project is applied
// and put back should it be refused part-way; the drawing's own figures follow the view drawn.
struct KeptState {
    std::optional<CRezude> rezude1;
    std::optional<CRezude> rezude2;
    MenuMarks marks;
    float spacing = 0;
    float metricSpacing = 0;
    int16_t bayDerivedField = 0;
    std::string bayNotBuilt;
    std::string savedFasciaHeight;
    std::string savedFasciaHeight2;
    float savedSpan = 0;
    float savedSlope = 0;
    std::optional<DocumentState::DualSlopeRear> dualSlopeRear;
};
KeptState KeepState(const DocumentState& s);
// Puts back what was kept; a rezude keeps the listeners of its Calculated event.
void PutBackState(DocumentState& s, const KeptState& kept);

} // namespace document
