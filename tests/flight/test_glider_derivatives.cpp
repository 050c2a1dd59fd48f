// The sailplane's longitudinal derivatives, measured from the flight model by
// finite differences in its trimmed glide: the build-up's forces and moment
// with the speed, the angle of attack or the pitch rate moved and nothing
// else, the aircraft put back after each measurement. Without power every
// force scales with the dynamic pressure at a fixed angle of attack, so the
// lift and drag rise as the square of the speed and the pitching moment
// stays at its trimmed zero; the balance lies ahead of the neutral point and
// the pitch inertia is the class's. Loaded with its whole mass spread over
// its skin (a pitch inertia twice the class's), the glider's phugoid grew
// some 15 percent a swing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_wind.h"
#include "HL_TYPES.h"
#include "default_flight_fixture.h"

namespace {

struct loads {
  float lift, drag, moment;  // N, N, N m nose up
};

class GliderDerivatives : public DefaultFlightTest {
protected:
  // The forces of one call of the build-up with the air speed scaled by k,
  // the attitude (and with it the angle of attack) raised by dth degrees and
  // the pitch rate set to q deg/s. The downwash lags one call behind the
  // lift, so the call is repeated until the tail feels the wing's new wash.
  loads probe(float k, float dth, float q)
  {
    flt_struct& f = flt[0];
    saved_ = f;
    const float period = mnw.prd_FM;
    mnw.prd_FM = 0.0f;  // no sub-step moves the aircraft
    for (int it = 0; it < 4; ++it) {
      float wash[sizeof f.downwash_deg / sizeof(float)];
      std::memcpy(wash, f.downwash_deg, sizeof wash);
      f = saved_;
      std::memcpy(f.downwash_deg, wash, sizeof wash);
      f.vx *= k;
      f.vy *= k;
      f.vz *= k;
      f.the += dth;
      f.Q = q;
      f.Qrad = q * con.degtorad;
      f.sin_the = std::sin(f.the * con.degtorad);
      f.cos_the = std::cos(f.the * con.degtorad);
      wrl_to_any(f.vx, f.vy, f.vz, &f.vx_acf_axis, &f.vy_acf_axis, &f.vz_acf_axis, f.sin_psi, f.cos_psi, f.sin_the,
                 f.cos_the, f.sin_phi, f.cos_phi);
      ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 1);
      f.alpha = std::atan2(f.vy_air_on_acf, f.vz_air_on_acf) * con.radtodeg;
      f.sin_alph = std::sin(f.alpha * con.degtorad);
      f.cos_alph = std::cos(f.alpha * con.degtorad);
      f.AV_msc = std::sqrt(f.vx_air_on_acf * f.vx_air_on_acf + f.vy_air_on_acf * f.vy_air_on_acf +
                           f.vz_air_on_acf * f.vz_air_on_acf);
      set_vel_flight(0);
    }
    // Normal and axial (aft) body forces into lift and drag.
    const float ca = std::cos(f.alpha * con.degtorad), sa = std::sin(f.alpha * con.degtorad);
    const loads out{f.fnrml_aero_acf * ca - f.faxil_aero_acf * sa, f.faxil_aero_acf * ca + f.fnrml_aero_acf * sa,
                    f.M};
    f = saved_;
    mnw.prd_FM = period;
    return out;
  }
  void trimmed_glide()
  {
    const cg_aircraft_struct& a = DF_type("Two-Seat Glider.acf");
    load_type(a, a.m_max);
    start_in_air(a.cruise_kt, 1500.0f, 2.0f);
    trim(a.cruise_kt, 1500.0f, 120.0f);
    fly(2.0f, [] {});
  }
  flt_struct saved_;
};

