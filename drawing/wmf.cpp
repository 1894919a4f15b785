/*
 * Turns drawing calls into the 16-bit records of a Windows metafile, and plays such records back
 * on a device context. While recording, calls pass through Append, which adds a record to body_
 * and remembers logical numbers at full width; Close then divides those that are too large, puts
 * the header before the records and hands the bytes over as a metafile handle. Playback skips the
 * headers, checks a record's length against its function and makes the matching call. Records name
 * objects by slot number alone, so SlotFor and OnObjectDeleted must take and free slots just as
 * ObjectTable does. PlayRecord relies on the parameter order written here, so the two sides change
 * together.
 */
#include "drawing/wmf.h"

#include "drawing/file_io.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <tuple>

namespace drawing {

// Stops at the limits instead of wrapping: 40000 becomes 32767, where a bare cast would give
// -25536 and throw the point to the other side.
int16_t ToMetaCoord(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

namespace {

using Word = MetafileRecorder::Word;

// The words of a record: bits as they are; a number (stopped at the 16-bit range); a logical
// coordinate; a logical size.
Word B(uint16_t v) { return {v, Word::Kind::Bits}; }
// Stopped at the 16-bit range in Append and left alone by the scaling in Close, so it suits
// angles, weights and device units.
Word N(int32_t v) { return {v, Word::Kind::Number}; }
// Kept at its full 32 bits in logical_ until Close knows whether the drawing has to be divided.
Word C(int32_t v) { return {v, Word::Kind::Coordinate}; }
// Divided like a coordinate, except that ScaleBy keeps a size that was not 0 from becoming 0.
Word Z(int32_t v) { return {v, Word::Kind::Size}; }

uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// Low byte first, the byte order Reader::U puts together again.
void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, Lo(v));
    Put16(out, Hi(v));
}

uint16_t Byte2(uint8_t lo, uint8_t hi) { return static_cast<uint16_t>(lo | (hi << 8)); }

} // namespace

// --- recorder ------------------------------------------------------------------------------

MetafileRecorder::MetafileRecorder(std::string diskFile) : diskFile_(std::move(diskFile)) {}

// Nothing reaches the disk here: the file is written in Close, so a recorder dropped while open
// leaves none.
MetafileRecorder::~MetafileRecorder() = default;

// Writes one record: its size in words, its function, then its parameters. Once Close has cleared
// open_ the call does nothing, so later drawing cannot change a finished picture.
void MetafileRecorder::Append(uint16_t function, std::span<const Word> params)
{
    if (!open_)
        return;
    // The 3 words are the two of the size itself and the one of the function: a LINETO with two
    // parameters has size 5 and takes 10 bytes.
    const uint32_t size = static_cast<uint32_t>(3 + params.size());
    // The record's room made at once, its words written into it.
    size_t at = body_.size();
    body_.resize(at + 2 * size_t{size});
    uint8_t* const out = body_.data();
    const auto put = [&](uint16_t v) {
        out[at] = static_cast<uint8_t>(v & 0xFF);
        out[at + 1] = static_cast<uint8_t>(v >> 8);
        at += 2;
    };
    put(Lo(size));
    put(Hi(size));
    put(function);
    for (const Word& p : params) {
        if (p.kind == Word::Kind::Bits) {
            put(static_cast<uint16_t>(p.value));
            continue;
        }
        if (p.kind != Word::Kind::Number) {
            const uint32_t sizeMark = p.kind == Word::Kind::Size ? 1 : 0;
            // body_ grows by whole words, so the offset is even and its lowest bit is free to mark
            // a size.
            logical_.push_back({static_cast<uint32_t>(at) | sizeMark, p.value});
            lowest_ = std::min<int64_t>(lowest_, p.value);
            highest_ = std::max<int64_t>(highest_, p.value);
        }
        // For a logical number this word is provisional: if it had to be stopped here, Close finds
        // a scale above 1 and ScaleBy writes the word again from the full value.
        put(static_cast<uint16_t>(ToMetaCoord(p.value)));
    }
    maxRecord_ = std::max(maxRecord_, size);
}

