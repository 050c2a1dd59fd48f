// The data input and output window: four tabs, the set list, the graph of
// the recorded sets, and the peers (tab 2 the other players' aircraft, tab 3
// the monitors, masters, instructor, motion platform and data receivers).
#include "WINDOWS_dat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "DO_MAPS.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_window.h"

dat_graph dat_grf;

dat_graph::dat_graph()
{
  for (auto& slot : show)
    for (int& k : slot) k = 1;
  for (float& m : maxdata) m = 1.0f;
}

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_PLAIN = 1;
constexpr int CHECK_BOX = 0;
constexpr int CHARSET_TEXT = 100, CHARSET_DIGITS = 101;
constexpr int TAB_SETS = 0, TAB_GRAPH = 1, TAB_PLAYERS = 2, TAB_PEERS = 3, TABS = 4;

// ---- the set list
struct set_column {
  int first, last;
  float x;
  int blanks[7];  // the sets a blank row comes before; 0 ends the list
};
constexpr set_column kColumns[] = {
    {0, 29, 60, {2, 4, 7, 10, 13, 18, 23}},
    {30, 62, 300, {37, 45, 55, 57, 61, 0, 0}},
    {63, 94, 540, {70, 76, 82, 86, 0, 0, 0}},
    {95, 112, 780, {99, 101, 105, 108, 0, 0, 0}},
};
constexpr float LIST_TOP = 680, ROW_DY = 18;
constexpr int LIST_COLUMNS = 4;
// A column's names start NAME_DX right of its boxes' x and end NAME_GAP short
// of the next column's numbers; the last column's end at LIST_RIGHT, 12 short
// of the window's right edge (the window is 1024 wide).
constexpr float NAME_DX = 68, NAME_GAP = 6, LIST_RIGHT = 1024 - 12;
// The hint over the list stands 5 right of the tab row's end: at 380 after
// four tabs of the sprite's width, further right after wider ones.
constexpr float HINT_X = 380, HINT_GAP = 5;

// How far left of its x a column's numbers reach: its widest number's.
float number_reach(const set_column& c) { return -DAT_set_number_x(c.last, 0); }

// ---- the graph
constexpr int kCurveColour[8] = {53, 58, 44, 43, 65, 45, 48, 63};
constexpr float MISSING = -999.0f;
constexpr float SCROLL_PER_SECOND = 10;
// Five legends with a check box column on either side fill the width up to
// the graph's two fields, whose labels stand right of the fifth legend's boxes.
constexpr float LEGEND_X = 40, LEGEND_DX = 173, LEGEND_VALUE_DX = 44;

// ---- the peers
constexpr int FIRST_MASTER = 14, LAST_MASTER = 17, FIRST_MONITOR = 9, LAST_MONITOR = 13, INSTRUCTOR = 18;
constexpr int MOTION_SLOT = 19, DATA_OUT_SLOT = 20;
constexpr float HEARD_WITHIN = 30;
constexpr int NETWORK_DRIVEN = 2, FULL_PHYSICS = 0;
// The labels of the two network permissions.
constexpr int TEXT_DATA_INPUT = 798, TEXT_REMOTE_CONTROL = 799;
constexpr int TEXT_DATA_INPUT_FROM = 1119;  // whose data the box accepts

void set_place(const dat_set_columns& columns, int i, float* x, float* y)
{
  const int col = DAT_set_column(i);
  const set_column& c = kColumns[col];
  int row = i - c.first;
  for (int b : c.blanks)
    if (b > 0 && b <= i) ++row;
  *x = columns.x[col];
  *y = LIST_TOP - ROW_DY * static_cast<float>(row);
}

// tabs_end: the right end of the tab row, which the list's hint stands clear
// of; the hint wraps at the window's frame.
void set_list(float tabs_end)
{
  const float hint_x = std::max(HINT_X, tabs_end + HINT_GAP);
  OGL_string(37, hint_x, mnw.win_dy - 40, stl.text[255], LIST_RIGHT - hint_x, CHARSET_TEXT);
  const dat_set_columns columns = DAT_set_list_columns();
  for (int i = 0; i < DAT_SETS; ++i) {
    float x = 0, y = 0;
    set_place(columns, i, &x, &y);
    BTN_bool(x, y, &mnw.Binet[i], stl.text[533], CHECK_BOX);
    BTN_bool(x + 18, y, &mnw.Bdisk[i], stl.text[534], CHECK_BOX);
    BTN_bool(x + 36, y, &mnw.Bgraf[i], stl.text[535], CHECK_BOX);
    BTN_bool(x + 54, y, &mnw.Breal[i], stl.text[536], CHECK_BOX);
    OGL_number(37, DAT_set_number_x(i, x), y, static_cast<float>(i), DAT_set_number_digits(i), 0, CHARSET_DIGITS);
    // The name as in_out_dat draws it, cut short where its column ends.
    OGL_string(37, x + NAME_DX, y, str_clipped(DAT_set_name(i), columns.room[DAT_set_column(i)]), TEXT_NO_WRAP,
               CHARSET_TEXT);
  }
  DAT_limit_selection(mnw.Bgraf, DATA_SETS, DAT_MOST_GRAPHED);
  DAT_limit_selection(mnw.Breal, DATA_SETS, DAT_MOST_SHOWN);
  for (int r = 0; r < 3; ++r)
    BTN_bool(columns.x[LIST_COLUMNS - 1], DAT_element_switch_y(r), &mnw.Psumm[r], stl.text[113 + r], CHECK_BOX);
}

