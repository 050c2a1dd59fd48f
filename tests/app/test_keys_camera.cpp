// Keys and menu items that reach the camera: the zoom keys of the key table
// and the arrow keys pan and zoom the views and the map windows (they once
// went to a stand-in that did nothing); the replay key and menu item switch
// replay on and off (the camera once let the request go by).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "2_view_frame.h"
#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "MENUS.h"
#include "SIM_MAIN_records.h"
#include "keys_fixture.h"

namespace {

using CameraKeys = CommandTest;

TEST_F(CameraKeys, KeysMoveTheViewsZoomTheOrbitAndTheMap)
{
  struct key_case {
    const char* what;
    int use_code, key, window, view;
    std::function<float()> field;
    float want;  // the field after one press
  };
  const int zoom_in = static_cast<unsigned char>(key_of(KEY_ZOOM_IN));
  const int zoom_out = static_cast<unsigned char>(key_of(KEY_ZOOM_OUT));
  const key_case cases[] = {
      {"zoom in, forward view", KEY_KIND_CHAR, zoom_in, 0, 1500, [] { return ren.zoom_req; }, 1.5f},
      {"zoom out, rear view", KEY_KIND_CHAR, zoom_out, 0, 1511, [] { return ren.zoom_req; }, 0.75f},
      // The chase view moves the eye out instead, 4 times its distance a second.
      {"zoom out, chase view", KEY_KIND_CHAR, zoom_out, 0, 1518, [] { return ren.circ_dist; }, 60.0f},
      {"zoom in, map window", KEY_KIND_CHAR, zoom_in, 16, 1500, [] { return mnw.map_zoom; }, 2.2f},
      {"zoom in leaves the view alone in the map", KEY_KIND_CHAR, zoom_in, 16, 1500, [] { return ren.zoom_req; },
       1.0f},
      // 0.4 rad/s for a frame of 0.05 s.
      {"arrow left, orbit", KEY_KIND_SPECIAL, SKEY_LEFT, 0, 1519, [] { return ren.circ_psi_rad; }, 1.02f},
      // A tenth of the region's depth of 2000 m, at zoom 2.
      {"arrow up, map window", KEY_KIND_SPECIAL, SKEY_UP, 16, 1500, [] { return mnw.map_os_z; }, 400.0f},
  };
  assign_all_slots();
  evt_svc = EVENT_default_services();
  for (const key_case& c : cases) {
    mnw.top_win = c.window;
    ren.view_type_act = c.view;
    ren.zoom_req = 1.0f;
    ren.circ_psi_rad = 1.0f;
    ren.circ_dist = 50.0f;
    mnw.prd_FM = 0.05f;
    atc.menu_up = 0;
    env.lo_x = env.lo_z = -1000.0f;
    env.hi_x = env.hi_z = 1000.0f;
    mnw.map_zoom = 2.0f;
    mnw.map_pix_per_meter = 0.0f;
    mnw.map_os_z = 500.0f;
    APPLICATION_handlekey(c.use_code, c.key);
    EXPECT_NEAR(c.field(), c.want, 1e-4f) << c.what;
  }
  mnw.top_win = 0;
}

TEST_F(CameraKeys, ReplayKeyAndMenuItemSwitchReplayOnAndOff)
{
  assign_all_slots();
  mnw.top_win = 0;
  mnw.replay_mode = 0;
  ren.view_type_act = 1500;
  flt[0].dob_lat = 34.1;
  flt[0].dob_lon = -117.2;
  flt[0].dob_ele = 600.0;
  APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(key_of(KEY_REPLAY)));
  WORLD_view_per_frame();
  EXPECT_EQ(mnw.replay_mode, 5);
  APPLICATION_handlemenu(MNU_REPLAY_TOGGLE);
  WORLD_view_per_frame();
  EXPECT_EQ(mnw.replay_mode, 0);
  EXPECT_NEAR(flt[0].dob_lat, 34.1, 1e-6);
}

}  // namespace
