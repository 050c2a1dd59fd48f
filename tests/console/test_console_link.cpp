// The console link on a pseudo-terminal: the line settings, which port is
// opened and when, a port that cannot be opened, reading every waiting byte
// with its operand, and a line whose output queue is full.
#include <dirent.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "EVENT.h"
#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "console_fixture.h"

namespace {

int open_descriptors()
{
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

std::vector<std::pair<int, int>> g_calls;
void record_decoder(uchar lo, uchar hi) { g_calls.emplace_back(lo, hi); }

size_t count_of(const std::string& text, const std::string& what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

using ConsoleLink = ConsoleTest;

TEST_F(ConsoleLink, OpensTheLineRawAt9600EightNoneOneOnceOnly)
{
  mnw.eq_pfc_yoke = 1;
  init_hardware_out();
  ASSERT_EQ(serial_open, 1) << error_log();
  const int fd = open(slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(tcgetattr(fd, &t), 0);
  close(fd);
  EXPECT_EQ(cfgetispeed(&t), B9600);
  EXPECT_EQ(cfgetospeed(&t), B9600);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(t.c_cflag & PARENB);
  EXPECT_FALSE(t.c_cflag & CSTOPB);
  EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
  EXPECT_EQ(t.c_cc[VMIN], 0);
  EXPECT_EQ(t.c_cc[VTIME], 0);

  const int before = open_descriptors();
  init_hardware_out();
  EXPECT_EQ(open_descriptors(), before);
  close_hardware_out(0);
  EXPECT_EQ(serial_open, 0);
  EXPECT_EQ(open_descriptors(), before - 1);
}

TEST_F(ConsoleLink, NoUnitFittedOpensReadsAndSendsNothing)
{
  setenv("ZN_COM1", "/no/such/serial/device", 1);
  init_hardware_out();
  mnw.eq_pfc_switches = 0;
  frame(true);
  EXPECT_EQ(serial_open, 0);
  EXPECT_EQ(stg.battery, 0);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(error_log(), "");
}

TEST_F(ConsoleLink, AnyOtherPortNumberThanZeroIsTheSecondPort)
{
  for (int port : {1, 7}) {
    SCOPED_TRACE(port);
    setenv("ZN_COM1", "/no/such/serial/device", 1);
    setenv("ZN_COM2", slave.c_str(), 1);
    net.ser_com = port;
    mnw.eq_pfc_throt = 1;
    init_hardware_out();
    EXPECT_EQ(serial_open, 1) << error_log();
    close_hardware_out(0);
  }
}

// A missing device or one another program holds leaves the console closed
// with one line naming it, however often the equipment window retries; the
// next opening that succeeds is logged once.
TEST_F(ConsoleLink, APortThatCannotBeOpenedIsNamedOnceAndTheSimulatorRunsOn)
{
  setenv("ZN_COM1", "/no/such/serial/device", 1);
  mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_throt = mnw.eq_pfc_switches = mnw.eq_pfc_centercon = 1;
  init_hardware_out();
  for (int second = 0; second < 10; ++second) {
    for (int f = 0; f < 20; ++f) frame(f % 3 == 0);
    close_hardware_out(0);
    init_hardware_out();
  }
  EXPECT_EQ(serial_open, 0);
  EXPECT_TRUE(alerts.alerts().empty());
  const std::string log = error_log();
  EXPECT_EQ(count_of(log, "\n"), 1u) << log;
  EXPECT_NE(log.find("/no/such/serial/device"), std::string::npos) << log;
  EXPECT_NE(log.find("No such file"), std::string::npos) << log;

  setenv("ZN_COM1", slave.c_str(), 1);
  init_hardware_out();
  EXPECT_EQ(serial_open, 1);
  close_hardware_out(0);
  init_hardware_out();
  const std::string after = error_log().substr(log.size());
  EXPECT_EQ(count_of(after, "\n"), 1u) << after;
  EXPECT_NE(after.find(slave), std::string::npos) << after;
}

TEST_F(ConsoleLink, EveryByteIsOfferedAsACodeWithTheNextAsItsOperand)
{
  open_port();
  HW_decoder = record_decoder;
  g_calls.clear();
  write_master({0x85, 0x40, 0x90});
  frame(false);
  const std::vector<std::pair<int, int>> want = {{0x85, 0x40}, {0x40, 0x90}, {0x90, 0}};
  EXPECT_EQ(g_calls, want);
}

// A frame that stalled on a region load finds hundreds of bytes waiting:
// every one is decoded in order, paired across the read's chunks.
TEST_F(ConsoleLink, HundredsOfWaitingBytesAreAllDecodedInOrder)
{
  mnw.eq_pfc_switches = 1;
  open_port();
  HW_decoder = record_decoder;
  g_calls.clear();
  Bytes b;
  for (int i = 0; i < 300; ++i) b.push_back(static_cast<uchar>(i * 7 % 251));
  write_master(b);
  frame(false);
  ASSERT_EQ(g_calls.size(), b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(g_calls[i].first, b[i]) << i;
    EXPECT_EQ(g_calls[i].second, i + 1 < b.size() ? b[i + 1] : 0) << i;
  }
}

TEST_F(ConsoleLink, AGearSwitchBehindTwoHundredAndFiftyBytesMovesTheGear)
{
  mnw.eq_pfc_switches = 1;
  open_port();
  flt[0].gear_handle = 1;
  int gear_clicks = 0;
  static int* clicks = nullptr;
  clicks = &gear_clicks;
  const auto saved = evt_svc;
  evt_svc.update_dashbool = [](int type, int) {
    if (type == DASH_GEAR) ++*clicks;
  };
  Bytes b(300, 0x00);
  b[250] = 0xD2;
  write_master(b);
  frame(false);
  evt_svc = saved;
  EXPECT_EQ(gear_clicks, 1);
}

// A console that stops reading fills the line's output queue: nothing is
// fatal, and every window that changed meanwhile arrives once it reads again.
TEST_F(ConsoleLink, AFullOutputQueueHoldsChangedWindowsForLater)
{
  mnw.eq_pfc_switches = 1;
  for (int r : {0, 1, 2, 5}) nav.power[r] = 1;
  open_port();
  frame(true);
  frame(true);
  read_master();
  // Fill the queue towards the master from the console's own side.
  const int fd = open(slave.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  const Bytes junk(1024, 0x55);
  int filled = 0;
  for (int i = 0; i < 4096; ++i) {
    const ssize_t n = write(fd, junk.data(), junk.size());
    if (n <= 0) break;
    filled += static_cast<int>(n);
  }
  close(fd);
  ASSERT_GT(filled, 0);

  nav.Nfreq[0] = 11030;
  nav.transponder = 7700;
  frame(true);
  frame(true);
  EXPECT_TRUE(alerts.alerts().empty());
  const Bytes drained = read_master();
  EXPECT_GE(static_cast<int>(drained.size()), filled);

  frame(true);
  // What got into the queue's last free bytes, then what waited.
  Bytes later(drained.begin() + filled, drained.end());
  const Bytes rest = read_master();
  later.insert(later.end(), rest.begin(), rest.end());
  const Bytes nav1 = {0xC1, 0x11, 0x03, 0x04}, xpdr = {0xC7, 0x77, 0x00, 0x00};
  EXPECT_NE(std::search(later.begin(), later.end(), nav1.begin(), nav1.end()), later.end()) << hex(later);
  EXPECT_NE(std::search(later.begin(), later.end(), xpdr.begin(), xpdr.end()), later.end()) << hex(later);
  frame(true);
  EXPECT_EQ(read_master(), Bytes{});
}
