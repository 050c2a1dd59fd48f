// The click of a press, played by the program's frame through the
// simulator's hook: heard for a press before the window's first paint as
// after it, and only for a press.
#include <gtest/gtest.h>

#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_hooks.h"
#include "SIM_MAIN_hooks.h"
#include "plat_events.h"
#include "sound_fixture.h"

namespace {

constexpr int SND_CLICK = 221;  // the click's slot

class FrameClick : public SoundTest {
 protected:
  void SetUp() override
  {
    SoundTest::SetUp();
    put_sound("systems/", "click.wav", fx_wav(1000.0f, 0.05f));
    SOUND_fill_buffer(SND_CLICK, "systems:", "click.wav");
    ASSERT_TRUE(SOUND_slot_loaded(SND_CLICK));
    SIM_connect_world_hooks();
    PLAT_clear_messages();
    MACIBM_loop_reset();
    PLAT_register_class(IBM_handlewin);
    have_done_first_update = 0;  // the frame stops after its input steps
  }
  void TearDown() override
  {
    MACIBM_pressed_hook = MACIBM_shown_hook = nullptr;
    PLAT_clear_messages();
    SoundTest::TearDown();
  }
  // One frame, with a press of the mouse button or without.
  float frame_level(bool press)
  {
    if (press) PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
    MACIBM_event_proc();
    if (press) PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
    const float level = fx_rms(render(FRAME_SAMPLES));
    mnw.real_time += 1.0f;  // the click's channel is free again
    return level;
  }
};

TEST_F(FrameClick, APressClicksAndNothingElseDoes)
{
  EXPECT_LT(frame_level(false), 1e-4f);
  EXPECT_FALSE(SOUND_slot_playing(SND_CLICK));
  EXPECT_GT(frame_level(true), 0.01f) << "a press made no click";
  EXPECT_TRUE(SOUND_slot_playing(SND_CLICK));
  render(RENDER_RATE / 10);  // the click is over
  EXPECT_LT(frame_level(false), 1e-4f);
  EXPECT_GT(frame_level(true), 0.01f) << "the second press made no click";
}

}  // namespace