using multi_draw_t = void (*)(GLenum, const GLint*, const GLsizei*, GLsizei);

// The strips in the plain opaque 2-D state the single lines draw in: one
// vertex array for all, one draw a colour.
void draw_strips(const dat_strips& st)
{
  if (st.first.empty()) return;
  static multi_draw_t multi_draw = nullptr;
  static bool looked = false;
  if (!looked) {
    looked = true;
    multi_draw = reinterpret_cast<multi_draw_t>(PLAT_gl_proc_address("glMultiDrawArrays"));
  }
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, st.xy.data());
  float rgba[4] = {};
  for (int k = 0; k < 8; ++k) {
    const GLsizei n = st.by_pos[k + 1] - st.by_pos[k];
    if (n == 0) continue;
    OGL_palette_rgba(DAT_curve_colour(k), 1.0f, rgba);
    glColor4fv(rgba);
    const GLint* first = st.first.data() + st.by_pos[k];
    const GLsizei* count = st.count.data() + st.by_pos[k];
    if (multi_draw) multi_draw(GL_LINE_STRIP, first, count, n);
    else
      for (GLsizei i = 0; i < n; ++i) glDrawArrays(GL_LINE_STRIP, first[i], count[i]);
  }
  glDisableClientState(GL_VERTEX_ARRAY);
}

void graph()
{
  dat_graph& g = dat_grf;
  g.x_lo = 10;
  g.x_hi = mnw.win_dx - 10;
  g.y_lo = 152;
  g.y_hi = mnw.win_dy - 62;
  g.y_c = (g.y_hi + 152) * 0.5f;
  float x2 = 0, y2 = 0;
  BTN_subwin(0, 15, g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo, "", &x2, &y2);

  DAT_graph_scan(&g);
  DAT_graph_mouse(&g, mnw.mx, mnw.my, mnw.prd_UI);
  const float latest_left = std::max(g.maxtime - g.d_t, g.mintime);
  BTN_flt_range(975, 80, &g.zoom, 3, 0, 1, 999, stl.text[281]);
  BTN_flt_range(955, 30, &g.left_time, 5, 0, g.mintime, latest_left, stl.text[282]);

  const float x_mid = (g.x_lo + g.x_hi) * 0.5f, bar_dx = g.x_hi - g.x_lo + 20;
  BTN_frame1(9, x_mid, 133, bar_dx, 0);
  BTN_frame1(9, x_mid, 118, bar_dx, 0);
  {
    OGL_text_batch batch;
    for (int i = 1; static_cast<float>(i) <= g.d_t - 1; ++i)
      OGL_number(38, DAT_graph_x(g, static_cast<float>(i)) - 15, 130, g.left_time + static_cast<float>(i), 5, 0,
                 CHARSET_DIGITS);
    OGL_number(38, DAT_graph_x(g, g.rel_time) - 15, 115, g.look_time, 5, 1, CHARSET_DIGITS);
  }

  OGL_line(40, 1.0f, g.x_lo, g.y_c, g.x_hi, g.y_c);
  OGL_line(40, 0.5f, DAT_graph_x(g, g.rel_time), g.y_lo, DAT_graph_x(g, g.rel_time), g.y_hi);

  // Each curve's run of joined pieces is one strip, folded to its pixel
  // columns and thinned where its samples crowd them: the pixels of the
  // pieces drawn one by one, give or take one pixel, with a fraction of the
  // points. Kept from frame to frame, built again only when the history, the
  // view or the window's place changed.
  static dat_strips strips;
  static uint64_t strips_key = 0;
  static float strips_dx = 0, strips_dy = 0;
  const float x0 = mnw.x_off + mnw.win_x + 0.5f, tol = DAT_STRIP_TOLERANCE_PX / mnw.xy_scale;
  // Window units to the screen's, at the pixels' centres.
  const float dx = mnw.win_x + 0.5f, dy = mnw.win_y + 0.5f;
  const uint64_t key = DAT_graph_strips_key(g, mnw.xy_scale, x0, tol);
  if (key != strips_key || dx != strips_dx || dy != strips_dy || strips.first.empty()) {
    DAT_graph_strips(g, mnw.xy_scale, x0, tol, &strips);
    for (size_t i = 0; i < strips.xy.size(); i += 2) {
      strips.xy[i] += dx;
      strips.xy[i + 1] += dy;
    }
    strips_key = key;
    strips_dx = dx;
    strips_dy = dy;
  }
  const int cursor = DAT_graph_cursor(g);
  OGL_scissors(g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo);
  draw_strips(strips);
  OGL_scissors_end();

  int s = 0;
  for (int set = 0; set < DAT_SETS && s < GRF_SLOTS; ++set) {
    if (!mnw.Bgraf[set]) continue;
    const float x = DAT_legend_x(s);
    BTN_frame2(15, x - 8, 10, 128, 92, "");
    in_out_dat(DAT_GRAPH_LEGEND, set, static_cast<int>(x));
    if (cursor >= 0) {
      // The boxes stand beside the legend (left and right in turn), the
      // values in its middle, clear of every box: the boxes first, then the
      // values in one text batch.
      for (int k = 0; k < 8; ++k) {
        if (!DAT_holds_value(grf_data[s][k][cursor])) continue;
        const float ky = 83 - 10 * static_cast<float>(k);
        BTN_bool(k % 2 == 0 ? x - 20 : x + 135, ky, &g.show[s][k], "", CHECK_BOX);
      }
      OGL_text_batch batch;
      for (int k = 0; k < 8; ++k) {
        const float v = grf_data[s][k][cursor];
        if (!DAT_holds_value(v)) continue;
        OGL_number(DAT_curve_colour(k), DAT_legend_value_x(x), 85 - 10 * static_cast<float>(k), v, 5, dec_needed(v),
                   CHARSET_DIGITS);
      }
    }
    ++s;
  }
}

