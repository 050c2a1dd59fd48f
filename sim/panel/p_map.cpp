// The moving maps: a map centred on the user's aircraft with the airports,
// navaids and fixes of the loaded region, the flight plan, other aircraft and
// vessels, the weather radar, a compass rose with course and bearing pointers
// and a heading readout; in three tall and three small styles, a small
// stand-alone map with mode buttons and readouts, a radar-only display and the
// multi-function display's map page. The options strip switches the layers
// of every map at once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "OGL_STATE.h"
#include "2_plot_frame_seams.h"
#include "4_clouds.h"
#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_map.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_utils_power.h"

void (*MAP_play_sound)(int snd_en, float frq_rat, float vol_rat) = SOUND_play_buffer;
int (*MAP_planes_to_handle)(int numacf, int unused) = ZNPGetNumberPlanesToHandle;
void (*MAP_lines)(int colour, float alpha, const float* xy, int n) = OGL_lines;
int MAP_tcas_alert = 0;

namespace {

constexpr int COL_SELF_LIT = 42, COL_ROUTE = 51;
constexpr int SND_TCAS = 70;
constexpr int FAIL_EFIS_2 = 8, FAIL_ELECTRICAL = 44;
constexpr int R_GPS = 4;
constexpr int GPS_APT = 1, GPS_NDB = 2, GPS_VOR = 3, GPS_FIX = 11;
constexpr float RANGES_NM[] = {10, 20, 40, 80, 160, 320, 640};

bool tall_or_small(int t) { return (t >= 185 && t <= 187) || (t >= 371 && t <= 373); }

template <typename V>
bool in_db(const std::vector<V>& v, int n)
{
  return n >= 0 && static_cast<size_t>(n) < v.size();
}

// The plug-in manager's count of aircraft to handle, held to the slots the
// flight record has: a manager may answer anything.
int planes_to_handle() { return std::clamp(MAP_planes_to_handle(stg.numacf, 0), 0, ACF_SLOTS); }

// Degrees into -180..180.
float wrap180(float a)
{
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

// Heading below 1 m/s, track above 2, blended in between the short way round.
float track_blend()
{
  const flt_struct& f = flt[0];
  const float k = std::clamp(f.V_msc - 1.0f, 0.0f, 1.0f);
  return f.psi + k * wrap180(f.h_path - f.psi);
}

// What one frame of one map works with.
struct map_frame {
  float map_range = 10.0f;
  int lcl_mode = 0;
  bool is_HSI = false, track_up = false, north_up = false;
  float sitx1 = 0, sitx2 = 0, sity1 = 0, sity2 = 0;  // scaled, about the rose centre
  float top = 0;                                     // the window's top edge, unscaled
  float x_rose_ctr = 0, y_rose_ctr = 0;
  int slot_back = -1, slot_rose = -1;
  float back_dim = 3, rose_dim = 2, trak_dim = 4;
  float pix_per_meter = 0;
  bool plot_wxr = false, plot_tcas = false, plot_apt = false, plot_fix = false, plot_vor = false, plot_ndb = false;
  bool plot_CDI = false, plot_brg = false, plot_FMS = false, plot_psi = false;
  float psi_map = 0, psi_acf = 0, psi_map_mag = 0;
  double lon_ref = 0, lat_ref = 0, mtrs_per_deg_lat = 0;
};

int tex_of(int layer) { return PANEL_LAYER_BASE[layer] + ins_index; }

// The map's window stands off the slot's origin by a panel-unit offset of
// its style, at the slot's size like everything else it draws: the bezel
// the loader blends in at the slot is drawn round the window where it
// stands then.
void vertical_placement() { mnw.win_y += MAP_window_rise(ins_type) * ins_size; }

void argus_buttons()
{
  static constexpr float YS[3] = {24, 7, -10};
  for (int b = 0; b < 3; ++b)
    if (but_bool(42, YS[b], 7, 0)) nav.arg_mode = 7 + b;
  for (int b = 0; b < 3; ++b) plot_ins_overlay(42, YS[b], 0, nav.arg_mode == 7 + b ? 1 : 0, 2, 1, 0, 1);
}

map_frame configure()
{
  map_frame m;
  const int sel = nav.map_range_sel;
  const float selected = sel >= 0 && sel <= 6 ? RANGES_NM[sel] : 10.0f;
  const float w1 = ren.tex_dx_vis[tex_of(1)], h1 = ren.tex_dy_vis[tex_of(1)];
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  if (tall_or_small(ins_type)) {
    x1 = -w1 / 6, x2 = w1 / 6, y1 = -h1 / 2, y2 = h1 / 2;
    m.map_range = selected, m.lcl_mode = nav.map_mode;
    m.is_HSI = nav.map_mode_is_HSI && nav.map_mode != 2 && nav.map_mode != 4;
  } else if (ins_type == MAP_TYPE_ARGUS) {
    x1 = -45, x2 = 20, y1 = -43, y2 = 43, m.map_range = 10, m.lcl_mode = nav.arg_mode;
  } else if (ins_type == MAP_TYPE_RADAR) {
    x1 = -41, x2 = 41, y1 = -43, y2 = 43, m.map_range = 40, m.lcl_mode = 10;
  } else {  // the multi-function display
    x1 = -w1 / 2, x2 = w1 / 2, y1 = -h1 / 2, y2 = h1 / 2, m.map_range = 40, m.lcl_mode = 2;
  }
  const int t = ins_type;
  if (m.lcl_mode >= 0 && m.lcl_mode <= 3)
    m.slot_back = 0, m.slot_rose = 0, m.x_rose_ctr = cus_dat_1[t], m.y_rose_ctr = cus_dat_2[t];
  if (m.lcl_mode == 4) m.slot_back = 2, m.slot_rose = -1, m.x_rose_ctr = cus_dat_3[t], m.y_rose_ctr = cus_dat_4[t];
  if (m.is_HSI) m.slot_back = 1, m.slot_rose = 1, m.x_rose_ctr = cus_dat_3[t], m.y_rose_ctr = cus_dat_4[t];
  if (m.lcl_mode == 10) m.x_rose_ctr = 0, m.y_rose_ctr = -30;
  if (m.lcl_mode == 7 || m.lcl_mode == 9) m.x_rose_ctr = -13, m.y_rose_ctr = -5;
  if (m.lcl_mode == 8) m.x_rose_ctr = -13, m.y_rose_ctr = -30;
  if (t == MAP_TYPE_MFD) {
    m.back_dim = 1, m.rose_dim = 1, m.trak_dim = 2;
    m.slot_back = 0, m.slot_rose = 0, m.x_rose_ctr = 0, m.y_rose_ctr = 0;
  }
  m.top = y2 - m.y_rose_ctr;
  m.sitx1 = (x1 - m.x_rose_ctr) * ins_size, m.sitx2 = (x2 - m.x_rose_ctr) * ins_size;
  m.sity1 = (y1 - m.y_rose_ctr) * ins_size, m.sity2 = (y2 - m.y_rose_ctr) * ins_size;
  mnw.win_x += m.x_rose_ctr * ins_size, mnw.win_y += m.y_rose_ctr * ins_size;
  m.pix_per_meter = con.nmtomtrs > 0 ? m.sity2 / (m.map_range * con.nmtomtrs) : 0.0f;
  m.track_up = m.lcl_mode == 2 || m.lcl_mode == 3;
  m.north_up = m.lcl_mode == 4;

  m.plot_wxr = nav.EFIS_wxr && !m.is_HSI;
  m.plot_tcas = nav.EFIS_tcas && !m.is_HSI;
  const bool db = !m.is_HSI || m.lcl_mode == 2;
  m.plot_apt = nav.EFIS_apt && db, m.plot_fix = nav.EFIS_fix && db;
  m.plot_vor = nav.EFIS_vor && db, m.plot_ndb = nav.EFIS_ndb && db;
  if (t == MAP_TYPE_RADAR) {
    m.plot_wxr = true, m.plot_tcas = m.plot_apt = m.plot_fix = m.plot_vor = m.plot_ndb = false;
  } else if (t == MAP_TYPE_ARGUS) {
    m.plot_apt = m.plot_fix = m.plot_vor = m.plot_ndb = true, m.plot_wxr = m.plot_tcas = false;
  } else if (t == MAP_TYPE_MFD) {
    // Traffic and airports always; the weather radar's paint as the option
    // strip sets it, so that the page starts as clear as the other maps
    // whatever the weather.
    m.plot_wxr = nav.EFIS_wxr != 0, m.plot_tcas = m.plot_apt = true, m.plot_fix = m.plot_vor = m.plot_ndb = false;
  }
  m.plot_psi = t != MAP_TYPE_ARGUS && t != MAP_TYPE_RADAR && !m.north_up;
  m.plot_CDI = m.lcl_mode == 0 || m.lcl_mode == 1;
  m.plot_brg = m.lcl_mode >= 0 && m.lcl_mode <= 3;
  m.plot_FMS = !(m.is_HSI && m.lcl_mode != 0);

  m.psi_map = flt[0].psi;
  if (m.north_up) m.psi_map = 0;
  if (m.track_up) m.psi_map = track_blend();
  m.psi_acf = flt[0].psi - m.psi_map;
  m.psi_map_mag = m.psi_map + env.mag_var;
  if (m.psi_map_mag < 0) m.psi_map_mag += 360;
  if (m.psi_map_mag > 360) m.psi_map_mag -= 360;

  const int pl = env.planet == 1 ? 1 : 0;
  m.lon_ref = env.lon_wes + lon_secs_os[pl], m.lat_ref = env.lat_sou + lat_secs_os[pl];
  m.mtrs_per_deg_lat = con.planet_deg_mtrs;
  return m;
}

double cos_of_lat(double lat) { return std::cos(lat * M_PI / 180.0); }

// A database position as offsets east and south of the aircraft, metres.
void db_offset(const map_frame& m, double lat, double lon, double cos_lat, float* dx, float* dz)
{
  *dx = static_cast<float>((lon - m.lon_ref) * m.mtrs_per_deg_lat * cos_lat - flt[0].dob_x);
  *dz = static_cast<float>((m.lat_ref - lat) * m.mtrs_per_deg_lat - flt[0].dob_z);
}

// Symbols of a kind do not pile on one another: an airport, NDB, VOR or fix
// whose centre comes within two symbol widths of one of its kind already on
// this map in this frame is left out, so that each keeps a symbol's width of
// clear screen round it for itself and its label, whichever way the map
// turns. The first drawn of a crowd stays. The kinds are spaced apart from
// one another, so a layer switched on or off leaves the others as they were;
// the GPS destination and the stand-alone map's own aircraft are always
// drawn, and traffic is never left out.
constexpr float SYMBOL_SPACING = 32.0f;
struct taken_symbol {
  int code;
  float x, y;  // about the rose centre
};
std::vector<taken_symbol> symbols_taken;

void plot_db_at(const map_frame& m, int code, int n, double lat, double lon, double cos_lat, bool spaced = true)
{
  float dx = 0, dz = 0;
  db_offset(m, lat, lon, cos_lat, &dx, &dz);
  const double r = -static_cast<double>(m.psi_map) * M_PI / 180.0;
  const float x = static_cast<float>(m.pix_per_meter * (dx * std::cos(r) - dz * std::sin(r)));
  const float y = static_cast<float>(-m.pix_per_meter * (dz * std::cos(r) + dx * std::sin(r)));
  const bool inside = x >= m.sitx1 && x <= m.sitx2 && y >= m.sity1 && y <= m.sity2;
  if (spaced && inside)
    for (const taken_symbol& t : symbols_taken)
      if (t.code == code && std::hypot(t.x - x, t.y - y) < SYMBOL_SPACING) return;
  if (inside) symbols_taken.push_back({code, x, y});
  HS_plot_ico(code, n, dx, dz, m.sitx1, m.sity1, m.sitx2, m.sity2, m.map_range, m.pix_per_meter, m.psi_map);
}

void plot_db(const map_frame& m, int code, int n, double lat, double lon, bool spaced = true)
{
  plot_db_at(m, code, n, lat, lon, cos_of_lat(lat), spaced);
}

// The places of the region's fixes, gathered again whenever the list, the
// database or the region's lists change: the records lie far apart in the
// whole world's list, and every map would read each of them every frame.
struct fix_place {
  int w;
  double lat, lon, cos_lat;
};

struct fix_places {
  unsigned made = 0;
  const vec_fix_struct* data = nullptr;
  size_t size = 0;
  std::vector<int> ids;
  std::vector<fix_place> at;
};
fix_places local_fix_places;

const std::vector<fix_place>& local_fixes()
{
  fix_places& c = local_fix_places;
  const int n = std::clamp(fix_lcl_max + 1, 0, LCL_FIX_MAX);
  const unsigned made = MP_lists_made.load(std::memory_order_relaxed);
  if (c.made == made && c.data == vec_fix.data() && c.size == vec_fix.size() &&
      c.ids.size() == static_cast<size_t>(n) && std::equal(c.ids.begin(), c.ids.end(), fix_lcl_to_wrl))
    return c.at;
  c.made = made;
  c.data = vec_fix.data();
  c.size = vec_fix.size();
  c.ids.assign(fix_lcl_to_wrl, fix_lcl_to_wrl + n);
  c.at.clear();
  for (int w : c.ids)
    if (in_db(vec_fix, w)) {
      const double lat = vec_fix[w].lat, lon = vec_fix[w].lon;
      c.at.push_back({w, lat, lon, cos_of_lat(lat)});
    }
  return c.at;
}

void plot_airport(const map_frame& m, int w, bool spaced = true)
{
  if (!in_db(vec_apt, w) || vec_apt[w].rwy.empty()) return;
  plot_db(m, MAP_ICO_APT, w, vec_apt[w].rwy[0].lat, vec_apt[w].rwy[0].lon, spaced);
}

void plot_navaid(const map_frame& m, int code, int w, bool spaced = true)
{
  if (in_db(vec_nav, w)) plot_db(m, code, w, vec_nav[w].lat, vec_nav[w].lon, spaced);
}

void plot_fix(const map_frame& m, int w, bool spaced = true)
{
  if (in_db(vec_fix, w)) plot_db(m, MAP_ICO_FIX, w, vec_fix[w].lat, vec_fix[w].lon, spaced);
}

void plot_offset(const map_frame& m, int code, int n, float dx, float dz)
{
  HS_plot_ico(code, n, dx, dz, m.sitx1, m.sity1, m.sitx2, m.sity2, m.map_range, m.pix_per_meter, m.psi_map);
}

void traffic(const map_frame& m)
{
  const flt_struct& me = flt[0];
  for (int p = 1; p < planes_to_handle(); ++p) {
    const flt_struct& o = flt[p];
    const float dx = static_cast<float>(o.dob_x - me.dob_x), dz = static_cast<float>(o.dob_z - me.dob_z);
    const float delz = static_cast<float>(o.dob_y - me.dob_y) * con.mtrstoft;
    const float delxy = std::sqrt(dx * dx + dz * dz) * con.mtrstonm;
    const int level = std::fabs(delz) < 500.0f && delxy < 4.0f ? 2 : 1;
    const int code = delz > 0.0f ? (level == 1 ? MAP_ICO_TRAFFIC_ABOVE_FAR : MAP_ICO_TRAFFIC_ABOVE_NEAR)
                                 : (level == 1 ? MAP_ICO_TRAFFIC_BELOW_FAR : MAP_ICO_TRAFFIC_BELOW_NEAR);
    const float feet = std::isfinite(delz) ? std::clamp(std::trunc(delz), -2.0e9f, 2.0e9f) : 0.0f;
    plot_offset(m, code, static_cast<int>(feet), dx, dz);
  }
  for (int b = 0; b < 2; ++b)
    plot_offset(m, MAP_ICO_VESSEL, 0, static_cast<float>(env.boat_x[b] - me.dob_x),
                static_cast<float>(env.boat_z[b] - me.dob_z));
}

void begin_sheet_batch()
{
  if (!PANEL_rec_draws()) return;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(tex_of(3), 0);
  OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
  PANEL_quads_begin();
}

void end_sheet_batch()
{
  if (PANEL_rec_draws()) PANEL_quads_end();
}

void symbols(const map_frame& m)
{
  begin_sheet_batch();
  symbols_taken.clear();
  if (m.plot_apt)
    for (int i = 0; i <= apt_lcl_max && i < LCL_APT_MAX; ++i) {
      const int w = apt_lcl_to_wrl[i];
      if (!in_db(vec_apt, w) || vec_apt[w].apt_type != 1) continue;
      if (nav.gps_type == GPS_APT && w == nav.gps_apt_index) continue;
      plot_airport(m, w);
    }
  if (ins_type == MAP_TYPE_ARGUS) plot_db(m, MAP_ICO_SELF, 0, flt[0].dob_lat, flt[0].dob_lon, false);
  // The GPS destination: each index is drawn only inside its own database.
  const int use = nav.gps_use_index;
  if (in_db(vec_nav, use)) {
    if (m.plot_ndb && nav.gps_type == GPS_NDB) plot_navaid(m, MAP_ICO_NDB, nav.gps_ndb_index, false);
    if (m.plot_vor && nav.gps_type == GPS_VOR) plot_navaid(m, MAP_ICO_VOR, nav.gps_vor_index, false);
  }
  if (in_db(vec_fix, use) && m.plot_fix && nav.gps_type == GPS_FIX) plot_fix(m, nav.gps_fix_index, false);
  if (m.plot_apt && nav.gps_type == GPS_APT) plot_airport(m, nav.gps_apt_index, false);
  if (m.plot_ndb)
    for (int i = 0; i <= ndb_lcl_max && i < LCL_APT_MAX; ++i) plot_navaid(m, MAP_ICO_NDB, ndb_lcl_to_wrl[i]);
  if (m.plot_vor)
    for (int i = 0; i <= vor_lcl_max && i < LCL_APT_MAX; ++i) plot_navaid(m, MAP_ICO_VOR, vor_lcl_to_wrl[i]);
  if (m.plot_fix)
    for (const fix_place& p : local_fixes()) plot_db_at(m, MAP_ICO_FIX, p.w, p.lat, p.lon, p.cos_lat);
  if (m.plot_tcas) traffic(m);
  end_sheet_batch();
}

// The route: every leg from the one into the active entry on; an entry
// within 0.01 degree of 0 in both latitude and longitude is empty.
void route(const map_frame& m)
{
  const flt_struct& f = flt[0];
  auto project = [&](double lat, double lon, float* X, float* Y) {
    double x = 0, y = 0, z = 0;
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, f.dob_ele);
    const double dx = x - f.dob_x, dz = z - f.dob_z;
    const double r = m.psi_map * M_PI / 180.0;
    *X = static_cast<float>(m.pix_per_meter * (dx * std::cos(r) + dz * std::sin(r)));
    *Y = static_cast<float>(m.pix_per_meter * (dx * std::sin(r) - dz * std::cos(r)));
  };
  // From the rose centre: the line service adds the origin. Every leg goes
  // out in one batch.
  static std::vector<float> legs;
  legs.clear();
  for (int i = std::clamp(nav.fms_next_index, 0, FMS_ENTRIES - 1); i < FMS_ENTRIES; ++i) {
    if (!(std::fabs(nav.fms_lat[i]) > 0.01f || std::fabs(nav.fms_lon[i]) > 0.01f)) continue;
    const double lat0 = i == 0 ? f.dob_lat : nav.fms_lat[i - 1], lon0 = i == 0 ? f.dob_lon : nav.fms_lon[i - 1];
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    project(lat0, lon0, &x1, &y1);
    project(nav.fms_lat[i], nav.fms_lon[i], &x2, &y2);
    legs.insert(legs.end(), {x1, y1, x2, y2});
  }
  MAP_lines(COL_ROUTE, 1.0f, legs.data(), static_cast<int>(legs.size() / 4));
}

// The stand-alone map's readouts: digit of place k in strip row k, leading
// zeros blank, the dash one glyph left.
void argus_readouts(const map_frame& m)
{
  const int tex = tex_of(4);
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  const float Y = PANEL_whole((m.top - 4.0f) * ins_size + mnw.win_y);
  auto field = [&](float x, double value, int places, bool tenths) {
    float X = PANEL_whole(x * ins_size + mnw.win_x);
    const double a = std::isfinite(value) ? std::fmin(std::fabs(value), 2.0e9) : 0.0;
    const long long v = static_cast<long long>(a);
    if (std::isfinite(value) && value < 0) NUM_plot_dig_INLOOP(X - w, Y, static_cast<int>(NUM_dash), 0, tex, 3);
    long long weight = 1;
    for (int k = 1; k < places; ++k) weight *= 10;
    for (int k = places - 1; k >= 0; --k, weight /= 10) {
      const int digit = static_cast<int>((v / weight) % 10);
      const bool blank = digit == 0 && v < weight * 10;
      NUM_plot_dig_INLOOP(X, Y, blank ? static_cast<int>(NUM_lead_zero) : digit, std::min(k, 2), tex, 3);
      X += w;
      if (tenths && k == 1) {
        NUM_plot_dig_INLOOP(X, Y, static_cast<int>(NUM_period), 0, tex, 3);
        X += w;
      }
    }
  };
  if (PANEL_rec_draws()) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
    glBegin(GL_QUADS);
  }
  field(-35, static_cast<double>(nav.dme_dist_nm[R_GPS]) * 10.0, 4, true);
  float crs = nav.act_crs_mag[R_GPS];
  if (crs < 0) crs += 360;
  if (crs > 360) crs -= 360;
  field(-6, crs, 3, false);
  field(12, static_cast<double>(flt[0].V_msc) * con.msctokts, 3, false);
  if (PANEL_rec_draws()) glEnd();
}

