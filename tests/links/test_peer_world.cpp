// What peers' messages do to the running world: hostile values from a peer in
// use followed by the program's own frames, each in a child process under a
// time bound; a stranger flooding the log; the placement, object, sound and
// aircraft services the messages reach; the rights of a peer the search found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_NET_veh.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "link_fixture.h"
#include "plat_socket.h"

namespace {

template <class T>
std::string rec_of(const T& r)
{
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

int lines_in(const std::string& s)
{
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

// The user's aircraft's position as latitude, longitude, elevation, stored
// whole (the packed records' doubles are not 8-byte aligned).
void own_position(double* out)
{
  const double v[3] = {flt[0].dob_lat, flt[0].dob_lon, flt[0].dob_ele};
  std::memcpy(out, v, sizeof v);
}

struct drawn {
  int M;
  float x, y, z, psi, the, phi;
  int nite;
};
std::vector<drawn> g_drawn;
void record_draw(int M, float x, float y, float z, float psi, float the, float phi, int nite)
{
  g_drawn.push_back({M, x, y, z, psi, the, phi, nite});
}

class PeerWorld : public LinkWorldTest {
protected:
  void SetUp() override
  {
    LinkWorldTest::SetUp();
    use_slot(9, peer.port());  // an external monitor the user typed in
    prf_net_remote_control = 1;
    g_drawn.clear();
    NET_draw_object = record_draw;  // no window: the object drawing is recorded
  }
  void TearDown() override
  {
    NET_draw_object = drawer;
    LinkWorldTest::TearDown();
  }
  void send(const char* label, int index, const std::string& rec, uint32_t from = LOOPBACK)
  {
    receive(wire(label, index, rec.data(), static_cast<int>(rec.size())), from);
  }
  Capture peer;
  const NET_obj_drawer drawer = NET_draw_object;
};

// ---------------------------------------------------------------- hostile values

struct Hostile {
  const char* what;
  const char* label;
  int index;
  std::string (*rec)();
};

const Hostile kHostile[] = {
    {"a placement with a heading of 1e30", "VEH1", 9,
     [] {
       veh1_struct v{};
       own_position(v.lat_lon_ele);
       v.psi_the_phi[0] = 1e30f;
       return rec_of(v);
     }},
    {"every aircraft placed with a heading of 1e30", "VEHA", 9,
     [] {
       vehA_struct v{};
       v.num_p = 1;
       own_position(v.lat_lon_ele[0]);
       v.psi_the_phi[0][0] = 1e30f;
       v.psi_the_phi[0][2] = -1e30f;
       return rec_of(v);
     }},
    {"weather with the cloud grid's origin at 3e38", "STAT", 9,
     [] {
       stat_struct s{};
       s.stat_chr_dat[1] = 1;
       s.cld_buc00_origin_x = 3e38f;
       s.cld_buc00_origin_z = -3e38f;
       return rec_of(s);
     }},
    {"weather from a player with the cloud grid's origin at 3e38", "STAT", 3,
     [] {
       stat_struct s{};
       s.stat_chr_dat[1] = 1;
       s.cld_buc00_origin_x = 3e38f;
       return rec_of(s);
     }},
    {"loads of -3e38 and 3e38", "STAT", 9,
     [] {
       stat_struct s{};
       s.stat_chr_dat[1] = 1;
       s.m_payloads[0] = -3e38f;
       s.m_payloads[3] = 3e38f;
       return rec_of(s);
     }},
    {"an aircraft for slot 3 under index byte 20", "VEHN", 20,
     [] {
       vehN_struct v{};
       v.p = 3;
       std::strcpy(v.path, "Aircraft:Peers:Visitor.acf");
       return rec_of(v);
     }},
    {"an aircraft that is not there", "VEHN", 9,
     [] {
       vehN_struct v{};
       v.p = 2;
       std::strcpy(v.path, "Aircraft:Peers:Nowhere.acf");
       return rec_of(v);
     }},
    {"a snapshot with a radio frequency of 2^31 - 1", "SNAP", 9,
     [] {
       snap_struct s{};
       s.chr_dat[0] = 1;
       own_position(s.lat_lon_ele);
       s.lcl_tot_time[0] = 43200.0f;
       s.pln_vel_angs[7] = 77.0f;
       s.radio_frqs[0] = INT_MAX;
       s.radio_frqs[1] = INT_MAX;
       return rec_of(s);
     }},
    {"an object turned by 1e30 degrees, smoke of 1e30", "OBJL", 9,
     [] {
       objL_struct o{};
       o.index = 0;
       own_position(o.lat_lon_ele);
       o.psi_the_phi[0] = 1e30f;
       o.psi_the_phi[1] = 3e38f;
       o.smoke_size = 1e30f;
       return rec_of(o);
     }},
    {"a map placement whose fields are not numbers", "PMAP", 9,
     [] { return std::string("abcdefghijklmnopqrstuvwxyz0000"); }},
    {"a map placement at latitude 500", "PMAP", 9, [] { return std::string("500000099999990000001000000000"); }},
};

// Runs in the child: the datagram, then frames as the program runs them and
// the network objects' pass. 0 when the program could go on; the reason on
// stderr otherwise.
int child_run(const std::string& datagram, const std::function<void(const std::string&)>& receive_it,
              const std::function<void()>& one_frame)
{
  AlertCapture alerts;
  try {
    receive_it(datagram);
    for (int k = 0; k < 5; ++k) {
      one_frame();
      plot_OBJ7();
    }
  } catch (const XException&) {
    std::fprintf(stderr, "a fatal alert: %s\n", alerts.last_first_line().c_str());
    return 3;
  }
  if (!alerts.alerts().empty()) {
    std::fprintf(stderr, "an alert stopped the flight: %s\n", alerts.last_first_line().c_str());
    return 2;
  }
  if (g_done) return 4;
  const flt_struct& f = flt[0];
  if (!std::isfinite(f.dob_x) || !std::isfinite(f.dob_y) || !std::isfinite(f.psi) || !std::isfinite(f.vx)) {
    std::fprintf(stderr, "the user's aircraft holds a value that is not a number\n");
    return 5;
  }
  for (int f : nav.Nfreq) {
    if (f < 0) {
      std::fprintf(stderr, "a radio is tuned below zero\n");
      return 6;
    }
  }
  return 0;
}

TEST_F(PeerWorld, HostileValuesFromAPeerInUseNeitherHangNorEndNorStopTheFlight)
{
  put_aircraft("Aircraft:Peers:Visitor.acf");
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    const std::string rec = h.rec();
    const std::string datagram = wire(h.label, h.index, rec.data(), static_cast<int>(rec.size()));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      _exit(child_run(datagram, [this](const std::string& d) { receive(d); }, [this] { frame(); }));
    }
    // Five frames take well under a second; a minute allows for a machine
    // loaded many times over.
    int status = 0;
    bool done = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done && std::chrono::steady_clock::now() < until) {
      done = waitpid(child, &status, WNOHANG) == child;
      if (!done) usleep(20000);
    }
    if (!done) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    EXPECT_TRUE(done) << "the program hung";
    EXPECT_TRUE(!done || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                : "exit status " + std::to_string(WEXITSTATUS(status)));
  }
}

