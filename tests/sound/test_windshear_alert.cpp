// The microburst of the environment step sounds the wind-shear alert (slot
// 51) as it starts, on an aircraft with a warning system and with the
// ground-proximity call-outs on; otherwise it blows silently.
#include <gtest/gtest.h>

#include <cmath>

#include "2_view_frame_env.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "plat_rand.h"
#include "sound_fixture.h"

namespace {

constexpr int SLOT_WINDSHEAR = 51;

class WindshearAlert : public SoundTest {
protected:
  void SetUp() override
  {
    SoundTest::SetUp();
    put_sound("alert/", "wshr.wav", fx_wav(600.0f, 1.0f));
    SOUND_fill_buffer(SLOT_WINDSHEAR, "alert:", "wshr.wav");
    ASSERT_TRUE(SOUND_slot_loaded(SLOT_WINDSHEAR));
  }
  // A calm day, microbursts certain (one a minute on average), the aircraft
  // low enough for them; the clock moved on as the world step would.
  void start(int warn1, int warn2, int warn_bb)
  {
    ENV_reset();
    crt_srand(7);
    mnw.top_win = mnw.paused = mnw.use_sys_time = 0;
    mnw.prd_FM = 0.05f;
    mnw.totl_time = 0.0f;
    atm.use_rwx = atm.download_rwx = 0;
    atm.burst_prob = 1.0f;
    for (int l = 0; l < WIND_LAYERS; ++l) {
      atm.set_wind_spd_kts[l] = atm.set_shear_spd_kts[l] = atm.set_turb_inc[l] = 0.0f;
    }
    atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
    atm.wind_tbl = 0.0f;
    flt[0].y_agl_mtr = 100.0f;
    veh[0].warn1_EQ = warn1;
    veh[0].warn2_EQ = warn2;
    stg.warn_bb = warn_bb;
    SOUND_stop_buffer(SLOT_WINDSHEAR);
  }
  void frame()
  {
    mnw.totl_time += mnw.prd_FM;
    mnw.real_time += mnw.prd_FM;
    WORLD_math_all_cases();
  }
};

TEST_F(WindshearAlert, TheBurstSoundsTheAlertOnlyWithAWarningSystemAndCallOuts)
{
  struct Case {
    int warn1, warn2, warn_bb;
    bool alert;
  } cases[] = {{1, 0, 1, true}, {0, 1, 1, true}, {0, 0, 1, false}, {1, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warn1) + std::to_string(c.warn2) + std::to_string(c.warn_bb));
    start(c.warn1, c.warn2, c.warn_bb);
    // Run until the burst blows the calm day's wind up to tens of knots.
    int alert_at = -1, blowing_at = -1;
    float heard = 0.0f;
    for (int f = 0; f < 20000 && blowing_at < 0; ++f) {
      frame();
      if (alert_at < 0 && SOUND_slot_playing(SLOT_WINDSHEAR)) {
        alert_at = f;
        heard = fx_rms(render(RENDER_RATE / 10));
      }
      if (std::hypot(atm.wind_X_msc, atm.wind_Z_msc) > 5.0f) blowing_at = f;
    }
    ASSERT_GE(blowing_at, 0) << "no microburst in 1000 s";
    if (!c.alert) {
      EXPECT_LT(alert_at, 0);
      continue;
    }
    // The alert comes as the burst starts, before its wind has grown.
    ASSERT_GE(alert_at, 0);
    EXPECT_LT(alert_at, blowing_at);
    EXPECT_LT(blowing_at - alert_at, 200);
    EXPECT_GT(heard, 0.01f);
  }
}

}  // namespace
