// The landing-gear and weight-and-balance windows in the running editor, as
// a user meets them: a leg's position and a tyre clicked, a door corner
// dragged, the centre of gravity and the empty weight clicked, the aircraft
// saved, and the values in the file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "editor_fixture.h"
#include "program_install.h"

namespace {

constexpr size_t AT_GEAR_TAB = 16885, AT_NAME = 16905, AT_PATH = 17405;
constexpr size_t FILE_HEAD = 5;
const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kTwin = "Aircraft/General Aviation/Legacy Twin/Legacy Twin.acf";

template <typename T>
T get(const std::string& acf, size_t at)
{
  T v{};
  std::memcpy(&v, acf.data() + FILE_HEAD + at, sizeof v);
  return v;
}

template <typename T>
void put(std::string* acf, size_t at, T v)
{
  std::memcpy(acf->data() + FILE_HEAD + at, &v, sizeof v);
}

// Offset of element i of a float or int array field.
#define AT(field, i) (offsetof(veh_struct, field) + 4 * static_cast<size_t>(i))

TEST(EditorGearProgram, GearDoorAndWeightEditsAreSaved)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const char* quit = "80 keydown 0x11\n81 keydown 0x51\n82 keyup 0x51\n83 keyup 0x11\n";
  RunResult r = in.run(quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  std::string prefs = in.read(kPrefs);
  ASSERT_EQ(prefs.size(), 17941u);
  const std::string name = "Legacy Twin.acf", path = in.folder() + kTwin;
  std::memset(prefs.data() + AT_NAME, 0, 1000);
  std::memcpy(prefs.data() + AT_NAME, name.data(), name.size());
  std::memcpy(prefs.data() + AT_PATH, path.data(), path.size());
  prf_put_int(&prefs, AT_GEAR_TAB, 0);
  in.write(kPrefs, prefs);

  // Door 0 gets a kind and an outline to drag; the drawings at size 4.
  std::string acf = in.read(kTwin);
  ASSERT_NE(get<int>(acf, AT(gear_type, 67)), 0);
  ASSERT_NE(get<int>(acf, AT(gear_type, 68)), 0);
  put(&acf, AT(gear_door_typ, 0), 1);
  put(&acf, offsetof(veh_struct, gear_door_size), 4.0f);
  const float corners[4][2] = {{-1, 0}, {1, 0}, {1.5f, -3}, {-1.5f, -3}};
  for (int c = 0; c < 4; ++c) {
    put(&acf, offsetof(veh_struct, gear_door_geo) + (c * 3 + 2) * 4, corners[c][0]);
    put(&acf, offsetof(veh_struct, gear_door_geo) + (c * 3 + 1) * 4, corners[c][1]);
  }
  in.write(kTwin, acf);
  const float zarm = get<float>(acf, AT(Zarm, 67)), tire = get<float>(acf, AT(tire_radius, 68));
  const float cg = get<float>(acf, offsetof(veh_struct, cgZ)), empty = get<float>(acf, offsetof(veh_struct, m_empty));

  // Window points become pixels at (x, 768 - y). Leg 67's long arm (units
  // digit of 90, 615), leg 68's tyre radius (units digit of 194, 215); the
  // doors tab; door 0's lower right corner at (147.25, 53.5) dragged to
  // (120, 108); then the weight window's reference centre of gravity (units
  // digit of 160, 565) and empty weight (units digit of 100, 415).
  r = in.run(std::string("5 menu 618\n"
                         "10 move 115 147\n11 ldown\n12 lup\n"
                         "14 move 209 547\n15 ldown\n16 lup\n"
                         "20 move 150 38\n21 ldown\n22 lup\n"
                         "26 move 147 714\n27 ldown\n29 move 130 680\n31 move 120 660\n33 lup\n35 move 5 5\n"
                         "40 menu 620\n"
                         "44 move 185 197\n45 ldown\n46 lup\n"
                         "48 move 175 347\n49 ldown\n50 lup\n"
                         "60 menu 302\n") +
             quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  const std::string after = in.read(kTwin);
  EXPECT_NEAR(get<float>(after, AT(Zarm, 67)), zarm + 1.0f, 1e-4);
  EXPECT_NEAR(get<float>(after, AT(tire_radius, 68)), tire + 1.0f, 1e-4);
  EXPECT_NEAR(get<float>(after, offsetof(veh_struct, gear_door_geo) + (2 * 3 + 2) * 4), 14.0f / 27.5f, 0.05);
  EXPECT_NEAR(get<float>(after, offsetof(veh_struct, gear_door_geo) + (2 * 3 + 1) * 4), -28.0f / 27.5f, 0.05);
  // The other corners stay where they were.
  EXPECT_FLOAT_EQ(get<float>(after, offsetof(veh_struct, gear_door_geo) + (1 * 3 + 2) * 4), 1.0f);
  EXPECT_NEAR(get<float>(after, offsetof(veh_struct, cgZ)), cg + 1.0f, 1e-4);
  EXPECT_NEAR(get<float>(after, offsetof(veh_struct, m_empty)), empty + 1.0f, 1e-2);
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;
}

}  // namespace
