// The comparison's rules on recordings and DXF files made by hand: a pen that draws nothing,
// a text of another length, a coordinate rounded to its neighbour.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/comparison.h"
#include "tests/support/recorded_texts.h"

namespace e2e_test::round_trip {
namespace {

// A recording of the records given (function, then its words) after an 18-byte header.
std::vector<uint8_t> RecordingOf(const std::vector<std::vector<uint16_t>>& records)
{
    std::vector<uint8_t> bits(18, 0);
    const auto put = [&bits](uint16_t w) {
        bits.push_back(static_cast<uint8_t>(w & 0xFF));
        bits.push_back(static_cast<uint8_t>(w >> 8));
    };
    for (const std::vector<uint16_t>& r : records) {
        put(static_cast<uint16_t>(r.size() + 2)); // the size in words: its own two, the function's
        put(0);
        for (const uint16_t w : r)
            put(w);
    }
    return bits;
}

// A pen replaced by the next pen before anything is drawn is left out of the comparison; a
// pen that draws a line is not.
TEST(RoundTripComparison, APenThatDrawsNothingIsNotCompared)
{
    constexpr uint16_t kLineTo = 0x0213;
    const auto pen = [](uint16_t colourLow, uint16_t colourHigh) {
        return std::vector<uint16_t>{kCreatePen, 0, 0, 0, colourLow, colourHigh};
    };
    const std::vector<uint16_t> white = pen(0xFFFF, 0x00FF), red = pen(0x00FF, 0);
    const std::vector<uint16_t> select3{kSelectObject, 3}, select4{kSelectObject, 4}, line{kLineTo, 10, 20};
    std::string why;
    EXPECT_EQ(CompareRecordings(RecordingOf({white, select3, white, select4, line}),
                                RecordingOf({red, select3, white, select4, line}), why),
              Drawn::Same);
    EXPECT_EQ(CompareRecordings(RecordingOf({white, select3, line, white, select4, line}),
                                RecordingOf({red, select3, line, white, select4, line}), why),
              Drawn::Otherwise);
    EXPECT_EQ(CompareRecordings(RecordingOf({white, select3, white, select4, line}),
                                RecordingOf({white, select3, red, select4, line}), why),
              Drawn::Otherwise);
}

// A text of another length is told as another text, with both texts.
TEST(RoundTripComparison, ATextOfAnotherLengthIsAnotherText)
{
    using sparvik_test::kTextOut;
    // " 8.094102/12" and " 8.0941/12", two characters a word, then the place (y, x).
    const std::vector<uint16_t> longer{kTextOut, 12, 0x3820, 0x302E, 0x3439, 0x3031, 0x2F32, 0x3231, 562, 0xFFA9};
    const std::vector<uint16_t> shorter{kTextOut, 10, 0x3820, 0x302E, 0x3439, 0x2F31, 0x3231, 562, 0xFFA9};
    std::string why;
    EXPECT_EQ(CompareRecordings(RecordingOf({longer}), RecordingOf({shorter}), why), Drawn::OtherTexts);
    EXPECT_EQ(why, "text \" 8.094102/12\" became \" 8.0941/12\"");
}

// A DXF coordinate written to two decimals: one within seven digits may round to its neighbour
// in the last place, never further (the drawing size here is 1500: seven digits are 0.0015).
TEST(RoundTripComparison, ADxfCoordinateMayRoundToItsNeighbourOnly)
{
    const auto dxf = [](const char* x) { return std::string(" 10\n") + x + "\n 20\n1500.00\n"; };
    std::string why;
    EXPECT_EQ(CompareDxf(dxf("115.01"), dxf("115.02"), why), Drawn::InTheLastDigits);
    EXPECT_EQ(CompareDxf(dxf("115.01"), dxf("115.03"), why), Drawn::Otherwise);
    EXPECT_EQ(why, "line 2: \"115.01\" became \"115.03\"");
    EXPECT_EQ(CompareDxf(dxf("264.31"), dxf("264.28"), why), Drawn::Otherwise);
}

} // namespace
} // namespace e2e_test::round_trip
