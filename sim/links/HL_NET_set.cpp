#include "HL_NET_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_NET_records.h"
#include "HL_NET_text.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITNAV_region.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"

std::string sound_string[100];

namespace {

constexpr int NET_SOUND_SLOT_0 = 121;  // network sound k plays in sound slot 121 + k
constexpr int NET_FAILURES = 170;      // failures shared by "STAT"
constexpr int TEX_RES_MAX = 4;         // texture resolution steps 0 (lowest) .. 4 (full)
constexpr float FOV_MAX = 179.0f;      // degrees: the projection needs the tangent of half of it
constexpr float CLOUD_HEIGHT_MAX = 1.0e5f;  // m: above every layer the weather allows

// The cloud grid's origin from a peer: reduced once into the grid's own
// period around 0 when the grid is built (the cloud step keeps it there), else
// held inside the region.
float cloud_origin(float v, float period, float lo, float hi)
{
  const float P = std::fabs(period);
  if (P > 0.0f) {
    float r = std::fmod(v + P * 0.5f, P);
    if (r < 0.0f) r += P;
    return r - P * 0.5f;
  }
  return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

float ratio(unsigned char b, float range) { return range * static_cast<float>(b) / 255.0f; }
float centred(unsigned char b, float centre, float span) { return (ratio(b, 1.0f) * 2.0f - 1.0f) * span + centre; }

}  // namespace

void handle_GSET()
{
  const float v = net_gset.change_it_to;
  // A setting read as an integer must be a number an int can hold.
  if (!std::isfinite(v) || std::fabs(v) > 1.0e6f) return;
  const int iv = static_cast<int>(v);
  int* const ints[] = {&mnw.tex_res,     &mnw.x_res_req,      &mnw.y_res_req,      &mnw.col_res_req,
                       &mnw.set_res_req, &stg.numacf,         &ren.aglevel,        &ren.agdist,
                       &stg.drawvectors, &stg.drawcars,       &stg.drawboats,      &stg.drawobjects,
                       &stg.drawfires,   &stg.drawtexlites,   &ren.draw_shadows,   &stg.draw_g_load,
                       &stg.drawtlines};
  float* const flts[] = {&ren.off_lat_deg, &ren.off_lat_rat, &ren.off_vrt_deg, &ren.off_vrt_rat, &ren.FOV};
  const int k = net_gset.index;
  if (k == 5) {
    // The aircraft count indexes the aircraft slots everywhere.
    if (iv >= 1 && iv <= ACF_SLOTS) stg.numacf = iv;
  } else if (k == 0) {
    // Saved with the preferences and used as a shift by the texture loader.
    if (iv >= 0 && iv <= TEX_RES_MAX) mnw.tex_res = iv;
  } else if (k == 21) {
    if (v > 0.0f && v <= FOV_MAX) ren.FOV = v;
  } else if (k >= 0 && k <= 16) {
    *ints[k] = iv;
  } else if (k >= 17 && k <= 21) {
    *flts[k - 17] = v;
  } else if (k == 22) {
    ren.vert1 = iv;
  } else if (k == 23) {
    ren.vert2 = iv;
  }
}

int handle_PAPT()
{
  char id[DB_ID_DIM + 1] = {};
  std::memcpy(id, net_papt.apt_ID, DB_ID_DIM);
  int apt = -1;
  // An identifier no airport has is refused rather than restarting the flight
  // at the airport chosen before.
  if (!get_index_from_id(id, 1, &apt, static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon)))
    return 0;
  if (apt < 0 || apt >= static_cast<int>(vec_apt.size())) return 0;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt)];
  const int type = net_papt.type_start;
  if (type < 600 || type > 603) return 0;
  const int n = type == 600 ? static_cast<int>(a.sta.size()) : static_cast<int>(a.rwy.size());
  if (net_papt.lcl_rwy_ram < 0 || net_papt.lcl_rwy_ram >= n || a.rwy.empty()) return 0;
  if (net_papt.backwards != 0 && net_papt.backwards != 1) return 0;
  msc.loc_apt_wrl = apt;
  msc.lcl_rwy_ram = net_papt.lcl_rwy_ram;
  msc.backwards = net_papt.backwards;
  if (mnw.top_win != 0)
    MACIBM_startwind(0, "So we initflt to window 0 as needed for flying, not init with a subwindow up, which would set "
                        "our background and stuff up for the in-cockpit view with a sub-window still in place!");
  check_for_shift(a.rwy[0].lat, a.rwy[0].lon);
  init_flt_0(608, type);
  return 1;
}

void handle_SOUN()
{
  const char* end = static_cast<const char*>(std::memchr(net_soun.path, 0, NET_LONG_PATH_DIM));
  if (end == nullptr) return;
  const std::string path(net_soun.path, static_cast<size_t>(end - net_soun.path));
  if (!net_peer_path_ok(path, 0)) return;
  if (mnw.track_net) xer << "OK we have received a request to play the following sound: " << path << "\n";
  int k = -1;
  for (int i = 0; i < 100 && k < 0; ++i)
    if (!sound_string[i].empty() && sound_string[i] == path) {
      k = i;
      if (mnw.track_net) xer << "OK the index that already holds this sound is: " << k << "\n";
    }
  for (int i = 0; i < 100 && k < 0; ++i)
    if (sound_string[i].empty()) {
      k = i;
      sound_string[k] = path;
      SOUND_fill_buffer(NET_SOUND_SLOT_0 + k, "", path);
      if (mnw.track_net) xer << "OK we will load this sound: " << path << " into index: " << k << "\n";
    }
  if (k < 0) return;
  if (mnw.track_net) xer << "OK playing net sound #" << k << "\n\n";
  SOUND_play_buffer(NET_SOUND_SLOT_0 + k, 1.0f, 1.0f);
}

