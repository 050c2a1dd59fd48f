// The weight, balance and fuel window (window 6): the loading tab sets the
// centre of gravity, payload, fuel per tank, JATO fuel, jettisonable load and
// slung-load line of the user's aircraft and shows the endurance; the weapons
// tab loads, unloads and reloads the stations' weapons with a turning preview.
// Every edit goes straight into veh[0] and flt[0]. Main thread only.
#pragma once

constexpr int WIN_WEIGHT = 6;

// Runs the window for one frame: draws it and acts on that frame's clicks.
void manage_wgt();

// Endurance of the user's aircraft at cruise fuel flow, hours: the fuel of
// the three tanks over the burn of its engines (propellers at 65% power, jets
// at 35% x 75% thrust, three times that with afterburners, rockets at full
// thrust); 999.9 for an aircraft whose engines burn nothing.
float util_hours_fuel();

// Pieces of the loading tab, for the window and its tests.
// A station (0..23) is loaded when it holds a weapon that is not a
// free-flying store already released.
int wgt_station_loaded(int i);
// Mass of the loaded stations' weapons, kg.
float wgt_weapons_mass();
// JATO fuel for this many seconds of burn, kg.
float wgt_jato_fuel(float burn_s);
// Palette colours of the sliders: the centre of gravity's (51 outside its
// limits, 52 aft of the reference, else 44) and the total and maximum
// weight's (51 when overweight, else 44).
int wgt_cg_colour();
int wgt_weight_colour();

// The preview of the weapons tab, kept for the whole process: the station
// shown and the weapon's heading and roll turning toward their targets.
struct wgt_struct {
  int en_disp = 0;
  float psi = 90.0f, targ_psi = 90.0f;
  float phi = 0.0f, targ_phi = 0.0f;
  float next_time = 0.0f;
};
extern wgt_struct wgt;
// One frame of the preview's turning: a new target once both angles have
// settled for a second, then a tenth of the way to it, at most 30 degrees a
// second of mnw.prd_UI.
void wgt_turn_preview();
