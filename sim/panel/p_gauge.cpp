#include "p_gauge.h"

#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_utils_power.h"

GAUGE_record GAUGE_now;

namespace {

constexpr int COL_PANEL_LIT = 0, COL_SELF_LIT = 42;
constexpr float NUM_ROWS = 4.0f;  // rows of the scale's number strip
constexpr float ARC_STEP_RAD = 0.1f;
constexpr int ARC_STEPS_MAX = 64;  // one turn in 0.1-radian steps

// Tried in this order; the first family that claims the code serves it.
const GAUGE_family* const families[] = {&ASI_family, &ENG_family, &ECAM_family, &VSI_family};

bool in(int t, int lo, int hi) { return t >= lo && t <= hi; }

bool is_tape_code(int t)
{
  switch (t) {
  case 87: case 88: case 308: case 309: case 311: case 312: case 313: case 314: case 463: case 543: return true;
  default: return in(t, 573, 582);
  }
}

bool avionics_on() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

// The value at x on the line through (x1, y1), (x2, y2), held within y1..y2;
// the mean when x1 equals x2.
float interp_held(float x1, float y1, float x2, float y2, float x)
{
  if (x1 == x2) return 0.5f * (y1 + y2);
  const float r = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  const float lo = std::min(y1, y2), hi = std::max(y1, y2);
  return r < lo ? lo : (r > hi ? hi : r);
}

// The angle between the labelled ends, brought into 0..360 (360 itself is a
// full turn, not 0).
float dial_turn(float a)
{
  if (!(std::fabs(a) <= 720.0f)) a = std::fmod(a, 360.0f);  // no number stays no number
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}

const GAUGE_family* family_of(int type)
{
  for (const GAUGE_family* f : families)
    if (f->claims(type)) return f;
  return nullptr;
}

void scale_state(int textured)
{
  if (!PANEL_rec_draws()) return;
  OGL_setstate(OGL_FOG_OFF, textured, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_setcolorINDEX(GAUGE_now.scale_colour, 1.0f);
}

void draw_tick(float angle, float row, int tex)
{
  const GAUGE_record& g = GAUGE_now;
  const float rad = angle * con.degtorad;
  const float x = PANEL_whole(g.x_ctr_mark + g.tic_rad * std::sin(rad));
  const float y = PANEL_whole(g.y_ctr_mark + g.tic_rad * std::cos(rad));
  if (PANEL_gathering()) {
    NUM_gather_cell(x, y, angle, static_cast<int>(NUM_tick), static_cast<int>(row), tex, NUM_ROWS, g.scale_colour);
    return;
  }
  const bool draws = PANEL_rec_draws();
  if (draws) {
    // The glyph's frame turned about the tick point, its y axis away from
    // the centre.
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glRotatef(-angle, 0.0f, 0.0f, 1.0f);
    glTranslatef(-x, -y, 0.0f);
    glBegin(GL_QUADS);
  }
  NUM_plot_dig_INLOOP(x, y, static_cast<int>(NUM_tick), static_cast<int>(row), tex, NUM_ROWS);
  if (draws) {
    glEnd();
    glPopMatrix();
  }
}

void draw_label(float val, float angle, int hasdec, float dx, int tex)
{
  const GAUGE_record& g = GAUGE_now;
  float n = val / g.units;
  if (hasdec) n *= 100.0f;
  const float whole = std::fabs(PANEL_whole(n));
  if (!std::isfinite(whole)) return;
  // Three places at most: a larger label shows its last three digits.
  const int places = whole > 99.0f ? 3 : (whole >= 10.0f ? 2 : 1);
  const int shown = static_cast<int>(whole > 999.0f ? std::fmod(whole, 1000.0f) : whole);

  float x, y;
  if (g.is_round && g.is_ecam) {
    // The engine page's labels centred on their point, clear of the ticks
    // either side at the scale's ends.
    const int tex_n = PANEL_LAYER_BASE[4] + ins_index;
    const float cell_h = tex_n >= 0 && tex_n < TEX_SLOTS ? ren.tex_dy_vis[tex_n] / NUM_ROWS * ins_size : 0.0f;
    const float rad = angle * con.degtorad;
    // A cell's foot stands 6 units under the point it is placed at.
    x = PANEL_whole(g.x_ctr_mark + g.num_rad * std::sin(rad) - 0.5f * static_cast<float>(places) * dx);
    y = PANEL_whole(g.y_ctr_mark + g.num_rad * std::cos(rad) + 6.0f * ins_size - 0.5f * cell_h);
  } else if (g.is_round) {
    const float rad = angle * con.degtorad;
    x = PANEL_whole(g.x_ctr_mark + g.num_rad * std::sin(rad));
    y = PANEL_whole(g.y_ctr_mark + g.num_rad * std::cos(rad));
    if (places == 3) x -= dx;
    if (places == 2) x -= PANEL_whole(0.5f * dx);
  } else {
    x = PANEL_whole(g.x_ctr_mark + g.num_dx);
    y = PANEL_whole(g.y_ctr_mark + angle);
  }

  // Gathered, the cells go into the scale's run in the scale's colour.
  const bool gathered = PANEL_gathering();
  const auto cell = [&](float cx, float cy, int input, int row) {
    if (gathered) NUM_gather_cell(cx, cy, 0.0f, input, row, tex, NUM_ROWS, g.scale_colour);
    else NUM_plot_dig_INLOOP(cx, cy, input, row, tex, NUM_ROWS);
  };
  const bool batch = PANEL_rec_draws() && !gathered;
  if (batch) glBegin(GL_QUADS);
  int weight = places == 3 ? 100 : (places == 2 ? 10 : 1);
  for (int row = places - 1; row >= 0; --row, weight /= 10) {
    cell(x, y, (shown / weight) % 10, row);
    x += dx;
  }
  // The point falls before the last two digits: 150 reads 1.50.
  if (hasdec) cell(x - 2.5f * dx, y - 2.0f, static_cast<int>(NUM_period), 0);
  if (batch) glEnd();
}

}  // namespace

void GAUGE_classify(int type)
{
  GAUGE_record& g = GAUGE_now;
  g.is_ecam = in(type, 196, 205) || in(type, 573, 582);
  g.is_asi = in(type, 74, 86) || type == 527;
  g.is_mach = type == 86 || type == 88;
  g.is_vvi = type == 440 || type == 584;
  g.is_round = !is_tape_code(type);
  g.lit_all = g.is_ecam || type == 584;
  g.lit_scale = g.lit_all || (!g.is_asi && !g.is_vvi && avionics_on());
  g.scale_colour = g.lit_scale ? COL_SELF_LIT : COL_PANEL_LIT;

  g.draw_scale = g.is_asi ? in(type, 80, 86) : 1;
  if (!g.is_ecam && ren.view_bmp_avail[0]) g.draw_scale = 0;
  if (g.is_round) {
    const bool known = type >= 0 && type < INS_TYPES;
    // Radii that are no numbers count as missing.
    if (!known || !(cus_dat_3[type] >= 1.0f) || !(cus_dat_4[type] >= 1.0f)) g.draw_scale = 0;
  }
}

void GAUGE_defaults()
{
  GAUGE_record& g = GAUGE_now;
  g.cus_sel = -1;
  g.lo_val_ned = g.hi_val_ned = g.lo_ang_ned = g.hi_ang_ned = 0.0f;
  g.value = 0.0f;
  g.dig_offset = 0.0f, g.dig_scale = 1.0f;
  g.dig_use = g.dec_use = 0;
  g.labels_are_values = 0;
  g.xc = g.yc = 0.0f;
  g.ticks = 0;
}

void GAUGE_apply_custom()
{
  GAUGE_record& g = GAUGE_now;
  const int c = g.cus_sel;
  if (c < 0 || c >= ACF_CUS_GAUGES) return;
  const veh_struct& v = veh[0];
  if (v.cus_rnd_use[c]) {
    const float k = g.is_round ? 1.0f : ins_size;  // a linear gauge's ends are pixels
    g.lo_val_ned = v.cus_rnd_lo_val[c], g.hi_val_ned = v.cus_rnd_hi_val[c];
    g.lo_ang_ned = v.cus_rnd_lo_ang[c] * k, g.hi_ang_ned = v.cus_rnd_hi_ang[c] * k;
  }
  if (v.cus_dig_use[c]) {
    g.dig_offset = v.cus_dig_offset[c], g.dig_scale = v.cus_dig_scale[c];
    g.dig_use = v.cus_dig_dig[c], g.dec_use = v.cus_dig_dec[c];
  } else {
    g.dig_scale = std::pow(10.0f, static_cast<float>(std::clamp(g.dec_use, 0, 9)));
  }
}

void GAUGE_intervals(float range, float* step, float* modnum, float* units)
{
  static constexpr struct {
    float at, step, modnum, units;
  } rows[] = {
      {40e6f, 2e6f, 10e6f, 1e5f}, {20e6f, 1e6f, 5e6f, 1e5f}, {8e6f, 5e5f, 2e6f, 1e5f}, {4e6f, 2e5f, 1e6f, 1e4f},
      {2e6f, 1e5f, 5e5f, 1e4f},   {8e5f, 5e4f, 2e5f, 1e4f},  {4e5f, 2e4f, 1e5f, 1e3f}, {2e5f, 1e4f, 5e4f, 1e3f},
      {8e4f, 5e3f, 2e4f, 1e3f},   {4e4f, 2e3f, 1e4f, 1e3f},  {2e4f, 1e3f, 5e3f, 1e3f}, {8e3f, 500, 2e3f, 100},
      {4e3f, 200, 1e3f, 100},     {2e3f, 100, 500, 100},     {800, 50, 200, 100},      {400, 20, 100, 10},
      {200, 10, 50, 10},          {80, 5, 20, 10},           {40, 2, 10, 10},          {20, 1, 5, 1},
      {8, 0.5f, 2, 1},            {4, 0.2f, 1, 1},           {2, 0.1f, 0.5f, 0.1f},    {0.8f, 0.05f, 0.2f, 0.1f},
  };
  for (const auto& r : rows) {
    if (range >= r.at) {
      *step = r.step, *modnum = r.modnum, *units = r.units;
      return;
    }
  }
  *step = 0.02f, *modnum = 0.1f, *units = 0.1f;
}

void GAUGE_scale_layout()
{
  GAUGE_record& g = GAUGE_now;
  const bool known = ins_type >= 0 && ins_type < INS_TYPES;
  const float r_tic = known ? cus_dat_3[ins_type] : 0.0f, r_num = known ? cus_dat_4[ins_type] : 0.0f;
  g.x_ctr_mark = g.xc * ins_size + mnw.win_x;
  g.y_ctr_mark = g.yc * ins_size + mnw.win_y;
  g.tic_rad = r_tic * ins_size;
  g.num_rad = r_num * ins_size;
  g.num_dx = (g.is_round ? 16.0f : 6.0f) * ins_size;

  // A dial labels at most one turn from its low end.
  g.lo_ang_lab = g.lo_ang_ned;
  const float lo_whole = std::trunc(g.lo_ang_ned);
  g.hi_ang_lab = std::trunc(std::clamp(std::trunc(g.hi_ang_ned), lo_whole - 360.0f, lo_whole + 360.0f));
  g.lo_val_lab = g.lo_val_ned;
  g.hi_val_lab = interp_held(g.lo_ang_ned, g.lo_val_ned, g.hi_ang_ned, g.hi_val_ned, g.hi_ang_lab);

  g.range = g.hi_val_lab - g.lo_val_lab;
  if (g.is_round) {
    // A smaller or shorter dial counts as a larger range: coarser labels.
    const float f = dial_turn(g.hi_ang_lab - g.lo_ang_lab) / 330.0f * g.num_rad / 30.0f;
    g.range /= std::sqrt(f);
  }
  GAUGE_intervals(g.range, &g.step, &g.modnum, &g.units);
  // The engine page's small round gauges, and the two-needle engine gauges
  // whose two scales share one face (each on a part of the turn), label no
  // closer than their labels are wide: neighbours a digit apart along the
  // label circle, so that "40" and "60" never run together. The two-scale
  // gauges keep the units their face's legends are read in: fewer labels,
  // each the same figure as before.
  const bool two_scales = ins_type == 607 || ins_type == 608;
  const float kept_units = g.units;
  if (g.is_round && (g.is_ecam || two_scales)) {
    const int tex = PANEL_LAYER_BASE[4] + ins_index;
    const float digit = tex >= 0 && tex < TEX_SLOTS ? ren.tex_dx_vis[tex] * inv_num_NUM * ins_size : 0.0f;
    const float span = std::fabs(g.hi_val_lab - g.lo_val_lab);
    const float turn = dial_turn(g.hi_ang_lab - g.lo_ang_lab) * con.degtorad;
    float coarser = g.range;
    for (int k = 0; k < 8 && span > 0.0f && digit > 0.0f; ++k) {
      const float units = two_scales            ? kept_units
                          : !g.labels_are_values ? g.units
                          : std::fabs(g.hi_val_lab) >= 100.0f ? 10.0f
                                                              : 1.0f;
      const float widest = std::fabs(g.hi_val_lab / units) * (g.hi_val_lab < 10.0f ? 100.0f : 1.0f);
      const float places = widest > 99.0f ? 3.0f : widest >= 10.0f ? 2.0f : 1.0f;
      const float apart = 2.0f * g.num_rad * std::sin(std::min(0.5f * turn * g.modnum / span, 1.5f));
      if (apart >= (places + 1.0f) * digit) break;
      coarser *= 2.0f;
      GAUGE_intervals(coarser, &g.step, &g.modnum, &g.units);
    }
    if (two_scales) g.units = kept_units;
  }
  if (g.labels_are_values) g.units = 1.0f;
  // The engine page labels a percentage in tens ("0", "5", "10"), as its
  // displays do: no label is wider than two digits.
  if (g.is_round && g.is_ecam && g.labels_are_values && std::fabs(g.hi_val_lab) >= 100.0f) g.units = 10.0f;

  // The vertical speed dials keep their zero where the face puts it.
  if (!g.is_vvi) {
    g.lo_val_ned = PANEL_whole(g.lo_val_ned / g.modnum) * g.modnum;
    g.lo_val_lab = PANEL_whole(g.lo_val_lab / g.modnum) * g.modnum;
  }
}

float GAUGE_angle(int en, float val)
{
  const GAUGE_record& g = GAUGE_now;
  return val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, en, val);
}