void pointers(const map_frame& m)
{
  const int base = m.slot_back == 0 ? 0 : 14;
  auto ptr = [](int frame, float ang, float x = 0, float y = 0) { plot_ins_overlay(x, y, ang, frame, 36, 1, 1, 3); };
  if (m.plot_CDI) {
    const int s = nav.HSIsel == 2 ? R_GPS : std::clamp(nav.HSIsel, 0, 1);
    const float rel = m.psi_map_mag - nav.OBS_mag[s];
    ptr(base + 2, 90 - rel);
    if (nav.ntf[s] == 1) ptr(base + 3, -rel);
    if (nav.ntf[s] == 2) ptr(base + 4, -rel);
    ptr(base + 0, -rel);
    if (s == R_GPS || nav.nav_type[s] != 0) {
      const double r = rel * M_PI / 180.0;
      const float d = nav.hdef_dots[s] * 14.0f;
      ptr(base + 1, -rel, static_cast<float>(std::cos(r) * d), static_cast<float>(std::sin(r) * d));
    }
  }
  if (m.plot_brg) {
    static constexpr int SLOT_FRAME[4] = {5, 6, 7, 8};
    const bool shown[4] = {nav.EFIS_1_sel == 2, nav.EFIS_2_sel == 2, nav.EFIS_1_sel == 0, nav.EFIS_2_sel == 0};
    for (int k = 0; k < 4; ++k) {
      if (nav.nav_type[k] == 0 || !shown[k]) continue;
      const double b = std::atan2(nav.X_nav[k] - flt[0].dob_x, flt[0].dob_z - nav.Z_nav[k]) * 180.0 / M_PI;
      ptr(base + SLOT_FRAME[k], static_cast<float>(b) - flt[0].psi);
    }
    ptr(base + 9, nav.hdg_hold_mag - m.psi_map_mag);
    ptr(base + 10, nav.hdg_hold_mag - m.psi_map_mag);
    if (m.north_up || m.track_up)
      ptr(base + 11, m.psi_acf);
    else
      ptr(base + 12, track_blend() - m.psi_map);
  }
}