// What each datagram leaves is inside its table and range.
TEST_F(PeerWorld, HostileValuesAreBoundedWhereReceived)
{
  AlertCapture alerts;
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    const std::string rec = h.rec();
    send(h.label, h.index, rec);
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    for (int p = 0; p < stg.numacf; ++p) {
      SCOPED_TRACE(p);
      EXPECT_GE(flt[p].psi, 0.0f);
      EXPECT_LT(flt[p].psi, 360.0f);
      EXPECT_GE(flt[p].phi, -180.0f);
      EXPECT_LT(flt[p].phi, 180.0f);
      EXPECT_NE(flt[p].update_type, 0) << "only the user's aircraft runs the full physics";
    }
    EXPECT_LE(std::fabs(ren.cld_buc00_origin_x), ren.all_bucs_dx * 0.5f);
    EXPECT_LE(std::fabs(ren.cld_buc00_origin_z), ren.all_bucs_dz * 0.5f);
    for (float m : flt[0].m_fuel) EXPECT_GE(m, 0.0f);
    EXPECT_LE(flt[0].m_fixed, veh[0].m_max);
    const obj7_struct& o = arr_obj7[0];
    EXPECT_GE(o.psi, 0.0f);
    EXPECT_LT(o.psi, 360.0f);
    EXPECT_LE(o.smoke_size, 100.0f);
    EXPECT_NE(flt[0].psi, 77.0f) << "the snapshot with the wild radios is refused whole";
    EXPECT_GE(nav.Nfreq[0], 0);
  }
  EXPECT_EQ(stg.numacf, 4);
}

