// What the movie module's own files share.
#pragma once
#include <cstdint>

#include "plat_movie.h"

// Kept for the whole program: the take being written and the grab texture.
struct mov_struct {
  PLAT_movie_ptr movie;              // the take's movie with its track and compressor; null when none
  int16_t err = 0;                   // result of the last writer call
  float start_time = 0.0f;           // real_time when the take started
  float prev_time = 0.0f;            // real_time of the last sample
  int screen_dx = 0, screen_dy = 0;  // size of the grab texture; 0 while undefined
  bool kept = false;                 // the grab texture holds this frame's picture, taken before the sign
};
extern mov_struct mov;

// Makes the grab texture hold the whole screen in force, defining it anew
// when its size must change. 0 when the screen is larger than the largest
// texture the graphics card takes.
int MOV_grab_fit_screen();
// The frame just shown, scaled to movie_dx by movie_dy and flipped so its top
// row comes first, into scratch_array in the writer's byte order: from the
// copy MOV_grab_keep made before the swap when there is one.
void MOV_grab_frame();
// The back buffer as it stands copied into the grab texture.
void MOV_grab_keep();
