// What each received label does, from a peer slot in use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_NET_veh.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "IO_PRF.h"
#include "INITNAV_obs_lis.h"
#include "PUFF_list.h"
#include "SIM_MAIN_hooks.h"
#include "SURF_query.h"
#include "link_fixture.h"
#include "plat_socket.h"

namespace {

std::string ints(std::initializer_list<int> v)
{
  std::string s;
  for (int i : v) s.append(reinterpret_cast<const char*>(&i), 4);
  return s;
}

class Dispatch : public LinkTest {
protected:
  void SetUp() override
  {
    LinkTest::SetUp();
    use_slot(9, peer.port());  // the loopback address is a peer (an external monitor)
    // ... that may place the aircraft and change the settings.
    prf_net_remote_control = 1;
  }
  void send(const char* label, int index, const std::string& rec) { receive(wire(label, index, rec.data(), static_cast<int>(rec.size()))); }
  template <class T>
  void send_rec(const char* label, int index, const T& rec)
  {
    receive(wire(label, index, &rec, sizeof rec));
  }
  Capture peer;
};

TEST_F(Dispatch, SelectionsAndFailures)
{
  send("DSEL", 9, ints({3, 17, 256}));
  EXPECT_EQ(mnw.Binet[3], 1);
  EXPECT_EQ(mnw.Binet[17], 1);
  EXPECT_EQ(mnw.Binet[0], 1) << "256 is read by its low byte";
  send("USEL", 9, ints({17}));
  EXPECT_EQ(mnw.Binet[17], 0);
  send("DCOC", 9, ints({5, 250}));  // 250 names no set
  EXPECT_EQ(mnw.Breal[5], 1);
  send("FAIL", 9, ints({200}));
  EXPECT_EQ(flt[0].fail_stat[169], FLT_FAIL_FAILED);
  send("FAIL", 9, ints({33}));
  EXPECT_EQ(flt[0].fail_stat[33], FLT_FAIL_FAILED);
  send("RECO", 9, ints({33}));
  EXPECT_EQ(flt[0].fail_stat[33], 0);
  EXPECT_EQ(net.con_ip_int[9], static_cast<int>(LOOPBACK));
}

TEST_F(Dispatch, FixedRecordOfTheWrongLengthIsLoggedAndIgnored)
{
  std::strcpy(veh[0].name, "Before.acf");
  send("VEHN", 9, std::string(155, 'A'));
  EXPECT_STREQ(veh[0].name, "Before.acf");
  // One sentence, each length said once.
  const std::string line = "I could not apply the VEHN message: I received 155 bytes after the packaging, but the "
                           "record it fills holds " + std::to_string(sizeof net_vehN) + " bytes.";
  EXPECT_NE(error_out().find(line), std::string::npos) << error_out();
  receive(std::string("DATA", 4));
  EXPECT_NE(error_out().find("This length is -1 "), std::string::npos);
}

TEST_F(Dispatch, SettingsMessage)
{
  struct Case {
    int index;
    float value;
    void (*check)();
  } cases[] = {
      {21, 45.7f, [] { EXPECT_EQ(ren.FOV, 45.7f); }},
      {5, 3.9f, [] { EXPECT_EQ(stg.numacf, 3); }},
      {5, 4000.0f, [] { EXPECT_EQ(stg.numacf, 3) << "an aircraft count beyond the slots is refused"; }},
      {9, NAN, [] { EXPECT_EQ(stg.drawcars, 1); }},
      {9, 0.0f, [] { EXPECT_EQ(stg.drawcars, 0); }},
      {24, 1.0f, [] {}},
      {0, 2.0f, [] { EXPECT_EQ(mnw.tex_res, 2); }},
      {0, 99.0f, [] { EXPECT_EQ(mnw.tex_res, 2) << "no such texture resolution: it would reach the preferences"; }},
      {0, -1.0f, [] { EXPECT_EQ(mnw.tex_res, 2); }},
      {21, 180.0f, [] { EXPECT_EQ(ren.FOV, 45.7f) << "no projection has a field of view of 180 degrees"; }},
      {21, 0.0f, [] { EXPECT_EQ(ren.FOV, 45.7f); }},
  };
  stg.drawcars = 1;
  for (const Case& c : cases) {
    gset_struct g{c.index, c.value};
    send_rec("GSET", 9, g);
    c.check();
  }
}

TEST_F(Dispatch, StatusFromAPlayerTakesWeatherFromAMonitorEverything)
{
  stat_struct s{};
  s.stat_chr_dat[0] = 1;    // paused
  s.stat_chr_dat[1] = 4;    // aircraft
  s.stat_chr_dat[2] = 9;    // weather seed
  s.stat_chr_dat[20] = 51;  // time of day
  s.stat_chr_dat[22] = 255; // visibility
  s.fail_chr_dat[0] = 0x01;
  s.fail_chr_dat[21] = 0x04;  // above 3: failures 168 and 169 both
  s.m_payloads[0] = 77.0f;
  veh[0].m_fuel_tot = 400.0f;  // a tank's share of it is as much as it takes
  veh[0].tank_rat[0] = 0.5f;
  use_slot(3, peer.port());
  mnw.paused = 0;
  stg.numacf = 1;
  send_rec("STAT", 3, s);  // a multiplayer peer
  EXPECT_EQ(mnw.paused, 0);
  EXPECT_EQ(stg.numacf, 1);
  EXPECT_EQ(flt[0].fail_stat[0], 0);
  EXPECT_EQ(atm.weather_seed, 9);
  EXPECT_NEAR(mnw.zulu_time, 86400.0f * 51 / 255, 0.5);
  send_rec("STAT", 9, s);  // an external-monitor role takes everything
  EXPECT_EQ(mnw.paused, 1);
  EXPECT_EQ(stg.numacf, 4);
  EXPECT_EQ(atm.vis_rep, 46300.0f);
  EXPECT_EQ(flt[0].fail_stat[0], FLT_FAIL_FAILED);
  EXPECT_EQ(flt[0].fail_stat[168], FLT_FAIL_FAILED);
  EXPECT_EQ(flt[0].fail_stat[169], FLT_FAIL_FAILED);
  EXPECT_EQ(flt[0].m_fuel[0], 77.0f);
  s.stat_chr_dat[1] = 11;
  s.stat_chr_dat[2] = 1;
  send_rec("STAT", 9, s);
  EXPECT_EQ(atm.weather_seed, 9) << "byte 1 above 10 refuses the whole record";
}

TEST_F(Dispatch, PeerSearch)
{
  net.auto_set_mp = 1;
  std::snprintf(net.their_port_str[22], PORT_STR_DIM, "%d", peer.port());
  net.our_ip_int = static_cast<int>(LOOPBACK);
  receive(std::string("PING\x16", 5));
  EXPECT_EQ(net.use_ip[22], 0) << "a PING from this machine is ignored";
  net.our_ip_int = static_cast<int>(PLAT_inet_addr("192.0.2.9"));  // a documentation address: our own is elsewhere
  receive(std::string("PING\x16", 5));
  EXPECT_EQ(net.use_ip[22], 1);
  EXPECT_STREQ(net.their_ip_str[22], "127.0.0.1");
  const auto got = peer.drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].label, "ECHO");

  // An ECHO adds the answering machine to the lowest free player slot, once.
  const uint32_t other = PLAT_inet_addr("127.0.0.9");
  receive(std::string("ECHO\x16", 5), other);
  EXPECT_EQ(net.use_ip[0], 1);
  EXPECT_STREQ(net.their_ip_str[0], "127.0.0.9");
  receive(std::string("ECHO\x16", 5), other);
  EXPECT_EQ(net.use_ip[1], 0);
  for (int i = 0; i <= 8; ++i) {
    net.use_ip[i] = 1;
    std::snprintf(net.their_ip_str[i], IP_STR_DIM, "127.0.1.%u", static_cast<unsigned>(i) % 256u);
  }
  receive(std::string("ECHO\x16", 5), PLAT_inet_addr("127.0.0.10"));
  EXPECT_STREQ(net.their_ip_str[8], "127.0.0.10") << "all nine in use: slot 8 is replaced";
  net.auto_set_mp = 0;
  receive(std::string("ECHO\x16", 5), PLAT_inet_addr("127.0.0.11"));
  EXPECT_STREQ(net.their_ip_str[8], "127.0.0.10") << "without the search on, ECHO does nothing";
}

