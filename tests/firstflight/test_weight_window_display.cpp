// The weight, balance and fuel window in the running program. Opened with a
// click on its item in the bar menu, its all-fuel and centre-of-gravity
// sliders dragged by a scripted mouse; closed, the flight's "Data.out" rows
// carry the fuel shared out over the tanks and the new centre of gravity.
// On the weapons tab a weapon picked with the open dialog through a
// station's file field is read into the station, and the preview over the tab
// draws it turning; opened again while that weapon flies, the window leaves
// its path alone. The window after the
// drags is kept as a golden picture; the pictures are left in the working
// folder's "shots".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "Hl_MNW.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_wgt.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kWeightCommand = 905;
constexpr int kWeightsAndFuel = 55, kWeightAndBalance = 56;

// The loading tab's sliders: left end, length, top row and row spacing, and
// the reach of the mass sliders past the maximum weight.
constexpr float kSliderX = 110, kSliderDX = 750, kSliderTop = 560, kSliderDY = 50, kReach = 1.5f;
constexpr int kRowCg = 0, kRowAllFuel = 3;
// The first weapon station's file field on the weapons tab; the preview's
// frame (from the window's lower left, its top 62 below the window's top).
constexpr float kFileX = 159, kFileY = 299, kPreviewX = 10, kPreviewY = 366, kPreviewTopMargin = 62;

