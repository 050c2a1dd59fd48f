#include "INITNAV.h"

#include "HL_TYPES.h"

struct planet_specs {
  float mu, rad, mu_air, rho_water, T_cel, P_pas, r_met, baro_HG;
};

static const planet_specs k_planets[2] = {
    {3.98601184e14f, 6378145.0f, 1.7894e-5f, 1000.0f, 15.0f, 101325.0f, 1.225f, 29.92f},
    {4.2845e13f, 3396200.0f, 1.7894e-5f, 1000.0f, -60.0f, 920.0f, 0.01505f, 0.3676f},
};

void set_planet_specs(int planet)
{
  env.planet = planet;
  if (planet == 0 || planet == 1) {
    const planet_specs& s = k_planets[planet];
    con.planet_mu = s.mu;
    con.planet_rad = s.rad;
    con.planet_mu_air = s.mu_air;
    con.planet_rho_water = s.rho_water;
    con.sl_T_cel = s.T_cel;
    con.sl_P_pas = s.P_pas;
    con.sl_r_met = s.r_met;
    nav.baro_setting_HG = s.baro_HG;
  }
  // The divisor is Earth's radius, so Earth gets exactly 60 nautical miles to
  // the degree.
  con.planet_deg_mtrs = static_cast<float>(static_cast<long double>(con.planet_rad) *
                                           (static_cast<long double>(con.nmtomtrs) * 60.0L) / 6378145.0L);
}
