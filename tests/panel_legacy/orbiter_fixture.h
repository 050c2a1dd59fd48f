// The legacy orbiter displays through the panel pass: one airport world with
// its runways, the kit's recorder, and readers of what a slot at the origin
// drew.
#pragma once
#include <cmath>
#include <cstring>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV_coords.h"
#include "legacy_fixture.h"
#include "ol_orbiter.h"

// Puts the orbiter instruments in a fixed world, runs frames of the panel pass over them and tells
// whether given text, numbers or needles were drawn. SetUp keeps a set of globals before replacing
// them with two airports and a level aircraft, and TearDown puts that set back. A test calls
// frame() first and then text(), number() or needles(), which read the shared recorder. The first
// two draw the expected output through the kit's own routines and look for that run of calls in
// the recording.
extern int WORLD_render_of_frame;

constexpr int ORB_PRIM = 188, ORB_HORZ = 189, ORB_VERT = 190;
constexpr double ORB_NM = 1852.0;
constexpr float ORB_RWY_LAT = 34.9f, ORB_RWY_LON = -117.8f, ORB_RWY_LEN = 3000.0f, ORB_ELEV = 700.0f;

// An airport of `runways` runways whose entry `used` lands due north at
// (ORB_RWY_LAT, ORB_RWY_LON); every other entry lies elsewhere, crosswise.
inline vec_apt_struct orb_airport(int runways, int used)
{
  vec_apt_struct a{};
  std::strcpy(a.apt_id, "KTST");
  a.h = ORB_ELEV;
  for (int i = 0; i < runways; ++i) {
    vec_rwy_struct r{};
    // The other runways go 0.2 degrees north and west, to about (35.1, -118.0), so picking a wrong
    // entry changes the position as well as the course.
    r.lat = i == used ? ORB_RWY_LAT : ORB_RWY_LAT + 0.2f, r.lon = i == used ? ORB_RWY_LON : ORB_RWY_LON - 0.2f;
    r.psi_true = i == used ? 0.0f : 90.0f, r.len = ORB_RWY_LEN;
    a.rwy.push_back(r);
  }
  return a;
}

class LegacyOrbiter : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_ORB_PRIM), use_real(OLD_H_ORB_HORZ), use_real(OLD_H_ORB_VERT);
    // Copied after the base set-up and put back before the base tear-down, so the base finds its
    // own values again.
    kept_con_ = con, kept_env_ = env, kept_apt_ = vec_apt, kept_nav_ = vec_nav;
    kept_horz_ = OLD_orb_horz, kept_vert_ = OLD_orb_vert, kept_dis_ = OLD_dis_nm, kept_mode_ = OLD_EFIS_mode;
    kept_rwy_ = rwy_wrl;
    MACIBM_set_units();
    con.planet_rad = 6378145.0f;
    env.lat_sou = 34.0f, env.lon_wes = -118.0f, env.planet = 0, env.mag_var = 0.0f;
    mnw.totl_time = 100.0f, mnw.prd_FM = 0.05f, mnw.first_miss_cycle = 0;
    OLD_orb_horz = {};
    OLD_orb_vert = {999, 0.0f, {}, {}, 0, 0.0f, 0.0f, 0};
    OLD_dis_nm = 0.0f, OLD_EFIS_mode = 0;
    // Both airports have the same id and the same used runway; they differ in runway count and in
    // the used index, 2 of 3 and 6 of 10, counted from 0.
    vec_apt = {orb_airport(3, 2), orb_airport(10, 6)};
    nav.gps_type = 1, nav.gps_use_index = 0;
    std::strcpy(nav.nav_id[4], "KTST");
    nav.act_crs_mag[4] = 0.0f;
    flt_struct& f = flt[0];
    f.phi = f.the = f.alpha = f.g_axil = f.Qstatic = 0.0f;
    f.vx = f.vz = f.ax = f.az = 0.0f;
    f.dob_y = ORB_ELEV + 3000.0;
  }
  void TearDown() override
  {
    con = kept_con_, env = kept_env_, vec_apt = kept_apt_, vec_nav = kept_nav_;
    OLD_orb_horz = kept_horz_, OLD_orb_vert = kept_vert_, OLD_dis_nm = kept_dis_, OLD_EFIS_mode = kept_mode_;
    rwy_wrl = kept_rwy_;
    WORLD_render_of_frame = 0;
    LegacyTest::TearDown();
  }
  // One frame's pass over the codes; render > 0 is a later drawing of it.
  void frame(std::initializer_list<int> codes, int render = 0)
  {
    WORLD_render_of_frame = render;
    run(codes);
    WORLD_render_of_frame = 0;
  }

  // What the kit records for f drawn at the origin (0, 0).
  template <class F>
  static std::vector<OLD_draw> capture(F f)
  {
    // f draws into the same recorder, so the recording under test is set aside here and put back
    // before the readers search it.
    const auto keep = OLD_rec.calls;
    const float wx = mnw.win_x, wy = mnw.win_y, s = ins_size;
    OLD_rec.calls.clear();
    mnw.win_x = mnw.win_y = 0.0f, ins_size = 1.0f;
    f();
    auto out = OLD_rec.calls;
    OLD_rec.calls = keep;
    mnw.win_x = wx, mnw.win_y = wy, ins_size = s;
    return out;
  }
  static bool same(const OLD_draw& a, const OLD_draw& b)
  {
    // Sheet, size, alpha and angle are not compared, so a match proves nothing about them.
    return a.kind == b.kind && a.id == b.id && a.state == b.state && a.colour == b.colour &&
           std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
  }
  // Whether the recording holds sub in a row.
  static bool holds(const std::vector<OLD_draw>& sub)
  {
    const auto& all = OLD_rec.calls;
    // Text that draws nothing would otherwise match at once and pass the check.
    if (sub.empty()) return false;
    // The sum keeps the unsigned sizes from wrapping when sub is longer than the recording. With 5
    // calls and a sub of 3, i runs from 0 to 2.
    for (size_t i = 0; i + sub.size() <= all.size(); ++i) {
      size_t k = 0;
      while (k < sub.size() && same(all[i + k], sub[k])) ++k;
      if (k == sub.size()) return true;
    }
    return false;
  }
  static bool text(int colour, float x, float y, const char* s)
  {
    return holds(capture([&] { OLD_OGL_string(colour, x, y, s, OLD_NO_WRAP, OLD_CS_N); }));
  }
  static bool number(int colour, float x, float y, float v, int dig, int dec, int sign)
  {
    return holds(capture([&] { OLD_OGL_number(colour, x, y, v, dig, dec, sign, OLD_CS_N); }));
  }
  static std::vector<OLD_draw> needles(int kind)
  {
    std::vector<OLD_draw> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::needle))
      if (d.id == kind) out.push_back(d);
    return out;
  }

private:
  decltype(con) kept_con_{};
  decltype(env) kept_env_{};
  std::vector<vec_apt_struct> kept_apt_;
  std::vector<vec_nav_struct> kept_nav_;
  OLD_orb_horz_state kept_horz_{};
  OLD_orb_vert_state kept_vert_{};
  float kept_dis_ = 0.0f;
  int kept_mode_ = 0, kept_rwy_ = 0;
};