TEST_F(Dispatch, PeersMapToAircraftSlots)
{
  for (int k = 0; k < 9; ++k) EXPECT_EQ(p_them_to_p_us(2, 1000 + k, 0), k + 1);
  EXPECT_EQ(p_them_to_p_us(2, 1003, 7), 4) << "a known peer keeps its slot";
  EXPECT_EQ(p_them_to_p_us(2, 2000, 0), -1) << "a tenth peer gets none";
  EXPECT_EQ(stg.numacf, 10);
  EXPECT_EQ(p_them_to_p_us(17, 1, 0), 0);
  EXPECT_EQ(flt[0].update_type, 0);
  EXPECT_EQ(p_them_to_p_us(17, 1, 3), 3);
  EXPECT_EQ(flt[3].update_type, 1);
  EXPECT_EQ(p_them_to_p_us(9, 1, 3), 3);
  EXPECT_EQ(flt[3].update_type, 2);
}

TEST_F(Dispatch, AircraftMessages)
{
  put_aircraft("Aircraft:Gliders:Kestrel.acf");
  vehN_struct v{};
  v.p = 1;
  std::strcpy(v.path, "Aircraft:Gliders:Kestrel.acf");
  send_rec("VEHN", 9, v);
  EXPECT_STREQ(veh[1].name, "Kestrel.acf");
  EXPECT_EQ(std::string(veh[1].path), app_path + "Aircraft:Gliders:Kestrel.acf");
  std::strcpy(v.path, "Aircraft:Other:Kestrel.acf");
  send_rec("VEHN", 9, v);
  EXPECT_EQ(std::string(veh[1].path), app_path + "Aircraft:Gliders:Kestrel.acf") << "same file name: nothing loads";

  stg.numacf = 2;
  vehA_struct a{};
  a.num_p = 3;
  for (int i = 0; i < 3; ++i) {
    a.lat_lon_ele[i][0] = 34.0 + 0.01 * i;
    a.lat_lon_ele[i][1] = -117.0;
    a.psi_the_phi[i][0] = 10.0f * static_cast<float>(i + 1);
  }
  flt[2].psi = -1.0f;
  send_rec("VEHA", 9, a);
  EXPECT_EQ(flt[0].psi, 10.0f);
  EXPECT_EQ(flt[1].psi, 20.0f);
  EXPECT_EQ(flt[1].update_type, 2);
  EXPECT_EQ(flt[2].psi, -1.0f) << "only the aircraft in use";

  snap_struct s{};
  s.chr_dat[0] = 1;
  s.chr_dat[1] = 2;
  s.lcl_tot_time[0] = 3600.0f;
  s.lat_lon_ele[0] = 90.9;
  s.lat_lon_ele[2] = 100.0;
  s.pln_vel_angs[7] = 45.0f;
  send_rec("SNAP", 9, s);
  EXPECT_EQ(flt[2].psi, 45.0f) << "90.9 truncates to 90: accepted";
  s.lat_lon_ele[0] = 91.0;
  s.pln_vel_angs[7] = 50.0f;
  send_rec("SNAP", 9, s);
  EXPECT_EQ(flt[2].psi, 45.0f) << "91 is dropped";
}

