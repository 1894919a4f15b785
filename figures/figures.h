#pragma once
// figures/: geometry that a screen view and its printed sheet (and, where it re-reads the
// points, its DXF export) draw alike: "the same lines with the same point-table entries".
//
// A figure is one function in namespace figures that draws through the caller's drawing
// objects (state.m_DrawFX, state.m_TextFX on state.m_MetaFile) and writes the point-table
// entries its routines name, taking as arguments only what differs between screen and
// paper (pen colour and width, tail mode, precision). It has no frame, title, value table,
// recording or playing of its own: the view or sheet around it does those. For example:
//
//   // The birdsmouth, ridge cut and bottom edge of a rezude; writes P5 to P9.
//   void RezudeCuts(document::Document& doc, const CRezude& rezude, const Pen& pen);
//
// called by DrawRezude with the screen pen and by PrintRezude with the paper pen.
//
// A figure runs its statements under the caller's error rule: it takes the caller's
// document::StepRunner, so a failing statement is reported titled with the view's or
// sheet's own name.
//
// Layering: figures/ stands on document/ (and through it on drawing/ and engine/); views/,
// sheets/ and export/ stand on figures/. Nothing here includes a window or the input panel.
