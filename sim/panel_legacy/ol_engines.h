// The legacy engine and speed dials (ol_engines.cpp): the scale of the last
// gauge OLD_update_eng_asi drew, kept for reading until the next call.
#pragma once

struct OLD_dial {
  int cus_sel;                                          // custom round gauge in use, -1 none
  float lo_val_ned, hi_val_ned, lo_ang_ned, hi_ang_ned;  // the needle's mapping (degrees or pixels)
  int draw_scale;                                       // the automatic scale was drawn
  int lo_val_lab, hi_val_lab;                           // the labelled value ends
  float range, step, modnum, units;                     // the scale's spacing
  int ticks;                                            // ticks drawn
};
extern OLD_dial OLD_dial_now;

// Needle angle (degrees clockwise from up) or tape offset of value v on the
// scale of OLD_dial_now for engine en, mirrored on odd engines where the
// custom gauge asks it.
float OLD_dial_angle(float v, int en, bool mirror = true);
