// Every file the simulator opens from its install folder at start-up and at
// the first flight (the default airliner at the default airport), looked for
// in the build's generated install folder and opened: the world textures by
// slot, the sky and light colours, the star list, the sounds of every sound
// slot, the default and special-flight aircraft with their airfoils, paint and
// panels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "cg_instruments.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kInstall = ZN_TEST_INSTALL_DIR;

std::string bytes_of(const fs::path& path, size_t limit = 64)
{
  std::ifstream in(path, std::ios::binary);
  std::string s(limit, '\0');
  in.read(s.data(), static_cast<std::streamsize>(limit));
  s.resize(static_cast<size_t>(in.gcount()));
  return s;
}

uint32_t u32(const std::string& s, size_t at)
{
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}

// Opens a file and checks it is of its kind; returns "" or what is wrong.
std::string check_file(const std::string& rel)
{
  const fs::path path = kInstall / rel;
  if (!fs::is_regular_file(path)) return "missing";
  const std::string head = bytes_of(path);
  const std::string ext = path.extension().string();
  if (ext == ".bmp") {
    if (head.size() < 54 || head.substr(0, 2) != "BM" || head[28] != 24) return "not a 24-bit BMP";
    if (u32(head, 18) == 0 || u32(head, 22) == 0) return "empty picture";
  } else if (ext == ".png") {
    if (head.substr(0, 8) != "\x89PNG\r\n\x1a\n") return "not a PNG";
  } else if (ext == ".wav" || ext == ".WAV") {
    if (head.size() < 44 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return "not a WAV";
    if (u32(head, 24) != 22050) return "not at 22050 samples a second";
  } else if (ext == ".acf") {
    if (fs::file_size(path) != static_cast<uintmax_t>(ACF_FILE_BYTES)) return "not an aircraft file";
  } else if (ext == ".dat" || ext == ".txt") {
    if (head.empty() || (head[0] != 'I' && head[0] != 'A' && ext == ".dat")) return "no text header";
  }
  return "";
}

std::vector<std::string> world_textures()
{
  std::vector<std::string> f;
  const std::string b = "Resources/bitmaps/";
  for (const char* surf : {"asphalt", "concrete"}) {
    const std::string r = b + "runways/" + surf + "/";
    for (const char* n : {"rway_blas", "rway_dis1", "rway_dis2", "rway_dis3", "rway_thr0", "rway_thr1", "rway_thr2",
                          "rway_fdmk", "rway_tdz1", "rway_tdz2", "rway_tdz3", "rway_turn", "rway_pave",
                          "rway_Lat_L_Blast", "rway_Lat_R_Blast", "rway_line", "helipad"})
      f.push_back(r + n + ".bmp");
    for (const char* n : {"rway_L", "rway_C", "rway_R", "rway_space", "rway_semi"})
      f.push_back(r + "numbers/" + n + ".bmp");
    for (int i = 1; i <= 36; ++i) f.push_back(r + "numbers/rway_" + std::to_string(i) + ".bmp");
  }
  for (const char* surf : {"grass", "dirt", "grav", "lakebed"}) {
    f.push_back(b + "runways/" + surf + "/rway_line.bmp");
    f.push_back(b + "runways/" + surf + "/rway_thr1.bmp");
  }
  for (const char* surf : {"grass", "dirt"}) f.push_back(b + "runways/" + surf + "/helipad.bmp");
  for (const char* n : {"runways/skids.bmp", "runways/taxiline.bmp", "world/buildings/buildings.bmp",
                        "world/buildings/buildings_LIT.bmp", "world/buildings/deck.bmp",
                        "world/buildings/surfaces.bmp", "world/roads/cars.bmp", "world/person.bmp", "world/HITS1.bmp",
                        "world/HITS2.bmp", "world/chute.bmp", "world/clouds/cld_ocast_1.bmp", "world/fire/fire.bmp",
                        "world/fire/flame_burner_fast.bmp", "world/fire/flame_burner_slow.bmp",
                        "world/fire/flame_rocket_liq.bmp", "world/fire/flame_rocket_sol.bmp",
                        "world/overlays/fence.bmp", "world/overlays/ice.bmp", "world/overlays/scratches.bmp",
                        "world/overlays/snow.bmp", "world/overlays/wake.bmp", "world/overlays/win_damage.bmp",
                        "world/overlays/static.bmp", "world/lites/landing_light.bmp", "world/lites/lights.bmp",
                        "world/lites/sun_glow.bmp", "world/lites/sun_reflection.bmp", "world/movie.bmp",
                        "world/roads/highway.bmp", "world/roads/highway_bridge.bmp", "world/roads/trail.bmp",
                        "world/roads/trail_bridge.bmp", "world/roads/railroad.bmp", "world/roads/railroad_bridge.bmp",
                        "world/roads/riverbank.bmp", "world/trees/tree_side.bmp", "earth1.bmp", "earth2.bmp",
                        "mars1.bmp", "mars2.bmp", "terrain/land_use.txt"})
    f.push_back(b + n);
  for (int k = 1; k <= 4; ++k) {
    f.push_back(b + "world/balloons/balloon" + std::to_string(k) + ".bmp");
    f.push_back(b + "world/overlays/aurora_" + std::to_string(k) + ".bmp");
  }
  // Clouds are picked at random among these, so every one must be there.
  for (int k = 1; k <= 9; ++k) f.push_back(b + "world/clouds/cld_cirrus_" + std::to_string(k) + ".bmp");
  for (int k = 1; k <= 2; ++k) {
    f.push_back(b + "world/clouds/cld_stratus_" + std::to_string(k) + ".bmp");
    f.push_back(b + "world/clouds/cld_puff_" + std::to_string(k) + ".bmp");
  }
  for (int k = 0; k <= 5; ++k) f.push_back(b + "world/trees/tree1_" + std::to_string(k) + "_0.bmp");
  char name[160];
  for (int k = 1; k <= 23; ++k) {
    std::snprintf(name, sizeof name, "world/moon/moon%02d.bmp", k);
    f.push_back(b + name);
  }
  const char* const states[] = {"1 Calm", "2 Smooth", "3 Slight", "4 Moderate", "5 Rough", "6 Very Rough", "7 High"};
  for (const char* s : states)
    for (int k = 1; k <= 16; ++k) {
      std::snprintf(name, sizeof name, "terrain/water -90+90 -180+180/%s/sea%02d.bmp", s, k);
      f.push_back(b + name);
    }
  for (const char* w : {"clean", "misty", "foggy", "hialt", "ocast"}) {
    f.push_back(b + "skycolors/Earth/sky_colors_earth_" + w + ".bmp");
    f.push_back(b + "skycolors/Earth/light_colors_earth_" + w + ".bmp");
  }
  for (const char* w : {"clean", "hialt"}) {
    f.push_back(b + "skycolors/Mars/sky_colors_mars_" + w + ".bmp");
    f.push_back(b + "skycolors/Mars/light_colors_mars_" + w + ".bmp");
  }
  for (const char* p : {"Panel_General", "Panel_Airliner", "Panel_Fighter", "Panel_Glider", "Panel_Helo",
                        "Panel_Autogyro", "Panel_General_IFR", "Panel_Autogyro_Twin"})
    f.push_back(b + "cockpit/-panels-/" + p + ".png");
  for (const char* n : {"panel_test_nearest", "panel_test_nearest_LIT", "panel_test_linear", "panel_test_linear_LIT",
                        "panel_blend_linear", "panel_compass_rose", "panel_HSI_rose"})
    f.push_back(b + "legacy custom panels/" + n + ".bmp");
  f.push_back(b + "world/overlays/prop_disc.bmp");
  f.push_back("Resources/Earth nav data/astro.dat");
  f.push_back("Resources/Mars nav data/astro.dat");
  return f;
}

std::vector<std::string> sounds()
{
  std::vector<std::string> f;
  const std::string s = "Resources/sounds/";
  for (const char* n :
       {"engine/ENGINE_RECIPROCATING.wav", "engine/ENGINE_TURBOPROP.wav", "engine/ENGINE_ELECTRIC.wav",
        "engine/ENGINE_LO_BYPASS_JET.wav", "engine/ENGINE_HI_BYPASS_JET.wav", "engine/ENGINE_ROCKET.wav",
        "engine/STARTER_RECIP.WAV", "engine/STARTER_TURBOPROP.WAV", "engine/STARTER_JET.WAV",
        "engine/PROPELLER_OF_GYRO.wav", "engine/PROPELLER_OF_LIFTFAN.wav", "engine/PROPELLER_OF_HELO.wav",
        "engine/PROPELLER_OF_AIRPLANE.wav", "engine/AFTERBURNER.WAV", "engine/REVERSE_THRUST.WAV", "weather/wind.wav",
        "weather/rain.wav", "weather/hail.wav", "weather/thunder.wav", "weather/hail_impact.wav",
        "contact/ROLL_RUNWAY.WAV", "contact/ROLL_GROUND.WAV", "contact/skid_dry.wav", "contact/skid_wet.wav",
        "contact/LAND_WATER.WAV", "contact/BOOM1.WAV", "contact/BOOM2.WAV", "contact/BOOM3.WAV", "contact/BOOM4.WAV",
        "systems/stall.wav", "systems/gear_warn.wav", "systems/flap.wav", "systems/descend.wav", "systems/climb.wav",
        "systems/gear.wav", "systems/mdot.wav", "systems/mdas.wav", "systems/dash_OUTER.WAV",
        "systems/dot_MIDDLE.WAV", "systems/dash_MIDDLE.WAV", "systems/dot_INNER.WAV", "systems/click.wav",
        "alert/sink.wav", "alert/pull.wav", "alert/gwrn.wav", "alert/glid.wav", "alert/mini.wav", "alert/wshr.wav",
        "alert/caut.wav", "alert/tcas.wav", "alert/1000ft.wav", "alert/500ft.wav", "alert/400ft.wav",
        "alert/300ft.wav", "alert/200ft.wav", "alert/100ft.wav", "alert/50ft.wav", "alert/40ft.wav",
        "alert/30ft.wav", "alert/20ft.wav", "alert/10ft.wav"})
    f.push_back(s + n);
  return f;
}

// The default aircraft and the five special-flight aircraft.
const char* const kAircraft[] = {
    "Aircraft/Heavy Metal/B747-400 United/United-Air.acf",
    "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf",
    "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf",
    "Aircraft/Heavy Metal/KC-10/KC-10.acf",
    "Aircraft/Heavy Metal/B-52G NASA/B-52G NASA.acf",
};

class ContentFilesInstall : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(fs::is_directory(kInstall / "Resources/sounds/engine"))
        << "build the zn_install_folder target first: " << kInstall;
  }
};

}  // namespace

