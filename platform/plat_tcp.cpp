#include "plat_tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

plat_tcp_fail kind_of(int err)
{
  if (err == EAGAIN || err == EWOULDBLOCK || err == EINTR) return plat_tcp_fail::would_block;
  if (err == ECONNABORTED || err == ECONNRESET || err == ENOTCONN || err == ETIMEDOUT || err == EPIPE ||
      err == ESHUTDOWN || err == ECONNREFUSED)
    return plat_tcp_fail::connection_over;
  return plat_tcp_fail::other;
}

int poll_one(int fd, short events, short* revents)
{
  pollfd p{fd, events, 0};
  const int n = ::poll(&p, 1, 0);
  *revents = p.revents;
  return n;
}

}  // namespace

int PLAT_tcp_open(int port, bool server, bool* nodelay_failed)
{
  *nodelay_failed = false;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int one = 1;
  if (::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0) *nodelay_failed = true;
  if (server) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (server && ::listen(fd, SOMAXCONN) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void PLAT_tcp_close(int fd)
{
  if (fd >= 0) ::close(fd);
}

int PLAT_tcp_connect(int fd, uint32_t addr, int port)
{
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = addr;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return 1;
  return errno == EINPROGRESS || errno == EAGAIN || errno == EINTR ? 0 : -1;
}

int PLAT_tcp_readable(int fd)
{
  short re = 0;
  const int n = poll_one(fd, POLLIN, &re);
  if (n < 0) return -1;
  return n > 0 && (re & POLLIN) ? 1 : 0;
}

int PLAT_tcp_writable(int fd, bool* error)
{
  *error = false;
  short re = 0;
  const int n = poll_one(fd, POLLOUT, &re);
  if (n < 0) return -1;
  if (n == 0) return 0;
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0 || (re & (POLLERR | POLLNVAL)))
    *error = true;
  else if (re & POLLHUP)
    *error = true;
  return 1;
}

long PLAT_tcp_recv(int fd, void* buf, long len, plat_tcp_fail* fail)
{
  const ssize_t n = ::recv(fd, buf, static_cast<size_t>(len), 0);
  if (n >= 0) return static_cast<long>(n);
  *fail = kind_of(errno);
  return -1;
}

long PLAT_tcp_send(int fd, const void* buf, long len, plat_tcp_fail* fail)
{
  const ssize_t n = ::send(fd, buf, static_cast<size_t>(len), MSG_NOSIGNAL);
  if (n >= 0) return static_cast<long>(n);
  *fail = kind_of(errno);
  return -1;
}

bool PLAT_tcp_shutdown_send(int fd) { return ::shutdown(fd, SHUT_WR) == 0; }

uint32_t PLAT_tcp_dotted(const char* text)
{
  in_addr a{};
  if (!text || ::inet_pton(AF_INET, text, &a) != 1) return 0;
  return a.s_addr;
}

uint32_t PLAT_tcp_lookup(const char* name)
{
  if (!name || !*name) return 0;
  if (const uint32_t dotted = PLAT_tcp_dotted(name)) return dotted;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &res) != 0 || !res) return 0;
  const uint32_t out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr;
  ::freeaddrinfo(res);
  return out;
}

int PLAT_tcp_port(int fd)
{
  sockaddr_in a{};
  socklen_t len = sizeof a;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
  return ntohs(a.sin_port);
}
