#pragma once
// The window's three drawing objects, made and wired as start-up makes and wires them, and
// destroyed as shut-down destroys them. The window's drawing parts and the tests' view
// fixture use the same steps.

namespace platform {
class CanvasTarget;
}

namespace document {

struct DocumentState;

// m_DrawFX, m_TextFX and m_MetaFile, new and unwired (replacing any there were).
void CreateDrawingObjects(DocumentState& state);

// m_MetaFile plays into `canvas` (Picture1 at start-up) and takes m_TextFX and m_DrawFX;
// both draw on m_MetaFile.
void WireDrawingObjects(DocumentState& state, platform::CanvasTarget& canvas);

// Destroy on m_MetaFile, m_DrawFX and m_TextFX, in that order, then releases them. Objects
// that are missing are skipped.
void DestroyDrawingObjects(DocumentState& state);

} // namespace document
