// The aircraft record of the older file versions 600 and 626, and the working
// copy of a version-700 instrument block. Both are file layouts: the body of an
// older file is this record stored raw, so every field keeps its offset
// (hl_types_old_layout.cpp pins them). Nothing ever writes these versions.
//
// Lifetime: the one global `old` holds the last older record read, after its
// byte-order repair and the conversion's fix-ups, until the next older file
// replaces it; it is cleared before every read.
//
// Part index i of every OLD_PARTS array: 0-7 engines and propellers, 8-19 the
// wings and stabilisers (numbered as today), 20-35 pylons, 36-51 bodies, 52-56
// the five landing gear; new_en() gives today's index. Units are the file's:
// feet, pounds, knots, degrees.
#pragma once
#include <cstddef>
#include <type_traits>

#include "hl_types_veh.h"

constexpr int OLD_PARTS = 57;
constexpr int OLD_INS_SLOTS = 200;     // panel slots of the older layouts (version 700 too)
constexpr int OLD_GEARS = 5;           // the gear parts 52-56
constexpr int OLD_FIRST_GEAR = 52;
constexpr int OLD_FLAP_DETENTS = 7;
constexpr int OLD_BODY_600_BYTES = 433688;  // a version-600 body: tailnum up to old_struct_last_data
constexpr int OLD_BODY_626_BYTES = 454980;  // a version-626 body: the whole record

struct OLD_planestruct {
  // Texts, identity, limits and head-up display.
  char tailnum[ACF_TAILNUM_DIM];  // tail-number text
  char author[ACF_STR_DIM];  // author text
  char descrip[ACF_STR_DIM];  // description text
  float size_x;  // not carried over
  float size_z;  // not carried over
  // byte-order flag: nonzero means the body's 4-byte values are big-endian; read before any swap
  int is_APL;
  int ac_type;  // aircraft kind code; kinds 1 and 2 take the rotor rules of the conversion
  int HUD_type;  // head-up display kind; 2 is the hoop display
  int asi_kts;  // airspeed indicator reads knots (flag)
  int cockpit_type;  // cockpit type code, 0 to 7 when valid
  int has_SC_fd;  // not carried over
  int has_stallwarn;  // not carried over
  int has_litemap_tex;  // not carried over
  float peX;  // pilot's eye point x
  float peY;  // pilot's eye point y
  float peZ;  // pilot's eye point z
  float Vso_kts;  // speed, knots
  float Vs_kts;  // speed, knots
  float Vfe_kts;  // speed, knots
  float Vno_kts;  // speed, knots
  float Vne_kts;  // speed, knots
  float Mmo;  // maximum Mach number
  float Gneg;  // negative load-factor limit
  float Gpos;  // positive load-factor limit
  float est_Vs_msc;  // not carried over
  float yawstring_x;  // yaw-string position x
  float yawstring_y;  // yaw-string position y
  float HUD_ctr_x;  // head-up display centre x
  float HUD_ctr_y;  // head-up display centre y
  float HUD_del_x;  // head-up display extent x
  float HUD_del_y;  // head-up display extent y

  // Lights: each light is a flag followed by its position x, y, z.
  int has_lanlite1;  // first landing light (flag)
  float lanlite1X;
  float lanlite1Y;
  float lanlite1Z;
  float lan_lite_the_ref;  // landing-light reference angle; replaced by the conversion
  int has_lanlite2;  // second landing light (flag)
  float lanlite2X;
  float lanlite2Y;
  float lanlite2Z;
  int has_lanlite3;  // third landing light (flag), the taxi light of the current record
  float lanlite3X;
  float lanlite3Y;
  float lanlite3Z;
  int has_fuserb1;  // light (flag)
  float fuserb1X;
  float fuserb1Y;
  float fuserb1Z;
  int has_fuserb2;  // light (flag)
  float fuserb2X;
  float fuserb2Y;
  float fuserb2Z;
  int has_taillite;  // tail light (flag)
  float tailliteX;
  float tailliteY;
  float tailliteZ;
  int has_navlites;  // navigation lights (flag)

