// The light effects each render decides and other passes draw: lightning
// strikes (started with their thunder by the world step), the strobe's flash, the cockpit
// light, the dimming of the scene light, the landing-light pool, the sun's
// reflection on water, cloud shadows and the sun's glare.
#include <cmath>

#include "2_math_frame.h"
#include "2_math_frame_above.h"
#include "2_plot_frame_seams.h"
#include "HL_BITMAP.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "plat_rand.h"

namespace {

constexpr float D2R = 0.017453292f;
constexpr int SND_THUNDER = 29;
constexpr int FAIL_COCKPIT_LITES_1 = 43, FAIL_COCKPIT_LITES_2 = 44;

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }
float uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(crt_rand()) / 32767.0f; }
float wrap180(float v) { return fltwrap(v, -180.0f, 180.0f); }

// Whether the lit panel picture was in use at the previous render.
int o_lit_cus_panel = -1;

// The line through (x1, y1) and (x2, y2) at x, carried on past the ends.
float extrapolate(float x1, float y1, float x2, float y2, float x)
{
  return x1 == x2 ? (y1 + y2) * 0.5f : y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

// Cloud density at a local point, its cell wrapped into the cloud grid.
float cloud_density(float x, float h, float z)
{
  const int hc = static_cast<int>(scn_interp(h, 0.0f, 0.0f, ren.all_bucs_dh, 63.0f));
  int xc = static_cast<int>(extrapolate(0.0f, 0.0f, ren.all_bucs_dx, 255.0f, x - ren.cld_buc00_origin_x)) % 256;
  int zc = static_cast<int>(extrapolate(0.0f, 0.0f, -ren.all_bucs_dz, 255.0f, z - ren.cld_buc00_origin_z)) % 256;
  if (xc < 0) xc += 256;
  if (zc < 0) zc += 256;
  return parcel_rho[xc][hc < 0 ? 0 : hc > 63 ? 63 : hc][zc];
}

// A strike somewhere within 40 nm of the user's aircraft (the eye is the
// drawing's: a strike placed from it would depend on the view).
void start_strike()
{
  atm.strike_distance = uniform(0.01f, 40.0f);
  const float b = uniform(0.0f, 6.2831853f);
  const float x = static_cast<float>(flt[0].dob_x) + atm.strike_distance * std::sin(b) * con.nmtomtrs;
  const float z = static_cast<float>(flt[0].dob_z) - atm.strike_distance * std::cos(b) * con.nmtomtrs;
  const int p = atm.prim_layer == 1 ? 1 : 0;
  const float h = atm.base_h_MSL[p] + ren.act_puf_rad;
  if (cloud_density(x, h, z) <= 0.2f) return;  // clear air: no strike this time

  float start[3] = {x, h, z};
  for (int bolt = 0; bolt < STRIKE_BOLTS; ++bolt) {
    if (bolt > 0)
      for (int k = 0; k < 3; ++k) start[k] = atm.strike_xyz[bolt - 1][133][k];
    for (int k = 0; k < 3; ++k) atm.strike_xyz[bolt][0][k] = start[k];
    // The bolt's top as a height in the local frame above the ground under it.
    double lat, lon, ele, cx, cy, cz;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, start[0], start[1], start[2]);
    xdob_xyz_with_latlonel(&cx, &cy, &cz, lat, lon, start[1]);
    float vx, vy, vz;
    int i = flt[0].i, j = flt[0].j;
    const float ground = FLTUTIL_ground_y(start[0], start[2], &vx, &vy, &vz, &i, &j, 0);
    const float step = (static_cast<float>(cy) - ground) / 200.0f;
    float pt[3] = {start[0], start[1], start[2]};
    for (int n = 1; n < STRIKE_POINTS; ++n) {
      pt[0] += step * (uniform(0, 1) - 0.5f);
      pt[1] -= step * (uniform(0, 1) + 0.5f);
      pt[2] += step * (uniform(0, 1) - 0.5f);
      for (int k = 0; k < 3; ++k) atm.strike_xyz[bolt][n][k] = pt[k];
    }
  }
  atm.strike_stop_time = mnw.totl_time + 0.2f + uniform(0.0f, 0.2f);
  const float r = 5.0f / atm.strike_distance;
  if (r > 0.3f) SOUND_play_buffer(SND_THUNDER, clampf(r, 0.3f, 1.0f), clampf(r, 0.0f, 1.0f));
}

}  // namespace

void WORLD_lightning_step()
{
  if (mnw.puff1 && atm.tstm_set > 0.0f && con.sl_T_cel > 0.0f && mnw.totl_time > atm.strike_stop_time)
    start_strike();
  atm.strike_alpha = mnw.totl_time < atm.strike_stop_time
                         ? scn_interp(mnw.totl_time, atm.strike_stop_time - 0.2f, 1.0f, atm.strike_stop_time, 0.0f)
                         : 0.0f;
}

