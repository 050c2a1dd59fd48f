// Air-traffic control: the pieces every controller call is built from. The
// builders that take a string append their piece to it unless said otherwise;
// digits meant to be read one by one are written separated by blanks, numbers
// meant to be read as numbers are plain decimals.
#pragma once
#include <string>

#include "hl_helpers.h"

// Replaces *input with the phonetic word of w ('0'..'9', 'A'..'Z'); any other
// character leaves *input as it was.
void get_phonetic(char w, std::string* input);
// Appends a random aircraft type: a light one below 10000 ft (z, feet), else
// one of the faster set.
void app_rand_plane(std::string* input, float z);
// Appends f1's hundreds, tens and units digits, "point", f2's tens and units
// digits, blank-separated; a digit outside 0..9 is written as 0.
void app_freq(std::string* input, int f1, int f2);
// Appends a random four-digit transponder code (digits 0..7).
void app_squawk(std::string* input);
// The runway and end (1 first end, -1 opposite end) to use at airport
// apt_wrl_use, from the wind and the localizers within 5 nm; *ILS_to_use is the
// localizer's vec_nav index when *ils_loc_found is 1. check_rwx lets a weather
// report's wind replace the set one when reports are in use.
void get_active_rway(int apt_wrl_use, int* rwy_wrl_use, int* direction, int* ils_loc_found, int* ILS_to_use,
                     int check_rwx);
// Appends "runway 2 7 left" for the active runway of the airport.
void app_current_rway_string(std::string* input, int apt_wrl_use, int check_rwx);
// Appends heading h rounded to a multiple of hownear as three spaced digits;
// north is "3 6 0".
void app_heading_string(std::string* input, int h, int hownear);
// Appends "altimeter 2992", or "area QNH 1013" when pressures are shown in millibars.
void app_altimeter_string(std::string* input, float baro_inhg);
// Appends a wind report: direction and speed, the direction variation
// shr_dir either side when above 10 degrees, gusts when shr_spd exceeds 5 kt.
void app_wind_string(std::string* input, int wnd_dir, int wnd_spd, int shr_dir, int shr_spd);
// Begins a call with a call sign: us 1 replaces *input with the user's call
// sign and spelled registration; us 0 appends a made-up registration.
void start_command_string(std::string* input, int us);
// 1 when the airport belongs in the airport list of the current ATC menu level.
int use_apt(int apt_wrl_use);

// Speaks the terminal information of airport apt_wrl_use: the set weather, or
// the nearest weather report when reports are in use, and the active runway.
void get_ATIS(int apt_wrl_use);
// May speak one background call to another aircraft, or with can_be_us to the
// user (a vector; with can_change_frq also a frequency change). Silent while
// the last phrase is still shown. 1 when the call was a vector for the user.
int make_random_call(int can_be_us, int can_change_frq);

// The controller's answer to one request of the user: the request's first
// characters say what is asked ("request VEC", "request LAN", "request ILS",
// "request LOC", "request PAR", "request TAX", "request TAK" followed by the
// airport's or navaid's name; "WIN", "ALT", "MIS", "DEC", "CAR", "FRI", "TAN",
// "BRI", "DIM"). Speaks one text that starts with the user's call sign; an
// approach request starts vectoring, which the aural step repeats every second
// and which speaks only when its pacing lets a call through. A name the
// database does not know is answered "say again please" and stops vectoring.
void controller_respond(std::string request);
// The carrier's landing signal officer, every five seconds: "Call the ball"
// on entering the approach cone behind the angled deck, then one correction
// per call. Silent while the carrier is outside the loaded region.
void LSO_respond();

// Advances a picked-up flight plan, once a second while it is in force; ack 1
// when the user has just checked in on the new frequency. Speaks at most one
// call, except that the approach check-in may hand a request to the
// controller and still be followed by the hand-off to the tower.
void handle_plan(int ack);
// Forgets the plan's timers, as at program start.
void ATC_plan_restart();
// The radio menu's request line as last drawn: 0 hidden, 1 shown, 2 lit; and
// the text the line carries now.
int ATC_menu_stat(int line);
std::string ATC_menu_text(int line);

// ---------------------------------------------------------------- shared by the controller's own files
// Bearing in degrees true from local point P to Q (x east, z south).
double ATC_bearing(double px, double pz, double qx, double qz);
// Away from zero at one half.
int ATC_round(double v);
// Appends "turn right heading " or "turn left heading " for magnetic heading h.
void ATC_append_turn(std::string* s, int h);
void ATC_append_int(std::string* s, int v);
// The approach branch of controller_respond for codes 5 (ILS), 6 (localizer)
// and 7 (precision radar) to navaid nav; text holds the call sign.
void ATC_vector_approach(int code, int nav, std::string text, const std::string& request);
