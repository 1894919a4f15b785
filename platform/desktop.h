#pragma once
// Desktop services the drawing layer asks for: the busy mouse pointer and the clipboard.
// Without a running application (a program or test with no GUI) both do nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Shows the busy mouse pointer for its lifetime.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_ = false;
};

// True while there is a clipboard to put data on.
bool ClipboardAvailable();

// Replaces the clipboard's contents by `bytes` as data of `mimeType`; false when there is no
// clipboard.
bool PutOnClipboard(const std::string& mimeType, const std::vector<uint8_t>& bytes);

} // namespace platform
