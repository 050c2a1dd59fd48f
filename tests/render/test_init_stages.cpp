// The set-up stages: the dispatch, the first-run defaults against a
// preference file, the radio chatter, and stage 2's reloads.
#include <cstring>
#include <map>
#include <filesystem>

#include "3_init.h"
#include "3_init_textures.h"
#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "HL_SOUND.h"
#include "IO_PRF.h"
#include "plat_rand.h"
#include "plat_sound.h"
#include "render_fixture.h"

namespace {

void scramble_stage0_fields()
{
  mnw.search_type = 5, mnw.prd_max = 3.0f, ren.FOV = 3.0f, ren.plan_zoom = 3.0f, ren.circ_dist = 3.0f;
  ren.aglevel = 9, net.data_rate = 3.0f, atm.vis_frmult = 3.0f;
  mnw.lo_raw_dat[23] = 3.0f, mnw.hi_raw_dat[0] = 3.0f, mnw.joy_power_rat[2] = 3.0f;
  for (int i = 0; i < 40; ++i) {
    std::strcpy(net.their_ip_str[i], "1.2.3.4");
    std::strcpy(net.their_port_str[i], "1");
    net.con_time[i] = 3.0f;
  }
}

}  // namespace

class Stage0 : public RenderTest {};

TEST_F(Stage0, FirstStartWithoutPreferenceFileHoldsEveryDefault)
{
  scramble_stage0_fields();
  init_world_rendering(0);
  EXPECT_EQ(mnw.search_type, 1);
  EXPECT_FLOAT_EQ(mnw.prd_max, 0.08f);
  EXPECT_FLOAT_EQ(mnw.rt_rat_FM, 1.0f);
  EXPECT_FLOAT_EQ(atm.vis_frmult, 1.0f);
  EXPECT_FLOAT_EQ(mnw.joy_power_rat[2], 1.0f);
  EXPECT_FLOAT_EQ(mnw.joy_null_rat[0], 0.0f);
  EXPECT_FLOAT_EQ(mnw.lo_raw_dat[23], 9.9e9f);
  EXPECT_FLOAT_EQ(mnw.hi_raw_dat[0], -9.9e9f);
  EXPECT_EQ(mnw.movie_dx, 320);
  EXPECT_FLOAT_EQ(mnw.movie_framerate, 20.0f);
  EXPECT_EQ(stl.movie_entered_name, "untitled");
  EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
  EXPECT_FLOAT_EQ(ren.plan_zoom, 7.0f);
  EXPECT_EQ(ren.draw_shadows, 1);
  EXPECT_FLOAT_EQ(ren.circ_dist, 4.0f);
  EXPECT_FLOAT_EQ(ren.circ_psi_rad, 45.0f * con.degtorad);
  EXPECT_NEAR(ren.circ_the_rad, 0.7853982f, 1e-6);
  EXPECT_EQ(ren.aglevel, 2);
  EXPECT_EQ(ren.agdist, 6);
  EXPECT_FLOAT_EQ(net.data_rate, 20.0f);
  for (int i = 0; i < 40; ++i) {
    EXPECT_STREQ(net.their_ip_str[i], "255.255.255.0") << i;
    EXPECT_STREQ(net.their_port_str[i], "49000") << i;
    EXPECT_FLOAT_EQ(net.con_time[i], -9999.0f) << i;
  }
  // No chatter files installed: named once, silent, not fatal.
  EXPECT_NE(error_text().find("radio chatter"), std::string::npos);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(Stage0, StoredFieldsWinOverTheDefaults)
{
  init_world_rendering(0);
  ren.FOV = 60.0f;
  mnw.movie_dx = 640;
  ren.plan_zoom = 2.0f;  // not stored
  std::strcpy(net.their_ip_str[3], "127.0.0.9");
  std::filesystem::create_directories(dir_.path() / "Resources/Preferences");
  ASSERT_TRUE(handle_prefs(PRF_GEN, IO_WRITE, gen_path));
  scramble_stage0_fields();
  init_world_rendering(0);
  EXPECT_FLOAT_EQ(ren.FOV, 60.0f);
  EXPECT_EQ(mnw.movie_dx, 640);
  EXPECT_STREQ(net.their_ip_str[3], "127.0.0.9");
  EXPECT_STREQ(net.their_ip_str[4], "255.255.255.0");
  EXPECT_FLOAT_EQ(ren.plan_zoom, 7.0f);
  EXPECT_FLOAT_EQ(net.con_time[3], -9999.0f);
}

TEST_F(Stage0, OtherStageNumbersDoNothing)
{
  for (int t : {-1, 5, 99}) {
    ren.FOV = 3.0f;
    init_world_rendering(t);
    EXPECT_FLOAT_EQ(ren.FOV, 3.0f) << t;
  }
}

// ---------------------------------------------------------------- stage 2

namespace {

struct stage2_counts {
  int planes = 0, regions = 0, flights = 0, textures = 0;
  std::vector<std::string> paths;
  std::vector<int> slots;
};
stage2_counts* g_counts = nullptr;

}  // namespace

class Stage2 : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    saved_ = INIT_calls;
    g_counts = &counts_;
    INIT_calls = {
        [](int) {
          ++g_counts->planes;
          return 1;
        },
        [](int typeshift) { g_counts->regions += typeshift == 1; },
        [](int a, int b) { g_counts->flights += a == 608 && b == 601; },
        [](int, int slot, int, const std::string& path) {
          ++g_counts->textures;
          g_counts->paths.push_back(path);
          g_counts->slots.push_back(slot);
          return 1;
        },
    };
    INIT_forget_loads();
    env.planet = 0;
    mnw.tex_res = 3;
    stg.numacf = 1;
  }
  void TearDown() override
  {
    INIT_calls = saved_;
    g_counts = nullptr;
    RenderTest::TearDown();
  }
  stage2_counts counts_;
  init_reload_calls saved_;
};

