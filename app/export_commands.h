#pragma once
// The File menu's export commands, as functions over the document so the window and the
// tests call the same code (frmDocument registers them, app/frm_document.cpp):
//
// - ExportDxf: "Export DXF..." (Ctrl+D) and the "Export DXF..." items of both drawing-box
//   popups. On a tab whose view draws nothing for want of a bay value it says so in one
//   message titled "Export DXF" and writes no file (app/empty_tab.h). Otherwise it asks for a file (title
//   "Export DXF", filter "Rezude (*.dxf)|*.dxf|all files (*.*)|*.*", default extension
//   "dxf", the overwrite question); cancel or an empty name does nothing. Then it draws
//   the current tab's view again, so the export re-reads an up-to-date point table, sizes,
//   bounds, notes and colDimPoints whatever ran since (a print, a recalculation that drew
//   another view); creates the writer with the DXF
//   options (document::SetDxfWriterOptions); CreateDXF(colDimPoints); the export routine of
//   the roof type and tab (exporting::ExportView); CloseDXF. The file is written by the
//   rules of common/safe_write.h: the chosen name checked before the writer starts (no
//   regular file or new name, a file or folder the user may not write, a missing folder are
//   refused), a link followed, the file written beside the target under a temporary name and
//   renamed into place only once complete; any failure deletes the temporary file and leaves
//   an existing file byte for byte. A file that cannot be written (the chosen name refused,
//   a full disk) shows one message titled "Export DXF", at once whatever else failed: the
//   number, its standard text and why, from the one table of write failures ("75 -
//   Path/File access error: it is a device or a folder, not a file", "61 - Disk full: the
//   disk is full"); any other error of the command's own steps is titled "mnuFileExportDXF".
//   The project's path, name and caption are not touched.
// - ExportMetafile: the hidden "Export Metafile...": the current recording as the
//   placeable metafile "export.wmf" in the user's data folder; errors are ignored.

#include <functional>
#include <string>

namespace document {
struct Document;
struct DocumentState;
} // namespace document

namespace app {

// The title of the command's run-time errors (the handler's name), and that of the notices it
// gives of its own, which name the command.
inline constexpr const char* kExportDxfTitle = "mnuFileExportDXF";
inline constexpr const char* kExportDxfCaption = "Export DXF";
inline constexpr const char* kExportMetafileName = "export.wmf";

// `redraw` draws the view of the current tab again, as the view-tab switch does. `startFolder`
// is where the file dialog opens. True when a file was written.
bool ExportDxf(document::Document& doc, const std::function<void()>& redraw, const std::string& startFolder);

// Saves the recording of m_MetaFile with its bounds (origin MinX, MinY; extent MaxX - MinX,
// MaxY - MinY, each rounded half to even) as `userFolder`/export.wmf, creating the folder.
void ExportMetafile(document::DocumentState& state, const std::string& userFolder);

} // namespace app
