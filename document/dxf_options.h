#pragma once
// The DXF options of the window's state handed to a DXF writer before it writes: the one
// text size of the unit system for every size, the dimension colour, and the line and text
// colours the user chose in the Options dialog.

namespace dxfwriter {
class CDxf;
}

namespace document {

struct DocumentState;

// TextSize, DimTextSize (0 for a bay roof whose dimensions are not complete yet),
// DimArrowSize, Above, Below, Offset and BlockTextHeight (the dimension blocks' texts) take
// m_DXF_Textsize in imperial mode and m_DXF_MetricTextsize in metric mode; DimColor, LineColor and TextColor take
// m_DXF_dimcolor, m_DXF_linecolor and m_DXF_textcolor.
void SetDxfWriterOptions(const DocumentState& state, dxfwriter::CDxf& writer);

} // namespace document
