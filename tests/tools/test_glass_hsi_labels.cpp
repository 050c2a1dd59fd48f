// The glass HSIs' source labels: every cell the handler cuts from the needle
// sheet lies inside the generated sheet and carries a legend on its ground,
// and the handler, drawing into a real window from that sheet, puts the
// cell's own pixels on the screen at the cell's point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "art_image.h"
#include "cg_instruments.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_hsi.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_update.h"
#include "plat_events.h"
#include "plat_window.h"
#include "2_plot_frame.h"
#include "screen_shots.h"
#include "test_support.h"
#include "panel_row.h"
#include "test_window.h"

namespace {

constexpr int GLASS[] = {119, 120, 121, 583};

// Bright pixels (the legend) and dark opaque ones (its ground) of a cell.
struct cell_ink {
  int legend = 0, ground = 0, clear = 0;
};

cell_ink ink_of(const art_image_struct& sheet, const HSI_glass_cell& c)
{
  cell_ink k;
  for (int t = static_cast<int>(c.t1); t < static_cast<int>(c.t2); ++t)
    for (int s = static_cast<int>(c.s1); s < static_cast<int>(c.s2); ++s) {
      const uint8_t* p = ART_px(sheet, s, t);
      if (p[3] < 250) ++k.clear;
      else if (std::max({p[0], p[1], p[2]}) > 160) ++k.legend;
      else if (std::max({p[0], p[1], p[2]}) < 40) ++k.ground;
    }
  return k;
}

std::vector<uint8_t> cell_pixels(const art_image_struct& sheet, const HSI_glass_cell& c)
{
  std::vector<uint8_t> out;
  for (int t = static_cast<int>(c.t1); t < static_cast<int>(c.t2); ++t)
    for (int s = static_cast<int>(c.s1); s < static_cast<int>(c.s2); ++s)
      out.insert(out.end(), ART_px(sheet, s, t), ART_px(sheet, s, t) + 3);
  return out;
}

// Every cell of every glass type inside its sheet (the BC and HM tables reach
// row 216), opaque, with a legend of at least a few bright pixels on a dark
// ground; cells of different legends differ and the needles stay clear of
// the cells' columns.
TEST(GlassHsiSheets, EveryLabelCellLiesInsideItsSheetAndCarriesItsLegend)
{
  for (int code : GLASS) {
    SCOPED_TRACE(code);
    const cg_ins_art a = CG_ins_art(code);
    const art_image_struct sheet = CG_ins_layer_image(a, 2);
    const std::vector<HSI_glass_cell> cells = HSI_glass_cells(code);
    ASSERT_FALSE(cells.empty());
    for (const HSI_glass_cell& c : cells) {
      SCOPED_TRACE(c.code);
      ASSERT_LE(c.s2, static_cast<float>(sheet.w));
      ASSERT_LE(c.t2, static_cast<float>(sheet.h)) << "the cell reads beyond the sheet's top row";
      const cell_ink k = ink_of(sheet, c);
      EXPECT_EQ(k.clear, 0) << "the cell's ground has holes";
      EXPECT_GE(k.legend, 6) << "no legend";
      EXPECT_GE(k.ground, (c.s2 - c.s1) * (c.t2 - c.t1) / 3) << "no ground round the legend";
    }
    // The VOR and localizer legends of the shown source are not the same picture.
    const auto cell_of = [&](int label) {
      for (const HSI_glass_cell& c : cells)
        if (c.code == label) return cell_pixels(sheet, c);
      return std::vector<uint8_t>{};
    };
    EXPECT_NE(cell_of(0), cell_of(1));
    EXPECT_NE(cell_of(7), cell_of(9));
    // The needles keep their places: the course pointer's frame is lit at its
    // pivot, the middle of the sheet's rows.
    const int fw = a.layer[1].fw;
    int lit = 0;
    for (int s = 0; s < fw; ++s) lit = std::max<int>(lit, ART_px(sheet, s, sheet.h / 2)[3]);
    EXPECT_GT(lit, 200) << "no course pointer at the frame's middle";
  }
  // The two multi-view sheets are the only ones higher than the needles.
  EXPECT_EQ(CG_ins_layer_image(CG_ins_art(119), 2).h, CG_GLASS_NEEDLE_H);
  EXPECT_EQ(CG_ins_layer_image(CG_ins_art(120), 2).h, 216);
  EXPECT_EQ(CG_ins_layer_image(CG_ins_art(121), 2).h, 216);
}

// The handler drawing into a real window from the generated needle sheet:
// each label cell's screen pixels are the sheet's texels of that cell.
class GlassHsiLabelDisplay : public ::testing::Test {
protected:
  static constexpr int W = 1024, H = 768, SLOT = 9;
  static constexpr float CX = 512.0f, CY = 384.0f;

  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(TEST_open_window(W, H));
    reset();
  }
  // Power on, a level aircraft heading north in still air, every radio
  // receiving nothing, both bearing selectors off.
  static void reset()
  {
    col_rgb[42][0] = col_rgb[42][1] = col_rgb[42][2] = 1.0f;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.current_alpha = 1.0f;
    stg.avionics = 1, stg.battery = 1, flt[0].ENGN_bat_volt[0] = 1.0f;
    for (int& on : stg.generator) on = 0;
    flt[0].psi_ind_mag[1] = 0.0f, flt[0].psi = 0.0f, flt[0].h_path = 0.0f, flt[0].V_msc = 0.0f;
    flt[0].AV_msc = 0.0f;
    stg.HSI_is_arc = 0;
    nav.HSIsel = 0, nav.hdg_hold_mag = 0.0f, nav.EFIS_1_sel = 1, nav.EFIS_2_sel = 1;
    for (int r = 0; r < NAV_RADIOS; ++r) {
      nav.power[r] = 1, nav.nav_type[r] = 0, nav.ntf[r] = 0, nav.has_dme[r] = 0;
      nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
      nav.OBS_mag[r] = 0.0f, nav.dme_dist_nm[r] = 0.0f, nav.dme_speed[r] = 0.0f, nav.rel_crs[r] = 0.0f;
    }
    for (int c : GLASS) cus_dat_1[c] = cus_dat_2[c] = cus_dat_3[c] = cus_dat_4[c] = 0.0f;
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    PLAT_release_window();
    PLAT_clear_messages();
    for (int layer = 1; layer <= 4; ++layer) ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = 0.0f;
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }
  static void upload(int tex, int w, int h, const std::vector<uint8_t>& rgba)
  {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int& t : o_tex) t = -1;
    ren.tex_dx_tot[tex] = ren.tex_dx_vis[tex] = static_cast<float>(w);
    ren.tex_dy_tot[tex] = ren.tex_dy_vis[tex] = static_cast<float>(h);
  }
  // The type's generated needle sheet as layer 2 and a clear overlay of its
  // views' size as layer 3 (the multi-view types clip to one view); the
  // card and the number strip left out.
  static art_image_struct load(int code)
  {
    const cg_ins_art a = CG_ins_art(code);
    art_image_struct sheet = CG_ins_layer_image(a, 2);
    upload(PANEL_LAYER_BASE[2] + SLOT, sheet.w, sheet.h, sheet.px);
    const int views = code == 120 || code == 121 ? 2 : 1;
    const int ow = a.layer[2].fw * views, oh = a.layer[2].fh;
    upload(PANEL_LAYER_BASE[3] + SLOT, ow, oh, std::vector<uint8_t>(static_cast<size_t>(ow) * oh * 4, 0));
    for (int layer : {1, 4}) ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = 0.0f;
    return sheet;
  }
  static shot_image draw(int code)
  {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ins_index = SLOT, ins_type = code, ins_size = 1.0f;
    mnw.win_x = CX, mnw.win_y = CY;
    PANEL_rec_start(1);
    update_HSI();
    glFinish();
    return SHOT_grab(W, H);
  }
  TempDir dir;
};

