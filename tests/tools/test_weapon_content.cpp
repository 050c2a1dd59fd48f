// The weapon files of the shared weapons folder: each is the writer's whole
// file and reads back through the simulator's weapon reader, by its name,
// as the kind of weapon it is meant to be, in the reader's units.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>

#include "HL_TYPES.h"
#include "IO_WPN.h"
#include "cg.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kInstall = ZN_TEST_INSTALL_DIR;
constexpr float kFt = 0.3048f, kLb = 0.45359237f;

struct expected_weapon {
  const char* file;
  int type;  // the kind the weapons step releases: 8 a guided missile, 14 and 22 bombs
  float mass_lb, warhead_lb;  // total and fuel or warhead mass
  float radius_ft;            // largest radius of the body, 0 for none
  int fins;                   // fins with a span
  int stages;                 // motor stages with thrust
};

const expected_weapon kWeapons[] = {
    {"Machine Gun.wpn", 3, 0.11f, 0.0f, 0.0f, 0, 0},
    {"IR Missile.wpn", 8, 190.0f, 21.0f, 0.21f, 4, 3},
    {"Iron Bomb.wpn", 22, 500.0f, 190.0f, 0.90f, 2, 0},
    {"Drop Tank.wpn", 23, 510.0f, 450.0f, 0.80f, 1, 0},
    {"Guided Bomb.wpn", 14, 560.0f, 190.0f, 0.90f, 2, 0},
};

}  // namespace

TEST(WeaponContent, EachWeaponFileReadsBackAsItsKind)
{
  ASSERT_TRUE(fs::is_directory(kInstall / "Weapons")) << "build the zn_install_folder target first: " << kInstall;
  ASSERT_EQ(cg_weapon_count, static_cast<int>(std::size(kWeapons)));
  EXPECT_TRUE(fs::is_regular_file(kInstall / "Airfoils" / CG_WEAPON_FIN_AFL));
  start_records_in(kInstall.string() + "/");
  for (int k = 0; k < cg_weapon_count; ++k) {
    const expected_weapon& e = kWeapons[k];
    SCOPED_TRACE(e.file);
    ASSERT_STREQ(cg_weapons[k].file, e.file);
    ASSERT_EQ(fs::file_size(kInstall / "Weapons" / e.file), static_cast<uintmax_t>(WPN_FILE_BYTES));
    AlertCapture alerts;
    // By name, as an aircraft's station asks for it.
    IO_wpn(0, 1, k, e.file, "", 0);
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    const wpn_struct& w = veh[1].wpn[k];
    EXPECT_EQ(w.type, e.type);
    EXPECT_EQ(w.free_flyer, e.type == 3 ? 0 : 1);
    EXPECT_NEAR(w.total_weapon_mass_now, e.mass_lb * kLb, 1e-3f);
    EXPECT_NEAR(w.fuel_warhead_mass_now, e.warhead_lb * kLb, 1e-3f);
    int fins = 0, stages = 0;
    for (int f = 0; f < WPN_FINS; ++f) {
      EXPECT_STREQ(w.mis_afl[f], CG_WEAPON_FIN_AFL);
      if (w.mis_fin_semilen[f] > 0.0f) ++fins;
    }
    for (int s = 0; s < WPN_STAGES; ++s)
      if (w.mis_thrust[s] > 0.0f && w.mis_duration[s] > 0.0f) ++stages;
    EXPECT_EQ(fins, e.fins);
    EXPECT_EQ(stages, e.stages);
    // The body: as wide as meant, its frontal area that of its largest ring
    // (a polygon a little inside the circle), and hung from its top.
    const float r = e.radius_ft * kFt;
    EXPECT_NEAR(veh[1].body_r[k], e.radius_ft, 1e-4f);
    if (r > 0.0f) {
      EXPECT_GT(w.s_frn, 0.9f * 3.14159f * r * r);
      EXPECT_LT(w.s_frn, 1.01f * 3.14159f * r * r);
      EXPECT_GT(w.s_sid, w.s_frn);
      EXPECT_NEAR(w.y_wpn_att, r, 1e-3f);  // from the centre of gravity on the axis
    } else {
      EXPECT_EQ(w.s_frn, 0.0f);
    }
  }
  // The upright fins of the missile mirror to the other side, the flat ones
  // to the same side.
  const wpn_struct& m = veh[1].wpn[1];
  EXPECT_EQ(m.mis_fin_dihed[1][1], -90.0f);
  EXPECT_EQ(m.mis_fin_dihed[2][1], 0.0f);
}
