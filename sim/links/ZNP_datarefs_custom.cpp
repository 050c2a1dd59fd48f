// Data references served by code: headings exported true, engine values as
// ratios of their limits, public view and cloud codes, the autopilot's mode
// keys and the throttle override.
#include <cmath>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"

// Lookups take the first row that matches, so row order matters where a simulator code appears
// twice: public 1001 and 1002 both store 1503, and 1503 reads back as 1001.
const int kViewMapping[21][2] = {{1000, 1500}, {1001, 1503}, {1002, 1503}, {1004, 1505}, {1005, 1506}, {1006, 1507},
                                 {1007, 1508}, {1008, 1509}, {1009, 1510}, {1010, 1511}, {1011, 1512}, {1012, 1513},
                                 {1014, 1515}, {1015, 1516}, {1017, 1518}, {1018, 1519}, {1019, 1520}, {1020, 1521},
                                 {1021, 1522}, {1023, 1524}, {1024, 1525}};
// Each code appears once in either column, so a code written reads back the same: public 5 is
// stored as 2, and 2 reads as 5.
const int kCloudMapping[6][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 2}};

namespace {

// Ids above this carry an aircraft slot: 1000003 means flt[3]. The base itself is not served, so
// slot 0 cannot be reached this way.
constexpr int AI_BASE = 1000000;
// Must stay equal to the count in the rows of gCustomFloatArrayItems.
constexpr int CUSTOM_ARRAY_COUNT = 8;

// A code without a row passes through unchanged, as it does in to_sim.
template <size_t N>
int to_public(const int (&map)[N][2], int sim)
{
  for (const auto& pair : map)
    if (pair[1] == sim) return pair[0];
  return sim;
}
template <size_t N>
int to_sim(const int (&map)[N][2], int pub)
{
  for (const auto& pair : map)
    if (pair[0] == pub) return pair[1];
  return pub;
}

// With a mag_var of 10, a stored 100 reads as 90, and mag_of turns a written 90 back into 100.
// Getter and setter need the matching pair, or a written heading would not read back.
float true_of(float mag) { return mag - env.mag_var; }
float mag_of(float tru) { return tru + env.mag_var; }

void press_slot(int slot) { app_hooks.handlekey(0, static_cast<unsigned char>(mnw.key[slot])); }

// Each mode field holds one number and so adds at most one bit; mode_alt_ 13 to 17 give 8 to 128.
// With mode_thro at 10 and mode_alt_ at 14 the result is 1 + 16 = 17.
int autopilot_bits()
{
  int bits = 0;
  if (nav.mode_thro == 10) bits |= 1;
  if (nav.mode_hdng == 11) bits |= 2;
  if (nav.mode_hdng == 12) bits |= 4;
  for (int k = 0; k < 5; ++k)
    if (nav.mode_alt_ == 13 + k) bits |= 8 << k;
  if (nav.mode_hnav == 18) bits |= 256;
  if (nav.mode_hnav == 19) bits |= 512;
  if (nav.mode_vnav == 20) bits |= 1024;
  if (nav.mode_vnav == 21) bits |= 2048;
  return bits;
}

// Stores no mode itself but presses the key slot of each bit set, the slot being the mode number
// autopilot_bits tests for that bit. 18 (2 + 16) presses slots 11 and 14. Bits 512 and 2048 have
// no slot and press nothing; 0 presses slot 9 alone.
void press_autopilot(int value)
{
  if (value == 0) press_slot(9);
  static const int bit_slot[][2] = {{1, 10},  {2, 11},  {4, 12},   {8, 13},   {16, 14},
                                    {32, 15}, {64, 16}, {128, 17}, {256, 18}, {1024, 20}};
  for (const auto& b : bit_slot)
    if (value & b[0]) press_slot(b[1]);
}

// The panel image of the current view whose scroll position is exported.
int scroll_image()
{
  switch (ren.view_type_act) {
    case 1500:
    case 1520:
      return ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 8 : 0;
    case 1506:
    case 1513:
      return 1;
    case 1508:
      return 2;
    case 1510:
      return 3;
    case 1511:
      return 4;
    case 1509:
      return 5;
    case 1507:
      return 6;
    case 1505:
    case 1512:
      return 7;
    default:
      return 0;
  }
}

// An unknown id returns null and leaves *limit alone, so callers set limit beforehand and test the
// pointer before using either.
float* engine_array(int id, float* limit)
{
  switch (id) {
    case 11:
      *limit = veh[0].max_EGT;
      return flt[0].ENGN_EGT;
    case 12:
      *limit = veh[0].max_ITT;
      return flt[0].ENGN_ITT;
    case 13:
      *limit = veh[0].max_CHT;
      return flt[0].ENGN_CHT;
    case 14:
      *limit = veh[0].max_OILP;
      return flt[0].ENGN_OILP;
    case 15:
      *limit = veh[0].max_OILT;
      return flt[0].ENGN_OILT;
    default:
      return nullptr;
  }
}

}  // namespace

