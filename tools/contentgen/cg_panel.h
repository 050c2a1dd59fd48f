// The default aircraft's instrument panels: the layout of the slots in the
// panel's 768-high design space and the default panel pictures.
#pragma once
#include <vector>

#include "HL_TYPES.h"
#include "art_image.h"
#include "cg_aircraft_table.h"

// The orbiter's head-up display: its centre in the design space (the view
// over the board) and its half extents.
constexpr float CG_ORBITER_HUD_X = 512.0f, CG_ORBITER_HUD_Y = 610.0f;
constexpr float CG_ORBITER_HUD_DX = 160.0f, CG_ORBITER_HUD_DY = 110.0f;

// The forward view's centre in the design space (the aircraft file's
// HUD_ctr_y of the forward panel): where the pilot's straight-ahead line of
// sight meets the screen. It stands some six degrees above the top of the
// board, so that the horizon shows over the glare shield on the runway and
// in level flight, as it does from a pilot's seat; the orbiter's is its
// head-up display's centre.
float CG_view_centre_y(const cg_aircraft_struct& a);
// Fills the 300 panel slots of the aircraft record for its type: used slots
// from 0 up, the rest empty (-1).
void CG_panel_layout(const cg_aircraft_struct& a, veh_struct& v);
// The panel of a style variant: its instruments in shelves, the tallest
// first, on its two boards (CG_style_boards), at the largest size at which
// they all fit, none smaller than its least size. False for every other
// aircraft.
bool CG_style_panel_layout(const cg_aircraft_struct& a, veh_struct& v);
// The design rows the view looking down brings up the screen: the 1024-high
// panel picture's lower quarter, below the 768-high design space.
constexpr float CG_LOOK_DOWN_ROWS = 256.0f;
// The least height of a read-out's digit, screen pixels at 1024 x 768.
constexpr float CG_LEAST_READOUT_PX = 7.0f;
// A board a style variant's instruments stand on, design-space rows.
struct CG_style_board {
  float top, bottom;
};
// The style variant's boards: the one ahead, under the glare shield, and its
// lower part below the design space, on the screen when the pilot looks
// down.
std::vector<CG_style_board> CG_style_boards(const cg_aircraft_struct& a);
// Whether the aircraft's board carries on below the design space, with
// instruments on it seen looking down: the style variants', and the
// turboprop's, whose integrated displays need more room than its board
// ahead leaves for them at a size whose texts read.
bool CG_has_lower_board(const cg_aircraft_struct& a);
// The panel picture of a style variant, 1024 by 1024: its cockpit type's,
// with the board carried on down over the lower quarter.
art_image_struct CG_style_panel_picture(const cg_aircraft_struct& a);
// The least size of a style variant's instrument, whatever the others'
// size (0 for none): full size for the older panel's instruments that draw
// their texts at their own size, 0.8 for the newer panel's radio heads.
float CG_style_least_size(const cg_aircraft_struct& a, int code);
// The side of the square an engine page's round gauge (196 to 205) draws
// in at size 1: its dial with its figures.
float CG_engine_gauge_side(int code);
// The footprint of a code at size 1: its background, or for a display
// element the largest frame it draws.
void CG_ins_extent(int code, float* w, float* h);
// The tail number's footprint as it is painted (the newer panel writes it
// from 18 pixels left of its slot, one font cell a letter), and how far that
// footprint's centre stands right of and above the slot, at size 1.
void CG_tail_extent(const cg_aircraft_struct& a, float* w, float* h, float* shift, float* rise);
// The footprint of a code on the aircraft's own panel: the faces the older
// panel's aircraft carries of its own (its radio stack) in place of the
// common ones.
void CG_slot_extent(const cg_aircraft_struct& a, int code, float* w, float* h);
// How far that footprint's centre stands above the slot at size 1: a newer
// panel's tall and small maps draw their window, and their bezel stands,
// off the slot.
float CG_slot_rise(const cg_aircraft_struct& a, int code);
// Codes whose face is a frame that other slots lie inside (the blank display
// bezels and the engine-warning display with its engine page).
bool CG_ins_is_bezel(int code);
// The top of the panel board of a cockpit type, design-space pixels.
int CG_panel_board_top(int cockpit_type);
// The default panel picture of a cockpit type (0..7): 1024 by 1024, the
// design space in rows 256 up, the window above the board clear.
art_image_struct CG_panel_picture(int cockpit_type);
// The panel as the loader composes it, 1024 by 768, for people to look at.
art_image_struct CG_panel_preview(const veh_struct& v, int cockpit_type);
// The same on a given picture, with `below` design rows under the design
// space (a style variant's lower board) shown too.
art_image_struct CG_panel_preview(const veh_struct& v, const art_image_struct& pic, int below);
