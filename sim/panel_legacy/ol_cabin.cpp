// The legacy pressurisation instruments: the cabin-altitude selector with the
// maximum allowable altitude, the cabin-rate selector, and the cabin altimeter
// and vertical-speed gauge, which borrow the altimeter and VVI drawing.
#include <algorithm>
#include <cmath>

#include "2_math_frame_atmo.h"
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"

namespace {

// A diagonal knob inside the box (x1, y1)-(x2, y2) about the centre (cx, cy):
// click step rate1, rate2 a second while held; down on the lower-left half.
float selector_knob(float x1, float y1, float x2, float y2, float cx, float cy, float rate1, float rate2)
{
  if (!OLD_in_ins_box(x1, y1, x2, y2)) return 0.0f;
  float step = 0.0f;
  if (mnw.mouse_clicked) step = rate1;
  if (mnw.delay_dragging) step = rate2 * mnw.prd_FM;
  const float dx = mnw.mx - (mnw.win_x + cx * ins_size), dy = mnw.my - (mnw.win_y + cy * ins_size);
  if (dx + dy < 0.0f) return mnw.cursor_type = 4, -step;
  if (dx + dy > 0.0f) return mnw.cursor_type = 5, step;
  return 0.0f;
}

// The selectors' ranges: the cabin's set altitude in feet, its rate in feet
// a minute.
float set_alt(float ft) { return std::clamp(ft, 0.0f, 12500.0f); }
float set_rate(float fpm) { return std::clamp(fpm, 250.0f, 2500.0f); }

void relax_max_alt()
{
  const float sigma_cabin = find_standard_rho(env.planet, stg.cabin_alt_set_ft * con.fttomtrs) / con.sl_r_met;
  const float press_outside = sigma_cabin * 101325.0f - veh[0].max_press_diff;
  const float rho_outside = con.sl_r_met * press_outside / 101325.0f;
  const float rho_found = find_standard_rho(env.planet, stg.max_allowable_alt_ft * con.fttomtrs);
  const float next = stg.max_allowable_alt_ft + (rho_found - rho_outside) * 5000.0f;
  if (std::isfinite(next)) stg.max_allowable_alt_ft = std::clamp(next, 0.0f, 100000.0f);
}

}  // namespace

void OLD_update_cabin_press()
{
  switch (ins_type) {
    case 418: {
      // A turn writes the set altitude; the cockpit step holds it to the
      // knob's range (OLD_cabin_set_in_range), and the drawing shows it so.
      const float step = selector_knob(-15, -34, 15, -4, 0, -19, 10.0f, 250.0f);
      if (step != 0.0f) stg.cabin_alt_set_ft = set_alt(stg.cabin_alt_set_ft + step);
      OLD_plot_solid_tape_group(-15, 19, set_alt(stg.cabin_alt_set_ft) * 0.01f, 3);
      OLD_plot_solid_tape_group(-15, 1, stg.max_allowable_alt_ft * 0.01f, 3);
      return;
    }
    case 419: {
      const float step = selector_knob(-20, -20, 20, 20, 0, 0, 0.1f, 2.5f);
      if (step != 0.0f) stg.cabin_vvi_set_fpm = set_rate(stg.cabin_vvi_set_fpm + step);
      OLD_plot_INS_needle(0, 0, (set_rate(stg.cabin_vvi_set_fpm) - 250.0f) * 0.12f - 135.0f, 52);
      return;
    }
    case 420: OLD_update_altitude(); return;  // the altimeter shows the cabin's altitude for this code
    case 421: OLD_update_VVI(); return;       // the climb indicator the cabin's climb
    default: return;
  }
}

void OLD_cabin_step() { relax_max_alt(); }

void OLD_cabin_set_in_range(int type)
{
  if (type == 418) stg.cabin_alt_set_ft = set_alt(stg.cabin_alt_set_ft);
  if (type == 419) stg.cabin_vvi_set_fpm = set_rate(stg.cabin_vvi_set_fpm);
}