TEST_F(ContentFilesInstall, EveryWorldTextureSkyAndStarFileOpens)
{
  for (const std::string& f : world_textures()) EXPECT_EQ(check_file(f), "") << f;
}

namespace {

// A 24-bit BMP's pixels, rows from the bottom, blue-green-red; empty when
// the file is no such picture.
struct bmp24 {
  int w = 0, h = 0;
  std::string px;
  const uint8_t* at(int s, int t) const
  {
    const size_t row = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    return reinterpret_cast<const uint8_t*>(px.data()) + row * static_cast<size_t>(t) + 3 * static_cast<size_t>(s);
  }
};

bmp24 read_bmp24(const fs::path& path)
{
  const std::string all = bytes_of(path, 1 << 22);
  bmp24 b;
  if (all.size() < 54 || all.substr(0, 2) != "BM" || all[28] != 24) return b;
  const uint32_t off = u32(all, 10);
  b.w = static_cast<int>(u32(all, 18)), b.h = static_cast<int>(u32(all, 22));
  const size_t row = (static_cast<size_t>(b.w) * 3 + 3) / 4 * 4;
  if (off + row * static_cast<size_t>(b.h) > all.size()) return bmp24{};
  b.px = all.substr(off, row * static_cast<size_t>(b.h));
  return b;
}

}  // namespace

