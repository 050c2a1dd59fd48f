// The orbiter's three displays: the primary display of five see-through
// tapes, the horizontal situation display that flies the heading-alignment
// circle to the destination runway, and the entry trajectory and vertical
// situation pages chosen by the distance left. The two navigation displays
// run only for an airport destination with runways; the horizontal display's
// state advances in the cockpit step, the vertical one's trail in the frame's
// first drawing at the first slot of its type, and every drawing shows it.
#pragma once

// Remaining distance along the approach (nm), written by the horizontal
// display and read by the trajectory display to choose its page.
extern float dis_nm;

struct ORB_horz_state {
  float x3_in20sec, z3_in20sec, x3_in40sec, z3_in40sec, x3_in60sec, z3_in60sec;  // predicted displacement, m
  int has_HACfix1, has_HACfix2, has_finalapp;  // approach fixes passed
  int rwy;  // the destination's runway entry the approach flies to (rwy_wrl is only the drawings' cursor)
};
extern ORB_horz_state ORB_horz;

// The horizontal display's share of the cockpit step, once a frame while
// the displays have power and the destination is an airport with runways:
// the predictors, the fixes passed, the distance left, and the GPS course
// and heading hold pointed at the next fix.
void ORB_horz_step();

struct ORB_vert_state {
  float alt_ft, vel_fs, enr_ft;  // height above the destination, speed, energy height
  int EFIS_mode;                 // page shown, 0..6
  int old_mode;                  // page of the last trail reset, 999 none
  float orb_path_x[6], orb_path_y[6];
  int orb_index;
  float last_time;        // mnw.totl_time of the last trail point
  float x_predictor;      // smoothed trend offset, pixels
  float o_energy_offset;  // last frame's deviation from the profile, pixels
  int roll_dir;           // bank side: 0 left, 2 right
};
extern ORB_vert_state ORB_vert;

// The nominal entry profile, far to near: distance (nm), speed (ft/s),
// altitude (ft) and energy height (ft).
extern const float nomin_dis[8], nomin_vel[8], nomin_alt[8];
extern float nomin_enr[8];

// Screen x of distance dis (nm) on the current page: the near end at -47, the
// far end at 91, the near part stretched; below the near end the page's line
// goes on straight.
float TAEM_disX(float dis);

// What the commands scale shows at speed v (ft/s): the angle-of-attack
// command (degrees) and the deceleration command (ft/s^2).
float ORB_alpha_command(float v);
float ORB_decel_command(float v);

// The deceleration shown (ft/s^2), positive while the orbiter slows: the
// flight model's axial load factor already is (its body z points backward),
// so its sign is taken as it stands.
float ORB_decel_fss();
