// The editor's tile file: the empty tile, the codecs, the grid repair, the
// objects and texture names, the folders it reads from and saves into, and
// the damaged tiles it must open without ending.
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "tile_editor_fixture.h"

namespace {

constexpr size_t EARTH_VERTICES = 151 * 201;
constexpr size_t GRID_END = 5 + 10 * EARTH_VERTICES;  // first byte after the grid
constexpr size_t EMPTY_TILE_BYTES = GRID_END + 4 + 5 * 4 + 9;

int32_t int_at(const std::string& b, size_t off)
{
  int32_t v;
  std::memcpy(&v, b.data() + off, 4);
  return v;
}
void put_int(std::string* b, size_t off, int32_t v) { std::memcpy(b->data() + off, &v, 4); }

int elevation_word(const std::string& b, int i, int j)
{
  const size_t off = 5 + 10 * (static_cast<size_t>(j) * 151 + i) + 4;
  return static_cast<unsigned char>(b[off]) * 256 + static_cast<unsigned char>(b[off + 1]);
}

using TileFile = TileEditorTest;

TEST_F(TileFile, EmptyTileIsSavedIntoANewCustomFolderAndRoundTrips)
{
  // A tile with body numbers read first: the empty tile must not keep them.
  ENV_tile before = empty_tile(34, -119);
  for (ENV_vertex& v : before.grid) v.ter_body_id = 37, v.landuse = 3;
  write_native(default_tile(34, -119), bytes_of(before));
  go_to(0, 34, -119);
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(at(wrl_tile, 5, 5).ter_body_id, 37);

  go_to(0, 33, -119);
  EXPECT_EQ(IO_env(0), 0);
  ASSERT_EQ(wrl_tile.grid.size(), EARTH_VERTICES);
  for (int j = 0; j <= 200; j += 40) {
    for (int i = 0; i <= 150; i += 30) {
      const ENV_vertex& v = at(wrl_tile, i, j);
      EXPECT_FLOAT_EQ(v.lat, 33.0f + j / 200.0f);
      EXPECT_FLOAT_EQ(v.lon, -119.0f + i / 150.0f);
      EXPECT_EQ(v.ele, 0.0f);
      EXPECT_EQ(v.landuse, 15);
      EXPECT_EQ(v.ter_body_id, 0) << i << "," << j;
      const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      EXPECT_EQ(std::memcmp(v.st, st, sizeof st), 0);
    }
  }
  EXPECT_EQ(stl.custom_scene_path, "");

  ASSERT_EQ(IO_env(1), 1);
  const std::string saved = custom_tile("New Custom Scenery");
  EXPECT_NE(saved.find("Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+33-119.env"), std::string::npos);
  const std::string first = read_native(saved);
  EXPECT_EQ(first.size(), EMPTY_TILE_BYTES);
  EXPECT_EQ(stl.custom_scene_path, cus_path + "New Custom Scenery:");
  EXPECT_EQ(wrl_stg.env_dirty, 0);

  // Read back from the new folder and saved again: the same bytes.
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(stl.custom_scene_path, cus_path + "New Custom Scenery:");
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_EQ(read_native(saved), first);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Custom Scenery/New Custom Scenery/Earth Nav Data"));
  EXPECT_EQ(alert_text(), "");
}

TEST_F(TileFile, ElevationsPositionsAndMarksSurviveTheFile)
{
  ENV_tile t = empty_tile();
  const struct {
    float ele;
    int word;
    float back;
  } eles[] = {{-0.5f, 9999, -1.0f}, {12.7f, 10012, 12.0f}, {-20000.0f, 0, -10000.0f}, {60000.0f, 65025, 55025.0f}};
  for (int k = 0; k < 4; ++k) at(t, 1 + k, 1).ele = eles[k].ele;
  // A land-use vertex with a body number; a custom-texture vertex placed in
  // a 3 x 3 span.
  at(t, 7, 7).landuse = 3, at(t, 7, 7).ter_body_id = 37;
  ENV_vertex& c = at(t, 8, 7);
  c.landuse = 1002, c.tex_polys = 2, c.i_in = 1, c.j_in = 2;
  ENV_code_to_state(2 * 100000000 + 1 * 10000000 + 2 * 1000000 + 400000 + 1002, &c);
  c.i_in = 2, c.j_in = 1;  // the code's A is i_in, B is j_in
  t.tex_names = {"Untitled", "Untitled", "grass"};
  // A continuing road point on code 99, then its chain's end.
  t.lines[0] = {{33.0f, -119.0f + 99.0f / 9999.0f, 0}, {33.5f, -118.5f, 1}};
  const std::string bytes = bytes_of(t);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(elevation_word(bytes, 1 + k, 1), eles[k].word) << eles[k].ele;
  EXPECT_EQ(int_at(bytes, 5 + 10 * 150) % 10000, 9999);  // the east edge's vertex of row 0
  EXPECT_EQ(int_at(bytes, 5 + 10 * (7 * 151 + 7) + 6), 37 * 1000000 + 400000 + 3);
  EXPECT_EQ(int_at(bytes, GRID_END + 4), 10099);

  write_native(default_tile(), bytes);
  ASSERT_EQ(IO_env(0), 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(at(wrl_tile, 1 + k, 1).ele, eles[k].back);
  EXPECT_FLOAT_EQ(at(wrl_tile, 150, 0).lon, -118.0f);
  EXPECT_EQ(at(wrl_tile, 7, 7).ter_body_id, 37);
  const ENV_vertex& r = at(wrl_tile, 8, 7);
  EXPECT_EQ(r.landuse, 1002);
  EXPECT_EQ(r.tex_polys, 2);
  EXPECT_EQ(r.i_in, 2);
  EXPECT_EQ(r.j_in, 1);
  EXPECT_EQ(r.ter_body_id, 0);
  ASSERT_EQ(wrl_tile.lines[0].size(), 2u);
  EXPECT_EQ(wrl_tile.lines[0][0].ends_chain, 0);
  EXPECT_NEAR(wrl_tile.lines[0][0].lat, 33.0f + 1.0f / 9999.0f, 1e-5);
  EXPECT_EQ(wrl_tile.lines[0][1].ends_chain, 1);
}

TEST(TileCodes, RotationBandsDecodeToTheirCornersAndBack)
{
  // A = 1, B = 0, C = 2 on a custom texture: d = 1/3.
  const float third = 1.0f / 3.0f;
  const struct {
    int band;
    float st[4][2];
  } cases[] = {
      {400000, {{third, 0}, {third, third}, {2 * third, third}, {2 * third, 0}}},
      {300000, {{1, third}, {2 * third, third}, {2 * third, 2 * third}, {1, 2 * third}}},
      {200000, {{2 * third, 1}, {2 * third, 2 * third}, {third, 2 * third}, {third, 1}}},
      {100000, {{0, 2 * third}, {third, 2 * third}, {third, third}, {0, third}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.band);
    const int code = 1 * 100000000 + 0 * 10000000 + 2 * 1000000 + c.band + 1005;
    ENV_vertex v{};
    ENV_code_to_state(code, &v);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(v.st[k][0], c.st[k][0], 1e-6);
      EXPECT_NEAR(v.st[k][1], c.st[k][1], 1e-6);
    }
    EXPECT_EQ(v.landuse, 1005);
    EXPECT_EQ(ENV_texture_code(v), code);
  }
}

TEST_F(TileFile, OlderVersionsAndTheBigEndianTwinReadAlike)
{
  ENV_tile t = empty_tile();
  at(t, 3, 4).ele = 250.0f;
  at(t, 3, 4).landuse = 5;
  t.objects = {{2, 33.5f, -118.5f, 120.0f, ""}, {8, 33.25f, -118.25f, 90.0f, "tower"}};
  t.lines[0] = {{33.1f, -118.9f, 0}, {33.2f, -118.8f, 1}};
  t.lines[4] = {{33.3f, -118.7f, 0}, {33.31f, -118.71f, 1}};
  t.lines[5] = {{33.4f, -118.6f, 0}, {33.41f, -118.61f, 1}};

  ENV_tile little = empty_tile(), big = empty_tile();
  ENV_parse_report report;
  const std::string i_bytes = bytes_of(t), a_bytes = bytes_of(t, 650, 'a');
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(i_bytes.data()), i_bytes.size(), &little, &report), 1);
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(a_bytes.data()), a_bytes.size(), &big, &report), 1);
  EXPECT_EQ(bytes_of(little), bytes_of(big));
  EXPECT_EQ(bytes_of(little), i_bytes);

  for (int version : {61, 631}) {
    SCOPED_TRACE(version);
    write_native(default_tile(), bytes_of(t, version));
    stl.custom_scene_path.clear();
    ASSERT_EQ(IO_env(0), 1);
    EXPECT_EQ(at(wrl_tile, 3, 4).ele, 250.0f);
    ASSERT_EQ(wrl_tile.objects.size(), 2u);
    EXPECT_EQ(wrl_tile.objects[1].name, "tower");
    EXPECT_EQ(wrl_tile.lines[0].size(), 2u);
    EXPECT_EQ(wrl_tile.lines[4].size(), version == 631 ? 2u : 0u);
    EXPECT_TRUE(wrl_tile.lines[5].empty());
    ASSERT_EQ(IO_env(1), 1);
    const std::string saved = read_native(custom_tile("New Custom Scenery"));
    EXPECT_EQ(int_at(saved, 1), 650);
    ENV_tile back = empty_tile();
    ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(saved.data()), saved.size(), &back, &report), 1);
    EXPECT_TRUE(back.lines[5].empty());
    std::filesystem::remove_all(dir_.path() / "Custom Scenery");
  }
}

