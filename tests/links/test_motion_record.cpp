// The motion platform's record: every frame of the environment step while its
// peer slot is in use, paused or not, with the attitude, load factors and last
// key in big-endian floats.
#include <gtest/gtest.h>

#include <cstring>

#include "2_view_frame_env.h"
#include "HL_TYPES.h"
#include "link_fixture.h"

namespace {

float be_float(const std::string& rec, int k)
{
  unsigned char b[4];
  for (int i = 0; i < 4; ++i) b[3 - i] = static_cast<unsigned char>(rec[static_cast<size_t>(4 * k + i)]);
  float v;
  std::memcpy(&v, b, 4);
  return v;
}

class MotionRecord : public LinkTest {
protected:
  void SetUp() override
  {
    LinkTest::SetUp();
    ENV_reset();
    mnw.top_win = 0, mnw.replay_mode = 0, mnw.sound_on = 0;
    mnw.prd_FM = 0.05f;
    mnw.use_sys_time = 0;
    atm.use_rwx = 0, atm.download_rwx = 0;
    mnw.puff1 = mnw.puff5 = mnw.puff20 = 0;
    net.data_rate = 0.0f;
  }
  void TearDown() override
  {
    ENV_reset();
    LinkTest::TearDown();
  }
  Capture peer;
};

TEST_F(MotionRecord, SentEveryFrameWhileTheSlotIsInUse)
{
  flt[0].the = 4.5f, flt[0].psi = 271.25f, flt[0].phi = -12.0f;
  flt[0].g_side = 0.03f, flt[0].g_nrml = 1.4f, flt[0].g_axil = -0.2f;
  mnw.key_pressed = 'w';
  use_slot(19, peer.port());
  for (int paused : {0, 1, 1}) {
    mnw.paused = paused;
    WORLD_math_all_cases();
  }
  const std::vector<Datagram> got = peer.drain();
  ASSERT_EQ(got.size(), 3u);
  const float want[7] = {4.5f, 271.25f, -12.0f, 0.03f, 1.4f, -0.2f, static_cast<float>('w')};
  for (const Datagram& d : got) {
    EXPECT_EQ(d.label, "MOTI");
    EXPECT_EQ(d.index, 19);
    ASSERT_EQ(d.rec.size(), 28u);
    for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(be_float(d.rec, k), want[k]) << k;
  }
  // The record is filled anew each time: a second send is not byte-swapped back.
  mnw.paused = 0;
  WORLD_math_all_cases();
  const std::vector<Datagram> again = peer.drain();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_FLOAT_EQ(be_float(again[0].rec, 1), 271.25f);

  net.use_ip[19] = 0;
  WORLD_math_all_cases();
  EXPECT_TRUE(peer.drain().empty());
}

}  // namespace