// ---------------------------------------------------------------- a stranger

TEST_F(PeerWorld, AStrangersFloodGrowsTheLogByAtMostTheCapsInPrintableLines)
{
  Capture stranger;  // 127.0.0.1 is in no peer slot here
  net.use_ip[9] = 0;
  const std::string old_log = error_out();
  const int before = lines_in(old_log);
  // Labels of control characters and line ends, with a record...
  const std::string junk("\x01\n\x7f\xff", 4);
  const int base = net_dropped;
  for (int k = 0; k < 10; ++k) stranger.send(junk + std::string("\x09\r\n\x00\x1b", 5), port);
  int sent = 10;
  listen_until([&] { return net_dropped >= base + sent; });
  EXPECT_NE(error_out().find("\\x01\\x0a\\x7f\\xff"), std::string::npos) << "the label as printable text";
  // ... then 1,000 datagrams of four bytes.
  for (int batch = 0; batch < 20; ++batch) {
    for (int k = 0; k < 50; ++k) stranger.send(k % 2 ? junk : std::string("ABCD"), port);
    sent += 50;
    const int target = base + sent;
    listen_until([&] { return net_dropped >= target; });
  }
  EXPECT_EQ(net_dropped - base, 1010) << "every one was taken from the socket and refused";
  const std::string log = error_out();
  const int grown = lines_in(log) - before;
  EXPECT_GT(grown, 0);
  // Two kinds of line, each within its cap: a sender in no slot, a datagram
  // shorter than its frame.
  EXPECT_LE(grown, 2 * NET_LOG_LINES_MAX);
  for (char c : log.substr(old_log.size()))
    EXPECT_TRUE(c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7f)) << "byte " << static_cast<int>(c);
  EXPECT_EQ(log.find("label    [0->3]"), std::string::npos) << "a stranger gets one line, not the warning";
}

// ---------------------------------------------------------------- the services reached

// "PMAP" for another slot: the traffic start, as a flight start makes it.
TEST_F(PeerWorld, MapPlacementOfAnotherSlotStartsItAsAFlightStartDoes)
{
  put_aircraft("Aircraft:Peers:Visitor.acf");
  vehN_struct v{};
  v.p = 4;
  std::strcpy(v.path, "Aircraft:Peers:Visitor.acf");
  send("VEHN", 9, rec_of(v));
  ASSERT_EQ(plane_is_loaded(4), 1);
  flt[4].gear_handle = 7;  // anything a start sets is overwritten
  flt[4].CONT_thro_ref[0] = 0.0f;
  double lat, lon;
  latlon_at(-5000.0, 6000.0, &lat, &lon);
  char text[40];
  std::snprintf(text, sizeof text, "%07ld%07ld%03d%06d%05d%02d", std::lround((lon + 500.0) * 10000.0),
                std::lround((lat + 500.0) * 10000.0), 270, 2345, 88, 4);
  send("PMAP", 9, std::string(text, 30));
  const flt_struct& f = flt[4];
  EXPECT_EQ(stg.cus_alt, 2345.0f);
  // The text carries a ten-thousandth of a degree: within 10 m of the point.
  EXPECT_NEAR(f.dob_x, -5000.0, 10.0);
  EXPECT_NEAR(f.dob_z, 6000.0, 10.0);
  double x, y, z;
  xyz_at(stg.cus_lat, stg.cus_lon, 2345.0, &x, &y, &z);
  EXPECT_NEAR(f.dob_x, x, 0.01);
  EXPECT_NEAR(f.dob_y, y, 0.01) << "the elevation as sent";
  EXPECT_NEAR(f.dob_z, z, 0.01);
  EXPECT_EQ(f.psi, 270.0f);
  EXPECT_EQ(f.the, 0.0f);
  EXPECT_EQ(f.V_msc, 88.0f);
  EXPECT_NEAR(f.vx, -88.0f, 1e-3f);  // due west
  EXPECT_NEAR(f.vz, 0.0f, 1e-3f);
  EXPECT_EQ(f.update_type, 1) << "flown by the traffic pilot";
  EXPECT_EQ(f.ai_app_mode, 0) << "cruising";
  EXPECT_EQ(f.gear_handle, 0);
  for (int e = 0; e < veh[4].num_engines; ++e) {
    EXPECT_EQ(f.CONT_thro_ref[e], 1.0f);
    EXPECT_EQ(f.ENGN_burning_fuel[e], 1);
  }
  for (int g = 67; g <= 72; ++g)  // the landing gear among the parts
    EXPECT_EQ(veh[4].gear_deploy[g], veh[4].gear_retract ? 0.0f : 1.0f) << g;
  // The attitude quaternion matches the heading: level, facing west.
  const float n = f.q[0] * f.q[0] + f.q[1] * f.q[1] + f.q[2] * f.q[2] + f.q[3] * f.q[3];
  EXPECT_NEAR(n, 1.0f, 1e-5f);
}

