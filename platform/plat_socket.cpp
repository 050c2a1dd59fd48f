/*
 * Wraps the system's datagram calls around a descriptor that PLAT_udp_open returns and the caller
 * later gives to PLAT_udp_close; no state is kept between calls. Addresses pass through unswapped,
 * being in network order already, while ports are swapped on the way in and out.
 */
#include "plat_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int PLAT_udp_open(int port, int buf_bytes, int* step)
{
  *step = 0;
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return -1;
  *step = 1;
  // No address reuse: with it any local process could bind the same port
  // and read or answer what peers send here.
  if (setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buf_bytes, sizeof buf_bytes) != 0 ||
      setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buf_bytes, sizeof buf_bytes) != 0) {
    close(fd);
    return -1;
  }
  // The present flags are read first so that O_NONBLOCK is added to them. A failure here still
  // counts as step 1.
  const int flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  *step = 2;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    // errno is read before close, which could overwrite it.
    if (errno == EADDRINUSE) *step = 3;
    close(fd);
    return -1;
  }
  // *step is 2 here as well, so it means something only beside a result of -1.
  return fd;
}

void PLAT_udp_close(int fd)
{
  if (fd >= 0) close(fd);
}

int PLAT_udp_port(int fd)
{
  sockaddr_in a{};
  socklen_t len = sizeof a;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
  return ntohs(a.sin_port);
}

int PLAT_udp_recv(int fd, char* buf, int cap, uint32_t* from_addr)
{
  sockaddr_in a{};
  socklen_t len = sizeof a;
  // MSG_TRUNC returns the datagram's real length, so an oversized one is seen
  // as such rather than as a full buffer.
  const ssize_t n = recvfrom(fd, buf, static_cast<size_t>(cap), MSG_TRUNC, reinterpret_cast<sockaddr*>(&a), &len);
  // *from_addr is left as it was. A result of 0 is no error but an empty datagram.
  if (n < 0) return -1;
  *from_addr = a.sin_addr.s_addr;
  // With cap 100 and a datagram of 150 bytes this is 150, while buf holds the first 100.
  return static_cast<int>(n);
}

int PLAT_udp_send(int fd, const char* buf, int len, uint32_t to_addr, int port)
{
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = to_addr;
  a.sin_port = htons(static_cast<uint16_t>(port));
  const ssize_t n = sendto(fd, buf, static_cast<size_t>(len), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
  return n < 0 ? -1 : static_cast<int>(n);
}

uint32_t PLAT_inet_addr(const char* text)
{
  in_addr a{};
  // inet_pton wants all four decimal parts, so a short form such as "10.1" is refused.
  if (text == nullptr || inet_pton(AF_INET, text, &a) != 1) return 0xffffffffu;
  return a.s_addr;
}

std::string PLAT_inet_text(uint32_t addr)
{
  in_addr a{};
  a.s_addr = addr;
  char s[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, s, sizeof s);
  return s;
}

uint32_t PLAT_host_addr(int* ok)
{
  // One byte longer than gethostname is told, so the name ends in a zero even when it is cut.
  char name[501] = {};
  *ok = gethostname(name, 500) == 0;
  if (!*ok) return 0;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* res = nullptr;
  uint32_t addr = htonl(INADDR_LOOPBACK);
  if (getaddrinfo(name, nullptr, &hints, &res) == 0 && res != nullptr) {
    // The AF_INET hint makes this cast valid: the results are IPv4 only.
    addr = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(res);
  }
  return addr;
}
