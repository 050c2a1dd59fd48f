// The orbiter's three displays in the running program: the re-entry start
// 40 nm out sets Edwards as the destination, and the panel shows the primary
// display (altitude read-out 83), the approach plan with its circle, fixes
// and threshold ahead, and the trajectory page the distance left selects;
// with the heading hold engaged from its selector and button the orbiter
// turns toward the first fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "autopilot.h"
#include "p_inline.h"
#include "p_orbiter.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kOrbiter = "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf";
constexpr unsigned kReentryNear = 4809, kReentryFinal = 4810;
// The primary display's face in its own units.
constexpr float kFaceW = 260.0f, kFaceH = 300.0f;
constexpr double kMargin = 60.0;

class OrbiterDisplaysDisplay : public PanelHere {
protected:
  OrbiterDisplaysDisplay() : PanelHere(kOrbiter) {}
};

// The altitude tape's read-out of slot i in the last recorded frame: its
// digits left to right, blanks left out. It starts 91 units right of the
// slot's centre; the vertical-speed read-out beside it ends at 81 + a cell.
double altitude_readout(int i)
{
  const float s = veh[0].ins_size[i];
  const float y = PANEL_whole(mnw.win_y + veh[0].ins_y[i] - mnw.look_up + (70.0f + 56.0f) * s) - 6.0f * s;
  double v = 0.0;
  int digits = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.ins == i && d.kind == PANEL_draw_kind::number_cell && std::fabs(d.y - y) < 0.6f &&
        d.x > mnw.win_x + veh[0].ins_x[i] + 88.0f * s && d.frame <= 9)
      v = v * 10.0 + d.frame, ++digits;
  return digits ? v : -1.0;
}

// The deceleration tape's read-out of slot i in the last recorded frame, as
// shown: its sign cell, then three places with the point ("-" a dash, " " a
// blank). The tape stands 100 units left of the slot's centre and 70 below;
// its read-out 9 units left of the tape's centre, 56 above it.
std::string decel_readout(int i)
{
  const float s = veh[0].ins_size[i];
  const float x0 = mnw.win_x + veh[0].ins_x[i], y0 = mnw.win_y + veh[0].ins_y[i] - mnw.look_up;
  const int tex = PANEL_LAYER_BASE[4] + i;
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * s;
  const float X = PANEL_whole(x0 + (-100.0f - 9.0f) * s), Y = PANEL_whole(y0 + (-70.0f + 56.0f) * s) - 6.0f * s;
  std::string out;
  for (int k = -1; k < 4; ++k) {
    char c = '_';  // nothing drawn there
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.ins == i && d.kind == PANEL_draw_kind::number_cell && std::fabs(d.x - (X + k * w)) < 0.01f &&
          std::fabs(d.y - Y) < 0.01f)
        c = d.frame <= 9 ? static_cast<char>('0' + d.frame) : d.frame == 10 ? '.' : d.frame == 12 ? '-' : ' ';
    out += c;
  }
  return out;
}

// Text cells of slot i in the last recorded frame that overlap a cell of
// the same row by more than half a pixel.
int overlapping_cells(int i)
{
  int n = 0;
  const auto& c = PANEL_rec.calls;
  for (size_t a = 0; a < c.size(); ++a)
    for (size_t b = a + 1; b < c.size(); ++b) {
      const PANEL_draw &p = c[a], &q = c[b];
      if (p.ins != i || q.ins != i || p.kind != PANEL_draw_kind::text_cell || q.kind != PANEL_draw_kind::text_cell)
        continue;
      if (std::fabs(p.y - q.y) < 0.5f && std::min(p.x + p.w, q.x + q.w) - std::max(p.x, q.x) > 0.5f) ++n;
    }
  return n;
}

int slot_draws(int i, PANEL_draw_kind kind, int frame)
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.ins == i && d.kind == kind && (frame < 0 || d.frame == frame)) ++n;
  return n;
}