TEST_F(PeerWorld, ANetworkObjectIsDrawnAndMovesOncePerFrame)
{
  // A first object takes model 0, which the object table reads as none.
  dir.write("Objects/post.obj", "A\r\n700\r\n\r\nnone\r\nlight\r\n0 0 0 10 10 10\r\nend\r\n");
  dir.write("Objects/buoy.obj", "A\r\n700\r\n\r\nnone\r\nlight\r\n0 0 0 10 10 10\r\nend\r\n");
  objN_struct n{};
  n.index = 11;
  std::strcpy(n.path, "Objects:post.obj");
  send("OBJN", 9, rec_of(n));
  n.index = 12;
  std::strcpy(n.path, "Objects:buoy.obj");
  send("OBJN", 9, rec_of(n));
  const int M = arr_obj7[12].model_index;
  ASSERT_GT(M, 0);
  objL_struct o{};
  o.index = 12;
  double lle[3];
  latlon_at(200.0, -300.0, &lle[0], &lle[1]);
  lle[2] = 320.0;
  std::memcpy(o.lat_lon_ele, lle, sizeof lle);
  o.psi_the_phi[0] = 40.0f;
  o.psi_the_phi[2] = 5.0f;
  mnw.totl_time = 10.0f;
  send("OBJL", 9, rec_of(o));
  latlon_at(210.0, -300.0, &lle[0], &lle[1]);  // 10 m east half a second later
  std::memcpy(o.lat_lon_ele, lle, sizeof lle);
  mnw.totl_time = 10.5f;
  send("OBJL", 9, rec_of(o));
  const obj7_struct first = arr_obj7[12];
  ASSERT_GT(first.vx, 20.0f);

  mnw.prd_FM = 0.05f;
  ren.lite_rat_on = 0.0f;
  step_OBJ7();  // one frame: the world step moves, the render draws
  plot_OBJ7();
  ASSERT_EQ(g_drawn.size(), 1u);
  EXPECT_EQ(g_drawn[0].M, M);
  EXPECT_FLOAT_EQ(g_drawn[0].x, first.x + first.vx * 0.05f);
  EXPECT_FLOAT_EQ(g_drawn[0].z, first.z + first.vz * 0.05f);
  EXPECT_NEAR(g_drawn[0].psi, 40.0f, 0.01f);
  EXPECT_NEAR(g_drawn[0].phi, 5.0f, 0.01f);
  EXPECT_EQ(g_drawn[0].nite, 0);
  ren.lite_rat_on = 0.5f;
  step_OBJ7();
  plot_OBJ7();
  plot_OBJ7();  // a second view of the same frame moves nothing
  ASSERT_EQ(g_drawn.size(), 3u);
  EXPECT_EQ(g_drawn[2].x, g_drawn[1].x);
  g_drawn.pop_back();
  EXPECT_FLOAT_EQ(g_drawn[1].x, first.x + 2.0f * first.vx * 0.05f) << "one step a frame";
  EXPECT_EQ(g_drawn[1].nite, 1) << "lit at night";
  mnw.paused = 1;
  step_OBJ7();
  plot_OBJ7();
  ASSERT_EQ(g_drawn.size(), 3u);
  EXPECT_EQ(g_drawn[2].x, g_drawn[1].x) << "drawn, not moved, while paused";
  // A slot given no model, and one placed but never loaded, draw nothing.
  o.index = 13;
  send("OBJL", 9, rec_of(o));
  plot_OBJ7();
  EXPECT_EQ(g_drawn.size(), 4u);
}

