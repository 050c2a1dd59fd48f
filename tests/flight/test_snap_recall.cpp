// Recalling a slot from snapshots: exact for the user's aircraft, steered for
// a network slot, partial for a traffic slot; records that cannot be flown
// are refused whole.
#include <cmath>
#include <cstring>

#include "FLTUTIL_snap.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "IO_PRF_snap.h"
#include "flight_fixture.h"

namespace {

class SnapRecall : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    flt[0].update_type = 0;
    mnw.locl_time = 36000.0f;
    mnw.totl_time = 50.0f;
  }

  // A record of slot p at local (x, y, z) with velocity, rates and attitude.
  static snap_struct record(int p, double x, double y, double z, float psi, float the, float phi)
  {
    flt_struct keep = flt[p];
    place_slot(p, x, y, z, psi, the, phi);
    flt_struct& f = flt[p];
    xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, x, y, z);
    f.vx = 12.0f, f.vy = -3.0f, f.vz = -70.0f;
    f.P = 2.0f, f.Q = -1.0f, f.R = 0.5f;
    f.m_fuel[0] = 321.0f;
    f.m_fixed = 77.0f;
    f.v_ind_kts = 135.0f;
    f.flap_rat = 0.4f;
    f.ENGN_N1_[1] = 55.0f;
    snap_struct s{};
    snap_save(&s, p);
    flt[p] = keep;
    return s;
  }
};

}  // namespace

// The same record twice, at any ratio, puts the user's aircraft exactly at
// the record, and a second recall leaves the state bit for bit as the first.
TEST_F(SnapRecall, SameRecordTwiceRestoresIt)
{
  const snap_struct s = record(0, 150.0, 1200.0, -340.0, 271.0f, 4.0f, -12.0f);
  for (float t : {0.5f, 0.0f, 1.0f}) {
    SCOPED_TRACE(t);
    place_slot(0, 0.0, 500.0, 0.0, 10.0f, 0.0f, 0.0f);
    snap_recall(s, s, t);
    const flt_struct& f = flt[0];
    EXPECT_NEAR(f.dob_x, 150.0, 1e-6);
    EXPECT_NEAR(f.dob_y, 1200.0, 1e-6);
    EXPECT_NEAR(f.dob_z, -340.0, 1e-6);
    EXPECT_EQ(f.psi, 271.0f);
    EXPECT_EQ(f.the, 4.0f);
    EXPECT_EQ(f.phi, -12.0f);
    EXPECT_EQ(f.vz, -70.0f);
    EXPECT_EQ(f.R, 0.5f);
    EXPECT_EQ(f.m_fuel[0], 321.0f);
    EXPECT_EQ(f.m_fixed, 77.0f);
    EXPECT_FLOAT_EQ(f.V_msc, std::sqrt(12.0f * 12.0f + 9.0f + 70.0f * 70.0f));
    EXPECT_NEAR(f.flap_rat, 0.4f, 0.5f / 255.0f);
    EXPECT_NEAR(f.ENGN_N1_[1], 55.0f, 110.0f / 255.0f);  // one byte step
    EXPECT_EQ(mnw.totl_time, 50.0f);
    EXPECT_EQ(mnw.locl_time, 36000.0f);
    const flt_struct once = f;
    snap_recall(s, s, t);
    const unsigned char* a = reinterpret_cast<const unsigned char*>(&once);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&flt[0]);
    size_t first = sizeof once;
    for (size_t k = 0; k < sizeof once && first == sizeof once; ++k) if (a[k] != b[k]) first = k;
    EXPECT_EQ(first, sizeof once) << "a second recall changed the state";
  }
}

