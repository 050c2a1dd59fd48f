// The simulator started inside a child of the test process: each start is a
// fresh copy of the process, so starts compared with each other begin from
// the same records and the same state of every module. The child starts as
// the program does (the frame's records from the install folder, a window
// under the test display, the simulator's own start-up) and then runs the
// program's own frame on a clock that moves a fixed period a frame.
#pragma once
#include <functional>
#include <string>

#include "flight_install.h"

// Runs body in a child process and hands back what it wrote to *out. False
// (with the reason in *why) when the child failed, crashed or ran past
// limit_s seconds of wall time.
bool SIM_in_child(const std::function<bool(std::string* out)>& body, int limit_s, std::string* out,
                  std::string* why);

// The same in two halves, so that several children run at once: start one,
// then collect what it wrote (in any order).
struct sim_child {
  int pid = -1, fd = -1, limit_s = 0;
};
sim_child SIM_child_start(const std::function<bool(std::string* out)>& body, int limit_s);
bool SIM_child_finish(sim_child c, std::string* out, std::string* why);

struct sim_start_options {
  unsigned seed = 1;     // the random numbers the start draws its weather from
  int clock_ms = 50;     // simulated time a frame
  bool sound = false;    // the sound device in memory (OpenAL Soft's loopback)
  int window_w = 1024, window_h = 768;  // the window's size in pixels
};

// In the child: the program's start-up in the install folder `in`, the
// default start of a first flight (the default aircraft on the default
// airport's runway). False when no window could be opened.
bool SIM_start_here(const FlightInstall& in, const sim_start_options& o);
// In the child: n frames of the program's own frame step. Of a stretch of
// more than three, only the first, the last two and those with the mouse
// button held draw the scene and the panel, unless SIM_draw_every_frame is
// set (a check of what drawing does frame by frame).
void SIM_frames(int n);
extern bool SIM_draw_every_frame;
