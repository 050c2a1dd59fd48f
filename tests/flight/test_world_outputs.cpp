// What the world step and the cockpit's aural step hand on to the cockpit:
// the cabin's pressure altitude and rate, radio bearings with the ADF's bank
// error, the glide-slope warning, the gear horn, the low-rotor caution, the
// logbook's night time, the low-voltage light and the crash over water and
// decks. Each is driven through the step the program runs every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "integ_acf_aural.h"
#include "integ_acf_local.h"
#include "integ_wrl.h"
#include "integ_wrl_local.h"
#include "test_world_fixture.h"

namespace {

constexpr int FRQ_NAV = 11030, FRQ_ADF = 350;
constexpr int NAV_NDB = 2, NAV_VOR = 3, NAV_ILS = 4, NAV_GS = 6;
constexpr int SND_GEAR_HORN = 35, SND_GLIDE_SLOPE = 49, SND_CAUTION = 52;
constexpr double PI = 3.14159265358979;

class WorldOutputs : public WorldTest {
protected:
  void SetUp() override
  {
    WorldTest::SetUp();
    vec_nav.clear();
    nav_hash.clear();
    for (int w = 0; w < 6; ++w) nav.Nfreq[w] = 0;
    mnw.puff1 = mnw.puff05 = mnw.puff02 = 0;
    atm.vis_sky = 50000.0f;
  }
  void TearDown() override
  {
    vec_nav.clear();
    nav_hash.clear();
    WorldTest::TearDown();
  }
  static void frames(int n)
  {
    for (int k = 0; k < n; ++k) WORLD_math_in_flight();
  }
  static int add_station(int type, float lat, int frq, float psi_true, const char* id)
  {
    vec_nav_struct n{};
    n.type = type;
    n.lat = lat;
    n.lon = 0.0f;
    n.frq = frq;
    n.sqr_range_deg = 4.0f;
    n.psi_true = psi_true;
    std::strncpy(n.nav_id, id, sizeof n.nav_id - 1);
    n.nav_name = id;
    n.inreg = 1;
    vec_nav.push_back(n);
    nav_hash.emplace(frq, static_cast<int>(vec_nav.size()) - 1);
    return static_cast<int>(vec_nav.size()) - 1;
  }
  // The user's aircraft dist metres from station k, which bears brg degrees
  // true from it, at height y, heading psi, pitch the and roll phi.
  static void aircraft_from(int k, float brg, double dist, double y, float psi, float the, float phi)
  {
    double x, yy, z;
    xdob_xyz_with_latlonel(&x, &yy, &z, vec_nav[k].lat, vec_nav[k].lon, vec_nav[k].h);
    const double r = brg * PI / 180.0;
    place_slot(0, x - dist * std::sin(r), y, z + dist * std::cos(r), psi, the, phi);
    flt[0].dob_ele = y;
    flt[0].dob_lat = vec_nav[k].lat - 0.05;
    flt[0].dob_lon = vec_nav[k].lon;
  }
};

// The cabin closes on its goal at six times the difference a minute, within
// the set rate unless the goal overrides it; the altitude moves by the rate
// per minute.
TEST_F(WorldOutputs, CabinAltitudeAndRate)
{
  struct Case {
    const char* what;
    float acf_ft, cabin_ft;
    int bleed;
    float max_diff, seconds, want_rate, want_alt;
  } cases[] = {
      {"a small difference closes at six times it a minute", 20000, 7950, 1, 8, 0.04f, 300, 7950.2f},
      {"a large one climbs at the set rate", 20000, 5000, 1, 8, 60, 500, 5500},
      {"and descends at it", 20000, 9000, 1, 8, 60, -500, 8500},
      {"below the set altitude the cabin joins the aircraft", 3000, 2000, 1, 8, 0.04f, 6000, 2004},
      {"above the allowable altitude it climbs with the aircraft", 45000, 11990, 1, 8, 0.04f, 60, 11990.04f},
      {"without bleed air it goes to the aircraft's altitude", 20000, 8000, 0, 8, 0.04f, 72000, 8048},
      {"unpressurised it is the aircraft's", 12000, 3000, 1, 0, 0.04f, 700, 12000},
  };
  con.sl_P_pas = 29.92f / con.pasto_hg;  // standard pressure: pressure altitude is the elevation
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    veh[0].max_press_diff = c.max_diff;
    stg.cabin_alt_set_ft = 8000;
    stg.max_allowable_alt_ft = 41000;
    stg.cabin_vvi_set_fpm = 500;
    stg.press_test_timeout = 0;
    stg.bleed_air_on = c.bleed;
    stg.cabin_alt_act_ft = c.cabin_ft;
    flt[0].dob_ele = flt[0].dob_y = c.acf_ft / con.mtrstoft;
    flt[0].Vh_fpm = 700;
    frames(static_cast<int>(std::lround(c.seconds / mnw.prd_FM)));
    EXPECT_NEAR(stg.cabin_vvi_act_fpm, c.want_rate, 0.05f);
    EXPECT_NEAR(stg.cabin_alt_act_ft, c.want_alt, 0.5f);
  }
}