// The network permissions under tab 3's slot list.
void permissions()
{
  BTN_bool(20, 150, &prf_net_data_input, stl.text[TEXT_DATA_INPUT], CHECK_BOX);
  // Beside the box's label: data comes from the machine named for data, or
  // from this machine while none is.
  std::string left, right, help;
  label0to12h(stl.text[TEXT_DATA_INPUT], &left, &right, &help);
  OGL_string(44, 20 + 12 + str_dx(right) + 16, 150, stl.text[TEXT_DATA_INPUT_FROM], 900, CHARSET_TEXT);
  BTN_bool(20, 130, &prf_net_remote_control, stl.text[TEXT_REMOTE_CONTROL], CHECK_BOX);
}

void peers(int tab)
{
  float x2 = 0, y2 = 0;
  BTN_subwin(34, 15, 200, 10, -1, 612, "", &x2, &y2);
  BTN_subwin(34, 15, -1, y2, -1, -1, "", &x2, &y2);
  for (int k = 0; k < 3; ++k)
    OGL_string(44, 20, 680 - 10 * static_cast<float>(k), stl.text[256 + k], 900, CHARSET_TEXT);
  char ours[IP_STR_DIM] = {};
  ip_int_to_str(net.our_ip_int, ours);
  OGL_string(43, 290, 660, ours, 900, CHARSET_TEXT);

  const int first = tab == TAB_PLAYERS ? 0 : 9, last = tab == TAB_PLAYERS ? 8 : 21;
  float y = 600;
  for (int slot = first; slot <= last; ++slot) {
    int t1 = 0, t2 = 0;
    DAT_slot_texts(slot, &t1, &t2);
    util_inet_string(y, stl.text[t1], t2 ? stl.text[t2] : std::string());
    if (net.use_ip[slot]) {
      BTN_enterstring(20, y, net.their_ip_str[slot], IP_STR_DIM, slot, "");
      BTN_enterstring(130, y, net.their_port_str[slot], PORT_STR_DIM, slot + 40, "");
    }
    if (BTN_bool(185, y, &net.use_ip[slot], stl.text[709], CHECK_BOX)) DAT_peer_box_clicked(slot);
    DAT_clean_address(net.their_ip_str[slot]);
    y -= t2 ? 40 : 20;
  }

  if (tab == TAB_PLAYERS) {
    BTN_bool(185, 50, &net.auto_set_mp, "auto-set multiplayer IP addresses|", CHECK_BOX);
    if (net.auto_set_mp)
      for (int k = 0; k < 4; ++k) BTN_int_range(14 + 46 * static_cast<float>(k), 20, &net.mp_dig[k], 3, 0, 255, "");
  } else {
    permissions();
    if (net.use_ip[MOTION_SLOT] || net.use_ip[DATA_OUT_SLOT])
      BTN_flt_range(100, 50, &net.data_rate, 2, 0, 1, 50, stl.text[116]);
  }

  for (int slot = first; slot <= last; ++slot) {
    float stamp = 0;
    int ip = 0;
    if (tab == TAB_PLAYERS) {
      stamp = flt[slot + 1].last_time_rcvd;
      ip = flt[slot + 1].ip_from_int;
    } else {
      stamp = net.con_time[slot];
      ip = net.con_ip_int[slot];
    }
    const std::string line = DAT_recent_line(slot, stamp, mnw.real_time - stamp, ip);
    if (!line.empty())
      OGL_string(52, 215, 140 - 10 * static_cast<float>(slot - first), line, 900, CHARSET_TEXT);
  }

  NET_re_init();
  DAT_release_network_flight();
}

}  // namespace

