/*
 * Wraps one SDL virtual joystick. The constructor attaches and opens it, the setters pass axis,
 * button and hat states through the open handle, and unplug() closes and detaches it. An early
 * return leaves the handle null, which ok() reports.
 */
#include "virtual_joystick.h"

#include <cmath>

VirtualJoystick::VirtualJoystick(int axes, int buttons, int hats)
{
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
  if (index < 0) return;
  joy_ = SDL_JoystickOpen(index);
  if (joy_) id_ = SDL_JoystickInstanceID(joy_);
}

VirtualJoystick::~VirtualJoystick()
{
  unplug();
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// Device indices move down as controllers before them go: the controller
// is found again by its instance.
void VirtualJoystick::unplug()
{
  if (joy_) SDL_JoystickClose(joy_);
  joy_ = nullptr;
  // Already -1 after a first unplug(), so the destructor's call then detaches nothing.
  if (id_ < 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  id_ = -1;
  SDL_JoystickUpdate();
}

void VirtualJoystick::axis(int a, float v)
{
  // The Sint16 range is lopsided: -1 becomes -32768 and 1 becomes 32767, since 32768 would not
  // fit.
  const long raw = v < 0 ? std::lround(v * 32768.0f) : std::lround(v * 32767.0f);
  SDL_JoystickSetVirtualAxis(joy_, a, static_cast<Sint16>(raw));
}

void VirtualJoystick::button(int b, bool down) { SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0); }

void VirtualJoystick::hat(Uint8 direction) { SDL_JoystickSetVirtualHat(joy_, 0, direction); }