void WORLD_lightning_per_render()
{
  scn_step("lightning");
  rnd.rat_lightning = atm.strike_alpha > 0.0f
                          ? scn_interp(atm.strike_distance, 40.0f, 0.0f, 0.0f, atm.strike_alpha * rnd.view_sig_planet_rat)
                          : 0.0f;
  // The strobe lights the surroundings only in cloud or fog.
  rnd.rat_strobe =
      flt[0].str_inflash ? scn_interp(atm.vis_sky, con.nmtomtrs, 0.0f, 0.0f, rnd.view_sig_planet_rat) : 0.0f;
}

void WORLD_cockpit_light_per_render()
{
  scn_step("cockpit_light");
  if (rnd.rat_lite < 0.01f) {
    const float m = (r_manual_lighting + g_manual_lighting + b_manual_lighting) * 0.33f;
    ren.lite_rat_on = scn_interp(m, 0.65f, 0.0f, 0.4f, 1.0f);
  }
  ren.cockpit_lite_on = ren.lite_rat_on > 0.25f && flt[0].fail_stat[FAIL_COCKPIT_LITES_1] != FLT_FAIL_FAILED &&
                        flt[0].fail_stat[FAIL_COCKPIT_LITES_2] != FLT_FAIL_FAILED && tot_volt_avail() > 0.1f;
  const int lit_panel = ren.cockpit_lite_on && ren.view_bmp_avail[8];
  if (o_lit_cus_panel >= 0 && lit_panel != o_lit_cus_panel) MACIBM_update_back_texes();
  o_lit_cus_panel = lit_panel;

  // Thin air scatters less light into the shadows; the sun's glare of the
  // last render dims the rest.
  const float amb_rat = 0.4f * rnd.view_sig_earth_rat;
  const float dif_rat = scn_interp(rnd.view_sig_earth_rat, 1.0f, 0.6f, 0.0f, 1.0f);
  const float glare_mult = clampf(1.0f - ren.glare_rat, 0.0f, 1.0f);
  for (int c = 0; c < 3; ++c) {
    ren.lgt_amb[c] *= amb_rat * glare_mult;
    ren.lgt_dir[c] *= dif_rat * glare_mult;
  }
}