class WeightWindowHere : public PanelHere {
protected:
  WeightWindowHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::filesystem::path shots_dir;

// Pressed at (x0, y), moved with the button held to (x1, y), let go there.
void drag(float x0, float x1, float y)
{
  HERE_move_in_window(x0, y);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(2);
  for (int k = 1; k <= 4; ++k) HERE_move_in_window(x0 + (x1 - x0) * static_cast<float>(k) / 4.0f, y);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
}

// The open window's rectangle of the screen.
shot_image window_picture()
{
  const shot_image s = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  const float k = mnw.xy_scale;
  const int x = std::clamp(static_cast<int>((mnw.win_x + mnw.x_off) * k), 0, s.w - 1);
  const int y = std::clamp(static_cast<int>(mnw.win_y * k), 0, s.h - 1);
  const int w = std::min(static_cast<int>(mnw.win_dx * k) + 1, s.w - x);
  const int h = std::min(static_cast<int>(mnw.win_dy * k) + 1, s.h - y);
  shot_image c;
  c.w = w;
  c.h = h;
  c.rgb.resize(static_cast<size_t>(w) * h * 3);
  for (int r = 0; r < h; ++r) std::copy_n(s.px(x, y + r), static_cast<size_t>(w) * 3, &c.rgb[static_cast<size_t>(r) * w * 3]);
  return c;
}

// The middle of the preview's frame, in pixels of a window picture: its
// centre and half its width and height.
struct preview_box {
  int cx, cy, hw, hh;
};
preview_box preview_middle()
{
  const float k = mnw.xy_scale;
  const float x1 = kPreviewX, x2 = mnw.win_dx - kPreviewX, y1 = kPreviewY, y2 = mnw.win_dy - kPreviewTopMargin;
  return {static_cast<int>((x1 + x2) * 0.5f * k), static_cast<int>((y1 + y2) * 0.5f * k),
          static_cast<int>((x2 - x1) * 0.25f * k), static_cast<int>((y2 - y1) * 0.25f * k)};
}

// Pixels of the box whose colour differs by more than 30 in some channel.
int pixels_apart(const shot_image& a, const shot_image& b, const preview_box& p)
{
  int n = 0;
  for (int y = p.cy - p.hh; y < p.cy + p.hh; ++y)
    for (int x = p.cx - p.hw; x < p.cx + p.hw; ++x) {
      const uint8_t *u = a.px(x, y), *v = b.px(x, y);
      if (std::abs(u[0] - v[0]) > 30 || std::abs(u[1] - v[1]) > 30 || std::abs(u[2] - v[2]) > 30) ++n;
    }
  return n;
}

float slider_x(float v, float lo, float hi) { return kSliderX + kSliderDX * (v - lo) / (hi - lo); }
float row_y(int row) { return kSliderTop - kSliderDY * static_cast<float>(row); }

void load_and_fly(std::ostringstream& o)
{
  HERE_put(o, "opened_by_item", HERE_open_from_menu(kWeightCommand));
  SIM_frames(2);
  HERE_put(o, "top_win", mnw.top_win);
  stg.wgtW_tab = 0;
  SIM_frames(1);

  const veh_struct& v = veh[0];
  HERE_put(o, "tanks", v.num_tanks);
  for (int k = 0; k < 3; ++k) HERE_put(o, ("tank_rat_" + std::to_string(k)).c_str(), v.tank_rat[k]);

  // All the fuel to 60% of what the tanks hold: the drag starts on the
  // slider's left end.
  const float limit = kReach * v.m_max;
  const float fuel = 0.6f * v.m_fuel_tot;
  drag(kSliderX + 2, slider_x(fuel, 0, limit), row_y(kRowAllFuel));
  float held = 0;
  for (int k = 0; k < 3; ++k) held += flt[0].m_fuel[k];
  HERE_put(o, "fuel_asked_lb", fuel * con.kgstolbs);
  HERE_put(o, "fuel_held_lb", held * con.kgstolbs);
  HERE_put(o, "lb_a_unit", limit / kSliderDX * con.kgstolbs);

  // The centre of gravity half-way between the reference and the aft limit.
  const float mac = v.average_MAC_acf, lo = v.cgZ_fwd - 0.25f * mac, hi = v.cgZ_aft + 0.25f * mac;
  const float cg = 0.5f * v.cgZ_aft;
  drag(slider_x(flt[0].cgz_ref_to_default, lo, hi), slider_x(cg, lo, hi), row_y(kRowCg));
  HERE_put(o, "cg_asked_ft", cg * con.mtrstoft);
  HERE_put(o, "cg_held_ft", flt[0].cgz_ref_to_default * con.mtrstoft);
  HERE_put(o, "ft_a_unit", (hi - lo) / kSliderDX * con.mtrstoft);
  HERE_put(o, "cg_colour", wgt_cg_colour());
  SIM_frames(1);
  SHOT_write_png((shots_dir / "weight_window_loaded.png").string(), window_picture());

  // Closed with its close box; the flight logs its weights from here on.
  HERE_click_in_window(5.0f, mnw.win_dy - 5.0f);
  HERE_put(o, "closed", mnw.top_win);
  for (int& b : mnw.Bdisk) b = 0;
  mnw.Bdisk[kWeightsAndFuel] = 1;
  mnw.Bdisk[kWeightAndBalance] = 1;
  set_dataoutput_params();
  SIM_frames(40);
  dat.flush();
}

// Whether the child opens the window again while the missile flies.
bool g_reopen = true;
constexpr int kPathFrames = 30;

void weapon_preview(std::ostringstream& o)
{
  // The light single carries no weapons: its first station is given one of
  // the install's weapons by name, as an aircraft file names its stores,
  // and the user picks another through the station's file field.
  std::snprintf(veh[0].wpn_name[0], sizeof veh[0].wpn_name[0], "%s", "Drop Tank.wpn");
  HERE_put(o, "opened_by_item", HERE_open_from_menu(kWeightCommand));
  SIM_frames(2);
  HERE_put(o, "top_win", mnw.top_win);
  const btn_box tab = BTN_tab_box(1, 0, mnw.win_dy);
  HERE_click_in_window((tab.x1 + tab.x2) * 0.5f, (tab.y1 + tab.y2) * 0.5f);
  HERE_put(o, "tab", stg.wgtW_tab);
  HERE_put(o, "loaded_before", wgt_station_loaded(0));
  SIM_frames(1);
  const shot_image empty = window_picture();

  std::string why;
  const bool picked = HERE_pick_with_open_dialog(kFileX, kFileY, FT_WPN, "Weapons", "IR Missile.wpn", &why);
  if (!picked) std::fprintf(stderr, "open dialog: %s\n", why.c_str());
  HERE_put(o, "picked", picked);
  HERE_put(o, "top_win_after", mnw.top_win);
  HERE_put(o, "name_is_missile", std::string(veh[0].wpn_name[0]) == "IR Missile.wpn");
  HERE_put(o, "loaded_after", wgt_station_loaded(0));
  HERE_put(o, "type", veh[0].wpn[0].type);
  HERE_put(o, "shown", wgt.en_disp);
  const shot_image first = window_picture();
  const float psi0 = wgt.psi, phi0 = wgt.phi;
  SIM_frames(40);  // two seconds at 50 ms a frame
  const shot_image later = window_picture();
  HERE_put(o, "turned_deg", std::fabs(wgt.psi - psi0) + std::fabs(wgt.phi - phi0));
  const preview_box p = preview_middle();
  HERE_put(o, "drawn_px", pixels_apart(empty, first, p));
  HERE_put(o, "moved_px", pixels_apart(first, later, p));
  SHOT_write_png((shots_dir / "weight_window_weapon.png").string(), later);

  // Closed, the missile let go from its station and flown; the window opened
  // on it again while it flies (the flight stands still behind the window
  // while its preview turns it), closed, and the missile flies on from where
  // it stood.
  HERE_click_in_window(5.0f, mnw.win_dy - 5.0f);
  HERE_put(o, "closed", mnw.top_win);
  wpn_struct& m = veh[0].wpn[0];
  m.action_mode = 1;
  SIM_frames(10);
  const float x0 = m.x, y0 = m.y, z0 = m.z;
  HERE_put(o, "fired_moved_m", std::hypot(x0 - static_cast<float>(flt[0].dob_x), z0 - static_cast<float>(flt[0].dob_z)));
  // The missile's path from here, relative to where it stood: with the window
  // opened on it and closed again, or flying on untouched.
  if (g_reopen) {
    HERE_open_from_menu(kWeightCommand);
    SIM_frames(10);
    HERE_put(o, "reopened_tab", stg.wgtW_tab);
    HERE_put(o, "reopened_shown", wgt.en_disp);
    HERE_click_in_window(5.0f, mnw.win_dy - 5.0f);
    HERE_put(o, "reclosed", mnw.top_win);
  }
  HERE_put(o, "flying", m.action_mode);
  for (int k = 0; k < kPathFrames; ++k) {
    const std::string n = "path_" + std::to_string(k);
    HERE_put(o, (n + "_x").c_str(), m.x - x0);
    HERE_put(o, (n + "_y").c_str(), m.y - y0);
    HERE_put(o, (n + "_z").c_str(), m.z - z0);
    SIM_frames(1);
  }
}

// The points of a path as the child put them.
std::vector<std::array<double, 3>> path_of(const std::map<std::string, double>& v)
{
  std::vector<std::array<double, 3>> p;
  for (int k = 0; v.count("path_" + std::to_string(k) + "_x"); ++k) {
    const std::string n = "path_" + std::to_string(k);
    p.push_back({v.at(n + "_x"), v.at(n + "_y"), v.at(n + "_z")});
  }
  return p;
}

}  // namespace

