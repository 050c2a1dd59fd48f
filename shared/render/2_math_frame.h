// What one render of the scene works out before it draws: how far the eye
// sees, where the sun and moon stand, the colours of light, fog and sky.
// Recomputed from the shared records at every render; main thread only.
#pragma once

// Values that live for one render only. Index 0 of the light arrays is the
// sun, 1 the moon and 2 the blend of the two that lights the scene.
struct scn_render_struct {
  // Visibility, fog and clipping, metres.
  float dis_from_ground;
  int planet_geo_is_vis;
  float h_fullvis_bot[2], h_zerovis_bot[2], h_zerovis_top[2], h_fullvis_top[2];
  float ogl_fog_dis;
  float far_dis;
  float near_dis;
  float dome_rad;
  float the_os;  // dip of the horizon, degrees
  float view_sig_earth_rat;
  float view_sig_planet_rat;

  // Sun and moon.
  float lgt_lat_sun_mon_any[3];
  float lgt_azi_sun_mon_any[3];  // hour angle, degrees
  float lgt_dec_sun_mon_any[3];
  float lgt_psi_sun_mon_any[3];  // azimuth, 0 north, 90 east
  float lgt_the_sun_mon_any[3];  // elevation above the horizon
  float sun_use_rat, moon_use_rat;
  float moon_brt;
  int moon_tex;
  int days_since_spring;

  // Sky colours.
  float sig_rat_bot, sig_rat_top;
  float amb_lite;
  float rat_lite;       // lightning and strobe flash, added to every colour
  float rat_lightning;  // the two shares of that flash
  float rat_strobe;
  float dpsi_sun;  // view heading less the sun's azimuth, -180..180

  // Sky objects: visibility of the sun (0) and moon (1), of the stars and the
  // aurora.
  float brat_sm[2];
  float brat_star, brat_ab;
};
extern scn_render_struct rnd;

// Where the sun, moon, aurora are drawn around the eye, metres.
constexpr float dis_to_sun = 1759.4f;
constexpr int day_center_spring = 80;
constexpr int day_center_fall = 262;
constexpr int SKY_TEX = 481;  // texture slot of the sky picture

// The clamped linear rule: y1 at x1, y2 at x2, held between y1 and y2; the
// mean of the two when x1 equals x2.
float scn_interp(float x, float x1, float y1, float x2, float y2);

// Visibility, fog, clip distances and the eye's position (the render's first
// computation after the camera).
void WORLD_visibility_per_render();
// Steps of it: the four ground corners about the eye that bound the visible
// terrain, and, once the eye's position is known, the ground under it and
// the window of grid cells to draw.
void WORLD_ground_cone();
void WORLD_terrain_window();
// Sun and moon from time, date and the user's aircraft position; the share of
// each in the light.
void WORLD_place_sun_moon();
// Light, water, cloud, fog and sky colours for the sun and the weather, with
// the flash of rnd.rat_lite and night vision; ends with the manual lighting.
void WORLD_sky_colors();
// Adds (r, g, b) to every scene colour; with is_nite_vis also to the sun, moon
// and clouds. Fog and sky get it scaled by the opacity of the air.
void inc_colors(float r, float g, float b, int is_nite_vis);

// Lightning, once a frame in the world step: in a thunderstorm a strike may
// start each second somewhere within 40 nm of the user's aircraft (its bolts
// in atm.strike_xyz, the thunder played), and atm.strike_alpha fades it out.
void WORLD_lightning_step();
// The light effects of the render: the flash of lightning and strobe; the
// cockpit light and the dimming of the scene light in thin air and glare;
// the landing-light pool, sun reflection and cloud shadows; the sun's glare.
void WORLD_lightning_per_render();
void WORLD_cockpit_light_per_render();
void WORLD_light_pool_per_render();
void WORLD_glare_per_render();
