// The body editor: one body's grid of stations and points shown in the
// station editor, where points are dragged, typed, locked and copied, and in
// the top, side, bottom, front and back views.
#pragma once

// Draws and operates the body editor for one frame inside the open window:
// part en of sdim stations of rdim points each.
void BODY_update(int en, int sdim, int rdim);
// The body windows' call of the editor: the part and counts of window 611 to
// 614, or of tab 3 of window 908. Returns 1 when the open window is one.
int BODY_window();

// Part e1's points and size limit copied onto part e2, one command "Copy
// body.". Lock flags stay.
void copy_body(int e1, int e2);
// Station s_src's shape copied onto station s_dst at s_dst's mean Z, one
// command "Copy station". Lock flags stay.
void copy_station(int en, int s_src, int s_dst, int rdim);

// The body's volume, cubic feet: the stations' cross-section areas averaged
// between neighbours times their Z spacing along the top point.
float BODY_volume(int en, int sdim, int rdim);
// Pixels per foot of the station boxes: a finite scale even for a size
// limit of 0 (then one foot per half box height).
float BODY_station_scale(int en);

// The station editor's mouse work of one frame, without drawing: scrolling,
// the copy arrows, copy and paste, the station box gestures and the release,
// the mirror of every shown station and the limits.
void BODY_station_input(int en, int sdim, int rdim);
// Station s's points moved along Z with its point 0, which a field has just
// moved from o_z.
void BODY_station_follow_z(int en, int s, int rdim, float o_z);
// First station shown, and the point selected at station s.
int BODY_first_station();
int BODY_selected_point(int s);
// Window x of column c's station box, and the boxes' centre line.
float BODY_column_x(int c);
constexpr float BODY_BOX_DXY = 70.0f, BODY_Y_REF = 237.0f;

// ---------------------------------------------------------------- views 1, 2
// One plot of the top, side, bottom, front or back view.
struct body_sub_view {
  int title;         // language text of its frame
  float cy;          // centre line, window y
  float x_lo, x_hi;  // plot's horizontal range, pixels
  float half;        // half height, pixels
};
// The sub-views of view 1 (top, side, bottom) or view 2 (front, back).
int BODY_sub_views(int view, const body_sub_view** out);
// 1 when point r of station s is drawn and picked in sub-view v (1-based)
// of the view.
int BODY_shown(int view, int v, int s, int r, int sdim, int rdim);
// Pixels per foot of the view's plots: finite for any body (one foot per
// half plot height when the body has no extent).
float BODY_view_scale(int view, int en, int sdim, int rdim);
// Window pixel of point (s, r) in sub-view v of the view.
void BODY_view_pixel(int view, int v, int en, int s, int r, int sdim, int rdim, float* x, float* y);
// The views' mouse work of one frame, without drawing: the command begun on
// a click, the pick, the drag with the mirror, the release.
void BODY_views_input(int view, int en, int sdim, int rdim);
// Views 1 and 2 drawn and operated: buttons, tracing pictures, plots.
void BODY_views(int en, int sdim, int rdim);
// The selection of the views: sub-view, station, point.
void BODY_view_selection(int* v, int* s, int* r);
constexpr int BODY_TOP_SLOT = 496, BODY_SIDE_SLOT = 497;  // tracing pictures' texture slots
