// The instrument artwork and the default aircraft's panels: every file the
// table lists at the type codes' paths, frame counts as the handlers cut
// them, no picture over 1024 pixels, the same bytes on every run, and each
// default aircraft loading with its whole panel found.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_dispatch.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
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
           CG_write_instruments(root + "/Resources/bitmaps", err) && CG_write_specs(root + "/Resources/bitmaps", err) &&
           CG_write_aircraft(root, "", err);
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
    // Every path of the type table names a file: a code without a
    // background of its own gets a stand-in, and the one the loader blends
    // (the tail number) is wholly clear, so the panel does not change.
    if (a.w > 0) {
      EXPECT_EQ(bg, std::make_pair(a.w, a.h));
      backgrounds++;
    } else {
      EXPECT_GT(bg.first, 0);
      EXPECT_GT(bg.second, 0);
      const art_image_struct base = CG_ins_base(a);
      EXPECT_EQ(bg, std::make_pair(base.w, base.h));
      if (a.look == CG_LOOK_TAILNUM) {
        int opaque = 0;
        for (size_t i = 3; i < base.px.size(); i += 4) opaque += base.px[i] != 0;
        EXPECT_EQ(opaque, 0);
      }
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

// Generating over an earlier install: a layer file the table no longer
// lists (the localizer scale's old third layer) goes, or the loader would
// still find and draw it; the layers the table lists are written again.
TEST_F(InstrumentContent, ARunOverAnEarlierInstallRemovesTheLayersTheTableDropped)
{
  ASSERT_TRUE(ok_) << err_;
  ASSERT_EQ(CG_ins_art(173).layer[2].kind, CG_FR_NONE);
  const fs::path root = dir_->path(), stale = art_file(root, 173, 3), kept = art_file(root, 173, 1);
  ASSERT_TRUE(fs::exists(kept));
  ASSERT_FALSE(fs::exists(stale));
  fs::copy_file(kept, stale);
  std::string err;
  ASSERT_TRUE(CG_write_instruments((root / "Resources/bitmaps").string(), &err)) << err;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(kept));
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
      {151, 2, 2, 0},   {151, 4, 4, 0},   {340, 2, 3, 0},    {94, 2, 4, 0},     {90, 2, 6, 0},    {166, 2, 7, 0},
      {245, 1, 3, 0},   {272, 1, 2, 0},   {355, 1, 2, 0},    {349, 2, 2, 0},    {345, 3, 3, 0},
      {346, 3, 4, 0},   {342, 1, 8, 0},   {343, 1, 4, 0},    {334, 2, 2, 0},    {334, 1, 1, 0},
      {94, 1, 2, 48},   {94, 3, 2, 0},    {137, 2, 4, 0},    {101, 2, 2, 0},    {112, 2, 10, 0},   {112, 4, 1, 0},
      {495, 1, 7, 350}};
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
  ASSERT_TRUE(CG_write_specs(again.path().string() + "/Resources/bitmaps", &err)) << err;
  const fs::path a = dir_->path() / "Resources/bitmaps/cockpit", b = again.path() / "Resources/bitmaps/cockpit";
  int files = 0, specs = 0;
  for (const auto& e : fs::recursive_directory_iterator(b)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), b);
    if (rel.begin()->string() == "-panels-") continue;  // written by the panel pictures, not here
    files++;
    specs += rel.extension() == ".txt";
    EXPECT_TRUE(file_bytes(e.path()) == file_bytes(a / rel)) << rel << " differs between runs";
  }
  EXPECT_GT(files, 1000);
  EXPECT_EQ(specs, CG_SPEC_FILES);  // the spec files are among the files compared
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
      // Every code has a base picture now; the tail number's is clear.
      EXPECT_EQ(blends, ins_gets_background(c) ? 1 : 0) << "slot " << i << " code " << c;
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

// The layouts, the variants' too: every slot inside the 1024 x 768 screen at
// the panel's centre scroll position, on the board (where the board carries
// on below, on one of its two boards, the lower one on the screen looking
// down), and no two
// overlapping (the displays' parts lie inside their bezels).
TEST(InstrumentTable, PanelLayoutsFitTheScreenWithoutOverlaps)
{
  static veh_struct v;
  std::vector<cg_aircraft_struct> all(cg_aircraft, cg_aircraft + cg_aircraft_count);
  for (const cg_aircraft_struct& a : CG_variant_aircraft()) all.push_back(a);
  for (const cg_aircraft_struct& ac : all) {
    SCOPED_TRACE(ac.rel_path);
    CG_panel_layout(ac, v);
    struct box {
      int code;
      float x0, y0, x1, y1;
    };
    std::vector<box> boxes;
    for (int i = 0; i < ACF_INS_SLOTS; i++) {
      // The head-up display's slots stand over the window, not on the board,
      // its symbols over its combiner.
      if (v.ins_type[i] == -1 || (v.ins_type[i] >= 553 && v.ins_type[i] <= 572)) continue;
      float w, h;
      CG_slot_extent(ac, v.ins_type[i], &w, &h);
      const float s = v.ins_size[i], y = v.ins_y[i] + CG_slot_rise(ac, v.ins_type[i]) * s;
      box b{v.ins_type[i], v.ins_x[i] - w * s / 2, y - h * s / 2, v.ins_x[i] + w * s / 2, y + h * s / 2};
      // A style variant's engine page's round gauges by the square their
      // dial draws in; the tail number as it is painted.
      if (b.code >= 196 && b.code <= 205 && CG_is_style_aircraft(ac) && !std::strstr(ac.rel_path, "Legacy")) {
        const float side = CG_engine_gauge_side(b.code) * s;
        b = {b.code, v.ins_x[i] - side / 2, v.ins_y[i] - side / 2, v.ins_x[i] + side / 2, v.ins_y[i] + side / 2};
      }
      if (b.code == 0) {
        float shift, rise;
        CG_tail_extent(ac, &w, &h, &shift, &rise);
        b = {0, v.ins_x[i] + shift - w / 2, v.ins_y[i] + rise - h / 2, v.ins_x[i] + shift + w / 2,
             v.ins_y[i] + rise + h / 2};
      }
      EXPECT_GE(b.x0, 0.0f) << "code " << b.code;
      EXPECT_LE(b.x1, 1024.0f) << "code " << b.code;
      if (CG_has_lower_board(ac)) {
        // (Slots stand at whole pixels: half a pixel over either edge.) A
        // default layout's board ahead reaches the glare shield (the
        // compass stands on it), a variant's stops under its lip.
        std::vector<CG_style_board> boards = CG_style_boards(ac);
        if (!CG_is_style_aircraft(ac))
          boards.front() = {static_cast<float>(CG_panel_board_top(ac.cockpit_type)) + 40.0f, 0.0f};
        bool on_a_board = false;
        for (const CG_style_board& board : boards)
          on_a_board = on_a_board || (b.y0 >= board.bottom - 0.5f && b.y1 <= board.top + 0.5f);
        EXPECT_TRUE(on_a_board) << "code " << b.code << " from " << b.y0 << " to " << b.y1;
        EXPECT_GE(b.y0, -CG_LOOK_DOWN_ROWS) << "code " << b.code;
      } else {
        EXPECT_GE(b.y0, 0.0f) << "code " << b.code;
      }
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
        EXPECT_TRUE(apart || nested) << "codes " << a.code << " and " << b.code << " " << a.x0 << "," << a.y0 << "-" << a.x1 << "," << a.y1 << " / " << b.x0 << "," << b.y0 << "-" << b.x1 << "," << b.y1;
      }
  }
}

// The marker lamps are 10 pixels across on their face: on every shipped
// panel they stand at 0.8 or more, so that a lamp is at least 8 pixels
// across and its lit face is seen, not its letter alone.
TEST(InstrumentTable, MarkerLampsStandLargeEnoughToSee)
{
  static veh_struct v;
  std::vector<cg_aircraft_struct> all(cg_aircraft, cg_aircraft + cg_aircraft_count);
  for (const cg_aircraft_struct& a : CG_variant_aircraft()) all.push_back(a);
  int lamps = 0;
  for (const cg_aircraft_struct& ac : all) {
    CG_panel_layout(ac, v);
    for (int i = 0; i < ACF_INS_SLOTS; i++)
      if (v.ins_type[i] == 213 || v.ins_type[i] == 214) {
        ++lamps;
        EXPECT_GE(v.ins_size[i], 0.8f) << ac.rel_path << " slot " << i;
      }
  }
  EXPECT_GE(lamps, 3);
}

// The style variants' panels: each instrument at the one size the two
// boards let them all stand at, large enough for a dial's numerals to be
// read (a dial 160 pixels across at 0.6 is 96 across, its numerals some 7
// pixels high); the tail number at full size, and the radio heads, the
// read-outs and (on the older panel) the instruments whose texts keep their
// size no smaller than their least size; the engine page's elements inside
// the display's frame.
TEST(InstrumentTable, StyleVariantsStandAtOneReadableSize)
{
  static veh_struct v;
  int variants = 0;
  for (const cg_aircraft_struct& ac : CG_style_aircraft()) {
    SCOPED_TRACE(ac.rel_path);
    ASSERT_TRUE(CG_is_style_aircraft(ac));
    ++variants;
    CG_panel_layout(ac, v);
    std::set<float> sizes;
    int tail = 0, used = 0;
    for (int i = 0; i < ACF_INS_SLOTS; i++) {
      const int c = v.ins_type[i];
      if (c < 0) continue;
      ++used;
      tail += c == 0;
      if (c == 0) {
        EXPECT_EQ(v.ins_size[i], 1.0f);
      } else if (CG_style_least_size(ac, c) == 0.0f && !(c >= 196 && c <= 205)) {
        sizes.insert(v.ins_size[i]);
      }
    }
    EXPECT_EQ(tail, 1);
    EXPECT_GT(used, 20);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_GE(*sizes.begin(), 0.6f);
    // The others at their least size where the board's is smaller; the
    // engine page's gauges as large as their cells let them, and no smaller.
    for (int i = 0; i < ACF_INS_SLOTS; i++) {
      const int c = v.ins_type[i];
      const bool page = c >= 196 && c <= 205 && !std::strstr(ac.rel_path, "Legacy");
      if (page) {
        EXPECT_GE(v.ins_size[i], CG_style_least_size(ac, c)) << "code " << c;
      } else if (c > 0 && CG_style_least_size(ac, c) > 0.0f) {
        EXPECT_EQ(v.ins_size[i], std::max(*sizes.begin(), CG_style_least_size(ac, c))) << "code " << c;
      }
    }
  }
  EXPECT_EQ(variants, 11);
}

