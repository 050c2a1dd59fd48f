// Mass properties: the boost each engine needs to hold sea-level air up to its
// critical altitude, the engines' masses and rotating inertias, and the
// aircraft's unit-mass moments of inertia, either from the radii of gyration
// the author entered or from the empty mass split into the engines at their
// positions and a shell spread over the skin (every body's wetted area and
// half of every flying surface).
#include <cmath>

#include "2_math_frame_atmo.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "INITPLN_body.h"
#include "INITPLN_local.h"

namespace {

float engine_mass(const veh_struct& v, int type)
{
  switch (type) {
    case 0:
    case 1: return v.power_max * con.watttohp * 1.75f * con.lbstokgs * std::pow(29.92f / v.MP_max, 1.5f);
    case 3: return v.power_max * con.watttohp * 1.75f * con.lbstokgs;
    case 2:
    case 8: return v.power_max * con.watttohp * 0.5f * con.lbstokgs;
    case 4:
    case 5: return v.thrust_max * con.ntntolbs * 0.18f * con.lbstokgs;
    case 6:
    case 7: return v.thrust_max * con.ntntolbs * 0.01f * con.lbstokgs;
    default: return 0.0f;
  }
}

struct sums {
  float xx = 0.0f, yy = 0.0f, zz = 0.0f;
  void add(float x, float y, float z, float m)
  {
    xx += (y * y + z * z) * m;
    yy += (x * x + z * z) * m;
    zz += (x * x + y * y) * m;
  }
};

void gyr_line(const char* head, float value, const char* tail)
{
  cyc << head;
  INITPLN_num(value, 7, 2);
  cyc << tail;
}

void report_final(const veh_struct& v)
{
  gyr_line("   The radius of gyration in roll is  ", std::sqrt(v.Jzz_unitmass), " m.\n");
  gyr_line("   The radius of gyration in pitch is ", std::sqrt(v.Jxx_unitmass), " m.\n");
  gyr_line("   The radius of gyration in yaw is   ", std::sqrt(v.Jyy_unitmass), " m.\n\n");
}

}  // namespace

void INITPLN_boost(int p)
{
  veh_struct& v = veh[p];
  // The pressure the engine must add to hold sea-level density up to its
  // critical altitude, from the program's one standard atmosphere.
  v.max_boost_pas_prop = (1.0f - find_standard_rho(0, v.crit_alt_prop) / 1.225f) * 101325.0f;
  v.max_boost_pas_jet = (1.0f - find_standard_rho(0, v.crit_alt_jet) / 1.225f) * 101325.0f;
}

void INITPLN_masses(int p)
{
  veh_struct& v = veh[p];
  float mas_engines = 0.0f;
  sums eng, shell;
  const int engines = v.num_engines < ACF_ENGINES ? v.num_engines : ACF_ENGINES;
  for (int en = 0; en < engines; en++) {
    v.engn_mass[en] = engine_mass(v, v.engn_type[en]);
    v.mi_engn_rpm[en] = v.trq_max_eng / std::fmax(v.RSC_redline_ENGN, 1.0f) * 0.4f;
    mas_engines = fltlim(mas_engines + v.engn_mass[en], 0.0f, 0.5f * v.m_empty);
    eng.add(v.Xarm[en], v.Yarm[en], v.Zarm[en], v.engn_mass[en]);
  }

  float wet_shell = 0.0f;
  for (int en = PART_WING_FIRST; en <= PART_FOIL_LAST; en++) {
    if (!INITPLN_part_here(p, en)) continue;
    for (int el = 0; el < v.els[en] && el < ACF_ELEMS; el++) {
      const float a = v.s[en][el] * 0.5f;  // flying surfaces weigh half their area
      wet_shell += a;
      const float at = static_cast<float>(el) + 0.75f;
      shell.add(get_el_base_loc(p, en, at, 'X'), get_el_base_loc(p, en, at, 'Y'), get_el_base_loc(p, en, at, 'Z'), a);
    }
  }
  for (int en = PART_BODY_FIRST; en <= PART_BODY_LAST; en++) {
    if (!INITPLN_part_here(p, en)) continue;
    v.s[en][0] = v.s[en][1] = v.s[en][2] = 0.0f;
    get_MI_S_body(p, en, 0, v.Xarm[en], v.Yarm[en], v.Zarm[en], &v.s[en][0], &v.s[en][1], &v.s[en][2],
                  &v.X_body_aero[en], &v.Y_body_aero[en], &v.Z_body_aero[en], &wet_shell, &shell.xx, &shell.yy,
                  &shell.zz);
  }
  const float mas_shell = v.m_empty - mas_engines;
  // No skin at all is refused after loading; the shell then holds no inertia.
  const float per_area = wet_shell > 0.0f ? mas_shell / wet_shell : 0.0f;
  shell.xx *= per_area;
  shell.yy *= per_area;
  shell.zz *= per_area;

  if (v.manual_rad_gyr) {
    const float rx = con.fttomtrs * v.Jxx_unitmass, ry = con.fttomtrs * v.Jyy_unitmass,
                rz = con.fttomtrs * v.Jzz_unitmass;
    v.Jxx_unitmass = rx * rx;
    v.Jyy_unitmass = ry * ry;
    v.Jzz_unitmass = rz * rz;
  } else {
    v.Jxx_unitmass = (eng.xx + shell.xx) / v.m_empty;
    v.Jyy_unitmass = (eng.yy + shell.yy) / v.m_empty;
    v.Jzz_unitmass = (eng.zz + shell.zz) / v.m_empty;
  }
  if (p != 0) return;

  if (v.manual_rad_gyr) {
    cyc << "As specified in the manual radius of gyration in the Weight and Balance screen in Craftwright:\n";
    report_final(v);
    return;
  }
  const char* const eng_tail = " m, based on all engine powers/thrusts and locations.\n";
  const char* const shell_tail =
      " m, based on mass-distribution across the shell of the craft with a 50% weighting on all of the flying "
      "surfaces.\n";
  if (mas_engines > 0.0f) {
    cyc << "Engines have mass ";
    INITPLN_num(mas_engines, 3, 2);
    cyc << " kg (";
    INITPLN_num(mas_engines / v.m_max * 100.0f, 4, 2);
    cyc << "% of total):\n";
    gyr_line("   The radius of gyration of the engines in roll is  ", std::sqrt(eng.zz / mas_engines), eng_tail);
    gyr_line("   The radius of gyration of the engines in pitch is ", std::sqrt(eng.xx / mas_engines), eng_tail);
    gyr_line("   The radius of gyration of the engines in yaw is   ", std::sqrt(eng.yy / mas_engines), eng_tail);
    cyc << "\n";
  }
  cyc << "Remainder of the craft has mass ";
  INITPLN_num(mas_shell, 3, 2);
  cyc << " (";
  INITPLN_num(mas_shell / v.m_max * 100.0f, 4, 2);
  cyc << "% of total):\n";
  const float ms = mas_shell > 0.0f ? mas_shell : 1.0f;
  gyr_line("   The radius of gyration of the shell   in roll is  ", std::sqrt(shell.zz / ms), shell_tail);
  gyr_line("   The radius of gyration of the shell   in pitch is ", std::sqrt(shell.xx / ms), shell_tail);
  gyr_line("   The radius of gyration of the shell   in yaw is   ", std::sqrt(shell.yy / ms), shell_tail);
  cyc << "\n";
  cyc << "Final combined results:\n";
  report_final(v);
}
