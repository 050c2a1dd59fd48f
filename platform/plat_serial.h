// A serial line over POSIX termios, set up for the cockpit console: raw,
// 9600 baud, 8 data bits, no parity, 1 stop bit, reads that never wait.
#pragma once
#include <string>

// The device of the console's port: 0 the first ("COM1"), any other value the
// second ("COM2"). ZN_COM1 and ZN_COM2 in the environment name other devices
// (a USB adapter, a pseudo-terminal); otherwise /dev/ttyS0 and /dev/ttyS1.
std::string PLAT_serial_device(int port);

// Opens the device for reading and writing without making it the controlling
// terminal, non-blocking, raw at 9600 8N1 with VMIN 0 and VTIME 0, and flushes
// both queues. Returns the descriptor, or -1 with *why naming the step and
// the system's reason.
int PLAT_serial_open(const std::string& device, std::string* why);
void PLAT_serial_close(int fd);
// Up to cap waiting bytes into buf: the count, 0 when none waits, -1 on an
// error (*why then holds the reason).
int PLAT_serial_read(int fd, unsigned char* buf, int cap, std::string* why);
// Writes what the line takes now of len bytes: the count written (0 when the
// output queue is full), -1 on an error (*why then holds the reason).
int PLAT_serial_write(int fd, const unsigned char* buf, int len, std::string* why);
