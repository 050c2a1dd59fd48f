// One TCP stream socket over POSIX sockets, always non-blocking. Addresses
// are IPv4 values in network byte order held in a uint32_t; ports are
// host-order numbers.
#pragma once
#include <cstdint>

// How a failed receive or send ended.
enum class plat_tcp_fail { would_block, connection_over, other };

// A socket bound to port on every local address (0: any free port), with send
// coalescing off; a server also listens. -1 when it cannot be made, bound or
// made to listen; *nodelay_failed tells that TCP_NODELAY was refused.
int PLAT_tcp_open(int port, bool server, bool* nodelay_failed);
void PLAT_tcp_close(int fd);
// Starts a connection: 1 connected at once, 0 under way, -1 refused.
int PLAT_tcp_connect(int fd, uint32_t addr, int port);
// Readiness without waiting: 1 when asked-for readiness is there, 0 when not
// yet, -1 when the query failed. *error: the socket holds a pending error.
int PLAT_tcp_readable(int fd);
int PLAT_tcp_writable(int fd, bool* error);
// Bytes received (> 0), 0 when the peer closed its side, -1 on failure with
// the kind in *fail.
long PLAT_tcp_recv(int fd, void* buf, long len, plat_tcp_fail* fail);
long PLAT_tcp_send(int fd, const void* buf, long len, plat_tcp_fail* fail);
// Closes this side's sending direction; false when refused.
bool PLAT_tcp_shutdown_send(int fd);
// The address of a dotted text ("127.0.0.1"), 0 for anything else; asks no
// name server.
uint32_t PLAT_tcp_dotted(const char* text);
// The address of a dotted text, else the first IPv4 address of a host name;
// 0 when neither works.
uint32_t PLAT_tcp_lookup(const char* name);
// The local port a socket is bound to, 0 when unknown.
int PLAT_tcp_port(int fd);