// Three digits of the map's magnetic heading from the sheet, stored turned a
// quarter like the font.
void heading_readout(const map_frame& m)
{
  const int frame = m.slot_rose == 0 ? (m.track_up ? 0 : 1) : m.slot_rose == 1 ? (m.track_up ? 2 : 3) : -1;
  plot_ins_overlay(0, 0, 0, frame, m.trak_dim, 1, 0, 4);
  const float h = m.slot_back == 1 ? ren.tex_dy_vis[tex_of(1)] * 0.5f + 4.0f : ren.tex_dy_vis[tex_of(4)] * 0.5f;
  float x = PANEL_whole(mnw.win_x - 9.0f * ins_size);
  const float y = PANEL_whole(mnw.win_y + (h - 14.0f) * ins_size);
  const int v = std::isfinite(m.psi_map_mag) ? static_cast<int>(std::clamp(m.psi_map_mag, 0.0f, 360.0f)) : 0;
  const int digits[3] = {v / 100 % 10, v / 10 % 10, v % 10};
  begin_sheet_batch();
  for (int p = 0; p < 3; ++p, x += 6.0f * ins_size) {
    const float s_top = 458.0f + 12.0f * p, s_bot = s_top + 12.0f, t = 226.0f + 6.0f * digits[p];
    PANEL_draw d{PANEL_draw_kind::quad_2d, tex_of(3), 3, digits[p], 0.0f, p, x, y, 6.0f * ins_size,
                 12.0f * ins_size, 0.0f, COL_SELF_LIT, 1.0f, 1, 0, 0};
    d.s1 = s_top, d.t1 = t, d.s2 = s_bot, d.t2 = t + 6.0f;
    PANEL_rec_add(d);
    if (!PANEL_rec_draws()) continue;
    const float x2 = x + 6.0f * ins_size, y2 = y + 12.0f * ins_size;
    PANEL_quad_corner(s_bot / 512.0f, t / 512.0f, x, y);
    PANEL_quad_corner(s_top / 512.0f, t / 512.0f, x, y2);
    PANEL_quad_corner(s_top / 512.0f, (t + 6.0f) / 512.0f, x2, y2);
    PANEL_quad_corner(s_bot / 512.0f, (t + 6.0f) / 512.0f, x2, y);
  }
  end_sheet_batch();
}

