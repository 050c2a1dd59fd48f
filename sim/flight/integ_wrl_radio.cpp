// What the NAV, ADF and DME receivers of the user's aircraft receive each
// frame: marker beacons, the nearest station on each tuned frequency, course
// and glide-path deviations, bearings and the DME read-outs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_records.h"
#include "integ_wrl_local.h"
#include "p_utils_power.h"

namespace {

constexpr int marker_frq = 0;
constexpr int NAV_NDB = 2, NAV_VOR = 3, NAV_ILS = 4, NAV_LOC = 5, NAV_GS = 6, NAV_OM = 7, NAV_MM = 8, NAV_IM = 9;
constexpr int NAV_DME = 12;
constexpr int SND_GLIDE_SLOPE = 49;  // "glid.wav"
constexpr float RAD = 3.14159265f / 180.0f;

float sqr_minrange_locvor[6], sqr_minrange_slo[6], sqr_minrange_dme[6], sqr_minrange_adf[6];
int got_any_course[6];
float o_dme_dist[6];
int in_the_pipe = 0;

bool failed(int slot) { return flt[0].fail_stat[slot] == WRL_FAILED; }

bool avionics_powered() { return stg.avionics && tot_volt_avail() > 0.1f; }

void copy_id(int w, const vec_nav_struct& n)
{
  std::memcpy(nav.nav_id[w], n.nav_id, 5);
  nav.nav_id[w][5] = 0;
}

// The nearest-station rule: within range and not more than 0.2 deg^2 farther
// than the best so far, so the last of near-equals in the map's order wins.
bool nearer(float* m, const vec_nav_struct& n)
{
  const float dlat = static_cast<float>(flt[0].dob_lat) - n.lat, dlon = static_cast<float>(flt[0].dob_lon) - n.lon;
  const float d2 = dlat * dlat + dlon * dlon;
  if (!(d2 < n.sqr_range_deg && d2 < *m + 0.2f)) return false;
  *m = d2;
  return true;
}

bool within_5_deg(const vec_nav_struct& n)
{
  return std::fabs(flt[0].dob_lat - n.lat) <= 5.0 && std::fabs(flt[0].dob_lon - n.lon) <= 5.0;
}

template <class F>
void for_each_candidate(int w, F&& f)
{
  const auto range = nav_hash.equal_range(nav.Nfreq[w]);
  for (auto it = range.first; it != range.second; ++it) {
    const int k = it->second;
    if (k < 0 || k >= static_cast<int>(vec_nav.size())) continue;
    const vec_nav_struct& n = vec_nav[k];
    if (!within_5_deg(n)) continue;
    f(n);
  }
}

void local_of(const vec_nav_struct& n, float* x, float* y, float* z)
{
  double dx, dy, dz;
  xdob_xyz_with_latlonel(&dx, &dy, &dz, n.lat, n.lon, n.h);
  *x = static_cast<float>(dx);
  *y = static_cast<float>(dy);
  *z = static_cast<float>(dz);
}

void glide_slope_warning(int w, float e, float ve)
{
  const auto& f = flt[0];
  if (!(nav.nav_type[w] == NAV_ILS && nav.HSIsel == w && (veh[0].warn1_EQ || veh[0].warn2_EQ) && stg.warn_bb)) return;
  const int g = std::clamp(nav.otto_dg_vac_ele, 0, 1);
  const float hd = std::fabs(fltwrap(f.psi_ind_mag[g] - nav.act_crs_mag[w], -180.0f, 180.0f));
  const float loc_nm = std::hypot(nav.X_nav[w] - f.dob_x, nav.Z_nav[w] - f.dob_z) * con.mtrstonm;
  if (std::fabs(e) < 2.5f && std::fabs(ve) < 2.5f && hd < 10.0f && f.vvi_ind_fpm < -100.0f && loc_nm < 10.0f)
    in_the_pipe = 1;
  if (f.vvi_ind_fpm > 1000.0f || f.onground_any || hd > 45.0f) in_the_pipe = 0;
  const float agl_ft = f.y_agl_mtr * con.mtrstoft;
  if (in_the_pipe && agl_ft > 50.0f && agl_ft < 1000.0f && ve < -1.0f && mnw.puff05)
    wrl_sound.play(SND_GLIDE_SLOPE, 1.0f, 1.0f);
}

void deviations(int w)
{
  const auto& f = flt[0];
  float h = 0, v = 0, ve = 0, e = 0;
  const int t = nav.nav_type[w];
  if (avionics_powered() && (t == NAV_VOR || t == NAV_ILS || t == NAV_LOC)) {
    const double dx = nav.X_nav[w] - f.dob_x, dz = nav.Z_nav[w] - f.dob_z;
    e = fltwrap(static_cast<float>(std::atan2(dx, -dz)) / RAD + env.mag_var - nav.sel_crs_mag[w], -180.0f, 180.0f);
    if (e >= -90.0f && e <= 90.0f) {
      if (t == NAV_ILS) {
        const double gh = std::hypot(nav.X_gls[w] - f.dob_x, nav.Z_gls[w] - f.dob_z);
        ve = static_cast<float>(std::atan2(f.dob_ele - nav.h_gs[w], gh)) / RAD - nav.slope[w];
      }
      nav.ntf[w] = 1;
    } else {
      nav.ntf[w] = t == NAV_VOR ? 2 : 1;
      e = -fltwrap(e + 180.0f, -180.0f, 180.0f);
    }
    if (t == NAV_VOR) {
      h = std::clamp(e / 5.0f * 2.5f, -2.5f, 2.5f);
    } else {
      h = std::clamp(e / 3.0f * 2.5f, -2.5f, 2.5f);
      v = std::clamp(ve / 0.7f * 2.5f, -2.5f, 2.5f);
    }
    glide_slope_warning(w, e, ve);
  }
  const float k = mnw.prd_FM;
  nav.hdef_dots[w] = (1.0f - k) * nav.hdef_dots[w] + h * k;
  nav.vdef_dots[w] = (1.0f - k) * nav.vdef_dots[w] + v * k;
}

// Marker beacons by one-degree cell, so the per-frame test looks at the few
// near the aircraft instead of every marker of the world. Built from the
// markers filed under marker_frq and rebuilt when the database changes: at
// once when its size or storage changes or a marker near the aircraft is no
// longer where it was filed, and otherwise within a second, as each frame
// checks the next MARKER_CHECKS filed markers against the database.
constexpr int GRID_ROWS = 180, GRID_COLS = 360;
constexpr float OM_HALF = 0.008f;
constexpr int MARKER_CHECKS = 256;

struct marker_index {
  const vec_nav_struct* data = nullptr;
  size_t nav_size = 0, hash_size = 0;
  std::vector<int> start;  // GRID_ROWS * GRID_COLS + 1 offsets into index
  std::vector<int> index;  // vec_nav indexes, cell by cell
  std::vector<float> lat, lon;  // where each was filed, to notice changes
  size_t cursor = 0;            // next filed marker to check
} mk;

int cell_row(float lat) { return std::clamp(static_cast<int>(std::floor(lat + 90.0f)), 0, GRID_ROWS - 1); }
int cell_col(float lon) { return std::clamp(static_cast<int>(std::floor(lon + 180.0f)), 0, GRID_COLS - 1); }

void build_marker_index()
{
  mk.data = vec_nav.data();
  mk.nav_size = vec_nav.size();
  mk.hash_size = nav_hash.size();
  mk.cursor = 0;
  std::vector<int> count(GRID_ROWS * GRID_COLS + 1, 0);
  std::vector<int> ids;
  const auto range = nav_hash.equal_range(marker_frq);
  for (auto it = range.first; it != range.second; ++it) {
    const int k = it->second;
    if (k < 0 || k >= static_cast<int>(vec_nav.size())) continue;
    ids.push_back(k);
    count[cell_row(vec_nav[k].lat) * GRID_COLS + cell_col(vec_nav[k].lon) + 1]++;
  }
  for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
  mk.start = count;
  mk.index.assign(ids.size(), 0);
  mk.lat.assign(vec_nav.size(), 0);
  mk.lon.assign(vec_nav.size(), 0);
  std::vector<int> fill(count.begin(), count.end() - 1);
  for (int k : ids) {
    mk.index[fill[cell_row(vec_nav[k].lat) * GRID_COLS + cell_col(vec_nav[k].lon)]++] = k;
    mk.lat[k] = vec_nav[k].lat;
    mk.lon[k] = vec_nav[k].lon;
  }
}

bool marker_index_stale()
{
  if (mk.start.empty() || mk.data != vec_nav.data() || mk.nav_size != vec_nav.size() || mk.hash_size != nav_hash.size())
    return true;
  for (int n = 0; n < MARKER_CHECKS && !mk.index.empty(); ++n) {
    if (mk.cursor >= mk.index.size()) mk.cursor = 0;
    const int i = mk.index[mk.cursor++];
    const int t = vec_nav[i].type;
    if (vec_nav[i].lat != mk.lat[i] || vec_nav[i].lon != mk.lon[i] || t < NAV_OM || t > NAV_IM) return true;
  }
  return false;
}

void marker_index_current()
{
  if (marker_index_stale()) build_marker_index();
}

// Sets the three flags from the markers near the aircraft; false when a filed
// marker is no longer where the index put it.
bool scan_markers()
{
  nav.ovr_OM = nav.ovr_MM = nav.ovr_IM = 0;
  const float lat = static_cast<float>(flt[0].dob_lat), lon = static_cast<float>(flt[0].dob_lon);
  // The widest beacon square (the outer marker's 0.008 degrees) decides which
  // one-degree cells can hold a marker the aircraft is over.
  const int r0 = cell_row(lat - OM_HALF), r1 = cell_row(lat + OM_HALF);
  const int c0 = cell_col(lon - OM_HALF), c1 = cell_col(lon + OM_HALF);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const int cell = r * GRID_COLS + c;
      for (int k = mk.start[cell]; k < mk.start[cell + 1]; ++k) {
        const int i = mk.index[k];
        const vec_nav_struct& n = vec_nav[i];
        if (n.lat != mk.lat[i] || n.lon != mk.lon[i]) return false;
        if (!n.inreg) continue;
        const float dlat = std::fabs(lat - n.lat), dlon = std::fabs(lon - n.lon);
        if (n.type == NAV_OM && dlat < OM_HALF && dlon < OM_HALF) nav.ovr_OM = 1;
        if (n.type == NAV_MM && dlat < 0.004f && dlon < 0.004f) nav.ovr_MM = 1;
        if (n.type == NAV_IM && dlat < 0.002f && dlon < 0.002f) nav.ovr_IM = 1;
      }
    }
  return true;
}

}  // namespace

