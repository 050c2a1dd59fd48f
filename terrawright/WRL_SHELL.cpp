#include "WRL_SHELL.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_controls_local.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "INITNAV.h"
#include "IO_PRF.h"
#include "IO_ENV_read.h"
#include "WRL_IO_ENV.h"
#include "WRL_NAV.h"
#include "WRL_PREFS.h"
#include "WRL_SAVE.h"
#include "WRL_STG.h"
#include "atlas_cells.h"

namespace {

constexpr float DEG = 0.017453292519943295f;
constexpr float ZOOM_MAX = 5000.0f;
constexpr int PZ_UP = 32256, PZ_DOWN = 32000, PZ_LEFT = 31488, PZ_RIGHT = 31744;
constexpr int PZ_FINE_UP = 50000, PZ_FINE_LEFT = 50001, PZ_FINE_DOWN = 50002, PZ_FINE_RIGHT = 50003;
constexpr int PZ_IN = 31745, PZ_OUT = 31746, PZ_FINE_IN = 50004, PZ_FINE_OUT = 50005;
constexpr int WATER_OCEAN = 14, WATER_LAKE = 15;

float map_w() { return mnw.map_x2_pix - mnw.map_x1_pix; }
float map_h() { return mnw.map_y2_pix - mnw.map_y1_pix; }

int planet_index() { return env.planet == 1 ? 1 : 0; }

ENV_vertex* vertex(int i, int j)
{
  const size_t at = static_cast<size_t>(j) * (file_imax[planet_index()] + 1) + i;
  return at < wrl_tile.grid.size() ? &wrl_tile.grid[at] : nullptr;
}

bool is_water(int landuse) { return landuse == WATER_OCEAN || landuse == WATER_LAKE; }

void switch_planet(int planet)
{
  // All three kinds are asked about, as at quitting: the other planet's
  // databases would replace unsaved airports and navaids.
  if (!handle_save(SAVE_TILE, wrl_stg.env_dirty, 1)) return;
  if (!handle_save(SAVE_AIRPORTS, wrl_stg.apt_dirty, 1)) return;
  if (!handle_save(SAVE_NAVAIDS, wrl_stg.nav_dirty, 1)) return;
  wrl_stg.apt_index = wrl_stg.rwy_index = wrl_stg.nav_index = 0;
  set_planet_specs(planet);
  WRL_read_planet_nav();
}

void quit()
{
  if (handle_save(SAVE_TILE, wrl_stg.env_dirty, 1) && handle_save(SAVE_AIRPORTS, wrl_stg.apt_dirty, 1) &&
      handle_save(SAVE_NAVAIDS, wrl_stg.nav_dirty, 1)) {
    // A normal exit keeps where the user was.
    WRL_handle_prefs(PRF_GEN, IO_WRITE, gen_path);
    g_done = 1;
  }
}

int pan_zoom_code(int menu_item)
{
  switch (menu_item) {
    case 600: return PZ_UP;
    case 601: return PZ_DOWN;
    case 602: return PZ_LEFT;
    case 603: return PZ_RIGHT;
    case 605: return PZ_FINE_UP;
    case 606: return PZ_FINE_DOWN;
    case 607: return PZ_FINE_LEFT;
    case 608: return PZ_FINE_RIGHT;
    case 610: return PZ_IN;
    case 611: return PZ_OUT;
    case 613: return PZ_FINE_IN;
    case 614: return PZ_FINE_OUT;
    default: return 0;
  }
}

}  // namespace

float ret_y_pix(float lat) { return (lat - mnw.map_os_z) * mnw.map_pix_per_meter + mnw.map_y1_pix; }

float ret_x_pix(float lon, float lat)
{
  return (lon - mnw.map_os_x) * mnw.map_pix_per_meter * std::cos(lat * DEG) + mnw.map_x1_pix;
}

float ret_lat(float y) { return (y - mnw.map_y1_pix) / mnw.map_pix_per_meter + mnw.map_os_z; }

float ret_lon(float x, float y)
{
  return (x - mnw.map_x1_pix) / (mnw.map_pix_per_meter * std::cos(ret_lat(y) * DEG)) + mnw.map_os_x;
}

void WRL_dms(float value, float* deg, float* min, float* sec)
{
  *deg = std::trunc(value);
  *min = std::trunc((value - *deg) * 60.0f);
  *sec = std::round(((value - *deg) - *min / 60.0f) * 3600.0f);
}

void WRL_map_scale()
{
  const float c = std::cos((env.lat_sou + 0.5f) * DEG);
  mnw.map_pix_per_meter = std::min(map_w() / (c > 0.01f ? c : 0.01f), map_h()) * mnw.map_zoom;
}