// A style variant's own panel picture: its cockpit type's picture over the
// design space, row for row, and below it (the rows the view looking down
// shows) an opaque board of the board's own colour, darker at its foot, so
// that the lower board's instruments stand on the panel rather than on the
// window's clear pixels.
TEST(InstrumentTable, StyleVariantsCarryTheirBoardBelowTheDesignSpace)
{
  for (const cg_aircraft_struct& ac : CG_style_aircraft()) {
    SCOPED_TRACE(ac.rel_path);
    const art_image_struct own = CG_style_panel_picture(ac), base = CG_panel_picture(ac.cockpit_type);
    ASSERT_EQ(own.w, 1024);
    ASSERT_EQ(own.h, 1024);
    const int below = static_cast<int>(CG_LOOK_DOWN_ROWS);
    int differ = 0;
    for (int t = below; t < 1024; t += 7)
      for (int x = 0; x < 1024; x += 5)
        differ += std::memcmp(ART_px(own, x, t), ART_px(base, x, t), 4) != 0;
    EXPECT_EQ(differ, 0) << "pixels of the design space changed";
    const auto lum = [](const uint8_t* p) { return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]; };
    const double foot = lum(ART_px(base, 200, below));
    EXPECT_EQ(ART_px(base, 200, below / 2)[3], 0) << "the cockpit type's picture is clear there";
    for (int t : {0, below / 2, below - 10}) {
      const uint8_t* p = ART_px(own, 200, t);
      EXPECT_EQ(p[3], 255) << "row " << t;
      EXPECT_GT(lum(p), 0.6 * foot) << "row " << t;
      EXPECT_LE(lum(p), foot + 1.0) << "row " << t;
    }
    EXPECT_LT(lum(ART_px(own, 200, 0)), lum(ART_px(own, 200, below - 10)));
  }
}

// The head-up display's heading tape and semicircle on the aircraft that
// carries the display: both on the combiner's plate, clear of the ladder's
// window (which holds the roll pointer) and of every other fixed symbol,
// and above the panel's board (the forward view shows the display over it).
TEST(InstrumentTable, HeadUpHeadingDisplaysStandClearOnTheCombiner)
{
  static veh_struct v;
  int carriers = 0;
  std::vector<cg_aircraft_struct> all(cg_aircraft, cg_aircraft + cg_aircraft_count);
  for (const cg_aircraft_struct& a : CG_variant_aircraft()) all.push_back(a);
  for (const cg_aircraft_struct& ac : all) {
    CG_panel_layout(ac, v);
    struct box {
      int code;
      float x0, y0, x1, y1;
    };
    std::vector<box> hud;
    for (int i = 0; i < ACF_INS_SLOTS; i++) {
      const int c = v.ins_type[i];
      if (c < 553 || c > 572) continue;
      float w, h;
      CG_ins_extent(c, &w, &h);
      const float s = v.ins_size[i];
      hud.push_back({c, v.ins_x[i] - w * s / 2, v.ins_y[i] - h * s / 2, v.ins_x[i] + w * s / 2, v.ins_y[i] + h * s / 2});
    }
    if (hud.empty()) continue;
    SCOPED_TRACE(ac.rel_path);
    ++carriers;
    const auto find = [&](int c) {
      for (const box& b : hud)
        if (b.code == c) return b;
      return box{-1, 0, 0, 0, 0};
    };
    const box plate = find(553);
    ASSERT_EQ(plate.code, 553);
    for (int c : {557, 558}) {
      const box a = find(c);
      ASSERT_EQ(a.code, c) << "not on the combiner";
      EXPECT_TRUE(a.x0 >= plate.x0 && a.x1 <= plate.x1 && a.y0 >= plate.y0 && a.y1 <= plate.y1) << c;
      EXPECT_LE(a.y1, 768.0f) << c;
      EXPECT_GE(a.y0, static_cast<float>(CG_panel_board_top(ac.cockpit_type))) << c;
      for (const box& b : hud) {
        if (b.code == c || b.code == 553) continue;
        const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
        EXPECT_TRUE(apart) << c << " over " << b.code;
      }
    }
  }
  EXPECT_GT(carriers, 0);
}

// The linear throttles: the n-th lever of the kind works the n-th engine, so
// an airliner carries one for each of its engines (up to four on the
// pedestal); a lever short leaves an engine the mouse cannot reach.
TEST(InstrumentTable, AirlinersCarryOneThrottlePerEngine)
{
  static veh_struct v;
  int airliners = 0;
  for (int k = 0; k < cg_aircraft_count; k++) {
    const cg_aircraft_struct& ac = cg_aircraft[k];
    if (ac.kind != CG_JET) continue;
    ++airliners;
    CG_panel_layout(ac, v);
    int levers = 0;
    for (int i = 0; i < ACF_INS_SLOTS; i++) levers += v.ins_type[i] == 48 ? 1 : 0;
    EXPECT_EQ(levers, std::min(ac.engines, 4)) << ac.rel_path << " with " << ac.engines << " engines";
  }
  EXPECT_GT(airliners, 0);
}

namespace {

// Which legacy handler the loop hands each slot to, by slot: OLD_H_COUNT
// where it calls none.
std::vector<int> g_legacy_handler;
template <int H>
void legacy_record(const OLD_args&)
{
  if (ins_index >= 0 && ins_index < static_cast<int>(g_legacy_handler.size())) g_legacy_handler[ins_index] = H;
}
template <size_t... H>
std::array<OLD_handler_fn, OLD_H_COUNT> legacy_recorders(std::index_sequence<H...>)
{
  return {legacy_record<static_cast<int>(H)>...};
}

// Every code the legacy loop hands to a handler, with the handler: the loop
// run over all codes, a loop's worth of slots at a time, each handler a
// recorder.
std::map<int, int> legacy_drawn_codes()
{
  const auto kept_handlers = OLD_handlers;
  static veh_struct kept;
  kept = veh[0];
  OLD_handlers = legacy_recorders(std::make_index_sequence<OLD_H_COUNT>());
  OLD_rec_start(0);
  std::map<int, int> drawn;
  for (int base = 0; base < INS_TYPES; base += OLD_LOOP_SLOTS) {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) {
      veh[0].ins_type[i] = i < OLD_LOOP_SLOTS && base + i < INS_TYPES ? base + i : -1;
      veh[0].ins_x[i] = veh[0].ins_y[i] = 0.0f, veh[0].ins_size[i] = 1.0f;
    }
    g_legacy_handler.assign(ACF_INS_SLOTS, OLD_H_COUNT);
    OLD_ins_loop();
    for (int i = 0; i < OLD_LOOP_SLOTS && base + i < INS_TYPES; ++i)
      if (g_legacy_handler[i] != OLD_H_COUNT && g_legacy_handler[i] != OLD_H_NONE) drawn[base + i] = g_legacy_handler[i];
  }
  PANEL_rec_stop();
  OLD_handlers = kept_handlers;
  veh[0] = kept;
  return drawn;
}

}  // namespace

// Every instrument a handler draws stands on a panel a user flies: each
// code the panel pass hands to a handler (and each of the head-up display's
// symbols, which the display draws) on at least one default aircraft with
// the newer panel, and each code the legacy loop hands to a handler within
// the loop's slots of a default aircraft with legacy sheets. The aircraft
// are those of the generated install, loaded as the simulator loads them;
// an aircraft flies the legacy loop when it has its own sheets.
TEST_F(InstrumentContent, EveryCodeAHandlerDrawsIsOnAShippedPanel)
{
  ASSERT_TRUE(ok_) << err_;
  const std::map<int, int> legacy = legacy_drawn_codes();
  std::set<int> on_newer, on_legacy;
  int legacy_aircraft = 0, aircraft = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_->path() / "Aircraft")) {
    if (e.path().extension() != ".acf") continue;
    std::string rel = fs::relative(e.path(), dir_->path() / "Aircraft").string();
    std::replace(rel.begin(), rel.end(), '/', ':');
    SCOPED_TRACE(rel);
    start_records_in(dir_->folder());
    set_planet_specs(0);
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + rel).c_str());
    AlertCapture alerts;
    int loaded = 0;
    try {
      loaded = load_plane(0);
    } catch (const XException& x) {
      ADD_FAILURE() << x.c1_ << " " << x.c2_;
    }
    ASSERT_EQ(loaded, 1);
    ++aircraft;
    const std::string stem = e.path().string().substr(0, e.path().string().size() - 4);
    bool old = false;
    for (const char* sheet : {"_test_nearest", "_test_nearest_LIT", "_test_linear", "_test_linear_LIT", "_blend_linear",
                              "_compass_rose", "_HSI_rose"})
      old = old || fs::exists(stem + sheet + ".bmp");
    legacy_aircraft += old;
    for (int i = 0; i < (old ? OLD_LOOP_SLOTS : ACF_INS_SLOTS); ++i)
      if (veh[0].ins_type[i] >= 0) (old ? on_legacy : on_newer).insert(veh[0].ins_type[i]);
  }
  EXPECT_GE(aircraft, cg_aircraft_count + 2);
  EXPECT_GE(legacy_aircraft, 3);

  std::string missing;
  int drawn = 0;
  for (int c = 0; c < INS_TYPES; ++c) {
    const bool hud = c >= 553 && c <= 572;
    const PANEL_handler h = PANEL_route_of(c).handler;
    if (h == H_NONE && !hud) continue;
    ++drawn;
    if (!on_newer.count(c))
      missing += " " + std::to_string(c) + " (" + (hud ? "head-up display" : PANEL_handler_name(h)) + ")";
  }
  EXPECT_GT(drawn, 500);
  EXPECT_EQ(missing, "") << "on no default aircraft with the newer panel";

  std::string missing_legacy;
  for (const auto& [c, h] : legacy)
    if (!on_legacy.count(c))
      missing_legacy += " " + std::to_string(c) + " (" + OLD_handler_name(static_cast<OLD_handler>(h)) + ")";
  EXPECT_GT(legacy.size(), 400u);
  EXPECT_EQ(missing_legacy, "") << "on no default aircraft with legacy sheets";
}

// ---------------------------------------------------------------------------
// The instrument spec files beside the artwork.

