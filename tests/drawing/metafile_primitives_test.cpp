// The records of the drawing calls, their playback, the enhanced family, the clipboard, and
// values that must never reach a whole-number conversion.

#include "common/error.h"
#include "drawing/cmetafile.h"
#include "platform/picture_box.h"
#include "wmf_records.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using drawing::CMetaFile;
using drawing::DcFromHandle;
using drawing::DeviceContext;
using drawing::MetafileRecorder;
namespace wmf = drawing::wmf;

namespace {

// The handle must name a live metafile, since its bits are dereferenced without a null check. The
// list keeps the closing record of function 0, so a single drawing call yields two records.
std::vector<testing_wmf::Record> RecordsOf(drawing::Handle hmf)
{
    return testing_wmf::Records(*drawing::GetMetaFileBits(hmf));
}

// These records deal with object slots, not with figures. The playback comparison leaves them out,
// so it still holds if the second recorder numbers or repeats its objects differently.
bool IsObjectRecord(uint16_t f)
{
    return f == wmf::CREATEPENINDIRECT || f == wmf::CREATEBRUSHINDIRECT || f == wmf::CREATEFONTINDIRECT ||
           f == wmf::SELECTOBJECT || f == wmf::DELETEOBJECT;
}

} // namespace

struct RecordCase {
    const char* name;
    std::function<void(DeviceContext&)> call;
    uint16_t function;
    // Raw 16-bit words in file order, so -1 is expected as 0xFFFF. The points of the polyline and
    // polygon records stand x before y, unlike the two-value records.
    std::vector<uint16_t> params;
};

