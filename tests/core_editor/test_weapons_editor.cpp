// The weapon file as the aircraft editor reads it: the record and its shape
// exactly as written, in the file's units.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "HL_TYPES.h"
#include "IO_WPN.h"
#include "test_support.h"

static_assert(ZN_PROG_CRAFTWRIGHT, "these tests need the editor's build of the core");

namespace {

TEST(EditorWeapons, WrittenWeaponReadsBackEqual)
{
  TempDir dir;
  AlertCapture alerts;
  start_records_in(dir.folder());
  std::filesystem::create_directories(dir.path() / "Weapons");
  zero_record(veh[0]);
  std::strcpy(veh[0].path, (acf_path + "Carrier.acf").c_str());

  wpn_struct& w = veh[0].wpn[24];
  w.type = 6;
  w.cgZ = 5.5f;
  w.z_wpn_att = 10.0f;
  w.added_mass = 500.0f;
  w.bul_muzzle_speed = 3000.0f;
  w.action_mode = 2;
  std::strcpy(w.mis_afl[1], "fin.afl");
  w.xint_overflow[999] = -5;
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      veh[0].body_X[24][s][r] = 0.1f * static_cast<float>(r);
      veh[0].body_Y[24][s][r] = -0.2f * static_cast<float>(r);
      veh[0].body_Z[24][s][r] = static_cast<float>(s);
    }
  }
  veh[0].body_r[24] = 0.75f;
  IO_wpn(1, 0, 24, "Torpedo.wpn", wpn_path + "Torpedo.wpn", 1);
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "Weapons" / "Torpedo.wpn"), uintmax_t(WPN_FILE_BYTES));

  IO_wpn(0, 0, 5, "Torpedo.wpn", "", 0);
  const veh_struct& v = veh[0];
  EXPECT_EQ(std::memcmp(&v.wpn[5], &v.wpn[24], sizeof(wpn_struct)), 0);
  EXPECT_EQ(v.wpn[5].action_mode, 0);
  EXPECT_FLOAT_EQ(v.wpn[5].added_mass, 500.0f);  // pounds, as stored
  EXPECT_EQ(v.body_r[5], 0.75f);
  EXPECT_EQ(std::memcmp(v.body_X[5], v.body_X[24], sizeof(v.body_X[5])), 0);
  EXPECT_EQ(std::memcmp(v.body_Y[5], v.body_Y[24], sizeof(v.body_Y[5])), 0);
  EXPECT_EQ(std::memcmp(v.body_Z[5], v.body_Z[24], sizeof(v.body_Z[5])), 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