  // Instrument panel, 200 slots.
  int ins_type[OLD_INS_SLOTS];  // instrument type code per slot, -1 for an empty slot
  float ins_size[OLD_INS_SLOTS];  // instrument size per slot
  float ins_x[OLD_INS_SLOTS];  // instrument position x per slot
  float ins_y[OLD_INS_SLOTS];  // instrument position y per slot
  float ins_delx[OLD_INS_SLOTS];  // not carried over
  float ins_dely[OLD_INS_SLOTS];  // not carried over

  // Engines, propellers and rotors: scalars for the whole aircraft, then the per-engine arrays of 8 slots.
  int ff_hydraulic;
  int ff_stickshaker;
  int num_engines;  // number of engines
  int auto_featherEQ;  // auto-feather equipped (flag)
  float throt_max_FWD;
  float throt_max_REV;
  float RSC_idlespeed_ENGN;
  float RSC_redline_ENGN;
  float RSC_mingreen_ENGN;
  float RSC_maxgreen_ENGN;
  float pmax;
  float tmax;
  float burnerinc;
  float critalt;
  float mpmax;
  float gear_rat;  // propeller gear ratio, one for all engines
  float face_jet;
  float face_rocket;
  float spooltime_jet;
  float max_mach_eff;
  float fmax_sl;
  float fmax_opt;
  float fmax_vac;
  float h_opt;
  float tip_mach_des_50;
  float tip_mach_des_100;
  float rotor_mi_rat;
  float tip_weight;
  float tail_or_main_omegarat;  // rotor speed ratio used by the rotor rules of the conversion
  int engn_type[ACF_ENGINES];
  int revthrust_eq[ACF_ENGINES];  // only slot 0 is carried over
  int prop_type[ACF_ENGINES];
  float prop_dir[ACF_ENGINES];
  float num_blades[ACF_ENGINES];
  float SFC[ACF_ENGINES];
  float min_pitch[ACF_ENGINES];
  float max_pitch[ACF_ENGINES];
  float reversed_pitch[ACF_ENGINES];  // only slot 0 is carried over
  float sidecant[ACF_ENGINES];
  float vertcant[ACF_ENGINES];
  float prop_mass[ACF_ENGINES];  // not carried over
  float miprop_rpm[ACF_ENGINES];  // not carried over
  float discarea[ACF_ENGINES];  // not carried over
  float ringarea[ACF_ENGINES][ACF_RINGS];  // 10 rings per engine
  float bladesweep[ACF_ENGINES][ACF_RINGS];  // 10 rings per engine
  float des_rpm_prp[ACF_ENGINES];
  float des_kts_prp[ACF_ENGINES];
  float des_kts_acf[ACF_ENGINES];

