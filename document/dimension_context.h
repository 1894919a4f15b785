#pragma once
// The dimension routines' view of the state. It points into the state, so a later change of
// scalefactor or m_TextAngleSign is seen at the next dimension; it holds the drawing objects
// the state has when it is made. Make it where the dimensions are drawn: it is cheap.

#include "drawing/dimension_context.h"

namespace platform {
class Prompts;
}

namespace document {

struct DocumentState;

drawing::DimensionContext MakeDimensionContext(DocumentState& state, platform::Prompts& prompts);

} // namespace document
