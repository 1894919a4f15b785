// The recording canvas: its cycle, bounds, pen/brush/font state and the records it writes.

#include "common/error.h"
#include "drawing/cmetafile.h"
#include "drawing/font_engine.h"
#include "platform/picture_box.h"
#include "wmf_records.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <limits>
#include <map>

using drawing::CMetaFile;
using drawing::DcFromHandle;
using testing_wmf::Records;
namespace wmf = drawing::wmf;

namespace {

std::vector<testing_wmf::Record> FinishedRecords(CMetaFile& m)
{
    m.MetaClose();
    const auto* bits = drawing::GetMetaFileBits(m.hmf());
    EXPECT_NE(bits, nullptr);
    return bits ? Records(*bits) : std::vector<testing_wmf::Record>{};
}

// The pen colour that a LINETO record draws with: the last pen selected before it.
std::vector<uint32_t> LineColours(const std::vector<testing_wmf::Record>& recs)
{
    std::map<uint16_t, uint32_t> penInSlot;
    uint32_t current = 0xFFFFFFFF;
    std::vector<uint32_t> out;
    std::map<uint16_t, int> kind;
    for (const auto& r : recs) {
        if (r.function == wmf::CREATEPENINDIRECT || r.function == wmf::CREATEBRUSHINDIRECT ||
            r.function == wmf::CREATEFONTINDIRECT) {
            uint16_t slot = 0;
            while (kind.count(slot))
                ++slot;
            kind[slot] = r.function == wmf::CREATEPENINDIRECT ? 1 : 0;
            if (kind[slot] == 1)
                penInSlot[slot] = r.D(3);
        } else if (r.function == wmf::DELETEOBJECT) {
            kind.erase(r.params[0]);
        } else if (r.function == wmf::SELECTOBJECT && kind.count(r.params[0]) && kind[r.params[0]] == 1) {
            current = penInSlot[r.params[0]];
        } else if (r.function == wmf::LINETO) {
            out.push_back(current);
        }
    }
    return out;
}

} // namespace

TEST(MetaFileRecording, ClsOnNewCanvasOpensRecordingWithEmptyBox)
{
    CMetaFile m;
    EXPECT_EQ(m.hdc(), 0);
    EXPECT_EQ(m.hmf(), 0);
    m.Cls();
    EXPECT_NE(m.hdc(), 0);
    ASSERT_NE(DcFromHandle(m.hdc()), nullptr);
    EXPECT_EQ(DcFromHandle(m.hdc())->Technology(), drawing::DT_METAFILE);
    EXPECT_EQ(m.MinX(), 0);
    EXPECT_EQ(m.MinY(), 0);
    EXPECT_EQ(m.MaxX(), 0);
    EXPECT_EQ(m.MaxY(), 0);
}

struct BoundsCase {
    const char* name;
    std::vector<std::array<float, 4>> events;
    float minX, minY, maxX, maxY;
};

