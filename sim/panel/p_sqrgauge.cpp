#include "p_sqrgauge.h"

#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_specs.h"
#include "p_utils_power.h"

float crt_fuel_rat = 0.0f;
int crt_fuel_en = 18;

namespace {

constexpr float SQR_LO_ANG = -30.0f, SQR_HI_ANG = 30.0f;

// One square gauge's scale: the value shown at each end of the needle's
// sweep and the aircraft's custom round scale that may replace it (-1 none).
struct sqr_scale {
  float val;
  float lo_val, hi_val;
  int cus;
};

bool sqr_scale_of(int code, int en, sqr_scale* s)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  switch (code) {
  case 324: *s = {f.ENGN_EGT[en], 0.0f, v.max_EGT, 12}; return true;
  case 606: *s = {f.ENGN_CHT[en], 0.0f, v.max_CHT, 13}; return true;
  case 325: *s = {f.ENGN_OILQ[en], 0.0f, 1.0f, -1}; return true;
  case 326: *s = {f.ENGN_OILP[en], 0.0f, v.max_OILP, 14}; return true;
  case 327: *s = {f.ENGN_OILT[en], 0.0f, v.max_OILT, 15}; return true;
  case 585: *s = {f.ENGN_gen_amp[en], 0.0f, 1.0f, 24}; return true;
  case 328: {
    // The volts button turns the ammeter into a voltmeter until its time,
    // on the simulation clock, has passed.
    const bool volts = mnw.totl_time < stg.amm_is_volt_timeout[en];
    *s = {volts ? f.ENGN_bat_volt[en] : f.ENGN_bat_amp[en], -1.0f, 1.0f, 24};
    return true;
  }
  case 412: *s = {f.ENGN_bat_volt[en], 0.0f, 1.0f, 25}; return true;
  case 347: *s = {crt_fuel_rat, 0.0f, 1.0f, crt_fuel_en}; return true;
  case 352: *s = {con.lcl_T_cel, -40.0f, 80.0f, -1}; return true;
  case 353: *s = {con.lcl_T_cel * 1.8f + 32.0f, -40.0f, 80.0f, -1}; return true;
  default: return false;
  }
}

void bad_sqr_type()
{
  const std::string path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : std::string();
  __MACIBM_alert(0, "Bad update_sqr_eng type!", "", "", path, ALERT_FATAL, "p_update", __LINE__);
}

}  // namespace

void update_sqr_eng(int en)
{
  const int e = en >= 0 && en < ACF_ENGINES ? en : 0;
  sqr_scale s{};
  if (!sqr_scale_of(ins_type, e, &s)) {
    bad_sqr_type();
    return;
  }
  if (e != en) return;  // no engine of the aircraft's to show

  const veh_struct& v = veh[0];
  float lo_ang = SQR_LO_ANG, hi_ang = SQR_HI_ANG;
  const bool custom = s.cus >= 0 && s.cus < ACF_CUS_GAUGES && v.cus_rnd_use[s.cus];
  if (custom) {
    lo_ang = v.cus_rnd_lo_ang[s.cus], hi_ang = v.cus_rnd_hi_ang[s.cus];
    s.lo_val = v.cus_rnd_lo_val[s.cus], s.hi_val = v.cus_rnd_hi_val[s.cus];
    // Right-hand engines' needles turn the other way.
    if (v.cus_rnd_mirror[s.cus] && (en & 1)) lo_ang = 360.0f - lo_ang, hi_ang = 360.0f - hi_ang;
  }
  // A gauge without bus power rests at the low end of the scale it shows,
  // a custom one included. The avionics switch does not matter here.
  if (!(tot_volt_avail() > 0.1f)) s.val = s.lo_val;
  // Plain linear: the ends were mirrored above, so no entry is handed on.
  const float ang = val_to_ang(-1, s.lo_val, lo_ang, s.hi_val, hi_ang, en, s.val);

  // The needle shows only through the window, the size of the frame
  // (layer 3) about the origin; the frame goes on top.
  const int frame_tex = PANEL_LAYER_BASE[3] + ins_index;
  const float w = ren.tex_dx_vis[frame_tex] * ins_size, h = ren.tex_dy_vis[frame_tex] * ins_size;
  PANEL_scissor(1, mnw.win_x - 0.5f * w, mnw.win_y - 0.5f * h, w, h);
  plot_ins_overlay(cus_dat_1[ins_type], cus_dat_2[ins_type], ang, 0, 1.0f, 0, 1, 2);
  PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}
