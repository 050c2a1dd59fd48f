// Code 204 is two instruments: the newer panel's engine gauge, which reads a
// number strip of 16 columns from its fourth layer, and the older panel's
// text display, which writes its pages with the 53-column instrument font
// of the same layer. The common artwork keeps the gauge's strip; the legacy
// twin carries the font beside its aircraft file, where the loader looks
// first, and the older display's page text is cut from it in whole,
// distinct glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "art_image.h"
#include "cg_instruments.h"
#include "ol_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"

#include "face_boxes.h"

namespace {

namespace fs = std::filesystem;
using namespace face_test;

const fs::path kInstall = ZN_TEST_INSTALL_DIR;
constexpr int CODE = CG_LEGACY_TEXT_DISPLAY;
constexpr int FONT_TEX = PANEL_LAYER_BASE[4];  // slot 0's fourth layer

fs::path layer_file(const fs::path& folder, int code, int layer)
{
  std::string rel = ins_path[code];
  std::replace(rel.begin(), rel.end(), ':', '/');
  return folder / (rel.substr(0, rel.size() - 4) + "-" + std::to_string(layer) + ".png");
}

// The pixels of glyph column col of a one-row font, as an opacity mask.
std::vector<uint8_t> glyph(const art_image_struct& font, int col)
{
  const int gw = font.w / 53;
  std::vector<uint8_t> out;
  for (int t = 0; t < font.h; ++t)
    for (int s = col * gw; s < (col + 1) * gw; ++s) {
      const uint8_t* p = ART_px(font, s, t);
      out.push_back(font.channels == 4 && p[3] < 96 ? 0 : std::max({p[0], p[1], p[2]}) > 96);
    }
  return out;
}

class LegacyTextDisplayFont : public FaceBoxes {
protected:
  void SetUp() override
  {
    FaceBoxes::SetUp();
    kept_ren_ = ren, kept_veh_ = veh[0], kept_con_ = con;
    msc.show_hotspots = 0;
    ins_size = 1.0f;
    veh[0].num_engines = 1;
    nav.mode_ecam = 0;
  }
  void TearDown() override
  {
    ren = kept_ren_, veh[0] = kept_veh_, con = kept_con_;
    FaceBoxes::TearDown();
  }
  ren_struct kept_ren_{};
  veh_struct kept_veh_{};
  con_struct kept_con_{};
};

TEST_F(LegacyTextDisplayFont, TheTwinCarriesTheFontAndTheKitKeepsTheGaugesStrip)
{
  const fs::path twin = kInstall / "Aircraft/General Aviation/Legacy Twin";
  const fs::path common = kInstall / "Resources/bitmaps";
  ASSERT_TRUE(fs::exists(twin / "Legacy Twin.acf")) << "build the install folder first";
  art_image_struct own, kit;
  std::string err;
  ASSERT_TRUE(ART_read_png(layer_file(twin, CODE, 4).string(), &own, &err)) << err;
  ASSERT_TRUE(ART_read_png(layer_file(common, CODE, 4).string(), &kit, &err)) << err;
  // The twin's: one row of 53 glyphs 6 wide, every glyph but the blank
  // inked (the points and the accent are a pixel or two).
  EXPECT_EQ(own.w, 53 * 6);
  EXPECT_EQ(own.h, 9);
  for (int col = 0; col < 53; ++col) {
    const std::vector<uint8_t> g = glyph(own, col);
    const long ink = std::count(g.begin(), g.end(), 1);
    if (col == 0) EXPECT_EQ(ink, 0) << "the blank is inked";
    else EXPECT_GE(ink, col <= 36 ? 3 : 1) << "column " << col << " is empty";
  }
  // The common one: the newer gauge's strip of 16 columns, as the kit
  // draws it for that gauge.
  const cg_ins_art gauge = CG_ins_art(CODE);
  EXPECT_EQ(gauge.layer[3].kind, CG_FR_NUMBERS);
  EXPECT_EQ(gauge.layer[3].rows, 4);
  EXPECT_EQ(kit.w, gauge.layer[3].fw * gauge.layer[3].frames);
  EXPECT_EQ(kit.h, gauge.layer[3].fh);
  EXPECT_EQ(kit.w % 16, 0);
  EXPECT_NE(kit.w, own.w);
}

TEST_F(LegacyTextDisplayFont, TheOlderDisplaysPageIsCutInWholeDistinctGlyphs)
{
  art_image_struct font;
  std::string err;
  const fs::path twin = kInstall / "Aircraft/General Aviation/Legacy Twin";
  ASSERT_TRUE(ART_read_png(layer_file(twin, CODE, 4).string(), &font, &err)) << err;
  ASSERT_EQ(font.w % 53, 0);
  ren.tex_dx_vis[FONT_TEX] = ren.tex_dx_tot[FONT_TEX] = static_cast<float>(font.w);
  ren.tex_dy_vis[FONT_TEX] = ren.tex_dy_tot[FONT_TEX] = static_cast<float>(font.h);
  con.rsctorpm = 60.0f / 6.2831853f;
  flt[0].ENGN_tacrad[0] = 2468.5f / con.rsctorpm;

  ins_type = CODE;
  PANEL_rec_start(0);
  OLD_update_ECAM_display();
  std::vector<PANEL_draw> cells;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::text_cell) cells.push_back(d);
  PANEL_rec_stop();
  // "Engine RPM        " and its four digits, the first line of the page.
  ASSERT_GE(cells.size(), 22u);
  const std::string label = "Engine RPM        ";
  for (size_t k = 0; k < cells.size(); ++k) {
    EXPECT_EQ(cells[k].tex, FONT_TEX);
    EXPECT_FLOAT_EQ(cells[k].w, 6.0f) << "cell " << k;
    EXPECT_FLOAT_EQ(cells[k].h, 9.0f);
  }
  for (size_t k = 0; k < label.size(); ++k) EXPECT_EQ(cells[k].frame, TEXT_column(label[k])) << k;
  const int digits[4] = {2, 4, 6, 8};
  for (int k = 0; k < 4; ++k) {
    const PANEL_draw& d = cells[label.size() + k];
    EXPECT_EQ(d.frame, 1 + digits[k]) << "digit " << k;
    EXPECT_FLOAT_EQ(d.y, cells[0].y);
    EXPECT_FLOAT_EQ(d.x, cells[0].x + 6.0f * static_cast<float>(label.size() + 1 + k));
  }

  // Every glyph the pages write is inked inside its cell, the blank is
  // clear, and the ten digits are ten different pictures.
  std::set<std::vector<uint8_t>> seen;
  for (int col = 1; col <= 10; ++col) {
    const std::vector<uint8_t> g = glyph(font, col);
    EXPECT_GE(std::count(g.begin(), g.end(), 1), 6) << "digit " << col - 1 << " is not drawn";
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 10u);
  for (const PANEL_draw& d : cells) {
    const std::vector<uint8_t> g = glyph(font, d.frame);
    if (d.frame == 0) EXPECT_EQ(std::count(g.begin(), g.end(), 1), 0) << "the blank is inked";
    else EXPECT_GE(std::count(g.begin(), g.end(), 1), 3) << "column " << d.frame << " is empty";
  }
}

}  // namespace
