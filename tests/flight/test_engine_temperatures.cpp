// Engine temperatures settled by the engine stage: the exhaust gas runs
// from the mixture's heat plus the outside air's departure from 59 F; the
// cylinder heads follow the exhaust, the sea-level day, the cowl flaps and the
// outside air.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "test_prop_fixture.h"

namespace {

class EngineTemperatures : public PropTest {
protected:
  void SetUp() override
  {
    PropTest::SetUp();
    veh_struct& v = veh[0];
    v.num_engines = 1;
    v.max_EGT = 1500;
    v.max_ITT = 900;
    v.max_CHT = 420;
    v.max_OILT = 230;
    v.V_ref_ms = 0;
    stg.fuel_tank_sel = 1;
    flt[0].m_fuel[0] = 100;
    flt[0].CONT_mixt[0] = 1;
    flt[0].AV_sig_kts = 0;
    flt[0].POINT_DVinc[0] = 0;
    con.lcl_sig = 1;
  }
};

TEST_F(EngineTemperatures, ExhaustAndCylinderHeadsSettleOnTheAirAndTheCowlFlaps)
{
  struct Case {
    const char* what;
    int type;  // 6 a burning rocket (full heat), 1 a piston with its magnetos off (none)
    float air_c, sea_level_c, cowl;
  } cases[] = {
      {"rocket on a cold day, cowl flaps shut", 6, -30.0f, 5.0f, 0.0f},
      {"rocket on a hot day, cowl flaps open", 6, 35.0f, 40.0f, 1.0f},
      {"rocket on the standard day, cowl flaps half", 6, 15.0f, 15.0f, 0.5f},
      {"cold piston, freezing air, cowl a quarter open", 1, 0.0f, 15.0f, 0.25f},
      {"cold piston, warm air, cowl open", 1, 30.0f, 25.0f, 1.0f},
  };
  mnw.prd_FM = 1.0f;  // the lags are linear: long steps reach the settled values sooner
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flt_struct& f = flt[0];
    veh[0].engn_type[0] = c.type;
    f.CONT_ignition[0] = 0;
    f.ENGN_EGT[0] = f.ENGN_CHT[0] = f.ENGN_ITT[0] = f.ENGN_OILT[0] = 0;
    f.CONT_cowl[0] = c.cowl;
    con.lcl_T_cel = c.air_c;
    con.sl_T_cel = c.sea_level_c;
    for (int k = 0; k < 3000; ++k) init_engine_specs(0, 0);
    const float heat = c.type == 6 ? 1.0f : 0.0f;
    ASSERT_EQ(f.ENGN_burning_fuel[0], c.type == 6 ? 1 : 0);
    const float air_f_over_59 = 1.8f * c.air_c + 32.0f - 59.0f;
    const float egt = heat * 1500.0f + air_f_over_59;
    EXPECT_NEAR(f.ENGN_EGT[0], egt, 0.01f);
    // Cowl flaps: 50 degrees cooler fully open than shut.
    const float cht = egt / 1500.0f * 420.0f + (c.sea_level_c - 15.0f) - 50.0f * (c.cowl - 0.5f) + air_f_over_59;
    EXPECT_NEAR(f.ENGN_CHT[0], cht, 0.01f);
    EXPECT_NEAR(f.ENGN_ITT[0], heat * 900.0f + c.air_c - 15.0f, 0.01f);
  }
}

}  // namespace
