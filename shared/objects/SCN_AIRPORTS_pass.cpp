// The airport pass: visibility sweep, pavement, lights, beacons, windsocks.
#include "SCN_AIRPORTS_pass.h"

#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_lights.h"
#include "SCN_AIRPORTS_pave.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_OBJ_handon.h"
#include "SCN_VECTORS.h"
#include "hl_gl.h"

char apt_inrange[LCL_APT_MAX];

namespace {

int vis_apt1 = 0;  // first local airport of this frame's visibility window

// Snow on the pavement: drift accumulated over the run, this frame's texture
// origin and the wind direction that turns it.
float snow_dx_apt = 0.0f, snow_dz_apt = 0.0f;
float snow_dx = 0.0f, snow_dz = 0.0f, sinwindpsi = 0.0f, coswindpsi = 1.0f;

float wrap_drift(float v) { return fltwrap(v, -9999.0f, 9999.0f); }

// Buoy profile: section k runs from height by[k], radius br[k] to by[k+1], br[k+1].
constexpr float by[4] = {-2.0f, 1.0f, 1.5f, 2.0f};
constexpr float br[4] = {1.0f, 1.0f, 0.75f, 0.1f};

// Ten buoys evenly along a water lane's left edge, floating on the waves.
void buoys(const std::vector<vec_rwy_pol_struct>& pol)
{
  OGL_poly_offset(0);
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_OFF);
  OGL_bind(193, 0);
  const float* a = pol.front().xyz[0];
  const float* b = pol.back().xyz[0];
  for (int n = 1; n <= 10; ++n) {
    const float f = (n - 1) / 9.0f;
    const float x = a[0] + (b[0] - a[0]) * f, z = a[2] + (b[2] - a[2]) * f;
    float vx, vy, vz;
    int ci = 0, cj = 0;
    const float y = wave_h(x, FLTUTIL_ground_y(x, z, &vx, &vy, &vz, &ci, &cj, 0), z);
    glPushMatrix();
    glTranslatef(x, y, z);
    for (int k = 0; k < 3; ++k) {
      const int e = static_cast<int>(std::atan((br[k] - br[k + 1]) / (by[k + 1] - by[k])) * 57.29578f);
      const float se = lookup_sin[(e + 360) % 360], ce = lookup_cos[(e + 360) % 360];
      glBegin(GL_QUAD_STRIP);
      for (int step = 0; step <= 8; ++step) {
        const int ang = (step * 45) % 360;
        const float sa = lookup_sin[ang], ca = lookup_cos[ang];
        glNormal3f(sa * ce, se, -ca * ce);
        const bool even = step % 2 == 0;
        glTexCoord2f(even ? 0.25f : 0.5f, 0.5f);
        glVertex3f(br[k + 1] * sa, by[k + 1], -br[k + 1] * ca);
        glTexCoord2f(even ? 0.5f : 0.25f, 0.0f);
        glVertex3f(br[k] * sa, by[k], -br[k] * ca);
      }
      glEnd();
    }
    glPopMatrix();
  }
  OGL_poly_offset(2);
}

bool soft_surface(int surf) { return (surf >= 164 && surf <= 167) || surf == 170 || surf == 171; }

void snow_over(const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol)
{
  if (!(con.sl_T_cel < 0.0f && atm.rain_set > 0.0f) || soft_surface(r.surf_tex)) return;
  const int lite = ren.plot_lan_litemap ? 1 : 0;
  OGL_setstate(OGL_FOG_ON, 1 + lite, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  if (lite) {
    OGL_bind(224, 1);
    if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  }
  OGL_bind(220, 0);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBegin(GL_QUAD_STRIP);
  for (const vec_rwy_pol_struct& p : pol) {
    snow_vert(p.xyz[1], lite);
    snow_vert(p.xyz[0], lite);
  }
  glEnd();
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
}

float min4(float a, float b, float c, float d) { return std::min(std::min(a, b), std::min(c, d)); }
float max4(float a, float b, float c, float d) { return std::max(std::max(a, b), std::max(c, d)); }

}  // namespace