TEST_F(Dispatch, ObjectsGlideToTheirNewPlace)
{
  con.planet_rad = 6378145.0f;
  env.lat_sou = 33.5;
  env.lon_wes = -117.5;
  objL_struct o{};
  o.index = 4;
  o.lat_lon_ele[0] = 34.0;
  o.lat_lon_ele[1] = -117.0;
  o.lat_lon_ele[2] = 500.0;
  mnw.totl_time = 10.0f;
  send_rec("OBJL", 9, o);
  const obj7_struct first = arr_obj7[4];
  EXPECT_EQ(first.inited, 1);
  EXPECT_EQ(first.vx, 0.0f);
  o.lat_lon_ele[1] = -117.0 + 10.0 / (111319.49 * std::cos(34.0 * 3.14159265358979 / 180.0));  // about 10 m east
  mnw.totl_time = 10.5f;
  send_rec("OBJL", 9, o);
  double x1, y1, z1, x2, y2, z2;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, 34.0, -117.0, 500.0);
  xdob_xyz_with_latlonel(&x2, &y2, &z2, 34.0, o.lat_lon_ele[1], 500.0);
  const float dx = static_cast<float>(x2) - static_cast<float>(x1);
  EXPECT_NEAR(std::fabs(dx), 10.0f, 0.2f);
  EXPECT_NEAR(arr_obj7[4].vx, dx / 0.5f + 0.5f * dx, 1e-3);
  EXPECT_EQ(arr_obj7[4].x, first.x) << "the position moves only by the object's own motion";
  send_rec("OBJL", 9, o);  // same frame: the divisor is 0.01 s
  EXPECT_NEAR(arr_obj7[4].vx, dx / 0.01f + 0.5f * dx, 1e-2);
  o.index = 200;
  send_rec("OBJL", 9, o);  // no such object slot: nothing, and no write past the table
}

