// The default aircraft's instrument panels: the layout of the slots in the
// panel's 768-high design space and the default panel pictures.
#pragma once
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
// first, at the largest size at which they fill the board. False for every
// other aircraft.
bool CG_style_panel_layout(const cg_aircraft_struct& a, veh_struct& v);
// The least size of a style variant's instrument, whatever the others'
// size (0 for none): full size for the older panel's instruments that draw
// their texts at their own size, 0.8 for the newer panel's radio heads.
float CG_style_least_size(const cg_aircraft_struct& a, int code);
// The footprint of a code at size 1: its background, or for a display
// element the largest frame it draws.
void CG_ins_extent(int code, float* w, float* h);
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