void util_inet_string(float y, const std::string& line1, const std::string& line2)
{
  OGL_string(52, 215, y, line1, 600, CHARSET_TEXT);
  OGL_string(44, 233, y - 10, line2, 600, CHARSET_TEXT);
}

int DAT_set_column(int i)
{
  for (int c = 0; c < LIST_COLUMNS; ++c)
    if (i >= kColumns[c].first && i <= kColumns[c].last) return c;
  return 0;
}

dat_set_columns DAT_lay_out_set_columns(const std::array<float, 4>& widest)
{
  dat_set_columns out;
  const float right = LIST_RIGHT;
  // Room for names in the columns where they stand, and what a column takes
  // besides its names: its boxes, and the numbers and gap before the next.
  float fixed[LIST_COLUMNS];
  bool fit = true;
  for (int c = 0; c < LIST_COLUMNS; ++c) {
    const bool last = c == LIST_COLUMNS - 1;
    const float end = last ? right : kColumns[c + 1].x - number_reach(kColumns[c + 1]) - NAME_GAP;
    out.x[c] = kColumns[c].x;
    out.room[c] = end - (kColumns[c].x + NAME_DX);
    fixed[c] = NAME_DX + (last ? 0.0f : NAME_GAP + number_reach(kColumns[c + 1]));
    fit = fit && widest[c] <= out.room[c];
  }
  if (fit) return out;
  // Otherwise the width the names share: each column as wide as its widest
  // name while they all fit, the room left over shared out alike; when they
  // do not, no column wider than a common limit, the narrower ones keeping
  // their own width.
  float share = right - kColumns[0].x;
  for (float f : fixed) share -= f;
  float need = 0;
  for (float w : widest) need += w;
  float limit = INFINITY, spare = 0;
  if (need <= share) {
    spare = (share - need) / LIST_COLUMNS;
  } else {
    std::array<float, 4> sorted = widest;
    std::sort(sorted.begin(), sorted.end());
    float below = 0;  // the names of the columns narrower than the limit
    for (int k = 0; k < LIST_COLUMNS; ++k) {
      limit = (share - below) / static_cast<float>(LIST_COLUMNS - k);
      if (sorted[k] > limit) break;
      below += sorted[k];
    }
  }
  // Whole units, so that the columns stand on whole units as well.
  float x = kColumns[0].x;
  for (int c = 0; c < LIST_COLUMNS; ++c) {
    out.x[c] = x;
    out.room[c] = std::floor(std::min(widest[c], limit) + spare);
    x += fixed[c] + out.room[c];
  }
  return out;
}

dat_set_columns DAT_set_list_columns()
{
  std::array<float, LIST_COLUMNS> widest{};
  for (int i = 0; i < DAT_SETS; ++i) {
    float& w = widest[DAT_set_column(i)];
    w = std::max(w, str_dx(DAT_set_name(i)));
  }
  return DAT_lay_out_set_columns(widest);
}

void DAT_set_place(int i, float* x, float* y) { set_place(DAT_set_list_columns(), i, x, y); }

// Rows far enough apart for labels of two lines.
float DAT_element_switch_y(int r) { return 98 - 24 * static_cast<float>(r); }

int DAT_set_number_digits(int i) { return i >= 100 ? 3 : 2; }

float DAT_set_number_x(int i, float x) { return x - 12 - 6 * static_cast<float>(DAT_set_number_digits(i)); }

void DAT_limit_selection(int* sel, int n, int most)
{
  int set = 0, lowest = -1;
  for (int i = 0; i < n; ++i) {
    if (!sel[i]) continue;
    if (lowest < 0) lowest = i;
    ++set;
  }
  if (set > most) sel[lowest] = 0;
}