// An outside object with a deck, loaded and placed by its two messages: the
// scene query the flight model runs stands the user's aircraft on the deck,
// through the roofs the start-up connects and the region load registers.
TEST_F(Dispatch, AnOutsideObjectsDeckHoldsTheAircraft)
{
  con.planet_rad = 6378145.0f;
  env.lat_sou = 33.5;
  env.lon_wes = -117.5;
  for (obj7_struct& k : arr_obj7) k = obj7_struct{};
  SIM_connect_world_hooks();
  SURF_clear_tests();
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);
  // A 20 m square deck 8 m above the object's origin; a first object takes
  // model 0, which the object table reads as none.
  dir.write("Objects/post.obj", "A\r\n700\r\n\r\nnone\r\ntri\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n0 1 0 0 0\r\nend\r\n");
  dir.write("Objects/deck.obj", "A\r\n700\r\n\r\nnone\r\nquad_hard\r\n-10 8 -10 0 0\r\n10 8 -10 1 0\r\n"
                                "10 8 10 1 1\r\n-10 8 10 0 1\r\nend\r\n");
  objN_struct n{};
  n.index = 1;
  std::strcpy(n.path, "Objects:post.obj");
  send_rec("OBJN", 9, n);
  n.index = 4;
  std::strcpy(n.path, "Objects:deck.obj");
  send_rec("OBJN", 9, n);
  ASSERT_GT(arr_obj7[4].model_index, 0);
  objL_struct o{};
  o.index = 4;
  o.lat_lon_ele[0] = 34.0;
  o.lat_lon_ele[1] = -117.0;
  o.lat_lon_ele[2] = 40.0;
  send_rec("OBJL", 9, o);
  const obj7_struct& at = arr_obj7[4];
  ASSERT_EQ(at.inited, 1);
  struct Case {
    float dx, dz;
    bool over;
  } cases[] = {{0, 0, true}, {9.5f, -9.5f, true}, {10.5f, 0, false}, {0, 30, false}};
  for (const Case& c : cases) {
    env.obj_y_top = -1;
    SURF_scene_query(at.x + c.dx, at.y + 20.0f, at.z + c.dz);
    EXPECT_EQ(env.over_obs, c.over ? 1 : 0) << c.dx << " " << c.dz;
    if (c.over) {
      EXPECT_FLOAT_EQ(env.obj_y_top, at.y + 8.0f);
      EXPECT_EQ(env.surf_tex, 156);
    }
  }
  SURF_clear_tests();
  for (obj7_struct& k : arr_obj7) k = obj7_struct{};
}

// The world step moves an outside object by its rates once a frame, the
// drawing not at all, and trails the sender's smoke ten puffs a second
// (one in each frame of the ten-per-second pulse); paused, nothing moves.
TEST_F(Dispatch, ObjectsMoveOnceAFrameAndTrailTheirSmoke)
{
  con.planet_rad = 6378145.0f;
  env.lat_sou = 33.5;
  env.lon_wes = -117.5;
  PUFF_clear();
  objL_struct o{};
  o.index = 4;
  o.lat_lon_ele[0] = 34.0;
  o.lat_lon_ele[1] = -117.0;
  o.lat_lon_ele[2] = 500.0;
  o.psi_the_phi[0] = 10.0f;
  o.smoke_size = 3.0f;
  mnw.totl_time = 10.0f;
  send_rec("OBJL", 9, o);
  o.lat_lon_ele[0] = 34.0001;
  o.psi_the_phi[0] = 20.0f;
  mnw.totl_time = 11.0f;
  send_rec("OBJL", 9, o);
  arr_obj7[4].model_index = 1;  // a model (none loaded here: nothing to draw, no model smoke)
  const obj7_struct start = arr_obj7[4];
  ASSERT_GT(std::fabs(start.vz), 1.0f);
  mnw.paused = 0;
  mnw.prd_FM = 0.05f;
  struct Frame {
    int puff10, paused;
    int puffs_after;
    float moved_s;  // time the object has moved for after the frame
  } frames[] = {{1, 0, 1, 0.05f}, {0, 0, 1, 0.10f}, {1, 0, 2, 0.15f}, {1, 1, 2, 0.15f}};
  for (const Frame& f : frames) {
    mnw.puff10 = f.puff10;
    mnw.paused = f.paused;
    step_OBJ7();
    EXPECT_NEAR(arr_obj7[4].z, start.z + start.vz * f.moved_s, 0.02f);  // single precision 55 km out
    EXPECT_NEAR(arr_obj7[4].x, start.x + start.vx * f.moved_s, 0.02f);
    EXPECT_EQ(PUFF_count(), f.puffs_after);
  }
  EXPECT_NE(arr_obj7[4].psi, start.psi) << "the heading turns by its rate";
  // An object with no placement yet, or no model, stays where it is.
  arr_obj7[5] = start;
  arr_obj7[5].model_index = 0;
  arr_obj7[6] = start;
  arr_obj7[6].inited = 0;
  mnw.paused = 0;
  step_OBJ7();
  EXPECT_EQ(arr_obj7[5].z, start.z);
  EXPECT_EQ(arr_obj7[6].z, start.z);
  mnw.paused = 0;
  PUFF_clear();
}

}  // namespace
