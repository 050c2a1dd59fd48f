// Each data set's eight columns in their documented order: which value of
// the simulator each reads, and in what unit, with the set's text, part kind
// and input mask. Every source of a set is given a value of its own before
// the set is evaluated, so a column that reads its neighbour's value, or the
// right value in the wrong unit, shows. The weapon set copies its values from
// the armed weapon and is checked with the weapons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "link_fixture.h"

namespace {

// Each name is the conversion a column must apply to its stored source value before showing it.
// U_NONE, U_INT and U_RECIP have no multiplier of their own: the first two leave the number as it
// is, and the last shows one over it. A unit added here also needs its case in factor, because a
// name without one gets 1.
enum unit {
  U_NONE, U_KT, U_MPH, U_SM, U_FT, U_NM, U_LB, U_LBF, U_NEG_LBF, U_FTLB, U_RPM, U_HP, U_LBH, U_INHG, U_PSF, U_HR,
  U_NEG, U_MACH, U_INT, U_RECIP
};

// One expected column: where its source lives and how the shown value follows from it. The pointer
// is untyped so that float and int sources fit in one table, which makes kind the only record of
// the type that may be read or written through it. The struct owns nothing; p points into the
// simulator's own globals, and stays null for an empty column.
struct column {
  enum kind_t { EMPTY, FLT, INT } kind = EMPTY;
  void* p = nullptr;
  unit u = U_NONE;
};
// The overload picks kind from the type of the source, so the table never states it by hand and
// the later casts match. A non-const reference binds only to an lvalue of exactly that type, so a
// source of another type, such as a double or a bool, fails to compile instead of being read
// through the wrong pointer.
column col(float& x, unit u = U_NONE) { return {column::FLT, &x, u}; }
// The int twin of the overload above. An int source is filled and read back as an int; writing a
// float through its pointer would leave a bit pattern that means another number.
column col(int& x, unit u = U_NONE) { return {column::INT, &x, u}; }
// Stands for a column that shows nothing. Its kind is EMPTY and its p is null, so code that walks
// a row has to look at kind before it follows the pointer.
const column E{};

// One row of the table. The position in c is the column number less one, so empty places must be
// spelled out with E to keep later columns in place. The kind here is the number compared with the
// set's use_type and has nothing to do with column::kind. The mask is listed separately and does
// not follow from the filled columns: set 67 has eight x characters but two sources.
struct set_columns {
  int set, text, kind;
  const char* mask;
  column c[8];
};

// Gives the multiplier from stored to shown value. It reads con at each call instead of keeping a
// copy, so it uses whatever con holds when the column is checked. That matters because some rows
// of the table write into con themselves.
float factor(unit u)
{
  // U_RECIP must not rely on this switch, since a reciprocal is no multiplication; expected deals
  // with it before calling here.
  switch (u) {
    case U_KT: return con.msctokts;
    // Goes by way of knots. Set 2 shows AV_msc in both units: with the usual factors 5.5 metres
    // per second is about 10.69 knots and 12.30 miles per hour, far enough apart for swapped
    // columns to fail.
    case U_MPH: return con.msctokts * con.nm_to_sm;
    // Applied to a speed already in knots, this gives statute miles per hour. Set 2 uses it for
    // v_ind_kts, where 6.75 knots becomes about 7.77.
    case U_SM: return con.nm_to_sm;
    // Serves anything measured in metres, not lengths alone: set 5 uses it on lcl_g, turning 6.75
    // metres per second squared into about 22.15 feet per second squared.
    case U_FT: return con.mtrstoft;
    // Used for the distance flown in set 19, which shows the same source in feet beside it: 11.75
    // metres is about 38.55 feet and 0.00634 nautical miles.
    case U_NM: return con.mtrstonm;
    // Pounds of mass, from kilograms. Forces take the next unit and fuel flow takes U_LBH; the
    // three have separate factors, so a column that uses the wrong pound misses its expected value
    // by a wide margin.
    case U_LB: return con.kgstolbs;
    case U_LBF: return con.ntntolbs;
    // Same size as U_LBF with the sign turned. It is used for faxil_prop_acf in set 58, whose
    // column shows the opposite sign from the stored force: a stored 4.25 must come out as -4.25
    // times con.ntntolbs.
    case U_NEG_LBF: return -con.ntntolbs;
    // Shared by the moments of set 13 and the engine torques of set 32, both of which are stored
    // in newton metres.
    case U_FTLB: return con.nmtoftlb;
    // From radians per second: a stored 3.0 shows as about 28.65 revolutions per minute.
    case U_RPM: return con.rsctorpm;
    case U_HP: return con.watttohp;
    case U_LBH: return con.kgstolbh;
    // The filled pressures are tiny, so the results are too: 3.0 pascals is about 0.000886 inches
    // of mercury. The fixed part of the tolerance in the test decides such a comparison.
    case U_INHG: return con.pasto_hg;
    case U_PSF: return con.meptoenp;
    // One over 3600, from seconds to hours. A source of 5.5 seconds must show as about 0.001528,
    // and the 6.75 of the next column as 0.001875.
    case U_HR: return 0.00027777778f;
    // Only the sign differs between source and column. Set 3 uses it for g_axil, so a stored 5.5
    // must show as -5.5.
    case U_NEG: return -1.0f;
    // The one factor that depends on a value the table also overwrites. Set 5 puts 10.5 into
    // con.lcl_a as its seventh column, so when set 3 comes round in the second engine pass its 3.0
    // is expected as 3.0 / 10.5, about 0.286. The speed of sound must not be zero here.
    case U_MACH: return 1.0f / con.lcl_a;
    default: return 1.0f;
  }
}

// What the column should show for the value its source now holds.
double expected(const column& c)
{
  // Held in double so that the expected value adds almost no rounding of its own to the comparison
  // with the float result.
  double v = 0.0;
  // Reads through the pointer at the time of the check and not from a remembered number. This is
  // what makes repeated sources work: in set 2, AV_msc is written as 3.0 for column 1 and again as
  // 5.5 for column 3, and both columns are then expected from 5.5, each in its own unit.
  if (c.kind == column::FLT) v = *static_cast<float*>(c.p);
  if (c.kind == column::INT) v = *static_cast<int*>(c.p);
  // Has to come before the multiplication, where U_RECIP would count as a factor of 1. Set 0
  // expects 1 / 3.0, about 0.333, for prd_FM. The source must not be zero, which the values the
  // test fills in guarantee.
  if (c.u == U_RECIP) return 1.0 / v;
  // The test for U_INT leaves the number untouched, which is also what the default factor of 1
  // would do; a source of 7 is expected as 7.
  return c.u == U_INT ? v : v * factor(c.u);
}

// Adds nothing to LinkTest; it gives these tests a suite name of their own while taking over the
// fixture's set-up.
class DataSetColumns : public LinkTest {};

// Runs the whole table twice, once for each engine type. For each set it fills the sources, builds
// the set, evaluates it and compares all eight columns, in that order. A column may be missing in
// one pass, so presence is recorded along the way and judged only after both passes.
TEST_F(DataSetColumns, EachSetReadsItsValuesInItsColumnsAndUnits)
{
  // Guards against an empty pass. With factors of zero the expected and the shown value would both
  // be zero and the converted columns would agree without proving anything. A knot factor is about
  // 1.94, so 1.5 tells a filled table from an unfilled one. ASSERT ends the test here, as nothing
  // after it would mean much.
  ASSERT_GT(con.msctokts, 1.5f) << "the unit factors are filled";
  // Must be set before the table is built. The row for set 9 takes the address of tire_steer at
  // this index once, so a later change of steer_gear would leave the row pointing at another
  // gear's angle.
  veh[0].steer_gear = 2;  // the steered gear, whose angle set 9 shows
  // Needed before the table for the same reason: four entries of set 91 take addresses at this
  // index, so they point at receiver 1 from here on.
  nav.DME_01 = 1;         // the receiver set 91 shows, kept as it is below
  // Set numbers run from 0 to 112 without 103. The rows are const, yet the sources they point to
  // are not, and the loops below write through them. Order matters little, because each row is
  // filled again just before it is evaluated, but values written by one row stay in the simulator
  // when the next one runs.
  const set_columns table[] = {
      {0, 409, 8, "........", {col(mnw.prd_FM, U_RECIP), col(mnw.rt_rat_FM), E, E, E, E, E, E}},  // frame rate
      {1, 410, 8, "........", {col(mnw.totl_time), col(mnw.timr_time), col(mnw.locl_time, U_HR), col(mnw.zulu_time, U_HR), E, E, E, col(mnw.paused, U_INT)}},  // times
      {2, 411, 8, "........", {col(flt[0].AV_msc, U_KT), col(flt[0].v_ind_kts), col(flt[0].AV_msc, U_MPH), col(flt[0].v_ind_kts, U_SM), col(flt[0].vvi_ind_fpm), E, col(flt[0].V_msc, U_KT), col(flt[0].V_msc, U_MPH)}},  // speeds
      {3, 412, 8, "........", {col(flt[0].AV_msc, U_MACH), col(flt[0].g_nrml), col(flt[0].g_axil, U_NEG), col(flt[0].g_side), E, E, E, E}},  // Mach number and load factors
      {4, 414, 8, "........", {col(con.sl_P_pas, U_INHG), col(con.sl_T_cel), col(atm.wind_spd_msc, U_KT), col(atm.wind_dir_true), E, E, E, E}},  // sea-level weather and wind
      {5, 415, 8, "........", {col(con.lcl_P_pas, U_INHG), col(con.lcl_T_cel), col(con.lcl_T_cel_total), col(con.lcl_g, U_FT), col(con.lcl_sig), col(flt[0].Qstatic, U_PSF), col(con.lcl_a, U_KT), col(atm.level_rat_amb)}},  // local atmosphere
      {6, 416, 8, "........", {col(nav.baro_setting_HG), col(flt[0].ENGN_sigma[0]), E, col(flt[0].gyro_force[0]), col(flt[0].gyro_force[1]), E, col(flt[0].gyro_spin[0]), col(flt[0].gyro_spin[1])}},  // altimeter setting, engine air density ratio, gyro
      {7, 417, 8, "xxxxx...", {col(mnw.YK_ptch), col(mnw.YK_roll), col(mnw.YK_hdng), col(flt[0].swdi_rqst), col(flt[0].vect_rqst), E, E, E}},  // raw joystick deflections
      {8, 418, 8, "xxx.....", {col(mnw.AS_ptch), col(mnw.AS_roll), col(mnw.AS_hdng), E, E, E, E, E}},  // artificial-stability deflections
      {9, 419, 8, "xxxx....", {col(flt[0].FC_ptch), col(flt[0].FC_roll), col(flt[0].FC_hdng), col(flt[0].tire_steer[veh[0].steer_gear]), E, E, E, E}},  // flight-control deflections and nose-wheel steering
      {10, 420, 8, "........", {col(flt[0].swdi_rat), col(veh[0].sweepnow[8]), col(veh[0].sweepnow[10]), col(veh[0].sweepnow[12]), col(veh[0].sweepnow[16]), col(flt[0].vect_rat), E, E}},  // wing sweep and thrust vector
      {11, 421, 8, "........", {col(flt[0].elev_trim), col(flt[0].ailn_trim), col(flt[0].rudd_trim), col(flt[0].rotr_trim), col(flt[0].flap_rqst), col(flt[0].flap_rat), col(flt[0].slat_rat), col(flt[0].sbrk_rqst)}},  // trims, flaps, slats, speed brake
      {12, 422, 8, "xxxx....", {col(flt[0].gear_handle, U_INT), col(flt[0].parkbrake), col(flt[0].l_brake_add), col(flt[0].r_brake_add), E, E, E, E}},  // gear handle and brakes
      {13, 423, 8, "........", {col(flt[0].M, U_FTLB), col(flt[0].L, U_FTLB), col(flt[0].N, U_FTLB), E, E, E, E, E}},  // moments
      {14, 424, 8, "........", {col(flt[0].Qdot), col(flt[0].Pdot), col(flt[0].Rdot), E, E, E, E, E}},  // angular accelerations
      {15, 425, 8, "........", {col(flt[0].Q), col(flt[0].P), col(flt[0].R), E, E, E, E, E}},  // angular rates
      {16, 426, 8, "xxxx....", {col(flt[0].the), col(flt[0].phi), col(flt[0].psi), col(flt[0].psi_mag_act), col(env.mag_var), col(nav.hdg_hold_mag), E, E}},  // attitude and headings
      {17, 413, 8, "........", {col(flt[0].alpha), col(flt[0].beta), col(flt[0].h_path), col(flt[0].v_path), E, E, E, col(flt[0].slip_ind_deg)}},  // angle of attack, sideslip, flight path
      {18, 427, 8, "........", {col(flt[0].dat_lat), col(flt[0].dat_lon), col(flt[0].dat_ele, U_FT), col(flt[0].y_agl_mtr, U_FT), E, col(flt[0].h_ind_ft), col(env.lat_sou), col(env.lon_wes)}},  // position
      {19, 428, 8, "xxx.....", {col(flt[0].dat_x), col(flt[0].dat_y), col(flt[0].dat_z), E, E, E, col(mnw.dis_travelled, U_FT), col(mnw.dis_travelled, U_NM)}},  // local position and distance flown
      {20, 429, 8, "........", {col(flt[0].dat_lat), col(flt[1].dat_lat), col(flt[2].dat_lat), col(flt[3].dat_lat), col(flt[4].dat_lat), col(flt[5].dat_lat), col(flt[6].dat_lat), col(flt[7].dat_lat)}},  // latitude of aircraft 0-7
      {21, 430, 8, "........", {col(flt[0].dat_lon), col(flt[1].dat_lon), col(flt[2].dat_lon), col(flt[3].dat_lon), col(flt[4].dat_lon), col(flt[5].dat_lon), col(flt[6].dat_lon), col(flt[7].dat_lon)}},  // longitude of aircraft 0-7
      {22, 431, 8, "........", {col(flt[0].dat_ele, U_FT), col(flt[1].dat_ele, U_FT), col(flt[2].dat_ele, U_FT), col(flt[3].dat_ele, U_FT), col(flt[4].dat_ele, U_FT), col(flt[5].dat_ele, U_FT), col(flt[6].dat_ele, U_FT), col(flt[7].dat_ele, U_FT)}},  // elevation of aircraft 0-7
      {23, 432, 0, "........", {col(flt[0].CONT_thro_ref[0]), col(flt[0].CONT_thro_ref[1]), col(flt[0].CONT_thro_ref[2]), col(flt[0].CONT_thro_ref[3]), col(flt[0].CONT_thro_ref[4]), col(flt[0].CONT_thro_ref[5]), col(flt[0].CONT_thro_ref[6]), col(flt[0].CONT_thro_ref[7])}},  // throttle setting per engine
      {24, 433, 0, "........", {col(flt[0].CONT_prop_mode[0], U_INT), col(flt[0].CONT_prop_mode[1], U_INT), col(flt[0].CONT_prop_mode[2], U_INT), col(flt[0].CONT_prop_mode[3], U_INT), col(flt[0].CONT_prop_mode[4], U_INT), col(flt[0].CONT_prop_mode[5], U_INT), col(flt[0].CONT_prop_mode[6], U_INT), col(flt[0].CONT_prop_mode[7], U_INT)}},  // propeller mode per engine
      {25, 434, 6, "........", {col(flt[0].CONT_prop_rsc[0], U_RPM), col(flt[0].CONT_prop_rsc[1], U_RPM), col(flt[0].CONT_prop_rsc[2], U_RPM), col(flt[0].CONT_prop_rsc[3], U_RPM), col(flt[0].CONT_prop_rsc[4], U_RPM), col(flt[0].CONT_prop_rsc[5], U_RPM), col(flt[0].CONT_prop_rsc[6], U_RPM), col(flt[0].CONT_prop_rsc[7], U_RPM)}},  // propeller speed setting
      {26, 435, 0, "........", {col(flt[0].CONT_mixt[0]), col(flt[0].CONT_mixt[1]), col(flt[0].CONT_mixt[2]), col(flt[0].CONT_mixt[3]), col(flt[0].CONT_mixt[4]), col(flt[0].CONT_mixt[5]), col(flt[0].CONT_mixt[6]), col(flt[0].CONT_mixt[7])}},  // mixture
      {27, 436, 6, "........", {col(flt[0].CONT_heat[0]), col(flt[0].CONT_heat[1]), col(flt[0].CONT_heat[2]), col(flt[0].CONT_heat[3]), col(flt[0].CONT_heat[4]), col(flt[0].CONT_heat[5]), col(flt[0].CONT_heat[6]), col(flt[0].CONT_heat[7])}},  // carburettor heat
      {28, 437, 0, "........", {col(flt[0].CONT_ignition[0], U_INT), col(flt[0].CONT_ignition[1], U_INT), col(flt[0].CONT_ignition[2], U_INT), col(flt[0].CONT_ignition[3], U_INT), col(flt[0].CONT_ignition[4], U_INT), col(flt[0].CONT_ignition[5], U_INT), col(flt[0].CONT_ignition[6], U_INT), col(flt[0].CONT_ignition[7], U_INT)}},  // ignition
      {29, 438, 6, "........", {col(flt[0].CONT_cowl[0]), col(flt[0].CONT_cowl[1]), col(flt[0].CONT_cowl[2]), col(flt[0].CONT_cowl[3]), col(flt[0].CONT_cowl[4]), col(flt[0].CONT_cowl[5]), col(flt[0].CONT_cowl[6]), col(flt[0].CONT_cowl[7])}},  // cowl flaps
      {30, 439, 5, "........", {col(flt[0].ENGN_power[0], U_HP), col(flt[0].ENGN_power[1], U_HP), col(flt[0].ENGN_power[2], U_HP), col(flt[0].ENGN_power[3], U_HP), col(flt[0].ENGN_power[4], U_HP), col(flt[0].ENGN_power[5], U_HP), col(flt[0].ENGN_power[6], U_HP), col(flt[0].ENGN_power[7], U_HP)}},  // engine power
      {31, 440, 5, "........", {col(flt[0].POINT_thrust[0], U_LBF), col(flt[0].POINT_thrust[1], U_LBF), col(flt[0].POINT_thrust[2], U_LBF), col(flt[0].POINT_thrust[3], U_LBF), col(flt[0].POINT_thrust[4], U_LBF), col(flt[0].POINT_thrust[5], U_LBF), col(flt[0].POINT_thrust[6], U_LBF), col(flt[0].POINT_thrust[7], U_LBF)}},  // thrust per thrust point
      {32, 441, 1, "........", {col(flt[0].ENGN_TRQ_nm[0], U_FTLB), col(flt[0].ENGN_TRQ_nm[1], U_FTLB), col(flt[0].ENGN_TRQ_nm[2], U_FTLB), col(flt[0].ENGN_TRQ_nm[3], U_FTLB), col(flt[0].ENGN_TRQ_nm[4], U_FTLB), col(flt[0].ENGN_TRQ_nm[5], U_FTLB), col(flt[0].ENGN_TRQ_nm[6], U_FTLB), col(flt[0].ENGN_TRQ_nm[7], U_FTLB)}},  // engine torque
      {33, 522, 0, "........", {col(flt[0].ENGN_tacrad[0], U_RPM), col(flt[0].ENGN_tacrad[1], U_RPM), col(flt[0].ENGN_tacrad[2], U_RPM), col(flt[0].ENGN_tacrad[3], U_RPM), col(flt[0].ENGN_tacrad[4], U_RPM), col(flt[0].ENGN_tacrad[5], U_RPM), col(flt[0].ENGN_tacrad[6], U_RPM), col(flt[0].ENGN_tacrad[7], U_RPM)}},  // engine speed
      {34, 442, 6, "........", {col(flt[0].POINT_tac_rad[0], U_RPM), col(flt[0].POINT_tac_rad[1], U_RPM), col(flt[0].POINT_tac_rad[2], U_RPM), col(flt[0].POINT_tac_rad[3], U_RPM), col(flt[0].POINT_tac_rad[4], U_RPM), col(flt[0].POINT_tac_rad[5], U_RPM), col(flt[0].POINT_tac_rad[6], U_RPM), col(flt[0].POINT_tac_rad[7], U_RPM)}},  // propeller speed
      {35, 443, 6, "........", {col(flt[0].POINT_pitch_deg_ref[0]), col(flt[0].POINT_pitch_deg_ref[1]), col(flt[0].POINT_pitch_deg_ref[2]), col(flt[0].POINT_pitch_deg_ref[3]), col(flt[0].POINT_pitch_deg_ref[4]), col(flt[0].POINT_pitch_deg_ref[5]), col(flt[0].POINT_pitch_deg_ref[6]), col(flt[0].POINT_pitch_deg_ref[7])}},  // propeller pitch
      {36, 444, 5, "........", {col(flt[0].POINT_DVinc[0], U_KT), col(flt[0].POINT_DVinc[1], U_KT), col(flt[0].POINT_DVinc[2], U_KT), col(flt[0].POINT_DVinc[3], U_KT), col(flt[0].POINT_DVinc[4], U_KT), col(flt[0].POINT_DVinc[5], U_KT), col(flt[0].POINT_DVinc[6], U_KT), col(flt[0].POINT_DVinc[7], U_KT)}},  // propwash speed
      {37, 446, 0, "........", {col(flt[0].ENGN_N1_[0]), col(flt[0].ENGN_N1_[1]), col(flt[0].ENGN_N1_[2]), col(flt[0].ENGN_N1_[3]), col(flt[0].ENGN_N1_[4]), col(flt[0].ENGN_N1_[5]), col(flt[0].ENGN_N1_[6]), col(flt[0].ENGN_N1_[7])}},  // N1
      {38, 9, 0, "........", {col(flt[0].ENGN_N2_[0]), col(flt[0].ENGN_N2_[1]), col(flt[0].ENGN_N2_[2]), col(flt[0].ENGN_N2_[3]), col(flt[0].ENGN_N2_[4]), col(flt[0].ENGN_N2_[5]), col(flt[0].ENGN_N2_[6]), col(flt[0].ENGN_N2_[7])}},  // N2
      {39, 445, 2, "........", {col(flt[0].ENGN_MPR[0]), col(flt[0].ENGN_MPR[1]), col(flt[0].ENGN_MPR[2]), col(flt[0].ENGN_MPR[3]), col(flt[0].ENGN_MPR[4]), col(flt[0].ENGN_MPR[5]), col(flt[0].ENGN_MPR[6]), col(flt[0].ENGN_MPR[7])}},  // manifold pressure
      {40, 447, 3, "........", {col(flt[0].ENGN_EPR[0]), col(flt[0].ENGN_EPR[1]), col(flt[0].ENGN_EPR[2]), col(flt[0].ENGN_EPR[3]), col(flt[0].ENGN_EPR[4]), col(flt[0].ENGN_EPR[5]), col(flt[0].ENGN_EPR[6]), col(flt[0].ENGN_EPR[7])}},  // engine pressure ratio
      {41, 448, 0, "xxxxxxxx", {col(flt[0].ENGN_FF_kgs[0], U_LBH), col(flt[0].ENGN_FF_kgs[1], U_LBH), col(flt[0].ENGN_FF_kgs[2], U_LBH), col(flt[0].ENGN_FF_kgs[3], U_LBH), col(flt[0].ENGN_FF_kgs[4], U_LBH), col(flt[0].ENGN_FF_kgs[5], U_LBH), col(flt[0].ENGN_FF_kgs[6], U_LBH), col(flt[0].ENGN_FF_kgs[7], U_LBH)}},  // fuel flow
      {42, 450, 0, "........", {col(flt[0].ENGN_ITT[0]), col(flt[0].ENGN_ITT[1]), col(flt[0].ENGN_ITT[2]), col(flt[0].ENGN_ITT[3]), col(flt[0].ENGN_ITT[4]), col(flt[0].ENGN_ITT[5]), col(flt[0].ENGN_ITT[6]), col(flt[0].ENGN_ITT[7])}},  // inter-turbine temperature
      {43, 449, 0, "........", {col(flt[0].ENGN_EGT[0]), col(flt[0].ENGN_EGT[1]), col(flt[0].ENGN_EGT[2]), col(flt[0].ENGN_EGT[3]), col(flt[0].ENGN_EGT[4]), col(flt[0].ENGN_EGT[5]), col(flt[0].ENGN_EGT[6]), col(flt[0].ENGN_EGT[7])}},  // exhaust gas temperature
      {44, 457, 0, "........", {col(flt[0].ENGN_CHT[0]), col(flt[0].ENGN_CHT[1]), col(flt[0].ENGN_CHT[2]), col(flt[0].ENGN_CHT[3]), col(flt[0].ENGN_CHT[4]), col(flt[0].ENGN_CHT[5]), col(flt[0].ENGN_CHT[6]), col(flt[0].ENGN_CHT[7])}},  // cylinder head temperature
      {45, 451, 0, "........", {col(flt[0].ENGN_OILP[0]), col(flt[0].ENGN_OILP[1]), col(flt[0].ENGN_OILP[2]), col(flt[0].ENGN_OILP[3]), col(flt[0].ENGN_OILP[4]), col(flt[0].ENGN_OILP[5]), col(flt[0].ENGN_OILP[6]), col(flt[0].ENGN_OILP[7])}},  // oil pressure
      {46, 452, 0, "........", {col(flt[0].ENGN_OILT[0]), col(flt[0].ENGN_OILT[1]), col(flt[0].ENGN_OILT[2]), col(flt[0].ENGN_OILT[3]), col(flt[0].ENGN_OILT[4]), col(flt[0].ENGN_OILT[5]), col(flt[0].ENGN_OILT[6]), col(flt[0].ENGN_OILT[7])}},  // oil temperature
      {47, 519, 0, "........", {col(flt[0].ENGN_gen_amp[0]), col(flt[0].ENGN_gen_amp[1]), col(flt[0].ENGN_gen_amp[2]), col(flt[0].ENGN_gen_amp[3]), col(flt[0].ENGN_gen_amp[4]), col(flt[0].ENGN_gen_amp[5]), col(flt[0].ENGN_gen_amp[6]), col(flt[0].ENGN_gen_amp[7])}},  // generator current
      {48, 453, 0, "........", {col(flt[0].ENGN_bat_amp[0]), col(flt[0].ENGN_bat_amp[1]), col(flt[0].ENGN_bat_amp[2]), col(flt[0].ENGN_bat_amp[3]), col(flt[0].ENGN_bat_amp[4]), col(flt[0].ENGN_bat_amp[5]), col(flt[0].ENGN_bat_amp[6]), col(flt[0].ENGN_bat_amp[7])}},  // battery current
      {49, 454, 0, "........", {col(flt[0].ENGN_bat_volt[0]), col(flt[0].ENGN_bat_volt[1]), col(flt[0].ENGN_bat_volt[2]), col(flt[0].ENGN_bat_volt[3]), col(flt[0].ENGN_bat_volt[4]), col(flt[0].ENGN_bat_volt[5]), col(flt[0].ENGN_bat_volt[6]), col(flt[0].ENGN_bat_volt[7])}},  // battery voltage
      {50, 455, 0, "........", {col(stg.fuel_pump[0], U_INT), col(stg.fuel_pump[1], U_INT), col(stg.fuel_pump[2], U_INT), col(stg.fuel_pump[3], U_INT), col(stg.fuel_pump[4], U_INT), col(stg.fuel_pump[5], U_INT), col(stg.fuel_pump[6], U_INT), col(stg.fuel_pump[7], U_INT)}},  // fuel pumps
      {51, 456, 0, "........", {col(stg.generator[0], U_INT), col(stg.generator[1], U_INT), col(stg.generator[2], U_INT), col(stg.generator[3], U_INT), col(stg.generator[4], U_INT), col(stg.generator[5], U_INT), col(stg.generator[6], U_INT), col(stg.generator[7], U_INT)}},  // generators
      {52, 370, 0, "........", {col(stg.idle_speed[0], U_INT), col(stg.idle_speed[1], U_INT), col(stg.idle_speed[2], U_INT), col(stg.idle_speed[3], U_INT), col(stg.idle_speed[4], U_INT), col(stg.idle_speed[5], U_INT), col(stg.idle_speed[6], U_INT), col(stg.idle_speed[7], U_INT)}},  // idle speed
      {53, 10, 0, "........", {col(stg.fadec_on[0], U_INT), col(stg.fadec_on[1], U_INT), col(stg.fadec_on[2], U_INT), col(stg.fadec_on[3], U_INT), col(stg.fadec_on[4], U_INT), col(stg.fadec_on[5], U_INT), col(stg.fadec_on[6], U_INT), col(stg.fadec_on[7], U_INT)}},  // engine control unit on
      {54, 458, 0, "........", {col(stg.start_time[0]), col(stg.start_time[1]), col(stg.start_time[2]), col(stg.start_time[3]), col(stg.start_time[4]), col(stg.start_time[5]), col(stg.start_time[6]), col(stg.start_time[7])}},  // starter time
      {55, 476, 8, "xxxxx...", {col(flt[0].m_fixed, U_LB), col(flt[0].m_fuel_total, U_LB), col(flt[0].m_fuel[0], U_LB), col(flt[0].m_fuel[1], U_LB), col(flt[0].m_fuel[2], U_LB), col(flt[0].m_jettison, U_LB), E, E}},  // weights and fuel
      {56, 477, 8, "........", {col(veh[0].m_empty, U_LB), col(flt[0].m_total, U_LB), col(veh[0].m_max, U_LB), E, col(flt[0].cgz_ref_to_default, U_FT), E, E, E}},  // empty, total and maximum weight, centre of gravity
      {57, 459, 8, "........", {col(flt[0].lift_path_axis, U_LBF), col(flt[0].drag_path_axis, U_LBF), col(flt[0].side_path_axis, U_LBF), E, E, E, E, E}},  // aerodynamic forces
      {58, 460, 8, "........", {col(flt[0].fnrml_prop_acf, U_LBF), col(flt[0].faxil_prop_acf, U_NEG_LBF), col(flt[0].fside_prop_acf, U_LBF), E, E, E, E, E}},  // engine forces
      {59, 461, 7, "........", {col(flt[0].tire_vrt_frc_veh[67], U_LBF), col(flt[0].tire_vrt_frc_veh[68], U_LBF), col(flt[0].tire_vrt_frc_veh[69], U_LBF), col(flt[0].tire_vrt_frc_veh[70], U_LBF), col(flt[0].tire_vrt_frc_veh[71], U_LBF), col(flt[0].tire_vrt_frc_veh[72], U_LBF), E, E}},  // gear vertical forces
      {60, 462, 7, "........", {col(flt[0].tire_vrt_def_veh[67], U_FT), col(flt[0].tire_vrt_def_veh[68], U_FT), col(flt[0].tire_vrt_def_veh[69], U_FT), col(flt[0].tire_vrt_def_veh[70], U_FT), col(flt[0].tire_vrt_def_veh[71], U_FT), col(flt[0].tire_vrt_def_veh[72], U_FT), E, E}},  // gear deflections
      {61, 463, 8, "........", {col(flt[0].l_o_d), E, col(flt[0].cl_overall), col(flt[0].cd_overall), E, E, E, E}},  // lift over drag and overall coefficients
      {62, 464, 6, "........", {col(flt[0].POINT_prop_eff[0]), col(flt[0].POINT_prop_eff[1]), col(flt[0].POINT_prop_eff[2]), col(flt[0].POINT_prop_eff[3]), col(flt[0].POINT_prop_eff[4]), col(flt[0].POINT_prop_eff[5]), col(flt[0].POINT_prop_eff[6]), col(flt[0].POINT_prop_eff[7])}},  // propeller efficiency
      {63, 465, 8, "xxxxxxxx", {col(flt[0].ail1_def[8]), col(flt[0].ail1_def[9]), col(flt[0].ail1_def[10]), col(flt[0].ail1_def[11]), col(flt[0].ail1_def[12]), col(flt[0].ail1_def[13]), col(flt[0].ail1_def[14]), col(flt[0].ail1_def[15])}},  // aileron 1 deflections
      {64, 262, 8, "xxxxxxxx", {col(flt[0].ail2_def[8]), col(flt[0].ail2_def[9]), col(flt[0].ail2_def[10]), col(flt[0].ail2_def[11]), col(flt[0].ail2_def[12]), col(flt[0].ail2_def[13]), col(flt[0].ail2_def[14]), col(flt[0].ail2_def[15])}},  // aileron 2 deflections
      {65, 466, 8, "xxxxxxxx", {col(flt[0].spo1_def[8]), col(flt[0].spo1_def[9]), col(flt[0].spo1_def[10]), col(flt[0].spo1_def[11]), col(flt[0].spo1_def[12]), col(flt[0].spo1_def[13]), col(flt[0].spo1_def[14]), col(flt[0].spo1_def[15])}},  // spoiler 1 deflections
      {66, 40, 8, "xxxxxxxx", {col(flt[0].spo2_def[8]), col(flt[0].spo2_def[9]), col(flt[0].spo2_def[10]), col(flt[0].spo2_def[11]), col(flt[0].spo2_def[12]), col(flt[0].spo2_def[13]), col(flt[0].spo2_def[14]), col(flt[0].spo2_def[15])}},  // spoiler 2 deflections
      {67, 467, 8, "xxxxxxxx", {col(flt[0].elev_def[16]), col(flt[0].elev_def[17]), E, E, E, E, E, E}},  // elevator deflections
      {68, 468, 8, "xxxxxxxx", {col(flt[0].rudd_def[18]), col(flt[0].rudd_def[19]), E, E, E, E, E, E}},  // rudder deflections
      {69, 469, 8, "xxxxxxxx", {col(flt[0].yawb_def[8]), col(flt[0].yawb_def[9]), col(flt[0].yawb_def[10]), col(flt[0].yawb_def[11]), col(flt[0].yawb_def[12]), col(flt[0].yawb_def[13]), col(flt[0].yawb_def[14]), col(flt[0].yawb_def[15])}},  // yaw-brake deflections
      {70, 470, 5, "........", {col(flt[0].vert_disc_cant_cyclic[0]), col(flt[0].vert_disc_cant_cyclic[1]), col(flt[0].vert_disc_cant_cyclic[2]), col(flt[0].vert_disc_cant_cyclic[3]), col(flt[0].vert_disc_cant_cyclic[4]), col(flt[0].vert_disc_cant_cyclic[5]), col(flt[0].vert_disc_cant_cyclic[6]), col(flt[0].vert_disc_cant_cyclic[7])}},  // rotor disc vertical cant from cyclic
      {71, 471, 5, "........", {col(flt[0].side_disc_cant_cyclic[0]), col(flt[0].side_disc_cant_cyclic[1]), col(flt[0].side_disc_cant_cyclic[2]), col(flt[0].side_disc_cant_cyclic[3]), col(flt[0].side_disc_cant_cyclic[4]), col(flt[0].side_disc_cant_cyclic[5]), col(flt[0].side_disc_cant_cyclic[6]), col(flt[0].side_disc_cant_cyclic[7])}},  // rotor disc side cant from cyclic
      {72, 472, 5, "........", {col(flt[0].cyclic_elev_disc_tilt[0]), col(flt[0].cyclic_elev_disc_tilt[1]), col(flt[0].cyclic_elev_disc_tilt[2]), col(flt[0].cyclic_elev_disc_tilt[3]), col(flt[0].cyclic_elev_disc_tilt[4]), col(flt[0].cyclic_elev_disc_tilt[5]), col(flt[0].cyclic_elev_disc_tilt[6]), col(flt[0].cyclic_elev_disc_tilt[7])}},  // rotor disc tilt from pitch cyclic
      {73, 473, 5, "........", {col(flt[0].cyclic_ailn_disc_tilt[0]), col(flt[0].cyclic_ailn_disc_tilt[1]), col(flt[0].cyclic_ailn_disc_tilt[2]), col(flt[0].cyclic_ailn_disc_tilt[3]), col(flt[0].cyclic_ailn_disc_tilt[4]), col(flt[0].cyclic_ailn_disc_tilt[5]), col(flt[0].cyclic_ailn_disc_tilt[6]), col(flt[0].cyclic_ailn_disc_tilt[7])}},  // rotor disc tilt from roll cyclic
      {74, 474, 6, "........", {col(flt[0].cyclic_elev_blad_alph[0]), col(flt[0].cyclic_elev_blad_alph[1]), col(flt[0].cyclic_elev_blad_alph[2]), col(flt[0].cyclic_elev_blad_alph[3]), col(flt[0].cyclic_elev_blad_alph[4]), col(flt[0].cyclic_elev_blad_alph[5]), col(flt[0].cyclic_elev_blad_alph[6]), col(flt[0].cyclic_elev_blad_alph[7])}},  // blade angle from pitch cyclic
      {75, 475, 6, "........", {col(flt[0].cyclic_ailn_blad_alph[0]), col(flt[0].cyclic_ailn_blad_alph[1]), col(flt[0].cyclic_ailn_blad_alph[2]), col(flt[0].cyclic_ailn_blad_alph[3]), col(flt[0].cyclic_ailn_blad_alph[4]), col(flt[0].cyclic_ailn_blad_alph[5]), col(flt[0].cyclic_ailn_blad_alph[6]), col(flt[0].cyclic_ailn_blad_alph[7])}},  // blade angle from roll cyclic
      {76, 478, 9, "........", {col(flt[0].CL_grndeffect[8]), col(flt[0].CL_grndeffect[9]), col(flt[0].CL_grndeffect[10]), col(flt[0].CL_grndeffect[11]), col(flt[0].CL_grndeffect[12]), col(flt[0].CL_grndeffect[13]), col(flt[0].CL_grndeffect[14]), col(flt[0].CL_grndeffect[15])}},  // wing ground-effect lift factor
      {77, 479, 9, "........", {col(flt[0].CD_grndeffect[8]), col(flt[0].CD_grndeffect[9]), col(flt[0].CD_grndeffect[10]), col(flt[0].CD_grndeffect[11]), col(flt[0].CD_grndeffect[12]), col(flt[0].CD_grndeffect[13]), col(flt[0].CD_grndeffect[14]), col(flt[0].CD_grndeffect[15])}},  // wing ground-effect drag factor
      {78, 480, 10, "........", {col(flt[0].CL_grndeffect[16]), col(flt[0].CL_grndeffect[17]), col(flt[0].CL_grndeffect[18]), col(flt[0].CL_grndeffect[19]), E, E, E, E}},  // stabiliser ground-effect lift factor
      {79, 481, 10, "........", {col(flt[0].CD_grndeffect[16]), col(flt[0].CD_grndeffect[17]), col(flt[0].CD_grndeffect[18]), col(flt[0].CD_grndeffect[19]), E, E, E, E}},  // stabiliser ground-effect drag factor
      {80, 482, 6, "........", {col(flt[0].CL_grndeffect[0]), col(flt[0].CL_grndeffect[1]), col(flt[0].CL_grndeffect[2]), col(flt[0].CL_grndeffect[3]), col(flt[0].CL_grndeffect[4]), col(flt[0].CL_grndeffect[5]), col(flt[0].CL_grndeffect[6]), col(flt[0].CL_grndeffect[7])}},  // propeller ground-effect lift factor
      {81, 483, 6, "........", {col(flt[0].CD_grndeffect[0]), col(flt[0].CD_grndeffect[1]), col(flt[0].CD_grndeffect[2]), col(flt[0].CD_grndeffect[3]), col(flt[0].CD_grndeffect[4]), col(flt[0].CD_grndeffect[5]), col(flt[0].CD_grndeffect[6]), col(flt[0].CD_grndeffect[7])}},  // propeller ground-effect drag factor
      {82, 484, 9, "........", {col(flt[0].nrml_force_path[8], U_LBF), col(flt[0].nrml_force_path[9], U_LBF), col(flt[0].nrml_force_path[10], U_LBF), col(flt[0].nrml_force_path[11], U_LBF), col(flt[0].nrml_force_path[12], U_LBF), col(flt[0].nrml_force_path[13], U_LBF), col(flt[0].nrml_force_path[14], U_LBF), col(flt[0].nrml_force_path[15], U_LBF)}},  // wing normal forces
      {83, 485, 9, "........", {col(flt[0].axil_force_path[8], U_LBF), col(flt[0].axil_force_path[9], U_LBF), col(flt[0].axil_force_path[10], U_LBF), col(flt[0].axil_force_path[11], U_LBF), col(flt[0].axil_force_path[12], U_LBF), col(flt[0].axil_force_path[13], U_LBF), col(flt[0].axil_force_path[14], U_LBF), col(flt[0].axil_force_path[15], U_LBF)}},  // wing axial forces
      {84, 486, 10, "........", {col(flt[0].nrml_force_path[16], U_LBF), col(flt[0].nrml_force_path[17], U_LBF), col(flt[0].nrml_force_path[18], U_LBF), col(flt[0].nrml_force_path[19], U_LBF), E, E, E, E}},  // stabiliser normal forces
      {85, 487, 10, "........", {col(flt[0].axil_force_path[16], U_LBF), col(flt[0].axil_force_path[17], U_LBF), col(flt[0].axil_force_path[18], U_LBF), col(flt[0].axil_force_path[19], U_LBF), E, E, E, E}},  // stabiliser axial forces
      {86, 488, 8, "........", {col(nav.Cfreq[0], U_INT), col(nav.CfreqSTDBY[0], U_INT), col(nav.Cfreq[1], U_INT), col(nav.CfreqSTDBY[1], U_INT), E, E, E, E}},  // COM frequencies
      {87, 489, 8, "........", {col(nav.Nfreq[0], U_INT), col(nav.NfreqSTDBY[0], U_INT), col(nav.Nfreq[1], U_INT), col(nav.NfreqSTDBY[1], U_INT), col(nav.nav_type[0], U_INT), col(nav.nav_type[1], U_INT), col(nav.sel_crs_mag[0]), col(nav.sel_crs_mag[1])}},  // NAV frequencies and courses
      {88, 490, 8, "........", {col(nav.OBS_mag[0]), col(nav.ntf[0], U_INT), col(nav.OBS_mag[1]), col(nav.ntf[1], U_INT), E, E, E, E}},  // NAV OBS and to/from
      {89, 491, 8, "xxxxxxxx", {col(nav.hdef_dots[0]), col(nav.vdef_dots[0]), col(nav.rel_crs[0]), col(nav.dme_dist_nm[0]), col(nav.hdef_dots[1]), col(nav.vdef_dots[1]), col(nav.rel_crs[1]), col(nav.dme_dist_nm[1])}},  // NAV deflections
      {90, 492, 8, "..xxxxx.", {col(nav.Nfreq[2], U_INT), col(nav.OBS_mag[2]), col(nav.rel_crs[2]), E, col(nav.Nfreq[3], U_INT), col(nav.OBS_mag[3]), col(nav.rel_crs[3]), E}},  // ADF
      {91, 493, 8, ".xxxxxxx", {col(nav.DME_mode, U_INT), col(nav.dme_dist_nm[nav.DME_01]), col(nav.dme_speed[nav.DME_01]), col(nav.dme_time[nav.DME_01]), col(nav.has_dme[nav.DME_01], U_INT), col(nav.DME_01, U_INT), col(nav.Nfreq[5], U_INT), col(nav.has_dme[5], U_INT)}},  // DME
      {92, 494, 8, "..xxxxxx", {col(nav.gps_type, U_INT), col(nav.gps_use_index, U_INT), col(nav.dme_dist_nm[4]), col(nav.OBS_mag[4]), col(nav.act_crs_mag[4]), col(nav.hdef_dots[4]), col(nav.ntf[4], U_INT), col(nav.rel_crs[4])}},  // GPS
      {93, 495, 8, "........", {col(stg.tran_mode, U_INT), col(nav.transponder, U_INT), col(stg.tran_ID, U_INT), col(stg.tran_alpha), E, E, E, E}},  // transponder
      {94, 498, 8, "........", {col(nav.OM_lit, U_INT), col(nav.MM_lit, U_INT), col(nav.IM_lit, U_INT), col(nav.marker_audio_working, U_INT), E, E, E, E}},  // marker beacons
      {95, 499, 8, "........", {col(stg.battery, U_INT), col(stg.avionics, U_INT), col(flt[0].nav_lite, U_INT), col(flt[0].bea_lite, U_INT), col(flt[0].str_lite, U_INT), col(flt[0].lan_lite, U_INT), col(stg.HUD_on, U_INT), col(ren.hud_brt)}},  // electrical and light switches
      {96, 500, 8, "........", {col(stg.ice_pitot_heat, U_INT), col(stg.ice_all, U_INT), col(stg.auto_brake_lvl, U_INT), col(flt[0].tax_lite, U_INT), col(stg.yaw_damper_on, U_INT), col(stg.art_stab_on, U_INT), col(nav.EFIS_1_sel, U_INT), col(nav.EFIS_2_sel, U_INT)}},  // ice, brake and stability switches
      {97, 501, 8, "........", {col(stg.prop_sync_on, U_INT), col(stg.arrest_gear, U_INT), col(nav.mode_ecam, U_INT), col(nav.radalt_bug_ft), col(stg.pre_rotating, U_INT), col(stg.pre_rotate_level, U_INT), col(stg.fuel_tank_sel, U_INT), col(stg.feather_mode, U_INT)}},  // miscellaneous switches
      {98, 497, 8, ".xx.....", {col(nav.mode_fdir, U_INT), col(nav.fd_ptch), col(nav.fd_roll), col(nav.HSIsel, U_INT), col(nav.RMIsel, U_INT), col(nav.audio_sel, U_INT), col(nav.map_range_sel, U_INT), E}},  // flight director and selectors
      {99, 506, 8, "xxxxxxx.", {col(stg.ann_code[0], U_INT), col(stg.ann_code[1], U_INT), col(stg.ann_code[2], U_INT), col(stg.ann_code[3], U_INT), col(stg.ann_code[4], U_INT), col(stg.ann_code[5], U_INT), col(stg.ann_code[6], U_INT), col(flt[0].prop_ospeed_test_timeout)}},  // annunciators 1
      {100, 507, 8, "xxxxxxxx", {col(stg.ann_code[7], U_INT), col(stg.ann_code[8], U_INT), col(stg.ann_code[9], U_INT), col(stg.ann_code[10], U_INT), col(stg.ann_code[11], U_INT), col(stg.ann_code[12], U_INT), col(stg.ann_code[13], U_INT), col(stg.ann_code[14], U_INT)}},  // annunciators 2
      {101, 496, 8, "xxxxxxxx", {col(nav.mode_thro, U_INT), col(nav.mode_hdng, U_INT), col(nav.mode_alt_, U_INT), col(nav.mode_hnav, U_INT), col(nav.mode_vnav, U_INT), col(nav.loc_is_back, U_INT), E, E}},  // autopilot modes
      {102, 201, 8, "........", {col(nav.asi_hold_kts_mac), col(nav.hdg_hold_mag), col(nav.vvi_hold_fpm), col(nav.alt_hold_ft_dial), col(nav.alt_hold_ft_use), col(nav.syn_hold_deg), E, E}},  // autopilot targets
      {104, 502, 8, "........", {col(stg.cabin_alt_set_ft), col(stg.cabin_vvi_set_fpm), col(stg.cabin_alt_act_ft), col(stg.cabin_vvi_act_fpm), col(stg.press_test_timeout), col(stg.bleed_air_on, U_INT), E, E}},  // pressurisation
      {105, 505, 8, "........", {col(stg.annunciator_test_timeout), col(stg.master_accept__working, U_INT), col(stg.master_caution_working, U_INT), col(nav.gear_audio_working, U_INT), col(flt[0].stall_warning, U_INT), col(flt[0].lo_rotor_warning, U_INT), E, E}},  // warnings
      {106, 524, 8, "........", {col(flt[0].comp_fail_stat[0], U_INT), col(flt[0].comp_fail_stat[1], U_INT), col(flt[0].comp_fail_stat[2], U_INT), col(flt[0].comp_fail_stat[3], U_INT), col(flt[0].comp_fail_stat[4], U_INT), col(flt[0].comp_fail_stat[5], U_INT), col(flt[0].comp_fail_stat[6], U_INT), col(flt[0].comp_fail_stat[7], U_INT)}},  // component failures
      {107, 579, 8, "........", {col(flt[0].pitot_ice), col(flt[0].prop_ice), col(flt[0].inlet_ice), col(flt[0].window_ice), col(flt[0].frame_ice), E, E, E}},  // icing
      {108, 508, 8, "........", {col(veh[0].Vso_kts), col(veh[0].Vs_kts), col(veh[0].Vfe_kts), col(veh[0].Vle_kts), col(veh[0].Vno_kts), col(veh[0].Vne_kts), col(veh[0].Mmo), E}},  // reference speeds
      {109, 509, 8, "........", {col(mnw.eq_ped_nobrk, U_INT), col(mnw.eq_ped_wibrk, U_INT), col(mnw.eq_pfc_yoke, U_INT), col(mnw.eq_pfc_pedals, U_INT), col(mnw.eq_pfc_throt, U_INT), col(mnw.eq_pfc_centercon, U_INT), col(mnw.eq_pfc_switches, U_INT), col(mnw.eq_pfc_brake_tog, U_INT)}},  // connected cockpit hardware
      {110, 504, 8, "xxxxxxx.", {col(ren.view_xyz[0]), col(ren.view_xyz[1]), col(ren.view_xyz[2]), col(ren.basic_the), col(ren.basic_psi), col(ren.basic_phi), col(ren.zoom_act), E}},  // camera
      {111, 7, 8, "xxxxx...", {col(env.terrain_ctr[0]), col(env.terrain_ctr[1]), col(env.terrain_ctr[2]), col(env.terrain_nrm[0]), col(env.terrain_nrm[2]), E, E, E}},  // terrain under the aircraft
      {112, 14, 8, "xxxxxxxx", {col(nav.avi_lft_hil, U_INT), col(nav.avi_rgt_hil, U_INT), col(nav.avi_alt_hil, U_INT), col(nav.avi_src[0], U_INT), col(nav.avi_src[1], U_INT), col(nav.avi_src[2], U_INT), col(nav.avi_hsi_mode, U_INT), col(nav.avi_map_range_sel, U_INT)}},  // integrated display selections

  };
  // One flag for each set number and column, zero until that column has been compared at least
  // once. It lives outside the engine loop so that a mark from either pass counts. Set numbers
  // index it directly, so each must be below DAT_SETS.
  std::vector<std::vector<int>> seen(DAT_SETS, std::vector<int>(8, 0));
  // Engines of piston and of jet type: every engine column is present in one.
  for (int engine_type : {0, 4}) {
    // Eight engines, and eight thrust points below, give each of the eight columns in the
    // per-engine and per-point sets an engine or point of its own.
    veh[0].num_engines = 8;
    veh[0].num_thrustpoints = 8;
    // All eight engines get the same type, so within a pass a given engine set is not a mix of two
    // types across its columns.
    for (int e = 0; e < 8; ++e) veh[0].engn_type[e] = engine_type;
    // Marks every part as fitted, since many sets read single parts by index, such as wings 8 to
    // 15, surfaces 16 to 19 and gear 67 to 72.
    for (int p = 0; p < ACF_PARTS; ++p) veh[0].part_eq[p] = 1;
    for (const set_columns& s : table) {
      // The checks below are the same source lines for every row, so without this note a failure
      // would not tell which set or pass it came from. It lasts until the end of this turn of the
      // loop.
      SCOPED_TRACE(testing::Message() << "set " << s.set << ", engine type " << engine_type);
      // All eight sources are written before the set is built or evaluated. Filling and checking
      // column by column would let a column that reads its neighbour's source meet an old value
      // there.
      for (int k = 0; k < 8; ++k) {
        const column& c = s.c[k];
        // DME_01 is both a shown column and the index that picks the receiver. Column 6 of set 91
        // would otherwise write 12 into it, and the evaluated set would look at a different
        // receiver from the one the table's pointers were taken for. It keeps 1, and expected
        // reads that 1 back.
        if (c.p == &nav.DME_01) continue;
        // Gives 3.0, 4.25, 5.5 and so on up to 11.75. The steps keep neighbouring float columns
        // well apart, none is zero, and all are multiples of a quarter, which a float holds
        // exactly.
        if (c.kind == column::FLT) *static_cast<float*>(c.p) = 3.0f + 1.25f * static_cast<float>(k);
        // Gives 7 to 14, so a flag column is tested with a number other than 0 or 1, and a result
        // that was merely reduced to on or off would not match.
        if (c.kind == column::INT) *static_cast<int*>(c.p) = 7 + k;
      }
      // A fresh, zeroed definition for every row, so nothing built for the previous set can make
      // this one pass.
      dat_def d{};
      // Evaluating a set that failed to build would say nothing useful, so this is an ASSERT. It
      // leaves the whole test, not just this row; the EXPECT checks after it let the remaining
      // rows run.
      ASSERT_TRUE(dat_build(s.set, &d));
      EXPECT_EQ(d.text_n, s.text);
      EXPECT_EQ(d.use_type, s.kind);
      // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(d.app_str, s.mask);
      float v[8];
      // dat_evaluate is handed this second array as well, but the test judges presence by the
      // value in v.
      int use[8];
      // Comes after the fill and before any call of expected, so the shown values and the expected
      // ones are drawn from the same sources.
      dat_evaluate(d, v, use);
      for (int k = 0; k < 8; ++k) {
        const column& c = s.c[k];
        if (c.kind == column::EMPTY) {
          // An empty column must hold -999 exactly. The comparison needs no tolerance, because a
          // float stores that whole number without rounding.
          EXPECT_EQ(v[k], -999.0f) << "column " << k + 1 << " is empty";
          continue;
        }
        // The same marker in a column that has a source is not an error by itself, as some engine
        // columns exist for one engine type only. No expected value comes near it: the negative
        // ones are -5.5 and -4.25 times con.ntntolbs. The skipped column must then turn up in the
        // other pass.
        if (v[k] == -999.0f) continue;  // its part is absent on this aircraft
        // Set before the comparison, so a column with a wrong value is reported once as wrong and
        // not a second time as never present.
        seen[static_cast<size_t>(s.set)][static_cast<size_t>(k)] = 1;
        // Computed after the evaluation, from what the source and con hold now.
        const double want = expected(c);
        // The margin is relative with a small fixed floor. For 3.0 it is 0.000031, wide enough for
        // a few float roundings; for the 0.001528 hours of set 1 it is about 0.000001, nearly all
        // from the floor. The absolute value keeps the margin positive for negated columns.
        // Columns are reported counting from 1, as the comments of the set_columns rows and the
        // messages do.
        EXPECT_NEAR(v[k], want, 1e-5 * std::fabs(want) + 1e-6) << "column " << k + 1;
      }
    }
  }
  // Runs once both engine types are done, because a column missing in the first pass may still be
  // compared in the second.
  for (const set_columns& s : table)
    for (int k = 0; k < 8; ++k)
      if (s.c[k].kind != column::EMPTY) {
        // Closes the gap left by the skip above: a column that gave -999 in both passes was never
        // compared with its source, and without this check the test would pass all the same. Empty
        // columns are left out, as they are never marked.
        EXPECT_TRUE(seen[static_cast<size_t>(s.set)][static_cast<size_t>(k)])
            << "set " << s.set << " column " << k + 1 << " was never present";
      }
}

}  // namespace
