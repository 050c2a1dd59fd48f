// The scenery editor's settings record: its working state, stored whole in
// its preference file after the file header.
#pragma once

struct wrl_stg_struct {
  int mainW_tab;     // editing mode: 0 terrain, 1 objects, 2 line features, 3 airports, 4 navaids
  int map_mode;      // terrain tool, 0..6
  int vec_mode;      // line-feature tool, 7..15
  int obj_mode;      // object tool
  int env_dirty;     // the tile has unsaved changes
  int ins_index;     // current object of the tile
  int nav_dirty;     // the navaid database has unsaved changes
  int nav_index;     // current navaid
  int apt_dirty;     // the airport database has unsaved changes
  int apt_index;     // current airport
  int rwy_index;     // current runway of that airport
  int sta_index;     // current ramp start of that airport
  int map_i_elev;    // selected vertex, column
  int vec_typ_sel;   // kind of the selected line point
  int map_j_elev;    // selected vertex, row
  int vec_ind_sel;   // index of the selected line point
  int has_overlay;   // an overlay image is loaded
  int units;         // heights in feet (625) or metres (626)
  int show_polynum;  // map switches
  int show_texname;
  int show_tex;
  int tex_list_os;   // first row shown of the land-use list, -97..499
  int map_tex_app;   // land use being painted: -97..-1 class k + 97, 0..499 custom slot k
  float dx_use, dx_tot, dy_use, dy_tot;  // kept as stored
};
static_assert(sizeof(wrl_stg_struct) == 108, "the record is stored as its bytes");

extern wrl_stg_struct wrl_stg;
