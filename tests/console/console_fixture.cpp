#include "console_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"

void ConsoleTest::SetUp()
{
  start_records_in(dir.folder());
  xer.open((dir.path() / "Error.out").string(), false);
  xer.clear();
  HW_reset_state();
  master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  slave = ptsname(master);
  setenv("ZN_COM1", slave.c_str(), 1);
  unsetenv("ZN_COM2");
  mnw.real_time = 100.0f;
  mnw.totl_time = 50.0f;
}

void ConsoleTest::TearDown()
{
  HW_reset_state();
  if (master >= 0) close(master);
  unsetenv("ZN_COM1");
  unsetenv("ZN_COM2");
  xer.close();
}

Bytes ConsoleTest::read_master()
{
  // The bytes reach the master a little after the link wrote them: wait for
  // the first, then until the line has been quiet for a while.
  Bytes out;
  unsigned char buf[512];
  pollfd p{master, POLLIN, 0};
  int wait_ms = 200;
  while (poll(&p, 1, wait_ms) > 0) {
    const ssize_t n = read(master, buf, sizeof(buf));
    if (n <= 0) break;
    out.insert(out.end(), buf, buf + n);
    wait_ms = 30;
  }
  return out;
}

void ConsoleTest::write_master(const Bytes& b)
{
  ASSERT_EQ(write(master, b.data(), b.size()), static_cast<ssize_t>(b.size()));
  // The bytes cross the line discipline a little later: wait, bounded, until
  // the slave's input queue holds them all.
  const int probe = open(slave.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(probe, 0);
  int waiting = 0;
  for (int tries = 0; tries < 2000; ++tries) {
    if (ioctl(probe, FIONREAD, &waiting) == 0 && waiting >= static_cast<int>(b.size())) break;
    usleep(1000);
  }
  close(probe);
  ASSERT_GE(waiting, static_cast<int>(b.size()));
}

void ConsoleTest::frame(bool pulse)
{
  mnw.puff20 = pulse ? 1 : 0;
  update_hardware_out();
}

void ConsoleTest::open_port()
{
  if (!(mnw.eq_pfc_yoke || mnw.eq_pfc_pedals || mnw.eq_pfc_throt || mnw.eq_pfc_centercon || mnw.eq_pfc_switches))
    mnw.eq_pfc_yoke = 1;
  init_hardware_out();
  ASSERT_EQ(serial_open, 1) << error_log();
}

std::string ConsoleTest::error_log()
{
  xer.flush();
  return dir.read("Error.out");
}

std::string hex(const Bytes& b)
{
  std::string s;
  char t[4];
  for (unsigned char c : b) {
    std::snprintf(t, sizeof(t), "%02X ", c);
    s += t;
  }
  return s;
}