int ZNGetIntDataCustom(int id)
{
  // Tested ahead of the switch because the id becomes an index, held here to slots 1 to 9. Any
  // update type other than 3 reads as 0.
  if (id > AI_BASE && id <= AI_BASE + 9) return flt[id - AI_BASE].update_type == 3 ? 1 : 0;
  switch (id) {
    case 2:
      return autopilot_bits();
    case 9:
      return stg.tran_alpha > 0.3f ? 1 : 0;
    case 10:
      return nav.map_mode_is_HSI == 0 ? 1 : 0;
    case 19:
      return to_public(kViewMapping, ren.view_type_act);
    case 20:
    case 21:
      return to_public(kCloudMapping, atm.cld_type[id - 20]);
    default:
      return 0;
  }
}

void ZNSetIntDataCustom(int id, int value)
{
  if (id > AI_BASE && id <= AI_BASE + 9) {
    flt[id - AI_BASE].update_type = value ? 3 : 1;
    return;
  }
  switch (id) {
    case 2:
      press_autopilot(value);
      break;
    case 10:
      nav.map_mode_is_HSI = value == 0 ? 1 : 0;
      break;
    case 19:
      ren.view_type_act = to_sim(kViewMapping, value);
      break;
    case 20:
    case 21:
      atm.cld_type[id - 20] = to_sim(kCloudMapping, value);
      break;
    default:
      break;
  }
}

float ZNGetFloatDataCustom(int id)
{
  switch (id) {
    case 1:
      return true_of(nav.hdg_hold_mag);
    case 3:
    case 8:
      return true_of(nav.sel_crs_mag[4]);
    case 4:
    case 5:
      return true_of(nav.OBS_mag[id - 4]);
    case 6:
    case 7:
      return true_of(nav.sel_crs_mag[id - 6]);
    case 16:
      return flt[0].CONT_thro_use[0];
    case 17:
      return flt[0].vvi_ind_fpm * con.fpmtomsc;
    case 18: {
      const int k = scroll_image();
      // The position counts from the other end of the image's span: with ends at 300 and -100 the
      // span is 400, so a look_up of 150 reads as 250. The setter solves the same equation, and
      // 250 stores 150.
      return std::fabs(mnw.look_up_UP[k] - mnw.look_up_DN[k]) - mnw.look_up;
    }
    case 22:
      return con.sl_P_pas * con.pasto_hg;
    case 23:
      return con.lcl_P_pas * con.pasto_hg;
    case 24:
    case 25:
    case 26:
      return true_of(atm.set_wind_dir_mag[id - 24]);
    default:
      return 0.0f;
  }
}

void ZNSetFloatDataCustom(int id, float value)
{
  switch (id) {
    case 1:
      nav.hdg_hold_mag = mag_of(value);
      break;
    case 4:
    case 5:
      nav.OBS_mag[id - 4] = mag_of(value);
      break;
    case 16:
      // Only exactly -2 clears the override flag; the throttles keep the values last written.
      if (value == -2.0f) {
        net.getting_thro = 0;
        break;
      }
      net.getting_thro = 1;
      for (int i = 0; i < veh[0].num_engines && i < ACF_ENGINES; ++i) flt[0].CONT_thro_use[i] = value;
      break;
    case 17:
      flt[0].vvi_ind_fpm = value * con.msctofpm;
      break;
    case 18: {
      const int k = scroll_image();
      mnw.look_up = std::fabs(mnw.look_up_UP[k] - mnw.look_up_DN[k]) - value;
      break;
    }
    case 22:
      con.sl_P_pas = value * con.hg_topas;
      break;
    case 23:
      con.lcl_P_pas = value * con.hg_topas;
      break;
    case 24:
    case 25:
    case 26:
      atm.set_wind_dir_mag[id - 24] = mag_of(value);
      break;
    default:
      break;
  }
}

int32_t ZNGetFloatArrayDataCustom(int id, float* out, int offset, int max)
{
  // Comes before the other tests so that the count can be asked for with any id, offset or max.
  if (!out) return CUSTOM_ARRAY_COUNT;
  float limit = 0.0f;
  const float* v = engine_array(id, &limit);
  if (!v || offset < 0 || offset > CUSTOM_ARRAY_COUNT || max <= 0) return 0;
  // Offset 6 with max 5 gives 2 values; offset 8 passes the guard and gives none.
  const int n = std::min(max, CUSTOM_ARRAY_COUNT - offset);
  for (int k = 0; k < n; ++k) out[k] = limit != 0.0f ? v[offset + k] / limit : 0.0f;
  return n;
}

void ZNSetFloatArrayDataCustom(int id, float* in, int offset, int count)
{
  float limit = 0.0f;
  float* v = engine_array(id, &limit);
  if (!v || !in || offset < 0 || offset > CUSTOM_ARRAY_COUNT || count <= 0) return;
  const int n = std::min(count, CUSTOM_ARRAY_COUNT - offset);
  // The inverse of the getter's ratio: 0.5 with a limit of 800 stores 400.
  for (int k = 0; k < n; ++k) v[offset + k] = in[k] * limit;
}
