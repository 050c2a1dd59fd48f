// Weapon files: written raw, found beside the aircraft before the shared
// folder, read in either byte order and, in the simulator, turned into
// working units with the shape centred on the weapon's centre of gravity and
// measured for its areas and inertias.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "HL_TYPES.h"
#include "INITPLN_body.h"
#include "IO_UTILS.h"
#include "IO_WPN.h"
#include "acf_fixtures.h"
#include "test_support.h"

namespace {

constexpr int kWorking = 24;  // the editor's working weapon record

class Weapons : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    std::filesystem::create_directories(dir.path() / "Aircraft" / "weapons");
    std::filesystem::create_directories(dir.path() / "Weapons");
    zero_record(veh[0]);
    std::strcpy(veh[0].name, "Carrier.acf");
    std::strcpy(veh[0].path, (acf_path + "Carrier.acf").c_str());
    ft = con.fttomtrs;
  }
  void TearDown() override { zero_record(veh[0]); }

  // Writes the fixture weapon (file units) from the working record.
  void write_weapon(const std::string& path, int type = 5, float added_mass = 500.0f)
  {
    fx_make_weapon(0, kWorking, type);
    veh[0].wpn[kWorking].added_mass = added_mass;
    IO_wpn(1, 0, kWorking, "", path, 1);
  }

  TempDir dir;
  AlertCapture alerts;
  float ft = 0.0f;
};

