/*
 * Opens a terminal device, sets up its line and moves bytes through a bare descriptor, which the
 * caller holds and closes. PLAT_serial_device picks the path that PLAT_serial_open takes. Reads
 * and writes return at once, so the caller polls.
 */
#include "plat_serial.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Reads errno, so it has to run before ::close or any other call that may change it.
std::string reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// These mean that no byte moved this time, not that the line failed: read and write turn them into
// 0.
bool would_wait() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

}  // namespace

std::string PLAT_serial_device(int port)
{
  const char* env = std::getenv(port == 0 ? "ZN_COM1" : "ZN_COM2");
  if (env && *env) return env;
  return port == 0 ? "/dev/ttyS0" : "/dev/ttyS1";
}

int PLAT_serial_open(const std::string& device, std::string* why)
{
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = reason("open");
    return -1;
  }
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    *why = reason("not a serial line");
    ::close(fd);
    return -1;
  }
  cfmakeraw(&t);
  t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
  // CLOCAL ignores the modem's carrier signal, so a cable without one still works.
  t.c_cflag |= CS8 | CREAD | CLOCAL;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (cfsetispeed(&t, B9600) != 0 || cfsetospeed(&t, B9600) != 0 || tcsetattr(fd, TCSANOW, &t) != 0) {
    *why = reason("line settings");
    ::close(fd);
    return -1;
  }
  // Drops bytes queued before the settings above took hold.
  if (tcflush(fd, TCIOFLUSH) != 0) {
    *why = reason("flush");
    ::close(fd);
    return -1;
  }
  return fd;
}

void PLAT_serial_close(int fd)
{
  if (fd >= 0) ::close(fd);
}

int PLAT_serial_read(int fd, unsigned char* buf, int cap, std::string* why)
{
  const ssize_t n = ::read(fd, buf, static_cast<size_t>(cap));
  if (n >= 0) return static_cast<int>(n);
  if (would_wait()) return 0;
  *why = reason("read");
  return -1;
}

int PLAT_serial_write(int fd, const unsigned char* buf, int len, std::string* why)
{
  // May take fewer than len bytes; the caller has to offer the rest again.
  const ssize_t n = ::write(fd, buf, static_cast<size_t>(len));
  if (n >= 0) return static_cast<int>(n);
  if (would_wait()) return 0;
  *why = reason("write");
  return -1;
}
