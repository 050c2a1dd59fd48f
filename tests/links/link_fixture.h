// Shared pieces of the link tests: a fresh link on a free loopback port, a
// capture socket that plays the peer, and datagrams built in wire order.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

constexpr uint32_t LOOPBACK = 0x0100007fu;  // 127.0.0.1 in network byte order

struct Datagram {
  std::string label;
  int index = 0;
  std::string rec;  // record bytes as on the wire
  uint32_t from = 0;
};

// A UDP socket on a free loopback port, standing for a peer.
class Capture {
public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  int port() const { return port_; }
  // Every datagram that arrives within wait_ms after the last one (bounded).
  std::vector<Datagram> drain(int wait_ms = 50);
  void send(const std::string& bytes, int to_port);

private:
  int fd_ = -1;
  int port_ = 0;
};

// label + index byte + record, the record converted to wire order.
std::string wire(const char* label, int index, const void* rec, int len);

// The records started in a temporary program folder, "Error.out" and
// "Data.out" opened there, the link opened on a free port.
class LinkTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Peer slot s in use at 127.0.0.1:port.
  void use_slot(int s, int port);
  // Puts a datagram into the next receive buffer as if the socket had taken
  // it from `from`, then decodes the ring.
  void receive(const std::string& bytes, uint32_t from = LOOPBACK);
  // NET_listen until pred holds or about a second has passed.
  template <class P>
  bool listen_until(P pred);
  std::string error_out();
  std::string data_out();

  TempDir dir;
  int port = 0;  // the link's own port
};

// A link with a world to act on: the default aircraft started on the runway
// of one airport at the centre of a flat region (two runways, one ramp start),
// the frame's own step run without a window.
class LinkWorldTest : public LinkTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // One frame as the program runs it with no window open: the datagrams
  // waiting on the socket, the world, the aircraft, the region check.
  void frame();
  // Local point of a latitude, longitude and elevation in the region.
  static void xyz_at(double lat, double lon, double ele, double* x, double* y, double* z);
  static void latlon_at(double x, double z, double* lat, double* lon);

  static constexpr float APT_H = 300.0f;  // m, the airport's elevation and the ground's
};

// A copy of the default aircraft at the program-relative path rel, for the
// aircraft messages to load.
void put_aircraft(const std::string& rel);

bool listen_for_a_while(bool (*pred)(void*), void* arg);

template <class P>
bool LinkTest::listen_until(P pred)
{
  return listen_for_a_while([](void* a) { return (*static_cast<P*>(a))(); }, &pred);
}
