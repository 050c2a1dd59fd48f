// The scenery editor's shell through its hooks: map coordinates, the tile the
// fields and requests lead to, the save questions at quitting, switching
// planet and changing tile, and what the keys and menu items do per mode.
#include <cmath>
#include <string>
#include <vector>

#include "Hl_MNW.h"
#include "WRL_RENDER.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "apt_fixture.h"
#include "tile_editor_fixture.h"

namespace {

// Drives the editor shell's key, menu and tile-request handlers with the save question, the three
// file writers and two rendering calls replaced by stubs. A test puts answers and write results
// into g_s, calls a handler, then reads back what was asked and written, and what changed in the
// globals wrl_stg, env and mnw. The fixture opens a known tile before each test and clears g_s
// around that, so the records start empty. The stubs sit in global call tables, which are put back
// after each test.
struct scripted {
  std::vector<int> answers;  // given in order; cancel once they run out
  std::vector<std::string> asked;
  std::vector<int> can_cancel;
  int tile_ok = 1, apt_ok = 1, nav_ok = 1;
  int tile_writes = 0, apt_writes = 0, nav_writes = 0;
};
scripted g_s;

// The index is taken before the label is recorded, so the nth question gets the nth answer. A
// question beyond the script is answered with cancel and still appears in the record.
int ask(const std::string& label, int can_cancel)
{
  const size_t n = g_s.asked.size();
  g_s.asked.push_back(label);
  g_s.can_cancel.push_back(can_cancel);
  return n < g_s.answers.size() ? g_s.answers[n] : ANSWER_CANCEL;
}
// An attempt is counted even when the write is scripted to fail; the second operand of the comma
// is the result, where 0 means not written.
int write_tile() { return ++g_s.tile_writes, g_s.tile_ok; }
int write_apt() { return ++g_s.apt_writes, g_s.apt_ok; }
int write_nav() { return ++g_s.nav_writes, g_s.nav_ok; }
int no_texbmp(int, int, int, const std::string&) { return 1; }
void no_mask(int, int, int, int, int, int, const std::string&) {}

// Every test begins in mode 0 with a 1024 by 768 window and the tile whose south-west corner is
// 33, -119.
class EditorShell : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    // The planets' navigation data, which a planet switch reads.
    for (const char* planet : {"Earth", "Mars"}) {
      const std::string folder = dir_.folder() + "Resources/" + planet + " nav data/";
      write_native(folder + "apt.dat", apt715_three());
      write_native(folder + "nav.dat", "I\n740 Aids\n99\n");
    }
    // Both tables outlive the test, so they must be copied before they are overwritten; TearDown
    // has nothing else to restore them from.
    saved_save_ = wrl_save_calls;
    saved_render_ = WRL_render_calls;
    wrl_save_calls = {ask, write_tile, write_apt, write_nav};
    WRL_render_calls = {no_texbmp, no_mask};
    // Opening the tile below may already call the stubs, so answers and failure results left by
    // the previous test must go first.
    g_s = scripted{};
    g_done = 0;
    // Pi / 180. The cosine check on longitudes further down uses the same factor.
    con.degtorad = 0.017453292f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    setup_for_mode(0);
    // A request close to the previous one is ignored, so one left over from an earlier test could
    // keep the start tile from being opened.
    WRL_forget_request();
    move_to_right_file(33.5f, -118.5f);
    // Cleared a second time so that nothing recorded while opening the start tile counts towards
    // the test.
    g_s = scripted{};
  }
  void TearDown() override
  {
    wrl_save_calls = saved_save_;
    WRL_render_calls = saved_render_;
    g_done = 0;
    // The base class is torn down last, the reverse of SetUp, once the real calls are back in
    // place.
    TileEditorTest::TearDown();
  }
  static void type(char c) { APPLICATION_handlekey(KEY_KIND_CHAR, c); }

  wrl_save_calls_struct saved_save_{};
  wrl_render_calls saved_render_{};
};