void WRL_pan_zoom(int z)
{
  if (mnw.map_pix_per_meter <= 0.0f) WRL_map_scale();
  const float zoom0 = mnw.map_zoom;
  if (z == PZ_IN && mnw.map_zoom <= ZOOM_MAX) mnw.map_zoom *= 1.1f;
  if (z == PZ_FINE_IN && mnw.map_zoom <= ZOOM_MAX) mnw.map_zoom *= 1.01f;
  if (z == PZ_OUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
  if (z == PZ_FINE_OUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.01f;
  if (mnw.map_zoom != zoom0) {
    const float cy = mnw.map_y1_pix + map_h() * 0.5f;
    const float c_lat = ret_lat(cy), c_lon = ret_lon(mnw.map_x1_pix + map_w() * 0.5f, cy);
    WRL_map_scale();
    mnw.map_os_z = c_lat - map_h() * 0.5f / mnw.map_pix_per_meter;
    mnw.map_os_x = c_lon - map_w() * 0.5f / (mnw.map_pix_per_meter * std::cos(c_lat * DEG));
  }
  const float zm = mnw.map_zoom > 0.0f ? mnw.map_zoom : 1.0f;
  const float step = 0.1f / zm, fine = 0.01f / zm;
  if (z == PZ_UP) mnw.map_os_z += step;
  if (z == PZ_FINE_UP) mnw.map_os_z += fine;
  if (z == PZ_DOWN) mnw.map_os_z -= step;
  if (z == PZ_FINE_DOWN) mnw.map_os_z -= fine;
  if (z == PZ_LEFT) mnw.map_os_x -= step;
  if (z == PZ_FINE_LEFT) mnw.map_os_x -= fine;
  if (z == PZ_RIGHT) mnw.map_os_x += step;
  if (z == PZ_FINE_RIGHT) mnw.map_os_x += fine;
  if (mnw.map_zoom < 1.0f) {
    mnw.map_zoom = 1.0f;
    mnw.map_os_x = env.lon_wes;
    mnw.map_os_z = env.lat_sou;
    WRL_map_scale();
  }
  mnw.map_os_x = std::clamp(mnw.map_os_x, env.lon_wes - 1.0f, env.lon_wes + 1.0f);
  mnw.map_os_z = std::clamp(mnw.map_os_z, env.lat_sou - 1.0f, env.lat_sou + 1.0f);
}

void WRL_pan_zoom_buttons(float x, float y)
{
  BTN_sprite(AT_PAN_DISC, x, y, COL_PLAIN);
  BTN_sprite(AT_ZOOM_OUT, x - 15.0f, y - 45.0f, COL_PLAIN);
  BTN_sprite(AT_ZOOM_IN, x + 15.0f, y - 45.0f, COL_PLAIN);
  if (!mnw.mouse_clicked) return;
  // The disc's offsets come in the tile's height units: one degree.
  const pan_zoom_action a = BTN_pan_zoom_click(x, y, mnw.mx, mnw.my, 1.0f, mnw.map_zoom);
  if (a.zoom_out) WRL_pan_zoom(PZ_OUT);
  if (a.zoom_in) WRL_pan_zoom(PZ_IN);
  if (a.pan) {
    mnw.map_os_x += a.d_os_x;
    mnw.map_os_z -= a.d_os_z;  // the disc's z grows southward, latitude northward
  }
}

void setup_for_mode(int mode)
{
  wrl_stg.mainW_tab = mode;
  mnw.map_x1_pix = (mode == 3 || mode == 4) ? 336.0f : 256.0f;
  mnw.map_y1_pix = mode == 3 ? 231.0f : 25.0f;
  mnw.map_x2_pix = static_cast<float>(mnw.x_res_now) - 15.0f;
  mnw.map_y2_pix = static_cast<float>(mnw.y_res_now) - 67.0f;
  MACIBM_startwind(0, "APPLICATION_handlemenu");
}

int BTN_fltij(float i, float j, float* var, int dig, int dec, int sign, std::string label)
{
  return BTN_flt(i * 75.0f + 75.0f - 10.0f * static_cast<float>(dig), j * 50.0f + 25.0f, var, dig, dec, sign, label);
}

void WRL_pick_land_use()
{
  const int p = planet_index();
  const float x = mnw.mx, y = -mnw.my;
  for (int i = 0; i < file_imax[p]; ++i)
    for (int j = 0; j < file_jmax[p]; ++j) {
      const ENV_vertex* c[4] = {vertex(i, j), vertex(i, j + 1), vertex(i + 1, j + 1), vertex(i + 1, j)};
      if (!c[0] || !c[1] || !c[2] || !c[3]) continue;
      float px[4], py[4];
      for (int k = 0; k < 4; ++k) {
        px[k] = ret_x_pix(c[k]->lon, c[k]->lat);
        py[k] = -ret_y_pix(c[k]->lat);
      }
      bool inside = true;
      for (int k = 0; k < 4 && inside; ++k)
        inside = inside_cw_reg(px[k], py[k], px[(k + 1) % 4], py[(k + 1) % 4], x, y, 0.0f);
      if (!inside) continue;
      const int code = c[0]->landuse;
      wrl_stg.tex_list_os = wrl_stg.map_tex_app = code < 98 ? code - 97 : code - 1000;
    }
}

void WRL_flatten_water()
{
  const int p = planet_index();
  const int start[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (const auto& s : start)
    for (int i = s[0]; i < file_imax[p]; i += 2)
      for (int j = s[1]; j < file_jmax[p]; j += 2) {
        ENV_vertex* c[4] = {vertex(i, j), vertex(i, j + 1), vertex(i + 1, j + 1), vertex(i + 1, j)};
        if (!c[0] || !c[1] || !c[2] || !c[3]) continue;
        bool wet = false;
        float low = c[0]->ele;
        for (const ENV_vertex* v : c) {
          wet = wet || is_water(v->landuse);
          low = std::min(low, v->ele);
        }
        if (!wet) continue;
        for (ENV_vertex* v : c) v->ele = std::min(v->ele, low);
        wrl_stg.env_dirty = 1;
      }
}

void WRL_handle_menu(int item)
{
  if (const int z = pan_zoom_code(item)) return WRL_pan_zoom(z);
  const int mode = wrl_stg.mainW_tab;
  switch (item) {
    case MENU_EARTH: return switch_planet(0);
    case MENU_MARS: return switch_planet(1);
    case MENU_SAVE_TILE: return WRL_save_now(SAVE_TILE);
    case MENU_SAVE_AIRPORTS: return WRL_save_now(SAVE_AIRPORTS);
    case MENU_SAVE_NAVAIDS: return WRL_save_now(SAVE_NAVAIDS);
    case MENU_QUIT: return quit();
    case MENU_SHOW_TEX: wrl_stg.show_tex = !wrl_stg.show_tex; return;
    case MENU_SHOW_POLYNUM: wrl_stg.show_polynum = !wrl_stg.show_polynum; return;
    case MENU_SHOW_TEXNAME: wrl_stg.show_texname = !wrl_stg.show_texname; return;
    case MENU_PICK_LAND_USE:
      if (mode == 0) WRL_pick_land_use();
      return;
    case MENU_NEXT_TOOL:
      if (mode == 0) wrl_stg.map_mode = (wrl_stg.map_mode >= 1 && wrl_stg.map_mode < 6) ? wrl_stg.map_mode + 1 : 1;
      return;
    case MENU_FLATTEN_WATER:
      if (mode == 0 || mode == 1) WRL_flatten_water();
      return;
    case MENU_FEET: wrl_stg.units = MENU_FEET; return;
    case MENU_METRES: wrl_stg.units = MENU_METRES; return;
    default: return;
  }
}

void WRL_handle_key(int use_code, int int_key)
{
  if (use_code == KEY_KIND_SPECIAL) {
    for (int z : {PZ_UP, PZ_FINE_UP, PZ_DOWN, PZ_FINE_DOWN, PZ_LEFT, PZ_FINE_LEFT, PZ_RIGHT, PZ_FINE_RIGHT})
      if (int_key == z) return WRL_pan_zoom(z);
    return;
  }
  // Keys typed with Control held run nothing: Quit is the File menu's item.
  if (use_code != KEY_KIND_CHAR) return;
  const char c = static_cast<char>(int_key & 0xFF);
  if (c == '=') return WRL_pan_zoom(PZ_IN);
  if (c == '+') return WRL_pan_zoom(PZ_FINE_IN);
  if (c == '-') return WRL_pan_zoom(PZ_OUT);
  if (c == '_') return WRL_pan_zoom(PZ_FINE_OUT);
  if (wrl_stg.mainW_tab == 3 || wrl_stg.mainW_tab == 4) return;
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 't': return WRL_handle_menu(MENU_SHOW_TEX);
    case 'p': return WRL_handle_menu(MENU_SHOW_POLYNUM);
    case 'c': return WRL_handle_menu(MENU_SHOW_TEXNAME);
    case 'l': return WRL_handle_menu(MENU_PICK_LAND_USE);
    case 'e': return WRL_handle_menu(MENU_NEXT_TOOL);
    case 'f': return WRL_handle_menu(MENU_FLATTEN_WATER);
    default: return;
  }
}
