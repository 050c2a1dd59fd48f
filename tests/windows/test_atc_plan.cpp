// A filed flight plan flown through the aural step's once-a-second call and
// the radio menu's check-ins, with the generator's draws scripted and the
// speech compared as the speech service receives it.
#include <string>
#include <vector>

#include "atc_plan_fixture.h"

namespace {

// Flies a filed plan through its numbered phases against the ground start prepared here. A test
// puts a plan on file with file(), then drives the controller either through second(), one aural
// step at a given time, or through handle_plan directly, where the argument 1 is the user's
// check-in. Random words are predicted by calling draws() just before the step that speaks them.
class AtcPlan : public AtcPlanRegion {
protected:
  void SetUp() override
  {
    AtcPlanRegion::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the check is
    // repeated here before vec_apt[0] is indexed.
    if (HasFatalFailure()) return;
    vec_apt[0].h = static_cast<float>(430.0 * FT);
    flt[0].onground_all = 1;
    flt[0].AV_sig_kts = 200.0f;
  }
  // The plan is filed but not activated, so tests that skip the menu must set activated themselves
  // afterwards. vfr is kept the opposite of ifr, and mr makes the controller say Sir.
  void file(int ifr, int cruise)
  {
    fpl.onfile = 1;
    fpl.activated = 0;
    fpl.ifr = ifr;
    fpl.vfr = !ifr;
    fpl.mr = 1;
    fpl.cruise_alt = cruise;
  }
  // Seconds from t0 to t1 until the plan's phase is phase; the second it
  // changed, or -1.
  static float until_phase(float t0, float t1, int phase)
  {
    // Both ends are included. Stopping at the first match leaves stl.verbal_string as it was
    // spoken in the second of the change.
    for (float t = t0; t <= t1; t += 1.0f) {
      second(t);
      if (atc.plan_phase == phase) return t;
    }
    return -1.0f;
  }
};

TEST_F(AtcPlan, FlownFromClearanceToTheRamp)
{
  // 9200 is filed on purpose: the clearance brings it to 9000, in the words and in fpl.cruise_alt.
  file(1, 9200);
  draw_menu();
  EXPECT_EQ(ATC_menu_stat(5), 2);
  choose_line(5);
  EXPECT_EQ(atc.menu_up, 0);
  EXPECT_EQ(fpl.activated, 1);

  // The clearance within the second.
  std::vector<int> r = draws(7, 6);
  // Six draws in spoken order: r[0] and r[1] make the frequency, r[2] to r[5] the squawk. An extra
  // draw in this step would shift the words after it.
  second(1.0f);
  EXPECT_EQ(stl.verbal_string, us + "cleared as filed maintain at or below 2500 expect 9000 10 minutes after departure. "
                                    "Departure will be on " +
                                    freq(r[0], r[1]) + " squawk " + squawk(r, 2) + ", advise when ready to taxi.");
  EXPECT_EQ(atc.plan_phase, 3);
  EXPECT_EQ(fpl.init_alt, 2500);
  EXPECT_EQ(fpl.cruise_alt, 9000);

  // Silent through the first 200 m of the climb.
  stl.verbal_string.clear();
  flt[0].onground_all = 0;
  flt[0].y_agl_mtr = 150.0f;
  second(2.0f);
  EXPECT_EQ(stl.verbal_string, "");
  flt[0].y_agl_mtr = 250.0f;
  second(3.0f);
  EXPECT_EQ(stl.verbal_string, us + "contact departure.");
  EXPECT_EQ(atc.plan_phase, 4);

  // No hand-off to center without the check-in.
  stl.verbal_string.clear();
  // These silent seconds also bring the clock to 100, the time from which the hand-off delay below
  // is counted.
  EXPECT_EQ(until_phase(4.0f, 100.0f, 5), -1.0f);
  EXPECT_EQ(stl.verbal_string, "");
  draw_menu();
  EXPECT_EQ(ATC_menu_stat(7), 2);
  EXPECT_EQ(ATC_menu_text(7), "Southport departure N123AB with you.");
  r = draws(9, 1);
  choose_line(7);
  EXPECT_EQ(stl.verbal_string, us + "radar contact. Climb to 9000 approved, proceed on course to Northfield.");
  // The check-in's draw sets a wait of 15 to 45 s, so the hand-off is due between 115 and 145 and
  // the search up to 150 covers it. A draw of 0 gives 115 exactly, and the strict comparison then
  // expects 116.
  const float due = 100.0f + 15.0f + static_cast<float>(30.0 * r[0] / 32767.0);
  r = draws(11, 2);
  // The new frequency matches r[0] and r[1] only if the seconds spent waiting use no draws.
  const float handed = until_phase(101.0f, 150.0f, 5);
  EXPECT_GT(handed, due);
  EXPECT_LE(handed, due + 1.0f);
  EXPECT_EQ(stl.verbal_string, us + "contact center " + freq(r[0], r[1]) + ".");

  // Check-in with center.
  EXPECT_EQ(ATC_menu_text(7), "Center, N123AB with you.");
  r = draws(13, 6);
  choose_line(7);
  // The first draw decides whether the code is reset, below three tenths of the range, that is up
  // to 9830. The squawk then starts at r[1].
  const bool reset = r[0] / 32767.0 < 0.3;
  EXPECT_EQ(stl.verbal_string, us + "roger proceed on course to Northfield altimeter 2992. " +
                                   (reset ? " Reset transponder squawk " + squawk(r, 1) + "." : std::string()));

  // En route: the altitude reminder, the speed call, the descent point.
  place(0.0, -80.0, 7000.0);
  // The check-in came before 150, so at 200 even the longest wait of 45 s is over.
  second(200.0f);
  EXPECT_EQ(stl.verbal_string, us + "your flight plan calls for 9000 feet while enroute, Sir. I will need you to "
                                    "climb and maintain that altitude. You may amend your plan if you want a "
                                    "different altitude.");
  place(0.0, -80.0, 9000.0);
  flt[0].AV_sig_kts = 260.0f;
  second(250.0f);
  EXPECT_EQ(stl.verbal_string, us + "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
  flt[0].AV_sig_kts = 200.0f;
  // At 15000 ft the descent point lies between 61 and 59 miles out: the first position keeps phase
  // 5, the second moves to 6.
  place(0.0, -61.0, 15000.0);
  second(300.0f);
  EXPECT_EQ(atc.plan_phase, 5);
  place(0.0, -59.0, 15000.0);
  r = draws(15, 3);
  second(350.0f);
  // One draw is used before the frequency, which is why the words start at r[1].
  EXPECT_EQ(stl.verbal_string, us + "contact Northfield approach on " + freq(r[1], r[2]));
  EXPECT_EQ(atc.plan_phase, 6);

  // The approach check-in asks the controller for the localizer found.
  EXPECT_EQ(ATC_menu_text(7), "Northfield approach N123AB with you inbound.");
  choose_line(7);
  EXPECT_EQ(atc.vectors_in_progress, 1);
  // The command is "request ", the three-letter code ILS and then the aid's own name, "ILS 36".
  EXPECT_EQ(std::string(atc.command_string), "request ILSILS 36");
  flt[0].psi = flt[0].psi_mag_act = 0.0f;
  place(0.0, -15.0, 5000.0);
  // until_phase gives -1 when the phase is not reached, so a positive time means the intercept
  // happened.
  EXPECT_GT(until_phase(351.0f, 420.0f, 7), 0.0f);
  EXPECT_EQ(stl.verbal_string, us + "intercept localizer altimeter 2992 cleared ILS 36 contact tower.");

  // Tower, landing, ground.
  EXPECT_EQ(ATC_menu_text(7), "Northfield tower N123AB with you inbound.");
  choose_line(7);
  EXPECT_EQ(stl.verbal_string, us + "Wind 2 7 0 at 12, cleared to land runway 3 6 Northfield.");
  EXPECT_EQ(atc.plan_phase, 8);
  flt[0].onground_all = 1;
  // V_msc is in metres per second. The tower waits at 12 and sends the user to ground at 9.
  flt[0].V_msc = 12.0f;
  second(500.0f);
  EXPECT_EQ(atc.plan_phase, 8);
  flt[0].V_msc = 9.0f;
  r = draws(17, 1);
  second(501.0f);
  EXPECT_EQ(stl.verbal_string, us + "make next turn-off contact ground 1 2 1 point " +
                                   std::to_string(pick(r[0], 0, 9)) + " 0 when clear.");
  EXPECT_EQ(atc.plan_phase, 9);
  EXPECT_EQ(ATC_menu_text(7), "Northfield ground N123AB clear active.");
  choose_line(7);
  EXPECT_EQ(stl.verbal_string, us + "taxi to the ramp.");
  EXPECT_EQ(fpl.onfile + fpl.activated, 0);
}

TEST_F(AtcPlan, ClearanceVariants)
{
  // F takes two draws and Q four, in the order they stand in the text. In the airborne row Q comes
  // first and uses r[0] to r[3], leaving r[4] and r[5] to F; in the other rows F comes first.
  struct row {
    const char* what;
    int ground, tower, ifr;
    float field_ft;
    int cruise, init, phase;
    const char* text;  // with F the frequency, Q the code, in their draw order
  } rows[] = {
      {"airborne", 0, 1, 1, 430.0f, 9200, 2500, 5, "cleared as filed squawk Q, contact center F."},
      {"no tower IFR", 1, 0, 1, 430.0f, 9200, 2500, 5,
       "cleared as filed maintain at or below 2500 expect 9000 10 minutes after that. Contact center on F when "
       "airborne, squawk Q, time now 9 55 Z, clearance void if not off by 10 5 Z."},
      {"no tower VFR", 1, 0, 0, 430.0f, 9200, 2500, 5, "cleared as filed. Contact center on F when airborne. Squawk Q."},
      {"low cruise", 1, 1, 1, 1000.0f, 2000, 1500, 3,
       "cleared as filed maintain at or below 1500 expect 2000 10 minutes after departure. Departure will be on F "
       "squawk Q, advise when ready to taxi."},
      {"lowest", 1, 1, 0, 1000.0f, 1000, 1000, 3,
       "you are cleared as filed maintain at or below 1000 initially, expect higher after that. Departure will be on "
       "F squawk Q, advise when ready to taxi."},
  };
  // This is 9:55:40. The seconds are dropped, and the void time ten minutes later crosses the hour
  // and is spoken "10 5", without a leading zero.
  mnw.zulu_time = 9 * 3600 + 55 * 60 + 40;
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    file(c.ifr, c.cruise);
    // file() clears activated, and the previous row leaves its phase and waiting flag behind, so
    // all three are set again.
    fpl.activated = 1;
    atc.plan_phase = 0;
    atc.waiting_new_frq = 0;
    flt[0].onground_all = c.ground;
    vec_apt[0].atc_twr = static_cast<char>(c.tower);
    vec_apt[0].h = static_cast<float>(c.field_ft * FT);
    const std::vector<int> r = draws(21, 6);
    handle_plan(0);
    std::string want = us, text = c.text;
    size_t at = 0;
    // The capitals F and Q must not occur in a row's text except as marks. The call sign is
    // already in want and is not scanned.
    for (char ch : text) {
      if (ch == 'F') {
        want += freq(r[at], r[at + 1]);
        at += 2;
      } else if (ch == 'Q') {
        want += squawk(r, at);
        at += 4;
      } else {
        want += ch;
      }
    }
    EXPECT_EQ(stl.verbal_string, want);
    EXPECT_EQ(fpl.init_alt, c.init);
    EXPECT_EQ(atc.plan_phase, c.phase);
    EXPECT_EQ(atc.waiting_new_frq, c.phase == 5 ? 1 : 0);
  }
}

TEST_F(AtcPlan, AltitudeToHoldFollowsTheAltimeterAndTheAddress)
{
  file(1, 9000);
  fpl.activated = 1;
  atc.plan_phase = 5;
  flt[0].onground_all = 0;
  place(0.0, -80.0, 9000.0);
  // The check-in starts center's transmissions, 15 to 45 s on.
  mnw.totl_time = 1.0f;
  handle_plan(1);
  // In sync with the altimeter: nothing to say about the altitude.
  stl.verbal_string.clear();
  crt_srand(3);
  second(50.0f);
  EXPECT_EQ(stl.verbal_string.find("your flight plan"), std::string::npos);
  // Sea-level pressure half an inch above 29.92 moves the altitude to hold by about 500 ft, from
  // 9000 to 9500. The comparison below also accepts 9499, for a fraction lost in the conversion.
  con.sl_P_pas = 30.42f / con.pasto_hg;
  fpl.mr = 0;
  fpl.mrs = 1;
  second(90.0f);
  const std::string tail = " feet while enroute, Madam. I will need you to climb and maintain that altitude. You may "
                           "amend your plan if you want a different altitude.";
  EXPECT_TRUE(stl.verbal_string == us + "your flight plan calls for 9500" + tail ||
              stl.verbal_string == us + "your flight plan calls for 9499" + tail)
      << stl.verbal_string;
  // Descending fast enough toward it: no reminder.
  place(0.0, -80.0, 10500.0);
  // The aircraft is 1000 ft above the altitude to hold, and sinking at 500 ft a minute is enough
  // to keep the controller quiet.
  flt[0].Vh_fpm = -500.0f;
  stl.verbal_string.clear();
  second(130.0f);
  EXPECT_EQ(stl.verbal_string.find("your flight plan"), std::string::npos);
}

TEST_F(AtcPlan, VisualApproachEndsThePlanAndTheTowerStillFollows)
{
  file(0, 5000);
  fpl.activated = 1;
  atc.plan_phase = 6;
  atc.waiting_new_frq = 1;
  flt[0].onground_all = 0;
  flt[0].dob_lat = 40.1;
  flt[0].dob_lon = -105.0;
  // Waiting for the check-in: silent though within reach of the tower.
  second(1.0f);
  EXPECT_EQ(atc.plan_phase, 6);
  EXPECT_EQ(stl.verbal_string, "");
  std::vector<int> r = draws(5, 2);
  choose_line(7);
  // The plan is already off file here, yet the phase still goes on to 7 with the tower's
  // frequency.
  EXPECT_EQ(fpl.onfile + fpl.activated, 0);
  EXPECT_EQ(stl.verbal_string, us + "contact Northfield tower on " + freq(r[0], r[1]));
  EXPECT_EQ(atc.plan_phase, 7);

  // IFR with no aid at the field, farther out: the full approach, no tower.
  vec_nav.clear();
  // The first half took the plan off file, so it is filed again and put back in phase 6. The new
  // latitude is 0.4 degrees, or 24 miles, farther north.
  file(1, 5000);
  fpl.activated = 1;
  atc.plan_phase = 6;
  flt[0].dob_lat = 40.5;
  handle_plan(1);
  EXPECT_EQ(stl.verbal_string, us + "cleared full approach of your choice.");
  EXPECT_EQ(atc.plan_phase, 6);
  EXPECT_EQ(fpl.onfile, 0);
}

}  // namespace