TEST_F(EditorShell, TheMapRectangleOfEachModeAndTheWholeTileAtZoomOne)
{
  struct row {
    int mode;
    float x1, y1;
  };
  // The right and top edges stay at 1009 and 701 in all five modes; only the left and bottom edges
  // depend on the mode.
  for (const row r : {row{0, 256, 25}, row{1, 256, 25}, row{2, 256, 25}, row{3, 336, 231}, row{4, 336, 25}}) {
    setup_for_mode(r.mode);
    EXPECT_EQ(wrl_stg.mainW_tab, r.mode);
    EXPECT_EQ(mnw.map_x1_pix, r.x1);
    EXPECT_EQ(mnw.map_y1_pix, r.y1);
    EXPECT_EQ(mnw.map_x2_pix, 1024 - 15);
    EXPECT_EQ(mnw.map_y2_pix, 768 - 67);
    EXPECT_EQ(mnw.top_win, 0);
  }
  setup_for_mode(0);
  // The loop ended in mode 4, so the scale is worked out afresh for the wider rectangle of mode 0.
  WRL_map_scale();
  // The tile's four corners lie inside the map rectangle, edges included.
  for (float lat : {33.0f, 34.0f})
    for (float lon : {-119.0f, -118.0f}) {
      EXPECT_GE(ret_x_pix(lon, lat), mnw.map_x1_pix - 0.01f);
      EXPECT_LE(ret_x_pix(lon, lat), mnw.map_x2_pix + 0.01f);
      EXPECT_GE(ret_y_pix(lat), mnw.map_y1_pix - 0.01f);
      EXPECT_LE(ret_y_pix(lat), mnw.map_y2_pix + 0.01f);
    }
  // Pixel rows grow northwards, so the difference is positive: one degree of latitude fills the
  // map's height, 701 - 25 = 676 pixels.
  EXPECT_NEAR(ret_y_pix(34.0f) - ret_y_pix(33.0f), mnw.map_y2_pix - mnw.map_y1_pix, 0.01f);
}

TEST_F(EditorShell, PixelsAndDegreesInvertEachOtherWithTheCosineScale)
{
  // Acts as pixels per degree here: 0.1 degree spans 60 pixels before the cosine is applied.
  mnw.map_pix_per_meter = 600.0f;
  struct row {
    float lat, lon;
  };
  for (const row r : {row{0.2f, 10.4f}, row{33.5f, -118.7f}, row{60.0f, 5.0f}, row{-45.3f, -70.9f}}) {
    // A tile is named by its south-west corner, so negative values must round down: -45.3, -70.9
    // lies in tile -46, -71, where a plain cast would give -45, -70.
    go_to(0, static_cast<int>(std::floor(r.lat)), static_cast<int>(std::floor(r.lon)));
    mnw.map_os_x = env.lon_wes;
    mnw.map_os_z = env.lat_sou;
    const float y = ret_y_pix(r.lat), x = ret_x_pix(r.lon, r.lat);
    EXPECT_NEAR(ret_lat(y), r.lat, 1e-4f) << r.lat;
    // The longitude needs the row as well as the column, because the east-west scale depends on
    // the latitude of that row. At latitude 60 a tenth of a degree is only about 30 pixels wide.
    EXPECT_NEAR(ret_lon(x, y), r.lon, 1e-4f) << r.lat;
    // East-west a degree is shorter by the cosine of the latitude.
    EXPECT_NEAR(ret_x_pix(r.lon + 0.1f, r.lat) - x, 60.0f * std::cos(r.lat * 0.017453292f), 0.01f);
  }
}

TEST_F(EditorShell, TheCursorReadOutInDegreesMinutesAndSeconds)
{
  struct row {
    float value, deg, min, sec;
  };
  // The sign is carried by the minutes too: -118.25 reads -118, -15, 0.
  for (const row r : {row{33.5f, 33, 30, 0}, row{-118.25f, -118, -15, 0}, row{33.0125f, 33, 0, 45},
                      row{0.999f, 0, 59, 56}}) {
    float d, m, s;
    WRL_dms(r.value, &d, &m, &s);
    EXPECT_EQ(d, r.deg) << r.value;
    EXPECT_EQ(m, r.min) << r.value;
    // With no tolerance, the seconds must come out whole: 0.999 degree is 59.94 minutes, and 0.94
    // minute is 56.4 seconds, shown as 56.
    EXPECT_NEAR(s, r.sec, 0.0f) << r.value;
  }
  // The cursor on the map's row of latitude 33.5 reads 33.5.
  WRL_map_scale();
  EXPECT_NEAR(ret_lat(ret_y_pix(33.5f)), 33.5f, 1e-5f);
}

