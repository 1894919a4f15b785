// Stand-in body: the view lands with its own issue and replaces it.
#include "views/draw_bay_plan.h"

namespace views {

void DrawBayPlan(document::Document&, CRezude&) {}

} // namespace views
