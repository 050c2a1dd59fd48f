#include <cmath>

#include "2_math_frame.h"
#include "3_init_colours.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

namespace {

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

float wrap180(float v) { return fltwrap(v, -180.0f, 180.0f); }

// Weights of the five weather sets (clean, misty, foggy, high, overcast) for
// the eye's height, air and the cloud layers; they sum to 1.
void set_weights(float w[REN_LGT_SETS])
{
  const float vis_nm = atm.vis_sky / con.nmtomtrs;
  float high = scn_interp(rnd.view_sig_earth_rat, 0.25f, 1.0f, 0.5f, 0.0f);
  float foggy = scn_interp(vis_nm, 5.0f, 1.0f, 10.0f, 0.0f);
  float misty = 0.0f, ocast = 0.0f;
  for (int i = 0; i < 2; ++i) {
    if (atm.cld_type[i] == 2)
      misty = scn_interp(ren.view_ele, atm.tops_h_MSL[i] + 100.0f, 0.0f, atm.base_h_MSL[i] - 100.0f, 1.0f);
    if (atm.cld_type[i] == 5)
      ocast = scn_interp(ren.view_ele, rnd.h_fullvis_top[i], 0.0f, rnd.h_zerovis_top[i], 1.0f);
  }
  w[0] = (1 - foggy) * (1 - ocast) * (1 - misty) * (1 - high);
  w[3] = (1 - foggy) * (1 - ocast) * (1 - misty) * high;
  w[1] = (1 - foggy) * (1 - ocast) * misty;
  w[2] = (1 - ocast) * foggy;
  w[4] = ocast;
}

using table = float[REN_LGT_SETS][REN_LGT_STEPS][3];

float blend(const table& t, const float w[REN_LGT_SETS], const int p[2], const float pr[2], int c)
{
  float v = 0.0f;
  for (int s = 0; s < REN_LGT_SETS; ++s)
    for (int k = 0; k < 2; ++k) v += w[s] * pr[k] * t[s][p[k]][c];
  return v;
}

}  // namespace