namespace {
// value / scale (scale > 0) to the nearest whole number, halves to the even one, in whole
// numbers: what RoundHalfEven(double(value) / scale) gives, without a call for each of the
// drawing's numbers. The quotient's double is exact where it is a half, and for 32-bit numbers
// never near enough a half to be rounded onto one.
int32_t DivideHalfEven(int32_t value, int32_t scale)
{
    // Division drops the fraction and the rest keeps the value's sign. 7 / 2 gives 3 with a
    // doubled rest of 2, a half, and 3 is odd, so 4; 5 / 2 stays at the even 2; -7 / 2 goes from
    // -3 to -4.
    const int64_t q = value / scale;
    const int64_t twice = 2 * int64_t{value % scale}; // the rest, doubled, of the value's sign
    if (twice > scale || (twice == scale && (q & 1) != 0))
        return static_cast<int32_t>(q + 1);
    if (-twice > scale || (-twice == scale && (q & 1) != 0))
        return static_cast<int32_t>(q - 1);
    return static_cast<int32_t>(q);
}
} // namespace

// Rewrites in place the logical words noted in logical_; the lengths of the records do not change,
// so the offsets stay valid throughout.
void MetafileRecorder::ScaleBy(int32_t scale)
{
    scale_ = scale;
    for (const Logical& l : logical_) {
        // Divided from the full value, not from the stopped word in body_: 100000 at scale 4
        // becomes 25000, where the stored 32767 would give 8192.
        int32_t v = DivideHalfEven(l.value, scale);
        // A pen width or font height of 0 means something else (the thinnest pen, the
        // default size): a size stays at least 1.
        if ((l.at & 1) != 0 && v == 0 && l.value != 0)
            v = l.value > 0 ? 1 : -1;
        // Clears the size mark to get back the byte offset of the word.
        const size_t at = l.at & ~uint32_t{1};
        body_[at] = static_cast<uint8_t>(v & 0xFF);
        body_[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
}

// Finds the slot an object is recorded under, recording its creation on first use, so a pen
// selected many times is created once. Gives -1 for what is no pen, brush or font. As 0 marks a
// free slot, h must be a real object; SelectObject checks its type beforehand.
int32_t MetafileRecorder::SlotFor(Handle h)
{
    for (size_t i = 0; i < table_.size(); ++i)
        if (table_[i] == h)
            return static_cast<int32_t>(i);
    // A font's nine words and its face name's, the most an object record has.
    std::array<Word, 9 + std::tuple_size_v<decltype(LogFont::faceName)> / 2> params{};
    size_t count = 0;
    const auto add = [&](std::initializer_list<Word> words) {
        for (const Word& w : words)
            params[count++] = w;
    };
    uint16_t function = 0;
    if (auto pen = GetLogPen(h)) {
        function = wmf::CREATEPENINDIRECT;
        // The record holds the pen width as a point, so an unused 0 follows it; playback reads the
        // width from word 1 and the colour from word 3.
        add({B(static_cast<uint16_t>(pen->style)), Z(pen->width), B(0), B(Lo(pen->color)), B(Hi(pen->color))});
    } else if (auto brush = GetLogBrush(h)) {
        function = wmf::CREATEBRUSHINDIRECT;
        add({B(static_cast<uint16_t>(brush->style)), B(Lo(brush->color)), B(Hi(brush->color)),
             B(static_cast<uint16_t>(brush->hatch))});
    } else if (auto font = GetLogFont(h)) {
        function = wmf::CREATEFONTINDIRECT;
        // Height and width shrink with the drawing, but the angles and the weight must not, so
        // they go in as plain numbers.
        add({Z(font->height), Z(font->width), N(font->escapement), N(font->orientation), N(font->weight),
             B(Byte2(font->italic, font->underline)), B(Byte2(font->strikeOut, font->charSet)),
             B(Byte2(font->outPrecision, font->clipPrecision)), B(Byte2(font->quality, font->pitchAndFamily))});
        // Takes the face name two bytes to a word, which needs the name's array to have an even
        // length.
        for (size_t i = 0; i < font->faceName.size(); i += 2)
            add({B(Byte2(static_cast<uint8_t>(font->faceName[i]), static_cast<uint8_t>(font->faceName[i + 1])))});
    } else {
        return -1;
    }
    // The creation record does not say which slot it fills. Playback takes the first free one, or
    // a new one at the end, so the same choice has to be made here or later selections would name
    // the wrong object.
    auto freeSlot = std::find(table_.begin(), table_.end(), Handle{0});
    if (freeSlot == table_.end())
        freeSlot = table_.insert(table_.end(), Handle{0});
    *freeSlot = h;
    // Passes just the words filled in, 5 for a pen and 4 for a brush, not the whole array.
    Append(function, std::span<const Word>(params.data(), count));
    return static_cast<int32_t>(freeSlot - table_.begin());
}

// Records the deletion and frees the slot at the same point in the stream, so that playback has
// the same slots free when the next object is created.
void MetafileRecorder::OnObjectDeleted(Handle h)
{
    for (size_t i = 0; i < table_.size(); ++i) {
        if (table_[i] == h) {
            Append(wmf::DELETEOBJECT, {B(static_cast<uint16_t>(i))});
            table_[i] = 0;
        }
    }
}

// Finishes the picture and gives its handle. A second call returns 0, as does a disk file that
// cannot be written; by then the records are gone and the recorder is closed, so Close cannot be
// tried again.
Handle MetafileRecorder::Close()
{
    if (!open_)
        return 0;
    // Has to come before open_ is cleared, or Append would drop the end record.
    Append(wmf::EOF_, {});
    open_ = false;
    // The smallest whole divisor that brings every logical number into the 16-bit range.
    const int64_t up = (highest_ + 32766) / 32767, down = (-lowest_ + 32767) / 32768;
    // A highest value of 40000 gives (40000 + 32766) / 32767 = 2, so the logical numbers are
    // halved; 32767 and -32768 still give 1 and leave the records as they are.
    const int64_t scale = std::max<int64_t>({1, up, down});
    if (scale > 1)
        ScaleBy(static_cast<int32_t>(scale));
    // The offsets point into body_, which is final from here on.
    logical_.clear();
    logical_.shrink_to_fit();
    std::vector<uint8_t> bits;
    bits.reserve(wmf::kHeaderSize + body_.size());
    // The standard header: 1 for a picture in memory or 2 for a disk file, then the header's own
    // length in words, the version, the total length in words, the object slots, the longest
    // record and an unused word.
    Put16(bits, diskFile_.empty() ? 1 : 2);
    Put16(bits, 9);
    Put16(bits, 0x0300);
    Put32(bits, static_cast<uint32_t>((wmf::kHeaderSize + body_.size()) / 2));
    // Freed slots are set to 0 and not removed, so the table's size is the greatest number of
    // slots in use at one time.
    Put16(bits, static_cast<uint16_t>(table_.size()));
    Put32(bits, maxRecord_);
    Put16(bits, 0);
    bits.insert(bits.end(), body_.begin(), body_.end());
    body_.clear();
    body_.shrink_to_fit();
    if (!diskFile_.empty() && !WriteWholeFile(diskFile_, bits))
        return 0;
    return SetMetaFileBits(std::move(bits));
}

int32_t MetafileRecorder::SaveDC()
{
    Append(wmf::SAVEDC, {});
    return DeviceContext::SaveDC();
}

// Recorded relative to the last saved state, so the picture restores its own state wherever
// it is played.
bool MetafileRecorder::RestoreDC(int32_t level)
{
    // A positive level names a saved state, a negative one counts back from the latest. With three
    // states saved, level 2 becomes 2 - 3 - 1 = -2. Worked out before the base class restores,
    // while SaveLevel still counts the states to be undone.
    const int32_t relative = level > 0 ? level - SaveLevel() - 1 : level;
    Append(wmf::RESTOREDC, {N(relative)});
    return DeviceContext::RestoreDC(level);
}

int32_t MetafileRecorder::SetMapMode(int32_t mode)
{
    Append(wmf::SETMAPMODE, {B(static_cast<uint16_t>(mode))});
    return DeviceContext::SetMapMode(mode);
}

// A metafile context keeps the numbers as given; the mapping is made where it is played.
bool MetafileRecorder::SetWindowExtEx(int32_t x, int32_t y, Size* old)
{
    if (old)
        *old = state_.windowExt;
    // The y goes before the x, as in the other records of one point or extent; PlayRecord reads x
    // from word 1 and y from word 0.
    Append(wmf::SETWINDOWEXT, {C(y), C(x)});
    state_.windowExt = {x, y};
    return true;
}

bool MetafileRecorder::SetWindowOrgEx(int32_t x, int32_t y, Point* old)
{
    Append(wmf::SETWINDOWORG, {C(y), C(x)});
    return DeviceContext::SetWindowOrgEx(x, y, old);
}

bool MetafileRecorder::SetViewportExtEx(int32_t x, int32_t y, Size* old)
{
    if (old)
        *old = state_.viewportExt;
    // Device units, so not scaled: Close divides the window's extent and origin together with the
    // coordinates, and an unscaled viewport then keeps the picture at its size.
    Append(wmf::SETVIEWPORTEXT, {N(y), N(x)});
    state_.viewportExt = {x, y};
    return true;
}

bool MetafileRecorder::SetViewportOrgEx(int32_t x, int32_t y, Point* old)
{
    Append(wmf::SETVIEWPORTORG, {N(y), N(x)});
    return DeviceContext::SetViewportOrgEx(x, y, old);
}

// Takes pens, brushes and fonts; other objects give 0 and leave no record.
Handle MetafileRecorder::SelectObject(Handle h)
{
    const int32_t type = GetObjectType(h);
    if (type != OBJ_PEN && type != OBJ_BRUSH && type != OBJ_FONT)
        return 0;
    // May append the creation record, so it must run before the selection is recorded.
    const int32_t slot = SlotFor(h);
    if (slot < 0)
        return 0;
    Append(wmf::SELECTOBJECT, {B(static_cast<uint16_t>(slot))});
    return DeviceContext::SelectObject(h);
}

ColorRef MetafileRecorder::SetTextColor(ColorRef color)
{
    // Just the three colour bytes are recorded, low word first, while the base class gets the
    // colour as it was passed.
    Append(wmf::SETTEXTCOLOR, {B(Lo(color & 0xFFFFFF)), B(Hi(color & 0xFFFFFF))});
    return DeviceContext::SetTextColor(color);
}

ColorRef MetafileRecorder::SetBkColor(ColorRef color)
{
    Append(wmf::SETBKCOLOR, {B(Lo(color & 0xFFFFFF)), B(Hi(color & 0xFFFFFF))});
    return DeviceContext::SetBkColor(color);
}

int32_t MetafileRecorder::SetBkMode(int32_t mode)
{
    Append(wmf::SETBKMODE, {B(static_cast<uint16_t>(mode))});
    return DeviceContext::SetBkMode(mode);
}

uint32_t MetafileRecorder::SetTextAlign(uint32_t align)
{
    Append(wmf::SETTEXTALIGN, {B(Lo(align))});
    return DeviceContext::SetTextAlign(align);
}

int32_t MetafileRecorder::SetPolyFillMode(int32_t mode)
{
    Append(wmf::SETPOLYFILLMODE, {B(static_cast<uint16_t>(mode))});
    return DeviceContext::SetPolyFillMode(mode);
}

bool MetafileRecorder::MoveToEx(int32_t x, int32_t y, Point* old)
{
    Append(wmf::MOVETO, {C(y), C(x)});
    return DeviceContext::MoveToEx(x, y, old);
}

bool MetafileRecorder::LineTo(int32_t x, int32_t y)
{
    Append(wmf::LINETO, {C(y), C(x)});
    return DeviceContext::LineTo(x, y);
}

namespace {
// The count, then the points with x before y, the other way round from MOVETO and LINETO;
// ReadPoints expects this order.
std::vector<Word> PointParams(const std::vector<Point>& points)
{
    std::vector<Word> params;
    params.reserve(1 + 2 * points.size());
    params.push_back(B(static_cast<uint16_t>(points.size())));
    for (const Point& p : points) {
        params.push_back(C(p.x));
        params.push_back(C(p.y));
    }
    return params;
}
} // namespace

bool MetafileRecorder::Polyline(const std::vector<Point>& points)
{
    // Refused before anything is recorded: fewer than two points, or more than the limit set for
    // the one-word count.
    if (points.size() < 2 || points.size() > 0x7FFF)
        return false;
    Append(wmf::POLYLINE, PointParams(points));
    return true;
}

bool MetafileRecorder::Polygon(const std::vector<Point>& points)
{
    if (points.size() < 2 || points.size() > 0x7FFF)
        return false;
    Append(wmf::POLYGON, PointParams(points));
    return true;
}

bool MetafileRecorder::PolyPolygon(const std::vector<Point>& points, const std::vector<int32_t>& counts)
{
    size_t total = 0;
    for (int32_t c : counts) {
        // Also keeps a negative count from turning into a huge one in the unsigned sum below.
        if (c < 2)
            return false;
        total += static_cast<size_t>(c);
    }
    // The counts must add up to the points given, because playback works out the record's length
    // and the start of its points from the counts alone.
    if (counts.empty() || total != points.size() || total > 0x3FFF || counts.size() > 0x3FFF)
        return false;
    std::vector<Word> params;
    params.push_back(B(static_cast<uint16_t>(counts.size())));
    for (int32_t c : counts)
        params.push_back(B(static_cast<uint16_t>(c)));
    for (const Point& p : points) {
        params.push_back(C(p.x));
        params.push_back(C(p.y));
    }
    Append(wmf::POLYPOLYGON, params);
    return true;
}

bool MetafileRecorder::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The corners go in last to first; PlayRecord turns them round again.
    Append(wmf::ELLIPSE, {C(bottom), C(right), C(top), C(left)});
    return true;
}

bool MetafileRecorder::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Append(wmf::RECTANGLE, {C(bottom), C(right), C(top), C(left)});
    return true;
}

