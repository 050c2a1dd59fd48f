// The legacy panel's hot spots: boxes of the current instrument that answer
// the mouse, and knobs that step a value while clicked or held. They answer
// only in the frame's first drawing; later drawings of the frame only frame
// them (when hot spots are shown).
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_record.h"

namespace {

constexpr int FRAME_COLOUR = 52;
constexpr float FRAME_ALPHA = 0.5f;

void frame(float x1, float y1, float x2, float y2)
{
  if (!msc.show_hotspots) return;
  const float x = x1 * ins_size, y = y1 * ins_size, dx = (x2 - x1) * ins_size, dy = (y2 - y1) * ins_size;
  OLD_rec_add({OLD_draw_kind::frame, -1, FRAME_COLOUR, 1, mnw.win_x + x, mnw.win_y + y, dx, dy, 0.0f, FRAME_COLOUR,
               FRAME_ALPHA, 0, 0, 0, 0});
  OLD_run_flush();  // the kit's held quads first
  if (PANEL_rec_draws()) OGL_framerect(FRAME_COLOUR, FRAME_ALPHA, x, y, dx, dy);
}

bool inside(float x1, float y1, float x2, float y2)
{
  if (mnw.menu_up != -1 || !PANEL_frame_step) return false;
  const float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
  return x1 * ins_size <= mx && mx <= x2 * ins_size && y1 * ins_size <= my && my <= y2 * ins_size;
}

}  // namespace

int OLD_in_ins_box(float x1, float y1, float x2, float y2)
{
  frame(x1, y1, x2, y2);
  return inside(x1, y1, x2, y2) ? 1 : 0;
}

int OLD_but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag)
{
  frame(x1, y1, x2, y2);
  if (!inside(x1, y1, x2, y2)) return 0;
  mnw.cursor_type = ins_type >= 47 && ins_type <= 64 ? 11 : 10;
  return (constant_drag == 0 && mnw.mouse_clicked) || (constant_drag != 0 && mnw.now_dragging) ? 1 : 0;
}

float OLD_but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going)
{
  frame(x - s, y - s, x + s, y + s);
  if (!inside(x - s, y - s, x + s, y + s)) return 0.0f;
  float step = 0.0f;
  if (mnw.mouse_clicked) step = rate1;
  if (mnw.delay_dragging && keep_going != 0) step = rate2 * mnw.prd_FM;
  const float dx = mnw.mx - (x * ins_size + mnw.win_x), dy = mnw.my - (y * ins_size + mnw.win_y);
  const bool small = s <= 10.0f;
  switch (but_typ) {
    case 0:
      if (dx + dy < 0.0f) return mnw.cursor_type = small ? 2 : 4, -step;
      if (dx + dy > 0.0f) return mnw.cursor_type = small ? 3 : 5, step;
      return 0.0f;
    case 1:
      if (dy < 0.0f) return mnw.cursor_type = 6, -step;
      if (dy > 0.0f) return mnw.cursor_type = 7, step;
      return 0.0f;
    case 2:
      if (dx < 0.0f) return mnw.cursor_type = 8, -step;
      if (dx > 0.0f) return mnw.cursor_type = 9, step;
      return 0.0f;
    default: return 0.0f;
  }
}
