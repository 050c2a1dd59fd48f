// The legacy moving map: the aircraft stands still in a window of its slot
// and the region's navigation aids, fixes, airports, the flight plan, the
// ships, other aircraft and the weather radar move and turn under it. One
// handler serves the three tall and three small map styles, the synthetic
// view's map page (191), the supplementary map display with its three pages
// and range keys (331) and the radar-only display (333).
#include "ol_efis_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "IO_ENV.h"
#include "MAP_plot.h"
#include "SIM_MAIN_records.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"
#include "2_plot_frame_seams.h"

float lat_ref = 0.0f, lon_ref = 0.0f, psi_rotation = 0.0f;
int o_tcas_alert = 0;
void (*OLD_map_play_sound)(int snd_en, float frq_rat, float vol_rat) = SOUND_play_buffer;
int (*OLD_map_planes_to_handle)(int numacf, int unused) = ZNPGetNumberPlanesToHandle;

float rx3d(float x, float z, float hdng)
{
  const float h = hdng * con.degtorad;
  const float s = std::sin(h), c = std::cos(h);
  return x * c - z * s;
}

float rz3d(float x, float z, float hdng)
{
  const float h = hdng * con.degtorad;
  const float s = std::sin(h), c = std::cos(h);
  return x * s + z * c;
}

int OLD_in_efis(float x1, float y1, float x2, float y2, float x, float y)
{
  if (x < x1 || x > x2 || y < y1 || y > y2) return 0;
  if (ins_type == 331) return 1;
  return y > y1 + x && y > y1 - x ? 1 : 0;
}

