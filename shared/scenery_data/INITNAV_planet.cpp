// The region's own objects (hangars, towers, navaid antennas), its ships, and
// the planet sphere's display list.
#include "INITNAV_planet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "INITNAV_obs_lis.h"
#include "INITNAV_region.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

struct lat_lon_box {
  float lo_lat, hi_lat, lo_lon, hi_lon;
};

lat_lon_box region_box()
{
  const int p = env.planet == 1;
  return {env.lat_sou, env.lat_sou + lat_secs[p], env.lon_wes, env.lon_wes + lon_secs[p]};
}

// The longitude on the turn of the globe that starts at the region's west
// edge; one that is not a number stays so, and no range test takes it in.
float region_lon(float lon, float lo_lon)
{
  if (!std::isfinite(lon)) return NAN;
  const float hi = lo_lon + 360.0f;
  const float r = fltwrap(lon, lo_lon, hi);
  return r == hi ? lo_lon : r;
}

void airport_objects(const lat_lon_box& box)
{
  for (apt_lcl = 0; apt_lcl <= apt_lcl_max; ++apt_lcl) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    const vec_apt_struct& apt = vec_apt[apt_wrl];
    if (apt.rwy.empty()) continue;
    if (apt.def_bld) {
      const vec_rwy_struct& r = apt.rwy[0];
      const float psi = r.psi_true * con.degtorad;
      const float strt_w = std::fmax(r.width * 4.2f, 80.0f), strt_l = r.len * 0.35f;
      double dx0, dy0, dz0;
      xdob_xyz_with_latlonel(&dx0, &dy0, &dz0, r.lat, r.lon, apt.h);
      float x = static_cast<float>(dx0), z = static_cast<float>(dz0);
      x += strt_w * std::cos(psi) - strt_l * std::sin(psi);
      z += strt_l * std::cos(psi) + strt_w * std::sin(psi);
      const float step_x = 45.0f * std::sin(psi), step_z = -45.0f * std::cos(psi);
      for (int k = 0; k < 4; ++k) {
        x += step_x, z += step_z;
        double lat, lon, ele;
        xdob_latlonel_with_xyz(&lat, &lon, &ele, x, dy0, z);
        const float rl = region_lon(static_cast<float>(lon), box.lo_lon);
        if (lat >= box.lo_lat + 0.01f && lat <= box.hi_lat - 0.01f && rl >= box.lo_lon + 0.01f &&
            rl <= box.hi_lon - 0.01f && !in_runway(apt_wrl, -1, 0, x, z))
          MPSP_manage_obs_lis(x, z, 0.0f, 0.0f, "hangar", 94, 1);
      }
    }
    if (apt.twr_vis && !(std::fabs(apt.twr_lat) <= 0.01f && std::fabs(apt.twr_lon) <= 0.01f)) {
      const float rl = region_lon(apt.twr_lon, box.lo_lon);
      if (apt.twr_lat >= box.lo_lat && apt.twr_lat <= box.hi_lat && rl >= box.lo_lon && rl <= box.hi_lon) {
        double x, y, z;
        xdob_xyz_with_latlonel(&x, &y, &z, apt.twr_lat, apt.twr_lon, apt.h);
        MPSP_manage_obs_lis(static_cast<float>(x), static_cast<float>(z), 0.0f, apt.twr_hgt, apt.apt_name, 1, 1);
      }
    }
  }
}

void navaid_objects(const lat_lon_box& box)
{
  for (nav_wrl = NAV_BUILTIN_RECORDS[env.planet == 1]; nav_wrl < static_cast<int>(vec_nav.size()); ++nav_wrl) {
    const vec_nav_struct& n = vec_nav[nav_wrl];
    const float rl = region_lon(n.lon, box.lo_lon);
    if (!n.inreg || !(n.lat > box.lo_lat && n.lat < box.hi_lat && rl > box.lo_lon && rl < box.hi_lon)) continue;
    const char* name = nullptr;
    int typ = 0;
    float psi = 0.0f;
    switch (n.type) {
      case 2:
      case 12: name = "NAVAID: NDB", typ = 9; break;
      case 3: name = "NAVAID: VOR", typ = 10; break;
      case 4: name = "NAVAID: ILS", typ = 11, psi = n.psi_true; break;
      case 5: name = "NAVAID: LOC", typ = 11, psi = n.psi_true; break;
      case 6: name = "NAVAID: SLO", typ = 12; break;
      case 7:
      case 8:
      case 9: name = "NAVAID: MAR", typ = 13; break;
      default: continue;
    }
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, n.lat, n.lon, n.h);
    MPSP_manage_obs_lis(static_cast<float>(x), static_cast<float>(z), psi, 0.0f, name, typ, 1);
  }
}

bool wet_cell(int i, int j)
{
  const auto w = [](uint16_t l) { return l == 14 || l == 15; };
  return w(landuse[i][j]) || w(landuse[i][j + 1]) || w(landuse[i + 1][j + 1]) || w(landuse[i + 1][j]);
}

