// The orbiter's entry trajectory and vertical situation display: seven pages
// along the nominal entry profile, chosen by the distance left. The entry
// pages plot speed or energy against distance with a trail, a trend
// predictor, bank guidance, dynamic pressure, the bearing to the destination
// and the angle-of-attack and deceleration commands; the vertical pages plot
// altitude with an energy-deviation scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_orb_shapes.h"
#include "p_orbiter.h"

const float nomin_dis[8] = {5053, 1100, 591, 378, 166, 60, 16, 4};
const float nomin_vel[8] = {25725, 19000, 14000, 10500, 6000, 2500, 701, 470};
const float nomin_alt[8] = {400000, 199450, 167270, 152000, 124500, 83000, 30000, 5800};

namespace {
// The nominal energy height of each row, made once before the program runs.
struct energy_table {
  energy_table()
  {
    for (int i = 0; i < 8; ++i) nomin_enr[i] = nomin_vel[i] * nomin_vel[i] / 64.23f + nomin_alt[i];
  }
};
}  // namespace

float nomin_enr[8];
static const energy_table energy_table_filled;

ORB_vert_state ORB_vert = {0, 0, 0, 0, 999, {}, {}, 0, 0, 0, 0, 0};

namespace {

constexpr int COL_PROFILE = 50, COL_LINES = 62;
constexpr int PAGES = 7, ENTRY_PAGES = 5;
constexpr float FRAME_X = -67.0f, FRAME_Y = -98.0f, FRAME_W = 178.0f, FRAME_H = 196.0f;
constexpr float X_LO = -47.0f, X_SPAN = 138.0f, Y_SPAN = 156.0f, Y_LO = -78.0f;

const char* const TAB[PAGES] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
const char* const TITLE[PAGES] = {
    "Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
    "Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
    "  Entry Trajectory 5: Total Energy   ",  "   Vertical Situation 1: Altitude    ",
    "   Vertical Situation 2: Altitude    "};

const float* column(int m) { return m < 3 ? nomin_vel : m < 5 ? nomin_enr : nomin_alt; }
float quantity(int m) { return m < 3 ? ORB_vert.vel_fs : m < 5 ? ORB_vert.enr_ft : ORB_vert.alt_ft; }
// What a value-axis label reads for a table value.
float label_value(int m, float v) { return m < 3 ? v * con.fpstokts : m < 5 ? v * 0.001f : v; }
const char* label_unit(int m) { return m < 3 ? "kt" : m < 5 ? "kft" : "ft"; }
float trail_interval(int m) { return m < 3 ? 30.0f : 15.0f; }

float value_y(const float* col, int m, float v)
{
  const float lo = col[m + 1], hi = col[m];
  const float g = hi == lo ? 0.5f : (v - lo) / (hi - lo);
  return Y_SPAN * g + Y_LO;
}
float y_value(const float* col, int m, float y)
{
  return col[m + 1] + (y - Y_LO) / Y_SPAN * (col[m] - col[m + 1]);
}

float clamp_x(float x) { return std::clamp(x, FRAME_X, FRAME_X + FRAME_W); }
float clamp_y(float y) { return std::clamp(y, FRAME_Y, FRAME_Y + FRAME_H); }

std::string whole(float v) { return std::to_string(static_cast<long long>(v)); }

// Two places of v cut toward zero, the leading zero kept.
std::string two_places(float v)
{
  const int n = static_cast<int>(v);
  return {static_cast<char>('0' + (n / 10) % 10), static_cast<char>('0' + n % 10)};
}

// Dynamic pressure as four places, a point and a tenth, leading zeros kept; a
// minus first when the tenths are not all zero.
std::string pressure_text(float q)
{
  const float a = std::isfinite(q) ? std::min(std::fabs(q) * 10.0f, 1e9f) : 0.0f;
  const long long n = static_cast<long long>(a);
  std::string out = q < 0.0f && n > 0 ? "-" : "";
  for (long long p : {10000LL, 1000LL, 100LL, 10LL}) out += static_cast<char>('0' + (n / p) % 10);
  out += '.';
  out += static_cast<char>('0' + n % 10);
  return out;
}

void page_frame(int m)
{
  ORB_text(-90.0f, 140.0f, TITLE[m]);
  for (int i = 0; i < PAGES; ++i) {
    const float x = -100.0f + 30.0f * static_cast<float>(i);
    ORB_fill(i == m ? COL_PROFILE : COL_LINES, x, -112.0f, 21.0f, 10.0f);
    ORB_text(x + 4.0f, -113.0f, TAB[i]);
  }
  ORB_frame(COL_LINES, FRAME_X, FRAME_Y, FRAME_W, FRAME_H);

  const std::string near = whole(nomin_dis[m + 1]) + "nm", far = whole(nomin_dis[m]) + "nm";
  ORB_text(-64.0f, -3.0f, near);
  ORB_text(111.0f - 6.0f * static_cast<float>(far.size()), -3.0f, far);
  const float* col = column(m);
  const std::string lo = whole(label_value(m, col[m + 1])) + label_unit(m);
  const std::string hi = whole(label_value(m, col[m])) + label_unit(m);
  ORB_text(22.0f - 3.0f * static_cast<float>(lo.size()), -98.0f, lo);
  ORB_text(22.0f - 3.0f * static_cast<float>(hi.size()), 87.0f, hi);
}

void trail(int m, float x, float y, bool steps)
{
  ORB_vert_state& s = ORB_vert;
  if (steps) {
    if (s.old_mode != m) {
      s.old_mode = m, s.last_time = -999.0f;
      for (int i = 0; i < 6; ++i) s.orb_path_x[i] = x, s.orb_path_y[i] = y;
    }
    if (s.last_time + trail_interval(m) < mnw.totl_time) {
      s.last_time = mnw.totl_time;
      s.orb_path_x[s.orb_index] = x, s.orb_path_y[s.orb_index] = y;
      s.orb_index = (s.orb_index + 1) % 6;
    }
  }
  for (int i = 0; i < 6; ++i) plot_ins_overlay(clamp_x(s.orb_path_x[i]), clamp_y(s.orb_path_y[i]), 0.0f, 2, 3.0f, 1, 0, 1);
}

void predictor(int m, float x, float y, float dev, bool steps)
{
  ORB_vert_state& s = ORB_vert;
  if (steps) {
    // The trend is the deviation's rate times half the trail interval, lagged
    // by half the frame time; written without dividing by a frame time that
    // may be zero.
    const float dt = mnw.prd_FM;
    s.x_predictor = (1.0f - dt / 2.0f) * s.x_predictor + (dev - s.o_energy_offset) * trail_interval(m) / 2.0f;
    s.o_energy_offset = dev;
  }
  const float p = std::clamp(s.x_predictor, -178.0f, 178.0f);
  plot_ins_overlay(clamp_x(x - p), clamp_y(y), 0.0f, 1, 3.0f, 1, 0, 1);
}

void bank_guidance(float r, bool steps)
{
  ORB_vert_state& s = ORB_vert;
  const float b = std::clamp((r - 0.97f) * 1000.0f, 0.0f, 80.0f);
  const float crs = nav.act_crs_mag[4];
  if (steps) {
    if (s.roll_dir == 0 && crs > 92.0f) s.roll_dir = 2;
    else if (s.roll_dir == 2 && crs < 88.0f) s.roll_dir = 0;
  }
  ORB_line(COL_PROFILE, -60.0f, 80.0f, 20.0f, 80.0f);
  for (float x : {-62.0f, -22.0f, 18.0f}) ORB_text(x, 72.0f, "|");
  ORB_text(-48.0f, 65.0f, "delta roll");

  ORB_text(-48.0f, 55.0f, "Q:");
  const std::string q = pressure_text(flt[0].Qstatic * con.meptoenp);
  ORB_text(-36.0f - (q[0] == '-' ? ORB_glyph() : 0.0f), 55.0f, q);

  ORB_text(-48.0f, 45.0f, "dest:");
  const float off = std::isfinite(crs) ? std::min(std::fabs(crs - 90.0f), 90.0f) : 0.0f;
  ORB_text(-18.0f, 45.0f, two_places(off));
  ORB_text(0.0f, 45.0f, std::fabs(crs) <= 90.0f ? "left" : "right");

  const float e = std::clamp((s.roll_dir == 0 ? -b : b) - flt[0].phi, -60.0f, 60.0f);
  ORB_text(e * 40.0f / 60.0f - 20.0f - 3.0f, 80.0f, "v");
}

void energy_scale(float N)
{
  ORB_line(COL_PROFILE, 80.0f, -90.0f, 80.0f, -10.0f);
  ORB_text(81.0f, -16.0f, "-hi");
  ORB_text(46.0f, -56.0f, "energy -nom");
  ORB_text(81.0f, -96.0f, "-lo");
  float D = std::clamp(ORB_vert.enr_ft - N, -4000.0f, 8000.0f);
  D = D < 0.0f ? D * 0.01f : D * 0.005f;
  ORB_text(76.0f, D - 50.0f - 6.0f, ">");
}

float command_y(float v) { return 3.5f * std::clamp(v, 0.0f, 50.0f) - 95.0f - 3.0f; }

void commands()
{
  const float v = ORB_vert.vel_fs;
  ORB_text(-108.0f, 88.0f, "alp dec");
  ORB_line(COL_PROFILE, -92.0f, -95.0f, -92.0f, 80.0f);
  for (int w = 0; w <= 50; w += 5) {
    const std::string n = std::to_string(w);
    ORB_text(w < 10 ? -103.0f : -109.0f, 3.5f * static_cast<float>(w) - 95.0f - 6.0f, n + " - " + n);
  }
  const float decel = ORB_decel_fss();
  ORB_text(-98.0f, command_y(ORB_alpha_command(v)), ">");
  ORB_text(-98.0f, command_y(flt[0].alpha), ">");
  ORB_text(-89.0f, command_y(ORB_decel_command(v)), "<");
  ORB_text(-89.0f, command_y(decel), "<");
}

}  // namespace

