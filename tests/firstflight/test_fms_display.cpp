// The airliner's flight-management computer in the running program: a plan
// typed by clicks on its keys (an airport some way off as the second entry,
// then a position just behind the aircraft as the first), and with the GPS
// driving the course the page jumping to the airport once the route step
// finds the position passed, the airport becoming the GPS destination. The
// plan then saved and loaded again through the keypad's save and load keys,
// each dialog answered with Return: the position entry, its text emptied as
// a plug-in leaves one, keeps its place, and the GPS flies it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "sim_here.h"

namespace {

constexpr int kFms = 374;
const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";

class FmsDisplay : public PanelHere {
protected:
  FmsDisplay() : PanelHere(kAirliner) {}
};

int g_slot = -1;

void key(float x, float y) { HERE_click_in_slot(g_slot, x, y); }
// The keypad of the large computer: 8 columns by 5 rows.
void pad(char c)
{
  static const char* const rows[5] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "__UVWXYZ"};
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 8; ++i)
      if (rows[j][i] == c) return key(-60.0f + 17.0f * i, -26.0f - 15.0f * j);
}
void type(const std::string& s)
{
  for (char c : s) pad(c);
}

// The page's text runs in the last recorded frame, joined.
std::string page_text()
{
  std::string out;
  float next_x = -1e9f, at_y = -1e9f;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kFms || d.kind != PANEL_draw_kind::text_cell) continue;
    if (!(d.y == at_y && d.x == next_x)) out += '|';
    for (int k = 32; k < 127; ++k)
      if (TEXT_column(static_cast<char>(k)) == d.frame && !(k >= 'a' && k <= 'z')) {
        out += static_cast<char>(k);
        break;
      }
    next_x = d.x + d.w, at_y = d.y;
  }
  return out + '|';
}

void save_and_load(std::ostringstream& o, int apt);

void plan_by_clicks(std::ostringstream& o)
{
  g_slot = HERE_slot_of(kFms);
  HERE_put(o, "slot", g_slot);
  if (g_slot < 0) return;
  SIM_frames(2);
  // An airport some way off (so the route step does not pass it while the
  // plan is typed), by an identifier of four letters.
  int apt = -1;
  float best = 1e9f;
  for (size_t i = 0; i < vec_apt.size(); ++i) {
    const vec_apt_struct& a = vec_apt[i];
    if (a.rwy.empty() || strnlen(a.apt_id, DB_ID_DIM) != 4) continue;
    bool letters = true;
    for (int k = 0; k < 4; ++k) letters = letters && a.apt_id[k] >= 'A' && a.apt_id[k] <= 'Z';
    const float d = std::hypot(a.rwy[0].lat - static_cast<float>(flt[0].dob_lat), a.rwy[0].lon - static_cast<float>(flt[0].dob_lon));
    if (letters && d > 0.5f && d < best) best = d, apt = static_cast<int>(i);
  }
  HERE_put(o, "airport", apt);
  if (apt < 0) return;
  const std::string id(vec_apt[apt].apt_id, 4);

  nav.fms_disp_index = 5;
  key(-56, 12);  // clear plan
  HERE_put(o, "disp_after_clear", nav.fms_disp_index);
  SIM_frames(30);  // a pulse: the page follows the active entry
  // Entry 2: the airport.
  key(-10, 12);  // next entry
  key(-56, -6);  // airport
  HERE_put(o, "disp_after_next", nav.fms_disp_index);
  type(id);
  HERE_put(o, "entry2_found", std::strncmp(nav.fms_idstr[1], id.c_str(), 5) == 0 ? 1 : 0);
  HERE_put(o, "entry2_index", nav.fms_index[1]);
  key(-33, 12);  // back to entry 1
  // Entry 1: a position a mile and a half behind the aircraft; passed on the
  // first pulse once it is typed whole.
  const double psi = flt[0].psi * M_PI / 180.0;
  const double lat = flt[0].dob_lat - std::cos(psi) * 1.5 / 60.0;
  const double lon = flt[0].dob_lon - std::sin(psi) * 1.5 / (60.0 * std::cos(lat * M_PI / 180.0));
  char text[32];
  std::snprintf(text, sizeof text, "%05.2f%06.2f", std::fabs(lat), std::fabs(lon));  // DD.dd DDD.dd
  const std::string t(text);
  key(36, -6);  // L/L
  type("0" + t.substr(0, 2) + t.substr(3, 2));
  if (lon < 0) key(59, -7);  // the sign key, on the longitude's sign
  else pad('0');
  type(t.substr(5, 3) + t.substr(9, 1));
  HERE_recorded_frame();
  HERE_put(o, "page_1", page_text().find("|01|") != std::string::npos ? 1 : 0);
  HERE_put(o, "page_ll", page_text().find("|L/L|") != std::string::npos ? 1 : 0);
  HERE_put(o, "active_typing", nav.fms_next_index);
  type(t.substr(10, 1));
  HERE_put(o, "typed_lat", nav.fms_lat[0]);
  HERE_put(o, "typed_lon", nav.fms_lon[0]);
  HERE_put(o, "want_lat", lat);
  HERE_put(o, "want_lon", lon);

  nav.HSIsel = 2;  // the GPS drives the course
  SIM_frames(60);  // three seconds: the route step passes the entry behind
  HERE_recorded_frame();
  HERE_put(o, "active", nav.fms_next_index);
  HERE_put(o, "displayed", nav.fms_disp_index);
  HERE_put(o, "dest_is_airport", nav.gps_type == 1 && nav.gps_use_index == apt ? 1 : 0);
  HERE_put(o, "gps_id", std::strncmp(nav.nav_id[4], id.c_str(), 5) == 0 ? 1 : 0);
  const std::string page = page_text();
  HERE_put(o, "page_2", page.find("|02|") != std::string::npos ? 1 : 0);
  HERE_put(o, "page_apt", page.find("|" + id + "|") != std::string::npos ? 1 : 0);
  save_and_load(o, apt);
}