// The runway the start took (its entry, whether it is the lake-bed 22, its
// heading and length) and the orbiter's place from its centre, nautical
// miles north and east.
void put_runway_offset(std::ostringstream& o, const std::string& p, int apt)
{
  if (apt < 0 || apt >= static_cast<int>(vec_apt.size())) return;
  const auto& rwy = vec_apt[static_cast<size_t>(apt)].rwy;
  if (msc.lcl_rwy_ram < 0 || msc.lcl_rwy_ram >= static_cast<int>(rwy.size())) return;
  const vec_rwy_struct& r = rwy[static_cast<size_t>(msc.lcl_rwy_ram)];
  HERE_put(o, (p + "rwy").c_str(), msc.lcl_rwy_ram);
  HERE_put(o, (p + "is_22").c_str(), std::strcmp(r.num_str, "22") == 0);
  HERE_put(o, (p + "rwy_psi").c_str(), r.psi_true);
  HERE_put(o, (p + "rwy_len_nm").c_str(), r.len * con.mtrstonm);
  HERE_put(o, (p + "north_nm").c_str(), (flt[0].dob_lat - r.lat) * 60.0);
  HERE_put(o, (p + "east_nm").c_str(), (flt[0].dob_lon - r.lon) * 60.0 * std::cos(r.lat * con.degtorad));
  HERE_put(o, (p + "psi").c_str(), flt[0].psi);
}