TEST_F(EditorShell, RequestsLoadTheTileThatHoldsThePoint)
{
  struct row {
    float lat, lon;
    int planet;
    float south, west;
    bool loads;
  };
  // Each row follows the one before it.
  const row rows[] = {
      {-33.5f, -70.5f, 0, -34, -71, true},
      {-33.49f, -70.49f, 0, -34, -71, false},  // within 0.02 degree: nothing
      {33.5f, -118.5f, 0, 33, -119, true},
      {33.5f, -118.5f, 1, 33, -119, true},  // another planet always loads
      {0.5f, 0.5f, 0, 0, 0, true},
      {-0.5f, -0.5f, 0, -1, -1, true},
  };
  for (const row& r : rows) {
    env.planet = r.planet;
    // A marker. Reading a tile sets this field to -97, so a 12 that survives proves that the
    // request read nothing, even where the expected corner is the same as before.
    wrl_stg.tex_list_os = 12;
    move_to_right_file(r.lat, r.lon);
    EXPECT_EQ(env.lat_sou, r.south) << r.lat;
    EXPECT_EQ(env.lon_wes, r.west) << r.lon;
    EXPECT_EQ(wrl_stg.tex_list_os, r.loads ? -97 : 12) << r.lat << " " << r.lon;
  }
}

TEST_F(EditorShell, ATileChangeAsksAboutAModifiedTileAndSetsTheView)
{
  wrl_stg.env_dirty = 1;
  g_s.answers = {ANSWER_SAVE};
  // Any zoom other than 1 would do; it makes the reset by the tile change visible.
  mnw.map_zoom = 7;
  move_to_right_file(34.5f, -118.5f);
  ASSERT_EQ(g_s.asked, std::vector<std::string>{"Terrain file"});
  // This question is put without a way to cancel, unlike those at quitting and planet switching,
  // which pass 1.
  EXPECT_EQ(g_s.can_cancel[0], 0);
  EXPECT_EQ(g_s.tile_writes, 1);
  EXPECT_EQ(env.lat_sou, 34.0f);
  EXPECT_EQ(wrl_stg.env_dirty, 0);
  EXPECT_EQ(mnw.map_zoom, 1.0f);
  EXPECT_EQ(mnw.map_os_x, -119.0f);
  EXPECT_EQ(mnw.map_os_z, 34.0f);

  // The airport mode centres the point at zoom 20.
  setup_for_mode(3);
  move_to_right_file(40.25f, -100.75f);
  EXPECT_EQ(mnw.map_zoom, 20.0f);
  // Zoom and centring are checked through the inverse conversions: the middle pixel of the
  // rectangle must read back as the requested point.
  const float cy = (mnw.map_y1_pix + mnw.map_y2_pix) / 2;
  EXPECT_NEAR(ret_lat(cy), 40.25f, 1e-3f);
  EXPECT_NEAR(ret_lon((mnw.map_x1_pix + mnw.map_x2_pix) / 2, cy), -100.75f, 1e-3f);

  // A failed save keeps the old tile and its edits; the same request asks
  // no more, the next one that differs asks again.
  setup_for_mode(0);
  wrl_stg.env_dirty = 1;
  g_s = scripted{};
  // Three requests follow but only two answers are needed, as the repeated one asks nothing. The
  // discard therefore goes to the third request, which moves on without writing.
  g_s.answers = {ANSWER_SAVE, ANSWER_DISCARD};
  g_s.tile_ok = 0;
  move_to_right_file(35.5f, -118.5f);
  // Still the tile opened in the airport mode above.
  EXPECT_EQ(env.lat_sou, 40.0f);
  EXPECT_EQ(wrl_stg.env_dirty, 1);
  move_to_right_file(35.5f, -118.5f);
  EXPECT_EQ(g_s.asked.size(), 1u);
  move_to_right_file(36.5f, -118.5f);
  EXPECT_EQ(g_s.asked.size(), 2u);
  EXPECT_EQ(env.lat_sou, 36.0f);
}