int GAUGE_arc_steps(const GAUGE_arc& a)
{
  int n = 0;
  while (n <= ARC_STEPS_MAX && a.from_rad + static_cast<float>(n) * ARC_STEP_RAD <= a.to_rad) ++n;
  return n;
}

void GAUGE_draw_arc(const GAUGE_arc& a)
{
  const GAUGE_record& g = GAUGE_now;
  if (!PANEL_rec_draws()) return;
  const int n = GAUGE_arc_steps(a);
  OGL_setcolorINDEX(a.colour, 0.6f);
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k < n; ++k) {
    const float ang = a.from_rad + static_cast<float>(k) * ARC_STEP_RAD;
    const float s = std::sin(ang), c = std::cos(ang);
    glVertex2f(g.x_ctr_mark + a.r_in * s, g.y_ctr_mark + a.r_in * c);
    glVertex2f(g.x_ctr_mark + a.r_out * s, g.y_ctr_mark + a.r_out * c);
  }
  glEnd();
}

void GAUGE_draw_scale(int en, void (*bands)(int en))
{
  GAUGE_record& g = GAUGE_now;
  GAUGE_scale_layout();

  scale_state(0);
  if (bands) bands(en);

  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  if (tex < 0 || tex >= TEX_SLOTS) return;
  scale_state(1);
  if (PANEL_rec_draws()) OGL_bind(tex, 0);
  const float dx = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  const int hasdec = g.hi_val_lab < 10.0f;

  // The ticks and labels go out as one quad run (a few draws) rather than a
  // draw, and for a tick a turn of the matrix, each: a turn or a draw of its
  // own ends the driver's batch of vertices.
  PANEL_gather_begin();
  // The loop only counts upward, ends where the next step no longer moves
  // the value (ends far beyond the step's float resolution) and never draws
  // more than a turn's worth of ticks. Each value is taken from the low end,
  // not summed step by step, so rounding does not drift along the scale.
  g.ticks = 0;
  float val = g.lo_val_lab;
  while (val < g.hi_val_lab + g.step && g.ticks < GAUGE_TICKS_MAX) {
    ++g.ticks;
    const float q = val / g.modnum;
    const float int_modnum = std::trunc(q + (val < 0.0f ? -0.00001f : 0.00001f));
    const bool hasnum = std::fabs(int_modnum - q) < 0.00002f;
    const float angle = GAUGE_angle(en, val);
    if (g.is_round) draw_tick(angle, hasnum ? 0.0f : 1.0f, tex);
    if (hasnum) draw_label(val, angle, hasdec, dx, tex);
    const float next = g.lo_val_lab + static_cast<float>(g.ticks) * g.step;
    if (next == val) break;
    val = next;
  }
  PANEL_gather_end();
}

void update_eng_asi(int en, int side)
{
  if (ins_type == 87 || ins_type == 88) {
    ASI_tape();
    return;
  }
  if (ins_type < 0 || ins_type >= INS_TYPES) return;
  GAUGE_record& g = GAUGE_now;
  GAUGE_classify(ins_type);
  if (g.is_ecam && nav.mode_ecam != 0) return;
  if (g.lit_all && !avionics_on()) return;

  GAUGE_defaults();
  const GAUGE_family* fam = family_of(ins_type);
  if (fam) fam->fill(en, side);
  GAUGE_apply_custom();
  if (fam && fam->after_custom) fam->after_custom(en);

  g.xc = cus_dat_1[ins_type], g.yc = cus_dat_2[ins_type];
  if (g.draw_scale) GAUGE_draw_scale(en, fam ? fam->bands : nullptr);
  if (fam) fam->draw(en, side);
}