bool DAT_holds_value(float v) { return std::fabs(v - MISSING) > 0.01f; }

float DAT_graph_x(const dat_graph& g, float t)
{
  if (g.d_t == 0) return (g.x_lo + g.x_hi) * 0.5f;
  return std::clamp(g.x_lo + t * (g.x_hi - g.x_lo) / g.d_t, g.x_lo, g.x_hi);
}

float DAT_graph_y(const dat_graph& g, int slot, float v)
{
  return g.y_lo + 2 + (v / g.maxdata[slot] * g.zoom + 1) * (g.y_hi - g.y_lo - 4) * 0.5f;
}

void DAT_graph_scan(dat_graph* g)
{
  // Which samples hold a value in any slot and position, then their times:
  // one pass a curve without branches, one over the times.
  // The key: each word of the history times its own odd weight, summed, so
  // that any one word changed changes it.
  static bool held_at[GRF_SAMPLES];
  std::fill(std::begin(held_at), std::end(held_at), false);
  uint64_t key = 0;
  uint32_t weight = 1;
  auto add_words = [&](const float* f, int n) {
    for (int t = 0; t < n; ++t) {
      uint32_t bits = 0;
      std::memcpy(&bits, &f[t], sizeof bits);
      key += static_cast<uint64_t>(bits) * static_cast<uint64_t>(weight + 2 * static_cast<uint32_t>(t));
    }
    weight += 2 * static_cast<uint32_t>(n);
  };
  add_words(grf_time, GRF_SAMPLES);
  for (int s = 0; s < GRF_SLOTS; ++s) {
    float most = 1.0f;
    for (int k = 0; k < 8; ++k) {
      const float* v = grf_data[s][k];
      for (int t = 0; t < GRF_SAMPLES; ++t) {
        const bool held = std::fabs(v[t] - MISSING) > 0.01f;
        const float a = std::fabs(v[t]);
        most = held && a > most ? a : most;
        held_at[t] = held_at[t] || held;
      }
      add_words(v, GRF_SAMPLES);
    }
    g->maxdata[s] = most;
  }
  g->history_key = key;
  g->mintime = 9.9e9f;
  g->maxtime = 0;
  for (int t = 0; t < GRF_SAMPLES; ++t) {
    if (!held_at[t]) continue;
    g->mintime = std::min(g->mintime, grf_time[t]);
    g->maxtime = std::max(g->maxtime, grf_time[t]);
  }
  // Nothing recorded: the axis starts at 0 rather than at the search's start.
  if (g->mintime > g->maxtime) g->mintime = g->maxtime = 0;
}

void DAT_graph_mouse(dat_graph* g, float mx, float my, float prd)
{
  if (my >= g->y_lo && my <= g->y_hi) {
    const float w = g->x_hi - g->x_lo;
    g->rel_time = w > 0 ? std::clamp((mx - g->x_lo) * g->d_t / w, 0.0f, g->d_t) : g->d_t * 0.5f;
    if (mx < g->x_lo) g->left_time -= SCROLL_PER_SECOND * prd;
    if (mx > g->x_hi) g->left_time += SCROLL_PER_SECOND * prd;
  }
  g->left_time = std::clamp(g->left_time, g->mintime, std::max(g->maxtime - g->d_t, g->mintime));
  if (g->maxtime < g->mintime) g->maxtime = g->mintime;
  g->look_time = std::clamp(g->left_time + g->rel_time, g->mintime, g->maxtime);
}

void DAT_graph_curves(const dat_graph& g, std::vector<dat_segment>* out, int* cursor)
{
  out->clear();
  *cursor = -1;
  const float t_lo = g.left_time, t_hi = g.left_time + g.d_t;
  auto in_view = [&](float t) { return t >= t_lo && t <= t_hi; };
  for (int s = 0; s < GRF_SLOTS; ++s)
    for (int k = 0; k < 8; ++k) {
      if (!g.show[s][k]) continue;
      for (int t = 0; t < GRF_SAMPLES; ++t) {
        const float v = grf_data[s][k][t];
        if (!DAT_holds_value(v)) continue;
        const int t2 = (t + 1) % GRF_SAMPLES;
        const float a = grf_time[t], b = grf_time[t2];
        if (in_view(a) && in_view(b) && a < b)
          out->push_back({s, k, DAT_graph_x(g, a - g.left_time), DAT_graph_y(g, s, v), DAT_graph_x(g, b - g.left_time),
                          DAT_graph_y(g, s, grf_data[s][k][t2])});
        if (g.look_time >= a && g.look_time <= b) *cursor = t;
      }
    }
}

