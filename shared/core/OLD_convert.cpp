// The conversion of an older aircraft record (versions 600 and 626, held in
// `old`) into today's aircraft record: parts renumbered from 57 to 73, fields
// carried over one by one, a few repairs and the settings the older layout
// did not have. Everything not named here stays zero.
#include <cstddef>
#include <cstring>

#include "FLTUTIL.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "IO_ENV.h"
#include "OLD_IO_acf.h"
#include "SCN_VECTORS.h"
#include "hl_string.h"
#include "hl_types_old.h"

namespace {

// new_en gives no result from 20 to 27, so by_part leaves these eight wings zeroed. copy_texts
// still has to name their airfoils, and this range must stay in step with the gap that new_en
// leaves.
constexpr int MISC_WING_FIRST = 20;  // today's further wings, which no older part maps to
constexpr int MISC_WING_LAST = 27;
constexpr char kSymmetricAirfoil[] = "NACA 0009 (symmetrical).afl";
// The name is 27 characters, 28 with its terminator, and copy_texts copies exactly that many bytes
// into 40-byte fields. A longer name that no longer fitted would stop the build here instead of
// overrunning a field.
static_assert(sizeof kSymmetricAirfoil <= ACF_AFL_NAME_DIM);

// The stabilizers lie below 20, where new_en changes nothing, so these indices hold in both part
// numberings.
constexpr int HSTB_L = 16, HSTB_R = 17, VSTB_1 = 18, VSTB_2 = 19;
constexpr int INS_PREROTATE = 15;        // rotor pre-rotation button
constexpr int INS_THROTTLE_LINEAR = 48;  // linear throttle handle
constexpr int INS_COLLECTIVE = 60;       // collective handle
constexpr int PROP_GYRO_ROTOR = 3;
constexpr int PROP_KIND_5 = 5;  // an aeroplane propeller; geared off the rotor on kind-1 rotorcraft
constexpr int PROP_LIFT_FAN = 6;
constexpr int PROP_HELI_ROTOR = 7;
constexpr int PROP_JET = 8;  // the thrust point of a jet
// This is a code of engn_type. It shares the number 8 with PROP_JET, which is a code of prop_type,
// so the two must not be exchanged.
constexpr int ENGN_LIFT_FAN = 8;
constexpr int COCKPIT_TYPES = 8;
constexpr float HUD_CTR_Y_UNSET = 555.0f;  // the views 1-7 that older files had no centre for

// The older aircraft kinds 1 and 2 are rotorcraft: two thrust points, linked rotors.
int is_rotorcraft(int ac_type) { return ac_type == 1 || ac_type == 2; }

// Copies a value or a whole array of the same shape.
template <typename T>
void assign(T& dst, const T& src)
{
  // Serves single values. For arrays the overload below is the more specialized match and is
  // chosen instead.
  dst = src;
}
template <typename T, size_t N>
void assign(T (&dst)[N], const T (&src)[N])
{
  // dst is a reference to an array, so sizeof gives the size of the whole array and not of a
  // pointer. Both sides share T and N, so arrays of different length or element type do not
  // compile. For an array of arrays T is itself an array, and the nested rows are copied along.
  std::memcpy(dst, src, sizeof dst);
}

// Copies a per-part array of the older record into today's part numbering.
template <typename T, size_t N, size_t M>
void by_part(T (&dst)[N], const T (&src)[M])
{
  // Catches a call with an array that is not indexed by part, such as a per-engine one, which
  // new_en would scatter over the wrong places.
  static_assert(N == ACF_PARTS && M == OLD_PARTS);
  // Over the older indices 0 to 56 new_en never gives the same result twice, so no part overwrites
  // another. Today's parts without an older source, such as 20 to 27 and 72, keep the zero that
  // ACF_old_to_new put there.
  for (int i = 0; i < OLD_PARTS; i++) assign(dst[new_en(i)], src[i]);
}

void set_xyz(float (&dst)[3], float x, float y, float z)
{
  dst[0] = x;
  dst[1] = y;
  dst[2] = z;
}

// A 40-byte name, cut to 39 characters when the file left it unterminated.
void copy_name(char (&dst)[ACF_AFL_NAME_DIM], const char (&src)[ACF_AFL_NAME_DIM])
{
  // The search stops at 39, so a field without a terminator is never read past its end and one
  // byte is left for the zero. A full 40-character field loses its last character; "N123" gives a
  // length of 4 and is copied whole.
  const size_t len = strnlen(src, ACF_AFL_NAME_DIM - 1);
  std::memcpy(dst, src, len);
  dst[len] = '\0';
}

// In place on `old`, before anything is copied: limits that older files left
// at 0, and the cockpit type of the user's aircraft, whose older codes 8 and
// up meant the outside geometry is drawn in the cockpit views.
void repair_old_record(int p)
{
  // The tests are "below" and not "equal to 0", so negative values are replaced as well. A gear
  // speed of 0 would otherwise read as a limit that is always exceeded; 999 knots puts it out of
  // the way.
  if (old.Vle_kts < 0.001) old.Vle_kts = 999.0f;
  if (old.roll_co < 0.001) old.roll_co = 0.025f;
  if (old.brake_co < 0.001) old.brake_co = 0.75f;
  if (p == 0) {
    // Must come before the wrap below, which brings the code into 0 to 7: after that, a code of 8
    // or more could no longer be told from an ordinary one. The two flags are set in `old`, so
    // copy_identity_and_lights carries them over with the rest.
    if (old.cockpit_type > COCKPIT_TYPES - 1) {
      old.draw_out_geo_frnt_views = 1;
      old.draw_out_geo_side_views = 1;
    }
    old.cockpit_type = intwrap(old.cockpit_type, 0, COCKPIT_TYPES - 1);
  }
}

// Part names go through copy_name and are always terminated. C_to_C takes its source first, the
// reverse of copy_name and assign, so take care with the argument order when adding a field. The
// loop at the end fills the wings no older part supplies, whose airfoil names would otherwise be
// empty.
void copy_texts(veh_struct& v)
{
  copy_name(v.tailnum, old.tailnum);
  C_to_C(old.author, v.author);
  C_to_C(old.descrip, v.descrip);
  for (int i = 0; i < OLD_PARTS; i++) copy_name(v.Rafl0[new_en(i)], old.Rafl0[i]);
  for (int i = 0; i < OLD_PARTS; i++) copy_name(v.Rafl1[new_en(i)], old.Rafl1[i]);
  for (int i = 0; i < OLD_PARTS; i++) copy_name(v.Tafl0[new_en(i)], old.Tafl0[i]);
  for (int i = 0; i < OLD_PARTS; i++) copy_name(v.Tafl1[new_en(i)], old.Tafl1[i]);
  for (int w = 0; w < ACF_WPN_STATIONS; w++) C_to_C(old.wpn_name[w], v.wpn_name[w]);
  for (int c = MISC_WING_FIRST; c <= MISC_WING_LAST; c++) {
    std::memcpy(v.Rafl0[c], kSymmetricAirfoil, sizeof kSymmetricAirfoil);
    std::memcpy(v.Rafl1[c], kSymmetricAirfoil, sizeof kSymmetricAirfoil);
    std::memcpy(v.Tafl0[c], kSymmetricAirfoil, sizeof kSymmetricAirfoil);
    std::memcpy(v.Tafl1[c], kSymmetricAirfoil, sizeof kSymmetricAirfoil);
  }
}

// Relies on repair_old_record having run: the cockpit type, Vle_kts and the two outside-geometry
// flags are taken from `old` as repaired.
void copy_identity_and_lights(veh_struct& v)
{
  v.is_APL = old.is_APL;
  v.cockpit_type = old.cockpit_type;
  v.Vso_kts = old.Vso_kts;
  v.Vs_kts = old.Vs_kts;
  v.Vfe_kts = old.Vfe_kts;
  v.Vno_kts = old.Vno_kts;
  v.Vne_kts = old.Vne_kts;
  v.Vle_kts = old.Vle_kts;
  v.Vmca_kts = old.Vmca_kts;
  v.Vyse_kts = old.Vyse_kts;
  v.Mmo = old.Mmo;
  v.Gneg = old.Gneg;
  v.Gpos = old.Gpos;
  v.yawstring_x = old.yawstring_x;
  v.yawstring_y = old.yawstring_y;
  v.HUD_ctr_x = old.HUD_ctr_x;
  v.HUD_del_x = old.HUD_del_x;
  v.HUD_del_y = old.HUD_del_y;
  v.is_glossy = old.is_glossy;
  v.draw_out_geo_frnt_views = old.draw_out_geo_frnt_views;
  v.draw_out_geo_side_views = old.draw_out_geo_side_views;
  // Only the older type 2 turns the hoop display on; any other value gives 0. This is already
  // today's coding, so the shift by one that read_v700 makes must not be applied to these records
  // as well.
  v.has_HOOPS_HUD = old.HUD_type == 2 ? 1 : 0;
  v.asi_is_kts = old.asi_kts;
  set_xyz(v.pe_xyz, old.peX, old.peY, old.peZ);
  v.HUD_ctr_y[0] = old.HUD_ctr_y;
  // View 0 has just taken the one centre the older record holds. The other seven get the marker
  // value and not 0, which could be taken for a real position.
  for (int view = 1; view <= 7; view++) v.HUD_ctr_y[view] = HUD_CTR_Y_UNSET;

  v.has_lanlite1 = old.has_lanlite1;
  v.has_lanlite2 = old.has_lanlite2;
  // The third landing light becomes the taxi light, but its position below stays under
  // lanlite3_xyz, so flag and position of the same lamp go by different names.
  v.has_taxilite = old.has_lanlite3;
  v.has_fuserb1 = old.has_fuserb1;
  v.has_fuserb2 = old.has_fuserb2;
  v.has_taillite = old.has_taillite;
  v.has_navlites = old.has_navlites;
  v.has_refuel = old.has_refuel;
  set_xyz(v.lanlite1_xyz, old.lanlite1X, old.lanlite1Y, old.lanlite1Z);
  set_xyz(v.lanlite2_xyz, old.lanlite2X, old.lanlite2Y, old.lanlite2Z);
  set_xyz(v.lanlite3_xyz, old.lanlite3X, old.lanlite3Y, old.lanlite3Z);
  set_xyz(v.fuserb1_xyz, old.fuserb1X, old.fuserb1Y, old.fuserb1Z);
  set_xyz(v.fuserb2_xyz, old.fuserb2X, old.fuserb2Y, old.fuserb2Z);
  set_xyz(v.taillite_xyz, old.tailliteX, old.tailliteY, old.tailliteZ);
  set_xyz(v.refuel_xyz, old.refuel_X, old.refuel_Y, old.refuel_Z);
}

void copy_panel(veh_struct& v)
{
  // The older arrays have 200 slots and today's 300, so assign would not compile; the sizes are
  // those of the source and the copy fills slots 0 to 199. The slots behind them are still 0 here,
  // which is not the empty code -1; convert_old_record sets that once the conversion is done.
  std::memcpy(v.ins_type, old.ins_type, sizeof old.ins_type);
  std::memcpy(v.ins_size, old.ins_size, sizeof old.ins_size);
  std::memcpy(v.ins_x, old.ins_x, sizeof old.ins_x);
  std::memcpy(v.ins_y, old.ins_y, sizeof old.ins_y);
  assign(v.cus_rnd_use, old.cus_rnd_use);
  assign(v.cus_rnd_lo_val, old.cus_rnd_lo_val);
  assign(v.cus_rnd_hi_val, old.cus_rnd_hi_val);
  assign(v.cus_rnd_lo_ang, old.cus_rnd_lo_ang);
  assign(v.cus_rnd_hi_ang, old.cus_rnd_hi_ang);
  assign(v.cus_rnd_mirror, old.cus_rnd_mirror);
  assign(v.cus_rnd_label, old.cus_rnd_label);
  assign(v.cus_dig_use, old.cus_dig_use);
  assign(v.cus_dig_offset, old.cus_dig_offset);
  assign(v.cus_dig_scale, old.cus_dig_scale);
  assign(v.cus_dig_dig, old.cus_dig_dig);
  assign(v.cus_dig_dec, old.cus_dig_dec);
}

void copy_engines(veh_struct& v)
{
  // The count bounds every per-engine loop after it.
  v.num_engines = intlim(old.num_engines, 0, ACF_ENGINES);
  v.throt_max_FWD = old.throt_max_FWD;
  v.throt_max_REV = old.throt_max_REV;
  v.RSC_idlespeed_ENGN = old.RSC_idlespeed_ENGN;
  v.RSC_redline_ENGN = old.RSC_redline_ENGN;
  v.RSC_mingreen_ENGN = old.RSC_mingreen_ENGN;
  v.RSC_maxgreen_ENGN = old.RSC_maxgreen_ENGN;
  v.RSC_idlespeed_PROP = old.RSC_idlespeed_PROP;
  v.RSC_redline_PROP = old.RSC_redline_PROP;
  v.RSC_mingreen_PROP = old.RSC_mingreen_PROP;
  v.RSC_maxgreen_PROP = old.RSC_maxgreen_PROP;
  v.trq_max_eng = old.trq_max_eng;
  v.face_jet = old.face_jet;
  v.face_rocket = old.face_rocket;
  v.max_mach_eff = old.max_mach_eff;
  v.tip_mach_des_50 = old.tip_mach_des_50;
  v.tip_mach_des_100 = old.tip_mach_des_100;
  v.rotor_mi_rat = old.rotor_mi_rat;
  v.tip_weight = old.tip_weight;
  v.feathered_pitch = old.feathered_pitch;
  v.lift_fan_rat = old.lift_fan_rat;
  v.auto_feather_EQ = old.auto_featherEQ;
  v.power_max = old.pmax;
  v.thrust_max = old.tmax;
  v.burner_inc = old.burnerinc;
  v.crit_alt_prop = old.critalt;
  v.MP_max = old.mpmax;
  v.throt_time_jet = old.spooltime_jet;
  v.throt_time_prop = old.spooltime_prop;
  v.rock_max_sl = old.fmax_sl;
  v.rock_max_opt = old.fmax_opt;
  v.rock_max_vac = old.fmax_vac;
  v.rock_h_opt = old.h_opt;
  v.beta_prop_EQ = old.has_beta;
  v.ff_hydraulic = old.ff_hydraulic;
  v.ff_stickshaker = old.ff_stickshaker;
  v.max_press_diff = old.max_press_diff;
  v.drive_by_wire_EQ = old.drive_by_wire;
  v.has_clutchswitch = old.has_clutch;
  v.has_idlespeed = old.has_idlespeed;

  // The per-engine arrays are copied whole, not just up to num_engines. A rotorcraft with one
  // engine has two thrust points, and derive_settings reads the types of the second one from here.
  assign(v.engn_type, old.engn_type);
  assign(v.prop_type, old.prop_type);
  assign(v.prop_dir, old.prop_dir);
  assign(v.num_blades, old.num_blades);
  assign(v.SFC, old.SFC);
  assign(v.min_pitch, old.min_pitch);
  assign(v.max_pitch, old.max_pitch);
  assign(v.des_rpm_prp, old.des_rpm_prp);
  assign(v.des_kts_prp, old.des_kts_prp);
  assign(v.des_kts_acf, old.des_kts_acf);
  assign(v.side_cant_init, old.sidecant);
  assign(v.vert_cant_init, old.vertcant);
  assign(v.ringarea, old.ringarea);
  assign(v.bladesweep, old.bladesweep);
}

// Everything indexed by part moves through new_en, because a plain copy would put, for example,
// the older fuselage 36 on a part that is now something else instead of on 44. Several fields
// change their name on the way, such as anginc to incidence.
void copy_parts(veh_struct& v)
{
  by_part(v.part_eq, old.part_eq);
  by_part(v.els, old.els);
  by_part(v.Xarm, old.Xarm);
  by_part(v.Yarm, old.Yarm);
  by_part(v.Zarm, old.Zarm);
  by_part(v.X_body_aero, old.X_body_aero);
  by_part(v.Y_body_aero, old.Y_body_aero);
  by_part(v.Z_body_aero, old.Z_body_aero);
  by_part(v.Croot, old.Croot);
  by_part(v.Ctip, old.Ctip);
  by_part(v.dihed1, old.dihed1);
  by_part(v.dihed2, old.dihed2);
  by_part(v.dihednow, old.dihednow);
  by_part(v.sweep1, old.sweep1);
  by_part(v.sweep2, old.sweep2);
  by_part(v.sweepnow, old.sweepnow);
  by_part(v.semilen_SEG, old.semilen_SEG);
  by_part(v.semilen_JND, old.semilen_JND);
  by_part(v.e, old.e);
  by_part(v.AR, old.AR);
  by_part(v.al_D_al0, old.al_D_al0);
  by_part(v.cl_D_cl0, old.cl_D_cl0);
  by_part(v.cm_D_cm0, old.cm_D_cm0);
  by_part(v.delta_fac, old.delta_fac);
  by_part(v.spec_wash, old.spec_wash);
  by_part(v.alpha_max, old.alpha_max);
  by_part(v.slat_effect, old.slat_effect);
  by_part(v.element_len, old.element_len);
  by_part(v.body_r, old.body_r);
  by_part(v.varsweep, old.varsweepEQ);
  by_part(v.vardihed, old.vardihedEQ);
  // Written out because by_part accepts only arrays of one element type, while this assignment
  // converts each element. ACF_update reads these flags afterwards to decide which gear steers.
  for (int i = 0; i < OLD_PARTS; i++) v.gear_steers[new_en(i)] = old.gear_steers[i];

  by_part(v.s, old.s);
  by_part(v.mac, old.mac);
  by_part(v.incidence, old.anginc);
  by_part(v.ail1, old.ail1);
  by_part(v.ail2, old.ail2);
  by_part(v.spo1, old.spo1);
  by_part(v.flap, old.flap);
  by_part(v.slat, old.slat);
  by_part(v.sbrk, old.sbrk);
  by_part(v.yawb, old.yawb);
  by_part(v.elev, old.elev);
  by_part(v.rudd, old.rudd);
  by_part(v.inc_ail1, old.inc_ail);
  by_part(v.inc_vect, old.inc_vec);
  // T is a whole grid of sections and points here, so each step of by_part copies the complete
  // shape of one body.
  by_part(v.body_X, old.body_X);
  by_part(v.body_Y, old.body_Y);
  by_part(v.body_Z, old.body_Z);

  // The older gear, parts 52 to 56, lands on 67 to 71, inside the range ACF_update walks. The
  // sixth gear, 72, has no older source: its part_eq stays 0 and ACF_update skips it.
  by_part(v.gear_type, old.gear_type);
  by_part(v.gear_latE, old.gear_latE);
  by_part(v.gear_lonE, old.gear_lonE);
  by_part(v.gear_axiE, old.gear_axiE);
  by_part(v.gear_latR, old.gear_latR);
  by_part(v.gear_lonR, old.gear_lonR);
  by_part(v.gear_axiR, old.gear_axiR);
  by_part(v.gear_latN, old.gear_latN);
  by_part(v.gear_lonN, old.gear_lonN);
  by_part(v.gear_axiN, old.gear_axiN);
  by_part(v.gear_leglen, old.gear_leglen);
  by_part(v.gearcon, old.gearcon);
  by_part(v.geardmp, old.geardmp);
  by_part(v.gearstatdef, old.gearstatdef);
  by_part(v.gear_deploy, old.gear_deploy);
  by_part(v.gear_xnodef, old.gear_xnodef);
  // Older files kept the undeflected wheel height where today's record keeps
  // the longitudinal position; the gear geometry recomputes all three anyway.
  by_part(v.gear_znodef, old.gear_ynodef);
  by_part(v.tire_radius, old.gear_tirrad);
}

// Field by field, mostly under the same or a similar name. The chord ratios are the exception:
// today's record tapers them from root to tip, so each older value is stored twice and gives a
// constant ratio.
void copy_controls(veh_struct& v)
{
  v.fuse_cd = old.fuse_cd;
  v.ail1_up = old.ail1_up;
  v.ail1_dn = old.ail1_dn;
  v.ail2_up = old.ail2_up;
  v.ail2_dn = old.ail2_dn;
  v.elev_up = old.elev_up;
  v.elev_dn = old.elev_dn;
  v.rudd_lr = old.rudd_lr;
  v.spo1_up = old.spo1_up;
  v.yawb_ud = old.yawb_ud;
  v.sbrk_up = old.sbrk_up;
  v.hstb_trim_up = old.hstb_trim_up;
  v.hstb_trim_dn = old.hstb_trim_dn;
  v.flap_type = old.flap_type;
  v.con_smooth = old.con_smooth;
  v.flap_cl = old.flap_cl;
  v.flap_cd = old.flap_cd;
  v.flap_cm = old.flap_cm;
  v.flap_detents = old.flap_detents;
  v.flap_deftime = old.flap_deftime;
  v.slat_inc = old.slat_inc;
  v.blown_flap_add_speed = old.blown_flap_add_speed;
  v.blown_flap_throt_red = old.blown_flap_throt_red;
  v.blown_flap_min_engag = old.blown_flap_min_engag;
  v.blow_all_controls = old.blow_all_controls;
  v.flap_arm = old.flap_arm;
  v.flap_roll = old.flap_roll;
  v.flap_ptch = old.flap_ptch;
  v.stab_delinc_to_Vne = old.stab_delinc_to_Vne;
  // One older chord ratio serves both root and tip.
  v.ail1_cratR = v.ail1_cratT = old.ail1_crat;
  v.ail2_cratR = v.ail2_cratT = old.ail2_crat;
  v.elev_cratR = v.elev_cratT = old.elev_crat;
  v.rudd_cratR = v.rudd_cratT = old.rudd_crat;
  v.spo1_cratR = v.spo1_cratT = old.splr_crat;
  v.yawb_cratR = v.yawb_cratT = old.yawb_crat;
  v.sbrk_cratR = v.sbrk_cratT = old.sbrk_crat;
  v.flap_cratR = v.flap_cratT = old.flap_crat;
  // The length is that of the older array, so the copy never reads past it.
  std::memcpy(v.flap_dn, old.flap_dn, sizeof old.flap_dn);
  v.ail1_pitch = old.ail1pitch;
  v.ail1_flaps = old.ail1flaps;
  v.ail2_pitch = old.ail2pitch;
  v.ail2_flaps = old.ail2flaps;
  v.ail2_vmax = old.ail2vmax;
  v.stab_roll = old.stabroll;
  v.stab_hdng = old.stabhdng;
  v.elev_with_flap_rat = old.elevflaps;
}

// Must run before derive_settings: settle_tanks needs the limited tank count and cgZ from here,
// and set_fixed_values needs the_eqlbm. The rolling and braking coefficients arrive as
// repair_old_record left them.
void copy_gear_and_mass(veh_struct& v)
{
  v.gear_retract = old.gear_retract;
  v.is_skid_gear = old.is_skid_gear;
  v.nw_steerdeg1 = old.nw_steerdeg1;
  v.nw_steerdeg2 = old.nw_steerdeg2;
  v.nw_cutoff_omega = old.nw_cutoff_speed;
  v.nw_side_k = old.nosewheel_k;
  v.water_rud_longarm = old.water_rud_longarm;
  v.water_rud_area = old.water_rud_area;
  v.water_rud_maxdef = old.water_rud_maxdef;
  v.h_eqlbm = old.h_eqlbm;
  v.the_eqlbm = old.the_eqlbm;
  v.gear_door_size = old.gear_door_size;
  v.roll_co = old.roll_co;
  v.brake_co = old.brake_co;
  v.tow_hook_Y = old.tow_hook_Y;
  v.tow_hook_Z = old.tow_hook_Z;
  v.win_hook_Y = old.win_hook_Y;
  v.win_hook_Z = old.win_hook_Z;
  assign(v.gear_door_typ, old.gear_door_typ);
  assign(v.gear_door_loc, old.gear_door_loc);
  assign(v.gear_door_geo, old.gear_door_geo);
  assign(v.gear_door_axi_rot, old.gear_door_axi_rot);
  assign(v.gear_door_ext_ang, old.gear_door_ext_ang);
  assign(v.gear_door_ret_ang, old.gear_door_ret_ang);
  assign(v.gear_door_ang_now, old.gear_door_ang_now);
  // The older cycle times are counted by gear, today's by part. The gear number is therefore first
  // turned into an older part index and then renumbered: the first gear, older part 52, ends at
  // 67.
  for (int g = 0; g < OLD_GEARS; g++) v.gear_cyctim[new_en(OLD_FIRST_GEAR + g)] = old.gear_cyc_time[g];

  v.cgY = old.cgY;
  v.cgZ = old.cgZ;
  v.cgZ_fwd = old.cgZ_fwd;
  v.cgZ_aft = old.cgZ_aft;
  v.Jxx_unitmass = old.Jxx_unitmass;
  v.Jyy_unitmass = old.Jyy_unitmass;
  v.Jzz_unitmass = old.Jzz_unitmass;
  v.m_empty = old.m_empty;
  v.m_displaced = old.m_displaced;
  v.m_max = old.m_max;
  v.m_fuel_tot = old.m_fuel_tot;
  v.m_jettison = old.m_jettison;
  v.m_displaced_y = old.m_displaced_y;
  v.mass_shift = old.mass_shift;
  v.mass_shift_dx = old.mass_shift_dx;
  v.mass_shift_dz = old.mass_shift_dz;
  // The count bounds the tank-share loop of the derived settings.
  v.num_tanks = intlim(old.num_tanks, 0, ACF_TANKS);
  v.jett_is_slung = old.jett_is_slung;
  v.jato_theta = old.jato_theta;
  v.jato_thrust = old.jato_thrust;
  v.jato_dur = old.jato_dur;
  v.jato_sfc = old.jato_sfc;
  v.jato_Y = old.jato_Y;
  v.jato_Z = old.jato_Z;
  v.brake_area = old.brake_area;
  v.brake_Y = old.brake_Y;
  v.brake_Z = old.brake_Z;
  v.chute_area = old.chute_area;
  v.chute_Y = old.chute_Y;
  v.chute_Z = old.chute_Z;
}

void copy_vectoring_and_systems(veh_struct& v)
{
  v.tvec_ptch = old.tvec_ptch;
  v.tvec_roll = old.tvec_roll;
  v.tvec_hdng = old.tvec_hdng;
  v.vect_EQ = old.vect_EQ;
  v.hide_prop_at_90_vect = old.hide_prop_at_90_vect;
  v.delta3 = old.delta3;
  v.auto_rpm_with_tvec = old.auto_rpm_with_tvec;
  v.tail_with_coll = old.tail_with_coll;
  v.diff_coll_with_roll = old.diff_coll_with_roll;
  v.diff_coll_with_hdng = old.diff_coll_with_hdng;
  v.diff_coll_with_ptch = old.diff_coll_with_ptch;
  v.diff_cycl_with_hdng_lon = old.diff_cycl_with_hdng_lon;
  v.diff_cycl_with_hdng_lat = old.diff_cycl_with_hdng_lat;
  v.rotor_trim_max_fwd = old.rotor_trim_max_fwd;
  v.rotor_trim_max_aft = old.rotor_trim_max_aft;
  v.wing_tilt_ptch = old.wing_tilt_ptch;
  v.wing_tilt_roll = old.wing_tilt_roll;
  v.diff_thro_hdng = old.diff_thro_with_hdng;
  // The older record measured the vectoring pivot the other way round.
  v.vectarmY = -old.vectarmY;
  // Both arms change sign together; negating just one would mirror the pivot instead of reversing
  // the direction it is measured in.
  v.vectarmZ = -old.vectarmZ;
  v.cyclic_def_elev = old.cyclic_elev;
  v.cyclic_def_ailn = old.cyclic_ailn;
  set_xyz(v.puff_LMN, old.puffL, old.puffM, old.puffN);
  set_xyz(v.puff_xyz, old.puffX, old.puffY, old.puffZ);
  // Older files said which axes phase out; today's record says which phase in.
  const int in_at_90 = old.phase_tvect_out_at_90 == 0 ? 1 : 0;
  const int in_at_00 = old.phase_tvect_out_at_00 == 0 ? 1 : 0;
  // The older record has one flag for the three axes, so pitch, roll and heading get the same
  // answer. With phase_tvect_out_at_90 at 1 all three become 0; at 0 all three become 1.
  v.phase_ptch_tvect_in_at_90 = v.phase_roll_tvect_in_at_90 = v.phase_hdng_tvect_in_at_90 = in_at_90;
  v.phase_ptch_tvect_in_at_00 = v.phase_roll_tvect_in_at_00 = v.phase_hdng_tvect_in_at_00 = in_at_00;

  v.AShiV_old_all = old.AShiV;
  v.ASloV_old_all = old.ASloV;
  v.ASlo_max_thedot = old.ASlo_max_thedot;
  v.ASlo_thedot_k = old.ASlo_thedot_k;
  v.ASlo_max_psidot = old.ASlo_max_psidot;
  v.ASlo_psidot_k = old.ASlo_psidot_k;
  v.ASlo_max_phidot = old.ASlo_max_phidot;
  v.ASlo_phidot_k = old.ASlo_phidot_k;
  v.AShi_max_alpha = old.AShi_max_alpha;
  v.AShi_alpha_k = old.AShi_alpha_k;
  v.AShi_alphadot_k = old.AShi_alphadot_k;
  v.AShi_max_beta = old.AShi_max_beta;
  v.AShi_beta_k = old.AShi_beta_k;
  v.AShi_betadot_k = old.AShi_betadot_k;
  v.AShi_max_phidot = old.AShi_max_phidot;
  v.AShi_phidot_k = old.AShi_phidot_k;
  v.AShi_max_G = old.AShi_max_G;
  v.AShi_G_k = old.AShi_G_k;
  v.AShi_Gdot_k = old.AShi_Gdot_k;

  v.arresting_EQ = old.arresting_EQ;
  v.anti_ice_EQ = old.anti_ice_EQ;
  v.warn1_EQ = old.warn1_EQ;
  v.warn2_EQ = old.warn2_EQ;
  v.warn_gear_EQ = old.warn_gear_EQ;
  v.sbrk_on_td_EQ = old.sbrk_on_td_EQ;
  v.fbrk_on_td_EQ = old.fbrk_on_td_EQ;
  v.revt_on_td_EQ = old.revt_on_td_EQ;
  v.sweep_with_flaps_EQ = old.sweep_with_flaps_EQ;
  v.slat_with_stall_EQ = old.slat_with_stall_EQ;
  v.flaps_with_gear_EQ = old.flaps_with_gear_EQ;
  v.flaps_with_vec_EQ = old.flaps_with_vec_EQ;
  v.auto_trim_EQ = old.auto_trim_EQ;
  v.has_DC_fd = old.has_DC_fd;
  assign(v.x_wpn_att, old.x_wpn_att);
  assign(v.y_wpn_att, old.y_wpn_att);
  assign(v.z_wpn_att, old.z_wpn_att);
}

// Searches only the 200 slots an older panel can fill. The rest are not yet marked empty while the
// conversion runs.
int panel_has(const veh_struct& v, int type)
{
  for (int s = 0; s < OLD_INS_SLOTS; s++) {
    if (v.ins_type[s] == type) return 1;
  }
  return 0;
}

// A rotor needs a collective lever; older panels put the linear throttle
// handle where today's collective handle belongs.
void give_rotor_a_collective(int p, veh_struct& v)
{
  // Needs num_thrustpoints, so derive_settings sets that first. The type alone does not decide:
  // en_is_prop must also confirm the thrust point.
  int needs = 0;
  for (int t = 0; t < v.num_thrustpoints; t++) {
    if (v.prop_type[t] == PROP_GYRO_ROTOR && en_is_prop(p, t)) needs = 1;
  }
  if (!needs || panel_has(v, INS_COLLECTIVE)) return;
  // Searches from the last slot down and changes only the first handle it meets. With linear
  // throttles in slots 12 and 40, slot 40 becomes the collective and slot 12 stays a throttle. A
  // panel without such a handle is left as it is.
  for (int s = OLD_INS_SLOTS - 1; s >= 0; s--) {
    if (v.ins_type[s] == INS_THROTTLE_LINEAR) {
      v.ins_type[s] = INS_COLLECTIVE;
      return;
    }
  }
}

void settle_tanks(veh_struct& v)
{
  // The older record keeps the first two tanks in one array and the third in a field of its own;
  // today's has one array per axis.
  for (int t = 0; t < 2; t++) {
    v.tank_X[t] = old.tank_xyz12[t][0];
    v.tank_Y[t] = old.tank_xyz12[t][1];
    v.tank_Z[t] = old.tank_xyz12[t][2];
  }
  v.tank_X[2] = old.tank_xyz3[0];
  v.tank_Y[2] = old.tank_xyz3[1];
  v.tank_Z[2] = old.tank_xyz3[2];
  assign(v.tank_rat, old.tank_rat);
  // An aircraft without tanks gets a single one that holds the whole share, placed lengthwise at
  // the centre of gravity so that its fuel does not shift the balance fore and aft. Returning here
  // also keeps the division below away from a count of 0.
  if (v.num_tanks == 0) {
    v.num_tanks = 1;
    v.tank_rat[0] = 1.0f;
    v.tank_Z[0] = v.cgZ;
    return;
  }
  float sum = 0.0f;
  for (int t = 0; t < v.num_tanks; t++) sum += v.tank_rat[t];
  // Shares that miss 1 by more than rounding are replaced by equal ones, not scaled. Two tanks
  // with 0.7 and 0.2 add up to 0.9 and become 0.5 each; 0.5 and 0.498 are kept.
  if (!fltrange(sum, 0.995f, 1.005f)) {
    for (int t = 0; t < v.num_tanks; t++) v.tank_rat[t] = 1.0f / v.num_tanks;
  }
}

// Older files gave one gear ratio for all engines; on rotorcraft the rotors
// named below are geared by tail_or_main_omegarat besides. A ratio of 0 would
// make their gearing infinite (NaN with a zero gear ratio), so it leaves them
// on the shared ratio.
void settle_gear_ratios(veh_struct& v)
{
  // With a shared ratio of 2 and an omegarat of 5, a kind-5 propeller on a kind-1 rotorcraft gets
  // 2 / 5 = 0.4, while its other propeller types keep 2. The tests use the older type codes, so
  // this must run before derive_settings rewrites prop_type for fans and jets.
  const float omegarat = old.tail_or_main_omegarat;
  for (int e = 0; e < ACF_ENGINES; e++) {
    v.prop_gear_rat[e] = old.gear_rat;
    if (omegarat == 0.0f) continue;
    const int t = v.prop_type[e];
    if ((old.ac_type == 1 && t == PROP_KIND_5) ||
        (old.ac_type == 2 && (t == PROP_GYRO_ROTOR || t == PROP_HELI_ROTOR)))
      v.prop_gear_rat[e] /= omegarat;
  }
}

// Settings the older layout did not have, derived from what was copied; the
// order matters (the fans reduce num_engines only after the linking test).
void derive_settings(int p, veh_struct& v)
{
  // A helicopter with one engine gets two thrust points, one for each rotor, and is therefore
  // linked below. An aeroplane has as many thrust points as engines, lift fans still included.
  v.num_thrustpoints = is_rotorcraft(old.ac_type) ? 2 : v.num_engines;

  v.props_linked =
      old.vect_EQ != 0 || is_rotorcraft(old.ac_type) || v.num_engines != v.num_thrustpoints ? 1 : 0;
  if (panel_has(v, INS_PREROTATE)) v.props_linked = 1;
  // Linked propellers each get a clutch, over the full array and not just the thrust points in
  // use.
  if (v.props_linked) {
    for (int e = 0; e < ACF_ENGINES; e++) v.prop_clutch_EQ[e] = 1;
  }

  // These flags are not copied from the older record, so they are 0 until set here. The conditions
  // do not depend on k: a stabilizer takes part with all its elements or with none.
  for (int k = 0; k < ACF_ELEMS; k++) {
    if (old.hstb_trim_up > 0.0f || old.hstb_trim_dn > 0.0f) v.inc_trim[HSTB_L][k] = v.inc_trim[HSTB_R][k] = 1;
    if (old.hstab_type == 1) v.inc_elev[HSTB_L][k] = v.inc_elev[HSTB_R][k] = 1;
    if (old.vstab_type == 1) v.inc_rudd[VSTB_1][k] = v.inc_rudd[VSTB_2][k] = 1;
  }

  give_rotor_a_collective(p, v);

  // The older record has no tyre width, so it is taken as 35 percent of the radius: a radius of
  // 0.5 gives 0.175.
  for (int i = 0; i < OLD_PARTS; i++) v.tire_swidth[new_en(i)] = old.gear_tirrad[i] * 0.35f;

  settle_tanks(v);
  assign(v.jett_xyz, old.jett_xyz);
  settle_gear_ratios(v);

  // Engine 0's reverser stands for all.
  v.rev_thrust_EQ = old.revthrust_eq[0];
  v.reversed_pitch = old.reversed_pitch[0];

  // Engines of type 8 drive lift fans: no engine of their own any more.
  int fans = 0;
  // Walks the thrust points, since a fan keeps its thrust point and only leaves the engine count.
  // An aeroplane with three engines, one of them type 8, ends with two engines and three thrust
  // points; had the count dropped before the linking test, the two numbers would differ and its
  // propellers would be linked.
  for (int t = 0; t < v.num_thrustpoints; t++) {
    if (v.engn_type[t] == ENGN_LIFT_FAN) {
      v.prop_type[t] = PROP_LIFT_FAN;
      fans++;
    }
  }
  v.num_engines -= fans;

  for (int t = 0; t < v.num_thrustpoints; t++) {
    // Runs after the fan loop, whose type 6 lies within the limits and survives. Types of thrust
    // points that are not jets are held to 0 to 7, so a stray 8 in the file cannot pass for a jet.
    v.prop_type[t] = have_this_part(p, t, PART_KIND_JET) ? PROP_JET : intlim(v.prop_type[t], 0, PROP_JET - 1);
  }
}

// Starting values that do not come from the file. The landing light angle is the exception: it
// follows the resting pitch copied before, so a the_eqlbm of 3 gives -7.
void set_fixed_values(veh_struct& v)
{
  v.jett_is_water = 1;
  v.starter_rat = 1.0f;
  v.battery_rat = 1.0f;
  v.idle_rat[0] = 1.0f;
  v.idle_rat[1] = 1.0f;
  v.vect_rate = 15.0f;
  v.stall_warn_aoa = 10.0f;
  v.lan_lite_power = 1.0f;
  v.lan_lite_width = 20.0f;
  v.lan_lite_the_ref = -v.the_eqlbm - 4.0f;
}

}  // namespace