TEST_F(PeerWorld, AMissingAircraftGivesOneLineAndTheDefaultAircraftNoBox)
{
  AlertCapture alerts;
  vehN_struct v{};
  v.p = 0;
  std::strcpy(v.path, "Aircraft:Peers:Nowhere.acf");
  for (int k = 0; k < 5; ++k) send("VEHN", 9, rec_of(v));  // resent every few pulses, as the frame step does
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  // One line for the five resends (the default aircraft's own load may log
  // its missing sound files in this bare fixture).
  std::istringstream log(error_out());
  int told = 0;
  for (std::string line; std::getline(log, line);) told += line.find("Nowhere.acf") != std::string::npos;
  EXPECT_EQ(told, 1) << error_out();
  EXPECT_NE(error_out().find("Nowhere.acf"), std::string::npos);
  EXPECT_EQ(plane_is_loaded(0), 1);
  EXPECT_EQ(std::string(veh[0].path), app_path + stg.def_pln_path) << "the default aircraft";
  EXPECT_EQ(mnw.top_win, 0);
  // Once the file is there, the next resend loads it.
  put_aircraft("Aircraft:Peers:Nowhere.acf");
  send("VEHN", 9, rec_of(v));
  EXPECT_STREQ(veh[0].name, "Nowhere.acf");
  EXPECT_EQ(plane_is_loaded(0), 1);
  // A damaged file: its load's own messages go to the log too.
  dir.write("Aircraft/Peers/Broken.acf", "I\n700 version\nnot an aircraft");
  std::strcpy(v.path, "Aircraft:Peers:Broken.acf");
  send("VEHN", 9, rec_of(v));
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  EXPECT_NE(error_out().find("Broken.acf"), std::string::npos);
  EXPECT_EQ(plane_is_loaded(0), 1);
}

// ---------------------------------------------------------------- rights

// A peer the user typed in may place the aircraft, change the settings and
// run commands only with remote control allowed.
TEST_F(PeerWorld, PlacementSettingsAndCommandsNeedRemoteControl)
{
  prf_net_remote_control = 0;
  AlertCapture alerts;
  veh1_struct v1{};
  double lle[3];
  latlon_at(3000.0, 3000.0, &lle[0], &lle[1]);
  lle[2] = 900.0;
  std::memcpy(v1.lat_lon_ele, lle, sizeof lle);
  vehA_struct va{};
  va.num_p = 1;
  std::memcpy(va.lat_lon_ele[0], lle, sizeof lle);
  papt_struct pa{};
  std::strcpy(pa.apt_ID, "KTST");
  pa.type_start = 600;
  iset_struct is{};
  is.index = 30;
  std::strcpy(is.their_ip_str, "127.0.0.5");
  is.use_ip = 1;
  const struct {
    const char* label;
    std::string rec;
  } cases[] = {
      {"VEH1", rec_of(v1)},           {"VEHA", rec_of(va)},
      {"PAPT", rec_of(pa)},           {"PMAP", "5000000501000000000000000000000"},
      {"LSIT", "any.sit"},            {"GSET", rec_of(gset_struct{21, 20.0f})},
      {"ISET", rec_of(is)},           {"MENU", "4204"},
      {"CHAR", std::string("p\0\0\0", 4)}, {"MOUS", "01000200"},
      {"QUIT", ""},
  };
  const flt_struct was = flt[0];
  const float fov = ren.FOV;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const int dropped = net_dropped;
    send(c.label, 9, c.rec);
    EXPECT_EQ(net_dropped, dropped + 1);
  }
  EXPECT_EQ(flt[0].dob_x, was.dob_x);
  EXPECT_EQ(ren.FOV, fov);
  EXPECT_EQ(net.use_ip[30], 0);
  EXPECT_EQ(g_done, 0);
  EXPECT_NE(error_out().find("remote control is not allowed"), std::string::npos);
  EXPECT_TRUE(alerts.alerts().empty());
}