namespace {

constexpr int TYPE_HITS = 191, TYPE_ARGUS = 331, TYPE_RADAR = 333;
constexpr int FAIL_EFIS_2 = 8;
constexpr int SND_TCAS = 70;
constexpr int GPS_APT = 1, GPS_NDB = 2, GPS_VOR = 3, GPS_FIX = 11;
constexpr int COL_WHITE = 43, COL_GREEN = 44, COL_LIGHT_RED = 45, COL_RED = 51, COL_YELLOW = 52,
              COL_DARK_GREEN = 56, COL_NEAR_BLACK = 67, COL_RADAR = 42;
constexpr int NEEDLE_ARGUS_ACF = 44, NEEDLE_ACF = 45, NEEDLE_RWY = 47;
constexpr float MIN_POWER = 0.1f;
constexpr float RANGES_NM[] = {10, 20, 40, 80, 160, 320, 640};
constexpr float TEXEL = 1.0f / 512.0f;
constexpr int FMS_ENTRIES = 100;

bool map_type(int t) { return (t >= 185 && t <= 187) || (t >= 371 && t <= 373); }
bool full_map(int t) { return map_type(t) || t == TYPE_HITS; }

template <typename V>
bool in_db(const std::vector<V>& v, int n)
{
  return n >= 0 && static_cast<size_t>(n) < v.size();
}

// What one run of the map works with; positions in the slot's scaled pixels.
struct map_frame {
  float sitx1 = 0, sity1 = 0, sitx2 = 0, sity2 = 0;
  int mode = 6;
  float map_range = 10;
  float pix_offset_y1 = 0, pix_offset_y2 = 0;
  float pix_per_meter = 0;
  float x_plane_screen = 0, y_plane_screen = 0;
  float psi_map = 0, psi_acf = 0;
  int color = COL_WHITE;
  int detail_apt_wrl = -1;
};

struct window_row {
  int type;
  float x1, y1, w, h;
};
constexpr window_row WINDOWS[] = {
    {185, -95, -115, 190, 230}, {186, -95, -120, 190, 230}, {187, -95, -135, 190, 230},
    {371, -95, -75, 190, 160},  {372, -95, -80, 190, 160},  {373, -95, -95, 190, 160},
    {191, -111, -118, 222, 256}, {331, -40, -40, 63, 80},   {333, -43, -45, 86, 89},
};

map_frame frame_of()
{
  map_frame m;
  const int sel = nav.map_range_sel;
  m.map_range = sel >= 0 && sel <= 6 ? RANGES_NM[sel] : 10.0f;
  window_row win = WINDOWS[0];
  for (const window_row& r : WINDOWS)
    if (r.type == ins_type) win = r;
  m.sitx1 = win.x1 * ins_size, m.sity1 = win.y1 * ins_size;
  m.sitx2 = (win.x1 + win.w) * ins_size, m.sity2 = (win.y1 + win.h) * ins_size;
  m.mode = ins_type == TYPE_ARGUS ? nav.arg_mode : 6;
  const float w = m.sitx2 - m.sitx1, h = m.sity2 - m.sity1;
  float low = 0.15f;
  if (m.mode == 7 || m.mode == 9) low = 0.5f;
  if (m.mode == 8) low = 0.25f;
  m.pix_offset_y1 = low * h, m.pix_offset_y2 = (1.0f - low) * h;
  m.pix_per_meter = m.pix_offset_y2 / (m.map_range * con.nmtomtrs);
  m.x_plane_screen = m.sitx1 + w / 2.0f, m.y_plane_screen = m.sity1 + m.pix_offset_y1;
  m.psi_map = m.mode == 9 ? 0.0f : flt[0].psi;
  m.psi_acf = m.mode == 9 ? flt[0].psi : 0.0f;
  m.color = ins_type == TYPE_ARGUS ? COL_GREEN : COL_WHITE;
  m.detail_apt_wrl = nav.gps_type == GPS_APT ? nav.gps_apt_index : -1;
  return m;
}

// An offset east and south of the aircraft, metres, as a point of the map.
void place(const map_frame& m, float dx, float dz, float* sx, float* sy)
{
  *sx = m.x_plane_screen + m.pix_per_meter * rx3d(dx, dz, psi_rotation);
  *sy = m.y_plane_screen - m.pix_per_meter * rz3d(dx, dz, psi_rotation);
}

// The recorder's copies of the primitives, then the primitive itself.
void line(int colour, float alpha, float x1, float y1, float x2, float y2)
{
  OLD_rec_add({OLD_draw_kind::line, -1, colour, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f, colour,
               alpha, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_line(colour, alpha, x1, y1, x2, y2);
}

void fillrect(int colour, float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::fill, -1, colour, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, colour, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_fillrect(colour, 1.0f, x, y, w, h);
}

void scissors(float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::scissor, -1, 1, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors(x, y, w, h);
}

void scissors_end()
{
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, 0, 0, 0, 0, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors_end();
}

// A 14-pixel cell of a sheet centred on the window pixel (px, py), texels
// from its lower-left corner (s, t); inside an open quad block.
void symbol_quad(int tex, int colour, int px, int py, float s, float t)
{
  const float x = static_cast<float>(px), y = static_cast<float>(py);
  OLD_rec_add({OLD_draw_kind::cell, tex, 0, 0, x - 7, y - 7, 14, 14, 0.0f, colour, 1.0f, s, t, s + 14, t + 14});
  if (!PANEL_rec_draws()) return;
  OLD_run_quad(tex, colour, 1.0f,
               {{s * TEXEL, t * TEXEL, x - 7, y - 7},
                {s * TEXEL, (t + 14) * TEXEL, x - 7, y + 7},
                {(s + 14) * TEXEL, (t + 14) * TEXEL, x + 7, y + 7},
                {(s + 14) * TEXEL, t * TEXEL, x + 7, y - 7}});
}

// The supplementary display's page lamps and range keys.
void argus_controls()
{
  if (OLD_but_mouse_region(31, 22, 45, 36, 0)) nav.arg_mode = 7;
  if (OLD_but_mouse_region(31, 7, 45, 21, 0)) nav.arg_mode = 8;
  if (OLD_but_mouse_region(31, -8, 45, 6, 0)) nav.arg_mode = 9;
  if (OLD_but_mouse_region(31, -25, 45, -11, 0)) nav.map_range_sel = std::clamp(nav.map_range_sel - 1, 0, 6);
  if (OLD_but_mouse_region(31, -39, 45, -25, 0)) nav.map_range_sel = std::clamp(nav.map_range_sel + 1, 0, 6);
  static constexpr float LAMP_Y[3] = {23, 8, -7};
  static constexpr const char* LABEL[3] = {"DP", "EN", "AR"};
  for (int i = 0; i < 3; ++i) {
    const bool lit = nav.arg_mode == 7 + i;
    const float y = LAMP_Y[i] * ins_size;
    fillrect(lit ? COL_DARK_GREEN : COL_NEAR_BLACK, 32 * ins_size, y, 13 * ins_size, 12 * ins_size);
    OLD_OGL_string(lit ? COL_GREEN : COL_DARK_GREEN, 34 * ins_size, y + 2, LABEL[i], OLD_NO_WRAP, OLD_CS_N);
  }
}

// The cloud picture, turned with the map about the aircraft point so that a
// cell straight ahead shows straight above the aircraft symbol.
void weather_radar(const map_frame& m)
{
  const float ex = static_cast<float>(flt[0].dob_x) - ren.cld_buc00_origin_x;
  const float ez = static_cast<float>(flt[0].dob_z) - ren.cld_buc00_origin_z;
  const float cx1 = mnw.win_x + m.sitx1, cy1 = mnw.win_y + m.sity1;
  const float cx2 = mnw.win_x + m.sitx2, cy2 = mnw.win_y + m.sity2;
  const float tx1 = -ex * m.pix_per_meter, ty1 = ez * m.pix_per_meter;
  const float tx2 = (ren.all_bucs_dx - ex) * m.pix_per_meter, ty2 = (ez + ren.all_bucs_dz) * m.pix_per_meter;
  const float ox = mnw.win_x, oy = mnw.win_y;
  mnw.win_x = ox + m.x_plane_screen, mnw.win_y = oy + m.y_plane_screen;
  // Recorded as a frame: the picture's reference point in window pixels and
  // its extent, turned by the map's turn.
  OLD_rec_add({OLD_draw_kind::frame, -1, COL_RADAR, 0, mnw.win_x + tx1, mnw.win_y + ty1, tx2 - tx1, ty2 - ty1,
               -m.psi_map, COL_RADAR, 1.0f, cx1, cy1, cx2, cy2});
  if (PANEL_rec_draws()) radar_tex_plot(cx1, cy1, cx2, cy2, tx1, ty1, tx2, ty2, COL_RADAR, 1.0f, -m.psi_map);
  mnw.win_x = ox, mnw.win_y = oy;
}

// Compass card, range line and marks, selected-heading line and bearing
// pointers, drawn about the aircraft point.
void card_and_pointers(const map_frame& m)
{
  const float ox = mnw.win_x, oy = mnw.win_y;
  mnw.win_x = ox + m.x_plane_screen, mnw.win_y = oy + m.y_plane_screen;
  if (mnw.tex_res >= 3) OLD_plot_DG(m.psi_map + env.mag_var, 3, 1);
  const float top = m.pix_offset_y2;
  line(COL_WHITE, 1.0f, 0, 0, 0, top);
  OLD_OGL_string(m.color, -2, 0.75f * top - 3, "-", OLD_NO_WRAP, OLD_CS_N);
  OLD_OGL_string(m.color, -2, 0.5f * top - 3, "-   nm", OLD_NO_WRAP, OLD_CS_N);
  OLD_OGL_string(m.color, -2, 0.25f * top - 3, "-", OLD_NO_WRAP, OLD_CS_N);
  OLD_OGL_number(m.color, 4, 0.5f * top - 3, m.map_range * 0.5f, 3, 0, 0, OLD_CS_N);
  const float a = (nav.hdg_hold_mag - flt[0].psi_ind_mag[1]) * con.degtorad;
  line(COL_LIGHT_RED, 0.75f, 0, 0, top * std::sin(a), top * std::cos(a));
  struct pointer {
    bool on;
    int head, tail;
  };
  const pointer pointers[4] = {
      {nav.nav_type[0] != 0 && nav.EFIS_1_sel == 2, 61, 62},
      {nav.nav_type[1] != 0 && nav.EFIS_2_sel == 2, 63, 64},
      {nav.nav_type[2] != 0 && nav.EFIS_1_sel == 0, 65, 66},
      {nav.nav_type[3] != 0 && nav.EFIS_2_sel == 0, 67, 68},
  };
  for (int r = 0; r < 4; ++r) {
    if (!pointers[r].on) continue;
    const float b = std::atan2(nav.X_nav[r] - static_cast<float>(flt[0].dob_x),
                               static_cast<float>(flt[0].dob_z) - nav.Z_nav[r]) -
                    flt[0].psi * con.degtorad;
    const float hx = top * std::sin(b) / ins_size, hy = top * std::cos(b) / ins_size;
    OLD_plot_INS_needle(hx, hy, b * con.radtodeg, pointers[r].head);
    OLD_plot_INS_needle(-hx, -hy, b * con.radtodeg, pointers[r].tail);
  }
  mnw.win_x = ox, mnw.win_y = oy;
}

// A latitude and longitude at the aircraft's elevation, as an offset from it.
void latlon_offset(float lat, float lon, float* dx, float* dz)
{
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, flt[0].dob_ele);
  *dx = static_cast<float>(x - flt[0].dob_x), *dz = static_cast<float>(z - flt[0].dob_z);
}

void plan_legs(const map_frame& m)
{
  const int first = std::clamp(nav.fms_next_index, 0, FMS_ENTRIES - 1);
  for (int i = first; i < FMS_ENTRIES; ++i) {
    if (!(std::fabs(nav.fms_lat[i]) > 0.01f || std::fabs(nav.fms_lon[i]) > 0.01f)) continue;
    const float lat0 = i == 0 ? static_cast<float>(flt[0].dob_lat) : nav.fms_lat[i - 1];
    const float lon0 = i == 0 ? static_cast<float>(flt[0].dob_lon) : nav.fms_lon[i - 1];
    float dx = 0, dz = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    latlon_offset(lat0, lon0, &dx, &dz);
    place(m, dx, dz, &x1, &y1);
    latlon_offset(nav.fms_lat[i], nav.fms_lon[i], &dx, &dz);
    place(m, dx, dz, &x2, &y2);
    line(COL_RED, 1.0f, x1, y1, x2, y2);
  }
}

// Symbols of a family do not pile on one another: one whose centre comes
// within two cells of one of its family already on this map in this drawing
// is left out, so that each keeps a cell of clear screen round it for
// itself and its label. The first drawn of a crowd stays (the GPS
// destination is drawn first); the families are spaced apart from one
// another, so a layer switched on or off leaves the others as they were.
constexpr float SYMBOL_SPACING = 28.0f;
struct taken_symbol {
  float cell, x, y;  // the family's cell on the sheet, the place in the slot's pixels
};
std::vector<taken_symbol> symbols_taken;

// One record of a symbol family: its cell at its place, its label below it
// while the range is under the family's limit.
void symbol(const map_frame& m, float lat, float lon, float s, float t, const char* id, float label_below)
{
  const float dx = (lon - lon_ref) * con.planet_deg_mtrs * std::cos(lat * con.degtorad) -
                   static_cast<float>(flt[0].dob_x);
  const float dz = (lat_ref - lat) * con.planet_deg_mtrs - static_cast<float>(flt[0].dob_z);
  const float sx = rx3d(dx, dz, psi_rotation) * m.pix_per_meter + m.x_plane_screen;
  if (!fltrange(sx, m.sitx1, m.sitx2)) return;
  const float sy = m.y_plane_screen - rz3d(dx, dz, psi_rotation) * m.pix_per_meter;
  if (OLD_in_efis(m.sitx1, m.sity1, m.sitx2, m.sity2, sx, sy) != 1) return;
  for (const taken_symbol& k : symbols_taken)
    if (k.cell == s + t * 512.0f && std::hypot(k.x - sx, k.y - sy) < SYMBOL_SPACING) return;
  symbols_taken.push_back({s + t * 512.0f, sx, sy});
  const int px = intround(sx + mnw.win_x), py = intround(sy + mnw.win_y);
  symbol_quad(near_tex(), m.color, px, py, s, t);
  if (!(m.map_range < label_below)) return;
  int n = 0;
  while (n < 16 && id[n] != 0) ++n;
  for (int k = 0; k < n; ++k)
    OLD_OGL_char(static_cast<float>(px - 3 * n + 6 * k), static_cast<float>(py - 15),
                 static_cast<unsigned char>(id[k]), OLD_CS_N);
}

constexpr float NO_LIMIT = 1.0e30f;
constexpr float NDB_S = 56, NDB_T = 231, VOR_S = 41, VOR_T = 215, FIX_S = 41, FIX_T = 231, APT_S = 56, APT_T = 215;

void navaid(const map_frame& m, int w, float s, float t)
{
  if (in_db(vec_nav, w)) symbol(m, vec_nav[w].lat, vec_nav[w].lon, s, t, vec_nav[w].nav_id, 80);
}

void fix(const map_frame& m, int w)
{
  if (in_db(vec_fix, w)) symbol(m, vec_fix[w].lat, vec_fix[w].lon, FIX_S, FIX_T, vec_fix[w].fix_name, 40);
}

void symbol_families(const map_frame& m)
{
  symbols_taken.clear();
  OLD_text_begin(m.color, OLD_CS_N);
  // The destination's own index is checked against the database it reads,
  // not only the index in use: a stale one draws nothing of its family.
  const int use = nav.gps_use_index;
  if (nav.gps_type == GPS_NDB && in_db(vec_nav, use)) navaid(m, nav.gps_ndb_index, NDB_S, NDB_T);
  if (nav.gps_type == GPS_VOR && in_db(vec_nav, use)) navaid(m, nav.gps_vor_index, VOR_S, VOR_T);
  if (nav.gps_type == GPS_FIX && in_db(vec_fix, use)) fix(m, nav.gps_fix_index);
  if (nav.EFIS_ndb != 0)
    for (nav_lcl = 0; nav_lcl <= ndb_lcl_max && nav_lcl < LCL_APT_MAX; ++nav_lcl)
      navaid(m, nav_wrl = ndb_lcl_to_wrl[nav_lcl], NDB_S, NDB_T);
  if (nav.EFIS_vor != 0)
    for (nav_lcl = 0; nav_lcl <= vor_lcl_max && nav_lcl < LCL_APT_MAX; ++nav_lcl)
      navaid(m, nav_wrl = vor_lcl_to_wrl[nav_lcl], VOR_S, VOR_T);
  if (nav.EFIS_fix != 0)
    for (nav_lcl = 0; nav_lcl <= fix_lcl_max && nav_lcl < LCL_FIX_MAX; ++nav_lcl)
      fix(m, nav_wrl = fix_lcl_to_wrl[nav_lcl]);
  if (nav.EFIS_apt != 0)
    for (apt_lcl = 0; apt_lcl <= apt_lcl_max && apt_lcl < LCL_APT_MAX; ++apt_lcl) {
      apt_wrl = apt_lcl_to_wrl[apt_lcl];
      if (apt_wrl == m.detail_apt_wrl || !in_db(vec_apt, apt_wrl) || vec_apt[apt_wrl].rwy.empty()) continue;
      const vec_rwy_struct& r = vec_apt[apt_wrl].rwy[0];
      symbol(m, r.lat, r.lon, APT_S, APT_T, vec_apt[apt_wrl].apt_id, NO_LIMIT);
    }
  OLD_text_end();
}

void destination_runway(const map_frame& m)
{
  const int w = m.detail_apt_wrl;
  if (nav.EFIS_apt == 0 || !in_db(vec_apt, w) || vec_apt[w].rwy.empty()) return;
  const vec_rwy_struct& r = vec_apt[w].rwy[0];
  const float rwy_psi_deg = r.psi_true + static_cast<float>(atc.plan_rwy_dir) * 180.0f;
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, flt[0].dob_ele);
  const float x1 = static_cast<float>(x - flt[0].dob_x), z1 = static_cast<float>(z - flt[0].dob_z);
  const float a = rwy_psi_deg * con.degtorad;
  const float x2 = x1 - 20000.0f * std::sin(a), z2 = z1 + 20000.0f * std::cos(a);
  float cx = 0, cy = 0, fx = 0, fy = 0;
  place(m, x1, z1, &cx, &cy);
  place(m, x2, z2, &fx, &fy);
  OLD_plot_INS_needle(cx / ins_size, cy / ins_size, rwy_psi_deg - m.psi_map, NEEDLE_RWY);
  line(COL_WHITE, 0.5f, cx, cy, fx, fy);
  OLD_OGL_string(COL_WHITE, cx - 11, cy - 15, vec_apt[w].apt_id, OLD_NO_WRAP, OLD_CS_N);
}

void ships(const map_frame& m)
{
  if (stg.drawboats == 0) return;
  static constexpr const char* NAME[2] = {"CARRIER", "FRIGATE"};
  for (int b = 0; b < 2; ++b) {
    float sx = 0, sy = 0;
    place(m, static_cast<float>(env.boat_x[b] - flt[0].dob_x), static_cast<float>(env.boat_z[b] - flt[0].dob_z), &sx,
          &sy);
    const int xb = intround(sx), yb = intround(sy);
    if (OLD_in_efis(m.sitx1, m.sity1, m.sitx2, m.sity2, static_cast<float>(xb), static_cast<float>(yb)) != 1) continue;
    OLD_OGL_string(COL_DARK_GREEN, static_cast<float>(xb - 21), static_cast<float>(yb - 13), NAME[b], OLD_NO_WRAP,
                   OLD_CS_N);
    const float x = static_cast<float>(xb) + mnw.win_x, y = static_cast<float>(yb) + mnw.win_y;
    OLD_rec_add({OLD_draw_kind::cell, lin_tex(), 1, 0, x - 7, y - 7, 14, 14, 0.0f, COL_WHITE, 1.0f, 7, 91, 21, 105});
    if (PANEL_rec_draws())
      OGL_2dquad(lin_tex(), COL_WHITE, 1.0f, xb - 7.0f, yb - 7.0f, 7 * TEXEL, 91 * TEXEL, xb - 7.0f, yb + 7.0f,
                 7 * TEXEL, 105 * TEXEL, xb + 7.0f, yb + 7.0f, 21 * TEXEL, 105 * TEXEL, xb + 7.0f, yb - 7.0f,
                 21 * TEXEL, 91 * TEXEL, 1, 5);
  }
}

// Other aircraft with their relative heights; returns whether one is close
// enough in height and distance for the alert while the user is airborne.
int traffic(const map_frame& m)
{
  int alert = 0;
  // The plug-in host may answer anything: hold it to the aircraft asked for
  // and to the slots the flight record has.
  const int planes = std::clamp(OLD_map_planes_to_handle(stg.numacf, 0), 0, std::min(stg.numacf, ACF_SLOTS));
  for (int p = 1; p < planes; ++p) {
    const float dx = static_cast<float>(flt[p].dob_x - flt[0].dob_x);
    const float dz = static_cast<float>(flt[p].dob_z - flt[0].dob_z);
    float x = 0, y = 0;
    place(m, dx, dz, &x, &y);
    if (OLD_in_efis(m.sitx1, m.sity1, m.sitx2, m.sity2, x, y) != 1) continue;
    const float delz = static_cast<float>(flt[p].dob_y - flt[0].dob_y) * con.mtrstoft;
    const float delxy = std::sqrt(dx * dx + dz * dz) * con.mtrstonm;
    int col = COL_WHITE;
    if (std::fabs(delz) < 1000.0f && delxy < 8.0f) col = COL_YELLOW;
    if (std::fabs(delz) < 500.0f && delxy < 4.0f) col = COL_RED;
    if (std::fabs(delz) < 100.0f && delxy < 1.0f && flt[0].onground_any == 0) alert = 1;
    OLD_OGL_string(col, x - 2, y - 2, "o", OLD_NO_WRAP, OLD_CS_N);
    OLD_OGL_number(col, x - 8, y - 10, delz * 0.01f, 3, 0, 1, OLD_CS_N);
  }
  return alert;
}

void symbol_layers(const map_frame& m)
{
  const int pl = std::clamp(env.planet, 0, 1);
  lon_ref = static_cast<float>(env.lon_wes + lon_secs_os[pl]);
  lat_ref = static_cast<float>(env.lat_sou + lat_secs_os[pl]);
  psi_rotation = 360.0f - m.psi_map;
  symbol_families(m);
  destination_runway(m);
  ships(m);
  if (nav.EFIS_tcas != 0 && full_map(ins_type)) traffic(m);
}

// Heading at a standstill, turning linearly into the flight path up to
// 10 m/s; the blend is not taken the short way round north.
void track_readout(const map_frame& m)
{
  OLD_plot_INS_handle(1, m.sity2 + 6, 1);
  const flt_struct& f = flt[0];
  const float lo = std::min(f.psi, f.h_path), hi = std::max(f.psi, f.h_path);
  float track = f.psi + (f.h_path - f.psi) * f.V_msc / 10.0f;
  track = std::isfinite(track) ? std::clamp(track, lo, hi) : f.psi;
  float mag = track + env.mag_var;
  if (!std::isfinite(mag)) mag = 0.0f;
  if (mag > 360.0f || mag < 0.0f) mag = std::fmod(mag, 360.0f);
  if (mag < 0.0f) mag += 360.0f;
  OLD_OGL_number(m.color, -8, m.sity2 + 4, mag, 3, 0, 0, OLD_CS_N);
}

}  // namespace