TEST(MetaFileRecording, BoundsAlwaysContainTheOrigin)
{
    const BoundsCase cases[] = {
        {"all positive", {{10, 20, 30, 40}, {5, 50, 15, 25}}, 0, 0, 30, 50},
        {"all left and below", {{-10, -20, -30, -40}}, -30, -40, 0, 0},
        {"corners swapped", {{30, 40, 10, 20}}, 0, 0, 30, 40},
        {"mixed", {{-5, 7, 8, -9}}, -5, -9, 8, 7},
        {"equal values change nothing", {{0, 0, 0, 0}}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CMetaFile m;
        m.Cls();
        for (const auto& e : c.events)
            m.DrawFXEvent_BoundsChanged(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(m.MinX(), c.minX) << c.name;
        EXPECT_EQ(m.MinY(), c.minY) << c.name;
        EXPECT_EQ(m.MaxX(), c.maxX) << c.name;
        EXPECT_EQ(m.MaxY(), c.maxY) << c.name;
    }
}

TEST(MetaFileRecording, BoundsSurviveCloseAndGoWithDelete)
{
    CMetaFile m;
    m.Cls();
    m.TextFXEvent_BoundsChanged(-3, 4, 100, 50);
    m.MetaClose();
    EXPECT_EQ(m.hdc(), 0);
    EXPECT_NE(m.hmf(), 0);
    EXPECT_EQ(m.MinX(), -3);
    EXPECT_EQ(m.MaxX(), 100);
    EXPECT_EQ(m.MaxY(), 50);
    m.MetaDelete();
    EXPECT_EQ(m.hmf(), 0);
    EXPECT_EQ(m.MinX(), 0);
    EXPECT_EQ(m.MaxX(), 0);
    EXPECT_EQ(m.MaxY(), 0);
}

TEST(MetaFileRecording, CloseWithoutRecordingDoesNothingAndDeleteOnEmptyOnlyResetsBounds)
{
    CMetaFile m;
    m.MetaClose();
    EXPECT_EQ(m.hmf(), 0);
    m.SetCurrentX(40); // no recording: the value and the box still change
    EXPECT_EQ(m.CurrentX(), 40);
    EXPECT_EQ(m.MaxX(), 40);
    m.MetaDelete();
    EXPECT_EQ(m.MaxX(), 0);
    EXPECT_EQ(m.hdc(), 0);
    EXPECT_EQ(m.hmf(), 0);
}

TEST(MetaFileRecording, SecondCreateFailsAndLeavesTheFirstOpen)
{
    CMetaFile m;
    m.MetaCreate("");
    const int32_t first = m.hdc();
    try {
        m.MetaCreate("");
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), static_cast<int32_t>(0x80040264u));
        EXPECT_EQ(e.source(), "MetaCreate");
        EXPECT_EQ(e.description(), "Metafile dc already exists!");
    }
    EXPECT_EQ(m.hdc(), first);
}

TEST(MetaFileRecording, ErrorsOfTheCanvas)
{
    CMetaFile m;
    struct Case {
        std::function<void()> call;
        int32_t number;
        const char* source;
        const char* description;
    };
    const Case cases[] = {
        {[&] { m.SetCanvas(nullptr); }, 523, "Canvas Set", "Not a valid canvas!"},
        {[&] { m.MetaPlay(); }, 524, "MetaPlay", "No metafile to play!"},
        {[&] { m.EnhMetaPlay(); }, 524, "EnhMetaPlay", "No metafile to play!"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.source << ": no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.source(), c.source);
            EXPECT_EQ(e.description(), c.description);
        }
    }
    m.EnhMetaCreate("");
    try {
        m.EnhMetaCreate("");
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), static_cast<int32_t>(0x80040264u));
        EXPECT_EQ(e.source(), "EnhMetaCreate");
    }
}

TEST(MetaFileRecording, PenSetBeforeClsIsNotAppliedUntilSetAgain)
{
    CMetaFile m;
    m.Cls();
    m.SetForeColor(0x0000FF); // red, applied to the first recording
    m.Cls();
    auto* dc = DcFromHandle(m.hdc());
    dc->MoveToEx(0, 0);
    dc->LineTo(100, 0); // still the initial black pen
    m.SetForeColor(0x0000FF);
    dc->LineTo(100, 100);
    EXPECT_EQ(m.ForeColor(), 0x0000FF);
    EXPECT_EQ(LineColours(FinishedRecords(m)), (std::vector<uint32_t>{0x000000, 0x0000FF}));
}

TEST(MetaFileRecording, ReplacedPenIsDeletedSoHandlesDoNotPileUp)
{
    CMetaFile m;
    m.Cls();
    m.SetForeColor(0x00FF00);
    m.SetDrawWidth(3);
    m.SetDrawStyle(1);
    const auto recs = FinishedRecords(m);
    int creates = 0, deletes = 0;
    uint16_t maxSlot = 0;
    for (const auto& r : recs) {
        creates += r.function == wmf::CREATEPENINDIRECT;
        deletes += r.function == wmf::DELETEOBJECT;
        if (r.function == wmf::SELECTOBJECT)
            maxSlot = std::max(maxSlot, r.params[0]);
    }
    // initial pen, three made by the changes, the default pen put back at the end
    EXPECT_EQ(creates, 5);
    // the first two made pens are replaced, the third is deleted at close
    EXPECT_EQ(deletes, 3);
    EXPECT_LE(maxSlot, 5);
}

