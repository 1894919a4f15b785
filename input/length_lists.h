#pragma once
// The entries of the two panel lists whose entries are lengths, by unit system: the gambrel's
// upper fascia heights (FTUpperFascia) and the rezude spacings (cboSpacing). The panel starts
// with the imperial lists; the unit switch refills both for the system it switches to. The
// metric spacings keep the inch ones among them, in order of length: the spacing commit reads
// an entry with its inch mark in either system.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace input {

// An entry as its list shows it where `decimalMark` is the locale's decimal mark: the
// entries are written with a point, which beside a decimal comma is the comma (19,2").
inline std::string ListEntry(std::string_view entry, char decimalMark)
{
    std::string shown(entry);
    std::replace(shown.begin(), shown.end(), '.', decimalMark);
    return shown;
}

inline constexpr std::array<const char*, 5> kImperialUpperFascia{"3 1/2\"", "5 1/2\"", "7 1/4\"", "9 1/2\"",
                                                                 "11 1/4\""};
inline constexpr std::array<const char*, 11> kMetricUpperFascia{"70",  "89",  "90",  "135", "140", "180",
                                                                "184", "235", "240", "280", "286"};
inline constexpr std::array<const char*, 5> kImperialSpacing{"12\"", "16\"", "19.2\"", "24\"", "48\""};
inline constexpr std::array<const char*, 9> kMetricSpacing{"12\"",   "400 mm", "16\"",    "450 mm", "600 mm",
                                                           "24\"",   "1200 mm", "48\"",   "2400 mm"};

} // namespace input
