// The scenery editor's entry and its frame: the start-up, the screen of the
// five editing modes around the map, and the menu and key hooks.
#include <algorithm>
#include <cmath>
#include <string>

#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "WRL_MODES.h"
#include "WRL_PREFS.h"
#include "WRL_RENDER.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"

namespace {

constexpr int WINDOW_FILL = 1;
constexpr int TEXT_LAT = 70, TEXT_LON = 71, TEXT_FIRST_TAB = 100, TEXT_CLEAR_OVERLAY = 339, TEXT_LOAD_OVERLAY = 340;
constexpr int OVERLAY_SLOT = 495;
constexpr int READOUT_COLOUR = 40;
constexpr int MODES = 5;

void start_editor()
{
  MACIBM_init();
  atm.wave_height = 999.0f;
  atm.wave_speed = 5.0f;
  atm.wave_dir = 45;
  WRL_start();
  WRL_init_world_rendering(2);
  setup_for_mode(wrl_stg.mainW_tab);
}

void overlay_buttons()
{
  if (BTN_action(868, 10, 0, 1, stl.text[TEXT_CLEAR_OVERLAY])) wrl_stg.has_overlay = 0;
  if (BTN_action(953, 10, 0, 1, stl.text[TEXT_LOAD_OVERLAY])) {
    std::string file, path;
    if (dialog_opensave(LIST_OPEN, FT_BMP, &file, &path))
      wrl_stg.has_overlay = OGL_texbmp(-100, OVERLAY_SLOT, -109, path);
  }
}

// Degrees, minutes and seconds, then the decimal value, on one row.
void readout_row(float y, float value)
{
  float deg, min, sec;
  WRL_dms(value, &deg, &min, &sec);
  const float x = mnw.map_x1_pix;
  OGL_number(READOUT_COLOUR, x + 45, y, deg, 3, 0, CHARSET_MONOSPACED);
  OGL_number(READOUT_COLOUR, x + 75, y, min, 2, 0, CHARSET_MONOSPACED);
  OGL_number(READOUT_COLOUR, x + 99, y, sec, 2, 0, CHARSET_MONOSPACED);
  OGL_number(READOUT_COLOUR, x + 135, y, value, 8, 5, CHARSET_MONOSPACED);
}

// How far right the two tile fields stand so that each one's left label,
// which ends 12 units before its field, starts inside the window: at 50
// the longer words ("longitude") ran past the window's left edge and were
// cut. Both move together, so their digits stay right-aligned.
float tile_fields_shift()
{
  constexpr float LABEL_GAP = 12, MARGIN = 6;
  const float field_x[2] = {60, 50};
  const int texts[2] = {TEXT_LAT, TEXT_LON};
  float shift = 0;
  for (int k = 0; k < 2; ++k) {
    std::string left, right, help, line1, line2;
    float dy = 0;
    label0to12h(stl.text[texts[k]], &left, &right, &help);
    BTN_label_lines(BTN_LABEL_LEFT, left, &line1, &line2, &dy);
    const float width = std::max(str_dx(line1), str_dx(line2));
    shift = std::max(shift, MARGIN + width + LABEL_GAP - field_x[k]);
  }
  return shift;
}

void tile_fields_and_readout()
{
  float lat = env.lat_sou, lon = env.lon_wes;
  const float dx = tile_fields_shift();
  BTN_flt_range(60 + dx, 679, &lat, 2, 0, -90, 89, stl.text[TEXT_LAT]);
  BTN_flt_range(50 + dx, 629, &lon, 3, 0, -180, 179, stl.text[TEXT_LON]);
  move_to_right_file(lat + 0.5f, lon + 0.5f);
  WRL_pan_zoom_buttons(190, 671);
  readout_row(100, ret_lat(mnw.my));
  readout_row(90, ret_lon(mnw.mx, mnw.my));
}

// The overlay picture at half opacity: in the airport mode at its own
// aspect ratio, left-aligned and as high as the map; elsewhere stretched over
// the tile.
void draw_overlay()
{
  const int t = OVERLAY_SLOT;
  const float s = ren.tex_dx_tot[t] > 0 ? ren.tex_dx_vis[t] / ren.tex_dx_tot[t] : 1.0f;
  const float u = ren.tex_dy_tot[t] > 0 ? ren.tex_dy_vis[t] / ren.tex_dy_tot[t] : 1.0f;
  float x1, y1, x2, y2;
  if (wrl_stg.mainW_tab == 3) {
    const float aspect = ren.tex_dy_vis[t] > 0 ? ren.tex_dx_vis[t] / ren.tex_dy_vis[t] : 1.0f;
    x1 = mnw.map_x1_pix;
    y1 = mnw.map_y1_pix;
    x2 = x1 + (mnw.map_y2_pix - mnw.map_y1_pix) * aspect;
    y2 = mnw.map_y2_pix;
  } else {
    x1 = ret_x_pix(env.lon_wes, env.lat_sou);
    x2 = ret_x_pix(env.lon_wes + 1, env.lat_sou);
    y1 = ret_y_pix(env.lat_sou);
    y2 = ret_y_pix(env.lat_sou + 1);
  }
  OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix, mnw.map_y2_pix - mnw.map_y1_pix);
  OGL_2dquad(t, 43, 0.5f, x1, y1, 0, 0, x1, y2, 0, u, x2, y2, s, u, x2, y1, s, 0, 1, 5);
  OGL_scissors_end();
}

}  // namespace

int WinMain() { return MACIBM_run(start_editor); }

void APPLICATION_update()
{
  OGL_plot_background();
  if (mnw.top_win != 0) return;
  BTN_fillwin(1, WINDOW_FILL);
  BTN_frame2(15, mnw.map_x1_pix - 5, mnw.map_y1_pix - 5, mnw.map_x2_pix - mnw.map_x1_pix + 10,
             mnw.map_y2_pix - mnw.map_y1_pix + 10, "");
  for (int m = 0; m < MODES; ++m) {
    int tab = wrl_stg.mainW_tab;
    if (BTN_tab(m, 0, &tab, stl.text[TEXT_FIRST_TAB + m])) setup_for_mode(m);
  }
  overlay_buttons();
  const int mode = wrl_stg.mainW_tab;
  if (mode <= 2) WRL_init_world_rendering(4);
  plot_2d_map(1);
  if (mode <= 2) tile_fields_and_readout();
  if (mode == 0) handle_env();
  if (mode == 1) handle_obs();
  if (mode == 2) handle_vec();
  if (mode == 3) handle_apt();
  if (mode == 4) handle_nav();
  if (wrl_stg.has_overlay) draw_overlay();
}

void APPLICATION_handlemenu(int code) { WRL_handle_menu(code); }

void APPLICATION_handlekey(int kind, int value) { WRL_handle_key(kind, value); }