void WRL_markers()
{
  nav.ovr_OM = nav.ovr_MM = nav.ovr_IM = 0;
  if (flt[0].onground_any) return;
  marker_index_current();
  if (!scan_markers()) {
    // A marker moved since the index was built: the database was replaced.
    build_marker_index();
    scan_markers();
  }
}

void WRL_reset_receivers()
{
  for (int w = 0; w < 6; ++w) {
    nav.nav_type[w] = nav.ntf[w] = nav.has_dme[w] = 0;
    nav.dme_offset[w] = 0;
    sqr_minrange_locvor[w] = sqr_minrange_slo[w] = sqr_minrange_dme[w] = sqr_minrange_adf[w] = 999.0f;
    got_any_course[w] = 0;
  }
}

void handle_nav(int w)
{
  const auto& f = flt[0];
  for_each_candidate(w, [&](const vec_nav_struct& n) {
    float px, py, pz;
    local_of(n, &px, &py, &pz);
    if (nearer(&sqr_minrange_locvor[w], n) &&
        (n.type == NAV_VOR || ((n.type == NAV_ILS || n.type == NAV_LOC) && !failed(WFAIL_LOC)))) {
      const float c = z_north_os(n.lat, n.lon) + n.psi_true;
      bool accept = true;
      if (n.type == NAV_VOR) {
        nav.sel_crs_mag[w] = nav.OBS_mag[w] + c + env.mag_var;
      } else {
        accept = !got_any_course[w] || std::fabs(fltwrap(f.psi - c, -180.0f, 180.0f)) < 90.0f;
        if (accept) {
          got_any_course[w] = 1;
          nav.sel_crs_mag[w] = c + env.mag_var;
        }
      }
      if (accept) {
        nav.nav_type[w] = n.type;
        nav.X_nav[w] = px;
        nav.Y_nav[w] = py;
        nav.Z_nav[w] = pz;
        copy_id(w, n);
      }
      stl.nav_name[w] = n.nav_name;
    }
    if (!failed(WFAIL_LOC) && !failed(WFAIL_GS) && n.type == NAV_GS) {
      const int k = wrl_round(n.psi_true);
      const float course = static_cast<float>(k - 1000 * (k / 1000));
      const float angle = static_cast<float>(k / 1000) * 0.01f;
      const float b = fltwrap(static_cast<float>(std::atan2(px - f.dob_x, f.dob_z - pz)) / RAD - course, -180.0f, 180.0f);
      if (b >= -90.0f && b <= 90.0f && nearer(&sqr_minrange_slo[w], n)) {
        nav.nav_type[w] = NAV_ILS;
        nav.X_gls[w] = px;
        nav.Y_gls[w] = py;
        nav.Z_gls[w] = pz;
        nav.h_gs[w] = n.h;
        nav.slope[w] = angle;
      }
    }
    if (!failed(WFAIL_DME) && n.type == NAV_DME && nearer(&sqr_minrange_dme[w], n)) {
      if (nav.nav_type[w] == 0) nav.nav_type[w] = NAV_DME;
      nav.has_dme[w] = 1;
      nav.X_dme[w] = px;
      nav.Y_dme[w] = py;
      nav.Z_dme[w] = pz;
      nav.dme_offset[w] = n.psi_true;
      copy_id(w, n);
    }
  });
  if ((w == 0 || w == 1) && !net.getting_nav_NC) deviations(w);
}