TEST_F(GlassHsiLabelDisplay, CellsShowTheirLegendsFromTheGeneratedSheet)
{
  struct situation {
    const char* what;
    int code, label;
    float x, y;  // the cell's point on the face
    void (*set)();
  };
  const situation cases[] = {
      {"BC, NAV 1 on a VOR", 120, 0, -55, -55, [] { nav.nav_type[0] = 3; }},
      {"BC, NAV 2 on a localizer", 120, 4, -55, -55, [] { nav.HSIsel = 1, nav.nav_type[1] = 5; }},
      {"BC, bearing 1 on ADF 1's NDB (row 162..188)", 120, 9, -60, 20,
       [] { nav.EFIS_1_sel = 0, nav.nav_type[2] = 2; }},
      {"BC, bearing 2 on NAV 2's VOR (rows up to 216)", 120, 10, -60, -20,
       [] { nav.EFIS_2_sel = 2, nav.nav_type[1] = 3; }},
      {"HM arc, TO a VOR (rows up to 216)", 121, HSI_GLASS_TO, -30, 30,
       [] { stg.HSI_is_arc = 1, nav.nav_type[0] = 3, nav.ntf[0] = 1; }},
      {"GA, the GPS shown", 119, 6, -65, 0, [] { nav.HSIsel = 2; }},
      {"bearing read-outs face, NAV 1 on a localizer", 583, 1, -65, 30, [] { nav.nav_type[0] = 4; }},
  };
  for (const situation& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    const art_image_struct sheet = load(c.code);
    c.set();
    const shot_image img = draw(c.code);
    const std::vector<HSI_glass_cell> cells = HSI_glass_cells(c.code);
    const auto it = std::find_if(cells.begin(), cells.end(), [&](const HSI_glass_cell& k) { return k.code == c.label; });
    ASSERT_NE(it, cells.end());
    ASSERT_LE(it->t2, static_cast<float>(sheet.h)) << "the cell reads beyond the sheet's top row";
    const int w = static_cast<int>(it->s2 - it->s1), h = static_cast<int>(it->t2 - it->t1);
    const int x1 = static_cast<int>(CX + c.x) - (w + 1) / 2, y1 = static_cast<int>(CY + c.y) - (h + 1) / 2;
    int off = 0, legend = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const uint8_t* want = ART_px(sheet, static_cast<int>(it->s1) + i, static_cast<int>(it->t1) + j);
        const uint8_t* got = img.px(x1 + i, y1 + j);
        bool same = true;
        for (int k = 0; k < 3; ++k) same = same && std::abs(want[k] - got[k]) <= 3;
        off += same ? 0 : 1;
        legend += std::max({got[0], got[1], got[2]}) > 160;
      }
    EXPECT_EQ(off, 0) << "screen pixels of the cell that are not the sheet's";
    EXPECT_GE(legend, 6) << "no legend on the screen";
    SHOT_write_png(std::string("glass_hsi_label_") + std::to_string(c.code) + "_" + std::to_string(c.label) + ".png",
                   img);
  }
}

