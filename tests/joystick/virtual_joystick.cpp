#include "virtual_joystick.h"

#include <cmath>

VirtualJoystick::VirtualJoystick(int axes, int buttons, int hats)
{
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
  if (index_ >= 0) joy_ = SDL_JoystickOpen(index_);
}

VirtualJoystick::~VirtualJoystick()
{
  if (joy_) SDL_JoystickClose(joy_);
  if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualJoystick::axis(int a, float v)
{
  const long raw = v < 0 ? std::lround(v * 32768.0f) : std::lround(v * 32767.0f);
  SDL_JoystickSetVirtualAxis(joy_, a, static_cast<Sint16>(raw));
}

void VirtualJoystick::button(int b, bool down) { SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0); }

void VirtualJoystick::hat(Uint8 direction) { SDL_JoystickSetVirtualHat(joy_, 0, direction); }
