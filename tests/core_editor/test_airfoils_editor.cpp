// Airfoils as the aircraft editor loads them: a foil that neither folder
// holds is no reason to stop editing the aircraft.
#include <gtest/gtest.h>

#include <cstring>

#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "test_support.h"

namespace {

TEST(EditorAirfoils, MissingFoilLeavesTheSetAsItWas)
{
  TempDir dir;
  AlertCapture alerts;
  start_records_in(dir.folder());
  zero_record(veh[0]);
  std::strcpy(veh[0].name, "Glider.acf");
  std::strcpy(veh[0].path, (acf_path + "Glider.acf").c_str());
  veh[0].afl[8].cl[1][0][400] = 0.75f;
  veh[0].afl[8].cd[1][0][400] = 0.01f;
  load_foil_for_part("missing.afl", 0, 8, 1, 0);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(veh[0].afl[8].cl[1][0][400], 0.75f);

  // A name that leads out of the folders is told, not fatal, here.
  load_foil_for_part("../missing.afl", 0, 8, 1, 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].type, 16);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "This airfoil name is not a plain file name:");
  EXPECT_EQ(veh[0].afl[8].cl[1][0][400], 0.75f);
}

}  // namespace