bool bus_powered() { return stg.avionics && tot_volt_avail() > 0.1f; }

}  // namespace

bool MAP_shows_traffic(int t)
{
  if (!bus_powered() || flt[0].fail_stat[FAIL_EFIS_2] == FLT_FAIL_FAILED) return false;
  if (t == MAP_TYPE_MFD) return true;
  if (t == MAP_TYPE_ARGUS || t == MAP_TYPE_RADAR || !nav.EFIS_tcas) return false;
  return !(tall_or_small(t) && nav.map_mode_is_HSI && nav.map_mode != 2 && nav.map_mode != 4);
}

void MAP_traffic_step(bool shown)
{
  // Only a map that shows the traffic judges the alert: with none, it stays
  // as the last one left it.
  if (!shown) return;
  const flt_struct& me = flt[0];
  int alert = 0;
  for (int p = 1; p < planes_to_handle(); ++p) {
    const flt_struct& o = flt[p];
    const float dx = static_cast<float>(o.dob_x - me.dob_x), dz = static_cast<float>(o.dob_z - me.dob_z);
    const float delz = static_cast<float>(o.dob_y - me.dob_y) * con.mtrstoft;
    const float delxy = std::sqrt(dx * dx + dz * dz) * con.mtrstonm;
    if (std::fabs(delz) < 100.0f && delxy < 1.0f && me.onground_any == 0) alert = 1;
  }
  // The alert sounds once at its onset.
  if (alert && !MAP_tcas_alert) MAP_play_sound(SND_TCAS, 1, 1);
  MAP_tcas_alert = alert;
}

