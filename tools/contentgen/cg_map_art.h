// Artwork of the moving maps, the options strip and the map page of the
// multi-function display: sizes and frames in the instrument table, and the
// pictures the generic drawing does not make (the symbol sheet, the small
// map's strip, roses, window frames and heading-readout boxes).
#pragma once
#include "cg_instruments.h"

// Sets the table entry of a map code; false (a untouched) for other codes.
bool CG_map_art(int code, cg_ins_art* a);
// The picture of layer 1..4 of a map code; false for other codes and layers.
bool CG_map_layer_image(const cg_ins_art& a, int layer, art_image_struct* img);

// The standard symbol sheet's cells in texels (s across, t up from the
// bottom row): what the map reads, for the sheet's checks.
struct cg_map_cell {
  int s, t, ds, dt;
};
// Symbols, then the 53 glyphs of font row 0, then the 30 heading digits.
std::vector<cg_map_cell> CG_map_sheet_cells();