void reentry(std::ostringstream& o)
{
  PLAT_post_message(PLAT_WM_COMMAND, kReentryNear, 0);
  SIM_frames(1);
  stg.battery = 1, stg.avionics = 1;
  SIM_frames(1);
  const int apt = nav.gps_use_index;
  HERE_put(o, "gps_type", nav.gps_type);
  HERE_put(o, "is_kedw", apt >= 0 && apt < static_cast<int>(vec_apt.size()) &&
                             std::strcmp(vec_apt[apt].apt_id, "KEDW") == 0);
  HERE_put(o, "runways", apt >= 0 && apt < static_cast<int>(vec_apt.size()) ? vec_apt[apt].rwy.size() : 0);
  // The start's runway and the plan's: the same entry, the lake-bed 22.
  HERE_put(o, "start_rwy", msc.lcl_rwy_ram);
  HERE_put(o, "plan_rwy", ORB_horz.rwy);
  put_runway_offset(o, "far_", apt);
  HERE_put(o, "slot_prim", HERE_slot_of(188));
  HERE_put(o, "slot_horz", HERE_slot_of(189));
  HERE_put(o, "slot_vert", HERE_slot_of(190));
  HERE_recorded_frame();
  const int prim = HERE_slot_of(188), horz = HERE_slot_of(189), vert = HERE_slot_of(190);
  HERE_put(o, "alt_readout", prim >= 0 ? altitude_readout(prim) : -1.0);
  HERE_put(o, "prim_texts", prim >= 0 ? slot_draws(prim, PANEL_draw_kind::text_cell, -1) : 0);
  HERE_put(o, "prim_overlaps", prim >= 0 ? overlapping_cells(prim) : -1);
  HERE_put(o, "h_ind_ft", flt[0].h_ind_ft);
  {
    const std::string dec = prim >= 0 ? decel_readout(prim) : "";
    const auto drawn = std::count_if(dec.begin(), dec.end(), [](char c) { return c != '_'; });
    HERE_put(o, "dec_cells", static_cast<double>(drawn));
    HERE_put(o, "dec_dash", dec.starts_with("-"));
    HERE_put(o, "dec_shown", dec.size() == 5 && dec[4] != '_' ? std::atof(dec.substr(1).c_str()) : -1.0);
  }
  HERE_put(o, "decel_fss", flt[0].g_axil * con.g * con.mtrstoft);
  HERE_put(o, "mach", flt[0].Mach);
  HERE_put(o, "circles", horz >= 0 ? slot_draws(horz, PANEL_draw_kind::rect, 3) : 0);
  HERE_put(o, "horz_texts", horz >= 0 ? slot_draws(horz, PANEL_draw_kind::text_cell, -1) : 0);
  HERE_put(o, "vert_rects", vert >= 0 ? slot_draws(vert, PANEL_draw_kind::rect, -1) : 0);
  HERE_put(o, "dis_nm", dis_nm);
  HERE_put(o, "page", ORB_vert.EFIS_mode);
  HERE_put(o, "fix1", ORB_horz.has_HACfix1);
  HERE_put(o, "course", nav.OBS_mag[4]);
  HERE_put(o, "hold", nav.hdg_hold_mag);
  PANEL_rec_stop();
  HERE_screenshot();

  // From the start the first fix of the lake-bed 22 lies almost on the nose;
  // 6 nm further south the orbiter has it off to the left.
  flt[0].dob_z += 6.0 * con.nmtomtrs;
  SIM_frames(1);
  HERE_put(o, "hold_moved", nav.hdg_hold_mag);

  // The heading hold flies the course the plan sets: the flight director's
  // selector turned twice to the servos, then the heading button.
  const float psi0 = flt[0].psi;
  const int fd = HERE_slot_of(37), hdg = HERE_slot_of(245);
  HERE_put(o, "slot_fd", fd);
  HERE_put(o, "slot_hdg", hdg);
  if (fd >= 0 && hdg >= 0) {
    HERE_click_in_slot(fd, 10.0f, 10.0f);
    HERE_click_in_slot(fd, 10.0f, 10.0f);
    HERE_click_in_slot(hdg, 0.0f, 0.0f);
  }
  HERE_put(o, "fdir", nav.mode_fdir);
  SIM_frames(100);
  HERE_put(o, "phi_5s", flt[0].phi);
  HERE_put(o, "mode_5s", nav.mode_hdng);
  SIM_frames(500);
  HERE_put(o, "mode", nav.mode_hdng);
  HERE_put(o, "phi", flt[0].phi);
  HERE_put(o, "psi0", psi0);
  HERE_put(o, "psi1", flt[0].psi);
  HERE_put(o, "hold1", nav.hdg_hold_mag);
  HERE_put(o, "mag_var", env.mag_var);
  HERE_screenshot();

  // The primary display's borrowed pictures (horizon, rose, Mach read-out)
  // stand in the last slots: the same paused frame drawn with and without
  // them shows where they reach. The display's box in screenshot pixels.
  const int prim2 = HERE_slot_of(188);
  if (prim2 >= 0) {
    const float s = veh[0].ins_size[prim2];
    const float cx = (mnw.win_x + veh[0].ins_x[prim2] + mnw.x_off) * mnw.xy_scale;
    const float cy = (mnw.win_y + veh[0].ins_y[prim2] - mnw.look_up + mnw.y_off) * mnw.xy_scale;
    HERE_put(o, "box_x1", cx - kFaceW / 2 * s * mnw.xy_scale);
    HERE_put(o, "box_x2", cx + kFaceW / 2 * s * mnw.xy_scale);
    HERE_put(o, "box_y1", cy - kFaceH / 2 * s * mnw.xy_scale);
    HERE_put(o, "box_y2", cy + kFaceH / 2 * s * mnw.xy_scale);
  }
  int borrowed = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == 166 || veh[0].ins_type[i] == 169 || veh[0].ins_type[i] == 180) ++borrowed;
  HERE_put(o, "borrowed", borrowed);
  mnw.paused = 1;
  SIM_frames(2);
  HERE_screenshot();
  int kept[3];
  for (int k = 0; k < 3; ++k) kept[k] = veh[0].ins_type[297 + k], veh[0].ins_type[297 + k] = -1;
  SIM_frames(2);  // a screenshot keeps the frame drawn before it
  HERE_screenshot();
  for (int k = 0; k < 3; ++k) veh[0].ins_type[297 + k] = kept[k];
  mnw.paused = 0;

  // The start on the 8-mile final: lined up with the same runway, on its
  // extended centre line beyond the north-eastern threshold.
  PLAT_post_message(PLAT_WM_COMMAND, kReentryFinal, 0);
  SIM_frames(1);
  put_runway_offset(o, "final_", nav.gps_use_index);
  HERE_put(o, "done", 1);
}

