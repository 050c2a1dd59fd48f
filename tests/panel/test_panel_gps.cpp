// The GPS receiver through its own entry, the key handler and the recorder:
// the kind cycle and the Control keys, the mode range, the power cut-off, the
// selector in index and letter mode (held rates on the frame's clock), the
// typed identifier found nearest on the pulse, and the text of the faces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "p_gps.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {

constexpr int SLOT = 2;
constexpr float WX = 300.0f, WY = 200.0f, SIZE = 2.0f;
constexpr float GLYPH_W = 4.0f;  // the font layer's visible width over its 53 columns

vec_apt_struct airport(const char* id, const std::string& name, float lat, float lon)
{
  vec_apt_struct a{};
  std::strncpy(a.apt_id, id, DB_ID_DIM - 1);
  a.apt_name = name;
  vec_rwy_struct r{};
  r.lat = lat, r.lon = lon;
  a.rwy.push_back(r);
  return a;
}

vec_nav_struct navaid(int type, const char* id, const std::string& name, float lat, float lon)
{
  vec_nav_struct n{};
  n.type = type, n.lat = lat, n.lon = lon;
  std::strncpy(n.nav_id, id, DB_ID_DIM - 1);
  n.nav_name = name;
  return n;
}

vec_fix_struct fix(const char* id, float lat, float lon)
{
  vec_fix_struct f{};
  f.lat = lat, f.lon = lon;
  std::snprintf(f.fix_name, sizeof f.fix_name, "%s", id);
  return f;
}

struct placed_text {
  float x, y;  // instrument units from the slot origin
  std::string s;
};

class PanelGps : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    kept_apt = vec_apt, kept_nav = vec_nav, kept_fix = vec_fix;
    MACIBM_set_units();
    set_engines({0});
    ins_index = SLOT, ins_size = SIZE, ins_type = 232;
    mnw.win_x = WX, mnw.win_y = WY;
    set_layer_sizes(SLOT, GLYPH_W * TXT_DIM, 20.0f, 256.0f, 32.0f);
    battery_power(true);
    flt[0].fail_stat[44] = 0;
    stg.avionics = 1;
    nav.power[4] = 1;
    msc.show_hotspots = 0;
    mnw.puff1 = 0, mnw.prd_FM = 0.025f;
    mouse_away();
    PANEL_frame_step = 1;
    GPS_scroll_mode = 0;

    vec_apt = {airport("KAAA", "FIRST FIELD", 34.0f, -117.0f), airport("KSB", "SAN BERNARDINO INTERNATIONAL", 34.1f, -117.2f),
               airport("KCCC", "THIRD FIELD", 34.2f, -117.4f)};
    vec_nav = {navaid(2, "NA", "NDB ONE", 34.0f, -117.0f), navaid(3, "VA", "VOR ONE", 34.0f, -117.1f),
               navaid(2, "NB", "NDB TWO", 34.0f, -117.2f), navaid(3, "VB", "VOR TWO", 34.0f, -117.3f),
               navaid(2, "NC", "NDB THREE", 34.0f, -117.4f), navaid(3, "VC", "VOR THREE", 34.0f, -117.5f)};
    vec_fix = {fix("ALPHA", 34.0f, -117.0f), fix("BRAVO", 34.5f, -117.0f)};
    nav.gps_type = 1;
    nav.gps_apt_index = 1, nav.gps_vor_index = 3, nav.gps_ndb_index = 4, nav.gps_fix_index = 0;
    nav.gps_use_index = 1;
    std::memset(nav.nav_id[4], 0, STR_DIM);
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    mouse_away();
    GPS_scroll_mode = 0;
    vec_apt = kept_apt, vec_nav = kept_nav, vec_fix = kept_fix;
    ins_index = 0, ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static std::string id() { return nav.nav_id[4]; }
  // A frame with the receiver alone at the fixture's slot: the cockpit step,
  // then the receiver drawn.
  static void draw(int type = 232)
  {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == SLOT ? type : -1;
    PANEL_cockpit_step();
    PANEL_rec_start(0);
    ins_index = SLOT, ins_type = type;
    update_GPS(0);
  }
  static void click(float x, float y)
  {
    mnw.mx = WX + x * SIZE, mnw.my = WY + y * SIZE;
    mnw.mouse_clicked = mnw.now_dragging = 1;
    draw();
    mouse_away();
  }
  // The recorded text runs, each at its first glyph.
  static std::vector<placed_text> texts()
  {
    std::vector<placed_text> out;
    float next_x = -1e9f, at_y = -1e9f;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::text_cell)) {
      char c = '?';
      for (int k = 32; k < 127; ++k)
        if (TEXT_column(static_cast<char>(k)) == d.frame && !(k >= 'a' && k <= 'z')) {
          c = static_cast<char>(k);
          break;
        }
      if (d.y == at_y && d.x == next_x) out.back().s += c;
      else out.push_back({(d.x - WX) / SIZE, (d.y - WY) / SIZE, std::string(1, c)});
      next_x = d.x + d.w, at_y = d.y;
    }
    return out;
  }
  static std::string text_at(float x, float y)
  {
    for (const placed_text& t : texts())
      if (t.x == x && t.y == y) return t.s;
    return "(none)";
  }

  std::vector<vec_apt_struct> kept_apt;
  std::vector<vec_nav_struct> kept_nav;
  std::vector<vec_fix_struct> kept_fix;
};