// Angles take the short way round; the ends of the wrap stay inside.
TEST_F(SnapRecall, AnglesInterpolateTheShortWay)
{
  snap_struct a = record(0, 0.0, 1000.0, 0.0, 350.0f, 0.0f, 170.0f);
  snap_struct b = a;
  b.pln_vel_angs[7] = 10.0f;
  b.pln_vel_angs[8] = -170.0f;
  b.pln_vel_angs[6] = 20.0f;
  snap_recall(a, b, 0.5f);
  EXPECT_EQ(flt[0].psi, 360.0f);
  EXPECT_EQ(flt[0].phi, 180.0f);
  EXPECT_EQ(flt[0].the, 10.0f);
  // An OBS pair for 350 and 10 degrees lands next to north; the same bytes
  // through a linear field land near 180.
  a.chr_dat[44] = static_cast<char>(248);
  b.chr_dat[44] = 7;
  const float obs = reco_data_360(a, b, 0.5f, 44);
  EXPECT_GT(obs, 355.0f);
  EXPECT_LE(obs, 360.0f);
  EXPECT_NEAR(360.0f * reco_data(a, b, 0.5f, 44, 0), 180.0f, 2.0f);
}

// Whole integers between two records, extrapolation past the second, and
// a ratio far past either refused.
TEST_F(SnapRecall, FrequenciesAndExtrapolation)
{
  snap_struct a = record(0, 0.0, 1000.0, 0.0, 90.0f, 0.0f, 0.0f);
  snap_struct b = a;
  a.radio_frqs[0] = 11000350;
  b.radio_frqs[0] = 11060350;
  b.lcl_tot_time[1] = a.lcl_tot_time[1] + 2.0f;
  b.pln_vel_angs[2] = a.pln_vel_angs[2] + 10.0f;
  snap_recall(a, b, 0.5f);
  EXPECT_EQ(nav.Nfreq[0], 11030);
  EXPECT_EQ(nav.Nfreq[2], 350);
  snap_recall(a, b, 1.5f);
  EXPECT_EQ(mnw.totl_time, a.lcl_tot_time[1] + 3.0f);
  EXPECT_EQ(flt[0].vz, a.pln_vel_angs[2] + 15.0f);
  // More than one span past either record is no recall: the slot stays put,
  // and the frequencies do not overflow on the way.
  b.radio_frqs[0] = SNAP_RADIO_MAX;
  for (float far : {2.5f, -1.5f, 1.0e30f, -1.0e30f}) {
    SCOPED_TRACE(far);
    snap_recall(a, b, far);
    EXPECT_EQ(mnw.totl_time, a.lcl_tot_time[1] + 3.0f);
    EXPECT_EQ(flt[0].vz, a.pln_vel_angs[2] + 15.0f);
    EXPECT_EQ(nav.Nfreq[0], 11090);
  }
}

// A network slot is steered at half its error per second while within
// 1000 m; beyond, it jumps to the target with the target's velocity.
TEST_F(SnapRecall, NetworkSlotSteeredOrJumps)
{
  const struct {
    double off;
    bool jumps;
  } cases[] = {{999.0, false}, {1001.0, true}, {-400.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.off);
    const snap_struct s = record(2, 200.0 + c.off, 1500.0, -100.0, 30.0f, 2.0f, 0.0f);
    flt[2].update_type = 2;
    place_slot(2, 200.0, 1500.0, -100.0, 30.0f, 2.0f, 0.0f);
    flt[2].vx = flt[2].vy = flt[2].vz = 0.0f;
    const float clock = mnw.locl_time;
    snap_recall(s, s, 0.5f);
    const flt_struct& f = flt[2];
    if (c.jumps) {
      EXPECT_NEAR(f.dob_x, 200.0 + c.off, 1e-3);
      EXPECT_EQ(f.vx, 12.0f);
    } else {
      EXPECT_EQ(f.dob_x, 200.0);
      EXPECT_NEAR(f.vx, 12.0f + 0.5f * c.off, 2e-3);
    }
    EXPECT_NEAR(f.vy, -3.0f, 2e-3);
    EXPECT_NEAR(f.vz, -70.0f, 2e-3);
    EXPECT_EQ(mnw.locl_time, clock) << "the record's clock is this machine's";
  }
  // The speed of a 999 m error, as the issue quotes it.
  const snap_struct s = record(2, 1199.0, 1500.0, -100.0, 30.0f, 2.0f, 0.0f);
  place_slot(2, 200.0, 1500.0, -100.0, 30.0f, 2.0f, 0.0f);
  snap_recall(s, s, 0.5f);
  EXPECT_NEAR(flt[2].vx - 12.0f, 499.5f, 2e-3);
}