// Pixels of a and b more than 24 apart in a colour byte, counted inside the
// box (x1, y1)-(x2, y2) and in a band kMargin wide around it, rows from the
// bottom. The band holds the glare shield, the lamps and the panel beside
// the display; the head-up display further up keeps moving while paused.
void count_changed(const shot_image& a, const shot_image& b, double x1, double y1, double x2, double y2, int* inside,
                   int* outside)
{
  *inside = *outside = 0;
  for (int y = 0; y < a.h && y < b.h; ++y)
    for (int x = 0; x < a.w && x < b.w; ++x) {
      const uint8_t *p = a.px(x, y), *q = b.px(x, y);
      bool changed = false;
      for (int c = 0; c < 3; ++c) changed = changed || std::abs(p[c] - q[c]) > 24;
      if (!changed) continue;
      const bool in = x + 0.5 >= x1 && x + 0.5 <= x2 && y + 0.5 >= y1 && y + 0.5 <= y2;
      const bool near = x + 0.5 >= x1 - kMargin && x + 0.5 <= x2 + kMargin && y + 0.5 >= y1 - kMargin &&
                        y + 0.5 <= y2 + kMargin;
      if (in) ++*inside;
      else if (near) ++*outside;
    }
}

float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

TEST_F(OrbiterDisplaysDisplay, ReentryStartShowsTheThreeDisplaysAndSteersToTheFirstFix)
{
  const auto v = run(reentry);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  ASSERT_EQ(v.at("gps_type"), 1.0);
  ASSERT_EQ(v.at("is_kedw"), 1.0) << "the destination is Edwards";
  ASSERT_GE(v.at("slot_prim"), 0.0);
  ASSERT_GE(v.at("slot_horz"), 0.0);
  ASSERT_GE(v.at("slot_vert"), 0.0);
  // Thousands of feet cut toward zero: the start's 83,000 ft as indicated.
  EXPECT_EQ(v.at("alt_readout"), std::floor(v.at("h_ind_ft") / 1000.0));
  EXPECT_NEAR(v.at("alt_readout"), 83.0, 1.0);
  // Gliding (its throttle closed), the orbiter slows: the deceleration
  // read-out shows its three places and the point with no minus before them,
  // the load factor's deceleration cut to a tenth.
  EXPECT_GT(v.at("decel_fss"), 1.0) << "the orbiter slows";
  EXPECT_EQ(v.at("dec_cells"), 4.0) << "three places and the point, no sign";
  EXPECT_EQ(v.at("dec_dash"), 0.0) << "a slowing orbiter reads positive";
  EXPECT_NEAR(v.at("dec_shown"), std::trunc(v.at("decel_fss") * 10.0) / 10.0, 0.11);
  // The captions and units of the five tapes, none over its neighbour's.
  EXPECT_EQ(v.at("prim_texts"), 4 + 4 + 4 + 3 + 3 + 3 + 2 + 4 + 4 + 4);
  EXPECT_EQ(v.at("prim_overlaps"), 0.0) << "captions of neighbouring tapes run into each other";
  EXPECT_EQ(v.at("circles"), 1.0) << "the approach circle";
  EXPECT_GT(v.at("horz_texts"), 10.0) << "fixes, threshold, title and load";
  EXPECT_GT(v.at("vert_rects"), 8.0) << "tabs, frame and lines";
  EXPECT_GT(v.at("dis_nm"), 20.0);
  // Edwards' runway entry 6 is in the world data: the start and the plan
  // take it, the lake-bed runway the start's text lands on ("22"). The
  // start puts the orbiter 40 nm west of its centre.
  EXPECT_GE(v.at("runways"), 7.0);
  EXPECT_EQ(v.at("start_rwy"), 6.0);
  EXPECT_EQ(v.at("plan_rwy"), 6.0);
  EXPECT_EQ(v.at("far_is_22"), 1.0);
  EXPECT_NEAR(v.at("far_north_nm"), 0.0, 0.2);
  EXPECT_NEAR(v.at("far_east_nm"), -40.0, 0.3);
  EXPECT_EQ(v.at("fix1"), 0.0);
  const int page = v.at("dis_nm") < 60.0 ? 5 : 4;
  EXPECT_EQ(v.at("page"), page);
  // The plan sets the course and the heading hold; the autopilot panel
  // then keeps its holds on its whole-degree grid.
  EXPECT_NEAR(v.at("hold"), v.at("course"), 0.5);
  EXPECT_EQ(v.at("hold"), std::round(v.at("hold")));
  // Engaged with the first fix to the left of the nose, the heading hold
  // banks the orbiter left, toward it, and keeps following the plan's course.
  const float want = static_cast<float>(v.at("hold_moved") - v.at("mag_var"));
  const float error = wrap180(want - static_cast<float>(v.at("psi0")));
  ASSERT_GT(std::fabs(error), 1.0f);
  ASSERT_GE(v.at("slot_fd"), 0.0) << "the flight director's selector";
  ASSERT_GE(v.at("slot_hdg"), 0.0) << "the heading button";
  EXPECT_EQ(v.at("fdir"), AP_FDIR_SERVOS);
  EXPECT_EQ(v.at("mode"), AP_HDNG_HOLD);
  EXPECT_GT(v.at("phi") * error, 0.0) << "banked toward the first fix";
  EXPECT_GT(std::fabs(v.at("phi")), 1.0);
  EXPECT_NEAR(v.at("hold1") - v.at("mag_var"), want, 15.0) << "still the course to the first fix";

  // The 8-mile final: on runway 6's heading, 8 nm and half its length out
  // from its centre along the reverse of that heading.
  ASSERT_EQ(v.count("final_rwy"), 1u);
  EXPECT_EQ(v.at("final_rwy"), 6.0);
  EXPECT_EQ(v.at("final_is_22"), 1.0);
  EXPECT_NEAR(v.at("final_psi"), v.at("final_rwy_psi"), 0.5);
  const double n = v.at("final_north_nm"), e = v.at("final_east_nm");
  EXPECT_NEAR(std::hypot(n, e), 8.0 + v.at("final_rwy_len_nm") / 2.0, 0.2);
  const double from = std::atan2(e, n) * 180.0 / M_PI;
  EXPECT_NEAR(wrap180(static_cast<float>(from - (v.at("final_rwy_psi") - 180.0))), 0.0, 1.0) << "on the centre line";

  shot_image start, turned;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &start));
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &turned));
  SHOT_write_png("orbiter_reentry_displays.png", start);
  SHOT_write_png("orbiter_reentry_turned.png", turned);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/orbiter_reentry_displays.png", start, 50);

  // The primary display's horizon, rose and Mach read-out are drawn in slots
  // of their own that the aircraft's load places about the display: they
  // take the display's place and scale, so none of them reaches past its
  // face (at its scale of 0.82 they stood unscaled, the horizon above the
  // face over the glare shield, the Mach read-out left of it and the rose
  // over the lamps below).
  ASSERT_EQ(v.at("borrowed"), 3.0) << "horizon, rose and Mach read-out";
  ASSERT_EQ(v.count("box_x1"), 1u);
  shot_image with, without;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_2.bmp", &with));
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_3.bmp", &without));
  SHOT_write_png("orbiter_prim_with_pictures.png", with);
  int inside = 0, outside = 0;
  count_changed(with, without, v.at("box_x1"), v.at("box_y1"), v.at("box_x2"), v.at("box_y2"), &inside, &outside);
  EXPECT_GT(inside, 2000) << "the horizon, rose and read-out are drawn";
  EXPECT_EQ(outside, 0) << "pixels of the borrowed pictures outside the display's box " << v.at("box_x1") << ", "
                        << v.at("box_y1") << " to " << v.at("box_x2") << ", " << v.at("box_y2");
}

}  // namespace
