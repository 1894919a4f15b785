#include "views/draw_gambrel_preview.h"

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/gambrel_section.h"
#include "views/view_frame.h"

namespace views {

namespace {

using common::single::S;

constexpr FrameRow kRow{
    .name = "DrawGambrelPreview",
    .penOrder = PenOrder::ColourWidthMode,
    .sizes = {.offset = Times(240), .above = Times(160), .below = kSameAsAbove, .text = kSameAsOffset},
    .textAlign = 14,
    .clearAtClose = Box::Picture1,
};

// The four dimensions: the joint's height over the seat level and the ridge's over the
// joint, both left of the section; the overall width under the eaves; the width between the
// joints above the ridge. The heel foot P12 is taken from its copy P32 (Dimension2 writes
// entry 12 itself).
void Dimensions(ViewRun& v)
{
    document::DocumentState& s = v.state;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    v.run([&] { P(30) = P(10); });
    v.run([&] { P(31) = P(11); });
    v.run([&] { P(32) = P(12); });
    v.run([&] { P(34) = P(14); });

    const float heightText = S(0.8 * double(s.m_DimTextSize));
    v.Dimension(drawing::kDimVertical, 32, 2, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, heightText, 0, 0, 0);
    v.run([&] { P(35) = {P(32).X, P(2).Y}; });
    v.Dimension(drawing::kDimVertical, 35, 3, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, heightText, 0, 0, 0);

    // The width text goes under the dimension line unless the eaves lie more than a text
    // height below the seat level.
    int16_t flipSide = 0;
    if (v.run([&] { flipSide = S(double(P(23).Y) + s.m_DimTextSize) >= P(13).Y ? 1 : 0; }))
        v.Dimension(drawing::kDimHorizontal, 23, 22, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, s.m_DimTextSize, 0,
                    1, flipSide);

    float below = 0;
    if (v.run([&] { below = S(double(S(double(P(3).Y) - P(2).Y)) + s.m_DimBelow); }))
        v.Dimension(drawing::kDimAligned, 2, 5, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0, 0, 1);
}

} // namespace

void DrawGambrelPreview(document::Document& doc, CRezude& bottom, CRezude& top)
{
    figures::WallPlate wall;
    DrawView(doc, kRow,
             {
                 .prepare = [&](ViewRun& v) { v.run([&] { wall = figures::WallPlateOf(v.state); }); },
                 .outline =
                     [&](ViewRun& v) {
                         const figures::GambrelStyle style{
                             .wall = wall,
                             .cut = {.style = 0},
                             .reference = {.style = 2},
                             .tailCopies = true,
                         };
                         figures::GambrelSection(v.state, v.run, bottom, top, style);
                     },
                 .margin = [&](ViewRun& v) { figures::GambrelSectionMargin(v.state, v.run, bottom); },
                 .annotations = Dimensions,
             });
}

} // namespace views
