#pragma once
// What the four bay sheets (PrintBayDiagram, PrintBayPlan, PrintBayRezude,
// PrintBayCenterLedger) do alike around their drawings, besides the sheet page and its frame
// steps (sheets/sheet_page.h, sheets/sheet_frame.h).

#include <cstdint>

#include "document/step_runner.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"

namespace document {
class PanelFields;
struct DocumentState;
} // namespace document

namespace sheets::bay {

// The outline pen of the plan and rezude sheets: the printer line weight scaled as the last
// screen drawing was to the page, CLng(3 / (ScaleWidth / m_DrawingWidth) x weight), halves to
// even; a screen drawing of no width gives 0.
int16_t ScaledOutlineWidth(double scaleWidth, double drawingWidth, int lineWeight);

// The outline pen's width: scaled (the plan and rezude sheets) or the printer line weight as
// it is (the key diagram and the centre ledger).
enum class OutlineWidth : int8_t { Scaled, LineWeight };

// Sets the outline pen (its width, then absolute entry); gives the width.
int16_t SetOutlinePen(SheetPage& page, OutlineWidth width);

// The sizes of dimensions and labels, times pointheight.
inline constexpr SizeFactors kSheetSizes{.text = 240, .offset = 120, .above = 160};
inline constexpr SizeFactors kKeyDiagramSizes{.text = 240, .offset = 240, .above = 160, .below = 240};

// Two moves in absolute entry that widen the recorded bounds by `right` and `above`, then by
// `left` and `below`, each pair of bounds read just before its move.
void Margins(document::DocumentState& state, document::StepRunner& run, float left, float below, float right,
             float above);

// The first column of a table: on a bay roof (5) the four bay fields as they show
// ("BayAngle = " with "º"), on a dutch hip (8) its main and dutch runs; nothing on another
// roof.
TableColumn FirstColumn(document::PanelFields& panel, int32_t roofType);

// The lumber column at numerator / denominator of the width: on a bay roof "Bay Common",
// "Bay Hip", "Bay Ledger"; on a dutch hip `dutchCommon` ("Dutch Common = " or "Common = "),
// "Dutch Hip" and "Dutch Ledger" (or "Dutch Ledger = No Ledger" when it has none); then
// "Fascia" unless the tails are cut square, on any roof or only on those two.
TableColumn LumberColumn(SheetPage& page, int32_t roofType, int numerator, int denominator, const char* dutchCommon,
                         bool fasciaOnAnyRoof);

} // namespace sheets::bay
