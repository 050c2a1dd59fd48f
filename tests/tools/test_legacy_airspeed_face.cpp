// The older panel's airspeed dials draw their legend from the aircraft's
// linear sheet over the face. The legacy twin carries its own faces of the
// airspeed dials (74 to 85) beside its aircraft file, where the loader looks
// first: the common faces, which the newer panel shows as they stand, with
// their own legend taken off and nothing else changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "art_image.h"
#include "cg_instruments.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInstall = ZN_TEST_INSTALL_DIR;

fs::path face_file(const fs::path& folder, int code)
{
  std::string rel = ins_path[code];
  std::replace(rel.begin(), rel.end(), ':', '/');
  return folder / (rel.substr(0, rel.size() - 4) + ".png");
}

int brightness(const art_image_struct& img, int s, int t)
{
  const uint8_t* p = ART_px(img, s, t);
  const int a = img.channels == 4 ? p[3] : 255;
  return (p[0] + p[1] + p[2]) * a / 255;
}

TEST(LegacyAirspeedFace, TheTwinsOwnFacesAreTheCommonOnesWithoutTheirLegend)
{
  const fs::path twin = kInstall / "Aircraft/General Aviation/Legacy Twin";
  const fs::path common = kInstall / "Resources/bitmaps";
  ASSERT_TRUE(fs::exists(twin / "Legacy Twin.acf")) << "build the install folder first";
  for (int c = CG_LEGACY_ASI_FIRST; c <= CG_LEGACY_ASI_LAST; ++c) {
    SCOPED_TRACE(ins_path[c]);
    art_image_struct own, kit;
    std::string err;
    ASSERT_TRUE(ART_read_png(face_file(twin, c).string(), &own, &err)) << err;
    ASSERT_TRUE(ART_read_png(face_file(common, c).string(), &kit, &err)) << err;
    ASSERT_EQ(own.w, kit.w);
    ASSERT_EQ(own.h, kit.h);
    // The pixels the faces differ in are darker on the twin's (lettering
    // taken off the black face, nothing put on; a few where the legend
    // overlaid a lighter numeral's edge), and all of them stand in one short
    // band across the middle of the face: the legend.
    int differ = 0, lighter = 0, s0 = own.w, s1 = -1, t0 = own.h, t1 = -1;
    for (int t = 0; t < own.h; ++t)
      for (int s = 0; s < own.w; ++s) {
        const uint8_t *p = ART_px(own, s, t), *q = ART_px(kit, s, t);
        if (std::equal(p, p + own.channels, q)) continue;
        ++differ;
        lighter += brightness(own, s, t) > brightness(kit, s, t) + 3;
        s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
      }
    EXPECT_GE(differ, 20) << "the common face's legend is still on the twin's";
    EXPECT_LE(lighter * 25, differ) << "the twin's face adds to the common one";
    std::printf("%s: %d pixels differ, %d lighter, columns %d to %d, rows %d to %d of %d x %d\n", ins_path[c].c_str(),
                differ, lighter, s0, s1, t0, t1, own.w, own.h);
    if (differ == 0) continue;
    EXPECT_LE(t1 - t0, own.h / 5) << "rows " << t0 << " to " << t1;
    EXPECT_GE(s0, own.w / 4) << "columns " << s0 << " to " << s1;
    EXPECT_LE(s1, own.w * 3 / 4) << "columns " << s0 << " to " << s1;
    // The generator's face is the file the twin carries.
    const art_image_struct made = CG_legacy_airspeed_face(c);
    ASSERT_EQ(made.w, own.w);
    int unlike = 0;
    for (int t = 0; t < own.h; ++t)
      for (int s = 0; s < own.w; ++s) unlike += std::abs(brightness(made, s, t) - brightness(own, s, t)) > 3;
    EXPECT_EQ(unlike, 0);
  }
}

}  // namespace
