// The legacy horizons' flight director and what the horizons record.
#pragma once

// The textured quads a horizon records (the state field of a frame record).
constexpr int OLD_HZ_BALL = 1, OLD_HZ_BANK = 2, OLD_HZ_SHADOW = 3, OLD_HZ_COVER = 4, OLD_HZ_FD_BAR = 5,
              OLD_HZ_SYMBOL = 6;

// Draws the director and the miniature aircraft over the horizon being
// drawn. Called inside the horizon's matrix push translated to the origin;
// pops it, draws, and leaves a like push for the caller's pop.
void OLD_update_flite_dir(int glass, int vac_ele, float pitch_k, float ah_adjust);

// The shared eased values: the power flag's angle and the director's bank and
// pitch commands; reset puts them back to their start.
void OLD_horizon_reset();
float OLD_horizon_flag_angle();
float OLD_horizon_fd_phi();
float OLD_horizon_fd_the();
