// The integrated primary flight display: attitude with roll scale and
// sideslip, deviation scales, a dial vertical-speed needle, a compass (full
// rose or large arc) with course, bearing, track and heading markers, a turn
// arc and the readouts, worked by four soft keys on each side and a knob
// under each column. The keys choose three bearing sources, the compass view
// and what the knobs set; a text block per source and a column of selected
// values stand beside them. Its own brightness knob sets the lit colour.
//
// Every position is laid out on a face 314 units wide and grows with the
// face's artwork ("s" below); hot-spot box half-sizes stay plain units.
#include <algorithm>
#include <cmath>
#include <string>

#include "DO_MAPS.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "2_plot_path3d.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_ipfd.h"
#include "p_map.h"
#include "p_record.h"
#include "p_utils_power.h"

// Draws one frame of the display and works its keys in the same pass. update_avidyne_PFD resolves
// the source choices held in nav, draws the moving parts, lays the face artwork over them, adds
// the read-outs, then handles the keys and resolves the sources again, so a click shows in the
// text blocks of the same frame. The selections live in nav; the globals here hold only the
// brightness and the time of the last use on each side. IPFD_step compares those times with the
// clock to drop old selections. Both do nothing without power, and the drawing relies on the
// current instrument being set.
float IPFD_brt = 0.0f;
// Zero until the first powered frame has copied the general instrument brightness into IPFD_brt;
// from then on the knob's own value is kept.
int IPFD_brt_taken = 0;
// Stamps in mnw.totl_time; IPFD_step returns a side's selection to 0 once its stamp is more than
// 10 old.
float IPFD_lft_sel_time = 0.0f, IPFD_rgt_sel_time = 0.0f;

