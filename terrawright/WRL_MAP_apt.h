// The airports on the editor's map: each airport's symbol, and the tower,
// ramp starts and runway ends of an airport grabbed and dragged with the
// mouse in the airports mode.
#pragma once

// Whether a click this frame grabs the thing of the airport being drawn
// whose grab outline is the four screen corners (clockwise on the screen);
// when it does, the offset of the mouse from (lat, lon) is kept and the
// airport becomes the current one.
int drag_something(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float lat,
                   float lon);
// Whether airport apt_wrl is being dragged this frame.
int dragging_this_apt(int apt_wrl);

// Airport apt_wrl at map position (x, y): its icon when zoomed out (below 15)
// with with_runways set; otherwise its runways as filled quads, its ramp
// starts and tower, each with a grab square; its name above zoom 4 with
// with_label set.
void plot_build_apt(float x, float y, int color, int apt_wrl, int with_runways, int with_label);

// The airports of the loaded tile, each at its first runway's centre; a drag
// ends when the button is up.
void WRL_map_airports();

// The runway end a drag moves: end 0 the one the designator names, 1 the
// other; the other end stays where it is, the centre, length and heading
// follow.
void WRL_runway_end(int apt_wrl, int rwy_wrl, int end, float* lat, float* lon);
void WRL_move_runway_end(int apt_wrl, int rwy_wrl, int end, float lat, float lon);

// What is being dragged: the tower, ramp start drag_sta or end drag_end of
// runway drag_rwy; nothing once the button is up.
extern int dragging_twr, dragging_sta, dragging_rwy;
extern int drag_sta, drag_rwy, drag_end;
extern float os_lat_grab, os_lon_grab;