TEST_F(PanelGps, KindInputsCycleAndKeysChooseRememberedRecords)
{
  struct step {
    int input, kind_after;
  };
  // Input 3 runs airport, fix, NDB, VOR, airport; input -3 the other way.
  const std::vector<step> forward = {{3, 11}, {3, 2}, {3, 3}, {3, 1}};
  const std::vector<step> backward = {{-3, 3}, {-3, 2}, {-3, 11}, {-3, 1}};
  for (const auto& seq : {forward, backward}) {
    nav.gps_type = 1;
    for (const step& s : seq) {
      update_GPS(s.input);
      EXPECT_EQ(nav.gps_type, s.kind_after) << "input " << s.input;
    }
  }
  nav.gps_type = 13, nav.gps_use_index = 0;
  update_GPS(3);
  update_GPS(-3);
  EXPECT_EQ(nav.gps_type, 13);

  // The Control keys through the key handler: the kind, its remembered index
  // and that record's identifier.
  struct key_case {
    char key;
    int kind, index;
    const char* id;
  };
  const key_case keys[] = {{'p', 1, 1, "KSB"}, {'a', 3, 3, "VB"}, {'s', 2, 4, "NC"}, {'g', 11, 0, "ALPHA"}};
  for (const key_case& k : keys) {
    APPLICATION_handlekey(KEY_KIND_CONTROL, k.key);
    EXPECT_EQ(nav.gps_type, k.kind) << k.key;
    EXPECT_EQ(nav.gps_use_index, k.index) << k.key;
    EXPECT_EQ(id(), k.id) << k.key;
  }
}

TEST_F(PanelGps, ModeWrapsInTheKindsRangeAndPowerGatesEveryInput)
{
  struct mode_case {
    int kind, from, input, to;
  };
  const mode_case cases[] = {{11, 5, 2, 1}, {11, 1, -2, 5}, {1, 4, 2, 0}, {1, 0, -2, 4}, {3, 2, 2, 3}};
  for (const mode_case& c : cases) {
    nav.gps_type = c.kind, GPS_scroll_mode = c.from;
    update_GPS(c.input);
    EXPECT_EQ(GPS_scroll_mode, c.to) << c.kind << " from " << c.from;
  }
  // Choosing a kind leaves the mode where it was.
  nav.gps_type = 11, GPS_scroll_mode = 5;
  update_GPS(10);
  EXPECT_EQ(GPS_scroll_mode, 5);

  GPS_scroll_mode = 0;
  for (int input : {10, 11, 12, 13, 3, -3, 2, -2, 1, -1}) {
    nav.gps_type = 1, nav.gps_use_index = 1, nav.gps_apt_index = 0;
    flt[0].ENGN_bat_volt[0] = 0.1f;
    update_GPS(input);
    EXPECT_TRUE(nav.gps_type == 1 && nav.gps_use_index == 1 && GPS_scroll_mode == 0) << "unpowered " << input;
    flt[0].ENGN_bat_volt[0] = 0.11f;
    update_GPS(input);
    EXPECT_TRUE(nav.gps_type != 1 || nav.gps_use_index != 1 || GPS_scroll_mode != 0) << "powered " << input;
    GPS_scroll_mode = 0;
  }
  flt[0].ENGN_bat_volt[0] = 0.1f;
  draw();
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(PanelGps, IndexModeStepsWrapThroughTheRecordsOfTheKind)
{
  nav.gps_type = 1, nav.gps_use_index = 0;
  update_GPS(1);  // back
  EXPECT_EQ(nav.gps_use_index, 2);
  update_GPS(-1);  // forward
  EXPECT_EQ(nav.gps_use_index, 0);

  // VORs stand at 1, 3 and 5 among the NDBs: the selector visits them in turn.
  nav.gps_type = 3, nav.gps_use_index = 1;
  std::vector<int> seen;
  for (int k = 0; k < 4; ++k) {
    update_GPS(-1);
    seen.push_back(nav.gps_use_index);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 5, 1, 3}));
  update_GPS(1);
  update_GPS(1);
  EXPECT_EQ(nav.gps_use_index, 5);
  draw();
  EXPECT_EQ(id(), "VC");
  EXPECT_EQ(nav.gps_vor_index, 5);

  // A plan position is left alone by the selector and keeps its identifier.
  nav.gps_type = 13, nav.gps_use_index = 0;
  std::strcpy(nav.nav_id[4], "+47.50 -122.30");
  update_GPS(-1);
  draw();
  EXPECT_EQ(nav.gps_use_index, 0);
  EXPECT_EQ(id(), "+47.50 -122.30");
  EXPECT_EQ(text_at(-7 - 65, -4 + 18), "(none)");  // no name
}