// The synthetic terrain view's land and water textures: the view draws every
// cell of the grid as one whole copy of its kind's picture (texture
// coordinates 0 to 1 across a cell), so each picture is one square,
// power-of-two tile, land an earth tone and water a blue, with a lighter line
// along two of its edges so the cells read as a grid in perspective. The
// view draws without blending, so the brightness the loader turns into
// alpha does not thin them.
TEST_F(ContentFilesInstall, SyntheticViewLandAndWaterAreOneTileACell)
{
  struct tile {
    const char* file;
    bool water;
  };
  for (const tile& k : {tile{"Resources/bitmaps/world/HITS1.bmp", false}, tile{"Resources/bitmaps/world/HITS2.bmp", true}}) {
    SCOPED_TRACE(k.file);
    const bmp24 b = read_bmp24(kInstall / k.file);
    ASSERT_GT(b.w, 0) << "not a 24-bit BMP";
    EXPECT_EQ(b.w, b.h);
    EXPECT_EQ(b.w & (b.w - 1), 0) << "not a power of two";
    double sum[3] = {0, 0, 0}, edge = 0, inside = 0;
    int n_edge = 0, n_inside = 0;
    for (int t = 0; t < b.h; ++t)
      for (int s = 0; s < b.w; ++s) {
        const uint8_t* p = b.at(s, t);
        for (int c = 0; c < 3; ++c) sum[c] += p[2 - c];  // red, green, blue
        const double v = (p[0] + p[1] + p[2]) / 3.0;
        if (s < 2 || t < 2) edge += v, ++n_edge;
        else inside += v, ++n_inside;
      }
    const double r = sum[0], g = sum[1], bl = sum[2];
    if (k.water) EXPECT_TRUE(bl > g && g > r) << r << " " << g << " " << bl;
    else EXPECT_TRUE(r > g && g > bl) << r << " " << g << " " << bl;
    EXPECT_GT(edge / n_edge, inside / n_inside + 20) << "no cell line along the edges";
  }
}

