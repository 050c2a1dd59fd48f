// The region's airport, navaid and fix lists, runway geometry records, the
// airport and navaid menus and the radio-busy factor.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_menus.h"
#include "INITNAV_region.h"
#include "SCN_AIRPORTS.h"
#include "SCN_VECTORS_lines.h"
#include "SURF_query.h"

namespace {

struct region_box {
  float lo_lat, hi_lat, lo_lon, hi_lon;
  // Both ends included. A longitude is taken on the turn of the globe that
  // starts at the west edge, so a region past 180 degrees finds -179.x.
  bool holds(float lat, float lon) const
  {
    if (!(lat >= lo_lat && lat <= hi_lat) || !std::isfinite(lon)) return false;
    const float turn_end = lo_lon + 360.0f;
    lon = fltwrap(lon, lo_lon, turn_end);
    if (lon == turn_end) lon = lo_lon;
    return lon <= hi_lon;
  }
};

void left_out(const std::string& what)
{
  xer << "Airport menu entry left out: " << what << "\n";
  xer.flush();
}

}  // namespace

void rway_to_cs(std::string c_input, std::string* c_output)
{
  // A label is text up to its first zero (a two-character runway number
  // leaves one in its third place).
  c_input.resize(std::strlen(c_input.c_str()));
  *c_output += !c_input.empty() && c_input[0] == 'H' ? "PAD " : "RWY ";
  if (!c_input.empty() && c_input.back() == 'x') c_input.back() = ' ';
  *c_output += c_input;
}