// The BC face's generated card in its rose view: turned by the heading about
// the card's centre, so the picture at heading 90 is the one at heading 0
// turned a quarter left (north, at the top, goes to the left and east comes
// to the top), and not the same picture. Drawing the card turned by +H
// instead of -H fails it.
TEST_F(GlassHsiLabelDisplay, CardMarksTurnWithTheHeading)
{
  const cg_ins_art a = CG_ins_art(120);
  const art_image_struct card = CG_ins_layer_image(a, 1);
  load(120);
  upload(PANEL_LAYER_BASE[1] + SLOT, card.w, card.h, card.px);
  ren.tex_dx_vis[PANEL_LAYER_BASE[2] + SLOT] = 0.0f;  // no needles or labels over the card
  const shot_image north = draw(120);
  flt[0].psi_ind_mag[1] = 90.0f;
  const shot_image east = draw(120);
  SHOT_write_png("glass_hsi_card_heading_0.png", north);
  SHOT_write_png("glass_hsi_card_heading_90.png", east);

  // Pixel (i, j) at heading 0 lands on (CX + CY - 1 - j, CY - CX + i) at 90.
  int lit = 0, turned = 0, same_place = 0;
  for (int j = static_cast<int>(CY) - 60; j < static_cast<int>(CY) + 60; ++j)
    for (int i = static_cast<int>(CX) - 60; i < static_cast<int>(CX) + 60; ++i) {
      const float u = i + 0.5f - CX, v = j + 0.5f - CY;
      if (u * u + v * v < 40.0f * 40.0f) continue;
      const uint8_t* p = north.px(i, j);
      if (std::max({p[0], p[1], p[2]}) < 150) continue;  // marks and letters only
      ++lit;
      const int i2 = static_cast<int>(CX + CY) - 1 - j, j2 = static_cast<int>(CY - CX) + i;
      const uint8_t* q = east.px(i2, j2);
      turned += std::abs(p[0] - q[0]) < 40 && std::abs(p[1] - q[1]) < 40 && std::abs(p[2] - q[2]) < 40;
      const uint8_t* r = east.px(i, j);
      same_place += std::abs(p[0] - r[0]) < 40 && std::abs(p[1] - r[1]) < 40 && std::abs(p[2] - r[2]) < 40;
    }
  ASSERT_GT(lit, 200) << "no card marks drawn";
  EXPECT_GT(turned, lit * 9 / 10) << "the marks are not where a quarter turn left puts them";
  EXPECT_LT(same_place, lit * 8 / 10) << "the card did not turn";
}

