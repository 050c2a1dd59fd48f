#include "plat_joy.h"

#include <SDL.h>

#include <algorithm>

namespace {

SDL_Joystick* g_joy[PLAT_JOY_DEVICES] = {};
bool g_inited = false;

int hat_hundredths(Uint8 h)
{
  switch (h) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
  }
}

}  // namespace

int PLAT_joy_open_fails_at = -1;

int PLAT_joy_open()
{
  if (!g_inited) {
    // Read while the window is not in front, as the controllers are polled.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return 0;
    g_inited = true;
  }
  // Each controller keeps the place of its index, as the frame step keeps
  // each device's numbers: one that cannot be opened leaves its place empty
  // rather than handing it to the next.
  int n = 0;
  const int count = std::min(SDL_NumJoysticks(), PLAT_JOY_DEVICES);
  for (int i = 0; i < count; ++i) {
    g_joy[i] = i == PLAT_joy_open_fails_at ? nullptr : SDL_JoystickOpen(i);
    if (g_joy[i]) ++n;
  }
  return n;
}

void PLAT_joy_close()
{
  for (SDL_Joystick*& j : g_joy) {
    if (j) SDL_JoystickClose(j);
    j = nullptr;
  }
  if (g_inited) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  g_inited = false;
}

void PLAT_joy_update()
{
  if (g_inited) SDL_JoystickUpdate();
}

int PLAT_joy_read(int d, plat_joy_state* st)
{
  if (d < 0 || d >= PLAT_JOY_DEVICES || !g_joy[d] || !SDL_JoystickGetAttached(g_joy[d])) return 0;
  SDL_Joystick* j = g_joy[d];
  *st = plat_joy_state{};
  st->n_axes = std::clamp(SDL_JoystickNumAxes(j), 0, PLAT_JOY_AXES);
  st->n_hats = std::clamp(SDL_JoystickNumHats(j), 0, PLAT_JOY_HATS);
  st->n_buttons = std::clamp(SDL_JoystickNumButtons(j), 0, PLAT_JOY_BUTTONS);
  for (int a = 0; a < st->n_axes; ++a) {
    // -32768..32767 to -100..100, the ends exact.
    const int v = SDL_JoystickGetAxis(j, a);
    st->axis[a] = v < 0 ? v * (100.0f / 32768.0f) : v * (100.0f / 32767.0f);
  }
  for (int h = 0; h < st->n_hats; ++h) st->hat[h] = hat_hundredths(SDL_JoystickGetHat(j, h));
  for (int b = 0; b < st->n_buttons; ++b) st->button[b] = SDL_JoystickGetButton(j, b) ? 128 : 0;
  return 1;
}