// Ships in open water near a coast, apart from each other.
void place_boats()
{
  const int p = env.planet == 1;
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  for (int b = 0; b < BOAT_SLOTS; ++b) {
    if (ret_xz_inreg(env.boat_x[b], env.boat_z[b])) continue;
    for (int i = 50; i <= imax - 50; i += 5) {
      for (int j = 50; j <= jmax - 50; j += 5) {
        if (!wet_cell(i, j)) continue;
        int contacts = 0;
        for (int di = -10; di <= 10; di += 2)
          for (int dj = -10; dj <= 10; dj += 2)
            if (!wet_cell(i + di, j + dj)) ++contacts;
        if (contacts < 1 || contacts > 20) continue;
        const float xcg = (planexyz[i][j][0] + planexyz[i + 1][j + 1][0]) * 0.5f;
        const float ycg = (planexyz[i][j][1] + planexyz[i + 1][j + 1][1]) * 0.5f;
        const float zcg = (planexyz[i][j][2] + planexyz[i + 1][j + 1][2]) * 0.5f;
        bool apart = true;
        for (int s : {0, 1, 3, 4}) {
          const float dx = xcg - env.boat_x[s], dz = zcg - env.boat_z[s];
          if (!(std::sqrt(dx * dx + dz * dz) > 10000.0f)) apart = false;
        }
        if (!apart) continue;
        double lat, lon, ele;
        xdob_latlonel_with_xyz(&lat, &lon, &ele, xcg, ycg, zcg);
        if (!(ele > -100.0 && ele < 100.0)) continue;
        env.boat_x[b] = xcg, env.boat_y[b] = ycg, env.boat_z[b] = zcg;
      }
    }
  }
}

}  // namespace

void REGION_place_fire(int typeshift, int* fire_avail, int fire_on[10], float firexyz[10][3])
{
  const int p = env.planet == 1;
  // The last grid point is regn_imax, regn_jmax; the search stops 20 points
  // short of it, so a cell's far corners (i + 1, j + 1) stay on the grid.
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  *fire_avail = 0;
  if (typeshift != 1) {
    const float* a = planexyz[20][20];
    const float* b = planexyz[imax - 20][jmax - 20];
    for (int k = 0; k < 10; ++k) {
      const float x = firexyz[k][0], mz = -firexyz[k][2];
      if (x >= std::min(a[0], b[0]) && x <= std::max(a[0], b[0]) && mz >= std::min(-a[2], -b[2]) &&
          mz <= std::max(-a[2], -b[2]))
        *fire_avail = 1;
    }
  }
  if (*fire_avail) return;
  float min_slope = 0.0f;
  for (int i = 20; i <= imax - 20; i += 10) {
    for (int j = 20; j <= jmax - 20; j += 10) {
      if (wet_cell(i, j)) continue;
      const float act_slope = std::sqrt(planenrml[i][j][0] * planenrml[i][j][0] + planenrml[i][j][2] * planenrml[i][j][2]);
      if (!(act_slope > min_slope)) continue;
      const float r = static_cast<float>(crt_rand()) / 32767.0f;
      if (!(r < 0.1f)) continue;
      min_slope = act_slope;
      *fire_avail = 1;
      for (int k = 0; k < 10; ++k) {
        firexyz[k][0] = planexyz[i][j][0];
        firexyz[k][2] = planexyz[i][j][2];
        fire_on[k] = 1;
      }
    }
  }
}

int MP_finish_planet(int typeshift)
{
  const lat_lon_box box = region_box();
  airport_objects(box);
  navaid_objects(box);
  if (env.planet != 0) return 1;
  if (REGION_fire_hook) REGION_fire_hook(typeshift);
  place_boats();
  return 1;
}

void SP_finish_planet()
{
  if (!g_OGL_inited) return;
  static float planet_xyz[361][181][3];
  for (int ilon = 0; ilon <= 360; ++ilon) {
    for (int ilat = 0; ilat <= 180; ++ilat) {
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, ilat - 90.0, ilon - 180.0, 0.0);
      planet_xyz[ilon][ilat][0] = static_cast<float>(x);
      planet_xyz[ilon][ilat][1] = static_cast<float>(y);
      planet_xyz[ilon][ilat][2] = static_cast<float>(z);
    }
  }
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  if (ren.DL_planet_real != 0) glDeleteLists(static_cast<GLuint>(ren.DL_planet_real), 1);
  ren.DL_planet_real = static_cast<int>(glGenLists(1));
  glNewList(static_cast<GLuint>(ren.DL_planet_real), GL_COMPILE);
  const float k = 0.0055555557f;
  for (int half = 0; half < 2; ++half) {
    // Bound inside the list only: the bind cache keeps describing what is
    // really bound, since recording binds nothing.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(386 + half));
    const int ilon1 = half * 180, ilon2 = ilon1 + 180;
    const float s_os = static_cast<float>(half);
    for (int ilat = 0; ilat < 180; ++ilat) {
      glBegin(GL_QUAD_STRIP);
      for (int ilon = ilon1; ilon <= ilon2; ++ilon) {
        const int ilon_1 = ilon + 1 > 360 ? ilon + 1 - 360 : ilon + 1;
        const float* P = planet_xyz[ilon][ilat];
        const float* E = planet_xyz[ilon_1][ilat];
        const float* N = planet_xyz[ilon][ilat + 1];
        const float e[3] = {E[0] - P[0], E[1] - P[1], E[2] - P[2]};
        const float n[3] = {N[0] - P[0], N[1] - P[1], N[2] - P[2]};
        float c[3] = {e[1] * n[2] - e[2] * n[1], e[2] * n[0] - e[0] * n[2], e[0] * n[1] - e[1] * n[0]};
        const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        if (len == 0.0f) {
          c[0] = 0.0f, c[1] = 1.0f, c[2] = 0.0f;
        } else {
          c[0] /= len, c[1] /= len, c[2] /= len;
        }
        glNormal3fv(c);
        glTexCoord2f(ilon * k - s_os, ilat * k);
        glVertex3fv(P);
        glTexCoord2f(ilon * k - s_os, (ilat + 1) * k);
        glVertex3fv(N);
      }
      glEnd();
    }
  }
  glEndList();
}
