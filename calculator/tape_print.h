#pragma once
// Printing lines of text in a fixed-pitch font, one job, new pages as they fill. A printer
// that cannot start, take a page or finish the job is reported, never passed over.

#include <optional>
#include <string>
#include <vector>

class QFont;
class QPrinter;

namespace platform {
class PrinterObject;
}

namespace calculator {

// The font of printed tapes: "Courier", or the fixed-pitch face that stands in for it.
QFont TapePrintFont();

// How many lines of the font fit on one page of the printer (at least 1).
int LinesPerPage(QPrinter& printer, const QFont& font);

// The lines cut into pages of `perPage` lines; no lines, one empty page.
std::vector<std::vector<std::string>> SplitPages(const std::vector<std::string>& lines,
                                                 int perPage);

// Prints the lines as one job; the error's text when the job failed.
std::optional<std::string> PrintTextJob(QPrinter& printer, const std::vector<std::string>& lines);

// Prints several documents as one job, each starting on a new page.
std::optional<std::string> PrintTextJob(QPrinter& printer,
                                        const std::vector<std::vector<std::string>>& documents);

// Prints several documents, each starting on a new page, as the job of a printer object on a
// PDF file: the file is written beside its name and takes its place only whole, by the rules
// of common/safe_write.h; the error's text when it could not be.
std::optional<std::string> PrintTextJob(platform::PrinterObject& pdf,
                                        const std::vector<std::vector<std::string>>& documents);

// What a failed job tells the user: the standard text "Printer error" with the printer's
// name and the reason, or, for a PDF file, the file and the reason.
std::string PrintFailureText(const QPrinter& printer, const std::string& reason);

} // namespace calculator
