// The simulator itself, started as a user starts it with a peer in use, takes
// a peer's hostile datagrams all through a flight: it goes on flying, shows no
// box and ends normally.
//
// This test needs UDP port 49000, the simulator's fixed port: the program
// always listens there. When another program holds that port the test is
// skipped, and says so; it never runs against a port it does not own.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "flight_install.h"
#include "plat_socket.h"

namespace {

// 1 when nothing on this machine holds the port: a plain bind (no address
// reuse, which would let two sockets share it) succeeds.
bool port_is_free(int port, std::string* why)
{
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) {
    *why = "no socket could be made";
    return false;
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  if (!ok) *why = std::strerror(errno);
  close(fd);
  return ok;
}

// Big-endian bytes of a record, field by field, as a peer on another
// machine sends them.
struct be_writer {
  std::string out;
  void i32(int32_t v)
  {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((u >> s) & 0xff);
  }
  void f32(float v)
  {
    int32_t i;
    std::memcpy(&i, &v, 4);
    i32(i);
  }
  void f64(double v)
  {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int s = 56; s >= 0; s -= 8) out += static_cast<char>((u >> s) & 0xff);
  }
  void bytes(const std::string& b, size_t n)
  {
    std::string t = b;
    t.resize(n, '\0');
    out += t;
  }
};

std::string datagram(const char* label, int index, const std::string& rec)
{
  return std::string(label, 4) + static_cast<char>(index) + rec;
}

// KSBD, where the default start puts the aircraft.
constexpr double LAT = 34.0954, LON = -117.2349, ELE = 500.0;

std::vector<std::string> hostile_datagrams()
{
  std::vector<std::string> d;
  be_writer v1;  // one aircraft placed, heading 1e30
  v1.i32(0);
  v1.f64(LAT), v1.f64(LON), v1.f64(ELE);
  v1.f32(1e30f), v1.f32(0.0f), v1.f32(0.0f);
  d.push_back(datagram("VEH1", 9, v1.out));
  be_writer va;  // all aircraft placed, heading 1e30
  va.i32(1);
  for (int k = 0; k < 30; ++k) va.f64(k == 0 ? LAT : k == 1 ? LON : k == 2 ? ELE : 0.0);
  for (int k = 0; k < 3; ++k) va.f64(0.0);
  for (int k = 0; k < 30; ++k) va.f32(k == 0 ? 1e30f : 0.0f);
  for (int k = 0; k < 3; ++k) va.f32(0.0f);
  d.push_back(datagram("VEHA", 9, va.out));
  be_writer st;  // weather with the cloud grid's origin at 3e38
  st.bytes(std::string("\0\x01", 2), 30);
  st.bytes("", 22);
  for (int k = 0; k < 12; ++k) st.f32(0.0f);
  st.f32(3e38f), st.f32(-3e38f);
  d.push_back(datagram("STAT", 9, st.out));
  be_writer n3;  // slot 3 under index byte 20
  n3.i32(3);
  n3.bytes("Aircraft:Peers:Nowhere.acf", 152);
  d.push_back(datagram("VEHN", 20, n3.out));
  be_writer n2;  // an aircraft that is not there
  n2.i32(2);
  n2.bytes("Aircraft:Peers:Missing.acf", 152);
  d.push_back(datagram("VEHN", 9, n2.out));
  be_writer sn;  // a snapshot with radio frequencies of 2^31 - 1
  sn.f32(43200.0f), sn.f32(0.0f);
  sn.f64(LAT), sn.f64(LON), sn.f64(ELE);
  for (int k = 0; k < 19; ++k) sn.f32(0.0f);
  sn.i32(INT_MAX), sn.i32(INT_MAX);
  sn.i32(0);
  for (int k = 0; k < 4; ++k) sn.f32(0.0f);
  sn.bytes(std::string("\x01\x04", 2), 124);
  d.push_back(datagram("SNAP", 9, sn.out));
  d.push_back(datagram("PMAP", 9, "abcdefghijklmnopqrstuvwxyz0000"));
  for (int k = 0; k < 40; ++k) d.push_back(std::string("\x01\n\x7f", 3));  // a stranger's noise, from the peer
  return d;
}

