/*
 * Builds, links and tears down the drawing objects of a document state, which owns them through
 * shared pointers while they reach each other through raw ones; wiring therefore has to follow
 * each creation.
 */
#include "document/drawing_objects.h"

#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"

namespace document {

void CreateDrawingObjects(DocumentState& state)
{
    state.m_DrawFX = std::make_shared<drawing::CDrawFX>();
    state.m_TextFX = std::make_shared<drawing::CTextFX>();
    state.m_MetaFile = std::make_shared<drawing::CMetaFile>();
}

void WireDrawingObjects(DocumentState& state, platform::CanvasTarget& canvas)
{
    drawing::CMetaFile& meta = *state.m_MetaFile;
    meta.SetCanvas(&canvas);
    meta.SetTextFX(state.m_TextFX.get());
    meta.SetDrawFX(state.m_DrawFX.get());
    state.m_TextFX->SetCanvas(&meta);
    state.m_DrawFX->SetCanvas(&meta);
}

void DestroyDrawingObjects(DocumentState& state)
{
    if (state.m_MetaFile)
        state.m_MetaFile->Destroy();
    if (state.m_DrawFX)
        state.m_DrawFX->Destroy();
    if (state.m_TextFX)
        state.m_TextFX->Destroy();
    // Released only after the Destroy calls, so the raw links set in wiring still lead to live
    // objects during them.
    state.m_MetaFile.reset();
    state.m_DrawFX.reset();
    state.m_TextFX.reset();
}

} // namespace document
