// The controller's answers to the user's requests, compared as the speech
// service receives them.
#include <filesystem>

#include "INITGEN.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "atc_respond_fixture.h"

namespace {

// Sends requests to controller_respond and compares the whole of stl.verbal_string, which opens
// with the call sign in us. A request is either a bare word or "request " followed by a
// three-letter code and a name. The tests set positions, ships, weather and plan flags beforehand,
// then check which of those flags the answer cleared.
class AtcRespond : public AtcRegion {};

TEST_F(AtcRespond, AnswersByRequest)
{
  place(-5.0, 0.0, 3000.0);
  struct row {
    const char* request;
    const char* answer;
  } rows[] = {
      {"WINDY", "Wind 2 7 0 at 12."},
      {"ALT", "altimeter 2992."},
      {"request vectors", "say again please"},
      {"request VE", "say again please"},
      {"HELLO", "say again please"},
      {"request TAXNorthfield", "taxi runway 3 6."},
      {"request TAKNorthfield", "fly runway heading cleared for take off runway 3 6."},
      {"request LANNorthfield", "Wind 2 7 0 at 12, cleared to land runway 3 6 Northfield."},
      {"request VECNowhere", "say again please"},
  };
  // The rows share one state and nothing is cleared between them, so each answer has to replace
  // the last one. Lower-case "vectors", the cut-off "VE" and the unknown field name all end in
  // "say again please".
  for (const row& c : rows) {
    SCOPED_TRACE(c.request);
    controller_respond(c.request);
    EXPECT_EQ(stl.verbal_string, us + c.answer);
  }
}

TEST_F(AtcRespond, VectorsToAnAirportRoundTheMiles)
{
  struct row {
    double west_nm;
    const char* answer;
  } rows[] = {
      {12.4, "turn right heading 0 9 0 vectors Northfield.. They are about 12 miles from your current position."},
      {12.5, "turn right heading 0 9 0 vectors Northfield.. They are about 13 miles from your current position."},
  };
  for (const row& c : rows) {
    double x = 0.0, z = 0.0;
    local(40.0f, -105.0f, static_cast<float>(1000.0 * FT), &x, &z);
    // x grows to the east, so subtracting puts the aircraft due west of the field and the vector
    // is 090. The two distances lie on either side of the rounding step: 12.4 gives 12 and 12.5
    // gives 13.
    flt[0].dob_x = x - c.west_nm * NM;
    flt[0].dob_z = z;
    controller_respond("request VECNorthfield");
    EXPECT_EQ(stl.verbal_string, us + c.answer);
  }
}

TEST_F(AtcRespond, ShipsAndTheTankerAreVectoredToOnceAMileAway)
{
  place(0.0, 0.0, 3000.0);
  // The plan is made active first, so that the checks below can tell an answer that cancels it
  // from one that leaves it alone.
  fpl.onfile = fpl.activated = 1;
  atc.plan_phase = 5;

  // A carrier close by: the call sign alone, the plan stands.
  env.boat_x[0] = static_cast<float>(flt[0].dob_x + 0.4 * NM);
  env.boat_z[0] = static_cast<float>(flt[0].dob_z);
  controller_respond("CARRIER");
  EXPECT_EQ(stl.verbal_string, us);
  EXPECT_EQ(fpl.onfile, 1);
  EXPECT_EQ(stg.drawboats, 1);

  // The frigate is outside the region.
  env.boat_x[1] = 900000.0f;
  controller_respond("FRIGATE");
  EXPECT_EQ(stl.verbal_string,
            us + " I could not find any frigates in the area! You might head over to the ocean for this...");
  // Finding no ship gives no vector, and so the plan stays on file.
  EXPECT_EQ(fpl.onfile, 1);

  // Ten miles north, steaming 045.
  env.boat_x[0] = static_cast<float>(flt[0].dob_x);
  // z grows to the south, so subtracting puts the ship north. North is spoken 3 6 0, not 0 0 0,
  // and from a heading of 90 the shorter turn is to the left.
  env.boat_z[0] = static_cast<float>(flt[0].dob_z - 10.0 * NM);
  env.boat_psi[0] = 45.0f;
  flt[0].psi_mag_act = 90.0f;
  atc.vectors_in_progress = 1;
  controller_respond("CARRIER");
  EXPECT_EQ(stl.verbal_string, us + "turn left heading 3 6 0 vectors for the nearest carrier, he is 10 miles from your "
                                    "current position, heading 0 5 0 degrees at 29 knots.");
  // An answer with a vector drops the plan, its phase and an approach in progress together.
  EXPECT_EQ(fpl.onfile + fpl.activated + atc.plan_phase + atc.vectors_in_progress, 0);

  // A tanker already flying its file is only vectored to.
  std::strcpy(stg.acf_path_ref_airforce, "Aircraft:Tanker.acf");
  // The tanker counts as already flying when the path in veh[1] equals the one set for the
  // reference aircraft, so this match is what prevents a load.
  std::strcpy(veh[1].path, "Aircraft:Tanker.acf");
  stg.ref_v_ktas = 400.0f;
  stg.ref_alt_ft = 25000.0f;
  flt[1].dob_x = flt[0].dob_x + 20.0 * NM;
  flt[1].dob_z = flt[0].dob_z;
  flt[1].psi = 123.0f;
  // The carrier's answer took the plan off file, so it is put back to show that the tanker's
  // answer cancels it too.
  fpl.onfile = 1;
  flt[0].psi_mag_act = 0.0f;
  crt_srand(3);
  // next is the first value of this seed, and draws() leaves the generator at its start. Getting
  // the same value after the answer shows that nothing was drawn.
  const int next = draws(3, 1)[0];
  controller_respond("TANKER");
  EXPECT_EQ(stl.verbal_string, us + "turn right heading 0 9 0 vectors for the nearest tanker, he is 20 miles from your "
                                    "current position, heading 1 2 0 degrees at 400 knots true at flight level 250.");
  EXPECT_EQ(fpl.onfile, 0);
  EXPECT_EQ(crt_rand(), next) << "no draws for a tanker already placed";
}

// The vector and the ship's and tanker's headings are magnetic: the true
// bearing and heading plus the variation, over no variation, 12 degrees
// west and 12.5 degrees east.
TEST_F(AtcRespond, ShipAndTankerHeadingsAreMagnetic)
{
  place(0.0, 0.0, 3000.0);
  std::strcpy(stg.acf_path_ref_airforce, "Aircraft:Tanker.acf");
  std::strcpy(veh[1].path, "Aircraft:Tanker.acf");
  stg.ref_v_ktas = 400.0f;
  stg.ref_alt_ft = 25000.0f;
  // Vectors go to the nearest 5 degrees and the headings flown to the nearest 10. With 12 degrees
  // west, the bearing 16.7 becomes 4.7 and is spoken 0 0 5, while the carrier's 48 becomes 36 and
  // is spoken 0 4 0.
  const struct {
    float var;
    const char *carrier_vector, *carrier_heading;  // bearing 16.7 true, steaming 048 true
    const char *tanker_vector, *tanker_heading;    // bearing 76.0 true, flying 124 true
  } cases[] = {
      {0.0f, "0 1 5", "0 5 0", "0 7 5", "1 2 0"},
      {-12.0f, "0 0 5", "0 4 0", "0 6 5", "1 1 0"},
      {12.5f, "0 3 0", "0 6 0", "0 9 0", "1 4 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.var);
    env.mag_var = c.var;
    // Facing north makes each vector in the table a right turn, as the expected sentences require.
    flt[0].psi_mag_act = 0.0f;
    env.boat_x[0] = static_cast<float>(flt[0].dob_x + 3.0 * NM);
    env.boat_z[0] = static_cast<float>(flt[0].dob_z - 10.0 * NM);
    env.boat_psi[0] = 48.0f;
    controller_respond("CARRIER");
    EXPECT_EQ(stl.verbal_string, us + "turn right heading " + c.carrier_vector +
                                     " vectors for the nearest carrier, he is 10 miles from your current position, "
                                     "heading " + c.carrier_heading + " degrees at 29 knots.");
    flt[1].dob_x = flt[0].dob_x + 20.0 * NM;
    // 20 miles east and 5 north is 20.6 miles, spoken as 21; the carrier's 3 and 10 make 10.4,
    // spoken as 10.
    flt[1].dob_z = flt[0].dob_z - 5.0 * NM;
    flt[1].psi = 124.0f;
    controller_respond("TANKER");
    EXPECT_EQ(stl.verbal_string, us + "turn right heading " + c.tanker_vector +
                                     " vectors for the nearest tanker, he is 21 miles from your current position, "
                                     "heading " + c.tanker_heading +
                                     " degrees at 400 knots true at flight level 250.");
  }
}

TEST_F(AtcRespond, AirportLights)
{
  // Brightness moves in steps of 0.25 between 0.5 and 1.0. The lights can be adjusted when lite_on
  // is 1, and also by day in 3 miles visibility or under an overcast at 1900 ft, but not at 2100
  // ft. When they are not running, both requests leave the brightness unchanged.
  struct row {
    const char* what;
    float lite_on, vis_nm, rat;
    int cloud;
    float base_ft;
    const char* request;
    const char* answer;
    float rat_after;
  } rows[] = {
      {"max", 1.0f, 10, 1.0f, 0, 0, "BRI", "the lights are already on at max!", 1.0f},
      {"dimmer", 1.0f, 10, 0.75f, 0, 0, "DIM", "OK how does this look?", 0.5f},
      {"dimmest", 1.0f, 10, 0.5f, 0, 0, "DIM", "they are as dim as they will go!", 0.5f},
      {"brighter in fog", 0.0f, 3, 0.5f, 0, 0, "BRI", "OK how does this look?", 0.75f},
      {"low overcast", 0.0f, 10, 0.75f, 5, 1900, "BRI", "OK how does this look?", 1.0f},
      {"day, clear: BRI", 0.0f, 10, 0.75f, 0, 0, "BRI", "we are not running the lights right now.", 0.75f},
      {"day, clear: DIM", 0.0f, 10, 0.75f, 0, 0, "DIM", "we are not running the lights right now.", 0.75f},
      {"day, high overcast", 0.0f, 10, 0.75f, 5, 2100, "DIM", "we are not running the lights right now.", 0.75f},
  };
  msc.loc_apt_wrl = 1;
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    ren.lite_rat_on = c.lite_on;
    atm.vis_rep = c.vis_nm * static_cast<float>(NM);
    atm.cld_type[0] = c.cloud;
    // base_ft is counted from 1000 ft, so the row with 1900 puts the layer at 2900 ft above sea
    // level.
    atm.base_h_MSL[0] = static_cast<float>((1000.0 + c.base_ft) * FT);
    // Requests change this value, so it is set for each row and not carried over from the one
    // before.
    ren.apt_lite_rat = c.rat;
    controller_respond(c.request);
    EXPECT_EQ(stl.verbal_string, us + c.answer);
    EXPECT_EQ(ren.apt_lite_rat, c.rat_after);
  }
}

TEST_F(AtcRespond, MissedApproachCancelsThePlanNotTheApproach)
{
  fpl.onfile = fpl.activated = 1;
  atc.vectors_in_progress = 1;
  controller_respond("MISSED");
  EXPECT_EQ(stl.verbal_string, us + "understand missed approach. Hold as published. Say intentions when able.");
  EXPECT_EQ(fpl.onfile + fpl.activated, 0);
  // Unlike an emergency, a missed approach leaves this flag set while the plan is cancelled.
  EXPECT_EQ(atc.vectors_in_progress, 1);
}

TEST_F(AtcRespond, EmergencyVectorsToTheNearestField)
{
  // North of Northfield, nearest to the heliport, which does not count.
  flt[0].dob_lat = 40.1;
  flt[0].dob_lon = -105.0;
  double x = 0.0, z = 0.0;
  local(40.1, -105.0, 1000.0 * FT, &x, &z);
  // The position is held both as latitude and longitude and as local coordinates. Both are set to
  // the same point, so a search using one and a vector using the other agree. A tenth of a degree
  // of latitude is 6 miles.
  flt[0].dob_x = x;
  flt[0].dob_z = z;
  flt[0].psi_mag_act = 90.0f;
  fpl.onfile = fpl.activated = 1;
  atc.plan_phase = 5;
  atc.vectors_in_progress = 1;
  controller_respond("DECLARE");
  EXPECT_EQ(stl.verbal_string, us + "squawk 7 7 0 0 turn right heading 1 8 0 vectors Northfield, they are about 6 "
                                    "miles from your current position.");
  EXPECT_EQ(fpl.onfile + fpl.activated + atc.plan_phase + atc.vectors_in_progress, 0);
}

// A planet without airports: the local list still holds an old entry and the
// database is empty. Nothing is read out of bounds.
TEST_F(AtcRespond, EmergencyWithNoFieldAsksForIntentions)
{
  const std::string sentence = us + "squawk 7 7 0 0 no suitable field within range, say intentions.";
  vec_apt.clear();
  apt_lcl_to_wrl[0] = 0;
  // apt_lcl_max is the last index in use, not a count: 0 means one entry and -1 means none. Here
  // that one entry points at element 0 of an empty vector.
  apt_lcl_max = 0;
  fpl.onfile = fpl.activated = 1;
  atc.vectors_in_progress = 1;
  controller_respond("DEC");
  EXPECT_EQ(stl.verbal_string, sentence);
  // The plan and the approach are cancelled even though there is no field to offer.
  EXPECT_EQ(fpl.onfile + fpl.activated + atc.vectors_in_progress, 0);

  // An empty local list, and one holding only a heliport.
  apt_lcl_max = -1;
  // The same sentence is expected again, so the old one is cleared; otherwise an answer that said
  // nothing would still pass.
  stl.verbal_string.clear();
  controller_respond("DEC");
  EXPECT_EQ(stl.verbal_string, sentence);
  vec_apt = {airport("Hillpad", 40.1f, 17)};
  apt_lcl_max = 0;
  stl.verbal_string.clear();
  controller_respond("DEC");
  EXPECT_EQ(stl.verbal_string, sentence);
}

// The tanker is the generated install folder's: loaded and placed by the
// first request, only vectored to by the next.
class AtcTanker : public AtcRegion {
protected:
  // The closing slash is needed because file paths are appended directly.
  std::string install() const { return std::string(ZN_TEST_INSTALL_DIR) + "/"; }
  // Records are read from the install folder, while both logs are opened in the temporary folder,
  // so the run does not write them into the install.
  void start_records() override
  {
    start_records_in(install());
    set_planet_specs(0);
    xer.open(dir_.folder() + "Error.out", false);
    cyc.open(dir_.folder() + "Zephon.out", false);
  }
  void SetUp() override
  {
    // Skipping returns before the base SetUp, but the test framework still calls TearDown, which
    // must therefore cope with records and logs that were never opened.
    if (!std::filesystem::exists(install() + "Aircraft/Heavy Metal/KC-10/KC-10.acf"))
      GTEST_SKIP() << "no generated install folder";
    AtcRegion::SetUp();
  }
  void TearDown() override
  {
    AtcRegion::TearDown();
    cyc.close();
    xer.close();
  }
};

TEST_F(AtcTanker, LoadedAndPlacedOnceThenOnlyVectoredTo)
{
  AlertCapture alerts;
  // The composed path is what the first request copies to veh[1].path, and the second request
  // recognises the tanker by it.
  INITGEN_compose_path("Aircraft:Heavy Metal:KC-10:KC-10.acf", stg.acf_path_ref_airforce);
  place(0.0, 0.0, 3000.0);
  stg.ref_v_ktas = 350.0f;
  stg.ref_alt_ft = 26000.0f;
  fpl.onfile = fpl.activated = 1;
  const std::vector<int> r = draws(21, 4);
  // The draws are used in the order z, x, heading. Each offset runs from -10 miles for a draw of 0
  // to +10 for 32767, and the fourth draw is kept to check that only three were taken.
  const double dz = r[0] * 20 / 32767.0 - 10.0, dx = r[1] * 20 / 32767.0 - 10.0, psi = r[2] * 360 / 32767.0;
  const double ux = flt[0].dob_x, uz = flt[0].dob_z;
  controller_respond("TANKER");

  EXPECT_STREQ(veh[1].path, stg.acf_path_ref_airforce);
  EXPECT_EQ(plane_is_loaded(1), 1);
  EXPECT_NEAR(flt[1].dob_x, ux + dx * NM, 0.1);
  EXPECT_NEAR(flt[1].dob_z, uz + dz * NM, 0.1);
  // The tanker is placed at 25000 ft and 400 knots whatever the reference settings say. The
  // sentence further down reports the settings instead: 350 knots and flight level 260.
  EXPECT_NEAR(flt[1].dob_y, 25000.0 * FT, 0.01);
  EXPECT_NEAR(flt[1].psi, psi, 1e-3);
  EXPECT_NEAR(flt[1].V_msc, 400.0 * 0.5144, 1e-3);
  EXPECT_EQ(crt_rand(), r[3]) << "three draws";
  // Cuts off the call sign and the turn, which depend on where the draws put the tanker. If the
  // phrase is missing the result is empty and the comparison fails.
  const auto said = [&] {
    const std::string& s = stl.verbal_string;
    const size_t at = s.find(" vectors for the nearest tanker, he is ");
    return at == std::string::npos ? std::string() : s.substr(at);
  };
  std::string tail = " vectors for the nearest tanker, he is " +
                     std::to_string(static_cast<int>(std::lround(std::hypot(dx, dz)))) +
                     " miles from your current position, heading ";
  // The heading is cut to whole degrees before it is rounded to tens: 124.9 becomes 124 and is
  // spoken 1 2 0.
  app_heading_string(&tail, static_cast<int>(psi), 10);
  EXPECT_EQ(said(), tail + " degrees at 350 knots true at flight level 260.");
  EXPECT_EQ(fpl.onfile + fpl.activated, 0);

  // It has flown on: the next answer finds it where it is, and loads nothing.
  flt[1].dob_x = ux;
  // Thirty miles is beyond the 14 or so that a fresh placement can reach, so a tanker placed anew
  // would give a different distance.
  flt[1].dob_z = uz - 30.0 * NM;
  flt[1].psi = 181.0f;
  // Starting the seed again makes r[0] the next value, so the check below fails if the second
  // request draws at all.
  crt_srand(21);
  controller_respond("TANKER");
  EXPECT_EQ(stl.verbal_string, us + "turn left heading 3 6 0 vectors for the nearest tanker, he is 30 miles from your "
                                    "current position, heading 1 8 0 degrees at 350 knots true at flight level 260.");
  EXPECT_EQ(crt_rand(), r[0]) << "no draws";
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
}

}  // namespace
