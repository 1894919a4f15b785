// Stand-in body: the view lands with its own issue and replaces it.
#include "views/draw_blind_valley.h"

namespace views {

void DrawBlindValley(document::Document&, CRezude&) {}

} // namespace views
