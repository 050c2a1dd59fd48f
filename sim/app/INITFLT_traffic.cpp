// Traffic aircraft: a random descent through the Aircraft folder picks the
// aircraft of a slot (general aviation for slots 2 to 4, heavies for 5 to 7),
// and the slot is put in the sky around the user, flying back toward him.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "2_math_frame_atmo.h"
#include "FLTUTIL_ground.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "INITPLN.h"
#include "IO_UTILS_dialog.h"
#include "plat_rand.h"
#include "Hl_MNW_startup.h"

namespace {

constexpr float MAX_DIS_TRAFF = 46300.0f;  // m, the traffic range
constexpr int ACF_FILE_KIND = 4;
constexpr int FOLDER = 1;

float random_fraction() { return static_cast<float>(crt_rand()) / 32767.0f; }
// Scales a 15-bit draw down to 0..n-1 without reaching n: for n = 360 the largest draw, 32767,
// gives 11796120 >> 15 = 359.
int random_index(int n) { return static_cast<int>((static_cast<long>(crt_rand()) * n) >> 15); }

void guarded_copy(char* to, const std::string& from)
{
  checklen(from.c_str());
  std::strncpy(to, from.c_str(), ACF_STR_DIM - 1);
  // strncpy writes no terminator when the source fills the count, so the last byte is set by hand.
  to[ACF_STR_DIM - 1] = 0;
}

float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// Each pass lists wrk_path and either loads the first entry that is not a folder or goes one
// folder deeper. An empty folder sends the search back to the top of the Aircraft folder, and the
// eleventh one raises the fatal alert.
void get_random_plane(int p)
{
  wrk_path = acf_path;
  int failed = 0;
  for (;;) {
    const int n = opensave_getitems(ACF_FILE_KIND);
    int file = -1;
    for (int k = 0; k < n && file < 0; k++)
      if (g_file_type[k] != FOLDER) file = k;
    if (file >= 0) {
      guarded_copy(veh[p].path, g_path[file]);
      guarded_copy(veh[p].name, g_file[file]);
      MACIBM_showinit("Loading " + g_file[file] + " as other air traffic.");
      load_plane(p);
      break;
    }
    int pick = n > 1 ? random_index(n) : 0;
    // A matching folder name overrides the random pick; slots outside 2 to 7 keep the draw at
    // every level.
    for (int k = 0; k < n; k++) {
      if (p >= 2 && p <= 4 && g_file[k].compare(0, 16, "General Aviation") == 0) pick = k;
      if (p >= 5 && p <= 7 && g_file[k].compare(0, 11, "Heavy Metal") == 0) pick = k;
    }
    if (n > 0) {
      wrk_path += g_file[pick];
      wrk_path += ':';
    } else {
      wrk_path = app_path + "Aircraft:";
      failed++;
    }
    if (failed > 10)
      __MACIBM_alert(0, "I Could not find planes to put in the sky with you!",
                     "I suspect that maybe you have moved Zephon out of the 'Orvane' folder?",
                     "Or maybe you have moved the 'Aircraft' folder out of the 'Orvane' folder?",
                     "You may need to delete your copy of Zephon and re-install since I cannot seem to find the "
                     "planes in their correct places.",
                     ALERT_FATAL, "SIM_MAIN", 78);
  }
  // Set after load_plane, which may put the slot's former flight record back when nothing new
  // would load. The far position keeps the slot out of view until it is placed.
  flt[p].dob_x = 9.9e9;
  flt[p].dob_z = 9.9e9;
}

// The slot's aircraft must be loaded first, since its engine type and reference speed are used
// here.
void init_flt_p_other_ai(int p)
{
  const flt_struct& u = flt[0];
  const int b = random_index(360);
  const float d = MAX_DIS_TRAFF * (0.5f * random_fraction() + 0.5f);
  flt_struct& f = flt[p];
  f.i = 0;
  f.j = 0;
  // The circle of radius d is centred d/2 ahead of the user, so before clamping the aircraft is
  // 0.5 d to 1.5 d away from him.
  const float x = clampf(static_cast<float>(u.dob_x + u.sin_psi * d * 0.5f + d * lookup_sin[b]), 0.9f * env.lo_x,
                         0.9f * env.hi_x);
  const float z = clampf(static_cast<float>(u.dob_z - u.cos_psi * d * 0.5f - d * lookup_cos[b]), 0.9f * env.lo_z,
                         0.9f * env.hi_z);
  float vx, vy, vz;
  double y = FLTUTIL_ground_y(x, z, &vx, &vy, &vz, &f.i, &f.j, 0);
  int mode = 1;
  if (p % 3 == 2) {
    mode = 0;
    switch (veh[p].engn_type[0]) {
      case 2: case 8: y += 3000 + 3000 * random_fraction(); break;
      case 3: case 4: case 5: case 6: y += 9000 + 3000 * random_fraction(); break;
      default: y += 1000 + 2000 * random_fraction(); break;
    }
  } else {
    y += 400 + 800 * random_fraction();
  }
  // Traffic within 2000 m of the user's height is brought within 500 m of it: with the user at
  // 1500 m, a height of 3000 m becomes 1000 to 2000 m.
  if (std::fabs(y - u.dob_y) < 2000.0) y = u.dob_y - 500.0 + 1000.0 * random_fraction();
  float sigma = find_standard_rho(0, static_cast<float>(y)) / 1.225f;
  // The floor limits the thin-air speed correction below to 1 / sqrt(0.1), about 3.16.
  if (sigma < 0.1f) sigma = 0.1f;
  // The reverse of bearing b, give or take 10 degrees: b = 350 gives 520 to 540, wrapped to 160 to
  // 180.
  const float psi = fltwrap(b + 180.0f + (-10.0f + 20.0f * random_fraction()), 0.0f, 360.0f);
  init_flt_p(p, 0.0f, psi, 0.0f, x, static_cast<float>(y), z, veh[p].V_ref_ms * 1.5f / std::sqrt(sigma), mode);
}
