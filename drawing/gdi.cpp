/*
 * Keeps pens, brushes, fonts, regions, metafile bytes and registered device contexts in one
 * process-wide table. All of them draw their handles from a single counter, so a number stands for
 * one thing whichever map holds it. The create calls store a copy of the record and the GetLog
 * calls hand copies back, so editing a record afterwards leaves the object as it was. Stock
 * objects are made on first request and then shared. Deleting an object first tells the registered
 * contexts, then drops the record.
 */
#include "drawing/gdi.h"

#include "common/cp1252.h"
#include "drawing/device_context.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <variant>
#include <vector>

namespace drawing {

std::string LogFont::FaceName() const
{
    // A field with no zero in it gives end(), so all 32 bytes are taken as the name.
    const auto end = std::find(faceName.begin(), faceName.end(), '\0');
    return common::FromCp1252(std::string_view(faceName.data(), static_cast<size_t>(end - faceName.begin())));
}

void LogFont::SetFaceName(const std::string& utf8)
{
    const std::string bytes = common::ToCp1252(utf8);
    const size_t n = std::min<size_t>(bytes.size(), faceName.size() - 1);
    std::memcpy(faceName.data(), bytes.data(), n);
    faceName[n] = '\0';
}

namespace {

using Object = std::variant<LogPen, LogBrush, LogFont, PolygonRgn>;

struct Table {
    Handle next = 0x100;
    // Looked up for every text and line recorded and played (its font, its pen): by hash.
    std::unordered_map<Handle, Object> objects;
    // GetMetaFileBits hands out pointers into this map; its nodes stay put while other entries
    // come and go, so a pointer holds until DeleteMetaFile erases that entry.
    std::map<Handle, std::vector<uint8_t>> metafiles;
    // Plain pointers, not owned: a context must be unregistered before it is destroyed, or
    // DeleteObject would call into a dead one.
    std::map<Handle, DeviceContext*> dcs;
    std::map<int32_t, Handle> stock;       // stock id -> handle
    std::map<Handle, int32_t> stockHandles; // handle -> stock id
};

// Built on the first call, so static initialisers elsewhere can already create objects.
Table& T()
{
    static Table table;
    return table;
}

Handle Add(Object obj)
{
    Table& t = T();
    const Handle h = t.next++;
    t.objects.emplace(h, std::move(obj));
    return h;
}

std::optional<Object> StockObject(int32_t which)
{
    switch (which) {
    case WHITE_BRUSH: return Object(LogBrush{BS_SOLID, 0xFFFFFF, 0});
    case 1: return Object(LogBrush{BS_SOLID, 0xC0C0C0, 0}); // light grey
    case 2: return Object(LogBrush{BS_SOLID, 0x808080, 0}); // grey
    case 3: return Object(LogBrush{BS_SOLID, 0x404040, 0}); // dark grey
    case BLACK_BRUSH: return Object(LogBrush{BS_SOLID, 0, 0});
    case NULL_BRUSH: return Object(LogBrush{BS_NULL, 0, 0});
    case WHITE_PEN: return Object(LogPen{PS_SOLID, 0, 0xFFFFFF});
    case BLACK_PEN: return Object(LogPen{PS_SOLID, 0, 0});
    case NULL_PEN: return Object(LogPen{PS_NULL, 0, 0});
    case SYSTEM_FONT: {
        LogFont f;
        f.height = 16;
        f.weight = 700;
        f.SetFaceName("System");
        return Object(f);
    }
    default: return std::nullopt;
    }
}

template <class Rec>
std::optional<Rec> Get(Handle h)
{
    const auto it = T().objects.find(h);
    if (it == T().objects.end())
        return std::nullopt;
    // A handle of another kind gives a null pointer here, so asking for the font behind a pen
    // handle answers nullopt, just like an unknown handle.
    if (const Rec* r = std::get_if<Rec>(&it->second))
        return *r;
    return std::nullopt;
}

} // namespace

Handle CreatePenIndirect(const LogPen& pen) { return Add(pen); }
Handle CreatePen(int32_t style, int32_t width, ColorRef color) { return Add(LogPen{style, width, color}); }
Handle CreateBrushIndirect(const LogBrush& brush) { return Add(brush); }
Handle CreateSolidBrush(ColorRef color) { return Add(LogBrush{BS_SOLID, color, 0}); }
Handle CreateHatchBrush(int32_t hatch, ColorRef color) { return Add(LogBrush{BS_HATCHED, color, hatch}); }
Handle CreateFontIndirect(const LogFont& font) { return Add(font); }
Handle CreatePolygonRgn(const std::vector<Point>& points, int32_t fillMode)
{
    // Fewer than three corners enclose no area, so no region is made.
    if (points.size() < 3)
        return 0;
    return Add(PolygonRgn{points, fillMode});
}

Handle GetStockObject(int32_t which)
{
    Table& t = T();
    const auto it = t.stock.find(which);
    if (it != t.stock.end())
        return it->second;
    auto obj = StockObject(which);
    if (!obj)
        return 0;
    const Handle h = Add(std::move(*obj));
    t.stock[which] = h;
    // This reverse entry is what makes IsStockObject true, and with it DeleteObject refuse the
    // shared handle.
    t.stockHandles[h] = which;
    return h;
}

bool IsStockObject(Handle h) { return T().stockHandles.count(h) != 0; }

bool DeleteObject(Handle h)
{
    Table& t = T();
    if (IsStockObject(h) || t.objects.count(h) == 0)
        return false;
    // Copy: a context may unregister others while it is told. The contexts alone, in one
    // allocation: a label's font is made and deleted for each text written and played.
    std::vector<DeviceContext*> dcs;
    dcs.reserve(t.dcs.size());
    for (const auto& [dh, dc] : t.dcs)
        dcs.push_back(dc);
    // Told while the record is still in the table, so a context can look up what h was before it
    // is erased.
    for (DeviceContext* dc : dcs)
        dc->OnObjectDeleted(h);
    t.objects.erase(h);
    return true;
}

int32_t GetObjectType(Handle h)
{
    Table& t = T();
    const auto it = t.objects.find(h);
    if (it != t.objects.end()) {
        // The cases follow the order of the alternatives in Object; reordering that variant would
        // change the answers here.
        switch (it->second.index()) {
        case 0: return OBJ_PEN;
        case 1: return OBJ_BRUSH;
        case 2: return OBJ_FONT;
        default: return OBJ_REGION;
        }
    }
    if (t.metafiles.count(h))
        return OBJ_METAFILE;
    const auto dc = t.dcs.find(h);
    if (dc != t.dcs.end())
        return dc->second->Technology() == DT_METAFILE ? OBJ_METADC : OBJ_DC;
    return 0;
}

std::optional<LogPen> GetLogPen(Handle h) { return Get<LogPen>(h); }
std::optional<LogBrush> GetLogBrush(Handle h) { return Get<LogBrush>(h); }
std::optional<LogFont> GetLogFont(Handle h) { return Get<LogFont>(h); }
std::optional<PolygonRgn> GetPolygonRgn(Handle h) { return Get<PolygonRgn>(h); }

Handle SetMetaFileBits(std::vector<uint8_t> bits)
{
    // A standard header: type 1 or 2, header size 9 words, version 0x100 or 0x300.
    if (bits.size() < 18)
        return 0;
    // The header words are little-endian: bytes 01 00 give type 1, and 09 00 give a header of 9
    // words, the 18 bytes required above.
    const uint16_t type = static_cast<uint16_t>(bits[0] | (bits[1] << 8));
    const uint16_t headerSize = static_cast<uint16_t>(bits[2] | (bits[3] << 8));
    if ((type != 1 && type != 2) || headerSize != 9)
        return 0;
    Table& t = T();
    const Handle h = t.next++;
    t.metafiles.emplace(h, std::move(bits));
    return h;
}

const std::vector<uint8_t>* GetMetaFileBits(Handle hmf)
{
    const auto it = T().metafiles.find(hmf);
    return it == T().metafiles.end() ? nullptr : &it->second;
}

bool DeleteMetaFile(Handle hmf) { return T().metafiles.erase(hmf) != 0; }

DeviceContext* DcFromHandle(Handle hdc)
{
    const auto it = T().dcs.find(hdc);
    return it == T().dcs.end() ? nullptr : it->second;
}

int32_t GetDeviceTechnology(Handle hdc)
{
    const DeviceContext* dc = DcFromHandle(hdc);
    // 0 is also the value of DT_PLOTTER, so a caller that must tell a plotter from a missing
    // context needs DcFromHandle.
    return dc ? dc->Technology() : 0;
}

namespace detail {
Handle RegisterDc(DeviceContext* dc)
{
    Table& t = T();
    const Handle h = t.next++;
    t.dcs[h] = dc;
    return h;
}
// Removes only the table entry; the context itself is left alone, and an unknown handle changes
// nothing.
void UnregisterDc(Handle hdc) { T().dcs.erase(hdc); }
} // namespace detail

} // namespace drawing