void handle_adf(int w)
{
  for_each_candidate(w, [&](const vec_nav_struct& n) {
    if (!nearer(&sqr_minrange_adf[w], n)) return;
    nav.nav_type[w] = NAV_NDB;
    nav.ntf[w] = 1;
    copy_id(w, n);
    local_of(n, &nav.X_nav[w], &nav.Y_nav[w], &nav.Z_nav[w]);
  });
}

void WRL_bearings()
{
  if (!avionics_powered()) return;
  const auto& f = flt[0];
  auto from_net = [](int i) {
    if (i <= 1) return net.getting_nav_NC != 0;
    if (i <= 3) return net.getting_nav_ADF != 0;
    return net.getting_nav_GPS != 0;
  };
  for (int i = 0; i <= 4; ++i) {
    if (!nav.ntf[i] || from_net(i)) continue;
    const double dx = nav.X_nav[i] - f.dob_x, dz = f.dob_z - nav.Z_nav[i];
    nav.act_crs_mag[i] = fltwrap(static_cast<float>(std::atan2(dx, dz)) / RAD + env.mag_var, 0.0f, 360.0f);
    nav.rel_crs[i] = fltwrap(nav.act_crs_mag[i] - f.psi - env.mag_var, -180.0f, 180.0f);
  }
  if (net.getting_nav_ADF) return;
  for (int i = 2; i <= 3; ++i) {
    const float r = nav.rel_crs[i] * RAD;
    nav.rel_crs[i] = fltwrap(std::atan2(f.cos_phi * std::sin(r), f.cos_the * std::cos(r)) / RAD, -180.0f, 180.0f);
  }
}

