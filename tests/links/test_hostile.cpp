// Datagrams from strangers, cut short, oversized, with values that are not
// numbers or paths outside the program's folders: none changes the state and
// none ends the program.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "link_fixture.h"
#include "plat_socket.h"

namespace {

// The state a datagram could change, compared byte for byte.
struct state_copy {
  std::vector<char> bytes;
  static state_copy take()
  {
    state_copy s;
    auto add = [&s](const void* p, size_t n) {
      const char* c = static_cast<const char*>(p);
      s.bytes.insert(s.bytes.end(), c, c + n);
    };
    add(flt, sizeof flt);
    add(&atm, sizeof atm);
    add(mnw.Binet, sizeof mnw.Binet);
    add(mnw.Breal, sizeof mnw.Breal);
    add(net.their_ip_str, sizeof net.their_ip_str);
    add(net.their_port_str, sizeof net.their_port_str);
    add(net.use_ip, sizeof net.use_ip);
    add(&stg.numacf, sizeof stg.numacf);
    add(&ren.FOV, sizeof ren.FOV);
    add(veh[0].path, sizeof veh[0].path);
    add(veh[1].path, sizeof veh[1].path);
    add(arr_obj7, sizeof arr_obj7);
    add(&g_done, sizeof g_done);
    add(&mnw.paused, sizeof mnw.paused);
    return s;
  }
};

template <class T>
std::string rec_of(const T& r)
{
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

class Hostile : public LinkTest {};

TEST_F(Hostile, NothingChangesAndNothingEnds)
{
  AlertCapture alerts;
  const uint32_t peer = LOOPBACK;
  const uint32_t stranger = PLAT_inet_addr("127.0.0.77");
  Capture peer_socket;
  use_slot(9, peer_socket.port());
  stg.numacf = 2;
  ren.FOV = 60.0f;

  vehN_struct v{};
  v.p = 1;
  gset_struct g{21, 30.0f};
  stat_struct st{};
  snap_struct sn{};
  sn.chr_dat[1] = 1;
  sn.lat_lon_ele[0] = NAN;
  veh1_struct v1{};
  v1.lat_lon_ele[0] = NAN;
  objL_struct ol{};
  ol.lat_lon_ele[2] = INFINITY;
  data_struct d{};
  d.index = 23;
  d.data[0] = 0.9f;
  iset_struct is{};
  is.index = 3;
  std::strcpy(is.their_ip_str, "127.0.0.1");
  is.use_ip = 1;

  struct Case {
    const char* what;
    const char* label;
    std::string rec;
    uint32_t from;
  };
  std::vector<Case> cases = {
      {"settings from a stranger", "GSET", rec_of(g), stranger},
      {"peer slot set-up from a stranger", "ISET", rec_of(is), stranger},
      {"failure from a stranger", "FAIL", std::string("\0\0\0\x05", 4), stranger},
      {"data while input is not allowed", "DATA", rec_of(d), peer},
      {"quit with remote control off", "QUIT", "", peer},
      {"menu 308 with remote control off", "MENU", "308", peer},
      {"a key with remote control off", "CHAR", std::string("q\0\0\0", 4), peer},
      {"a click with remote control off", "MOUS", "01000200", peer},
  };
  for (const char* l : {"GSET", "ISET", "PAPT", "SOUN", "VEHN", "VEH1", "VEHA", "OBJN", "OBJL", "STAT", "SNAP", "FAIL",
                        "RECO", "CHAR", "DSEL"}) {
    cases.push_back({"cut short", l, "\x01\x02\x03", peer});
    cases.push_back({"oversized", l, std::string(2794, '\x7f'), peer});
  }
  const char* bad_paths[] = {"/etc/passwd", "Aircraft:..:..:secret.acf", "..\\x.acf", "Scenery:x.acf",
                             "Aircraft", "Aircraft::x.acf", "C:\\Windows\\x.acf", "Output/../../x"};
  for (const char* p : bad_paths) {
    std::memset(v.path, 0, sizeof v.path);
    std::strcpy(v.path, p);
    cases.push_back({p, "VEHN", rec_of(v), peer});
    cases.push_back({p, "LSIT", std::string(p[0] == '/' ? p : std::string("..:") + p), peer});
  }
  std::memset(v.path, 'a', sizeof v.path);  // no terminator inside the field
  cases.push_back({"unterminated path", "VEHN", rec_of(v), peer});
  v.p = 12;
  std::strcpy(v.path, "Aircraft:x.acf");
  cases.push_back({"aircraft number out of range", "VEHN", rec_of(v), peer});
  st.stat_chr_dat[1] = 2;
  st.tops_h_MSL[0] = NAN;
  cases.push_back({"status with NaN", "STAT", rec_of(st), peer});
  cases.push_back({"snapshot with NaN", "SNAP", rec_of(sn), peer});
  cases.push_back({"placement with NaN", "VEH1", rec_of(v1), peer});
  cases.push_back({"object at infinity", "OBJL", rec_of(ol), peer});
  papt_struct pa{};
  std::strcpy(pa.apt_ID, "ZZZZ");
  pa.type_start = 601;
  cases.push_back({"unknown airport", "PAPT", rec_of(pa), peer});
  gset_struct gn{5, NAN};
  cases.push_back({"aircraft count NaN", "GSET", rec_of(gn), peer});

  const state_copy before = state_copy::take();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.label);
    receive(wire(c.label, 9, c.rec.data(), static_cast<int>(c.rec.size())), c.from);
    EXPECT_TRUE(state_copy::take().bytes == before.bytes);
    EXPECT_EQ(g_done, 0);
  }
  // Garbage of every short length, and a label of zeros.
  for (int n = 1; n < 5; ++n) receive(std::string(static_cast<size_t>(n), 'Q'), peer);
  receive(std::string(9, '\0'), peer);
  EXPECT_TRUE(state_copy::take().bytes == before.bytes);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  // Nothing was sent back to anyone.
  EXPECT_TRUE(peer_socket.drain(20).empty());
}

