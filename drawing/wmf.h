#pragma once
// Windows metafiles: the recorder (a device context whose calls become records), playback of
// a record stream into any device context, and the 22-byte placeable header of .wmf files.
//
// A metafile is a header of nine 16-bit words and a run of records, each a 32-bit size in
// words, a 16-bit function number and its parameters, ended by the record of function 0.
// Pens, brushes and fonts live in an object table: a create record takes the lowest free
// slot, select and delete records name the slot.

#include "drawing/device_context.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace drawing {

namespace wmf {
inline constexpr uint16_t EOF_ = 0x0000;
inline constexpr uint16_t SAVEDC = 0x001E;
inline constexpr uint16_t SETBKCOLOR = 0x0201;
inline constexpr uint16_t SETBKMODE = 0x0102;
inline constexpr uint16_t SETMAPMODE = 0x0103;
inline constexpr uint16_t SETPOLYFILLMODE = 0x0106;
inline constexpr uint16_t SETTEXTCOLOR = 0x0209;
inline constexpr uint16_t SETWINDOWORG = 0x020B;
inline constexpr uint16_t SETWINDOWEXT = 0x020C;
inline constexpr uint16_t SETVIEWPORTORG = 0x020D;
inline constexpr uint16_t SETVIEWPORTEXT = 0x020E;
inline constexpr uint16_t LINETO = 0x0213;
inline constexpr uint16_t MOVETO = 0x0214;
inline constexpr uint16_t RESTOREDC = 0x0127;
inline constexpr uint16_t SELECTOBJECT = 0x012D;
inline constexpr uint16_t SETTEXTALIGN = 0x012E;
inline constexpr uint16_t DELETEOBJECT = 0x01F0;
inline constexpr uint16_t CREATEPENINDIRECT = 0x02FA;
inline constexpr uint16_t CREATEFONTINDIRECT = 0x02FB;
inline constexpr uint16_t CREATEBRUSHINDIRECT = 0x02FC;
inline constexpr uint16_t POLYGON = 0x0324;
inline constexpr uint16_t POLYLINE = 0x0325;
inline constexpr uint16_t ELLIPSE = 0x0418;
inline constexpr uint16_t FLOODFILL = 0x0419;
inline constexpr uint16_t RECTANGLE = 0x041B;
inline constexpr uint16_t TEXTOUT = 0x0521;
inline constexpr uint16_t POLYPOLYGON = 0x0538;
inline constexpr uint16_t ROUNDRECT = 0x061C;
inline constexpr uint16_t ARC = 0x0817;

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr size_t kPlaceableSize = 22;
inline constexpr size_t kHeaderSize = 18;
} // namespace wmf

// A 16-bit metafile number: values beyond the 16-bit range stop at its ends instead of
// wrapping round to the other side of the drawing.
int16_t ToMetaCoord(int32_t v);

// Records the calls of a device context as a metafile. A metafile's coordinates are 16-bit
// numbers, while a drawing may reach further (a large roof in millimetres): the recorder keeps
// every logical coordinate and size as given, and when one of them lies beyond the 16-bit
// range, Close records the whole drawing at the smallest whole fraction 1 / Scale() of its
// size that fits. A drawing that fits keeps its numbers as drawn (Scale() 1). Whoever plays
// or saves the picture in logical units divides them by Scale(). Device units (the
// viewport) and counts are never scaled.
class MetafileRecorder : public DeviceContext {
public:
    // Records into memory; with a file name the finished metafile is also written there.
    explicit MetafileRecorder(std::string diskFile = {});
    ~MetafileRecorder() override;

    int32_t Technology() const override { return DT_METAFILE; }

    // Ends the recording and answers the finished metafile (0 when it was closed before,
    // or when its disk file could not be written).
    Handle Close();
    bool IsOpen() const { return open_; }
    // The divisor the finished metafile's logical units were recorded at (1 until Close).
    int32_t Scale() const { return scale_; }
    // The records so far, without the header (at the drawing's own size until Close).
    const std::vector<uint8_t>& Records() const { return body_; }

    int32_t SaveDC() override;
    bool RestoreDC(int32_t level) override;
    int32_t SetMapMode(int32_t mode) override;
    bool SetWindowExtEx(int32_t x, int32_t y, Size* old = nullptr) override;
    bool SetWindowOrgEx(int32_t x, int32_t y, Point* old = nullptr) override;
    bool SetViewportExtEx(int32_t x, int32_t y, Size* old = nullptr) override;
    bool SetViewportOrgEx(int32_t x, int32_t y, Point* old = nullptr) override;
    Handle SelectObject(Handle h) override;
    ColorRef SetTextColor(ColorRef color) override;
    ColorRef SetBkColor(ColorRef color) override;
    int32_t SetBkMode(int32_t mode) override;
    uint32_t SetTextAlign(uint32_t align) override;
    int32_t SetPolyFillMode(int32_t mode) override;
    bool MoveToEx(int32_t x, int32_t y, Point* old = nullptr) override;
    bool LineTo(int32_t x, int32_t y) override;
    bool Polyline(const std::vector<Point>& points) override;
    bool Polygon(const std::vector<Point>& points) override;
    bool PolyPolygon(const std::vector<Point>& points, const std::vector<int32_t>& counts) override;
    bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                   int32_t height) override;
    bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd) override;
    bool TextOut(int32_t x, int32_t y, std::string_view text) override;
    bool FloodFill(int32_t x, int32_t y, ColorRef border) override;
    bool FillRgn(Handle region, Handle brush) override;

    void OnObjectDeleted(Handle h) override;

    // A parameter word: bits as they are, a number (stopped at the 16-bit range), a logical
    // coordinate, or a logical size (which a scaled recording keeps from 0 unless it was 0).
    struct Word {
        enum class Kind : uint8_t { Bits, Number, Coordinate, Size };
        int32_t value;
        Kind kind;
    };

private:
    // The one place a record is written: its size in words, its function and parameters.
    void Append(uint16_t function, std::span<const Word> params);
    void Append(uint16_t function, std::initializer_list<Word> params)
    {
        Append(function, std::span<const Word>(params.begin(), params.size()));
    }
    int32_t SlotFor(Handle h);
    // Records every logical number at 1 / scale of its size.
    void ScaleBy(int32_t scale);

    std::string diskFile_;
    bool open_ = true;
    std::vector<uint8_t> body_;
    uint32_t maxRecord_ = 3;
    std::vector<Handle> table_; // slot -> handle, 0 when free
    // Where each logical number stands in the body (its byte offset, even; bit 0 marks a
    // size) and its value as given.
    struct Logical {
        uint32_t at;
        int32_t value;
    };
    std::vector<Logical> logical_;
    int64_t lowest_ = 0, highest_ = 0; // the range of the logical numbers as given
    int32_t scale_ = 1;
};

// Plays a metafile's records (standard or placeable bytes) into `dc`. Objects that the
// records create are deleted at the end and the context's own pen, brush and font are
// selected back. Malformed bytes stop the playback at the first record that does not fit.
bool PlayMetaFile(DeviceContext& dc, const std::vector<uint8_t>& bits);
bool PlayMetaFile(DeviceContext& dc, Handle hmf);

// The 22-byte placeable header: key, handle 0, the box, units per inch, reserved 0 and the
// exclusive or of the ten words before the checksum.
std::array<uint8_t, wmf::kPlaceableSize> PlaceableHeader(int16_t left, int16_t top, int16_t right,
                                                         int16_t bottom, uint16_t unitsPerInch);

} // namespace drawing
