// Worlds the benchmarks set up: a region of rolling ground near latitude 0,
// longitude 0, and the program's window under the test display.
#pragma once
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "INITNAV_load.h"
#include "INITNAV_region.h"
#include "plat_events.h"

// Records started, the planet set, and every vertex of the region's grid on
// gentle hills 300 m up, all of land use lu.
inline void BENCH_rolling_region(int lu)
{
  MACIBM_init_records("/tmp/Zephon");
  set_planet_specs(0);
  env.lat_sou = -1.0f;
  env.lon_wes = -1.5f;
  REGION_set_bounds();
  const float dx = (env.hi_x - env.lo_x) / regn_imax[0], dz = (env.hi_z - env.lo_z) / regn_jmax[0];
  for (int i = 0; i <= regn_imax[0]; ++i)
    for (int j = 0; j <= regn_jmax[0]; ++j) {
      planexyz[i][j][0] = env.lo_x + dx * i;
      planexyz[i][j][1] = 300.0f + 40.0f * std::sin(0.3f * i) * std::cos(0.2f * j);
      planexyz[i][j][2] = env.hi_z - dz * j;
      landuse[i][j] = lu;
    }
}

// The window shown at the display's mode with its context current, on the
// records as they stand; false when there is none.
inline bool BENCH_show_window()
{
  PLAT_register_class(IBM_handlewin);
  mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) return false;
  OGL_init_caps();
  MACIBM_pump_messages();
  return true;
}

// The window shown at w by h pixels.
inline bool BENCH_show_window(int w, int h)
{
  mnw.x_res_req = w, mnw.y_res_req = h;
  if (!BENCH_show_window()) return false;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  return true;
}

// The orbiter's glide home: one airport "KTST" with a runway at the middle
// of the region, the GPS set on it, and the aircraft 40 nm west of it at
// 25,000 m heading east at 800 m/s, avionics and battery on.
inline void BENCH_orbiter_approach()
{
  vec_apt_struct a{};
  std::strcpy(a.apt_id, "KTST");
  a.h = 700.0f;
  vec_rwy_struct r{};
  r.lat = env.lat_sou + 0.5f, r.lon = env.lon_wes + 0.5f, r.psi_true = 220.0f, r.len = 4500.0f;
  a.rwy.push_back(r);
  vec_apt.assign(1, a);
  nav.gps_type = 1, nav.gps_use_index = 0;
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
  flt_struct& f = flt[0];
  f.dob_x = x - 40.0 * 1852.0, f.dob_z = z, f.dob_y = 25000.0;
  f.V_msc = 800.0f, f.vx = 800.0f, f.sin_psi = 1.0f, f.cos_psi = 0.0f;
  stg.avionics = 1, stg.battery = 1;
  f.ENGN_bat_volt[0] = 1.0f;
}

#ifdef ZN_BENCH_INSTALL_DIR
// Records started in the build's install folder with the planet's airports
// and navigation aids read; false when the install folder has not been made.
inline bool BENCH_install_planet()
{
  const std::string install = std::string(ZN_BENCH_INSTALL_DIR) + "/";
  if (!std::filesystem::exists(install + "Resources")) return false;
  MACIBM_init_records(install);
  set_planet_specs(0);
  read_planet_nav();
  return true;
}
#endif

// The calling thread's own CPU time in seconds: the rasteriser's threads
// are not counted.
inline double BENCH_thread_cpu_s()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Records started in a folder under /tmp, then the window shown.
inline bool BENCH_open_window()
{
  MACIBM_init_records(std::filesystem::temp_directory_path().string() + "/Zephon");
  return BENCH_show_window();
}
