// An aircraft editor started in a temporary install folder, without a
// window: the records, the editor's settings and a new aircraft, with image
// loads recorded instead of uploaded.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

// Image loads the aircraft code asked for, "slot path", and the paths the
// recording loader pretends to have loaded (all others fail).
extern std::vector<std::string> editor_loads;
extern std::vector<std::string> editor_loadable;

class EditorTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // The editor's start-up from its settings on: preference file, new aircraft.
  void start_editor();
  // The shutdown's write of the preference file, and its bytes.
  std::string quit_and_read_prefs();
  static std::string prefs_rel() { return "Resources/Preferences/Orvane 7 Craftwright.prf"; }

  TempDir dir;
  AlertCapture alerts;
};

// Little-endian fields of a preference image.
int prf_int(const std::string& bytes, size_t at);
float prf_flt(const std::string& bytes, size_t at);
double prf_dob(const std::string& bytes, size_t at);
void prf_put_int(std::string* bytes, size_t at, int v);
void prf_put_flt(std::string* bytes, size_t at, float v);
