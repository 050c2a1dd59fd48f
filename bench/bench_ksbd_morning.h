// The outside view the scene and cloud benchmarks draw: clear air near KSBD
// at 08:00 local on day 90, the eye on the runway looking east, records
// started in a folder under /tmp. Each benchmark paints its own sky.
#pragma once
#include <filesystem>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"

inline void BENCH_ksbd_morning()
{
  MACIBM_init_records(std::filesystem::temp_directory_path().string() + "/Zephon");
  set_planet_specs(0);
  env.lat_sou = 33.0f;
  env.lon_wes = -118.0f;
  atm.vis_rep = 40000.0f;
  atm.vis_frmult = 1.0f;
  stg.numacf = 1;
  ren.FOV = 60.0f;
  ren.view_type_act = 1525;
  ren.zoom_act = ren.zoom_req = 1.0f;
  mnw.prd_FM = 1.0f / 60.0f;
  mnw.locl_date_jan1 = 90;
  mnw.locl_time = 8.0f * 3600.0f;
  mnw.zulu_time = 16.0f * 3600.0f;
  flt[0].dob_lat = 34.0954;
  flt[0].dob_lon = -117.2349;
  flt[0].psi = 95.0f;
  ren.view_ele = 355.0f;
}