TEST(MetaFileRecording, PenRecordCarriesStyleWidthAndColour)
{
    CMetaFile m;
    m.Cls();
    m.SetDrawStyle(2);
    m.SetDrawWidth(7);
    m.SetForeColor(0x123456);
    const auto recs = FinishedRecords(m);
    const testing_wmf::Record* last = nullptr;
    for (const auto& r : recs)
        if (r.function == wmf::CREATEPENINDIRECT && r.D(3) == 0x123456)
            last = &r;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->params[0], 2);
    EXPECT_EQ(last->params[1], 7);
}

TEST(MetaFileRecording, BrushFollowsFillColourAndStyle)
{
    CMetaFile m;
    m.Cls();
    m.SetFillStyle(1);
    m.SetFillColor(0x808080);
    EXPECT_EQ(m.BrushRecord().style, 1);
    EXPECT_EQ(m.BrushRecord().color, 0x808080u);
    const auto recs = FinishedRecords(m);
    bool found = false;
    for (const auto& r : recs)
        found |= r.function == wmf::CREATEBRUSHINDIRECT && r.params[0] == 1 && r.D(1) == 0x808080;
    EXPECT_TRUE(found);
}

TEST(MetaFileRecording, CanvasMembersAnswers)
{
    CMetaFile m;
    EXPECT_EQ(m.TypeofDC(), 5);
    m.SetTypeofDC(1);
    EXPECT_EQ(m.TypeofDC(), 5);
    EXPECT_EQ(m.ScaleX(12.5f, 0, 3), 12.5f);
    EXPECT_EQ(m.ScaleY(-7.25f, 1, 3), -7.25f);
    EXPECT_EQ(m.ScaleWidth(), 0);
    m.SetScaleMode(3);
    EXPECT_EQ(m.ScaleMode(), 0);
    m.SetScaleLeft(10);
    EXPECT_EQ(m.ScaleLeft(), 0);
    EXPECT_EQ(m.ScaleHeight(), -1);
    EXPECT_EQ(m.MapMode(), 7);
    EXPECT_EQ(m.DrawMode(), 13);
    EXPECT_EQ(m.BackColor(), 0xFFFFFF);
}

TEST(MetaFileRecording, FontRecordAtConstructionAndSizeRules)
{
    CMetaFile m;
    EXPECT_EQ(m.FontRecord().FaceName(), "Arial");
    EXPECT_EQ(m.FontRecord().height, -13); // 10 pt x -20 / 15 = -13.33
    EXPECT_EQ(m.FontRecord().weight, 400);
    EXPECT_EQ(m.Fontsize(), 10);
    EXPECT_EQ(m.FontName(), "");

    struct Case {
        int32_t points;
        int32_t height;
    };
    // points x -20 / 15, halves to even: 12 -> -16, 3 -> -4, 9 -> -12, 15 -> -20
    for (const Case c : {Case{12, -16}, Case{3, -4}, Case{9, -12}, Case{15, -20}, Case{0, 0}}) {
        m.SetFontsize(c.points);
        EXPECT_EQ(m.FontHeight(), c.height) << c.points;
    }
    m.SetFontHeight(-20);
    EXPECT_EQ(m.Fontsize(), -15); // height x 15 / 20
    m.SetFontBold(true);
    EXPECT_EQ(m.FontRecord().weight, 700);
    m.SetFontBold(false);
    EXPECT_EQ(m.FontRecord().weight, 400);
    m.SetFontItalic(true);
    m.SetFontUnderline(true);
    m.SetFontStrikethru(true);
    EXPECT_EQ(m.FontRecord().italic, 255);
    EXPECT_EQ(m.FontRecord().underline, 255);
    EXPECT_EQ(m.FontRecord().strikeOut, 255);
}

TEST(MetaFileRecording, ShorterFaceNameEndsAtItsZero)
{
    CMetaFile m;
    m.SetFontName("Fifteen Letters");
    m.SetFontName("Arial");
    EXPECT_EQ(m.FontRecord().FaceName(), "Arial");
    EXPECT_EQ(m.FontName(), "Arial");
    m.SetFontName(std::string(40, 'x'));
    EXPECT_EQ(m.FontRecord().FaceName(), std::string(31, 'x'));
}

