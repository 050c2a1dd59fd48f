// The carrier's landing signal officer: calls the ball once the aircraft is in
// the approach cone behind the angled deck, then one correction per call.
#include <cmath>
#include <string>

#include "DO_ATC.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "SIM_MAIN_records.h"

namespace {

constexpr double DEG = 180.0 / 3.14159265358979323846;
// The angled deck lies this far left of the ship's heading.
constexpr float DECK_ANGLE = 8.0f;

double fold_180(double a)
{
  a = std::fmod(a, 360.0);
  if (a > 180.0) a -= 360.0;
  if (a < -180.0) a += 360.0;
  return a;
}

// The officer's word for the aircraft's state; empty when all is well.
const char* correction(double nm, double gs, double delbrng)
{
  const bool lo = gs < 2.0, hi = gs > 6.0;
  const bool fast = flt[0].alpha < 6.0f, slow = flt[0].alpha > 12.0f;
  if (nm <= 0.25) return hi || lo ? "Wave Off!" : fast ? "Attitude!" : "";
  if (hi) return "Power Off";
  if (lo) return "Power";
  if (fast) return "Power Off";
  if (slow) return "Power";
  if (delbrng > 3.0) return "Right for line up";
  if (delbrng < -3.0) return "Come left";
  return "";
}

}  // namespace

void LSO_respond()
{
  if (!ret_xz_inreg(env.boat_x[0], env.boat_z[0])) return;
  const double dx = atc.carr_dxyz[0], dy = atc.carr_dxyz[1], dz = atc.carr_dxyz[2];
  const double dis = std::sqrt(dx * dx + dz * dz);
  const double nm = dis * con.mtrstonm;
  const double brng = std::atan2(-dx, dz) * DEG;
  const double gs = std::atan2(dy, dis) * DEG;
  const float deck = env.boat_psi[0] - DECK_ANGLE;
  const double delbrng = fold_180(brng - deck);
  const double delpsi = fold_180(flt[0].psi - deck);

  const bool in_cone = std::fabs(delbrng) < 15.0 && std::fabs(delpsi) < 15.0 && gs >= 1.0 && gs <= 9.0 &&
                       nm >= 0.1 && nm <= 5.0;
  if (!in_cone) {
    atc.car_in_groove = 0;
    return;
  }
  if (!atc.car_in_groove) {
    std::string s = "Call the ball, I L S 1 0 8 point 0 0, heading ";
    app_heading_string(&s, static_cast<int>(deck), 1);
    atc.car_in_groove = 1;
    SPEECH_speakstring(s, 1);
    return;
  }
  if (veh[0].has_collective) return;
  const std::string word = correction(nm, gs, delbrng);
  if (!word.empty()) SPEECH_speakstring(word, 1);
}
