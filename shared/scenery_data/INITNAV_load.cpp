// Loading the planet's navigation data and the custom scenery's airports.
#include "INITNAV_load.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "3_init.h"
#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_fix_awy.h"
#include "INITNAV_nav.h"
#include "INITNAV_region.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr float JOB_WAIT_SECONDS = 60.0f;
constexpr int TEX_GLOBE_WEST = 386, TEX_GLOBE_EAST = 387;
constexpr int GLOBE_COLOUR = 43;  // palette entry the globe is drawn in

int fix_job(int p) { return IO_fix(p); }
int nav_job(int p) { return IO_nav(p); }

// Waits for a job; a job that hangs ends the program with its name.
void collect(int call, const char* what)
{
  if (!THREAD_IsDone(call, JOB_WAIT_SECONDS)) {
    __MACIBM_alert(0, std::string("Timed out ") + what + " thread after 60 seconds.", "", "", "", ALERT_FATAL,
                   "IO_ENV", __LINE__);
    return;
  }
  THREAD_DoneValue(call);
  THREAD_Cleanup(call);
}

// Rounded to a whole degree, halves away from zero.
float round_deg(float v) { return std::round(v); }

// The custom folders, as listed (ascending name order), each ending with a
// separator. The listing is copied at once: the region load lists again.
std::vector<std::string> custom_folders()
{
  wrk_path = cus_path;
  const int num_items = opensave_getitems(FT_FOLDER);
  return std::vector<std::string>(g_path, g_path + std::max(0, num_items));
}

int clamp_index(int v, int size)
{
  if (v < 0) return 0;
  return v > size - 1 ? size - 1 : v;
}

}  // namespace

void NAV_clamp_gps()
{
  nav.gps_apt_index = clamp_index(nav.gps_apt_index, static_cast<int>(vec_apt.size()));
  nav.gps_vor_index = clamp_index(nav.gps_vor_index, static_cast<int>(vec_nav.size()));
  nav.gps_ndb_index = clamp_index(nav.gps_ndb_index, static_cast<int>(vec_nav.size()));
  nav.gps_fix_index = clamp_index(nav.gps_fix_index, static_cast<int>(vec_fix.size()));
  int limit = 0;
  switch (nav.gps_type) {
    case 1: limit = nav.gps_apt_index; break;
    case 2: limit = nav.gps_ndb_index; break;
    case 3: limit = nav.gps_vor_index; break;
    case 11: limit = nav.gps_fix_index; break;
    default: return;
  }
  if (nav.gps_use_index < 0) nav.gps_use_index = 0;
  if (nav.gps_use_index > limit) nav.gps_use_index = limit;
}

void get_basic_specs_with_apt_ID()
{
  for (int k = 0; k < static_cast<int>(vec_apt.size()); ++k)
    if (std::strncmp(vec_apt[k].apt_id, msc.apt_id_str, 4) == 0) msc.loc_apt_wrl = k;
  if (msc.loc_apt_wrl < 0 || msc.loc_apt_wrl >= static_cast<int>(vec_apt.size())) return;
  const vec_apt_struct& a = vec_apt[msc.loc_apt_wrl];
  if (a.rwy.empty()) return;
  // The aircraft moves to the airport before its region is loaded: the
  // region's airport list keeps the airports nearest to it.
  flt[0].dob_lat = a.rwy[0].lat;
  flt[0].dob_lon = a.rwy[0].lon;
  const int p = env.planet == 1 ? 1 : 0;
  env.lat_sou = round_deg(static_cast<float>(flt[0].dob_lat) - lat_secs_os[p]);
  env.lon_wes = round_deg(static_cast<float>(flt[0].dob_lon) - lon_secs_os[p]);
}

