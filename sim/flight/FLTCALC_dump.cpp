// The build-up's account of itself in the cycle dump "Zephon.out": who reads
// it is a person tuning an aircraft, so the wording, field widths and
// precisions are fixed. The stream is in fixed-point notation; a precision set
// here stays in force for later numbers written without one.
#include <cstring>
#include <iomanip>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "HL_TYPES.h"

// Formats the state of the flight model as text on the shared stream cyc, reading flt[0], veh[0],
// con, fcc, msc and mnw without changing them. Small helpers write rules, banners and labelled
// numbers, and the reports are put together from them. Nothing here tests mnw.cyc_out, so the
// caller decides whether to dump. Since the reports show whatever the state holds at that moment,
// the point of the call in the build-up decides what the numbers mean.
constexpr int DUMP_LINE = 100;  // characters of a rule or banner before its line end

static const char* a5_bytes()
{
  static char bytes[DUMP_LINE];
  // The initialiser of a local static runs once, on the first call, so the buffer is filled before
  // its address is handed out.
  static const bool filled = [] {
    std::memset(bytes, 0xA5, sizeof bytes);
    return true;
  }();
  (void)filled;
  return bytes;
}

static void cyc_a5(int n)
{
  // n must not exceed DUMP_LINE, the size of the buffer. Zero or less writes nothing, which is
  // what a title too long for its banner leads to. The bytes have no terminating zero, hence write
  // with a count.
  if (n > 0) cyc.write(a5_bytes(), n);
}

void cyc_rule()
{
  cyc_a5(DUMP_LINE);
  cyc << '\n';
}

void cyc_banner_open(const char* title)
{
  // These three bytes are the 3 that cyc_banner_fill subtracts; change both together.
  cyc_a5(3);
  cyc << title;
}

// Completes a line begun by cyc_banner_open. It must get the same title, plus the width of
// whatever was written in between, as it can't see what is already on the line.
void cyc_banner_fill(const char* title, int extra_width)
{
  // A 15-character title followed by a 2-character number leaves 100 - 3 - 15 - 2 = 80 bytes of
  // fill.
  cyc_a5(DUMP_LINE - 3 - static_cast<int>(std::strlen(title)) - extra_width);
  cyc << '\n';
}

void cyc_banner(const char* title)
{
  cyc_banner_open(title);
  cyc_banner_fill(title, 0);
}

void cyc_num(int precision, int width, double value)
{
  // The width holds for this one number, but the precision remains set on the stream. A value
  // longer than the width is written in full and pushes the rest of the line to the right.
  cyc << std::setprecision(precision) << std::setw(width) << value;
}

// Three running totals and the moments under a caption.
static void forcerep(const char* title, const char* from_str, float f_axil, float f_side, float f_nrml)
{
  // The forces come from the caller, but L, M and N are the shared moment totals. The aerodynamic,
  // propulsive and gear reports thus show the same moments if nothing was added between them.
  const flt_struct& f = flt[0];
  cyc_rule();
  cyc_banner(title);
  cyc_rule();
  cyc << from_str << '\n';
  cyc << "   f_axil=";
  cyc_num(2, 10, f_axil);
  cyc << " N, pos aft,      L=";
  cyc_num(2, 10, f.L);
  cyc << " N-m, pos right.\n";
  cyc << "   f_side=";
  cyc_num(2, 10, f_side);
  cyc << " N, pos right,    M=";
  cyc_num(2, 10, f.M);
  cyc << " N-m, pos up.\n";
  cyc << "   f_nrml=";
  cyc_num(2, 10, f_nrml);
  cyc << " N, pos up,       N=";
  cyc_num(2, 10, f.N);
  cyc << " N-m, pos right.\n";
  cyc_rule();
  cyc << '\n';
}

// Comparing two successive reports gives the share of the step in between, which from_str names.
void aero_forcerep(const char* from_str)
{
  const flt_struct& f = flt[0];
  forcerep("RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", from_str, f.faxil_aero_acf,
           f.fside_aero_acf, f.fnrml_aero_acf);
}

void prop_forcerep(const char* from_str)
{
  const flt_struct& f = flt[0];
  forcerep("RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", from_str, f.faxil_prop_acf,
           f.fside_prop_acf, f.fnrml_prop_acf);
}

