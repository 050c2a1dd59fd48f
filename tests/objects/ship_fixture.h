// A sea for the vessels: records started in a fresh folder, Earth, a region
// grid of 200 m cells at sea level whose every point is water, the region's
// bounds matching the grid, the ships' landing aids at the head of the navaid
// list, and the scene query holding only the vessels' test.
#pragma once
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "test_support.h"

class ShipTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  static void fill_sea(int landuse_code);
  // The local-frame point of grid point (i, j).
  static float grid_x(int i);
  static float grid_z(int j);

  TempDir dir_;
  AlertCapture alerts_;
};
