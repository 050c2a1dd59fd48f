#include "3_init.h"

#include "HL_TYPES.h"
#include "IO_PRF.h"

static void set_first_defaults()
{
  mnw.rt_rat_FM = 1.0f;
  mnw.rt_rat_UI = 1.0f;
  mnw.movie_dx = 320;
  mnw.movie_dy = 240;
  mnw.movie_framerate = 20.0f;
  stl.movie_entered_name = "untitled";
  stl.movie_entered_path = "untitled";
}

void init_world_rendering(int init_type)
{
  if (init_type != 0) return;
  set_first_defaults();
  // A missing or damaged file leaves the defaults standing.
  handle_prefs(PRF_GEN, IO_READ, gen_path);
}
