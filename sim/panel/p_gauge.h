// The needle gauges that show one value against a scale: airspeed and Mach
// indicators, engine gauges and the adaptive vertical speed indicators all go
// through update_eng_asi (p_handlers.h). The frame here classifies the type
// code, applies the power and lighting rules, fills the gauge record through
// the gauge's family, applies the aircraft's custom gauges, and draws the
// adaptive scale: ticks and numbers placed at run time by the gauge's own
// needle law, so one face fits any range of values.
#pragma once

#include "GAUGE_geometry.h"

// The gauge record of the current call. Scratch for one call: rebuilt for
// every slot, every frame; it stays readable after the call (tests, and the
// family's drawing) until the next gauge is drawn.
struct GAUGE_record {
  // Classification of ins_type.
  int is_ecam;     // engine page of the engine-warning display (round and linear)
  int is_asi;      // round speed indicator
  int is_mach;     // Mach meter or Mach tape
  int is_vvi;      // adaptive vertical speed indicator
  int is_round;    // needle turned by degrees; else a linear mark moved by pixels
  int lit_all;     // self-lit, dark without avionics power
  int lit_scale;   // the drawn scale is self-lit (palette 42) rather than panel-lit (palette 0)
  int draw_scale;  // the adaptive scale is drawn

  // Filled by the gauge's family (the defaults stand for a code no family claims).
  int cus_sel;                                             // custom gauge entry, -1 none
  float lo_val_ned, hi_val_ned, lo_ang_ned, hi_ang_ned;    // needle travel: degrees, or pixels up for a linear gauge
  float value;                                             // value shown
  float dig_offset, dig_scale;                             // read-out shows value x dig_scale + dig_offset
  int dig_use, dec_use;                                    // read-out places, the last dec_use after the point
  int labels_are_values;                                   // scale labels are the values themselves (units 1)
  float xc, yc;                                            // needle centre, instrument pixels before ins_size

  // The adaptive scale (window pixels).
  float x_ctr_mark, y_ctr_mark, tic_rad, num_rad, num_dx;
  float lo_ang_lab, hi_ang_lab, lo_val_lab, hi_val_lab;
  float range;                 // value range per normalised dial (330 degrees, 30-pixel label radius)
  float step, modnum, units;   // tick interval, label interval, label divisor
  int scale_colour;            // palette entry of the bands, ticks and labels
  int ticks;                   // tick positions visited by the last scale drawn
};
extern GAUGE_record GAUGE_now;

// At most this many ticks per scale: one a degree of a full turn. Only dials
// far larger than the face (the table's first row) or values beyond the
// float resolution of the tick interval reach it.
constexpr int GAUGE_TICKS_MAX = 360;

// A coloured band of a round dial: from_rad to to_rad (radians clockwise from
// 12 o'clock) between radii r_in and r_out (window pixels) about the dial
// centre, drawn as a strip in 0.1-radian steps, alpha 0.6.
struct GAUGE_arc {
  int colour;
  float from_rad, to_rad, r_in, r_out;
};

// A family of gauges: the codes it claims, how it fills the record, and what
// it draws. Families are tried in a fixed order; the first that claims the
// code serves it.
struct GAUGE_family {
  bool (*claims)(int type);
  void (*fill)(int en, int side);  // sets the family's part of GAUGE_now
  void (*after_custom)(int en);    // after the custom gauge is applied; may be null
  void (*bands)(int en);           // coloured bands under the scale's ticks; may be null
  void (*draw)(int en, int side);  // needles, read-outs and faces
};

// Classifies type into GAUGE_now (flags and draw_scale), reading the power,
// the aircraft's panel bitmap and the type's radii. A type outside the table
// is classified as no family at all.
void GAUGE_classify(int type);
// The record's defaults: no custom gauge, all ends 0, read-out 1 x value + 0.
void GAUGE_defaults();
// The aircraft's custom gauge GAUGE_now.cus_sel, when it has one.
void GAUGE_apply_custom();
// Tick interval, label interval and label divisor for a normalised range;
// a range that is no number gets the finest row.
void GAUGE_intervals(float range, float* step, float* modnum, float* units);
// The geometry and intervals of the scale (no drawing); moves the low end to
// a label unless the gauge is a vertical speed indicator.
void GAUGE_scale_layout();
// The whole adaptive scale of GAUGE_now for engine en: layout, the bands
// (null: none), ticks and labels.
void GAUGE_draw_scale(int en, void (*bands)(int en));
// The needle law of GAUGE_now at val for engine en.
float GAUGE_angle(int en, float val);
// The vertex pairs of a band's strip: one at each 0.1-radian step from its
// start that does not pass its end, at most one turn's worth; none for a
// band whose ends are reversed or no numbers.
int GAUGE_arc_steps(const GAUGE_arc& a);
// One coloured band about the scale's centre.
void GAUGE_draw_arc(const GAUGE_arc& a);

// Speed indicators.
extern const GAUGE_family ASI_family;
// The preset airspeed law: needle degrees 0..360 of a preset dial at speed v
// (displayed unit). A code without a row is a fatal alert and gives 0.
float asi_to_ang(int type, float v);
// Codes 87 and 88: the speed or Mach tape.
void ASI_tape();
// Indicated airspeed at which the aircraft reaches its maximum operating Mach
// here, held within 0..Vne, in the displayed unit; a negative density ratio
// counts as 0.
float ASI_pole_speed();
// The V-speed bands of an adaptive airspeed dial for GAUGE_now (after the
// scale's layout); returns how many of out[6] it filled.
int ASI_arcs(GAUGE_arc out[6]);

// Adaptive vertical speed indicators.
extern const GAUGE_family VSI_family;

// Engine gauges. The kinds' values and scales are shared by the round gauges
// (ENG_family) and by the tapes and the engine page (ECAM_family).
extern const GAUGE_family ENG_family;
extern const GAUGE_family ECAM_family;
// The codes of the tapes and of the engine-warning display's engine page.
bool ECAM_claims(int type);
// Fills GAUGE_now from the engine kind of ins_type, reading entry en.
void ENG_fill(int en, int side);
// After the custom gauge: big fuel flows read in thousands or hundreds,
// unless the aircraft gives its own read-out.
void ENG_after_custom(int en);
// The green band and red mark of a round speed gauge for GAUGE_now (after
// the scale's layout), by the needle law with engine en; returns how many of
// out[2] it filled, 0 for a gauge without marks.
int ENG_arcs(int en, GAUGE_arc out[2]);
// Those marks drawn, as the scale's bands.
void ENG_bands(int en);
// A round engine gauge's drum read-out (where it has one), needle and, on
// the rotor tachometers, the needle per engine or rotor.
void ENG_draw_round(int en, int side);
