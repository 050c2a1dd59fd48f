// When the region moves, and the order of a region load.
#include "INITNAV_region.h"

#include <cmath>
#include <cstring>

#include "3_init.h"
#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_MATH_FUN.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_obs_lis.h"
#include "INITNAV_planet.h"
#include "IO_ENV_read.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

// To the nearest whole number, halves away from zero.
float round_away(float v) { return static_cast<float>(static_cast<int>(v >= 0.0f ? v + 0.5f : v - 0.5f)); }

float wrap180(float v) { return fltwrap(v, -180.0f, 180.0f); }

void fatal(const char* text) { __MACIBM_alert(0, text, "", "", "", ALERT_FATAL, "INITNAV", __LINE__); }

// Waits for a worker job and releases it; a job still running after a
// minute is fatal.
void collect(int call, const char* timeout_text)
{
  if (!THREAD_IsDone(call, 60.0f)) fatal(timeout_text);
  THREAD_DoneValue(call);
  THREAD_Cleanup(call);
}

}  // namespace

void check_for_shift(double lat, double lon)
{
  const float flat = static_cast<float>(lat), flon = static_cast<float>(lon);
  if (!(flat >= -90.0f && flat <= 90.0f) || !(flon >= -180.0f && flon <= 180.0f)) {
    fatal("Out of range lat/lon call to check_for_shift!");
    return;
  }
  flt[0].dob_lat = lat;
  flt[0].dob_lon = lon;
  const int p = env.planet == 1;
  const float dlat = static_cast<float>(lat - env.lat_sou);
  const float dlon = wrap180(static_cast<float>(lon - env.lon_wes));

  if (dlat < lat_buff[p] - 1.0f || dlat > lat_secs[p] - lat_buff[p] + 1.0f || dlon < lon_buff[p] - 1.0f ||
      dlon > lon_secs[p] - lon_buff[p] + 1.0f) {
    env.lat_sou = round_away(static_cast<float>(lat - lat_secs_os[p]));
    env.lon_wes = round_away(static_cast<float>(lon - lon_secs_os[p]));
    load_region(1);
    return;
  }
  int mode = 0;
  if (dlat < lat_buff[p]) {
    env.lat_sou = round_away(env.lat_sou - 1.0f), mode = 5;
  } else if (dlat > lat_secs[p] - lat_buff[p]) {
    env.lat_sou = round_away(env.lat_sou + 1.0f), mode = 4;
  } else if (dlon < lon_buff[p]) {
    env.lon_wes = wrap180(round_away(env.lon_wes - 1.0f)), mode = 2;
  } else if (dlon > lon_secs[p] - lon_buff[p]) {
    env.lon_wes = wrap180(round_away(env.lon_wes + 1.0f)), mode = 3;
  }
  if (mode) load_region(mode);
}

void REGION_set_bounds()
{
  const int p = env.planet == 1;
  const float lo_lat = env.lat_sou, hi_lat = env.lat_sou + lat_secs[p];
  const float min_lat = std::fmin(std::fabs(lo_lat), std::fabs(hi_lat));
  const float rad_rat = con.planet_rad / 6378145.0f;
  const float sem_lon = lon_secs[p] * 0.5f;
  const float c = std::cos(min_lat * con.degtorad);
  const float s = std::sin(sem_lon * con.degtorad);
  const float m = 60.0f * rad_rat * con.nmtomtrs;
  env.lo_x = -lon_secs_os[p] * m * c;
  env.hi_x = lon_secs_os[p] * m * c;
  env.lo_z = -lat_secs_os[p] * m * (1.0f + s);
  env.hi_z = lat_secs_os[p] * m;
  env.lo_x *= 1.01f;
  env.hi_x *= 1.01f;
  env.lo_z *= 1.01f;
  env.hi_z *= 1.01f;
  mnw.map_zoom = 1.0f;
  mnw.map_os_x = env.lo_x;
  mnw.map_os_z = env.hi_z;
}

int REGION_ground_vis_headless()
{
  if (!(atm.vis_ground > 0.0f)) return 1;
  const double R = con.planet_rad;
  const double x = ren.view_xyz[0], y = ren.view_xyz[1] + R, z = ren.view_xyz[2];
  const double h = std::sqrt(x * x + y * y + z * z) - R;
  return h < atm.vis_ground;
}

// The custom textures no grid point uses any more are let go; those named but
// not yet loaded are loaded.
static void update_custom_textures()
{
  const int p = env.planet == 1;
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  static bool used[CUS_TEX_MAX];
  std::memset(used, 0, sizeof used);
  for (int i = 0; i <= imax; ++i)
    for (int j = 0; j <= jmax; ++j)
      if (landuse[i][j] >= 1000 && landuse[i][j] < 1000 + CUS_TEX_MAX) used[landuse[i][j] - 1000] = true;
  for (int t = 0; t < CUS_TEX_MAX; ++t) {
    if (cus_tex_path[t].empty() || used[t]) continue;
    cus_tex_path[t].clear();
    if (g_OGL_inited) OGL_tex_delete(1000 + t);
    else if (1000 + t < TEX_SLOTS) ren.tex_vram[1000 + t] = 0;
  }
  if (!g_OGL_inited) return;
  int tex_used = 0;
  for (int t = 0; t < CUS_TEX_MAX && 1000 + t < TEX_SLOTS; ++t) {
    if (cus_tex_path[t].empty() || ren.tex_vram[1000 + t] != 0) continue;
    ++tex_used;
    OGL_texbmp(-100, 1000 + t, -111, cus_tex_path[t]);
  }
  if (tex_used > 3000) fatal("Too many custom textures!");
}

void load_region(int typeshift)
{
  const int p = env.planet == 1;
  REGION_set_bounds();
  MPSP_manage_obs_lis(0.0f, 0.0f, 0.0f, 0.0f, "", 0, 0);

  const int shift_job = THREAD_RunAsync(MP_shift_and_clear, typeshift, 1);
  MP_make_airports_and_menus(typeshift);
  collect(shift_job, "Timed out MP_shift_and_clear_call thread after 60 seconds.");

  // With no window the drawing never says whether the ground is in sight.
  if (!g_OGL_inited) ren.ground_is_vis = REGION_ground_vis_headless();

  std::memset(tex_use_is_other_quadrant, 0, sizeof tex_use_is_other_quadrant);
  for (int i = 0; i < lat_secs[p]; ++i)
    for (int j = 0; j < lon_secs[p]; ++j)
      read_a_quadrant(static_cast<int>(round_away(i + env.lat_sou)), i,
                      static_cast<int>(round_away(j + env.lon_wes)), j, typeshift == 1);

  if (ren.ground_is_vis && g_OGL_inited) init_world_rendering(4);

  int objects_job = -1;
  if (ren.ground_is_vis) objects_job = THREAD_RunAsync(MP_finish_planet, typeshift, 1);
  SP_finish_planet();
  if (objects_job >= 0) collect(objects_job, "Timed out MP_finish_planet_call thread after 60 seconds.");

  MPSP_manage_obs_lis(0.0f, 0.0f, 0.0f, 0.0f, "", 0, 2);
  update_custom_textures();
  if (REGION_loaded_hook) REGION_loaded_hook();
}