int g_peer_port = 0;

void peer_in_slot_9()
{
  std::strcpy(net.their_ip_str[9], "127.0.0.1");
  std::snprintf(net.their_port_str[9], PORT_STR_DIM, "%d", g_peer_port);
  net.use_ip[9] = 1;
  prf_net_remote_control = 1;
  FLIGHT_log_sets();
}

TEST(PeerDatagramsDisplay, TheSimulatorFliesOnThroughAPeersHostileDatagrams)
{
  std::string why;
  if (!port_is_free(NET_PORT, &why))
    GTEST_SKIP() << "this test needs UDP port " << NET_PORT << " (the simulator's fixed port), which another "
                 << "program holds: " << why;
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;

  int step = 0;
  const int peer = PLAT_udp_open(0, 1 << 20, &step);
  ASSERT_GE(peer, 0);
  g_peer_port = PLAT_udp_port(peer);
  in.edit_preferences(peer_in_slot_9);

  // The peer sends its datagrams ten times a second while the simulator
  // runs (at most five minutes' worth), and counts what comes back.
  std::atomic<bool> running{true};
  std::atomic<int> heard{0};
  std::thread sender([&] {
    const std::vector<std::string> d = hostile_datagrams();
    char buf[4096];
    for (int k = 0; k < 3000 && running; ++k) {
      for (const std::string& g : d)
        PLAT_udp_send(peer, g.data(), static_cast<int>(g.size()), PLAT_inet_addr("127.0.0.1"), NET_PORT);
      uint32_t from = 0;
      while (PLAT_udp_recv(peer, buf, sizeof buf, &from) > 0) ++heard;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // 20 ms a frame on the script's clock: 25 simulated seconds, then Quit.
  const FlightRun r = in.run("0 clock 20\n0 seed 1\n1250 menu 308\n", 400);
  running = false;
  sender.join();
  PLAT_udp_close(peer);

  EXPECT_EQ(r.exit_status, 0) << "the simulator did not end normally (124: it was cut off)\n" << r.std_err;
  // A fatal alert is logged as "file: <source>, line: <n>" and its lines.
  EXPECT_TRUE(r.error_log.rfind("file: ", 0) != 0 && r.error_log.find("\nfile: ") == std::string::npos)
      << "a fatal alert:\n" << r.error_log;
  EXPECT_NE(r.error_log.find("Missing.acf"), std::string::npos) << "the peer's datagrams were taken";
  EXPECT_GT(heard.load(), 0) << "the simulator went on talking to its peer";
  // The flight went on the whole time: no box stopped it.
  const DataTable t = DATA_parse(r.data_out);
  const std::vector<double> time = DATA_column(t, "_totl");
  ASSERT_FALSE(time.empty()) << "nothing was logged";
  EXPECT_GT(time.back(), 20.0) << "the flight stopped at " << time.back() << " s";
}

// Data input on and a peer in slot 9: a stranger's data for sets 9 and 15
// with values of 1e30, and the peer's sound of a legal path of nearly 500
// characters, each sent once, end nothing: the flight goes on, and
// "Error.out" says once what was not taken. A second socket cannot bind the
// program's port beside it, even asking for address reuse.
void data_input_and_peer_in_slot_9()
{
  peer_in_slot_9();
  prf_net_remote_control = 0;
  prf_net_data_input = 1;
}

int count_of(const std::string& text, const std::string& part)
{
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string data_record(int set, float v)
{
  be_writer w;
  w.i32(set);
  for (int k = 0; k < 8; ++k) w.f32(k < 3 ? (k == 1 ? -v : v) : -999.0f);
  return w.out;
}

TEST(PeerDatagramsDisplay, AStrangersDataAndAPeersLongSoundPathEndNothing)
{
  std::string why;
  if (!port_is_free(NET_PORT, &why))
    GTEST_SKIP() << "this test needs UDP port " << NET_PORT << " (the simulator's fixed port), which another "
                 << "program holds: " << why;
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;

  int step = 0;
  const int peer = PLAT_udp_open(0, 1 << 20, &step);
  ASSERT_GE(peer, 0);
  g_peer_port = PLAT_udp_port(peer);
  in.edit_preferences(data_input_and_peer_in_slot_9);
  // A stranger: an address of the loopback net in no peer slot.
  const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(stranger, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  from.sin_addr.s_addr = PLAT_inet_addr("127.0.0.77");
  ASSERT_EQ(bind(stranger, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);

  // Once the program talks to its peer (its port is bound and its frames
  // run), each hostile datagram goes once; the peer waits at most a minute.
  std::atomic<bool> running{true};
  std::atomic<bool> sent{false};
  std::atomic<int> shared_port{0};
  std::thread sender([&] {
    char buf[4096];
    for (int k = 0; k < 600 && running && !sent; ++k) {
      uint32_t got = 0;
      if (PLAT_udp_recv(peer, buf, sizeof buf, &got) > 0) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = PLAT_inet_addr("127.0.0.1");
        to.sin_port = htons(static_cast<uint16_t>(NET_PORT));
        for (int set : {9, 15}) {
          const std::string d = datagram("DATA", 0, data_record(set, 1e30f));
          sendto(stranger, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        }
        const std::string path = "Resources:sounds:" + std::string(200, 'a') + ":" + std::string(200, 'b') + ":" +
                                 std::string(70, 'c') + ".wav";
        be_writer sn;
        sn.bytes(path, 500);
        const std::string g = datagram("SOUN", 9, sn.out);
        PLAT_udp_send(peer, g.data(), static_cast<int>(g.size()), PLAT_inet_addr("127.0.0.1"), NET_PORT);
        // A second socket on the program's port, asking for address reuse.
        const int second = socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        setsockopt(second, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(second, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) shared_port = NET_PORT;
        close(second);
        sent = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // 20 ms a frame on the script's clock: 16 simulated seconds, then Quit.
  const FlightRun r = in.run("0 clock 20\n0 seed 1\n800 menu 308\n", 400);
  running = false;
  sender.join();
  PLAT_udp_close(peer);
  close(stranger);

  ASSERT_TRUE(sent) << "the simulator never talked to its peer\n" << r.std_err << r.error_log;
  EXPECT_EQ(shared_port.load(), 0) << "a second socket bound the program's port beside it";
  EXPECT_EQ(r.exit_status, 0) << "the simulator did not end normally (124: it was cut off)\n" << r.std_err;
  EXPECT_TRUE(r.error_log.rfind("file: ", 0) != 0 && r.error_log.find("\nfile: ") == std::string::npos)
      << "a fatal alert:\n" << r.error_log;
  EXPECT_EQ(count_of(r.error_log, "outside their fields' ranges, which were not applied"), 1) << r.error_log;
  EXPECT_EQ(count_of(r.error_log, "Cannot open a certain sound file!"), 1) << r.error_log;
  const DataTable t = DATA_parse(r.data_out);
  const std::vector<double> time = DATA_column(t, "_totl");
  ASSERT_FALSE(time.empty()) << "nothing was logged";
  EXPECT_GT(time.back(), 12.0) << "the flight stopped at " << time.back() << " s";
}

// The machine named for data (slot 20) with remote control off, data input
// on: its failures and repairs (no data machine's role) and its output
// selections (not without remote control) are dropped, so no data set is
// sent to it; a stranger's data is dropped, as
// the machine named is the only one data comes from. The flight goes on.
void data_machine_in_slot_20()
{
  std::strcpy(net.their_ip_str[20], "127.0.0.1");
  std::snprintf(net.their_port_str[20], PORT_STR_DIM, "%d", g_peer_port);
  net.use_ip[20] = 1;
  prf_net_remote_control = 0;
  prf_net_data_input = 1;
  for (int& b : mnw.Binet) b = 0;
  for (int& b : mnw.Breal) b = 0;
  FLIGHT_log_sets();
}

TEST(PeerDatagramsDisplay, TheDataMachineNeitherFailsNorSelectsWithoutRemoteControl)
{
  std::string why;
  if (!port_is_free(NET_PORT, &why))
    GTEST_SKIP() << "this test needs UDP port " << NET_PORT << " (the simulator's fixed port), which another "
                 << "program holds: " << why;
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;

  int step = 0;
  const int peer = PLAT_udp_open(0, 1 << 20, &step);
  ASSERT_GE(peer, 0);
  g_peer_port = PLAT_udp_port(peer);
  in.edit_preferences(data_machine_in_slot_20);
  const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(stranger, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  from.sin_addr.s_addr = PLAT_inet_addr("127.0.0.77");
  ASSERT_EQ(bind(stranger, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);

  // Ten times a second for the whole flight (at most five minutes' worth):
  // every failure, a repair, the selection of sets 0 to 9 for the network
  // and the cockpit; the stranger's yoke data.
  std::atomic<bool> running{true};
  std::atomic<int> data_back{0};
  std::thread sender([&] {
    std::vector<std::string> d;
    for (int f = 0; f < 170; f += 7) {
      be_writer w;
      w.i32(f);
      d.push_back(datagram("FAIL", 20, w.out));
    }
    be_writer one;
    one.i32(1);
    d.push_back(datagram("RECO", 20, one.out));
    be_writer sets;
    for (int k = 0; k < 10; ++k) sets.i32(k);
    d.push_back(datagram("DSEL", 20, sets.out));
    d.push_back(datagram("DCOC", 20, sets.out));
    const std::string yoke = datagram("DATA", 0, data_record(8, 0.9f));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = PLAT_inet_addr("127.0.0.1");
    to.sin_port = htons(static_cast<uint16_t>(NET_PORT));
    char buf[4096];
    for (int k = 0; k < 3000 && running; ++k) {
      for (const std::string& g : d)
        PLAT_udp_send(peer, g.data(), static_cast<int>(g.size()), PLAT_inet_addr("127.0.0.1"), NET_PORT);
      sendto(stranger, yoke.data(), yoke.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
      uint32_t got = 0;
      for (int n; (n = PLAT_udp_recv(peer, buf, sizeof buf, &got)) > 0;)
        if (n >= 4 && std::memcmp(buf, "DATA", 4) == 0) ++data_back;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  const FlightRun r = in.run("0 clock 20\n0 seed 1\n800 menu 308\n", 400);
  running = false;
  sender.join();
  PLAT_udp_close(peer);
  close(stranger);

  EXPECT_EQ(r.exit_status, 0) << "the simulator did not end normally (124: it was cut off)\n" << r.std_err;
  EXPECT_TRUE(r.error_log.rfind("file: ", 0) != 0 && r.error_log.find("\nfile: ") == std::string::npos)
      << "a fatal alert:\n" << r.error_log;
  // Failing and repairing is no data machine's role; choosing its sets is,
  // with the user's leave.
  const struct {
    const char* label;
    const char* why;
  } drops[] = {{"FAIL", "the sender's peer slots do not send that message"},
               {"RECO", "the sender's peer slots do not send that message"},
               {"DSEL", "remote control is not allowed"},
               {"DCOC", "remote control is not allowed"}};
  for (const auto& d : drops)
    EXPECT_NE(r.error_log.find(std::string("a \"") + d.label + "\" message from 127.0.0.1 was dropped: " + d.why),
              std::string::npos)
        << d.label << "\n"
        << r.error_log.substr(0, 4000);
  EXPECT_NE(r.error_log.find("from 127.0.0.77 was dropped: data input is taken only from the machine named for data"),
            std::string::npos)
      << r.error_log;
  EXPECT_EQ(data_back.load(), 0) << "a data set was switched on by the data machine";
  const DataTable t = DATA_parse(r.data_out);
  const std::vector<double> time = DATA_column(t, "_totl");
  ASSERT_FALSE(time.empty()) << "nothing was logged";
  EXPECT_GT(time.back(), 12.0) << "the flight stopped at " << time.back() << " s";
}

}  // namespace