bool MetafileRecorder::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int32_t width, int32_t height)
{
    // The corner's width and height are sizes, so a small rounding survives the scaling: 1 at
    // scale 4 would round to 0 and is kept at 1.
    Append(wmf::ROUNDRECT, {Z(height), Z(width), C(bottom), C(right), C(top), C(left)});
    return true;
}

bool MetafileRecorder::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                           int32_t yStart, int32_t xEnd, int32_t yEnd)
{
    Append(wmf::ARC, {C(yEnd), C(xEnd), C(yStart), C(xStart), C(bottom), C(right), C(top), C(left)});
    return true;
}

bool MetafileRecorder::TextOut(int32_t x, int32_t y, std::string_view text)
{
    // A longer text is cut, not refused, and the base class below gets the same cut text.
    if (text.size() > 0x7FFF)
        text = text.substr(0, 0x7FFF);
    std::vector<Word> params;
    params.reserve(3 + (text.size() + 1) / 2);
    params.push_back(B(static_cast<uint16_t>(text.size())));
    for (size_t i = 0; i < text.size(); i += 2) {
        const uint8_t lo = static_cast<uint8_t>(text[i]);
        // A text of odd length is filled up with a zero byte to a whole word; the length word
        // still holds the true count, so playback leaves the filler out.
        const uint8_t hi = i + 1 < text.size() ? static_cast<uint8_t>(text[i + 1]) : 0;
        params.push_back(B(Byte2(lo, hi)));
    }
    params.push_back(C(y));
    params.push_back(C(x));
    Append(wmf::TEXTOUT, params);
    return DeviceContext::TextOut(x, y, text);
}