TEST_F(TileFile, GridOutOfOrderIsRepairedAndTold)
{
  ENV_tile t = empty_tile();
  // Column 10 repeats one latitude over rows 50 to 52; a west-edge vertex
  // stands off the edge.
  for (int j = 51; j <= 52; ++j) at(t, 10, j).lat = at(t, 10, 50).lat;
  at(t, 0, 5).lon = -119.0f + 0.001f;
  write_native(default_tile(), bytes_of(t));
  ASSERT_EQ(IO_env(0), 1);
  const float base = at(wrl_tile, 10, 50).lat;
  EXPECT_NEAR(at(wrl_tile, 10, 51).lat - base, 0.0002f, 1e-5);
  EXPECT_NEAR(at(wrl_tile, 10, 52).lat - base, 0.0004f, 1e-5);
  for (int j = 0; j <= 200; ++j) {
    EXPECT_EQ(at(wrl_tile, 0, j).lon, -119.0f);
    EXPECT_EQ(at(wrl_tile, 150, j).lon, -118.0f);
  }
  for (int i = 0; i <= 150; ++i) {
    EXPECT_EQ(at(wrl_tile, i, 0).lat, 33.0f);
    EXPECT_EQ(at(wrl_tile, i, 200).lat, 34.0f);
  }
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  const ALERT_record& a = alerts_.alerts()[0];
  EXPECT_EQ(a.lines[0],
            "Bad file! This file has nodes that are out of order! For example, a lower index has a higher latitude "
            "or longitude!");
  EXPECT_EQ(a.lines[1], "i and j are:");
  EXPECT_EQ(a.lines[2], "(10)");
  EXPECT_EQ(a.lines[3], "(51)");
}

