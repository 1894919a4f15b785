#pragma once
// PrintRezude: the printed sheet of one common (member type 0), shed (3), hip (1), valley (2)
// or unequal-span valley (15 short, 14 long) rezude: the rezude in elevation (its outline,
// birdsmouths and ridge cut as the screen diagram draws them, the dimensions, the angle
// notes, the bold slope label and, for a hip or valley, the bevel sketch), then the page
// header, the title, the rule, the table of values, and the drawing played into the page.
//
// The print command calls it with the canvas turned to the printer and an empty recording
// open (sheets/sheet_page.h). What it leaves in doc.state is what the screen diagram leaves
// (point-table entries 0-8, 10, 14, 27-31, pointheight and the four dimension sizes, the
// angle notes, its dimension records appended to colDimPoints); entry 8 ends as the bevel
// sketch's reference point on a hip or valley sheet. The print command puts all of it back.
//
// Errors: each statement is one step titled "PrintRezude" (shown, then the next one runs);
// a printer failure is shown once and ends the page (sheets::SheetPage).

class CRezude;

namespace document {
struct Document;
}

namespace sheets {

void PrintRezude(document::Document& doc, CRezude& rezude);

} // namespace sheets
