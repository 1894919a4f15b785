// The Calculated handler of the first rezude redraws the rezude diagram through its row of
// the redraw table: DrawRezude on the Design tab and on the rezude tab of a common gable, a
// valley and a common shed.
#include <gtest/gtest.h>

#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/roof/roof_fixture.h"

namespace {

class Redraw : public roof_test::RoofFixture {};

TEST_F(Redraw, FirstRezudeCalculatedDrawsTheRezudeDiagram)
{
    for (int roof : {0, 2, 3}) {
        for (int tab : {0, 1}) {
            SCOPED_TRACE("roof " + std::to_string(roof) + " tab " + std::to_string(tab));
            state.RoofType = roof;
            state.Rezude1->RezudeType(roof);
            ShowTab(tab);
            state.colDimPoints.reset();
            state.m_AngleText1.clear();
            state.Rezude1->Calculate();
            // Outline, dimensions and notes of this rezude, played into the tab's box.
            ASSERT_TRUE(state.colDimPoints.has_value());
            EXPECT_EQ(state.colDimPoints->size() % 37, 0u);
            EXPECT_GE(state.colDimPoints->size(), 37u * 6);
            EXPECT_FALSE(state.m_AngleText1.empty());
            EXPECT_FLOAT_EQ(state.m_Points[0].Y, state.Rezude1->m_RiseWithOverhang * 10);
            EXPECT_TRUE((tab == 0 ? Picture1 : Picture3).HasPicture());
            EXPECT_TRUE(prompts.Messages().empty());
        }
    }
}

} // namespace