TEST_F(Stage2, LoadsOnceAndThenOnlyOnAChange)
{
  init_world_rendering(2);
  ASSERT_GE(counts_.paths.size(), 2u);
  EXPECT_EQ(counts_.paths[0], "earth1.bmp");
  EXPECT_EQ(counts_.paths[1], "earth2.bmp");
  const int all = counts_.textures;
  EXPECT_EQ(counts_.planes + counts_.regions + counts_.flights, 0);  // the first call reloads no aircraft
  init_world_rendering(2);
  EXPECT_EQ(counts_.textures, all);  // nothing changed: nothing loaded

  mnw.tex_res = 1;
  stg.numacf = 3;
  init_world_rendering(2);
  EXPECT_EQ(counts_.planes, 3);
  EXPECT_EQ(counts_.regions, 1);
  EXPECT_EQ(counts_.flights, 1);
  EXPECT_EQ(counts_.textures, 2 * all);  // a new resolution: every world texture again
  init_world_rendering(2);
  EXPECT_EQ(counts_.planes, 3);
  EXPECT_EQ(counts_.regions, 1);
  EXPECT_EQ(counts_.textures, 2 * all);

  // A new planet reloads its pictures only, and no aircraft.
  env.planet = 1;
  init_world_rendering(2);
  EXPECT_EQ(counts_.paths.back(), "mars2.bmp");
  EXPECT_EQ(counts_.textures, 2 * all + 2);
  EXPECT_EQ(counts_.regions, 1);
}

// The first load fills every slot of the world-texture table once, each from
// its own picture.
TEST_F(Stage2, EachWorldTextureGoesIntoItsSlot)
{
  crt_srand(3);
  init_world_rendering(2);
  std::map<int, std::string> by_slot;
  for (size_t k = 0; k < counts_.slots.size(); ++k) {
    EXPECT_TRUE(by_slot.emplace(counts_.slots[k], counts_.paths[k]).second) << "slot loaded twice: " << counts_.slots[k];
  }
  const std::pair<int, const char*> expected[] = {
      {50, "runways:asphalt:rway_blas.bmp"},
      {51, "runways:concrete:rway_blas.bmp"},
      {84, "runways:asphalt:numbers:rway_7.bmp"},
      {162, "runways:asphalt:rway_line.bmp"},
      {176, "runways:skids.bmp"},
      {193, "world:buildings:surfaces.bmp"},
      {216, "world:overlays:fence.bmp"},
      {224, "world:lites:landing_light.bmp"},
      {225, "world:lites:lights.bmp"},
      {228, "world:moon:moon01.bmp"},
      {250, "world:moon:moon23.bmp"},
      {251, "terrain:water -90+90 -180+180:1 Calm:sea01.bmp"},
      {362, "terrain:water -90+90 -180+180:7 High:sea16.bmp"},
      {370, "runways:taxiline.bmp"},
      {385, "world:trees:tree1_5_0.bmp"},
      {386, "earth1.bmp"},
  };
  for (const auto& [slot, file] : expected) EXPECT_EQ(by_slot[slot], file) << slot;
  // The cloud pictures are one of their numbered variants.
  EXPECT_EQ(by_slot[203].rfind("world:clouds:cld_cirrus_", 0), 0u);
  EXPECT_EQ(by_slot[206].rfind("world:clouds:cld_puff_", 0), 0u);
  // Slots the drawing makes itself are left alone.
  for (int slot : {218, 481, 477, 468}) EXPECT_EQ(by_slot.count(slot), 0u) << slot;
}

// ---------------------------------------------------------------- radio chatter

namespace {

// A short 16-bit mono WAV file of silence at the sounds' 22050 Hz.
std::string tiny_wav()
{
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += static_cast<char>(v >> (8 * k));
    return s;
  };
  const std::string data(800, '\0');
  const std::string fmt = le(1, 2) + le(1, 2) + le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2);
  const std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(static_cast<uint32_t>(data.size()), 4) + data;
  return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

}  // namespace

class RadioChatter : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    ASSERT_TRUE(PLAT_sound_open_loopback(22050));
    mnw.sound_avail = SOUND_init();
  }
  void TearDown() override
  {
    SOUND_close();
    PLAT_sound_close();
    RenderTest::TearDown();
  }
};

TEST_F(RadioChatter, EverySlotGetsAFileOfTheFolder)
{
  for (const char* name : {"call one.wav", "call two.wav", "call three.wav"})
    dir_.write(std::string("Resources/sounds/radio chatter/") + name, tiny_wav());
  std::filesystem::create_directories(dir_.path() / "Resources/sounds/radio chatter/old calls");
  crt_srand(7);
  init_world_rendering(0);
  for (int slot = CHATTER_SLOT_FIRST; slot <= CHATTER_SLOT_LAST; ++slot) EXPECT_TRUE(SOUND_slot_loaded(slot)) << slot;
  EXPECT_EQ(error_text().find("radio chatter"), std::string::npos);
}

TEST_F(RadioChatter, AFolderOfFoldersIsNamedAndLeftSilent)
{
  std::filesystem::create_directories(dir_.path() / "Resources/sounds/radio chatter/only a folder");
  init_world_rendering(0);
  for (int slot = CHATTER_SLOT_FIRST; slot <= CHATTER_SLOT_LAST; ++slot) EXPECT_FALSE(SOUND_slot_loaded(slot)) << slot;
  EXPECT_NE(error_text().find("Could not find WAV files for radio chatter in"), std::string::npos);
  EXPECT_NE(error_text().find("radio chatter/"), std::string::npos);
  EXPECT_TRUE(alerts_.alerts().empty());
}