// Every spec file the loader reads, at its own name (several differ in case
// from the artwork), with its kind and line count: tape files give one line
// of four numbers (alt_GA two of five), scroll files one row of four numbers
// a drum (the glass and head-up tapes four tick lines after), custom files
// lines of two.
struct spec_name {
  cg_spec_kind kind;
  int index, code;
  const char* folder;
  const char* name;
  int lines;
};
constexpr const char* AH = "cockpit:standard six:artificial horizons:";
constexpr const char* EFP = "cockpit:EFIS:EFIS elements primary:";
constexpr const char* HAN = "cockpit:handles:";
constexpr const char* ENG = "cockpit:engine:engine round:";
constexpr const char* DIG = "cockpit:engine:engine round dig:";
constexpr const char* ECAM = "cockpit:ECAM:mode ENG:engine round:";
constexpr const char* SUP = "cockpit:engine:engine supplement:";
constexpr const char* HSI = "cockpit:standard six:HSIs:";
constexpr const char* ALT = "cockpit:standard six:altimeters:";
constexpr const char* APS = "cockpit:autopilot:autopilot select:";
constexpr cg_spec_kind T = CG_SPEC_TAPE, S = CG_SPEC_SCROLL, C = CG_SPEC_CUSTOM;
const spec_name kSpecNames[] = {
    {T, 0, 89, "cockpit:standard six:airspeed:", "AOA_linear", 1},
    {T, 1, 87, "cockpit:standard six:airspeed:", "ASI_linear", 1},
    {T, 2, 330, "cockpit:supplement:", "gmeter_linear", 1},
    {T, 3, 88, "cockpit:standard six:airspeed:", "Mach_linear", 1},
    {T, 4, 335, ALT, "radioalt_linear", 1},
    {T, 5, 130, "cockpit:standard six:vertical speed:", "VVI_linear", 1},
    {T, 6, 94, ALT, "alt_GA", 2},
    {T, 7, 520, AH, "horizon_GA_vac", 1}, {T, 8, 90, AH, "horizon_GA_vac_adjust", 1},
    {T, 9, 521, AH, "horizon_GA_flag", 1}, {T, 10, 460, AH, "horizon_GA_flag_adjust", 1},
    {T, 11, 522, AH, "horizon_GA_elec", 1}, {T, 12, 448, AH, "horizon_GA_elec_adjust", 1},
    {T, 13, 91, AH, "horizon_glass_GA", 1}, {T, 14, 92, AH, "horizon_glass_BC", 1},
    {T, 15, 93, AH, "horizon_glass_HM", 1}, {T, 16, 523, AH, "horizon_small", 1},
    {T, 17, 524, AH, "horizon_small_adjust", 1}, {T, 18, 166, EFP, "el_horizon", 1},
    {T, 19, 484, EFP, "el_horizon_CDI", 1}, {T, 20, 532, AH, "all_attitude", 1},
    {S, 0, 100, ALT, "alt_linear", 13}, {S, 1, 97, ALT, "alt_GA_dig", 13}, {S, 2, 98, ALT, "alt_BC_dig", 13},
    {S, 3, 99, ALT, "alt_HM_dig", 13}, {S, 4, 526, ALT, "alt_HM_small_dig", 13},
    {S, 5, 137, ALT, "alt_ias_combo", 13}, {S, 6, 286, APS, "ott_disp_SPD", 4}, {S, 7, 287, APS, "ott_disp_HDG", 3},
    {S, 8, 289, APS, "ott_disp_VVI", 4}, {S, 9, 288, APS, "ott_disp_ALT", 3}, {S, 10, 171, EFP, "el_altitude", 4},
    {S, 11, 170, EFP, "el_airspeed", 3}, {S, 12, 556, "cockpit:HUD:", "HUD_altitude", 4},
    {S, 13, 555, "cockpit:HUD:", "HUD_airspeed", 3}, {S, 14, 418, "cockpit:pressurization:", "set_alt", 3},
    {C, -1, 347, "cockpit:fuel:", "fuel_linear_GA", 1}, {C, -1, 349, "cockpit:fuel:", "fuel_round_twin_GA", 1},
    {C, -1, 352, "cockpit:supplement:", "thermo_linear_C", 1}, {C, -1, 353, "cockpit:supplement:", "thermo_linear_F", 1},
    {C, -1, 101, "cockpit:standard six:turn slip:", "turn", 1}, {C, -1, 102, "cockpit:standard six:turn slip:", "needle", 1},
    {C, -1, 554, "cockpit:HUD:", "HUD_horizon", 1},
    {C, -1, 47, HAN, "han_thro_vernier", 1}, {C, -1, 48, HAN, "han_thro_linear", 1},
    {C, -1, 49, HAN, "han_prop_vernier", 1}, {C, -1, 50, HAN, "han_prop_linear", 1},
    {C, -1, 51, HAN, "han_mixture_vernier", 1}, {C, -1, 52, HAN, "han_mixture_linear", 1},
    {C, -1, 53, HAN, "han_cheat_vernier", 1}, {C, -1, 54, HAN, "han_cheat_linear", 1},
    {C, -1, 55, HAN, "han_cowlflaps", 1}, {C, -1, 56, HAN, "han_sbrake1", 1}, {C, -1, 57, HAN, "han_sbrake2", 1},
    {C, -1, 60, HAN, "han_collective", 1}, {C, -1, 61, HAN, "han_displacement", 1},
    {C, -1, 62, "cockpit:flaps:", "han_flap_GA", 1}, {C, -1, 63, "cockpit:flaps:", "han_flap_BC", 1},
    {C, -1, 64, "cockpit:flaps:", "han_flap_HM", 1}, {C, -1, 65, "cockpit:flaps:", "indicate_flap_linear", 1},
    {C, -1, 453, "cockpit:flaps:", "indicate_flap_round", 1},
    {C, -1, 544, "cockpit:nav displays:VORs:", "VOR_1_OBS_wiper_LOC", 1},
    {C, -1, 545, "cockpit:nav displays:VORs:", "VOR_2_OBS_wiper_LOC", 1},
    {C, -1, 585, SUP, "sqr_gen_amps", 1}, {C, -1, 328, SUP, "sqr_batt_amps", 1}, {C, -1, 412, SUP, "sqr_batt_volt", 1},
    {C, -1, 325, SUP, "sqr_oil_quan", 1}, {C, -1, 326, SUP, "sqr_oil_press", 1}, {C, -1, 327, SUP, "sqr_oil_temp", 1},
    {C, -1, 324, SUP, "sqr_EGT", 1}, {C, -1, 606, SUP, "sqr_CHT", 1},
    {C, -1, 172, EFP, "el_vvi_vert", 2}, {C, -1, 584, EFP, "el_vvi_adaptive", 2},
    {C, -1, 58, HAN, "han_sweep", 2}, {C, -1, 59, HAN, "han_vect", 2}, {C, -1, 458, HAN, "han_incidence", 2},
    {C, -1, 185, "cockpit:EFIS:EFIS maps:", "map_t_GA", 2}, {C, -1, 186, "cockpit:EFIS:EFIS maps:", "map_t_BC", 2},
    {C, -1, 187, "cockpit:EFIS:EFIS maps:", "map_t_HM", 2}, {C, -1, 371, "cockpit:EFIS:EFIS maps:", "map_s_GA", 2},
    {C, -1, 372, "cockpit:EFIS:EFIS maps:", "map_s_BC", 2}, {C, -1, 373, "cockpit:EFIS:EFIS maps:", "map_s_HM", 2},
    {C, -1, 482, "cockpit:nav displays:VORs:", "VOR_1_OBS_wiper", 2},
    {C, -1, 483, "cockpit:nav displays:VORs:", "VOR_2_OBS_wiper", 2},
    {C, -1, 80, "cockpit:standard six:airspeed:", "asi_adap_GA", 2},
    {C, -1, 81, "cockpit:standard six:airspeed:", "asi_adap_GA_dig", 2},
    {C, -1, 82, "cockpit:standard six:airspeed:", "asi_adap_BC", 2},
    {C, -1, 83, "cockpit:standard six:airspeed:", "asi_adap_BC_dig", 2},
    {C, -1, 84, "cockpit:standard six:airspeed:", "asi_adap_HM", 2},
    {C, -1, 85, "cockpit:standard six:airspeed:", "asi_adap_HM_dig", 2},
    {C, -1, 86, "cockpit:standard six:airspeed:", "Mach_round", 2},
    {C, -1, 440, "cockpit:standard six:vertical speed:", "VVI_adap", 2},
    {C, -1, 608, ENG, "engine_CHT_EGT", 2}, {C, -1, 310, ENG, "engine_CHT", 2}, {C, -1, 538, ENG, "engine_EGT", 2},
    {C, -1, 297, ENG, "engine_epr", 2}, {C, -1, 299, ENG, "engine_ff", 2}, {C, -1, 300, ENG, "engine_itt", 2},
    {C, -1, 296, ENG, "engine_mp", 2}, {C, -1, 295, ENG, "engine_n1", 2}, {C, -1, 539, ENG, "engine_n2", 2},
    {C, -1, 598, ENG, "engine_OILP", 2}, {C, -1, 607, ENG, "engine_oilT_oilP", 2}, {C, -1, 599, ENG, "engine_OILT", 2},
    {C, -1, 461, ENG, "engine_RPM_engine", 2}, {C, -1, 294, ENG, "engine_RPM_prop", 2}, {C, -1, 298, ENG, "engine_trq", 2},
    {C, -1, 542, DIG, "engine_dig_CHT", 2}, {C, -1, 540, DIG, "engine_dig_EGT", 2}, {C, -1, 304, DIG, "engine_dig_epr", 2},
    {C, -1, 306, DIG, "engine_dig_ff", 2}, {C, -1, 307, DIG, "engine_dig_itt", 2}, {C, -1, 303, DIG, "engine_dig_mp", 2},
    {C, -1, 302, DIG, "engine_dig_n1", 2}, {C, -1, 541, DIG, "engine_dig_n2", 2},
    {C, -1, 462, DIG, "engine_dig_RPM_engine", 2}, {C, -1, 301, DIG, "engine_dig_RPM_prop", 2},
    {C, -1, 305, DIG, "engine_dig_trq", 2},
    {C, -1, 205, ECAM, "ECAM_rnd_EGT", 2}, {C, -1, 201, ECAM, "ECAM_rnd_epr", 2}, {C, -1, 203, ECAM, "ECAM_rnd_ff", 2},
    {C, -1, 204, ECAM, "ECAM_rnd_itt", 2}, {C, -1, 200, ECAM, "ECAM_rnd_mp", 2}, {C, -1, 198, ECAM, "ECAM_rnd_n1", 2},
    {C, -1, 199, ECAM, "ECAM_rnd_n2", 2}, {C, -1, 197, ECAM, "ECAM_rnd_RPM_engine", 2},
    {C, -1, 196, ECAM, "ECAM_rnd_RPM_prop", 2}, {C, -1, 202, ECAM, "ECAM_rnd_trq", 2},
    {C, -1, 322, "cockpit:engine:", "round_helo", 2}, {C, -1, 323, "cockpit:engine:", "round_gyro", 2},
    {C, -1, 110, HSI, "HSI_1_GA", 4}, {C, -1, 111, HSI, "HSI_1_BC", 4}, {C, -1, 112, HSI, "HSI_1_HM", 4},
    {C, -1, 113, HSI, "HSI_2_GA", 4}, {C, -1, 114, HSI, "HSI_2_BC", 4}, {C, -1, 115, HSI, "HSI_2_HM", 4},
    {C, -1, 116, HSI, "HSI_12GPS_GA", 4}, {C, -1, 117, HSI, "HSI_12GPS_BC", 4}, {C, -1, 118, HSI, "HSI_12GPS_HM", 4},
    {C, -1, 119, HSI, "HSI_glass_GA", 4}, {C, -1, 120, HSI, "HSI_glass_BC", 4}, {C, -1, 121, HSI, "HSI_glass_HM", 4},
    {C, -1, 583, HSI, "HSI_glass_Sandel", 4},
    {C, -1, 169, EFP, "el_HSI_full_circle", 4}, {C, -1, 168, EFP, "el_HSI_semi_circle", 4},
    {C, -1, 557, "cockpit:HUD:", "HUD_HSI_round", 4},
};

