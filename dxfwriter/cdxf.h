#pragma once
// CDxf: writes one text DXF drawing of release 12 ("AC1009"). Set the properties, call
// CreateDXF (header, tables, one block per dimension record, opening of ENTITIES), then the
// entity writers, and CloseDXF last.
//
// The output file belongs to the library, not to the object: while one export has it open, a
// CreateDXF from any object fails, and every entity writer of any object appends to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dxfwriter/dim_points.h"
#include "dxfwriter/var_number.h"

namespace dxfwriter {

class CDxf {
public:
    CDxf() = default;
    // Closes the output file when this object opened it and the export was abandoned
    // without CloseDXF; nothing more is written to it.
    ~CDxf();
    CDxf(const CDxf&) = delete;
    CDxf& operator=(const CDxf&) = delete;

    // Properties: plain stored values, written exactly as set.
    std::string Filename;     // the file CreateDXF creates (UTF-8 path)
    float Offset = 1.0f;      // "$DIMEXO"
    float Above = 1.0f;       // "$DIMEXE"
    float Below = 1.0f;       // "$DIMDLE"
    float DimTextSize = 1.0f; // "$DIMTXT"
    float DimArrowSize = 0.0f; // "$DIMASZ"
    int16_t DimColor = 12;    // dimension blocks, DIMENSION entities, leader lines
    float TextSize = 1.0f;    // default height of DXFText and Leader
    int16_t LineColor = 15;   // LINE, ARC, CIRCLE, POINT
    int16_t TextColor = 14;   // TEXT of DXFText and Leader
    std::string Justify = "L"; // next DXFText: "L", "R" or "C", any case
    int16_t DimSeqNum = 0;    // block "*D" n that the next DIMENSION names
    // Height of the text in every dimension block. The export sets it to its text size: a
    // fixed 2.0 would be, in millimetres, 25 times smaller than the rest of a metric
    // drawing.
    float BlockTextHeight = 2.0f;

    // Creates Filename (replacing it), writes HEADER, TABLES, one anonymous block "*D" n per
    // complete 37-item record of colPoints, and opens ENTITIES. Returns true; on any failure
    // the file is closed again and the error passed on as common::AppError (a file that
    // cannot be made or written as common::FileWriteError, which says why).
    bool CreateDXF(const DimPoints& colPoints);

    // A text an entity writer wrote: its anchor, height, rotation in degrees and alignment
    // (0 left, 1 centred, 2 right of the anchor on its baseline).
    struct WrittenText {
        std::string text;
        double x = 0, y = 0, height = 0, rotation = 0;
        int align = 0;
    };
    // The texts DXFText and Leader wrote since CreateDXF, in order: what a text placed later
    // keeps clear of.
    const std::vector<WrittenText>& Written() const { return written_; }
    // Ends ENTITIES and the file and closes it. Returns true; fails with an AppError when no
    // file is open or when any write to the file failed (a FileWriteError, which says why;
    // the file is closed all the same).
    bool CloseDXF();

    void DimSeqNum_Reset();
    // Adds 1; past 32,767 raises "Overflow" (6) and leaves the counter as it was.
    void DimSeqNum_Increment();

    // Entity writers. They never raise: with no file open they write nothing, a missing value
    // leaves out its whole group, and a number that is not finite fails the file (nothing
    // more is written, and CloseDXF raises "Overflow").
    void DXFLine(float X1, float Y1, float X2, float Y2,
                 const std::optional<std::string>& Linetype = std::nullopt);
    void DXFText(const std::string& strText, float X1, float Y1,
                 const std::optional<VarNumber>& TextHeight = std::nullopt,
                 const std::optional<VarNumber>& Rotation = std::nullopt,
                 const std::optional<VarNumber>& Slant = std::nullopt);
    // DXFText at a point whose numbers are written as they come: a Single's seven digits, any
    // other number's fifteen (PreciseCoordinate: a far coordinate worked out in double).
    void DXFTextAt(const std::string& strText, VarNumber X1, VarNumber Y1,
                   const std::optional<VarNumber>& TextHeight = std::nullopt,
                   const std::optional<VarNumber>& Rotation = std::nullopt,
                   const std::optional<VarNumber>& Slant = std::nullopt);
    // A bent leader from (X1, Y1) over (X2, Y2) to (X3, Y3) with the text beyond its end.
    void Leader(const std::string& strText, float X1, float Y1, float X2, float Y2, float X3,
                float Y3, const std::optional<VarNumber>& TextHeight = std::nullopt,
                const std::optional<VarNumber>& Slant = std::nullopt);
    void DimAligned(float X1, float Y1, float X2, float Y2, float X3, float Y3,
                    const std::optional<int16_t>& vDimColor = std::nullopt);
    void DimVertical(float X1, float Y1, float X2, float Y2, float X3,
                     const std::optional<VarNumber>& TextX = std::nullopt,
                     const std::optional<VarNumber>& TextY = std::nullopt);
    void DimHorizontal(float X1, float Y1, float X2, float Y2, float Y3,
                       const std::optional<VarNumber>& TextX = std::nullopt,
                       std::optional<VarNumber> TextY = std::nullopt);
    void DimAngle3pt(float CenterX, float CenterY, float Ext1X, float Ext1Y, float Ext2X,
                     float Ext2Y, float ArcX, float ArcY);
    void DimRadius(float CenterX, float CenterY, float X1, float Y1, float Y3);
    void DimDiameter(float X1, float Y1, float X2, float Y2, float Y3);
    void DXFArc(float X1, float Y1, float Radius, float Startangle, float Endangle,
                const std::optional<std::string>& Linetype = std::nullopt);
    void DXFCircle(float X1, float Y1, float Radius,
                   const std::optional<std::string>& Linetype = std::nullopt);
    void DXFPoint(float X1, float Y1, const std::optional<std::string>& Linetype = std::nullopt);

    // Members of the interface that do nothing.
    void DimAngle2pt() {}
    void DXFRectangle() {}

private:
    void WriteBlock(const DimPoints& colPoints, int n);
    void DimensionHead(int16_t color, int type);
    void EntityHead(const char* name, float X1, float Y1,
                    const std::optional<std::string>& Linetype);

    std::vector<WrittenText> written_;
};

} // namespace dxfwriter