// A network slot's attitude error goes into its rates, through its roll.
TEST_F(SnapRecall, NetworkAttitudeErrorIntoRates)
{
  const snap_struct s = record(4, 0.0, 1000.0, 0.0, 20.0f, 6.0f, 90.0f);
  flt[4].update_type = 2;
  place_slot(4, 0.0, 1000.0, 0.0, 10.0f, 2.0f, 80.0f);  // roll 80: sin near 1
  snap_recall(s, s, 0.5f);
  const flt_struct& f = flt[4];
  const float sp = std::sin(80.0f * con.degtorad), cp = std::cos(80.0f * con.degtorad);
  EXPECT_NEAR(f.P, 2.0f + 0.5f * 10.0f, 1e-4);
  EXPECT_NEAR(f.Q, -1.0f + 0.5f * (4.0f * cp + 10.0f * sp), 1e-4);
  EXPECT_NEAR(f.R, 0.5f + 0.5f * (10.0f * cp - 4.0f * sp), 1e-4);
  EXPECT_NEAR(f.Qrad, f.Q * con.degtorad, 1e-7);
  EXPECT_EQ(f.psi, 10.0f) << "attitude is left to the integrator";
}

// A traffic slot keeps its place and attitude but takes the rest; a slot
// other than 0 touches none of the user's radios or settings.
TEST_F(SnapRecall, TrafficSlotTakesOnlyTheRest)
{
  snap_struct s = record(3, 900.0, 1100.0, 300.0, 45.0f, 1.0f, 5.0f);
  s.int_sit = 1u << 29 | 1u << 12;
  s.chr_dat[58] = 0;    // a barometer byte that would set 29.0
  s.chr_dat[120] = 64;  // ship heading
  place_slot(3, 10.0, 1000.0, 20.0, 100.0f, 0.0f, 0.0f);
  flt[3].update_type = 1;
  nav.baro_setting_HG = 29.92f;
  nav.has_dme[0] = 0;
  snap_recall(s, s, 0.5f);
  const flt_struct& f = flt[3];
  EXPECT_EQ(f.dob_x, 10.0);
  EXPECT_EQ(f.psi, 100.0f);
  EXPECT_EQ(f.m_fuel[0], 321.0f);
  EXPECT_EQ(f.nav_lite, 1);
  EXPECT_EQ(nav.has_dme[0], 0);
  EXPECT_EQ(nav.baro_setting_HG, 29.92f);
  EXPECT_NEAR(env.boat_psi[0], 360.0f * 64.0f / 255.0f, 1e-3);
}

// On an instructor station the clock, masses and failures are its own.
TEST_F(SnapRecall, InstructorStationKeepsItsOwn)
{
  snap_struct s = record(2, 100.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f);
  s.chr_dat[116] = static_cast<char>(12);  // failure state 6
  s.lcl_tot_time[0] = 40000.0f;
  flt[2].update_type = 2;
  for (int ios : {0, 1}) {
    SCOPED_TRACE(ios);
    net.use_ip[17] = ios;
    flt[2].m_fuel[0] = 5.0f;
    flt[2].fail_stat[0] = 0;
    mnw.locl_time = 36000.0f;
    snap_recall(s, s, 0.5f);
    EXPECT_EQ(flt[2].m_fuel[0], ios ? 5.0f : 321.0f);
    EXPECT_EQ(flt[2].fail_stat[0], ios ? 0 : 6);
    EXPECT_EQ(mnw.locl_time, ios ? 36000.0f : 36000.0f + 0.01f * 4000.0f);
  }
  net.use_ip[17] = 0;
}