void SCN_AIRPORTS_beacon(int apt_wrl, bool lights_on)
{
  if (apt_wrl < 0 || apt_wrl >= static_cast<int>(vec_apt.size())) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl];
  if (std::fabs(apt.bcn_lat) <= 0.01f && std::fabs(apt.bcn_lon) <= 0.01f) return;
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, apt.bcn_lat, apt.bcn_lon, apt.h);
  const float x0 = static_cast<float>(X), y0 = static_cast<float>(Y), z0 = static_cast<float>(Z);
  // Lattice tower: ten tapering triangular sections, dark red and grey.
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  int section = 0;
  for (float y = y0; y < y0 + 20.0f; y += 2.0f, ++section) {
    OGL_setcolorINDEX(section % 2 == 0 ? 5 : 4, ren.current_alpha);
    const float s = 0.5f - 0.015f * (y - y0);
    const float A[2] = {x0, z0 + 5 * s}, B[2] = {x0 - 4.33f * s, z0 - 2.5f * s}, C[2] = {x0 + 4.33f * s, z0 - 2.5f * s};
    const struct {
      const float* p;
      float dy;
    } v[10] = {{A, 2}, {B, 0}, {B, 2}, {C, 0}, {C, 2}, {A, 0}, {A, 2}, {B, 2}, {C, 2}, {A, 2}};
    glBegin(GL_LINE_STRIP);
    for (const auto& k : v) glVertex3f(k.p[0], y + k.dy, k.p[1]);
    glEnd();
  }
  if (!lights_on) return;
  // The lamp is a light of its own batch: a point of size 4, or a sprite
  // with textured lights, without a glow pool.
  apt_light_look look{};
  float I = 0.0f;
  SCN_AIRPORTS_beacon_light(apt.bcn_typ, apt_wrl + mnw.totl_time, mnw.puff2 != 0, look.rgb, &I);
  look.bright = flt_seedrand(0.35f, 1.0f, 0) * I;
  look.size = 4.0f;
  look.pool = false;
  look.xyz[0] = x0, look.xyz[1] = y0 + 23.0f, look.xyz[2] = z0;
  SCN_AIRPORTS_batch_begin();
  SCN_AIRPORTS_batch_light(look);
  SCN_AIRPORTS_batch_end();
}