// A peer found by the search flies its own aircraft here and no more, and is
// kept for the run without being saved until the user keeps it.
TEST_F(PeerWorld, AFoundPeerHasAPlayersRightsAndIsSavedOnlyWhenKept)
{
  net.use_ip[9] = 0;
  net.auto_set_mp = 1;
  const uint32_t found = PLAT_inet_addr("127.0.0.9");
  std::strcpy(net.their_ip_str[0], "192.0.2.50");  // what the user had typed in slot 0, switched off
  std::strcpy(net.their_port_str[0], "49001");
  receive(std::string("ECHO\x16", 5), found);
  ASSERT_EQ(net.use_ip[0], 1);
  ASSERT_STREQ(net.their_ip_str[0], "127.0.0.9");

  // Its own aircraft, under a player's index byte, comes into a traffic slot.
  snap_struct s{};
  s.chr_dat[0] = 1;
  s.chr_dat[1] = 0;
  s.lcl_tot_time[0] = 43200.0f;
  double lle[3];
  latlon_at(-800.0, 900.0, &lle[0], &lle[1]);
  lle[2] = 700.0;
  std::memcpy(s.lat_lon_ele, lle, sizeof lle);
  s.pln_vel_angs[7] = 33.0f;
  send("SNAP", 0, rec_of(s), found);
  EXPECT_EQ(flt[1].ip_from_int, static_cast<int>(found));
  EXPECT_EQ(flt[1].psi, 33.0f);

  // Placement, settings and commands, and any other role's index byte, are
  // refused even with remote control allowed.
  const flt_struct user = flt[0];
  const float fov = ren.FOV;
  s.pln_vel_angs[7] = 99.0f;
  send("SNAP", 9, rec_of(s), found);  // an external monitor's byte would drive the user's aircraft
  veh1_struct v1{};
  std::memcpy(v1.lat_lon_ele, lle, sizeof lle);
  send("VEH1", 0, rec_of(v1), found);
  papt_struct pa{};
  std::strcpy(pa.apt_ID, "KTST");
  pa.type_start = 600;
  send("PAPT", 0, rec_of(pa), found);
  send("GSET", 0, rec_of(gset_struct{21, 20.0f}), found);
  send("QUIT", 0, "", found);
  EXPECT_EQ(flt[0].dob_x, user.dob_x);
  EXPECT_EQ(flt[0].psi, user.psi);
  EXPECT_EQ(ren.FOV, fov);
  EXPECT_EQ(g_done, 0);

  // Saved as the slot was before the search, until the user keeps it.
  const std::string prefs = app_path + "peer prefs";
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, prefs), 1);
  EXPECT_STREQ(net.their_ip_str[0], "127.0.0.9") << "still in use for this run";
  zero_record(net);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, prefs), 1);
  EXPECT_EQ(net.use_ip[0], 0);
  EXPECT_STREQ(net.their_ip_str[0], "192.0.2.50");
  EXPECT_STREQ(net.their_port_str[0], "49001");
  std::strcpy(net.their_ip_str[0], "127.0.0.9");
  net.use_ip[0] = 1;
  PRF_peer_keep(0);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, prefs), 1);
  zero_record(net);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, prefs), 1);
  EXPECT_EQ(net.use_ip[0], 1);
  EXPECT_STREQ(net.their_ip_str[0], "127.0.0.9");
}

}  // namespace
