// Ground effect of the lifting parts and rotors: the ground blocks the
// downwash, so close to it a wing makes more lift and less induced drag. The
// ground is taken as level at its height under the centre of gravity.
#include <cmath>

#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"

namespace {

constexpr int PART_DISC_LAST = 7;         // parts 0..7 are propeller and rotor discs
constexpr float STEEP_PART_DEG = 45.0f;   // steeper wings and tilted discs see no ground
constexpr float GE_FAR_HEIGHTS = 0.1f;    // beyond ten reference lengths the factors are 1
constexpr float GE_EXPONENT = 0.25f;
constexpr float GE_CL_GROUND = 2.0f;      // lift is at most doubled on the ground

int part_can_be_in_ground_effect(int en)
{
  const flt_struct& f = flt[0];
  if (en <= PART_DISC_LAST) {
    // A disc must face roughly down, neither tilted far forward nor sideways.
    return f.vert_disc_cant_cyclic[en] > STEEP_PART_DEG && std::fabs(f.side_disc_cant_cyclic[en]) < STEEP_PART_DEG;
  }
  if (en <= PART_LIFT_LAST) return std::fabs(veh[0].dihednow[en]) < STEEP_PART_DEG;
  return 0;
}

// The part's reference point in aircraft axes: the hub of a disc, the middle
// of a wing's span along its present sweep and dihedral.
void reference_point(int en, float* x, float* y, float* z)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  if (en <= PART_DISC_LAST) {
    *x = v.Xarm[en];
    *y = v.Yarm[en];
    *z = v.Zarm[en];
    return;
  }
  const float L = static_cast<float>(v.els[en]) * 0.5f * v.element_len[en];
  *x = L * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en] + v.Xarm[en];
  *y = L * f.cos_act_sweep[en] * f.sin_act_dihed[en] + v.Yarm[en];
  *z = L * f.sin_act_sweep[en] + v.Zarm[en];
}

}  // namespace

float ret_ge_hgt_mtrs(int en)
{
  if (!part_can_be_in_ground_effect(en)) return 0.0f;

  const flt_struct& f = flt[0];
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  reference_point(en, &x, &y, &z);
  float xw = 0.0f;
  float yw = 0.0f;
  float zw = 0.0f;
  any_to_wrl(x, y, z, &xw, &yw, &zw, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  const float h_mtrs = yw + static_cast<float>(f.dob_y) - f.terrain_y_cg;

  if (mnw.cyc_out) {
    cyc << "\n" << stl.text[820 + en] << " height above ground in meters=";
    cyc_num(2, 7, h_mtrs);
    cyc << ".\n";
  }
  return h_mtrs;
}

// Lift is up to doubled on the ground and back to normal one mean chord up;
// induced drag vanishes on the ground and is normal one span up. Far up the
// reference length grows with height, which keeps the ratio, and the
// factors, at their free-air values.
void set_ground_effect(int en, float h_mtrs)
{
  flt_struct& f = flt[0];
  f.CL_grndeffect[en] = 1.0f;
  f.CD_grndeffect[en] = 1.0f;
  if (!(h_mtrs > 0.0f)) return;

  const float cL = fltmax2(veh[0].average_MAC[en], GE_FAR_HEIGHTS * h_mtrs);
  f.CL_grndeffect[en] = fltlim(GE_CL_GROUND - std::pow(h_mtrs / cL, GE_EXPONENT), 1.0f, GE_CL_GROUND);
  const float cD = fltmax2(2.0f * veh[0].semilen_JND[en], GE_FAR_HEIGHTS * h_mtrs);
  f.CD_grndeffect[en] = fltlim(std::pow(h_mtrs / cD, GE_EXPONENT), 0.0f, 1.0f);
}