TEST_F(EditorShell, QuitAndPlanetSwitchAskAboutEveryModifiedSet)
{
  struct row {
    const char* what;
    int item;
    int env_dirty, apt_dirty, nav_dirty;
    std::vector<int> answers;
    int tile_ok, apt_ok;
    std::vector<std::string> asked;
    bool goes_on;  // quit: the program ends; planet switch: Mars
  };
  // Questions come in a fixed order: terrain, airports, navaids. A cancel or a failed write stops
  // the action, so in the cancelled row the other two sets are never asked about.
  const std::vector<row> rows = {
      {"nothing changed", MENU_QUIT, 0, 0, 0, {}, 1, 1, {}, true},
      {"only the airports", MENU_QUIT, 0, 1, 0, {ANSWER_SAVE}, 1, 1, {"Airport file"}, true},
      {"cancel the first of three", MENU_QUIT, 1, 1, 1, {ANSWER_CANCEL}, 1, 1, {"Terrain file"}, false},
      {"all three discarded", MENU_QUIT, 1, 1, 1, {2, 2, 2}, 1, 1,
       {"Terrain file", "Airport file", "Navaid file"}, true},
      {"the tile save fails", MENU_QUIT, 1, 0, 0, {ANSWER_SAVE}, 0, 1, {"Terrain file"}, false},
      {"the airport save fails", MENU_QUIT, 0, 1, 0, {ANSWER_SAVE}, 1, 0, {"Airport file"}, false},
      {"switch with modified navaids", MENU_MARS, 0, 0, 1, {ANSWER_CANCEL}, 1, 1, {"Navaid file"}, false},
      {"switch with modified airports", MENU_MARS, 0, 1, 0, {ANSWER_DISCARD}, 1, 1, {"Airport file"}, true},
  };
  for (const row& r : rows) {
    // A row that switches to Mars leaves planet 1 behind, which would make a later row look as if
    // it had switched.
    env.planet = 0;
    g_done = 0;
    wrl_stg.env_dirty = r.env_dirty;
    wrl_stg.apt_dirty = r.apt_dirty;
    wrl_stg.nav_dirty = r.nav_dirty;
    // The reset also puts the write results back to 1, so it has to come before the row's own
    // values.
    g_s = scripted{};
    g_s.answers = r.answers;
    g_s.tile_ok = r.tile_ok;
    g_s.apt_ok = r.apt_ok;
    APPLICATION_handlemenu(r.item);
    EXPECT_EQ(g_s.asked, r.asked) << r.what;
    for (int c : g_s.can_cancel) EXPECT_EQ(c, 1) << r.what;
    // Both outcomes are reduced to 0 or 1: g_done is 1 after quitting, and the planet is 1 once
    // Mars is loaded.
    const int went_on = r.item == MENU_QUIT ? g_done : env.planet;
    EXPECT_EQ(went_on, r.goes_on ? 1 : 0) << r.what;
    // A failed write keeps its flag.
    if (!r.tile_ok) {
      EXPECT_EQ(wrl_stg.env_dirty, 1) << r.what;
    }
    if (!r.apt_ok) {
      EXPECT_EQ(wrl_stg.apt_dirty, 1) << r.what;
    }
  }
}

TEST_F(EditorShell, SaveItemsClearTheirFlagOnlyWhenWritten)
{
  struct row {
    int item;
    int* flag;
    int ok;
  };
  // The failing round runs first. Each row points at the global flag its menu item is expected to
  // clear, so one check serves all three.
  for (int ok : {0, 1})
    for (const row r : {row{MENU_SAVE_TILE, &wrl_stg.env_dirty, ok}, row{MENU_SAVE_AIRPORTS, &wrl_stg.apt_dirty, ok},
                        row{MENU_SAVE_NAVAIDS, &wrl_stg.nav_dirty, ok}}) {
      g_s.tile_ok = g_s.apt_ok = g_s.nav_ok = r.ok;
      *r.flag = 1;
      APPLICATION_handlemenu(r.item);
      EXPECT_EQ(*r.flag, r.ok ? 0 : 1) << r.item;
    }
  // Choosing a save item is itself the decision, so it writes without a question.
  EXPECT_TRUE(g_s.asked.empty());
}

