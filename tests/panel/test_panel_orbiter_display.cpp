// The orbiter's three displays drawn by the panel pass on a real window: the
// tape backgrounds, the approach circle and final approach line, and the
// trajectory page's frame and profile land on the screen where the recorder
// says, at the slot's size. The picture is saved for people to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV_coords.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_orbiter.h"
#include "p_record.h"
#include "panel_fixture.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"

// Renders three instruments once into a 1024 by 768 window, then uses the draw calls recorded
// during that run as the map of where to sample the grabbed pixels. The fixture must open the
// window and set colours, power and planet values before the test places a runway and a vehicle.
// The recorder list, window offsets and airport list are globals, so the test clears the list
// before drawing and teardown puts the others back.
extern int WORLD_render_of_frame;

namespace {

class OrbiterDisplay : public PanelTest {
protected:
  void SetUp() override
  {
    // Runs before the base SetUp, so records are already directed to this fixture's temporary
    // folder when it starts.
    start_records_in(dir_.folder());
    PanelTest::SetUp();
    if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    MACIBM_set_units();
    OGL_assigncolor(42, 1.0f, 1.0f, 1.0f);
    OGL_assigncolor(50, 0.2f, 1.0f, 0.2f);
    OGL_assigncolor(61, 0.15f, 0.15f, 0.3f);
    OGL_assigncolor(62, 0.4f, 0.6f, 1.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    PANEL_handlers = real_handlers;
    PANEL_rec_start(1);
    mouse_away();
    stg.battery = 1, stg.avionics = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    kept_apt_ = vec_apt;
    con.planet_rad = 6378145.0f;
    env.lat_sou = 34.0f, env.lon_wes = -118.0f, env.planet = 0, env.mag_var = 0.0f;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  void TearDown() override
  {
    vec_apt = kept_apt_;
    // Teardown also runs after a skipped SetUp; opened_ is then still false and no GL or window
    // call is made.
    if (opened_) {
      PANEL_scissor(0, 0, 0, 0, 0);
      mnw.win_x = mnw.win_y = 0.0f;
      g_OGL_inited = 0;
      PLAT_release_window();
      for (int& t : o_tex) t = -1;
    }
    PanelTest::TearDown();
  }
  static float bright(const shot_image& img, float x, float y)
  {
    // Maps panel units to pixels and averages a 3 by 3 block around the point: with zero offsets
    // and scale 1, (480, 400) covers 479 to 481 by 399 to 401.
    return SHOT_mean(img, static_cast<int>((x + mnw.x_off) * mnw.xy_scale) - 1,
                     static_cast<int>((y + mnw.y_off) * mnw.xy_scale) - 1, 3, 3);
  }

  TempDir dir_;
  bool opened_ = false;
  std::vector<vec_apt_struct> kept_apt_;
};

TEST_F(OrbiterDisplay, ShapesReachTheScreenWhereRecorded)
{
  vec_apt_struct a{};
  a.h = 700.0f;
  vec_rwy_struct r{};
  r.lat = 34.9f, r.lon = -117.8f, r.psi_true = 0.0f, r.len = 3000.0f;
  a.rwy.push_back(r);
  vec_apt.assign(1, a);
  nav.gps_type = 1, nav.gps_use_index = 0;
  std::strcpy(nav.nav_id[4], "KTST");
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
  flt_struct& f = flt[0];
  // Puts the vehicle 1852 to the side and 1500 + 37040 = 38540 along z from the runway point, 6000
  // above its 700 elevation; the negative vz closes that z distance.
  f.dob_x = x + 1852.0, f.dob_z = z + 1500.0 + 20.0 * 1852.0, f.dob_y = 700.0 + 6000.0;
  f.sin_psi = 0.0f, f.cos_psi = 1.0f, f.V_msc = 300.0f, f.vz = -300.0f;
  f.v_ind_kts = 250.0f, f.h_ind_ft = 83000.0f, f.alpha = 10.0f;
  mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f;
  veh_struct& v = veh[0];
  const float xs[3] = {150.0f, 480.0f, 800.0f};
  for (int s = 0; s < 3; ++s) v.ins_x[s] = xs[s], v.ins_y[s] = 400.0f, v.ins_size[s] = 1.0f;
  // The first slot differs in size, so positions that ignored the slot's scale would show up.
  v.ins_size[0] = 0.8f;

  WORLD_render_of_frame = 0;
  PANEL_rec.calls.clear();
  run({188, 189, 190});
  // Drawing must be complete before the pixels are read back.
  glFinish();
  const shot_image img = SHOT_grab(1024, 768);
  SHOT_write_png("orbiter_displays.png", img);

  int checked = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::rect) continue;
    if (d.frame == 1 && d.colour == 61) {  // a tape background: its middle is lit
      EXPECT_GT(bright(img, d.x + d.w * 0.5f, d.y + d.h * 0.75f), 5.0f) << "tape background at " << d.x;
      ++checked;
    } else if (d.frame == 3) {  // the approach circle: lit on its rim, dark inside
      EXPECT_GT(bright(img, d.x - d.w, d.y), 20.0f) << "circle rim";
      // For this shape x, y is the centre and w the radius; the sample lies about 0.71 w out, well
      // inside the rim.
      EXPECT_LT(bright(img, d.x - d.w * 0.5f, d.y + d.w * 0.5f), 20.0f) << "inside the circle";
      ++checked;
    } else if (d.frame == 2 && d.colour == 50 && std::fabs(d.w) > 100.0f) {  // the profile diagonal
      // Half of the signed w and h gives the midpoint whichever way the diagonal runs.
      EXPECT_GT(bright(img, d.x + d.w * 0.5f, d.y + d.h * 0.5f), 20.0f) << "profile";
      ++checked;
    }
  }
  // Without this count, a run that recorded no matching shapes would pass: 5 + 1 + 1 = 7.
  EXPECT_GE(checked, 7) << "five tapes, the circle and the profile";
}

}  // namespace
