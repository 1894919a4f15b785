/*
 * Lends the document state to the dimension routines through pointers, so the state and the
 * prompts must outlive the context.
 */
#include "document/dimension_context.h"

#include "document/document_state.h"

namespace document {

drawing::DimensionContext MakeDimensionContext(DocumentState& state, platform::Prompts& prompts)
{
    drawing::DimensionContext ctx;
    ctx.m_Points = drawing::PointTableRef(state.m_Points);
    ctx.colDimPoints = &state.colDimPoints;
    ctx.scalefactor = &state.scalefactor;
    ctx.m_TextAngleSign = &state.m_TextAngleSign;
    ctx.MzrConverter1 = &state.MzrConverter1;
    // get() passes on no ownership: an object not yet created arrives as null.
    ctx.m_DrawFX = state.m_DrawFX.get();
    ctx.m_TextFX = state.m_TextFX.get();
    ctx.m_MetaFile = state.m_MetaFile.get();
    ctx.prompts = &prompts;
    return ctx;
}

} // namespace document