// A table test: each call goes to a recorder of its own and the words it leaves are compared
// exactly. Text shows the packing: "abc" is length 3, then 0x6261 ('a' in the low byte) and
// 0x0063, where a zero byte pads the odd length to a whole word.
TEST(MetafileRecorder, EachCallWritesItsRecord)
{
    // Parameter order of the metafile format: rectangles bottom, right, top, left; points
    // y before x in the two-value records; colours low word first.
    const RecordCase cases[] = {
        {"move", [](DeviceContext& dc) { dc.MoveToEx(7, 8); }, wmf::MOVETO, {8, 7}},
        {"line", [](DeviceContext& dc) { dc.LineTo(-1, 2); }, wmf::LINETO, {2, 0xFFFF}},
        {"ellipse", [](DeviceContext& dc) { dc.Ellipse(1, 2, 3, 4); }, wmf::ELLIPSE, {4, 3, 2, 1}},
        {"rectangle", [](DeviceContext& dc) { dc.Rectangle(1, 2, 3, 4); }, wmf::RECTANGLE, {4, 3, 2, 1}},
        {"round rect", [](DeviceContext& dc) { dc.RoundRect(1, 2, 3, 4, 5, 6); }, wmf::ROUNDRECT, {6, 5, 4, 3, 2, 1}},
        {"arc", [](DeviceContext& dc) { dc.Arc(1, 2, 3, 4, 5, 6, 7, 8); }, wmf::ARC, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"polyline", [](DeviceContext& dc) { dc.Polyline({{1, 2}, {3, 4}}); }, wmf::POLYLINE, {2, 1, 2, 3, 4}},
        {"polygon", [](DeviceContext& dc) { dc.Polygon({{1, 2}, {3, 4}, {5, 6}}); }, wmf::POLYGON, {3, 1, 2, 3, 4, 5, 6}},
        {"polypolygon",
         [](DeviceContext& dc) { dc.PolyPolygon({{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {6, 6}}, {3, 3}); },
         wmf::POLYPOLYGON,
         {2, 3, 3, 0, 0, 1, 0, 1, 1, 5, 5, 6, 5, 6, 6}},
        {"flood fill", [](DeviceContext& dc) { dc.FloodFill(10, 20, 0xABCDEF); }, wmf::FLOODFILL, {0xCDEF, 0x00AB, 20, 10}},
        {"text align", [](DeviceContext& dc) { dc.SetTextAlign(24); }, wmf::SETTEXTALIGN, {24}},
        {"text colour", [](DeviceContext& dc) { dc.SetTextColor(0x123456); }, wmf::SETTEXTCOLOR, {0x3456, 0x0012}},
        {"background mode", [](DeviceContext& dc) { dc.SetBkMode(drawing::TRANSPARENT); }, wmf::SETBKMODE, {1}},
        {"fill mode", [](DeviceContext& dc) { dc.SetPolyFillMode(drawing::WINDING); }, wmf::SETPOLYFILLMODE, {2}},
        {"text, odd length", [](DeviceContext& dc) { dc.TextOut(1, 2, "abc"); }, wmf::TEXTOUT, {3, 0x6261, 0x0063, 2, 1}},
    };
    for (const auto& c : cases) {
        MetafileRecorder dc;
        c.call(dc);
        const auto h = dc.Close();
        const auto recs = RecordsOf(h);
        // The call's own record and the closing one. Stopping here on a wrong count also keeps
        // recs[0] from being read out of an empty list.
        ASSERT_EQ(recs.size(), 2u) << c.name;
        EXPECT_EQ(recs[0].function, c.function) << c.name;
        EXPECT_EQ(recs[0].params, c.params) << c.name;
        drawing::DeleteMetaFile(h);
    }
}

// A round trip: a drawing is recorded, played into a second recorder, and the two lists are
// compared record by record in order. A call that playback drops, reorders or alters shows up as a
// difference.
TEST(MetafileRecorder, PlayingIntoAnotherRecorderGivesTheSameDrawing)
{
    MetafileRecorder first;
    const auto pen = drawing::CreatePen(drawing::PS_DASH, 3, 0x0000FF);
    // The previous pen is kept so that it can be selected back before the new one is deleted; a
    // pen should not be deleted while a context still has it selected.
    const auto old = first.SelectObject(pen);
    first.SetTextAlign(drawing::TA_CENTER | drawing::TA_BOTTOM);
    first.MoveToEx(1, 2);
    first.LineTo(300, -40);
    first.Polyline({{0, 0}, {10, 10}, {20, 0}});
    first.PolyPolygon({{0, 0}, {9, 0}, {9, 9}, {2, 2}, {4, 2}, {4, 4}}, {3, 3});
    first.Ellipse(-5, -5, 5, 5);
    first.Arc(0, 0, 100, 50, 100, 25, 0, 25);
    first.RoundRect(0, 0, 40, 30, 8, 6);
    // Nine bytes, so the padding is exercised too, and the last one lies above 127, which shows
    // that text crosses playback as bytes without being re-encoded.
    first.TextOut(12, 34, "Sparvik \xE9");
    first.SelectObject(old);
    drawing::DeleteObject(pen);
    const auto a = first.Close();

    MetafileRecorder second;
    ASSERT_TRUE(drawing::PlayMetaFile(second, a));
    const auto b = second.Close();
    auto drawingRecords = [](drawing::Handle h) {
        std::vector<testing_wmf::Record> out;
        for (const auto& r : RecordsOf(h))
            if (!IsObjectRecord(r.function))
                out.push_back(r);
        return out;
    };
    const auto ra = drawingRecords(a);
    const auto rb = drawingRecords(b);
    // The loop below indexes rb by the size of ra, so unequal sizes must end the test here.
    ASSERT_EQ(ra.size(), rb.size());
    for (size_t i = 0; i < ra.size(); ++i) {
        EXPECT_EQ(ra[i].function, rb[i].function) << i;
        EXPECT_EQ(ra[i].params, rb[i].params) << i;
    }
    // the pen came across as the same pen record
    bool penSeen = false;
    // Style is word 0 and width word 1; the colour is the double word starting at word 3. The
    // search runs over the unfiltered records, because the comparison above skipped pens.
    for (const auto& r : RecordsOf(b))
        penSeen |= r.function == wmf::CREATEPENINDIRECT && r.params[0] == drawing::PS_DASH && r.params[1] == 3 &&
                   r.D(3) == 0x0000FF;
    EXPECT_TRUE(penSeen);
    drawing::DeleteMetaFile(a);
    drawing::DeleteMetaFile(b);
}

// A slot is taken when an object is first selected, not when it is created: p3 exists from the
// start, yet gets slot 1, which p2 gave up, instead of 2.
TEST(MetafileRecorder, ObjectSlotsAreReusedLowestFirst)
{
    MetafileRecorder dc;
    const auto p1 = drawing::CreatePen(0, 0, 1);
    const auto p2 = drawing::CreatePen(0, 0, 2);
    const auto p3 = drawing::CreatePen(0, 0, 3);
    dc.SelectObject(p1); // slot 0
    dc.SelectObject(p2); // slot 1
    // Selecting p1 again reuses slot 0, and it also means p2 is no longer the current pen when it
    // is deleted.
    dc.SelectObject(p1);
    drawing::DeleteObject(p2); // frees slot 1
    dc.SelectObject(p3);       // takes slot 1 again
    const auto h = dc.Close();
    std::vector<std::pair<uint16_t, uint16_t>> seen; // function, first param
    for (const auto& r : RecordsOf(h))
        if (r.function == wmf::SELECTOBJECT || r.function == wmf::DELETEOBJECT)
            seen.emplace_back(r.function, r.params[0]);
    // No delete records for p1 and p3 appear, as both are still alive when the recording closes.
    EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, uint16_t>>{
                        {wmf::SELECTOBJECT, 0}, {wmf::SELECTOBJECT, 1}, {wmf::SELECTOBJECT, 0},
                        {wmf::DELETEOBJECT, 1}, {wmf::SELECTOBJECT, 1}}));
    // Byte offset 10 holds the highest number of slots in use at once. Three pens were recorded,
    // but never more than two together, so it is 2.
    EXPECT_EQ(testing_wmf::Word(*drawing::GetMetaFileBits(h), 10), 2) << "object table size in the header";
    drawing::DeleteObject(p1);
    drawing::DeleteObject(p3);
    drawing::DeleteMetaFile(h);
}