TEST_F(PanelGps, LetterModeStepsOneCharacterOfTheIdentifier)
{
  nav.gps_type = 1;
  std::strcpy(nav.nav_id[4], "KZB");
  GPS_scroll_mode = 2;
  update_GPS(-1);
  EXPECT_EQ(id(), "K B");
  update_GPS(1);
  EXPECT_EQ(id(), "KZB");
  std::strcpy(nav.nav_id[4], "KaB");  // outside the codes: steps as '0'
  update_GPS(-1);
  EXPECT_EQ(id(), "K1B");

  // A longer identifier before does not come back past the end mark.
  GPS_scroll_mode = 0;
  update_GPS(13);
  EXPECT_EQ(id(), "ALPHA");
  update_GPS(10);
  EXPECT_EQ(id(), "KSB");
  GPS_scroll_mode = 4;
  update_GPS(-1);
  EXPECT_EQ(id(), "KSB1");
}

TEST_F(PanelGps, HeldSelectorStepsAtThePressThenFivePerFrameAt40Hz)
{
  std::vector<vec_apt_struct> many(1000, airport("XXXX", "X", 1.0f, 1.0f));
  vec_apt = many;
  nav.gps_type = 1, nav.gps_use_index = 100;
  mnw.prd_FM = 0.025f;
  // The lower selector of the GA face held from t = 0 (above the airport
  // button's square, which overlaps it), frames at 40 Hz on the frame's own
  // clock.
  std::vector<int> steps;
  for (int f = 0; f < 14; ++f) {
    mnw.real_time = f == 0 ? 0.0f : 0.025f * f + 0.001f;
    mnw.mx = WX + 63 * SIZE, mnw.my = WY + 24 * SIZE;
    mnw.mouse_clicked = f == 0, mnw.mouse_lifted = 0;
    MACIBM_mouse_state();
    const int before = nav.gps_use_index;
    draw();
    steps.push_back(nav.gps_use_index - before);
  }
  mnw.mouse_lifted = 1;
  MACIBM_mouse_state();
  mnw.mouse_lifted = 0;
  const std::vector<int> expect = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5};  // 0.251 s on
  EXPECT_EQ(steps, expect);
}

TEST_F(PanelGps, TypedIdentifierFindsTheNearerRecordOnThePulse)
{
  vec_nav.push_back(navaid(3, "VB", "FAR VOR TWO", 50.0f, 10.0f));
  flt[0].dob_lat = 50.1, flt[0].dob_lon = 10.1;
  nav.gps_type = 3, nav.gps_use_index = 1;
  GPS_scroll_mode = 1;
  std::strcpy(nav.nav_id[4], "VB");
  draw();
  EXPECT_EQ(nav.gps_use_index, 1) << "no lookup before the pulse";
  mnw.puff1 = 1;
  PANEL_rec_start(0);
  ins_type = 232;
  update_GPS(0);
  EXPECT_EQ(nav.gps_use_index, 1) << "the drawing looks nothing up";
  draw();
  mnw.puff1 = 0;
  EXPECT_EQ(nav.gps_use_index, 6);
  EXPECT_EQ(nav.gps_vor_index, 6);
  EXPECT_EQ(id(), "VB");
}

