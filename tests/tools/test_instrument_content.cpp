// The instrument artwork and the default aircraft's panels: every file the
// table lists at the type codes' paths, frame counts as the handlers cut
// them, no picture over 1024 pixels, the same bytes on every run, and each
// default aircraft loading with its whole panel found.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"
#include "cg_panel.h"
#include "suite_folder.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kPolars = std::string(ZN_TEST_SOURCE_DIR) + "/../../tools/contentgen/polars";

std::string file_bytes(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header; 0, 0 when there is no such file.
std::pair<int, int> png_size(const fs::path& path)
{
  const std::string b = file_bytes(path);
  if (b.size() < 24) return {0, 0};
  auto be = [&](size_t at) {
    return static_cast<int>(static_cast<uint8_t>(b[at]) << 24 | static_cast<uint8_t>(b[at + 1]) << 16 |
                            static_cast<uint8_t>(b[at + 2]) << 8 | static_cast<uint8_t>(b[at + 3]));
  };
  return {be(16), be(20)};
}

// The native file of a code's picture: layer 0 the background.
fs::path art_file(const fs::path& root, int code, int layer)
{
  std::string rel = ins_path[code];
  for (char& c : rel)
    if (c == ':') c = '/';
  rel = rel.substr(0, rel.size() - 4) + (layer ? "-" + std::to_string(layer) : std::string()) + ".png";
  return root / "Resources/bitmaps" / rel;
}

struct load_call {
  int type, index;
  std::string path;
};
std::vector<load_call> g_loaded;
int recording_loader(int type, int index, int filter, const std::string& path)
{
  const int ok = OGL_texbmp(type, index, filter, path);
  if (ok) g_loaded.push_back({type, index, path});
  return ok;
}

// One install of the generated aircraft, airfoils, panels and instruments.
class InstrumentContent : public SuiteFolderTest<InstrumentContent> {
public:
  static int fill(const TempDir& dir, std::string* err)
  {
    const std::string root = dir.path().string();
    AlertCapture alerts;
    return CG_write_airfoils(root, kPolars, err) && CG_write_panels(root + "/Resources/bitmaps", err) &&
           CG_write_instruments(root + "/Resources/bitmaps", err) && CG_write_aircraft(root, "", err);
  }

protected:
  static void TearDownTestSuite()
  {
    SuiteFolderTest::TearDownTestSuite();
    // The lettering leaves Cairo's and fontconfig's caches behind.
    cairo_debug_reset_static_data();
    FcFini();
  }
};

TEST_F(InstrumentContent, EveryCodeHasTheFilesItsTableListsAndNoPictureIsOver1024)
{
  ASSERT_TRUE(ok_) << err_;
  const fs::path root = dir_->path();
  int backgrounds = 0, layers = 0;
  for (int c = 0; c < CG_INS_CODES; c++) {
    SCOPED_TRACE(ins_path[c]);
    const cg_ins_art a = CG_ins_art(c);
    const auto bg = png_size(art_file(root, c, 0));
    if (a.w > 0) {
      EXPECT_EQ(bg, std::make_pair(a.w, a.h));
      backgrounds++;
    } else {
      EXPECT_EQ(bg.first, 0);
    }
    // Every code the loader blends gets a background; the display elements
    // and the codes nothing draws may go without.
    if (ins_gets_background(c) && std::strcmp(a.handler, "-") != 0 && c != 0) { EXPECT_GT(a.w, 0); }
    for (int l = 1; l <= CG_INS_LAYERS; l++) {
      const cg_ins_layer& L = a.layer[l - 1];
      const auto sz = png_size(art_file(root, c, l));
      if (L.kind == CG_FR_NONE) {
        EXPECT_EQ(sz.first, 0) << "layer " << l;
        continue;
      }
      layers++;
      EXPECT_EQ(sz, std::make_pair(L.frames * L.fw, L.fh)) << "layer " << l;
      EXPECT_LE(sz.first, BMP_MAX_DIM) << "layer " << l;
      EXPECT_LE(sz.second, BMP_MAX_DIM) << "layer " << l;
      if (L.kind == CG_FR_NUMBERS) { EXPECT_EQ(sz.first % CG_NUM_COLUMNS, 0); }
      if (L.kind == CG_FR_FONT) { EXPECT_EQ(sz.first % CG_FONT_COLUMNS, 0); }
      if (L.kind == CG_FR_DRUM) { EXPECT_EQ(L.fh % CG_DRUM_CELLS, 0); }
    }
  }
  EXPECT_GT(backgrounds, 450);
  EXPECT_GT(layers, 900);
  // The default panel pictures: the design space's 768 rows above 256 more.
  for (const char* name : {"Panel_General", "Panel_Airliner", "Panel_Glider", "Panel_Autogyro_Twin"})
    EXPECT_EQ(png_size(root / "Resources/bitmaps/cockpit/-panels-" / (std::string(name) + ".png")),
              std::make_pair(1024, 1024));
}

// Frame counts the handlers cut their layers into: what a handler draws as
// frame k of n must find n equal columns in the file.
TEST_F(InstrumentContent, LayersHoldTheFramesTheirHandlersCut)
{
  ASSERT_TRUE(ok_) << err_;
  struct frames_case {
    int code, layer, frames, width;  // width 0: any
  };
  const frames_case cases[] = {
      {110, 2, 10, 0},  {113, 2, 10, 0},  {119, 2, 13, 208}, {583, 2, 13, 208}, {120, 2, 26, 312},
      {121, 2, 27, 324}, {120, 1, 2, 0},  {211, 1, 22, 0},   {212, 1, 16, 0},   {213, 2, 3, 0},
      {215, 1, 7, 0},   {227, 1, 8, 0},   {231, 1, 14, 0},   {235, 1, 2, 0},    {454, 1, 5, 0},
      {235, 2, 6, 0},   {239, 1, 4, 0},   {240, 1, 8, 0},    {241, 1, 5, 0},    {475, 1, 4, 0},
      {5, 1, 6, 0},     {28, 1, 7, 0},    {433, 1, 5, 0},    {12, 1, 3, 0},     {34, 1, 5, 0},
      {48, 1, 6, 0},    {58, 1, 3, 0},    {66, 1, 10, 0},    {122, 2, 3, 0},    {131, 2, 6, 0},
      {151, 2, 2, 0},   {151, 4, 4, 0},   {340, 2, 3, 0},    {94, 2, 4, 0},     {90, 2, 7, 0},
      {245, 1, 3, 0},   {272, 1, 2, 0},   {355, 1, 2, 0},    {349, 2, 2, 0},    {345, 3, 3, 0},
      {346, 3, 4, 0},   {342, 1, 8, 0},   {343, 1, 4, 0},    {334, 2, 2, 0}};
  for (const frames_case& k : cases) {
    SCOPED_TRACE(std::to_string(k.code) + " layer " + std::to_string(k.layer));
    const cg_ins_art a = CG_ins_art(k.code);
    EXPECT_EQ(a.layer[k.layer - 1].frames, k.frames);
    const auto sz = png_size(art_file(dir_->path(), k.code, k.layer));
    if (k.width) { EXPECT_EQ(sz.first, k.width); }
    EXPECT_EQ(sz.first % k.frames, 0);
  }
  // Adaptive dials carry no numerals: their scale is drawn at run time. A
  // preset airspeed dial carries them; both have their legend, so an
  // adaptive face differs from a blank one only a little.
  EXPECT_EQ(CG_ins_art(80).look, CG_LOOK_ADAPTIVE);
  EXPECT_EQ(CG_ins_art(295).look, CG_LOOK_ADAPTIVE);
  EXPECT_EQ(CG_ins_art(74).look, CG_LOOK_DIAL);
}

// The airspeed law of the preset dials puts the figures where the handler
// turns the needle, and the fixed vertical-speed dials read zero at nine
// o'clock with full scale at the break and full-scale angles.
TEST(InstrumentTable, DialsArePaintedByTheHandlersLaws)
{
  struct law_case {
    int code;
    float value, angle;
  };
  const law_case cases[] = {{74, 40, 30},   {74, 120, 206}, {74, 200, 320}, {76, 400, 330}, {78, 60, 0},
                            {78, 450, 334}, {122, 0, -90},  {122, 2000, 70}, {122, -2000, -250},
                            {123, 1000, -20}, {126, 6000, 80}};
  for (const law_case& k : cases)
    EXPECT_NEAR(CG_scale_angle(CG_ins_art(k.code).scale, k.value), k.angle, 1.0f) << k.code << " at " << k.value;
}

TEST_F(InstrumentContent, TwoRunsWriteTheSameBytes)
{
  ASSERT_TRUE(ok_) << err_;
  TempDir again;
  std::string err;
  ASSERT_TRUE(CG_write_instruments(again.path().string() + "/Resources/bitmaps", &err)) << err;
  const fs::path a = dir_->path() / "Resources/bitmaps/cockpit", b = again.path() / "Resources/bitmaps/cockpit";
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(b)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), b);
    if (rel.begin()->string() == "-panels-") continue;  // written by the panel pictures, not here
    files++;
    EXPECT_TRUE(file_bytes(e.path()) == file_bytes(a / rel)) << rel << " differs between runs";
  }
  EXPECT_GT(files, 1000);
}