// The display's quads gathered into runs (a few draws on the layers'
// textures, the two-view faces cut to their view on the quads' corners) give
// the picture the quads drawn one by one under the scissors gave, on the
// glass and classic HSIs, a VOR head, an RMI and a vertical speed
// indicator: every layer from the generated artwork, filtered linearly, every source
// receiving with both bearing pointers, labels, wind and read-outs, turned
// and at a size off the pixel grid. Bound: no pixel differs by more than 2
// in a channel, and at most 1 in 500 of the lit pixels differ at all: a
// turned quad cut to the view becomes a fan of other triangles, whose
// interpolated texture coordinates round a little differently, so a few
// linearly filtered pixels inside it come out a level or two off (the faces
// not cut are the same pixel for pixel but for a handful). Drawing the wind arrow after the read-outs, a run left undrawn or
// a quad's texture cell taken from the wrong layer fails it.
TEST_F(GlassHsiLabelDisplay, GatheredDrawsGiveThePictureOfTheDrawsOneByOne)
{
  struct face {
    const char* what;
    int code, arc;
    void (*handler)();
  };
  const auto hsi = [] { update_HSI(); };
  const face faces[] = {{"GA", 119, 0, hsi},
                        {"BC rose", 120, 0, hsi},
                        {"BC arc", 120, 1, hsi},
                        {"HM rose", 121, 0, hsi},
                        {"HM arc", 121, 1, hsi},
                        {"bearing read-outs", 583, 0, hsi},
                        {"classic HSI", 110, 0, hsi},
                        {"classic HSI with read-outs", 116, 0, hsi},
                        {"VOR head", 131, 0, [] { update_VOR(0); }},
                        {"RMI", 154, 0, [] { update_RMI_ADF(); }},
                        {"vertical speed", 123, 0, [] { update_VVI(); }}};
  for (const face& c : faces) {
    SCOPED_TRACE(c.what);
    reset();
    PROW_upload_art({c.code}, SLOT);
    stg.HSI_is_arc = c.arc;
    flt[0].psi_ind_mag[1] = 33.3f, flt[0].psi = 30.0f, flt[0].h_path = 40.0f, flt[0].V_msc = 60.0f;
    flt[0].AV_msc = 1.0f, atm.wind_dir_true = 250.0f, atm.wind_spd_msc = 12.0f;
    nav.hdg_hold_mag = 123.0f, nav.EFIS_1_sel = 0, nav.EFIS_2_sel = 2;
    flt[0].vvi_ind_fpm = 1200.0f, nav.vvi_hold_fpm = -700.0f, nav.CARD_mag[0] = 25.0f;
    PANEL_frame_step = 0;  // the RMI's needles stand still between the two pictures
    for (int r = 0; r < NAV_RADIOS; ++r) {
      nav.has_dme[r] = 1, nav.ntf[r] = 1 + r % 2;
      nav.nav_type[r] = r == 2 || r == 3 ? 2 : r == 1 ? 3 : 4;
      nav.dme_dist_nm[r] = 12.3f + r, nav.dme_speed[r] = 120.0f, nav.rel_crs[r] = 30.0f * r - 45.0f;
      nav.hdef_dots[r] = 0.6f, nav.vdef_dots[r] = -0.7f, nav.OBS_mag[r] = 40.0f * r + 7.0f;
    }
    cus_dat_1[c.code] = 0.0f, cus_dat_2[c.code] = -4.0f, cus_dat_3[c.code] = 0.0f, cus_dat_4[c.code] = -30.0f;
    cus_dat_5[c.code] = 52.0f, cus_dat_6[c.code] = 0.0f, cus_dat_7[c.code] = 12.0f, cus_dat_8[c.code] = 9.0f;
    const auto shot = [&](bool gathered) {
      PANEL_gather_allow(gathered);
      OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      ins_index = SLOT, ins_type = c.code, ins_size = 0.75f;
      mnw.win_x = CX + 0.3f, mnw.win_y = CY - 0.2f;
      PANEL_rec_start(1);
      c.handler();
      PANEL_rec_stop();
      PANEL_overlay_clip(0, 0.0f, 0.0f, 0.0f, 0.0f);
      glFinish();
      PANEL_gather_allow(true);
      return SHOT_grab(W, H);
    };
    const shot_image one_by_one = shot(false), gathered = shot(true);
    ASSERT_EQ(gathered.rgb.size(), one_by_one.rgb.size());
    const auto [lit, differ, worst] = PROW_compare(gathered, one_by_one, W, H);
    EXPECT_GT(lit, 500) << "the instrument drew next to nothing";
    EXPECT_LE(worst, 2) << differ << " pixels differ";
    EXPECT_LE(differ, lit / 500) << "largest difference " << worst;
    if (differ > lit / 500 || worst > 2)
      SHOT_write_png(std::string("glass_hsi_gathered_") + std::to_string(c.code) + "_" + std::to_string(c.arc) + ".png",
                     gathered);
  }
}

