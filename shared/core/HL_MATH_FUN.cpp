#include "HL_MATH_FUN.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <string_view>

#include "DO_MAPS_digits.h"
#include "HL_ALERT.h"
#include "HL_NET.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS.h"
#include "hl_helpers.h"
#include "plat_clock.h"
#include "plat_rand.h"

// Bounds of a usable value for check_nan.
static const float min_val = -1.0e10f;
static const float max_val = 1.0e10f;

// profile_chart's marks.
static float tot_duration = 0.0f;     // time_sec at the previous frame total
static bool tot_started = false;      // a frame total has been written

int ret_xz_inreg(float x, float z)
{
  return env.lo_x <= x && x <= env.hi_x && env.lo_z <= z && z <= env.hi_z;
}

int ret_latlon_inreg(float lat, float lon)
{
  const float lat_hi = env.lat_sou + lat_secs_os[env.planet];
  const float lon_hi = env.lon_wes + lon_secs_os[env.planet];
  return env.lat_sou <= lat && lat <= lat_hi && env.lon_wes <= lon && lon <= lon_hi;
}

int check_nan(float val) { return !(val > min_val && val < max_val); }

double dobwrap(double x, double lo, double hi)
{
  const double w = hi - lo;
  if (!(w > 0.0) || !std::isfinite(w)) return x;
  if (!std::isfinite(x)) return lo;
  if (lo <= x && x <= hi) return x;
  // The distance past the end, in whole widths and what is left over. fmod
  // is exact, and x is taken round the width before it meets the end: x - hi
  // itself would lose the end to rounding when x is far off. A whole number
  // of widths past lands on that end, as the loop leaves it.
  auto past = [w](double from, double to) {
    const double m = std::fmod(std::fmod(to, w) - std::fmod(from, w), w);
    return m < 0.0 ? m + w : m;
  };
  if (x > hi) {
    const double m = past(hi, x);
    return m == 0.0 ? hi : lo + m;
  }
  const double m = past(x, lo);
  return m == 0.0 ? lo : hi - m;
}

// In double, then rounded: hi and lo are floats, so the rounding cannot
// carry the result past either end.
float fltwrap(float x, float lo, float hi) { return static_cast<float>(dobwrap(x, lo, hi)); }

float time_sec() { return static_cast<float>(PLAT_seconds()); }

void profile_chart(std::string loc, int is_last)
{
  if (mnw.top_win != 0) return;
  const int duration = del_time();

  const std::streamsize old_precision = xer.precision();
  const std::ios_base::fmtflags old_flags = xer.flags();
  xer.setf(std::ios::fixed, std::ios::floatfield);
  xer << loc << ' ' << std::setw(3) << std::setprecision(0) << duration * 0.1 << "   ";
  if (is_last) {
    const float t = time_sec();
    if (!tot_started) {
      tot_duration = t;
      tot_started = true;
    }
    const float frame_sec = t - tot_duration;
    tot_duration = t;
    xer << "TOT: " << std::setw(3) << std::setprecision(2) << frame_sec << " sec" << '\n';
  }
  xer.precision(old_precision);
  xer.flags(old_flags);
}

