// The scenery editor's preference file through its start-up and its Quit key:
// what the first start opens, what quitting stores where, what a restart
// takes back and what it never takes back.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_PRF.h"
#include "WRL_PREFS.h"
#include "WRL_SAVE.h"
#include "apt_fixture.h"
#include "tile_editor_fixture.h"

namespace {

class EditorPrefs : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    // The planets' navigation data, which every start reads.
    for (const char* planet : {"Earth", "Mars"}) {
      const std::string folder = dir_.folder() + "Resources/" + planet + " nav data/";
      write_native(folder + "apt.dat", apt715_three());
      write_native(folder + "nav.dat", "I\n740 Aids\n3  34.000000 -117.000000 1000.0 11370 130 -10.00 ABC ZULU VOR\n99\n");
    }
  }
  // The frame's part of a start, then the editor's.
  static void start()
  {
    MACIBM_set_defaults();
    WRL_handle_prefs(PRF_RES, IO_READ, res_path);
    WRL_start();
  }
  static void quit()
  {
    APPLICATION_handlemenu(307);  // File › Quit
    EXPECT_EQ(g_done, 1);
    g_done = 0;
  }
  static int32_t int_at(const std::string& b, size_t off)
  {
    int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
  }
  static float flt_at(const std::string& b, size_t off)
  {
    float v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
  }
  std::string prefs_file() const { return read_native(native_path(gen_path)); }
};

TEST_F(EditorPrefs, FirstStartAndTheFileQuittingWrites)
{
  start();
  EXPECT_EQ(wrl_stg.mainW_tab, 0);
  EXPECT_EQ(wrl_stg.map_mode, 1);
  EXPECT_EQ(wrl_stg.vec_mode, 7);
  EXPECT_EQ(wrl_stg.units, 625);
  EXPECT_EQ(wrl_stg.show_polynum + wrl_stg.show_texname + wrl_stg.show_tex, 3);
  EXPECT_EQ(wrl_stg.tex_list_os, -97);
  EXPECT_EQ(wrl_stg.map_tex_app, -49);  // the tile read at start-up sets it
  EXPECT_EQ(env.planet, 0);
  EXPECT_EQ(env.lat_sou, 33.0f);
  EXPECT_EQ(env.lon_wes, -119.0f);
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_EQ(mnw.y_res_now, 768);
  EXPECT_EQ(mnw.col_res_now, 32);
  ASSERT_EQ(wrl_tile.grid.size(), 151u * 201u);
  EXPECT_NE(gen_path.find("Terrawright.prf"), std::string::npos);

  wrl_stg.mainW_tab = 2;
  wrl_stg.units = 626;
  wrl_stg.tex_list_os = 40;
  quit();
  const std::string b = prefs_file();
  ASSERT_EQ(b.size(), 125u);
  EXPECT_EQ(b[0], 'i');
  EXPECT_EQ(int_at(b, 1), 760);
  EXPECT_EQ(int_at(b, 5), 2);
  EXPECT_EQ(int_at(b, 73), 626);
  EXPECT_EQ(int_at(b, 89), 40);
  EXPECT_EQ(int_at(b, 113), 0);
  EXPECT_EQ(flt_at(b, 117), 33.0f);
  EXPECT_EQ(flt_at(b, 121), -119.0f);
}

TEST_F(EditorPrefs, ARestartReopensWhereTheUserWasButNotTheUnsavedFlags)
{
  // Quitting with unsaved changes asks about each kind; the user drops them.
  static int asked;
  asked = 0;
  const wrl_save_calls_struct saved = wrl_save_calls;
  wrl_save_calls.ask = [](const std::string&, int) { return ++asked, ANSWER_DISCARD; };
  start();
  go_to(1, -10, 45);
  wrl_stg.mainW_tab = 3;
  wrl_stg.env_dirty = wrl_stg.nav_dirty = wrl_stg.apt_dirty = wrl_stg.has_overlay = 1;
  wrl_stg.dx_tot = 2.5f;
  quit();
  wrl_save_calls = saved;
  EXPECT_EQ(asked, 3);

  go_to(0, 33, -119);
  wrl_stg = wrl_stg_struct{};
  start();
  EXPECT_EQ(env.planet, 1);
  EXPECT_EQ(env.lat_sou, -10.0f);
  EXPECT_EQ(env.lon_wes, 45.0f);
  EXPECT_EQ(wrl_stg.mainW_tab, 3);
  EXPECT_EQ(wrl_stg.dx_tot, 2.5f);
  EXPECT_EQ(wrl_stg.env_dirty, 0);
  EXPECT_EQ(wrl_stg.nav_dirty, 0);
  EXPECT_EQ(wrl_stg.apt_dirty, 0);
  EXPECT_EQ(wrl_stg.has_overlay, 0);
  EXPECT_EQ(wrl_stg.map_i_elev, 32);
  EXPECT_EQ(wrl_stg.map_j_elev, 32);
  EXPECT_EQ(wrl_tile.grid.size(), 65u * 65u);  // the Mars tile's grid
}

