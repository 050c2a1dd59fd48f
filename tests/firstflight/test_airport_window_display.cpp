// The airport and quick-flight windows in the running program: the airport
// window opens from its menu, the start of an airport's name typed into its
// name field finds a name that begins so, its identifier typed into the
// identifier field finds the airport, its diagram is drawn, and its select button starts
// the flight on that airport's runway; the quick-flight window's aircraft
// turns in its preview while the flight's own attitude stays as it was.
// Screenshots are kept in the working folder's "shots".
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kAirportWindow = 608, kQuickFlight = 909;
constexpr int PREVIEW_X1 = 667, PREVIEW_Y1 = 166, PREVIEW_X2 = 957, PREVIEW_Y2 = 428;

class AirportWindowHere : public PanelHere {
protected:
  AirportWindowHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::filesystem::path shots_dir;

shot_image keep_shot(const std::string& name)
{
  shot_image s = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  SHOT_write_png((shots_dir / (name + ".png")).string(), s);
  return s;
}

// An airport with runways other than the one the flight started at.
int other_airport()
{
  const int start = msc.loc_apt_wrl;
  for (size_t k = 0; k < vec_apt.size(); ++k)
    if (static_cast<int>(k) != start && !vec_apt[k].rwy.empty() && vec_apt[k].inreg) return static_cast<int>(k);
  return -1;
}

void choose_and_start(std::ostringstream& o)
{
  PLAT_post_message(PLAT_WM_COMMAND, kAirportWindow, 0);
  SIM_frames(3);
  HERE_put(o, "opened", mnw.top_win);
  const int k = other_airport();
  HERE_put(o, "wanted", k);
  if (k < 0) return;
  // The start of its name typed into the name search field below the list
  // (letters, digits and spaces, as the keys type them): the list, kept in
  // identifier order, stops on a name that begins so.
  std::string typed;
  for (char c : vec_apt[static_cast<size_t>(k)].apt_name) {
    if (typed.size() == 8 || !(std::isalnum(static_cast<unsigned char>(c)) || c == ' ')) break;
    typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  HERE_click_in_window(40, 180 - 128);
  for (char c : typed) HERE_key(std::toupper(static_cast<unsigned char>(c)));
  SIM_frames(2);
  std::string found = msc.loc_apt_wrl >= 0 ? vec_apt[static_cast<size_t>(msc.loc_apt_wrl)].apt_name : "";
  for (char& c : found) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  HERE_put(o, "typed_chars", static_cast<double>(typed.size()));
  HERE_put(o, "name_found", !typed.empty() && found.compare(0, typed.size(), typed) == 0);
  // Its identifier typed into the identifier search field below the list.
  const std::string id = vec_apt[static_cast<size_t>(k)].apt_id;
  HERE_click_in_window(280, 180 - 128);
  for (char c : id) HERE_key(std::toupper(static_cast<unsigned char>(c)));
  SIM_frames(2);
  const int chosen = msc.loc_apt_wrl;
  HERE_put(o, "chosen", chosen);
  HERE_put(o, "id_matches", chosen >= 0 && id == vec_apt[static_cast<size_t>(chosen)].apt_id);
  keep_shot("program_airport_window");
  HERE_put(o, "rwy_lat", vec_apt[static_cast<size_t>(chosen)].rwy[0].lat);
  HERE_put(o, "rwy_lon", vec_apt[static_cast<size_t>(chosen)].rwy[0].lon);
  HERE_put(o, "rwy_len_deg", vec_apt[static_cast<size_t>(chosen)].rwy[0].len / 111000.0);
  HERE_click_in_window(247, 28);  // select airport
  SIM_frames(3);
  HERE_put(o, "after_select", mnw.top_win);
  HERE_put(o, "lat", flt[0].dob_lat);
  HERE_put(o, "lon", flt[0].dob_lon);

  // The quick-flight window: the preview a second apart.
  const float psi = flt[0].psi;
  PLAT_post_message(PLAT_WM_COMMAND, kQuickFlight, 0);
  SIM_frames(3);
  HERE_put(o, "quick_open", mnw.top_win);
  const shot_image a = keep_shot("program_quick_flight");
  SIM_frames(20);  // a second of the program's clock
  const shot_image b = keep_shot("program_quick_flight_later");
  const int x1 = static_cast<int>(mnw.win_x + PREVIEW_X1 + 5), x2 = static_cast<int>(mnw.win_x + PREVIEW_X2 - 5);
  const int y1 = static_cast<int>(mnw.win_y + PREVIEW_Y1 + 5), y2 = static_cast<int>(mnw.win_y + PREVIEW_Y2 - 5);
  long changed = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const uint8_t *p = a.px(x, y), *q = b.px(x, y);
      changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
    }
  HERE_put(o, "preview_changed", static_cast<double>(changed));
  HERE_put(o, "psi_kept", flt[0].psi == psi);
}

TEST_F(AirportWindowHere, TypedSearchAndSelectStartAtThatAirport)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(choose_and_start);
  ASSERT_EQ(v.count("opened"), 1u) << "the child did not start";
  EXPECT_EQ(v.at("opened"), 2);
  ASSERT_GE(v.at("wanted"), 0) << "the default region has one airport only";
  ASSERT_EQ(v.count("psi_kept"), 1u) << "the child did not finish";
  EXPECT_GT(v.at("typed_chars"), 2);
  EXPECT_EQ(v.at("name_found"), 1);
  EXPECT_EQ(v.at("id_matches"), 1);
  EXPECT_EQ(v.at("after_select"), 0);
  // On the chosen airport's runway: within its length of the runway's point.
  const double reach = v.at("rwy_len_deg") + 0.01;
  EXPECT_NEAR(v.at("lat"), v.at("rwy_lat"), reach);
  EXPECT_NEAR(v.at("lon"), v.at("rwy_lon"), reach / std::cos(v.at("lat") * M_PI / 180.0));
  EXPECT_EQ(v.at("quick_open"), 9);
  EXPECT_GT(v.at("preview_changed"), 200) << "the aircraft did not turn in the preview";
  EXPECT_EQ(v.at("psi_kept"), 1);
}

}  // namespace
