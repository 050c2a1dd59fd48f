// Which image goes to which texture slot, the flags the loads set, images the
// loader cannot take, and the panel background paths. The loader is replaced
// by a table of the files that exist, so no window is needed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "geo_fixture.h"
#include "screen_shots.h"

namespace {

std::set<std::string> g_present;     // names the fake loader finds
std::map<int, std::string> g_slots;  // slot: the last name loaded into it
int fake_loader(int, int slot, int, const std::string& path)
{
  if (!g_present.count(path)) return 0;
  g_slots[slot] = path;
  return 1;
}

class TextureSet : public GeoTest {
protected:
  void SetUp() override
  {
    GeoTest::SetUp();
    g_present = {"blank.bmp", "world:overlays:prop_disc.bmp"};
    for (const char* k : {"test_nearest", "test_nearest_LIT", "test_linear", "test_linear_LIT", "blend_linear",
                          "compass_rose", "HSI_rose"}) {
      g_present.insert(std::string("legacy custom panels:panel_") + k + ".bmp");
    }
    g_slots.clear();
    geo_set_image_loader(fake_loader);
  }
  void TearDown() override { geo_set_image_loader(nullptr); }
  void aircraft(int p, const char* path) { std::snprintf(veh[p].path, sizeof veh[p].path, "%s", path); }
};

TEST_F(TextureSet, MissingPaintGetsTheBlankAndMissingLitMapsClearTheirFlags)
{
  aircraft(2, "Aircraft:Jet:Jet.acf");
  g_present.insert("Aircraft:Jet:Jet_paint2.bmp");
  g_present.insert("Aircraft:Jet:Jet_paint2_LIT.bmp");
  veh[2].has_litemap_tex_1 = 1;  // as an aircraft file may have stored it
  veh[2].old_cus_layers = 1;
  geo_texture_set(2);
  EXPECT_EQ(g_slots[424 + 8], "blank.bmp");
  EXPECT_EQ(g_slots[426 + 8], "Aircraft:Jet:Jet_paint2.bmp");
  EXPECT_EQ(g_slots.count(425 + 8), 0u);
  EXPECT_EQ(g_slots[427 + 8], "Aircraft:Jet:Jet_paint2_LIT.bmp");
  EXPECT_EQ(veh[2].has_litemap_tex_1, 0);
  EXPECT_EQ(veh[2].has_litemap_tex_2, 1);
  // Slots 1 to 9 leave the propeller disc and the legacy panel alone.
  for (int s = 218; s <= 476; s += (s == 218 ? 252 : 1)) EXPECT_EQ(g_slots.count(s), 0u) << s;
  EXPECT_EQ(veh[2].old_cus_layers, 1);
}

TEST_F(TextureSet, LegacyPanelSheets)
{
  struct legacy_case {
    const char* name;
    std::set<std::string> own;
    int old_cus_layers;
    std::map<int, std::string> slots;
  };
  const legacy_case cases[] = {
      {"none of its own", {}, 0, {}},
      {"only the nearest sheet",
       {"Aircraft:Jet:Jet_test_nearest.bmp"},
       1,
       {{470, "Aircraft:Jet:Jet_test_nearest.bmp"},
        {471, "Aircraft:Jet:Jet_test_nearest.bmp"},
        {472, "legacy custom panels:panel_test_linear.bmp"},
        {473, "legacy custom panels:panel_test_linear_LIT.bmp"},
        {474, "legacy custom panels:panel_blend_linear.bmp"},
        {475, "legacy custom panels:panel_compass_rose.bmp"},
        {476, "legacy custom panels:panel_HSI_rose.bmp"}}},
  };
  for (const legacy_case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    aircraft(0, "Aircraft:Jet:Jet.acf");
    veh[0].old_cus_layers = 7;
    for (const std::string& f : c.own) g_present.insert(f);
    geo_texture_set(0);
    EXPECT_EQ(veh[0].old_cus_layers, c.old_cus_layers);
    std::map<int, std::string> legacy;
    for (const auto& [slot, name] : g_slots) {
      if (slot >= 470 && slot <= 476) legacy[slot] = name;
    }
    EXPECT_EQ(legacy, c.slots);
    EXPECT_EQ(g_slots[218], "world:overlays:prop_disc.bmp");
  }
}

// A 24-bit bitmap header of the given size, with its pixels only when asked.
void write_bmp(const std::string& path, int w, int h, int bits, bool pixels)
{
  std::ofstream f(native_path(path), std::ios::binary);
  unsigned char head[54] = {'B', 'M'};
  const auto put = [&](int at, unsigned v, int n) {
    for (int i = 0; i < n; i++) head[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  const long row = (static_cast<long>(w) * 3 + 3) & ~3L;
  put(2, static_cast<unsigned>(54 + row * h), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<unsigned>(w), 4);
  put(22, static_cast<unsigned>(h), 4);
  put(26, 1, 2);
  put(28, static_cast<unsigned>(bits), 2);
  f.write(reinterpret_cast<const char*>(head), 54);
  if (pixels) {
    const std::string body(static_cast<size_t>(row * h), '\x40');
    f.write(body.data(), static_cast<std::streamsize>(body.size()));
  }
}

TEST_F(TextureSet, AnImageTheLoaderCannotTakeIsRefusedAndTheBlankDrawn)
{
  struct image_case {
    const char* name;
    int w, h, bits;
    bool pixels;
    bool refused;
  };
  const image_case cases[] = {
      {"fits", 64, 32, 24, true, false},
      {"not a power of two: the loader pads it", 100, 30, 24, true, false},
      {"too wide", 2048, 4, 24, false, true},
      {"too tall", 4, 1025, 24, false, true},
      {"8-bit colour", 16, 16, 8, true, true},
      {"cut short", 16, 16, 24, false, true},
  };
  for (const image_case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string base = app_path + "Jet";
    aircraft(1, (base + ".acf").c_str());
    write_bmp(base + "_paint.bmp", c.w, c.h, c.bits, c.pixels);
    write_bmp(base + "_paint_LIT.bmp", c.w, c.h, c.bits, c.pixels);
    g_present.insert(base + "_paint.bmp");
    g_present.insert(base + "_paint_LIT.bmp");
    EXPECT_EQ(geo_image_problem(base + "_paint.bmp").empty(), !c.refused);
    AlertCapture alerts;
    geo_texture_set(1);
    EXPECT_EQ(g_slots[428], c.refused ? "blank.bmp" : base + "_paint.bmp");
    EXPECT_EQ(veh[1].has_litemap_tex_1, c.refused ? 0 : 1);
    EXPECT_EQ(alerts.alerts().size(), c.refused ? 2u : 0u);
    if (c.refused) {
      EXPECT_EQ(alerts.last_first_line(), "This aircraft image cannot be used as a texture:");
      EXPECT_NE(alerts.alerts()[0].type, ALERT_FATAL);
    }
  }
  // No file at all is no problem: the fallback applies silently.
  EXPECT_EQ(geo_image_problem(app_path + "Nothing_paint.bmp"), "");
}

TEST_F(TextureSet, PanelBackgroundPaths)
{
  struct panel_case {
    const char* acf;
    int cockpit_type, t, view_sel;
    const char* want;
  };
  const panel_case cases[] = {
      {"Aircraft:Jet:Jet.acf", 0, 0, 0, "Aircraft:Jet:Jet_panel.bmp"},
      {"Aircraft:Jet:Jet.acf", 0, 0, 3, "Aircraft:Jet:Jet_panel_RB.bmp"},
      {"Aircraft:Jet:Jet.acf", 0, 0, 8, "Aircraft:Jet:Jet_panel_LIT.bmp"},
      {"Aircraft:Jet:Jet.acf", 0, 0, 9, "Aircraft:Jet:Jet"},
      {"Aircraft:Jet:Jet.acf", 0, 0, -1, "Aircraft:Jet:Jet"},
      {"J.ac", 0, 0, 0, "J.ac_panel.bmp"},
      {"Jx.ac", 0, 0, 0, "J_panel.bmp"},
      {"Aircraft:Jet:Jet.acf", 0, 1, 0, "Aircraft:Jet:cockpit:-PANELS-:panel.png"},
      {"C:\\Jets\\Jet.acf", 0, 1, 0, "C:\\Jets\\cockpit:-PANELS-:panel.png"},
      {"/Jet.acf", 0, 1, 0, "/cockpit:-PANELS-:panel.png"},
      {"Jet.acf", 0, 1, 0, "Jcockpit:-PANELS-:panel.png"},
      {"", 0, 1, 0, "cockpit:-PANELS-:panel.png"},
      {"Jet.acf", 1, 2, 0, "cockpit:-panels-:Panel_Airliner.png"},
      {"Jet.acf", 7, 2, 0, "cockpit:-panels-:Panel_Autogyro_Twin.png"},
      {"Jet.acf", 8, 2, 0, "kept"},
      {"Jet.acf", 0, 3, 0, "kept"},
  };
  for (const panel_case& c : cases) {
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", c.acf);
    veh[0].cockpit_type = c.cockpit_type;
    std::string path = "kept";
    panel_path(c.t, c.view_sel, &path);
    EXPECT_EQ(path, c.want) << c.acf << " t " << c.t << " view " << c.view_sel;
  }
}

}  // namespace

namespace {

TEST_F(GeoTest, PanelViewsTakeTheAircraftsOwnBitmapsWhereThereAreAny)
{
  const std::string base = app_path + "Pan";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (base + ".acf").c_str());
  // A 4 x 2 bitmap for the right view only, red.
  std::string b(54, '\0');
  const auto put = [&](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; i++) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  put(0, 'B' | 'M' << 8, 2), put(10, 54, 4), put(14, 40, 4), put(18, 4, 4), put(22, 2, 4), put(26, 1, 2), put(28, 24, 2);
  for (int k = 0; k < 8; k++) b += std::string("\x00\x00\xff", 3);
  put(2, static_cast<uint32_t>(b.size()), 4);
  std::ofstream(native_path(base + "_panel_R.bmp"), std::ios::binary) << b;
  std::memset(cockpit_array[2], 7, 16);
  geo_panel_views();
  for (int v = 0; v < COCKPIT_IMAGES; v++) EXPECT_EQ(ren.view_bmp_avail[v], v == 2 ? 1 : 0) << v;
  EXPECT_GT(cockpit_array[2][0], 200);  // its red, read in
  EXPECT_EQ(cockpit_array[2][1], 0);
  EXPECT_EQ(cockpit_array[4][0], 0);  // a view without its own bitmap starts cleared
}

}  // namespace

namespace {

// The real loader without the upload (there is no window).
int decode_only(int type, int index, int filter_type, const std::string& path)
{
  return OGL_texbmp(type == BMP_LOAD_TEXTURE ? BMP_LOAD_KEEP : type, index, filter_type, path);
}

}  // namespace

// A paint sheet whose header is sound and whose pixel stream is damaged: the
// header check cannot see it, the decoder does. The aircraft is drawn without
// the sheet, with a message naming it, and the program goes on.
TEST_F(TextureSet, APaintSheetThatFailsToDecodeIsRefusedNotFatal)
{
  geo_set_image_loader(decode_only);
  const std::string base = app_path + "Jet";
  aircraft(1, (base + ".acf").c_str());
  shot_image sheet;
  sheet.w = 64, sheet.h = 32;
  sheet.rgb.resize(static_cast<size_t>(sheet.w) * sheet.h * 3);
  for (size_t k = 0; k < sheet.rgb.size(); ++k) sheet.rgb[k] = static_cast<uint8_t>(k * 31 % 251);
  const std::string png = native_path(base + "_paint.png");
  ASSERT_TRUE(SHOT_write_png(png, sheet));
  std::string bytes;
  {
    std::ifstream in(png, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const size_t idat = bytes.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  bytes[idat + 10] = static_cast<char>(bytes[idat + 10] ^ 0x5a);  // inside the pixel stream
  std::ofstream(png, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_EQ(geo_image_problem(base + "_paint.bmp"), "");
  AlertCapture alerts;
  geo_texture_set(1);
  ASSERT_FALSE(alerts.alerts().empty());
  for (const ALERT_record& a : alerts.alerts()) EXPECT_NE(a.type, ALERT_FATAL) << a.lines[0];
  EXPECT_EQ(alerts.alerts()[0].lines[0], "PNG error!");
  EXPECT_NE(alerts.alerts()[0].lines[3].find("Jet_paint.png"), std::string::npos);
}

namespace {

// The fake loader with the picture's size, as the real one sets it.
int sized_loader(int type, int slot, int filter, const std::string& path)
{
  if (!fake_loader(type, slot, filter, path)) return 0;
  ren.tex_dx_vis[slot] = ren.tex_dx_tot[slot] = 40.0f;
  ren.tex_dy_vis[slot] = ren.tex_dy_tot[slot] = 30.0f;
  return 1;
}

// An aircraft opened after another: a layer the new instrument in a slot has
// no picture for draws nothing, not the layer the old one left there.
TEST_F(TextureSet, ALayerWithoutAPictureKeepsNothingOfTheLastAircrafts)
{
  geo_set_image_loader(sized_loader);
  aircraft(0, "Aircraft:Jet:Jet.acf");
  constexpr int SLOT = 5, FULL = 95, PLAIN = 74;  // every layer; layers 1 and 2 only
  const auto layer_slot = [](int layer) { return TEX_INS_FIRST + ACF_INS_SLOTS * (layer - 1) + SLOT; };
  const auto picture = [&](int type, int layer) {
    const std::string name = geo_layer_name(bmp_path + ins_path[type], layer);
    const std::string native = native_path(name);
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    std::ofstream(native) << "x";
    g_present.insert(name);
  };
  for (int layer = 1; layer <= 4; layer++) picture(FULL, layer);
  for (int layer = 1; layer <= 2; layer++) picture(PLAIN, layer);

  for (int& t : veh[0].ins_type) t = -1;
  veh[0].ins_type[SLOT] = FULL;
  geo_panel_views();
  for (int layer = 1; layer <= 4; layer++) EXPECT_EQ(ren.tex_dx_vis[layer_slot(layer)], 40.0f) << layer;

  veh[0].ins_type[SLOT] = PLAIN;
  geo_panel_views();
  for (int layer = 1; layer <= 4; layer++) {
    const int s = layer_slot(layer);
    const float want = layer <= 2 ? 40.0f : 0.0f;
    EXPECT_EQ(ren.tex_dx_vis[s], want) << layer;
    EXPECT_EQ(ren.tex_dy_vis[s], layer <= 2 ? 30.0f : 0.0f) << layer;
    EXPECT_EQ(ren.tex_dx_tot[s], want) << layer;
  }
}

}  // namespace
