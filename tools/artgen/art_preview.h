// Pictures for people: the frames stretched the way the programs stretch them.
#pragma once
#include "artgen.h"

// A nine-cell frame over w by h units with its lower-left corner at (x, y).
void ART_stretch_nine(art_image_struct& dst, const art_image_struct& atlas, const atlas_cell_struct& c, int x,
                      int y, int w, int h);
// A bar (or the column) over `length` units from (x, y).
void ART_stretch_bar(art_image_struct& dst, const art_image_struct& atlas, const atlas_cell_struct& c, int x, int y,
                     int length);
// Every frame and bar stretched over a backdrop.
art_image_struct ART_frames_preview(const art_image_struct& atlas);
// Each pixel repeated scale times both ways.
art_image_struct ART_scale(const art_image_struct& img, int scale);
// Sample lines in the atlas's charsets, laid out with their advances.
art_image_struct ART_text_preview(const art_image_struct& atlas);