// A spec file read the way the loader reads it: the header through the file
// layer (byte-order letter, version 750), the title line skipped, then each
// data line's numbers and the skip to the line's end. Each data line is also
// split as text, so a line holding more or fewer numbers than its kind shows.
struct spec_read {
  bool opened = false;
  std::vector<std::vector<double>> lines;  // the numbers of each data line as text
  std::vector<double> scanned;             // the numbers as the loader's scanners read them
  std::string problem;
};
spec_read read_spec(const spec_name& f, const fs::path& native)
{
  spec_read r;
  inf_use = 0;
  r.opened = inf_open(bmp_path + f.folder + f.name + ".txt", FT_TEXT, 750, 0) == 1;
  if (!r.opened) {
    inf[0].close(), inf[0].clear();
    r.problem = "not opened";
    return r;
  }
  lin_scan(f.name);
  int counts[20] = {};
  int n_lines = f.lines;
  for (int i = 0; i < f.lines; i++) counts[i] = f.kind == T ? (f.code == 94 ? 5 : 4) : f.kind == S ? 4 : 2;
  if (f.kind == S && f.index >= 10 && f.index <= 13)
    for (int i = 0; i < 4; i++) counts[n_lines++] = 1;
  for (int i = 0; i < n_lines; i++) {
    for (int k = 0; k < counts[i]; k++) {
      float v = 0;
      const bool is_int = f.kind == S && i >= f.lines && (i - f.lines == 1 || i - f.lines == 2);
      int iv = 0;
      if (is_int ? !int_scan_ok(&iv) : !flt_scan_ok(&v)) r.problem = "number " + std::to_string(k) + " of line " + std::to_string(i);
      r.scanned.push_back(is_int ? iv : v);
    }
    lin_scan(f.name);
  }
  inf[0].close(), inf[0].clear();
  // The same file as text: three header lines, then the data lines.
  std::ifstream in(native);
  std::string line;
  for (int i = 0; i < 3 && std::getline(in, line); i++) {}
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<double> nums;
    double v;
    while (words >> v) nums.push_back(v);
    r.lines.push_back(nums);
  }
  for (int i = 0; i < n_lines && r.problem.empty(); i++)
    if (i >= static_cast<int>(r.lines.size()) || static_cast<int>(r.lines[i].size()) != counts[i])
      r.problem = "line " + std::to_string(i) + " does not hold " + std::to_string(counts[i]) + " numbers";
  if (r.problem.empty() && static_cast<int>(r.lines.size()) != n_lines) r.problem = "extra lines";
  return r;
}

fs::path spec_native(const fs::path& root, const spec_name& f)
{
  std::string rel = std::string(f.folder) + f.name + ".txt";
  for (char& c : rel)
    if (c == ':') c = '/';
  return root / "Resources/bitmaps" / rel;
}

art_image_struct layer_png(const fs::path& root, int code, int layer)
{
  art_image_struct img;
  std::string err;
  EXPECT_TRUE(ART_read_png(art_file(root, code, layer).string(), &img, &err)) << err;
  return img;
}

// The brightest channel at (s, t) or the row below, 0 where clear.
int brightness(const art_image_struct& img, int s, int t)
{
  int best = 0;
  for (int tt = t - 1; tt <= t; tt++) {
    if (s < 0 || s >= img.w || tt < 0 || tt >= img.h) continue;
    const uint8_t* p = ART_px(img, s, tt);
    best = std::max(best, p[3] < 128 ? 0 : std::max({p[0], p[1], p[2]}) + 0);
  }
  return best;
}

// Brightest channel floor over texel rows t-1..t at column s: a white tick
// or line drawn across the row lights it.
int whiteness(const art_image_struct& img, int s, int t)
{
  int best = 0;
  for (int tt = t - 1; tt <= t; tt++) {
    if (s < 0 || s >= img.w || tt < 0 || tt >= img.h) continue;
    const uint8_t* p = ART_px(img, s, tt);
    best = std::max(best, p[3] < 128 ? 0 : std::min({p[0], p[1], p[2]}) + 0);
  }
  return best;
}

// The brightest pixel near the point at radius r and angle ang (degrees
// clockwise from up) about (x, y), instrument pixels from the face's centre.
int tick_at(const art_image_struct& bg, double x, double y, double r, double ang)
{
  const double s = bg.w / 2.0 + x + r * std::sin(ang * M_PI / 180), t = bg.h / 2.0 + y + r * std::cos(ang * M_PI / 180);
  int best = 0;
  for (int ds = -1; ds <= 1; ds++)
    for (int dt = -1; dt <= 1; dt++) best = std::max(best, whiteness(bg, static_cast<int>(s) + ds, static_cast<int>(t) + dt));
  return best;
}

// Every spec file of an install read, by the code that reads it.
std::map<int, spec_read> read_specs(const TempDir& dir)
{
  start_records_in(dir.folder());
  std::map<int, spec_read> out;
  for (const spec_name& f : kSpecNames) out[f.code] = read_spec(f, spec_native(dir.path(), f));
  return out;
}

TEST_F(InstrumentContent, SpecEveryFileStandsAtItsNameAndReadsAsItsKind)
{
  ASSERT_TRUE(ok_) << err_;
  const std::map<int, spec_read> specs = read_specs(*dir_);
  const fs::path root = dir_->path();
  int tapes = 0, scrolls = 0, customs = 0;
  for (const spec_name& f : kSpecNames) {
    SCOPED_TRACE(std::string(f.folder) + f.name);
    tapes += f.kind == T, scrolls += f.kind == S, customs += f.kind == C;
    // The exact name, letter case included: the folder listing holds it.
    const fs::path native = spec_native(root, f);
    bool listed = false;
    if (fs::is_directory(native.parent_path()))
      for (const auto& e : fs::directory_iterator(native.parent_path())) listed |= e.path().filename() == native.filename();
    EXPECT_TRUE(listed);
    const spec_read& r = specs.at(f.code);
    EXPECT_TRUE(r.opened) << "header or version";
    if (r.opened) { EXPECT_EQ(r.problem, ""); }
    for (double v : r.scanned) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(file_bytes(native).substr(0, 6), "I\n750 ");
  }
  EXPECT_EQ(tapes, 21);
  EXPECT_EQ(scrolls, 15);
  EXPECT_EQ(customs, 110);
  // Nothing else is written as a spec file, and the generator's list agrees.
  int written = 0;
  for (const auto& e : fs::recursive_directory_iterator(root / "Resources/bitmaps/cockpit"))
    written += e.is_regular_file() && e.path().extension() == ".txt";
  EXPECT_EQ(written, 146);
  EXPECT_EQ(std::size(kSpecNames), static_cast<size_t>(CG_SPEC_FILES));
}

// The loader's own list of spec files names the same files, codes and line
// counts as the list above, in the same order; loading a default aircraft
// reads every generated file without a line in "Error.out" and fills each
// table entry with the figure its file holds.
TEST_F(InstrumentContent, SpecLoadingADefaultAircraftReadsEveryFileIntoItsTable)
{
  ASSERT_TRUE(ok_) << err_;
  ASSERT_EQ(std::size(kSpecNames), static_cast<size_t>(SPEC_FILES));
  for (int i = 0; i < SPEC_FILES; i++) {
    const spec_name& n = kSpecNames[i];
    const spec_file_struct& f = spec_files[i];
    SCOPED_TRACE(n.name);
    EXPECT_EQ(std::string(f.path), std::string(n.folder) + n.name + ".txt");
    EXPECT_EQ(f.code, n.code);
    EXPECT_EQ(f.lines, n.lines);
    EXPECT_EQ(f.index, n.index);
    EXPECT_EQ(static_cast<int>(f.kind), static_cast<int>(n.kind));
  }

  TempDir logs;
  start_records_in(dir_->folder());
  set_planet_specs(0);
  xer.clear();
  xer.open(logs.folder() + "Error.out", false);
  // Figures no file holds, so a table entry left unread shows.
  for (float* dat : {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8})
    std::fill(dat, dat + INS_TYPES, -12345.0f);
  for (int s = 0; s < SPEC_SCROLLS; s++) sma_tic_scroll[s] = -12345.0f;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + cg_aircraft[0].rel_path).c_str());
  AlertCapture alerts;
  int loaded = 0;
  try {
    loaded = load_plane(0);
  } catch (const XException& e) {
    ADD_FAILURE() << e.c1_ << " " << e.c2_ << " " << e.c4_;
  }
  xer.flush();
  ASSERT_EQ(loaded, 1);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  const std::string log = file_bytes(logs.path() / "Error.out");
  EXPECT_EQ(log.find("spec file"), std::string::npos) << log;
  xer.close();

  std::vector<bool> custom_read(INS_TYPES, false);
  for (const cg_spec_file& f : cg_spec_files) {
    SCOPED_TRACE(f.path);
    // The figures as the file holds them, in its own decimals.
    std::vector<std::vector<float>> lines;
    std::istringstream text(CG_spec_text(f));
    std::string line;
    for (int i = 0; i < 3; i++) std::getline(text, line);
    while (std::getline(text, line)) {
      std::istringstream words(line);
      lines.emplace_back();
      for (float v; words >> v;) lines.back().push_back(v);
    }
    const auto at = [&](size_t l, size_t k) { return lines.at(l).at(k); };
    if (f.kind == CG_SPEC_TAPE) {
      for (int l = 0; l < f.lines; l++) {
        EXPECT_EQ(t_bot_tape[f.index][l], at(l, 0));
        EXPECT_EQ(t_top_tape[f.index][l], at(l, 1));
        EXPECT_EQ(v_bot_tape[f.index][l], at(l, 2));
        EXPECT_EQ(v_top_tape[f.index][l], at(l, 3));
        if (f.index == 6) { EXPECT_EQ(misc1_tape[6][l], at(l, 4)); }
      }
    } else if (f.kind == CG_SPEC_SCROLL) {
      for (int r = 0; r < f.lines; r++) {
        EXPECT_EQ(s_lft_scroll[f.index][r], at(r, 0));
        EXPECT_EQ(s_rgt_scroll[f.index][r], at(r, 1));
        EXPECT_EQ(t_bot_scroll[f.index][r], at(r, 2));
        EXPECT_EQ(t_top_scroll[f.index][r], at(r, 3));
      }
      if (f.index >= 10 && f.index <= 13) {
        const size_t r = static_cast<size_t>(f.lines);
        EXPECT_EQ(sma_tic_scroll[f.index], at(r, 0));
        EXPECT_GT(sma_tic_scroll[f.index], 0.0f);
        EXPECT_EQ(big_tic_scroll[f.index], static_cast<int>(lines.at(r + 1).at(0)));
        EXPECT_EQ(num_mod_scroll[f.index], static_cast<int>(lines.at(r + 2).at(0)));
        EXPECT_EQ(scale_scroll[f.index], at(r + 3, 0));
      }
    } else {
      custom_read[f.code] = true;
      const float got[8] = {cus_dat_1[f.code], cus_dat_2[f.code], cus_dat_3[f.code], cus_dat_4[f.code],
                            cus_dat_5[f.code], cus_dat_6[f.code], cus_dat_7[f.code], cus_dat_8[f.code]};
      for (int k = 0; k < 8; k++) EXPECT_EQ(got[k], k < 2 * f.lines ? at(k / 2, k % 2) : 0.0f) << "number " << k + 1;
    }
  }
  // Every type without a file reads zeros.
  for (int c = 0; c < INS_TYPES; c++)
    if (!custom_read[c]) { EXPECT_EQ(cus_dat_1[c], 0.0f) << c; }
}