TEST_F(WeightWindowHere, SlidersDraggedReachTheFlightLog)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(load_and_fly);
  ASSERT_EQ(v.count("closed"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("opened_by_item"), 1);
  EXPECT_EQ(v.at("top_win"), WIN_WEIGHT);
  EXPECT_EQ(v.at("closed"), 0);
  // The drag lands within a unit of the slider of where it was let go.
  EXPECT_NEAR(v.at("fuel_held_lb"), v.at("fuel_asked_lb"), v.at("lb_a_unit") * 1.01);
  EXPECT_NEAR(v.at("cg_held_ft"), v.at("cg_asked_ft"), v.at("ft_a_unit") * 1.01);
  EXPECT_EQ(v.at("cg_colour"), 52);  // behind the reference, inside the limits

  const DataTable t = DATA_parse(in_.read("Data.out"));
  const int c_total = t.col("fuelT"), c_cg = t.col("___cg");
  const int c_tank[3] = {t.col("fuel1"), t.col("fuel2"), t.col("fuel3")};
  ASSERT_TRUE(c_total >= 0 && c_cg >= 0 && c_tank[0] >= 0 && c_tank[2] >= 0) << in_.read("Data.out").substr(0, 600);
  ASSERT_GE(t.rows.size(), 2u);
  for (const std::vector<double>& r : {t.rows.front(), t.rows.back()}) {
    // The engine burns a little while the log runs.
    EXPECT_NEAR(r[c_total], v.at("fuel_held_lb"), 2.0);
    for (int k = 0; k < 3; ++k) {
      const double share = k < v.at("tanks") ? v.at("tank_rat_" + std::to_string(k)) : 0.0;
      EXPECT_NEAR(r[c_tank[k]], v.at("fuel_held_lb") * share, 2.0) << "tank " << k + 1;
    }
    EXPECT_NEAR(r[c_cg], v.at("cg_held_ft"), 0.01);
  }

  shot_image got;
  ASSERT_TRUE(SHOT_read_png((shots_dir / "weight_window_loaded.png").string(), &got));
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/weight_window_loaded.png", got, 2000);
}