bool MetafileRecorder::FloodFill(int32_t x, int32_t y, ColorRef border)
{
    Append(wmf::FLOODFILL, {B(Lo(border)), B(Hi(border)), C(y), C(x)});
    return true;
}

// A metafile has no simple region record, so a polygon region is filled as a polygon with
// the brush and no outline, in the region's fill mode.
bool MetafileRecorder::FillRgn(Handle region, Handle brush)
{
    const auto rgn = GetPolygonRgn(region);
    // Checked before any selection, so a refusal leaves neither the records nor the context
    // changed.
    if (!rgn || GetObjectType(brush) != OBJ_BRUSH)
        return false;
    // Goes through this class's own calls, so the changes are recorded along with the polygon.
    // Putting the old brush and pen back is recorded too, and adds their creation if the picture
    // had not used them yet.
    const Handle oldBrush = SelectObject(brush);
    const Handle oldPen = SelectObject(GetStockObject(NULL_PEN));
    const int32_t oldMode = SetPolyFillMode(rgn->fillMode);
    Polygon(rgn->points);
    SetPolyFillMode(oldMode);
    SelectObject(oldPen);
    SelectObject(oldBrush);
    return true;
}

// --- playback ------------------------------------------------------------------------------

namespace {

// Reads the parameters of one record by word index, or by byte index in B. An index past the end
// reads as 0 instead of touching the next record. It holds just a pointer, so the metafile's bytes
// must outlive it.
class Reader {
public:
    Reader(const uint8_t* p, size_t words) : p_(p), words_(words) {}
    size_t Words() const { return words_; }
    int16_t S(size_t i) const { return static_cast<int16_t>(U(i)); }
    uint16_t U(size_t i) const { return i < words_ ? static_cast<uint16_t>(p_[2 * i] | (p_[2 * i + 1] << 8)) : 0; }
    uint32_t D(size_t i) const { return U(i) | (static_cast<uint32_t>(U(i + 1)) << 16); }
    uint8_t B(size_t byteIndex) const { return byteIndex < 2 * words_ ? p_[byteIndex] : 0; }

private:
    const uint8_t* p_;
    size_t words_;
};

// The count is trusted here; PlayMetaFile has compared it with the record's length through
// NeededWords.
std::vector<Point> ReadPoints(const Reader& r, size_t first, size_t count)
{
    std::vector<Point> pts;
    pts.reserve(count);
    for (size_t i = 0; i < count; ++i)
        pts.push_back({r.S(first + 2 * i), r.S(first + 2 * i + 1)});
    return pts;
}

// Number of parameter words a record must have for its function to be read.
size_t NeededWords(uint16_t function, const Reader& r)
{
    switch (function) {
    case wmf::SAVEDC: return 0;
    case wmf::SETBKMODE: case wmf::SETMAPMODE: case wmf::SETPOLYFILLMODE: case wmf::RESTOREDC:
    case wmf::SELECTOBJECT: case wmf::SETTEXTALIGN: case wmf::DELETEOBJECT: return 1;
    case wmf::SETBKCOLOR: case wmf::SETTEXTCOLOR: case wmf::SETWINDOWORG: case wmf::SETWINDOWEXT:
    case wmf::SETVIEWPORTORG: case wmf::SETVIEWPORTEXT: case wmf::LINETO: case wmf::MOVETO: return 2;
    case wmf::CREATEPENINDIRECT: return 5;
    case wmf::CREATEBRUSHINDIRECT: return 4;
    // The face name is not counted, as it may be short or absent; ReadLogFont takes as much of it
    // as the record holds.
    case wmf::CREATEFONTINDIRECT: return 9;
    case wmf::ELLIPSE: case wmf::RECTANGLE: case wmf::FLOODFILL: return 4;
    case wmf::ROUNDRECT: return 6;
    case wmf::ARC: return 8;
    // On a record without parameters U(0) reads 0, so the need is still 1 word and the record is
    // turned down.
    case wmf::POLYGON: case wmf::POLYLINE: return 1 + 2 * size_t{r.U(0)};
    case wmf::TEXTOUT: return 1 + (size_t{r.U(0)} + 1) / 2 + 2;
    case wmf::POLYPOLYGON: {
        size_t n = r.U(0);
        size_t total = 0;
        // Stops at the end of the record when n claims more counts than it holds; 1 + n alone then
        // exceeds its words, so it is refused whatever the sum.
        for (size_t i = 0; i < n && i + 1 < r.Words(); ++i)
            total += r.U(1 + i);
        // Two polygons of 3 and 4 points need 1 + 2 + 2 * 7 = 17 words.
        return 1 + n + 2 * total;
    }
    default: return 0;
    }
}

// The object table of one playback: the handles its records create, in the slots the
// records name them by.
class ObjectTable {
public:
    // Fills the first free slot, the same rule as in MetafileRecorder::SlotFor.
    void Put(Handle h)
    {
        created_.push_back(h);
        auto slot = std::find(table_.begin(), table_.end(), Handle{0});
        if (slot == table_.end())
            table_.push_back(h);
        else
            *slot = h;
    }
    Handle At(uint16_t i) const { return i < table_.size() ? table_[i] : Handle{0}; }
    void Delete(DeviceContext& dc, uint16_t i)
    {
        if (i >= table_.size())
            return;
        // Deselect before deleting, so the context never holds a dead handle.
        const Handle h = table_[i];
        if (dc.CurrentPen() == h) dc.SelectObject(GetStockObject(BLACK_PEN));
        if (dc.CurrentBrush() == h) dc.SelectObject(GetStockObject(WHITE_BRUSH));
        if (dc.CurrentFont() == h) dc.SelectObject(GetStockObject(SYSTEM_FONT));
        DeleteObject(h);
        // Leaves the slot free for the next object created, as the recorder did.
        table_[i] = 0;
    }
    // Every handle created, also those the records deleted already, as playback ends.
    void DeleteCreated()
    {
        for (Handle h : created_)
            DeleteObject(h);
    }

private:
    std::vector<Handle> table_;
    std::vector<Handle> created_;
};

LogFont ReadLogFont(const Reader& r)
{
    LogFont f;
    f.height = r.S(0);
    f.width = r.S(1);
    f.escapement = r.S(2);
    f.orientation = r.S(3);
    f.weight = r.S(4);
    // From here on the fields are single bytes: byte 10 is the low half of word 5, which the
    // recorder packed with Byte2.
    f.italic = r.B(10);
    f.underline = r.B(11);
    f.strikeOut = r.B(12);
    f.charSet = r.B(13);
    f.outPrecision = r.B(14);
    f.clipPrecision = r.B(15);
    f.quality = r.B(16);
    f.pitchAndFamily = r.B(17);
    // The name starts at byte 18, after the nine words. The last character of faceName is not
    // written, and a record that ends early ends the name.
    for (size_t i = 0; i + 1 < f.faceName.size() && 18 + i < 2 * r.Words(); ++i)
        f.faceName[i] = static_cast<char>(r.B(18 + i));
    return f;
}

void PlayPolyPolygon(DeviceContext& dc, const Reader& r)
{
    const size_t n = r.U(0);
    std::vector<int32_t> counts;
    size_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        counts.push_back(r.U(1 + i));
        total += r.U(1 + i);
    }
    dc.PolyPolygon(ReadPoints(r, 1 + n, total), counts);
}

