#include "HL_BTN_chars.h"

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SCN_VECTORS.h"
#include "hl_gl.h"

namespace {

constexpr int CHARS_COLOUR = 38;
constexpr int CODE_LAST = 37;        // '-', the last display code
constexpr float BOX_DX = 10.0f;      // one character's box
constexpr float CLICK_BELOW = 18.0f, CLICK_ABOVE = 24.0f;  // click box around the baseline
constexpr float HELP_BELOW = 2.0f, HELP_ABOVE = 8.0f;
constexpr float MIDDLE_DY = 3.0f;    // above this a click steps back

bool holds(float x1, float y1, float x2, float y2)
{
  return mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
}

}  // namespace

void OGL_multi_st(float s, float t)
{
  if (num_texes == 1) {
    glTexCoord2f(s, t);
  } else if (num_texes >= 2 && num_texes <= 4 && glMultiTexCoord2fARB) {
    for (int u = 0; u < num_texes; ++u) glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + u, s, t);
  }
}

void OGL_multi_stv(const float* st)
{
  if (num_texes == 1) {
    glTexCoord2fv(st);
  } else if (num_texes >= 2 && num_texes <= 4 && glMultiTexCoord2fvARB) {
    for (int u = 0; u < num_texes; ++u) glMultiTexCoord2fvARB(ZN_GL_TEXTURE0_ARB + u, st);
  }
}

char BTN_chars_step(char c, int dir)
{
  xchr_to_upper(&c);
  return code_to_char(intwrap(char_to_code(c) + dir, 0, CODE_LAST));
}

void BTN_chars(float x, float y, char* chars, int dim, std::string label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  BTN_util_draw_boxed_button(x + 5.0f * dim + 1.0f, y + 3.0f, BOX_DX * dim + 11.0f, 0.0f, dim);
  BTN_util_draw_label(x - 6.0f, y, BTN_LABEL_LEFT, label1);
  for (int i = 0; i < dim; ++i) {
    const float x1 = x + BOX_DX * i, x2 = x1 + BOX_DX;
    OGL_string(CHARS_COLOUR, x1 + 3.0f, y, std::string(1, chars[i]), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    if (holds(x1, y - HELP_BELOW, x2, y + HELP_ABOVE)) stl.help_message = help;
    if (mnw.mouse_clicked && holds(x1, y - CLICK_BELOW, x2, y + CLICK_ABOVE))
      chars[i] = BTN_chars_step(chars[i], mnw.my < y + MIDDLE_DY ? 1 : -1);
  }
}

int BTN_icon(float x_center, float y_center, float sc_off, float tc_off, float sc_on, float tc_on, float sdx,
             float sdy, int color, int var, std::string label0)
{
  BTN_util_element(x_center, y_center, var ? sc_on : sc_off, var ? tc_on : tc_off, sdx, sdy, color);
  if (mnw.menu_up != -1 || !holds(x_center - sdx, y_center - sdy, x_center + sdx, y_center + sdy)) return 0;
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  stl.help_message = help;
  return mnw.mouse_clicked ? 1 : 0;
}
