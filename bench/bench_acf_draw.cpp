// The aircraft mesh build and the CPU side of the aircraft 3-D pass for an
// airliner-sized model: two ten-element wings, stabilisers and fin, a
// 20-section fuselage, four nacelles with four-bladed propellers, three legs.
// The drawing runs against an empty call table, so the figure is the pass's
// own walk over the mesh, not the driver's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "HL_DRPLANE.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_shadow.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "Hl_MNW_init.h"

namespace {

// Fills the global veh[0] and flt[0] with a synthetic airliner, then times the mesh build, the 3-D
// pass and the extent-and-shadow step on it. The airliner constructor initialises the records
// first and then lays out parts through wing and body. Each benchmark owns a function-local static
// airliner, so the layout runs once per benchmark even though the library may enter the function
// several times. Benchmarks that need a finished mesh call load_plane_geo before their loop, and
// the two drawing ones also install the silent call table. All of them share the same global
// records, so settings outlive the function that made them.
void wing(int en, float lat, float x, float z, int els, float semilen, float chord)
{
  veh_struct& v = veh[0];
  v.part_eq[en] = 1;
  v.els[en] = els;
  v.lat_sign[en] = lat;
  v.is_left[en] = lat < 0.0f;
  v.Xarm[en] = x;
  v.Zarm[en] = z;
  v.Croot[en] = chord;
  v.Ctip[en] = 0.35f * chord;
  v.semilen_SEG[en] = semilen;
  v.element_len[en] = semilen / static_cast<float>(els);
  v.dihed1[en] = 5.0f;
  v.afl[en].t_rat[0] = 0.14f;
  v.afl[en].t_rat[1] = 0.1f;
  for (int e = 0; e < els; e++) {
    v.incidence[en][e] = 3.0f - 0.4f * static_cast<float>(e);
    // The last three elements carry the aileron and the first five the flap. With 10 elements that
    // is 7 to 9 and 0 to 4, leaving 5 and 6 plain; with 5 elements, 2 to 4 carry both.
    v.ail1[en][e] = e >= els - 3;
    v.flap[en][e] = e < 5;
  }
  flt[0].cos_act_sweep[en] = std::cos(0.45f);
  flt[0].sin_act_sweep[en] = std::sin(0.45f);
  flt[0].cos_act_dihed[en] = std::cos(0.09f);
  flt[0].sin_act_dihed[en] = std::sin(0.09f);
}

// Lays out rings of points at equal steps in Z from z0 to z0 + length. At least two sections are
// needed, because the step divides by sections - 1.
void body(int en, int sections, float length, float radius, float z0)
{
  veh_struct& v = veh[0];
  v.part_eq[en] = 1;
  for (int s = 0; s < sections; s++) {
    const float u = static_cast<float>(s) / static_cast<float>(sections - 1);
    // The added 0.01 keeps the end rings from closing to a point: at u = 0 the radius is
    // sqrt(0.01) = 0.1 of the full one, and at mid-length sqrt(1.01), about 1.005 of it.
    const float r = radius * std::sqrt(std::sin(u * 3.14159f) + 0.01f);
    for (int k = 0; k < ACF_BODY_POINTS; k++) {
      // Points 0 to 8 run from top to bottom on the positive X side, and from 9 on they climb back
      // on the negative side. Points 8 and 9 both give m = 8, so the two halves meet in a doubled
      // point at the bottom, as 0 and 17 do at the top.
      const int m = k < 9 ? k : 17 - k;
      const float a = static_cast<float>(m) / 8.0f * 3.14159f;
      v.body_X[en][s][k] = (k < 9 ? 1.0f : -1.0f) * r * std::sin(a);
      v.body_Y[en][s][k] = r * std::cos(a);
      v.body_Z[en][s][k] = z0 + u * length;
    }
  }
}

struct airliner {
  airliner()
  {
    // mkdtemp writes the unique name over the X's, so the template must be a writable array.
    char tmpl[] = "/tmp/zn-bench-acf-draw-XXXXXX";
    MACIBM_init_records(std::string(mkdtemp(tmpl)) + "/Zephon");
    wing(8, -1.0f, -2.0f, 0.0f, 10, 30.0f, 7.0f);
    wing(9, 1.0f, 2.0f, 0.0f, 10, 30.0f, 7.0f);
    wing(16, -1.0f, -1.0f, 28.0f, 5, 10.0f, 4.0f);
    wing(17, 1.0f, 1.0f, 28.0f, 5, 10.0f, 4.0f);
    wing(18, 1.0f, 0.0f, 27.0f, 5, 9.0f, 5.0f);
    // Has to follow the wing call, which sets 5 degrees for every part; 90 stands this one
    // upright.
    veh[0].dihed1[18] = 90.0f;
    body(44, 20, 60.0f, 2.8f, -25.0f);
    veh[0].num_engines = veh[0].num_thrustpoints = 4;
    for (int e = 0; e < 4; e++) {
      body(53 + e, 12, 5.0f, 1.0f, -3.0f);
      wing(e, 1.0f, 0.0f, 0.0f, 5, 2.0f, 0.5f);
      veh[0].engn_type[e] = 2;  // turboprop
      veh[0].num_blades[e] = 4.0f;
      veh[0].prop_dir[e] = 1.0f;
      // Overwrites the zero arm that wing just stored, and gives blades and nacelle the same
      // place: -6, -12, 6 and 12 for e = 0 to 3.
      veh[0].Xarm[e] = veh[0].Xarm[53 + e] = (e < 2 ? -1.0f : 1.0f) * (6.0f + 6.0f * static_cast<float>(e % 2));
    }
    for (int g = 67; g <= 69; g++) {
      veh[0].part_eq[g] = 1;
      veh[0].gear_type[g] = g == 67 ? 3 : 5;
      veh[0].tire_radius[g] = 0.6f;
      veh[0].tire_swidth[g] = 0.25f;
      veh[0].gear_ynodef[g] = -3.0f;
    }
    flt[0].ail1_def[9] = 5.0f;
    flt[0].flap_def[9] = 10.0f;
  }
};

void no_call() {}

void BM_load_plane_geo(benchmark::State& state)
{
  static airliner a;
  for (auto _ : state) {
    load_plane_geo(0, 0, 0, 0);
    // The const view picks the overload that only reads the value, so the compiler need not treat
    // the global as changed.
    benchmark::DoNotOptimize(std::as_const(veh[0].n_xyz[44][3][3][0]));
  }
}
BENCHMARK(BM_load_plane_geo);

// acf_gl hands out a reference, so these assignments alter the shared table itself. Both callers
// therefore call acf_gl_reset once their loop is done.
void silent_table()
{
  acf_gl_calls& gl = acf_gl();
  gl.begin = [](unsigned) {};
  gl.end = no_call;
  gl.vertex = [](float, float, float) {};
  gl.normal = [](float, float, float) {};
  gl.texcoord = [](float, float) {};
  gl.push = gl.pop = no_call;
  gl.translate = [](float, float, float) {};
  gl.rotate = [](float, float, float, float) {};
  gl.front_face = [](unsigned) {};
  gl.polygon_mode = [](unsigned, unsigned) {};
  gl.setstate = [](int, int, int, int, int, int) {};
  gl.bind = [](int, int) {};
  gl.color_index = [](int, float) {};
  gl.unit1_env = [](int) {};
  gl.specular = [](float) {};
  gl.tyre = [](float, float, float, float, float, float, float, float, float) {};
  gl.color_rgba = [](float, float, float, float, int) {};
  gl.cull = gl.depth_test = [](int) {};
  gl.point_size = [](float) {};
  gl.poly_offset = [](int) {};
  gl.cockpit_object = [](int, float, float, float, int, int) {};
  gl.chute = [](const float*, const float*, float, float) {};
}

void BM_plot_plane_3D_cpu(benchmark::State& state)
{
  static airliner a;
  // Built outside the loop, so the timing covers only the walk over a finished mesh.
  load_plane_geo(0, 0, 0, 0);
  silent_table();
  for (auto _ : state) plot_plane_3D(0, ACF_REN_WORLD);
  acf_gl_reset();
}
BENCHMARK(BM_plot_plane_3D_cpu);

// The same aircraft as another slot at night: every light on, strobes in a
// flash, propellers turning as discs, the user's force display at its top level.
void BM_plot_plane_3D_lights_discs_forces(benchmark::State& state)
{
  static airliner a;
  load_plane_geo(0, 0, 0, 0);
  silent_table();
  flt_struct& f = flt[0];
  // These switches come after the airliner is constructed, since its constructor initialises the
  // records they live in.
  veh[0].has_navlites = veh[0].has_lanlite1 = veh[0].has_lanlite2 = veh[0].has_taxilite = 1;
  veh[0].has_fuserb1 = veh[0].has_fuserb2 = veh[0].has_taillite = 1;
  f.nav_lite = f.bea_lite = f.lan_lite = f.tax_lite = f.str_inflash = 1;
  stg.battery = 1;
  for (int e = 0; e < 4; e++) f.ENGN_bat_volt[e] = 1.0f, f.POINT_tac_rad[e] = 100.0f;
  scn.vis_math_level = 4;
  for (auto _ : state) plot_plane_3D(0, ACF_REN_WORLD);
  acf_gl_reset();
}
BENCHMARK(BM_plot_plane_3D_lights_discs_forces);

// The plan extent and the 512 x 512 silhouette with its blur, at load.
void BM_extent_and_shadow(benchmark::State& state)
{
  static airliner a;
  load_plane_geo(0, 0, 0, 0);
  mnw.tex_res = 5;
  for (auto _ : state) benchmark::DoNotOptimize(geo_extent_and_shadow(0, 1));
}
BENCHMARK(BM_extent_and_shadow);

}  // namespace
