// The small instruments the legacy loop draws itself: the tail number, the
// turn and slip indicators, the magnetic compass, the marker lamps, the
// g-meters, the suction gauge, the stall light, the clocks, the hour meter,
// the starter and mute buttons and the airspeed trend arrow.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

float old_v_ind = 0.0f;  // the indicated airspeed of the trend arrow's last frame
bool old_v_ind_set = false;

// The hot-spot button of the starter and mute buttons: the box (-10, -10)
// to (10, 10) about the origin.
int button(int drag) { return OLD_but_mouse_region(-10.0f, -10.0f, 10.0f, 10.0f, drag); }

}  // namespace

void OLD_draw_tailnum()
{
  // The field may be filled to its end without an end mark.
  char name[ACF_TAILNUM_DIM + 1] = {};
  std::memcpy(name, veh[0].tailnum, strnlen(veh[0].tailnum, ACF_TAILNUM_DIM));
  OLD_OGL_string(6, -16.0f, -4.0f, name, OLD_NO_WRAP, OLD_CS_D);
}

void OLD_draw_starter(int en)
{
  // Held: the starter runs on two frame periods past the release.
  if (button(1) && en >= 0 && en < ENGN_MAX) stg.start_time[en] = mnw.totl_time + 2.0f * mnw.prd_FM;
}

void OLD_draw_turn_needle() { OLD_plot_INS_needle(0.0f, 0.0f, flt[0].TR_roll_ind_deg + 90.0f, 9); }
void OLD_draw_heading_needle() { OLD_plot_INS_needle(0.0f, 0.0f, flt[0].TR_hdng_ind_deg, 10); }
void OLD_draw_slip_ball() { OLD_plot_INS_handle(-flt[0].slip_ind_deg * ins_size, 0.0f, 0); }

void OLD_draw_compass()
{
  static constexpr float at[3][2] = {{-3, 2}, {-1, 7}, {8, 4}};
  const int k = std::clamp(ins_type - 106, 0, 2);
  const float x = at[k][0], y = at[k][1];
  OLD_plot_solid_tape(1, x, y, flt[0].com_ind_mag);
  const float x1 = (x - 21) * ins_size, x2 = (x + 21) * ins_size, y1 = (y - 6) * ins_size, y2 = (y + 6) * ins_size;
  OLD_rec_add({OLD_draw_kind::frame, OLD_TEX_BLEND, 15, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f, 15,
               1.0f, 0.34375f * 512, 0, 0.65625f * 512, 0.078125f * 512});
  OLD_run_2dquad(OLD_TEX_BLEND, 15, 1.0f, x1, y1, 0.34375f, 0.0f, x1, y2, 0.34375f, 0.078125f, x2, y2, 0.65625f,
                 0.078125f, x2, y1, 0.65625f, 0.0f);
}

void OLD_draw_markers()
{
  if (nav.OM_lit) OLD_plot_INS_handle(-11.0f * ins_size, 0.0f, 0);
  if (nav.MM_lit) OLD_plot_INS_handle(0.0f, 0.0f, 1);
  if (nav.IM_lit) OLD_plot_INS_handle(11.0f * ins_size, 0.0f, 2);
}

void OLD_draw_gmeter() { OLD_plot_INS_needle(0.0f, 0.0f, flt[0].g_nrml * 17.0f - 90.0f, 59); }

void OLD_draw_gmeter_linear()
{
  OLD_plot_clear_tape(0, 1, -13, 9, 0, 57, -999, flt[0].g_nrml, 0.5f, 1, 20, 2, 0, OLD_CS_N);
}

void OLD_draw_suction() { OLD_plot_INS_needle(0.0f, 0.0f, flt[0].vacuum * 225.0f - 180.0f, 52); }

void OLD_draw_stall_light()
{
  if (tot_volt_avail() > 0.1f && flt[0].stall_warning) OLD_plot_INS_handle(0.0f, 0.0f, 0);
}

void OLD_draw_clock()
{
  const float h = mnw.locl_time / 3600.0f;
  const float m = mnw.locl_time / 60.0f - 60.0f * std::trunc(h);
  const float s = mnw.locl_time - 3600.0f * std::trunc(h) - 60.0f * std::trunc(m);
  if (ins_type == 342) {
    // A 30-day month and its day above, the hours and minutes below.
    const int q = mnw.locl_date_jan1 / 30;
    const int d = mnw.locl_date_jan1 - 30 * q + 1;
    OLD_OGL_number(43, -12, 11, static_cast<float>(q + 1), 2, 0, 0, OLD_CS_R);
    OLD_OGL_number(43, 2, 11, static_cast<float>(d) - 0.5f, 2, 0, 0, OLD_CS_R);
    OLD_OGL_number(43, -12, -22, h - 0.5f, 2, 0, 0, OLD_CS_R);
    OLD_OGL_number(43, 2, -22, m - 0.5f, 2, 0, 0, OLD_CS_R);
  }
  OLD_plot_INS_needle(0.0f, 0.0f, h * 360.0f / 12.0f, 35);
  OLD_plot_INS_needle(0.0f, 0.0f, m * 360.0f / 60.0f, 36);
  OLD_plot_INS_needle(0.0f, 0.0f, s * 360.0f / 60.0f, 37);
}

void OLD_draw_hour_meter()
{
  // The start reading comes from the aircraft's path, so one aircraft
  // always starts from the same hours.
  const size_t len = strnlen(veh[0].path, ACF_STR_DIM);
  OLD_plot_solid_tape_group(-15.0f, -6.0f, mnw.totl_time / 360.0f + 1000.0f * randrat[len % RANDRAT_DIM], 4);
}

void OLD_draw_mute(int gear)
{
  if (!button(0)) return;
  (gear ? nav.gear_audio_working : nav.marker_audio_working) = 0;
}

void OLD_draw_trend_arrow()
{
  // The rate steps once a frame: a second drawing of the frame keeps it.
  static float length = 0.0f;
  if (PANEL_frame_step) {
    if (!old_v_ind_set) old_v_ind = flt[0].v_ind_kts, old_v_ind_set = true;
    const float rate = mnw.prd_FM > 0.0f ? (flt[0].v_ind_kts - old_v_ind) / mnw.prd_FM : 0.0f;
    old_v_ind = flt[0].v_ind_kts;
    length = std::isfinite(rate) ? std::clamp(rate * 4.0f, -62.0f, 62.0f) : 0.0f;
  }
  const float L = length * ins_size;
  OLD_rec_add({OLD_draw_kind::line, -1, 52, 0, mnw.win_x, mnw.win_y, 0, L, 0.0f, 52, 1.0f, 0, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  OLD_run_flush();
  OGL_line(52, 1.0f, 0.0f, 0.0f, 0.0f, L);
  OGL_line(52, 1.0f, -4.0f, L, 4.0f, L);
}
