// A view painted from the glyphs kept for its labels and from labels shaped on every paint:
// the same pixels. The hip layout has the most labels, level and turned upright.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>

#include "drawing/painter_dc.h"
#include "tests/support/regular_hip.h"
#include "tests/support/view_fixture.h"
#include "views/draw_hip_layout.h"

namespace {

class ViewPaintTest : public sparvik_test::ViewFixture {
protected:
    // The picture the box holds, rendered again.
    QImage Paint(bool keepShaped)
    {
        drawing::KeepShapedTexts(keepShaped);
        Picture3.SetBackColor(static_cast<uint32_t>(state.m_BackColor));
        const QImage image = Picture3.Snapshot();
        drawing::KeepShapedTexts(true);
        return image;
    }
};

TEST_F(ViewPaintTest, HipLayoutPaintsTheSamePixelsFromKeptGlyphs)
{
    Picture3.resize(1200, 650);
    state.MzrConverter1.SetUnits(controls::FractMezur);
    // A 30' run at 6/12 with a 12" overhang and a 12" spacing: some thirty jacks a side, each
    // with its length, the hip end's upright, the main roof's level.
    sparvik_test::SetRegularHip(*state.Rezude1, panel, 360, 12, 6, 12);
    ShowTab(3);
    views::DrawHipLayout(doc, *state.Rezude1);
    ASSERT_TRUE(prompts.Messages().empty());

    const QImage each = Paint(false);
    const QImage kept = Paint(true);
    const QImage again = Paint(true);
    ASSERT_EQ(each.size(), kept.size());
    EXPECT_TRUE(each == kept);
    EXPECT_TRUE(each == again);
    // The view drew something besides its background.
    QImage blank(each.size(), each.format());
    blank.fill(each.pixel(0, 0));
    EXPECT_FALSE(each == blank);
}

} // namespace
