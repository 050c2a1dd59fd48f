// The scene frame's trace: when a test sets scn_trace, every layer and step
// of the frame reports its name as it runs, so the order of one frame can be
// read back without pixels. Here, below the drawing layers, so that each of
// them can report.
#pragma once

extern void (*scn_trace)(const char* step);
inline void scn_step(const char* step)
{
  if (scn_trace) scn_trace(step);
}
