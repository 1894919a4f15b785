#pragma once
// Helpers of the dimension tests: the window's state lent to the dimension routines, wired as
// the main window wires its drawing objects, and a reader of the lines and texts the
// recording canvas received.

#include "controls/core/mzr_converter.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension_context.h"
#include "drawing/wmf.h"
#include "platform/prompts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dimtest {

// An entry of the point table as the window keeps it.
struct Entry {
    float X = 0;
    float Y = 0;
};

// One line as the canvas recorded it (whole units).
struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Segment&) const = default;
};

struct TextOut {
    int x = 0, y = 0;
    std::string text;
};

struct Recorded {
    std::vector<Segment> lines;
    std::vector<TextOut> texts;
    std::vector<int16_t> fontHeights;
    std::vector<int16_t> fontEscapements;
};

inline uint16_t Word(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b.at(at) | (b.at(at + 1) << 8)); }

// Reads the record stream of a recording: each LINETO with the position it starts from, each
// TEXTOUT, and the height and escapement of each font created.
inline Recorded Read(const std::vector<uint8_t>& body)
{
    namespace wmf = drawing::wmf;
    Recorded out;
    int px = 0, py = 0;
    size_t pos = 0;
    while (pos + 6 <= body.size()) {
        const uint32_t size = Word(body, pos) | (uint32_t(Word(body, pos + 2)) << 16);
        const uint16_t function = Word(body, pos + 4);
        if (size < 3)
            break;
        auto param = [&](size_t i) { return int16_t(Word(body, pos + 6 + 2 * i)); };
        if (function == wmf::MOVETO) {
            py = param(0);
            px = param(1);
        } else if (function == wmf::LINETO) {
            const int x = param(1), y = param(0);
            out.lines.push_back({px, py, x, y});
            px = x;
            py = y;
        } else if (function == wmf::TEXTOUT) {
            TextOut t;
            const size_t n = uint16_t(param(0));
            for (size_t i = 0; i < n; ++i) {
                const uint16_t w = uint16_t(param(1 + i / 2));
                t.text.push_back(char(i % 2 == 0 ? (w & 0xFF) : (w >> 8)));
            }
            const size_t after = 1 + (n + 1) / 2;
            t.y = param(after);
            t.x = param(after + 1);
            out.texts.push_back(t);
        } else if (function == wmf::CREATEFONTINDIRECT) {
            out.fontHeights.push_back(param(0));
            out.fontEscapements.push_back(param(2));
        }
        pos += 2 * size_t(size);
    }
    return out;
}

// The main window's state and drawing objects, wired as start-up wires them.
class Window {
public:
    Window()
    {
        meta.SetDrawFX(&drawFX);
        meta.SetTextFX(&textFX);
        drawFX.SetCanvas(&meta);
        textFX.SetCanvas(&meta);
        meta.Cls();
        for (size_t i = 0; i < m_Points.size(); ++i)
            m_Points[i] = {-1000.0f - float(i), -2000.0f - float(i)};
        ctx.m_Points = drawing::PointTableRef(m_Points);
        ctx.colDimPoints = &colDimPoints;
        ctx.scalefactor = &scalefactor;
        ctx.m_TextAngleSign = &m_TextAngleSign;
        ctx.MzrConverter1 = &MzrConverter1;
        ctx.m_DrawFX = &drawFX;
        ctx.m_TextFX = &textFX;
        ctx.m_MetaFile = &meta;
        ctx.prompts = &prompts;
    }

    // What the canvas has received since the recording began.
    Recorded Canvas() const
    {
        auto* rec = dynamic_cast<drawing::MetafileRecorder*>(drawing::DcFromHandle(meta.hdc()));
        return rec ? Read(rec->Records()) : Recorded{};
    }

    drawing::CMetaFile meta;
    drawing::CDrawFX drawFX;
    drawing::CTextFX textFX;
    std::array<Entry, 51> m_Points{};
    std::optional<dxfwriter::DimPoints> colDimPoints;
    float scalefactor = 10;
    int16_t m_TextAngleSign = 1;
    controls::MzrConverter MzrConverter1{'.'};
    platform::RecordingPrompts prompts;
    drawing::DimensionContext ctx;
};

} // namespace dimtest