// Each default aircraft loads as the simulator loads it, with no alert, and
// its panel stage finds every used slot's background and every layer the
// code's table lists in the install's artwork.
TEST_F(InstrumentContent, EveryDefaultAircraftLoadsWithItsWholePanel)
{
  ASSERT_TRUE(ok_) << err_;
  for (int k = 0; k < cg_aircraft_count; k++) {
    const cg_aircraft_struct& ac = cg_aircraft[k];
    SCOPED_TRACE(ac.rel_path);
    start_records_in(dir_->folder());
    set_planet_specs(0);
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + ac.rel_path).c_str());
    g_loaded.clear();
    geo_set_image_loader(recording_loader);
    AlertCapture alerts;
    int loaded = 0;
    try {
      loaded = load_plane(0);
    } catch (const XException& e) {
      ADD_FAILURE() << e.c1_ << " " << e.c2_;
    }
    geo_set_image_loader(nullptr);
    std::string all;
    for (const ALERT_record& r : alerts.alerts())
      for (const std::string& line : r.lines) all += line + " ";
    ASSERT_EQ(loaded, 1) << all;
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    EXPECT_EQ(ren.view_bmp_avail[0], 0);  // no panel bitmap of its own
    int used = 0, tail = 0;
    for (int i = 0; i < ACF_INS_SLOTS; i++) {
      const int c = veh[0].ins_type[i];
      if (c == -1) continue;
      used++;
      tail += c == 0;
      const cg_ins_art a = CG_ins_art(c);
      int blends = 0;
      for (const load_call& l : g_loaded) blends += l.type == BMP_LOAD_INSTRUMENT && l.index == TEX_INS_FIRST + i;
      EXPECT_EQ(blends, a.w > 0 && ins_gets_background(c) ? 1 : 0) << "slot " << i << " code " << c;
      for (int layer = 1; layer <= CG_INS_LAYERS; layer++) {
        const int slot = TEX_INS_FIRST + ACF_INS_SLOTS * (layer - 1) + i;
        std::string got;
        for (const load_call& l : g_loaded)
          if (l.index == slot && l.type != BMP_LOAD_INSTRUMENT && l.type != BMP_LOAD_OVERLAY) got = l.path;
        const std::string want =
            a.layer[layer - 1].kind == CG_FR_NONE ? "" : geo_layer_name(bmp_path + ins_path[c], layer);
        EXPECT_EQ(got, want) << "slot " << i << " code " << c << " layer " << layer;
      }
    }
    EXPECT_GT(used, ac.kind == CG_GLIDER ? 6 : 20);
    EXPECT_EQ(tail, 1);
  }
}

