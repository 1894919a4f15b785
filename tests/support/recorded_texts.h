#pragma once
// The texts of a finished recording, read back from its records independently of the
// player: each text with its position, the alignment and the font it was written in (the
// text object creates a font record right before each text).

#include <cstdint>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "tests/drawing/wmf_records.h"

namespace sparvik_test {

// The function of a text record.
inline constexpr uint16_t kTextOut = 0x0521;

// The bytes of a text record's words: the first word the text's length, then two characters a
// word (as many as the record holds).
inline std::string TextOutBytes(const std::vector<uint16_t>& params)
{
    std::string bytes;
    for (std::size_t i = 0; !params.empty() && i < params[0] && 1 + i / 2 < params.size(); ++i) {
        const uint16_t w = params[1 + i / 2];
        bytes.push_back(static_cast<char>(i % 2 == 0 ? w & 0xFF : w >> 8));
    }
    return bytes;
}

struct RecordedText {
    std::string text; // UTF-8
    int x = 0, y = 0; // drawing units, as recorded
    int align = 0;
    int height = 0;      // of the font
    int escapement = 0;  // tenths of a degree, as recorded
    int weight = 0;
    bool italic = false;
};

// The records of the finished recording of `meta` (none while it has none).
inline std::vector<testing_wmf::Record> RecordsOf(const drawing::CMetaFile& meta)
{
    const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(meta.hmf());
    return bits ? testing_wmf::Records(*bits) : std::vector<testing_wmf::Record>{};
}

inline std::vector<RecordedText> RecordedTexts(const drawing::CMetaFile& meta)
{
    constexpr uint16_t kSetTextAlign = 0x012E, kCreateFont = 0x02FB;
    std::vector<RecordedText> out;
    RecordedText font;
    int align = 0;
    for (const testing_wmf::Record& r : RecordsOf(meta)) {
        if (r.function == kSetTextAlign) {
            align = r.params.at(0);
        } else if (r.function == kCreateFont) {
            font.height = r.S(0);
            font.escapement = r.S(2);
            font.weight = r.S(4);
            font.italic = (r.params.at(5) & 0xFF) != 0;
        } else if (r.function == kTextOut) {
            RecordedText t = font;
            const std::size_t n = r.params.at(0);
            t.text = common::FromCp1252(TextOutBytes(r.params));
            const std::size_t at = 1 + (n + 1) / 2;
            t.y = r.S(at);
            t.x = r.S(at + 1);
            t.align = align;
            out.push_back(t);
        }
    }
    return out;
}

// The first text that reads `text`, or null.
inline const RecordedText* FindText(const std::vector<RecordedText>& texts, const std::string& text)
{
    for (const RecordedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

} // namespace sparvik_test
