// A controller the tests attach to SDL and move by hand: by default two
// axes, one hat switch and 32 buttons. Attach before JOY_init, which sees
// only the controllers there at start-up, in the order they were attached.
// Declare them in attaching order; unplug() takes one away at any time.
#pragma once
#include <SDL.h>

class VirtualJoystick {
 public:
  VirtualJoystick() : VirtualJoystick(2, 32, 1) {}
  VirtualJoystick(int axes, int buttons, int hats);
  ~VirtualJoystick();
  VirtualJoystick(const VirtualJoystick&) = delete;
  VirtualJoystick& operator=(const VirtualJoystick&) = delete;
  bool ok() const { return joy_ != nullptr; }
  // v in -1..1.
  void axis(int a, float v);
  void button(int b, bool down);
  void hat(Uint8 direction);
  // Pulled out: the controller is gone for whoever has it open.
  void unplug();

 private:
  SDL_JoystickID id_ = -1;
  SDL_Joystick* joy_ = nullptr;
};
