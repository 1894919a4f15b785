/*
 * Gives the shared gambrel rows as closures that work out their text only when the table asks for
 * it. Whatever picks a label is read at once, as a step of the page's run, while the numbers are
 * read later through references. The page's document and both rezudes must therefore outlive the
 * returned rows.
 */
#include "sheets/gambrel_rows.h"

#include <optional>
#include <string>

#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "figures/cut_faults.h"
#include "sheets/sheet_page.h"

namespace sheets {

namespace {

RowText Fixed(const char* text)
{
    // Only the pointer is kept, so the text must be a literal or otherwise outlive the row.
    return [text] { return std::string(text); };
}

} // namespace

std::vector<RowText> GambrelSlopeRows(SheetPage& page, const CRezude& bottom, const CRezude& top)
{
    document::DocumentState& s = page.state;
    if (page.run.Condition([&] { return s.Checked(document::Mark::mnuGambrelRegular); })) {
        // The fixed figures are tangents: tan 22.5 is 0.414214, times 12 gives 4.970563; tan 67.5
        // is 2.414214, times 12 gives 28.970563.
        if (page.run.Condition([&] { return s.SlopeDenominator == 12; }))
            return {Fixed("Upper Slope = 4.970563/12 (5/12)(22.5\xC2\xBA)"),
                    Fixed("Lower Slope = 28.970563/12 (29/12)(67.5\xC2\xBA)")};
        return {Fixed("Upper Slope = 414/1000 (22.5\xC2\xBA)"), Fixed("Lower Slope = 2414/1000 (67.5\xC2\xBA)")};
    }
    return {Row("Upper Slope = ", [&top] { return SlopeText(top.Pitch(), top.degrees()); }),
            Row("Lower Slope = ", [&bottom] { return SlopeText(bottom.Pitch(), bottom.degrees()); })};
}

RowText GambrelRidgeRow(SheetPage& page)
{
    document::PanelFields& panel = page.doc.panel;
    const bool purlins = page.run.Condition([&] { return page.state.Checked(document::Mark::mnuGambrelPurlins); });
    return Row(purlins ? "Ridge/Purlins = " : "Ridge = ", [&panel] { return LumberText(panel.LWRidge()); });
}

RowText GambrelSeatRow(SheetPage& page)
{
    // The closure refers to the document, not the page, and a reason from CutWhy takes the place
    // of the seat.
    return Row("Seat = ", [&doc = page.doc] {
        if (const std::optional<std::string> why = figures::CutWhy(doc, 1, figures::CutMember::Common, true))
            return *why;
        return doc.panel.FtSeat(0).Text();
    });
}

} // namespace sheets