static float hold(float v, float lo, float hi)
{
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// The next random ratio 0..1 of the C runtime's sequence.
static float rand_ratio() { return static_cast<float>(crt_rand()) / 32767.0f; }

void assign_wind_tbl(float newpart)
{
  const float w = static_cast<float>(std::pow(static_cast<double>(atm.wind_tbl), 1.5));
  const float keep = 1.0f - newpart;
  for (int c = 0; c < WIND_LAYERS; ++c) {
    const float dir = atm.set_wind_dir_mag[0] + 90.0f * w * (2.0f * rand_ratio() - 1.0f);
    atm.set_wind_dir_mag[c] = hold(keep * atm.set_wind_dir_mag[c] + newpart * dir, 0.0f, 360.0f);
    const float shear_dir = 150.0f * w * rand_ratio();
    atm.set_shear_dir[c] = hold(keep * atm.set_shear_dir[c] + newpart * shear_dir, 0.0f, 180.0f);
    const float spd = 90.0f * w * rand_ratio();
    atm.set_wind_spd_kts[c] = hold(keep * atm.set_wind_spd_kts[c] + newpart * spd, 0.0f, 200.0f);
    const float shear_spd = 30.0f * w * rand_ratio();
    atm.set_shear_spd_kts[c] = hold(keep * atm.set_shear_spd_kts[c] + newpart * shear_spd, 0.0f, 50.0f);
    const float turb = 15.0f * w * rand_ratio();
    atm.set_turb_inc[c] = hold(keep * atm.set_turb_inc[c] + newpart * turb, 0.0f, 9.0f);
  }
}

int landuse_to_tex(int poly_landuse)
{
  if (poly_landuse >= 0 && poly_landuse < REN_LAND_CODES) return ren.tex_of_use[poly_landuse];
  return poly_landuse;
}

// One end's three-digit light code through the fixed cascade: hundreds give
// the glide slope, tens the runway lights, units the approach lights; a digit
// 0 leaves the kind at 1.
static void one_end_lgts(int r, int* gls, int* rwy, int* app)
{
  struct step {
    int amount;
    int* kind;
    int value;
  };
  const step steps[] = {{400, gls, 3}, {300, gls, 2}, {200, gls, 1}, {100, gls, 0}, {60, rwy, 5}, {50, rwy, 4},
                        {40, rwy, 3},  {30, rwy, 2},  {20, rwy, 1},  {10, rwy, 0},  {8, app, 7},  {7, app, 6},
                        {6, app, 5},   {5, app, 4},   {4, app, 3},   {3, app, 2},   {2, app, 1},  {1, app, 0}};
  *gls = 1;
  *rwy = 1;
  *app = 1;
  for (const step& s : steps) {
    if (r >= s.amount) {
      *s.kind = s.value;
      r -= s.amount;
    }
  }
}

void code_to_lgts(int* gls, int* rwy, int* app, int code)
{
  one_end_lgts(code / 1000, &gls[0], &rwy[0], &app[0]);
  one_end_lgts(code % 1000, &gls[1], &rwy[1], &app[1]);
}

int has_cus_scene() { return stl.custom_scene_path.empty() ? 0 : 1; }

void rel_abs_custom_file_path(int file_type, std::string* rel_path, std::string* abs_path, int rel_to_abs)
{
  std::string custom_dir;
  if (stl.custom_scene_path.empty()) {
    custom_dir = cus_path;
  } else if (file_type == FT_OBJ) {
    custom_dir = stl.custom_scene_path + "custom objects:";
  } else if (file_type == FT_IMG) {
    custom_dir = stl.custom_scene_path + "custom terrain textures:";
  } else {
    __MACIBM_alert(0, "Bad get_custom_file type!", "", "", "", ALERT_FATAL, "HL_MATH_FUN", 247);
    return;
  }

  if (rel_to_abs) {
    const char* ext = file_type == FT_OBJ ? ".obj" : file_type == FT_IMG ? ".bmp" : "";
    *abs_path = custom_dir + *rel_path + ext;
    return;
  }
  // The folder prefix is dropped by its length, not compared.
  std::string abs_path_no_ext = *abs_path;
  if (abs_path_no_ext.size() > 4) abs_path_no_ext.erase(abs_path_no_ext.size() - 4);
  *rel_path = abs_path_no_ext.size() > custom_dir.size() ? abs_path_no_ext.substr(custom_dir.size()) : std::string();
}

float z_north_os(float lat, float lon)
{
  return (env.lon_wes + lon_secs_os[env.planet] - lon) * std::sin(lat * con.degtorad);
}

void get_rway_strings(int apt_wrl, int rwy_wrl, std::string* ret_str1, std::string* ret_str2)
{
  const char* num = vec_apt[apt_wrl].rwy[rwy_wrl].num_str;
  const char c0 = num[0], c1 = num[1], c2 = num[2];
  // Spaced so speech says each character; callers read the side letter at 4.
  std::string str1 = {c0, ' ', c1, ' ', c2};
  std::string str2;
  if (c0 == 'x') {
    str2 = str1;
  } else if (c0 == 'H') {
    str2 = str1;
    str1.pop_back();
    str2.pop_back();
    str1 += "to North";
    str2 += "to South";
  } else {
    const int rwy_num_int = str_is_int(std::string{c0, c1}) ? 10 * chr_to_int(c0) + chr_to_int(c1) : -1;
    const int other = intwrap(rwy_num_int + 18, 1, 36);
    str2 = {int_to_chr(other / 10), ' ', int_to_chr(other % 10), ' '};
    switch (c2) {
      case 'L': str2 += 'R'; break;
      case 'R': str2 += 'L'; break;
      case 'C': str2 += 'C'; break;
      case 'x': str2 += 'x'; break;
      default: break;
    }
  }
  *ret_str1 = str1;
  *ret_str2 = str2;
}

void return_latlon_str_ENV(int lat_file, int lon_file, std::string* lookup_name)
{
  // The 10-degree block folder that holds the cell (integer division).
  const int lat_fldr = (lat_file + 90) / 10 * 10 - 90;
  const int lon_fldr = (lon_file + 180) / 10 * 10 - 180;
  auto sign = [](int v) { return v >= 0 ? '+' : '-'; };
  char name[64];
  std::snprintf(name, sizeof name, "%c%02d%c%03d\\%c%02d%c%03d.env", sign(lat_fldr), std::abs(lat_fldr),
                sign(lon_fldr), std::abs(lon_fldr), sign(lat_file), std::abs(lat_file), sign(lon_file),
                std::abs(lon_file));
  *lookup_name = name;
}

// An identifier field of a database record: up to dim characters, ending at
// the first zero.
static std::string_view id_field(const char* field, size_t dim) { return {field, strnlen(field, dim)}; }

// Keeps the candidate when strictly nearer than the best so far: among equally
// near ones the lowest index wins. Distances are plain degrees, longitude not
// scaled by latitude.
static void consider(float lat, float lon, float lat_des, float lon_des, int index, float* min_dist_deg, int* found,
                     int* navapt_wrl_use)
{
  const float dlon = lon - lon_des;
  const float dlat = lat - lat_des;
  const float dist_deg = std::sqrt(dlon * dlon + dlat * dlat);
  if (dist_deg < *min_dist_deg) {
    *found = 1;
    *min_dist_deg = dist_deg;
    *navapt_wrl_use = index;
  }
}

int get_index_from_id(std::string id_req, int type_req, int* navapt_wrl_use, float lat_des, float lon_des)
{
  // Identifiers padded with blanks to four characters lose up to two of them.
  if (id_req.size() >= 4 && id_req[3] == ' ') id_req.pop_back();
  if (id_req.size() >= 3 && id_req[2] == ' ') id_req.pop_back();
  const std::string_view id = id_req;

  float min_dist_deg = 999.9f;
  int found = 0;
  if (type_req == 1) {
    for (size_t i = 0; i < vec_apt.size(); ++i) {
      const vec_apt_struct& a = vec_apt[i];
      if (id_field(a.apt_id, DB_ID_DIM) != id) continue;
      // An airport is placed by its first runway; one without any has no place.
      if (a.rwy.empty()) continue;
      consider(a.rwy[0].lat, a.rwy[0].lon, lat_des, lon_des, static_cast<int>(i), &min_dist_deg, &found,
               navapt_wrl_use);
    }
  } else if (type_req == 11) {
#if !defined(ZN_PROG_TERRAWRIGHT) && !defined(ZN_PROG_RADEDEZ)
    for (size_t i = 0; i < vec_fix.size(); ++i) {
      const vec_fix_struct& f = vec_fix[i];
      if (id_field(f.fix_name, DB_FIX_DIM) != id) continue;
      consider(f.lat, f.lon, lat_des, lon_des, static_cast<int>(i), &min_dist_deg, &found, navapt_wrl_use);
    }
#endif
  } else if (type_req == 13) {
    *navapt_wrl_use = 0;
    found = 1;
  } else {
    for (size_t i = 0; i < vec_nav.size(); ++i) {
      const vec_nav_struct& n = vec_nav[i];
      if (n.type != type_req || id_field(n.nav_id, DB_ID_DIM) != id) continue;
      consider(n.lat, n.lon, lat_des, lon_des, static_cast<int>(i), &min_dist_deg, &found, navapt_wrl_use);
    }
  }
  return found;
}

int dec_needed(float val)
{
  const float a = std::fabs(val);
  if (a > 9999.9f) return 0;
  if (a > 999.9f) return 1;
  if (a > 99.9f) return 2;
  if (a > 9.9f) return 3;
  return 4;
}

float pulse(float offset) { return std::sin((mnw.totl_time + offset) * 4.0f) * 0.5f + 0.5f; }

void get_wind(float h, float* now_wind_spd_kts, float* now_wind_dir_mag, float* now_shear_spd_kts,
              float* now_shear_dir_deg, float* now_turb_inc)
{
  const float* alt = atm.set_wind_alt_mtrs;
  int lo = 0, hi = 0;
  float rat = 0.0f;  // share of layer hi
  if (h < alt[0]) {
    lo = hi = 0;
  } else if (h < alt[1]) {
    lo = 0;
    hi = 1;
    rat = (h - alt[0]) / (alt[1] - alt[0]);
  } else if (h < alt[2]) {
    lo = 1;
    hi = 2;
    rat = (h - alt[1]) / (alt[2] - alt[1]);
  } else {
    lo = hi = 2;
  }
  auto blend = [&](const float* layer) { return layer[lo] + (layer[hi] - layer[lo]) * rat; };
  *now_wind_spd_kts = blend(atm.set_wind_spd_kts);
  *now_wind_dir_mag = blend(atm.set_wind_dir_mag);
  *now_shear_spd_kts = blend(atm.set_shear_spd_kts);
  *now_shear_dir_deg = blend(atm.set_shear_dir);
  *now_turb_inc = blend(atm.set_turb_inc);
}

char code_to_char(int icode)
{
  if (icode == 0) return ' ';
  if (icode >= 1 && icode <= 10) return static_cast<char>('0' + icode - 1);
  if (icode >= 11 && icode <= 36) return static_cast<char>('A' + icode - 11);
  if (icode == 37) return '-';
  return '0';
}

int char_to_code(char ccode)
{
  if (ccode == ' ') return 0;
  if (ccode >= '0' && ccode <= '9') return ccode - '0' + 1;
  if (ccode >= 'A' && ccode <= 'Z') return ccode - 'A' + 11;
  if (ccode == '-') return 37;
  return 1;
}

void xchr_to_lower(char* chr)
{
  if (*chr >= 'A' && *chr <= 'Z') *chr = static_cast<char>(*chr - 'A' + 'a');
}

void xchr_to_upper(char* chr)
{
  if (*chr >= 'a' && *chr <= 'z') *chr = static_cast<char>(*chr - 'a' + 'A');
}

int intround(float x)
{
  const double d = x;
  return static_cast<int>(d < 0.0 ? d - 0.5 : d + 0.5);
}