TEST_F(EditorShell, KeysPanAndZoomInEveryModeAndSwitchOnlyInTheTileModes)
{
  for (int mode = 0; mode <= 4; ++mode) {
    setup_for_mode(mode);
    mnw.map_zoom = 1;  // the whole tile
    mnw.map_os_x = env.lon_wes;
    mnw.map_os_z = env.lat_sou;
    WRL_map_scale();
    const float x0 = mnw.map_os_x, z0 = mnw.map_os_z;
    APPLICATION_handlekey(KEY_KIND_SPECIAL, 32256);
    EXPECT_NEAR(mnw.map_os_z - z0, 0.1f, 1e-5f) << mode;
    APPLICATION_handlekey(KEY_KIND_SPECIAL, 50002);
    // The second code moves the opposite way by a tenth of the first one's step: 0.1 - 0.01 = 0.09
    // degree. The next pair does the same for longitude.
    EXPECT_NEAR(mnw.map_os_z - z0, 0.09f, 1e-5f) << mode;
    APPLICATION_handlekey(KEY_KIND_SPECIAL, 31744);
    EXPECT_NEAR(mnw.map_os_x - x0, 0.1f, 1e-5f) << mode;
    APPLICATION_handlekey(KEY_KIND_SPECIAL, 50001);
    EXPECT_NEAR(mnw.map_os_x - x0, 0.09f, 1e-5f) << mode;
    type('=');
    EXPECT_NEAR(mnw.map_zoom, 1.1f, 1e-5f) << mode;
    type('+');
    // The coarse key multiplies by 1.1 and the fine one by 1.01, giving 1.111; the two keys after
    // them divide by the same factors and return to 1.
    EXPECT_NEAR(mnw.map_zoom, 1.111f, 1e-4f) << mode;
    type('_');
    type('-');
    EXPECT_NEAR(mnw.map_zoom, 1.0f, 1e-4f) << mode;
    type('-');  // below 1: the whole tile again
    // Another division would give about 0.91. The zoom is held at exactly 1 instead, and the
    // panned origin snaps back to the tile's corner.
    EXPECT_EQ(mnw.map_zoom, 1.0f);
    EXPECT_EQ(mnw.map_os_x, env.lon_wes);

    wrl_stg.show_tex = wrl_stg.show_polynum = wrl_stg.show_texname = 1;
    wrl_stg.map_mode = 3;
    for (char c : {'t', 'P', 'c', 'e'}) type(c);
    // Modes 0 to 2 accept the three display switches, but the tool steps from 3 to 4 in mode 0
    // alone.
    const bool acts = mode <= 2;
    EXPECT_EQ(wrl_stg.show_tex, acts ? 0 : 1) << mode;
    EXPECT_EQ(wrl_stg.show_polynum, acts ? 0 : 1) << mode;
    EXPECT_EQ(wrl_stg.show_texname, acts ? 0 : 1) << mode;
    EXPECT_EQ(wrl_stg.map_mode, mode == 0 ? 4 : 3) << mode;
  }
}

