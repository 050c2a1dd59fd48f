// The older panel's radio stack on the twin that flies it: the older panel
// draws its digits at the sheets' size whatever the slot's scale while their
// spacing shrinks with it, so the audio panel and the NAV/COM and ADF heads
// stand at full size, on faces the twin carries beside its aircraft file.
// On those faces every digit the heads draw (at the places the older
// handler draws them, written here from the handler) stands on a black
// window, the tuning knobs are painted where they are turned, and the audio
// panel's keys are dark caps with their legends beside them, each clearly
// unlike the lamp its handler lights over it when the key is chosen.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "art_image.h"
#include "artgen.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"
#include "cg_panel.h"

namespace {

namespace fs = std::filesystem;

class LegacyRadioFaces : public ::testing::Test {
protected:
  static void TearDownTestSuite()
  {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

const cg_aircraft_struct* legacy_twin()
{
  for (int k = 0; k < cg_aircraft_count; ++k)
    if (std::strstr(cg_aircraft[k].rel_path, "Legacy Twin")) return &cg_aircraft[k];
  return nullptr;
}

// Brightest channel at (x, y) of a face, instrument pixels from its centre,
// y up.
int lit_at(const art_image_struct& img, double x, double y)
{
  const int s = static_cast<int>(std::floor(img.w / 2.0 + x)), t = static_cast<int>(std::floor(img.h / 2.0 + y));
  if (s < 0 || t < 0 || s >= img.w || t >= img.h) return -1;
  const uint8_t* p = ART_px(img, s, t);
  return std::max({p[0], p[1], p[2]}) * p[3] / 255;
}

constexpr int kStack[4] = {211, 223, 225, 227};

}  // namespace

TEST_F(LegacyRadioFaces, TheTwinsStackStandsAtFullSizeOnTheFacesItCarries)
{
  const cg_aircraft_struct* twin = legacy_twin();
  ASSERT_NE(twin, nullptr);
  static veh_struct v;
  CG_panel_layout(*twin, v);
  const fs::path folder = fs::path(ZN_TEST_INSTALL_DIR) / "Aircraft/General Aviation/Legacy Twin";
  ASSERT_TRUE(fs::exists(folder / "Legacy Twin.acf")) << "build the install folder first";
  for (int code : kStack) {
    SCOPED_TRACE(code);
    int slots = 0;
    for (int i = 0; i < ACF_INS_SLOTS; ++i)
      if (v.ins_type[i] == code) {
        ++slots;
        EXPECT_EQ(v.ins_size[i], 1.0f) << "the digits' spacing shrinks under their width";
      }
    EXPECT_EQ(slots, 1);
    std::string rel = ins_path[code];
    std::replace(rel.begin(), rel.end(), ':', '/');
    art_image_struct own;
    std::string err;
    ASSERT_TRUE(ART_read_png((folder / (rel.substr(0, rel.size() - 4) + ".png")).string(), &own, &err)) << err;
    const art_image_struct made = CG_legacy_radio_face(code);
    ASSERT_EQ(own.w, made.w);
    ASSERT_EQ(own.h, made.h);
    // No larger than the column it stands in beside the timer.
    EXPECT_LE(own.w, 180);
    int unlike = 0;
    for (int t = 0; t < own.h; ++t)
      for (int s = 0; s < own.w; ++s)
        for (int k = 0; k < 3; ++k) unlike += std::abs(ART_px(own, s, t)[k] - ART_px(made, s, t)[k]) > 3;
    EXPECT_EQ(unlike, 0) << "the installed face is not the generator's";
  }
}

TEST_F(LegacyRadioFaces, DigitsStandOnTheirWindowsAndKnobsWhereTheyAreTurned)
{
  // Where the older heads draw their numbers (the start, two pixels lower,
  // of digit cells 6 wide and 11 high), how many digits, and their knobs.
  struct readout {
    float x, y;
    int digits;
  };
  struct head {
    int code;
    std::vector<readout> numbers;
    std::vector<std::pair<float, float>> knobs;
  };
  const head heads[] = {
      {223, {{-57, 8, 5}, {25, 8, 5}}, {{-31, -15}, {51, -15}}},
      {225, {{-57, 8, 5}, {25, 8, 5}}, {{-31, -15}, {51, -15}}},
      {227, {{-10, 2, 3}}, {{-18, -10}, {0, -10}, {18, -10}}},
  };
  for (const head& h : heads) {
    SCOPED_TRACE(h.code);
    const art_image_struct face = CG_legacy_radio_face(h.code);
    ASSERT_GT(face.w, 0);
    for (const readout& r : h.numbers) {
      int off_window = 0;
      for (double x = r.x; x < r.x + 6 * r.digits; x += 1)
        for (double y = r.y - 2; y < r.y + 9; y += 1) off_window += lit_at(face, x + 0.5, y + 0.5) != 0;
      EXPECT_EQ(off_window, 0) << "digits at " << r.x << "," << r.y << " leave their window";
    }
    for (const auto& [x, y] : h.knobs) {
      // A knob lighter than the face ground round it, inside the face.
      int knob = 0;
      for (int dx = 0; dx <= 10; ++dx) knob = std::max(knob, lit_at(face, x + dx + 0.5, y + 0.5));
      EXPECT_GT(knob, 40) << "no knob at " << x << "," << y;
      EXPECT_GE(lit_at(face, x + 14, y), 0) << "the knob at " << x << "," << y << " runs off the face";
    }
  }
}

// The two-row audio panel of the older panel lights, while a key's choice is
// in force, the sheet's lamp (cell k of its row) over the key at the
// handler's place; otherwise the face shows. The face carries each key dark
// with its legend beside it; the lamp carries the legend in dark ink on its
// light face.
TEST_F(LegacyRadioFaces, AudioKeysCarryTheirLegendsAndTheChosenKeyLights)
{
  struct key {
    float x, y;
  };
  constexpr key kKeys[8] = {{-17, 6}, {-17, -6}, {10, 6}, {10, -6}, {37, 6}, {37, -6}, {64, 6}, {64, -6}};
  const art_image_struct face = CG_legacy_radio_face(211);
  ASSERT_GT(face.w, 0);
  art_image_struct atlas;
  std::string err;
  ASSERT_TRUE(ART_make_atlas(ART_default_fonts(), &atlas, &err)) << err;
  const uint8_t board[3] = {64, 66, 70};
  const art_image_struct sheet = ART_legacy_sheet(ART_LEG_NEAREST, 0, atlas, board);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("key " + std::to_string(k));
    const key& c = kKeys[k];
    // The lamp: cell k of the two-row panel's row, 30 by 16 texels.
    const int s0 = 130 + 32 * k, t0 = 230;
    int lamp = 0, ink = 0;
    double lamp_mean = 0;
    for (int t = 0; t < 16; ++t)
      for (int s = 0; s < 30; ++s) {
        const uint8_t* p = ART_px(sheet, s0 + s, t0 + t);
        const int b = std::max({p[0], p[1], p[2]});
        lamp_mean += b;
        lamp += b > 170;
        ink += b < 80 && t >= 5 && t <= 11 && s >= 3 && s <= 26;
      }
    lamp_mean /= 30 * 16;
    EXPECT_GT(lamp, 120) << "no lamp face in the cell";
    EXPECT_GT(ink, 8) << "no legend on the lamp";
    // The key on the face under the same 30 by 16: dark, its mean far from the lamp's.
    double key_mean = 0;
    for (int t = 0; t < 16; ++t)
      for (int s = 0; s < 30; ++s) key_mean += std::max(0, lit_at(face, c.x - 15 + s + 0.5, c.y - 8 + t + 0.5));
    key_mean /= 30 * 16;
    EXPECT_GT(lamp_mean - key_mean, 60.0) << "the chosen key looks like the others";
    // Its legend beside it, away from the other row: white ink over the dark face.
    int legend = 0;
    for (double x = c.x - 10; x <= c.x + 10; x += 1)
      for (double d = 6; d <= 14; d += 1) legend += lit_at(face, x, c.y + (c.y > 0 ? d : -d)) > 180;
    EXPECT_GT(legend, 6) << "no legend beside the key";
  }
}
