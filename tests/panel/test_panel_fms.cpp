// The flight-management computer through clicks on its keys and the
// recorder, on both sizes: typed identifiers and positions becoming the GPS
// destination, the cursor kept inside its field, the name line, the page's
// numbers, and a plan saved and loaded through the load and save keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_gps.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {

constexpr int SLOT = 4;
constexpr float WX = 400.0f, WY = 300.0f, SIZE = 2.0f;
constexpr float GLYPH_W = 4.0f;

struct layout {
  int type;
  float txt_y_os, sel_y_os, y_top, y_bot, but_dx, but_dy, bus_osx, bus_osy;
};
constexpr layout BIG{374, 0, -2, 12, -6, 17, 15, -5, 0};
constexpr layout SMALL{390, -19, -15, 2, -10, 17, 10, -4, 1};
constexpr float FUNC_X[5] = {-56, -33, -10, 13, 36};
constexpr const char* PAD[5] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "LSUVWXYZ"};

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

std::string plan_file;  // where the dialog answered by the test points

void answer_dialog(int open_save) { save_load_fms_file(open_save, plan_file); }

class PanelFms : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    kept_apt = vec_apt, kept_nav = vec_nav;
    MACIBM_set_units();
    set_engines({0});
    ins_index = SLOT, ins_size = SIZE;
    mnw.win_x = WX, mnw.win_y = WY;
    set_layer_sizes(SLOT, GLYPH_W * TXT_DIM, 20.0f, 256.0f, 32.0f);
    battery_power(true);
    flt[0].fail_stat[44] = 0;
    stg.avionics = 1;
    msc.show_hotspots = 0;
    mnw.puff1 = 0;
    mouse_away();
    PANEL_frame_step = 1;
    FMS_reset_state();
    flt[0].dob_lat = 34.0, flt[0].dob_lon = -117.0;
    vec_apt = {airport("KAAA", "FIRST FIELD", 33.0f, -116.0f), airport("KSBD", "SAN BERNARDINO", 34.1f, -117.2f),
               airport("KSB", "SHORT ONE", 35.0f, -118.0f)};
    vec_nav = {navaid(2, "NA", "NDB ONE", 34.0f, -117.0f), navaid(3, "VB", "VOR TWO", 34.2f, -117.3f)};
    nav = nav_struct{};
    kept_file_op = FMS_plan_file;
    FMS_plan_file = answer_dialog;
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    FMS_plan_file = kept_file_op;
    FMS_reset_state();
    mouse_away();
    vec_apt = kept_apt, vec_nav = kept_nav;
    ins_index = 0;
    PanelTest::TearDown();
  }

  void draw()
  {
    PANEL_rec_start(0);
    ins_type = L.type;
    update_FMS();
  }
  void click(float x, float y)
  {
    mnw.mx = WX + x * SIZE, mnw.my = WY + y * SIZE;
    mnw.mouse_clicked = mnw.now_dragging = 1;
    draw();
    mouse_away();
  }
  void top(int k) { click(FUNC_X[k], L.y_top); }
  void kind(int k) { click(FUNC_X[k], L.y_bot); }
  void sign() { click(7 * L.but_dx - 55 + L.bus_osx, L.but_dy - 22 + L.bus_osy); }
  void line(int row) { click(76, L.sel_y_os + 61 - 10 * row); }
  // Keypad keys by their caps: '<' back, '>' end, 'L' and 'S' of the last
  // row's first two columns load and save.
  void pad(char c, int row_hint = -1)
  {
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 8; ++i)
        if (PAD[j][i] == c && (row_hint < 0 || row_hint == j)) {
          click(i * L.but_dx - 55 + L.bus_osx, -26 - j * L.but_dy + L.bus_osy);
          return;
        }
    ADD_FAILURE() << "no key " << c;
  }
  void type(const std::string& s)
  {
    for (char c : s) pad(c, c >= 'P' && c <= 'T' ? 3 : (c == 'L' ? 2 : (c == 'S' ? 3 : -1)));
  }
  void load() { pad('L', 4); }
  void save() { pad('S', 4); }

  // The page's texts by column (glyphs from x -60) and height over y0.
  std::string text_at(float col, float y)
  {
    const float x = -60 + col * GLYPH_W, yy = L.txt_y_os + y;
    std::string s;
    float next_x = -1e9f;
    bool in_run = false;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::text_cell)) {
      const float dx = (d.x - WX) / SIZE, dy = (d.y - WY) / SIZE;
      if (dy != yy) {
        in_run = false;
        continue;
      }
      if (!in_run && dx == x) in_run = true, s.clear();
      else if (in_run && d.x != next_x) break;
      if (!in_run) continue;
      char c = '?';
      for (int k = 32; k < 127; ++k)
        if (TEXT_column(static_cast<char>(k)) == d.frame && !(k >= 'a' && k <= 'z')) {
          c = static_cast<char>(k);
          break;
        }
      s += c;
      next_x = d.x + d.w;
    }
    return in_run || !s.empty() ? s : "(none)";
  }

  layout L = BIG;
  std::vector<vec_apt_struct> kept_apt;
  std::vector<vec_nav_struct> kept_nav;
  void (*kept_file_op)(int) = nullptr;
};