// Bearing to the station, magnetic, and relative to the nose. The ADF's
// needle leans in a bank and a climb: its relative bearing is seen through
// the bank and pitch, atan2(cos phi sin r, cos theta cos r); the NAV
// receiver's is not.
TEST_F(WorldOutputs, BearingsAndTheAdfNeedleInABank)
{
  struct Case {
    int type;
    float brg, psi, the, phi, want_rel;
  } cases[] = {
      {NAV_NDB, 30, 0, 0, 0, 30.0f},
      {NAV_NDB, 250, 100, 0, 0, 150.0f},
      {NAV_NDB, 45, 0, 0, 60, 26.5651f},
      {NAV_NDB, 60, 0, 30, 0, 63.4349f},
      {NAV_NDB, 135, 10, 20, -40, 130.6603f},
      {NAV_NDB, 300, 20, -15, 30, -78.8738f},
      {NAV_VOR, 45, 0, 0, 60, 45.0f},
      {NAV_VOR, 300, 20, -15, 30, -80.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " bearing " << c.brg << " heading " << c.psi);
    vec_nav.clear();
    nav_hash.clear();
    const bool adf = c.type == NAV_NDB;
    const int w = adf ? 2 : 0;
    const int k = add_station(c.type, 0.1f, adf ? FRQ_ADF : FRQ_NAV, 0.0f, adf ? "ND" : "VOR");
    nav.Nfreq[0] = adf ? 0 : FRQ_NAV;
    nav.Nfreq[2] = adf ? FRQ_ADF : 0;
    nav.nav_type[w] = nav.ntf[w] = 0;
    aircraft_from(k, c.brg, 8000, 500, c.psi, c.the, c.phi);
    frames(1);
    EXPECT_EQ(nav.nav_type[w], c.type);
    EXPECT_GT(nav.ntf[w], 0);
    EXPECT_STREQ(nav.nav_id[w], vec_nav[k].nav_id);
    const float want_mag = std::fmod(c.brg + env.mag_var + 360.0f, 360.0f);
    EXPECT_NEAR(nav.act_crs_mag[w], want_mag, 0.02f) << "magnetic variation " << env.mag_var;
    EXPECT_NEAR(nav.rel_crs[w], c.want_rel, 0.02f);
  }
}

