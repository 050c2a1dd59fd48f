// The glass horizontal situation indicators: electronic displays of the HSI
// handler that draw only with power, all lit, and add to the card, course
// pointer and deviation bar two bearing pointers, source labels cut from the
// needle sheet, a wind arrow and digital read-outs. Two of them hold an arc
// and a rose view in one artwork; the fourth carries bearing read-outs and a
// glide-slope bar across the course line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hsi.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_utils_power.h"

namespace {

constexpr int R_NAV1 = 0, R_NAV2 = 1, R_ADF1 = 2, R_ADF2 = 3, R_GPS = 4;
constexpr int NAV_NONE = 0, NAV_NDB = 2, NAV_VOR = 3, NAV_ILS = 4, NAV_LOC = 5;
constexpr int NTF_TO = 1, NTF_FROM = 2;
constexpr int COL_SELF_LIT = 42;

// Frames of the glass needle sheet, counted from the view's first frame
// (the wind arrow is one frame for both views).
constexpr int G_COURSE = 0, G_BAR = 1, G_SCALE = 2, G_TO = 3, G_FROM = 4, G_BRG1 = 5, G_BRG2 = 6, G_WIND = 7,
              G_HDG = 8, G_GS = 9, G_GS_FLAG = 10, G_TRACK = 11;
constexpr int ROSE_FRAMES_OFFSET = 12;

enum glass_code { GLASS_GA = HSI_GLASS_GA, GLASS_BC = HSI_GLASS_BC, GLASS_HM = HSI_GLASS_HM, GLASS_OWN = HSI_GLASS_OWN };

struct glass_type {
  int code;
  float sn;         // frames of the needle sheet
  float rows;       // rows of the number strip
  int multi_mode;   // arc and rose views in one artwork
  float dx_flag;    // glide-slope flag's distance beyond the pointer's
  int flag_with_gs; // the flag part goes with the pointer (else it stands for no glide slope)
};

// The HM face's strip carries two rows above the six its heading and wind
// read-outs use, for the bearing distances.
constexpr glass_type GLASS_TYPES[] = {
    {GLASS_GA, 13, 15, 0, 8, 0},
    {GLASS_BC, 26, 9, 1, -4, 1},
    {GLASS_HM, 27, 8, 1, 0, 1},
    {GLASS_OWN, 13, 18, 0, 8, 0},
};

const glass_type* glass_type_of(int code)
{
  for (const glass_type& t : GLASS_TYPES)
    if (t.code == code) return &t;
  return nullptr;
}

// A read-out's cells: strip row of each place from the left, of the point
// and of the minus sign.
struct glass_readout {
  float x, y;
  int places, decimals;
  int rows[4];
  int point_row, minus_row;
};

// The read-out rule of the HSIs on the current instrument's number strip
// (NUM_plot_readout): cut toward zero, leading zeros blank, a value too
// large shows its last places, one that is no number blank cells, a dash one
// cell left of a negative value.
void glass_plot_readout(const glass_readout& r, double v, float num_rows)
{
  NUM_plot_readout(r.x, r.y, v, std::clamp(r.places, 1, 4), std::clamp(r.decimals, 0, 1), r.rows, num_rows,
                   r.minus_row, r.point_row);
}

// A label cell centred on its point, put on whole screen pixels.
void glass_plot_cell(const HSI_label_cell& c)
{
  const int tex = PANEL_LAYER_BASE[2] + ins_index;
  const int w = intround((c.s2 - c.s1) * ins_size), h = intround((c.t2 - c.t1) * ins_size);
  const int hw = intround(w * 0.5f), hh = intround(h * 0.5f);
  const int X = intround(c.x * ins_size + mnw.win_x), Y = intround(c.y * ins_size + mnw.win_y);
  const float x1 = static_cast<float>(X - hw), y1 = static_cast<float>(Y - hh);
  const float x2 = x1 + static_cast<float>(w), y2 = y1 + static_cast<float>(h);

  PANEL_draw d{PANEL_draw_kind::quad_2d, tex, 2, 0, 1.0f, 0, x1, y1, x2 - x1, y2 - y1, 0.0f, COL_SELF_LIT, 1.0f, 1,
               0, 0};
  d.s1 = c.s1, d.t1 = c.t1, d.s2 = c.s2, d.t2 = c.t2;  // texels
  PANEL_rec_add(d);
  if (!PANEL_rec_draws()) return;
  const float Sx = ren.tex_dx_tot[tex], Sy = ren.tex_dy_tot[tex];
  const float S1 = Sx > 0.0f ? c.s1 / Sx : 0.0f, S2 = Sx > 0.0f ? c.s2 / Sx : 0.0f;
  const float T1 = Sy > 0.0f ? c.t1 / Sy : 0.0f, T2 = Sy > 0.0f ? c.t2 / Sy : 0.0f;
  PANEL_textured_quad(tex, COL_SELF_LIT, x1, y1, x2, y2, S1, T1, S2, T2);
}

// Label codes: what the shown source and the two bearing sources receive.
constexpr int SRC_NONE = -1, SRC_GPS = 6;

int label_kind(int nav_type)  // 0 VOR, 1 localizer, 2 NDB, -1 anything else
{
  switch (nav_type) {
  case NAV_VOR: return 0;
  case NAV_LOC:
  case NAV_ILS: return 1;
  case NAV_NDB: return 2;
  default: return -1;
  }
}

int primary_code(int w)
{
  if (w == R_GPS) return SRC_GPS;
  if (w != R_NAV1 && w != R_NAV2) return SRC_NONE;
  const int k = label_kind(nav.nav_type[w]);
  return k < 0 ? SRC_NONE : k + (w == R_NAV2 ? 3 : 0);
}

int bearing_code(int src, int first)
{
  if (src < 0) return SRC_NONE;
  const int k = label_kind(nav.nav_type[src]);
  return k < 0 ? SRC_NONE : first + k;
}

// The cells of a table whose code is one of the frame's three codes: a
// code's label cell is drawn only when it is the code of its kind in this
// frame.
template <size_t N>
void plot_labels(const HSI_label (&table)[N], const int codes[3])
{
  for (const HSI_label& l : table)
    if (l.code == codes[0] || l.code == codes[1] || l.code == codes[2]) glass_plot_cell(l.cell);
}

// The GA cells at the given points of the primary, bearing-1 and bearing-2
// kinds.
void plot_ga_labels(const int codes[3], float px, float py, float b1x, float b1y, float b2x, float b2y)
{
  for (HSI_label l : HSI_GA_PRIMARY)
    if (l.code == codes[0]) l.cell.x = px, l.cell.y = py, glass_plot_cell(l.cell);
  for (HSI_label l : HSI_GA_BEARING) {
    if (l.code != codes[1] && l.code != codes[2]) continue;
    const bool first = l.code < 10;
    l.cell.x = first ? b1x : b2x, l.cell.y = first ? b1y : b2y;
    glass_plot_cell(l.cell);
  }
}

// A value brought into 0..360 one step each way; exactly 360 stays 360.
float in_circle(float v) { return fltwrap(v, 0.0f, 360.0f); }

float wind_kt() { return atm.wind_spd_msc * con.msctokts; }

// Where every draw of the frame is placed: instrument pixels and degrees
// clockwise from the instrument's vertical.
struct glass_frame {
  const glass_type* t;
  int w, w5, w6;
  int arc;
  int needle_os;
  float os_x, os_y;
  float obs_ang, hdg_ang, crs_ang, wnd_ang;
  float h_path;
  float hdef_x, hdef_y, vdef_x, vdef_y;
};

int selected_slot()
{
  switch (nav.HSIsel) {
  case 1: return R_NAV2;
  case 2: return R_GPS;
  default: return R_NAV1;
  }
}

glass_frame glass_frame_of(const glass_type& t)
{
  glass_frame f{};
  const int code = t.code;
  const float H = flt[0].psi_ind_mag[1];
  f.t = &t;
  f.w = selected_slot();
  f.w5 = nav.EFIS_1_sel == 2 ? R_NAV1 : nav.EFIS_1_sel == 0 ? R_ADF1 : -1;
  f.w6 = nav.EFIS_2_sel == 2 ? R_NAV2 : nav.EFIS_2_sel == 0 ? R_ADF2 : -1;
  f.arc = stg.HSI_is_arc ? 1 : 0;
  f.needle_os = t.multi_mode && !f.arc ? ROSE_FRAMES_OFFSET : 0;
  f.os_x = f.arc ? cus_dat_3[code] : cus_dat_1[code];
  f.os_y = f.arc ? cus_dat_4[code] : cus_dat_2[code];
  f.obs_ang = nav.OBS_mag[f.w] - H;
  f.hdg_ang = nav.hdg_hold_mag - H;
  f.h_path = HSI_track_mag(H, flt[0].h_path + env.mag_var, flt[0].V_msc);
  f.crs_ang = f.h_path - H;
  const float a = std::clamp(flt[0].AV_msc, 0.0f, 1.0f);
  f.wnd_ang = (atm.wind_dir_true - flt[0].psi) * a + 180.0f;
  const float hdef = nav.hdef_dots[f.w] * cus_dat_7[code];
  const float vdef = nav.vdef_dots[f.w] * cus_dat_8[code];
  const float r = f.obs_ang * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  f.hdef_x = f.os_x + hdef * c, f.hdef_y = f.os_y - hdef * s;
  f.vdef_x = f.os_x - vdef * s, f.vdef_y = f.os_y - vdef * c;
  return f;
}

void needle(const glass_frame& f, float x, float y, float ang, int frame)
{
  plot_ins_overlay(x, y, ang, frame, f.t->sn, 1, 1, 2);
}

void glass_needles(glass_frame& f)
{
  const int o = f.needle_os, w = f.w;
  const bool receiving = w == R_GPS || nav.nav_type[w] != NAV_NONE;
  needle(f, f.os_x, f.os_y, f.obs_ang, o + G_COURSE);
  if (receiving) needle(f, f.hdef_x, f.hdef_y, f.obs_ang, o + G_BAR);
  needle(f, f.os_x, f.os_y, f.obs_ang + 90.0f, o + G_SCALE);
  if (f.t->code == GLASS_OWN) {
    // The glide slope as a bar across the course line, and the scale along it.
    if (w != R_GPS && nav.nav_type[w] == NAV_ILS) needle(f, f.vdef_x, f.vdef_y, f.obs_ang + 90.0f, G_BAR);
    needle(f, f.os_x, f.os_y, f.obs_ang, G_SCALE);
  }
  if (receiving && nav.ntf[w] == NTF_TO) needle(f, f.os_x, f.os_y, f.obs_ang, o + G_TO);
  if (receiving && nav.ntf[w] == NTF_FROM) needle(f, f.os_x, f.os_y, f.obs_ang, o + G_FROM);
  needle(f, f.os_x, f.os_y, f.hdg_ang, o + G_HDG);
  if (f.t->multi_mode) needle(f, f.os_x, f.os_y, f.crs_ang, o + G_TRACK);
  // A bearing radio that receives nothing has no pointer, label or read-out.
  if (f.w5 >= 0 && nav.nav_type[f.w5] == NAV_NONE) f.w5 = -1;
  if (f.w6 >= 0 && nav.nav_type[f.w6] == NAV_NONE) f.w6 = -1;
  if (f.w5 >= 0) needle(f, f.os_x, f.os_y, nav.rel_crs[f.w5], o + G_BRG1);
  if (f.w6 >= 0) needle(f, f.os_x, f.os_y, nav.rel_crs[f.w6], o + G_BRG2);
}

void wind_arrow(const glass_frame& f, float x, float y)
{
  plot_ins_overlay(x, y, f.wnd_ang, G_WIND, f.t->sn, 0, 1, 2);
}

// Each face's wind arrow, read-outs and label cells.
void glass_elements(const glass_frame& f)
{
  const float rows = f.t->rows;
  const int codes[3] = {primary_code(f.w), bearing_code(f.w5, 7), bearing_code(f.w6, 10)};
  const int w = f.w;
  switch (f.t->code) {
  case GLASS_GA:
    wind_arrow(f, -60.0f, 50.0f);
    glass_plot_readout({-48, 59, 3, 0, {14, 13, 12}, 12, 12}, in_circle(nav.OBS_mag[w]), rows);
    glass_plot_readout({-54, 51, 2, 0, {7, 6}, 6, 6}, wind_kt(), rows);
    glass_plot_readout({28, 59, 4, 1, {11, 10, 9, 8}, 8, 8}, nav.dme_dist_nm[w], rows);
    glass_plot_readout({38, 51, 3, 0, {5, 4, 3}, 3, 3}, nav.dme_speed[w], rows);
    glass_plot_readout({47, -45, 3, 0, {2, 1, 0}, 0, 0}, nav.hdg_hold_mag, rows);
    plot_ga_labels(codes, -65, 0, -35, -60, 35, -60);
    break;
  case GLASS_BC:
    wind_arrow(f, 60.0f, 44.0f);
    glass_plot_readout({54, 56, 2, 0, {4, 3}, 3, 3}, wind_kt(), rows);
    glass_plot_readout({-65, 50, 3, 1, {7, 6, 5}, 5, 5}, nav.dme_dist_nm[w], rows);
    glass_plot_readout({48, -54, 3, 0, {2, 1, 0}, 0, 0}, in_circle(f.h_path), rows);
    plot_labels(HSI_BC_CELLS, codes);
    break;
  case GLASS_HM:
    wind_arrow(f, -60.0f, -20.0f);
    glass_plot_readout({-65, -30, 2, 0, {1, 0}, 0, 0}, wind_kt(), rows);
    glass_plot_readout({-7, 58, 3, 0, {4, 3, 2}, 2, 2}, flt[0].psi_ind_mag[1], rows);
    if (f.w5 >= 0) glass_plot_readout({-65, 60, 3, 1, {7, 6, 5}, 5, 5}, nav.dme_dist_nm[f.w5], rows);
    if (f.w6 >= 0) glass_plot_readout({46, 60, 3, 1, {7, 6, 5}, 5, 5}, nav.dme_dist_nm[f.w6], rows);
    if (f.arc && nav.nav_type[w] == NAV_VOR) {
      if (nav.ntf[w] == NTF_TO) glass_plot_cell(HSI_HM_TO);
      if (nav.ntf[w] == NTF_FROM) glass_plot_cell(HSI_HM_FROM);
    }
    plot_labels(HSI_HM_CELLS, codes);
    break;
  case GLASS_OWN: {
    const float H = flt[0].psi_ind_mag[1];
    const float spd = w == R_GPS ? flt[0].V_msc * con.msctokts : nav.dme_speed[w];
    glass_plot_readout({-7, 66, 3, 0, {17, 16, 15}, 15, 15}, H, rows);
    if (nav.has_dme[w]) glass_plot_readout({-60, 60, 3, 1, {5, 4, 3}, 3, 3}, nav.dme_dist_nm[w], rows);
    glass_plot_readout({-50, 50, 3, 0, {8, 7, 6}, 6, 6}, in_circle(nav.OBS_mag[w]), rows);
    if (nav.has_dme[w]) glass_plot_readout({35, 60, 3, 0, {11, 10, 9}, 9, 9}, spd, rows);
    glass_plot_readout({45, 50, 3, 0, {14, 13, 12}, 12, 12}, nav.hdg_hold_mag, rows);
    if (f.w5 >= 0) {
      glass_plot_readout({-65, -54, 3, 1, {2, 1, 0}, 0, 0}, nav.dme_dist_nm[f.w5], rows);
      glass_plot_readout({-59, -62, 3, 0, {2, 1, 0}, 0, 0}, in_circle(nav.rel_crs[f.w5] + H), rows);
    }
    if (f.w6 >= 0) {
      glass_plot_readout({46, -54, 3, 1, {2, 1, 0}, 0, 0}, nav.dme_dist_nm[f.w6], rows);
      glass_plot_readout({46, -62, 3, 0, {2, 1, 0}, 0, 0}, in_circle(nav.rel_crs[f.w6] + H), rows);
    }
    plot_ga_labels(codes, -65, 30, -55, -46, 55, -46);
    break;
  }
  default: break;
  }
}

// The glide-slope pointer on the right, turned to face the card, and its
// flag part.
void glass_glide_slope(const glass_frame& f)
{
  const int code = f.t->code, o = f.needle_os;
  const bool g = nav.nav_type[f.w] == NAV_ILS;
  const float dx_CDI = std::trunc(cus_dat_5[code]);
  const float y0 = cus_dat_6[code];
  const float y = y0 - nav.vdef_dots[f.w] * cus_dat_8[code];
  if (f.t->flag_with_gs == g) needle(f, dx_CDI + f.t->dx_flag, y0, 0.0f, o + G_GS_FLAG);
  if (g) needle(f, dx_CDI, y, 180.0f, o + G_GS);
}

// Clipping to the view of w by h screen pixels about the instrument's
// origin, recorded as the scissors; gathered quads are cut to it on their
// corners (a scissor change would end the driver's batch twice a display),
// which keeps the pixels the scissors kept.
void view_clip(int on, float w, float h)
{
  PANEL_rec_add({PANEL_draw_kind::scissor, -1, 0, on, 1.0f, 0, on ? mnw.win_x - w * 0.5f : 0.0f,
                 on ? mnw.win_y - h * 0.5f : 0.0f, w, h, 0.0f, -1, 1.0f, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  if (PANEL_gathering()) {
    PANEL_overlay_clip(on, -w * 0.5f, -h * 0.5f, w, h);
  } else if (on) {
    OGL_scissors(-w * 0.5f, -h * 0.5f, w, h);
  } else {
    OGL_scissors_end();
  }
}

}  // namespace

void HSI_draw_glass(int code)
{
  const glass_type* t = glass_type_of(code);
  if (!t) return;
  // Without power the display is blank, its overlay included.
  if (!(stg.avionics && tot_volt_avail() > 0.1f)) return;
  glass_frame f = glass_frame_of(*t);
  const int view = t->multi_mode && !f.arc ? 1 : 0;
  const float views = t->multi_mode ? 2.0f : 1.0f;

  // Every quad of the display goes out in a few runs on the layers' sheet.
  PANEL_gather_begin();
  if (t->multi_mode) {
    // Both views lie side by side in the overlay: clip to one of them.
    const int tex3 = PANEL_LAYER_BASE[3] + ins_index;
    const float W = ren.tex_dx_vis[tex3] * 0.5f, H = ren.tex_dy_vis[tex3];
    view_clip(1, W * ins_size, H * ins_size);
  }
  plot_ins_overlay(f.os_x, f.os_y, -flt[0].psi_ind_mag[1], view, views, 1, 1, 1);  // the card
  glass_needles(f);
  glass_elements(f);
  if (t->multi_mode) view_clip(0, 0.0f, 0.0f);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, view, views, 1, 0, 3);
  glass_glide_slope(f);
  PANEL_gather_end();
}
