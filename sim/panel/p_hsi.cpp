// Horizontal situation indicators: a compass card turning with the second
// gyro's heading, with the selected course pointer, the course-deviation bar,
// to/from flags, the heading marker and the glide-slope pointers over it, the
// source annunciator, the course and DME read-outs and the two knobs. One
// skeleton serves every type; the glass family draws in p_hsi_glass.cpp.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hsi.h"
#include "p_inline.h"
#include "p_specs.h"
#include "p_step.h"
#include "p_utils_power.h"

namespace {

// Radio slots of the navigation record the HSIs show.
constexpr int R_NAV1 = 0, R_NAV2 = 1, R_GPS = 4;
constexpr int NAV_TYPE_ILS = 4;  // a localizer with its glide slope
constexpr int NTF_TO = 1, NTF_FROM = 2;

constexpr int KNOB_OBS1 = 42, KNOB_OBS2 = 43, KNOB_HDG = 478;

enum hsi_style { HSI_GA, HSI_BC, HSI_HM, HSI_OWN };

// A served type: its style, family, the radio slot it shows (-1: the one
// the HSI source selector picks), the frames of its needle sheet (layer 2)
// and whether card and overlay hold both an arc and a rose frame.
struct hsi_type {
  int code;
  hsi_style style;
  int glass;
  int slot;
  float sn;
  int multi_mode;
};

constexpr hsi_type HSI_TYPES[] = {
    {110, HSI_GA, 0, R_NAV1, 10, 0}, {111, HSI_BC, 0, R_NAV1, 10, 0}, {112, HSI_HM, 0, R_NAV1, 10, 0},
    {113, HSI_GA, 0, R_NAV2, 10, 0}, {114, HSI_BC, 0, R_NAV2, 10, 0}, {115, HSI_HM, 0, R_NAV2, 10, 0},
    {116, HSI_GA, 0, -1, 10, 0},     {117, HSI_BC, 0, -1, 10, 0},     {118, HSI_HM, 0, -1, 10, 0},
    {119, HSI_GA, 1, -1, 13, 0},     {120, HSI_BC, 1, -1, 26, 1},     {121, HSI_HM, 1, -1, 27, 1},
    {583, HSI_OWN, 1, -1, 13, 0},
};

// Frames of the classic needle sheet.
constexpr int F_COURSE = 0, F_BAR = 2, F_TO = 3, F_FROM = 4, F_HDG = 5, F_NAV1 = 6, F_NAV2 = 7, F_GS = 8,
              F_GS_FLAG = 9;
// The course pointer is one picture two frames wide: the first of five.
constexpr float COURSE_FRAMES = 5.0f;
// Rows of the classic read-outs' number strip, and the rows of their three
// cells from the left.
constexpr float READOUT_ROWS = 6.0f;
constexpr int READOUT_CELL_ROWS[3] = {2, 1, 0};
constexpr float DME_MAX_NM = 99.0f;

const hsi_type* hsi_type_of(int code)
{
  for (const hsi_type& t : HSI_TYPES)
    if (t.code == code) return &t;
  return nullptr;
}

// The radio slot shown: the selector's GPS position shows the GPS slot.
int hsi_slot(const hsi_type& t)
{
  if (t.slot >= 0) return t.slot;
  switch (nav.HSIsel) {
  case 1: return R_NAV2;
  case 2: return R_GPS;
  default: return R_NAV1;
  }
}

bool hsi_powered() { return stg.avionics && tot_volt_avail() > 0.1f; }

// What every drawing of the frame is placed by, instrument pixels and
// degrees clockwise from the instrument's vertical. The card turns by -H, so
// a pointer turned by X - H points at card value X.
struct hsi_geometry {
  float os_x, os_y;      // card centre
  float obs_ang;         // course pointer
  float hdg_ang;         // heading marker
  float hdef_x, hdef_y;  // deviation bar: at right angles to the course pointer
};

hsi_geometry hsi_geometry_of(int code, int w, bool powered)
{
  hsi_geometry g{};
  const float H = flt[0].psi_ind_mag[1];
  g.os_x = stg.HSI_is_arc ? cus_dat_3[code] : cus_dat_1[code];
  g.os_y = stg.HSI_is_arc ? cus_dat_4[code] : cus_dat_2[code];
  g.obs_ang = nav.OBS_mag[w] - H;
  g.hdg_ang = nav.hdg_hold_mag - H;
  // Without power the bar rests on the course pointer.
  const float cdi_hdef = powered ? nav.hdef_dots[w] * cus_dat_7[code] : 0.0f;
  const float a = g.obs_ang * std::numbers::pi_v<float> / 180.0f;
  g.hdef_x = g.os_x + cdi_hdef * std::cos(a);
  g.hdef_y = g.os_y - cdi_hdef * std::sin(a);
  return g;
}

// Course pointer, deviation bar, to/from flag and heading marker, all turned
// about the card centre.
void classic_needles(const hsi_type& t, int w, const hsi_geometry& g)
{
  plot_ins_overlay(g.os_x, g.os_y, g.obs_ang, F_COURSE, COURSE_FRAMES, 0, 1, 2);
  plot_ins_overlay(g.hdef_x, g.hdef_y, g.obs_ang, F_BAR, t.sn, 0, 1, 2);
  if (nav.ntf[w] == NTF_TO) plot_ins_overlay(g.os_x, g.os_y, g.obs_ang, F_TO, t.sn, 0, 1, 2);
  if (nav.ntf[w] == NTF_FROM) plot_ins_overlay(g.os_x, g.os_y, g.obs_ang, F_FROM, t.sn, 0, 1, 2);
  plot_ins_overlay(g.os_x, g.os_y, g.hdg_ang, F_HDG, t.sn, 0, 1, 2);
}

// The glide-slope pointers beside the card while a localizer with glide
// slope is received, otherwise their flags. The pointer follows the raw
// deviation, with or without power.
void classic_glide_slope(const hsi_type& t, int w)
{
  const int code = t.code;
  const bool g = nav.nav_type[w] == NAV_TYPE_ILS;
  const float dx_CDI = std::trunc(cus_dat_5[code]);
  const float y0 = cus_dat_6[code];
  const float y = y0 - nav.vdef_dots[w] * cus_dat_8[code];
  const bool lft = true, rgt = t.style != HSI_BC;
  const float dx_flag = t.style == HSI_GA ? dx_CDI - 2.0f : dx_CDI;
  if (!g) {
    if (lft) plot_ins_overlay(-dx_flag, y0, 0.0f, F_GS_FLAG, t.sn, 0, 1, 2);
    if (rgt) plot_ins_overlay(dx_flag, y0, 0.0f, F_GS_FLAG, t.sn, 0, 1, 2);
    return;
  }
  if (lft) plot_ins_overlay(-dx_CDI, y, 0.0f, F_GS, t.sn, 0, 1, 2);
  if (rgt) plot_ins_overlay(dx_CDI, y, 180.0f, F_GS, t.sn, 0, 1, 2);
}

// NAV 1 or NAV 2 lit in its window; the GPS has none.
void classic_annunciator(const hsi_type& t, int w)
{
  if (w != R_NAV1 && w != R_NAV2) return;
  float n1x = 0.0f, n2x = 0.0f, n12y = 0.0f;
  switch (t.code) {
  case 116: n1x = n2x = -54.0f, n12y = 54.0f; break;
  case 117: n1x = n2x = -57.0f, n12y = 42.0f; break;
  case 118: n1x = 60.0f, n2x = -60.0f, n12y = 53.0f; break;
  default: break;
  }
  if (w == R_NAV1) {
    plot_ins_overlay(n1x, n12y, 0.0f, F_NAV1, t.sn, 0, 0, 2);
  } else {
    plot_ins_overlay(n2x, n12y, 0.0f, F_NAV2, t.sn, 0, 0, 2);
  }
}

// DME distance on the left, course on the right, on the BC and HM faces.
void classic_readouts(const hsi_type& t, int w)
{
  if (t.style == HSI_GA) return;
  const float dx = t.style == HSI_BC ? 39.0f : 49.0f;
  const float dy = t.style == HSI_BC ? 65.0f : 77.0f;
  if (nav.has_dme[w]) {
    NUM_plot_readout(-dx - 8.0f, dy, std::clamp(nav.dme_dist_nm[w], 0.0f, DME_MAX_NM), 3, 1, READOUT_CELL_ROWS,
                     READOUT_ROWS);
  }
  // 360 stays 360 on the read-out. The wrap is one step, so a damaged course
  // cannot hold up the frame; one that is no number shows blank.
  NUM_plot_readout(dx - 8.0f, dy, fltwrap(nav.OBS_mag[w], 0.0f, 360.0f), 3, 0, READOUT_CELL_ROWS, READOUT_ROWS);
}

// Course knob and heading knob, the BC faces with the two swapped. The
// course knob of the selectable types turns NAV 2's course also while the
// GPS is shown.
void classic_knobs(const hsi_type& t, int w)
{
  const float y = t.style == HSI_GA ? -59.0f : t.style == HSI_BC ? -57.0f : -67.0f;
  const float side = t.style == HSI_BC ? 1.0f : -1.0f;
  update_rhe(55.0f * side, y, w == R_NAV1 ? KNOB_OBS1 : KNOB_OBS2);
  update_rhe(-55.0f * side, y, KNOB_HDG);
}

void bad_hsi_type()
{
  static const std::string none = "(no instrument)";
  const std::string& path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
  __MACIBM_alert(0, "Bad HSI type!", path, "", "", ALERT_FATAL, "p_hsi", __LINE__);
}

}  // namespace