// The layouts: every slot inside the 1024 x 768 screen at the panel's centre
// scroll position, on the board, and no two overlapping (the displays' parts
// lie inside their bezels).
TEST(InstrumentTable, PanelLayoutsFitTheScreenWithoutOverlaps)
{
  static veh_struct v;
  for (int k = 0; k < cg_aircraft_count; k++) {
    const cg_aircraft_struct& ac = cg_aircraft[k];
    SCOPED_TRACE(ac.rel_path);
    CG_panel_layout(ac, v);
    struct box {
      int code;
      float x0, y0, x1, y1;
    };
    std::vector<box> boxes;
    for (int i = 0; i < ACF_INS_SLOTS; i++) {
      if (v.ins_type[i] == -1) continue;
      float w, h;
      CG_ins_extent(v.ins_type[i], &w, &h);
      const float s = v.ins_size[i];
      const box b{v.ins_type[i], v.ins_x[i] - w * s / 2, v.ins_y[i] - h * s / 2, v.ins_x[i] + w * s / 2,
                  v.ins_y[i] + h * s / 2};
      EXPECT_GE(b.x0, 0.0f) << "code " << b.code;
      EXPECT_GE(b.y0, 0.0f) << "code " << b.code;
      EXPECT_LE(b.x1, 1024.0f) << "code " << b.code;
      EXPECT_LE(b.y1, static_cast<float>(CG_panel_board_top(ac.cockpit_type)) + (b.code == 106 ? 40.0f : 0.0f))
          << "code " << b.code;
      boxes.push_back(b);
    }
    auto inside = [](const box& in, const box& out) {
      return in.x0 >= out.x0 && in.x1 <= out.x1 && in.y0 >= out.y0 && in.y1 <= out.y1;
    };
    for (size_t i = 0; i < boxes.size(); i++)
      for (size_t j = i + 1; j < boxes.size(); j++) {
        const box &a = boxes[i], &b = boxes[j];
        const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
        const bool nested = (CG_ins_is_bezel(a.code) && !CG_ins_is_bezel(b.code) && inside(b, a)) ||
                            (CG_ins_is_bezel(b.code) && !CG_ins_is_bezel(a.code) && inside(a, b));
        EXPECT_TRUE(apart || nested) << "codes " << a.code << " and " << b.code;
      }
  }
}

}  // namespace
