// The scene's airborne pass: other aircraft (and the user's own in the
// outside views) with their stores, fired weapons, the fence, wash puffs,
// the flight path, approach guidance boxes, wind arrows, tow and sling lines
// with a slung load, the drag chute, the refuelling line and guidance hoops.
// The fuel that flows through the refuelling line is moved by the world step
// (OBJ_refuel_step), once per frame, not here.
#include <cmath>
#include <cstring>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_pass.h"
#include "SCN_OBJ.h"
#include "SCN_OBJ_handon.h"
#include "SCN_OBJ_passes_services.h"
#include "SCN_trace.h"
#include "SIM_MAIN_records.h"
#include "hl_defs.h"
#include "hl_gl.h"

namespace {

constexpr float D2R = static_cast<float>(M_PI) / 180.0f;
constexpr int SLOT_SLUNG_LOAD = 193;
constexpr int PAL_BLACK = 15, PAL_WHITE = 43, PAL_GREEN = 44, PAL_BLUE = 53, PAL_YELLOW = 58;
constexpr int NAV_LOCALIZER = 4;
constexpr int MARKER_OUTER = 7, MARKER_INNER = 9;
constexpr int MARKER_FRQ = 0;  // the navaid-hash key of the marker beacons
constexpr float SKY_BOX_MARGIN = 100.0f;
constexpr float REFUEL_LINE_MAX = 250.0f;     // the line shows within this distance, m
constexpr float REFUEL_CONTACT = 5.0f;        // fuel flows within this distance, m
constexpr int REN_LIGHTS_ONLY = 0, REN_WORLD = 1;

// Half-angles of the guidance boxes: the localizer's 3 degrees across and
// 0.7 degree of glide-slope height.
float loc_rat() { static const float v = std::tan(3.0f * D2R); return v; }
float gls_rat() { static const float v = std::tan(0.7f * D2R); return v; }

float dist3f(const float* a, const float* b)
{
  const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void plot_approach_boxes()
{
  const int n = OBJ_approach_radio();
  if (n < 0) return;
  scn_step("approach_boxes");
  const float c = (nav.sel_crs_mag[n] - env.mag_var) * D2R;
  const float s = std::sin(c), k = std::cos(c), t = std::tan(nav.slope[n] * D2R);
  float T[3];
  OBJ_touchdown_point(n, T);
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(PAL_WHITE, 0.5f);
  for (float L = 500.0f; L < 16000.0f; L += 500.0f) {
    const float cx = T[0] - L * s, cy = nav.Y_nav[n] + L * t, cz = T[2] + L * k;
    const float w = L * loc_rat(), h = L * gls_rat();
    glBegin(GL_LINE_STRIP);
    glVertex3f(cx - w * k, cy - h, cz - w * s);
    glVertex3f(cx + w * k, cy - h, cz + w * s);
    glVertex3f(cx + w * k, cy + h, cz + w * s);
    glVertex3f(cx - w * k, cy + h, cz - w * s);
    glVertex3f(cx - w * k, cy - h, cz - w * s);
    glEnd();
  }
  // The marker beacons of this approach, outer, middle and inner.
  int marker[3];
  OBJ_approach_markers(n, marker);
  static const int colour[3] = {PAL_BLUE, PAL_YELLOW, PAL_WHITE};
  for (int m = 0; m < 3; ++m) {
    if (marker[m] < 0) continue;
    const vec_nav_struct& mk = vec_nav[static_cast<size_t>(marker[m])];
    double px, py, pz;
    xdob_xyz_with_latlonel(&px, &py, &pz, mk.lat, mk.lon, mk.h);
    const float P[3] = {static_cast<float>(px), static_cast<float>(py), static_cast<float>(pz)};
    const float E = dist3f(P, T);
    const float w = E * loc_rat(), h = (gls_rat() + t) * E;
    const float lx = P[0] - w * k, lz = P[2] - w * s, rx = P[0] + w * k, rz = P[2] + w * s;
    OGL_setcolorINDEX(colour[m], 0.4f);
    glLineWidth(2);
    glBegin(GL_LINE_STRIP);
    glVertex3f(lx, P[1], lz);
    glVertex3f(lx, P[1] + h, lz);
    glVertex3f(rx, P[1] + h, rz);
    glVertex3f(rx, P[1], rz);
    glVertex3f(lx, P[1], lz);
    glVertex3f(rx, P[1] + h, rz);
    glVertex3f(lx, P[1] + h, lz);
    glVertex3f(rx, P[1], rz);
    glEnd();
    glLineWidth(1);
  }
}

void plot_wind_arrows()
{
  const float size = veh[0].size_tot;
  const float step = 0.2f * size;
  // A size of zero (or none read) would never leave the grid.
  if (!(step > 0.0f) || !std::isfinite(step)) return;
  scn_step("wind_arrows");
  const float x0 = static_cast<float>(flt[0].dob_x), y0 = static_cast<float>(flt[0].dob_y),
              z0 = static_cast<float>(flt[0].dob_z);
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  glBegin(GL_LINES);
  const int nxz = static_cast<int>(std::floor(2.01f * size / step)), ny = static_cast<int>(std::floor(0.804f * size / step));
  for (int ix = 0; ix <= nxz; ++ix)
    for (int iy = 0; iy <= ny; ++iy)
      for (int iz = 0; iz <= nxz; ++iz) {
        const float x = x0 - size + ix * step, y = y0 - 0.4f * size + iy * step, z = z0 - size + iz * step;
        float v[3];
        // The field's velocity already holds the layers' steady wind.
        ret_wind_spds_wrl(x, y, z, &v[0], &v[1], &v[2], 0);
        OGL_setcolorINDEX(PAL_GREEN, 1.0f);
        glVertex3f(x, y, z);
        OGL_setcolorINDEX(PAL_GREEN, 0.0f);
        glVertex3f(x + 0.1f * v[0], y + 0.1f * v[1], z + 0.1f * v[2]);
      }
  glEnd();
}

void plot_lines()
{
  const bool tow = stg.tow_waiting || stg.tow_inprog || stg.win_waiting || stg.win_inprog;
  const bool sling = veh[0].jett_is_slung && flt[0].m_jettison > 0.0f;
  if (!tow && !sling) return;
  scn_step("lines");
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(PAL_BLACK, 1.0f);
  glBegin(GL_LINES);
  if (tow) {
    glVertex3fv(env.tow_line[0]);
    glVertex3fv(env.tow_line[1]);
  }
  if (sling) {
    glVertex3fv(env.jet_line[0]);
    glVertex3fv(env.jet_line[1]);
  }
  glEnd();
  if (!sling) return;
  // The slung load: a cube on the end of the line.
  scn_step("slung_load");
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_bind(SLOT_SLUNG_LOAD, 0);
  const float a = 0.5f * flt[0].jett_size;
  const float* c = env.jet_line[1];
  float p[8][3];
  for (int i = 0; i < 8; ++i) {
    p[i][0] = c[0] + (i & 1 ? a : -a);
    p[i][1] = c[1] + (i & 2 ? a : -a);
    p[i][2] = c[2] + (i & 4 ? a : -a);
  }
  static const int face[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  glBegin(GL_QUADS);
  for (const auto& f : face) OGL_3dquad_st(p[f[0]], p[f[1]], p[f[2]], p[f[3]], 0.0f, 0.5f, 0.25f, 1.0f);
  glEnd();
}

void plot_chute_of_user()
{
  if (!(veh[0].chute_area > 0.0f) || !stg.chute_on) return;
  const float body[3] = {0.0f, veh[0].chute_Y, veh[0].chute_Z};
  float at[3];
  OBJ_body_to_world(0, body, at);
  plot_chute(at, stg.chute_vector_wrl, veh[0].chute_area, stg.chute_deploy_rat);
}

void plot_refuel_line()
{
  float E;
  float a[3], b[3];
  if (!OBJ_refuel_points(a, b, &E) || !(E < REFUEL_LINE_MAX)) return;
  scn_step("refuel_line");
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(PAL_BLACK, 0.25f);
  glBegin(GL_LINES);
  glVertex3fv(a);
  glVertex3fv(b);
  glEnd();
}

void plot_hoops()
{
  if (!veh[0].has_HOOPS_HUD) return;
  const int v = ren.view_type_act;
  const float volts = stg.avionics ? tot_volt_avail() : 0.0f;
  if ((v == 1500 && stg.HUD_on && volts > 0.1f) || v == 1524) {
    scn_step("hoops");
    HUD_HOOPS_plot();
  }
}

bool in_sky_box(int p)
{
  const double at[3] = {flt[p].dob_x, flt[p].dob_y, flt[p].dob_z};
  for (int i = 0; i < 3; ++i)
    if (at[i] < ren.xyz_lo_cone_sky[i] - SKY_BOX_MARGIN || at[i] > ren.xyz_hi_cone_sky[i] + SKY_BOX_MARGIN)
      return false;
  return true;
}

}  // namespace

void OBJ_body_to_world(int p, const float body[3], float out[3])
{
  const flt_struct& f = flt[p];
  const float a = body[0] * f.cos_phi + body[1] * f.sin_phi;
  const float b = body[1] * f.cos_phi - body[0] * f.sin_phi;
  const float c = body[2] * f.cos_the + b * f.sin_the;
  out[0] = a * f.cos_psi - c * f.sin_psi + static_cast<float>(f.dob_x);
  out[1] = b * f.cos_the - body[2] * f.sin_the + static_cast<float>(f.dob_y);
  out[2] = c * f.cos_psi + a * f.sin_psi + static_cast<float>(f.dob_z);
}

int OBJ_approach_radio()
{
  int n = -1;
  if (nav.nav_type[0] == NAV_LOCALIZER) n = 0;
  if (nav.nav_type[1] == NAV_LOCALIZER) n = 1;  // the second radio wins
  if (n < 0 || !(nav.slope[n] > 1.0f)) return -1;
  return n;
}

void OBJ_touchdown_point(int n, float T[3])
{
  const float c = (nav.sel_crs_mag[n] - env.mag_var) * D2R;
  const float gls[3] = {nav.X_gls[n], nav.Y_gls[n], nav.Z_gls[n]};
  const float loc[3] = {nav.X_nav[n], nav.Y_nav[n], nav.Z_nav[n]};
  const float D = dist3f(gls, loc);
  T[0] = loc[0] - D * std::sin(c);
  T[1] = loc[1];
  T[2] = loc[2] + D * std::cos(c);
}

void OBJ_approach_markers(int n, int marker[3])
{
  marker[0] = marker[1] = marker[2] = -1;
  if (n < 0 || n >= NAV_NAME_SLOTS) return;
  const std::string& tuned = stl.nav_name[n];
  if (tuned.size() <= 4) return;
  const auto range = nav_hash.equal_range(MARKER_FRQ);
  for (auto it = range.first; it != range.second; ++it) {
    const int i = it->second;
    if (i < 0 || i >= static_cast<int>(vec_nav.size())) continue;
    nav_wrl = i;
    const vec_nav_struct& mk = vec_nav[static_cast<size_t>(i)];
    if (!mk.inreg || mk.type < MARKER_OUTER || mk.type > MARKER_INNER) continue;
    if (std::strncmp(tuned.c_str(), mk.nav_name.c_str(), 8) != 0) continue;
    marker[mk.type - MARKER_OUTER] = i;  // the last of each kind wins
  }
}

bool OBJ_refuel_points(float a[3], float b[3], float* E)
{
  if (!veh[0].has_refuel || !veh[1].has_refuel) return false;
  OBJ_body_to_world(0, veh[0].refuel_xyz, a);
  OBJ_body_to_world(1, veh[1].refuel_xyz, b);
  *E = dist3f(a, b);
  return true;
}

void OBJ_refuel_step()
{
  float a[3], b[3], E;
  if (!OBJ_refuel_points(a, b, &E) || !(E < REFUEL_CONTACT)) return;
  const int tanks = veh[0].num_tanks;
  if (tanks <= 0) return;
  // 7370 pounds a minute through the boom, shared among the tanks.
  const float fuel_rate = con.lbstokgs * 7370.0f / 60.0f;
  for (int k = 0; k < tanks && k < ACF_TANKS; ++k) {
    float& m = flt[0].m_fuel[k];
    m += fuel_rate / static_cast<float>(tanks) * mnw.prd_FM;
    const float cap = veh[0].m_fuel_tot * veh[0].tank_rat[k];
    m = m > cap ? cap : m;
    m = m < 0.0f ? 0.0f : m;
  }
}

void plot_planes_ext()
{
  if (ZNPDoDrawingHook(10)) {
    scn_step("planes_ext");
    // Inside, the user's aircraft is left to the inside pass.
    const int first = ren.view_is_external ? 0 : 1;
    int last = ZNPGetNumberPlanesToHandle(stg.numacf, 0) - 1;
    if (last >= ACF_SLOTS) last = ACF_SLOTS - 1;
    for (int p = first; p <= last; ++p)
      for (int w = 0; w < ACF_WPN_STATIONS; ++w) {
        if (!OBJ_store_drawn_here(p, w)) continue;
        OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
        plot_weapon(p, w);
      }
    for (int p = first; p <= last; ++p) {
      if (!in_sky_box(p)) continue;
      const float eye[3] = {ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2]};
      const float at[3] = {static_cast<float>(flt[p].dob_x), static_cast<float>(flt[p].dob_y),
                           static_cast<float>(flt[p].dob_z)};
      // Near enough to look large: the whole shape; else its lights alone.
      const bool large = dist3f(eye, at) * 0.01f < ren.zoom_act * veh[p].size_tot;
      scn_step(p == 0 ? "own_aircraft_outside" : "other_aircraft");
      plot_plane_3D(p, large ? REN_WORLD : REN_LIGHTS_ONLY);
    }
  }
  ZNPDoDrawingHook(11);
}

void APPLICATION_fill_sky()
{
  scn_step("fill_sky");
  plot_planes_ext();
  scn_step("weapons");
  plot_weapons();
  if (ren.ground_is_vis) {
    scn_step("fence");
    plot_fence();
  }
  if (scn.vis_math_level == 5) {
    scn_step("vis_wash");
    plot_vis_wash();
  }
  if (ren.show_path > 0) {
    scn_step("flight_path");
    plot_flight_path_3d();
  }
  if (ren.show_path > 3) plot_approach_boxes();
  if (scn.vis_math_level > 2) plot_wind_arrows();
  plot_lines();
  plot_chute_of_user();
  plot_refuel_line();
  plot_hoops();
}
