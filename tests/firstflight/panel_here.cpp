#include "panel_here.h"

#include <cstdio>
#include <cstring>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_record.h"
#include "plat_events.h"

const char* const PANEL_HERE_LIGHT_SINGLE = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";

namespace {

constexpr unsigned kScreenshot = 1805;  // the menu's screenshot command
std::string chosen;

void choose_chosen()
{
  const std::string path = app_path + chosen;
  const size_t colon = chosen.rfind(':');
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", chosen.substr(colon + 1).c_str());
}

}  // namespace

void HERE_choose_aircraft(const std::string& path) { chosen = path; }

float HERE_needle_angle(int code)
{
  float a = -1000.0f;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == code && d.kind == PANEL_draw_kind::overlay && d.layer == 2) a = d.angle;
  return a;
}

// Columns 1..9 of a number cell are their digits, the zero's own column 0.
double HERE_cells_read(int code)
{
  double n = -1;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == code && d.kind == PANEL_draw_kind::number_cell) n = (n < 0 ? 0 : n * 10) + (d.frame >= 1 && d.frame <= 9 ? d.frame : 0);
  return n;
}

int HERE_slot_of(int code)
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == code) return i;
  return -1;
}

void HERE_recorded_frame()
{
  PANEL_rec_start(1);
  SIM_frames(1);
}

void HERE_key(int vk)
{
  PLAT_post_message(PLAT_WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_KEYUP, static_cast<uintptr_t>(vk), 0);
  SIM_frames(1);
}

namespace {

void press_and_release()
{
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
}

}  // namespace

void HERE_move_in_window(float x, float y)
{
  const int X = static_cast<int>((x + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y = static_cast<int>(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale + 0.5f);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
}

// The window's pixel is worked back from the panel's origin and scroll as
// the panel pass places the slot.
void HERE_move_in_slot(int i, float x, float y)
{
  const veh_struct& v = veh[0];
  HERE_move_in_window(mnw.win_x + v.ins_x[i] + x * v.ins_size[i],
                      mnw.win_y + v.ins_y[i] - mnw.look_up + y * v.ins_size[i]);
}

void HERE_click_in_slot(int i, float x, float y)
{
  HERE_move_in_slot(i, x, y);
  press_and_release();
}

void HERE_click_in_window(float x, float y)
{
  HERE_move_in_window(x, y);
  press_and_release();
}

void HERE_screenshot()
{
  PLAT_post_message(PLAT_WM_COMMAND, kScreenshot, 0);
  SIM_frames(2);
}

void HERE_put(std::ostringstream& o, const char* name, double v) { o << name << ' ' << v << '\n'; }

std::map<std::string, double> HERE_values_of(const std::string& text)
{
  std::map<std::string, double> m;
  std::istringstream in(text);
  std::string name;
  double v;
  while (in >> name >> v) m[name] = v;
  return m;
}

void PanelHere::SetUp()
{
  if (!in_.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in_.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  HERE_choose_aircraft(aircraft_);
  in_.edit_preferences(choose_chosen);
}

std::map<std::string, double> PanelHere::run(void (*body)(std::ostringstream&), int limit_s)
{
  std::string out, why;
  const FlightInstall& in = in_;
  const bool ok = SIM_in_child(
      [&in, body](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        SIM_frames(10);
        std::ostringstream o;
        body(o);
        PANEL_rec_stop();
        *bytes = o.str();
        return true;
      },
      limit_s, &out, &why);
  EXPECT_TRUE(ok) << why;
  return HERE_values_of(out);
}
