// The scenery editor's preference file through its start-up and its Quit key:
// what the first start opens, what quitting stores where, what a restart
// takes back and what it never takes back.
#include <cstring>
#include <limits>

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
