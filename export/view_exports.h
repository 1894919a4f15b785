#pragma once
// The DXF exports of the plan and section views, each writing what its screen view drew
// last into the open DXF file (the command opens and closes it), on the view export frame
// (export/view_export.h). Each reads the window's rezudes itself; a failing statement is
// shown titled with the routine's name and the export goes on.
//
//   ExportHipPlan            DrawHipPlan            hip (and hip end of its own slope), Design
//   ExportOctagonPlan        DrawOctagonPlan        octagon, Design
//   ExportUnequalSpanValley  DrawUnequalSpanValley  unequal span valley, Design
//   ExportSaltbox            DrawSaltbox            dual slope, Design
//   ExportGambrelPreview     DrawGambrelPreview     gambrel, Design
//   ExportBayPlan            DrawBayPlan or         bay, Design (the key diagram while no bay
//                            DrawBayDiagram         value is derived)
//   ExportDutchPlan          DrawDutchPlan          dutch hip, Design
//   ExportBayCenterLedger    DrawBayCenterLedger    bay or dutch hip, Center Ledger
//   ExportHipLayout          DrawHipLayout          hip (and hip end of its own slope), Layout

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportHipPlan(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportOctagonPlan(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportUnequalSpanValley(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportSaltbox(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportGambrelPreview(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportBayPlan(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportDutchPlan(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportBayCenterLedger(document::Document& doc, dxfwriter::CDxf& dxf);
void ExportHipLayout(document::Document& doc, dxfwriter::CDxf& dxf);

} // namespace exporting
