#pragma once
// Reads a metafile's records back for the tests, independently of the player: each record
// as its function number and parameter words.

#include <cstdint>
#include <vector>

namespace testing_wmf {

struct Record {
    uint16_t function = 0;
    std::vector<uint16_t> params;
    int16_t S(size_t i) const { return static_cast<int16_t>(params.at(i)); }
    uint32_t D(size_t i) const { return params.at(i) | (uint32_t(params.at(i + 1)) << 16); }
};

inline uint16_t Word(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b.at(at) | (b.at(at + 1) << 8)); }

// `bits` is a standard metafile (no placeable header). The end record is included.
inline std::vector<Record> Records(const std::vector<uint8_t>& bits, size_t start = 0)
{
    std::vector<Record> out;
    size_t pos = start + 2 * size_t(Word(bits, start + 2));
    while (pos + 6 <= bits.size()) {
        const uint32_t size = Word(bits, pos) | (uint32_t(Word(bits, pos + 2)) << 16);
        Record r;
        r.function = Word(bits, pos + 4);
        for (size_t i = 0; i + 3 < size; ++i)
            r.params.push_back(Word(bits, pos + 6 + 2 * i));
        out.push_back(r);
        if (r.function == 0 || size < 3)
            break;
        pos += 2 * size_t(size);
    }
    return out;
}

} // namespace testing_wmf
