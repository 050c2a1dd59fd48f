// The downloaded weather reports: a check every rwx_check_minutes (at once
// when the aircraft crosses a whole degree), a download that never blocks a
// frame, and the nearest station's report applied to the weather settings.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "2_view_frame_env.h"
#include "2_view_frame_env_local.h"
#include "HL_TYPES.h"

// Defined with the report reader (scenery data).
int get_METAR(float lat_des, float lon_des, float* z_time, int cld_type[2], float cld_base[2], float cld_tops[2],
              float* vis, int* obs_vis, int* obs_den, float* temp_SL, float* dewp_SL, float* wnd_dir_mag,
              float* wnd_spd_kts, float* wnd_gus, float* baro_inhg);

// The US National Weather Service's file of the hour's reports of every
// station, plain text over port 80 (the client speaks no TLS).
std::string rwx_server_host = RWX_DEFAULT_HOST;
int rwx_server_port = RWX_DEFAULT_PORT;
std::string rwx_server_path = RWX_DEFAULT_PATH;
std::time_t (*rwx_now)() = [] { return std::time(nullptr); };

namespace {

constexpr int PORT_MAX = 65535;

std::string two_digits(int v) { return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10); }

struct wxr_statics {
  bool first = true;
  int o_lat = -999, o_lon = -999;
  float baseMSL[2] = {0, 0}, topsMSL[2] = {0, 0};
  float vis = 0, rain = 0, tstm = 0;
};
wxr_statics wx;

void apply_report()
{
  float z_time = 0;
  int kind = 0, level = 0;
  float baro = con.sl_P_pas * con.pasto_hg;  // a report without one keeps the day's pressure
  const int found = get_METAR(static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon), &z_time,
                              atm.cld_type, wx.baseMSL, wx.topsMSL, &wx.vis, &kind, &level, &con.sl_T_cel,
                              &atm.dewp_sea_C, &atm.set_wind_dir_mag[0], &atm.set_wind_spd_kts[0],
                              &atm.set_shear_spd_kts[0], &baro);
  atm.has_rwx = found >= 0;
  const float max_vis = atm.rwx_max_vis_nm * con.nmtomtrs;
  wx.vis = wx.vis < 0 ? 0 : wx.vis > max_vis ? max_vis : wx.vis;
  con.sl_P_pas = baro * con.hg_topas;
  atm.rate_change = 0;
  if (found < 0) return;
  atm.rway_fric_code = 0;
  atm.burst_prob = wx.tstm = wx.rain = 0;
  const int lv = level < 1 ? 1 : level > 3 ? 3 : level;
  const float amount = 0.25f * static_cast<float>(lv);
  if (kind == 2) {
    atm.burst_prob = wx.tstm = amount;
    atm.rway_fric_code = 2;
  } else if (kind == 1) {
    wx.rain = amount;
    atm.rway_fric_code = 2;
  }
  atm.wind_tbl = 0;
  const float dir = atm.set_wind_dir_mag[0], spd = atm.set_wind_spd_kts[0], gust = atm.set_shear_spd_kts[0];
  atm.set_shear_dir[0] = gust;
  atm.set_turb_inc[0] = 0.05f * spd;
  atm.set_wind_dir_mag[1] = dir;
  atm.set_wind_spd_kts[1] = 2.0f * spd;
  atm.set_shear_spd_kts[1] = 0.5f * gust;
  atm.set_shear_dir[1] = atm.set_shear_spd_kts[1];
  atm.set_turb_inc[1] = 0.025f * atm.set_shear_spd_kts[1];
  atm.set_wind_dir_mag[2] = dir;
  atm.set_wind_spd_kts[2] = 2.0f * atm.set_wind_spd_kts[1];
  atm.set_shear_spd_kts[2] = atm.set_shear_dir[2] = atm.set_turb_inc[2] = 0;
  for (int l = 0; l < 3; ++l) atm.set_wind_alt_mtrs[l] = flt[0].terrain_y_cg + 4000.0f * static_cast<float>(l + 1);
}

