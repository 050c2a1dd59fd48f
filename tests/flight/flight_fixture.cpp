#include "flight_fixture.h"

#include <cmath>
#include <cstdio>

#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "SCN_VECTORS_quat.h"
#include "integ_acf.h"
#include "plat_clock.h"
#include "plat_rand.h"

static double fixed_clock() { return 100.0; }

void place_slot(int p, double x, double y, double z, float psi, float the, float phi)
{
  flt_struct& f = flt[p];
  f.dob_x = x;
  f.dob_y = y;
  f.dob_z = z;
  f.psi = psi;
  f.the = the;
  f.phi = phi;
  init_quaternion(psi, the, phi, f.q);
  f.sin_psi = std::sin(psi * con.degtorad);
  f.cos_psi = std::cos(psi * con.degtorad);
  f.sin_the = std::sin(the * con.degtorad);
  f.cos_the = std::cos(the * con.degtorad);
  f.sin_phi = std::sin(phi * con.degtorad);
  f.cos_phi = std::cos(phi * con.degtorad);
  f.cos_alph = 1.0f;
  f.cos_beta = 1.0f;
}

// A 1000 kg body with no lifting parts, engines or gear: every force it feels
// comes from the stages a test switches on.
static void build_synthetic_aircraft()
{
  veh_struct& v = veh[0];
  std::snprintf(v.path, sizeof v.path, "%s", "Aircraft:Test:Synthetic.acf");
  v.m_empty = 1000.0f;
  v.m_max = 2000.0f;
  v.Jxx_unitmass = 1.6f;  // pitch
  v.Jyy_unitmass = 2.5f;  // yaw
  v.Jzz_unitmass = 0.9f;  // roll
  v.h_eqlbm = 1.5f;
  for (int p = 1; p < ACF_SLOTS; ++p) veh[p] = veh[0];
}

void FlightTest::SetUp()
{
  start_records_in(dir.folder());
  set_planet_specs(0);
  PLAT_set_clock(fixed_clock);
  crt_srand(1);
  // The local air the world step would set.
  con.lcl_g = TEST_LCL_G;
  con.lcl_a = 340.0f;
  con.lcl_r_met = 1.225f;
  con.lcl_sig = 1.0f;
  // Region corner so that the reference point is latitude 0, longitude 0.
  env.lat_sou = -1.0f;
  env.lon_wes = -1.5f;
  mnw.prd_FM = TEST_PRD_FM;
  mnw.prd_UI = TEST_PRD_FM;
  mnw.first_miss_cycle = 0;
  zero_record(fck);
  zero_record(fcc);
  build_synthetic_aircraft();
  for (int p = 0; p < ACF_SLOTS; ++p) place_slot(p, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f);
  // Slot 0 under full physics, the others traffic.
  for (int p = 1; p < ACF_SLOTS; ++p) flt[p].update_type = 1;
}

void FlightTest::TearDown()
{
  PLAT_set_clock(nullptr);
  if (cyc.is_open()) cyc.close();
  cyc.clear();
}

void FlightTest::fly_frame()
{
  update_with_fullsim2(0);
  mnw.totl_time += mnw.prd_FM;
}