TEST_F(TileFile, ObjectsAndTextureNamesAsSaved)
{
  ENV_tile t = empty_tile();
  at(t, 20, 20).landuse = 1003;
  t.tex_names = {"Untitled", "Untitled", "Untitled", "rock", "unused"};
  write_native(default_tile(), bytes_of(t));
  ASSERT_EQ(IO_env(0), 1);
  ASSERT_EQ(wrl_tile.tex_names.size(), 5u);

  for (int type = 1; type <= 9; ++type)
    wrl_tile.objects.push_back({type, 33.5f, -118.5f, 10.0f * type, type == 8 ? "sub_tower" : ""});
  wrl_tile.objects.push_back({3, 33.5f, -118.5f + 1.2f, 50.0f, ""});  // 0.2 degree east of the tile
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_NE(alert_text().find("Object latitude and longitude out of the scenery file area!"), std::string::npos);
  EXPECT_EQ(alerts_.alerts().size(), 1u);

  const std::string saved = read_native(custom_tile("New Custom Scenery"));
  ENV_tile back = empty_tile();
  ENV_parse_report report;
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(saved.data()), saved.size(), &back, &report), 1);
  std::vector<int> types;
  for (const ENV_object& o : back.objects) types.push_back(o.type);
  EXPECT_EQ(types, (std::vector<int>{2, 3, 5, 6, 7, 8, 3}));
  EXPECT_EQ(back.objects[5].name, "sub_tower");
  EXPECT_EQ(back.tex_names, (std::vector<std::string>{"Untitled", "Untitled", "Untitled", "rock"}));
  EXPECT_EQ(saved.size(), EMPTY_TILE_BYTES + 6 * 16 + 150 + 16 + 4 * 150);
  EXPECT_EQ(wrl_tile.tex_names[4], "Untitled");
}