TEST_F(EditorShell, MenuItemsStepTheToolToggleTheSwitchesAndSetTheUnits)
{
  struct row {
    int from, to;
  };
  // Stepping wraps from 6 to 1, so tool 0 can be left with this key but not reached again.
  for (const row r : {row{6, 1}, row{0, 1}, row{1, 2}, row{5, 6}}) {
    wrl_stg.map_mode = r.from;
    type('E');
    EXPECT_EQ(wrl_stg.map_mode, r.to) << r.from;
  }
  for (int item : {MENU_SHOW_TEX, MENU_SHOW_POLYNUM, MENU_SHOW_TEXNAME}) {
    int* sw = item == MENU_SHOW_TEX ? &wrl_stg.show_tex
              : item == MENU_SHOW_POLYNUM ? &wrl_stg.show_polynum
                                          : &wrl_stg.show_texname;
    *sw = 0;
    APPLICATION_handlemenu(item);
    EXPECT_EQ(*sw, 1);
    APPLICATION_handlemenu(item);
    EXPECT_EQ(*sw, 0);
  }
  APPLICATION_handlemenu(MENU_METRES);
  EXPECT_EQ(wrl_stg.units, 626);
  APPLICATION_handlemenu(MENU_FEET);
  EXPECT_EQ(wrl_stg.units, 625);
}

TEST_F(EditorShell, PickingTheLandUseUnderTheCursor)
{
  WRL_map_scale();
  // The cursor in the middle of cell (10, 20).
  const ENV_vertex& sw = at(wrl_tile, 10, 20);
  const ENV_vertex& ne = at(wrl_tile, 11, 21);
  // The middle of the cell is farthest from its edges, so rounding in the pixel conversions cannot
  // pick a neighbouring cell.
  const float lat = (sw.lat + ne.lat) / 2, lon = (sw.lon + ne.lon) / 2;
  mnw.my = ret_y_pix(lat);
  mnw.mx = ret_x_pix(lon, lat);
  struct row {
    int code;
    int want;
  };
  // The two samples follow different offsets: 31 - 97 = -66, but 1002 - 1000 = 2.
  for (const row r : {row{31, -66}, row{1002, 2}}) {
    // A cell takes its land use from its south-west corner, here the vertex (10, 20).
    at(wrl_tile, 10, 20).landuse = static_cast<uint16_t>(r.code);
    type('l');
    EXPECT_EQ(wrl_stg.tex_list_os, r.want) << r.code;
    EXPECT_EQ(wrl_stg.map_tex_app, r.want) << r.code;
  }
  // Nothing in the airport mode.
  setup_for_mode(3);
  at(wrl_tile, 10, 20).landuse = 40;
  APPLICATION_handlemenu(MENU_PICK_LAND_USE);
  // The 2 from the last row above must survive; by the offset of the first sample, land use 40
  // would have given -57.
  EXPECT_EQ(wrl_stg.map_tex_app, 2);
}

TEST_F(EditorShell, FlatteningLowersOnlyCellsTouchingWater)
{
  // A level, dry tile, so the heights set below are the only differences the flattening can act
  // on.
  for (ENV_vertex& v : wrl_tile.grid) {
    v.landuse = 3;
    v.ele = 100;
  }
  at(wrl_tile, 50, 50).landuse = 15;   // water at one corner
  at(wrl_tile, 51, 51).ele = 20;       // the lowest corner of its cells
  // A third height shows that a cell sinks to its minimum, neither to an average nor to the height
  // of the water corner, which is itself still at 100.
  at(wrl_tile, 50, 51).ele = 60;
  at(wrl_tile, 80, 80).ele = 5;        // dry ground: left as it is
  type('f');
  // The four cells around (50, 50) sink to their lowest corner.
  EXPECT_EQ(at(wrl_tile, 50, 50).ele, 20);
  EXPECT_EQ(at(wrl_tile, 51, 50).ele, 20);
  EXPECT_EQ(at(wrl_tile, 50, 51).ele, 20);
  // The cells west and south of the water corner follow in later passes.
  EXPECT_EQ(at(wrl_tile, 49, 49).ele, 20);
  EXPECT_EQ(at(wrl_tile, 51, 49).ele, 20);
  EXPECT_EQ(at(wrl_tile, 50, 52).ele, 100);
  // Cell (51, 51) contains the lowest corner but no water, so its far corner keeps its height.
  EXPECT_EQ(at(wrl_tile, 52, 52).ele, 100);
  EXPECT_EQ(at(wrl_tile, 81, 81).ele, 100);
  EXPECT_EQ(at(wrl_tile, 80, 80).ele, 5);
}

}  // namespace
