// The warnings window's check boxes and the special-aircraft window's file
// names, number fields and chosen paths, worked with the mouse; and both
// windows' settings kept through the preference file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_wrn.h"
#include "settings_window_fixture.h"

namespace {

class WarningsWindowDisplay : public SettingsWindowDisplay {};

// The eleven settings the warnings window shows, all off.
int* const WARNING_FIELDS[] = {&stg.start_ramp, &stg.start_running, &stg.warn_oV,   &stg.warn_oG,
                               &stg.warn_oVfe,  &stg.warn_oVle,     &stg.reset_on_crash, &stg.warn_text,
                               &stg.warn_frame, &mnw.track_net,     &mnw.track_cpu};
void all_off()
{
  for (int* f : WARNING_FIELDS) *f = 0;
}

}  // namespace

// Window 15 is 452 high: the boxes at x 26 from 20 below 452 - 29, 20 apart,
// with an empty line after the start options, the limits and the warnings.
TEST_F(WarningsWindowDisplay, EachBoxTogglesItsOwnField)
{
  open(WIN_WARNINGS);
  ASSERT_EQ(mnw.win_dy, 452);
  struct Case {
    int* field;
    float y;
  } cases[] = {
      {&stg.start_ramp, 403}, {&stg.start_running, 383}, {&stg.warn_oV, 343},    {&stg.warn_oG, 323},
      {&stg.warn_oVfe, 303},  {&stg.warn_oVle, 283},     {&stg.reset_on_crash, 263}, {&stg.warn_text, 223},
      {&stg.warn_frame, 203}, {&mnw.track_net, 163},     {&mnw.track_cpu, 143},
  };
  for (const Case& c : cases) {
    all_off();
    click(manage_wrn, 26, c.y + 4);
    for (int* f : WARNING_FIELDS) EXPECT_EQ(*f, f == c.field ? 1 : 0) << "box at y " << c.y;
    click(manage_wrn, 26, c.y + 4);
    EXPECT_EQ(*c.field, 0) << "second click, box at y " << c.y;
  }
  // The empty lines take no click.
  all_off();
  for (float y : {363.0f, 243.0f, 183.0f}) click(manage_wrn, 26, y + 4);
  for (int* f : WARNING_FIELDS) EXPECT_EQ(*f, 0);
  for (int* f : WARNING_FIELDS) *f = 1;
  frame(manage_wrn);
  shot("warnings");
}

// Window 8: each field shows the file name of its stored path; clicks on the
// refuelling and carried-start fields change them within their limits.
TEST_F(WarningsWindowDisplay, SpecialAircraftFields)
{
  open(WIN_SPECIAL_ACF);
  std::strcpy(stg.acf_path_ref_airforce, "Aircraft:Tankers:Tanker:Tanker.acf");
  std::strcpy(stg.acf_path_ref_navy, "Aircraft:Tankers:Tanker:Tanker.acf");
  stg.ref_psi_true = stg.car_psi_true = 0;
  stg.ref_v_ktas = 400;
  // Four clicks on the hundreds column of each heading (from x 225 and 305,
  // three columns of 10), the upper half adding: 400 stays at 360.
  for (int k = 0; k < 4; ++k) click(manage_acf, 230, 75);
  for (int k = 0; k < 4; ++k) click(manage_acf, 310, 75);
  EXPECT_EQ(stg.ref_psi_true, 360);
  EXPECT_EQ(stg.car_psi_true, 360);
  // The lower half of the tens column takes 10 away; the speed field's
  // thousands column (5 digits from x 205) adds 1000.
  click(manage_acf, 240, 60);
  click(manage_acf, 220, 175);
  EXPECT_EQ(stg.ref_psi_true, 350);
  EXPECT_EQ(stg.ref_v_ktas, 1400);
  // Both tankers still name the one file.
  EXPECT_STREQ(stg.acf_path_ref_airforce, stg.acf_path_ref_navy);
  shot("special_aircraft");
}