TEST_F(Hostile, RemoteControlAllowedStillRefusesDangerousMenuItems)
{
  AlertCapture alerts;
  Capture peer_socket;
  use_slot(9, peer_socket.port());
  prf_net_remote_control = 1;
  for (const char* code : {"308", "0", "-1", "99999", "4206", "abc", "900"}) {
    receive(wire("MENU", 9, code, static_cast<int>(std::strlen(code))));
    EXPECT_EQ(g_done, 0) << code;
    EXPECT_EQ(mnw.top_win, 0) << code;
  }
  // A special start is run, marked as coming from a peer so it is not relayed.
  receive(wire("MENU", 9, "4200", 4));
  EXPECT_EQ(NET_menu_is_relayed(), 0);
  NET_send_menu(4201);  // the menu handler's own send reaches the monitor slot
  const auto sent = peer_socket.drain();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rec, "4201");
  // QUIT is taken, and passed on to the other peers but not back.
  Capture other;
  use_slot(12, other.port());
  std::strcpy(net.their_ip_str[12], "127.0.0.2");
  update_ip_with_str(12);
  receive(wire("QUIT", 9, "", 0));
  EXPECT_EQ(g_done, 1);
  EXPECT_TRUE(peer_socket.drain(20).empty());
  const auto relayed = other.drain();
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0].label, "QUIT");
  prf_net_remote_control = 0;
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace

namespace {

// Data input on: values past their fields' ranges, or not numbers, are not
// applied; a machine named for data is the only one whose data is taken;
// one line in "Error.out" says so however often a sender repeats itself.
TEST_F(Hostile, DataInputHeldToItsFieldsAndItsSender)
{
  AlertCapture alerts;
  prf_net_data_input = 1;
  const uint32_t stranger = PLAT_inet_addr("127.0.0.77");
  auto data = [](int set, float v0, float v1, float v2) {
    data_struct d{};
    d.index = set;
    for (float& v : d.data) v = no_apply;
    d.data[0] = v0, d.data[1] = v1, d.data[2] = v2;
    return wire("DATA", 0, &d, static_cast<int>(sizeof d));
  };
  flt[0].FC_ptch = flt[0].FC_roll = flt[0].FC_hdng = 0.0f;
  flt[0].Q = flt[0].P = flt[0].R = 0.0f;
  for (int k = 0; k < 3; ++k) {
    receive(data(9, 1e30f, -1e30f, 2.0f), stranger);
    receive(data(15, 1e30f, -1e7f, NAN), stranger);
  }
  EXPECT_EQ(flt[0].FC_ptch, 0.0f);
  EXPECT_EQ(flt[0].FC_roll, 0.0f);
  EXPECT_EQ(flt[0].FC_hdng, 0.0f);
  EXPECT_EQ(flt[0].Q, 0.0f);
  EXPECT_EQ(flt[0].P, 0.0f);
  EXPECT_EQ(flt[0].R, 0.0f);
  // Values inside their ranges are taken, from anyone while no machine is named.
  receive(data(9, 0.5f, -0.25f, 1.0f), stranger);
  receive(data(15, 10.0f, -20.0f, 30.0f), stranger);
  EXPECT_FLOAT_EQ(flt[0].FC_ptch, 0.5f);
  EXPECT_FLOAT_EQ(flt[0].FC_roll, -0.25f);
  EXPECT_FLOAT_EQ(flt[0].R, 30.0f);

  // The user names the machine data goes to: data from elsewhere is dropped.
  Capture named;
  use_slot(20, named.port());
  receive(data(9, 0.1f, 0.1f, 0.1f), stranger);
  EXPECT_FLOAT_EQ(flt[0].FC_ptch, 0.5f);
  receive(data(9, 0.1f, 0.1f, 0.1f), LOOPBACK);
  EXPECT_FLOAT_EQ(flt[0].FC_ptch, 0.1f);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();

  const std::string log = error_out();
  const std::string outside = "outside their fields' ranges, which were not applied";
  const size_t at = log.find(outside);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(outside, at + 1), std::string::npos) << "said more than once:\n" << log;
  EXPECT_NE(log.find("from 127.0.0.77 was dropped: data input is taken only from the machine named for data"),
            std::string::npos)
      << log;
}

// The link's port is its own: a second socket cannot bind it beside the
// program, even asking for address reuse; and a program that finds its port
// taken says so once in "Error.out" and goes on without the link.
TEST_F(Hostile, ThePortIsBoundAlone)
{
  AlertCapture alerts;
  ASSERT_GT(port, 0);
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = LOOPBACK;
  a.sin_port = htons(static_cast<uint16_t>(port));
  EXPECT_NE(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << "a second socket shares the port";
  close(fd);

  // Another program holds the port the link opens on.
  Capture holder;
  NET_close();
  g_NET_inited = 0;
  NET_set_local_port(holder.port());
  NET_re_init();
  EXPECT_EQ(NET_local_port(), 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  NET_listen();
  NET_send("TEST", nullptr, 0, 9);
  const std::string log = error_out();
  const std::string taken = "UDP port " + std::to_string(holder.port()) + " is taken by another program";
  const size_t at = log.find(taken);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(taken, at + 1), std::string::npos) << log;
  NET_set_local_port(0);
}

}  // namespace
