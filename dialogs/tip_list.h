#pragma once
// The tips of the tip-of-the-day window and the number of the one shown. The list lives as
// long as the window object, so a later opening in the same run goes on where the last one
// stopped; the file is read once per run, not again at every opening.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The file name of the tips, in the data folders.
inline constexpr const char* kTipFileName = "TIPOFDAY.TXT";

// The lines of a tip file: a line ends at a carriage return, or a carriage return and a line
// feed; a line feed alone belongs to the line. Every line is a tip, an empty one too; the last
// needs no line end. Bytes are Windows-1252, the tips UTF-8.
std::vector<std::string> SplitTipLines(std::string_view bytes);

class TipList {
public:
    // Reads the file into the list (only the first time it can be read) and shows the next
    // tip. False, with nothing changed, when the name is empty, no ordinary file of that name
    // exists, or the file cannot be read.
    bool LoadTips(const std::string& sFile);
    // The next tip, the first again after the last.
    void ShowNextTip();
    // Tip number m_CurrentTip; nothing while the list is empty.
    std::optional<std::string> CurrentTip() const;

    const std::vector<std::string>& Tips() const { return m_Tips; }
    int32_t CurrentTipNumber() const { return m_CurrentTip; }

private:
    std::vector<std::string> m_Tips; // numbered from 1
    int32_t m_CurrentTip = 0;
    bool read_ = false;
};

} // namespace dialogs