TEST(MetaFileRecording, TextAngleTakesItsSignFromTheTarget)
{
    platform::PictureBox box;
    box.resize(100, 100);
    CMetaFile m;
    m.SetTextAngle(30);
    EXPECT_EQ(m.FontRecord().escapement, 0) << "no target: escapement unchanged";
    m.SetCanvas(&box);
    m.SetTextAngle(30);
    EXPECT_EQ(m.FontRecord().escapement, 300);
    box.SetScaleHeight(-box.ScaleHeight());
    m.SetTextAngle(30);
    EXPECT_EQ(m.FontRecord().escapement, -300);
    m.SetTextAngle(0.25f); // -2.5 rounds to even: -2
    EXPECT_EQ(m.FontRecord().escapement, -2);
    m.SetTextAngle(0.75f); // -7.5 -> -8
    EXPECT_EQ(m.FontRecord().escapement, -8);
}

TEST(MetaFileRecording, FontChangeWhileRecordingWritesTheFontRecord)
{
    platform::PictureBox box;
    box.resize(100, 100);
    box.SetScaleHeight(-1500);
    CMetaFile m;
    m.SetCanvas(&box);
    m.Cls();
    m.SetFontName("Times New Roman");
    m.SetTextAngle(45);
    const auto recs = FinishedRecords(m);
    const testing_wmf::Record* font = nullptr;
    for (const auto& r : recs)
        if (r.function == wmf::CREATEFONTINDIRECT && r.S(2) == -450)
            font = &r;
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->params.size(), 25u);
    EXPECT_EQ(font->S(0), -13);
    EXPECT_EQ(font->S(2), -450);
    EXPECT_EQ(font->params[4], 400);
    std::string face;
    for (size_t i = 9; i < 25; ++i) {
        face.push_back(char(font->params[i] & 0xFF));
        face.push_back(char(font->params[i] >> 8));
    }
    EXPECT_EQ(face.substr(0, face.find('\0')), "Times New Roman");
}

TEST(MetaFileRecording, CurrentPositionMovesTheRecordingRoundedHalfEven)
{
    CMetaFile m;
    m.Cls();
    m.SetCurrentX(2.5f);
    m.SetCurrentY(3.5f);
    m.SetCurrentY(-7.5f);
    EXPECT_EQ(m.MinY(), -7.5f);
    EXPECT_EQ(m.MaxY(), 3.5f);
    EXPECT_EQ(m.MaxX(), 2.5f);
    std::vector<std::pair<int, int>> moves;
    for (const auto& r : FinishedRecords(m))
        if (r.function == wmf::MOVETO)
            moves.emplace_back(r.S(1), r.S(0));
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{2, 0}, {2, 4}, {2, -8}}));
}

TEST(MetaFileRecording, NonFiniteOrHugePositionNeverReachesTheRecord)
{
    CMetaFile m;
    m.Cls();
    m.SetCurrentX(std::numeric_limits<float>::quiet_NaN());
    m.SetCurrentX(std::numeric_limits<float>::infinity());
    m.SetCurrentX(1e30f);
    EXPECT_EQ(m.MaxX(), std::numeric_limits<float>::infinity());
    for (const auto& r : FinishedRecords(m))
        EXPECT_NE(r.function, wmf::MOVETO);
}

