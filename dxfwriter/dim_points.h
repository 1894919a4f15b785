#pragma once
// The collection of dimension points: what the drawing layer records for every dimension it
// draws and what CDxf::CreateDXF turns into one block per dimension.
//
// One dimension is 37 consecutive items: 8 line segments of 4 numbers (x1, y1, x2, y2, in
// real-world units), then the text record: x, y, the text, the text angle in degrees and the
// alignment "L", "R" or "C".

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace dxfwriter {

// One item: a number or a text, as the drawing layer stored it.
class DimPointItem {
public:
    DimPointItem(double number) : number_(number) {}
    DimPointItem(float number) : number_(number) {}
    DimPointItem(int number) : number_(number) {}
    DimPointItem(std::string text) : text_(std::move(text)), isText_(true) {}
    DimPointItem(const char* text) : text_(text), isText_(true) {}

    bool IsText() const { return isText_; }
    double Number() const { return number_; } // 0 for a text
    const std::string& Text() const { return text_; } // empty for a number

private:
    double number_ = 0.0;
    std::string text_;
    bool isText_ = false;
};

// The whole collection (the main window's colDimPoints), in drawing order.
using DimPoints = std::vector<DimPointItem>;

inline constexpr std::size_t kDimSegments = 8;
inline constexpr std::size_t kDimTextItems = 5;
inline constexpr std::size_t kDimRecordItems = kDimSegments * 4 + kDimTextItems; // 37

} // namespace dxfwriter