namespace {

// The unit sphere on a grid of step degrees, west and east halves on their
// own map textures, into the list being compiled. Without own_normals each
// pair of points shares the upper one's normal, which the one-degree globe's
// pictures were made with; on a coarser grid that shading shows as bands,
// one a row, so its lists give each point its own.
void planet_sphere(int step, bool own_normals = false)
{
  const float k = 1.0f / 180.0f;
  for (int half = 0; half < 2; ++half) {
    const int ilon1 = half * 180, ilon2 = ilon1 + 180;
    const float s_os = static_cast<float>(half);
    OGL_bind(half == 0 ? TEX_GLOBE_WEST : TEX_GLOBE_EAST, 0);
    for (int ilat = 0; ilat < 180; ilat += step) {
      glBegin(GL_QUAD_STRIP);
      for (int ilon = ilon1; ilon <= ilon2; ilon += step) {
        const float s = ilon * k - s_os;
        const float x0 = -lookup_cos[ilon] * lookup_sin[ilat], y0 = -lookup_cos[ilat];
        const float z0 = lookup_sin[ilon] * lookup_sin[ilat];
        glNormal3f(x0, y0, z0);
        glTexCoord2f(s, ilat * k);
        glVertex3f(x0, y0, z0);
        glTexCoord2f(s, (ilat + step) * k);
        const float x1 = -lookup_cos[ilon] * lookup_sin[ilat + step], y1 = -lookup_cos[ilat + step];
        const float z1 = lookup_sin[ilon] * lookup_sin[ilat + step];
        if (own_normals) glNormal3f(x1, y1, z1);
        glVertex3f(x1, y1, z1);
      }
      glEnd();
    }
  }
}

}  // namespace

void NAV_build_planet_globe()
{
  OGL_setstate(1, 1, 3, 4, 9, 11);
  OGL_setcolorINDEX(GLOBE_COLOUR, 1.0f);
  if (ren.DL_planet_map != 0) glDeleteLists(static_cast<GLuint>(ren.DL_planet_map), 2);
  ren.DL_planet_map = static_cast<int>(glGenLists(2));
  glNewList(static_cast<GLuint>(ren.DL_planet_map), GL_COMPILE);
  planet_sphere(1);
  glEndList();
  glNewList(static_cast<GLuint>(ren.DL_planet_map + 1), GL_COMPILE);
  planet_sphere(NAV_SMALL_GLOBE_STEP, true);
  glEndList();
}

int NAV_make_planet_sphere(int step)
{
  if (step < 1 || 180 % step != 0) return 0;
  // The list binds both halves' textures; the bind cache is left on the
  // east half, as a call of the list leaves OpenGL.
  OGL_bind(TEX_GLOBE_EAST, 0);
  const int list = static_cast<int>(glGenLists(1));
  if (list == 0) return 0;
  glNewList(static_cast<GLuint>(list), GL_COMPILE);
  planet_sphere(step, true);
  glEndList();
  return list;
}

int NAV_planet_globe_list(float radius_px)
{
  if (ren.DL_planet_map == 0) return 0;
  return radius_px <= NAV_SMALL_GLOBE_RADIUS ? ren.DL_planet_map + 1 : ren.DL_planet_map;
}

void read_planet_nav()
{
  // The open/save dialog goes on in the folder it was in; the custom folders'
  // listing and the region load both list folders of their own.
  struct keep_wrk_path {
    std::string kept = wrk_path;
    ~keep_wrk_path() { wrk_path = kept; }
  } keep;
  // Two jobs on the worker pool beside the main thread's readers; each pair
  // touches its own lists, so nothing is locked.
  const int fix_call = THREAD_RunAsync(fix_job, 0, 1);
  IO_awy(0);
  collect(fix_call, "IO_fix");
  const int nav_call = THREAD_RunAsync(nav_job, 0, 1);
  IO_apt(0, "");
  collect(nav_call, "IO_nav");

  // Folders from the last to the first in name order, so that among custom
  // folders the first in name order has the last word.
  const std::vector<std::string> folders = custom_folders();
  const char* const apt_file = env.planet == 1 ? "Mars nav data:apt.dat" : "Earth nav data:apt.dat";
  for (int c = static_cast<int>(folders.size()) - 1; c >= 0; --c) {
    const int apt_def_siz = static_cast<int>(vec_apt.size());
    if (!IO_apt(2, folders[c] + apt_file)) continue;
    NAV_merge_custom_airports(apt_def_siz);
  }
  NAV_remove_marked_airports();
  NAV_rebuild_apt_hash();

  init_world_rendering(3);
  get_basic_specs_with_apt_ID();
  load_region(1);
  if (g_OGL_inited) NAV_build_planet_globe();
  NAV_clamp_gps();
}