float HSI_track_mag(float H, float T, float V_msc)
{
  const float f = std::clamp(V_msc, 0.0f, 1.0f);
  const float h = fltwrap(H + f * fltwrap(T - H, -180.0f, 180.0f), 0.0f, 360.0f);
  return h < 360.0f ? h : 0.0f;
}

int HSI_course_knob(int code)
{
  const hsi_type* t = hsi_type_of(code);
  if (!t || t->glass) return -1;
  return hsi_slot(*t) == R_NAV1 ? KNOB_OBS1 : KNOB_OBS2;
}

void update_HSI()
{
  const hsi_type* t = hsi_type_of(ins_type);
  if (!t) {
    bad_hsi_type();
    return;
  }
  if (t->glass) {
    HSI_draw_glass(t->code);
    return;
  }

  const int w = hsi_slot(*t);
  const bool powered = hsi_powered();
  const hsi_geometry g = hsi_geometry_of(t->code, w, powered);

  // Card, needles, overlay, annunciator and read-outs in a few quad runs.
  PANEL_gather_begin();
  plot_ins_overlay(g.os_x, g.os_y, -flt[0].psi_ind_mag[1], 0, 1.0f, 0, 1, 1);  // the card
  classic_needles(*t, w, g);
  classic_glide_slope(*t, w);  // under the overlay
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
  classic_annunciator(*t, w);
  if (powered) classic_readouts(*t, w);
  PANEL_gather_end();
  classic_knobs(*t, w);
}
