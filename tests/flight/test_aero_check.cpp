// Aerodynamic data that would divide by zero: refused when the aircraft is
// loaded, and kept from putting a non-number into the flight if met anyway.
#include <cmath>
#include <string>

#include "FLTCALC.h"
#include "FLTCALC_aero.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "test_aero_fixture.h"

namespace {

class AeroCheck : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    foil_shape s;
    s.index_coded = 0;
    use_one_foil(AERO_PART, s);
    veh[0].part_eq[AERO_PART] = 1;
    stl.text[820 + AERO_PART] = "wing 1 left";
  }

  // The first line of the fatal alert the check raised, or "" when it passed.
  std::string refusal()
  {
    alerts.clear();
    try {
      EXPECT_EQ(FLTCALC_check_acf(0), 1);
    } catch (const XException&) {
      EXPECT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts().back().type, ALERT_FATAL);
      EXPECT_EQ(alerts.alerts().back().file, "FLTCALC");
      return alerts.last_first_line();
    }
    EXPECT_TRUE(alerts.alerts().empty());
    return "";
  }
};

TEST_F(AeroCheck, ZeroLiftSlopeAspectRatioOrViscosityIsRefusedOnLoading)
{
  EXPECT_EQ(refusal(), "");
  const struct {
    const char* what;
    void (*spoil)();
    const char* first_line;
  } cases[] = {
      {"tip slope", [] { veh[0].afl[AERO_PART].clM[1][1] = 0.0f; },
       "This airfoil has a lift-curve slope of zero: part8.afl"},
      {"root slope", [] { veh[0].afl[AERO_PART].clM[0][0] = 0.0f; },
       "This airfoil has a lift-curve slope of zero: part8.afl"},
      {"aspect ratio", [] { veh[0].AR[AERO_PART] = 0.0f; }, "This part has an aspect ratio of zero: "},
      {"negative aspect ratio", [] { veh[0].AR[AERO_PART] = -2.0f; }, "This part has an aspect ratio of zero: "},
      {"viscosity", [] { con.planet_mu_air = 0.0f; }, "The viscosity of the air is zero!"},
  };
  for (const auto& c : cases) {
    const float mu = con.planet_mu_air;
    const airfoil_struct afl = veh[0].afl[AERO_PART];
    const float AR = veh[0].AR[AERO_PART];
    c.spoil();
    const std::string line = refusal();
    EXPECT_EQ(line.rfind(c.first_line, 0), 0u) << c.what << ": " << line;
    con.planet_mu_air = mu;
    veh[0].afl[AERO_PART] = afl;
    veh[0].AR[AERO_PART] = AR;
  }
  // The alert names the part, so the designer knows where to look.
  veh[0].AR[AERO_PART] = 0.0f;
  EXPECT_EQ(refusal(), "This part has an aspect ratio of zero: wing 1 left");
}

TEST_F(AeroCheck, PartsTheAircraftDoesNotHaveAreNotChecked)
{
  veh[0].part_eq[AERO_PART] = 0;
  veh[0].afl[AERO_PART].clM[0][0] = 0.0f;
  veh[0].AR[AERO_PART] = 0.0f;
  EXPECT_EQ(refusal(), "");
  // A failed-off part is absent as well.
  veh[0].part_eq[AERO_PART] = 1;
  flt[0].fail_stat[126 + AERO_PART] = FLT_FAIL_FAILED;
  EXPECT_EQ(refusal(), "");
}

// Met in flight anyway (the check not run), the same values give finite
// coefficients: no zero-lift angle from a zero slope, no induced drag without
// an aspect ratio, the lower Reynolds table without a viscosity.
TEST_F(AeroCheck, TheFormulasStayFiniteWithoutTheCheck)
{
  flt_struct& f = flt[0];
  const struct {
    const char* what;
    void (*spoil)();
  } cases[] = {
      {"all slopes", [] {
         for (auto& row : veh[0].afl[AERO_PART].clM)
           for (float& c : row) c = 0.0f;
       }},
      {"aspect ratio", [] { veh[0].AR[AERO_PART] = 0.0f; }},
      {"viscosity", [] { con.planet_mu_air = 0.0f; }},
  };
  for (const auto& c : cases) {
    const float mu = con.planet_mu_air;
    const airfoil_struct afl = veh[0].afl[AERO_PART];
    const float AR = veh[0].AR[AERO_PART];
    c.spoil();
    for (const float v : {0.0f, 60.0f}) {
      for (const float beta : {0.0f, 30.0f}) {
        f.beta = beta;
        f.alpha_el[AERO_PART][2][0] = 6.0f;
        f.v_el[AERO_PART][2][0] = v;
        float lift = 0.0f;
        float drag = 0.0f;
        float momt = 0.0f;
        const float cl = F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, AERO_PART, 2, 0);
        EXPECT_TRUE(std::isfinite(cl) && std::isfinite(lift) && std::isfinite(drag) && std::isfinite(momt))
            << c.what << " at " << v << " m/s, beta " << beta;
      }
    }
    con.planet_mu_air = mu;
    veh[0].afl[AERO_PART] = afl;
    veh[0].AR[AERO_PART] = AR;
  }
  // Without an aspect ratio the drag is the section's alone.
  veh[0].AR[AERO_PART] = 0.0f;
  f.beta = 0.0f;
  f.alpha_el[AERO_PART][2][0] = 6.0f;
  float cl = 0.0f;
  float cd = 0.0f;
  float cm = 0.0f;
  Fco_subsonic(2.0f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, AERO_PART, 2, 0);
  EXPECT_NEAR(cd, 0.01f, 1e-6f);
}

}  // namespace