void PlayTextOut(DeviceContext& dc, const Reader& r)
{
    const size_t n = r.U(0);
    std::string text;
    text.reserve(n);
    for (size_t i = 0; i < n; ++i)
        text.push_back(static_cast<char>(r.B(2 + i)));
    // Where the y stands, after the length word and the text's words: 3 characters take 2 words,
    // so y is word 3 and x is word 4.
    const size_t after = 1 + (n + 1) / 2;
    dc.TextOut(r.S(after + 1), r.S(after), text);
}

void PlayRecord(DeviceContext& dc, uint16_t function, const Reader& r, ObjectTable& table)
{
    switch (function) {
    case wmf::SAVEDC: dc.SaveDC(); break;
    // Read as signed, since the recorder writes a negative step back.
    case wmf::RESTOREDC: dc.RestoreDC(r.S(0)); break;
    case wmf::SETBKCOLOR: dc.SetBkColor(r.D(0)); break;
    case wmf::SETTEXTCOLOR: dc.SetTextColor(r.D(0)); break;
    case wmf::SETBKMODE: dc.SetBkMode(r.U(0)); break;
    case wmf::SETMAPMODE: dc.SetMapMode(r.U(0)); break;
    case wmf::SETPOLYFILLMODE: dc.SetPolyFillMode(r.U(0)); break;
    case wmf::SETTEXTALIGN: dc.SetTextAlign(r.U(0)); break;
    case wmf::SETWINDOWORG: dc.SetWindowOrgEx(r.S(1), r.S(0)); break;
    case wmf::SETWINDOWEXT: dc.SetWindowExtEx(r.S(1), r.S(0)); break;
    case wmf::SETVIEWPORTORG: dc.SetViewportOrgEx(r.S(1), r.S(0)); break;
    case wmf::SETVIEWPORTEXT: dc.SetViewportExtEx(r.S(1), r.S(0)); break;
    case wmf::MOVETO: dc.MoveToEx(r.S(1), r.S(0)); break;
    case wmf::LINETO: dc.LineTo(r.S(1), r.S(0)); break;
    // Word 2, the unused half of the width's point, is passed over.
    case wmf::CREATEPENINDIRECT: table.Put(CreatePen(r.U(0), r.S(1), r.D(3))); break;
    case wmf::CREATEBRUSHINDIRECT: table.Put(CreateBrushIndirect({r.U(0), r.D(1), r.U(3)})); break;
    case wmf::CREATEFONTINDIRECT: table.Put(CreateFontIndirect(ReadLogFont(r))); break;
    case wmf::SELECTOBJECT: dc.SelectObject(table.At(r.U(0))); break;
    case wmf::DELETEOBJECT: table.Delete(dc, r.U(0)); break;
    case wmf::POLYLINE: dc.Polyline(ReadPoints(r, 1, r.U(0))); break;
    case wmf::POLYGON: dc.Polygon(ReadPoints(r, 1, r.U(0))); break;
    case wmf::POLYPOLYGON: PlayPolyPolygon(dc, r); break;
    case wmf::ELLIPSE: dc.Ellipse(r.S(3), r.S(2), r.S(1), r.S(0)); break;
    case wmf::RECTANGLE: dc.Rectangle(r.S(3), r.S(2), r.S(1), r.S(0)); break;
    case wmf::ROUNDRECT: dc.RoundRect(r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0)); break;
    case wmf::ARC: dc.Arc(r.S(7), r.S(6), r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0)); break;
    case wmf::FLOODFILL: dc.FloodFill(r.S(3), r.S(2), r.D(0)); break;
    case wmf::TEXTOUT: PlayTextOut(dc, r); break;
    default: break; // records this layer does not draw are passed over
    }
}