void WORLD_sky_colors()
{
  float w[REN_LGT_SETS];
  set_weights(w);
  const float sun_the = rnd.lgt_the_sun_mon_any[0];
  int p[2], f[2];
  float pr[2], fr[2];
  get_time_pixels(&p[0], &p[1], &pr[0], &pr[1], sun_the);
  get_time_frames(&f[0], &f[1], &fr[0], &fr[1], sun_the);

  rnd.dpsi_sun = wrap180(ren.final_psi - rnd.lgt_psi_sun_mon_any[0]);
  const float col = (rnd.dpsi_sun / 360.0f + 0.5f) * 64.0f;
  const int c1 = static_cast<int>(col) % 64;
  const int c2 = (c1 + 1) % 64;
  const float cr2 = col - static_cast<float>(static_cast<int>(col));
  const float cr1 = 1.0f - cr2;

  const float sun = rnd.sun_use_rat, moon = rnd.moon_use_rat * rnd.moon_brt;
  for (int c = 0; c < 3; ++c) {
    ren.lgt_amb[c] = clamp01(blend(ren.raw_sun_amb, w, p, pr, c) * (sun + moon));
    ren.lgt_dir[c] = clamp01(blend(ren.raw_sun_dir, w, p, pr, c) * sun + blend(ren.raw_sun_amb, w, p, pr, c) * moon);
    ren.sun_rgb[c] = clamp01(blend(ren.raw_sun_rgb, w, p, pr, c));
    ren.mon_rgb[c] = clamp01(blend(ren.raw_mon_rgb, w, p, pr, c));
    ren.wat_rgb[c] = clamp01(blend(ren.raw_wat_rgb, w, p, pr, c));
    ren.cld_drk[c] = clamp01(blend(ren.raw_cld_drk, w, p, pr, c));
    ren.cld_lgt[c] = clamp01(blend(ren.raw_cld_lgt, w, p, pr, c));
    // The fog takes the horizon colour in the direction of view.
    float fog = 0.0f;
    for (int s = 0; s < REN_LGT_SETS; ++s)
      for (int k = 0; k < 2; ++k)
        fog += w[s] * fr[k] * (ren.raw_sky_256[s][f[k]][c1][0][c] * cr1 + ren.raw_sky_256[s][f[k]][c2][0][c] * cr2);
    ren.fog_rgb[c] = clamp01(fog / 255.0f);
  }
  ren.fog_rgb[3] = 1.0f;

  // Water, clouds and fog dim with the moon at night.
  const float dim = scn_interp(rnd.moon_use_rat, 0.0f, 1.0f, 1.0f, rnd.moon_brt);
  for (int c = 0; c < 3; ++c) {
    ren.wat_rgb[c] *= dim;
    ren.cld_drk[c] *= dim;
    ren.cld_lgt[c] *= dim;
    ren.fog_rgb[c] *= dim;
  }

  // The sky fades to the fog colour in very low visibility and to black in
  // thin air, faster at the zenith than at the horizon.
  const float socked = scn_interp(atm.vis_sky / con.nmtomtrs, 1.0f, 1.0f, 5.0f, 0.0f);
  rnd.sig_rat_top = scn_interp(rnd.view_sig_planet_rat, 0.0f, 0.0f, 0.35f, 1.0f);
  rnd.sig_rat_bot = scn_interp(rnd.view_sig_planet_rat, 0.0f, 0.0f, 0.15f, 1.0f);
  for (int j = 0; j < REN_SKY_K; ++j) {
    const float sig = rnd.sig_rat_bot + (rnd.sig_rat_top - rnd.sig_rat_bot) * static_cast<float>(j) / 15.0f;
    for (int i = 0; i < REN_SKY_J; ++i)
      for (int c = 0; c < 3; ++c) {
        float v = 0.0f;
        for (int s = 0; s < REN_LGT_SETS; ++s)
          for (int k = 0; k < 2; ++k) v += w[s] * fr[k] * (1.0f - socked) * ren.raw_sky_256[s][f[k]][i][j][c];
        v = (v + ren.fog_rgb[c] * socked * 255.0f) * sig;
        ren.sky_256[j][i][c] = static_cast<unsigned char>(static_cast<int>(v) & 0xFF);
      }
  }

  rnd.amb_lite = (ren.lgt_amb[0] + ren.lgt_amb[1] + ren.lgt_amb[2] + ren.lgt_dir[0] + ren.lgt_dir[1] + ren.lgt_dir[2]) /
                 6.0f;
  // A flash shows only in the dark.
  const float flash = std::fmin(std::fmax(rnd.rat_lightning + rnd.rat_strobe, 0.0f), 1.0f);
  rnd.rat_lite = flash * scn_interp(rnd.amb_lite, 0.5f, 0.0f, 0.0f, 1.0f);
  if (rnd.rat_lite != 0.0f) inc_colors(rnd.rat_lite, rnd.rat_lite, rnd.rat_lite, 0);
  if (ren.night_vision_on) inc_colors(-10.0f, 10.0f, -10.0f, 1);
  r_manual_lighting = (ren.lgt_amb[0] + ren.lgt_dir[0]) * 0.5f;
  g_manual_lighting = (ren.lgt_amb[1] + ren.lgt_dir[1]) * 0.5f;
  b_manual_lighting = (ren.lgt_amb[2] + ren.lgt_dir[2]) * 0.5f;
}

void inc_colors(float r, float g, float b, int is_nite_vis)
{
  const float seven_nm = 7.0f * con.nmtomtrs;
  const float opacity = seven_nm == 0.0f ? 0.5f : scn_interp(atm.vis_sky, 0.0f, 1.0f, seven_nm, 0.0f);
  const float add[3] = {r, g, b};
  for (int c = 0; c < 3; ++c) {
    ren.lgt_amb[c] = clamp01(ren.lgt_amb[c] + add[c]);
    ren.lgt_dir[c] = clamp01(ren.lgt_dir[c] + add[c]);
    if (is_nite_vis) {
      ren.sun_rgb[c] = clamp01(ren.sun_rgb[c] + add[c]);
      ren.mon_rgb[c] = clamp01(ren.mon_rgb[c] + add[c]);
    }
    ren.wat_rgb[c] = clamp01(ren.wat_rgb[c] + add[c]);
    if (is_nite_vis) {
      ren.cld_drk[c] = clamp01(ren.cld_drk[c] + add[c]);
      ren.cld_lgt[c] = clamp01(ren.cld_lgt[c] + add[c]);
    }
    ren.fog_rgb[c] = clamp01(ren.fog_rgb[c] + add[c] * opacity);
  }
  for (auto& row : ren.sky_256)
    for (auto& px : row)
      for (int c = 0; c < 3; ++c) {
        const float v = clamp01(px[c] / 255.0f + add[c] * opacity);
        px[c] = static_cast<unsigned char>(v * 255.0f);
      }
}
