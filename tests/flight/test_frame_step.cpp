// The frame step of every aircraft slot: the order of the slots, dead
// reckoning of network slots, misuse of full physics, lights, disc spin and
// the snapshot schedule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "FLTUTIL_axes.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS_quat.h"
#include "flight_fixture.h"
#include "integ_acf.h"

namespace {

class FrameTest : public FlightTest {
protected:
  // What the application step does while no window is open and the
  // simulation runs: every slot from the last down to the user's.
  void application_flight_step(int n)
  {
    for (int p = n - 1; p >= 0; --p) PLANE_math_in_flight(p);
    mnw.totl_time += mnw.prd_FM;
  }
};

TEST_F(FrameTest, UsersAircraftMovesAfterEveryOtherSlot)
{
  // Slot 0 rides under slot 1, a network aircraft flying east at 100 m/s. It
  // can only sit under slot 1's new position if slot 1 moved first.
  flt[1].update_type = 2;
  flt[1].vx = 100;
  stg.car_inprog = 1;
  place_slot(0, 0, 997, 0, 0, 0, 0);
  veh[1].jett_xyz[1] = -3.0f;
  for (int n = 0; n < 5; ++n) {
    application_flight_step(3);
    EXPECT_NEAR(flt[0].dob_x, flt[1].dob_x, 1e-6) << "frame " << n;
    EXPECT_NEAR(flt[0].dob_y, flt[1].dob_y - 3.0, 1e-4) << "frame " << n;
  }
  EXPECT_NEAR(flt[1].dob_x, 5 * 100 * TEST_PRD_FM, 1e-3);
}

TEST_F(FrameTest, NetworkSlotsDeadReckonAndHoldStillWhilePaused)
{
  flt_struct& f = flt[4];
  f.update_type = 2;
  f.vx = 10;
  f.vy = -2;
  f.vz = 4;
  f.R = 18;
  f.Rrad = 18 * con.degtorad;
  for (int n = 0; n < 25; ++n) PLANE_math_in_flight(4);  // one second
  EXPECT_NEAR(f.dob_x, 10.0, 1e-4);
  EXPECT_NEAR(f.dob_y, 998.0, 1e-4);
  EXPECT_NEAR(f.dob_z, 4.0, 1e-4);
  EXPECT_NEAR(f.psi, 18.0f, 1e-3f);

  mnw.paused = 1;
  mnw.top_win = 5;  // even behind an open window
  update_with_net(4);
  EXPECT_NEAR(f.dob_x, 10.0, 1e-4);
  EXPECT_NEAR(f.psi, 18.0f, 1e-3f);

  // Behind an open window it moves by the interface's period.
  mnw.paused = 0;
  mnw.prd_UI = 0.1f;
  update_with_net(4);
  EXPECT_NEAR(f.dob_x, 11.0, 1e-4);
}

TEST_F(FrameTest, StillNetworkSlotStaysPutAndKeepsAUnitQuaternion)
{
  flt_struct& f = flt[2];
  f.update_type = 2;
  place_slot(2, 5, 6, 7, 120, 10, -20);
  for (int k = 0; k < 4; ++k) f.q[k] *= 3.0f;  // as a peer might leave it
  update_with_net(2);
  EXPECT_EQ(f.dob_x, 5.0);
  EXPECT_NEAR(std::sqrt(f.q[0] * f.q[0] + f.q[1] * f.q[1] + f.q[2] * f.q[2] + f.q[3] * f.q[3]), 1.0f, 1e-6f);
  EXPECT_NEAR(f.psi, 120.0f, 1e-3f);

  // A slot whose quaternion was never set (all zero) gets a level attitude,
  // not NaN.
  for (int k = 0; k < 4; ++k) f.q[k] = 0;
  update_with_net(2);
  EXPECT_FALSE(std::isnan(f.psi));
  EXPECT_FLOAT_EQ(f.q[0], 1.0f);
}

TEST_F(FrameTest, ReplayMovesOnlyTheRightSlots)
{
  mnw.replay_mode = 7;
  flt[1].update_type = 1;
  flt[1].vx = 50;
  flt[2].update_type = 2;
  flt[2].vx = 50;
  flt[0].vy = 5;
  application_flight_step(3);
  EXPECT_EQ(flt[1].dob_x, 0.0);  // traffic stands still during a replay
  EXPECT_GT(flt[2].dob_x, 0.0);  // network slots still dead-reckon
  EXPECT_EQ(flt[0].dob_y, 1000.0);  // the user's aircraft follows the recording
  // Every slot still gets its position converted.
  EXPECT_NEAR(flt[1].dob_ele, 1000.0, 1e-6);
}

TEST_F(FrameTest, FullPhysicsForAnotherSlotIsFatal)
{
  flt[3].update_type = 0;
  EXPECT_THROW(PLANE_math_in_flight(3), XException);
  ASSERT_FALSE(alerts.alerts().empty());
  const ALERT_record& a = alerts.alerts().back();
  EXPECT_EQ(a.type, 17);
  EXPECT_EQ(a.file, "integ_acf");
  EXPECT_EQ(a.lines[0].rfind("I cannot do a", 0), 0u) << a.lines[0];
  EXPECT_NE(a.lines[0].find("with p!=0!"), std::string::npos);
}

TEST_F(FrameTest, GeographicPositionFollowsTheLocalPosition)
{
  // One degree of longitude east of the reference point, on the sphere.
  place_slot(5, 111313.98, -971.42, 0, 0, 0, 0);
  flt[5].update_type = 2;  // at rest under the network: the traffic pilot would lift it off the sea floor
  flt[5].vx = flt[5].vy = flt[5].vz = 0.0f;
  PLANE_math_in_flight(5);
  EXPECT_NEAR(flt[5].dob_lat, 0.0, 1e-6);
  EXPECT_NEAR(flt[5].dob_lon, 1.0, 1e-6);
  EXPECT_NEAR(flt[5].dob_ele, 0.0, 1e-2);
  EXPECT_FLOAT_EQ(flt[5].dat_lon, static_cast<float>(flt[5].dob_lon));
  EXPECT_FLOAT_EQ(flt[5].dat_x, static_cast<float>(flt[5].dob_x));
  EXPECT_FLOAT_EQ(flt[5].dat_y, static_cast<float>(flt[5].dob_y));
}

TEST_F(FrameTest, StrobesFlashOneFifteenthOfASecondPerSlot)
{
  stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  flt[1].update_type = 1;
  flt[1].str_lite = 1;
  flt[1].bea_lite = 1;
  ren.lite_rat_on = 1.0f;  // at night the traffic pilot keeps every light on
  struct Case {
    float totl_time;
    int lit;
  } cases[] = {{0.0f, 0}, {14.0f / 15.0f, 1}, {1.0f, 0}, {29.0f / 15.0f, 1}};
  for (const Case& c : cases) {
    mnw.totl_time = c.totl_time;
    PLANE_math_in_flight(1);
    EXPECT_EQ(flt[1].str_inflash, c.lit) << c.totl_time;
    EXPECT_NEAR(flt[1].bea_alpha, std::sin((c.totl_time + 1.5f) * 4) * 0.5f + 0.5f, 1e-5f);
  }
  // The user's aircraft's bus powers every slot's lights.
  flt[0].ENGN_bat_volt[0] = 0.05f;
  mnw.totl_time = 14.0f / 15.0f;
  PLANE_math_in_flight(1);
  EXPECT_EQ(flt[1].str_inflash, 0);
  EXPECT_EQ(flt[1].bea_alpha, 0.0f);
}

// The user's landing or taxi light lights the ground when it is on and the
// bus has power: set by the frame step, once a frame, drawn or not.
TEST_F(FrameTest, TheLightPoolFlagFollowsTheSwitchesAndThePower)
{
  stg.battery = 1;
  flt[0].update_type = 2;  // moved by the network: the frame step without the flight model
  struct Case {
    int lan, tax;
    float volts;
    int want;
  } cases[] = {{1, 0, 24, 1}, {0, 1, 24, 1}, {0, 0, 24, 0}, {1, 1, 0.05f, 0}};
  for (const Case& c : cases) {
    flt[0].lan_lite = c.lan;
    flt[0].tax_lite = c.tax;
    flt[0].ENGN_bat_volt[0] = c.volts;
    flt[0].lite_map = 1 - c.want;
    PLANE_math_in_flight(0);
    EXPECT_EQ(flt[0].lite_map, c.want) << c.lan << c.tax << " " << c.volts;
  }
}

TEST_F(FrameTest, DiscsSpinSteadilyAboveFifteenRadiansASecond)
{
  veh[1].engn_type[0] = 0;
  veh[1].engn_type[1] = 0;
  veh[1].engn_type[2] = 7;
  veh[1].engn_type[3] = 4;  // a jet has no disc
  veh[1].prop_dir[0] = 1;
  veh[1].prop_dir[1] = -1;
  veh[1].prop_dir[2] = 1;
  veh[1].prop_dir[3] = 1;
  flt_struct& f = flt[1];
  f.update_type = 1;
  f.V_msc = 50.0f;  // flying: the traffic pilot does not place it anew
  f.POINT_tac_rad[0] = 15.0f;
  f.POINT_tac_rad[1] = 15.0f;
  f.POINT_tac_rad[2] = 14.99f;
  f.POINT_tac_rad[3] = 100.0f;
  for (int en = 0; en < 4; ++en) f.tire_rotation[en] = 100.0f;
  PLANE_math_in_flight(1);
  EXPECT_NEAR(f.tire_rotation[0], 100 - 180 * TEST_PRD_FM, 1e-3f);
  EXPECT_NEAR(f.tire_rotation[1], 100 + 180 * TEST_PRD_FM, 1e-3f);
  EXPECT_NEAR(f.tire_rotation[2], 100 - 14.99f * con.radtodeg * TEST_PRD_FM, 1e-3f);
  EXPECT_EQ(f.tire_rotation[3], 100.0f);
}

TEST_F(FrameTest, SnapshotsGoToTheRightPeersAtTheirRates)
{
  const int SNAP_DATAGRAM = 260 + 5;
  // The link open on a free loopback port; every peer in use points back at
  // it, so nothing leaves this machine.
  g_NET_inited = 0;
  NET_set_local_port(0);
  NET_re_init();
  const int own_port = NET_local_port();
  auto peer = [own_port](int i) {
    std::strcpy(net.their_ip_str[i], "127.0.0.1");
    std::snprintf(net.their_port_str[i], PORT_STR_DIM, "%d", own_port);
    net.use_ip[i] = 1;
    update_ip_with_str(i);
  };
  flt[1].update_type = 1;

  // No peer in use: nothing is sent.
  mnw.puff20 = mnw.puff1 = 1;
  PLANE_math_in_flight(1);
  EXPECT_EQ(mnw.bps_snd, 0);

  peer(0);   // multiplayer
  peer(9);   // visual
  peer(14);  // master: never
  peer(18);  // instructor
  peer(19);  // beyond the snapshot peers
  net.use_ip[5] = 1;  // in use but not resolved

  struct Case {
    int p, puff20, puff1, sends;
  } cases[] = {
      {0, 1, 0, 3},  // the user's: 0, 9 and 18
      {0, 0, 1, 0},  // only on its 20 Hz pulse
      {1, 0, 1, 2},  // others once a second: 9 and 18
      {1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    mnw.bps_snd = 0;
    mnw.puff20 = c.puff20;
    mnw.puff1 = c.puff1;
    PLANE_math_in_flight(c.p);
    EXPECT_EQ(mnw.bps_snd, c.sends * SNAP_DATAGRAM) << "slot " << c.p;
  }
  NET_close();
}

}  // namespace
