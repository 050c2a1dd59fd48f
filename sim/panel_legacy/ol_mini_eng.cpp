// The legacy panel's small engine gauges: the square needle gauges (exhaust
// gas, oil, battery), the one-line digital engine readouts, and the needles
// of the linear fuel gauge and the two linear thermometers.
#include <algorithm>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_record.h"
#include "p_sqrgauge.h"
#include "p_utils_power.h"

namespace {

constexpr int READOUT_COLOUR = 44, SQUARE_NEEDLE = 55;
constexpr float SQR_LO = -30.0f, SQR_HI = 30.0f;

template <class T>
T of_engine(const T (&a)[ACF_ENGINES], int e)
{
  return e >= 0 && e < ACF_ENGINES ? a[e] : T{};
}

bool readout(int en)
{
  const flt_struct& f = flt[0];
  const char* label = nullptr;
  float val = 0.0f;
  int dig = 4, dec = 0;
  switch (ins_type) {
    case 404: label = "RPM:", val = of_engine(f.POINT_tac_rad, en) * con.rsctorpm; break;
    case 465: label = "RPM:", val = of_engine(f.ENGN_tacrad, en) * con.rsctorpm; break;
    case 405: label = " N1:", val = of_engine(f.ENGN_N1_, en), dig = 3; break;
    case 406: label = "MPR:", val = of_engine(f.ENGN_MPR, en), dec = 2; break;
    case 407: label = "EPR:", val = of_engine(f.ENGN_EPR, en), dig = 3, dec = 2; break;
    case 408: {
      // A maximum of 1 or less counts as 1, as on the round gauges.
      const float max_nm = veh[0].trq_max_eng > 1.0f ? veh[0].trq_max_eng : 1.0f;
      label = "TRQ:", val = of_engine(f.ENGN_TRQ_nm, en) / max_nm * 100.0f, dig = 3;
      break;
    }
    case 409: label = " FF:", val = of_engine(f.ENGN_FF_kgs, en) * con.kgstolbs * 3600.0f; break;
    case 410: label = "ITT:", val = of_engine(f.ENGN_ITT, en); break;
    default: return false;
  }
  OLD_OGL_string(READOUT_COLOUR, -24.0f, -4.0f, label, OLD_NO_WRAP, OLD_CS_N);
  OLD_OGL_number(READOUT_COLOUR, 0.0f, -4.0f, val, dig, dec, 0, OLD_CS_N);
  return true;
}

// The needle seen through the square window: turned about a pivot 40 pixels
// below the origin, clipped to the window.
void window_needle(float ang)
{
  const float s = ins_size;
  const float x = -33.0f * s, y = -15.0f * s, w = 66.0f * s, h = 30.0f * s;
  OLD_rec_add({OLD_draw_kind::scissor, -1, 1, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors(x, y, w, h);
  OLD_plot_INS_needle(0.0f, -40.0f, ang, SQUARE_NEEDLE);
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, 0, 0, 0, 0, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors_end();
}

bool square(int en)
{
  const flt_struct& f = flt[0];
  int cus = -1;
  float loval = 0.0f, hival = 1.0f, val = 0.0f, loang = SQR_LO, hiang = SQR_HI;
  switch (ins_type) {
    case 324: cus = 12, hival = veh[0].max_EGT, val = of_engine(f.ENGN_EGT, en); break;
    case 325: val = of_engine(f.ENGN_OILQ, en); break;
    case 326: cus = 14, hival = veh[0].max_OILP, val = of_engine(f.ENGN_OILP, en); break;
    case 327: cus = 15, hival = veh[0].max_OILT, val = of_engine(f.ENGN_OILT, en); break;
    case 328: {
      cus = 24, loval = -1.0f;
      const bool volts = mnw.totl_time < of_engine(stg.amm_is_volt_timeout, en);
      val = volts ? of_engine(f.ENGN_bat_volt, en) : of_engine(f.ENGN_bat_amp, en);
      break;
    }
    case 412: cus = 25, val = of_engine(f.ENGN_bat_volt, en); break;
    case 347: cus = crt_fuel_en, val = crt_fuel_rat; break;
    default: return false;
  }
  if (!(tot_volt_avail() > 0.1f)) val = loval;
  const veh_struct& v = veh[0];
  const bool custom = cus >= 0 && cus < ACF_CUS_GAUGES && v.cus_rnd_use[cus] != 0;
  if (custom) {
    loang = v.cus_rnd_lo_ang[cus], hiang = v.cus_rnd_hi_ang[cus];
    loval = v.cus_rnd_lo_val[cus], hival = v.cus_rnd_hi_val[cus];
    if (v.cus_rnd_mirror[cus] != 0 && en % 2 != 0) loang = 360.0f - loang, hiang = 360.0f - hiang;
  }
  float ang;
  if (loval == hival) ang = (loang + hiang) * 0.5f;
  else
    ang = std::clamp(loang + (hiang - loang) / (hival - loval) * (val - loval), std::min(loang, hiang),
                     std::max(loang, hiang));
  if (custom) OLD_plot_INS_needle(0.0f, 0.0f, ang, SQUARE_NEEDLE);
  else window_needle(ang);
  return true;
}

bool thermometer()
{
  if (ins_type != 352 && ins_type != 353) return false;
  const float t = ins_type == 352 ? con.lcl_T_cel : con.lcl_T_cel * 1.8f + 32.0f;
  window_needle(std::clamp(-30.0f + (t + 40.0f) * 0.5f, SQR_LO, SQR_HI));
  return true;
}

}  // namespace

void OLD_update_mini_eng(int en)
{
  if (readout(en)) return;
  if (thermometer()) return;
  square(en);
}
