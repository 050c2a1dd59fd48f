// The rendering record: driver capabilities, texture-slot sizes, the view and
// camera of the frame, light, sky, fog and shadow state, the cloud grid and
// the display lists of the fixed models.
// Lifetime: one global `ren` for the whole process; zeroed at start-up, the
// view and scene fields rewritten every frame.
// Angles are degrees unless the name ends in _rad; lengths are metres in the
// local frame of the loaded region.
#pragma once
#include <type_traits>

#include "hl_defs.h"

constexpr int REN_LAND_CODES = 97;  // land-use codes mapped to a land texture
constexpr int REN_LAND_TEXES = 49;  // land-use textures
constexpr int REN_LGT_SETS = 5;     // sky-colour sets of the light and sky tables
constexpr int REN_LGT_STEPS = 512;  // steps of each light table
constexpr int REN_SKY_I = 16;       // sky colour table steps, outer to inner
constexpr int REN_SKY_J = 64;
constexpr int REN_SKY_K = 16;
constexpr int REN_STAR_BANDS = 6;   // star display lists, one per brightness band

struct ren_struct {
  float max_iso;
  int num_tex_units;

  // Per texture slot, pixels: the whole texture, and the picture inside it
  // (drawing coordinates map onto vis / tot of the texture).
  float tex_dx_tot[TEX_SLOTS];
  float tex_dy_tot[TEX_SLOTS];
  float tex_dx_vis[TEX_SLOTS];
  float tex_dy_vis[TEX_SLOTS];
  int tex_vram[TEX_SLOTS];  // bytes, summed over the slot's pieces

  // Land-use texture map, from the land-use table at start-up.
  int num_land_texes;
  int tex_of_use[REN_LAND_CODES];
  float tex_tiles[REN_LAND_TEXES];
  char tex_is_water[REN_LAND_TEXES];

  int stars_are_vis;
  int ground_is_vis;
  float local_y_vp;

  // View offsets; stored in the general preferences with FOV.
  float FOV;
  float off_vrt_rat;  // ratio of the screen
  float off_lat_rat;
  float off_vrt_deg;
  float off_lat_deg;
  float off_phi_deg;
  float deg_per_mtr_x;  // degrees of longitude per metre at the view
  float deg_per_mtr_z;  // degrees of latitude per metre at the view
  int mouse_look;
  float mouse_look_os_psi;
  float mouse_look_os_the;
  int view_menu_TYPE;
  int view_menu_ACTION;
  int view_type_act;
  int wpn_to_track;
  int view_is_external;
  int vert1;  // the two options of the rendering window
  int vert2;
  int view_oct;  // octant of the view heading, orders the cloud drawing

  float view_xyz[3];
  float view_lat;
  float view_lon;
  float view_ele;

  // Ground footprint of the view (x, z corners) and its bounds, for culling.
  float cone_buffer_ground;
  float cone_dissqr_ground;
  float x0_cone_ground;
  float z0_cone_ground;
  float x1_cone_ground;
  float z1_cone_ground;
  float x2_cone_ground;
  float z2_cone_ground;
  float x3_cone_ground;
  float z3_cone_ground;
  float xyz_lo_cone_ground[3];
  float xyz_hi_cone_ground[3];
  float xyz_lo_cone_sky[3];
  float xyz_hi_cone_sky[3];

  int trans_panel;
  float current_alpha;
  int view_bmp_avail[COCKPIT_IMAGES];
  int show_path;

  float basic_the;
  float basic_psi;
  float basic_phi;
  float final_the;
  float sin_final_the;
  float cos_final_the;
  float final_psi;
  float sin_final_psi;
  float cos_final_psi;
  float final_phi;
  float sin_final_phi;
  float cos_final_phi;

  // Terrain cell under the view and the visible cell range.
  int ic_plot;
  int jc_plot;
  int i1_plot;
  int j1_plot;
  int i2_plot;
  int j2_plot;

  float spot_x;
  float spot_y;
  float spot_z;
  float spot_vx;  // metres per second
  float spot_vy;
  float spot_vz;
  float circ_dist;
  float circ_psi_rad;
  float circ_the_rad;
  float cock_the;
  float cock_psi;
  float cock_phi;
  float zoom_req;
  float zoom_act;
  float plan_zoom;

