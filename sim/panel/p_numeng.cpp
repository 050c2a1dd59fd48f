// The engines' digital read-outs: one engine's propeller or engine speed, N1,
// N2, manifold pressure, EPR, torque, fuel flow, ITT, EGT or CHT as a row of
// number-strip cells, in the plain and in the glass style, each re-scalable
// by the aircraft's custom read-out table.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_utils_power.h"

namespace {

constexpr int NUM_MAX_PLACES = 6;  // cells a read-out draws at most

enum num_kind { NUM_PRP, NUM_ENG, NUM_N1, NUM_N2, NUM_MPR, NUM_EPR, NUM_TRQ, NUM_FF, NUM_ITT, NUM_EGT, NUM_CHT };

struct num_kind_row {
  num_kind kind;
  std::initializer_list<int> codes;  // the round and tape gauges of the kind share its numbering
  int cus;                           // entry of the custom read-out table
  int digits, decimals;
};

// Tried in this order: the first row holding the code decides (608 is an
// EGT read-out, not a CHT one).
const num_kind_row num_kinds[] = {
    {NUM_PRP, {294, 301, 308, 315, 404, 196, 573}, 4, 4, 0},
    {NUM_ENG, {461, 462, 463, 464, 465, 197, 574}, 4, 4, 0},
    {NUM_N1, {295, 302, 309, 316, 405, 198, 575}, 5, 3, 0},
    {NUM_N2, {539, 541, 543, 537, 535, 199, 576}, 6, 3, 0},
    {NUM_MPR, {296, 303, 317, 406, 200, 577}, 7, 4, 2},
    {NUM_EPR, {297, 304, 311, 318, 407, 201, 578}, 8, 3, 2},
    {NUM_TRQ, {298, 305, 312, 319, 408, 202, 579}, 9, 3, 0},
    {NUM_FF, {299, 306, 313, 320, 409, 203, 580}, 10, 4, 0},
    {NUM_ITT, {300, 307, 314, 321, 410, 204, 581}, 11, 4, 0},
    {NUM_EGT, {538, 540, 536, 534, 205, 582, 608}, 12, 4, 0},
    {NUM_CHT, {310, 542, 597, 600, 608}, 13, 4, 0},
};

const num_kind_row* num_kind_of(int code)
{
  for (const num_kind_row& r : num_kinds)
    if (std::find(r.codes.begin(), r.codes.end(), code) != r.codes.end()) return &r;
  return nullptr;
}

// The read-out's value in its unit, before the aircraft's re-scaling.
float num_value(num_kind k, int en)
{
  const flt_struct& f = flt[0];
  switch (k) {
  case NUM_PRP: return f.POINT_tac_rad[en] * con.rsctorpm;
  case NUM_ENG: return f.ENGN_tacrad[en] * con.rsctorpm;
  case NUM_N1: return f.ENGN_N1_[en];
  case NUM_N2: return f.ENGN_N2_[en];
  case NUM_MPR: return f.ENGN_MPR[en];
  case NUM_EPR: return f.ENGN_EPR[en];
  case NUM_TRQ: {
    // Percent of the engine's maximum; a maximum of 1 N·m or less (none
    // given) counts as 1, as on the round torque gauge.
    const float max_nm = veh[0].trq_max_eng > 1.0f ? veh[0].trq_max_eng : 1.0f;
    return f.ENGN_TRQ_nm[en] / max_nm * 100.0f;
  }
  case NUM_FF: return f.ENGN_FF_kgs[en] * con.kgstolbs * 3600.0f;  // pounds per hour
  case NUM_ITT: return f.ENGN_ITT[en];
  case NUM_EGT: return f.ENGN_EGT[en];
  case NUM_CHT: return f.ENGN_CHT[en];
  }
  return 0.0f;
}

void bad_num_type()
{
  const std::string path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : std::string();
  __MACIBM_alert(0, "Bad update_num_eng type!", "", "", path, ALERT_FATAL, "p_update", __LINE__);
}

}  // namespace

void update_num_eng(int en)
{
  // A read-out is a lit display: it needs the avionics switch and bus power.
  if (!stg.avionics || !(tot_volt_avail() > 0.1f)) return;
  const num_kind_row* k = num_kind_of(ins_type);
  if (k == nullptr) {
    bad_num_type();
    return;
  }
  if (en < 0 || en >= ACF_ENGINES) return;  // no engine of the aircraft's to show

  const veh_struct& v = veh[0];
  float offset = 0.0f, scale = 1.0f;
  int digits = k->digits, decimals = k->decimals;
  if (v.cus_dig_use[k->cus]) {
    offset = v.cus_dig_offset[k->cus], scale = v.cus_dig_scale[k->cus];
    digits = v.cus_dig_dig[k->cus], decimals = v.cus_dig_dec[k->cus];
  }
  digits = std::max(digits, 0);  // a negative count from the file is none
  const float val = num_value(k->kind, en) * scale + offset;

  // Centred on the origin by the digit count alone, in cells of the strip
  // before the instrument's scale: the point and a minus sign hang off it.
  const float cell = ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] * inv_num_NUM;
  const float x = -static_cast<float>(digits) * cell * 0.5f;
  // The strip holds one row per place; each place draws the row of its weight.
  const float rows = digits > 0 ? static_cast<float>(digits) : 1.0f;
  NUM_plot_readout(x, 0.0f, val, std::min(digits, NUM_MAX_PLACES), decimals, nullptr, rows);
}