int MP_make_airports_and_menus(int)
{
  const int p = env.planet == 1;
  const region_box box{env.lat_sou, env.lat_sou + lat_secs[p], env.lon_wes, env.lon_wes + lon_secs[p]};

  for (vec_awy_struct& a : vec_awy) a.inreg = box.holds(a.lat[0], a.lon[0]) || box.holds(a.lat[1], a.lon[1]);
  for (vec_fix_struct& f : vec_fix) f.inreg = box.holds(f.lat, f.lon);
  for (vec_apt_struct& a : vec_apt) a.inreg = !a.rwy.empty() && box.holds(a.rwy[0].lat, a.rwy[0].lon);
  for (vec_nav_struct& n : vec_nav) n.inreg = box.holds(n.lat, n.lon);

  for (int n = 0; n < LCL_APT_MAX; ++n) {
    for (int m : {20 + n, 320 + n, 620 + n, 920 + n}) {
      stl.menu_name[m].clear();
      mnw.menu_prnt[m] = -1;
      mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999.0f;
      for (std::string& item : stl.item_name[m]) item.clear();
    }
    for (int m = 7; m <= 13; ++m) stl.item_name[m][n].clear();
  }

  apt_lcl_max = -1;
  msc.radio_busy_fac = 0.0f;
  vec_rwy_geo.clear();
  // The runways' surface and the nearest airport are found by the scene query
  // each frame, from the pavement built here; local indices start afresh.
  SURF_register(SCN_VECTORS_road_surface);
  SURF_register(SCN_AIRPORTS_surface);
  SURF_register(SCN_AIRPORTS_nearest_sweep);
  SCN_AIRPORTS_reset_sweep();
  // A region can hold more airports than the local lists: those nearest the
  // user's aircraft are kept (so the one it stands at is always there), in
  // database order. At the first load the aircraft is placed only after its
  // region stands: until then the region's middle, where its start lies,
  // stands in for it.
  std::vector<int> kept;
  for (int a = 0; a < static_cast<int>(vec_apt.size()); ++a)
    if (vec_apt[a].inreg) kept.push_back(a);
  if (kept.size() > static_cast<size_t>(LCL_APT_MAX)) {
    double ref_lat = flt[0].dob_lat, ref_lon = flt[0].dob_lon;
    if (!box.holds(static_cast<float>(ref_lat), static_cast<float>(ref_lon))) {
      ref_lat = 0.5 * (box.lo_lat + box.hi_lat);
      ref_lon = 0.5 * (box.lo_lon + box.hi_lon);
    }
    auto dist2 = [&](int a) {
      const vec_apt_struct& ap = vec_apt[a];
      const double lat = ap.rwy.empty() ? 0.0 : ap.rwy[0].lat, lon = ap.rwy.empty() ? 0.0 : ap.rwy[0].lon;
      const double dlat = lat - ref_lat, dlon = lon - ref_lon;
      return dlat * dlat + dlon * dlon;
    };
    std::nth_element(kept.begin(), kept.begin() + LCL_APT_MAX, kept.end(),
                     [&](int a, int b) { return dist2(a) < dist2(b); });
    kept.resize(LCL_APT_MAX);
    std::sort(kept.begin(), kept.end());
  }
  for (const int a : kept) {
    apt_wrl = a;
    vec_apt_struct& apt = vec_apt[apt_wrl];
    const int n = ++apt_lcl_max;
    apt_lcl_to_wrl[n] = apt_wrl;
    msc.radio_busy_fac += 1.0f;
    // One pavement per runway; the lights come only after every pavement of
    // the airport stands, so a light can be kept off the other runways.
    for (rwy_wrl = 0; rwy_wrl < static_cast<int>(apt.rwy.size()); ++rwy_wrl) {
      apt.rwy[rwy_wrl].geo_ind = static_cast<int>(vec_rwy_geo.size());
      set_up_runway_geo(apt_wrl, rwy_wrl, apt.rwy[rwy_wrl].geo_ind);
    }
    for (rwy_wrl = 0; rwy_wrl < static_cast<int>(apt.rwy.size()); ++rwy_wrl)
      set_up_runway_lit(apt_wrl, rwy_wrl, apt.rwy[rwy_wrl].geo_ind);
    const std::string name = apt.apt_name.substr(0, 25);
    for (int m : {8, 9, 10, 11, 7}) MACIBM_append_menu(m, n, m * MENU_CODE_STRIDE + n, name, 1);
  }
  apt_lcl_max = std::clamp(apt_lcl_max, -1, LCL_APT_MAX - 1);

  for (apt_lcl = 0; apt_lcl <= apt_lcl_max; ++apt_lcl) {
    const int n = apt_lcl;
    apt_wrl = apt_lcl_to_wrl[n];
    vec_apt_struct& apt = vec_apt[apt_wrl];
    MACIBM_create_menu(20 + n, 8 * MENU_CODE_STRIDE + n, "");
    MACIBM_create_menu(320 + n, 9 * MENU_CODE_STRIDE + n, "");
    MACIBM_create_menu(620 + n, 10 * MENU_CODE_STRIDE + n, "");
    MACIBM_create_menu(920 + n, 11 * MENU_CODE_STRIDE + n, "");
    for (int s = 0; s < static_cast<int>(apt.sta.size()); ++s) {
      const std::string& sta = apt.sta[s].sta_name;
      if (s >= ITEM_MAX) {
        left_out(std::string(apt.apt_id) + " start location " + std::to_string(s + 1) + " (more than 300)");
      } else if (static_cast<int>(sta.size()) >= MENU_TEXT_MAX) {
        left_out(std::string(apt.apt_id) + " start location name too long: " + sta);
      } else {
        MACIBM_append_menu(20 + n, s, (20 + n) * MENU_CODE_STRIDE + s, sta, 1);
      }
    }
    for (rwy_wrl = 0; rwy_wrl < static_cast<int>(apt.rwy.size()); ++rwy_wrl) {
      const vec_rwy_struct& r = apt.rwy[rwy_wrl];
      if (r.num_str[0] == 'x') continue;
      msc.radio_busy_fac += r.len;
      const int item = 2 * rwy_wrl;
      if (item + 1 >= ITEM_MAX) {
        left_out(std::string(apt.apt_id) + " runway " + std::to_string(rwy_wrl + 1) + " (more than 150)");
        continue;
      }
      std::string end1, end2, text1, text2;
      get_rway_strings(apt_wrl, rwy_wrl, &end1, &end2);
      rway_to_cs(end1, &text1);
      rway_to_cs(end2, &text2);
      if (static_cast<int>(std::max(text1.size(), text2.size())) >= MENU_TEXT_MAX) {
        left_out(std::string(apt.apt_id) + " runway label too long: " + text1);
        continue;
      }
      for (int m : {320 + n, 620 + n, 920 + n}) {
        MACIBM_append_menu(m, item, m * MENU_CODE_STRIDE + item, text1, 1);
        MACIBM_append_menu(m, item + 1, m * MENU_CODE_STRIDE + item + 1, text2, 1);
      }
    }
  }
  msc.radio_busy_fac = std::clamp(msc.radio_busy_fac / 200000.0f, 0.0f, 1.0f);

  vor_lcl_max = ndb_lcl_max = -1;
  for (nav_wrl = 0; nav_wrl < static_cast<int>(vec_nav.size()); ++nav_wrl) {
    const vec_nav_struct& nav_rec = vec_nav[nav_wrl];
    if (!nav_rec.inreg) continue;
    const std::string name = nav_rec.nav_name.substr(0, MENU_TEXT_MAX - 1);
    if (nav_rec.type == 3 && vor_lcl_max < LCL_APT_MAX - 1) {
      vor_lcl_to_wrl[++vor_lcl_max] = nav_wrl;
      MACIBM_append_menu(12, vor_lcl_max, 3600 + vor_lcl_max, name, 1);
    } else if (nav_rec.type == 2 && ndb_lcl_max < LCL_APT_MAX - 1) {
      ndb_lcl_to_wrl[++ndb_lcl_max] = nav_wrl;
      MACIBM_append_menu(13, ndb_lcl_max, 3900 + ndb_lcl_max, name, 1);
    }
  }

  fix_lcl_max = -1;
  for (nav_wrl = 0; nav_wrl < static_cast<int>(vec_fix.size()); ++nav_wrl)
    if (vec_fix[nav_wrl].inreg && fix_lcl_max < LCL_FIX_MAX - 1) fix_lcl_to_wrl[++fix_lcl_max] = nav_wrl;
  MP_lists_made.fetch_add(1, std::memory_order_relaxed);
  return 1;
}

std::atomic<unsigned> MP_lists_made{0};
