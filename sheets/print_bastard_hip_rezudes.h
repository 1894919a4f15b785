#pragma once
// PrintBastardHipRezudes: the printed sheet of one rezude of a hip roof whose hip end has a
// slope of its own: the main roof's common (member type 0, tab "Common"), the hip-end common
// (17, "Hip End Common") or the bastard hip (16, "Hip Rezude"). The rezude in elevation as
// the screen diagram draws it (outline and entries 0-8, the dimensions, the ridge note, the
// tail note of a square-cut hip-end common or hip, the bold slope label) in the paper's pens,
// on a rezude tab the bastard hip's bevel sketch with its four notes where its table sets it
// out (below the drawing when it is relatively wider than the page, else left of it), then
// the page: header, the title 1728 twips above the bottom edge, the rule, one table of four
// columns for all three members, and the drawing played into the box from 500 twips below
// the top edge down to the title.
//
// The print command calls it with the canvas turned to the printer and an empty recording
// open (sheets/sheet_page.h). What it leaves in doc.state is what the screen diagram leaves
// (entries 0-8, 10, 14, 18-26 after a bastard hip's sketch, pointheight and the dimension
// sizes, the angle notes, its dimension records appended to colDimPoints); the print command
// puts it back.
//
// Errors: each statement is one step titled "PrintBastardHipRezudes": the error is shown and
// the next step runs. m_dimcolor keeps the page's colour through a failure and goes back to
// m_SavedDimColor once, after the sketch, so a black page stays black. A coordinate that is not finite (a
// zero slope or depth) fails its step instead of being drawn. A printer failure is shown once
// and ends the page.

class CRezude;

namespace document {
struct Document;
}

namespace sheets {

void PrintBastardHipRezudes(document::Document& doc, CRezude& rezude);

} // namespace sheets