// Where the records start after the placeable and standard headers; none when the headers
// are short.
std::optional<size_t> RecordsStart(const std::vector<uint8_t>& bits)
{
    size_t start = 0;
    if (bits.size() >= wmf::kPlaceableSize) {
        // The top byte is widened to unsigned first, as shifting it by 24 in an int could reach
        // the sign bit.
        const uint32_t key = bits[0] | (bits[1] << 8) | (bits[2] << 16) | (static_cast<uint32_t>(bits[3]) << 24);
        if (key == wmf::kPlaceableKey)
            start = wmf::kPlaceableSize;
    }
    if (bits.size() < start + wmf::kHeaderSize)
        return std::nullopt;
    // The header states its own length, so the records are found after a longer one too.
    const size_t headerWords = static_cast<size_t>(bits[start + 2] | (bits[start + 3] << 8));
    if (headerWords < 9)
        return std::nullopt;
    // May lie past the end of the bytes; the loop in PlayMetaFile then runs over no record.
    return start + 2 * headerWords;
}

} // namespace

// Gives false just where the headers cannot be read. A malformed record ends playback, but what
// was drawn before it stays and the result is still true.
bool PlayMetaFile(DeviceContext& dc, const std::vector<uint8_t>& bits)
{
    const std::optional<size_t> first = RecordsStart(bits);
    if (!first)
        return false;
    size_t pos = *first;

    ObjectTable table;
    // Kept to be selected again at the end, since the records may leave one of their own objects
    // selected. The mapping, the colours and the saved states are not put back here.
    const Handle pen = dc.CurrentPen();
    const Handle brush = dc.CurrentBrush();
    const Handle font = dc.CurrentFont();
    while (pos + 6 <= bits.size()) {
        const uint32_t size = bits[pos] | (bits[pos + 1] << 8) | (bits[pos + 2] << 16) |
                              (static_cast<uint32_t>(bits[pos + 3]) << 24);
        const uint16_t function = static_cast<uint16_t>(bits[pos + 4] | (bits[pos + 5] << 8));
        // A size below 3 could not hold its own head, and one of 0 would keep the loop on the same
        // spot. Comparing with the words left also avoids doubling a size too large for the bytes.
        if (function == wmf::EOF_ || size < 3 || size > (bits.size() - pos) / 2)
            break;
        const Reader r(bits.data() + pos + 6, size - 3);
        pos += 2 * size_t{size};
        if (NeededWords(function, r) > r.Words())
            break;
        PlayRecord(dc, function, r, table);
    }

    // Must come before DeleteCreated, so that the context no longer holds an object about to be
    // deleted.
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    dc.SelectObject(font);
    table.DeleteCreated();
    return true;
}

