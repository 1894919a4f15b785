#pragma once
// The printed sheets of the bay roof (RoofType 5) and of the dutch hip roof (8), each one page
// on the sheet page (sheets/sheet_page.h) with the print command's set-up:
//
// - PrintBayDiagram: the key diagram "Bay Dimensions" while no bay value is derived: the
//   sample bay of the Design view with its field-name dimensions and "Angle", no table.
// - PrintBayPlan: "Bay Plan View & Front View": the plan from the bay fields and the front
//   view from Rezude1 above it (two text heights of the printer apart), the plan's
//   dimensions and bay angle; the bay fields, the common's slope, overhang, heel and seat,
//   and the lumber in three columns. Nothing is printed, and the user is told why, while a
//   bay field is 0.
// - PrintBayRezude: one bay or dutch member in elevation (sheets/bay_rezude_paper.h), its
//   dimensions, angle notes and slope label, and for a hip or ledger the sketch of its end
//   cuts; titled by roof and member type ("Bay Common Rezude", "Bay Hip Rezude", "Bay
//   Ledger Rezude", "Dutch Common Rezude", "Dutch Hip Rezude"; no title for another pair);
//   four columns: the bay fields or the dutch runs, the common's values, then the member's.
// - PrintBayCenterLedger: "Bay Center Ledger" or "Dutch Hip Center Ledger" (no title for
//   another roof type): the centre ledger with its length and height, three columns.
//
// The outline pen follows the printer line weight: scaled by the last screen drawing's width
// on the plan and rezude sheets, as it is on the other two. The dimension sizes come from the
// page scale (120/160/160/240 x pointheight; the key diagram 240/160/240/240).
//
// What they leave in doc.state (point-table entries, pointheight, the dimension sizes, the
// angle notes, their dimension records appended to colDimPoints) the print command puts
// back; the rezude's plumb cuts are never changed. In metric mode every one of them puts the
// converter's unit marks away after the page (the header puts them on).
//
// Errors: each statement is one step titled with the sheet's name (shown, then the next one
// runs); the user's dimension colour comes back once, after the drawing (sheets/sheet_page.h).

class CRezude;

namespace document {
struct Document;
}

namespace sheets {

class SheetPage;

void PrintBayDiagram(document::Document& doc);
void PrintBayPlan(document::Document& doc, CRezude& rezude);
void PrintBayRezude(document::Document& doc, CRezude& rezude);
void PrintBayCenterLedger(document::Document& doc, CRezude& rezude);

// Each sheet's recording, from the outline pen to its last label, on the page's canvas (so
// a test reads it before the page deletes it). RecordBayRezude gives the seat's length that
// its drawing took (drawing units), which the hip's and ledger's tables print.
void RecordBayDiagram(SheetPage& page);
void RecordBayPlan(SheetPage& page, CRezude& rezude);
float RecordBayRezude(SheetPage& page, CRezude& rezude);
void RecordBayCenterLedger(SheetPage& page, CRezude& rezude);

} // namespace sheets
