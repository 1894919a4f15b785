/*
 * Writes a drawing as DXF text groups, a numeric code and a value at a time, into the one output
 * file that all writers share. CreateDXF opens that file, writes the header, the tables and one
 * block per dimension record, and stops inside the ENTITIES section. The entity methods then
 * append to that section, and CloseDXF ends it and the file. A dimension entity finds its picture
 * by block name, built from DimSeqNum, so the caller must step that number in the order of the
 * records given to CreateDXF.
 */
#include "dxfwriter/cdxf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "common/numbers.h"
#include "common/numtext.h"
#include "dxfwriter/dxf_errors.h"
#include "dxfwriter/group_writer.h"

namespace dxfwriter {

namespace {

// The same name stands as plain text in the LAYER table below. Change both together, or entities
// will name a layer the file does not declare.
constexpr const char* kLayer = "Layer-0";

// A group whose value is written as it stands, so padding such as "     0" is part of the output.
struct LiteralGroup {
    int code;
    const char* value;
};

// The line type table (declares room for 4, holds 3) and the one layer.
constexpr LiteralGroup kTables[] = {
    {0, "SECTION"},     {2, "TABLES"},
    {0, "TABLE"},       {2, "LTYPE"},          {70, "     4"},
    {0, "LTYPE"},       {2, "CONTINUOUS"},     {70, "     0"}, {3, "Continuous Linetype"},
    {72, "    65"},     {73, "     0"},        {40, "0.0"},
    {0, "LTYPE"},       {2, "SOLID"},          {70, "     0"}, {3, "Solid Linetype"},
    {72, "    65"},     {73, "     2"},        {40, "1.0"},     {49, "1.0"}, {49, "0.0"},
    {0, "LTYPE"},       {2, "CENTER"},         {70, "     0"}, {3, "CENTER"},
    {72, "    65"},     {73, "     2"},        {40, "0.1"},     {49, "0.0"}, {49, "-0.1"},
    {0, "ENDTAB"},
    {0, "TABLE"},       {2, "LAYER"},          {70, "     1"},
    {0, "LAYER"},       {2, "Layer-0"},        {70, "     0"}, {62, "    12"}, {6, "CONTINUOUS"},
    {0, "ENDTAB"},
    {0, "ENDSEC"},
};

// Item indexes count from 1 and are 16-bit: a record that reaches past item 32,767 (more
// than 885 dimensions) overflows.
constexpr std::size_t kMaxItemIndex = 32767;

// Index 1 answers items[0]. Index 0 would wrap round in the subtraction, so callers must start at
// 1 and stay within the collection.
const DimPointItem& Item(const DimPoints& items, std::size_t index)
{
    if (index > kMaxItemIndex) {
        Raise(ErrOverflow);
    }
    return items[index - 1];
}

// A numeric item as the Single it is written from.
float ItemSingle(const DimPoints& items, std::size_t index)
{
    const DimPointItem& item = Item(items, index);
    if (item.IsText()) {
        Raise(ErrTypeMismatch);
    }
    // NaN needs its own test because the infinity test after the conversion would let it through.
    if (std::isnan(item.Number())) {
        Raise(ErrOverflow);
    }
    const float single = common::ToSingle(item.Number());
    // A finite double can still be too large for a Single: 1e39 lies beyond the limit of about
    // 3.4e38 and ends here as an overflow.
    if (std::isinf(single)) {
        Raise(ErrOverflow);
    }
    return single;
}

// The horizontal alignment group value of a DXFText, or -1 for none.
int TextAlignment(std::string justify)
{
    // The parameter is a copy, so raising its letters leaves the caller's string alone. Here "r"
    // counts as "R", unlike the exact comparison in WriteBlock.
    for (char& c : justify) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (justify == "L") return 0;
    if (justify == "C") return 1;
    if (justify == "R") return 2;
    return -1;
}


// A point: its x and y groups (code and code + 10) and a z group (code + 20) of 0.0.
void Point(OutputFile& out, int code, VarNumber x, VarNumber y)
{
    out.Coord(code, x);
    out.Coord(code + 10, y);
    out.Literal(code + 20, "0.0");
}

} // namespace

// Closes the shared file only when this object opened it, so destroying one writer cannot cut off
// another's export. No ENDSEC or EOF is written here: a complete drawing needs CloseDXF first.
CDxf::~CDxf()
{
    OutputFile& out = OutputFile::Shared();
    if (out.IsOpen() && out.Owner() == this) {
        out.Close();
    }
}

// On success the file stays open for the entity methods. colPoints holds the dimension records end
// to end, kDimRecordItems items each.
bool CDxf::CreateDXF(const DimPoints& colPoints)
{
    OutputFile& out = OutputFile::Shared();
    if (out.IsOpen()) {
        // Another export is running: leave its file alone.
        Raise(ErrFileAlreadyOpen);
    }
    // This stands before the try block, so the handler that closes the file runs only for a file
    // this call has opened. The list of written texts is likewise cleared only once the file
    // exists.
    out.Create(Filename, this);
    written_.clear();
    try {
        out.Literal(0, "SECTION");
        out.Literal(2, "HEADER");
        out.Literal(9, "$ACADVER");
        out.Literal(1, "AC1009");
        out.Literal(9, "$DIMSCALE");
        out.Literal(40, "1.0");
        out.Literal(9, "$DIMASZ");
        out.Size(40, DimArrowSize);
        out.Literal(9, "$DIMEXO");
        out.Size(40, Offset);
        out.Literal(9, "$DIMDLE");
        out.Size(40, Below);
        out.Literal(9, "$DIMEXE");
        out.Size(40, Above);
        out.Literal(9, "$DIMTXT");
        out.Size(40, DimTextSize);
        for (const char* name : {"$DIMTAD", "$DIMZIN", "$DIMASO", "$DIMSHO"}) {
            out.Literal(9, name);
            out.Int(70, 1);
        }
        for (const char* name : {"$DIMCLRD", "$DIMCLRE", "$DIMCLRT"}) {
            out.Literal(9, name);
            out.Int(70, DimColor);
        }
        out.Literal(9, "$DIMSTYLE");
        out.Literal(2, "STANDARD");
        out.Literal(0, "ENDSEC");

        for (const LiteralGroup& g : kTables) {
            out.Literal(g.code, g.value);
        }

        out.Literal(0, "SECTION");
        out.Literal(2, "BLOCKS");
        // Whole division leaves out an incomplete record at the end: with 37 items to a record, 80
        // items give 2 blocks and the last 6 are not read.
        const std::size_t blocks = colPoints.size() / kDimRecordItems;
        for (std::size_t n = 1; n <= blocks; ++n) {
            WriteBlock(colPoints, static_cast<int>(n));
        }
        out.Literal(0, "ENDSEC");

        out.Literal(0, "SECTION");
        out.Literal(2, "ENTITIES");
        // Flushing before the test brings a write error out now, before the caller starts adding
        // entities.
        out.Flush();
        if (out.WriteError().number != 0) {
            Raise(out.WriteError());
        }
    } catch (...) {
        // A failed export must not keep the one output file from the next one.
        out.Close();
        // The caller receives the original error, after the file has been released.
        throw;
    }
    return true;
}

// Writes record n, counted from 1, as block *Dn. A record is kDimSegments lines of four numbers,
// then the text's x, y, content, angle and alignment. A bad item raises in the middle of the
// block, and CreateDXF then closes the file.
void CDxf::WriteBlock(const DimPoints& colPoints, int n)
{
    OutputFile& out = OutputFile::Shared();
    const std::string name = "*D" + std::to_string(n);
    // Item indexes count from 1 as well: n = 1 starts at item 1, and n = 2 at kDimRecordItems + 1.
    const std::size_t i = kDimRecordItems * static_cast<std::size_t>(n - 1) + 1;

    out.Literal(0, "BLOCK");
    out.Literal(8, kLayer);
    out.Literal(6, "CONTINUOUS");
    out.Int(62, DimColor);
    out.Literal(2, name);
    out.Int(70, 1);
    out.Literal(10, "0.0");
    out.Literal(20, "0.0");
    out.Literal(30, "0.0");
    out.Literal(3, name);

    for (std::size_t s = 0; s < kDimSegments; ++s) {
        // Items j to j + 3 are the start x, start y, end x and end y of segment s.
        const std::size_t j = i + 4 * s;
        out.Literal(0, "LINE");
        out.Literal(8, kLayer);
        out.Literal(6, "CONTINUOUS");
        out.Int(62, DimColor);
        out.Coord(10, ItemSingle(colPoints, j));
        out.Coord(20, ItemSingle(colPoints, j + 1));
        out.Literal(30, "0.0");
        out.Coord(11, ItemSingle(colPoints, j + 2));
        out.Coord(21, ItemSingle(colPoints, j + 3));
        out.Literal(31, "0.0");
    }

    // The first item after the segments. The text fields are read at fixed distances from it, so a
    // change to the segment count moves them all.
    const std::size_t t = i + 4 * kDimSegments;
    out.Literal(0, "TEXT");
    out.Literal(8, kLayer);
    out.Literal(6, "CONTINUOUS");
    out.Int(62, DimColor);
    out.Coord(10, ItemSingle(colPoints, t));
    out.Coord(20, ItemSingle(colPoints, t + 1));
    out.Literal(30, "0.0");
    out.Size(40, BlockTextHeight);
    const DimPointItem& text = Item(colPoints, t + 2);
    if (text.IsText()) {
        out.Text(1, text.Text());
    } else {
        // A number here is a Single like every number of the record.
        out.Plain(1, ItemSingle(colPoints, t + 2));
    }
    out.Coord(50, ItemSingle(colPoints, t + 3));
    // The alignment is compared exactly: "l" is no alignment.
    const DimPointItem& align = Item(colPoints, t + 4);
    // Any other value, a number included, writes no 72 group and raises nothing.
    if (align.IsText() && align.Text() == "L") {
        out.Int(72, 0);
    } else if (align.IsText() && align.Text() == "R") {
        out.Int(72, 2);
    } else if (align.IsText() && align.Text() == "C") {
        out.Int(72, 1);
    }
    out.Coord(11, ItemSingle(colPoints, t));
    out.Coord(21, ItemSingle(colPoints, t + 1));
    out.Literal(31, "0.0");

    out.Literal(0, "ENDBLK");
    out.Literal(8, kLayer);
    out.Literal(6, "CONTINUOUS");
    out.Int(62, DimColor);
}

// Ends the section that CreateDXF left open, then the file. It raises when no file is open, and
// also when closing reports a write fault, so a true answer means neither happened.
bool CDxf::CloseDXF()
{
    OutputFile& out = OutputFile::Shared();
    if (!out.IsOpen()) {
        Raise(ErrBadFileNumber);
    }
    out.Literal(0, "ENDSEC");
    out.Literal(0, "EOF");
    const WriteFault fault = out.Close();
    if (fault.number != 0) {
        Raise(fault);
    }
    return true;
}

// Back to 1 because WriteBlock numbers its blocks from 1.
void CDxf::DimSeqNum_Reset() { DimSeqNum = 1; }

// To be called between dimensions: the dimension methods read the number but do not step it.
void CDxf::DimSeqNum_Increment()
{
    // Tested before adding, so at 32,767 the error is raised and the number stays as it was.
    if (DimSeqNum == std::numeric_limits<int16_t>::max()) {
        Raise(ErrOverflow);
    }
    ++DimSeqNum;
}

// The groups that lines, arcs, circles and points begin with; the caller adds the rest of the
// entity. Without a Linetype the 6 group is left out, and a DXF reader then takes the layer's line
// type, CONTINUOUS in the table above.
void CDxf::EntityHead(const char* name, float X1, float Y1,
                      const std::optional<std::string>& Linetype)
{
    OutputFile& out = OutputFile::Shared();
    out.Literal(0, name);
    out.Literal(8, kLayer);
    if (Linetype) {
        out.Text(6, *Linetype);
    }
    out.Int(62, LineColor);
    Point(out, 10, X1, Y1);
}

void CDxf::DXFLine(float X1, float Y1, float X2, float Y2,
                   const std::optional<std::string>& Linetype)
{
    OutputFile& out = OutputFile::Shared();
    EntityHead("LINE", X1, Y1, Linetype);
    Point(out, 11, X2, Y2);
}

// The 10 group point is the centre. DXF angles are in degrees and the arc runs counterclockwise
// from the start to the end angle.
void CDxf::DXFArc(float X1, float Y1, float Radius, float Startangle, float Endangle,
                  const std::optional<std::string>& Linetype)
{
    OutputFile& out = OutputFile::Shared();
    EntityHead("ARC", X1, Y1, Linetype);
    out.Plain(40, Radius);
    out.Coord(50, Startangle);
    out.Coord(51, Endangle);
}

void CDxf::DXFCircle(float X1, float Y1, float Radius, const std::optional<std::string>& Linetype)
{
    EntityHead("CIRCLE", X1, Y1, Linetype);
    OutputFile::Shared().Coord(40, Radius);
}

void CDxf::DXFPoint(float X1, float Y1, const std::optional<std::string>& Linetype)
{
    EntityHead("POINT", X1, Y1, Linetype);
}

void CDxf::DXFText(const std::string& strText, float X1, float Y1,
                   const std::optional<VarNumber>& TextHeight,
                   const std::optional<VarNumber>& Rotation, const std::optional<VarNumber>& Slant)
{
    DXFTextAt(strText, X1, Y1, TextHeight, Rotation, Slant);
}

// Writes a TEXT entity and, while the file is open, notes it in written_. Height falls back to
// TextSize, while a missing rotation or slant leaves its group out.
void CDxf::DXFTextAt(const std::string& strText, VarNumber X1, VarNumber Y1,
                     const std::optional<VarNumber>& TextHeight, const std::optional<VarNumber>& Rotation,
                     const std::optional<VarNumber>& Slant)
{
    OutputFile& out = OutputFile::Shared();
    out.Literal(0, "TEXT");
    out.Literal(8, kLayer);
    Point(out, 10, X1, Y1);
    out.Size(40, TextHeight ? *TextHeight : VarNumber(TextSize));
    out.Int(62, TextColor);
    if (Rotation) {
        out.Plain(50, *Rotation);
    }
    if (Slant) {
        out.Plain(51, *Slant);
    }
    // An unknown Justify writes no 72 group, which DXF reads as left aligned. The note in written_
    // turns the same -1 into 0, so both agree.
    if (const int align = TextAlignment(Justify); align >= 0) {
        out.Int(72, align);
    }
    // The alignment point repeats the insertion point, so a right-aligned or centred text
    // ends or centres at (X1, Y1).
    Point(out, 11, X1, Y1);
    out.Text(1, strText);
    if (out.IsOpen()) {
        const VarNumber h = TextHeight ? *TextHeight : VarNumber(TextSize);
        written_.push_back({strText, X1.value, Y1.value, h.value, Rotation ? Rotation->value : 0.0,
                            std::max(0, TextAlignment(Justify))});
    }
}

// Draws two lines, from point 1 to point 2 and on to point 3, then the text beside point 3.
void CDxf::Leader(const std::string& strText, float X1, float Y1, float X2, float Y2, float X3,
                  float Y3, const std::optional<VarNumber>& TextHeight,
                  const std::optional<VarNumber>& Slant)
{
    OutputFile& out = OutputFile::Shared();
    const VarNumber h = TextHeight ? *TextHeight : VarNumber(TextSize);
    // The text stands centred on the end of the leader, half a text height beyond it, on
    // the side the last segment points to.
    const bool toRight = X3 > X2;
    // With X2 = 0, X3 = 10, Y3 = 5 and a height of 4, the text goes to (12, 3). With X3 = -10 it
    // goes to (-12, 3). A vertical last segment, X3 equal to X2, counts as pointing left.
    const double txValue = toRight ? X3 + h.value / 2 : X3 - h.value / 2;
    const double tyValue = Y3 - h.value / 2;
    // With a Single height the position is Single arithmetic, as the coordinates are.
    const VarNumber tx = h.isSingle ? VarNumber(common::ToSingle(txValue)) : VarNumber(txValue);
    const VarNumber ty = h.isSingle ? VarNumber(common::ToSingle(tyValue)) : VarNumber(tyValue);

    out.Literal(0, "LINE");
    out.Literal(8, kLayer);
    out.Int(62, DimColor);
    out.Coord(10, X1);
    out.Coord(20, Y1);
    out.Plain(30, 0);
    Point(out, 11, X2, Y2);

    out.Literal(0, "LINE");
    out.Literal(8, kLayer);
    out.Int(62, DimColor);
    Point(out, 10, X2, Y2);
    Point(out, 11, X3, Y3);

    out.Literal(0, "TEXT");
    out.Literal(8, kLayer);
    // Left aligned text starts at tx and right aligned text ends there, so either way it runs away
    // from the leader and not across it.
    out.Int(72, toRight ? 0 : 2);
    out.Text(1, strText);
    Point(out, 10, tx, ty);
    // DXF readers place right aligned text by its 11 group point, so the position is given twice.
    Point(out, 11, tx, ty);
    out.Plain(40, h);
    out.Int(62, TextColor);
    if (Slant) {
        out.Plain(51, *Slant);
    }
    if (out.IsOpen()) {
        written_.push_back({strText, tx.value, ty.value, h.value, 0.0, toRight ? 0 : 2});
    }
}

// The groups each dimension begins with. The 2 group names the block WriteBlock made for the
// record of the same number; the type tells a reader how to take the points that follow.
void CDxf::DimensionHead(int16_t color, int type)
{
    OutputFile& out = OutputFile::Shared();
    out.Literal(0, "DIMENSION");
    out.Literal(8, kLayer);
    out.Literal(2, "*D" + std::to_string(DimSeqNum));
    out.Int(62, color);
    out.Literal(6, "CONTINUOUS");
    out.Int(70, type);
}

// Point 3 serves both as the place of the dimension line and as the text position. vDimColor
// replaces the colour of this entity only; the lines in its block keep DimColor.
void CDxf::DimAligned(float X1, float Y1, float X2, float Y2, float X3, float Y3,
                      const std::optional<int16_t>& vDimColor)
{
    OutputFile& out = OutputFile::Shared();
    DimensionHead(vDimColor ? *vDimColor : DimColor, 1);
    Point(out, 10, X3, Y3);
    Point(out, 11, X3, Y3);
    // The first extension point is the second point passed.
    Point(out, 13, X2, Y2);
    Point(out, 14, X1, Y1);
}

void CDxf::DimVertical(float X1, float Y1, float X2, float Y2, float X3,
                       const std::optional<VarNumber>& TextX,
                       const std::optional<VarNumber>& TextY)
{
    OutputFile& out = OutputFile::Shared();
    // 128: the text stands at a position of the caller's choosing.
    DimensionHead(DimColor, TextX ? 128 : 0);
    out.Literal(50, " 90");
    // The dimension line stands at X3, and its y is taken from the first point.
    Point(out, 10, X3, Y1);
    if (TextX) {
        out.Coord(11, *TextX);
        // Without TextY there is no value for the 21 group; the group is left out whole.
        if (TextY) {
            out.Coord(21, *TextY);
        }
    } else {
        // Without TextX the text position is the dimension line point, and a TextY passed alone is
        // ignored.
        out.Coord(11, X3);
        out.Coord(21, Y1);
    }
    // The 11 group point is written piece by piece here, so its z group has to be added by hand.
    out.Literal(31, "0.0");
    Point(out, 13, X2, Y2);
    Point(out, 14, X1, Y1);
}

void CDxf::DimHorizontal(float X1, float Y1, float X2, float Y2, float Y3,
                         const std::optional<VarNumber>& TextX, std::optional<VarNumber> TextY)
{
    OutputFile& out = OutputFile::Shared();
    // Unlike DimVertical, a missing TextY gets a value, the height of the dimension line: TextX =
    // 50 with Y3 = 20 puts the text at (50, 20). The 21 group below reads TextY unchecked and
    // relies on this step.
    if (TextX && !TextY) {
        TextY = VarNumber(Y3);
    }
    DimensionHead(DimColor, TextX ? 128 : 0);
    out.Literal(50, "  0");
    out.Coord(10, X1);
    out.Coord(20, Y3);
    out.Plain(30, 0);
    if (TextX) {
        out.Coord(11, *TextX);
        out.Coord(21, *TextY);
    } else {
        out.Coord(11, X1);
        out.Coord(21, Y3);
    }
    out.Literal(31, "0.0");
    Point(out, 13, X2, Y2);
    Point(out, 14, X1, Y1);
}

// The 15 group is the vertex of the angle and the 10 group a point on the dimension arc. The two
// extension points keep the order they were passed in, unlike in the linear dimensions.
void CDxf::DimAngle3pt(float CenterX, float CenterY, float Ext1X, float Ext1Y, float Ext2X,
                       float Ext2Y, float ArcX, float ArcY)
{
    OutputFile& out = OutputFile::Shared();
    DimensionHead(DimColor, 5);
    Point(out, 15, CenterX, CenterY);
    Point(out, 10, ArcX, ArcY);
    Point(out, 13, Ext1X, Ext1Y);
    Point(out, 14, Ext2X, Ext2Y);
}

// For a radius the 10 group is the centre and the 15 group the point on the curve.
void CDxf::DimRadius(float CenterX, float CenterY, float X1, float Y1, float /*Y3*/)
{
    OutputFile& out = OutputFile::Shared();
    DimensionHead(DimColor, 4);
    Point(out, 10, CenterX, CenterY);
    Point(out, 15, X1, Y1);
}

void CDxf::DimDiameter(float X1, float /*Y1*/, float /*X2*/, float /*Y2*/, float Y3)
{
    OutputFile& out = OutputFile::Shared();
    DimensionHead(DimColor, 3);
    // This code line has always carried a trailing blank; readers take it as group 15.
    out.Group(" 15 ", form::Coordinate(X1));
    // Point would write the code without its blank, so the y and z groups of this point are
    // written singly.
    out.Coord(25, Y3);
    out.Literal(35, "0.0");
    Point(out, 10, X1, Y3);
}

} // namespace dxfwriter