TEST_F(EditorPrefs, FilesOfAnotherLayoutLeaveTheDefaults)
{
  // A preference file of the simulator's layout at the editor's path, and
  // one that names no tile any planet has.
  write_native(native_path(gen_path), std::string("i\xf8\x02\0\0", 5) + std::string(9937, '\1'));
  start();
  EXPECT_EQ(wrl_stg.map_mode, 1);
  EXPECT_EQ(wrl_stg.units, 625);

  std::string odd(125, '\0');
  odd[0] = 'i';
  const int32_t version = 760, planet = 7;
  std::memcpy(odd.data() + 1, &version, 4);
  std::memcpy(odd.data() + 113, &planet, 4);
  write_native(native_path(gen_path), odd);
  start();
  EXPECT_EQ(env.planet, 0);
  EXPECT_EQ(env.lat_sou, 33.0f);
}

// A damaged file's settings record: each field outside what the editor uses
// keeps its default, with one line in "Error.out" naming it; the fields in
// range and the tile are still taken.
TEST_F(EditorPrefs, SettingsOutOfRangeKeepTheirDefaults)
{
  start();
  wrl_stg.mainW_tab = 3;
  wrl_stg.tex_list_os = 40;
  quit();
  std::string b = prefs_file();
  ASSERT_EQ(b.size(), 125u);
  const auto put_int = [&b](size_t off, int32_t v) { std::memcpy(b.data() + off, &v, 4); };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  put_int(9, 400000000);   // the terrain tool
  put_int(13, -5);         // the line-feature tool
  put_int(41, -1);         // the current airport
  put_int(73, 0);          // the height units
  put_int(81, 2);          // a map switch
  put_int(93, 1000);       // the land use painted
  std::memcpy(b.data() + 97, &nan, 4);   // a stored size
  write_native(native_path(gen_path), b);
  start();
  EXPECT_EQ(wrl_stg.mainW_tab, 3);
  EXPECT_EQ(wrl_stg.tex_list_os, 40);
  EXPECT_EQ(wrl_stg.map_mode, 1);
  EXPECT_EQ(wrl_stg.vec_mode, 7);
  EXPECT_EQ(wrl_stg.apt_index, 0);
  EXPECT_EQ(wrl_stg.units, 625);
  EXPECT_EQ(wrl_stg.show_texname, 1);
  EXPECT_EQ(wrl_stg.dx_use, 0.0f);
  const std::string errors = error_text();
  for (const char* what : {"the terrain tool 400000000", "the line-feature tool -5", "the current airport -1",
                           "the height units 0", "the texture-name switch 2", "the used width nan"})
    EXPECT_NE(errors.find(what), std::string::npos) << what;
}