TEST_F(PanelFms, TypedAirportBecomesTheGpsDestination)
{
  for (const layout& l : {BIG, SMALL}) {
    L = l;
    top(0);  // clear plan
    kind(0);  // airport
    type("KSBD");
    EXPECT_STREQ(nav.fms_idstr[0], "KSBD") << L.type;
    EXPECT_STREQ(nav.nav_id[4], "KSBD") << L.type;
    EXPECT_EQ(nav.gps_type, 1) << L.type;
    EXPECT_EQ(nav.gps_use_index, 1) << L.type;
    EXPECT_FLOAT_EQ(nav.fms_lat[0], 34.1f) << L.type;
    EXPECT_FLOAT_EQ(nav.fms_lon[0], -117.2f) << L.type;
  }
}

TEST_F(PanelFms, PositionTextIsPutInFormAndRead)
{
  for (const layout& l : {BIG, SMALL}) {
    L = l;
    top(0);
    kind(4);  // L/L
    // The cursor skips the fixed '.', blank and '.'; the sign key makes the
    // longitude west.
    type("04750");
    sign();
    type("12230");
    EXPECT_STREQ(nav.fms_idstr[0], "+47.50 -122.30") << L.type;
    EXPECT_FLOAT_EQ(nav.fms_lat[0], 47.5f) << L.type;
    EXPECT_FLOAT_EQ(nav.fms_lon[0], -122.3f) << L.type;
    EXPECT_EQ(nav.gps_type, 13);
    EXPECT_EQ(FMS_entry_chr, 0);

    // A letter in a digit place reads as 0.
    line(0);
    type("0A");
    EXPECT_STREQ(nav.fms_idstr[0], "+07.50 -122.30") << L.type;
    EXPECT_FLOAT_EQ(nav.fms_lat[0], 7.5f) << L.type;
  }
}

TEST_F(PanelFms, ClearedIdentifierResolvesOnlyAtItsEndMark)
{
  top(0);
  kind(0);
  type("KAAA");
  ASSERT_FLOAT_EQ(nav.fms_lat[0], 33.0f);
  top(3);  // clear entry: kind 0, five blanks, the position kept
  EXPECT_EQ(nav.fms_type[0], 0);
  EXPECT_STREQ(nav.fms_idstr[0], "     ");
  kind(0);
  type("KSB");
  EXPECT_STREQ(nav.fms_idstr[0], "KSB  ");
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 33.0f) << "not found with blanks behind it";
  pad('>');
  EXPECT_STREQ(nav.fms_idstr[0], "KSB");
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 35.0f);
  EXPECT_STREQ(nav.nav_id[4], "KSB");
}

TEST_F(PanelFms, KeypadBringsTheCursorBackIntoItsFieldBeforeWriting)
{
  for (int d : {5, 99}) {
    top(0);
    nav.fms_disp_index = d;
    kind(0);
    line(2);  // the altitude field
    for (int k = 0; k < 10; ++k) sign();
    ASSERT_EQ(FMS_entry_chr, 13);
    const nav_struct before = nav;
    pad('5');
    EXPECT_EQ(nav.fms_altstr[d][4], '5') << d;
    for (int e = 0; e < FMS_ENTRIES; ++e) {
      if (e == d) continue;
      EXPECT_EQ(std::memcmp(nav.fms_altstr[e], before.fms_altstr[e], FMS_ALT_DIM), 0) << d << " " << e;
    }
    EXPECT_EQ(std::memcmp(nav.fms_lat, before.fms_lat, sizeof nav.fms_lat), 0) << d;
    EXPECT_EQ(FMS_entry_chr, 0);  // 4 + 1 wraps in the five-digit field
  }
}