TEST_F(Weapons, WrittenFileIsTheRecordAndItsShapeRaw)
{
  fx_make_weapon(0, kWorking, 5);
  veh[0].wpn[kWorking].action_mode = 2;  // written as it stands, settled afterwards
  const wpn_struct as_written = veh[0].wpn[kWorking];
  IO_wpn(1, 0, kWorking, "", wpn_path + "Bomb.wpn", 1);
  const std::string bytes = dir.read("Weapons/Bomb.wpn");
  ASSERT_EQ(bytes.size(), size_t(WPN_FILE_BYTES));
  EXPECT_EQ(bytes.size(), 13885u);
  EXPECT_EQ(bytes.substr(0, 5), std::string("i\x01\x00\x00\x00", 5));
  const veh_struct& v = veh[0];
  auto raw = [](const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); };
  EXPECT_TRUE(bytes.substr(5, 9556) == raw(&as_written, sizeof(wpn_struct)));
  EXPECT_EQ(bytes.substr(9561, 4), raw(&v.body_r[kWorking], 4));
  EXPECT_TRUE(bytes.substr(9565, 1440) == raw(v.body_X[kWorking], 1440));
  EXPECT_TRUE(bytes.substr(11005, 1440) == raw(v.body_Y[kWorking], 1440));
  EXPECT_TRUE(bytes.substr(12445, 1440) == raw(v.body_Z[kWorking], 1440));
  EXPECT_EQ(v.wpn[kWorking].action_mode, 0);
  EXPECT_EQ(v.wpn[kWorking].free_flyer, 1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Weapons, SimulatorReadsWorkingUnitsAndCentresTheShape)
{
  write_weapon(wpn_path + "Bomb.wpn");
  std::strcpy(veh[0].wpn_name[3], "Bomb.wpn");
  IO_wpn(0, 0, 3, "Bomb.wpn", "", 0);
  const wpn_struct& w = veh[0].wpn[3];
  const float cgZ = 5.5f * ft;
  EXPECT_EQ(w.type, 5);
  EXPECT_EQ(w.free_flyer, 1);
  EXPECT_FLOAT_EQ(w.cgZ, cgZ);
  EXPECT_FLOAT_EQ(w.x_wpn_att, 1.0f * ft);
  EXPECT_FLOAT_EQ(w.y_wpn_att, -2.0f * ft);         // relative to cgY, which is 0
  EXPECT_FLOAT_EQ(w.z_wpn_att, 10.0f * ft - cgZ);   // relative to the centre of gravity
  EXPECT_FLOAT_EQ(w.las_range, 1000.0f * ft);
  EXPECT_FLOAT_EQ(w.bul_muzzle_speed, 3000.0f * ft);  // feet to metres per second
  EXPECT_FLOAT_EQ(w.bul_area, 0.5f * ft * ft / 144.0f);  // square inches
  EXPECT_FLOAT_EQ(w.added_mass, 500.0f * con.lbstokgs);
  EXPECT_FLOAT_EQ(w.total_weapon_mass_now, w.total_weapon_mass_max);
  EXPECT_FLOAT_EQ(w.fuel_warhead_mass_now, 200.0f * con.lbstokgs);
  EXPECT_FLOAT_EQ(w.mis_thrust[0], 2000.0f * con.lbstontn);
  EXPECT_FLOAT_EQ(w.mis_fin_z[0], 10.0f * ft - cgZ);
  EXPECT_FLOAT_EQ(w.mis_fin_cr[0], 1.0f * ft);
  EXPECT_STREQ(w.mis_afl[0], "fin.afl");
  EXPECT_FLOAT_EQ(veh[0].body_Z[3][0][4], -cgZ);
  EXPECT_FLOAT_EQ(veh[0].body_Z[3][11][4], 11.0f * ft - cgZ);
  EXPECT_FLOAT_EQ(veh[0].body_X[3][5][4], 1.0f * ft);

  // A 2 by 2 foot square section, 11 feet long, centred on its own CG.
  const float ft2 = ft * ft;
  EXPECT_NEAR(w.s_frn, 4.0f * ft2, 1e-5);
  EXPECT_NEAR(w.s_sid, 22.0f * ft2, 1e-4);
  EXPECT_NEAR(w.s_top, 22.0f * ft2, 1e-4);
  EXPECT_NEAR(w.X_body_aero, 0.0f, 1e-6);
  EXPECT_NEAR(w.Y_body_aero, 0.0f, 1e-5);
  EXPECT_NEAR(w.Z_body_aero, 0.0f, 1e-5);
  // Square section: pitch and yaw alike; roll about 2/3 of a half-side squared.
  EXPECT_NEAR(w.Jxx_unitmass, w.Jyy_unitmass, 1e-4);
  EXPECT_NEAR(std::sqrt(w.Jzz_unitmass), std::sqrt(4.0f / 3.0f) * ft, 0.1f * ft);
  EXPECT_GT(w.Jxx_unitmass, w.Jzz_unitmass);  // an 11-foot body pitches harder than it rolls
}

TEST_F(Weapons, ForeignByteOrderReadsToTheSameWeapon)
{
  write_weapon(wpn_path + "Bomb.wpn");
  std::string bytes = dir.read("Weapons/Bomb.wpn");
  std::string twin = std::string("a\x00\x00\x00\x01", 5);
  for (size_t at = 5; at < bytes.size(); at += 4) {
    const size_t rec = at - 5;
    const bool text = (rec >= offsetof(wpn_struct, mis_afl) && rec < offsetof(wpn_struct, mis_thrust)) ||
                      (rec >= offsetof(wpn_struct, xchr_overflow) && rec < sizeof(wpn_struct));
    std::string word = bytes.substr(at, 4);
    if (!text) std::reverse(word.begin(), word.end());
    twin += word;
  }
  dir.write("Weapons/Twin.wpn", twin);

  IO_wpn(0, 0, 1, "Bomb.wpn", "", 0);
  IO_wpn(0, 0, 2, "Twin.wpn", "", 0);
  const veh_struct& v = veh[0];
  EXPECT_EQ(std::memcmp(&v.wpn[1], &v.wpn[2], sizeof(wpn_struct)), 0);
  EXPECT_EQ(std::memcmp(v.body_X[1], v.body_X[2], sizeof(v.body_X[1])), 0);
  EXPECT_EQ(std::memcmp(v.body_Z[1], v.body_Z[2], sizeof(v.body_Z[1])), 0);
  EXPECT_EQ(v.body_r[1], v.body_r[2]);
  EXPECT_STREQ(v.wpn[2].mis_afl[0], "fin.afl");
  EXPECT_EQ(v.wpn[2].xchr_overflow[3], 'x');
  EXPECT_EQ(v.wpn[2].xint_overflow[5], 77);
}

