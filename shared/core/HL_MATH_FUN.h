// Small helpers many subsystems share: region tests, unusable numbers, the
// program clock and timing log, the wind layers, land-use textures, runway
// lights and labels, custom-scenery and tile paths, the search of the airport,
// fix and aid databases by identifier, radio display codes and letter case.
// They work on the shared records directly, on the main thread.
// Latitudes, longitudes and headings are degrees; local positions metres.
#pragma once
#include <string>

// 1 when the local point lies within the loaded region's extent (ends included).
int ret_xz_inreg(float x, float z);

// 1 when lat, lon lie in the region's south-west quarter, from its corner up
// to the local origin (ends included).
int ret_latlon_inreg(float lat, float lon);

// 1 for a value no table should hold: a NaN, an infinity, or anything at or
// beyond +-1e10.
int check_nan(float val);

// x brought into lo..hi by adding or subtracting whole widths hi - lo, as a
// loop of one width at a time would leave it (both ends kept as they are),
// but in one step however far off x is, so a damaged time, heading or
// position cannot hang the caller. A width of 0, or crossed bounds, return x
// unchanged; a NaN or an infinity comes back as lo, so the result is always
// usable. Every wrap of a time, an angle or a repeating offset goes through
// these two.
double dobwrap(double x, double lo, double hi);
float fltwrap(float x, float lo, float hi);

// Seconds since the program started.
float time_sec();

// One timing mark of the processor profile to "Error.out": loc and the
// thousands of counter ticks since the last mark; is_last ends the frame's
// line with the frame's total in seconds. Nothing while a window is open.
void profile_chart(std::string loc, int is_last);

// Blends random winds into the three layers: newpart 1 replaces them, small
// values let them drift. Every layer's direction is centred on layer 0's.
void assign_wind_tbl(float newpart);

// The land texture of a land-use code; codes outside the 97-entry table are
// texture numbers already and come back unchanged.
int landuse_to_tex(int poly_landuse);

// The glide-slope, runway-light and approach-light kinds of both runway ends
// (entries 0 and 1) from a runway's light code: code / 1000 for the first
// end, code % 1000 for the second, each three digits.
void code_to_lgts(int* gls, int* rwy, int* app, int code);

// 1 when the current tile comes from a custom-scenery folder.
int has_cus_scene();

// Converts between a custom-scenery file's path relative to its folder and
// its full path: rel_to_abs 1 builds *abs_path from *rel_path (adding ".obj"
// for objects, code 5, or ".bmp" for terrain textures, code 18), 0 the
// reverse. Another code under a custom-scenery folder is fatal.
void rel_abs_custom_file_path(int file_type, std::string* rel_path, std::string* abs_path, int rel_to_abs);

// Convergence of the meridians at a point: how far north there is turned
// from the local frame's north, degrees.
float z_north_os(float lat, float lon);

// The spoken and displayed labels of both ends of a runway, characters spaced
// by blanks: 09L gives "0 9 L" and "2 7 R". Expects valid indices.
void get_rway_strings(int apt_wrl, int rwy_wrl, std::string* ret_str1, std::string* ret_str2);

// The tile file's name relative to the scenery folder for the 1-degree cell
// whose south-west corner is lat_file, lon_file: +40-130\+47-122.env.
void return_latlon_str_ENV(int lat_file, int lon_file, std::string* lookup_name);

// Searches the airports (type 1), fixes (type 11) or aids of row type type_req
// for an identifier (up to two trailing blanks of a 4-character field
// dropped) and writes the index of the match nearest to lat_des, lon_des to
// *navapt_wrl_use; the first of equally near ones wins. Type 13 finds index 0
// at once. Returns 1 when found; otherwise 0 and the index is untouched. An
// airport without runways has no position and is passed over.
int get_index_from_id(std::string id_req, int type_req, int* navapt_wrl_use, float lat_des, float lon_des);

// Decimals worth showing for a value: 0 above 9999.9 in size, up to 4 below 9.9.
int dec_needed(float val);

// A blink value 0..1 that runs through one cycle every pi/2 seconds of run time.
float pulse(float offset);

// The wind at height h (metres) from the three layers: layer 0 below the first
// height, layer 2 at or above the third, linear between. Directions are
// blended as plain numbers.
void get_wind(float h, float* now_wind_spd_kts, float* now_wind_dir_mag, float* now_shear_spd_kts,
              float* now_shear_dir_deg, float* now_turb_inc);

// Display codes of radio and GPS identifiers: 0 blank, 1 '0', 2..10 '1'..'9',
// 11..36 'A'..'Z', 37 '-'. Codes outside give '0'; characters outside give 1.
char code_to_char(int icode);
int char_to_code(char ccode);

// Letter case of one character in place; anything but a letter stays.
void xchr_to_lower(char* chr);
void xchr_to_upper(char* chr);

// Nearest integer, halves away from zero.
int intround(float x);