// A tape's reference rows lie on the strip where its ticks are painted, with
// room for the window above and below; the horizons' rows on the card's pitch
// lines, sky above ground.
// The planet globe's face (477): a bezel round a dark window as wide as the
// globe the legacy panel draws in it, a disc 2 x 95 x 6 / sqrt(99) (about
// 114.6) pixels across at size 1; the window was 143 across at first.
TEST_F(InstrumentContent, GlobeFaceWindowIsTheGlobesDisc)
{
  const fs::path root = dir_->path();
  const art_image_struct bg = layer_png(root, 477, 0);
  ASSERT_GT(bg.w, 0);
  const double disc = 2.0 * 95.0 * 6.0 / std::sqrt(99.0);
  // The dark runs across the centre row and a row 40 pixels above it (the
  // lower half may carry a legend): the window's diameter and that chord.
  for (const int up : {0, 40}) {
    const int t = bg.h / 2 - up, mid = bg.w / 2;
    const auto dark = [&](int s) {
      const uint8_t* p = ART_px(bg, s, t);
      return p[3] >= 128 && std::max({p[0], p[1], p[2]}) < 16;
    };
    int lo = mid, hi = mid;
    while (lo > 0 && dark(lo - 1)) --lo;
    while (hi < bg.w - 1 && dark(hi + 1)) ++hi;
    const double chord = 2.0 * std::sqrt(disc * disc / 4.0 - up * up);
    EXPECT_NEAR(hi - lo + 1, chord, 1.5) << up << " pixels above the centre";
    EXPECT_GT(lo, 0) << "a bezel round the window";
  }
}

TEST_F(InstrumentContent, SpecTapeRowsStandOnThePaintedValues)
{
  ASSERT_TRUE(ok_) << err_;
  const std::map<int, spec_read> specs = read_specs(*dir_);
  const fs::path root = dir_->path();
  for (const spec_name& f : kSpecNames) {
    if (f.kind != T) continue;
    SCOPED_TRACE(f.name);
    const spec_read& r = specs.at(f.code);
    ASSERT_EQ(r.problem, "");
    const art_image_struct strip = layer_png(root, f.code, 1);
    ASSERT_GT(strip.w, 0);
    const cg_ins_art a = CG_ins_art(f.code);
    const int window = a.layer[2].kind == CG_FR_NONE ? 0 : a.layer[2].fh / 2;
    for (int line = 0; line < f.lines; line++) {
      const std::vector<double>& n = r.lines[line];
      const double t_bot = n[0], t_top = n[1], v_bot = n[2], v_top = n[3];
      EXPECT_LT(t_bot, t_top);
      EXPECT_LT(v_bot, v_top);
      if (f.index <= 6) {
        // The strip's column: alt_GA's two strips side by side.
        const int s = f.code == 94 ? line * strip.w / 2 + 1 : 1;
        EXPECT_GE(t_bot - window, 0) << "line " << line;
        EXPECT_LE(t_top + window, strip.h) << "line " << line;
        for (double t : {t_bot, t_top}) {
          EXPECT_GT(whiteness(strip, s, static_cast<int>(std::lround(t))), 150) << "no tick at row " << t;
          EXPECT_LT(whiteness(strip, s, static_cast<int>(std::lround(t)) + 2), 100) << "tick off row " << t;
        }
      } else {
        EXPECT_GE(t_bot, 0);
        EXPECT_LE(t_top, strip.h);
        // The pitch lines cross the card's middle column; pitch up is sky.
        for (double t : {t_bot, t_top})
          EXPECT_GT(whiteness(strip, strip.w / 2, static_cast<int>(std::lround(t))), 150) << "no pitch line at " << t;
        const uint8_t* up = ART_px(strip, 2, static_cast<int>(t_top));
        const uint8_t* down = ART_px(strip, 2, static_cast<int>(t_bot));
        EXPECT_GT(up[2], up[0]) << "row of " << v_top << " degrees is not sky";
        EXPECT_GT(down[0], down[2]) << "row of " << v_bot << " degrees is not ground";
      }
    }
    if (f.code == 94) {
      // The fifth numbers: the x of each line's window, millibars on the
      // left, inches on the right, over the dark windows of the face.
      const art_image_struct bg = layer_png(root, 94, 0);
      const double mb = r.lines[0][4], inch = r.lines[1][4];
      EXPECT_LT(mb, 0);
      EXPECT_GT(inch, 0);
      for (double x : {mb, inch}) {
        const uint8_t* p = ART_px(bg, static_cast<int>(bg.w / 2 + x), bg.h / 2);
        EXPECT_LT(std::max({p[0], p[1], p[2]}) + 0, 10) << "no window at x " << x;
      }
    }
  }
}

// Scroll rows frame the drum runs of the counter's layer 1: inside the
// picture, each drum of a window in its own column left to right, every
// rectangle over a painted drum; the combined altimeter's row 12 frames its
// airspeed strip; the glass and head-up tapes have positive tick spacings.
TEST_F(InstrumentContent, SpecScrollRectanglesFrameTheDrumRuns)
{
  ASSERT_TRUE(ok_) << err_;
  const std::map<int, spec_read> specs = read_specs(*dir_);
  const fs::path root = dir_->path();
  for (const spec_name& f : kSpecNames) {
    if (f.kind != S) continue;
    SCOPED_TRACE(f.name);
    const spec_read& r = specs.at(f.code);
    ASSERT_EQ(r.problem, "");
    const art_image_struct drums = layer_png(root, f.code, 1);
    ASSERT_GT(drums.w, 0);
    for (int row = 0; row < f.lines; row++) {
      const std::vector<double>& n = r.lines[row];
      const double s1 = n[0], s2 = n[1], t1 = n[2], t2 = n[3];
      EXPECT_LE(0, s1) << "row " << row;
      EXPECT_LT(s1, s2) << "row " << row;
      EXPECT_LE(s2, drums.w) << "row " << row;
      EXPECT_LE(0, t1) << "row " << row;
      EXPECT_LT(t1, t2) << "row " << row;
      EXPECT_LE(t2, drums.h) << "row " << row;
      // The rectangle is one drum run of 14 cells: a digit across the middle
      // of each cell, nothing painted across the cells' borders (an offset
      // rectangle would show the drum half a digit off its window).
      // The head-up display's drums are the combiner's green, not white.
      const bool hud = f.code >= 553 && f.code <= 572;
      auto lit_across = [&](double t) {
        int lit = 0;
        for (int s = static_cast<int>(s1); s < static_cast<int>(s2); s++)
          lit += (hud ? brightness(drums, s, static_cast<int>(std::lround(t)))
                      : whiteness(drums, s, static_cast<int>(std::lround(t)))) > 150;
        return lit;
      };
      if (f.code != 137 || row < 12) {
        const double cell = (t2 - t1) / CG_DRUM_CELLS;
        for (int k = 0; k < CG_DRUM_CELLS; k++) {
          EXPECT_GT(lit_across(t1 + (k + 0.5) * cell), 0) << "row " << row << " cell " << k;
          if (k > 0) { EXPECT_EQ(lit_across(t1 + k * cell), 0) << "row " << row << " border below cell " << k; }
        }
      }
      // A run covers its window to the corners; on the head-up display's
      // combiner the ground is clear glass and only the digits show.
      for (double s : {s1, s2 - 1})
        for (double t : {t1, t2 - 1})
          if (!hud) { EXPECT_EQ(ART_px(drums, static_cast<int>(s), static_cast<int>(t))[3], 255) << "row " << row; }
      // Drums of one window stand side by side: the next row's column starts
      // where this one ends (the altimeters' windows are rows 0-3, 4-7, 8-11).
      const bool same_window = f.index <= 5 ? row % 4 != 3 && row < 11 : row + 1 < f.lines;
      if (same_window) { EXPECT_EQ(r.lines[row + 1][0], s2) << "row " << row; }
    }
    if (f.code == 137) {
      // Row 12: the airspeed strip read sideways, speed v at texel row
      // 24 + 0.4 v for 0 to 550 knots, ticks at its right edge.
      const double s1 = r.lines[12][0], s2 = r.lines[12][1];
      EXPECT_GE(s1, r.lines[3][1]) << "the strip overlaps the drums";
      for (int v : {0, 100, 500})
        EXPECT_GT(whiteness(drums, static_cast<int>(s2) - 2, 24 + 4 * v / 10), 150) << v << " knots";
      EXPECT_LE(24 + 0.4 * 550, drums.h);
    }
    if (f.index >= 10 && f.index <= 13) {
      const std::vector<std::vector<double>>& L = r.lines;
      const double tick = L[f.lines][0], big = L[f.lines + 1][0], num = L[f.lines + 2][0], scale = L[f.lines + 3][0];
      EXPECT_GT(tick, 0);
      EXPECT_GE(big, 0);
      EXPECT_GE(num, 0);
      EXPECT_EQ(big, std::round(big));
      EXPECT_EQ(num, std::round(num));
      EXPECT_GT(scale, 0);
      // Numbers land on ticks and stand at least a glyph row apart.
      if (num > 0) {
        EXPECT_NEAR(std::fmod(num, tick), 0, 1e-6);
        EXPECT_GE(num * scale, 14);
      }
    }
  }
}

