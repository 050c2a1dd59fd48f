// The orbiter's legacy entry trajectory and vertical situation display: seven
// pages along the nominal entry profile, chosen by the distance to go. The
// entry pages plot speed or energy against distance with a trail, a trend
// predictor, bank guidance, dynamic pressure, the bearing to the destination
// and the angle-of-attack and deceleration schedules; the vertical pages plot
// altitude with an energy-deviation scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_misc.h"
#include "ol_orbiter.h"
#include "p_orbiter.h"

float OLD_alt_ft = 0.0f, OLD_vel_fs = 0.0f, OLD_enr_ft = 0.0f;
int OLD_EFIS_mode = 0;
OLD_orb_vert_state OLD_orb_vert = {999, 0.0f, {}, {}, 0, 0.0f, 0.0f, 0};

namespace {

constexpr int COL_LIVE = 44, COL_COMMAND = 47, COL_SCALE = 50, COL_EDGE = 62, COL_TAB_OFF = 67;
constexpr int PAGES = 7, ENTRY_PAGES = 5;
constexpr int NEEDLE_MARK = 41, NEEDLE_ORBITER = 43;
constexpr float FRAME_X1 = -67.0f, FRAME_Y1 = -98.0f, FRAME_X2 = 111.0f, FRAME_Y2 = 98.0f;
constexpr float X_LO = -47.0f, X_SPAN = 138.0f, Y_LO = -78.0f, Y_SPAN = 156.0f;
// Below the page's near end the straight continuation is bounded here, far
// outside the frame, so an absurd distance stays a number.
constexpr float X_LIMIT = 1.0e6f;

const char* const TAB[PAGES] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
const char* const TITLE[PAGES] = {
    "Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
    "Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
    "  Entry Trajectory 5: Total Energy   ",  "   Vertical Situation 1: Altitude    ",
    "   Vertical Situation 2: Altitude    "};

// The plotted table of page m, and the reference table its guidance uses.
const float* plotted(int m) { return m < 3 ? OLD_nomin_vel : m < 5 ? OLD_nomin_enr : OLD_nomin_alt; }
const float* reference(int m) { return m < 3 ? OLD_nomin_vel : OLD_nomin_enr; }
float plotted_now(int m) { return m < 3 ? OLD_vel_fs : m < 5 ? OLD_enr_ft : OLD_alt_ft; }
float reference_now(int m) { return m < 3 ? OLD_vel_fs : OLD_enr_ft; }
float trail_step(int m) { return m < 3 ? 30.0f : 15.0f; }

float value_y(const float* t, int m, float v)
{
  const float lo = t[m + 1], hi = t[m];
  const float r = hi == lo ? 0.5f : (v - lo) / (hi - lo);
  return Y_SPAN * r + Y_LO;
}

float clamp_x(float x) { return std::clamp(x, FRAME_X1, FRAME_X2); }
float clamp_y(float y) { return std::clamp(y, FRAME_Y1, FRAME_Y2); }

// The value cut toward zero in decimal, then the unit.
std::string label(double v, const char* unit)
{
  const double c = std::clamp(v, -2147483648.0, 2147483647.0);
  return std::to_string(static_cast<int>(c)) + unit;
}

void text(int colour, float x, float y, const std::string& s) { OLD_orb_text(colour, x, y, s.c_str()); }

void head(int m)
{
  text(COL_SCALE, -110.0f, 130.0f, TITLE[m]);
  for (int k = 0; k < PAGES; ++k) {
    const float x = -100.0f + 30.0f * static_cast<float>(k);
    OLD_orb_fill(k == m ? COL_SCALE : COL_TAB_OFF, x, -112.0f, 21.0f, 9.0f);
    text(k == m ? COL_LIVE : COL_SCALE, x + 2.0f, -111.0f, TAB[k]);
  }
  OLD_orb_frame(COL_EDGE, FRAME_X1, FRAME_Y1, FRAME_X2 - FRAME_X1, FRAME_Y2 - FRAME_Y1);
}

void bound_labels(int m)
{
  const std::string dislo = label(OLD_nomin_dis[m + 1], "nm"), dishi = label(OLD_nomin_dis[m], "nm");
  std::string enrlo, enrhi;
  if (m <= 2) {
    enrlo = label(static_cast<double>(con.fpstokts) * OLD_nomin_vel[m + 1], "kt");
    enrhi = label(static_cast<double>(con.fpstokts) * OLD_nomin_vel[m], "kt");
  } else if (m <= 4) {
    enrlo = label(OLD_nomin_enr[m + 1] * 0.001, "kft");
    enrhi = label(OLD_nomin_enr[m] * 0.001, "kft");
  } else {
    enrlo = label(OLD_nomin_alt[m + 1], "ft");
    enrhi = label(OLD_nomin_alt[m], "ft");
  }
  const auto n = [](const std::string& s) { return static_cast<double>(s.size()); };
  text(COL_EDGE, -65.0f, -3.0f, dislo);
  text(COL_EDGE, static_cast<float>(111.0 - 6.0 * n(dishi)), -3.0f, dishi);
  text(COL_EDGE, static_cast<float>(22.0 - 3.0 * n(enrlo)), -95.0f, enrlo);
  text(COL_EDGE, static_cast<float>(22.0 - 3.0 * n(enrhi)), 89.0f, enrhi);
}

void trail(int m, float x, float y)
{
  OLD_orb_vert_state& s = OLD_orb_vert;
  if (s.old_mode != m) {
    s.old_mode = m, s.last_time = -999.0f;
    for (int i = 0; i < 6; ++i) s.orb_path_x[i] = x, s.orb_path_y[i] = y;
  }
  // The samples follow the flight clock, so a second drawing in the same
  // frame finds nothing to take.
  if (s.last_time + trail_step(m) < mnw.totl_time) {
    s.last_time = mnw.totl_time;
    s.orb_path_x[s.orb_index] = x, s.orb_path_y[s.orb_index] = y;
    s.orb_index = (s.orb_index + 1) % 6;
  }
  for (int i = 0; i < 6; ++i) OLD_plot_INS_needle(clamp_x(s.orb_path_x[i]), clamp_y(s.orb_path_y[i]), 0.0f, NEEDLE_MARK);
}

void predictor(int m, float x, float y, float energy_ref_pix)
{
  OLD_orb_vert_state& s = OLD_orb_vert;
  const float energy_offset = y - energy_ref_pix;
  if (OLD_orb_steps() && std::isfinite(energy_offset) && mnw.prd_FM > 0.0f) {
    const float del_time = mnw.prd_FM * 0.5f;
    const float p = (1.0f - del_time) * s.x_predictor +
                    del_time * trail_step(m) * (energy_offset - s.o_energy_offset) / mnw.prd_FM;
    if (std::isfinite(p)) s.x_predictor = std::clamp(p, -178.0f, 178.0f);
    s.o_energy_offset = energy_offset;
  }
  OLD_plot_INS_needle(clamp_x(x - s.x_predictor), clamp_y(y), 0.0f, NEEDLE_MARK);
}

void roll_guidance(float energy_rat)
{
  OLD_orb_vert_state& s = OLD_orb_vert;
  const float roll_amp = std::clamp((energy_rat - 0.97f) * 1000.0f, 0.0f, 80.0f);
  const float brg = nav.act_crs_mag[4];
  if (s.roll_dir == 0 && brg > 92.0f) s.roll_dir = 2;
  if (s.roll_dir == 2 && brg < 88.0f) s.roll_dir = 0;

  OLD_orb_line(COL_SCALE, -60.0f, 80.0f, 20.0f, 80.0f);
  for (float x : {-62.0f, -22.0f, 18.0f}) OLD_orb_text(COL_SCALE, x, 73.0f, "|");
  OLD_orb_text(COL_SCALE, -48.0f, 65.0f, "delta roll");
  OLD_orb_text(COL_SCALE, -48.0f, 55.0f, "Q:");
  OLD_orb_text(COL_SCALE, -48.0f, 45.0f, "dest:");
  OLD_OGL_number(COL_LIVE, -36.0f, 55.0f, flt[0].Qstatic * con.meptoenp, 5, 1, 1, OLD_CS_N);
  OLD_OGL_number(COL_LIVE, -18.0f, 45.0f, std::min(std::fabs(brg - 90.0f), 90.0f), 2, 0, 1, OLD_CS_N);
  OLD_orb_text(COL_SCALE, 0.0f, 45.0f, std::fabs(brg) > 90.0f ? "right" : "left");

  const float roll_ang = s.roll_dir == 2 ? roll_amp : -roll_amp;
  const float del_roll = std::clamp(roll_ang - flt[0].phi, -60.0f, 60.0f);
  OLD_orb_text(COL_COMMAND, -20.0f + del_roll * 40.0f / 60.0f - 3.0f, 82.0f, "v");
}

void energy_deviation(float energy_ref)
{
  OLD_orb_line(COL_SCALE, 80.0f, -90.0f, 80.0f, -10.0f);
  OLD_orb_text(COL_SCALE, 80.0f, -13.0f, "-hi");
  OLD_orb_text(COL_SCALE, 38.0f, -53.0f, "energy -nom");
  OLD_orb_text(COL_SCALE, 80.0f, -93.0f, "-lo");
  float d = std::clamp(OLD_enr_ft - energy_ref, -4000.0f, 8000.0f);
  if (!std::isfinite(d)) d = 0.0f;
  d = d < 0.0f ? d * 0.01f : d * 0.005f;
  OLD_orb_text(COL_LIVE, 74.0f, -50.0f + d - 3.0f, ">");
}

float schedule_y(float v) { return 3.5f * std::clamp(v, 0.0f, 50.0f) - 98.0f; }

void schedules()
{
  const float v = OLD_vel_fs;
  OLD_orb_text(COL_SCALE, -112.0f, 87.0f, "alp dec");
  OLD_orb_line(COL_SCALE, -92.0f, -95.0f, -92.0f, 80.0f);
  for (int n = 0; n <= 50; n += 5) {
    const std::string t = std::to_string(n) + " - " + std::to_string(n);
    text(COL_SCALE, n < 10 ? -106.0f : -112.0f, 3.5f * static_cast<float>(n) - 98.0f, t);
  }
  OLD_orb_text(COL_COMMAND, -99.0f, schedule_y(OLD_orb_alpha_des(v)), ">");
  OLD_orb_text(COL_LIVE, -99.0f, schedule_y(flt[0].alpha), ">");
  OLD_orb_text(COL_COMMAND, -89.0f, schedule_y(OLD_orb_decel_des(v)), "<");
  OLD_orb_text(COL_LIVE, -89.0f, schedule_y(OLD_orb_decel_fss()), "<");
}

}  // namespace

