// Game controllers: up to four, read once a frame. Each gives up to eight
// axes scaled to -100..100, up to four hat switches in hundredths of a
// degree clockwise from up (-1 centred), and button bytes with bit 7 set
// while pressed.
#pragma once

constexpr int PLAT_JOY_DEVICES = 4;
constexpr int PLAT_JOY_AXES = 8;
constexpr int PLAT_JOY_HATS = 4;
constexpr int PLAT_JOY_BUTTONS = 32;

struct plat_joy_state {
  int n_axes, n_hats, n_buttons;
  float axis[PLAT_JOY_AXES];
  int hat[PLAT_JOY_HATS];
  unsigned char button[PLAT_JOY_BUTTONS];
};

// Opens the controllers attached now, each as the device of its index (a
// fifth and later are not used; one that cannot be opened leaves its device
// empty); returns how many opened. Controllers attached later are not seen.
int PLAT_joy_open();
// The index whose open fails, as one held by another program's exclusive
// use does: for the tests (-1, the default: none).
extern int PLAT_joy_open_fails_at;
void PLAT_joy_close();
// Brings every controller's state up to date.
void PLAT_joy_update();
// 0 when device d is not open or no longer answers.
int PLAT_joy_read(int d, plat_joy_state* st);
