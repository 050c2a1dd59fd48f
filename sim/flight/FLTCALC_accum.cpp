// The only way a force reaches the totals: each accumulator adds the force
// along one aircraft axis and its moment about the centre of gravity, so the
// signs of L, M and N are fixed here once for the whole flight model.
#include "FLTCALC.h"
#include "HL_TYPES.h"

// Axial force (positive aft) at (x, y): an aft force above the centre of
// gravity pitches the nose up, one right of it yaws the nose right.
static void add_axial(flt_struct& f, float& total, float force, float x, float y)
{
  total += force;
  f.M += force * y;
  f.N += force * x;
}

// Side force (positive right) at (y, z): one above the centre of gravity rolls
// the right wing down, one aft of it yaws the nose left.
static void add_side(flt_struct& f, float& total, float force, float y, float z)
{
  total += force;
  f.L += force * y;
  f.N -= force * z;
}

// Normal force (positive up) at (x, z): one right of the centre of gravity
// lifts the right wing, one aft of it pitches the nose down.
static void add_normal(flt_struct& f, float& total, float force, float x, float z)
{
  total += force;
  f.L -= force * x;
  f.M -= force * z;
}

void addFagear(int p, float f, float x, float y) { add_axial(flt[p], flt[p].faxil_gear_acf, f, x, y); }
void addFsgear(int p, float f, float y, float z) { add_side(flt[p], flt[p].fside_gear_acf, f, y, z); }
void addFngear(int p, float f, float x, float z) { add_normal(flt[p], flt[p].fnrml_gear_acf, f, x, z); }
void addFaprop(int p, float f, float x, float y) { add_axial(flt[p], flt[p].faxil_prop_acf, f, x, y); }
void addFsprop(int p, float f, float y, float z) { add_side(flt[p], flt[p].fside_prop_acf, f, y, z); }
void addFnprop(int p, float f, float x, float z) { add_normal(flt[p], flt[p].fnrml_prop_acf, f, x, z); }

void addFaprop_MOMENT_ONLY(float f, float x, float y, float* m_pitch, float* m_yaw)
{
  *m_pitch += f * y;
  *m_yaw += f * x;
}

void addFsprop_MOMENT_ONLY(float f, float y, float z, float* m_roll, float* m_yaw)
{
  *m_roll += f * y;
  *m_yaw -= f * z;
}

void addFnprop_MOMENT_ONLY(float f, float x, float z, float* m_roll, float* m_pitch)
{
  *m_roll -= f * x;
  *m_pitch -= f * z;
}

// A flight-path force turned into aircraft axes by angle of attack a and
// sideslip b: drag lies along the relative wind, lift normal to it.
static void path_to_acf(float sa, float ca, float sb, float cb, float fa, float fs, float fn, float* Fx, float* Fy,
                        float* Fz)
{
  *Fx = fa * sb + fs * cb;
  *Fy = fa * sa + fn * ca;
  *Fz = cb * (fa * ca - fn * sa) - fs * sb;
}

void addFaero(float fa, float fs, float fn, float x, float y, float z, int en, int el)
{
  flt_struct& f = flt[0];
  if (en >= 0 && el >= 0) {
    f.force_XYZ[en][el][0] = fs;
    f.force_XYZ[en][el][1] = fn;
    f.force_XYZ[en][el][2] = fa;
  }
  float Fx, Fy, Fz;
  path_to_acf(f.sin_alph, f.cos_alph, f.sin_beta, f.cos_beta, fa, fs, fn, &Fx, &Fy, &Fz);
  f.fside_aero_acf += Fx;
  f.L += Fx * y - Fy * x;
  f.fnrml_aero_acf += Fy;
  f.M += Fz * y - Fy * z;
  f.faxil_aero_acf += Fz;
  f.N += Fz * x - Fx * z;
}

void addFaero_BOMB(float sin_a, float cos_a, float sin_b, float cos_b, float fa, float x, float fs, float y,
                   float fn, float z, float* sum_a, float* L, float* sum_s, float* M, float* sum_n, float* N)
{
  float Fx, Fy, Fz;
  path_to_acf(sin_a, cos_a, sin_b, cos_b, fa, fs, fn, &Fx, &Fy, &Fz);
  // The weapon's own code turns its path-axis totals into its axes itself.
  *sum_a += fa;
  *sum_s += fs;
  *sum_n += fn;
  *L += Fx * y - Fy * x;
  *M += Fz * y - Fy * z;
  *N += Fz * x - Fx * z;
}
