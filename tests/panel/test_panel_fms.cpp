// The flight-management computer through clicks on its keys and the
// recorder, on both sizes: typed identifiers and positions becoming the GPS
// destination, the cursor kept inside its field, the name line, the page's
// numbers, a plan saved and loaded through the load and save keys, and a
// plan of each kind of entry saved, loaded and flown through its end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV_coords.h"
#include "integ_wrl_local.h"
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

vec_fix_struct fix(const char* id, float lat, float lon)
{
  vec_fix_struct f{};
  f.lat = lat, f.lon = lon;
  std::strncpy(f.fix_name, id, DB_FIX_DIM - 1);
  return f;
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

// A one-entry plan of each kind, its entry 15 nm north of the aircraft at the
// place of one record, with a record of the same identifier and kind closer
// to the aircraft: saved and loaded through the keys, the entry keeps its
// place and record and becomes the GPS destination; flown north through it
// and 10 nm on, the GPS holds the last leg instead of turning for 0 N 0 E.
TEST_F(PanelFms, PlanOfEachKindSavedLoadedAndFlownThroughItsEnd)
{
  TempDir dir;
  plan_file = dir.folder() + "one.fms";
  const std::vector<vec_fix_struct> kept_fix = vec_fix;
  const env_struct kept_env = env;
  const float kept_rad = con.planet_rad;
  con.planet_rad = 6378145.0f;
  env.planet = 0, env.lat_sou = 33.0f, env.lon_wes = -118.0f, env.mag_var = 0.0f;
  mnw.first_miss_cycle = 0;
  constexpr float FAR_LAT = 34.25f, LON = -117.0f, NEAR_LAT = 33.9f, NEAR_LON = -117.1f;
  vec_apt.push_back(airport("KDUP", "FAR FIELD", FAR_LAT, LON));   // 3
  vec_apt.push_back(airport("KDUP", "NEAR FIELD", NEAR_LAT, NEAR_LON));
  vec_nav.push_back(navaid(2, "ND", "FAR NDB", FAR_LAT, LON));    // 2
  vec_nav.push_back(navaid(2, "ND", "NEAR NDB", NEAR_LAT, NEAR_LON));
  vec_nav.push_back(navaid(3, "VD", "FAR VOR", FAR_LAT, LON));    // 4
  vec_nav.push_back(navaid(3, "VD", "NEAR VOR", NEAR_LAT, NEAR_LON));
  vec_fix = {fix("NEARX", NEAR_LAT, NEAR_LON), fix("FARXX", FAR_LAT, LON), fix("FARXX", NEAR_LAT, NEAR_LON)};
  struct row {
    const char* what;
    int kind;
    const char* id;  // as typed; an empty one is saved as "----"
    int record;      // the far record's index in its database
  } rows[] = {
      {"airport", 1, "KDUP", 3},       {"NDB", 2, "ND", 2}, {"VOR", 3, "VD", 4}, {"fix", 11, "FARXX", 1},
      {"position text", 13, "+34.25 -117.00", 0}, {"position, no text", 13, "", 0},
  };
  const auto here = [](double lat) {
    flt[0].dob_lat = lat, flt[0].dob_lon = LON;
    xdob_xyz_with_latlonel(&flt[0].dob_x, &flt[0].dob_y, &flt[0].dob_z, lat, LON, 1000.0);
    flt[0].dob_ele = 1000.0;
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    nav = nav_struct{};
    FMS_reset_state();
    WRL_restart_gps();
    here(34.0);
    flt[0].psi = 0.0f, flt[0].V_msc = 100.0f;
    nav.fms_type[0] = c.kind;
    std::strcpy(nav.fms_idstr[0], c.id);
    nav.fms_lat[0] = FAR_LAT, nav.fms_lon[0] = LON;
    nav.fms_index[0] = c.record;
    save();
    top(0);  // the plan cleared
    ASSERT_EQ(nav.fms_type[0], 0);
    load();
    EXPECT_EQ(nav.fms_type[0], c.kind);
    EXPECT_FLOAT_EQ(nav.fms_lat[0], FAR_LAT);
    EXPECT_FLOAT_EQ(nav.fms_lon[0], LON);
    EXPECT_EQ(nav.fms_index[0], c.record);
    EXPECT_EQ(nav.gps_type, c.kind);
    EXPECT_EQ(nav.gps_use_index, c.record);
    WRL_gps();
    EXPECT_NEAR(nav.dme_dist_nm[4], 15.0, 0.3);

    // North at 100 m/s, a route step each second, to 10 nm past the entry.
    for (int t = 0; t < 463; ++t) {
      here(34.0 + t * 100.0 / 1852.0 / 60.0);
      FMS_route_step();
      WRL_gps();
    }
    EXPECT_EQ(nav.fms_next_index, 0);
    EXPECT_EQ(nav.gps_type, c.kind);
    EXPECT_NEAR(nav.dme_dist_nm[4], 10.0, 0.3) << "the GPS left the last entry";
    EXPECT_NEAR(std::fabs(nav.OBS_mag[4] - 180.0f), 180.0f, 1.0f) << "the course is no longer the leg's";
    EXPECT_NEAR(nav.hdef_dots[4], 0.0f, 0.05f);
  }
  vec_fix = kept_fix;
  env = kept_env;
  con.planet_rad = kept_rad;
  WRL_restart_gps();
}

}  // namespace
