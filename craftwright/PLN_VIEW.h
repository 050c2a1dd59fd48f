// The editor's main view, shown while no window is open: the aircraft drawn
// in 2-D in a large frame, its file path and resting attitude, an optional
// tracing picture behind it, and the spin the view commands start.
#pragma once

constexpr int PLN_TRACE_SLOT = 498;  // texture slot of the tracing picture

// The frame's rebuild of the aircraft, then the main view when no window is
// open.
void PLN_frame_and_view();
