// Runway pavement drawing: one quad strip per run of equal image, the far
// half's markings turned to read from the far end.
#include "SCN_AIRPORTS_pave.h"

#include <algorithm>
#include <vector>

#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

float taxi_dx = 0.0f, taxi_dz = 0.0f;

namespace {

constexpr int SLOT_SKIDS = 176;
constexpr int SLOT_LANDING_LIGHT = 224;

bool soft(int surf) { return surf == 164 || surf == 165 || surf == 166 || surf == 167 || surf == 170 || surf == 171; }

// Units in use this call (-1: layer off).
struct units {
  int pave = 0, skid = -1, lite = -1, shad = -1;
};

void multi_st(int unit, float s, float t)
{
  if (unit < 0 || !glMultiTexCoord2fARB) return;
  glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + unit, s, t);
}

// The landing-light pool and cloud-shadow coordinates of one vertex.
void layer_st(const units& u, const float* p)
{
  if (u.lite >= 0) {
    const float dx = p[0] - ren.light_x_cen, dz = p[2] - ren.light_z_cen;
    multi_st(u.lite, dx * ren.light_ds_dx + 0.5f + dz * ren.light_ds_dz, dz * ren.light_dt_dz + 0.5f + dx * ren.light_dt_dx);
  }
  if (u.shad >= 0) {
    const float up = ren.shad_yc - p[1];
    multi_st(u.shad, ((p[0] - ren.shad_x1) + up * ren.lgt_dx_by_dy) * ren.shad_dspm,
             ((p[2] - ren.shad_z1) + up * ren.lgt_dz_by_dy) * ren.shad_dtpm);
  }
}

void vertex(const units& u, const float* p, float s, float t)
{
  multi_st(u.pave, s, t);
  if (u.pave == 0 && !glMultiTexCoord2fARB) glTexCoord2f(s, t);
  layer_st(u, p);
  glVertex3fv(p);
}

// Hands out the units in order and binds the extra layers.
units set_units(bool skid, bool lite, bool shad, int blend)
{
  units u;
  int next = 1;
  if (skid) u.skid = next++;
  if (lite) u.lite = next++;
  if (shad) u.shad = next++;
  OGL_setstate(OGL_FOG_ON, next, OGL_LIT_ON, blend, OGL_DEPTH_ON, OGL_WRITE_OFF);
  if (u.skid >= 0) OGL_bind(SLOT_SKIDS, u.skid);
  if (u.lite >= 0) OGL_bind(SLOT_LANDING_LIGHT, u.lite);
  if (u.shad >= 0) OGL_bind(ren.shadow_final_tex, u.shad);
  for (int k = 0; k < next && k < ren.num_tex_units; ++k) {
    if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB + k);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  }
  if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  return u;
}

void shoulders(const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol, bool lite, bool shad, int blend)
{
  const units u = set_units(false, lite, shad, blend);
  glNormal3f(0.0f, 1.0f, 0.0f);
  float d[3];
  for (int k = 0; k < 3; ++k) d[k] = (pol[0].xyz[0][k] - pol[0].xyz[1][k]) * 0.25f;
  for (int side = 0; side < 2; ++side) {
    OGL_bind((side == 0 ? 158 : 160) + (r.shoulder == 2 ? 1 : 0), 0);
    glBegin(GL_QUAD_STRIP);
    for (int s = 0; s < static_cast<int>(pol.size()); ++s) {
      const float t = static_cast<float>(s);
      float outer[3];
      if (side == 0) {
        for (int k = 0; k < 3; ++k) outer[k] = pol[s].xyz[0][k] + d[k];
        vertex(u, pol[s].xyz[0], 0.0f, t);
        vertex(u, outer, 1.0f, t);
      } else {
        for (int k = 0; k < 3; ++k) outer[k] = pol[s].xyz[1][k] - d[k];
        vertex(u, outer, 0.0f, t);
        vertex(u, pol[s].xyz[1], 1.0f, t);
      }
    }
    glEnd();
  }
}

