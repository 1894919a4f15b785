#pragma once
// PrintOctagonRezude: the printed sheet of the octagon hip (member type 9, tab "Octagon Hip")
// or the longest jack (18, tab "Longest Jack"). The rezude in elevation as the screen diagram
// draws it (outline and entries 0-8, the dimensions, the ridge note, the hip's square tail
// note, the bold slope label) in the paper's pens, the bevel end view of the stock with its
// "67.5º bevel" and "22.5º bevel" labels where its table sets it out (below the drawing when
// it is relatively wider than the page, else left of it), then the page: header, the title
// an inch above the bottom edge ("Octagon Hip Rezude", "Octagon - Longest Jack Rezude" by
// Rezude1's member type), the rule, the table of three columns (the rezude spacing in inches
// and fractions), the drawing played above the title; the job is ended before the recording
// is deleted.
//
// The print command calls it with the canvas turned to the printer and an empty recording
// open (sheets/sheet_page.h). What it leaves in doc.state is what the screen diagram leaves
// (entries 0-8, 10, 14, 18-26, pointheight and the dimension sizes, the angle notes, its
// dimension records appended to colDimPoints), but for the jack's end view below the drawing
// entry 26 ends at the end of its second dotted mark; the print command puts it back.
//
// Errors: each statement is one step titled "PrintOctagonRezude": the error is shown and the
// next step runs. m_dimcolor keeps the page's colour through a failure and goes back to
// m_SavedDimColor once, after the end view, so a black page stays black. A coordinate that is not
// finite (a zero slope or depth) fails its step instead of being drawn. A printer failure is
// shown once and ends the page.

class CRezude;

namespace document {
struct Document;
}

namespace sheets {

void PrintOctagonRezude(document::Document& doc, CRezude& rezude);

} // namespace sheets