// On the localizer, descending, and in the pipe: below the glide path by more
// than a degree between 50 and 1000 ft the warning sounds; on it, above it,
// too high, climbing or without the equipment it does not.
TEST_F(WorldOutputs, GlideSlopeWarningBelowThePathOnly)
{
  struct Case {
    const char* what;
    float below_deg;  // under the 3-degree path, as seen from its antenna
    double dist;
    float vvi;
    int warn;
    bool sounds;
  } cases[] = {
      {"1.5 degrees low at 300 ft", 1.5f, 3000, -600, 1, true},
      {"on the path", 0.0f, 3000, -600, 1, false},
      {"1.5 degrees high", -1.5f, 3000, -600, 1, false},
      {"half a degree low", 0.5f, 3000, -600, 1, false},
      {"low but above 1000 ft", 1.5f, 15000, -600, 1, false},
      {"low but never descending into the pipe", 1.5f, 3000, 200, 1, false},
      {"low without the warning equipment", 1.5f, 3000, -600, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WRL_restart();
    sounds.clear();
    vec_nav.clear();
    nav_hash.clear();
    add_station(NAV_ILS, 0.1f, FRQ_NAV, 0.0f, "ILS");
    const int gs = add_station(NAV_GS, 0.1f, FRQ_NAV, 1000.0f * 300, "ILS");
    nav.Nfreq[0] = FRQ_NAV;
    nav.HSIsel = 0;
    veh[0].warn1_EQ = c.warn;
    veh[0].warn2_EQ = 0;
    stg.warn_bb = 1;
    mnw.puff05 = 1;
    const double h = c.dist * std::tan((3.0 - c.below_deg) * PI / 180.0);
    aircraft_from(gs, 0.0f, c.dist, h, 0.0f, 0.0f, 0.0f);
    flt[0].y_agl_mtr = static_cast<float>(h);
    flt[0].vvi_ind_fpm = c.vvi;
    flt[0].onground_any = 0;
    const float mag = WRL_mag_var_at(flt[0].dob_lat, flt[0].dob_lon);
    flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = mag;  // flying the inbound course
    frames(3);
    ASSERT_EQ(nav.nav_type[0], NAV_ILS);
    EXPECT_EQ(plays(SND_GLIDE_SLOPE) > 0, c.sounds);
  }
}

// The gear horn: gear up on a retractable aircraft with the warning, at idle
// or with the flaps past two thirds. It starts and stops on changes only.
TEST_F(WorldOutputs, GearHornWhenGearIsUpAtIdleOrWithFlaps)
{
  struct Case {
    const char* what;
    int equipped, retract, handle;
    float throttle, flaps;
    bool horn;
  } cases[] = {
      {"gear up at idle", 1, 1, 0, 0.0f, 0.0f, true},
      {"gear up, power on, flaps up", 1, 1, 0, 0.5f, 0.0f, false},
      {"gear up, power on, flaps past two thirds", 1, 1, 0, 0.5f, 0.8f, true},
      {"gear up, power on, flaps at half", 1, 1, 0, 0.5f, 0.5f, false},
      {"gear down at idle", 1, 1, 1, 0.0f, 1.0f, false},
      {"fixed gear at idle", 1, 0, 0, 0.0f, 1.0f, false},
      {"no gear warning fitted", 0, 1, 0, 0.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aural_restart();
    sounds.clear();
    nav.gear_audio_working = 1;
    veh[0].warn_gear_EQ = c.equipped;
    veh[0].gear_retract = c.retract;
    flt[0].gear_handle = c.handle;
    flt[0].CONT_thro_use[0] = c.throttle;
    flt[0].flap_rqst = c.flaps;
    for (int k = 0; k < 3; ++k) cockpit_aural_step();
    EXPECT_EQ(plays(SND_GEAR_HORN), c.horn ? 1 : 0);
  }
  // Sounding, then the gear goes down: the horn stops once.
  aural_restart();
  sounds.clear();
  veh[0].warn_gear_EQ = veh[0].gear_retract = 1;
  flt[0].gear_handle = 0;
  flt[0].CONT_thro_use[0] = 0.0f;
  cockpit_aural_step();
  flt[0].gear_handle = 1;
  cockpit_aural_step();
  cockpit_aural_step();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[1].slot, SND_GEAR_HORN);
  EXPECT_EQ(sounds[1].stopped, 1);
}

// The low-rotor caution: rotor speed below the bottom of its green arc, on
// the fifth-of-a-second frames of an aircraft fitted with it.
TEST_F(WorldOutputs, LowRotorCautionBelowTheGreenArc)
{
  struct Case {
    int equipped, puff02;
    float rotor;
    int flag;
    bool caution;
  } cases[] = {
      {1, 1, 28.0f, 1, true}, {1, 1, 32.0f, 0, false}, {0, 1, 20.0f, 0, false}, {1, 0, 20.0f, 0, false},
  };
  veh[0].RSC_mingreen_PROP = 30.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotor " << c.rotor << " fitted " << c.equipped << " puff " << c.puff02);
    sounds.clear();
    flt[0].lo_rotor_warning = 0;
    veh[0].warn_lorot_EQ = c.equipped;
    mnw.puff02 = c.puff02;
    flt[0].POINT_tac_rad[0] = c.rotor;
    cockpit_aural_step();
    EXPECT_EQ(flt[0].lo_rotor_warning, c.flag);
    EXPECT_EQ(plays(SND_CAUTION) > 0, c.caution);
  }
}