float OLD_TAEM_disX(float dis)
{
  const int m = OLD_EFIS_mode;
  if (m < 0 || m >= PAGES) return 0.0f;
  const float near = OLD_nomin_dis[m + 1], far = OLD_nomin_dis[m];
  const float r = near == far ? 0.5f : (dis - near) / (far - near);
  if (!std::isfinite(r)) return std::isnan(r) ? X_LO : (r > 0.0f ? X_LIMIT : -X_LIMIT);
  if (r < 0.0f) return std::max(X_SPAN * r + X_LO, -X_LIMIT);
  const double e = m < 3 ? 0.5 : m < 5 ? 0.67 : 0.75;
  const float p = static_cast<float>(std::pow(static_cast<double>(r), e));
  return std::min(X_SPAN * p + X_LO, X_LIMIT);
}

float OLD_orb_alpha_des(float v) { return v >= 14000.0f ? 40.0f : -1.0907e-7f * v * v + 0.0041f * v + 4.177f; }

float OLD_orb_decel_des(float v)
{
  if (v < 2500.0f) return 20.5f;
  if (v < 10500.0f) return 20.5f + 0.0015625f * (v - 2500.0f);
  if (v < 15000.0f) return 33.0f;
  if (v < 22000.0f) return 33.0f + (-22.0f / 7000.0f) * (v - 15000.0f);
  if (v < 25000.0f) return 11.0f + (-11.0f / 6000.0f) * (v - 22000.0f);
  if (v < 26000.0f) return 5.5f - 0.0005f * (v - 25000.0f);
  return 5.0f;
}