// A drawing beyond the 16-bit coordinates of a metafile is recorded at a whole fraction of
// its size, the smallest that fits: here 40000 needs a half. Every coordinate and size is
// halved, rounded half to even (3 -> 2 at 1.5); a size other than 0 stays at least 1 (a font
// height of 0 would be the default size). Angles, weights and counts stay.
TEST(MetaFileRecording, CoordinatesBeyondSixteenBitsScaleTheWholeRecording)
{
    CMetaFile m;
    m.Cls();
    m.SetDrawWidth(6);
    m.SetFontHeight(-1);
    m.SetTextAngle(0);
    auto* dc = DcFromHandle(m.hdc());
    dc->MoveToEx(100, 3);
    dc->LineTo(40000, -40000);
    dc->TextOut(-30, 7, "ab");
    int lines = 0, moves = 0, texts = 0;
    std::vector<int> penWidths, fontHeights;
    for (const auto& r : FinishedRecords(m)) {
        if (r.function == wmf::LINETO) {
            EXPECT_EQ(r.S(1), 20000);
            EXPECT_EQ(r.S(0), -20000);
            ++lines;
        } else if (r.function == wmf::MOVETO) {
            EXPECT_EQ(r.S(1), 50);
            EXPECT_EQ(r.S(0), 2);
            ++moves;
        } else if (r.function == wmf::TEXTOUT) {
            EXPECT_EQ(r.params, (std::vector<uint16_t>{2, 'a' | ('b' << 8), 4, uint16_t(-15)}));
            ++texts;
        } else if (r.function == wmf::CREATEPENINDIRECT) {
            penWidths.push_back(r.S(1));
        } else if (r.function == wmf::CREATEFONTINDIRECT) {
            fontHeights.push_back(r.S(0));
            if (fontHeights.size() <= 2) {
                EXPECT_EQ(r.S(4), 400) << "the weight";
            }
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(texts, 1);
    // The pen of construction (0), the pen of width 6; the font of construction (-13 ->
    // -6.5 -> -6), the font of height -1 (-0.5 -> -1, not 0). (The context's own pen and font
    // selected back at the close follow.)
    ASSERT_GE(penWidths.size(), 2u);
    EXPECT_EQ(std::vector<int>(penWidths.begin(), penWidths.begin() + 2), (std::vector<int>{0, 3}));
    ASSERT_GE(fontHeights.size(), 2u);
    EXPECT_EQ(std::vector<int>(fontHeights.begin(), fontHeights.begin() + 2), (std::vector<int>{-6, -1}));
}

// A drawing four times too large (131000 / 4 = 32750) is recorded at a quarter: each
// coordinate to the nearest whole number, halves to the even one on both sides of 0.
TEST(MetaFileRecording, AQuarterScaleRoundsHalvesToEvenEitherSide)
{
    struct Case {
        int32_t drawn, recorded;
    };
    // 6/4 = 1.5 -> 2, 10/4 = 2.5 -> 2, 14/4 = 3.5 -> 4, 7/4 = 1.75 -> 2, 5/4 = 1.25 -> 1, the
    // same below 0; 2/4 = 0.5 -> 0.
    const Case cases[] = {{6, 2},   {10, 2},   {14, 4},  {7, 2},  {5, 1},  {2, 0},         {-6, -2},
                          {-10, -2}, {-14, -4}, {-7, -2}, {-5, -1}, {-2, 0}, {131000, 32750}};
    CMetaFile m;
    m.Cls();
    auto* dc = DcFromHandle(m.hdc());
    for (const Case& c : cases)
        dc->LineTo(c.drawn, 0);
    std::vector<int> recorded;
    for (const auto& r : FinishedRecords(m))
        if (r.function == wmf::LINETO)
            recorded.push_back(r.S(1));
    ASSERT_EQ(recorded.size(), std::size(cases));
    for (std::size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(recorded[i], cases[i].recorded) << cases[i].drawn << " / 4";
}

// A recording within the 16-bit range keeps its numbers as drawn.
TEST(MetaFileRecording, CoordinatesWithinSixteenBitsAreRecordedAsDrawn)
{
    CMetaFile m;
    m.Cls();
    DcFromHandle(m.hdc())->LineTo(32767, -32767);
    bool found = false;
    for (const auto& r : FinishedRecords(m))
        if (r.function == wmf::LINETO) {
            EXPECT_EQ(r.S(1), 32767);
            EXPECT_EQ(r.S(0), -32767);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST(MetaFileRecording, RecordingIsAWellFormedMetafile)
{
    CMetaFile m;
    m.Cls();
    auto* dc = DcFromHandle(m.hdc());
    dc->MoveToEx(0, 0);
    dc->LineTo(10, 20);
    dc->TextOut(5, 5, "abc");
    m.MetaClose();
    const auto& bits = *drawing::GetMetaFileBits(m.hmf());
    using testing_wmf::Word;
    EXPECT_EQ(Word(bits, 0), 1);      // in memory
    EXPECT_EQ(Word(bits, 2), 9);      // header words
    EXPECT_EQ(Word(bits, 4), 0x300);  // version
    const uint32_t size = Word(bits, 6) | (uint32_t(Word(bits, 8)) << 16);
    EXPECT_EQ(size * 2, bits.size());
    const auto recs = Records(bits);
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.front().function, wmf::SAVEDC);
    EXPECT_EQ(recs.back().function, 0);
    ASSERT_GE(recs.size(), 2u);
    EXPECT_EQ(recs[recs.size() - 2].function, wmf::RESTOREDC);
    EXPECT_EQ(recs[recs.size() - 2].S(0), -1) << "the state saved at the start, relative";
    uint32_t largest = 0;
    for (const auto& r : recs)
        largest = std::max<uint32_t>(largest, uint32_t(3 + r.params.size()));
    EXPECT_EQ(Word(bits, 12) | (uint32_t(Word(bits, 14)) << 16), largest);
    // the text record: count, bytes padded to a word, y, x
    bool text = false;
    for (const auto& r : recs)
        if (r.function == wmf::TEXTOUT) {
            EXPECT_EQ(r.params, (std::vector<uint16_t>{3, 'a' | ('b' << 8), 'c', 5, 5}));
            text = true;
        }
    EXPECT_TRUE(text);
}

TEST(MetaFileRecording, TextIsMeasuredWithTheFontOfTheReferenceContext)
{
    CMetaFile m;
    m.Cls();
    // Liberation Sans has Arial's advances: M is 1706 and i 455 of 2048 units to the em;
    // ascent 1854 and descent 434. At the 13-unit em: 10 Ms = 108.3, 10 is = 28.9,
    // height 14.5.
    EXPECT_EQ(m.TextWidth("MMMMMMMMMM"), 108);
    EXPECT_EQ(m.TextWidth("iiiiiiiiii"), 29);
    EXPECT_EQ(m.TextHeight("M"), 15);
    EXPECT_EQ(m.TextWidth(""), 0);
    // A font that the text object selects into the reference context is the one measured.
    auto* ref = DcFromHandle(m.ReferenceDC());
    ASSERT_NE(ref, nullptr);
    drawing::LogFont big;
    big.height = -130;
    big.SetFaceName("Arial");
    const auto font = drawing::CreateFontIndirect(big);
    const auto old = ref->SelectObject(font);
    EXPECT_EQ(m.TextWidth("MMMMMMMMMM"), 1083);
    ref->SelectObject(old);
    drawing::DeleteObject(font);
    // the canvas's own font size change is measured as well (12 pt: em 16)
    m.SetFontsize(12);
    EXPECT_EQ(m.TextWidth("MMMMMMMMMM"), 133); // 16 x 1706 / 2048 x 10 = 133.3
}

// Advances are measured once per style and text and kept: the kept numbers are the measured
// ones to the last bit, whatever size the font has when the text comes again, and a line's
// height is the font's, whatever the text.
TEST(MetaFileRecording, KeptTextAdvancesAreTheMeasuredNumbers)
{
    struct Font {
        const char* face;
        int32_t height;
        int32_t weight;
        uint8_t italic;
    };
    const Font fonts[] = {{"Arial", -13, 400, 0},  {"Arial", -130, 700, 0}, {"Arial", 200, 400, 1},
                          {"Times New Roman", -20, 400, 0}, {"Courier New", 0, 400, 0}, {"arial", -13, 400, 0}};
    // Windows-1252 bytes: a half and the degree sign of the notes.
    const std::string texts[] = {"MMMMMMMMMM", "12'-6 1/2\"", "\xBD", "", "45\xBA", "Ridge", "5.65/12"};
    for (const bool measureFirst : {true, false}) {
        for (const Font& f : fonts) {
            drawing::LogFont font;
            font.SetFaceName(f.face);
            font.height = f.height;
            font.weight = f.weight;
            font.italic = f.italic;
            for (const std::string& text : texts) {
                SCOPED_TRACE(testing::Message() << f.face << " " << f.height << " " << f.weight << " '" << text << "'");
                drawing::KeepTextAdvances(false);
                const double measured = drawing::TextAdvance(font, text);
                drawing::KeepTextAdvances(true);
                if (measureFirst) {
                    EXPECT_EQ(drawing::TextAdvance(font, text), measured); // measured and kept
                }
                EXPECT_EQ(drawing::TextAdvance(font, text), measured); // read back
                font.height *= 3; // the same text at another size of the same style
                drawing::KeepTextAdvances(false);
                const double larger = drawing::TextAdvance(font, text);
                drawing::KeepTextAdvances(true);
                EXPECT_EQ(drawing::TextAdvance(font, text), larger);
                font.height /= 3;
            }
        }
    }
    CMetaFile m;
    m.Cls();
    auto* ref = DcFromHandle(m.ReferenceDC());
    ASSERT_NE(ref, nullptr);
    for (const int points : {8, 12, 36}) {
        m.SetFontsize(points);
        drawing::Size size;
        ref->GetTextExtentPoint("Hip Rezude", &size);
        EXPECT_EQ(m.TextHeight("Hip Rezude"), size.cy) << points;
        EXPECT_EQ(m.TextHeight(""), size.cy) << points;
    }
}

// Each weight keeps its own advances: "Ridge" in Arial bold measured right after the regular
// (and the other way round) is as wide as the bold face measures it, not as the regular. The
// widths come from the face itself (Arial is drawn with Liberation Sans) at an em of 1000
// pixels, the size of a record whose character height is -1000.
TEST(MetaFileRecording, KeptTextAdvancesAreEachWeightsOwn)
{
    const auto faceMeasures = [](int weight) {
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPixelSize(1000);
        face.setWeight(static_cast<QFont::Weight>(weight));
        face.setHintingPreference(QFont::PreferNoHinting);
        face.setKerning(false);
        return QFontMetricsF(face).horizontalAdvance(QStringLiteral("Ridge"));
    };
    const double regular = faceMeasures(400);
    const double bold = faceMeasures(700);
    ASSERT_GT(bold, regular * 1.02) << "the bold face is wider";
    const auto kept = [](int weight) {
        drawing::LogFont font;
        font.SetFaceName("Arial");
        font.height = -1000;
        font.weight = weight;
        return drawing::TextAdvance(font, "Ridge");
    };
    drawing::KeepTextAdvances(true);
    for (const bool regularFirst : {true, false}) {
        SCOPED_TRACE(regularFirst ? "regular first" : "bold first");
        for (int round = 0; round < 2; ++round) {
            const double first = kept(regularFirst ? 400 : 700);
            const double second = kept(regularFirst ? 700 : 400);
            EXPECT_NEAR(regularFirst ? first : second, regular, regular * 1e-9);
            EXPECT_NEAR(regularFirst ? second : first, bold, bold * 1e-9);
        }
    }
}

TEST(MetaFileRecording, WiresOnlyTheRightKindOfObjectAndDestroyLetsGo)
{
    struct Text : drawing::TextFXObject {
        int destroyed = 0;
        void Destroy() override { ++destroyed; }
    };
    struct Line : drawing::DrawFXObject {
        int destroyed = 0;
        void Destroy() override { ++destroyed; }
    };
    Text text;
    Line line;
    CMetaFile m;
    m.Cls();
    m.SetTextFX(&line); // not a text object: ignored
    m.SetDrawFX(&text);
    EXPECT_FALSE(line.BoundsChanged);
    m.SetTextFX(&text);
    m.SetDrawFX(&line);
    text.BoundsChanged(1, 2, 3, 4);
    line.BoundsChanged(-5, 0, 0, 9);
    EXPECT_EQ(m.MinX(), -5);
    EXPECT_EQ(m.MaxY(), 9);
    m.Destroy();
    EXPECT_EQ(text.destroyed, 1);
    EXPECT_EQ(line.destroyed, 1);
    EXPECT_FALSE(text.BoundsChanged);
    EXPECT_EQ(m.Canvas(), nullptr);
}

TEST(MetaFileRecording, CanvasAndDrawingObjectMayGoInEitherOrder)
{
    struct Line : drawing::DrawFXObject {
        void Destroy() override {}
    };
    Line line;
    {
        CMetaFile m;
        m.SetDrawFX(&line);
    }
    EXPECT_FALSE(line.BoundsChanged) << "the canvas unhooks itself when it goes";

    CMetaFile m;
    {
        Line shortLived;
        m.SetDrawFX(&shortLived);
    }
    m.Destroy(); // the object is gone: nothing is called on it
}
