// Rain and snow as a field of points in a 60-metre box that travels with the
// eye, and the windshield effects drawn over the outside view.
#include "4_rain.h"

#include <algorithm>
#include <cmath>

#include "2_math_frame_above.h"
#include "2_plot_frame_seams.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr int DROPS = 2000;
constexpr float CELL_M = 20.0f;  // one cell holds all the drops
constexpr int HAIL_SOUND_SLOT = 45;
constexpr int MARKS_MAX = 50;
constexpr int TEX_ICE = 217, TEX_SCRATCHES = 219, TEX_WIN_DAMAGE = 222;

struct rain_state {
  bool inited = false;
  float drop[DROPS][3] = {};
  float os[3] = {0, 0, 0};
  float dz1 = 0, dz2 = 0;
};
rain_state rain;

struct windshield_state {
  int next = 0;
  float x[MARKS_MAX] = {}, y[MARKS_MAX] = {}, siz[MARKS_MAX] = {}, phi[MARKS_MAX] = {};
  bool ice_t_set = false;
  float ice_t = 1.0f;
};
windshield_state wind;

// A picture that could not be loaded is left out rather than drawn as a
// blank veil over the view.
bool loaded(int slot) { return ren.tex_vram[slot] > 0; }

float U(float a, float b) { return a + (b - a) * static_cast<float>(crt_rand()) / 32767.0f; }

float wrap10(float v) { return fltwrap(v, -10.0f, 10.0f); }

}  // namespace

void (*RAIN_play_sound)(int slot, float frq_rat, float vol_rat) = SOUND_play_buffer;

void rain_colour(float rgb[3], float* fall_msc)
{
  const bool snow = atm.rain_rat_amb <= atm.snow_rat_amb;
  const float base = snow ? 1.0f : 0.75f;
  *fall_msc = (snow ? 3.0f : 20.0f) * con.ktstomsc;
  rgb[0] = rgb[1] = rgb[2] = base;
  if (!flt[0].lite_map && !flt[0].str_inflash) {
    // Darkness dims the drops less than the scene.
    rgb[0] *= std::pow(std::max(0.0f, r_manual_lighting), 0.4f);
    rgb[1] *= std::pow(std::max(0.0f, g_manual_lighting), 0.4f);
    rgb[2] *= std::pow(std::max(0.0f, b_manual_lighting), 0.4f);
  }
  rgb[0] = std::clamp(rgb[0] + flt[0].bea_alpha, 0.0f, 1.0f);
  if (ren.night_vision_on) rgb[0] = 0, rgb[1] = 1, rgb[2] = 0;
}

bool rain_drop_alpha(const float p[3], float* alpha)
{
  const float d = (p[2] * ren.cos_final_psi - p[0] * ren.sin_final_psi) * ren.cos_final_the - p[1] * ren.sin_final_the;
  if (!(d > -CELL_M && d < 0.0f)) return false;
  *alpha = 1.0f + d / CELL_M;
  return true;
}

int windshield_marks() { return wind.next; }

void RAIN_forget()
{
  rain = rain_state{};
  wind = windshield_state{};
}

void OGL_rain()
{
  scn_step("rain");
  if (!rain.inited) {
    for (auto& d : rain.drop)
      for (float& c : d) c = U(-10.0f, 10.0f);
    rain.dz1 = 0.002f * CELL_M;
    rain.dz2 = 2.0f * CELL_M;
    rain.inited = true;
  }
  OGL_viewport(3, mnw.x1_rat, mnw.y1_rat, mnw.x2_rat, mnw.y2_rat, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix,
               rain.dz1, rain.dz2, ren.zoom_act);
  // The camera's turn alone: the box of drops stays on the eye.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(ren.cock_the, -1, 0, 0);
  glRotatef(ren.cock_psi, 0, 1, 0);
  if (ren.vert1) glRotatef(-90, 0, 0, 1);
  if (ren.vert2) glRotatef(90, 0, 0, 1);
  glRotatef(ren.basic_phi, 0, 0, 1);
  glRotatef(ren.basic_the, -1, 0, 0);
  glRotatef(ren.basic_psi, 0, 1, 0);
  float rgb[3], fall = 0;
  rain_colour(rgb, &fall);
  if (!(atm.rain_rat_amb + atm.snow_rat_amb > 0.01f)) return;
  int lo[3], hi[3];
  for (int a = 0; a < 3; ++a) {
    lo[a] = ren.xyz_lo_cone_sky[a] >= ren.view_xyz[a] ? 0 : -1;
    hi[a] = ren.xyz_hi_cone_sky[a] <= ren.view_xyz[a] ? 0 : 1;
  }
  const float dt = mnw.prd_FM;
  rain.os[0] = wrap10(rain.os[0] + (flt[0].vx - atm.wind_X_msc) * dt);
  rain.os[1] = wrap10(rain.os[1] + (flt[0].vy + fall - atm.wind_Y_msc) * dt);
  rain.os[2] = wrap10(rain.os[2] + (flt[0].vz - atm.wind_Z_msc) * dt);
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  glBegin(GL_POINTS);
  for (int i = lo[0]; i <= hi[0]; ++i)
    for (int j = lo[1]; j <= hi[1]; ++j)
      for (int k = lo[2]; k <= hi[2]; ++k)
        for (const auto& d : rain.drop) {
          const float p[3] = {CELL_M * static_cast<float>(i) - rain.os[0] + d[0],
                              CELL_M * static_cast<float>(j) - rain.os[1] + d[1],
                              CELL_M * static_cast<float>(k) - rain.os[2] + d[2]};
          float alpha = 0;
          if (!rain_drop_alpha(p, &alpha)) continue;
          glColor4f(rgb[0], rgb[1], rgb[2], alpha);
          glVertex3fv(p);
        }
  glEnd();
}

