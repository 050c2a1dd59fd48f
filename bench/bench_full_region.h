// Full local lists for the moving-map benchmarks: 300 NDBs, 300 VORs, 1,200
// fixes and 300 airports spread over the region, more than the default
// region holds; every other aircraft slot handled and no sound played.
#pragma once

#include <cstdio>

#include "HL_TYPES.h"
#include "ol_efis_map.h"

inline int bench_all_planes(int numacf, int) { return numacf; }
inline void bench_no_sound(int, float, float) {}

inline void bench_fill_full_region()
{
  vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
  for (int i = 0; i < LCL_APT_MAX; ++i) {
    const float lat = 35.0f + 0.03f * static_cast<float>(i % 20) * 10.0f;
    const float lon = -125.0f + 0.5f * static_cast<float>(i / 20);
    vec_nav_struct n{};
    n.lat = lat, n.lon = lon;
    std::snprintf(n.nav_id, sizeof n.nav_id, "N%u", static_cast<unsigned>(i) % 10000u);
    vec_nav.push_back(n);
    ndb_lcl_to_wrl[i] = vor_lcl_to_wrl[i] = i;
    vec_apt_struct a{};
    std::snprintf(a.apt_id, sizeof a.apt_id, "A%u", static_cast<unsigned>(i) % 10000u);
    vec_rwy_struct r{};
    r.lat = lat + 0.1f, r.lon = lon + 0.1f;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
    apt_lcl_to_wrl[i] = i;
  }
  for (int i = 0; i < LCL_FIX_MAX; ++i) {
    vec_fix_struct f{};
    f.lat = 35.0f + 0.05f * static_cast<float>(i % 40) * 3.0f;
    f.lon = -125.0f + 0.25f * static_cast<float>(i / 40);
    std::snprintf(f.fix_name, sizeof f.fix_name, "F%u", static_cast<unsigned>(i) % 10000u);
    vec_fix.push_back(f);
    fix_lcl_to_wrl[i] = i;
  }
  ndb_lcl_max = vor_lcl_max = apt_lcl_max = LCL_APT_MAX - 1;
  fix_lcl_max = LCL_FIX_MAX - 1;
}

// The full lists with every other aircraft slot spread over the region, a
// 100-entry plan and the map at 640 nm with every layer but the weather.
inline void bench_fill_full_map()
{
  bench_fill_full_region();
  for (int p = 1; p < ACF_SLOTS; ++p) flt[p].dob_x = 2000.0 * p, flt[p].dob_z = -3000.0 * p;
  for (int e = 0; e < 100; ++e) nav.fms_lat[e] = 36.0f + 0.05f * e, nav.fms_lon[e] = -120.0f;
  nav.fms_next_index = 0;
  nav.map_range_sel = 6, nav.map_mode_is_HSI = 0;
  nav.EFIS_wxr = 0, nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  OLD_map_planes_to_handle = bench_all_planes;
  OLD_map_play_sound = bench_no_sound;
}