TEST_F(WeightWindowHere, WeaponPickedThroughItsFileFieldTurnsInThePreview)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(weapon_preview);
  ASSERT_EQ(v.count("moved_px"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("opened_by_item"), 1);
  EXPECT_EQ(v.at("top_win"), WIN_WEIGHT);
  EXPECT_EQ(v.at("tab"), 1);
  EXPECT_EQ(v.at("loaded_before"), 0);
  ASSERT_EQ(v.at("picked"), 1);
  EXPECT_EQ(v.at("top_win_after"), WIN_WEIGHT);
  EXPECT_EQ(v.at("name_is_missile"), 1);
  EXPECT_EQ(v.at("loaded_after"), 1);
  EXPECT_EQ(v.at("type"), 8);  // the install's missile
  EXPECT_EQ(v.at("shown"), 0);
  EXPECT_GT(v.at("turned_deg"), 5);
  // The weapon covers part of the preview's middle, and its turning moves
  // what is drawn there (a slender missile: its ends and fins).
  EXPECT_GT(v.at("drawn_px"), 200);
  EXPECT_GT(v.at("moved_px"), 20) << "turned " << v.at("turned_deg") << " degrees";

  // Opened and closed again while the missile flies, the window leaves its
  // path as it was: the same start flown without opening it passes through
  // the same points (the flight stands still while the window is open, so
  // the reopened path joins the untouched one a few points on).
  EXPECT_EQ(v.at("closed"), 0);
  EXPECT_EQ(v.at("reopened_tab"), 1);
  EXPECT_EQ(v.at("reopened_shown"), 0);
  EXPECT_EQ(v.at("reclosed"), 0);
  EXPECT_EQ(v.at("flying"), 1);
  EXPECT_GT(v.at("fired_moved_m"), 1.0) << "the missile never left the aircraft";
  g_reopen = false;
  const std::map<std::string, double> plain = run(weapon_preview);
  g_reopen = true;
  const auto reopened = path_of(v), untouched = path_of(plain);
  ASSERT_EQ(reopened.size(), static_cast<size_t>(kPathFrames));
  ASSERT_EQ(untouched.size(), static_cast<size_t>(kPathFrames));
  EXPECT_GT(std::hypot(untouched.back()[0], untouched.back()[2]), 10.0) << "the missile does not fly";
  const auto apart = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
  };
  int joined = -1;
  for (int s = 0; s < kPathFrames / 2 && joined < 0; ++s)
    if (apart(reopened[0], untouched[static_cast<size_t>(s)]) < 0.01) joined = s;
  ASSERT_GE(joined, 0) << "the reopened path starts off the untouched one: " << reopened[0][0] << ", "
                       << reopened[0][1] << ", " << reopened[0][2];
  for (size_t k = 0; k + static_cast<size_t>(joined) < untouched.size(); ++k)
    EXPECT_LT(apart(reopened[k], untouched[k + static_cast<size_t>(joined)]), 0.01) << "point " << k;
}
