#include "export/export_octagon_layout.h"

#include <cstdint>
#include <string>

#include "common/error.h"
#include "common/numbers.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "figures/octagon_jacks.h"
#include "figures/plan_marks.h"
#include "export/octagon_values.h"
#include "export/view_export.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportOctagonLayout"};

// Entries of the point table: the centre, the fascia corners 1-4, the wall corners 5-8.
constexpr int kCentre = 0;

// A jack as the screen drew it: from its foot up by its plan length (the pen's end, a
// Single, in drawing units).
LineEnds JackEnds(const ViewExport& e, const figures::JackLine& jack)
{
    const float top = S(double(jack.footY) + jack.dy);
    return {{e.Real(jack.footX), e.Real(jack.footY)}, {e.Real(double(jack.footX) + jack.dx), e.Real(top)}};
}

} // namespace

void ExportOctagonLayout(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;

    // The fascia: the four hips, the three lower sides, the lower halves of the upright sides.
    e.Lines({{kCentre, 1}, {kCentre, 2}, {kCentre, 3}, {kCentre, 4}, {1, 2}, {2, 3}, {3, 4}});
    auto upToCentre = [&](int corner) {
        return [&e, corner] { return LineEnds{e.P(corner), {e.P(corner).x, e.P(kCentre).y}}; };
    };
    e.LineBetween(upToCentre(1));
    e.LineBetween(upToCentre(4));
    // The wall line.
    e.Lines({{5, 6, LineKind::Centre}, {6, 7, LineKind::Centre}, {7, 8, LineKind::Centre}});
    e.LineBetween(upToCentre(5), LineKind::Centre);
    e.LineBetween(upToCentre(8), LineKind::Centre);

    // The jacks, where the screen drew them: the longest one left of the bottom side's middle
    // and n further ones outward, then the same on the right. A spacing that rounds to 0 is
    // reported, and only the longest jacks are drawn.
    figures::OctagonJackLayout jacks;
    const bool laid = e.run([&] {
        CRezude& r = e.R1();
        const document::PointXY p2 = e.Raw(2), p3 = e.Raw(3);
        jacks = figures::LayoutOctagonJacks({r.spacing(), r.Thickness(), r.m_AdjSpanWithOverhang, r.Length2(),
                                             r.CommonDifference()},
                                            {p2.X, p3.X, p2.Y, e.scale});
    });
    if (laid && jacks.count.error)
        e.run([&] { throw common::AppError(jacks.count.error); });
    if (laid) {
        e.WithLineColor([&] { return dxf.DimColor; },
                        [&] {
                            e.LineBetween([&] { return JackEnds(e, jacks.left); });
                            for (const figures::JackLine& jack : jacks.leftJacks)
                                e.LineBetween([&] { return JackEnds(e, jack); });
                            e.LineBetween([&] { return JackEnds(e, jacks.right); });
                            for (const figures::JackLine& jack : jacks.rightJacks)
                                e.LineBetween([&] { return JackEnds(e, jack); });
                        });

        // Each jack's length upright below it, in pairs: left, then right, outward.
        e.WithJustify("R", [&] {
            for (std::size_t k = 0; k < jacks.leftLabels.size() && k < jacks.rightLabels.size(); ++k) {
                const figures::JackLabel& left = jacks.leftLabels[k];
                const figures::JackLabel& right = jacks.rightLabels[k];
                // A jack whose longest edge falls short of the hip is no piece to cut: the
                // screen writes no length for it, nor does the file.
                auto label = [&](const figures::JackLabel& l, float shift) {
                    if (!figures::WritesLabel(l.value))
                        return;
                    e.Label([&] {
                        const float T = e.T();
                        return LabelAt{e.Length(l.value), S(double(e.Real(l.mark)) + shift * T),
                                       S(double(e.P(2).y) - T), dxfwriter::VarNumber(T),
                                       dxfwriter::VarNumber(int16_t{90})};
                    });
                };
                label(left, 0);
                label(right, 1);
            }
        });
    }

    // The lower left side, 4 T below corner 2 (the one dimension the screen drew).
    e.Dimension([&] {
        return DimensionAt{DimKind::Aligned, e.P(1), e.P(2), {e.P(2).x, S(double(e.P(2).y) - 4.0 * e.T())}};
    });

    const bool table = e.TableAt([&] { return LegendOrigin{S(double(e.P(4).x) + 2.0 * e.T()), e.P(kCentre).y}; });

    // The note, written last, right of the centre; the title keeps clear of it.
    const auto note = [&] {
        const float T = e.T();
        return LabelAt{"* jacks are measured along longest edge", S(double(e.P(kCentre).x) + 2.0 * T),
                       S(double(e.P(kCentre).y) + T)};
    };
    try {
        const LabelAt n = note();
        e.WrittenLater(BoundsOf(n.text, n.x, n.y, e.T(), 0, 0));
    } catch (const common::AppError&) {
        // reported where the note is written
    }

    // The title a text size above the screen drawing's top, the size taken in drawing units
    // as the layout has always placed it.
    float titleY = 0;
    if (e.run([&] { titleY = e.Real(double(e.Recording().MaxY()) + e.T()); })) {
        std::string spacing;
        if (e.run([&] { spacing = doc.panel.cboSpacing().Text(); }))
            e.CentredTitle("Octagon Roof - Layout  (" + spacing + " o.c. spacing)", e.P(kCentre).x, titleY,
                           TitleSide::Above);
    }

    if (table)
        OctagonValueRows(e);

    e.Label(note);
}

} // namespace exporting
