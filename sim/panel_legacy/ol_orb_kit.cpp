// The drawing and stepping the orbiter's legacy displays share.
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_kit.h"
#include "ol_orbiter.h"
#include "p_record.h"
#include "p_hotspots.h"

bool OLD_orb_steps()
{
  if (!PANEL_frame_step) return false;
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == ins_type) return i == ins_index;
  return true;
}

void OLD_orb_line(int colour, float x1, float y1, float x2, float y2)
{
  OLD_rec_add({OLD_draw_kind::line, -1, colour, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f, colour,
               1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_line(colour, 1.0f, x1, y1, x2, y2);
}

void OLD_orb_fill(int colour, float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::fill, -1, colour, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, colour, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_fillrect(colour, 1.0f, x, y, w, h);
}

void OLD_orb_frame(int colour, float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::frame, -1, colour, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, colour, 1.0f, 0, 0, 0,
               0});
  if (PANEL_rec_draws()) OGL_framerect(colour, 1.0f, x, y, w, h);
}

void OLD_orb_circle(int colour, float x, float y, float r)
{
  OLD_rec_add({OLD_draw_kind::frame, -1, colour, 1, mnw.win_x + x - r, mnw.win_y + y - r, 2.0f * r, 2.0f * r, 0.0f,
               colour, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_framecircle(colour, x, y, r);
}

void OLD_orb_clip(float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0, 0, 1, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors(x, y, w, h);
}

void OLD_orb_clip_end()
{
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors_end();
}

void OLD_orb_text(int colour, float x, float y, const char* s) { OLD_OGL_string(colour, x, y, s, OLD_NO_WRAP, OLD_CS_N); }