// A record from a file or peer that names no slot, or holds a position,
// speed, rate or attitude that is NaN, infinite or absurd, changes nothing.
TEST_F(SnapRecall, BadRecordsAreRefused)
{
  const snap_struct good = record(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f);
  struct Case {
    const char* what;
    void (*spoil)(snap_struct&);
  };
  const Case cases[] = {
      {"slot 10", [](snap_struct& s) { s.chr_dat[1] = 10; }},
      {"slot 255", [](snap_struct& s) { s.chr_dat[1] = static_cast<char>(255); }},
      {"NaN latitude", [](snap_struct& s) { s.lat_lon_ele[0] = NAN; }},
      {"latitude 91", [](snap_struct& s) { s.lat_lon_ele[0] = 91.0; }},
      {"longitude 200", [](snap_struct& s) { s.lat_lon_ele[1] = 200.0; }},
      {"infinite elevation", [](snap_struct& s) { s.lat_lon_ele[2] = INFINITY; }},
      {"elevation 1e8", [](snap_struct& s) { s.lat_lon_ele[2] = 1e8; }},
      {"speed NaN", [](snap_struct& s) { s.pln_vel_angs[1] = NAN; }},
      {"speed 1e6", [](snap_struct& s) { s.pln_vel_angs[0] = 1e6f; }},
      {"rate infinite", [](snap_struct& s) { s.pln_vel_angs[4] = -INFINITY; }},
      {"heading 1e5", [](snap_struct& s) { s.pln_vel_angs[7] = 1e5f; }},
      {"roll NaN", [](snap_struct& s) { s.pln_vel_angs[8] = NAN; }},
      {"mass NaN", [](snap_struct& s) { s.hi_defs[2] = NAN; }},
      {"time infinite", [](snap_struct& s) { s.lcl_tot_time[1] = INFINITY; }},
      // The recall blends the radio pairs through a float: 2^31 - 1 would come back out of an int's range.
      {"radio 2^31 - 1", [](snap_struct& s) { s.radio_frqs[0] = 2147483647; }},
      {"radio below zero", [](snap_struct& s) { s.radio_frqs[1] = -11030; }},
  };
  EXPECT_EQ(snap_record_sane(good, nullptr), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    snap_struct bad = good;
    c.spoil(bad);
    std::string why;
    EXPECT_EQ(snap_record_sane(bad, &why), 0);
    EXPECT_FALSE(why.empty());
    place_slot(0, 5.0, 600.0, 7.0, 33.0f, 1.0f, 2.0f);
    const flt_struct before = flt[0];
    snap_recall(bad, bad, 0.5f);
    snap_recall(good, bad, 0.5f);
    EXPECT_EQ(std::memcmp(&before, &flt[0], sizeof before), 0);
  }
  // Sane records pushed to an overflowing ratio change nothing either.
  snap_struct far = good;
  far.pln_vel_angs[0] += 10.0f;
  far.pln_vel_angs[7] += 10.0f;
  for (float t : {1e30f, -1e38f, float(NAN), float(INFINITY)}) {
    SCOPED_TRACE(t);
    place_slot(0, 5.0, 600.0, 7.0, 33.0f, 1.0f, 2.0f);
    const flt_struct before = flt[0];
    snap_recall(good, far, t);
    EXPECT_EQ(std::memcmp(&before, &flt[0], sizeof before), 0);
  }
  EXPECT_NEAR(fltwrap(1e30f, 0.0f, 360.0f), std::fmod(1e30f, 360.0f), 1e-3f) << "and the wrap ends";

  snap_struct empty = good;
  empty.chr_dat[0] = 0;
  place_slot(0, 5.0, 600.0, 7.0, 33.0f, 1.0f, 2.0f);
  snap_recall(good, empty, 0.5f);
  EXPECT_EQ(flt[0].dob_x, 5.0) << "an empty record is skipped";
}