TEST(MetafileRecorder, TechnologyOfAHandle)
{
    CMetaFile m;
    EXPECT_EQ(drawing::GetDeviceTechnology(m.hdc()), 0) << "no recording";
    m.Cls();
    EXPECT_EQ(drawing::GetDeviceTechnology(m.hdc()), drawing::DT_METAFILE);
    // The reference context answers as a screen even while a recording is open, so code that asks
    // for the technology can tell the two apart.
    EXPECT_EQ(drawing::GetDeviceTechnology(m.ReferenceDC()), drawing::DT_RASDISPLAY);
    const auto hatch = drawing::CreateHatchBrush(drawing::HS_FDIAGONAL, 0x808080);
    EXPECT_EQ(drawing::GetLogBrush(hatch), (drawing::LogBrush{drawing::BS_HATCHED, 0x808080, drawing::HS_FDIAGONAL}));
    drawing::DeleteObject(hatch);
    // A deleted handle may still be asked for its type; 0 means it names no object.
    EXPECT_EQ(drawing::GetObjectType(hatch), 0);
}

// Stock objects are shared: deleting one is refused, the handle stays valid, and asking again
// gives the same handle. An unknown index gives 0.
TEST(MetafileRecorder, StockObjectsCannotBeDeleted)
{
    const auto black = drawing::GetStockObject(drawing::BLACK_PEN);
    EXPECT_NE(black, 0);
    EXPECT_FALSE(drawing::DeleteObject(black));
    EXPECT_EQ(drawing::GetObjectType(black), drawing::OBJ_PEN);
    EXPECT_EQ(drawing::GetStockObject(drawing::BLACK_PEN), black);
    EXPECT_EQ(drawing::GetStockObject(99), 0);
}