// The read at both ends of every range the editor holds its settings to:
// a value at either end is taken, one just past either end is not (the
// value from before the read stands, with a line in "Error.out" naming the
// setting). Each read starts from the other end, so a refused value shows.
TEST_F(EditorPrefs, EverySettingIsTakenAtBothEndsOfItsRangeAndNotPastThem)
{
  constexpr int ANY = std::numeric_limits<int>::max();
  const struct {
    const char* what;
    int wrl_stg_struct::*field;
    int lo, hi;
  } ints[] = {
      {"the editing mode", &wrl_stg_struct::mainW_tab, 0, 4},
      {"the terrain tool", &wrl_stg_struct::map_mode, 0, 6},
      {"the line-feature tool", &wrl_stg_struct::vec_mode, 7, 15},
      {"the object tool", &wrl_stg_struct::obj_mode, -2, 8},
      {"the current object", &wrl_stg_struct::ins_index, 0, ANY},
      {"the current navaid", &wrl_stg_struct::nav_index, 0, ANY},
      {"the current airport", &wrl_stg_struct::apt_index, 0, ANY},
      {"the current runway", &wrl_stg_struct::rwy_index, 0, ANY},
      {"the current ramp start", &wrl_stg_struct::sta_index, 0, ANY},
      {"the selected line point's kind", &wrl_stg_struct::vec_typ_sel, 0, ANY},
      {"the selected line point", &wrl_stg_struct::vec_ind_sel, 0, ANY},
      {"the height units", &wrl_stg_struct::units, 625, 626},
      {"the polygon-number switch", &wrl_stg_struct::show_polynum, 0, 1},
      {"the texture-name switch", &wrl_stg_struct::show_texname, 0, 1},
      {"the texture switch", &wrl_stg_struct::show_tex, 0, 1},
      {"the land-use list's first row", &wrl_stg_struct::tex_list_os, -97, 499},
      {"the land use painted", &wrl_stg_struct::map_tex_app, -97, 499},
  };
  const struct {
    const char* what;
    float wrl_stg_struct::*field;
  } floats[] = {{"the used width", &wrl_stg_struct::dx_use}, {"the total width", &wrl_stg_struct::dx_tot},
                {"the used height", &wrl_stg_struct::dy_use}, {"the total height", &wrl_stg_struct::dy_tot}};
  constexpr float FLOAT_END = 1.0e9f;
  enum end { LOW, HIGH };
  for (const end e : {LOW, HIGH})
    for (const bool past : {false, true}) {
      SCOPED_TRACE(std::string(e == LOW ? "low" : "high") + (past ? " end, one past it" : " end"));
      const auto value = [&](int lo, int hi) { return e == LOW ? lo - (past ? 1 : 0) : hi + (past ? 1 : 0); };
      const auto other = [&](int lo, int hi) { return e == LOW ? hi : lo; };
      const float f_end = e == LOW ? -FLOAT_END : FLOAT_END;
      const float f_value = past ? std::nextafter(f_end, 2.0f * f_end) : f_end;
      WRL_set_defaults();
      for (const auto& c : ints)
        if (!(past && ((e == LOW && c.lo == std::numeric_limits<int>::min()) || (e == HIGH && c.hi == ANY))))
          wrl_stg.*c.field = value(c.lo, c.hi);
      for (const auto& c : floats) wrl_stg.*c.field = f_value;
      ASSERT_EQ(WRL_handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
      for (const auto& c : ints) wrl_stg.*c.field = other(c.lo, c.hi);
      for (const auto& c : floats) wrl_stg.*c.field = -f_end;
      ASSERT_EQ(WRL_handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
      const std::string errors = error_text();
      for (const auto& c : ints) {
        if (past && e == HIGH && c.hi == ANY) continue;  // no int lies past it
        EXPECT_EQ(wrl_stg.*c.field, past ? other(c.lo, c.hi) : value(c.lo, c.hi)) << c.what;
        EXPECT_EQ(errors.find(std::string(c.what) + " " + std::to_string(value(c.lo, c.hi)) + " is outside") !=
                      std::string::npos,
                  past)
            << c.what << "\n" << errors;
      }
      for (const auto& c : floats) EXPECT_EQ(wrl_stg.*c.field, past ? -f_end : f_end) << c.what;
    }
}

// The stored tile at the ends of its planet's ranges: whole degrees from
// -90 to 89 and -180 to 179, planet 0 or 1; one past an end, or a fraction,
// leaves the tile from before the read.
TEST_F(EditorPrefs, TheTileIsTakenAtTheEndsOfItsRangesAndNotPastThem)
{
  const struct {
    int planet;
    float lat, lon;
    bool taken;
  } cases[] = {
      {0, -90, -180, true}, {1, 89, 179, true},  {0, -91, 0, false}, {0, 90, 0, false},  {0, 0, -181, false},
      {0, 0, 180, false},   {2, 0, 0, false},    {-1, 0, 0, false},  {0, 33.5f, 0, false}, {0, 0, -118.25f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.planet) + " " + std::to_string(c.lat) + " " + std::to_string(c.lon));
    WRL_set_defaults();
    env.planet = c.planet, env.lat_sou = c.lat, env.lon_wes = c.lon;
    ASSERT_EQ(WRL_handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
    env.planet = 0, env.lat_sou = 40.0f, env.lon_wes = -100.0f;
    ASSERT_EQ(WRL_handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
    EXPECT_EQ(env.planet, c.taken ? c.planet : 0);
    EXPECT_EQ(env.lat_sou, c.taken ? c.lat : 40.0f);
    EXPECT_EQ(env.lon_wes, c.taken ? c.lon : -100.0f);
  }
}

TEST_F(EditorPrefs, StoredWindowWidthsAreKeptWithinTheirRange)
{
  const struct {
    int stored, read;
  } cases[] = {{800, 1024}, {10000, 1024}, {9999, 9999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    mnw.x_res_req = c.stored;
    ASSERT_EQ(WRL_handle_prefs(PRF_RES, IO_WRITE, res_path), 1);
    start();
    EXPECT_EQ(mnw.x_res_now, c.read);
  }
  // A resolution file of another version: the defaults, all four of them.
  write_native(native_path(res_path), "I\n759 version\n1600 1200 16 0 0 1 0.02 0.02\n");
  start();
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_EQ(mnw.y_res_now, 768);
  EXPECT_EQ(mnw.col_res_now, 32);
  EXPECT_EQ(mnw.set_res_now, 1);
}

}  // namespace
