// The orbiter's primary display: five see-through tapes (angle of attack,
// indicated airspeed, vertical speed, altitude, deceleration), each on a dark
// background with its label, unit and read-out. It keeps no state.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_orb_shapes.h"
#include "p_orbiter.h"
#include "p_record.h"
#include "p_tapes.h"

namespace {

constexpr int COL_TAPE_BACK = 61, COL_READOUT = 42;
constexpr float TAPE_Y_LABEL = 60.0f, TAPE_Y_NUMBER = 56.0f, TAPE_Y_UNITS = -64.0f;
constexpr float READOUT_X = -9.0f;

struct tape {
  float cx, cy;
  const char* label;
  float label_x;
  const char* unit;
  float unit_x;
  int decimals;
  // the scale's arguments
  float x_num, x_tic, y_ctr, y_siz;
  int dig;
  float sma_tic_mod;
  int big_tic_mod, num_mod;
  float pix_per_unit;
  int dir, num_digits;
};

constexpr float TOP_ROW_Y = 70.0f, BOT_ROW_Y = -70.0f;
constexpr tape TAPES[5] = {
    {-100, TOP_ROW_Y, "ALPH", -12, "deg", -9, 1, 3, 8, 0, 50, 2, 1, 5, 5, 5, 2, 4},
    {-70, TOP_ROW_Y, "KIAS", -12, "kt", -6, 0, -1, 8, 0, 50, 3, 5, 10, 10, 2, 1, 4},
    {70, TOP_ROW_Y, "VERT", -12, "ft-s", -12, 0, -9, 8, 0, 50, 5, 1, 10, 10, 5, 2, 4},
    {100, TOP_ROW_Y, "ALT", -9, "k-ft", -12, 0, -13, 8, 0, 50, 6, 1, 2, 2, 10, 1, 4},
    {-100, BOT_ROW_Y, "DEC", -9, "ftss", -12, 1, -1, 8, 0, 50, 3, 1, 5, 5, 5, 2, 4},
};

float tape_value(int k)
{
  const flt_struct& f = flt[0];
  switch (k) {
  case 0: return f.alpha * std::clamp(f.V_msc, 0.0f, 1.0f);
  case 1: return f.v_ind_kts;
  case 2: return f.vvi_ind_fpm / 60.0f;
  case 3: return f.h_ind_ft * 0.001f;
  default: return ORB_decel_fss();
  }
}

// Three places of |v| x 10^decimals cut toward zero (the point before the
// last place when there is a decimal), leading zeros blank, a dash one cell
// left when v is negative; one batch from the number strip of layer 4.
void readout(float v, int decimals)
{
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float X = PANEL_whole(mnw.win_x + READOUT_X * ins_size), Y = PANEL_whole(mnw.win_y + TAPE_Y_NUMBER * ins_size);
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  const bool finite = std::isfinite(v);
  // Counted as the display counts it, in single precision; a value beyond
  // the places keeps its last three.
  const float scaled = finite ? std::trunc(std::fabs(v) * (decimals ? 10.0f : 1.0f)) : 0.0f;
  const long long n = static_cast<long long>(std::fmod(scaled, 1000.0f));
  const bool big = scaled >= 1000.0f;

  const bool draws = PANEL_rec_draws();
  if (draws) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_READOUT, 1.0f);
    glBegin(GL_QUADS);
  }
  const auto digit = [&](int k) {
    long long p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    const int d = static_cast<int>((n / p) % 10);
    return d == 0 && !big && n < p * 10 ? static_cast<int>(NUM_lead_zero) : d;
  };
  if (finite && v < 0.0f) NUM_plot_dig_INLOOP(X - w, Y, static_cast<int>(NUM_dash), 0, tex, 1.0f);
  NUM_plot_dig_INLOOP(X, Y, digit(2), 0, tex, 1.0f);
  NUM_plot_dig_INLOOP(X + w, Y, digit(1), 0, tex, 1.0f);
  if (decimals) {
    NUM_plot_dig_INLOOP(X + 2.0f * w, Y, static_cast<int>(NUM_period), 0, tex, 1.0f);
    NUM_plot_dig_INLOOP(X + 3.0f * w, Y, digit(0), 0, tex, 1.0f);
  } else {
    NUM_plot_dig_INLOOP(X + 2.0f * w, Y, digit(0), 0, tex, 1.0f);
  }
  if (draws) glEnd();
}

}  // namespace

void update_orb_prim()
{
  if (!ORB_powered()) return;
  const float wx = mnw.win_x, wy = mnw.win_y;
  for (int k = 0; k < 5; ++k) {
    const tape& t = TAPES[k];
    mnw.win_x = wx + t.cx * ins_size;
    mnw.win_y = wy + t.cy * ins_size;
    const float v = tape_value(k);
    ORB_fill(COL_TAPE_BACK, -12.0f, -50.0f, 24.0f, 100.0f);
    plot_clear_tape(t.x_num, t.x_tic, t.y_ctr, t.y_siz, v, t.dig, t.sma_tic_mod, t.big_tic_mod, t.num_mod,
                    t.pix_per_unit, t.dir, t.num_digits);
    TEXT_plot_string(t.label_x, TAPE_Y_LABEL, t.label, 0.0f, 4.0f);
    TEXT_plot_string(t.unit_x, TAPE_Y_UNITS, t.unit, 0.0f, 4.0f);
    readout(v, t.decimals);
    mnw.win_x = wx, mnw.win_y = wy;
  }
}