void handle_STAT(int seltype_from)
{
  const stat_struct& s = net_stat;
  const unsigned char* b = s.stat_chr_dat;
  if (b[0] > 1 || b[1] > 10 || b[2] > 127 || b[3] > 5 || b[4] > 5) return;
  // A record whose numbers are not numbers would spread through the weather.
  const float* fl = s.tops_h_MSL;
  for (int k = 0; k < 14; ++k)
    if (!std::isfinite(fl[k])) return;
  const bool mp = seltype_from >= 0 && seltype_from <= 8;
  const bool take_all = !mp;
  const bool weather = !(mp && mnw.top_win == 4);
  const bool time = !(mp && mnw.top_win == 5);
  if (take_all) {
    mnw.paused = b[0];
    // A count of 0 would leave even the user's aircraft unsimulated.
    if (b[1] >= 1) stg.numacf = b[1];
  }
  if (weather) {
    atm.weather_seed = b[2];
    atm.cld_type[0] = b[3];
    atm.cld_type[1] = b[4];
    for (int l = 0; l < 3; ++l) {
      atm.set_wind_dir_mag[l] = ratio(b[5 + l], 360.0f);
      atm.set_wind_spd_kts[l] = ratio(b[8 + l], 200.0f);
      atm.set_shear_dir[l] = ratio(b[11 + l], 180.0f);
      atm.set_shear_spd_kts[l] = ratio(b[14 + l], 50.0f);
      atm.set_turb_inc[l] = ratio(b[17 + l], 9.0f);
    }
  }
  if (time) {
    mnw.zulu_time = ratio(b[20], 24.0f * 3600.0f);
    mnw.locl_date_jan1 = static_cast<int>(ratio(b[21], 365.0f));
  }
  if (take_all) atm.vis_rep = ratio(b[22], max_vis_ter_mtrs[env.planet == 1 ? 1 : 0]);
  if (weather) {
    atm.rain_set = ratio(b[23], 1.0f);
    atm.tstm_set = ratio(b[24], 1.0f);
    con.sl_T_cel = centred(b[25], 15.0f, 50.0f);
    con.sl_P_pas = centred(b[26], 101325.0f, 3000.0f);
    atm.wave_height = ratio(b[27], 20.0f);
    atm.wave_dir = static_cast<float>(static_cast<int>(ratio(b[28], 360.0f)));
  }
  if (take_all) {
    flt[0].cgz_ref_to_default = centred(b[29], 0.0f, veh[0].average_MAC_acf);
    // Each byte is read from its highest failure down by subtraction: for
    // bytes 0..20 the plain bit test; in byte 21 (failures 168 and 169 and
    // six unused bits) a value above 3 sets both.
    for (int j = FAIL_CHR_DIM - 1; j >= 0; --j) {
      int v = s.fail_chr_dat[j];
      for (int i = std::min(NET_FAILURES - 1, 8 * j + 7); i >= 8 * j; --i) {
        const int w = 1 << (i % 8);
        const bool failed = v >= w;
        if (failed) v -= w;
        flt[0].fail_stat[i] = failed ? FLT_FAIL_FAILED : 0;
      }
    }
  }
  if (weather) {
    for (int l = 0; l < 2; ++l) {
      atm.tops_h_MSL[l] = std::clamp(s.tops_h_MSL[l], 0.0f, CLOUD_HEIGHT_MAX);
      atm.base_h_MSL[l] = std::clamp(s.base_h_MSL[l], 0.0f, CLOUD_HEIGHT_MAX);
    }
    for (int l = 0; l < 3; ++l) atm.set_wind_alt_mtrs[l] = std::clamp(s.wind_h_MSL[l], 0.0f, CLOUD_HEIGHT_MAX);
  }
  if (take_all) {
    // Loads within what the aircraft holds: a tank's share of the fuel
    // capacity, the maximum take-off mass, the jettisonable load.
    const veh_struct& v = veh[0];
    const auto up_to = [](float m, float most) { return std::clamp(m, 0.0f, std::max(most, 0.0f)); };
    for (int t = 0; t < 3; ++t) flt[0].m_fuel[t] = up_to(s.m_payloads[t], v.m_fuel_tot * v.tank_rat[t]);
    flt[0].m_fixed = up_to(s.m_payloads[3], v.m_max);
    flt[0].m_jettison = up_to(s.m_payloads[4], v.m_jettison);
  }
  if (weather) {
    ren.cld_buc00_origin_x = cloud_origin(s.cld_buc00_origin_x, ren.all_bucs_dx, env.lo_x, env.hi_x);
    ren.cld_buc00_origin_z = cloud_origin(s.cld_buc00_origin_z, ren.all_bucs_dz, env.lo_z, env.hi_z);
  }
}
