#pragma once
// What the rezude diagram tests share: the worked common rezude of the examples, sentinels
// in the point table, the records of colDimPoints and the texts of the recording read back.
//
// The worked common (imperial, sf 10, SD 12): a 144" run of 2x6 (5.5 deep) at 8/12 with a
// 12" overhang and a 1.5" ridge board, heel locked at 3, fascia cut 4. Worked by hand:
// AdjSpan 143.25 (144 less half the ridge), m_Rise 95.5, m_AdjSpanWithOverhang 155.25,
// m_RiseWithOverhang 103.5, PlumbCut 5.5 / cos(atan(8/12)) = 6.6101773, Seat (PlumbCut - 3)
// x 12/8 = 5.415266. A kneewall rises 8/12 of its distance.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/gdi.h"
#include "drawing/wmf.h"
#include "engine/rezude.h"
#include "tests/drawing/wmf_records.h"
#include "tests/views/recording_reader.h"
#include "tests/support/view_fixture.h"

namespace rezude_view_test {

// A value no drawing writes.
inline constexpr float kSentinel = -7777.25f;

using recording_reader::RecordedTexts;
using recording_reader::Text;

// The level texts of the recording whose boxes overlap, "a / b" a pair, one a line; "" when
// none do. A box is the text's measured width (in its font, set on `text` for the measuring)
// by its font height, placed by its alignment (the base line a fifth up from the bottom).
// Turned texts are left out.
inline std::string OverlappingLevelTexts(const drawing::CMetaFile& meta, drawing::CTextFX& text)
{
    struct Box {
        std::string text;
        double left, right, bottom, top;
    };
    std::vector<Box> boxes;
    for (const Text& x : RecordedTexts(meta)) {
        if (x.escapement != 0)
            continue;
        text.SetFontBold(x.weight > 400);
        text.SetFontHeight(std::abs(x.height));
        const double w = meta.TextWidth(x.text), h = std::abs(x.height);
        Box b{x.text, double(x.x), double(x.x), double(x.y), double(x.y)};
        switch (x.align & 6) {
        case 0: b.right += w; break;
        case 2: b.left -= w; break;
        default: b.left -= w / 2; b.right += w / 2; break;
        }
        switch (x.align & 24) {
        case 0: b.bottom -= h; break; // top
        case 8: b.top += h; break;    // bottom
        default: b.top += 0.8 * h; b.bottom -= 0.2 * h; break;
        }
        boxes.push_back(b);
    }
    std::string out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (a.left < b.right - 1 && b.left < a.right - 1 && a.bottom < b.top - 1 && b.bottom < a.top - 1)
                out += a.text + " / " + b.text + "\n";
        }
    return out;
}

// The worked common, calculated by the engine and then pinned to the worked figures.
inline void WorkedCommon(CRezude& r, float kneewall = 0)
{
    r.RezudeType(0);
    r.Span(144);
    r.Slope(8);
    r.degrees(33.69007f);
    r.Overhang(12);
    r.Thickness(1.5f);
    r.Depth(5.5f);
    r.HipValThickness(1.5f);
    r.HipValDepth(5.5f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(5.5f);
    r.Kneewall(kneewall);
    r.HeelLocked(true);
    r.SeatLocked(false);
    r.Heel(3);
    r.Calculate();
    r.AdjSpan(143.25f);
    r.m_Rise = 95.5f;
    r.m_AdjSpanWithOverhang = 155.25f;
    r.m_RiseWithOverhang = 103.5f;
    r.PlumbCut(6.6101773f);
    r.Heel(3);
    r.CommonHeel(3);
    r.Seat(5.415266f);
    r.m_FasciaCut = 4;
}

inline void NearRel(float actual, double expected, const std::string& what, double rel = 1e-5)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

// A picture box that reports no outer size: the fit ratio of the frame, |width x drawing
// height| over |height x drawing width| with each product counted as 1 when it is 0, comes
// out exactly 1 whatever is drawn. It counts the times it is cleared.
class EvenRatioBox : public platform::PictureBox {
public:
    float Width() const override { return 0; }
    float Height() const override { return 0; }
    void Cls() override
    {
        ++cleared;
        platform::PictureBox::Cls();
    }
    int cleared = 0;
};

class RezudeViewTest : public sparvik_test::ViewFixture {
protected:
    RezudeViewTest()
    {
        state.RoofType = 0;
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(5);
        WorkedCommon(R());
    }

    CRezude& R() { return *state.Rezude1; }

    void FillSentinels()
    {
        for (document::PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
    }
    bool Untouched(int n) const { return state.m_Points[n].X == kSentinel && state.m_Points[n].Y == kSentinel; }

    void ExpectPoint(int n, double x, double y, double rel = 1e-5)
    {
        NearRel(state.m_Points[n].X, x, "P" + std::to_string(n) + ".X", rel);
        NearRel(state.m_Points[n].Y, y, "P" + std::to_string(n) + ".Y", rel);
    }

    // The dimension records drawn (37 items each).
    std::size_t Records() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
    const dxfwriter::DimPoints& Items() const { return *state.colDimPoints; }
    // The text of record i: the measured length in decimal inches.
    double Measured(std::size_t i) const
    {
        return common::LeadingNumber(Items().at(i * dxfwriter::kDimRecordItems + 34).Text());
    }
    // Segment `seg` (0 to 7) of record i: x1, y1, x2, y2 in real lengths.
    double SegmentValue(std::size_t i, int seg, int which) const
    {
        return Items().at(i * dxfwriter::kDimRecordItems + std::size_t(seg) * 4 + std::size_t(which)).Number();
    }

    std::vector<std::string> MessageTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& m : prompts.Messages())
            titles.push_back(m.title + ": " + m.text);
        return titles;
    }
};

} // namespace rezude_view_test
