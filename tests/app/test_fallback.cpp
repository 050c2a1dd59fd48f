// Which aircraft ends up in the slot: the requested one, or the default one
// with a message naming the aircraft that could not be loaded; damaged
// aircraft are refused by the field that is wrong and the program goes on; a
// missing default aircraft is the fatal alert, logged in "Error.out".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "INITPLN.h"
#include "INITPLN_local.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "app_fixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Fallback = LoadTest;

std::string slot_path(int p) { return std::string(veh[p].path); }

bool any_alert_has(const AlertCapture& a, const std::string& what)
{
  for (const ALERT_record& r : a.alerts())
    for (const std::string& l : r.lines)
      if (l.find(what) != std::string::npos) return true;
  return false;
}

// Every figure the flight model steps with is a finite number.
void expect_flyable(int p)
{
  EXPECT_TRUE(plane_is_loaded(p));
  EXPECT_EQ(INITPLN_check_derived(p), 0);
  for (float x : {veh[p].Jxx_unitmass, veh[p].Jyy_unitmass, veh[p].Jzz_unitmass, flt[p].m_fixed, flt[p].m_fuel[0],
                  flt[p].m_jettison, veh[p].average_MAC_acf}) {
    EXPECT_TRUE(std::isfinite(x));
  }
}

TEST_F(Fallback, TheRequestedAircraftIsLoadedAndNamedFromItsPath)
{
  stg.numacf = 2;
  flt[5].fail_stat[17] = 6;
  std::strcpy(veh[5].name, "left over");
  ASSERT_EQ(load(5, "Liner5.acf"), 1);
  EXPECT_STREQ(veh[5].name, "Liner5.acf");
  EXPECT_EQ(slot_path(5), acf_path + "Liner5.acf");
  EXPECT_EQ(stg.numacf, 6);
  EXPECT_EQ(flt[5].fail_stat[17], 0);
  ASSERT_EQ(load(0, "Liner.acf"), 1);
  EXPECT_EQ(stg.numacf, 6);  // never lowered
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  expect_flyable(0);
}

TEST_F(Fallback, UnreadableAircraftBringTheDefaultWithAMessage)
{
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing file", acf_path + "Nowhere.acf"},
      {"outside the program folder", "/tmp/Elsewhere.acf"},
      {"not an aircraft file", app_path + "Error.out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    zero_record(veh[0]);
    std::strcpy(veh[0].path, c.path.c_str());
    EXPECT_EQ(load_plane(0), 0);
    EXPECT_EQ(slot_path(0), app_path + kDefaultRel);
    EXPECT_STREQ(veh[0].name, kDefaultFile);
    ASSERT_FALSE(alerts.alerts().empty());
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.type, ALERT_MESSAGE);
    EXPECT_EQ(a.lines[0], "I could not load the aircraft you asked for:");
    EXPECT_EQ(a.lines[1], c.path);
    EXPECT_EQ(a.lines[3], app_path + kDefaultRel);
    expect_flyable(0);
  }
}

TEST_F(Fallback, AnEmptyPathLoadsTheDefaultQuietly)
{
  EXPECT_EQ(load_plane(0), 0);
  EXPECT_STREQ(veh[0].name, kDefaultFile);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  expect_flyable(0);
}

TEST_F(Fallback, AMissingDefaultIsTheFatalAlertLoggedInErrorOut)
{
  std::filesystem::remove(native_path(app_path + kDefaultRel));
  std::strcpy(veh[0].path, (acf_path + "Nowhere.acf").c_str());
  EXPECT_THROW(load_plane(0), XException);
  ASSERT_FALSE(alerts.alerts().empty());
  const ALERT_record& a = alerts.alerts().back();
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_EQ(a.file, "INITPLN");
  EXPECT_EQ(a.lines[0], "I could not load the aircraft you asked for, nor the default aircraft in its place:");
  EXPECT_EQ(a.lines[1], app_path + kDefaultRel);
  xer.flush();
  std::ifstream in(dir.folder() + "Error.out");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("nor the default aircraft in its place"), std::string::npos);
}

// An airfoil that never stalls: a slatted part using it has nothing to stretch.
void write_stall_free_foil()
{
  auto a = std::make_unique<airfoil_struct>();
  fx_foil_params(a.get(), 0, 0);
  a->almax[0][0] = 0.0f;
  gen_cl_cd_cm(a.get(), 0, 0);
  IO_afl(1, a.get(), 0, 0, afl_path + "flat.afl");
}