float OLD_orb_decel_fss() { return ORB_decel_fss(); }

void OLD_update_orb_vert()
{
  if (static_cast<unsigned>(nav.gps_use_index) >= vec_apt.size()) return;
  const flt_struct& f = flt[0];
  OLD_alt_ft = static_cast<float>((f.dob_y - vec_apt[static_cast<size_t>(nav.gps_use_index)].h) * con.mtrstoft);
  OLD_vel_fs = f.V_msc * con.mtrstoft;
  OLD_enr_ft = OLD_alt_ft + OLD_vel_fs * OLD_vel_fs / 64.34f;

  int m = 0;
  for (int k = 1; k < PAGES; ++k)
    if (OLD_dis_nm < OLD_nomin_dis[k]) m = k;
  OLD_EFIS_mode = m;

  head(m);
  bound_labels(m);

  const float* t = plotted(m);
  const float x_nominlo = OLD_TAEM_disX(OLD_nomin_dis[m + 1]), x_nominhi = OLD_TAEM_disX(OLD_nomin_dis[m]);
  const float y_nominlo = value_y(t, m, t[m + 1]), y_nominhi = value_y(t, m, t[m]);
  const float x_orbiter = OLD_TAEM_disX(OLD_dis_nm), y_orbiter = value_y(t, m, plotted_now(m));
  OLD_orb_line(COL_EDGE, x_nominlo - 20.0f, y_nominlo, x_nominhi - 20.0f, y_nominhi);
  OLD_orb_line(COL_SCALE, x_nominlo, y_nominlo, x_nominhi, y_nominhi);
  OLD_orb_line(COL_EDGE, x_nominlo + 20.0f, y_nominlo, x_nominhi + 20.0f, y_nominhi);

  const float energy_ref_pix = x_nominhi == x_nominlo ? (y_nominlo + y_nominhi) / 2.0f
                                                      : y_nominlo + (y_nominhi - y_nominlo) * (x_orbiter - x_nominlo) /
                                                                        (x_nominhi - x_nominlo);
  const float* R = reference(m);
  const float lo = value_y(R, m, R[m + 1]), hi = value_y(R, m, R[m]);
  const float energy_ref =
      hi == lo ? (R[m] + R[m + 1]) / 2.0f : R[m + 1] + (R[m] - R[m + 1]) * (energy_ref_pix - lo) / (hi - lo);
  const float energy_rat = reference_now(m) / (energy_ref > 1.0f ? energy_ref : 1.0f);

  const bool entry = m < ENTRY_PAGES;
  if (entry) trail(m, x_orbiter, y_orbiter);
  const bool inside =
      x_orbiter >= FRAME_X1 && x_orbiter <= FRAME_X2 && y_orbiter >= FRAME_Y1 && y_orbiter <= FRAME_Y2;
  const long long time_semi_sec = static_cast<long long>(mnw.totl_time * 2.0f);
  if (inside || time_semi_sec % 2 == 0)
    OLD_plot_INS_needle(clamp_x(x_orbiter), clamp_y(y_orbiter), f.the, NEEDLE_ORBITER);
  if (!entry) {
    energy_deviation(energy_ref);
    return;
  }
  predictor(m, x_orbiter, y_orbiter, energy_ref_pix);
  roll_guidance(energy_rat);
  schedules();
}
