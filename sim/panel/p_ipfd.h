// The integrated primary flight display's pieces its tests and the data
// link look at.
#pragma once
#include <string>

// The display's own brightness (taken from the panel's on the first powered
// frame) and the times of the last key events of each column, shared by
// every slot of the display.
extern float IPFD_brt;
extern int IPFD_brt_taken;
extern float IPFD_lft_sel_time, IPFD_rgt_sel_time;

// The display's number text: dig digits with leading zeros (higher places
// dropped), dec decimals after a point, "-" first when negative and not 0.
std::string IPFD_number_text(double v, int dig, int dec);
// Nautical miles of the range step; 1 for a step outside 0..6.
float IPFD_range_nm();
// The track marker's turn from the heading: the heading at rest, the
// magnetic track from 1 m/s, the short way round.
float IPFD_track_angle();
// The face's size over the design's 314 units.
float IPFD_scale();
