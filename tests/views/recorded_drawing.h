#pragma once
// A view's recording read back from its metafile records, apart from the player: the texts
// with their reference point, alignment and font, and the lines with the pen they were
// drawn in. Coordinates are the recording's: drawing units rounded to whole numbers, y up.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "drawing/wmf.h"
#include "tests/drawing/wmf_records.h"

namespace recorded {

// A text of the recording with its reference point, alignment and font.
struct Text {
    std::string text; // UTF-8
    int x = 0, y = 0;
    int align = 0;
    int height = 0;
    int weight = 0;
};

// A line of the recording with its pen.
struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int style = 0; // 0 solid, 2 dotted
    int width = 0;
    uint32_t colour = 0;
};

// A move of the recording (it draws nothing; it widens the bounds).
struct Move {
    int x = 0, y = 0;
};

struct Drawing {
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Move> moves;
};

inline Drawing Read(const drawing::CMetaFile& meta)
{
    Drawing out;
    const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(meta.hmf());
    if (!bits)
        return out;
    // The object table: a create record takes the lowest free slot.
    struct Pen {
        int style = 0, width = 0;
        uint32_t colour = 0;
    };
    std::map<int, std::optional<Pen>> objects; // slot -> pen (nullopt: another object)
    auto create = [&](std::optional<Pen> object) {
        int slot = 0;
        while (objects.count(slot))
            ++slot;
        objects[slot] = object;
    };
    Pen pen;
    int align = 0, height = 0, weight = 0;
    int x = 0, y = 0;
    for (const testing_wmf::Record& r : testing_wmf::Records(*bits)) {
        switch (r.function) {
        case drawing::wmf::CREATEPENINDIRECT:
            create(Pen{r.S(0), r.S(1), r.D(3)});
            break;
        case drawing::wmf::CREATEFONTINDIRECT:
            create(std::nullopt);
            height = r.S(0);
            weight = r.S(4);
            break;
        case drawing::wmf::CREATEBRUSHINDIRECT:
            create(std::nullopt);
            break;
        case drawing::wmf::SELECTOBJECT: {
            const auto it = objects.find(r.S(0));
            if (it != objects.end() && it->second)
                pen = *it->second;
            break;
        }
        case drawing::wmf::DELETEOBJECT:
            objects.erase(r.S(0));
            break;
        case drawing::wmf::SETTEXTALIGN:
            align = r.params.at(0);
            break;
        case drawing::wmf::MOVETO:
            y = r.S(0);
            x = r.S(1);
            out.moves.push_back({x, y});
            break;
        case drawing::wmf::LINETO:
            out.lines.push_back({x, y, r.S(1), r.S(0), pen.style, pen.width, pen.colour});
            y = r.S(0);
            x = r.S(1);
            break;
        case drawing::wmf::TEXTOUT: {
            const std::size_t n = r.params.at(0);
            std::string bytes;
            for (std::size_t i = 0; i < n; ++i) {
                const uint16_t w = r.params.at(1 + i / 2);
                bytes.push_back(static_cast<char>(i % 2 ? w >> 8 : w & 0xFF));
            }
            const std::size_t after = 1 + (n + 1) / 2;
            out.texts.push_back({common::FromCp1252(bytes), r.S(after + 1), r.S(after), align, height, weight});
            break;
        }
        default: break;
        }
    }
    return out;
}

inline std::vector<Text> RecordedTexts(const drawing::CMetaFile& meta)
{
    return Read(meta).texts;
}

// The lines between (x1, y1) and (x2, y2), either way round, within `tol` recording units.
inline std::vector<Line> LinesBetween(const Drawing& d, double x1, double y1, double x2, double y2, double tol = 1)
{
    std::vector<Line> found;
    auto near = [&](int ax, int ay, double bx, double by) { return std::abs(ax - bx) <= tol && std::abs(ay - by) <= tol; };
    for (const Line& l : d.lines)
        if ((near(l.x1, l.y1, x1, y1) && near(l.x2, l.y2, x2, y2)) ||
            (near(l.x1, l.y1, x2, y2) && near(l.x2, l.y2, x1, y1)))
            found.push_back(l);
    return found;
}

} // namespace recorded