int OLD_map_traffic_alert()
{
  // Judged by the maps whose drawing lays out the symbols: powered, not
  // turned into the HSI, not the radar picture alone; a map without the
  // traffic judges no alert.
  if (nav.map_mode_is_HSI != 0 && map_type(ins_type)) return -1;
  if (stg.avionics == 0 || !(tot_volt_avail() > MIN_POWER)) return -1;
  if (map_type(ins_type) && flt[0].fail_stat[FAIL_EFIS_2] == FLT_FAIL_FAILED) return -1;
  if (ins_type == TYPE_RADAR) return -1;
  if (!full_map(ins_type) || nav.EFIS_tcas == 0) return 0;
  const map_frame m = frame_of();
  psi_rotation = 360.0f - m.psi_map;
  const int planes = std::clamp(OLD_map_planes_to_handle(stg.numacf, 0), 0, std::min(stg.numacf, ACF_SLOTS));
  for (int p = 1; p < planes; ++p) {
    const float dx = static_cast<float>(flt[p].dob_x - flt[0].dob_x);
    const float dz = static_cast<float>(flt[p].dob_z - flt[0].dob_z);
    float x = 0, y = 0;
    place(m, dx, dz, &x, &y);
    if (OLD_in_efis(m.sitx1, m.sity1, m.sitx2, m.sity2, x, y) != 1) continue;
    const float delz = static_cast<float>(flt[p].dob_y - flt[0].dob_y) * con.mtrstoft;
    const float delxy = std::sqrt(dx * dx + dz * dz) * con.mtrstonm;
    if (std::fabs(delz) < 100.0f && delxy < 1.0f && flt[0].onground_any == 0) return 1;
  }
  return 0;
}