// The plans folder holds only the plan saved here, so the open dialog's
// highlighted row is that plan.
int plans_in_folder(bool empty_it)
{
  std::string dir = opensave_start_folder(FT_FMS);
  set_dir_chars(&dir);
  int n = 0;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(native_path(dir), ec)) {
    if (empty_it) std::filesystem::remove_all(f.path(), ec);
    else ++n;
  }
  return n;
}

void save_and_load(std::ostringstream& o, int apt)
{
  const float lat0 = nav.fms_lat[0], lon0 = nav.fms_lon[0];
  nav.fms_idstr[0][0] = 0;  // a position with no text, as a plug-in leaves one
  plans_in_folder(true);
  std::string why;
  HERE_put(o, "save_script", HERE_click_in_slot_then_return(g_slot, -43.0f, -86.0f, &why) ? 1 : 0);
  HERE_put(o, "plans_saved", plans_in_folder(false));
  key(-56, 12);  // clear plan
  HERE_put(o, "cleared", nav.fms_type[0] == 0 && nav.fms_type[1] == 0 ? 1 : 0);
  HERE_put(o, "load_script", HERE_click_in_slot_then_return(g_slot, -60.0f, -86.0f, &why) ? 1 : 0);
  HERE_put(o, "loaded_lat_off", std::fabs(nav.fms_lat[0] - lat0));
  HERE_put(o, "loaded_lon_off", std::fabs(nav.fms_lon[0] - lon0));
  HERE_put(o, "loaded_airport", nav.fms_type[1] == 1 && nav.fms_index[1] == apt ? 1 : 0);
  SIM_frames(2);
  // Entry 0 a mile and a half from where it was typed, or the airport once
  // the route step passes it: either lies within 100 nm, 0 N 0 E does not.
  HERE_put(o, "gps_nm_after_load", nav.dme_dist_nm[4]);
}

TEST_F(FmsDisplay, PlanTypedByClicksAndThePagePassesToTheNextEntry)
{
  const std::map<std::string, double> v = run(plan_by_clicks);
  ASSERT_EQ(v.count("gps_nm_after_load"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.4f\n", name.c_str(), value);
  EXPECT_NEAR(v.at("typed_lat"), v.at("want_lat"), 0.006);
  EXPECT_NEAR(v.at("typed_lon"), v.at("want_lon"), 0.006);
  EXPECT_EQ(v.at("disp_after_clear"), 0.0);
  EXPECT_EQ(v.at("disp_after_next"), 1.0);
  EXPECT_EQ(v.at("entry2_found"), 1.0);
  EXPECT_EQ(v.at("entry2_index"), v.at("airport"));
  EXPECT_EQ(v.at("active_typing"), 0.0) << "passed before the position was typed whole";
  EXPECT_EQ(v.at("page_1"), 1.0);
  EXPECT_EQ(v.at("page_ll"), 1.0);
  EXPECT_EQ(v.at("active"), 1.0);
  EXPECT_EQ(v.at("displayed"), 1.0);
  EXPECT_EQ(v.at("dest_is_airport"), 1.0);
  EXPECT_EQ(v.at("gps_id"), 1.0);
  EXPECT_EQ(v.at("page_2"), 1.0);
  EXPECT_EQ(v.at("page_apt"), 1.0);
  EXPECT_EQ(v.at("save_script"), 1.0);
  EXPECT_EQ(v.at("plans_saved"), 1.0);
  EXPECT_EQ(v.at("cleared"), 1.0);
  EXPECT_EQ(v.at("load_script"), 1.0);
  EXPECT_LT(v.at("loaded_lat_off"), 1e-4) << "the position entry lost its place";
  EXPECT_LT(v.at("loaded_lon_off"), 1e-4);
  EXPECT_EQ(v.at("loaded_airport"), 1.0);
  EXPECT_LT(v.at("gps_nm_after_load"), 100.0);
}

}  // namespace
