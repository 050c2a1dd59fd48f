// Levers, per-engine annunciator bits, the GPS target from the flight plan and
// the engine-warning display's number lines.
#include "p_levers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"

namespace {

constexpr int ANN_MASK_BITS = 0x1FF;  // the eight engines' bits and the test bit
constexpr int ENGINE_BITS = 8;
constexpr int GPS_SLOT = 4;            // the GPS's entry among the radios' identifiers
constexpr float LEVER_BAND_REACH = 10.0f;  // the grab band beyond each travel end
constexpr int LEVER_CURSOR = 11;
constexpr int COL_PANEL_LIT = 0;
constexpr float ECAM_CELL = 6.0f;      // width of one character of the display's text
constexpr int ECAM_FIELD = 4;          // places the number field is aligned on

// The setting at height y of a lever's travel, held to the settings' range;
// a travel of no length stands at the mean setting.
float lever_setting(float y, float top_sett, float bot_sett, float top_trav, float bot_trav)
{
  if (top_trav == bot_trav) return 0.5f * (top_sett + bot_sett);
  const float s = top_sett + (y - top_trav) * (bot_sett - top_sett) / (bot_trav - top_trav);
  return std::clamp(s, std::min(top_sett, bot_sett), std::max(top_sett, bot_sett));
}

// The handle's height for a setting, held to the travel; settings of no range
// put it at the travel's middle.
float lever_height(float val, float top_sett, float bot_sett, float top_trav, float bot_trav)
{
  if (top_sett == bot_sett) return 0.5f * (top_trav + bot_trav);
  const float y = top_trav + (val - top_sett) * (bot_trav - top_trav) / (bot_sett - top_sett);
  return std::clamp(y, std::min(top_trav, bot_trav), std::max(top_trav, bot_trav));
}

// The lever's shaft: frame f of layer 1's num_hans frames, one texel row at
// half the image's height stretched from the handle at y_han to y_bas.
void lever_shaft(float x, float y_han, float y_bas, int f, float num_hans)
{
  const int tex = PANEL_LAYER_BASE[1] + ins_index;
  const float fw = ren.tex_dx_vis[tex] / num_hans;
  const float row = std::floor(ren.tex_dy_vis[tex] * 0.5f) + 0.5f;  // the row's texel centre
  const float s1 = f * fw, s2 = (f + 1) * fw;
  const float X = x * ins_size + mnw.win_x;
  const float x1 = X - 0.5f * fw * ins_size, x2 = X + 0.5f * fw * ins_size;
  const float ya = y_han * ins_size + mnw.win_y, yb = y_bas * ins_size + mnw.win_y;
  PANEL_draw d{PANEL_draw_kind::quad_2d, tex, 1, f, num_hans, 0, x1, std::min(ya, yb), x2 - x1, std::fabs(yb - ya),
               0.0f, COL_PANEL_LIT, 1.0f, 0, 0, 0};
  d.s1 = s1, d.t1 = row, d.s2 = s2, d.t2 = row;
  PANEL_rec_add(d);
  if (!PANEL_rec_draws()) return;

  const float S1 = ren.tex_dx_tot[tex] > 0.0f ? s1 / ren.tex_dx_tot[tex] : 0.0f;
  const float S2 = ren.tex_dx_tot[tex] > 0.0f ? s2 / ren.tex_dx_tot[tex] : 0.0f;
  const float T = ren.tex_dy_tot[tex] > 0.0f ? row / ren.tex_dy_tot[tex] : 0.0f;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(tex, 0);
  OGL_setcolorINDEX(COL_PANEL_LIT, 1.0f);
  // The handle may stand below the shaft's foot, which turns the quad over.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  OGL_texcoord(S1, T), glVertex2f(x1, ya);
  OGL_texcoord(S1, T), glVertex2f(x1, yb);
  OGL_texcoord(S2, T), glVertex2f(x2, yb);
  OGL_texcoord(S2, T), glVertex2f(x2, ya);
  glEnd();
  glEnable(GL_CULL_FACE);
}

}  // namespace

int get_ann_code_eng(int code_to_mod, int en)
{
  // A plain bit test: masks outside the nine bits (a damaged or foreign mask)
  // light no engine whose bit they do not hold.
  if (en < 0 || en >= ENGINE_BITS || code_to_mod < 0) return 0;
  return ((code_to_mod & ANN_MASK_BITS) >> en) & 1;
}

void get_targ_for_index(int index)
{
  if (index < 0 || index >= FMS_ENTRIES) return;
  // The plan's identifiers are shorter than the target's field; one without
  // its end is cut at the field's length rather than read beyond it.
  const char* id = nav.fms_idstr[index];
  const size_t len = strnlen(id, FMS_ID_DIM);
  std::memcpy(nav.nav_id[GPS_SLOT], id, len);
  nav.nav_id[GPS_SLOT][len] = 0;
  nav.gps_type = nav.fms_type[index];
  nav.gps_use_index = nav.fms_index[index];
}

void plot_eng_slider(float x, float top_sett, float bot_sett, float top_trav, float bot_trav, float semi_width,
                     int grab_all, float* val, int han, float num_hans)
{
  const float lo = std::min(top_trav, bot_trav), hi = std::max(top_trav, bot_trav);
  if (in_ins_box(x - semi_width, lo - LEVER_BAND_REACH, x + semi_width, hi + LEVER_BAND_REACH)) {
    mnw.cursor_type = LEVER_CURSOR;
    if (mnw.now_dragging || grab_all) {
      const float y = (mnw.my - mnw.win_y) / ins_size;
      *val = lever_setting(y, top_sett, bot_sett, top_trav, bot_trav);
    }
  }
  const float y_han = lever_height(*val, top_sett, bot_sett, top_trav, bot_trav);
  if (num_hans > 1.0f) {
    const int last = static_cast<int>(std::min(num_hans, 65536.0f)) - 1;
    const int f = std::clamp(num_hans == 6.0f ? han + 3 : han + 1, 0, last);
    const float y_bas = 0.5f * (y_han + 0.5f * (top_trav + bot_trav));
    lever_shaft(x, y_han, y_bas, f, num_hans);
  }
  plot_ins_overlay(x, y_han, 0.0f, han, num_hans, 0, 1, 1);
}

void plot_CC_ecam(float x, float y, const std::string& label, float val, int dig, int dec)
{
  TEXT_plot_string(x, y, label, 0.0f, 1.0f);
  const int D = std::clamp(dig, 1, 6), d = std::clamp(dec, 0, 3);
  float xn = x + ECAM_CELL * static_cast<float>(label.size()) + ECAM_CELL + ECAM_CELL * (ECAM_FIELD - D);

  // Counted in double: only the six lowest places are ever shown, so a value
  // too large for an int keeps its shown places; one that is no number is 0.
  double n = std::trunc(std::fabs(static_cast<double>(val)) * std::pow(10.0, d));
  if (!std::isfinite(n)) n = 0.0;
  const long shown = static_cast<long>(std::fmod(n, 1e6));

  char text[16];
  int k = 0;
  if (val < 0.0f && n > 0.0) text[k++] = '-';
  long place = 100000;
  for (int p = 6; p >= 1; --p, place /= 10) {
    if (D < p) continue;
    if (d > 0 && p == d) text[k++] = '.';
    text[k++] = static_cast<char>('0' + (shown / place) % 10);
  }
  text[k] = 0;

  if (text[0] == '-') {
    const int layer = ins_type == 188 ? 3 : 4;
    xn -= ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + ins_index] * inv_num_TEXT;
  }
  TEXT_plot_string(xn, y, text, 0.0f, 1.0f);
}