namespace {

constexpr int FAIL_ELECTRICAL = 44;
// Slots of the per-receiver arrays in nav (nav_type, OBS_mag, hdef_dots and the like). Both GPS
// choices share slot 4.
constexpr int R_NAV1 = 0, R_NAV2 = 1, R_GPS = 4;
constexpr int KIND_NONE = 0, KIND_VOR = 3, KIND_ILS = 4, KIND_LOC = 5, KIND_GPS = 22;
constexpr float ROWS = 6.0f, SYMBOLS = 32.0f;
constexpr int SELECTION_FRAME = 15;
constexpr float SELECTION_FRAMES = 16.0f;  // the strip in double-width cells
constexpr int COL_TURN_ARC = 53;
// Indexed by nav.avi_map_range_sel; the knob's clamp to 0..6 must match the seven entries.
constexpr float RANGE_NM[] = {2, 5, 10, 20, 50, 100, 200};
// Heights of the four keys below the face's origin, shared by the hot spots, selection frames and
// text blocks so that they stay aligned. Rows are 26 units apart and scale, while the hot spots
// stay 20 high, so neighbouring boxes would overlap at a scale below about 0.77.
constexpr float KEY_ROWS[4] = {-17, -43, -69, -95};

float deg_sin(float a) { return static_cast<float>(std::sin(a * M_PI / 180.0)); }
float deg_cos(float a) { return static_cast<float>(std::cos(a * M_PI / 180.0)); }

// Gives the short way round: 270 becomes -90 and -350 becomes 10. Both 180 and -180 stay as they
// are, and a value that is not finite gives 0.
float wrap180(float a)
{
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

// Turned symbols swing about (x, y), so a marker on a dial is placed by giving the dial's centre
// and an angle. With turned false the angle is ignored and the symbol sits on whole pixels.
void sym(float x, float y, float ang, int frame, bool turned = true)
{
  plot_ins_overlay(x, y, ang, frame, SYMBOLS, 1, turned ? 1 : 0, 2);
}

void text(float x, float y, const std::string& t, int row) { TEXT_plot_string(x, y, t, static_cast<float>(row), ROWS); }

// A value by the display's number rule: dig digits (leading zeros shown,
// higher places dropped), dec decimals after a point, "-" first for a
// negative value, which then starts one glyph further left.
void number(float x, float y, double v, int dig, int dec, int row)
{
  const std::string t = IPFD_number_text(v, dig, dec);
  // Shifts by one glyph's drawn width, so the digits keep their place when the sign appears.
  if (!t.empty() && t[0] == '-') x -= ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] * inv_num_TEXT;
  text(x, y, t, row);
}

// A bearing source as the keys chose it.
struct source {
  std::string label, ident;
  int slot = 0;
  int kind = KIND_NONE;
};

// gps_type chooses the table that gps_use_index points into. The index is checked against that
// table's size, and a bad index or another type gives an empty name.
std::string gps_ident()
{
  const int i = nav.gps_use_index;
  auto inside = [i](const auto& v) { return i >= 0 && static_cast<size_t>(i) < v.size(); };
  switch (nav.gps_type) {
  case 1: return inside(vec_apt) ? std::string(vec_apt[i].apt_id) : std::string();
  case 2:
  case 3: return inside(vec_nav) ? std::string(vec_nav[i].nav_id) : std::string();
  case 11: return inside(vec_fix) ? std::string(vec_fix[i].fix_name) : std::string();
  default: return {};
  }
}

// Choice 0 returns early and keeps KIND_NONE, which the drawing code takes as nothing to show. Any
// other choice takes its kind from the receiver slot, so two choices on one slot have the same
// kind.
source resolve(int sel)
{
  source s;
  switch (sel) {
  case 0: return s;
  case 1: s.label = "GPS-1", s.slot = R_GPS, s.ident = gps_ident(); break;
  case 2: s.label = "NAV-1", s.slot = R_NAV1, s.ident = nav.nav_id[R_NAV1]; break;
  case 3: s.label = "GPS-2", s.slot = R_GPS, s.ident = gps_ident(); break;
  case 4: s.label = "NAV-2", s.slot = R_NAV2, s.ident = nav.nav_id[R_NAV2]; break;
  default: s.slot = 0; break;
  }
  s.kind = nav.nav_type[s.slot];
  // For these three kinds the kind's name replaces the station's identifier; GPS keeps the name of
  // its destination.
  if (s.kind == KIND_VOR) s.ident = "VOR";
  if (s.kind == KIND_LOC) s.ident = "LOC";
  if (s.kind == KIND_ILS) s.ident = "ILS";
  return s;
}

// Degrees from level, in two slopes: 0.0252 per unit up to 1000, then 0.01008 up to 2000, where
// the needle stops. So 1000 gives 25.2, 2000 gives 35.28 and -1500 gives -25.2 - 5.04 = -30.24.
float vsi_angle(float v)
{
  float f = 0.0252f * std::clamp(v, -1000.0f, 1000.0f);
  if (v > 1000.0f) f += 0.01008f * std::clamp(v - 1000.0f, -1000.0f, 1000.0f);
  if (v < -1000.0f) f += 0.01008f * std::clamp(v + 1000.0f, -1000.0f, 1000.0f);
  return f;
}

// Takes offsets from the instrument's origin and turns them into screen pixels. The box stays in
// force for everything drawn next, so each use needs its scissor_end.
void scissor(float x, float y, float dx, float dy)
{
  PANEL_scissor(1, mnw.win_x + x * ins_size, mnw.win_y + y * ins_size, dx * ins_size, dy * ins_size);
}
void scissor_end() { PANEL_scissor(0, 0, 0, 0, 0); }

void brightness()
{
  // The start value must be read before ren.ins_brt is overwritten below. The caller saves and
  // restores that shared value around the frame.
  if (!IPFD_brt_taken) IPFD_brt = ren.ins_brt, IPFD_brt_taken = 1;
  const float step = but_scroll(0, 180, 112, 20, 0.1f, 0.3f, 1);
  IPFD_brt = std::clamp(IPFD_brt + step, 0.0f, 1.0f);
  ren.ins_brt = IPFD_brt;
  set_lit_ins(1);
}

void attitude(float s)
{
  const flt_struct& f = flt[0];
  const float th = f.the_ind[1], ph = f.phi_ind[1];
  scissor(-157 * s, -4 * s, 314 * s, 120 * s);
  // The horizon moves 2 units per degree of pitch along its own tilted vertical, not the screen's.
  // At 10 degrees nose up and no bank it drops 20 units, from 56 to 36; at 90 degrees of bank the
  // same pitch moves it 20 units sideways.
  plot_ins_overlay(2 * s * th * deg_sin(ph), 56 * s - 2 * s * th * deg_cos(ph), -ph, 0, 1, 1, 1, 1);
  scissor_end();
  for (float a : {-20.0f, -10.0f, 10.0f, 20.0f}) sym(0, 56 * s, a - ph, 0);
  for (float a : {-60.0f, -30.0f, 30.0f, 60.0f}) sym(0, 56 * s, a - ph, 1);
  for (float a : {-45.0f, 0.0f, 45.0f}) sym(0, 56 * s, a - ph, 2);
  sym(0, 56 * s, 0, 3, false);
  sym(2 * s * f.slip_ind_deg, 56 * s, 0, 4, false);
}

void deviation(float s, const source& src1)
{
  // Only the two NAV choices show deviation scales; with a GPS primary source this part stays
  // blank.
  if (nav.avi_src[0] != 2 && nav.avi_src[0] != 4) return;
  const int k = src1.kind;
  const float hdef = nav.hdef_dots[src1.slot], vdef = nav.vdef_dots[src1.slot];
  if (k == KIND_ILS || k == KIND_LOC) {
    sym(0, 8 * s, 90, 5);
    // One dot is 11.5 units: 2 dots move the pointer 23 units right. The vertical pointer below
    // uses the same spacing but moves down for a positive value.
    sym(11.5f * s * hdef, 8 * s, 90, 6);
  } else {
    sym(0, 8 * s, 90, 7);
  }
  if (k == KIND_ILS) {
    sym(54 * s, 56 * s, 0, 5, false);
    sym(54 * s, 56 * s - 11.5f * s * vdef, 0, 6, false);
  } else {
    sym(54 * s, 56 * s, 0, 7, false);
  }
  if (k == KIND_LOC) text(30 * s, 3 * s, "loc", 2);
  if (k == KIND_ILS) text(30 * s, 3 * s, "ils", 2), text(47 * s, 18 * s, "ils", 2);
}

void vertical_speed(float s)
{
  const float v = flt[0].vvi_ind_fpm;
  // Rounds to the nearest ten, halves away from zero: 2344 gives 2340 and 2345 gives 2350.
  auto tens = [](float x) { return 10.0 * (x >= 0 ? std::floor(x / 10.0 + 0.5) : std::ceil(x / 10.0 - 0.5)); };
  if (v > 2000.0f) number(110 * s, 106 * s, tens(v), 4, 0, 0);
  // A descent is shown without a sign, its place at the lower end of the scale telling the
  // direction.
  if (v < -2000.0f) number(110 * s, -4 * s, tens(-v), 4, 0, 0);
  // The pivot lies right of the face's edge (190 against a half width of 157). At 270 the needle
  // points left, and a climb turns it clockwise, so its tip rises.
  sym(190 * s, 56 * s, 270 + vsi_angle(v), 8);
  sym(190 * s, 56 * s, 270 + vsi_angle(nav.vvi_hold_fpm), nav.mode_alt_ == 14 ? 10 : 9);
}

void compass(float s, const source& src1, const source& src2)
{
  const float H = flt[0].psi_ind_mag[1];
  const bool big = nav.avi_hsi_mode == 1 || nav.avi_hsi_mode == 3;
  // The large arc has its centre lower and its letters on a wider radius, so only the upper part
  // of the rose is in view.
  const float cy = big ? -90 * s : -68 * s, R = big ? 50 * s : 30 * s;
  const int m5 = big ? 14 : 12, m10 = big ? 15 : 13;
  // Cuts away the ticks and letters of the large rose below -60 units; the markers that follow get
  // a lower box of their own.
  if (big) scissor(-157 * s, -60 * s, 314 * s, 120 * s);
  for (int a = 0; a < 360; a += 5) sym(0, cy, static_cast<float>(a) - H, a % 10 ? m5 : m10);
  static const char* const NAMES[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  for (int k = 0; k < 12; ++k) {
    const float d = 30.0f * static_cast<float>(k) - H;
    const std::string n = NAMES[k];
    // The letters move round the rose but stay upright. The offset of 6 or 3 units centres two
    // characters or one on the radius.
    text(R * deg_sin(d) - (n.size() > 1 ? 6 : 3) * s, cy + R * deg_cos(d) - 6 * s, n, 3);
  }
  if (big) scissor_end(), scissor(-157 * s, -110 * s, 314 * s, 120 * s);
  sym(0, cy, IPFD_track_angle(), 21);
  float b = nav.hdg_hold_mag - H;
  // Keeps the heading marker on the visible arc: 150 degrees off parks it at 60. Wrapping must
  // come first, or a difference of 340 would park at 60 on the right instead of showing at -20.
  if (big) b = std::clamp(wrap180(b), -60.0f, 60.0f);
  const bool hold = nav.mode_hdng == 11;
  sym(0, cy, b, big ? (hold ? 28 : 27) : (hold ? 23 : 22));
  if (src1.kind != KIND_NONE) {
    const float o = nav.OBS_mag[src1.slot] - H;
    sym(0, cy, o + 90, 16);
    if (nav.ntf[src1.slot] == 1) sym(0, cy, o, 17);
    if (nav.ntf[src1.slot] == 2) sym(0, cy, o + 180, 17);
    sym(0, cy, o, 18);
    const float d = 11.5f * s * nav.hdef_dots[src1.slot];
    // Slides the bar across the course line, not across the screen. With the course pointing right
    // (o = 90) a positive d gives x = 0, y = -d: still to the right of the course direction.
    sym(d * deg_cos(-o), cy + d * deg_sin(-o), o, 19);
  }
  if (src2.kind != KIND_NONE) sym(0, cy, nav.rel_crs[src2.slot], 20);
  sym(0, cy, 0, 24, false);
  if (big) scissor_end();
}

void turn_arc(float s)
{
  // Whole degrees, 1.8 for each degree of indicated roll: 10 gives 18, and 0.5 is cut to 0 and
  // draws nothing.
  const int t = static_cast<int>(std::trunc(flt[0].TR_roll_ind_deg * 1.8f));
  const int a0 = std::min(t, 0), a1 = std::max(t, 0);
  if (a0 == a1) return;
  const float cx = mnw.win_x, cy = mnw.win_y - 67 * s * ins_size;
  const float r_out = 55 * s * ins_size, r_in = 50 * s * ins_size;
  for (int a = a0; a < a1; ++a)
    PANEL_rec_add({PANEL_draw_kind::quad_2d, -1, 0, a, 0.0f, 0, cx + r_in * deg_sin(static_cast<float>(a)),
                   cy + r_in * deg_cos(static_cast<float>(a)), r_out - r_in, 0.0f, static_cast<float>(a),
                   COL_TURN_ARC, 1.0f, 0, 0, 0});
  // The segments are recorded above before this check, so the record is complete even when nothing
  // is drawn.
  if (!PANEL_rec_draws()) return;
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_setcolorINDEX(COL_TURN_ARC, 1.0f);
  // The strip winds counterclockwise, against the clockwise order of the panel's other quads, so
  // culling is off while it is drawn and on again afterwards.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUAD_STRIP);
  for (int a = a0; a < a1; ++a) {
    const float sa = deg_sin(static_cast<float>(a)), ca = deg_cos(static_cast<float>(a));
    glVertex2f(cx + r_out * sa, cy + r_out * ca);
    glVertex2f(cx + r_in * sa, cy + r_in * ca);
  }
  glEnd();
  glEnable(GL_CULL_FACE);
}

void readouts(float s)
{
  const flt_struct& f = flt[0];
  text(-145 * s, 5 * s, "TAS", 2), text(-145 * s, -3 * s, " GS", 2);
  number(-125 * s, 5 * s, f.AV_msc * con.msctokts, 3, 0, 0);
  number(-125 * s, -3 * s, std::sqrt(f.vx * f.vx + f.vz * f.vz) * con.msctokts, 3, 0, 0);
  text(-105 * s, 5 * s, "KTS", 0), text(-105 * s, -3 * s, "KTS", 0);
  if (nav.avi_rgt_hil == 1) sym(74 * s, 109 * s, 90, 25);
  if (nav.avi_rgt_hil == 3) sym(74 * s, 4 * s, 90, 26);
  // The font row changes while the right knob is set to this value, which marks it as the one
  // being adjusted; the pressure setting below does the same.
  number(62 * s, 103 * s, nav.alt_hold_ft_dial, 5, 0, nav.avi_rgt_hil == 1 ? 4 : 5);
  number(62 * s, -2 * s, nav.baro_setting_HG, 4, 2, nav.avi_rgt_hil == 3 ? 4 : 0);
  number(-6 * s, -18 * s, f.psi_ind_mag[1], 3, 0, 3);
  const bool big = nav.avi_hsi_mode == 1 || nav.avi_hsi_mode == 3;
  const float e = big ? 15 * s : 0;
  number(46 * s + e, -50 * s, IPFD_range_nm(), 3, 0, 3);
  text(64 * s + e, -50 * s, "nm", 3);
  number(35 * s, -20 * s, fltwrap(atm.wind_dir_true + env.mag_var, 0, 360), 3, 0, 0);
  text(50 * s, -20 * s, "|  `", 0);
  number(55 * s, -20 * s, atm.wind_spd_msc * con.msctokts, 2, 0, 0);
  // The wind angle relative to the nose is scaled by airspeed below 1, so the arrow settles at 180
  // when standing still. Wind from 270 with heading 0 gives 180 + 270 = 450, drawn as 90.
  sym(51 * s, -25 * s, 180 + (atm.wind_dir_true - f.psi) * std::clamp(f.AV_msc, 0.0f, 1.0f), 11);
}

// The soft keys and knobs; the selections return to the top keys ten
// seconds after the last local event unless another machine drives them.
void keys_and_knobs(float s)
{
  // Remembered so that one press both selects the key and, after the loop, steps its value once.
  int clicked_left = -1;
  for (int k = 0; k < 4; ++k) {
    const float y = KEY_ROWS[k] * s;
    if (but_mouse_region(-180 * s - 20, y - 10, -180 * s + 20, y + 10, 0))
      nav.avi_lft_hil = k, IPFD_lft_sel_time = mnw.totl_time, clicked_left = k;
  }
  for (int k = 0; k < 4; ++k) {
    const float y = KEY_ROWS[k] * s;
    if (but_mouse_region(180 * s - 20, y - 10, 180 * s + 20, y + 10, 0))
      nav.avi_rgt_hil = k, IPFD_rgt_sel_time = mnw.totl_time;
  }
  // The selection frame fills the strip's last two cells: it is drawn as
  // frame 15 of the strip cut into 16, not as the left half of the pair.
  const auto selection = [](float x, float y) { plot_ins_overlay(x, y, 90, SELECTION_FRAME, SELECTION_FRAMES, 1, 1, 2); };
  if (nav.avi_lft_hil >= 0 && nav.avi_lft_hil <= 3) selection(-134 * s, KEY_ROWS[nav.avi_lft_hil] * s);
  if (nav.avi_rgt_hil >= 0 && nav.avi_rgt_hil <= 3) selection(134 * s, KEY_ROWS[nav.avi_rgt_hil] * s);

  // Wraps v into the n values from lo, negative ones too. The primary source runs 1..4, so 4 goes
  // on to 1 and it cannot be cycled to none; the other two run 0..4 and include none.
  auto into = [](int v, int lo, int n) { return ((v - lo) % n + n) % n + lo; };
  switch (clicked_left) {
  case 0: nav.avi_src[0] = into(nav.avi_src[0] + 1, 1, 4); break;
  case 1: nav.avi_src[1] = into(nav.avi_src[1] + 1, 0, 5); break;
  case 2: nav.avi_src[2] = into(nav.avi_src[2] + 1, 0, 5); break;
  case 3: nav.avi_hsi_mode = into(nav.avi_hsi_mode + 1, 0, 4); break;
  default: break;
  }

  if (nav.avi_lft_hil == 3) {
    const float step = but_scroll(0, -140 * s, -142 * s, 15, 1, 0, 0);
    if (step != 0.0f) {
      IPFD_lft_sel_time = mnw.totl_time;
      nav.avi_map_range_sel = std::clamp(nav.avi_map_range_sel + (step > 0 ? 1 : -1), 0, 6);
    }
  } else {
    // With any other left key selected the knob sets the primary source's course. This leaves the
    // left timer alone: when a selection falls back to 0 the knob still does the same job.
    const float step = but_scroll(0, -140 * s, -142 * s, 15, 1, 30, 1);
    // Resolved after the key switch, so a source chosen in this frame is the one whose course is
    // turned.
    const int slot = resolve(nav.avi_src[0]).slot;
    if (step != 0.0f) nav.OBS_mag[slot] = fltwrap(nav.OBS_mag[slot] + step, 0, 360);
  }

  const float raw = but_scroll(0, 140 * s, -142 * s, 15, 1, 30, 1);
  if (raw != 0.0f) {
    IPFD_rgt_sel_time = mnw.totl_time;
    const float sign = raw > 0 ? 1.0f : -1.0f;
    const bool held = mnw.delay_dragging != 0;
    // Only the direction of the scroll is used. A click gives the fixed step; a held knob moves at
    // a rate times the frame's period, so altitude at 2000 with a period of 0.02 moves 40 a frame.
    auto by = [&](float click, float rate) { return sign * (held ? rate * mnw.prd_FM : click); };
    switch (nav.avi_rgt_hil) {
    case 0: nav.hdg_hold_mag = fltwrap(nav.hdg_hold_mag + by(1, 30), 0, 360); break;
    case 1: nav.alt_hold_ft_dial = std::clamp(nav.alt_hold_ft_dial + by(100, 2000), 0.0f, 99900.0f); break;
    case 2: nav.vvi_hold_fpm = std::clamp(nav.vvi_hold_fpm + by(100, 1000), -9999.0f, 9999.0f); break;
    case 3: nav.baro_setting_HG = std::clamp(nav.baro_setting_HG + by(0.01f, 0.1f), 0.0f, 35.0f); break;
    default: break;
    }
  }
}

std::string digits(double v, int n)
{
  std::string t;
  // Converting a double outside the range of int is undefined, so the value is limited first, and
  // one that is not finite becomes 0.
  const double c = std::isfinite(v) ? std::clamp(std::trunc(v), -2.0e9, 2.0e9) : 0.0;
  int_to_str(static_cast<int>(c), &t, n);
  return t;
}

void source_block(float s, int i, const source& src)
{
  if (nav.avi_src[i] == 0 || src.kind == KIND_NONE) return;
  static constexpr int NAV_COL[3] = {1, 2, 0};
  text(-134 * s - 12, KEY_ROWS[i] * s - 10 * s, src.label, 2);
  float y = KEY_ROWS[i] * s + 3 * s;
  auto line = [&](const std::string& t) {
    text(-110 * s, y, t, NAV_COL[i]);
    y -= 7 * s;
  };
  line(src.ident);
  if (src.kind != KIND_GPS) {
    // The frequency is an integer in hundredths: 11030 is written as 110 and 30 around the point.
    const int f = nav.Nfreq[src.slot];
    std::string a, b;
    int_to_str(f / 100, &a, 3), int_to_str(f % 100, &b, 2);
    line(a + "." + b);
  }
  if (i == 0) line("course " + digits(nav.OBS_mag[src.slot], 3) + "`");
  if (i > 0 && src.kind != KIND_ILS && src.kind != KIND_LOC) line("brg " + digits(nav.act_crs_mag[src.slot], 3) + "`");
  if (src.kind == KIND_GPS) {
    const float d = nav.dme_dist_nm[src.slot];
    const double whole = std::isfinite(d) ? std::trunc(static_cast<double>(d)) : 0.0;
    // The tenths come from what the whole part leaves: 12.34 gives 123.4 - 120 = 3.4, cut to 3.
    line(digits(whole, 3) + "." + digits(10.0 * d - 10.0 * whole, 1) + " nm");
    if (s > 1.1f) {
      const double t = nav.dme_time[src.slot];
      // The time is in minutes: 75.5 gives 1 hour, 15 minutes and 4530 - 3600 - 900 = 30 seconds.
      const double h = std::isfinite(t) ? std::trunc(t / 60.0) : 0.0;
      const double m = std::isfinite(t) ? std::trunc(t - 60.0 * h) : 0.0;
      line(digits(h, 1) + ":" + digits(m, 2) + ":" + digits(60.0 * t - 3600.0 * h - 60.0 * m, 2));
    }
  }
}

void selected_values(float s)
{
  struct row {
    double v;
    int dig, dec;
  };
  const row rows[4] = {{nav.hdg_hold_mag, 3, 0}, {nav.alt_hold_ft_dial, 5, 0}, {nav.vvi_hold_fpm, 4, 0},
                       {nav.baro_setting_HG, 4, 2}};
  for (int k = 0; k < 4; ++k) {
    const int w = rows[k].dig + (rows[k].dec > 0 ? 1 : 0);
    // Centres each value in a field five characters wide, 2.5 units for each missing character: a
    // three-digit heading starts 5 units in.
    const float x = 134 * s - 12 + static_cast<float>(5 - w) * 2.5f * s, y = KEY_ROWS[k] * s - 10 * s;
    // The clamp also guards the conversion to size_t, where a negative count would become huge.
    if (k == 1) text(x, y, std::string(static_cast<size_t>(std::clamp(nav.avi_alt_hil, 0, 5)), '*'), 0);
    number(x, y, rows[k].v, rows[k].dig, rows[k].dec, 2);
  }
}

void captions(float s, const source& src1)
{
  std::string left;
  if (nav.avi_lft_hil == 0)
    left = src1.kind == KIND_ILS || src1.kind == KIND_LOC ? "Crs Set   Center" : "          Center";
  if (nav.avi_lft_hil == 3) left = nav.avi_hsi_mode == 0 || nav.avi_hsi_mode == 1 ? "  Range   View  " : "          View  ";
  if (!left.empty()) text(-150 * s, -118 * s, left, 0);
  static const char* const RIGHT[4] = {" Hdg   Sync", " Alt   Sync", " VSI   Sync", "Baro   Sync"};
  if (nav.avi_rgt_hil >= 0 && nav.avi_rgt_hil <= 3) text(90 * s, -118 * s, RIGHT[nav.avi_rgt_hil], 0);
}

// Asked by both the drawing and the timer step, so selections do not time out while the display is
// dark.
bool display_powered()
{
  if (!stg.avionics || flt[0].fail_stat[FAIL_ELECTRICAL] == FLT_FAIL_FAILED) return false;
  return std::clamp(tot_volt_avail(), 0.0f, 1.0f) > 0.1f;
}

}  // namespace

// dig counts all digits, decimals included, so it must not be less than dec. The value is cut, not
// rounded: 30.25 with 4 and 2 gives "30.25", 1234 with 3 and 0 gives "234", and -5 gives "-005".
std::string IPFD_number_text(double v, int dig, int dec)
{
  dig = std::clamp(dig, 1, 9), dec = std::clamp(dec, 0, 3);
  const double a = std::isfinite(v) ? std::trunc(std::fabs(v) * std::pow(10.0, dec)) : 0.0;
  long long n = static_cast<long long>(std::fmod(a, 1.0e15));
  std::string t(static_cast<size_t>(dig), '0');
  for (int k = dig - 1; k >= 0; --k, n /= 10) t[static_cast<size_t>(k)] = static_cast<char>('0' + n % 10);
  if (dec > 0) t.insert(t.size() - static_cast<size_t>(dec), ".");
  // The sign depends on the cut value, so -0.4 without decimals shows plain zeros.
  if (v < 0 && a > 0) t.insert(t.begin(), '-');
  return t;
}

float IPFD_range_nm()
{
  const int r = nav.avi_map_range_sel;
  return r >= 0 && r <= 6 ? RANGE_NM[r] : 1.0f;
}

// Track relative to the nose, the short way round. Below a speed of 1 it fades to 0, as a track
// has no meaning at rest. A path of 350 with no variation and heading 10 gives -20.
float IPFD_track_angle()
{
  const flt_struct& f = flt[0];
  const float H = f.psi_ind_mag[1];
  const float k = std::clamp(f.V_msc, 0.0f, 1.0f);
  return k * wrap180(f.h_path + env.mag_var - H);
}

// Drawn width of layer 3 over the 314 units of the layout: artwork 628 wide gives 2. It depends on
// ins_index, so the instrument must be current.
float IPFD_scale() { return ren.tex_dx_vis[PANEL_LAYER_BASE[3] + ins_index] / 314.0f; }

void update_avidyne_PFD()
{
  if (!display_powered()) return;
  const float s = IPFD_scale();
  const source src[3] = {resolve(nav.avi_src[0]), resolve(nav.avi_src[1]), resolve(nav.avi_src[2])};
  const float kept_brt = ren.ins_brt;
  brightness();
  attitude(s);
  deviation(s, src[0]);
  vertical_speed(s);
  compass(s, src[0], src[1]);
  turn_arc(s);
  // Comes after the moving parts so that the artwork lies over them, and before the read-outs so
  // that these stay on top.
  plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
  readouts(s);
  keys_and_knobs(s);
  // The keys may have changed the sources this frame.
  const source now[3] = {resolve(nav.avi_src[0]), resolve(nav.avi_src[1]), resolve(nav.avi_src[2])};
  for (int i = 0; i < 3; ++i) source_block(s, i, now[i]);
  selected_values(s);
  captions(s, now[0]);
  ren.ins_brt = kept_brt;
  set_lit_ins(0);
}

void IPFD_step()
{
  // A highlighted field goes back to none ten seconds after its last use.
  if (net.getting_avidyne || !display_powered()) return;
  // Value 0 is the top key, so its frame and caption show after the fallback.
  if (mnw.totl_time > IPFD_lft_sel_time + 10) nav.avi_lft_hil = 0;
  if (mnw.totl_time > IPFD_rgt_sel_time + 10) nav.avi_rgt_hil = 0;
}