TEST_F(Weapons, MissingFileGivesAnEmptyRecord)
{
  fx_make_weapon(0, 6, 5);
  veh[0].wpn[6].action_mode = 3;
  veh[0].wpn[6].free_flyer = 0;
  IO_wpn(0, 0, 6, "Nowhere.wpn", "", 0);
  EXPECT_EQ(veh[0].wpn[6].type, 0);
  EXPECT_EQ(veh[0].wpn[6].free_flyer, 1);
  EXPECT_EQ(veh[0].wpn[6].action_mode, 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Weapons, BesideTheAircraftWinsOverTheSharedFolder)
{
  write_weapon(wpn_path + "Gun.wpn", 5, 500.0f);
  write_weapon(acf_path + "weapons:Gun.wpn", 5, 100.0f);
  std::string path;
  get_wpn_path(0, "Gun.wpn", &path);
  EXPECT_EQ(path, acf_path + "weapons\\Gun.wpn");
  IO_wpn(0, 0, 0, "Gun.wpn", "", 0);
  EXPECT_FLOAT_EQ(veh[0].wpn[0].added_mass, 100.0f * con.lbstokgs);

  std::filesystem::remove(dir.path() / "Aircraft" / "weapons" / "Gun.wpn");
  get_wpn_path(0, "Gun.wpn", &path);
  EXPECT_EQ(path, wpn_path + "Gun.wpn");
  IO_wpn(0, 0, 0, "Gun.wpn", "", 0);
  EXPECT_FLOAT_EQ(veh[0].wpn[0].added_mass, 500.0f * con.lbstokgs);
}

TEST_F(Weapons, NamesFromTheAircraftMayNotLeaveTheWeaponFolders)
{
  write_weapon(dir.folder() + "Outside.wpn");
  for (const char* name : {"../Outside.wpn", "..\\..\\Outside.wpn", "sub:Outside.wpn", ".."}) {
    SCOPED_TRACE(name);
    alerts.clear();
    fx_make_weapon(0, 4, 5);
    IO_wpn(0, 0, 4, name, "", 0);
    EXPECT_EQ(veh[0].wpn[4].type, 0);
    EXPECT_EQ(alerts.last_first_line(), "This weapon name is not a plain file name:");
    std::string path = "unchanged";
    get_wpn_path(0, name, &path);
    EXPECT_EQ(path, "");
  }
}

TEST_F(Weapons, ShortFileIsNoWeapon)
{
  write_weapon(wpn_path + "Bomb.wpn");
  const std::string bytes = dir.read("Weapons/Bomb.wpn");
  dir.write("Weapons/Short.wpn", bytes.substr(0, 9000));
  fx_make_weapon(0, 5, 5);
  IO_wpn(0, 0, 5, "Short.wpn", "", 0);
  EXPECT_EQ(veh[0].wpn[5].type, 0);
  EXPECT_EQ(alerts.last_first_line(), "This weapon file ends before the weapon does!");
  EXPECT_EQ(alerts.alerts().back().type, 16);
}

TEST_F(Weapons, WeaponWithoutABodyHangsAtItsCentreOfGravity)
{
  write_weapon(wpn_path + "Pod.wpn", 3);
  IO_wpn(0, 0, 8, "Pod.wpn", "", 0);
  const wpn_struct& w = veh[0].wpn[8];
  EXPECT_EQ(w.free_flyer, 0);
  EXPECT_FLOAT_EQ(w.cgY, -2.0f * ft);
  EXPECT_FLOAT_EQ(w.cgZ, 10.0f * ft);
  EXPECT_EQ(w.y_wpn_att, 0.0f);
  EXPECT_EQ(w.z_wpn_att, 0.0f);
  EXPECT_EQ(w.s_frn, 0.0f);
  EXPECT_EQ(w.Jxx_unitmass, 0.0f);
}

TEST_F(Weapons, ShapeWithoutSkinHasNoInertiaRatherThanNonNumbers)
{
  fx_make_weapon(0, kWorking, 5);
  std::memset(veh[0].body_X[kWorking], 0, sizeof(veh[0].body_X[kWorking]));
  std::memset(veh[0].body_Y[kWorking], 0, sizeof(veh[0].body_Y[kWorking]));
  std::memset(veh[0].body_Z[kWorking], 0, sizeof(veh[0].body_Z[kWorking]));
  IO_wpn(1, 0, kWorking, "", wpn_path + "Flat.wpn", 1);
  IO_wpn(0, 0, 9, "Flat.wpn", "", 0);
  const wpn_struct& w = veh[0].wpn[9];
  for (float f : {w.Jxx_unitmass, w.Jyy_unitmass, w.Jzz_unitmass, w.X_body_aero, w.Y_body_aero, w.Z_body_aero}) {
    EXPECT_FALSE(std::isnan(f));
  }
  EXPECT_EQ(w.Jzz_unitmass, 0.0f);
}

TEST_F(Weapons, WritingRereadsTheStationsThatCarryIt)
{
  std::strcpy(veh[0].wpn_name[3], "Bomb.wpn");
  std::strcpy(veh[0].wpn_name[7], "Bomb.wpn");
  std::strcpy(veh[0].wpn_name[4], "bomb.wpn");  // case counts
  write_weapon(wpn_path + "Bomb.wpn");
  IO_wpn(1, 0, kWorking, "Bomb.wpn", wpn_path + "Bomb.wpn", 1);
  EXPECT_EQ(veh[0].wpn[3].type, 5);
  EXPECT_EQ(veh[0].wpn[7].type, 5);
  EXPECT_EQ(veh[0].wpn[4].type, 0);
  EXPECT_FLOAT_EQ(veh[0].wpn[7].added_mass, 500.0f * con.lbstokgs);
  EXPECT_FLOAT_EQ(veh[0].wpn[kWorking].added_mass, 500.0f);  // the working record keeps file units
}

TEST_F(Weapons, ReportGoesToTheCycleDumpForTheUsersAircraft)
{
  write_weapon(wpn_path + "Bomb.wpn");
  const std::string log = (dir.path() / "cycle.out").string();
  cyc.open(log, false);
  cyc.clear();
  IO_wpn(0, 0, 2, "Bomb.wpn", "", 0);
  cyc.close();
  cyc.clear();
  const std::string text = dir.read("cycle.out");
  EXPECT_NE(text.find("Weaapon " + wpn_path + "Bomb.wpn:"), std::string::npos);
  EXPECT_NE(text.find("The frontal area                is    0.372 square meters."), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(100, static_cast<char>(165))), std::string::npos);
}

