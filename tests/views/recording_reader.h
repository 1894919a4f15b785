#pragma once
// The texts and lines of a view's recording, read back from its metafile records (not from
// the player): each text with its reference point, alignment, font height, weight and
// escapement; each line with its ends and the style and colour of the pen it was drawn with.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "drawing/wmf.h"
#include "tests/drawing/wmf_records.h"

namespace recording_reader {

struct Text {
    std::string text; // UTF-8
    int x = 0, y = 0;
    int align = 0;
    int height = 0;
    int weight = 0;
    int escapement = 0; // tenths of a degree as recorded
};

struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int style = 0;       // the pen's style: 0 solid, 2 dotted
    uint32_t color = 0;  // the pen's colour, &HBBGGRR
    int width = 0;       // the pen's width
};

// A move (it draws nothing; it widens the bounds).
struct Move {
    int x = 0, y = 0;
};

inline std::vector<testing_wmf::Record> RecordsOf(const drawing::CMetaFile& meta)
{
    const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(meta.hmf());
    return bits ? testing_wmf::Records(*bits) : std::vector<testing_wmf::Record>{};
}

inline std::vector<Text> RecordedTexts(const drawing::CMetaFile& meta)
{
    std::vector<Text> out;
    int align = 0, height = 0, weight = 0, escapement = 0;
    for (const testing_wmf::Record& r : RecordsOf(meta)) {
        if (r.function == drawing::wmf::SETTEXTALIGN) {
            align = r.params.at(0);
        } else if (r.function == drawing::wmf::CREATEFONTINDIRECT) {
            height = r.S(0);
            escapement = r.S(2);
            weight = r.S(4);
        } else if (r.function == drawing::wmf::TEXTOUT) {
            const std::size_t n = r.params.at(0);
            std::string bytes;
            for (std::size_t i = 0; i < n; ++i) {
                const uint16_t w = r.params.at(1 + i / 2);
                bytes.push_back(static_cast<char>(i % 2 ? w >> 8 : w & 0xFF));
            }
            const std::size_t after = 1 + (n + 1) / 2;
            out.push_back({common::FromCp1252(bytes), r.S(after + 1), r.S(after), align, height, weight, escapement});
        }
    }
    return out;
}

// Lines as MoveTo/LineTo draw them, with the pen selected at the time (objects take the
// lowest free slot of the object table when created).
inline std::vector<Line> RecordedLines(const drawing::CMetaFile& meta)
{
    struct Slot {
        bool used = false, pen = false;
        int style = 0;
        uint32_t color = 0;
        int width = 0;
    };
    std::vector<Slot> table;
    auto create = [&](Slot s) {
        s.used = true;
        for (Slot& t : table)
            if (!t.used) {
                t = s;
                return;
            }
        table.push_back(s);
    };
    std::vector<Line> out;
    int x = 0, y = 0, style = 0, width = 0;
    uint32_t color = 0;
    for (const testing_wmf::Record& r : RecordsOf(meta)) {
        switch (r.function) {
        case drawing::wmf::CREATEPENINDIRECT: create({true, true, r.S(0), r.D(3), r.S(1)}); break;
        case drawing::wmf::CREATEBRUSHINDIRECT:
        case drawing::wmf::CREATEFONTINDIRECT: create({}); break;
        case drawing::wmf::DELETEOBJECT: table.at(r.params.at(0)).used = false; break;
        case drawing::wmf::SELECTOBJECT: {
            const Slot& s = table.at(r.params.at(0));
            if (s.pen) {
                style = s.style;
                color = s.color;
                width = s.width;
            }
            break;
        }
        case drawing::wmf::MOVETO:
            x = r.S(1);
            y = r.S(0);
            break;
        case drawing::wmf::LINETO:
            out.push_back({x, y, r.S(1), r.S(0), style, color, width});
            x = r.S(1);
            y = r.S(0);
            break;
        default: break;
        }
    }
    return out;
}

// The moves of the recording, in order (each line's own move to its start among them).
inline std::vector<Move> RecordedMoves(const drawing::CMetaFile& meta)
{
    std::vector<Move> out;
    for (const testing_wmf::Record& r : RecordsOf(meta))
        if (r.function == drawing::wmf::MOVETO)
            out.push_back({r.S(1), r.S(0)});
    return out;
}

// The lines between (x1, y1) and (x2, y2), either way round, within `tol` recording units.
inline std::vector<Line> LinesBetween(const std::vector<Line>& lines, double x1, double y1, double x2, double y2,
                                      double tol = 1)
{
    std::vector<Line> found;
    const auto near = [&](int ax, int ay, double bx, double by) {
        return std::abs(ax - bx) <= tol && std::abs(ay - by) <= tol;
    };
    for (const Line& l : lines)
        if ((near(l.x1, l.y1, x1, y1) && near(l.x2, l.y2, x2, y2)) ||
            (near(l.x1, l.y1, x2, y2) && near(l.x2, l.y2, x1, y1)))
            found.push_back(l);
    return found;
}

} // namespace recording_reader
