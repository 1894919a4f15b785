#pragma once
// A small GDI of our own: the object records (pen, brush, font), the handle table of the
// objects, device contexts and finished metafiles, and the codes the drawing code passes.
// Handles are 32-bit numbers, 0 meaning none, never reused within one run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drawing {

using Handle = int32_t;
using ColorRef = uint32_t; // 0x00BBGGRR, the same number as an RGB Long

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const Size&) const = default;
};

// Pen styles
inline constexpr int32_t PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3,
                         PS_DASHDOTDOT = 4, PS_NULL = 5, PS_INSIDEFRAME = 6;
// Brush styles and hatches
inline constexpr int32_t BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2;
inline constexpr int32_t HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3,
                         HS_CROSS = 4, HS_DIAGCROSS = 5;
// Mapping modes
inline constexpr int32_t MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;
// Background modes, polygon fill modes
inline constexpr int32_t TRANSPARENT = 1, OPAQUE = 2;
inline constexpr int32_t ALTERNATE = 1, WINDING = 2;
// Text alignment flags
inline constexpr uint32_t TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2,
                          TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;
// Device technologies (the answer to a technology query)
inline constexpr int32_t DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_METAFILE = 5;
// Object types
inline constexpr int32_t OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_DC = 3, OBJ_METADC = 4, OBJ_FONT = 6,
                         OBJ_REGION = 8, OBJ_METAFILE = 9, OBJ_MEMDC = 10;
// Stock objects
inline constexpr int32_t WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6,
                         BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13;

struct LogPen {
    int32_t style = PS_SOLID;
    int32_t width = 0; // logical units; 0 is one device pixel
    ColorRef color = 0;
    bool operator==(const LogPen&) const = default;
};

struct LogBrush {
    int32_t style = BS_SOLID;
    ColorRef color = 0;
    int32_t hatch = 0;
    bool operator==(const LogBrush&) const = default;
};

// The font description as the metafile carries it. The face name is a fixed field of 32
// Windows-1252 bytes; the name ends at the first zero.
struct LogFont {
    int32_t height = 0; // negative: character height; positive: cell height
    int32_t width = 0;
    int32_t escapement = 0; // tenths of a degree
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<char, 32> faceName{};

    // The face name as UTF-8 text, up to its terminating zero.
    std::string FaceName() const;
    // Copies the characters (Windows-1252) of `utf8` into the field, at most 31, and a zero
    // after them; the bytes behind the zero stay as they were.
    void SetFaceName(const std::string& utf8);
    bool operator==(const LogFont&) const = default;
};

// --- objects -------------------------------------------------------------------------------

Handle CreatePenIndirect(const LogPen& pen);
Handle CreatePen(int32_t style, int32_t width, ColorRef color);
Handle CreateBrushIndirect(const LogBrush& brush);
Handle CreateSolidBrush(ColorRef color);
Handle CreateHatchBrush(int32_t hatch, ColorRef color);
Handle CreateFontIndirect(const LogFont& font);
// A polygon region, kept as its corners and fill mode.
Handle CreatePolygonRgn(const std::vector<Point>& points, int32_t fillMode);
Handle GetStockObject(int32_t which);
// Deletes a pen, brush, font or region. Stock objects and unknown handles answer false.
// Device contexts that recorded the object are told, so a metafile records the deletion.
bool DeleteObject(Handle h);
// 0 when the handle is no object.
int32_t GetObjectType(Handle h);
bool IsStockObject(Handle h);

std::optional<LogPen> GetLogPen(Handle h);
std::optional<LogBrush> GetLogBrush(Handle h);
std::optional<LogFont> GetLogFont(Handle h);
struct PolygonRgn {
    std::vector<Point> points;
    int32_t fillMode = ALTERNATE;
};
std::optional<PolygonRgn> GetPolygonRgn(Handle h);

// --- finished metafiles --------------------------------------------------------------------

// A finished Windows metafile from its bytes (header, records, end record). 0 when the bytes
// are not a metafile.
Handle SetMetaFileBits(std::vector<uint8_t> bits);
// The bytes of a finished metafile; nullptr when the handle is none.
const std::vector<uint8_t>* GetMetaFileBits(Handle hmf);
bool DeleteMetaFile(Handle hmf);

// --- device contexts -----------------------------------------------------------------------

class DeviceContext;
// The device context behind a handle, nullptr when there is none (as GDI calls on a dead
// handle do nothing).
DeviceContext* DcFromHandle(Handle hdc);
// The device technology of a context (DT_METAFILE for a recording); 0 when there is none.
int32_t GetDeviceTechnology(Handle hdc);

namespace detail {
Handle RegisterDc(DeviceContext* dc);
void UnregisterDc(Handle hdc);
} // namespace detail

} // namespace drawing