  // Parts: per-part arrays of 57 parts, then per-element arrays of 57 parts by 10 elements.
  int part_eq[OLD_PARTS];  // part present (flag)
  char Rafl0[OLD_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name, 40 characters per part
  char Rafl1[OLD_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name
  char Tafl0[OLD_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name
  char Tafl1[OLD_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name
  int els[OLD_PARTS];  // number of elements of the part
  float Xarm[OLD_PARTS];
  float Yarm[OLD_PARTS];
  float Zarm[OLD_PARTS];
  float X_body_aero[OLD_PARTS];
  float Y_body_aero[OLD_PARTS];
  float Z_body_aero[OLD_PARTS];
  float Croot[OLD_PARTS];
  float Ctip[OLD_PARTS];
  float dihed1[OLD_PARTS];
  float sweep1[OLD_PARTS];
  float sweep2[OLD_PARTS];
  float sweepnow[OLD_PARTS];
  int varsweepEQ[OLD_PARTS];
  float semilen_SEG[OLD_PARTS];
  float semilen_JND[OLD_PARTS];
  float e[OLD_PARTS];
  float AR[OLD_PARTS];
  float al_D_al0[OLD_PARTS];
  float cl_D_cl0[OLD_PARTS];
  float cm_D_cm0[OLD_PARTS];
  float delta_fac[OLD_PARTS];
  float spec_wash[OLD_PARTS];
  float alpha_max[OLD_PARTS];
  float slat_effect[OLD_PARTS];
  float s[OLD_PARTS][ACF_ELEMS];
  float mac[OLD_PARTS][ACF_ELEMS];
  float anginc[OLD_PARTS][ACF_ELEMS];
  int ail1[OLD_PARTS][ACF_ELEMS];
  int ail2[OLD_PARTS][ACF_ELEMS];
  int spo1[OLD_PARTS][ACF_ELEMS];
  int flap[OLD_PARTS][ACF_ELEMS];
  int flapEQ;  // not carried over
  int slat[OLD_PARTS][ACF_ELEMS];
  int slatEQ;  // not carried over
  int sbrk[OLD_PARTS][ACF_ELEMS];
  int sbrkEQ;  // not carried over
  int yawb[OLD_PARTS][ACF_ELEMS];
  int elev[OLD_PARTS][ACF_ELEMS];
  int rudd[OLD_PARTS][ACF_ELEMS];
  int in_downwash[OLD_PARTS][OLD_PARTS][ACF_ELEMS];  // not carried over

  // Bodies.
  float body_r[OLD_PARTS];  // body radius per part
  float body_X[OLD_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS];  // body shape points x: 57 parts by 20 by 18
  float body_Y[OLD_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS];  // body shape points y
  float body_Z[OLD_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS];  // body shape points z

  // Landing gear, per part.
  int gear_type[OLD_PARTS];
  float gear_latE[OLD_PARTS];
  float gear_lonE[OLD_PARTS];
  float gear_axiE[OLD_PARTS];
  float gear_latR[OLD_PARTS];
  float gear_lonR[OLD_PARTS];
  float gear_axiR[OLD_PARTS];
  float gear_latN[OLD_PARTS];
  float gear_lonN[OLD_PARTS];
  float gear_axiN[OLD_PARTS];
  float gear_leglen[OLD_PARTS];
  float gear_tirrad[OLD_PARTS];
  float gearcon[OLD_PARTS];
  float geardmp[OLD_PARTS];
  float gearstatdef[OLD_PARTS];
  float gear_def[OLD_PARTS];  // not carried over
  float gear_deploy[OLD_PARTS];
  float gear_xnodef[OLD_PARTS];
  float gear_ynodef[OLD_PARTS];
  float gear_znodef[OLD_PARTS];  // not carried over

  // Control surfaces, flaps, gear and water rudder: scalars for the whole aircraft.
  float fuse_cd;
  float ail1_crat;
  float ail1_up;
  float ail1_dn;
  float RSC_idlespeed_PROP;
  float RSC_redline_PROP;
  float ail2_crat;
  float ail2_up;
  float ail2_dn;
  float RSC_mingreen_PROP;
  float RSC_maxgreen_PROP;
  float elev_crat;
  float elev_up;
  float elev_dn;
  float trq_max_eng;
  float trq_max_prp;  // not carried over
  float rudd_crat;
  float rudd_lr;
  float d07;  // not carried over
  float d08;  // not carried over
  float splr_crat;
  float spo1_up;
  float d09;  // not carried over
  float d10;  // not carried over
  float yawb_crat;
  float yawb_ud;
  float d11;  // not carried over
  float d12;  // not carried over
  float sbrk_crat;
  float sbrk_up;
  float flap_crat;
  float flap_dn[OLD_FLAP_DETENTS];  // flap deflection per detent, 7 detents
  float d13;  // not carried over
  float d14;  // not carried over
  float hstb_trim_up;
  float hstb_trim_dn;
  float d15;  // not carried over
  // horizontal-stabiliser kind; kind 1 gives every element of parts 16 and 17 elevator incidence
  int hstab_type;
  int vstab_type;  // vertical-stabiliser kind; kind 1 gives every element of parts 18 and 19 rudder incidence
  int flap_type;
  int con_smooth;
  float flap_cl;
  float flap_cd;
  float flap_cm;
  int flap_detents;
  float flap_deftime;
  float slat_inc;
  float blown_flap_add_speed;
  float blown_flap_throt_red;
  float blown_flap_min_engag;
  int gear_retract;
  int is_taildragger;  // not carried over
  int is_skid_gear;
  float OLD_OVERALL_RETRACT_TIME;  // one gear retraction time for all gear; not carried over
  float nw_steerdeg1;
  float nw_steerdeg2;
  float nw_cutoff_speed;
  float water_rud_longarm;
  float water_rud_area;
  float water_rud_maxdef;
  float h_eqlbm;
  float the_eqlbm;

  // Gear doors, 10 doors.
  int gear_door_typ[ACF_GEAR_DOORS];  // door kind
  float gear_door_loc[ACF_GEAR_DOORS][3];  // door position x, y, z
  float gear_door_geo[ACF_GEAR_DOORS][4][3];  // four corner points x, y, z
  float gear_door_axi_rot[ACF_GEAR_DOORS];
  float gear_door_ext_ang[ACF_GEAR_DOORS];
  float gear_door_ret_ang[ACF_GEAR_DOORS];
  float gear_door_ang_now[ACF_GEAR_DOORS];

  // Mass and balance, assisted take-off rockets, brakes and drag chute, control
  // mixing, equipment flags, thrust vectoring, rotor controls and stability
  // augmentation.
  float cgY;
  float cgZ;
  float Jxx_unitmass;
  float Jyy_unitmass;
  float Jzz_unitmass;
  float m_empty;
  float m_displaced;
  float m_max;
  float m_fuel_tot;
  float m_jettison;
  float m_displaced_y;
  float jato_theta;
  float jato_thrust;
  float jato_dur;
  float jato_sfc;
  float jato_Y;
  float jato_Z;
  float brake_area;
  float brake_Y;
  float brake_Z;
  float chute_area;
  float chute_Y;
  float chute_Z;
  float ail1pitch;
  float ail1flaps;
  float ail2pitch;
  float ail2flaps;
  float stabroll;
  float stabhdng;
  float ail2vmax;
  float tvec_ptch;
  float tvec_roll;
  float tvec_hdng;
  float diff_thro_with_hdng;
  int arresting_EQ;
  int anti_ice_EQ;
  int warn1_EQ;
  int warn_gear_EQ;
  int sbrk_on_td_EQ;
  int fbrk_on_td_EQ;
  int sweep_with_flaps_EQ;
  int slat_with_stall_EQ;
  int vect_EQ;
  float vectarmZ;  // the conversion turns the sign
  float cyclic_elev;
  float cyclic_ailn;
  float delta3;
  float puffL;
  float puffM;
  float puffN;
  float tail_with_coll;
  float diff_coll_with_roll;
  float diff_coll_with_hdng;
  float diff_cycl_with_hdng_lon;
  int auto_rpm_with_tvec;
  float rotor_trim_max_fwd;
  float rotor_trim_max_aft;
  float AShiV;
  float ASloV;
  float ASlo_max_thedot;
  float ASlo_thedot_k;
  float AShi_max_alpha;
  float AShi_alpha_k;
  float ASlo_max_psidot;
  float ASlo_psidot_k;
  float AShi_max_beta;
  float AShi_beta_k;
  float ASlo_max_phidot;
  float ASlo_phidot_k;
  float AShi_max_phidot;
  float AShi_phidot_k;

  // Further fields of both versions, the rest of a version-600 body.
  int has_clutch;
  int has_idlespeed;
  float element_len[OLD_PARTS];  // element length per part
  float gear_door_size;
  float stab_delinc_to_Vne;
  float Vmca_kts;
  float Vyse_kts;
  float flap_arm;
  float tank_xyz12[2][3];  // positions x, y, z of fuel tanks 1 and 2
  float cgZ_fwd;
  float cgZ_aft;
  float gear_cyc_time[OLD_GEARS];  // cycle time of each of the five gear
  float refuel_X;
  float refuel_Y;
  float refuel_Z;
  unsigned char gear_steers[OLD_PARTS];  // gear steers (flag), one byte per part
  char chr_overflow2;  // not carried over
  char chr_overflow[2];  // not carried over
  int vardihedEQ[OLD_PARTS];  // variable dihedral (flag) per part
  float dihed2[OLD_PARTS];
  float dihednow[OLD_PARTS];
  float jett_xyz[3];
  float puffX;
  float puffY;
  float puffZ;
  float Vle_kts;  // gear-extended speed limit, knots
  float AShi_alphadot_k;
  float AShi_betadot_k;
  float spooltime_prop;
  float elevflaps;
  float tank_xyz3[3];  // position x, y, z of fuel tank 3
  float tank_rat[ACF_TANKS];  // fuel share of each of the three tanks
  float stall_warn_aoa;  // stall-warning angle of attack; replaced by the conversion
  float mass_shift;
  float mass_shift_dx;
  float mass_shift_dz;
  float feathered_pitch;
  float AShi_max_G;
  float AShi_G_k;
  float AShi_Gdot_k;
  float wing_tilt_ptch;
  float wing_tilt_roll;
  float max_press_diff;
  float diff_coll_with_ptch;
  float flap_roll;
  float flap_ptch;
  float lift_fan_rat;
  float diff_cycl_with_hdng_lat;
  int phase_tvect_out_at_90;  // the conversion inverts it
  float roll_co;
  float brake_co;
  int drive_by_wire;
  int is_glossy;
  int num_tanks;
  int has_refuel;
  int draw_out_geo_frnt_views;
  int draw_out_geo_side_views;
  int jett_is_slung;
  float eng_mass[OLD_PARTS];  // not carried over
  int phase_tvect_out_at_00;  // the conversion inverts it
  int auto_trim_EQ;
  int has_DC_fd;
  int flaps_with_gear_EQ;
  int revt_on_td_EQ;
  int flaps_with_vec_EQ;
  int blow_all_controls;
  int warn2_EQ;
  int num_thrustpoints;  // replaced by the conversion
  int props_linked;  // not carried over; the conversion derives it
  int int_overflow[15];  // not carried over
  int old_struct_last_data;  // last field of a version-600 body; not carried over

  // Version 626 only (a version-600 read leaves them zero): weapons, custom
  // gauges, incidence flags and hooks.
  char wpn_name[ACF_WPN_STATIONS][ACF_STR_DIM];  // weapon file names, 500 characters each
  float x_wpn_att[ACF_WPN_STATIONS];
  float y_wpn_att[ACF_WPN_STATIONS];
  float z_wpn_att[ACF_WPN_STATIONS];
  int cus_rnd_use[ACF_CUS_GAUGES];
  float cus_rnd_lo_val[ACF_CUS_GAUGES];
  float cus_rnd_hi_val[ACF_CUS_GAUGES];
  float cus_rnd_lo_ang[ACF_CUS_GAUGES];
  float cus_rnd_hi_ang[ACF_CUS_GAUGES];
  int has_nav[6];  // not carried over
  int has_radar;  // not carried over
  int has_beta;  // beta propeller equipped (flag)
  int dummy_int[42];  // not carried over
  int cus_rnd_mirror[ACF_CUS_GAUGES];
  int cus_rnd_label[ACF_CUS_GAUGES];
  int cus_dig_use[ACF_CUS_GAUGES];
  float cus_dig_offset[ACF_CUS_GAUGES];
  float cus_dig_scale[ACF_CUS_GAUGES];
  int cus_dig_dig[ACF_CUS_GAUGES];
  int cus_dig_dec[ACF_CUS_GAUGES];
  int inc_ail[OLD_PARTS][ACF_ELEMS];  // incidence-with-aileron flags per element
  int inc_vec[OLD_PARTS][ACF_ELEMS];  // incidence-with-thrust-vector flags per element
  float tow_hook_Y;
  float tow_hook_Z;
  float win_hook_Y;
  float win_hook_Z;
  float nosewheel_k;  // nose-wheel constant
  float vectarmY;  // the conversion turns the sign
  int hide_prop_at_90_vect;  // hide the propeller at 90 degrees of vectoring (flag)
  int xint_overflow[204];  // not carried over
  char xchr_overflow[1000];  // not carried over
};
static_assert(sizeof(OLD_planestruct) == OLD_BODY_626_BYTES);
static_assert(std::is_trivially_copyable_v<OLD_planestruct> && std::is_standard_layout_v<OLD_planestruct>);

// A version-700 instrument block as stored: 200 slots of each array, laid out
// where today's 300-slot block begins.
struct ins_struct_730 {
  int ins_type[OLD_INS_SLOTS];
  float ins_size[OLD_INS_SLOTS];
  float ins_x[OLD_INS_SLOTS];
  float ins_y[OLD_INS_SLOTS];
};
static_assert(sizeof(ins_struct_730) == 3200);

extern OLD_planestruct old;