namespace {

void windsocks(int apt_wrl)
{
  const vec_apt_struct& apt = vec_apt[apt_wrl];
  const float w = std::hypot(atm.wind_X_msc, atm.wind_Z_msc);
  const float o = 0.5f * w * std::sin(2.0f * mnw.totl_time);
  for (const vec_soc_struct& s : apt.soc) {
    double X, Y, Z;
    xdob_xyz_with_latlonel(&X, &Y, &Z, s.lat, s.lon, apt.h);
    glPushMatrix();
    glTranslatef(static_cast<float>(X), static_cast<float>(Y) + 5.0f, static_cast<float>(Z));
    OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorINDEX(8, ren.current_alpha);
    OGL_3dline(0.0f, -5.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    OGL_setstate(OGL_FOG_ON, 1, s.lit ? OGL_LIT_OFF : OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorINDEX(43, 1.0f);
    OGL_bind(193, 0);
    glRotatef(std::atan2(atm.wind_X_msc, atm.wind_Z_msc) * 57.29578f + o, 0.0f, 1.0f, 0.0f);
    glRotatef(o - SCN_AIRPORTS_sock_droop(w), -1.0f, 0.0f, 0.0f);
    glRotatef(o, 0.0f, 0.0f, 1.0f);
    glDisable(GL_CULL_FACE);
    glBegin(GL_QUAD_STRIP);
    for (int a = 0; a <= 360; a += 45) {
      const float sa = std::sin(a * 0.0174533f), ca = std::cos(a * 0.0174533f);
      glNormal3f(sa, ca, 0.0f);
      glTexCoord2f(0.75f, 0.25f + a / 1440.0f);
      glVertex3f(0.8f * sa, 0.8f * ca, 0.5f);
      glTexCoord2f(1.0f, 0.25f + a / 1440.0f);
      glVertex3f(0.3f * sa, 0.3f * ca, 3.5f);
    }
    glEnd();
    glEnable(GL_CULL_FACE);
    glPopMatrix();
  }
}

// Aircraft p drawn standing on a large apron: in the middle of its four
// corners, level, gear down, flaps up, turned by ten degrees for each index of
// the pavement. The slot's state is only borrowed: everything changed is put
// back, and its moving parts are brought up to date with the frame time held
// at zero, so that drawing it steps none of its actuators.
void park_aircraft(int p, int rw, const std::vector<vec_rwy_pol_struct>& pol)
{
  flt_struct& f = flt[p];
  veh_struct& v = veh[p];
  constexpr int GEAR_FIRST = 67, GEAR_LAST = 72;  // the landing-gear parts
  const double x = f.dob_x, y = f.dob_y, z = f.dob_z;
  const float the = f.the, psi = f.psi, phi = f.phi, cos_phi = f.cos_phi, cos_the = f.cos_the;
  const float flap_rat = f.flap_rat;
  float deploy[GEAR_LAST - GEAR_FIRST + 1];
  for (int g = GEAR_FIRST; g <= GEAR_LAST; ++g) deploy[g - GEAR_FIRST] = v.gear_deploy[g];
  const float prd = mnw.prd_FM;

  const float* c[4] = {pol.front().xyz[0], pol.front().xyz[1], pol.back().xyz[0], pol.back().xyz[1]};
  f.dob_x = (c[0][0] + c[1][0] + c[2][0] + c[3][0]) / 4.0f;
  f.dob_y = (c[0][1] + c[1][1] + c[2][1] + c[3][1]) / 4.0f + v.h_eqlbm;
  f.dob_z = (c[0][2] + c[1][2] + c[2][2] + c[3][2]) / 4.0f;
  f.the = v.the_eqlbm;
  f.psi = static_cast<float>((rw * 10) % 360);
  f.phi = 0.0f;
  f.cos_phi = f.cos_the = 1.0f;
  for (int g = GEAR_FIRST; g <= GEAR_LAST; ++g) v.gear_deploy[g] = 1.0f;
  f.flap_rat = 0.0f;
  mnw.prd_FM = 0.0f;
  OGL_poly_offset(0);
  update_def_angles(p);
  plot_plane_3D(p, 1);
  OGL_poly_offset(2);

  f.dob_x = x, f.dob_y = y, f.dob_z = z;
  f.the = the, f.psi = psi, f.phi = phi, f.cos_phi = cos_phi, f.cos_the = cos_the;
  f.flap_rat = flap_rat;
  for (int g = GEAR_FIRST; g <= GEAR_LAST; ++g) v.gear_deploy[g] = deploy[g - GEAR_FIRST];
  update_def_angles(p);
  mnw.prd_FM = prd;
}

// One airport's buoys, pavement, snow and signs, and for the nearest
// airport the aircraft parked on its large aprons.
void plot_airport_pavement(int a, bool nearest)
{
  const vec_apt_struct& apt = vec_apt[a];
  const auto pavement = [&](const vec_rwy_struct& r) -> const std::vector<vec_rwy_pol_struct>* {
    if (r.geo_ind < 0 || r.geo_ind >= static_cast<int>(vec_rwy_geo.size())) return nullptr;
    return &vec_rwy_geo[r.geo_ind].vec_rwy_pol;
  };
  for (int rw = static_cast<int>(apt.rwy.size()) - 1; rw >= 0; --rw) {
    const vec_rwy_struct& r = apt.rwy[rw];
    const std::vector<vec_rwy_pol_struct>* pol = pavement(r);
    if (r.surf_tex == 177 && pol && !pol->empty()) buoys(*pol);
  }
  // A raised landing area stands on its building: nothing of it lies on the ground.
  if (apt.apt_type == 20) return;
  for (int rw = static_cast<int>(apt.rwy.size()) - 1; rw >= 0; --rw) {
    const vec_rwy_struct& r = apt.rwy[rw];
    const std::vector<vec_rwy_pol_struct>* pol = pavement(r);
    if (r.surf_tex != 177 && pol && !pol->empty()) plot_runway_static(a, rw, r.geo_ind, 1);
  }
  // Snow, the signs beside the nearest airport's hard runways that have
  // them, and its parked aircraft.
  int parked = 0;
  for (int rw = static_cast<int>(apt.rwy.size()) - 1; rw >= 0; --rw) {
    const vec_rwy_struct& r = apt.rwy[rw];
    const std::vector<vec_rwy_pol_struct>* pol = pavement(r);
    if (r.surf_tex == 177 || !pol || pol->empty()) continue;
    snow_over(r, *pol);
    if (nearest && r.dis_left && !((*pol)[0].tex >= 164 && (*pol)[0].tex <= 171)) plot_runway_signs(a, rw);
    if (!stg.draw_apt_acf || !nearest || r.num_str[0] != 'x' || parked >= 15 || !(r.len > 100.0f) ||
        !(r.width > 100.0f))
      continue;
    ++parked;
    const int p = rw % 10;
    // A slot in use that holds an aircraft.
    if (p < stg.numacf - 1 && veh[p].name[0]) park_aircraft(p, rw, *pol);
  }
}

}  // namespace

bool SCN_AIRPORTS_rwy_in_cone(const vec_rwy_struct& r, const vec_rwy_geo_struct& g, apt_cone* cone)
{
  if (r.num_str[0] == 'x' || g.vec_rwy_pol.empty()) return false;
  const float x = (g.vec_rwy_pol.front().xyz[0][0] + g.vec_rwy_pol.back().xyz[1][0]) / 2;
  const float z = (g.vec_rwy_pol.front().xyz[0][2] + g.vec_rwy_pol.back().xyz[1][2]) / 2;
  const float b = 0.55f * r.len;
  cone->buffer = b;
  cone->dissqr = (atm.vis_ground + b) * (atm.vis_ground + b);
  const float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  cone->lo[0] = std::clamp(min4(xs[0], xs[1], xs[2], xs[3]) - b, env.lo_x, env.hi_x);
  cone->hi[0] = std::clamp(max4(xs[0], xs[1], xs[2], xs[3]) + b, env.lo_x, env.hi_x);
  cone->lo[2] = std::clamp(min4(zs[0], zs[1], zs[2], zs[3]) - b, env.lo_z, env.hi_z);
  cone->hi[2] = std::clamp(max4(zs[0], zs[1], zs[2], zs[3]) + b, env.lo_z, env.hi_z);
  if (x < cone->lo[0] || x > cone->hi[0] || z < cone->lo[2] || z > cone->hi[2]) return false;
  if (!inside_cw_reg(xs[0], zs[0], xs[1], zs[1], x, z, b) || !inside_cw_reg(xs[2], zs[2], xs[3], zs[3], x, z, b))
    return false;
  if (dis_fog_avail) {
    const float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2];
    return dx * dx + dz * dz <= cone->dissqr;
  }
  return inside_cw_reg(xs[1], zs[1], xs[2], zs[2], x, z, b) && inside_cw_reg(xs[3], zs[3], xs[0], zs[0], x, z, b);
}

void SCN_AIRPORTS_sign_glyphs(const char* num_str, int end_i, int glyph[3])
{
  const int n = intwrap(10 * chr_to_int(num_str[0]) + chr_to_int(num_str[1]) + (end_i == 0 ? 18 : 0), 1, 36);
  glyph[0] = n / 10;
  glyph[1] = n % 10;
  glyph[2] = 15;
  if (num_str[2] == 'L') glyph[2] = end_i == 0 ? 11 : 10;
  if (num_str[2] == 'R') glyph[2] = end_i == 0 ? 10 : 11;
}

float SCN_AIRPORTS_sock_droop(float wind_msc) { return -std::clamp(9.0f * wind_msc - 90.0f, -90.0f, 0.0f); }

void SCN_AIRPORTS_beacon_light(int bcn_typ, double t, bool flash, float rgb[3], float* intensity)
{
  const double s1 = std::sin(t), s2 = std::sin(2.0 * t);
  const double B1 = s1 * std::fabs(s1), B2 = s2 * std::fabs(s2);  // squared, keeping the sign
  float r = B1 >= 0.0 ? 1.0f : 0.0f, b = r;
  double I = std::fabs(B1);
  if (bcn_typ == 2) r = 1.0f;
  if (bcn_typ == 3 && B1 < 0.0) {
    r = B2 > 0.0 ? 1.0f : 0.0f;
    I = std::fabs(B2);
  }
  if (bcn_typ == 4 && B1 > 0.0) I = std::fabs(B2);
  if (bcn_typ == 5) {
    r = b = 1.0f;
    I = flash ? 1.0 : 0.0;
  }
  rgb[0] = r;
  rgb[1] = 1.0f;
  rgb[2] = b;
  *intensity = static_cast<float>(I);
}

void snow_vert(const float* run_xyz, int has_litemap)
{
  // Repeats every 50 m, turned with the wind and drifting with it.
  const float s0 = (run_xyz[0] - snow_dx) * 0.02f, t0 = (run_xyz[2] - snow_dz) * 0.02f;
  const float s = s0 * coswindpsi + t0 * sinwindpsi, t = s0 * sinwindpsi - t0 * coswindpsi;
  if (glMultiTexCoord2fARB) glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB, s, t);
  else glTexCoord2f(s, t);
  if (has_litemap && glMultiTexCoord2fARB) {
    const float dx = run_xyz[0] - ren.light_x_cen, dz = run_xyz[2] - ren.light_z_cen;
    glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + 1, dx * ren.light_ds_dx + 0.5f + dz * ren.light_ds_dz,
                         dz * ren.light_dt_dz + 0.5f + dx * ren.light_dt_dx);
  }
  glVertex3fv(run_xyz);
}