TEST_F(TileFile, CustomFoldersComeFirstAndTakeTheSaveBack)
{
  ENV_tile def = empty_tile(), first = empty_tile(), second = empty_tile();
  at(def, 1, 1).ele = 1.0f;
  at(first, 1, 1).ele = 2.0f;
  at(second, 1, 1).ele = 3.0f;
  write_native(default_tile(), bytes_of(def));
  write_native(custom_tile("B scenery"), bytes_of(second));
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(at(wrl_tile, 1, 1).ele, 3.0f);
  write_native(custom_tile("A scenery"), bytes_of(first));
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(at(wrl_tile, 1, 1).ele, 2.0f);
  EXPECT_EQ(stl.custom_scene_path, cus_path + "A scenery:");

  // Saved back where it came from, through the folder as it is spelled.
  at(wrl_tile, 1, 1).ele = 4.0f;
  ASSERT_EQ(IO_env(1), 1);
  EXPECT_EQ(elevation_word(read_native(custom_tile("A scenery")), 1, 1), 10004);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Custom Scenery/A scenery/Earth Nav Data"));

  // Its ten-degree folder gone: the save fails and the tile stays unsaved.
  std::filesystem::remove_all(dir_.path() / "Custom Scenery/A scenery/Earth nav data/+30-120");
  wrl_stg.env_dirty = 1;
  alerts_.clear();
  EXPECT_EQ(IO_env(1), 0);
  EXPECT_EQ(wrl_stg.env_dirty, 1);
  ASSERT_EQ(alerts_.alerts().size(), 2u);
  EXPECT_EQ(alerts_.alerts()[0].lines[2],
            "It is recommended that you only use Terrawright to modify existing .env files, not create new ones.");
  const ALERT_record& ours = alerts_.alerts()[1];
  EXPECT_EQ(ours.lines[0], "Could not save the file!");
  EXPECT_EQ(ours.lines[1], "Could you be missing the folder that this ENV file must sit inside?");
  EXPECT_EQ(ours.lines[2], cus_path + "A scenery:Earth Nav Data:+30-120:+33-119.env");
  EXPECT_EQ(ours.lines[3], "");
}

// Damaged tiles a third party may hand the user: each opens without ending
// the program and says what was left out.
TEST_F(TileFile, DamagedTilesOpenWithTheirMessages)
{
  ENV_tile t = empty_tile();
  t.objects = {{2, 33.5f, -118.5f, 100.0f, ""}, {8, 33.5f, -118.5f, 0.0f, "hangar"}};
  t.lines[0] = {{33.1f, -118.9f, 0}, {33.2f, -118.8f, 1}};
  at(t, 2, 2).landuse = 1000;
  t.tex_names = {"field"};
  const std::string good = bytes_of(t);
  const size_t obj8_name = GRID_END + 16 + 16;  // after the type-2 record and the type-8 record's reals
  const size_t lines = obj8_name + 150 + 4;
  const size_t names = lines + 12 + 3 * 4 + 9 + 4;  // roads, three empty lists, taxi lines, rivers

  const auto cut = good.substr(0, GRID_END + 20);
  std::string outside = good;
  put_int(&outside, lines, 100005000);  // a = 10000: north of the tile
  std::string bad_object = good;
  std::memcpy(bad_object.data() + obj8_name, "../x\0\0", 6);
  std::string bad_texture = good;
  std::memcpy(bad_texture.data() + names, "a/b\0", 4);

  const struct {
    const char* what;
    std::string bytes;
    int read;
    const char* alert;  // part of an alert line, or "" for none
    const char* error_line;
  } cases[] = {
      {"cut inside the objects", cut, 0, "ends early", "cut short"},
      {"line point outside", outside, 1, "1 point(s) left out.", "line point outside the tile left out: roads point 1"},
      {"object name ../x", bad_object, 1, "", "custom object with a bad name skipped: \"../x\""},
      // The tile's custom object "hangar" has no file: opened, the tile says so.
      {"texture name a/b", bad_texture, 1, "custom objects/hangar.obj|There is no such file.",
       "custom texture with a bad name skipped: slot 0 \"a/b\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts_.clear();
    write_native(default_tile(), c.bytes);
    EXPECT_EQ(IO_env(0), c.read);
    ASSERT_EQ(wrl_tile.grid.size(), EARTH_VERTICES);
    if (*c.alert) EXPECT_NE(alert_text().find(c.alert), std::string::npos) << alert_text();
    else EXPECT_EQ(alert_text(), "");
    EXPECT_NE(error_text().find(c.error_line), std::string::npos) << error_text();
  }
  // The object and texture with bad names are gone; the rest stands.
  EXPECT_EQ(wrl_tile.tex_names, std::vector<std::string>{"Untitled"});
  write_native(default_tile(), bad_object);
  ASSERT_EQ(IO_env(0), 1);
  ASSERT_EQ(wrl_tile.objects.size(), 1u);
  EXPECT_EQ(wrl_tile.objects[0].type, 2);
}

// A folder where a tile's file belongs is named, in a box and in
// "Error.out", and passed over: a custom scenery's folder for the default
// scenery's tile, the default's folder for an empty tile.
TEST_F(TileFile, ATileThatIsAFolderIsNamedAndPassedOver)
{
  ENV_tile t = empty_tile();
  at(t, 4, 4).landuse = 7;
  write_native(default_tile(), bytes_of(t));
  const std::string custom = custom_tile("Mine");
  std::filesystem::create_directories(custom);
  EXPECT_EQ(IO_env(0), 1);
  EXPECT_EQ(at(wrl_tile, 4, 4).landuse, 7);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[0], "This scenery tile is a folder, not a file:");
  EXPECT_EQ(alerts_.alerts()[0].lines[1], custom);
  EXPECT_NE(error_text().find("Scenery tile is a folder, not read: " + custom), std::string::npos) << error_text();

  alerts_.clear();
  std::filesystem::remove_all(custom);
  std::filesystem::remove(default_tile());
  std::filesystem::create_directories(default_tile());
  EXPECT_EQ(IO_env(0), 0);
  EXPECT_EQ(at(wrl_tile, 4, 4).landuse, 15);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[1], default_tile());
}