// The body measure on its own: a square-section prism 2 m on a side and 11 m
// long as an aircraft body.
class BodyMeasure : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    zero_record(veh[1]);
    fx_make_weapon(1, 0, 5);  // the same grid, in metres here
    for (int s = 0; s < ACF_BODY_SECTS; s++) {
      for (int r = 0; r < ACF_BODY_POINTS; r++) {
        veh[1].body_X[45][s][r] = veh[1].body_X[0][s][r];
        veh[1].body_Y[45][s][r] = veh[1].body_Y[0][s][r];
        veh[1].body_Z[45][s][r] = veh[1].body_Z[0][s][r];
      }
    }
  }
  void TearDown() override { zero_record(veh[1]); }
  TempDir dir;
};

TEST_F(BodyMeasure, AreasCentroidAndSums)
{
  float frn = 0, sid = 0, top = 0, xa = 0, ya = 0, za = 0, swet = 0, jxx = 0, jyy = 0, jzz = 0;
  get_MI_S_body(1, 45, 0, 2.0f, 0.5f, 1.0f, &frn, &sid, &top, &xa, &ya, &za, &swet, &jxx, &jyy, &jzz);
  EXPECT_FLOAT_EQ(frn, 4.0f);
  EXPECT_FLOAT_EQ(sid, 22.0f);
  EXPECT_FLOAT_EQ(top, 22.0f);
  EXPECT_FLOAT_EQ(swet, 88.0f);
  EXPECT_FLOAT_EQ(xa, 2.0f);  // the reference point's, whatever the shape
  EXPECT_NEAR(ya, 0.5f, 1e-5);
  EXPECT_NEAR(za, 5.5f + 1.0f, 1e-5);

  // A second call adds again, but the frontal area is a largest value.
  get_MI_S_body(1, 45, 0, 2.0f, 0.5f, 1.0f, &frn, &sid, &top, &xa, &ya, &za, &swet, &jxx, &jyy, &jzz);
  EXPECT_FLOAT_EQ(frn, 4.0f);
  EXPECT_FLOAT_EQ(sid, 44.0f);
  EXPECT_FLOAT_EQ(swet, 176.0f);
}