// Apply it once per index: a result fed in again moves on, as 20 gives 28 and 28 gives 36. Indices
// 0 to 19 and also 45 and 46 match no range and keep their number.
int new_en(int o_en)
{
  if (o_en >= 20 && o_en <= 36) return o_en + 8;   // pylons, then the fuselage at 44
  if (o_en >= 37 && o_en <= 44) return o_en + 16;  // nacelles
  if (o_en >= 47 && o_en <= 51) return o_en + 14;  // small bodies
  if (o_en >= 52 && o_en <= 56) return o_en + 15;  // landing gear
  return o_en;
}

// `old` must already be in the machine's byte order, which convert_old_record sees to. The slot is
// cleared first because the steps below set only what they name, and the repair precedes the
// copies that read its results. derive_settings works on fields already copied into the slot, so
// it cannot move ahead of them. The repairs stay in `old` after the call. ACF_update has to
// follow, since it reads the converted gear and cgZ.
void ACF_old_to_new(int p)
{
  veh_struct& v = veh[p];
  zero_record(v);
  repair_old_record(p);
  copy_texts(v);
  copy_identity_and_lights(v);
  copy_panel(v);
  copy_engines(v);
  copy_parts(v);
  copy_controls(v);
  copy_gear_and_mass(v);
  copy_vectoring_and_systems(v);
  derive_settings(p, v);
  set_fixed_values(v);
}
