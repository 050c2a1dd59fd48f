// Two copies of the program on loopback ports, each in its own process, fly
// and see each other's aircraft.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "HL_NET_listen.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "link_fixture.h"

namespace {

// Each copy opens its link on a port the system picks and tells the other
// through a pipe, so no port is ever free between choosing and binding it:
// another program cannot take it in between, and no fixed port is needed.
bool tell(int fd, int port) { return write(fd, &port, sizeof port) == static_cast<ssize_t>(sizeof port); }

// The other copy's port; 0 when it did not come within fifteen seconds.
int hear(int fd)
{
  pollfd p{fd, POLLIN, 0};
  int port = 0;
  if (poll(&p, 1, 15000) == 1 && read(fd, &port, sizeof port) == static_cast<ssize_t>(sizeof port)) return port;
  return 0;
}

struct Copy {
  double lat, lon, ele;
  float psi;
  const char* acf;
};

// Runs one copy: it sends its aircraft's file and snapshot to its peer every
// tenth of a second and listens between, until it has seen the other copy's
// aircraft in five frames and the other has seen its own (each says so through
// the pipe), or a minute has passed. Loading the other's aircraft takes a
// while under the sanitizers on a busy machine (20 s was seen to run out), so
// neither copy stops sending while the other still waits. True when it saw the other copy's aircraft in at least five frames.
bool fly(int tell_fd, int hear_fd, const Copy& me, const Copy& them)
{
  NET_close();
  g_NET_inited = 0;
  NET_set_local_port(0);
  NET_re_init();
  const int my_port = NET_local_port();
  if (my_port == 0 || !tell(tell_fd, my_port)) return false;
  const int their_port = hear(hear_fd);
  if (their_port == 0) return false;
  std::strcpy(net.their_ip_str[0], "127.0.0.1");
  std::snprintf(net.their_port_str[0], PORT_STR_DIM, "%d", their_port);
  net.use_ip[0] = 1;
  update_ip_with_str(0);
  const std::string path = std::string("Aircraft:Test:") + me.acf;
  put_aircraft(std::string("Aircraft:Test:") + them.acf);
  int seen = 0;
  bool told = false, other_done = false;
  for (int k = 0; k < 6000 && !(told && other_done); ++k) {
    mnw.real_time = 0.01f * static_cast<float>(k);
    if (k % 10 == 0) {
      vehN_struct v{};
      std::strcpy(v.path, path.c_str());
      NET_send("VEHN", reinterpret_cast<char*>(&v), sizeof v, 0);
      snap_struct s{};
      s.chr_dat[0] = 1;
      s.chr_dat[1] = 0;
      s.lcl_tot_time[0] = 43200.0f;
      s.lat_lon_ele[0] = me.lat;
      s.lat_lon_ele[1] = me.lon;
      s.lat_lon_ele[2] = me.ele;
      s.pln_vel_angs[7] = me.psi;
      NET_send("SNAP", reinterpret_cast<char*>(&s), sizeof s, 0);
    }
    NET_listen();
    const flt_struct& f = flt[1];
    if (std::strcmp(veh[1].name, them.acf) == 0 && std::fabs(f.dob_lat - them.lat) < 1e-9 &&
        std::fabs(f.dob_lon - them.lon) < 1e-9 && f.psi == them.psi && f.update_type == 2)
      ++seen;
    if (seen >= 5 && !told) told = tell(tell_fd, -1);
    pollfd p{hear_fd, POLLIN, 0};
    int word = 0;
    if (!other_done && poll(&p, 1, 0) == 1 && read(hear_fd, &word, sizeof word) == static_cast<ssize_t>(sizeof word))
      other_done = word == -1;
    usleep(10000);
  }
  if (seen < 5) {
    const flt_struct& f = flt[1];
    std::fprintf(stderr, "%s saw %d frames; slot 1 holds \"%s\", update %d at %.6f %.6f heading %.1f\n", me.acf, seen,
                 veh[1].name, f.update_type, f.dob_lat, f.dob_lon, static_cast<double>(f.psi));
  }
  return seen >= 5;
}

class TwoCopies : public LinkTest {};

TEST_F(TwoCopies, SeeEachOthersAircraft)
{
  const Copy a{34.0956, -117.2350, 350.0, 270.0f, "Alpha.acf"};
  const Copy b{34.6294, -118.0846, 720.0, 45.0f, "Bravo.acf"};
  int a_to_b[2], b_to_a[2];
  ASSERT_EQ(pipe(a_to_b), 0);
  ASSERT_EQ(pipe(b_to_a), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(fly(b_to_a[1], a_to_b[0], b, a) ? 0 : 1);
  const bool ok_a = fly(a_to_b[1], b_to_a[0], a, b);
  int status = -1;
  for (int k = 0; k < 7000; ++k) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    usleep(10000);
    if (k == 6999) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
  }
  EXPECT_TRUE(ok_a) << "this copy did not see the other's aircraft";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy did not see ours";
  EXPECT_EQ(flt[1].ip_from_int, static_cast<int>(LOOPBACK));
  EXPECT_EQ(has_multiplayer(), 1);
  for (int fd : {a_to_b[0], a_to_b[1], b_to_a[0], b_to_a[1]}) close(fd);
}

}  // namespace