// One point of a runway's strips: where it stands, its coordinates on the
// pavement image and on the skid marks.
struct pave_point {
  const float* xyz;
  float s, t, skid_s, skid_t;
};
// Points first..end-1 of one quad strip drawn with image tex.
struct pave_run {
  int tex, first, end;
  bool drawn;
};

// The runs image by image in the order each image first shows, the runs of
// one image in their own order.
void draw_runs(const units& u, const std::vector<pave_point>& points, std::vector<pave_run>& runs)
{
  for (size_t r = 0; r < runs.size(); ++r) {
    if (runs[r].drawn) continue;
    const int tex = runs[r].tex;
    OGL_bind(tex, 0);
    for (size_t q = r; q < runs.size(); ++q) {
      if (runs[q].drawn || runs[q].tex != tex) continue;
      glBegin(GL_QUAD_STRIP);
      for (int k = runs[q].first; k < runs[q].end; ++k) {
        const pave_point& p = points[static_cast<size_t>(k)];
        if (u.skid >= 0) multi_st(u.skid, p.skid_s, p.skid_t);
        vertex(u, p.xyz, p.s, p.t);
      }
      glEnd();
      runs[q].drawn = true;
    }
  }
}

}  // namespace

void plot_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real)
{
  const vec_rwy_struct& r = vec_apt[apt_wrl].rwy[rwy_wrl];
  const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
  if (pol.empty()) return;
  const int pol_hi = static_cast<int>(pol.size()) - 1;
  const int pol_ctr = pol_hi / 2;

  const bool is_rwy = r.num_str[0] != 'x';
  const bool ablnd = soft(r.surf_tex);
  bool has_skid = real && is_rwy && !ablnd;
  const bool has_litemap = real && ren.plot_lan_litemap;
  bool has_shadows = real && ren.shadow_final_tex != 0;
  if (ren.num_tex_units == 2) {
    has_shadows = false;
    if (has_litemap) has_skid = false;
  }
  const int blend = ablnd ? OGL_AL_BLEND : OGL_AL_NONE;

  if (real && r.shoulder != 0) shoulders(r, pol, has_litemap, has_shadows, blend);

  const units u = set_units(has_skid, has_litemap, has_shadows, blend);
  int t_inuse = pol[0].tex;
  OGL_bind(t_inuse, 0);
  glNormal3f(0.0f, 1.0f, 0.0f);

  if (!is_rwy && !ablnd) {
    // Taxiways: the first image tiled every 20 m on a grid fixed to the airport.
    glBegin(GL_QUAD_STRIP);
    for (const vec_rwy_pol_struct& p : pol) {
      for (int c : {1, 0}) {
        const float* v = p.xyz[c];
        if (u.skid >= 0) multi_st(u.skid, 0.0f, 0.0f);
        vertex(u, v, (v[0] - taxi_dx) * 0.05f, (v[2] - taxi_dz) * 0.05f);
      }
    }
    glEnd();
    return;
  }

  float slo = 0.0f, shi = 1.0f, runw_t = 0.0f, runw_dt = 1.0f;
  float skid_t = 0.0f, skid_dt = 0.025f;
  bool skid_seg = false;
  int skid_fade = 0;
  if (!ablnd) {
    skid_dt = std::max(4.0f / static_cast<float>(std::max(pol_hi, 1)), 0.025f);
    skid_fade = static_cast<int>(pol_hi - 1.0f / skid_dt - 2.0f);
    for (int s = pol_ctr; s <= pol_hi; ++s)
      if (pol[s].tex >= 50 && pol[s].tex <= 57) --skid_fade;
  }
  // The strips are laid out first and drawn image by image: each change of
  // image ends the driver's batch, and a runway shows the same few images
  // many times along its length. The strips of one runway meet edge to edge
  // and write no depth, so the order they are drawn in leaves the same
  // picture.
  static std::vector<pave_point> points;
  static std::vector<pave_run> runs;
  points.clear();
  runs.clear();
  runs.push_back({t_inuse, 0, 0, false});
  auto emit = [&](const vec_rwy_pol_struct& p) {
    const float ks = skid_seg ? 1.0f : 0.0f, kt = skid_seg ? skid_t : 0.0f;
    points.push_back({p.xyz[1], shi, runw_t, ks, kt});
    points.push_back({p.xyz[0], slo, runw_t, 0.0f, kt});
  };

  for (int s = 0; s <= pol_hi; ++s) {
    const vec_rwy_pol_struct& p = pol[s];
    runw_t += runw_dt;
    if (skid_seg) {
      // Designator strips are a quarter and the half strip half a segment long.
      const float adv = (p.tex >= 64 && p.tex <= 143) ? skid_dt * 0.25f
                        : (p.tex == 144 || p.tex == 145) ? skid_dt * 0.5f
                                                         : skid_dt;
      skid_t += adv;
      if (skid_t > 1.0f) skid_t -= 2.0f * adv;
      if (skid_dt > 0.0f && s > skid_fade) skid_dt = -adv;
    }
    if (p.tex != t_inuse) {
      if (s > 0) emit(p);
      if (s > pol_ctr && slo < shi) {
        std::swap(slo, shi);
        runw_dt = -runw_dt;
      }
      runs.back().end = static_cast<int>(points.size());
      runs.push_back({p.tex, static_cast<int>(points.size()), 0, false});
      if (has_skid) skid_seg = p.tex >= 60 && p.tex <= 163;
      t_inuse = p.tex;
    }
    emit(p);
  }
  runs.back().end = static_cast<int>(points.size());
  draw_runs(u, points, runs);
}