  // Light tables [set][step][rgb] filled at start-up, interleaved with the
  // frame's current values taken from them.
  float raw_sun_amb[REN_LGT_SETS][REN_LGT_STEPS][3];
  float lgt_amb[3];
  float raw_sun_dir[REN_LGT_SETS][REN_LGT_STEPS][3];
  float lgt_dir[3];
  float raw_mon_amb[REN_LGT_SETS][REN_LGT_STEPS][3];
  float raw_mon_dir[REN_LGT_SETS][REN_LGT_STEPS][3];
  float raw_sun_rgb[REN_LGT_SETS][REN_LGT_STEPS][3];
  float sun_rgb[3];
  float raw_mon_rgb[REN_LGT_SETS][REN_LGT_STEPS][3];
  float mon_rgb[3];
  float raw_wat_rgb[REN_LGT_SETS][REN_LGT_STEPS][3];
  float wat_rgb[3];
  float raw_cld_drk[REN_LGT_SETS][REN_LGT_STEPS][3];
  float cld_drk[3];
  float raw_cld_lgt[REN_LGT_SETS][REN_LGT_STEPS][3];
  float cld_lgt[3];
  unsigned char raw_sky_256[REN_LGT_SETS][REN_SKY_I][REN_SKY_J][REN_SKY_K][3];
  unsigned char sky_256[REN_SKY_I][REN_SKY_J][3];
  float fog_rgb[4];

  int plot_lan_litemap;
  int plot_sun_reflect;

  int draw_shadows;
  float shadow_alpha;
  int shadow_build_tex;  // texture slots
  int shadow_final_tex;
  int sha_or_lit_or_sun;
  float shad_x1;
  float shad_dspm;  // texture units per metre
  float shad_z1;
  float shad_dtpm;
  float shad_yc;

  // Light source: the sun or the moon.
  float sin_azi_any;
  float sin_dec_any;
  float cos_azi_any;
  float cos_dec_any;
  float lgt_dx_by_dy;
  float lgt_dz_by_dy;
  float light_xyz[3];

  // Night-light and reflection textures on the ground: centre, and texture
  // steps per metre.
  float light_x_cen;
  float light_z_cen;
  float light_ds_dx;
  float reflect_ds_dx;
  float light_ds_dz;
  float reflect_ds_dz;
  float light_dt_dx;
  float reflect_dt_dx;
  float light_dt_dz;
  float reflect_dt_dz;

  float sel_cld_num_rat;
  float sel_cld_rad_rat;
  int max_puf_num;
  float act_puf_rad;

  // Cloud grid: first bucket origin, then bucket, whole grid and parcel size
  // along x, height and z.
  float cld_buc00_origin_x;
  float cld_buc00_origin_z;
  float cld_buc_dx;
  float all_bucs_dx;
  float parcel_dx;
  float cld_buc_dh;
  float all_bucs_dh;
  float parcel_dh;
  float cld_buc_dz;
  float all_bucs_dz;
  float parcel_dz;

  // Shared by the object drawing routines.
  int tex_lites;
  float size_prv;
  float size_mult;
  float x_matrix;
  float y_matrix;
  float z_matrix;
  float the_matrix;
  char matrix_is_tilted;
  float psi_matrix;
  float phi_matrix;

  // Display-list ids of the fixed models.
  int DL_planet_real;
  int DL_planet_map;
  int DL_stars[REN_STAR_BANDS];
  int DL_balloon;
  int DL_carr;
  int DL_frig;
  int DL_opla;
  int DL_orig;
  int DL_vett0;
  int DL_vett1;
  int DL_vett2;
  int DL_vett3;
  int DL_vett4;
  int DL_vett5;
  int DL_vett6;
  int DL_vett7;
  int DL_cop;
  int DL_fire;
  int DL_tractor;
  int DL_boat;

  float hud_brt;
  float pan_brt;
  float ins_brt;
  int cockpit_lite_on;
  int sunglasses_on;
  int night_vision_on;
  int aglevel;
  int agdist;
  float lite_rat_on;  // share of the lights switched on at night
  float glare_rat;
  float apt_lite_rat;
  int car_size;

  // Water texture offsets of the waves and the wave direction.
  float wave_osx_units;
  float sin_wave_psi_tpu;
  float wave_osz_units;
  float cos_wave_psi_tpu;

  // Scene passes per frame (the scene is drawn at least once), their size in
  // pixels and reference attitude.
  int elum_renders;
  int elum_dx;
  int elum_dy;
  float elum_ref_psi;
  float elum_ref_the;
  float elum_ref_phi;
};
static_assert(std::is_trivially_copyable_v<ren_struct>);
static_assert(std::is_standard_layout_v<ren_struct>);
