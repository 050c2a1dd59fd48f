// One UDP datagram socket over POSIX sockets. Addresses are IPv4 values in
// network byte order held in a uint32_t; ports are host-order numbers.
#pragma once
#include <cstdint>
#include <string>

// A non-blocking UDP socket bound to port on every local address (port 0: a
// free port the system picks), with receive and send buffers of buf_bytes,
// bound alone: no other socket can bind the port beside it, nor it beside
// another. Returns the descriptor, or -1; *step names the step that failed
// (0 create, 1 options, 2 bind, 3 bind because another socket holds the port).
int PLAT_udp_open(int port, int buf_bytes, int* step);
void PLAT_udp_close(int fd);
// The port the socket is bound to, 0 when unknown.
int PLAT_udp_port(int fd);
// One waiting datagram into buf (at most cap bytes): its full length (which
// may exceed cap when it was cut), or -1 when none is waiting or on error.
int PLAT_udp_recv(int fd, char* buf, int cap, uint32_t* from_addr);
// Sends len bytes; returns the bytes sent or -1.
int PLAT_udp_send(int fd, const char* buf, int len, uint32_t to_addr, int port);

// The dotted text's address, or 0xffffffff when the text is not an address.
uint32_t PLAT_inet_addr(const char* text);
// The dotted text of an address.
std::string PLAT_inet_text(uint32_t addr);
// This machine's first address by its host name, 127.0.0.1 when the name does
// not resolve; 0 with *ok 0 when there is no host name.
uint32_t PLAT_host_addr(int* ok);