// The custom numbers against each face: pivots and centres inside it, lever
// travel on the quadrant's slot, the flap indicators' ends on their painted
// scale, adaptive dials with radii of at least a pixel inside the face, card
// centres and dot scales of the HSIs inside the card.
TEST_F(InstrumentContent, SpecCustomFiguresFitTheirFaces)
{
  ASSERT_TRUE(ok_) << err_;
  const std::map<int, spec_read> specs = read_specs(*dir_);
  const fs::path root = dir_->path();
  enum role { PIVOTS, ADAPTIVE, LEVER, FLAP_LINEAR, FLAP_ROUND, SQUARE, BALL, HSI_CARD, GLASS_HSI };
  auto role_of = [](int c) {
    if ((c >= 80 && c <= 86) || c == 440 || c == 584 || (c >= 196 && c <= 205) || (c >= 294 && c <= 307) ||
        c == 310 || c == 322 || c == 323 || (c >= 538 && c <= 542) || c == 461 || c == 462 || (c >= 598 && c <= 599) ||
        c == 607 || c == 608)
      return ADAPTIVE;
    if ((c >= 47 && c <= 64) || c == 458) return LEVER;
    if (c == 65) return FLAP_LINEAR;
    if (c == 453) return FLAP_ROUND;
    if (c == 347 || c == 352 || c == 353 || (c >= 324 && c <= 328)) return SQUARE;
    if (c == 101 || c == 102) return BALL;
    if (c >= 110 && c <= 121) return HSI_CARD;
    if (c == 583 || c == 168 || c == 169 || c == 557) return GLASS_HSI;
    return PIVOTS;
  };
  for (const spec_name& f : kSpecNames) {
    if (f.kind != C) continue;
    SCOPED_TRACE(f.name);
    const spec_read& r = specs.at(f.code);
    ASSERT_EQ(r.problem, "");
    const cg_ins_art a = CG_ins_art(f.code);
    // The face: the background, or a display element's largest frame.
    double w = a.w, h = a.h;
    if (w <= 0)
      for (const cg_ins_layer& l : a.layer)
        if (l.kind != CG_FR_NONE) w = std::max(w, double(l.fw)), h = std::max(h, double(l.fh));
    ASSERT_GT(w, 0);
    auto inside = [&](double x, double y) { return std::fabs(x) <= w / 2 && std::fabs(y) <= h / 2; };
    const std::vector<std::vector<double>>& L = r.lines;
    switch (role_of(f.code)) {
      case PIVOTS:
        for (const std::vector<double>& p : L) EXPECT_TRUE(inside(p[0], p[1])) << p[0] << ", " << p[1];
        if (a.look == CG_LOOK_DIAL && a.scale.minor > 0) {
          // A needle turning about the pivot points at the painted scale's ends.
          const art_image_struct bg = layer_png(root, f.code, 0);
          const double r9 = std::min(bg.w, bg.h) / 2.0 * 0.86 * 0.9;
          for (float v : {a.scale.lo, a.scale.hi}) {
            const double ang = CG_scale_angle(a.scale, v);
            EXPECT_GT(tick_at(bg, L[0][0], L[0][1], r9, ang), 150) << "no tick at " << ang << " degrees";
          }
        }
        break;
      case ADAPTIVE:
        EXPECT_TRUE(inside(L[0][0], L[0][1]));
        EXPECT_GE(L[1][0], 1) << "tick radius";
        EXPECT_GE(L[1][1], 1) << "label radius";
        EXPECT_LT(L[1][1], L[1][0]) << "labels inside the ticks";
        EXPECT_LE(L[1][0], std::min(w, h) / 2);
        break;
      case LEVER: {
        // Bottom and top of the travel on the quadrant's dark slot.
        const art_image_struct bg = layer_png(root, f.code, 0);
        EXPECT_LT(L[0][0], L[0][1]);
        for (double y : {L[0][0], L[0][1]}) {
          ASSERT_TRUE(inside(0, y)) << y;
          const uint8_t* p = ART_px(bg, bg.w / 2, static_cast<int>(bg.h / 2 + y));
          EXPECT_LT(std::max({p[0], p[1], p[2]}) + 0, 10) << "travel end " << y << " off the slot";
        }
        if (f.lines > 1) {
          EXPECT_GT(L[1][0], L[1][1]) << "the value scale's 1 above its 0";
          EXPECT_TRUE(inside(0, L[1][0]) && inside(0, L[1][1]));
        }
        break;
      }
      case FLAP_LINEAR: {
        // Flaps up at the second number, full at the first: on the painted ticks.
        const art_image_struct bg = layer_png(root, f.code, 0);
        EXPECT_GT(L[0][1], L[0][0]);
        for (double y : {L[0][0], L[0][1]})
          EXPECT_GT(whiteness(bg, static_cast<int>(bg.w * 0.35), static_cast<int>(std::lround(bg.h / 2.0 + y))), 150)
              << "no tick at " << y;
        break;
      }
      case FLAP_ROUND: {
        // Needle angles (clockwise from up) of flaps up and full: on painted ticks.
        const art_image_struct bg = layer_png(root, f.code, 0);
        const double r9 = std::min(bg.w, bg.h) / 2.0 * 0.86 * 0.9;
        for (double ang : {L[0][0], L[0][1]}) EXPECT_GT(tick_at(bg, 0, 0, r9, ang), 150) << "no tick at " << ang << " degrees";
        break;
      }
      case SQUARE: {
        // The needle swings 30 degrees either way about the pivot: its tip
        // stays on the face and the scale's end ticks lie where it points.
        const double reach = a.layer[1].fh * 0.44;
        const art_image_struct bg = layer_png(root, f.code, 0);
        // The older panel's square engine gauges turn their needle about a
        // point 40 below the window's centre, under the face.
        if (f.code >= 324 && f.code <= 328) EXPECT_EQ(L[0][1], -40.0) << L[0][0];
        else EXPECT_TRUE(inside(L[0][0], L[0][1]));
        for (double ang : {-30.0, 30.0}) {
          EXPECT_TRUE(inside(L[0][0] + reach * std::sin(ang * M_PI / 180), L[0][1] + reach * std::cos(ang * M_PI / 180)))
              << "needle tip at " << ang << " degrees off the face";
          EXPECT_GT(tick_at(bg, L[0][0], L[0][1], reach * 0.9, ang), 150) << "no tick at " << ang << " degrees";
        }
        break;
      }
      case BALL:
        // The ball's arc: a radius, and its lowest point inside the face.
        EXPECT_GT(L[0][0], 0);
        EXPECT_TRUE(inside(0, L[0][1]));
        break;
      case HSI_CARD:
      case GLASS_HSI: {
        const double card = std::min(w, h) / 2;
        EXPECT_TRUE(inside(L[0][0], L[0][1])) << "rose centre";
        EXPECT_TRUE(inside(L[1][0], L[1][1])) << "arc centre";
        // The classic faces, and the glass face with the bearing read-outs,
        // have a single card turned about the same centre whichever view the
        // displays are in: centred low, the card ran off the face.
        if (f.code <= 118 || f.code == 583) { EXPECT_EQ(L[1], L[0]) << "arc centre off the card's face"; }
        if (role_of(f.code) == HSI_CARD) {
          EXPECT_TRUE(inside(L[2][0], L[2][1])) << "glide-slope pointer";
          EXPECT_GT(L[3][1], 0) << "glide-slope pixels per dot";
          EXPECT_LE(2.5 * L[3][1], card) << "glide-slope scale off the card";
        }
        EXPECT_GT(L[3][0], 0) << "course pixels per dot";
        EXPECT_LE(2.5 * L[3][0], card) << "course scale off the card";
        break;
      }
    }
  }
}

}  // namespace

