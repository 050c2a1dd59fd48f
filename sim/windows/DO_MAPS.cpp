#include "DO_MAPS.h"

#include "hl_gl.h"

// Entries 0..38 are the interface and panel colours that dim with the cockpit
// light; the brighter entries above stay as they are.
constexpr int LIT_ENTRIES_LAST = 38;

int OGL_palette_rgba(int index, float a, float rgba[4])
{
  float r = col_rgb[index][0], g = col_rgb[index][1], b = col_rgb[index][2];
  if (index <= LIT_ENTRIES_LAST) {
    r *= r_manual_lighting;
    g *= g_manual_lighting;
    b *= b_manual_lighting;
  }
  a *= ren.current_alpha;
  if (ren.night_vision_on) {
    float s = r + g + b;
    s = s < 0.0f ? 0.0f : s > 1.0f ? 1.0f : s;
    r = 0.0f;
    g = s;
    b = 0.0f;
  }
  rgba[0] = r;
  rgba[1] = g;
  rgba[2] = b;
  if (a > 0.99f) {
    rgba[3] = 1.0f;
    return 3;
  }
  rgba[3] = a;
  return 4;
}

void OGL_setcolorINDEX(int index, float a)
{
  // Always four components (an opaque colour carries alpha 1): a colour of
  // another width between two quads makes the driver end its batch of
  // vertices there, so every panel quad would become a draw of its own.
  float rgba[4];
  OGL_palette_rgba(index, a, rgba);
  glColor4fv(rgba);
}