TEST_F(ContentFilesInstall, EverySoundSlotFileOpens)
{
  for (const std::string& f : sounds()) EXPECT_EQ(check_file(f), "") << f;
  // The world start draws its radio chatter at random from this folder.
  int chatter = 0;
  for (const auto& e : fs::directory_iterator(kInstall / "Resources/sounds/radio chatter")) {
    EXPECT_EQ(check_file(fs::relative(e.path(), kInstall).string()), "") << e.path();
    ++chatter;
  }
  EXPECT_GE(chatter, 10);
}

// The aircraft load as the simulator loads them, airfoils and all, with
// their paint beside them at the sizes the paint boxes are laid out on.
TEST_F(ContentFilesInstall, DefaultAndSpecialAircraftLoadWithTheirAirfoilsAndPaint)
{
  start_records_in(kInstall.string() + "/");
  for (const char* rel : kAircraft) {
    SCOPED_TRACE(rel);
    EXPECT_EQ(check_file(rel), "");
    std::string path = rel;
    for (char& c : path)
      if (c == '/') c = ':';
    std::snprintf(veh[1].path, sizeof veh[1].path, "%s", (app_path + path).c_str());
    AlertCapture alerts;
    EXPECT_EQ(IO_acf(0, 1, 1), 1);
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    const std::string stem = std::string(rel).substr(0, std::string(rel).size() - 4);
    for (const auto& [suffix, w, h] : {std::tuple{"_paint.bmp", 1024u, 1024u}, {"_paint2.bmp", 1024u, 256u}}) {
      const std::string f = stem + suffix;
      ASSERT_EQ(check_file(f), "") << f;
      const std::string head = bytes_of(kInstall / f);
      EXPECT_EQ(u32(head, 18), w) << f;
      EXPECT_EQ(u32(head, 22), h) << f;
    }
  }
}

// The aircraft load reads every instrument spec file beside the artwork,
// whatever the panel holds: each is installed at its name, version 750.
TEST_F(ContentFilesInstall, EveryInstrumentSpecFileIsInstalled)
{
  for (const cg_spec_file& s : cg_spec_files) {
    std::string rel = std::string("Resources/bitmaps/") + s.path;
    for (char& c : rel)
      if (c == ':') c = '/';
    EXPECT_EQ(check_file(rel), "") << rel;
    EXPECT_EQ(bytes_of(kInstall / rel, 6), "I\n750 ") << rel;
  }
}

// Pictures whose layout the readers sample by row and column.
TEST_F(ContentFilesInstall, SampledPicturesHaveTheirLayout)
{
  struct size {
    const char* file;
    uint32_t w_min, h;
  };
  const size kSizes[] = {
      {"Resources/bitmaps/skycolors/Earth/sky_colors_earth_clean.bmp", 64, 256},     // 16 frames of 16 rows
      {"Resources/bitmaps/skycolors/Earth/light_colors_earth_clean.bmp", 39, 512},   // 512 steps, columns to 38
      {"Resources/bitmaps/skycolors/Mars/light_colors_mars_hialt.bmp", 39, 512},
      {"Resources/bitmaps/world/fire/fire.bmp", 1, 768},                              // 12 frames along t
  };
  for (const size& s : kSizes) {
    SCOPED_TRACE(s.file);
    ASSERT_EQ(check_file(s.file), "");
    const std::string head = bytes_of(kInstall / s.file);
    EXPECT_GE(u32(head, 18), s.w_min);
    EXPECT_EQ(u32(head, 22), s.h);
  }
}