// A row of slots through the panel's slot loop: the slots whose instruments
// draw only what the gathering takes (glass and classic HSIs, a VOR head, an
// RMI, a vertical speed indicator), their layers on one texture sheet and
// overlapping their neighbours, go out as one quad run, self-lit and
// panel-lit quads alike (in colours of their own); an altimeter among them
// (a family whose pressure window and drums are drawn otherwise) ends the
// row before it draws and a new one opens after it, two runs. Each picture
// is the one the quads drawn one by one give, to the bound of the
// one-instrument check (no pixel more than 2 off in a channel, at most 1 in
// 500 of the lit pixels off at all). Keeping the row open across the
// altimeter (its window then lies under the VOR head before it), ending no
// row (the quads left undrawn) and a run giving all its quads one colour
// each fail it. Cut into runs of a few quads each, the row's picture is the
// same.
TEST_F(GlassHsiLabelDisplay, GatheredRowOfSlotsGivesThePictureOfTheSlotsOneByOne)
{
  struct row {
    const char* what;
    std::vector<int> codes;
    long runs;
  };
  const row rows[] = {{"gathering families only", {120, 110, 131, 154, 123, 583}, 1},
                      {"an altimeter in the middle", {120, 110, 131, 94, 154, 123, 583}, 2}};
  constexpr int FIRST = 20;
  float panel_lit[3];
  std::copy(col_rgb[0], col_rgb[0] + 3, panel_lit);
  const PROW_kept_slots kept;
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    reset();
    OGL_sheet_drop_all();
    const std::vector<int> texes = PROW_upload_art(r.codes, FIRST);
    ASSERT_EQ(OGL_sheet_make(texes.data(), static_cast<int>(texes.size())), static_cast<int>(texes.size()));
    OGL_sheet_cell first{}, cell{};
    ASSERT_TRUE(OGL_sheet_place(texes.front(), &first));
    for (int tex : texes) {
      ASSERT_TRUE(OGL_sheet_place(tex, &cell));
      ASSERT_EQ(cell.sheet, first.sheet) << "the row's layers are not on one sheet";
    }
    PROW_place(r.codes, FIRST, 4, 70.0f, 160.0f);
    stg.HSI_is_arc = 0;
    flt[0].psi_ind_mag[1] = 33.3f, flt[0].psi = 30.0f, flt[0].h_path = 40.0f, flt[0].V_msc = 60.0f;
    flt[0].vvi_ind_fpm = 1200.0f, nav.vvi_hold_fpm = -700.0f, nav.CARD_mag[0] = 25.0f;
    nav.hdg_hold_mag = 123.0f, nav.EFIS_1_sel = 0, nav.EFIS_2_sel = 2;
    for (int k = 0; k < NAV_RADIOS; ++k) {
      nav.has_dme[k] = 1, nav.ntf[k] = 1 + k % 2;
      nav.nav_type[k] = k == 2 || k == 3 ? 2 : k == 1 ? 3 : 4;
      nav.dme_dist_nm[k] = 12.3f + k, nav.dme_speed[k] = 120.0f, nav.rel_crs[k] = 30.0f * k - 45.0f;
      nav.hdef_dots[k] = 0.6f, nav.vdef_dots[k] = -0.7f, nav.OBS_mag[k] = 40.0f * k + 7.0f;
    }
    // Self-lit and panel-lit in colours of their own, so a quad given the
    // other's colour shows.
    col_rgb[42][0] = 1.0f, col_rgb[42][1] = 0.75f, col_rgb[42][2] = 0.5f;
    col_rgb[0][0] = 0.6f, col_rgb[0][1] = 0.9f, col_rgb[0][2] = 1.0f;
    msc.show_hotspots = 0;
    WORLD_render_of_frame = 1;  // a later render of the frame: the needles stand still between the pictures
    long runs = 0;
    const auto compare = [&](const shot_image& gathered, const shot_image& one_by_one) {
      ASSERT_EQ(gathered.rgb.size(), one_by_one.rgb.size());
      const auto [lit, differ, worst] = PROW_compare(gathered, one_by_one, W, H);
      EXPECT_GT(lit, 5000) << "the row drew next to nothing";
      EXPECT_LE(worst, 2) << differ << " pixels differ";
      EXPECT_LE(differ, lit / 500) << "largest difference " << worst;
    };
    const shot_image one_by_one = PROW_pass(false, 0, W, H, &runs);
    EXPECT_EQ(runs, 0);
    // Runs long enough for the whole row.
    const shot_image gathered = PROW_pass(true, 1 << 20, W, H, &runs);
    EXPECT_EQ(runs, r.runs) << "quad runs in the pass";
    compare(gathered, one_by_one);
    // Runs of 4 quads: a run of one texture goes on in draw after draw.
    const shot_image short_runs = PROW_pass(true, 16, W, H, &runs);
    EXPECT_GT(runs, 10 * r.runs) << "quad runs of 4 quads in the pass";
    compare(short_runs, one_by_one);
    SHOT_write_png(std::string("gathered_row_") + std::to_string(r.runs) + ".png", gathered);
    SHOT_write_png(std::string("one_by_one_row_") + std::to_string(r.runs) + ".png", one_by_one);
    for (int tex : texes) ren.tex_dx_vis[tex] = 0.0f;
  }
  OGL_sheet_drop_all();
  WORLD_render_of_frame = 0;
  std::copy(panel_lit, panel_lit + 3, col_rgb[0]);
}

}  // namespace