bool PlayMetaFile(DeviceContext& dc, Handle hmf)
{
    // A handle that yields no bits plays nothing and gives false.
    const std::vector<uint8_t>* bits = GetMetaFileBits(hmf);
    return bits ? PlayMetaFile(dc, *bits) : false;
}

std::array<uint8_t, wmf::kPlaceableSize> PlaceableHeader(int16_t left, int16_t top, int16_t right,
                                                         int16_t bottom, uint16_t unitsPerInch)
{
    // The key, a zero word, the bounding box, the units per inch and two zero words; with the
    // checksum after them they make up 22 bytes.
    const uint16_t words[10] = {Lo(wmf::kPlaceableKey), Hi(wmf::kPlaceableKey), 0,
                                static_cast<uint16_t>(left), static_cast<uint16_t>(top),
                                static_cast<uint16_t>(right), static_cast<uint16_t>(bottom),
                                unitsPerInch, 0, 0};
    std::array<uint8_t, wmf::kPlaceableSize> out{};
    uint16_t sum = 0;
    for (size_t i = 0; i < 10; ++i) {
        out[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
        // The checksum is the exclusive or of the ten words before it. RecordsStart looks at the
        // key alone and does not compare this sum.
        sum ^= words[i];
    }
    out[20] = static_cast<uint8_t>(sum & 0xFF);
    out[21] = static_cast<uint8_t>(sum >> 8);
    return out;
}

} // namespace drawing