void WRL_dme_readouts()
{
  const auto& f = flt[0];
  const float k = mnw.prd_FM;
  for (int i = 0; i < 6; ++i) {
    if (i == 4 || !nav.has_dme[i]) continue;
    const double D = std::sqrt(std::pow(nav.X_dme[i] - f.dob_x, 2) + std::pow(nav.Y_dme[i] - f.dob_y, 2) +
                               std::pow(nav.Z_dme[i] - f.dob_z, 2));
    nav.dme_dist_nm[i] =
        std::clamp((1.0f - k) * o_dme_dist[i] + (con.mtrstonm * static_cast<float>(D) - nav.dme_offset[i]) * k, 0.0f, 999.0f);
    const float speed = k > 0 ? std::fabs(nav.dme_dist_nm[i] - o_dme_dist[i]) / k * 3600.0f : 0.0f;
    nav.dme_speed[i] = std::clamp(speed, 0.0f, 999.0f);
    nav.dme_time[i] = std::clamp(nav.dme_dist_nm[i] / std::clamp(nav.dme_speed[i], 1.0f, 99999.9f) * 60.0f, 0.0f, 999.0f);
    o_dme_dist[i] = nav.dme_dist_nm[i];
  }
}

void WRL_restart_radio()
{
  mk = marker_index{};
  std::fill(std::begin(o_dme_dist), std::end(o_dme_dist), 0.0f);
  in_the_pipe = 0;
}
