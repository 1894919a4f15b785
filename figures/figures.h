#pragma once
// figures/: geometry that a screen view and its printed sheet (and, where it re-reads the
// points, its DXF export) draw alike: "the same lines with the same point-table entries".
//
// A figure is one function in namespace figures that draws through the caller's drawing
// objects (state.m_DrawFX, state.m_TextFX on state.m_MetaFile) and writes the point-table
// entries its routines name, taking as arguments only what differs between screen and
// paper (pen colour and width, tail mode, precision). It has no frame, page title, value table,
// recording or playing of its own: the view or sheet around it does those.
//
// The figures:
// - rezude_outline.h: RezudeOutline, the elevation of a common, shed, hip or valley rezude
//   (entries 0-8, 27-30), drawn by DrawRezude with the screen pens and by PrintRezude with
//   the paper pens; ApplyPen, Pen (a colour chosen when set), SketchPlacement (a sketch beside
//   the drawing as set out, the paper, or clear of it, the screen), Finite (a coordinate that
//   is not a finite number refused in its step).
// - rezude_dimensions.h: RezudeDimensions, the dimensions of that elevation, with the two
//   tests in which the diagram and the sheet differ as rules.
// - rezude_notes.h: RezudeNotes, the ridge and tail angle notes and the slope title that the
//   rezude, bay and bastard-hip diagrams and sheets write after their dimensions (by member
//   family, NoteMembers); AngleNoteText, RidgeCutAngle.
// - heel_cut.h: HeelCut, the heel line, heel cut and lower tail edge of the bay and
//   bastard-hip rezudes (entries 4 under the square cut, 5, 6; where a short square-cut tail
//   ends its heel cut is the caller's: ShortSquareTail).
// - square_tail.h: CommonCut and SquareTailCut, ShortenedTail, CutEnd: the common's square
//   cut and the short square-cut tail of a hip, valley or bay hip or ledger, as arithmetic;
//   the outline's, the bay diagram's and the bay sheet's roundings as SquareTailRules.
// - bay_rezude.h: BayRidgeEnd (the bay rezude's seat and ridge cut, entries 7 and 8; the
//   plumb cut of a rezude too short for it stored back on screen, kept local on paper),
//   BayRezudeDimensions (the diagram's and the sheet's tables), BayCutSketch (the hip's and
//   ledger's end cuts; pens, room for the notes and entries from the caller),
//   BayHipBevelText, BayLedgerBevelText: DrawBayRezude and PrintBayRezude.
// - bay_plan.h: BayPlanOutline, BayFrontView (lifted by the caller: the screen's room at rest,
//   the printer's text height), BayPlanDimensions, BayPlanAngleNote: DrawBayPlan and
//   PrintBayPlan.
// - bay_center_ledger.h: BayCenterLedgerOutline and BayCenterLedgerDimensions:
//   DrawBayCenterLedger and PrintBayCenterLedger.
// - bastard_hip_rezude.h: BastardHipOutline (entries 0-8), BastardHipMargin,
//   BastardHipDimensions and BastardHipSketch (18-26): DrawBastardHipRezudes and
//   PrintBastardHipRezudes.
// - pencil.h: Pencil, the drawing statements figures are written in.
// - plan_outlines.h: HipEndOutline (the hip plan and the hip jack layout, and their sheets),
//   OctagonPlanOutline (the octagon plan and its sheet) and OctagonLayoutOutline (the lower
//   half of the octagon of the octagon layout and its sheet), with the caller's pens.
// - plan_marks.h: what those plans and layouts draw and write on their outlines, on screen
//   and on paper alike: the jack lines of the layouts' arithmetic (DrawHipJacks,
//   DrawOctagonJacks), the slope marks, hip angles and dimensions (HipPlanMarks,
//   HipLayoutMarks, OctagonPlanDimensions), the labels, titles and notes (HipLayoutLabels,
//   OctagonLayoutMarks); LayoutRules: the paper leaves out lengths of 0 or less, counts the
//   grey last-common box as checked in its notes, refuses an octagon layout whose count
//   failed and fits its labels to the jacks' spacing.
// - gambrel_section.h: GambrelSection, the gambrel cross-section (entries 0-23) of
//   DrawGambrelPreview and the gambrel section sheet (walls of WallPlateOf on both), and
//   GambrelSectionMargin.
// - bay_key.h: the bay key diagram (BayKeyOutline, BayKeyDimensions, BayKeyAngleLabel) of
//   DrawBayDiagram and its sheet; BayAngleLines and BaySideLength, shared with the bay plan;
//   BayFieldsEmpty, the bay value guard of the bay and dutch hip views and their exports;
//   ViewNeedsBayValues, the tabs whose view that guard leaves blank (the print and export
//   commands then put nothing on paper or in a file).
//
// Some shared geometry is arithmetic only, since its consumers place it differently (the
// screen and paper in drawing units, the DXF exports in lengths): hip_jack_layout.h
// (LayoutHipJacks, HipLayoutNotes) and octagon_jacks.h (LayoutOctagonJacks). They draw
// nothing; each consumer draws the lines and writes the labels they give.
//
// - octagon_rezude.h: the octagon hip and longest jack (DrawOctagonRezude, the octagon rezude
//   sheet): OctagonOutline, OctagonDimensions, OctagonNotes, OctagonBevelSketch.
// - gambrel_rezude.h: the gambrel bottom and top rezudes (DrawGambrelRezude, the gambrel rezude
//   sheet): GambrelOutline, GambrelNotes, WallPlateOf; gambrel_dimensions.h: their
//   dimensions, GambrelDimensions with the screen's and the paper's rules.
// - dimension_layout.h: where Dimension2 writes a text, to keep dimensions on one line apart.
// - blind_valley_values.h: ComputeBlindValley, the blind valley's values (one pure
//   computation for DrawBlindValley, PrintBlindValley and ExportBlindValley, whose names of
//   the values the struct lists), WriteBlindValley into the rezude.
// - blind_valley_sketch.h: BlindValleySketch and BlindValleySketchLabels, the Design tab's
//   isometric sketch (entries 0-15 on screen); BevelSketch, the member tabs' bevel sketch
//   (entries 18-23).
// - blind_valley_notes.h: BlindValleyDimensions, BlindValleyAngleNotes and
//   BlindValleySlopeHeading, the member tabs' annotations of DrawBlindValley and
//   PrintBlindValley (the ridge's bottom edge measured always on paper).
// - unequal_span_schematic.h: UnequalSpanSchematic and UnequalSpanLabels, the unequal span
//   valley's plan schematic, with the screen's and the paper's layouts.
// - dual_slope_section.h: DualSlopeSection, DualSlopeDimensions and DualSlopeNotes, the dual
//   slope roof's section of DrawSaltbox and PrintSaltBox (DualSlopeScreen, DualSlopePaper).
// - dutch_plan_outline.h: DutchPlanOutline, the dutch hip's end in plan, of DrawDutchPlan
//   and PrintDutchPlan (kDutchPlanScreen, DutchPlanPaper).
//
// A figure runs its statements under the caller's error rule: it takes the caller's
// document::StepRunner, so a failing statement is reported titled with the view's or
// sheet's own name.
//
// Layering: figures/ stands on document/ (and through it on drawing/ and engine/); views/,
// sheets/ and export/ stand on figures/. Nothing here includes a window or the input panel.
