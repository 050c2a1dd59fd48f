// Utility-window switching: the window table, and MACIBM_startwind with the
// actions tied to leaving and entering particular windows.
#include "Hl_MNW_windows.h"

#include <cmath>
#include <cstring>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "plat_window.h"
#if defined(ZN_PROG_ZEPHON)
#include "HL_MATH_FUN.h"
#include "HL_NET_send.h"
#include "SIM_MAIN_records.h"
#endif

namespace {

constexpr float DESIGN_DX = 1024.0f, DESIGN_DY = 768.0f;
constexpr int WINDOW_BACKGROUND = 28;  // palette entry of every window's background
constexpr int BACK_DIM = 1024;         // the background image: 1024 x 1024 RGBA
constexpr int POPUP_MENU = MENU_MAX - 1;
constexpr int NO_TEXT = -1;

struct window_row {
  int id;
  float dx, dy;
  int title_text;     // numbered language text of the title, NO_TEXT for a fixed one
  const char* title;  // the fixed title, when there is one
};

// Sizes in design units. Window 23 takes its title from the airport it shows.
constexpr window_row kWindows[] = {
    {2, 631, 328, 351, nullptr},    {3, 1024, 762, 353, nullptr},   {4, 1002, 766, 358, nullptr},
    {5, 572, 268, 357, nullptr},    {6, 1024, 650, 359, nullptr},   {7, 1009, 756, 360, nullptr},
    {8, 810, 410, 363, nullptr},    {9, 977, 766, 362, nullptr},    {10, 620, 306, 352, nullptr},
    {11, 840, 766, 355, nullptr},   {12, 700, 500, 356, nullptr},
    {13, 1020, 750, NO_TEXT, "Flight Data Recorder"},
    {14, 1024, 768, 354, nullptr},  {15, 374, 452, 361, nullptr},   {16, 1024, 768, 364, nullptr},
    {17, 1020, 760, 365, nullptr},  {18, 1020, 750, 366, nullptr},  {19, 1024, 768, 364, nullptr},
    {20, 831, 636, 368, nullptr},   {21, 835, 674, 371, nullptr},   {22, 1020, 766, 362, nullptr},
    {23, 1024, 768, NO_TEXT, nullptr},
    {24, 590, 356, 369, nullptr},   {996, 400, 220, 600, nullptr},  {997, 300, 166, 601, nullptr},
    {998, 341, 484, 601, nullptr},  {999, 341, 484, 601, nullptr},
};

// The window a modal window last opened over, and that window's title.
struct {
  int win = -2;
  std::string title;
} title_beneath;

const window_row* find_window(int id)
{
  for (const window_row& w : kWindows)
    if (w.id == id) return &w;
  return nullptr;
}

// "<name> (<id>) elev <feet> ft." for the airport the map shows.
int airport_map_title(std::string* title)
{
  const int a = msc.plt_apt_wrl;
  if (a < 0 || static_cast<size_t>(a) >= vec_apt.size()) return 0;
  const vec_apt_struct& apt = vec_apt[a];
  const int feet = static_cast<int>(apt.h * con.mtrstoft);  // toward zero
  const std::string id(apt.apt_id, strnlen(apt.apt_id, sizeof(apt.apt_id)));
  *title = apt.apt_name + " (" + id + ")" + " elev " + std::to_string(feet) + " ft.";
  return 1;
}

// The background of every window: palette entry 28 over the whole 1024 x 1024
// image, within what the scratch buffer holds in this program.
void fill_window_background()
{
  uint8_t px[4];
  for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(col_rgb[WINDOW_BACKGROUND][c] * 255.0f);
  px[3] = 255;
  const long room = static_cast<long>(SCRATCH_BYTES) - static_cast<long>(scratch_array - scratch_array_raw);
  long bytes = static_cast<long>(BACK_DIM) * BACK_DIM * 4;
  if (bytes > room) bytes = room - room % 4;
  for (long i = 0; i < bytes; i += 4) std::memcpy(scratch_array + i, px, 4);
}

#if defined(ZN_PROG_ZEPHON)
constexpr int CMD_REPLAY = 1534;
constexpr int START_ORDINARY = 608, START_RAMP = 600, START_RUNWAY = 601;
constexpr int START_REGION = 1200;
constexpr int REPLAY_STOPPED = 5;
constexpr int AXIS_HELO_COORD = 3;  // the axis function that coordinates a helicopter's rudder
constexpr float DAY_S = 86400.0f;
constexpr float PFC_UNCALIBRATED = 9999.9f;

// A loaded flight-data recording is replayed from its start, with the clocks
// set to the recording's time of day.
void start_recorded_replay()
{
  mnw.totl_time = 0.0f;
  mnw.locl_time = pat.start_time_of_day;
  const float zone_h = std::round(static_cast<float>(flt[0].dob_lon) / 15.0f);
  mnw.zulu_time = fltwrap(mnw.sys_offset_hours * 3600.0f + mnw.locl_time - zone_h * 3600.0f, 0.0f, DAY_S);
  if (mnw.replay_mode == 0) app_hooks.handlemenu(CMD_REPLAY);
  else mnw.replay_mode = REPLAY_STOPPED;
  mnw.paused = 0;
}

// The airport chosen in the airport pane or on the world map: the instructor
// station hears of it (always as a runway start), then the flight starts there.
void start_at_chosen_airport()
{
  const int a = msc.loc_apt_wrl;
  if (a < 0 || static_cast<size_t>(a) >= vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[a];
  if (net.use_ip[PEER_INSTRUCTOR]) {
    std::memset(&net_papt, 0, sizeof(net_papt));
    // The identifier keeps its terminator inside the record's five bytes.
    std::memcpy(net_papt.apt_ID, apt.apt_id, strnlen(apt.apt_id, sizeof(net_papt.apt_ID) - 1));
    net_papt.type_start = START_RUNWAY;
    net_papt.lcl_rwy_ram = 0;
    net_papt.backwards = 0;
    NET_send("PAPT", reinterpret_cast<char*>(&net_papt), sizeof(net_papt), PEER_INSTRUCTOR);
  }
  if (apt.rwy.empty()) return;
  check_for_shift(apt.rwy[0].lat, apt.rwy[0].lon);
  init_flt_0(START_ORDINARY, stg.start_ramp ? START_RAMP : START_RUNWAY);
}

void leave_and_enter(int old_win, int new_win, const std::string& from_str)
{
  if (old_win == WIN_DATA && stg.datW_tab == 0) set_dataoutput_params();
  if (new_win == WIN_RECORDER) pat.got_file = 0;
  if (old_win == WIN_RECORDER && pat.got_file) start_recorded_replay();
  if (from_str == "select airport") start_at_chosen_airport();
  if (new_win == WIN_NONE && old_win == WIN_WORLD_MAP && from_str == "planet region") {
    check_for_shift(stg.cus_lat, stg.cus_lon);
    init_flt_0(START_REGION, 0);
  }
  if (new_win == WIN_JOYSTICK && stg.joyW_tab == 1) {
    for (int i = 0; i < PFC_LEVERS; ++i) {
      mnw.PFC_thro_min[i] = PFC_UNCALIBRATED;
      mnw.PFC_thro_max[i] = -PFC_UNCALIBRATED;
    }
  }
  if (old_win == WIN_JOYSTICK) {
    for (int a = 0; a < JOY_AXES; ++a)
      if (mnw.joy_AXIS_use[a] == AXIS_HELO_COORD) stg.auto_coord_helos = 0;
  }
}
#else
// The companion programs have none of the simulator's windows.
void leave_and_enter(int, int, const std::string&) {}
#endif

}  // namespace

int MACIBM_can_draw() { return PLAT_window() != nullptr; }

int MACIBM_is_utility_window(int id) { return id != WIN_NONE && (id < WIN_MODAL_FIRST || id > WIN_MODAL_LAST); }

void MACIBM_window_size(int id, float* dx, float* dy)
{
  *dx = static_cast<float>(mnw.x_res_now);
  *dy = static_cast<float>(mnw.y_res_now);
  if (const window_row* w = find_window(id)) {
    *dx = w->dx;
    *dy = w->dy;
  }
}

void MACIBM_window_place(float dx, float dy, float* x, float* y)
{
  *x = std::round((DESIGN_DX - dx) * 0.5f);
  *y = std::round((DESIGN_DY - dy) * 0.5f);
  if (*x <= 0.0f) *x = 0.0f;
  if (*y <= 0.0f) *y = 0.0f;
}

int MACIBM_window_title(int id, std::string* title)
{
  const window_row* w = find_window(id);
  if (!w) return 0;
  if (id == WIN_AIRPORT_MAP) return airport_map_title(title);
  *title = w->title ? w->title : stl.text[w->title_text];
  return 1;
}

void MACIBM_startwind(int new_top_win, std::string from_str)
{
  const int old_win = mnw.top_win;
  plot_init_lights = 1;
  if (MACIBM_can_draw()) OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);