void gear_forcerep(const char* from_str)
{
  const flt_struct& f = flt[0];
  forcerep("RUNNING GEAR FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", from_str, f.faxil_gear_acf,
           f.fside_gear_acf, f.fnrml_gear_acf);
}

// One labelled number and its unit on a line of its own.
static void line(const char* label, int precision, int width, double value, const char* tail)
{
  // Adds no line end of its own: the tail must bring it, or leave it out to continue the line.
  cyc << label;
  cyc_num(precision, width, value);
  cyc << tail;
}

static void dump_flight_condition()
{
  const flt_struct& f = flt[0];
  line("h       =", 2, 7, f.dob_y, " meters.\n");
  // The tail has no line end, so the density ratio follows on the same line.
  line("rho     =", 4, 7, con.lcl_r_met, " kg/cubic meter, density ratio=");
  cyc_num(4, 7, con.lcl_sig);
  cyc << ".\n";
  // Written at the precision the density left in force.
  cyc << "vx      =" << f.vx << "\n";
  cyc << "vy      =" << f.vy << "\n";
  cyc << "vz      =" << f.vz << "\n";
  line("mach-1  =", 2, 7, con.lcl_a, " m/s\n");
  line("airspeed=", 2, 7, f.AV_msc, " m/s\n");
  line("mach    =", 4, 7, f.Mach, ".\n");
  cyc << "\n";
  line("flight control ptch=", 4, 7, f.FC_ptch, " ratio.\n");
  line("flight control hdng=", 4, 7, f.FC_hdng, " ratio.\n");
  line("flight control roll=", 4, 7, f.FC_roll, " ratio.\n");
  cyc << "\n";
  line("psi=", 2, 7, f.psi, " deg.\n");
  line("the=", 2, 7, f.the, " deg.\n");
  line("phi=", 2, 7, f.phi, " deg.\n");
  cyc << "\n";
  line("alpha=", 2, 7, f.alpha, " deg. (pos nose up)\n");
  line("beta =", 2, 7, f.beta, " deg. (pos nose right)\n");
  cyc << "\n";
  // The rates are held in radians per second and converted for the reader: 0.1 prints as 5.73.
  line("P=", 2, 7, f.Prad * con.radtodeg, " deg/second.\n");
  line("Q=", 2, 7, f.Qrad * con.radtodeg, " deg/second.\n");
  line("R=", 2, 7, f.Rrad * con.radtodeg, " deg/second.\n");
  cyc << "\n";
  line("y-value of terrain under aircraft      =", 2, 7, f.terrain_y_cg, " m.\n");
  line("resting height of aircraft above ground=", 2, 7, veh[0].h_eqlbm, " m.\n");
  cyc << "\n";
}

void dump_header()
{
  const flt_struct& f = flt[0];
  cyc << "\n";
  cyc_rule();
  cyc_rule();
  cyc_banner_open("AT TIME=");
  cyc_num(2, 8, mnw.totl_time);
  // The 8 is the width given to the time above. From 100000.00 on, the time takes nine characters
  // and this banner grows by one.
  cyc_banner_fill("AT TIME=", 8);
  cyc_rule();
  cyc_rule();
  dump_flight_condition();

  const int num_points = veh[0].num_thrustpoints;
  // Stops at the smaller of the aircraft's count and ACF_ENGINES, so the cant arrays are not read
  // past their end.
  for (int k = 0; k < num_points && k < ACF_ENGINES; ++k) {
    cyc << "current vertcant[" << k << "]=";
    cyc_num(2, 7, f.vert_disc_cant_cyclic[k]);
    cyc << " deg.\n";
    cyc << "current sidecant[" << k << "]=";
    cyc_num(2, 7, f.side_disc_cant_cyclic[k]);
    cyc << " deg.\n";
  }
  // These come from fcc and not flt[0], so the prediction has to be done before this header is
  // written.
  line("alpha_use (after prediction)=", 2, 7, fcc.alpha_use, " deg.\n");
  line("beta_use  (after prediction)=", 2, 7, fcc.beta_use, " deg.\n");
  cyc << "\n";
  line("P_use (after prediction)=", 2, 7, fcc.P_use * con.radtodeg, " deg/second.\n");
  line("Q_use (after prediction)=", 2, 7, fcc.Q_use * con.radtodeg, " deg/second.\n");
  line("R_use (after prediction)=", 2, 7, fcc.R_use * con.radtodeg, " deg/second.\n");
  // Pushes the header out to the file now, so it is there even if the run stops during the
  // build-up.
  cyc.flush();
}