bool DAT_pieces_join(const dat_segment& a, const dat_segment& b)
{
  return a.slot == b.slot && a.pos == b.pos && a.x2 == b.x1 && a.y2 == b.y1;
}

namespace {

// The slopes of the lines from (ax, ay) to the right that pass through the
// square of half side t around (x, y): [*lo, *hi], empty (NaN) when none.
void slopes_through_square(float ax, float ay, float x, float y, float t, float* lo, float* hi)
{
  if (x + t <= ax) {
    *lo = *hi = NAN;
    return;
  }
  if (x - t > ax) {
    // The lowest slope through the lower corners, the highest through the
    // upper ones: over the nearer corner when the corner lies below the
    // start, the farther when above.
    const float near_dx = x - t - ax, far_dx = x + t - ax;
    const float dy_lo = y - t - ay, dy_hi = y + t - ay;
    *lo = dy_lo / (dy_lo < 0 ? near_dx : far_dx);
    *hi = dy_hi / (dy_hi < 0 ? far_dx : near_dx);
    return;
  }
  // The square reaches back over the start: any line climbing or falling
  // steeply enough reaches its height before it leaves the square.
  *lo = y - t > ay ? (y - t - ay) / (x + t - ax) : -INFINITY;
  *hi = y + t < ay ? (y + t - ay) / (x + t - ax) : INFINITY;
}

}  // namespace

size_t DAT_strip_thin(float* p, size_t n, float tol)
{
  if (n < 3 || !(tol > 0)) return n;
  // From the last point kept (the anchor), the slopes of the lines that pass
  // through the square of every point since: a point whose own slope lies in
  // that window can end the line; the first that cannot makes the point
  // before it the next anchor.
  // The line ends at that point: it must reach past the squares of the
  // points it drops (`reach`), or a steep line that would pass through a
  // square beyond its end never comes near that point.
  size_t out = 1;  // points kept so far; point 0 is the first anchor
  float ax = p[0], ay = p[1];
  float lo = -INFINITY, hi = INFINITY, reach = -INFINITY;
  for (size_t i = 1; i < n; ++i) {
    const float x = p[2 * i], y = p[2 * i + 1];
    const float slope = x > ax ? (y - ay) / (x - ax) : NAN;
    if (i > 1 && !(slope >= lo && slope <= hi && x >= reach)) {
      // Point i - 1 is kept and becomes the anchor.
      ax = p[2 * (i - 1)];
      ay = p[2 * (i - 1) + 1];
      p[2 * out] = ax;
      p[2 * out + 1] = ay;
      ++out;
      lo = -INFINITY;
      hi = INFINITY;
      reach = -INFINITY;
    }
    reach = std::max(reach, x + tol);
    float l = 0, h = 0;
    slopes_through_square(ax, ay, x, y, tol, &l, &h);
    // A point behind the anchor leaves no window: the next point is kept.
    if (!(x > ax)) l = h = NAN;
    lo = std::max(lo, l);
    hi = std::min(hi, h);
    if (std::isnan(l)) lo = hi = NAN;
  }
  p[2 * out] = p[2 * (n - 1)];
  p[2 * out + 1] = p[2 * (n - 1) + 1];
  return out + 1;
}

void DAT_strip_thin(std::vector<float>* xy, float tol)
{
  xy->resize(2 * DAT_strip_thin(xy->data(), xy->size() / 2, tol));
}

size_t DAT_strip_fold(float* p, size_t n, float scale, float x0)
{
  if (n < 5 || !(scale > 0)) return n;
  // Five points in one column lie within a column's width of each other:
  // without such a stretch there is nothing to fold (one pass, no branches).
  bool crowded = false;
  for (size_t i = 0; i + 4 < n; ++i) crowded |= std::fabs(p[2 * i + 8] - p[2 * i]) * scale < 1.001f;
  if (!crowded) return n;
  size_t w = 0;
  auto keep = [&](size_t k) {
    if (w != k) {
      p[2 * w] = p[2 * k];
      p[2 * w + 1] = p[2 * k + 1];
    }
    ++w;
  };
  auto column_of = [&](float x) {
    const float c = (x + x0) * scale;
    return c >= 0 && c < 1e9f ? static_cast<long>(c) : static_cast<long>(std::floor(c));
  };
  // Each point's column once: the run from i ends where the column changes.
  long column = column_of(p[0]);
  for (size_t i = 0; i < n;) {
    size_t j = i + 1, lo = i, hi = i;
    long next = column;
    for (; j < n; ++j) {
      next = column_of(p[2 * j]);
      if (next != column) break;
      if (p[2 * j + 1] < p[2 * lo + 1]) lo = j;
      if (p[2 * j + 1] > p[2 * hi + 1]) hi = j;
    }
    const size_t last = j - 1;
    if (j - i <= 4) {
      for (size_t k = i; k < j; ++k) keep(k);
    } else {
      const size_t a = std::min(lo, hi), b = std::max(lo, hi);
      keep(i);
      if (a != i && a != last) keep(a);
      if (b != i && b != last && b != a) keep(b);
      keep(last);
    }
    i = j;
    column = next;
  }
  return w;
}