TEST_F(PanelFms, NameLineWithAnEmptyDatabaseIsBlank)
{
  nav.fms_type[0] = 3, nav.fms_index[0] = 7;
  std::strcpy(nav.fms_idstr[0], "VB");
  vec_nav.clear();
  draw();
  EXPECT_EQ(text_at(0, 45), "(none)");
  EXPECT_EQ(nav.fms_index[0], 7);

  // With records the name shown is the held index's, cut; the drawing leaves
  // the index and the cockpit step holds it inside the database.
  vec_nav = {navaid(3, "VB", "A VERY LONG NAVAID NAME INDEED", 1, 1)};
  draw();
  EXPECT_EQ(text_at(0, 45), "A VERY LONG NAVAID ");
  EXPECT_EQ(nav.fms_index[0], 7);
  FMS_index_step();
  EXPECT_EQ(nav.fms_index[0], 0);
}

TEST_F(PanelFms, PageShowsEntryNumberDistanceAndTime)
{
  for (const layout& l : {BIG, SMALL}) {
    L = l;
    nav.fms_type[0] = 1;
    std::strcpy(nav.fms_idstr[0], "KSBD");
    std::strcpy(nav.fms_altstr[0], "5000");
    nav.fms_index[0] = 1;
    FMS_dis_to_go_nm = 7.25f, FMS_ete_hrs = 1, FMS_ete_min = 5;
    draw();
    EXPECT_EQ(text_at(0, 65), "PLAN SEGMENT") << L.type;
    EXPECT_EQ(text_at(13, 65), "01");
    EXPECT_EQ(text_at(0, 55), "APT");
    EXPECT_EQ(text_at(4, 55), "KSBD");
    EXPECT_EQ(text_at(0, 45), "SAN BERNARDINO");
    EXPECT_EQ(text_at(7, 35), "5000");
    EXPECT_EQ(text_at(4, 25), "00007.2");
    EXPECT_EQ(text_at(19, 25), "01:05");
    EXPECT_EQ(text_at(4, 53), "_");

    nav.fms_disp_index = 99;  // the hundredth entry, empty: the title only
    draw();
    EXPECT_EQ(text_at(13, 65), "00");
    EXPECT_EQ(text_at(0, 55), "(none)");
    nav.fms_disp_index = 0;
  }
}

TEST_F(PanelFms, PlanSavedAndLoadedThroughTheKeys)
{
  TempDir dir;
  plan_file = dir.folder() + "trip.fms";
  top(0);
  kind(0);
  type("KSBD");
  line(2);
  type("5000");
  top(2);  // next entry
  kind(4);
  type("04750");
  sign();
  type("12230");
  top(2);
  kind(1);  // VOR
  type("VB");
  save();
  const nav_struct saved = nav;  // as the save rewrote it in memory
  EXPECT_STREQ(saved.fms_idstr[1], "+47.50_-122.30");
  EXPECT_STREQ(saved.fms_altstr[1], "0");
  EXPECT_STREQ(saved.fms_idstr[3], "----");

  top(0);
  nav.fms_disp_index = 2, nav.fms_next_index = 2;
  load();
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.fms_disp_index, 0);
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(nav.fms_type[e], saved.fms_type[e]) << e;
    EXPECT_STREQ(nav.fms_idstr[e], saved.fms_idstr[e]) << e;
    EXPECT_STREQ(nav.fms_altstr[e], saved.fms_altstr[e]) << e;
    EXPECT_FLOAT_EQ(nav.fms_lat[e], saved.fms_lat[e]) << e;
    EXPECT_FLOAT_EQ(nav.fms_lon[e], saved.fms_lon[e]) << e;
  }
  EXPECT_EQ(nav.fms_index[2], 1);
  EXPECT_STREQ(nav.nav_id[4], "KSBD");
  EXPECT_EQ(nav.gps_type, 1);

  // A file that cannot be opened leaves the plan as it was.
  plan_file = dir.folder() + "missing.fms";
  const nav_struct kept = nav;
  alerts.clear();
  load();
  EXPECT_EQ(alerts.last_first_line(), "I could not deal with this flight plan file!");
  EXPECT_EQ(std::memcmp(nav.fms_idstr, kept.fms_idstr, sizeof nav.fms_idstr), 0);
  EXPECT_EQ(std::memcmp(nav.fms_lat, kept.fms_lat, sizeof nav.fms_lat), 0);
}

}  // namespace
