// The editor's paint-sheet commands: the template written beside a sheetless
// aircraft, never over an existing sheet; the touch-up of a sheet of the
// wrong size refused with a message; nothing painted past the canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "HL_DRPLANE.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "geo_fixture.h"

namespace {

std::string slurp(const std::string& path)
{
  std::ifstream f(native_path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

uint32_t le(const std::string& b, size_t at, int n)
{
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; i--) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

void write_grey_bmp(const std::string& path, int w, int h, uint8_t grey)
{
  std::string b(54, '\0');
  const auto put = [&](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; i++) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  put(0, 'B' | 'M' << 8, 2);
  put(2, 54 + 3 * w * h, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, w, 4);
  put(22, h, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  b.append(static_cast<size_t>(3) * w * h, static_cast<char>(grey));
  std::ofstream(native_path(path), std::ios::binary) << b;
}

class PaintTemplate : public GeoTest {
protected:
  std::string base;
  void SetUp() override
  {
    GeoTest::SetUp();
    mnw.tex_res = 5;  // sheets read at full size
    base = app_path + "Tmpl";
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (base + ".acf").c_str());
    wing(GEO_WING_R, 1.0f, 0.0f, 0.0f);
    round_body(GEO_MAIN_BODY, 20, 0.9f);
  }
  // Grey level of pixel (i, j) of a written 24-bit sheet, rows bottom first.
  static int pixel(const std::string& bmp, int w, int i, int j)
  {
    const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
    return static_cast<uint8_t>(bmp[54 + j * row + 3 * i]);
  }
};

TEST_F(PaintTemplate, SheetlessAircraftGetsBothTemplates)
{
  load_plane_geo(0, 1, 0, 0);
  const std::string s1 = slurp(base + "_paint.bmp"), s2 = slurp(base + "_paint2.bmp");
  ASSERT_GE(s1.size(), 54u);
  EXPECT_EQ(s1.substr(0, 2), "BM");
  EXPECT_EQ(le(s1, 18, 4), 1024u);
  EXPECT_EQ(le(s1, 22, 4), 1024u);
  EXPECT_EQ(le(s1, 28, 2), 24u);
  EXPECT_EQ(le(s1, 30, 4), 0u);
  EXPECT_EQ(s1.size(), 54u + 3u * 1024 * 1024);
  EXPECT_EQ(le(s2, 18, 4), 1024u);
  EXPECT_EQ(le(s2, 22, 4), 256u);
  // The wing's rectangle holds outline white, the aileron's light grey and
  // its black hinge line; the fuselage's strips white with their mesh lines.
  std::set<int> wing, body;
  for (int j = 0; j <= 393; j++) {
    for (int i = 774; i < 1024; i++) wing.insert(pixel(s1, 1024, i, j));
  }
  for (int j = 774; j < 1024; j++) {
    for (int i = 0; i <= 772; i++) body.insert(pixel(s1, 1024, i, j));
  }
  EXPECT_EQ(wing, (std::set<int>{0, 100, 200, 255}));
  EXPECT_TRUE(body.count(255) && body.count(220) && body.count(100));
  EXPECT_EQ(pixel(s1, 1024, 300, 300), 100);  // outside every present part
  EXPECT_EQ(pixel(s2, 1024, 10, 10), 100);
}

TEST_F(PaintTemplate, ExistingSheetsStayAndTheTemplateGoesBesideThem)
{
  write_grey_bmp(base + "_paint.bmp", 1024, 1024, 30);
  write_grey_bmp(base + "_paint2.bmp", 1024, 256, 40);
  const std::string before1 = slurp(base + "_paint.bmp"), before2 = slurp(base + "_paint2.bmp");
  load_plane_geo(0, 1, 0, 0);
  EXPECT_EQ(slurp(base + "_paint.bmp"), before1);
  EXPECT_EQ(slurp(base + "_paint2.bmp"), before2);
  const std::string n1 = slurp(base + "_paint.bmpnew");
  ASSERT_EQ(n1.size(), 54u + 3u * 1024 * 1024);
  EXPECT_EQ(pixel(n1, 1024, 300, 300), 100);  // a fresh grey template, not the sheet
  EXPECT_FALSE(slurp(base + "_paint2.bmpnew").empty());
}

TEST_F(PaintTemplate, TouchUpOfAWronglySizedSheetIsRefusedAndTheEditorGoesOn)
{
  write_grey_bmp(base + "_paint.bmp", 512, 512, 30);
  const std::string before = slurp(base + "_paint.bmp");
  AlertCapture alerts;
  load_plane_geo(0, 0, 1, 0);  // a fatal alert would throw here
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
  EXPECT_EQ(alerts.last_first_line(), "Aircraft-1 texture not 1024x1024!");
  EXPECT_EQ(slurp(base + "_paint.bmp"), before);
  // Sheet 2 is missing: a grey sheet with the lines is made all the same.
  EXPECT_EQ(le(slurp(base + "_paint2.bmp"), 22, 4), 256u);
}

TEST_F(PaintTemplate, TouchUpKeepsTheOutlineAndTrimsTheRest)
{
  write_grey_bmp(base + "_paint.bmp", 1024, 1024, 30);
  load_plane_geo(0, 0, 1, 0);
  const std::string s1 = slurp(base + "_paint.bmp");
  std::set<int> wing;
  for (int j = 0; j <= 393; j++) {
    for (int i = 774; i < 1024; i++) wing.insert(pixel(s1, 1024, i, j));
  }
  EXPECT_EQ(wing, (std::set<int>{0, 30, 100}));
  // Outside every rectangle the sheet's own bytes come back unchanged (not
  // brightened by the loader's display gamma).
  EXPECT_EQ(pixel(s1, 1024, 300, 300), 30);
}

TEST_F(PaintTemplate, ASheetThatCannotBeWrittenIsNamedAndNothingIsLeftHalfWritten)
{
  const std::string gone = app_path + "no such folder:Tmpl";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (gone + ".acf").c_str());
  AlertCapture alerts;
  load_plane_geo(0, 1, 0, 0);
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(alerts.last_first_line(), "The paint sheet could not be written:");
  EXPECT_FALSE(std::filesystem::exists(native_path(gone + "_paint.bmp")));
}

TEST_F(PaintTemplate, RectanglesReachingTheEdgePaintNothingPastTheCanvas)
{
  // The wing's rectangle ends at column 1024 and the fuselage's at row 1024,
  // one past the sheet; a touch-up trims both out to their ends.
  write_grey_bmp(base + "_paint.bmp", 1024, 1024, 30);
  write_grey_bmp(base + "_paint2.bmp", 1024, 256, 40);
  constexpr size_t CANVAS1 = 3u * 1024 * 1024;
  std::memset(scratch_array + CANVAS1, 0x5a, 3 * 1024 * 2);
  load_plane_geo(0, 0, 1, 0);
  for (size_t k = 0; k < 3 * 1024 * 2; k++) ASSERT_EQ(scratch_array[CANVAS1 + k], 0x5a) << k;
  // Column 1024 of a row is not the next row's column 0.
  const std::string s1 = slurp(base + "_paint.bmp");
  for (int j = 0; j <= 394; j++) ASSERT_EQ(pixel(s1, 1024, 0, j), 30) << j;
}

}  // namespace
