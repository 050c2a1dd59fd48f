// A cockpit console played by the test on a pseudo-terminal pair: the link
// opens the slave (ZN_COM1 names it), the test reads and writes the master.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

using Bytes = std::vector<unsigned char>;

class ConsoleTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Everything the link has written so far.
  Bytes read_master();
  // Plays the console: the bytes arrive at the link's port.
  void write_master(const Bytes& b);
  // One frame of the console service, with or without the 20-Hz pulse.
  void frame(bool pulse);
  // Opens the port with the units already set in mnw (the yoke if none).
  void open_port();
  // "Error.out" so far.
  std::string error_log();

  TempDir dir;
  AlertCapture alerts;
  int master = -1;
  std::string slave;
};

// Formats bytes as hex for failure messages.
std::string hex(const Bytes& b);
