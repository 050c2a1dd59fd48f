// Shapes, clipping, power and the stepping drawing of the orbiter's displays.
#include "p_orb_shapes.h"

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"

bool ORB_powered() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

bool ORB_steps()
{
  if (!PANEL_frame_step) return false;
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == ins_type) return i == ins_index;
  return true;
}

void ORB_line(int colour, float x1, float y1, float x2, float y2)
{
  const float s = ins_size;
  PANEL_rec_add({PANEL_draw_kind::rect, -1, 0, 2, 1.0f, 0, mnw.win_x + x1 * s, mnw.win_y + y1 * s, (x2 - x1) * s,
                 (y2 - y1) * s, 0.0f, colour, 1.0f, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_line(colour, 1.0f, x1 * s, y1 * s, x2 * s, y2 * s);
}

void ORB_circle(int colour, float x, float y, float r)
{
  const float s = ins_size;
  PANEL_rec_add({PANEL_draw_kind::rect, -1, 0, 3, 1.0f, 0, mnw.win_x + x * s, mnw.win_y + y * s, r * s, r * s, 0.0f,
                 colour, 1.0f, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_framecircle(colour, x * s, y * s, r * s);
}

void ORB_fill(int colour, float x, float y, float w, float h)
{
  const float s = ins_size;
  PANEL_fillrect(colour, 1.0f, mnw.win_x + x * s, mnw.win_y + y * s, w * s, h * s);
}

void ORB_frame(int colour, float x, float y, float w, float h)
{
  const float s = ins_size;
  PANEL_framerect(colour, 1.0f, mnw.win_x + x * s, mnw.win_y + y * s, w * s, h * s);
}

void ORB_clip(int on, float x, float y, float w, float h)
{
  const float s = ins_size;
  if (on) PANEL_scissor(1, mnw.win_x + x * s, mnw.win_y + y * s, w * s, h * s);
  else PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
}

void ORB_text(float x, float y, std::string_view s) { TEXT_plot_string(x, y, s, 0.0f, 1.0f); }

float ORB_glyph() { return ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] * inv_num_TEXT; }