TEST_F(TileFile, TileCutShortIsNamedAndReplacedOnlyOnTheSecondSave)
{
  const std::string path = custom_tile("Mine");
  const std::string cut = bytes_of(empty_tile()).substr(0, 1000);
  write_native(path, cut);
  EXPECT_EQ(IO_env(0), 0);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[1], path);
  EXPECT_EQ(at(wrl_tile, 3, 3).landuse, 15);

  alerts_.clear();
  EXPECT_EQ(IO_env(1), 0);
  EXPECT_EQ(read_native(path), cut);
  EXPECT_EQ(wrl_stg.env_dirty, 1);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[1], path);
  EXPECT_EQ(IO_env(1), 1);
  EXPECT_EQ(read_native(path).size(), EMPTY_TILE_BYTES);
}

TEST_F(TileFile, SavesThatCannotBeWrittenLeaveTheOldTile)
{
  ENV_tile t = empty_tile();
  write_native(custom_tile("Mine"), bytes_of(t));
  ASSERT_EQ(IO_env(0), 1);
  const std::string old = read_native(custom_tile("Mine"));

  // A line point outside the tile: refused, naming the list and the point.
  wrl_tile.lines[2] = {{33.5f, -118.5f, 0}, {34.5f, -118.5f, 1}};
  EXPECT_EQ(IO_env(1), 0);
  EXPECT_EQ(wrl_stg.env_dirty, 1);
  EXPECT_NE(alert_text().find("railways point 2"), std::string::npos) << alert_text();
  EXPECT_EQ(read_native(custom_tile("Mine")), old);

  // A full disk: the write stops midway and the old file stands.
  wrl_tile.lines[2].clear();
  at(wrl_tile, 5, 5).ele = 100.0f;
  wrl_stg.env_dirty = 0;
  alerts_.clear();
  {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved;
    r.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &r);
    EXPECT_EQ(IO_env(1), 0);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
  }
  EXPECT_EQ(wrl_stg.env_dirty, 1);
  EXPECT_EQ(read_native(custom_tile("Mine")), old);
  EXPECT_FALSE(alerts_.alerts().empty());
}

}  // namespace

namespace {

TEST_F(TileFile, AirportsAndNavaidsNearTheTileBecomeItsOwn)
{
  const auto airport = [](float lat, float lon) {
    vec_apt_struct a{};
    vec_rwy_struct r{};
    r.lat = lat, r.lon = lon;
    a.rwy.push_back(r);
    return a;
  };
  // The box: a tenth of a degree outside the tile, each bound cut to a whole
  // degree toward zero: latitudes 32..34 and longitudes -119..-117 here.
  vec_apt = {airport(40.0f, -100.0f), airport(33.5f, -118.5f), airport(32.5f, -117.2f), airport(34.05f, -118.5f),
             airport(33.5f, -119.05f)};
  vec_nav.resize(2);
  vec_nav[0].lat = 33.2f, vec_nav[0].lon = -118.2f;
  vec_nav[1].lat = 36.0f, vec_nav[1].lon = -118.2f;
  IO_env(0);
  ASSERT_EQ(apt_lcl_max, 1);
  EXPECT_EQ(apt_lcl_to_wrl[0], 1);
  EXPECT_EQ(apt_lcl_to_wrl[1], 2);
  EXPECT_EQ(vec_nav[0].inreg, 1);
  EXPECT_EQ(vec_nav[1].inreg, 0);
}

}  // namespace