// Night time in the logbook: flight before 05:00 or after 19:00 local time,
// the local time taken from the longitude's zone.
TEST_F(WorldOutputs, LogbookCountsNightByLocalTime)
{
  struct Case {
    float zulu_h, lon;
    bool night;
  } cases[] = {
      {4.9f, 0.0f, true},   {5.1f, 0.0f, false},   {12.0f, 0.0f, false}, {18.9f, 0.0f, false},
      {19.1f, 0.0f, true},  {23.5f, 0.0f, true},   {23.1f, 90.0f, false},  // 05:06 local, 6 h east
      {12.0f, -120.0f, true},                                            // 04:00 local, 8 h west
  };
  const float two_s_h = 2.0f / 3600.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zulu_h << " h UTC at " << c.lon);
    msc.log_index = 0;
    msc.log_nigt_time[0] = msc.log_flit_time[0] = 0;
    mnw.zulu_time = c.zulu_h * 3600.0f;
    mnw.sys_offset_hours = 0;
    flt[0].dob_lon = c.lon;
    flt[0].onground_any = 0;
    frames(50);
    EXPECT_NEAR(msc.log_flit_time[0], two_s_h, 1e-3f * two_s_h);
    EXPECT_NEAR(msc.log_nigt_time[0], c.night ? two_s_h : 0.0f, 1e-3f * two_s_h);
  }
}

// The low-voltage light: any engine's generator giving no current.
TEST_F(WorldOutputs, LowVoltageLightForAnyDeadGenerator)
{
  struct Case {
    int engines;
    float amp0, amp1;
    int lit;
  } cases[] = {{2, 30, 25, 0}, {2, 0, 25, 1}, {2, 30, 0, 1}, {2, 0, 0, 1}, {1, 30, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.engines << " engines, " << c.amp0 << " A and " << c.amp1 << " A");
    veh[0].num_engines = c.engines;
    flt[0].ENGN_gen_amp[0] = c.amp0;
    flt[0].ENGN_gen_amp[1] = c.amp1;
    frames(1);
    EXPECT_EQ(stg.ann_code[5], c.lit);
  }
}

// Touching down gently on water the water contact takes the aircraft; on a
// carrier, frigate or object deck over the water, as on land, a buried
// centre of gravity is a crash. A hard sink crashes anywhere.
TEST_F(WorldOutputs, CrashOverWaterOnlyOffTheDecks)
{
  struct Case {
    const char* what;
    int code, carr, frig, obs;
    float vy;
    bool crash;
  } cases[] = {
      {"land", 1, 0, 0, 0, -1.0f, true},
      {"sea", 14, 0, 0, 0, -1.0f, false},
      {"lake", 15, 0, 0, 0, -1.0f, false},
      {"carrier deck over the sea", 14, 1, 0, 0, -1.0f, true},
      {"frigate deck over the sea", 14, 0, 1, 0, -1.0f, true},
      {"object deck over a lake", 15, 0, 0, 1, -1.0f, true},
      {"a hard sink into the sea", 14, 0, 0, 0, -16.0f, true},
  };
  const int i = 5, j = 5;
  const uint16_t saved = landuse[i][j + 1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    new_flights = 0;
    landuse[i][j + 1] = static_cast<uint16_t>(c.code);  // one corner of the aircraft's cell
    env.over_carr = c.carr;
    env.over_frig = c.frig;
    env.over_obs = c.obs;
    mnw.miss_time = 10;
    stg.reset_on_crash = 1;
    flt[0].update_type = 0;
    flt[0].onground_any = 1;
    flt[0].i = i;
    flt[0].j = j;
    flt[0].dob_y = 100;
    flt[0].terrain_y_cg = 100.5f;  // the centre of gravity below the surface
    flt[0].vy = c.vy;
    frames(1);
    EXPECT_EQ(new_flights, c.crash ? 1 : 0);
  }
  landuse[i][j + 1] = saved;
  env.over_carr = env.over_frig = env.over_obs = 0;
}

}  // namespace
