// The aircraft editor's paint-sheet commands: a template showing where every
// surface lies on the two sheets, or a touch-up of the existing sheets.
#pragma once

// For aircraft slot p: with dump_start, a fresh grey template of each sheet
// (written beside an existing sheet with "new" appended, never over it); with
// touch_up, the existing sheet with its hinge and control-surface end lines
// redrawn and everything outside the outlines trimmed to grey. A sheet of the
// wrong size is named in a message and left alone.
void geo_paint_sheets(int p, int dump_start, int touch_up);
