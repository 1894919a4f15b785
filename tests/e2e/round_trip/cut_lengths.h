#pragma once
// Lengths a carpenter can cut: the length texts of a printed page or a DXF file read back, and
// those no one can cut, a length below 0 ("-1/8\"", "Valley Seat = -204 mm", "-5'-10 11/16\"").
//
// A length text is one the window's converter writes: feet and inches with their marks
// (12'-6 1/2", 1/8", 3'), or whole millimetres, bare or with " mm" (a metric page or file
// writes no other whole number as a text of its own). It is read as a text whole (a dimension's)
// or as the value after the last "= " of a table's row. A slope (5/12), an angle (45.00º), a
// lumber size (1 1/2" x 7 1/4") and a count are no length and are passed over.

#include <optional>
#include <string>
#include <vector>

#include "platform/page_texts.h"

namespace e2e_test::round_trip {

// The length a text shows, in its own unit (inches or millimetres), where it shows one.
std::optional<double> LengthOfText(const std::string& text);

// The texts among these that show a length no one can cut, each as it reads. A seat row beside
// run rows that all read 0 is not judged (nothing is cut on a run of 0), only counted.
std::vector<std::string> UncuttableLengths(const std::vector<std::string>& texts);
// The seat rows not judged so far in this process for that.
int SeatsOfMembersWithoutARun();

// Those of a printed page's texts (as platform/page_texts.h sees them) and of a DXF file's
// texts, the dimension blocks' among them.
std::vector<std::string> UncuttableOnPage(const std::vector<platform::PageText>& texts);
std::vector<std::string> UncuttableInDxf(const std::string& dxf);

} // namespace e2e_test::round_trip
