// The finite-wing build-up of every foil part: where its root and tip lie,
// which parts join into one continuous wing, the joined planform, and from it
// the Oswald efficiency and the factors that turn the airfoils' 2-D data into
// the finite wing's (lift slope split into angle and lift reductions, moment
// and stall angle).
#include <cmath>

#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "INITPLN_local.h"
#include "hl_string.h"

namespace {

// The working values of the part the pass is on.
struct planform {
  float x_root, y_root, z_root, x_tip, y_tip, z_tip;
  float c_root, c_tip, inc_root, inc_tip;
  float span_25_mac, span_00_mac, sweep_25_mac, sweep_00_mac, washout;
};

const char* const kFoilHeads[4] = {"   root lo Re: alphamax=", "   root hi Re: alphamax=", "   tip  lo Re: alphamax=",
                                   "   tip  hi Re: alphamax="};

void report_elements(int p, int en)
{
  const veh_struct& v = veh[p];
  const airfoil_struct& a = v.afl[en];
  const char* names[4] = {v.Rafl0[en], v.Rafl1[en], v.Tafl0[en], v.Tafl1[en]};
  cyc << "Finite-Wing & Element Build-Up for " << partname(en) << ":\n";
  for (int i = 0; i < 4; i++) {
    const int RT = i / 2, Re = i % 2;
    cyc << kFoilHeads[i];
    INITPLN_num(a.almax[RT][Re], 7, 2);
    cyc << " deg, trat=";
    INITPLN_num(a.t_rat[RT], 7, 4);
    cyc << ", Re=";
    INITPLN_num(a.re_num[RT][Re], 7, 4);
    cyc << " meg for " << std::string(names[i], strnlen(names[i], ACF_AFL_NAME_DIM)) << ".\n";
  }
  for (int el = 0; el < v.els[en]; el++) {
    cyc << "   Element #" << std::setw(2) << el + 1 << ": S=";
    INITPLN_num(v.s[en][el], 8, 3);
    cyc << " sqr mtrs, MAC=";
    INITPLN_num(v.mac[en][el], 7, 2);
    cyc << " mtrs, incidence=";
    INITPLN_num(v.incidence[en][el], 7, 2);
    cyc << " deg.\n";
  }
}

void report_join(int p, int en, int sen)
{
  if (p != 0) return;
  cyc << "   NOTE! I AM JOINING " << partname(en) << " TO " << partname(sen) << " TO FORM ONE CONTINUOUS WING!\n";
}

// Inner and outer panels that meet root to tip count as one wing for the
// efficiency and the delta factor. Each scan may add one link of a chain, so
// the scan runs once per present joinable part.
void join(int p, int en, planform& w)
{
  const veh_struct& v = veh[p];
  int scans = 0;
  for (int n = PART_WING_FIRST; n <= PART_WING_LAST; n++) scans += INITPLN_part_here(p, n);
  for (int scan = 0; scan < scans; scan++) {
    for (int sen = PART_WING_FIRST; sen <= PART_WING_LAST; sen++) {
      if (sen == en || !INITPLN_part_here(p, sen)) continue;
      const float tip_s = static_cast<float>(v.els[sen]);
      const float sx = get_el_base_loc(p, sen, tip_s, 'X'), sy = get_el_base_loc(p, sen, tip_s, 'Y'),
                  sz = get_el_base_loc(p, sen, tip_s, 'Z');
      const float tol_r = 0.1f * w.c_root;
      if (std::fabs(w.x_root - sx) < tol_r && std::fabs(w.y_root - sy) < tol_r && std::fabs(w.z_root - sz) < tol_r) {
        w.x_root = get_el_base_loc(p, sen, 0.0f, 'X');
        w.y_root = get_el_base_loc(p, sen, 0.0f, 'Y');
        w.z_root = get_el_base_loc(p, sen, 0.0f, 'Z');
        w.c_root = v.Croot[sen];
        w.inc_root = v.incidence[sen][0];
        report_join(p, en, sen);
      }
      const float rx = get_el_base_loc(p, sen, 0.0f, 'X'), ry = get_el_base_loc(p, sen, 0.0f, 'Y'),
                  rz = get_el_base_loc(p, sen, 0.0f, 'Z');
      const float tol_t = 0.1f * w.c_tip;
      if (std::fabs(w.x_tip - rx) < tol_t && std::fabs(w.y_tip - ry) < tol_t && std::fabs(w.z_tip - rz) < tol_t) {
        w.x_tip = sx;
        w.y_tip = sy;
        w.z_tip = sz;
        w.c_tip = v.Ctip[sen];
        w.inc_tip = v.incidence[sen][v.els[sen] > 0 ? v.els[sen] - 1 : 0];
        report_join(p, en, sen);
      }
    }
  }
}

float clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// An arcsine in degrees of a ratio that rounding may push a hair past 1.
float asin_deg(float num, float den)
{
  if (!(den > 0.0f)) return 0.0f;
  const float r = num / den;
  return std::asin(r < -1.0f ? -1.0f : (r > 1.0f ? 1.0f : r)) / con.degtorad;
}

void derive_planform(int p, int en, planform& w)
{
  veh_struct& v = veh[p];
  // A wing-like part's span is taken from the centre line, through the fuselage.
  if (std::fabs(v.dihed1[en]) < 45.0f) w.x_root = 0.0f;
  const float dx = w.x_tip - w.x_root, dy = w.y_tip - w.y_root, dz = w.z_tip - w.z_root;
  w.span_25_mac = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float dz0 = (w.z_tip - 0.25f * w.c_tip) - (w.z_root - 0.25f * w.c_root);
  w.span_00_mac = std::sqrt(dx * dx + dy * dy + dz0 * dz0);
  v.semilen_JND[en] = w.span_25_mac;
  w.sweep_25_mac = asin_deg(dz, w.span_25_mac);
  w.sweep_00_mac = asin_deg(dz0, w.span_00_mac);
  // The check keeps root chords above zero; a joined root of zero chord has no taper.
  v.TR[en] = w.c_root > 0.0f ? w.c_tip / w.c_root : 0.0f;
  const float mean_chord = 0.5f * (w.c_root + w.c_tip);
  const float ar = mean_chord > 0.0f ? 2.0f * v.semilen_JND[en] / mean_chord : 0.0f;
  v.AR[en] = ar > 0.5f ? ar : 0.5f;
  // Leading-edge sweep, pointed tips and low aspect ratio each make the part more of a delta.
  v.delta_fac[en] = clamp01(w.sweep_00_mac / 65.0f) * clamp01(1.0f - v.TR[en]) *
                    clamp01(1.0f - (v.AR[en] - 0.5f) / 9.5f);
  w.washout = en < 8 ? 0.0f : w.inc_root - w.inc_tip;
}

// Two wings stacked as a biplane lower each other's efficiency.
void biplane(int p, int en)
{
  veh_struct& v = veh[p];
  for (int sen = PART_WING_FIRST; sen <= PART_WING_LAST; sen++) {
    if (sen == en || !INITPLN_part_here(p, sen)) continue;
    const float dX = std::fabs(v.Xarm[en] - v.Xarm[sen]);
    const float dY = std::fabs(v.Yarm[en] - v.Yarm[sen]);
    const float dZ = std::fabs(v.Zarm[en] - v.Zarm[sen]);
    const float ds = std::fabs(v.semilen_SEG[en] - v.semilen_SEG[sen]);
    const float ct1 = v.Ctip[en], ct2 = v.Ctip[sen];
    const bool pair = std::fabs(v.dihed1[en]) < 45.0f && std::fabs(v.dihed1[sen]) < 45.0f &&
                      std::fabs(v.dihed1[en] - v.dihed1[sen]) < 10.0f && dX < ct1 && dX < ct2 && ds < 2.0f * ct1 &&
                      ds < 2.0f * ct2 && dY > 0.1f * ct1 && dY > 0.1f * ct2 && dY < 2.0f * ct1 && dY < 2.0f * ct2 &&
                      dY > dX && dZ < dY;
    if (!pair) continue;
    const float gamma = dY / (v.semilen_SEG[en] + v.semilen_SEG[sen]);
    const float sigma = 0.9962f - 4.896f * gamma + 17.98f * gamma * gamma - 37.8f * gamma * gamma * gamma +
                        31.0f * gamma * gamma * gamma * gamma;
    float mu = v.semilen_SEG[en] / v.semilen_SEG[sen];
    if (mu > 1.0f) mu = 1.0f / mu;
    float k = 2.0f * mu * mu / (1.0f + 2.0f * sigma * mu + mu * mu);
    if (!(k > 0.5f)) k = 0.5f;
    v.e[en] *= k;
    if (p == 0) {
      cyc << "   Applying biplane interference factor to Oswalds Efficiency! between " << partname(en) << " and "
          << partname(sen) << "\n";
    }
  }
}

void report_planform(int p, int en, const planform& w, float ls_D_ls0)
{
  const veh_struct& v = veh[p];
  const char* const tail_len = " mtrs. (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
  const char* const tail_num = ".      (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
  const struct {
    const char* head;
    float value;
    const char* tail;
  } lines[] = {
      {"   After any wing-joining, our semi-length        is ", v.semilen_JND[en], tail_len},
      {"   After any wing-joining, our root chord         is ", w.c_root, tail_len},
      {"   After any wing-joining, our tip chord          is ", w.c_tip, tail_len},
      {"   After any wing-joining, our leading-edge sweep is ", w.sweep_00_mac,
       " deg.  (for purposes of                        Delta-Wing factor determination only)\n"},
      {"   After any wing-joining, our mean aero    sweep is ", w.sweep_25_mac,
       " deg.  (for purposes of Oswalds Efficiency                       determination only)\n"},
      {"   After any wing-joining, our aspect ratio       is ", v.AR[en], tail_num},
      {"   After any wing-joining, our taper ratio        is ", w.c_root > 0.0f ? w.c_tip / w.c_root : 0.0f, tail_num},
      {"   After any wing-joining, our washout            is ", w.washout, tail_num},
  };
  for (const auto& l : lines) {
    cyc << l.head;
    INITPLN_num(l.value, 8, 2);
    cyc << l.tail;
  }
  cyc << "   Oswalds efficiency is therefore ";
  INITPLN_num(v.e[en], 7, 4);
  cyc << ", for lift-slope reduction to ";
  INITPLN_num(100.0f * ls_D_ls0, 4, 2);
  cyc << "% of the 2-D value.\n";
  cyc << "   We will accomplish this by:\n";
  cyc << "      using coefficient data at an angle of attack that is ";
  INITPLN_num(100.0f * v.al_D_al0[en], 4, 2);
  cyc << "% of actual (stall alpha=";
  INITPLN_num(v.alpha_max[en], 7, 2);
  cyc << " deg),\n";
  cyc << "      and reducing airfoil lift coefficients to            ";
  INITPLN_num(100.0f * v.cl_D_cl0[en], 4, 2);
  cyc << "% of their 2-D value.\n";
  cyc << "      Based on AR and sweep, cm change is to               ";
  INITPLN_num(100.0f * v.cm_D_cm0[en], 4, 2);
  cyc << "% of the 2-D value.\n";
  cyc << "      Based on AR and TR, aerodynamic center is moved      ";
  INITPLN_num(100.0f * v.delta_fac[en], 4, 2);
  cyc << "% of the way from the the 25% chord to the 50% chord.\n\n";
}

void finite_wing(int p, int en, const planform& w)
{
  veh_struct& v = veh[p];
  v.e[en] = ret_e(v.AR[en], w.washout, w.sweep_25_mac, w.c_root > 0.0f ? w.c_tip / w.c_root : 0.0f);
  if (en >= PART_WING_FIRST && en <= PART_WING_LAST) biplane(p, en);
  // A duct keeps the tip vortex off the blades.
  if (en < 8 && v.is_ducted[en]) {
    v.e[en] = 1.0f;
    v.AR[en] *= 10.0f;
  }
  const float a0_theo = 18.0f / con.pi;  // 2-D lift slope, per radian: 0.1 per degree
  // A rotor's blade elements meet the air at the angle the rotor's own
  // induced flow leaves them, its momentum solved ring by ring: the finite
  // wing's loss of lift slope is that same flow, and taken again it would
  // count the rotor's induced power twice (its induced drag likewise, which
  // the section lookup leaves out for rotor blades).
  const float ls_D_ls0 =
      FLT_rotor_disc(p, en) ? 1.0f : 1.0f / (1.0f + a0_theo / (con.pi * v.e[en] * v.AR[en]));
  v.cl_D_cl0[en] = (1.0f + std::sqrt(1.0f + 8.0f * ls_D_ls0)) / 4.0f;
  v.al_D_al0[en] = ls_D_ls0 / v.cl_D_cl0[en];
  const float cosL = std::cos(w.sweep_25_mac * con.degtorad);
  v.cm_D_cm0[en] = v.AR[en] * cosL * cosL / (v.AR[en] + 2.0f * cosL);
  v.alpha_max[en] /= v.al_D_al0[en];
  if (p == 0) report_planform(p, en, w, ls_D_ls0);
}

}  // namespace

void INITPLN_wings(int p)
{
  const veh_struct& v = veh[p];
  for (int en = 0; en <= PART_FOIL_LAST; en++) {
    if (!INITPLN_part_here(p, en) || v.els[en] < 1) continue;
    if (p == 0) report_elements(p, en);
    planform w{};
    const float tip = static_cast<float>(v.els[en]);
    w.x_root = get_el_base_loc(p, en, 0.0f, 'X');
    w.y_root = get_el_base_loc(p, en, 0.0f, 'Y');
    w.z_root = get_el_base_loc(p, en, 0.0f, 'Z');
    w.x_tip = get_el_base_loc(p, en, tip, 'X');
    w.y_tip = get_el_base_loc(p, en, tip, 'Y');
    w.z_tip = get_el_base_loc(p, en, tip, 'Z');
    w.c_root = v.Croot[en];
    w.c_tip = v.Ctip[en];
    w.inc_root = v.incidence[en][0];
    w.inc_tip = v.incidence[en][v.els[en] - 1];
    if (en >= PART_WING_FIRST && en <= PART_WING_LAST) join(p, en, w);
    derive_planform(p, en, w);
    finite_wing(p, en, w);
  }
}
