// What the orbiter's displays share: the power test, the shapes they draw in
// their own units from the slot's origin (scaled by ins_size like their texts
// and symbols, so a display holds together at any size), and the test of the
// drawing that advances their state.
#pragma once
#include <string_view>

// Avionics on and the bus above 0.1 (a failed electrical system gives none).
bool ORB_powered();
// Whether this drawing steps the display's state: the frame's first drawing,
// at the first slot of the current type, so the state moves once a frame.
bool ORB_steps();
// A line, recorded as a rectangle of kind 2 (start and run).
void ORB_line(int colour, float x1, float y1, float x2, float y2);
// A circle outline, recorded as a rectangle of kind 3 (centre, radius in w
// and h).
void ORB_circle(int colour, float x, float y, float r);
void ORB_fill(int colour, float x, float y, float w, float h);
void ORB_frame(int colour, float x, float y, float w, float h);
// Clips to a rectangle in display units; off with on 0.
void ORB_clip(int on, float x, float y, float w, float h);
// A text in the display's one-row font.
void ORB_text(float x, float y, std::string_view s);
// Width of one glyph of the one-row font (layer 4), in display units.
float ORB_glyph();
