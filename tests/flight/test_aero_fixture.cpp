/*
 * Builds synthetic airfoils for the aerodynamics tests and loads them into a part's tables. SetUp
 * makes the airfoil folder and neutral parts, write_foil saves one table filled from the shape
 * functions, and load_foils reads such files back. Tests take expected values from the same shape
 * functions, so a change there moves both sides.
 */
#include "test_aero_fixture.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "HL_TYPES.h"
#include "IO_AFL.h"

float shape_cl(const foil_shape& shape, int i)
{
  // With the default shape, entry 460 holds 0.46 here; the linear table holds 1.0 there, the lift
  // at 10 degrees.
  if (shape.index_coded) return shape.base + shape.step * static_cast<float>(i);
  const float alpha = ret_alpha(i);
  return shape.clM * alpha + shape.clB;
}

float shape_cd(const foil_shape& shape, int i)
{
  // Ignores base and step: entry 460 gives 0.056 in every index-coded table.
  if (shape.index_coded) return 0.01f + 0.0001f * static_cast<float>(i);
  return shape.cd;
}

float shape_cm(const foil_shape& shape, int i)
{
  if (shape.index_coded) return -0.5f * shape_cl(shape, i);
  return shape.cm;
}

std::string text_lines(const std::string& text)
{
  std::string out;
  for (const char c : text) {
    // Drops every carriage return, not just those before a newline.
    if (c != '\r') out += c;
  }
  return out;
}

static void set_name(char* field, const std::string& name)
{
  // Cuts longer names to fit and always ends them with a null.
  std::snprintf(field, ACF_AFL_NAME_DIM, "%s", name.c_str());
}

void AeroTest::SetUp()
{
  FlightTest::SetUp();
  std::filesystem::create_directories(dir.path() / "Airfoils");
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Synthetic.acf");
  con.lcl_a = AERO_SOUND_MSC;
  con.lcl_r_met = AERO_RHO;

  // Every part with airfoils neutral: no finite-wing reduction, no centroid
  // shift, a wing of aspect ratio 8, no ground, no ice, no slat, no sideslip.
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int en = 0; en < ACF_AFL_PARTS; ++en) {
    v.els[en] = 10;
    v.al_D_al0[en] = 1.0f;
    v.cl_D_cl0[en] = 1.0f;
    v.cm_D_cm0[en] = 1.0f;
    v.delta_fac[en] = 0.0f;
    v.alpha_max[en] = 15.0f;
    v.slat_effect[en] = 1.0f;
    // Agrees with the sizes below: span 2 x 4 over chord 1 gives 8.
    v.AR[en] = 8.0f;
    v.e[en] = 0.9f;
    v.average_MAC[en] = 1.0f;
    v.semilen_JND[en] = 4.0f;
    for (int el = 0; el < ACF_ELEMS; ++el) {
      v.s[en][el] = 0.4f;
      v.mac[en][el] = 1.0f;
    }
    for (int b = 0; b < FLT_CLOCKS; ++b) f.Q_centroid_MULT[en][b] = 1.0f;
    f.CL_grndeffect[en] = 1.0f;
    f.CD_grndeffect[en] = 1.0f;
  }
}

void AeroTest::write_foil(const std::string& name, const foil_shape& shape)
{
  // Value-initialized, and only table [0][0] is filled.
  auto a = std::make_unique<airfoil_struct>();
  a->re_num[0][0] = shape.re_num;
  a->clM[0][0] = shape.clM;
  a->clB[0][0] = shape.clB;
  a->t_rat[0] = shape.t_rat;
  a->mach_div[0] = shape.mach_div;
  a->almin[0][0] = -15.0f;
  a->almax[0][0] = 15.0f;
  for (int i = 0; i < AFL_ALPHAS; ++i) {
    a->cl[0][0][i] = shape_cl(shape, i);
    a->cd[0][0][i] = shape_cd(shape, i);
    a->cm[0][0][i] = shape_cm(shape, i);
  }
  // ASSERT_EQ returns without a value, so this function must stay void.
  ASSERT_EQ(IO_afl(1, a.get(), 0, 0, afl_path + name), AFL_VERSION) << name;
}

void AeroTest::load_foils(int en, const std::string& R0, const std::string& R1, const std::string& T0,
                          const std::string& T1)
{
  veh_struct& v = veh[0];
  // The names matter beyond loading: lookups are skipped for tables whose names agree.
  set_name(v.Rafl0[en], R0);
  set_name(v.Rafl1[en], R1);
  set_name(v.Tafl0[en], T0);
  set_name(v.Tafl1[en], T1);
  load_foil_for_part(R0, 0, en, 0, 0);
  load_foil_for_part(R1, 0, en, 0, 1);
  load_foil_for_part(T0, 0, en, 1, 0);
  load_foil_for_part(T1, 0, en, 1, 1);
}

void AeroTest::use_one_foil(int en, const foil_shape& shape)
{
  // The part number keeps one part's file from overwriting another's.
  const std::string name = "part" + std::to_string(en) + ".afl";
  write_foil(name, shape);
  load_foils(en, name, name, name, name);
}

float AeroTest::speed_for_reynolds(int en, int el, float re_meg) const
{
  // Reynolds number solved for speed; doubling the element's chord halves the result.
  return re_meg * 1.0e6f * con.planet_mu_air / (con.lcl_r_met * veh[0].mac[en][el]);
}