void SCN_AIRPORTS_snow_step()
{
  snow_dx_apt = wrap_drift(snow_dx_apt + atm.wind_X_msc * mnw.prd_FM);
  snow_dz_apt = wrap_drift(snow_dz_apt + atm.wind_Z_msc * mnw.prd_FM);
}

void SCN_AIRPORTS_snow_drift(float* dx, float* dz)
{
  *dx = snow_dx_apt;
  *dz = snow_dz_apt;
}

void plot_airports()
{
  if (apt_lcl_max < 0) return;
  // The local lists name airports of the loaded database; an entry left from
  // another database (or none loaded) is passed over, not read.
  // Visibility of eleven airports a frame; the last one is looked at again next frame.
  const int lo = mnw.first_miss_cycle ? 0 : std::clamp(vis_apt1, 0, apt_lcl_max);
  const int hi = mnw.first_miss_cycle ? apt_lcl_max : std::min(vis_apt1 + 10, apt_lcl_max);
  vis_apt1 += 10;
  if (vis_apt1 >= apt_lcl_max) vis_apt1 = 0;
  const auto listed = [](int lcl) {
    return lcl < LCL_APT_MAX && apt_lcl_to_wrl[lcl] >= 0 && apt_lcl_to_wrl[lcl] < static_cast<int>(vec_apt.size());
  };
  for (int lcl = lo; lcl <= hi; ++lcl) {
    // The local list may still name airports of a table loaded since.
    apt_inrange[lcl] = false;
    if (!listed(lcl)) continue;
    const vec_apt_struct& apt = vec_apt[apt_lcl_to_wrl[lcl]];
    apt_cone cone;
    bool in = false;
    for (const vec_rwy_struct& r : apt.rwy)
      if (r.geo_ind >= 0 && r.geo_ind < static_cast<int>(vec_rwy_geo.size()) &&
          SCN_AIRPORTS_rwy_in_cone(r, vec_rwy_geo[r.geo_ind], &cone))
        in = true;
    apt_inrange[lcl] = in;
  }

  // Plug-ins may draw the airports themselves; they hear of the end of the
  // pass either way.
  const int near = msc.loc_apt_wrl;
  if (ZNPDoDrawingHook(4)) {
    // The taxiway texture grid hangs on the nearest airport's first runway.
    if (!vec_rwy_geo.empty() && near >= 0 && near < static_cast<int>(vec_apt.size()) && vec_apt[near].inreg &&
        !vec_apt[near].rwy.empty()) {
      const int g = vec_apt[near].rwy[0].geo_ind;
      if (g >= 0 && g < static_cast<int>(vec_rwy_geo.size()) && !vec_rwy_geo[g].vec_rwy_pol.empty()) {
        taxi_dx = vec_rwy_geo[g].vec_rwy_pol[0].xyz[0][0];
        taxi_dz = vec_rwy_geo[g].vec_rwy_pol[0].xyz[0][2];
        snow_dx = snow_dx_apt + taxi_dx;
        snow_dz = snow_dz_apt + taxi_dz;
        const float wind = (atm.set_wind_dir_mag[0] - env.mag_var) * con.degtorad;
        sinwindpsi = std::sin(wind);
        coswindpsi = std::cos(wind);
      }
    }
    // The landing lights' pool falls on the pavement as on the terrain.
    if (ren.plot_lan_litemap) turn_lite_on();
    OGL_poly_offset(2);
    for (int lcl = 0; lcl <= apt_lcl_max; ++lcl) {
      if (!listed(lcl)) continue;
      const int a = apt_lcl_to_wrl[lcl];
      if (!apt_inrange[lcl] && a != near) continue;
      plot_airport_pavement(a, a == near);
    }
    OGL_poly_offset(0);
    if (ren.plot_lan_litemap) turn_lite_off();

    const bool on = SCN_AIRPORTS_lights_on();
    for (int lcl = 0; lcl <= apt_lcl_max; ++lcl) {
      if (!listed(lcl)) continue;
      const int a = apt_lcl_to_wrl[lcl];
      if (vec_apt[a].apt_type == 20 || !apt_inrange[lcl]) continue;
      SCN_AIRPORTS_beacon(a, on);
      windsocks(a);
      plot_airport_lights(a);
    }
  }
  ZNPDoDrawingHook(5);
}