TEST(EnhMetaFile, SameCycleWithoutObjectsOrSavedState)
{
    platform::PictureBox box;
    box.resize(200, 100);
    // A negative scale height turns the y axis upwards, which is what makes the window extent
    // below negative in y.
    box.SetScaleHeight(-box.ScaleHeight());
    CMetaFile m;
    m.SetCanvas(&box);
    m.EnhMetaCreate("");
    ASSERT_NE(m.hdc(), 0);
    auto& dc = *DcFromHandle(m.hdc());
    dc.MoveToEx(0, 0);
    dc.LineTo(1000, 500);
    m.DrawFXEvent_BoundsChanged(0, 0, 1000, 500.4f);
    m.EnhMetaClose();
    ASSERT_NE(m.hmf(), 0);
    const auto recs = RecordsOf(m.hmf());
    // Only the two drawn records and the closing 0 may appear. The ordinary recording, by
    // contrast, starts with SAVEDC and ends with RESTOREDC.
    for (const auto& r : recs)
        EXPECT_TRUE(r.function == wmf::MOVETO || r.function == wmf::LINETO || r.function == 0) << r.function;
    // The five arguments differ from the defaults on purpose: the viewport checked below still
    // starts at (0, 0) and fills the box, so none of them moves or shrinks it.
    m.EnhMetaPlay(75, 1, 2, 3, 4);
    const auto& p = m.LastPlayMapping();
    // bounds rounded first: (0, 0)-(1000, 500); y up: extent (1000, 0 - 500), origin (0, 500);
    // the whole inner area of 200 x 100 pixels.
    EXPECT_EQ(p.windowExt, (drawing::Size{1000, -500}));
    EXPECT_EQ(p.windowOrg, (drawing::Point{0, 500}));
    EXPECT_EQ(p.viewportExt, (drawing::Size{200, 100}));
    EXPECT_EQ(p.viewportOrg, (drawing::Point{0, 0}));
    EXPECT_TRUE(box.HasPicture());
    m.EnhMetaDelete();
    EXPECT_EQ(m.hmf(), 0);
    EXPECT_EQ(m.MaxX(), 0);
}

