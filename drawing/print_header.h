#pragma once
// The header line of every printed sheet: the product line at the left, the project name
// centred on the page width and today's date flush with the right edge, all on the first
// line of the page, printed in bold italic.

#include <cstdint>
#include <string>

namespace controls {
class MzrConverter;
}
namespace platform {
class PrinterObject;
}

namespace drawing {

inline constexpr const char* kProductLine = "Sparvik from the Sparvik project";

// Today's date in the system's short date form.
std::string ShortDateText();

// Prints the header on the page the print command prepared. In metric mode
// (SlopeDenominator 1000) the converter shows unit marks from here on; the printer's bold
// and italic stay on. Every failing step is skipped and the next one runs. Afterwards the
// printer's position is at the start of the second line.
void PrintHeader(platform::PrinterObject& printer, int16_t SlopeDenominator, const std::string& m_ProjectName,
                 controls::MzrConverter& MzrConverter1);

} // namespace drawing