TEST_F(PanelGps, FacesShowTheDestinationsValues)
{
  // The GA face sets its lines in a grid of its font's cells (4 by 10 here)
  // from the screen's upper left corner.
  const float gx = -134, gy = 46, gh = 10;
  const auto line = [&](int n) { return gy - (n + 1) * gh; };
  nav.gps_type = 1, nav.gps_use_index = 1;
  nav.act_crs_mag[4] = 360.0f;
  nav.dme_dist_nm[4] = 12345.6f;
  nav.hdef_dots[4] = 2.5f;
  flt[0].V_msc = 0.0f;
  draw();
  EXPECT_EQ(text_at(gx, line(0)), "SAN BERNARDINO INTE");
  EXPECT_EQ(text_at(gx, line(1)), "KSB");
  EXPECT_EQ(text_at(gx + 9 * GLYPH_W, line(1)), "360");
  EXPECT_EQ(text_at(gx + 13 * GLYPH_W, line(1)), "MAG");
  EXPECT_EQ(text_at(gx, line(2)), "9999.0");
  EXPECT_EQ(text_at(gx + 7 * GLYPH_W, line(2)), "NM");
  EXPECT_EQ(text_at(gx + 11 * GLYPH_W, line(2)), "999");
  EXPECT_EQ(text_at(gx, line(3)), "0000");
  // 2.5 dots right of the centre column, 0.6 of a column a dot.
  EXPECT_EQ(text_at(gx + (8 + 1.5f) * GLYPH_W, line(4)), "O");
  EXPECT_EQ(REC_overlays(1, 1).size(), 1u);
  EXPECT_EQ(REC_overlays(1, 0).size(), 3u);

  nav.act_crs_mag[4] = -90.0f;
  nav.dme_dist_nm[4] = 7.25f;
  flt[0].V_msc = 0.5f;  // under a knot
  draw();
  EXPECT_EQ(text_at(gx + 9 * GLYPH_W, line(1)), "270");
  EXPECT_EQ(text_at(gx, line(2)), "0007.2");
  EXPECT_EQ(text_at(gx + 11 * GLYPH_W, line(2)), "435");

  // The BC face keeps its lines about its text origin.
  draw(233);
  EXPECT_EQ(text_at(17 - 65, -6 + 18), "SAN BERNARDINO INTE");
  EXPECT_EQ(text_at(17 - 40, -6 + 9), "270");
  EXPECT_EQ(text_at(17, -6 + 9), "0007.2");

  // The HM face: one four-frame light, no deviation scale.
  nav.gps_type = 3, nav.gps_use_index = 3;
  draw(234);
  EXPECT_EQ(REC_overlays(1, 1).size(), 1u);
  for (const placed_text& t : texts()) EXPECT_NE(t.y, -4 - 9) << t.s;
  EXPECT_EQ(text_at(10 - 65, -4 + 18), "VOR TWO");
}

// With the GA artwork's font (cells 9 by 14 units on a face 300 by 120, its
// screen 10 in from the edge) and every field at its widest, each text run
// stands on the screen left of the keys' column, and no two runs touch: a
// glyph's width at least between runs on a line, the lines a cell apart.
TEST_F(PanelGps, GaScreenLinesStandApartOnTheScreenLeftOfTheKeys)
{
  constexpr float cell_w = 9, cell_h = 14;
  set_layer_sizes(SLOT, cell_w * TXT_DIM, 2 * cell_h, 512.0f, 32.0f);
  vec_apt[1].apt_name = "WWWWWWWWWWWWWWWWWWWWWWWW";
  std::strcpy(vec_apt[1].apt_id, "WWWWW");
  nav.act_crs_mag[4] = 359.0f;
  nav.dme_dist_nm[4] = 9999.0f;
  nav.hdef_dots[4] = 9.0f;
  flt[0].V_msc = 10000.0f;
  for (int mode : {0, 3}) {
    GPS_scroll_mode = mode;
    draw();
    struct box {
      float x0, y0, x1, y1;
      std::string s;
    };
    std::vector<box> runs;
    for (const placed_text& t : texts())
      runs.push_back({t.x, t.y, t.x + cell_w * static_cast<float>(t.s.size()), t.y + cell_h, t.s});
    ASSERT_GE(runs.size(), 12u);
    const float keys_left = 53 - 6;  // the mode key's box, the leftmost of the column
    for (const box& b : runs) {
      EXPECT_GE(b.x0, -140.0f) << b.s;
      EXPECT_LE(b.x1, keys_left) << b.s;
      EXPECT_GE(b.y0, -50.0f) << b.s;
      EXPECT_LE(b.y1, 50.0f) << b.s;
    }
    for (size_t i = 0; i < runs.size(); ++i)
      for (size_t j = i + 1; j < runs.size(); ++j) {
        const box &a = runs[i], &b = runs[j];
        // The edit mark underlines a letter, and the deviation scale's mark
        // moves between its marks: each may share a cell.
        const auto marker = [](const std::string& s) { return s == "_" || s == "|" || s == "O"; };
        if (marker(a.s) || marker(b.s)) continue;
        const bool same_line = a.y0 == b.y0;
        const bool apart = same_line ? (a.x1 + cell_w <= b.x0 + 0.01f || b.x1 + cell_w <= a.x0 + 0.01f)
                                     : (std::fabs(a.y0 - b.y0) >= cell_h - 0.01f);
        EXPECT_TRUE(apart) << "\"" << a.s << "\" and \"" << b.s << "\" in mode " << mode;
      }
  }
}

}  // namespace
