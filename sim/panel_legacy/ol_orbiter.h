// The orbiter's three legacy displays: the primary display of five
// see-through tapes around a borrowed horizon and heading card (type 188), the
// horizontal situation display that flies the heading-alignment circle to the
// destination runway (189), and the entry trajectory and vertical situation
// pages chosen by the distance to go (190). The two navigation displays run
// only for an airport destination with runways in the airport database. Their
// smoothed values advance once a frame, in the frame's first drawing at the
// first slot of their type; every other drawing shows them as they stand.
#pragma once

// Distance to go along the approach (nm), written by the horizontal display
// and read by the trajectory display to choose its page.
extern float OLD_dis_nm;
// Height above the destination airport, speed and energy height (ft, ft/s,
// ft), and the page shown (0..6), written by the trajectory display.
extern float OLD_alt_ft, OLD_vel_fs, OLD_enr_ft;
extern int OLD_EFIS_mode;

struct OLD_orb_horz_state {
  float x3_in20sec, z3_in20sec, x3_in40sec, z3_in40sec, x3_in60sec, z3_in60sec;  // predicted displacement, m
  int has_HACfix1, has_HACfix2, has_finalapp;  // approach points passed
  int rwy;  // the destination's runway entry the approach flies to (rwy_wrl is only the drawings' cursor)
};
extern OLD_orb_horz_state OLD_orb_horz;

struct OLD_orb_vert_state {
  int old_mode;       // page of the last trail reset, 999 none
  float last_time;    // mnw.totl_time of the last trail sample
  float orb_path_x[6], orb_path_y[6];
  int orb_index;      // next trail entry to overwrite
  float x_predictor;  // smoothed trend offset, pixels
  float o_energy_offset;  // last frame's offset from the nominal line, pixels
  int roll_dir;       // commanded bank side: 0 left, 2 right
};
extern OLD_orb_vert_state OLD_orb_vert;

// The x pixel of distance dis (nm) on the page in OLD_EFIS_mode: the near end
// at -47, the far end at 91, the near part stretched. Nearer than the page's
// near end the page's line goes on straight; never NaN.
float OLD_TAEM_disX(float dis);
// The commanded angle of attack (degrees) and deceleration (ft/s^2) at speed
// v (ft/s).
float OLD_orb_alpha_des(float v);
float OLD_orb_decel_des(float v);
// The deceleration the displays show, ft/s^2, positive while the orbiter
// slows. The flight model's axial load factor is positive toward the tail
// (drag, braking) and negative under thrust, so it is taken as it stands.
float OLD_orb_decel_fss();

// ---------------------------------------------- shared by the three displays
// Whether this drawing advances the displays' state (see above).
bool OLD_orb_steps();
// Lines, boxes, frames, circles and the clip in instrument pixels about the
// origin at scale 1, recorded for the panel's recorder (a circle as a frame
// of state 1 around it).
void OLD_orb_line(int colour, float x1, float y1, float x2, float y2);
void OLD_orb_fill(int colour, float x, float y, float w, float h);
void OLD_orb_frame(int colour, float x, float y, float w, float h);
void OLD_orb_circle(int colour, float x, float y, float r);
void OLD_orb_clip(float x, float y, float w, float h);
void OLD_orb_clip_end();
// Text in charset n, never wrapped.
void OLD_orb_text(int colour, float x, float y, const char* s);