void dump_rocket(int en)
{
  const flt_struct& f = flt[0];
  cyc << "\n";
  cyc_rule();
  cyc_banner_open("ROCKET ENGINE #");
  // The index counts from 0 and the banner from 1: en = 0 prints as " 1", two characters, matching
  // the 2 passed to the fill.
  cyc << std::setprecision(0) << std::setw(2) << en + 1;
  cyc_banner_fill("ROCKET ENGINE #", 2);
  cyc_rule();
  line("   Thrust=", 2, 10, f.POINT_thrust[en], " N.\n");
  line("   Exhaust speed (based on thrust and fuel-flow)=", 2, 7, f.POINT_DVinc[en], " m/s.\n");
  // The report shows the propulsive totals as they stand, so this rocket's thrust must already be
  // added for it to appear there.
  prop_forcerep("After rockets:");
}

// A group of three forces under its banner.
static void final_forces(const char* title, const char* third, float f_axial, float f_side, float f_third)
{
  // The label of the third force is a parameter because the gear group calls it vertical where the
  // others say normal.
  cyc << "\n";
  cyc_banner(title);
  line("f_axial   =", 2, 10, f_axial, " N.\n");
  line("f_side    =", 2, 10, f_side, " N.\n");
  line(third, 2, 10, f_third, " N.\n");
  cyc << "\n";
}

static void final_three(const char* title, const char* const labels[3], const float values[3], int width,
                        const char* tail)
{
  cyc << "\n";
  cyc_banner(title);
  // The labels are padded to equal length by the caller, as nothing here aligns them.
  for (int k = 0; k < 3; ++k) line(labels[k], 2, width, values[k], tail);
  cyc << "\n";
}

// Belongs after the accelerations and velocities have been worked out, since it prints them beside
// the forces and masses they follow from.
void dump_grand_totals()
{
  const flt_struct& f = flt[0];
  cyc << "\n";
  cyc_rule();
  cyc_banner("GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP");
  cyc_rule();
  cyc << "\n";
  final_forces("FINAL PROPULSIVE (ENGINE) FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)", "f_normal  =",
               f.faxil_prop_acf, f.fside_prop_acf, f.fnrml_prop_acf);
  final_forces("FINAL GEAR FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)", "f_vertical=", f.faxil_gear_acf,
               f.fside_gear_acf, f.fnrml_gear_acf);
  final_forces("FINAL AERODYNAMIC FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)", "f_normal  =",
               f.faxil_aero_acf, f.fside_aero_acf, f.fnrml_aero_acf);

  cyc << "\n";
  cyc_banner("FINAL MOMENTS BEFORE ASSYMETRIC LOADING EFFECTS");
  line("L         =", 2, 10, f.L, " N-m, pos right.\n");
  line("M         =", 2, 10, f.M, " N-m, pos up.\n");
  line("N         =", 2, 10, f.N, " N-m, pos right.\n");
  cyc << "\n";

  cyc << "\n";
  cyc_banner("MASSES TO GET FROM FORCES TO ACCELERATIONS");
  line("mass      =", 2, 10, f.m_total,
       " kg (ice accretion will change mass and MI if present! Ice accretion mass ratio is ");
  // Carries no precision of its own and takes the two decimals of the mass before it: 0.0512 shows
  // as 0.05.
  cyc << f.frame_ice << " now)\n";
  const char* inertia_tail = " kg-m-m... M/mi=accel in RADIANS per sec.\n";
  line("roll  MI  =", 2, 10, f.Jzz_total, inertia_tail);
  line("pitch MI  =", 2, 10, f.Jxx_total, inertia_tail);
  line("yaw   MI  =", 2, 10, f.Jyy_total, inertia_tail);
  cyc << "\n";

  static const char* const accel_labels[3] = {"a_x=", "a_y=", "a_z="};
  const float accels[3] = {f.ax, f.ay, f.az};
  final_three("FINAL TOTAL LINEAR ACCELS, ALONG GLOBAL AXIS (pos north/east/up)", accel_labels, accels, 7,
              " m/ss.\n");
  static const char* const rate_labels[3] = {"Pdot (roll) =", "Qdot (pitch)=", "Rdot (yaw)  ="};
  const float rates[3] = {f.Pdot, f.Qdot, f.Rdot};
  final_three("FINAL TOTAL ANGULAR ACCELS, ABOUT AIRCRAFT AXIS (pos right/up/right)", rate_labels, rates, 7,
              " deg/ss.\n");

  cyc << "\n";
  cyc_banner("FINAL TOTAL LINEAR VELOCITIES, ALONG GLOBAL AXIS (pos north/east/up)");
  line("v_x=", 2, 7, f.vx, " m/s.\n");
  line("v_y=", 2, 7, f.vy, " m/s.\n");
  line("v_z=", 2, 7, f.vz, " m/s.\n\n");
  cyc.flush();
}

