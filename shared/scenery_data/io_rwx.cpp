// Reading the weather-report file. Lines are read whole, whatever their
// length and wherever the file's blocks end; a last line without a line end
// counts too.
#include "io_rwx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS.h"
#include "plat_rand.h"

namespace {

constexpr int k_max_groups = 40;

struct station_choice {
  float min_sqr_dis = 100000.0f;
  int apt_used = -1;
  float h_report = 0.0f;
  std::string wxr_str;
};

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Tests one report line against the best station so far.
void consider_line(std::string_view line, float lat_des, float lon_des, station_choice* best)
{
  if (line.size() <= 10) return;
  const size_t at = (starts_with(line, "METAR") || starts_with(line, "SPECI")) ? 6 : 0;
  // Only four-character identifiers are read.
  if (at + 4 >= line.size() || line[at] == ' ' || line[at + 4] != ' ') return;
  char id[DB_ID_DIM] = {};
  for (int k = 0; k < 4; ++k) id[k] = line[at + k];
  const auto it = apt_hash.find(apt_hash_key(id));
  if (it == apt_hash.end()) return;
  const int apt = it->second;
  if (apt < 0 || apt >= static_cast<int>(vec_apt.size()) || vec_apt[apt].rwy.empty()) return;
  const vec_rwy_struct& r = vec_apt[apt].rwy[0];
  const float d_lat = lat_des - r.lat;
  float d_lon = lon_des - r.lon;
  // Stations across the 180th meridian are as near as they are.
  if (d_lon > 180.0f) d_lon -= 360.0f;
  if (d_lon < -180.0f) d_lon += 360.0f;
  if (!(std::fabs(d_lat) < 1.0f && std::fabs(d_lon) < 1.0f)) return;
  const float sqr = d_lat * d_lat + d_lon * d_lon;
  // A file of the hour's reports holds a station once for each report it
  // sent, oldest first: its last line is its present weather.
  if (sqr < best->min_sqr_dis || apt == best->apt_used) {
    best->min_sqr_dis = sqr;
    best->apt_used = apt;
    best->h_report = vec_apt[apt].h;
    best->wxr_str.assign(line);
  }
}

bool all_int_chars(std::string_view g)
{
  if (g.empty()) return false;
  for (char ch : g) {
    if (!((ch >= '0' && ch <= '9') || ch == '+' || ch == '-')) return false;
  }
  return true;
}

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Digit value of the group's character i: 0 beyond the group.
int dig(std::string_view g, size_t i) { return i < g.size() ? chr_to_int(g[i]) : 0; }
char at(std::string_view g, size_t i) { return i < g.size() ? g[i] : '\0'; }

// Up to three digits from i on, each further one taken unless it is one of
// the stop letters or the group ends.
int digits_until(std::string_view g, size_t i, std::string_view stops)
{
  int v = dig(g, i);
  for (size_t k = i + 1; k < i + 3; ++k) {
    if (k >= g.size() || stops.find(g[k]) != std::string_view::npos) break;
    v = 10 * v + chr_to_int(g[k]);
  }
  return v;
}

struct weather_code {
  const char* code;
  int kind, level;
};
const weather_code k_weather[] = {{"DZ", 1, 1}, {"RA", 1, 3}, {"SG", 1, 2}, {"SN", 1, 3},
                                  {"GS", 2, 2}, {"GR", 2, 3}, {"SQ", 2, 3}, {"TS", 2, 3}};

// Day, hour and minute of the report, "ddhhmmZ"; a group past the day's
// hours or the hour's minutes is damaged and gives no time.
bool report_time_shape(std::string_view g)
{
  if (g.size() != 7 || g[6] != 'Z') return false;
  for (size_t i = 0; i < 6; ++i)
    if (!is_digit(g[i])) return false;
  const int day = 10 * dig(g, 0) + dig(g, 1), hour = 10 * dig(g, 2) + dig(g, 3), minute = 10 * dig(g, 4) + dig(g, 5);
  return day >= 1 && day <= 31 && hour <= 23 && minute <= 59;
}

bool temperature_shape(std::string_view g, float* t, float* d)
{
  auto D = [&](size_t i) { return i < g.size() && is_digit(g[i]); };
  auto V = [&](size_t i) { return static_cast<float>(10 * (g[i] - '0') + (g[i + 1] - '0')); };
  const size_t n = g.size();
  if (n == 5 && D(0) && D(1) && g[2] == '/' && D(3) && D(4)) return *t = V(0), *d = V(3), true;
  if (n == 6 && D(0) && D(1) && g[2] == '/' && g[3] == 'M' && D(4) && D(5)) return *t = V(0), *d = -V(4), true;
  if (n == 6 && g[0] == 'M' && D(1) && D(2) && g[3] == '/' && D(4) && D(5)) return *t = -V(1), *d = V(4), true;
  if (n == 7 && g[0] == 'M' && D(1) && D(2) && g[3] == '/' && g[4] == 'M' && D(5) && D(6)) {
    return *t = -V(1), *d = -V(5), true;
  }
  return false;
}

}  // namespace