  SOUND_start_stop(new_top_win == WIN_NONE ? 1 : 0);
  // The alert leaves everything beneath it as it was.
  if (new_top_win != WIN_ALERT) leave_and_enter(old_win, new_top_win, from_str);

  MACIBM_window_size(new_top_win, &mnw.win_dx, &mnw.win_dy);
  // A window without a title of its own in the table keeps the one it had
  // when an alert, question or file dialog opened over it; the modal
  // window's own title goes with it.
  const bool modal = new_top_win >= WIN_MODAL_FIRST && new_top_win <= WIN_MODAL_LAST;
  if (modal && !(old_win >= WIN_MODAL_FIRST && old_win <= WIN_MODAL_LAST)) title_beneath = {old_win, stl.win_name};
  if (!MACIBM_window_title(new_top_win, &stl.win_name) && new_top_win == title_beneath.win)
    stl.win_name = title_beneath.title;
  mnw.entry_field = -1;
  mnw.menu_up = -1;
  mnw.top_win = new_top_win;
  MACIBM_window_place(mnw.win_dx, mnw.win_dy, &mnw.win_x, &mnw.win_y);

  mnw.now_dragging = 0;
  mnw.mouse_clicked = 0;
  mnw.mouse_wheel = 0;
  mnw.mouse_is_joy = 0;
  mnw.menux1[POPUP_MENU] = mnw.menuy1[POPUP_MENU] = mnw.menux2[POPUP_MENU] = mnw.menuy2[POPUP_MENU] = -1.0f;

  if (new_top_win != WIN_NONE) fill_window_background();
  if (!MACIBM_can_draw()) return;
  if (new_top_win == WIN_STARTUP) OGL_texbmp(BMP_LOAD_CANVAS, 0, BMP_FILTER_RGB, "intro.bmp");
  MACIBM_update_back_texes();
}