TEST_F(GliderDerivatives, ForcesScaleWithDynamicPressureAndTheBalanceSitsAheadOfTheNeutralPoint)
{
  trimmed_glide();
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float V = f.AV_msc, W = f.m_total * con.g;
  const loads trim = probe(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(trim.lift, W * std::cos(f.v_path * con.degtorad), 0.01f * W) << "the lift carries the weight";
  EXPECT_NEAR(trim.moment, 0.0f, 5.0f) << "trimmed";
  EXPECT_GT(trim.lift / trim.drag, 25.0f) << "a sailplane's glide";

  // Speed at a fixed angle of attack: lift and drag by the square of the
  // speed (Z_u = 2L/V, X_u = 2D/V; the sections' Reynolds numbers move the
  // drag a little), the pitching moment unmoved (M_u: no power, nothing
  // else to change it).
  const float dv = 0.05f;
  const loads fast = probe(1.0f + dv, 0.0f, 0.0f), slow = probe(1.0f - dv, 0.0f, 0.0f);
  const float Z_u = (fast.lift - slow.lift) / (2 * dv * V), X_u = (fast.drag - slow.drag) / (2 * dv * V);
  const float M_u = (fast.moment - slow.moment) / (2 * dv * V);
  EXPECT_NEAR(Z_u, 2 * trim.lift / V, 0.03f * 2 * trim.lift / V) << "lift with speed";
  EXPECT_NEAR(X_u, 2 * trim.drag / V, 0.1f * 2 * trim.drag / V) << "drag with speed";

  // Angle of attack: the lift slope of a wing of this aspect ratio with its
  // tail, and the moment's slope a margin of 5 to 20 per cent of the mean
  // chord ahead of the neutral point (the weathercock stability a sailplane
  // is balanced for).
  const loads up = probe(1.0f, 1.0f, 0.0f), down = probe(1.0f, -1.0f, 0.0f);
  const float L_a = (up.lift - down.lift) / 2 * con.radtodeg, M_a = (up.moment - down.moment) / 2 * con.radtodeg;
  const float q_bar = 0.5f * con.lcl_r_met * V * V;
  const float S = DF_type("Two-Seat Glider.acf").wing_area * DF_FT * DF_FT;
  const float CL_a = L_a / (q_bar * S);
  EXPECT_GT(CL_a, 4.5f);
  EXPECT_LT(CL_a, 6.5f);
  const float margin = -M_a / L_a / v.average_MAC_acf;
  EXPECT_GT(margin, 0.05f) << "stable in pitch";
  EXPECT_LT(std::fabs(M_u) * 0.1f * V, 0.01f * std::fabs(M_a) * con.degtorad)
      << "10 percent more speed moves the moment less than a hundredth of a degree's worth";

  // Pitch rate: the tail's damping, against its closed form from the
  // tailplane's area, arm and lift slope: M_q = -q S_t a_t l_t^2 / V.
  const loads nose_up = probe(1.0f, 0.0f, 3.0f), nose_dn = probe(1.0f, 0.0f, -3.0f);
  const float M_q = (nose_up.moment - nose_dn.moment) / (6.0f * con.degtorad);
  float S_t = 0.0f;
  for (int p = 16; p <= 17; ++p)
    for (int el = 0; el < v.els[p]; ++el) S_t += v.s[p][el];
  const float l_t = v.Zarm[16];
  const float a_t = 2 * 3.14159265f * 4.5f / (4.5f + 2);  // the tailplane's aspect ratio
  const float M_q_closed = -q_bar * S_t * a_t * l_t * l_t / V;
  EXPECT_LT(M_q, 0.0f) << "the tail damps the pitch rate";
  std::printf("Z_u %.0f X_u %.1f M_u %.2f L_a %.0f M_a %.0f CL_a %.2f margin %.3f M_q %.0f closed %.0f S_t %.2f l_t %.2f\n",
              Z_u, X_u, M_u, L_a, M_a, CL_a, margin, M_q, M_q_closed, S_t, l_t);
  EXPECT_NEAR(M_q, M_q_closed, 0.35f * std::fabs(M_q_closed)) << "tail area " << S_t << " m2 at " << l_t << " m";

  // The pitch inertia: the class's radius of gyration, about 0.36 of half
  // the length, not the skin's spread of the whole mass.
  const float k_y = std::sqrt(f.Jxx_total / f.m_total);
  const float half_length = DF_type("Two-Seat Glider.acf").length * DF_FT / 2;
  EXPECT_NEAR(k_y / half_length, 0.36f, 0.05f) << "radius of gyration in pitch " << k_y << " m";
}

}  // namespace
