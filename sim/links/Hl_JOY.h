// Joysticks: up to four controllers read once a frame into 24 raw axes and
// 120 buttons, calibrated, curved and handed to the control functions; the
// button functions; the assignment screen. Main thread only.
#pragma once

// The frame's entries (also declared for it in Hl_MNW_services.h).
void JOY_init();
void JOY_close();
// The per-frame poll: axes into mnw.axis / mnw.assigned, the mouse yoke and
// mouse look, and the button functions.
void JOY_get();
// The next poll past a flight start's first frame gives every calibrated
// axis of an answering controller its value as it stands, moved or not.
void JOY_read_as_they_stand();
// Null zone and response curve of pitch (0), roll (1) or yaw (2) for x in -1..1.
float JOY_curve(float x, int axis);

void start_fire();
void stop_fire();
// 1 only on the first call after the fire key went down.
int in_single_fire();
int in_contin_fire();

// Button functions 0..118 (0 none): once when a button goes down, once when
// it comes up, every frame while it is held, every frame while it is up.
void JOY_press_one(int use);
void JOY_release_one(int use);
void JOY_press_always(int use);
void JOY_release_always(int use);

// One frame of the assignment screen: the axis functions, reversal and
// calibration of the raw axes, and each button's function.
void JOY_assign_axis();
// Where that screen puts the radio button of button function f (0 to
// JOY_BUTN_FUNC_MAX), window-relative: groups of functions parted by an
// empty place, in four columns.
void JOY_function_place(int f, float* x, float* y);

// Axis functions of mnw.axis (1..3 are -1..1, the rest 0..1).
enum {
  AXIS_NONE = 0,
  AXIS_PITCH = 1,
  AXIS_ROLL = 2,
  AXIS_YAW = 3,
  AXIS_THROTTLE = 4,
  AXIS_LEFT_BRAKE = 6,
  AXIS_RIGHT_BRAKE = 7
};