void WORLD_light_pool_per_render()
{
  scn_step("light_pool");
  ren.plot_lan_litemap = ren.plot_sun_reflect = 0;
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
  const float e = rnd.lgt_the_sun_mon_any[0];
  const bool lit_possible = e < -2.0f, sun_possible = e >= -2.0f && e <= 5.0f, sha_possible = e > 5.0f;
  const auto& f = flt[0];
  const auto& v = veh[0];
  const float manual = r_manual_lighting + g_manual_lighting + b_manual_lighting;

  if (lit_possible && f.lite_map && manual < 0.65f) {
    float p[3];
    for (int k = 0; k < 3; ++k) p[k] = v.has_lanlite2 ? (v.lanlite1_xyz[k] + v.lanlite2_xyz[k]) * 0.5f : v.lanlite1_xyz[k];
    // Aircraft axes to the local frame: roll, then pitch, then heading.
    const float sr = std::sin(f.phi * D2R), cr = std::cos(f.phi * D2R);
    const float st = std::sin(f.the * D2R), ct = std::cos(f.the * D2R);
    const float sp = std::sin(f.psi * D2R), cp = std::cos(f.psi * D2R);
    const float x1 = p[0] * cr + p[1] * sr, y1 = p[1] * cr - p[0] * sr;
    const float y2 = y1 * ct - p[2] * st, z1 = p[2] * ct + y1 * st;
    ren.light_xyz[0] = static_cast<float>(f.dob_x) + x1 * cp - z1 * sp;
    ren.light_xyz[1] = static_cast<float>(f.dob_y) + y2;
    ren.light_xyz[2] = static_cast<float>(f.dob_z) + z1 * cp + x1 * sp;
    ren.plot_lan_litemap = 1;

    const float t0 = v.lan_lite_the_ref + v.lan_lite_the_off, p0 = v.lan_lite_psi_ref + v.lan_lite_psi_off;
    const float pitch = t0 * cr + f.the - p0 * sr;
    float heading = p0 * cr + f.psi + t0 * sr;
    if (v.lan_lite_steers && v.steer_gear >= 0 && v.steer_gear < ACF_PARTS) heading += f.tire_steer[v.steer_gear] * cr;
    // The beam always meets the ground.
    const float w = v.lan_lite_width;
    const float lo = std::fmin(pitch - w, -1.0f), mid = std::fmin(pitch, -1.0f);
    float vx, vy, vz;
    int i = ren.ic_plot, j = ren.jc_plot;
    const float dy = ren.light_xyz[1] - FLTUTIL_ground_y(ren.light_xyz[0], ren.light_xyz[2], &vx, &vy, &vz, &i, &j, 0);
    const float d_lo = std::tan((lo + 90.0f) * D2R) * dy, d_mid = std::tan((mid + 90.0f) * D2R) * dy;
    const float W = std::sqrt(dy * dy + d_mid * d_mid) * std::tan(w * D2R);
    const float L = W / std::cos((mid + 90.0f) * D2R);
    const float C = L * 0.5f + d_lo;
    const float sh = std::sin(heading * D2R), ch = std::cos(heading * D2R);
    ren.light_x_cen = ren.light_xyz[0] + C * sh;
    ren.light_z_cen = ren.light_xyz[2] - C * ch;
    const float k = scn_interp(mid, 0.0f, 0.35f, -90.0f, 1.0f);
    ren.light_ds_dx = ch / W * k;
    ren.light_ds_dz = sh / W * k;
    ren.light_dt_dx = sh / L;
    ren.light_dt_dz = -ch / L;
  }

  if (sun_possible && ren.draw_shadows) {
    ren.plot_sun_reflect = 1;
    const float a = rnd.lgt_psi_sun_mon_any[0] * D2R;
    const float W = 10.0f * con.nmtomtrs, L = 30.0f * con.nmtomtrs;
    ren.reflect_ds_dx = 0.5f * std::cos(a) / W;
    ren.reflect_ds_dz = 0.5f * std::sin(a) / W;
    ren.reflect_dt_dx = 0.5f * std::sin(a) / L;
    ren.reflect_dt_dz = -0.5f * std::cos(a) / L;
  }

  const bool any_cloud = atm.cld_type[0] != 0 || atm.cld_type[1] != 0;
  const bool overcast = atm.cld_type[0] == 5 || atm.cld_type[1] == 5;
  if (sha_possible && ren.draw_shadows && any_cloud && !overcast) {
    const float lgt = (ren.cld_lgt[0] + ren.cld_lgt[1] + ren.cld_lgt[2]) * 0.33f;
    const float drk = (ren.cld_drk[0] + ren.cld_drk[1] + ren.cld_drk[2]) * 0.33f;
    ren.shadow_alpha = clampf(std::sqrt(std::fmax(lgt - drk, 0.0f)) * scn_interp(e, 5.0f, 0.0f, 15.0f, 1.0f), 0.0f, 1.0f);
    if (ren.shadow_alpha > 0.01f) {
      const int p = atm.prim_layer == 1 ? 1 : 0;
      switch (atm.cld_type[p]) {
      case 3:
      case 4:
        ren.shadow_build_tex = 421;
        ren.shadow_final_tex = 422;
        break;
      case 2:
        ren.shadow_build_tex = 204;
        ren.shadow_final_tex = 423;
        ren.shadow_alpha *= 0.6f;
        break;
      case 1:
        ren.shadow_build_tex = 203;
        ren.shadow_final_tex = 423;
        ren.shadow_alpha *= 0.8f;
        break;
      default: break;
      }
      ren.shad_yc = (atm.base_h_MSL[p] + atm.tops_h_MSL[p]) * 0.5f;
    }
  }
  ren.sha_or_lit_or_sun = ren.shadow_final_tex != 0 || ren.plot_sun_reflect || ren.plot_lan_litemap;
}

void WORLD_glare_per_render()
{
  scn_step("glare");
  const float fadeout = scn_interp(rnd.lgt_the_sun_mon_any[0], 4.0f, 1.0f, 2.0f, 0.0f);
  const float lo_vis = scn_interp(atm.vis_sky / con.nmtomtrs, 10.0f, 1.0f, 5.0f, 0.0f);
  const float d_the = wrap180(ren.final_the - rnd.lgt_the_sun_mon_any[2]);
  const float d_psi = wrap180(ren.final_psi - rnd.lgt_psi_sun_mon_any[2]);
  const float angle_off = std::sqrt(d_the * d_the + d_psi * d_psi);
  const float manual = r_manual_lighting + g_manual_lighting + b_manual_lighting;
  ren.glare_rat = clampf((1.0f - 0.05f * angle_off) * manual * 0.33f * fadeout * lo_vis, 0.0f, 1.0f);
  if (ren.sunglasses_on) ren.glare_rat *= 0.5f;
  const int p = atm.prim_layer == 1 ? 1 : 0;
  if (atm.cld_type[p] == 5 && ren.view_ele < atm.tops_h_MSL[p]) ren.glare_rat = 0.0f;
  // No glare in a dome set-up.
  if (ren.elum_renders > 0) ren.glare_rat = 0.0f;
}
