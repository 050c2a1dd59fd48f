// The data input and output window (window 3): which data sets go to the
// network, "Data.out", the graph and the screen; the graph of the recorded
// sets; the network peers and what peers are allowed to do.
// Positions are design units from the window's lower-left corner.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"

// One frame of the window while it is the top window.
void manage_dat();
// A peer slot's caption at (215, y) and its second line at (233, y - 10).
void util_inet_string(float y, const std::string& line1, const std::string& line2);

// ---------------------------------------------------------------- the set list
// Where set i (0 to 112) stands in the list in the current language: its
// column's x and its row's y.
void DAT_set_place(int i, float* x, float* y);
// The column (0 to 3) of set i.
int DAT_set_column(int i);
// The list's four columns for the widest name of each: where the names fit,
// x 60, 300, 540 and 780; else the columns moved apart by their names'
// widths, each column given the room its widest name needs while the window
// holds them all, the widest ones cut to a common width when it does not.
struct dat_set_columns {
  float x[4];     // the boxes' x
  float room[4];  // the names' width
};
dat_set_columns DAT_lay_out_set_columns(const std::array<float, 4>& widest);
// The columns of the list for the current language's names; a name wider
// than its column's room is drawn cut short with "...".
dat_set_columns DAT_set_list_columns();
// The set's number left of its boxes in column x: two digits, three from
// set 100 on, its right end kept.
int DAT_set_number_digits(int i);
float DAT_set_number_x(int i, float x);
// The line of element report switch r (0 propellers, 1 wings, 2 tails),
// below the fourth column at x 780.
float DAT_element_switch_y(int r);
// Clears the lowest-numbered set entry of sel[0 .. n-1] when more than `most`
// are set; one entry per call, as the window does once a frame.
void DAT_limit_selection(int* sel, int n, int most);
constexpr int DAT_MOST_GRAPHED = 5, DAT_MOST_SHOWN = 16;

// ---------------------------------------------------------------- the graph
struct dat_graph {
  float zoom = 1.0f;
  float d_t = 5.0f;  // seconds of history shown
  float left_time = 0, rel_time = 0, look_time = 0;
  int show[GRF_SLOTS][8];
  float x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0, y_c = 0;
  // From the scan of the history, each frame: history_key changes with any
  // recorded time or value.
  float mintime = 0, maxtime = 0;
  uint64_t history_key = 0;
  float maxdata[GRF_SLOTS];
  dat_graph();
};
extern dat_graph dat_grf;

// A sample holds a value unless it is the missing mark.
bool DAT_holds_value(float v);
// Time and value maps of the graph area.
float DAT_graph_x(const dat_graph& g, float t);
float DAT_graph_y(const dat_graph& g, int slot, float v);
// The oldest and newest recorded times and each slot's scale.
void DAT_graph_scan(dat_graph* g);
// The mouse over the graph (window-relative, frame period prd): the cursor
// time, and the history scrolled while the mouse is left or right of it; then
// left_time and look_time clamped to the history.
void DAT_graph_mouse(dat_graph* g, float mx, float my, float prd);

// One line piece of a curve.
struct dat_segment {
  int slot, pos;
  float x1, y1, x2, y2;
};
// The pieces of the curves shown, in drawing order; *cursor is the sample
// at look_time, -1 when there is none.
void DAT_graph_curves(const dat_graph& g, std::vector<dat_segment>* out, int* cursor);
// 1 when b goes on from a's end point along the same curve.
bool DAT_pieces_join(const dat_segment& a, const dat_segment& b);
// A strip of points (x, y pairs, x rising) thinned in place: a point is
// dropped when the line between the points kept on either side passes through
// the square of half side `tol` around it and around every point dropped
// between them. The first and last points stay. Within a quarter of a pixel
// the curve lights the same pixels give or take one, with fewer pieces where
// samples crowd the pixel columns or run nearly straight.
void DAT_strip_thin(std::vector<float>* xy, float tol);
// The same on the n points (2n floats) from p; returns the points kept, now
// the first ones.
size_t DAT_strip_thin(float* p, size_t n, float tol);
// The graph's tolerance for its curves, in screen pixels.
constexpr float DAT_STRIP_TOLERANCE_PX = 0.25f;
// A strip's runs of three or more points in one pixel column (the column of
// x is floor((x + x0) * scale)) cut to the run's first point, its lowest and
// highest in their order along the strip, and its last: the line through
// them covers the run's whole height in that column and leaves it where the
// run left it. n points (2n floats) from p; returns the points kept.
size_t DAT_strip_fold(float* p, size_t n, float scale, float x0);

// The curves of one frame as line strips, grouped by value position (one
// colour each, every slot's curve of position k together): strip i is the
// points xy[2 first[i]] on, count[i] of them, in window units; position k's
// strips are those from by_pos[k] to by_pos[k + 1] - 1. Without a pixel
// scale (scale 0) each strip is a run of the pieces DAT_graph_curves gives
// that join end to end; with one, each run folded to its pixel columns (x0
// as for DAT_strip_fold) and thinned to tol window units.
struct dat_strips {
  std::vector<float> xy;
  std::vector<int> first, count;
  int by_pos[9];
};
void DAT_graph_strips(const dat_graph& g, float scale, float x0, float tol, dat_strips* out);
// The sample at look_time as DAT_graph_curves finds it, -1 when none.
int DAT_graph_cursor(const dat_graph& g);
// What the strips of DAT_graph_strips depend on, as one number: the
// history's key, the view (left_time, d_t, zoom, the area, the curves
// shown) and the arguments; the window builds its strips again only when it
// changes (the history stands still while the window is on top).
uint64_t DAT_graph_strips_key(const dat_graph& g, float scale, float x0, float tol);
// The colour of value position k's curve and read-out.
int DAT_curve_colour(int k);
// The legend of graph slot s: its labels from x (top) and x + 84 (bottom) on
// each row, and the value between them, its sign and five digit slots a
// blank's width clear of the widest labels ("__Mmo", 35 units): two units
// right of the place that left the sign touching such a label.
float DAT_legend_x(int s);
float DAT_legend_value_x(float x);

// ---------------------------------------------------------------- the peers
// The clean form of an address typed into a slot's field (IP_STR_DIM chars):
// anything but a digit or '.' becomes '.', the last character the end.
void DAT_clean_address(char* s);
// What a click on slot's use box switches off besides itself: a master slot
// (14 to 17) excludes the monitors, the instructor and the other masters; a
// monitor (9 to 13) or the instructor (18) excludes the masters.
void DAT_peer_box_clicked(int slot);
// The line listing a peer heard from `since` seconds ago at ip_int for slot;
// empty when it was never heard (stamp 0 or below) or 30 s or more ago.
std::string DAT_recent_line(int slot, float stamp, float since, int ip_int);
// The caption texts of a peer slot (second 0: no second line).
void DAT_slot_texts(int slot, int* first, int* second);
// Leaves network-driven flight once no master slot is in use.
void DAT_release_network_flight();

// The element report (drawn over the 3-D view, switched on tab 0): one group,
// 0 propellers, 1 wings, 2 parts 16 to 19, from *y down.
void part_rep(int type, float* y);

// One item of the element report: a text, or a number when `digits` > 0.
struct part_rep_item {
  float x, y;
  std::string text;
  float value;
  int digits, decimals;
  int charset;
};
// The items of one group and the grey backing from (x1, y1) to (x2, y2);
// moves *y down past it, as part_rep does.
void part_rep_items(int type, float* y, std::vector<part_rep_item>* out, float backing[4]);
// Forgets the lowest line reached (a new flight or a test).
void part_rep_reset();
