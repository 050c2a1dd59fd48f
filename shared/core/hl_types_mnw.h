// The window and interface record: display mode, the design-space mapping,
// menus, mouse, keys, joystick, data-output switches, clocks and rate flags.
// Kept for the whole program; zeroed as a whole at start-up, so it must stay
// plain data.
#pragma once
#include <type_traits>

#include "hl_defs.h"

constexpr int KEY_SLOTS = 97;     // keyboard commands of the key table
constexpr int JOY_AXES = 24;      // raw joystick axes
constexpr int JOY_BUTTONS = 120;  // joystick buttons
constexpr int JOY_FUNCS = 27;     // control functions an axis can drive
constexpr int PFC_LEVERS = 9;     // levers of the serial console's throttle quadrant

// Rectangles and positions are in design units: the interface's 1024 x 768
// design space mapped to the window by x_off, y_off and xy_scale.
struct mnw_struct {
  void* window;
  int top_win;  // 0 none, -1 start-up screen, 996..999 modal (996 alert, 999 open/save)
  int menu_up;  // -1 when no menu is open; MENU_MAX-1 is the pop-up list
  float win_x, win_y, win_dx, win_dy;                  // open window: left, bottom, width, height
  int cursor_type;                                     // 0 arrow; reset every frame
  int x_res_now, y_res_now, col_res_now, set_res_now;  // pixels, colour bits, 1 = we changed the mode
  int tex_res;
  int x_res_req, y_res_req, col_res_req, set_res_req;
  float x_off, y_off, xy_scale;
  float x1_pix, y1_pix, x2_pix, y2_pix;  // window extent in design units
  float x1_rat, y1_rat, x2_rat, y2_rat;  // 3-D view as fractions of the window: left, bottom, right, top
  int menu_prnt[MENU_MAX];               // -1 for a bar menu, else the menu whose item opens it
  int item_code[MENU_MAX][ITEM_MAX];     // command sent to the menu hook
  int is_korean[MENU_MAX][ITEM_MAX];     // 1: laid out in the Korean font (not a proper name)
  float menux1[MENU_MAX], menuy1[MENU_MAX], menux2[MENU_MAX], menuy2[MENU_MAX];  // title rectangle
  float itemx1[MENU_MAX][ITEM_MAX], itemy1[MENU_MAX][ITEM_MAX], itemx2[MENU_MAX][ITEM_MAX],
      itemy2[MENU_MAX][ITEM_MAX];
  float mx, my;
  int mouse_clicked;  // these three are set for one frame per event
  int mouse_double_clicked;
  int mouse_lifted;
  int now_dragging;
  int delay_dragging;  // held for more than 0.25 s
  int mouse_wheel;
  int key_hit;  // 0 when none this frame
  int key_pressed;
  float m_move_time, m_down_time;  // real_time of the last move and press
  int any_key_is_down;
  int fire_key_is_down;
  int Binet[DATA_SETS];  // per data set: send over the network
  int Bdisk[DATA_SETS];  // per data set: write to "Data.out"
  int disk_out;
  int Bgraf[DATA_SETS];  // per data set: show in the data graph
  int Breal[DATA_SETS];  // per data set: show on screen in flight
  char key[KEY_SLOTS];   // character assigned to each keyboard command
  int Psumm[3];          // on-screen element reports shown
  float dis_travelled;
  int has_QT_movie;
  int movie_take;
  int movie_in_prog;
  int movie_dx, movie_dy;  // pixels
  float movie_framerate;   // frames per second
  int has_joy;
  int mouse_is_joy;
  float YK_ptch, YK_roll, YK_hdng;  // yoke commands after the response curves
  float AS_ptch, AS_roll, AS_hdng;  // artificial-stability commands added by the autopilot
  float joy_null_rat[3], joy_power_rat[3], damp_rat[3];  // per axis group: pitch, roll, yaw
  int joy_AXIS_use[JOY_AXES];                            // control function of each raw axis
  int joy_BUTN_use[JOY_BUTTONS];                         // command of each button
  int joy_rev_axis[JOY_AXES];
  float lo_raw_dat[JOY_AXES], hi_raw_dat[JOY_AXES];  // calibrated range of each raw axis
  float joy_raw_dat[JOY_AXES];
  int n_button_pressed[JOY_BUTTONS], o_button_pressed[JOY_BUTTONS];  // now and previous reading
  float axis[JOY_FUNCS];                                             // per control function
  int assigned[JOY_FUNCS];
  float PFC_thro_min[PFC_LEVERS], PFC_thro_max[PFC_LEVERS];  // calibrated lever readings
  // Connected equipment, 1 when present.
  int eq_ped_nobrk, eq_ped_wibrk, eq_FLcollec, eq_FLradios, eq_FLthroquad, eq_VRFseat, eq_rcjoy,
      eq_eDimensional, eq_pfc_yoke, eq_pfc_pedals, eq_pfc_throt, eq_pfc_centercon, eq_pfc_switches,
      eq_pfc_brake_tog;
  int look_up_mode;
  // Look-up positions up, centre and down, per panel image.
  float look_up_UP[COCKPIT_IMAGES], look_up_CTR[COCKPIT_IMAGES], look_up_DN[COCKPIT_IMAGES];
  float look_up;
  float look_down_deg_req, look_down_deg_act;
  int lang;  // 0 English, 1 French, 2 German, 3 Italian, 4 Spanish, 5 Korean, 6 Portuguese; -1 unset
  int keylist_up;
  int start_qfl;  // open the quick-flight window at start
  int paused;
  int framerateOK;
  int track_net;  // network trace to "Error.out"
  int bps_snd, bps_rcv;
  int track_cpu;
  int cyc_out;  // flight-model cycle dump to "Zephon.out"
  int search_type;
  int entry_field;  // 0 when no text field takes typing
  int typing_message;
  int voice_avail;
  int voice_on;
  int sound_avail;
  int sound_on;
  int headset_on;
  int radio_chatter_on;
  float vol_rat;  // 0..1
  float map_zoom;
  float map_pix_per_meter;                               // design units per metre
  float map_os_x, map_os_z;                              // map centre, local frame, metres
  float map_x1_pix, map_y1_pix, map_x2_pix, map_y2_pix;  // plot area: left, bottom, right, top
  float prd_FM;                                          // flight-model frame period, s
  float prd_UI;                                          // frame period while a window is open, s
  float rt_rat_FM, rt_rat_UI;                            // measured over assumed frame time
  float real_time;                                       // s since program start
  float totl_time;                                       // simulated time of the run, s
  float miss_time;                                       // simulated time of this flight, s
  float zulu_time;                                       // time of day, UTC, s
  float locl_time;                                       // local time of day, s
  float timr_time;                                       // s
  float hobs_time;
  int first_miss_cycle;  // 1 in the first frame of a flight
  float prd_max;         // frame period the frame-rate protection tries to keep, s
  int timer_running;
  int use_sys_time;
  float sys_offset_hours;
  int locl_date_jan1;  // days since January 1
  // 0 flying; 1 to first, 2 fast back, 3 back, 4 slow back, 5 stopped,
  // 6 slow forward, 7 forward, 8 fast forward, 9 to last.
  int replay_mode;
  float pulse_alpha;
  // Each 1 for one frame per period: 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.025 s.
  int puff01, puff02, puff05, puff1, puff2, puff5, puff10, puff20, puff40;
};
static_assert(std::is_trivially_copyable_v<mnw_struct>);
static_assert(std::is_standard_layout_v<mnw_struct>);
