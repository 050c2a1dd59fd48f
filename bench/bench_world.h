// Worlds the benchmarks set up: a region of rolling ground near latitude 0,
// longitude 0, and the program's window under the test display.
#pragma once
#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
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
