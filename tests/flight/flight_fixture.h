// A synthetic aircraft built in code, and the records around it, for headless
// flight-model tests: fixed frame period, injected clock, seeded 15-bit random
// numbers, the region's reference point at latitude 0, longitude 0 on Earth.
#pragma once
#include <gtest/gtest.h>

#include "test_support.h"

constexpr float TEST_PRD_FM = 0.04f;  // s, the frame period of every test frame
constexpr float TEST_LCL_G = 9.8f;    // m/s^2 at the aircraft

// Puts slot p at (x, y, z) in the region frame with heading, pitch and roll
// in degrees, its quaternion and sines and cosines set to match.
void place_slot(int p, double x, double y, double z, float psi, float the, float phi);

class FlightTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // One full-physics frame of slot 0 through the integration.
  void fly_frame();

  TempDir dir;
  AlertCapture alerts;
};
