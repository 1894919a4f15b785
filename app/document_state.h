#pragma once
// The main window's state: the variables that the views, sheets, exports and commands read
// and write, held in one plain object that the window owns and lends out by reference.
// Every member has the value the window gives it when it is created.
//
// Colours are Longs: a plain &HBBGGRR value, or with the high bit set a system colour whose
// index stands in the low bits (&H80000005 window, &H80000008 window text, &H8000000E
// highlight text, &H80000011 grey text).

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

namespace app {

class MRU;

// System colours as the Longs the settings store keeps.
inline constexpr int32_t kSysWindow = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t kSysWindowText = static_cast<int32_t>(0x80000008u);
inline constexpr int32_t kSysHighlightText = static_cast<int32_t>(0x8000000Eu);
inline constexpr int32_t kSysGrayText = static_cast<int32_t>(0x80000011u);

// One entry of the point table, in drawing units.
struct PointXY {
    float X = 0;
    float Y = 0;
};

struct DocumentState {
    DocumentState();
    ~DocumentState();
    DocumentState(const DocumentState&) = delete;
    DocumentState& operator=(const DocumentState&) = delete;

    // ---- Public variables, in declaration order ------------------------------------------
    int16_t SlopeDenominator = 12;   // 12 imperial, 1000 metric
    int16_t flgLoadingRezude = 0;    // non-zero while a project is loading
    double HIPVAL = 16.970562;       // hip run per common unit run
    double HIPVALFACTOR = 16.970562 / 12;
    int32_t RoofType = 0;
    bool loaded = false;             // start-up is past the window placement
    float pointheight = 0;
    float scalefactor = 0;           // drawing units per length unit: 10 imperial, 1 metric
    int16_t m_linewidth = 1;
    float g_increment = 0;
    float g_metricincrement = 0;
    int32_t m_CtlBackColor = kSysWindow;
    int32_t m_CtlForeColor = kSysWindowText;
    int32_t m_CtlCalcColor = kSysHighlightText;
    int32_t m_BackColor = 0;          // black
    int32_t m_linecolor = 0xFFFFFF;   // white
    int32_t m_dimcolor = 0xFF;        // red
    int32_t m_textcolor = 0xFFFF;     // yellow
    bool m_usesystemcolors = false;
    bool m_printallblack = false;     // set only by the Options dialog; never stored
    bool m_rotatefonts = false;
    float m_DXF_Textsize = 2;
    float m_DXF_MetricTextsize = 50;
    float m_DXF_DimTextsize = 2;
    int32_t m_DXF_backcolor = 0;
    int16_t m_DXF_linecolor = 15;
    int16_t m_DXF_dimcolor = 12;
    int16_t m_DXF_textcolor = 14;
    int32_t HelpTopic = 0;
    // Nothing until a view starts one; the views reset it before each drawing.
    std::optional<dxfwriter::DimPoints> colDimPoints;
    // Created by start-up, released by shut-down; their Calculated events go to the window.
    std::unique_ptr<CRezude> Rezude1;
    std::unique_ptr<CRezude> Rezude2;
    // The hidden feet-inch converter every view and sheet turns lengths into texts with.
    controls::MzrConverter MzrConverter1;

    // ---- Private fields that several routines share ---------------------------------------
    QWidget* m_LastGambrelCheck = nullptr;
    // The drawing objects and the recent-file list: created by start-up, destroyed by
    // shut-down (held by shared_ptr so that this header needs only their names).
    std::shared_ptr<drawing::CDrawFX> m_DrawFX;
    std::shared_ptr<drawing::CTextFX> m_TextFX;
    std::shared_ptr<drawing::CMetaFile> m_MetaFile;
    std::shared_ptr<MRU> m_MRU;
    std::array<PointXY, 51> m_Points{};
    float m_Spacing = 16;
    float m_MetricSpacing = 0;
    int16_t m_BayDerivedField = 0;    // 0 none, 1 projection, 2 face, 3 back, 4 bay angle
    int16_t m_InResize = 0;
    std::string m_FilePath;
    int16_t m_CurrentTab = 0;
    int16_t m_SuppressTabSwitch = 0;
    int32_t m_DrawingWidth = 0;
    std::string m_ProjectName = "Untitled";
    std::string m_SavedFasciaHeight;
    std::string m_SavedFasciaHeight2;
    float m_DimTextSize = 0;
    float m_DimOffset = 0;
    float m_DimAbove = 0;
    float m_DimBelow = 0;
    int32_t m_SavedDimColor = 0;
    int32_t m_PrintLineColor = 0;
    int16_t m_TextAngleSign = 1;
};

} // namespace app
