#include "WRL_SAVE.h"

#include <cmath>

#include "Hl_MNW_nuke.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_nav.h"
#include "WRL_IO_ENV.h"
#include "WRL_RENDER.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"

namespace {

constexpr float NO_REQUEST = -999.0f;
constexpr float SAME_REQUEST_DEG = 0.02f;
constexpr float ZOOM_ON_POINT = 20.0f;
constexpr float DEG = 0.017453292519943295f;

float o_lat = NO_REQUEST, o_lon = NO_REQUEST;
int o_pla = static_cast<int>(NO_REQUEST);

int write_tile() { return IO_env(1); }
int write_airports() { return IO_apt(1, ""); }
int write_navaids() { return IO_nav(1); }

const char* label_of(int mode)
{
  if (mode == SAVE_AIRPORTS) return "Airport file";
  if (mode == SAVE_NAVAIDS) return "Navaid file";
  return "Terrain file";
}

int* flag_of(int mode)
{
  if (mode == SAVE_AIRPORTS) return &wrl_stg.apt_dirty;
  if (mode == SAVE_NAVAIDS) return &wrl_stg.nav_dirty;
  return &wrl_stg.env_dirty;
}

// Writes one kind; its flag follows the writer's result. 1 when written.
int write_kind(int mode)
{
  int ok = 0;
  if (mode == SAVE_TILE) ok = wrl_save_calls.write_tile();
  if (mode == SAVE_AIRPORTS) ok = wrl_save_calls.write_airports();
  if (mode == SAVE_NAVAIDS) ok = wrl_save_calls.write_navaids();
  *flag_of(mode) = ok ? 0 : 1;
  return ok;
}

float round_half_away(float v) { return std::round(v); }

}  // namespace

wrl_save_calls_struct wrl_save_calls = {MACIBM_nuke_alert, write_tile, write_airports, write_navaids};

int handle_save(int mode, int mod, int can_cancel)
{
  if (!mod) return 1;
  const int answer = wrl_save_calls.ask(label_of(mode), can_cancel);
  if (answer == ANSWER_SAVE) return write_kind(mode);
  if (answer == ANSWER_DISCARD) return 1;
  return 0;
}

void WRL_save_now(int mode) { write_kind(mode); }

void WRL_forget_request()
{
  o_lat = o_lon = NO_REQUEST;
  o_pla = static_cast<int>(NO_REQUEST);
}

void move_to_right_file(float lat, float lon)
{
  const bool same = std::fabs(lat - o_lat) <= SAME_REQUEST_DEG && std::fabs(lon - o_lon) <= SAME_REQUEST_DEG &&
                    o_pla == env.planet;
  if (!same && handle_save(SAVE_TILE, wrl_stg.env_dirty, 0)) {
    env.lat_sou = round_half_away(lat - 0.5f);
    env.lon_wes = round_half_away(lon - 0.5f);
    wrl_stg.tex_list_os = -97;
    IO_env(0);
    WRL_init_world_rendering(4);
    if (wrl_stg.mainW_tab == 3 || wrl_stg.mainW_tab == 4) {
      // Centred on the point at the new zoom's scale, east-west shortened by
      // the cosine as the map draws it.
      mnw.map_zoom = ZOOM_ON_POINT;
      WRL_map_scale();
      const float ppm = mnw.map_pix_per_meter;
      mnw.map_os_z = lat - (mnw.map_y2_pix - mnw.map_y1_pix) * 0.5f / ppm;
      mnw.map_os_x = lon - (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5f / (ppm * std::cos(lat * DEG));
    } else {
      mnw.map_zoom = 1.0f;
      mnw.map_os_x = env.lon_wes;
      mnw.map_os_z = env.lat_sou;
      WRL_map_scale();
    }
  }
  o_lat = lat;
  o_lon = lon;
  o_pla = env.planet;
}