TEST_F(BodyMeasure, SmallBodiesUseTheirOwnGrid)
{
  for (int s = 0; s < ACF_BODY_SECTS; s++) {  // 8 sections of 10 points: 5 measured per half
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      veh[1].body_X[61][s][r] = r < 5 ? 1.0f : 99.0f;
      veh[1].body_Y[61][s][r] = r < 5 ? 1.0f - 0.5f * static_cast<float>(r) : 99.0f;
      veh[1].body_Z[61][s][r] = s < 8 ? static_cast<float>(s) : 99.0f;
    }
  }
  float frn = 0, sid = 0, top = 0, xa = 0, ya = 0, za = 0, swet = 0, jxx = 0, jyy = 0, jzz = 0;
  get_MI_S_body(1, 61, 0, 0.0f, 0.0f, 0.0f, &frn, &sid, &top, &xa, &ya, &za, &swet, &jxx, &jyy, &jzz);
  EXPECT_FLOAT_EQ(frn, 4.0f);       // x 1 over a height of 2, both sides
  EXPECT_FLOAT_EQ(sid, 14.0f);      // 7 units long, 2 high
  EXPECT_FLOAT_EQ(swet, 28.0f);     // both sides
  EXPECT_FLOAT_EQ(za, 3.5f);
}

TEST_F(BodyMeasure, UsersBodyWithoutFrontalAreaEndsTheProgram)
{
  AlertCapture alerts;
  zero_record(veh[0]);
  std::strcpy(veh[0].name, "Flat.acf");
  float frn = 0, sid = 0, top = 0, xa = 0, ya = 0, za = 0, swet = 0, jxx = 0, jyy = 0, jzz = 0;
  EXPECT_THROW(get_MI_S_body(0, 46, 0, 0.0f, 0.0f, 0.0f, &frn, &sid, &top, &xa, &ya, &za, &swet, &jxx, &jyy, &jzz),
               XException);
  EXPECT_EQ(alerts.last_first_line(),
            "I have found a body with no frontal area!. This is bad news for the math engine!");
  EXPECT_EQ(alerts.alerts().back().lines[2], "Flat.acf");
  EXPECT_FALSE(std::isnan(ya));
  // Slots other than the user's pass silently.
  alerts.clear();
  get_MI_S_body(2, 46, 0, 0.0f, 0.0f, 0.0f, &frn, &sid, &top, &xa, &ya, &za, &swet, &jxx, &jyy, &jzz);
  EXPECT_TRUE(alerts.alerts().empty());
  zero_record(veh[0]);
}

}  // namespace