float TAEM_disX(float dis)
{
  const int m = ORB_vert.EFIS_mode;
  if (m < 0 || m >= PAGES) return 0.0f;
  const float near = nomin_dis[m + 1], far = nomin_dis[m];
  const float f = near == far ? 0.5f : (dis - near) / (far - near);
  const float e = m < 3 ? 0.5f : m < 5 ? 0.67f : 0.75f;
  // Closer than the page's near end the power has no real value: the page's
  // line goes on straight from there.
  if (!(f >= 0.0f)) return std::isfinite(f) ? X_SPAN * f + X_LO : X_LO;
  return X_SPAN * std::pow(f, e) + X_LO;
}

float ORB_alpha_command(float v) { return v < 14000.0f ? 4.177f + 0.0041f * v - 1.0907e-7f * v * v : 40.0f; }

float ORB_decel_command(float v)
{
  if (v < 2500.0f) return 20.5f;
  if (v < 10500.0f) return 20.5f + 0.0015625f * (v - 2500.0f);
  if (v < 15000.0f) return 33.0f;
  if (v < 22000.0f) return 33.0f - 0.003142857f * (v - 15000.0f);
  if (v < 25000.0f) return 11.0f - 0.0018333333f * (v - 22000.0f);
  if (v < 26000.0f) return 5.5f - 0.0005f * (v - 25000.0f);
  return 5.0f;
}

