// The end of an aircraft load: the user's aircraft fills the sound slots by
// its engines' and propellers' kinds and sets the force-vector scale; every
// load, the user's or another slot's, tells the plug-ins that an aircraft was
// loaded into that slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "IO_UTILS.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"
#include "app_fixture.h"
#include "plat_files.h"

namespace {

struct plugin_event {
  int type;
  float elapsed;
  long slot;
};
std::vector<plugin_event> g_events;

int record_event(int type, float elapsed, float, long f1, long)
{
  g_events.push_back({type, elapsed, f1});
  return 1;
}

// A mono 16-bit tone of the given length; the length tells the files apart
// once they are in their slots.
std::string wav_of(float seconds)
{
  const int n = static_cast<int>(seconds * SND_RATE);
  std::string w;
  auto le = [&](uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) w.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  w += "RIFF";
  le(36 + 2 * n, 4);
  w += "WAVEfmt ";
  le(16, 4), le(1, 2), le(1, 2), le(SND_RATE, 4), le(2 * SND_RATE, 4), le(2, 2), le(16, 2);
  w += "data";
  le(2 * n, 4);
  for (int i = 0; i < n; ++i) le(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(0.1 * i))), 2);
  return w;
}

class LoadSounds : public LoadTest {
protected:
  void SetUp() override
  {
    LoadTest::SetUp();
    g_events.clear();
    ZNP_event_manager = record_event;
    for (const auto& [dir, file, seconds] : kFiles) {
      PLAT_make_dirs(native_path(wav_path + dir));
      dir_write(native_path(wav_path + dir + file), wav_of(seconds));
    }
  }
  void TearDown() override
  {
    ZNP_event_manager = nullptr;
    LoadTest::TearDown();
  }
  static void dir_write(const std::string& path, const std::string& bytes)
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  struct sound_file {
    const char* dir;
    const char* file;
    float seconds;
  };
  static constexpr sound_file kFiles[] = {
      {"engine:", "ENGINE_TURBOPROP.wav", 0.1f},     {"engine:", "STARTER_TURBOPROP.WAV", 0.2f},
      {"engine:", "PROPELLER_OF_AIRPLANE.wav", 0.3f}, {"engine:", "PROPELLER_OF_GYRO.wav", 0.4f},
      {"weather:", "wind.wav", 0.5f},                 {"alert:", "wshr.wav", 0.6f},
  };
};

// The fixture liner: four turboprops, the fourth with a gyro-type propeller.
TEST_F(LoadSounds, TheUsersAircraftFillsItsSlotsByEngineAndPropellerKind)
{
  mnw.real_time = 12.5f;
  ASSERT_EQ(load(0, "Liner.acf"), 1);
  struct slot_case {
    int slot;
    float seconds;  // 0: nothing loaded
  } cases[] = {
      {0, 0.1f}, {3, 0.1f}, {4, 0.0f}, {7, 0.0f},        // engines 0..3 and no more
      {8, 0.3f}, {10, 0.3f}, {11, 0.4f}, {12, 0.0f},     // propellers by their kind
      {16, 0.2f}, {19, 0.2f}, {20, 0.0f},                // starters
      {26, 0.5f}, {51, 0.6f},                            // wind; the wind-shear alert
  };
  for (const slot_case& c : cases) {
    EXPECT_EQ(SOUND_slot_loaded(c.slot), c.seconds > 0.0f) << c.slot;
    EXPECT_NEAR(SOUND_slot_duration(c.slot), c.seconds, 1e-3f) << c.slot;
  }
  // A weight of m_max is drawn twice the aircraft's size long.
  ASSERT_GT(veh[0].size_tot, 0.0f);
  EXPECT_FLOAT_EQ(scn.vis_scale, 2.0f * veh[0].size_tot / (con.g * veh[0].m_max));
  ASSERT_EQ(g_events.size(), 1u);
  EXPECT_EQ(g_events[0].type, ZNP_EVENT_PLANE_LOADED);
  EXPECT_EQ(g_events[0].elapsed, 12.5f);
  EXPECT_EQ(g_events[0].slot, 0);
}

// Another slot's aircraft has no sounds of its own and leaves the scale
// alone; the plug-ins hear of it all the same, also when the default
// aircraft stands in for a file that cannot be read.
TEST_F(LoadSounds, OtherSlotsAndTheDefaultAircraftAnnounceTheirLoad)
{
  ASSERT_EQ(load(0, "Liner.acf"), 1);
  const float scale = scn.vis_scale;
  ASSERT_TRUE(SOUND_slot_loaded(0));
  g_events.clear();

  ASSERT_EQ(load(2, "Small.acf", [](veh_struct& v) { v.engn_type[0] = 0; }), 1);
  std::snprintf(veh[3].path, sizeof veh[3].path, "%s", (acf_path + "Missing.acf").c_str());
  EXPECT_EQ(load_plane(3), 0);
  alerts.clear();
  EXPECT_EQ(scn.vis_scale, scale);
  EXPECT_NEAR(SOUND_slot_duration(0), 0.1f, 1e-3f);  // still the user's turboprop
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].slot, 2);
  EXPECT_EQ(g_events[1].slot, 3);
  for (const plugin_event& e : g_events) EXPECT_EQ(e.type, ZNP_EVENT_PLANE_LOADED);
}

}  // namespace
