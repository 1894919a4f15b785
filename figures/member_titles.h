#pragma once
// The title of a member drawn on its own, by its rezude kind, as the DXF export writes it
// under the drawing; the printed sheet gives the unequal span valley's two members the
// roof's name before theirs ("Unequal Span - Short Valley Rezude").
#include <cstdint>

#include "common/fixed_text.h"
#include "common/kinds.h"

namespace figures {

inline constexpr common::FixedText kShortValleyTitle{"Short Valley Rezude"};
inline constexpr common::FixedText kLongValleyTitle{"Long Valley Rezude"};

// Null for a kind drawn without a title.
constexpr const char* MemberTitle(int32_t type)
{
    using common::RezudeKind;
    using common::Stored;
    switch (type) {
    case Stored(RezudeKind::Common): return "Common Rezude";
    case Stored(RezudeKind::Shed): return "Shed Rezude";
    case Stored(RezudeKind::Hip): return "Hip Rezude";
    case Stored(RezudeKind::Valley): return "Valley Rezude";
    case Stored(RezudeKind::ShortValley): return kShortValleyTitle.c_str();
    case Stored(RezudeKind::LongValley): return kLongValleyTitle.c_str();
    default: return nullptr;
    }
}

} // namespace figures