void dump_stability_report()
{
  const flt_struct& f = flt[0];
  // The two tests are independent: with both set, their lines are interleaved below and share one
  // Sref and one Q.
  const bool pitch = msc.stab_ptch_test != 0;
  const bool yaw = msc.stab_hdng_test != 0;
  cyc << "\n";
  cyc_rule();
  const char* kias_tail = " m from ref, pos aft) to find the stability derivative!\n";
  if (pitch) {
    line("OK I have offset the  pitch  by exactly 1 degree  up  (at ", 2, 7, f.AV_sig_kts, " KIAS, CG=");
    // Continues the sentence begun by the line above, whose tail ends in "CG=".
    line("", 2, 7, f.cgz_ref_to_default, kias_tail);
  }
  if (yaw) {
    line("OK I have offset the heading by exactly 1 degree left (at ", 2, 7, f.AV_sig_kts, " KIAS, CG=");
    line("", 2, 7, f.cgz_ref_to_default, kias_tail);
  }
  cyc << "\n";
  if (pitch) cyc << "Pitch stability derivative is: Cm =  M / (Sref * Cref * Q).\n";
  if (yaw) cyc << " Yaw  stability derivative is: Cn =  N / (Sref * Bref * Q).\n";
  cyc << "\n";
  if (pitch) line("   M   =", 2, 10, f.M, " N*m.     (pitch-moment when offset by 1 degree)\n");
  if (yaw) line("   N   =", 2, 10, f.N, " N*m.     ( yaw -moment when offset by 1 degree)\n");
  line("   Sref=", 2, 10, fcc.S_ref, " m*m.     (total wing area of the craft, based on all wings, but not stabs)\n");
  if (pitch) {
    // C_ref is a sum over n_ref contributions and is averaged here: 6.0 over 4 prints 1.50. With
    // none counted it prints 0 instead of dividing by zero. S_ref and B_ref are printed as they
    // are.
    const float c_mean = fcc.n_ref > 0 ? fcc.C_ref / fcc.n_ref : 0.0f;
    line("   Cref=", 2, 10, c_mean, " m.       (average chord   of the craft, based on all wings, but not stabs)\n");
  }
  if (yaw) {
    line("   Bref=", 2, 10, fcc.B_ref, " m.       (wingspan        of the craft, checking all wings, but not stabs)\n");
  }
  line("   Q   =", 2, 10, f.Qstatic, " N/(m*m). (dynamic pressure at current flight condition)\n");
  const char* per_degree = ".         (stability derivative from the equation above, /degree, or ";
  if (pitch) {
    line("so Cm  =", 5, 10, f.C_m, per_degree);
    // Degrees stand in the denominator, so going to radians multiplies by 57.3: -0.02 per degree
    // is -1.14592 per radian.
    cyc_num(5, 10, f.C_m * con.radtodeg);
    cyc << "/radian).\n";
  }
  if (yaw) {
    line("so Cn  =", 5, 10, f.C_n, per_degree);
    cyc_num(5, 10, f.C_n * con.radtodeg);
    cyc << "/radian).\n";
  }
  cyc_rule();
  cyc << "\n";
}