void update_EFIS_map()
{
  if (!bus_powered() || flt[0].fail_stat[FAIL_EFIS_2] == FLT_FAIL_FAILED) return;
  vertical_placement();
  if (ins_type == MAP_TYPE_ARGUS) argus_buttons();
  const map_frame m = configure();

  if (m.plot_wxr) {
    const float ox = (ren.cld_buc00_origin_x - static_cast<float>(flt[0].dob_x)) * m.pix_per_meter;
    const float oy = (static_cast<float>(flt[0].dob_z) - ren.cld_buc00_origin_z) * m.pix_per_meter;
    const float cx1 = mnw.win_x + m.sitx1, cy1 = mnw.win_y + m.sity1;
    const float cx2 = mnw.win_x + m.sitx2, cy2 = mnw.win_y + m.sity2;
    const float tx1 = mnw.win_x + ox, ty1 = mnw.win_y + oy;
    const float tx2 = tx1 + ren.all_bucs_dx * m.pix_per_meter, ty2 = ty1 + ren.all_bucs_dz * m.pix_per_meter;
    PANEL_draw d{PANEL_draw_kind::quad_2d, -1, 0, 0, 0.0f, 0, tx1, ty1, tx2 - tx1, ty2 - ty1, -m.psi_map,
                 COL_SELF_LIT, 1.0f, 1, 0, 0};
    PANEL_rec_add(d);
    if (PANEL_rec_draws()) radar_tex_plot(cx1, cy1, cx2, cy2, tx1, ty1, tx2, ty2, COL_SELF_LIT, 1.0f, -m.psi_map);
  }
  PANEL_scissor(1, mnw.win_x + m.sitx1, mnw.win_y + m.sity1, m.sitx2 - m.sitx1, m.sity2 - m.sity1);
  if (ins_type == MAP_TYPE_RADAR) {
    plot_ins_overlay(0, 0, m.psi_acf, 0, 1, 1, 1, 2);
    PANEL_scissor(0, 0, 0, 0, 0);
    return;
  }
  symbols(m);
  if (m.plot_FMS) route(m);
  if (ins_type == MAP_TYPE_ARGUS) plot_ins_overlay(0, m.top - 5.0f, 0, 0, 1, 1, 0, 2);
  if (m.slot_back >= 0) plot_ins_overlay(0, -m.y_rose_ctr, 0, m.slot_back, m.back_dim, 1, 0, 1);
  if (m.slot_rose >= 0) plot_ins_overlay(0, 0, -m.psi_map_mag, m.slot_rose, m.rose_dim, 1, 1, 2);
  if (ins_type == MAP_TYPE_ARGUS) argus_readouts(m);
  pointers(m);
  PANEL_scissor(0, 0, 0, 0, 0);
  if (m.plot_psi) heading_readout(m);
}

void update_EFIS_mode()
{
  if (!bus_powered()) return;
  int* const options[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
  for (int b = 0; b < 6; ++b) {
    const float x = -50.0f + 20.0f * static_cast<float>(b);
    if (but_bool(x, -1, 7, 0)) *options[b] = *options[b] == 0 ? 1 : 0;
    plot_ins_overlay(x, -1, 0, *options[b], 2, 1, 0, 1);
  }
}

void update_avidyne_MFD()
{
  if (!stg.avionics || flt[0].fail_stat[FAIL_ELECTRICAL] == FLT_FAIL_FAILED) return;
  if (!(std::clamp(tot_volt_avail(), 0.0f, 1.0f) > 0.1f)) return;
  update_EFIS_map();
}
