// Stand-in body: the view-tab switch lands with its own issue.
#include "roof/roof.h"

namespace roof {

void VSTab_Switch(document::Document&, int16_t&, int16_t&, int16_t&, int16_t&) {}

} // namespace roof