TEST(EnhMetaFile, BoundsWhoseSpanPassesTheLongRangeAreAnOverflow)
{
    // Each bound fits a Long, their difference (4e9) does not: error 6, nothing played.
    platform::PictureBox box;
    box.resize(200, 100);
    CMetaFile m;
    m.SetCanvas(&box);
    m.EnhMetaCreate("");
    m.DrawFXEvent_BoundsChanged(-2e9f, -2e9f, 2e9f, 2e9f);
    m.EnhMetaClose();
    try {
        m.EnhMetaPlay();
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // The overflow must be found before anything is drawn, so the target is left without a
    // picture.
    EXPECT_FALSE(box.HasPicture());
}

TEST(EnhMetaFile, DiskRecordingIsReadBack)
{
    const std::string path = testing::TempDir() + "/enh_test.wmf";
    CMetaFile m;
    m.EnhMetaCreate(path);
    DcFromHandle(m.hdc())->LineTo(5, 6);
    m.EnhMetaClose();
    // A copy, not a reference, so the comparison with the loaded file does not depend on the first
    // canvas's storage.
    const auto written = *drawing::GetMetaFileBits(m.hmf());
    EXPECT_EQ(testing_wmf::Word(written, 0), 2) << "a disk metafile";
    CMetaFile n;
    ASSERT_NE(n.EnhMetaLoad(path), 0);
    EXPECT_EQ(*drawing::GetMetaFileBits(n.hmf()), written);
    // A failed load returns 0 and also lets go of the metafile loaded before, so the canvas ends
    // up empty and does not keep the old drawing.
    EXPECT_EQ(n.EnhMetaLoad(path + ".missing"), 0);
    EXPECT_EQ(n.hmf(), 0);
    std::remove(path.c_str());
}

TEST(CopyToClipBoard, PutsAPlaceableMetafileThere)
{
    platform::PictureBox box;
    box.resize(100, 50);
    CMetaFile m;
    m.SetCanvas(&box);
    EXPECT_FALSE(m.CopyToClipBoard()) << "no picture";
    m.Cls();
    DcFromHandle(m.hdc())->LineTo(10, 10);
    m.MetaClose();
    ASSERT_TRUE(m.CopyToClipBoard());
    // The clipboard owns this object; it must not be deleted here.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray bytes = data->data("image/x-wmf");
    // 22 bytes of placeable header and 18 of the standard header, so anything longer holds at
    // least some record data. The parser expects the standard header first, hence the 22 bytes cut
    // off below.
    ASSERT_GT(bytes.size(), 22 + 18);
    EXPECT_EQ(uint8_t(bytes[0]), 0xD7);
    EXPECT_EQ(uint8_t(bytes[3]), 0x9A);
    // the window is the target's scale size: 1500 x 750 twips
    const std::vector<uint8_t> body(bytes.begin() + 22, bytes.end());
    const auto recs = testing_wmf::Records(body);
    ASSERT_FALSE(recs.empty());
    // The window extent has to come before the drawing records to apply to them. It stores y
    // before x, so the width, 100 pixels x 15 = 1500, is S(1) and the height, 50 x 15 = 750, is
    // S(0).
    EXPECT_EQ(recs[0].function, wmf::SETWINDOWEXT);
    EXPECT_EQ(recs[0].S(1), 1500);
    EXPECT_EQ(recs[0].S(0), 750);
}

TEST(CopyToClipBoard, ATargetAsHighAsTheLongRangeStopsAtTheHeadersEdge)
{
    // A scale height of -2^31 is the one whole number whose size has no 32-bit value; the
    // header's bottom stops at the 16-bit edge like every other coordinate.
    platform::PictureBox box;
    box.resize(100, 100);
    box.SetScaleHeight(-2147483648.0f);
    // -2^31 is a power of two, so a float holds it exactly; this makes sure the box kept it before
    // the copy is judged.
    ASSERT_EQ(box.ScaleHeight(), -2147483648.0f);
    CMetaFile m;
    m.SetCanvas(&box);
    m.Cls();
    DcFromHandle(m.hdc())->LineTo(10, 10);
    m.MetaClose();
    ASSERT_TRUE(m.CopyToClipBoard());
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data("image/x-wmf");
    ASSERT_GT(bytes.size(), 22);
    // Bottom is the last of the four 16-bit edges, at bytes 12 and 13, low byte first. 2^31 is
    // held at 32767 and does not wrap round to a negative number.
    EXPECT_EQ(uint8_t(bytes[12]) | (uint8_t(bytes[13]) << 8), 0x7FFF);
}

TEST(NonFiniteValues, NeverReachAWholeNumberConversion)
{
    platform::PictureBox box;
    box.resize(100, 100);
    // The target matters for the angle checks below: without one, SetTextAngle leaves the
    // escapement alone and they would prove nothing.
    box.SetScaleHeight(-1500);
    CMetaFile m;
    m.SetCanvas(&box);
    m.Cls();
    // The infinity is taken into the bounds as it is; it is refused only later, where whole
    // numbers are needed.
    m.SetCurrentX(std::numeric_limits<float>::infinity());
    m.DrawFXEvent_BoundsChanged(std::numeric_limits<float>::quiet_NaN(), 0, 10, 10);
    m.MetaClose();
    // the infinite bound makes the window extent overflow: the error reaches the caller
    try {
        m.MetaPlay();
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    float ratio = 0;
    // Here the unusable bounds give a plain 0, where MetaPlay throws.
    EXPECT_EQ(m.CalcPointSize(ratio), 0);
    m.SetTextAngle(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(m.FontRecord().escapement, 0);
    // Escapement counts tenths of a degree, so 3e9 degrees would be 3e10, far past 32 bits. The
    // number is finite, so a check for NaN and infinity alone would let it through.
    m.SetTextAngle(3e9f);
    EXPECT_EQ(m.FontRecord().escapement, 0);
    // Saving reports the same bounds by returning false, not by an error.
    EXPECT_FALSE(m.MetaSave(testing::TempDir() + "/never.wmf", 0, 0, 0, 1, 1));
    EXPECT_THROW(m.MetaPlay(std::numeric_limits<double>::quiet_NaN()), common::AppError);
}
