// Stand-in body: the view lands with its own issue and replaces it.
#include "views/draw_gambrel_preview.h"

namespace views {

void DrawGambrelPreview(document::Document&, CRezude&, CRezude&) {}

} // namespace views
