/*
 * Scales instrument-pixel boxes to the window, tests the mouse against them and turns presses and
 * holds into clicks or knob steps. Each public test first outlines its box, then needs both the
 * mouse gate and the bounds test to pass before it answers. The cursor changes only after both
 * pass, so a refused box leaves it alone.
 */
#include "p_hotspots.h"

#include "HL_TYPES.h"
#include "p_inline.h"

int PANEL_frame_step = 1;

namespace {

constexpr int HOTSPOT_COLOUR = 52;
constexpr float HOTSPOT_ALPHA = 0.5f;

void outline(float x1, float y1, float x2, float y2)
{
  if (!msc.show_hotspots) return;
  PANEL_framerect(HOTSPOT_COLOUR, HOTSPOT_ALPHA, mnw.win_x + x1 * ins_size, mnw.win_y + y1 * ins_size,
                  (x2 - x1) * ins_size, (y2 - y1) * ins_size);
}

bool mouse_may_act() { return mnw.menu_up == -1 && PANEL_frame_step; }

bool inside(float x1, float y1, float x2, float y2)
{
  const float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
  return x1 * ins_size <= mx && mx <= x2 * ins_size && y1 * ins_size <= my && my <= y2 * ins_size;
}

// Sets the cursor even when the step is zero, so mere hovering shows which way a press would turn.
float turning(int cursor, float step)
{
  mnw.cursor_type = cursor;
  return step;
}

// Levers and flap handles take the lever hand.
int hand_cursor() { return ins_type >= 47 && ins_type <= 64 ? 11 : 10; }

}  // namespace

int in_ins_box(float x1, float y1, float x2, float y2)
{
  outline(x1, y1, x2, y2);
  return mouse_may_act() && inside(x1, y1, x2, y2) ? 1 : 0;
}

int but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag)
{
  outline(x1, y1, x2, y2);
  if (!mouse_may_act() || !inside(x1, y1, x2, y2)) return 0;
  mnw.cursor_type = hand_cursor();
  if (constant_drag) return mnw.now_dragging ? 1 : 0;
  return mnw.mouse_clicked ? 1 : 0;
}

int but_bool(float x, float y, float s, int constant_drag)
{
  return but_mouse_region(x - s, y - s, x + s, y + s, constant_drag);
}

float but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going)
{
  outline(x - s, y - s, x + s, y + s);
  if (!mouse_may_act() || !inside(x - s, y - s, x + s, y + s)) return 0.0f;
  float step = mnw.mouse_clicked ? rate1 : 0.0f;
  // Replaces the press step rather than adding to it; rate2 is scaled by the frame time, so the
  // turn speed doesn't depend on frame rate.
  if (mnw.delay_dragging && keep_going) step = rate2 * mnw.prd_FM;
  const float dx = mnw.mx - (x * ins_size + mnw.win_x);
  const float dy = mnw.my - (y * ins_size + mnw.win_y);
  const bool big = s > 10.0f;
  switch (but_typ) {
  case 0:
    // Offsets of dx = -3, dy = 1 give -3 < -1, hence a negative step; exactly on the diagonal
    // nothing turns and the cursor stays.
    if (dx < -dy) return turning(big ? 4 : 2, -step);
    if (dx > -dy) return turning(big ? 5 : 3, step);
    return 0.0f;
  case 1:
    if (dy < 0.0f) return turning(6, -step);
    if (dy > 0.0f) return turning(7, step);
    return 0.0f;
  case 2:
    if (dx < 0.0f) return turning(8, -step);
    if (dx > 0.0f) return turning(9, step);
    return 0.0f;
  default: return 0.0f;
  }
}
