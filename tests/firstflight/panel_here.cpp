#include "panel_here.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "SCN_VECTORS_quat.h"
#include "ol_kit.h"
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
  // The older panel's kit records apart and would keep every frame since
  // recording began.
  OLD_rec.calls.clear();
  PANEL_rec_start(1);
  SIM_frames(1);
}

void HERE_turn_aircraft(float deg)
{
  float psi, the, phi;
  quat_to_euler(flt[0].q, &psi, &the, &phi);
  init_quaternion(psi + deg, the, phi, flt[0].q);
  flt[0].psi = std::fmod(flt[0].psi + deg + 360.0f, 360.0f);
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

bool HERE_open_from_menu(int code)
{
  for (int m = 0; m < MENU_MAX; ++m)
    for (int i = 0; i < ITEM_MAX; ++i) {
      if (mnw.item_code[m][i] != code) continue;
      if (mnw.menu_prnt[m] >= 0) return false;
      HERE_click_in_window((mnw.menux1[m] + mnw.menux2[m]) * 0.5f - mnw.x_off, mnw.menuy1[m] + 9);
      if (mnw.menu_up != m) return false;
      HERE_click_in_window((mnw.itemx1[m][i] + mnw.itemx2[m][i]) * 0.5f - mnw.x_off,
                           (mnw.itemy1[m][i] + mnw.itemy2[m][i]) * 0.5f);
      return true;
    }
  return false;
}

namespace {

// The open dialog's size in design units, its list's centre row and the
// row spacing.
constexpr float kDialogDX = 341, kDialogDY = 484, kListX = 100, kListY = 180, kRowDY = 10;
constexpr int kListRows = 10;  // rows shown above and below the centre
// The folder menu's line and its pop-up's row spacing.
constexpr float kMenuY = 441, kPopupDY = 12;

// The index of name in the listing of folder for the kind, -1 when absent;
// *count the listing's length.
int listed_at(const std::string& folder, int file_type, const std::string& name, int* count)
{
  wrk_path = folder;
  *count = opensave_getitems(file_type);
  for (int i = 0; i < *count; ++i)
    if (g_file[i] == name) return i;
  return -1;
}

// A script line moving the pointer to the design point (x, y) of a window
// whose lower-left corner is at (wx, wy).
std::string move_line(int frame, float x, float y, float wx, float wy)
{
  const int X = static_cast<int>(std::lround((x + wx + mnw.x_off) * mnw.xy_scale));
  const int Y = static_cast<int>(std::lround(mnw.y_res_now - (y + wy) * mnw.xy_scale));
  return std::to_string(frame) + " move " + std::to_string(X) + " " + std::to_string(Y) + "\n";
}

}  // namespace

bool HERE_pick_with_open_dialog(float x, float y, int file_type, const std::string& folder, const std::string& file,
                                std::string* why)
{
  // The listings the dialog will show, worked out beforehand. When the
  // folder is not in the one the dialog starts in, the folder menu's first
  // entry leads to the program folder first.
  const std::string kept = wrk_path;
  std::string start = opensave_start_folder(file_type);
  set_dir_chars(&start);
  int first_count = 0, count = 0, inner = 0;
  int row = listed_at(start, file_type, folder, &first_count);
  std::string parent = start;
  int level = 0, centre = first_count / 2;
  if (row < 0) {
    opensave_menu_struct menu;
    opensave_folder_menu(file_type, first_count, &menu);
    level = opensave_menu_level(menu, 0);
    parent = menu.path[0];
    row = listed_at(parent, file_type, folder, &count);
    // The list keeps its centre entry across the change of folder.
    centre = std::clamp(first_count / 2, 0, std::max(count - 1, 0));
  } else {
    count = first_count;
  }
  const int pick = listed_at(parent + folder + '/', file_type, file, &inner);
  wrk_path = kept;
  if (row < 0 || std::abs(row - centre) > kListRows) {
    *why = folder + " is not among the rows shown in " + parent;
    return false;
  }
  if (pick != inner / 2) {
    *why = file + " is not the middle row of its folder (" + std::to_string(pick) + " of " + std::to_string(inner) + ")";
    return false;
  }

  float dx = 0, dy = 0;
  MACIBM_window_place(kDialogDX, kDialogDY, &dx, &dy);
  std::string s = move_line(1, x - 17.0f, y + 2.0f, mnw.win_x, mnw.win_y);
  s += "2 ldown\n3 lup\n";
  int f = 6;
  if (parent != start) {
    // The folder menu opened on its line, its first entry `level` rows up.
    s += move_line(f, kDialogDX * 0.5f, kMenuY, dx, dy) + std::to_string(f + 1) + " ldown\n" +
         std::to_string(f + 2) + " lup\n";
    s += move_line(f + 5, kDialogDX * 0.5f, kMenuY + kPopupDY * static_cast<float>(level), dx, dy) +
         std::to_string(f + 6) + " ldown\n" + std::to_string(f + 7) + " lup\n";
    f += 12;
  }
  const float row_y = kListY + kRowDY * static_cast<float>(centre - row);
  s += move_line(f, kListX, row_y, dx, dy) + std::to_string(f + 1) + " ldown\n";
  s += move_line(f + 2, -30.0f, kDialogDY * 0.5f, dx, dy) + std::to_string(f + 2) + " lup\n";
  s += std::to_string(f + 5) + " keydown " + std::to_string(PLAT_VK_RETURN) + "\n" + std::to_string(f + 6) +
       " keyup " + std::to_string(PLAT_VK_RETURN) + "\n";
  const std::string name = app_path + "pick_script.txt";
  std::ofstream(native_path(name)) << s;
  PLAT_clear_messages();
  if (!PLAT_load_event_script(native_path(name), why)) return false;
  SIM_frames(f + 10);
  return true;
}

bool HERE_click_in_slot_then_return(int i, float x, float y, std::string* why)
{
  const veh_struct& v = veh[0];
  std::string s = move_line(1, v.ins_x[i] + x * v.ins_size[i], v.ins_y[i] - mnw.look_up + y * v.ins_size[i],
                            mnw.win_x, mnw.win_y);
  s += "2 ldown\n3 lup\n";
  s += "8 keydown " + std::to_string(PLAT_VK_RETURN) + "\n9 keyup " + std::to_string(PLAT_VK_RETURN) + "\n";
  const std::string name = app_path + "key_dialog_script.txt";
  std::ofstream(native_path(name)) << s;
  PLAT_clear_messages();
  if (!PLAT_load_event_script(native_path(name), why)) return false;
  // The panel answers the click as it draws the frame the press comes in.
  const bool kept = SIM_draw_every_frame;
  SIM_draw_every_frame = true;
  SIM_frames(14);
  SIM_draw_every_frame = kept;
  return true;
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
  const FlightRun first = in_.first_start_untouched(20);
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
        // The start's first frames all drawn, as the program draws them, so
        // the light the scene eases towards has settled when a body looks.
        SIM_draw_every_frame = true;
        SIM_frames(10);
        SIM_draw_every_frame = false;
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

pixel_rect HERE_on_screen(const std::map<std::string, double>& v, const shot_image& img, double x, double y, double w,
                          double h)
{
  const double k = v.at("xy_scale");
  int x1 = static_cast<int>(std::floor((x + v.at("x_off")) * k)), y1 = static_cast<int>(std::floor((y + v.at("y_off")) * k));
  int x2 = static_cast<int>(std::ceil((x + w + v.at("x_off")) * k)), y2 = static_cast<int>(std::ceil((y + h + v.at("y_off")) * k));
  x1 = std::clamp(x1, 0, img.w), x2 = std::clamp(x2, 0, img.w), y1 = std::clamp(y1, 0, img.h), y2 = std::clamp(y2, 0, img.h);
  return {x1, y1, x2 - x1, y2 - y1};
}

int HERE_brightest(const shot_image& img, const pixel_rect& r)
{
  int m = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      for (int c = 0; c < 3; ++c) m = std::max(m, static_cast<int>(img.px(x, y)[c]));
  return m;
}