TEST_F(Fallback, DamagedAircraftAreRefusedByTheirFieldAndTheDefaultFlies)
{
  write_stall_free_foil();
  using Edit = std::function<void(veh_struct&)>;
  const struct {
    const char* what;
    Edit edit;
    const char* named;  // what the refusal says
  } cases[] = {
      {"vectoring range reversed", [](veh_struct& v) { v.vect_min_disc = 10.0f; v.vect_max_disc = 5.0f; },
       "vect_max_disc"},
      {"vectoring range NaN", [](veh_struct& v) { v.vect_max_disc = kNaN; }, "vect_max_disc"},
      {"steering tyre radius 0", [](veh_struct& v) { v.tire_radius[67] = 0.0f; }, "tire radii of zero"},
      {"steering tyre radius NaN", [](veh_struct& v) { v.tire_radius[67] = kNaN; }, "tire_radius[steer_gear]"},
      {"steering leg out of range", [](veh_struct& v) { v.steer_gear = 99; }, "steer_gear"},
      {"steering leg negative", [](veh_struct& v) { v.steer_gear = -1; }, "steer_gear"},
      {"a stabiliser without elements", [](veh_struct& v) { v.els[16] = 0; }, "els[16]"},
      {"elements negative", [](veh_struct& v) { v.els[16] = -1; }, "els[16]"},
      {"elements beyond the table", [](veh_struct& v) { v.els[16] = 11; }, "els[16]"},
      {"gear ratio 0", [](veh_struct& v) { v.prop_gear_rat[0] = 0.0f; }, "prop_gear_rat[0]"},
      {"gear ratio negative", [](veh_struct& v) { v.prop_gear_rat[0] = -2.0f; }, "prop_gear_rat[0]"},
      {"gear ratio NaN", [](veh_struct& v) { v.prop_gear_rat[0] = kNaN; }, "prop_gear_rat[0]"},
      {"redline 0", [](veh_struct& v) { v.RSC_redline_ENGN = 0.0f; }, "engine RPM parameters"},
      {"redline NaN", [](veh_struct& v) { v.RSC_redline_ENGN = kNaN; }, "RSC_redline_ENGN"},
      {"a part of no length", [](veh_struct& v) { v.semilen_SEG[16] = 0.0f; }, "semilen_SEG[16]"},
      {"a part of negative length", [](veh_struct& v) { v.semilen_SEG[17] = -3.0f; }, "semilen_SEG[17]"},
      {"root chord 0", [](veh_struct& v) { v.Croot[16] = 0.0f; }, "zero root chord"},
      {"root chord NaN", [](veh_struct& v) { v.Croot[16] = kNaN; }, "Croot[16]"},
      {"tip chord negative", [](veh_struct& v) { v.Ctip[18] = -1.0f; }, "Ctip[18]"},
      {"propeller root chord 0", [](veh_struct& v) { v.Croot[2] = 0.0f; }, "Croot[2]"},
      {"a fuselage without stations", [](veh_struct& v) {
         std::memset(v.body_X[44], 0, sizeof(v.body_X[44]));
         std::memset(v.body_Y[44], 0, sizeof(v.body_Y[44]));
       }, "no frontal area"},
      {"empty mass 0", [](veh_struct& v) { v.m_empty = 0.0f; }, "empty weight of zero"},
      {"empty mass NaN", [](veh_struct& v) { v.m_empty = kNaN; }, "m_empty"},
      {"manifold pressure negative", [](veh_struct& v) { v.engn_type[1] = 1; v.MP_max = -5.0f; }, "manifold pressure"},
      {"manifold pressure NaN", [](veh_struct& v) { v.engn_type[1] = 1; v.MP_max = kNaN; }, "MP_max"},
      {"slats on a wing that never stalls", [](veh_struct& v) {
         for (int en : {10, 11}) {
           std::strcpy(v.Rafl0[en], "flat.afl");
           std::strcpy(v.Rafl1[en], "flat.afl");
           std::strcpy(v.Tafl0[en], "flat.afl");
           std::strcpy(v.Tafl1[en], "flat.afl");
         }
       }, "alpha_max[10]"},
      {"a part placed at NaN", [](veh_struct& v) { v.Xarm[16] = kNaN; }, "Xarm[16]"},
      {"no wing, stabiliser or fin", [](veh_struct& v) { for (int en = 8; en <= 27; en++) v.part_eq[en] = 0; },
       "part_eq[8..27]"},
      {"stall speed NaN", [](veh_struct& v) { v.Vso_kts = kNaN; }, "V_ref_ms"},
      {"thrust points beyond the table", [](veh_struct& v) { v.num_thrustpoints = 12; }, "num_thrustpoints"},
      {"no inertia entered", [](veh_struct& v) { v.manual_rad_gyr = 1; v.Jxx_unitmass = 0.0f; },
       "moment of inertia of zero"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    EXPECT_EQ(load(0, "Damaged.acf", c.edit), 0);
    EXPECT_TRUE(any_alert_has(alerts, c.named)) << "first alert: " << alerts.last_first_line();
    for (const ALERT_record& a : alerts.alerts()) EXPECT_NE(a.type, ALERT_FATAL) << a.lines[0];
    ASSERT_FALSE(alerts.alerts().empty());
    EXPECT_EQ(alerts.alerts().back().lines[0], "I could not load the aircraft you asked for:");
    EXPECT_EQ(alerts.alerts().back().lines[1], acf_path + "Damaged.acf");
    EXPECT_EQ(slot_path(0), app_path + kDefaultRel);
    expect_flyable(0);
  }
}

TEST_F(Fallback, ADamagedTrafficAircraftIsRefusedQuietlyByItsShape)
{
  // Slots other than 0 write no report, yet a body without area is still refused.
  EXPECT_EQ(load(2, "Flat.acf",
                 [](veh_struct& v) {
                   std::memset(v.body_X[44], 0, sizeof(v.body_X[44]));
                   std::memset(v.body_Y[44], 0, sizeof(v.body_Y[44]));
                 }),
            0);
  EXPECT_TRUE(any_alert_has(alerts, "body_X[44]"));
  EXPECT_EQ(slot_path(2), app_path + kDefaultRel);
  expect_flyable(2);
}

// The airfoil the asked aircraft and the default both use, cut short: the
// alert that ends the loading names that file and what is wrong with it. A
// slot goes on with the aircraft it flew, where it flew one; an empty
// traffic slot stays empty; only a start with nothing to fly ends.
TEST_F(Fallback, AnAirfoilBothAircraftUseNamedWhenNeitherFlies)
{
  ASSERT_EQ(load(0, "Before.acf"), 1);
  ASSERT_EQ(load(3, "Traffic.acf"), 1);
  make_liner(4, "Asked.acf");
  ASSERT_EQ(write_slot(4), 1);
  zero_record(veh[4]);
  const std::string foil = native_path(afl_path + "liner.afl");
  std::string text;
  {
    std::ifstream in(foil, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  ASSERT_GT(text.size(), 2000u);
  std::ofstream(foil, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);

  const struct {
    const char* what;
    int slot;
    int kind;           // of the last alert
    const char* keeps;  // the file the slot flies on; null: none
  } cases[] = {
      {"the user's slot, flying before", 0, ALERT_MESSAGE, "Before.acf"},
      {"a traffic slot, flying before", 3, ALERT_MESSAGE, "Traffic.acf"},
      {"an empty traffic slot", 4, ALERT_MESSAGE, nullptr},
      {"the user's slot at start", 0, ALERT_FATAL, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    if (c.kind == ALERT_FATAL) plane_forget(0);
    std::memset(veh[c.slot].path, 0, sizeof(veh[c.slot].path));
    std::strcpy(veh[c.slot].path, (acf_path + "Asked.acf").c_str());
    if (c.kind == ALERT_FATAL) {
      EXPECT_THROW(load_plane(c.slot), XException);
    } else {
      EXPECT_EQ(load_plane(c.slot), 0);
    }
    ASSERT_FALSE(alerts.alerts().empty());
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.type, c.kind) << a.lines[0];
    EXPECT_EQ(a.lines[1], app_path + kDefaultRel);
    EXPECT_NE(a.lines[2].find(foil), std::string::npos) << a.lines[2];
    EXPECT_NE(a.lines[2].find("File-scanning error!"), std::string::npos) << a.lines[2];
    if (c.keeps) {
      EXPECT_EQ(slot_path(c.slot), acf_path + c.keeps);
      expect_flyable(c.slot);
    } else if (c.kind != ALERT_FATAL) {
      EXPECT_FALSE(plane_is_loaded(c.slot));
      EXPECT_GT(flt[c.slot].dob_x, 1e9) << "an empty slot stands out of every view";
    }
  }
}

TEST_F(Fallback, EqualVectoringLimitsMeanNoVectoringRatherThanARefusal)
{
  ASSERT_EQ(load(0, "Fixed.acf", [](veh_struct& v) { v.vect_rate = 30.0f; v.vect_min_disc = v.vect_max_disc = 0.0f; }),
            1);
  EXPECT_EQ(veh[0].vect_rate, 0.0f);
}

}  // namespace
