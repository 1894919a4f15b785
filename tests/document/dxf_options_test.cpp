// The DXF options of the state handed to a writer: one size for all six sizes by unit
// system, no dimension text for an unfinished bay, and the three colour numbers the user chose.
#include <gtest/gtest.h>

#include "document/document_state.h"
#include "document/dxf_options.h"
#include "dxfwriter/cdxf.h"

namespace {

TEST(DxfWriterOptions, SizesAndColoursFromTheState)
{
    struct Case {
        int16_t denominator;
        int32_t roofType;
        int16_t bayDerivedField;
        float size;
        float dimTextSize;
    };
    const Case cases[] = {
        {12, 0, 0, 4.0f, 4.0f},      // imperial: the imperial size
        {1000, 0, 0, 75.0f, 75.0f},  // metric: the metric size
        {12, 5, 0, 4.0f, 0.0f},      // a bay whose dimensions are not complete
        {12, 5, 2, 4.0f, 4.0f},      // a bay with a derived dimension
    };
    for (const Case& c : cases) {
        document::DocumentState state;
        state.SlopeDenominator = c.denominator;
        state.RoofType = c.roofType;
        state.m_BayDerivedField = c.bayDerivedField;
        state.m_DXF_Textsize = 4;
        state.m_DXF_MetricTextsize = 75;
        state.m_DXF_DimTextsize = 9; // stored, but the one text size drives every size
        state.m_DXF_linecolor = 3;
        state.m_DXF_textcolor = 0;
        state.m_DXF_dimcolor = 5;
        dxfwriter::CDxf writer;
        document::SetDxfWriterOptions(state, writer);
        EXPECT_FLOAT_EQ(writer.TextSize, c.size);
        EXPECT_FLOAT_EQ(writer.DimTextSize, c.dimTextSize);
        EXPECT_FLOAT_EQ(writer.DimArrowSize, c.size);
        EXPECT_FLOAT_EQ(writer.Above, c.size);
        EXPECT_FLOAT_EQ(writer.Below, c.size);
        EXPECT_FLOAT_EQ(writer.Offset, c.size);
        EXPECT_FLOAT_EQ(writer.BlockTextHeight, c.size); // not a fixed 2
        EXPECT_EQ(writer.DimColor, 5);
        EXPECT_EQ(writer.LineColor, 3);
        EXPECT_EQ(writer.TextColor, 0);
    }
}

} // namespace