void OGL_windshield_effects(int is_frontview, float hail_rat, float ice_rat)
{
  scn_step("windshield");
  if (mnw.first_miss_cycle) wind.next = 0;
  if (!is_frontview) return;
  if (hail_rat > 0.5f && flt[0].v_ind_kts > 100.0f && U(0.0f, 1.0f) < mnw.prd_FM * hail_rat &&
      wind.next < MARKS_MAX) {
    RAIN_play_sound(HAIL_SOUND_SLOT, 1.0f, 1.0f);
    const int n = wind.next++;
    wind.x[n] = U(mnw.x1_pix, mnw.x2_pix);
    wind.y[n] = U(mnw.y1_pix, mnw.y2_pix);
    wind.siz[n] = U(10.0f, 40.0f);
    wind.phi[n] = U(0.0f, 360.0f);
  }
  glMatrixMode(GL_MODELVIEW);
  for (int n = 0; n < (loaded(TEX_WIN_DAMAGE) ? wind.next : 0); ++n) {
    const float s = wind.siz[n];
    glPushMatrix();
    glTranslatef(wind.x[n], wind.y[n], 0);
    glRotatef(wind.phi[n], 0, 0, 1);
    OGL_2dquad(TEX_WIN_DAMAGE, 8, 1.0f, -s, -s, 0, 0, -s, s, 0, 1, s, s, 1, 1, s, -s, 1, 0, 1, OGL_AL_BLEND);
    glPopMatrix();
  }
  const float x1 = mnw.x1_pix, y1 = mnw.y1_pix, x2 = mnw.x2_pix, y2 = mnw.y2_pix;
  if (ren.glare_rat > 0.01f && loaded(TEX_SCRATCHES)) {
    OGL_assigncolor(92, ren.lgt_dir[0], ren.lgt_dir[1], ren.lgt_dir[2]);
    // The scratches repeat 15 times across and 10 up.
    OGL_2dquad(TEX_SCRATCHES, 92, ren.glare_rat, x1, y1, 0, 0, x1, y2, 0, 10, x2, y2, 15, 10, x2, y1, 15, 0, 1,
               OGL_AL_BLEND);
  }
  if (ice_rat > 0.0f && loaded(TEX_ICE)) {
    if (!wind.ice_t_set && x2 > x1) {
      wind.ice_t = 3.0f * (y2 - y1) / (x2 - x1);
      wind.ice_t_set = true;
    }
    const float t = wind.ice_t;
    OGL_2dquad(TEX_ICE, 0, std::clamp(std::sqrt(ice_rat), 0.0f, 1.0f), x1, y1, 0, 0, x1, y2, 0, t, x2, y2, 3, t, x2,
               y1, 3, 0, 1, OGL_AL_BLEND);
  }
  const veh_struct& v = veh[0];
  if (ren.view_type_act == 1500 && flt[0].V_msc > 1.0f && v.yawstring_x > 0.0f && v.yawstring_y > 0.0f) {
    const float c = ren.cockpit_lite_on && ren.view_bmp_avail[8] ? v.HUD_ctr_y[8] : v.HUD_ctr_y[0];
    const float x = v.yawstring_x;
    const float y = v.yawstring_y + c - mnw.look_up - v.HUD_ctr_y[0];
    OGL_line(8, 1.0f, x, y, x + 50.0f * flt[0].sin_beta, y + 50.0f * flt[0].cos_beta);
  }
}