std::string SCN_AIRPORTS_texture_file(int slot)
{
  // Even slots from the asphalt folder, odd ones from the concrete one.
  const std::string hard = (slot % 2 == 0) ? "runways:asphalt:" : "runways:concrete:";
  const int pair = slot - slot % 2;
  static const char* const plain[] = {"rway_blas", "rway_dis1", "rway_dis2", "rway_dis3", "rway_thr0", "rway_thr1",
                                      "rway_thr2"};
  if (slot >= 50 && slot <= 63) return hard + plain[(pair - 50) / 2] + ".bmp";
  static const char* const letters[] = {"rway_L", "rway_C", "rway_R", "rway_space"};
  if (slot >= 64 && slot <= 71) return hard + "numbers:" + letters[(pair - 64) / 2] + ".bmp";
  if (slot >= 72 && slot <= 143) return hard + "numbers:rway_" + std::to_string((pair - 70) / 2) + ".bmp";
  if (slot == 144 || slot == 145) return hard + "numbers:rway_semi.bmp";
  static const char* const marks[] = {"rway_fdmk", "rway_tdz1", "rway_tdz2", "rway_tdz3", "rway_turn", "rway_pave",
                                      "rway_Lat_L_Blast", "rway_Lat_R_Blast", "rway_line"};
  if (slot >= 146 && slot <= 163) return hard + marks[(pair - 146) / 2] + ".bmp";
  static const char* const soft_folders[] = {"grass", "dirt", "grav", "lakebed"};
  if (slot >= 164 && slot <= 167) return std::string("runways:") + soft_folders[slot - 164] + ":rway_line.bmp";
  if (slot >= 172 && slot <= 175) return std::string("runways:") + soft_folders[slot - 172] + ":rway_thr1.bmp";
  if (slot == 168 || slot == 169) return hard + "helipad.bmp";
  if (slot == 170 || slot == 171) return std::string("runways:") + soft_folders[slot - 170] + ":helipad.bmp";
  if (slot == SLOT_SKIDS) return "runways:skids.bmp";
  return std::string();
}
