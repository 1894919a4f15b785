#pragma once
// The collection of dimension points: what the drawing layer records for every dimension it
// draws and what CDxf::CreateDXF turns into one block per dimension.
//
// One dimension is 37 consecutive items: 8 line segments of 4 numbers (x1, y1, x2, y2, in
// real-world units), then the text record: x, y, the text, the text angle in degrees and the
// alignment "L", "R" or "C".

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace dxfwriter {

// One item: a number or a text, as the drawing layer stored it.
using DimPointItem = std::variant<double, std::string>;

// The whole collection (the main window's colDimPoints), in drawing order.
using DimPoints = std::vector<DimPointItem>;

inline constexpr std::size_t kDimSegments = 8;
inline constexpr std::size_t kDimTextItems = 5;
inline constexpr std::size_t kDimRecordItems = kDimSegments * 4 + kDimTextItems; // 37

} // namespace dxfwriter