void RWX_read_report(const char* line, float h_report, float* z_time, int cld_type[2], float cld_base[2],
                     float cld_tops[2], float* vis, int* obs_vis, int* obs_den, float* temp_SL, float* dewp_SL,
                     float* wnd_dir_mag, float* wnd_spd_kts, float* wnd_gus, float* baro_inhg)
{
  // Groups are the runs of non-blank characters; a report is read to its
  // 40th group at most.
  std::vector<std::string_view> groups;
  const std::string_view text(line);
  for (size_t i = 0; i < text.size() && static_cast<int>(groups.size()) < k_max_groups;) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const size_t from = i;
    while (i < text.size() && text[i] != ' ') ++i;
    groups.push_back(text.substr(from, i - from));
  }

  const float no_cloud = 10000.0f * con.fttomtrs;
  for (int k = 0; k < 2; ++k) {
    cld_type[k] = 0;
    cld_base[k] = no_cloud;
    cld_tops[k] = no_cloud;
  }
  *obs_vis = 0;
  *obs_den = 0;
  int wnd_seg = -999, vis_seg = -999, cld_lay = 0;

  for (int seg = 0; seg < static_cast<int>(groups.size()); ++seg) {
    const std::string_view g = groups[seg];
    const size_t n = g.size();
    if (g == "RMK") break;
    if (report_time_shape(g))
      *z_time = static_cast<float>((10 * dig(g, 2) + dig(g, 3)) * 3600 + (10 * dig(g, 4) + dig(g, 5)) * 60);
    const bool shear = n >= 6 && g[0] == 'W' && g[1] == 'S' && g[5] == '/';
    // A wind-shear group also ends in KT; it carries no mean wind.
    if (!shear && n != 8 && n >= 2 && g.substr(n - 2) == "KT") {
      if (starts_with(g, "VRB")) *wnd_dir_mag = static_cast<float>(crt_rand()) * 360.0f / 32767.0f;
      else *wnd_dir_mag = static_cast<float>(100 * dig(g, 0) + 10 * dig(g, 1) + dig(g, 2));
      *wnd_spd_kts = static_cast<float>(digits_until(g, 3, "GKT"));
      *wnd_gus = 0.0f;
      for (size_t i = 0; i < n; ++i) {
        if (g[i] == 'G') *wnd_gus = static_cast<float>(digits_until(g, i + 1, "KT")) - *wnd_spd_kts;
      }
      wnd_seg = seg;
    }
    if (shear) {
      *wnd_gus = static_cast<float>(digits_until(g, 9, "KT")) - *wnd_spd_kts;
      wnd_seg = seg;
    }
    if (n >= 2 && g.substr(n - 2) == "SM") {
      float v = n >= 3 ? static_cast<float>(dig(g, n - 3)) : 0.0f;
      if (n > 3) v += 10.0f * static_cast<float>(dig(g, n - 4));
      bool ok = true;
      if (at(g, 1) == '/') {
        // A fraction of a mile; a zero denominator gives no visibility.
        ok = dig(g, 2) != 0;
        if (ok) v = static_cast<float>(dig(g, 0)) / static_cast<float>(dig(g, 2));
      }
      if (ok) {
        *vis = v * con.sm_to_nm * con.nmtomtrs;
        vis_seg = seg;
      }
    }
    if (g == "9999") {
      *vis = 15.0f * con.nmtomtrs;
      vis_seg = seg;
    }
    if (seg == wnd_seg + 1 && n <= 4 && all_int_chars(g)) {
      int v = 0;
      for (char ch : g) v = 10 * v + chr_to_int(ch);
      *vis = static_cast<float>(v);
      vis_seg = seg;
    }
    for (const weather_code& w : k_weather) {
      bool counts = g == w.code;
      if (!counts && seg == vis_seg + 1) counts = g.find(w.code) != std::string_view::npos;
      if (counts) {
        // "-" light and "+" heavy say the intensity where the group gives one.
        const int level = g[0] == '-' ? 1 : g[0] == '+' ? 3 : w.level;
        *obs_vis = std::max(*obs_vis, w.kind);
        *obs_den = std::max(*obs_den, level);
      }
    }
    if (cld_lay < 2 && n == 6) {
      const std::string_view cover = g.substr(0, 3);
      const int type = cover == "FEW" || cover == "SCT" ? 3 : cover == "BKN" ? 4 : cover == "OVC" ? 5 : 0;
      if (type) {
        const int k = cld_lay;
        cld_type[k] = type;
        const float height = static_cast<float>(10000 * dig(g, 3) + 1000 * dig(g, 4) + 100 * dig(g, 5)) * con.fttomtrs;
#if defined(ZN_PROG_RADEDEZ)
        // The briefing gives bases above the station.
        cld_base[k] = std::min(cld_base[k], height);
        cld_tops[k] = std::max(cld_tops[k], cld_base[k] + 152.04f * con.mtrstoft);
#else
        cld_base[k] = std::min(cld_base[k], h_report + height);
        cld_tops[k] = std::max(cld_tops[k], cld_base[k] + 914.4f * con.mtrstoft);
#endif
        cld_lay = k + 1;
      }
    }
    if (n == 5 && g[0] == 'A' && all_int_chars(g.substr(1))) {
      *baro_inhg = 10.0f * dig(g, 1) + dig(g, 2) + 0.1f * dig(g, 3) + 0.01f * dig(g, 4);
    }
    if (n == 5 && g[0] == 'Q' && all_int_chars(g.substr(1))) {
      *baro_inhg = static_cast<float>(1000 * dig(g, 1) + 100 * dig(g, 2) + 10 * dig(g, 3) + dig(g, 4)) * con.milto_hg;
    }
    float t, d;
    if (temperature_shape(g, &t, &d)) {
#if defined(ZN_PROG_RADEDEZ)
      *temp_SL = t;
#else
      // 2 deg C per 1000 ft of the station's elevation.
      *temp_SL = t + h_report * con.mtrstoft * 0.001f * 2.0f;
#endif
      *dewp_SL = d;
    }
  }
  (void)h_report;
}

int get_METAR(float lat_des, float lon_des, float* z_time, int cld_type[2], float cld_base[2], float cld_tops[2],
              float* vis, int* obs_vis, int* obs_den, float* temp_SL, float* dewp_SL, float* wnd_dir_mag,
              float* wnd_spd_kts, float* wnd_gus, float* baro_inhg)
{
  const std::string path = native_path(app_path + RWX_FILE_NAME);
  if (path.empty()) return -1;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;

  station_choice best;
  std::string line;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    for (size_t i = 0; i < got; ++i) {
      const char ch = buffer[i];
      if (ch == '\r' || ch == '\n') {
        consider_line(line, lat_des, lon_des, &best);
        line.clear();
      } else {
        line.push_back(ch);
      }
    }
  }
  consider_line(line, lat_des, lon_des, &best);
  std::fclose(f);
  if (best.apt_used < 0) return -1;

  RWX_read_report(best.wxr_str.c_str(), best.h_report, z_time, cld_type, cld_base, cld_tops, vis, obs_vis, obs_den,
                  temp_SL, dewp_SL, wnd_dir_mag, wnd_spd_kts, wnd_gus, baro_inhg);
  return best.apt_used;
}
