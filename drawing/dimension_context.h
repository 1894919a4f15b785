#pragma once
// What the dimension routines borrow from the main window: its point table, the collection
// of dimension points that the DXF export reads, the scale of drawing units, the text angle
// sign, the converter that writes lengths as texts, the drawing objects and the prompts.
// The window owns all of it and fills this in once; the drawing layer never looks further
// up than this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "dxfwriter/dim_points.h"

namespace controls {
class MzrConverter;
}
namespace platform {
class Prompts;
}

namespace drawing {

class CDrawFX;
class CTextFX;
class CMetaFile;

// The point table seen through its entries: any fixed array of entries with float members
// X and Y (the window's own point type) can be lent. Reading or writing an index outside the
// table raises error 9.
class PointTableRef {
public:
    PointTableRef() = default;
    template <class Table>
        requires requires(Table& t) {
            t.data()->X;
            t.data()->Y;
            t.size();
        }
    PointTableRef(Table& table)
        : table_(table.data()), size_(table.size()), at_(&At<std::remove_pointer_t<decltype(table.data())>>)
    {
    }

    std::size_t size() const { return size_; }
    float& X(std::ptrdiff_t index) const { return at_(table_, Checked(index)).x; }
    float& Y(std::ptrdiff_t index) const { return at_(table_, Checked(index)).y; }

private:
    struct Ref {
        float& x;
        float& y;
    };
    template <class Entry>
    static Ref At(void* table, std::size_t index)
    {
        Entry& e = static_cast<Entry*>(table)[index];
        return {e.X, e.Y};
    }
    std::size_t Checked(std::ptrdiff_t index) const;

    void* table_ = nullptr;
    std::size_t size_ = 0;
    Ref (*at_)(void*, std::size_t) = nullptr;
};

struct DimensionContext {
    PointTableRef m_Points;
    // Created empty on the first append when it holds nothing.
    std::optional<dxfwriter::DimPoints>* colDimPoints = nullptr;
    // Drawing units per length unit (10 imperial, 1 metric); read at each call.
    const float* scalefactor = nullptr;
    // -1 while the print command prints with rotated fonts, else 1.
    const int16_t* m_TextAngleSign = nullptr;
    // MzrConverter1: writes the measured length when the caller gives no text.
    const controls::MzrConverter* MzrConverter1 = nullptr;
    CDrawFX* m_DrawFX = nullptr;
    CTextFX* m_TextFX = nullptr;
    // The recording canvas whose bounds give the extent entries.
    const CMetaFile* m_MetaFile = nullptr;
    // Where an error is shown; without prompts it is only swallowed.
    platform::Prompts* prompts = nullptr;
};

} // namespace drawing