int DAT_graph_cursor(const dat_graph& g)
{
  // The last sample of the last curve shown, in the pieces' order (slot,
  // then position), whose time span holds look_time.
  for (int s = GRF_SLOTS - 1; s >= 0; --s)
    for (int k = 7; k >= 0; --k) {
      if (!g.show[s][k]) continue;
      for (int t = GRF_SAMPLES - 1; t >= 0; --t) {
        if (!DAT_holds_value(grf_data[s][k][t])) continue;
        const float a = grf_time[t], b = grf_time[(t + 1) % GRF_SAMPLES];
        if (g.look_time >= a && g.look_time <= b) return t;
      }
    }
  return -1;
}

uint64_t DAT_graph_strips_key(const dat_graph& g, float scale, float x0, float tol)
{
  struct {
    uint64_t history;
    float left_time, d_t, zoom, x_lo, x_hi, y_lo, y_hi, scale, x0, tol;
    int show[GRF_SLOTS][8];
  } view{};
  view = {g.history_key, g.left_time, g.d_t, g.zoom, g.x_lo, g.x_hi, g.y_lo, g.y_hi, scale, x0, tol, {}};
  std::memcpy(view.show, g.show, sizeof view.show);
  // FNV-1a over the record's bytes.
  uint64_t h = 1469598103934665603ull;
  unsigned char bytes[sizeof view];
  std::memcpy(bytes, &view, sizeof view);
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

void DAT_graph_strips(const dat_graph& g, float scale, float x0, float tol, dat_strips* out)
{
  out->xy.clear();
  out->first.clear();
  out->count.clear();
  const float t_lo = g.left_time, t_hi = g.left_time + g.d_t;
  auto in_view = [&](float t) { return t >= t_lo && t <= t_hi; };
  // The points are written through a pointer into room for the most a
  // curve can have (two a piece), m floats so far.
  std::vector<float>& xy = out->xy;
  size_t m = 0;
  float* p = nullptr;
  // Ends one strip begun at point `start`: folded and thinned, kept when it
  // still has two points.
  auto end_strip = [&](size_t start) {
    size_t n = m / 2 - start;
    if (scale > 0) {
      n = DAT_strip_fold(p + 2 * start, n, scale, x0);
      n = DAT_strip_thin(p + 2 * start, n, tol);
    }
    m = 2 * (start + n);
    if (n < 2) {
      m = 2 * start;
      return;
    }
    out->first.push_back(static_cast<int>(start));
    out->count.push_back(static_cast<int>(n));
  };
  // What depends on the sample alone, once for all curves: its x, and
  // whether the piece from it to the next sample lies in view going forward.
  static float xs[GRF_SAMPLES], ys[GRF_SAMPLES];
  static bool piece_at[GRF_SAMPLES];
  for (int t = 0; t < GRF_SAMPLES; ++t) {
    const float a = grf_time[t], b = grf_time[(t + 1) % GRF_SAMPLES];
    xs[t] = DAT_graph_x(g, a - g.left_time);
    piece_at[t] = in_view(a) && in_view(b) && a < b;
  }
  const float y0 = g.y_lo + 2, dy = g.y_hi - g.y_lo - 4;
  for (int k = 0; k < 8; ++k) {
    out->by_pos[k] = static_cast<int>(out->first.size());
    for (int s = 0; s < GRF_SLOTS; ++s) {
      if (!g.show[s][k]) continue;
      const float* v = grf_data[s][k];
      // The value map as DAT_graph_y has it, term for term.
      const float most = g.maxdata[s], zoom = g.zoom;
      for (int t = 0; t < GRF_SAMPLES; ++t) ys[t] = y0 + (v[t] / most * zoom + 1) * dy * 0.5f;
      if (xy.size() < m + 4 * GRF_SAMPLES) xy.resize(m + 4 * GRF_SAMPLES);
      p = xy.data();
      // A piece joins the open strip when it starts where the strip ends,
      // as DAT_pieces_join has it.
      bool open = false;
      size_t start = 0;
      for (int t = 0; t < GRF_SAMPLES; ++t) {
        if (!piece_at[t] || !DAT_holds_value(v[t])) continue;
        const int t2 = t + 1 < GRF_SAMPLES ? t + 1 : 0;
        const float x1 = xs[t], y1 = ys[t];
        if (!open || p[m - 2] != x1 || p[m - 1] != y1) {
          if (open) end_strip(start);
          start = m / 2;
          p[m++] = x1;
          p[m++] = y1;
          open = true;
        }
        p[m++] = xs[t2];
        p[m++] = ys[t2];
      }
      if (open) end_strip(start);
    }
  }
  xy.resize(m);
  out->by_pos[8] = static_cast<int>(out->first.size());
}

int DAT_curve_colour(int k) { return kCurveColour[k & 7]; }

float DAT_legend_x(int s) { return LEGEND_X + LEGEND_DX * static_cast<float>(s); }

float DAT_legend_value_x(float x) { return x + LEGEND_VALUE_DX; }

void DAT_clean_address(char* s)
{
  bool ended = false;
  for (int i = 0; i < IP_STR_DIM - 1; ++i) {
    if (s[i] == '\0') ended = true;
    if (ended) continue;
    if ((s[i] < '0' || s[i] > '9') && s[i] != '.') s[i] = '.';
  }
  s[IP_STR_DIM - 1] = '\0';
}

void DAT_peer_box_clicked(int slot)
{
  auto off = [](int lo, int hi, int keep) {
    for (int i = lo; i <= hi; ++i)
      if (i != keep) net.use_ip[i] = 0;
  };
  if ((slot >= FIRST_MONITOR && slot <= LAST_MONITOR) || slot == INSTRUCTOR) off(FIRST_MASTER, LAST_MASTER, -1);
  if (slot >= FIRST_MASTER && slot <= LAST_MASTER) {
    off(FIRST_MONITOR, LAST_MONITOR, -1);
    off(INSTRUCTOR, INSTRUCTOR, -1);
    off(FIRST_MASTER, LAST_MASTER, slot);
  }
}

std::string DAT_recent_line(int slot, float stamp, float since, int ip_int)
{
  if (stamp <= 0 || since >= HEARD_WITHIN) return "";
  std::string role;
  if (slot <= 8) role = "a multiplayer in your multiplayer airplane " + std::to_string(slot + 1);
  else if (slot <= LAST_MONITOR) role = "someone talking to an external monitor " + std::to_string(slot - 8);
  else if (slot == 14) role = "someone talking to a master machine, is external view";
  else if (slot == 15) role = "someone talking to a master machine, is external cockpit";
  else if (slot == 16) role = "someone talking to a master machine, is external anything";
  else if (slot == 17) role = "someone talking to a master machine, is external IOS";
  else if (slot == INSTRUCTOR) role = "someone talking to an IOS";
  else if (slot == MOTION_SLOT) role = "someone talking to a motion platform";
  else if (slot == DATA_OUT_SLOT) role = "someone talking to a data output sender";
  else role = "someone sending some sort of UDP data";
  char ip[IP_STR_DIM] = {};
  ip_int_to_str(ip_int, ip);
  char secs[32];
  std::snprintf(secs, sizeof secs, " %4.1f", static_cast<double>(since));
  return "Got a transmission from " + role + " from IP address " + ip + " " + secs + " seconds ago.";
}

void DAT_slot_texts(int slot, int* first, int* second)
{
  *second = 0;
  if (slot <= 8) {
    *first = 266;
    if (slot == 8) *second = 700;
    return;
  }
  if (slot == 21) {
    *first = 15;
    *second = 797;  // 716 is a month label of the date pane
    return;
  }
  *first = 267 + (slot - 9);
  if (slot >= LAST_MONITOR) *second = 701 + (slot - LAST_MONITOR);
}

void DAT_release_network_flight()
{
  for (int s = FIRST_MASTER; s <= LAST_MASTER; ++s)
    if (net.use_ip[s]) return;
  if (flt[0].update_type == NETWORK_DRIVEN) flt[0].update_type = FULL_PHYSICS;
}

void manage_dat()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_PLAIN);
  const int labels[TABS] = {8, 372, 373, 263};
  std::string tabs[TABS];
  for (int t = 0; t < TABS; ++t) tabs[t] = stl.text[labels[t]];
  BTN_tab_row(0, &stg.datW_tab, tabs, TABS);
  switch (stg.datW_tab) {
    case TAB_SETS: set_list(BTN_tab_row_sprite(TABS - 1, 0, tabs, TABS, mnw.win_dy).x2); break;
    case TAB_GRAPH: graph(); break;
    case TAB_PLAYERS:
    case TAB_PEERS: peers(stg.datW_tab); break;
    default: break;
  }
}