void OLD_map_traffic_step(int alert)
{
  if (alert == 1 && o_tcas_alert == 0) OLD_map_play_sound(SND_TCAS, 1.0f, 1.0f);
  o_tcas_alert = alert;
}

void OLD_update_EFIS_map()
{
  if (nav.map_mode_is_HSI != 0 && map_type(ins_type)) {
    OLD_update_DG_HSI();
    return;
  }
  if (stg.avionics == 0 || !(tot_volt_avail() > MIN_POWER)) return;
  if (map_type(ins_type) && flt[0].fail_stat[FAIL_EFIS_2] == FLT_FAIL_FAILED) return;
  if (ins_type == TYPE_ARGUS) argus_controls();
  const map_frame m = frame_of();
  if ((full_map(ins_type) && nav.EFIS_wxr != 0) || ins_type == TYPE_RADAR) weather_radar(m);
  if (ins_type != TYPE_RADAR) {
    scissors(m.sitx1, m.sity1, m.sitx2 - m.sitx1, m.sity2 - m.sity1);
    if (full_map(ins_type)) {
      card_and_pointers(m);
      plan_legs(m);
    }
    symbol_layers(m);
    scissors_end();
    if (full_map(ins_type)) track_readout(m);
  }
  OLD_plot_INS_needle(m.x_plane_screen / ins_size, m.y_plane_screen / ins_size, m.psi_acf,
                      ins_type == TYPE_ARGUS ? NEEDLE_ARGUS_ACF : NEEDLE_ACF);
}
