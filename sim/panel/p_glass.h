// The drawings the glass panel elements and the head-up display share: the
// airspeed trend vector and the heading displays (tape, semicircular and full
// compass rose). Both draw on the current instrument (ins_index, ins_type,
// ins_size, origin mnw.win_x, mnw.win_y) and test neither power nor failures:
// their callers do.
#pragma once

// The speed change expected over the next five seconds as a bar up or down
// from the current-speed mark. The trend filter steps once per frame (when
// mnw.totl_time has moved on) however many trend displays draw it.
void update_glass_ASI_trend();
// The heading display of ins_type: 167 and 558 the tape, 168 and 557 the
// semicircle (the origin is left at the rose centre), any other the full
// rose; each with heading bug, track marker and the selected source's course.
void update_glass_HSI();

// The trend filter's state, for tests: speed and time of the last sample, the
// measured rate and the filtered rate (kt/s).
struct GLASS_trend_state {
  float v_o, t_o, del, accel;
};
extern GLASS_trend_state GLASS_trend;

// The glass elements' display timers (mnw.totl_time, s): the gear and the
// flap boxes show until these times after their last movement.
struct EFIS_timers {
  float gear, flap;
};
extern EFIS_timers EFIS_timer;

// How far the head-up display's combiner plate is unfolded, 0 stowed to 1
// deployed; it eases toward the display's switch once a frame.
extern float HUD_deploy_rat;
// The combiner plate's colour: palette entry 0 under the cockpit light, green
// under night vision, opaque above 0.99.
void HUD_plate_colour(float rgba[4]);