float ORB_decel_fss() { return flt[0].g_axil * con.g * con.mtrstoft; }

void update_orb_vert()
{
  if (!ORB_powered()) return;
  // Heights are measured from the destination airport, so only an airport
  // destination gives this display anything to show.
  if (nav.gps_type != 1 || nav.gps_use_index < 0 || nav.gps_use_index >= static_cast<int>(vec_apt.size())) return;
  const bool steps = ORB_steps();
  ORB_vert_state& s = ORB_vert;
  const flt_struct& f = flt[0];
  s.alt_ft = static_cast<float>((f.dob_y - vec_apt[nav.gps_use_index].h) * con.mtrstoft);
  s.vel_fs = f.V_msc * con.mtrstoft;
  s.enr_ft = s.vel_fs * s.vel_fs / 64.34f + s.alt_ft;
  int m = 0;
  for (int k = 1; k < PAGES; ++k)
    if (dis_nm < nomin_dis[k]) m = k;
  s.EFIS_mode = m;

  page_frame(m);
  const float x_lo = TAEM_disX(nomin_dis[m + 1]), x_hi = TAEM_disX(nomin_dis[m]), x = TAEM_disX(dis_nm);
  const float* col = column(m);
  const float y_lo = value_y(col, m, col[m + 1]), y_hi = value_y(col, m, col[m]);
  const float y = value_y(col, m, quantity(m));
  ORB_line(COL_PROFILE, x_lo, y_lo, x_hi, y_hi);
  ORB_line(COL_LINES, x_lo - 20.0f, y_lo, x_hi - 20.0f, y_hi);
  ORB_line(COL_LINES, x_lo + 20.0f, y_lo, x_hi + 20.0f, y_hi);

  const float y_nom = x_hi == x_lo ? (y_lo + y_hi) / 2.0f : y_lo + (x - x_lo) * (y_hi - y_lo) / (x_hi - x_lo);
  float N = y_value(m < 3 ? nomin_vel : nomin_enr, m, y_nom);
  if (!(N > 1.0f)) N = 1.0f;
  const float r = (m < 3 ? s.vel_fs : s.enr_ft) / N;

  const bool entry = m < ENTRY_PAGES;
  if (entry) trail(m, x, y, steps);
  const bool inside = x >= FRAME_X && x <= FRAME_X + FRAME_W && y >= FRAME_Y && y <= FRAME_Y + FRAME_H;
  if (inside || static_cast<long long>(mnw.totl_time * 2.0f) % 2 == 0)
    plot_ins_overlay(clamp_x(x), clamp_y(y), f.the, 0, 3.0f, 1, 1, 1);
  if (entry) {
    predictor(m, x, y, y - y_nom, steps);
    bank_guidance(r, steps);
    commands();
  } else {
    energy_scale(N);
  }
}
