// Air data of the user's aircraft after each sub-step's integration. The
// speeds, dynamic pressure, Mach number and heights are here; no instrument
// model runs yet, so the indicators keep their readings and no warning sounds.
#include <cmath>

#include "FLTUTIL_ground.h"
#include "HL_TYPES.h"
#include "INITNAV_shift.h"
#include "integ_acf.h"
#include "integ_acf_local.h"

void air_data_substep(float vu)
{
  flt_struct& f = flt[0];
  f.V_msc = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
  // The airspeed is the previous sub-step's: it is derived after this block.
  f.Qstatic = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
  // Before the world step has set the local air there is no speed of sound.
  f.Mach = con.lcl_a > 0.0f ? f.AV_msc / con.lcl_a : 0.0f;
  f.AV_sig_kts = kias_with_mach(f.Mach);
  f.Vh_fpm = vu * con.msctofpm;
  f.psi_mag_act = fltwrap(f.psi + env.mag_var, 0.0f, 360.0f);

  float svx, svy, svz;
  f.terrain_y_cg = find_local_y(static_cast<float>(f.dob_x), static_cast<float>(f.dob_z), &svx, &svy, &svz, &f.i,
                                &f.j, 1);
  f.y_agl_mtr = static_cast<float>(f.dob_y) - veh[0].h_eqlbm - f.terrain_y_cg;
  manage_gyro(0);
  manage_gyro(1);
}

void air_data_after_step() {}