TEST(SpecialAircraftNames, FileNamePartOfTheStoredPath)
{
  struct Case {
    const char* path;
    const char* shown;
  } cases[] = {
      {"Aircraft:Tankers:Tanker:Tanker.acf", "Tanker.acf"},
      {"/home/pilot/Zephon/Aircraft/Tow.acf", "Tow.acf"},
      {"C:\\Zephon\\Aircraft\\Tow.acf", "Tow.acf"},
      {":Tanker.acf", ":Tanker.acf"},  // no separator after the first character
      {"Tanker.acf", "Tanker.acf"},
      {"Aircraft:", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ACF_shown_name(c.path), c.shown) << c.path;
}

// A chosen path the field holds is stored whole; one that does not fit is
// refused with a line in "Error.out", the program running on and the field
// keeping its aircraft.
TEST(SpecialAircraftNames, ChosenPathTooLongIsRefused)
{
  TempDir dir;
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  AlertCapture alerts;
  char field[STR_DIM] = "Aircraft:Tankers:Tanker:Tanker.acf";
  const std::string fits = "Aircraft:" + std::string(STR_DIM - 1 - 17, 'a') + ":Big.acf";
  ASSERT_EQ(fits.size(), static_cast<size_t>(STR_DIM - 1));
  const std::string too_long = "Aircraft:" + std::string(587, 'b') + ":Big.acf";
  EXPECT_EQ(ACF_take_path(too_long, field), 0);
  EXPECT_STREQ(field, "Aircraft:Tankers:Tanker:Tanker.acf");
  EXPECT_EQ(ACF_take_path(fits + "x", field), 0);
  EXPECT_EQ(ACF_take_path(fits, field), 1);
  EXPECT_EQ(std::string(field), fits);
  EXPECT_TRUE(alerts.alerts().empty());
  xer.close();
  const std::string log = dir.read("Error.out");
  EXPECT_NE(log.find("Tanker.acf"), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

// Written at a normal exit and read at the next start: every setting both
// windows edit comes back as it was set.
TEST(SettingsWindowsKept, ThroughThePreferenceFile)
{
  TempDir dir;
  start_records_in(dir.folder());
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  int set[std::size(WARNING_FIELDS)];
  for (size_t i = 0; i < std::size(WARNING_FIELDS); ++i) *WARNING_FIELDS[i] = set[i] = i % 2 == 0 ? 1 : 0;
  std::snprintf(stg.acf_path_ref_airforce, STR_DIM, "%sAircraft:Tankers:Tanker:Tanker.acf", app_path.c_str());
  std::snprintf(stg.acf_path_ref_navy, STR_DIM, "%sAircraft:Tankers:Tanker:Tanker.acf", app_path.c_str());
  std::snprintf(stg.acf_path_carry, STR_DIM, "%sAircraft:Carriers:Mother:Mother.acf", app_path.c_str());
  stg.ref_v_ktas = 320, stg.ref_alt_ft = 21000, stg.ref_psi_true = 270;
  stg.car_v_ktas = 410, stg.car_alt_ft = 38000, stg.car_psi_true = 90;
  const stg_struct set_stg = stg;
  const std::string path = dir.folder() + "prefs.prf";
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, path), 1);

  start_records_in(dir.folder());
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error2.out", false);
  for (int* f : WARNING_FIELDS) *f = 7;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, path), 1);
  for (size_t i = 0; i < std::size(WARNING_FIELDS); ++i) EXPECT_EQ(*WARNING_FIELDS[i], set[i]) << "box " << i;
  EXPECT_STREQ(stg.acf_path_ref_airforce, set_stg.acf_path_ref_airforce);
  EXPECT_STREQ(stg.acf_path_ref_navy, set_stg.acf_path_ref_navy);
  EXPECT_STREQ(stg.acf_path_carry, set_stg.acf_path_carry);
  EXPECT_EQ(stg.ref_v_ktas, 320);
  EXPECT_EQ(stg.ref_alt_ft, 21000);
  EXPECT_EQ(stg.ref_psi_true, 270);
  EXPECT_EQ(stg.car_v_ktas, 410);
  EXPECT_EQ(stg.car_alt_ft, 38000);
  EXPECT_EQ(stg.car_psi_true, 90);
  xer.close();
}
