/*
 * Copies one text size and three colours from the document state into a DXF writer.
 */
#include "document/dxf_options.h"

#include "common/kinds.h"
#include "document/document_state.h"
#include "dxfwriter/cdxf.h"

namespace document {

void SetDxfWriterOptions(const DocumentState& state, dxfwriter::CDxf& writer)
{
    // A denominator of 12 selects the imperial size; any other, such as 1000, the metric one.
    const float size = state.SlopeDenominator == 12 ? state.m_DXF_Textsize : state.m_DXF_MetricTextsize;
    writer.TextSize = size;
    // Only for a bay roof does m_BayDerivedField count; 0 there zeroes this size alone.
    writer.DimTextSize = state.RoofType == common::RoofType::Bay && state.m_BayDerivedField == 0 ? 0.0f : size;
    writer.DimArrowSize = size;
    writer.Above = size;
    writer.Below = size;
    writer.Offset = size;
    writer.BlockTextHeight = size;
    writer.DimColor = state.m_DXF_dimcolor;
    writer.LineColor = state.m_DXF_linecolor;
    writer.TextColor = state.m_DXF_textcolor;
}

} // namespace document
