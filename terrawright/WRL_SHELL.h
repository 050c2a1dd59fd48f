// The editor's shell: its map coordinates, pan and zoom, the mode switch, the
// menu commands and the keys every mode shares.
#pragma once
#include <string>

// Map pixel from latitude and longitude and back (y upward, north up); the
// east-west scale shrinks with the cosine of the point's own latitude.
float ret_x_pix(float lon, float lat);
float ret_y_pix(float lat);
float ret_lat(float y);
float ret_lon(float x, float y);

// The map's pixels a degree of latitude from the zoom: zoom 1 fits the tile.
void WRL_map_scale();

// One pan or zoom command on the map: 32256 up, 32000 down, 31488 left, 31744
// right by a tenth of the tile over the zoom, 50000, 50002, 50001, 50003 a
// hundredth; 31745 and 31746 zoom by 1.1, 50004 and 50005 by 1.01, about the
// map's centre, within 1..5000.
void WRL_pan_zoom(int z_type);

// The pan disc and zoom buttons at (x, y), acting on this map.
void WRL_pan_zoom_buttons(float x, float y);

// Makes `mode` the editing mode and lays the map rectangle out for it.
void setup_for_mode(int mode);

// A number field on the mode panels' grid: column i, row j.
int BTN_fltij(float i, float j, float* var, int dig, int dec, int sign, std::string label);

// The land use of the cell under the cursor becomes the one painted.
void WRL_pick_land_use();
// Every cell touching water: its corners lowered to its lowest corner.
void WRL_flatten_water();

// The cursor read-out's degrees, minutes and seconds of a value: degrees and
// minutes truncated toward zero, seconds to the nearest whole, halves away
// from zero.
void WRL_dms(float value, float* deg, float* min, float* sec);

// The menu commands and keys of the shell.
void WRL_handle_menu(int item);
void WRL_handle_key(int use_code, int int_key);

// Menu item codes.
constexpr int MENU_EARTH = 300, MENU_MARS = 301, MENU_SAVE_TILE = 303, MENU_SAVE_AIRPORTS = 304,
              MENU_SAVE_NAVAIDS = 305, MENU_QUIT = 307;
constexpr int MENU_SHOW_TEX = 616, MENU_SHOW_POLYNUM = 617, MENU_SHOW_TEXNAME = 618, MENU_PICK_LAND_USE = 620,
              MENU_NEXT_TOOL = 621, MENU_FLATTEN_WATER = 623, MENU_FEET = 625, MENU_METRES = 626;