namespace {

// A cell run the radio handlers draw: n number-strip cells from (x, y), in
// instrument pixels from the face's centre, y up; each cell 10 pixels wide
// and from 6 below y to 8 above.
struct radio_cells {
  float x, y;
  int n;
};

// True when every pixel of the run of cells of cw by ch on the face is
// window black.
bool cells_on_window(const art_image_struct& bg, const radio_cells& r, int cw, int ch, std::string* where)
{
  const int s0 = bg.w / 2 + static_cast<int>(r.x), t0 = bg.h / 2 + static_cast<int>(r.y) - 6;
  for (int s = s0; s < s0 + cw * r.n; s++)
    for (int t = t0; t < t0 + ch; t++) {
      if (s < 0 || t < 0 || s >= bg.w || t >= bg.h) return *where = "off the face", false;
      const uint8_t* p = ART_px(bg, s, t);
      if (p[0] > 8 || p[1] > 8 || p[2] > 8 || p[3] != 255)
        return *where = "pixel " + std::to_string(s) + "," + std::to_string(t), false;
    }
  return true;
}

// Faces drawn with their lettering, the caches freed after.
class RadioFaces : public ::testing::Test {
protected:
  static void TearDownTestSuite()
  {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

}  // namespace

// Each read-out of the radio heads and transponders stands in a painted
// window: active and standby frequencies, the ADF digit cursor's three
// places, the DME fields of every mode with a distance's minus sign, the
// transponder's digits and cursor. The tuning knobs the handlers read (and
// do not draw) are painted where they read them.
TEST_F(RadioFaces, ReadoutsStandInTheirWindowsAndKnobsWhereTheyAreTurned)
{
  struct face_case {
    std::vector<int> codes;
    std::vector<radio_cells> cells;
    std::vector<std::pair<float, float>> knobs;
  };
  const std::vector<face_case> cases = {
      {{215, 217, 219, 221}, {{-13, 14, 6}}, {{9, -14}}},
      {{223, 225}, {{27, 14, 6}, {-52, 14, 6}}, {{49, -14}, {-30, -14}}},
      {{227, 229}, {{-6, 8, 3}}, {}},
      {{216, 218, 220, 222}, {{-23, 26, 6}, {-23, 16, 6}}, {{15, -22}}},
      {{224, 226}, {{17, 26, 6}, {17, 16, 6}, {-62, 26, 6}, {-62, 16, 6}}, {{55, -22}, {-24, -22}}},
      {{228, 230}, {{-10, 25, 3}, {-10, 15, 3}, {-10, 13, 1}, {-4, 13, 1}, {2, 13, 1}}, {{15, -22}}},
      {{231}, {{-54, 19, 6}, {24, 19, 6}, {24, 17, 1}, {30, 17, 1}, {36, 17, 1}}, {{54, -18}}},
      {{474}, {{-46, 13, 6}, {10, 13, 6}, {10, 11, 1}, {16, 11, 1}, {22, 11, 1}}, {{37, 0}}},
      {{235}, {{-76, 4, 6}, {-22, 4, 6}, {-32, 4, 1}, {-76, 4, 3}, {-22, 4, 3}}, {{64, -7}}},
      {{236}, {{-32, 24, 6}, {-32, 12, 6}, {-39, 12, 1}, {-32, 24, 3}, {-32, 12, 3}}, {{15, -22}}},
      {{237}, {{-76, 4, 6}, {-86, 4, 1}, {-28, 4, 3}, {2, 4, 3}}, {}},
      {{238}, {{-32, 24, 6}, {-39, 24, 1}, {-32, 12, 3}}, {{15, -22}}},
      {{454}, {{-76, 10, 6}, {-76, -4, 6}, {-86, -4, 1}, {-22, 10, 3}, {-76, 10, 3}}, {{64, -5}}},
      {{239}, {{-38, 10, 1}, {-15, 10, 1}, {8, 10, 1}, {31, 10, 1}}, {}},
      {{240}, {{-25, 17, 4}, {-25, 15, 4}}, {{16, -21}}},
      {{241}, {{27, 12, 1}, {35, 12, 1}, {43, 12, 1}, {51, 12, 1}}, {}},
      {{475}, {{12, 8, 1}, {20, 8, 1}, {28, 8, 1}, {36, 8, 1}}, {}},
  };
  const auto in_range = [](int c, int lo, int hi) { return c >= lo && c <= hi; };
  for (const face_case& k : cases)
    for (int code : k.codes) {
      SCOPED_TRACE(code);
      const cg_ins_art a = CG_ins_art(code);
      // The number strip the handlers cut: 16 cells a row, 10 pixels wide,
      // the rows of a head with a standby line no higher than the 10 pixels
      // between it and the active read-out and its cells 7 wide (6 on the
      // ADF, where the digit cursor steps 6), the transponder's blank cell a
      // zero (it draws every 0 there).
      const bool xpdr = in_range(code, 239, 241) || code == 475;
      const bool two_lines = (in_range(code, 215, 230) && (code - 215) % 2 == 1) || code == 236 || code == 238;
      const int rows = in_range(code, 227, 230) ? 3 : xpdr ? 4 : 5;
      const int cell_h = two_lines ? 10 : 14, cell_w = !two_lines ? 10 : in_range(code, 227, 230) ? 6 : 7;
      EXPECT_EQ(a.layer[3].kind, CG_FR_NUMBERS);
      EXPECT_EQ(a.layer[3].rows, rows);
      EXPECT_EQ(a.layer[3].fw, 16 * cell_w);
      EXPECT_EQ(a.layer[3].fh, cell_h * rows);
      EXPECT_EQ(a.layer[3].zero_in_blank, xpdr);
      for (const radio_cells& p : k.cells)
        for (const radio_cells& q : k.cells)
          if (!xpdr && p.n > 1 && q.n > 1 && p.y > q.y && p.x == q.x) {
            EXPECT_GE(p.y - q.y, cell_h) << "rows at " << p.y << " and " << q.y;
          }
      const art_image_struct bg = CG_ins_background(a);
      ASSERT_GT(bg.w, 0);
      for (const radio_cells& r : k.cells) {
        std::string where;
        EXPECT_TRUE(cells_on_window(bg, r, cell_w, cell_h, &where))
            << r.n << " cells at " << r.x << "," << r.y << ": " << where;
      }
      for (const auto& [x, y] : k.knobs) {
        // The outer ring, 10 pixels right of the centre, is lighter than the face.
        const uint8_t* p = ART_px(bg, bg.w / 2 + static_cast<int>(x) + 10, bg.h / 2 + static_cast<int>(y));
        EXPECT_GT(p[0], 40) << "knob at " << x << "," << y;
      }
    }
  // The keypads' nine keys are painted where the handler tests them: a cap
  // lighter than the face left of the pad at each key's left edge.
  struct keypad_case {
    int code;
    float half;
    float cols[3], rows[3];
  };
  for (const keypad_case& k : {keypad_case{241, 7, {-30, -16, -2}, {11, -4, -19}},
                               keypad_case{475, 5, {-41, -27, -13}, {10, 0, -10}}}) {
    SCOPED_TRACE(k.code);
    const art_image_struct bg = CG_ins_background(CG_ins_art(k.code));
    ASSERT_GT(bg.w, 0);
    for (float y : k.rows)
      for (float x : k.cols) {
        const uint8_t* cap = ART_px(bg, bg.w / 2 + static_cast<int>(x - k.half + 2), bg.h / 2 + static_cast<int>(y));
        const uint8_t* face = ART_px(bg, bg.w / 2 + static_cast<int>(k.cols[0] - k.half - 4), bg.h / 2 + static_cast<int>(y));
        EXPECT_GT(cap[0], face[0] + 30) << "no key cap at " << x << "," << y;
      }
  }
}

namespace {

// Brightest channel at (x, y) of a picture, instrument pixels from its
// centre, y up; alpha counts too, so a clear pixel reads dark.
int lit_at(const art_image_struct& img, double x, double y)
{
  const int s = static_cast<int>(std::floor(img.w / 2.0 + x)), t = static_cast<int>(std::floor(img.h / 2.0 + y));
  if (s < 0 || t < 0 || s >= img.w || t >= img.h) return 0;
  const uint8_t* p = ART_px(img, s, t);
  return std::max({p[0], p[1], p[2]}) * p[3] / 255;
}

// Frame f of a layer picture as a picture of its own.
art_image_struct frame_of(const art_image_struct& img, int frames, int f)
{
  const int fw = img.w / frames;
  art_image_struct out = ART_image(fw, img.h, 4);
  for (int t = 0; t < img.h; t++)
    for (int s = 0; s < fw; s++) std::copy_n(ART_px(img, f * fw + s, t), 4, ART_px(out, s, t));
  return out;
}

}  // namespace

// The heads with a standby line: every key and switch their handler draws
// (the mode knob in each position, the two small keys and the flip-flop out
// and in, the DME heads' mode key), at the place the handler draws it,
// leaves the read-outs' windows clear: the ink of each frame stands apart
// from every window, so no cap sits on a frequency.
TEST_F(RadioFaces, KeysAndSwitchesStandClearOfTheReadoutWindows)
{
  struct drawn {
    float x, y;
    std::vector<int> frames;
  };
  const auto in_range = [](int c, int lo, int hi) { return c >= lo && c <= hi; };
  for (int code : {216, 218, 220, 222, 224, 226, 228, 230, 236, 238}) {
    SCOPED_TRACE(code);
    const cg_ins_art a = CG_ins_art(code);
    cg_radio_face f;
    ASSERT_TRUE(CG_ins_radio_face(code, &f));
    const int base = code - (code - 215) % 2;
    const bool dme = code == 236 || code == 238;
    const bool nav = !dme && (base == 215 || base == 217 || base == 223 || base == 225);
    const bool com = !dme && in_range(base, 219, 225) && base != 227;
    const bool adf = in_range(base, 227, 229);
    // The kinds' knob places, as the heads with a standby place them.
    std::vector<std::pair<float, bool>> kinds;  // selector x, ADF
    if (nav) kinds.push_back({15.0f + (com ? 40.0f : 0.0f), false});
    if (com) kinds.push_back({15.0f + (nav ? -39.0f : 0.0f), false});
    if (adf) kinds.push_back({15.0f, true});
    if (dme) kinds.push_back({15.0f, false});
    std::vector<drawn> parts;
    for (const auto& [sx, is_adf] : kinds) {
      std::vector<int> positions;
      for (int k = 0; k < (is_adf ? 4 : 3); ++k) positions.push_back(k);
      parts.push_back({sx - 35.0f, -22.0f, positions});
      parts.push_back({sx - 16.0f, -22.0f + 9.0f, {is_adf ? 6 : 5, is_adf ? 7 : 6}});
      parts.push_back({sx - 16.0f, -22.0f - 7.0f, {is_adf ? 6 : 5, is_adf ? 7 : 6}});
      if (!dme) parts.push_back({sx + 11.0f, -22.0f + 41.0f, {is_adf ? 4 : 3, is_adf ? 5 : 4}});
    }
    if (dme) parts.push_back({26.0f, 19.0f, {3, 4}});
    const art_image_struct strip = CG_ins_layer_image(a, 1);
    ASSERT_GT(strip.w, 0);
    for (const drawn& d : parts)
      for (int fr : d.frames) {
        const art_image_struct img = frame_of(strip, a.layer[0].frames, fr);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int t = 0; t < img.h; t++)
          for (int s = 0; s < img.w; s++)
            if (ART_px(img, s, t)[3] >= 64) {
              const float x = d.x + s - img.w / 2.0f, y = d.y + t - img.h / 2.0f;
              x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        if (x1 < x0) continue;  // a frame without ink
        for (int k = 0; k < f.readouts; k++) {
          const cg_radio_readout& r = f.readout[k];
          // The window the face paints: the cells and two pixels round them.
          const float wx0 = r.x - 2, wy0 = r.y - 6 - 2, wx1 = r.x + r.cells * f.cell_w + 2, wy1 = r.y - 6 + f.cell_h + 2;
          const bool apart = x1 <= wx0 || wx1 <= x0 || y1 <= wy0 || wy1 <= y0;
          EXPECT_TRUE(apart) << "frame " << fr << " at " << d.x << "," << d.y << " (ink " << x0 << "," << y0 << "-"
                             << x1 << "," << y1 << ") on the window of " << r.cells << " cells at " << r.x << ","
                             << r.y;
        }
      }
  }
}

// The moving parts of the flight instruments against the faces they move
// on, placed by the handlers' own rules: what a handler clips to, slides
// under or turns lands inside the instrument.
TEST_F(RadioFaces, MovingPartsStayOnTheirFaces)
{
  {
    SCOPED_TRACE("GA altimeter");
    // Each pressure strip is drawn at its spec file's x, as wide as its
    // frame and as high as the rim over it (layer 3), and shows through the
    // rim's opening: that opening lies on the face's black window.
    const cg_ins_art a = CG_ins_art(94);
    const art_image_struct bg = CG_ins_background(a);
    const cg_ins_layer& rim = a.layer[2];
    ASSERT_EQ(rim.frames, 2);
    EXPECT_GE(rim.fw, a.layer[0].fw) << "the strip's sides stick out of its rim";
    for (int line = 0; line < 2; line++) {
      cg_tape_geom g;
      ASSERT_TRUE(CG_ins_tape(94, line, &g));
      int off_window = 0;
      for (double x = g.misc - rim.fw / 2.0 + 2; x < g.misc + rim.fw / 2.0 - 2; x += 1)
        for (double y = -rim.fh / 2.0 + 2; y < rim.fh / 2.0 - 2; y += 1) off_window += lit_at(bg, x, y) >= 10;
      EXPECT_EQ(off_window, 0) << "line " << line << " shows off the face's window";
    }
  }
  {
    SCOPED_TRACE("linear radio altimeter");
    // Its tape slides in a window 6 above the centre as high as layer 3's
    // frames; the decision height's three drums (layer 4) show through a
    // 20 by 13 clip 42 below the centre, under the rim of layer 3's second
    // frame, which is clear elsewhere (it overlaps the tape's window); the
    // lamp stands 51 above the centre.
    const cg_ins_art a = CG_ins_art(335);
    const cg_ins_layer &tape = a.layer[0], &win = a.layer[2], &drums = a.layer[3];
    ASSERT_EQ(tape.kind, CG_FR_TAPE);
    ASSERT_EQ(win.frames, 2);
    ASSERT_EQ(drums.kind, CG_FR_DRUM);
    EXPECT_LE(6 + win.fh / 2, a.h / 2) << "the tape's window runs past the face's top";
    EXPECT_GE(6 - win.fh / 2, -a.h / 2) << "the tape's window runs past the face's foot";
    EXPECT_LE(tape.fw, a.w - 8) << "the tape is wider than the face";
    EXPECT_LE(drums.frames * drums.fw, 20) << "the drums are wider than their clip";
    EXPECT_LE(51 + a.layer[1].fh / 2, a.h / 2) << "the lamp stands off the face";
    const art_image_struct rim = frame_of(CG_ins_layer_image(a, 3), win.frames, 1);
    ASSERT_GT(rim.w, 0);
    EXPECT_EQ(ART_px(rim, rim.w / 2, rim.h / 2)[3], 0) << "the drums' opening is covered";
    EXPECT_GT(ART_px(rim, rim.w / 2, rim.h / 2 + 7)[3], 128) << "no rim round the drums";
    EXPECT_EQ(ART_px(rim, rim.w / 2, 2)[3], 0) << "the frame covers the tape above the drums";
  }
  for (int code : {90, 523, 91}) {
    SCOPED_TRACE(code);
    // The horizon's card is clipped to the square of its layer-4 frame:
    // that frame is opaque outside the round window and clear inside it.
    const cg_ins_art a = CG_ins_art(code);
    const art_image_struct cover = CG_ins_layer_image(a, 4);
    ASSERT_GT(cover.w, 0);
    const double r = std::min(cover.w, cover.h) / 2.0;
    int open_corner = 0;
    for (int t = 0; t < cover.h; t++)
      for (int s = 0; s < cover.w; s++)
        if (std::hypot(s + 0.5 - cover.w / 2.0, t + 0.5 - cover.h / 2.0) > r) open_corner += ART_px(cover, s, t)[3] < 255;
    EXPECT_EQ(open_corner, 0) << "pixels of the card show past the bezel";
    EXPECT_EQ(ART_px(cover, cover.w / 2, cover.h / 2 + static_cast<int>(r * 0.5))[3], 0) << "the window is covered";
  }
  {
    SCOPED_TRACE("turn coordinator");
    // The handler turns the aircraft (frame 0) a quarter right at wings
    // level: the artwork's wings run up and down and its fin points left.
    const cg_ins_art a = CG_ins_art(101);
    const art_image_struct plane = frame_of(CG_ins_layer_image(a, 2), a.layer[1].frames, 0);
    int s0 = plane.w, s1 = -1, t0 = plane.h, t1 = -1, left = 0, right = 0;
    for (int t = 0; t < plane.h; t++)
      for (int s = 0; s < plane.w; s++) {
        if (ART_px(plane, s, t)[3] < 128) continue;
        s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
        if (std::abs(t - plane.h / 2) <= 2 && s < plane.w / 2 - 8) left++;
        if (std::abs(t - plane.h / 2) <= 2 && s > plane.w / 2 + 8) right++;
      }
    ASSERT_GE(s1, 0);
    EXPECT_GT(t1 - t0, 2 * (s1 - s0)) << "the wings lie across the frame";
    EXPECT_GT(left, 0) << "no fin on the left";
    EXPECT_EQ(right, 0) << "a fin on the right";
  }
  {
    SCOPED_TRACE("glass HSI");
    // The glass faces clip to the size of their overlay's frame: a square
    // on the dark screen, inside the bezel but for the screen's rounded
    // corners.
    for (int code : {119, 120, 121}) {
      const cg_ins_art a = CG_ins_art(code);
      const art_image_struct bg = CG_ins_background(a);
      const double half = a.layer[2].fw / 2.0, corner = 0.08 * a.w * 0.6;
      int on_bezel = 0;
      for (double x = -half; x < half; x += 1)
        for (double y = -half; y < half; y += 1)
          if (std::fabs(x) < half - corner || std::fabs(y) < half - corner) on_bezel += lit_at(bg, x, y) > 12;
      EXPECT_EQ(on_bezel, 0) << code;
    }
  }
  {
    SCOPED_TRACE("radio altimeter");
    // The decision-height lamp, one lit frame, at the handler's corner of the face.
    const cg_ins_art a = CG_ins_art(334);
    ASSERT_EQ(a.layer[0].kind, CG_FR_LAMP);
    EXPECT_EQ(a.layer[0].frames, 1);
    EXPECT_LE(41 + a.layer[0].fw / 2.0, a.w / 2.0);
    EXPECT_LE(42 + a.layer[0].fh / 2.0, a.h / 2.0);
  }
  for (int code : {282, 283, 284, 285, 494, 495, 496, 497}) {
    SCOPED_TRACE(code);
    // The autopilot's selector knobs draw nothing: the face carries the
    // knob, its white index line above the centre where it is turned.
    const art_image_struct bg = CG_ins_background(CG_ins_art(code));
    int index = 0;
    for (int y = 2; y <= 6; y++) index = std::max(index, lit_at(bg, 0, y));
    EXPECT_GT(index, 150) << "no knob at the face's centre";
  }
}

// The audio selector panels: every key the handler draws has its legend
// on the face beside its cap (above a key of the upper row, below one of the
// lower row, on either side elsewhere), white on the dark face, where no
// cap covers it. Keys at the handler's places and cap half-heights (6 on the
// two-row panel, 7 on the one-row panel); the caps' on and off frames are
// StateFrames' to compare.
TEST_F(RadioFaces, AudioPanelKeysCarryTheirLegendsBesideTheirCaps)
{
  struct key {
    float x, y;
  };
  const std::vector<key> ga = {{-61, -4}, {-51, -6}, {-37, 0}, {-17, -6}, {-17, 6}, {10, 6},
                               {10, -6},  {37, 6},   {37, -6}, {64, 6},   {64, -6}};
  const std::vector<key> bc = {{-78, 2}, {-56, 2}, {-34, 2}, {-12, 2}, {10, 2}, {32, 2}, {54, 2}, {76, 2}};
  for (int code : {211, 212}) {
    SCOPED_TRACE(code);
    const art_image_struct face = CG_ins_background(CG_ins_art(code));
    ASSERT_GT(face.w, 0);
    const float half = code == 211 ? 6.0f : 7.0f;
    const std::vector<key>& keys = code == 211 ? ga : bc;
    int k = 0;
    for (const key& c : keys) {
      SCOPED_TRACE("key " + std::to_string(k++) + " at " + std::to_string(static_cast<int>(c.x)) + "," +
                   std::to_string(static_cast<int>(c.y)));
      const bool upper = code == 211 && c.y >= 6, lower = code == 211 && c.y <= -6 && c.x > -40;
      int above = 0, below = 0, ground = 255;
      for (double x = c.x - 8; x <= c.x + 8; x += 1)
        for (double d = half + 1; d <= half + 12; d += 1) {
          above += lit_at(face, x, c.y + d) > 180;
          below += lit_at(face, x, c.y - d) > 180;
          ground = std::min({ground, lit_at(face, x, c.y + d), lit_at(face, x, c.y - d)});
        }
      const int legend = upper ? above : lower ? below : std::max(above, below);
      EXPECT_GT(legend, 6) << "no legend beside the key";
      EXPECT_LT(ground, 60) << "the legend stands on no dark face";
    }
  }
}

// The autopilot selectors as their handler cuts them: 495's bank-limit ring
// in seven frames, each with its pointer at its own position (nine o'clock
// to three o'clock over the top) and the heading knob inside; the read-outs
// of 290-293 and of the glass displays (592-595) cut their strip into one
// row per place they draw, each row painted.
TEST(InstrumentTable, SelectorsHoldTheFramesAndRowsTheirReadoutsCut)
{
  const cg_ins_art ring = CG_ins_art(495);
  ASSERT_EQ(ring.layer[0].frames, 7);
  const art_image_struct img = CG_ins_layer_image(ring, 1);
  ASSERT_EQ(img.w, 7 * 50);
  ASSERT_EQ(img.h, 50);
  const double r = 24 * 0.7;
  for (int k = 0; k < 7; k++) {
    const art_image_struct f = frame_of(img, 7, k);
    for (int p = 0; p < 7; p++) {
      const double a = (-90 + p * 30) * M_PI / 180;
      const int lit = lit_at(f, r * std::sin(a), r * std::cos(a));
      if (p == k) {
        EXPECT_GT(lit, 200) << "frame " << k << " has no pointer at its position";
      } else {
        EXPECT_LT(lit, 120) << "frame " << k << " points at position " << p;
      }
    }
    EXPECT_GT(lit_at(f, 0, 4), 150) << "frame " << k << " has no knob inside the ring";
  }

  // The glass displays' read-outs (592-595) draw the same places.
  const int places[4] = {3, 3, 5, 4};
  for (int c : {290, 291, 292, 293, 592, 593, 594, 595}) {
    SCOPED_TRACE(c);
    const int n = places[c >= 592 ? c - 592 : c - 290];
    const cg_ins_art a = CG_ins_art(c);
    ASSERT_EQ(a.layer[3].kind, CG_FR_NUMBERS);
    EXPECT_EQ(a.layer[3].rows, n);
    const art_image_struct strip = CG_ins_layer_image(a, 4);
    ASSERT_EQ(strip.h, CG_NUM_CELL_H * n);
    for (int row = 0; row < n; row++) {
      int brightest = 0;
      for (int y = row * CG_NUM_CELL_H; y < (row + 1) * CG_NUM_CELL_H; y++)
        for (int x = 0; x < strip.w; x++) {
          const uint8_t* px = ART_px(strip, x, y);
          brightest = std::max(brightest, std::max({px[0], px[1], px[2]}) * px[3] / 255);
        }
      EXPECT_GT(brightest, 150) << "row " << row << " is blank";
    }
  }
}

// The glass displays' read-outs (592-595) draw their ground (layer 1) before
// the digits: the kit paints one, dark and ringed by a lighter rim, and the
// handler, given the kit's layer sizes, puts every digit it draws for its
// widest value (Mach with its point, five altitude places, a descent's sign)
// on it.
TEST(InstrumentTable, GlassReadoutsStandTheirDigitsOnTheirGround)
{
  const struct {
    int code;
    float* hold;
    float value;
    int mach;
  } cases[] = {{592, &nav.asi_hold_kts_mac, 1.2f, 1},
               {593, &nav.hdg_hold_mag, 360.0f, 0},
               {594, &nav.alt_hold_ft_dial, 35000.0f, 0},
               {595, &nav.vvi_hold_fpm, -1500.0f, 0}};
  constexpr int SLOT = 11;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const cg_ins_art a = CG_ins_art(c.code);
    ASSERT_EQ(a.layer[0].kind, CG_FR_GROUND);
    const art_image_struct ground = CG_ins_layer_image(a, 1);
    ASSERT_EQ(ground.w, CG_READOUT_GROUND_W);
    ASSERT_EQ(ground.h, CG_READOUT_GROUND_H);
    const uint8_t* mid = ART_px(ground, ground.w / 2, ground.h / 2);
    const uint8_t* rim = ART_px(ground, 0, ground.h / 2);
    EXPECT_EQ(mid[3], 255);
    EXPECT_LT(std::max({mid[0], mid[1], mid[2]}), 40) << "the ground is not dark";
    EXPECT_GT(rim[0], mid[0] + 40) << "no rim";

    const art_image_struct strip = CG_ins_layer_image(a, 4);
    for (int layer = 1; layer <= 4; ++layer) {
      const art_image_struct img = layer == 1 ? ground : layer == 4 ? strip : art_image_struct{};
      ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = ren.tex_dx_tot[PANEL_LAYER_BASE[layer] + SLOT] = img.w;
      ren.tex_dy_vis[PANEL_LAYER_BASE[layer] + SLOT] = ren.tex_dy_tot[PANEL_LAYER_BASE[layer] + SLOT] = img.h;
    }
    stg.avionics = 1, stg.battery = 1, flt[0].ENGN_bat_volt[0] = 1.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.win_x = 300.0f, mnw.win_y = 200.0f, mnw.mx = mnw.my = -5000.0f;
    nav.km_is_mach = c.mach;
    *c.hold = c.value;
    ins_index = SLOT, ins_type = c.code, ins_size = 1.0f;
    PANEL_rec_start(0);
    update_otto();
    const std::vector<PANEL_draw> calls = PANEL_rec.calls;
    PANEL_rec_stop();
    for (int layer = 1; layer <= 4; ++layer)
      ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = ren.tex_dy_vis[PANEL_LAYER_BASE[layer] + SLOT] = 0.0f;

    ASSERT_FALSE(calls.empty());
    const PANEL_draw& g = calls[0];
    ASSERT_EQ(g.kind, PANEL_draw_kind::overlay);
    ASSERT_EQ(g.layer, 1);
    EXPECT_FLOAT_EQ(g.w, CG_READOUT_GROUND_W);
    EXPECT_FLOAT_EQ(g.h, CG_READOUT_GROUND_H);
    int digits = 0;
    for (const PANEL_draw& d : calls) {
      if (d.kind != PANEL_draw_kind::number_cell) continue;
      ++digits;
      EXPECT_GE(d.x, g.x - g.w / 2) << "a digit sticks out left of the ground";
      EXPECT_LE(d.x + d.w, g.x + g.w / 2) << "a digit sticks out right of the ground";
      EXPECT_GE(d.y, g.y - g.h / 2) << "a digit sticks out below the ground";
      EXPECT_LE(d.y + d.h, g.y + g.h / 2) << "a digit sticks out above the ground";
    }
    EXPECT_GE(digits, 3);
  }
}