void pump_download()
{
  if (!atm.rwx_download_object || !mnw.puff20) return;
  std::string msg;
  float percent = 0;
  const int r = RWX_download_pump(atm.rwx_download_object, &percent, &msg);
  atm.rwx_percent_downloaded = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  if (r == 0) return;
  RWX_download_end(atm.rwx_download_object);
  atm.rwx_download_object = nullptr;
  if (r > 0) {
    apply_report();
    return;
  }
  // One line per failed download; the next check comes at the usual interval.
  xer << "The weather reports could not be downloaded: " << msg << "\n";
  xer.flush();
}

}  // namespace

std::string RWX_path_for_hour(const std::string& path, int utc_hour)
{
  static const std::string mark = "<HH>";
  std::string out = path;
  for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 2))
    out.replace(at, mark.size(), two_digits(utc_hour));
  return out;
}

int ENV_read_weather_server(const std::string& file, std::string* msg)
{
  msg->clear();
  std::ifstream in(file);
  if (!in) return 0;
  std::string host = rwx_server_host, path = rwx_server_path;
  int port = rwx_server_port;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string key, value, extra;
    if (!(words >> key) || key[0] == '#') continue;
    words >> value >> extra;
    bool ok = !value.empty() && extra.empty();
    if (ok && key == "host") {
      host = value;
    } else if (ok && key == "path") {
      ok = value[0] == '/';
      if (ok) path = value;
    } else if (ok && key == "port") {
      char* end = nullptr;
      const long v = std::strtol(value.c_str(), &end, 10);
      ok = *end == 0 && v >= 1 && v <= PORT_MAX;
      if (ok) port = static_cast<int>(v);
    } else {
      ok = false;
    }
    if (!ok) {
      *msg = "line " + std::to_string(n) + " is not \"host NAME\", \"port 1-65535\" or \"path /FILE\": " + line;
      return -1;
    }
  }
  rwx_server_host = host;
  rwx_server_port = port;
  rwx_server_path = path;
  return 1;
}

void ENV_wxr_reset()
{
  if (atm.rwx_download_object) RWX_download_end(atm.rwx_download_object);
  atm.rwx_download_object = nullptr;
  wx = wxr_statics{};
}

void ENV_weather_reports()
{
  if (!atm.use_rwx) return;
  const int lat = static_cast<int>(flt[0].dob_lat), lon = static_cast<int>(flt[0].dob_lon);
  if (lat != wx.o_lat || lon != wx.o_lon) {
    wx.o_lat = lat, wx.o_lon = lon;
    atm.rwx_next_check_time = 0;
  }
  const bool due = atm.rwx_next_check_time <= mnw.real_time && !atm.rwx_download_object;
  if (due) atm.rwx_next_check_time = mnw.real_time + 60.0f * atm.rwx_check_minutes;
  if (wx.first) {
    for (int l = 0; l < 2; ++l) wx.baseMSL[l] = atm.base_h_MSL[l], wx.topsMSL[l] = atm.tops_h_MSL[l];
    wx.vis = atm.vis_rep, wx.rain = atm.rain_set, wx.tstm = atm.tstm_set;
    wx.first = false;
  }
  if (due && atm.download_rwx) {
    const std::time_t now = rwx_now();
    std::tm utc{};
    gmtime_r(&now, &utc);
    atm.rwx_download_object = RWX_download_start(rwx_server_host, rwx_server_port,
                                                 RWX_path_for_hour(rwx_server_path, utc.tm_hour), app_path + "METAR.rwx");
    if (!atm.rwx_download_object) {
      xer << "The weather reports could not be downloaded: no connection to " << rwx_server_host << "\n";
      xer.flush();
    }
  } else if (due) {
    apply_report();
  }
  pump_download();
  if (atm.has_rwx) {
    const float f = 0.005f * mnw.prd_FM;
    atm.vis_rep = (1.0f - f) * atm.vis_rep + f * wx.vis;
    for (int l = 0; l < 2; ++l) atm.base_h_MSL[l] = wx.baseMSL[l], atm.tops_h_MSL[l] = wx.topsMSL[l];
    atm.rain_set = wx.rain;
    atm.tstm_set = wx.tstm;
  }
}
