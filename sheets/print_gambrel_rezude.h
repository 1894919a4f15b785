#pragma once
// PrintGambrelRezude: the printed sheet of a gambrel rezude, on the "Gambrel Bottom" tab
// (Rezude1, member type 19, title "Gambrel Bottom Rezude") or the "Gambrel Top" tab (Rezude2,
// type 20, "Gambrel Top Rezude"): the diagram the screen draws (figures/gambrel_rezude.h and
// gambrel_dimensions.h), the top rezude with half the printer line weight (halves to even),
// the bottom rezude with all of it, no text colour of its own; the page's header, title and
// table of values. Another member type prints an empty title and no rows.
//
// The table reads the fields of both rezudes whatever rezude is printed: slopes, upper and
// lower span (FtSpan(2), FtSpan(0)), the overhang (bottom), the heights (FtRidge(0) upper,
// FtRidge(1) lower), heel and seat (bottom), the cut angles the notes wrote (m_AngleText1;
// m_AngleText2 on the top rezude only with "Purlins"), the upper fascia height ("Custom
// Gambrel" with "Wall Supported (Raised)"), and the lumber. The bottom rezude's second
// column can hold six rows, so the title stands 1728 twips above the bottom edge (not
// 1440), where all six still print on the page.

#include "document/document.h"

class CRezude;

namespace sheets {

class SheetPage;

void PrintGambrelRezude(document::Document& doc, CRezude& rezude);

// The sheet's recording up to the slope title, with the page's dimension colour given back
// (not closed), on the page's canvas.
void RecordGambrelRezude(SheetPage& page, CRezude& rezude);

} // namespace sheets
