#include <cmath>

#include "2_plot_frame_seams.h"
#include "2_view_frame.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_BITMAP.h"
#include "Hl_MNW.h"
#include "2_math_frame_above.h"

// Defined by the simulator's flight module: one aircraft's state packed into
// a snapshot and rebuilt from two (interpolated at part_2).
void snap_save(snap_struct* snap, int p);
void snap_recall(const snap_struct& snap_1, const snap_struct& snap_2, float part_2);

namespace {

constexpr float PI = 3.14159265f;
constexpr float D2R = PI / 180.0f;

// Eased between frames, so a view switch swings the eye in from its last
// place.
float circle_dist = 0.0f;
float freeview_psi_rad = 0.0f;
float freeview_the_rad = 0.0f;

// The live flight while a replay runs: stored when replay is switched on and
// put back when it is switched off, so the flight goes on from where it was.
snap_struct live_flight{};
constexpr int REPLAY_OFF = 0, REPLAY_STOPPED = 5;

void replay_toggle()
{
  if (mnw.replay_mode == REPLAY_OFF) {
    mnw.replay_mode = REPLAY_STOPPED;
    snap_save(&live_flight, 0);
    return;
  }
  mnw.replay_mode = REPLAY_OFF;
  snap_recall(live_flight, live_flight, 0.5f);
}

// v in lo..hi with hi itself taken as lo.
float wrapf(float v, float lo, float hi)
{
  const float r = fltwrap(v, lo, hi);
  return r == hi ? lo : r;
}

bool is_view(int v)
{
  return v == 1500 || (v >= 1505 && v <= 1525) || v == 1539;
}

bool is_external(int v)
{
  return v == 1515 || v == 1516 || v == 1518 || v == 1519 || v == 1520 || v == 1521 || v == 1522 || v == 1539;
}

// Body axes (x right, y up, z aft) to the local frame by roll, pitch, heading.
void any_to_wrl(float the, float psi, float phi, const float in[3], float out[3])
{
  const float st = std::sin(the * D2R), ct = std::cos(the * D2R);
  const float sp = std::sin(psi * D2R), cp = std::cos(psi * D2R);
  const float sr = std::sin(phi * D2R), cr = std::cos(phi * D2R);
  const float x1 = in[0] * cr + in[1] * sr, y1 = in[1] * cr - in[0] * sr;
  const float y = y1 * ct - in[2] * st, z1 = in[2] * ct + y1 * st;
  out[0] = x1 * cp - z1 * sp;
  out[1] = y;
  out[2] = z1 * cp + x1 * sp;
}

struct tracked {
  float xyz[3], v[3];
  float the, psi, phi, h_path, v_path, speed;
};

tracked find_tracked()
{
  tracked t{};
  ren.wpn_to_track = -1;
  if (ren.view_type_act == 1539)
    for (int w = 0; w < 24; ++w) {
      const auto& s = veh[0].wpn[w];
      if (s.type != 0 && s.free_flyer != 0 && s.action_mode == 1) ren.wpn_to_track = w;
    }
  if (ren.wpn_to_track < 0) {
    const auto& f = flt[0];
    t = {{static_cast<float>(f.dob_x), static_cast<float>(f.dob_y), static_cast<float>(f.dob_z)},
         {f.vx, f.vy, f.vz}, f.the, f.psi, f.phi, f.h_path, f.v_path, f.V_msc};
    return t;
  }
  const auto& s = veh[0].wpn[ren.wpn_to_track];
  t = {{s.x, s.y, s.z}, {s.vx, s.vy, s.vz}, s.the_wrl, s.psi_wrl, s.phi_wrl, 0, 0, 0};
  t.h_path = std::atan2(s.vx, -s.vz) / D2R;
  t.v_path = std::atan2(s.vy, std::sqrt(s.vx * s.vx + s.vz * s.vz)) / D2R;
  t.speed = std::sqrt(s.vx * s.vx + s.vy * s.vy + s.vz * s.vz);
  return t;
}

void view_action(int a)
{
  const int v = ren.view_type_act;
  switch (a) {
  case 1501:
    if (v == 1500 || (v >= 1505 && v <= 1511) || v == 1520 || v == 1524 || v == 1525)
      mnw.look_down_deg_req = mnw.look_down_deg_req < -5.0f ? 0.0f : -10.0f;
    break;
  case 1527: handle_pan_zoom(PZ_ZOOM_IN); break;
  case 1528: handle_pan_zoom(PZ_ZOOM_OUT); break;
  case 1530: ren.trans_panel = !ren.trans_panel; break;
  case 1531: flt[0].smoking = !flt[0].smoking; break;
  case 1532: ren.sunglasses_on = !ren.sunglasses_on; break;
  case 1533: ren.night_vision_on = !ren.night_vision_on; break;
  case 1534: replay_toggle(); break;
  case 1535: ren.show_path = (ren.show_path + 1) % 8; break;
  default: break;
  }
}

// Local position of a latitude, longitude and elevation.
void local_of(double lat, double lon, double ele, float out[3])
{
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
  out[0] = static_cast<float>(x);
  out[1] = static_cast<float>(y);
  out[2] = static_cast<float>(z);
}

const vec_apt_struct* local_airport()
{
  const int a = msc.loc_apt_wrl;
  return a >= 0 && a < static_cast<int>(vec_apt.size()) ? &vec_apt[static_cast<size_t>(a)] : nullptr;
}

// The runway view's spot: the end of a runway of the local airport nearest
// to the aircraft; taxiways (numbers starting with 'x') are left out.
void runway_spot(const tracked& t)
{
  const vec_apt_struct* apt = local_airport();
  if (!apt) return;
  float best = 9.9e9f;
  for (const auto& r : apt->rwy) {
    if (r.num_str[0] == 'x') continue;
    float c[3];
    local_of(r.lat, r.lon, apt->h, c);
    for (int end = 0; end < 2; ++end) {
      const float psi = (r.psi_true + 180.0f * end) * D2R;
      const float x = c[0] - (r.len - 10.0f) * std::sin(psi) * 0.5f;
      const float z = c[2] + (r.len - 10.0f) * std::cos(psi) * 0.5f;
      const float d = std::hypot(x - t.xyz[0], z - t.xyz[2]);
      if (d < best) {
        best = d;
        ren.spot_x = x;
        ren.spot_y = c[1];
        ren.spot_z = z;
      }
    }
  }
}

// The tower view: the airport's tower, else its beacon, else its first start;
// the island of the carrier when that is nearer.
void tower_eye(const tracked& t)
{
  float point[3] = {0, 0, 0};
  bool have = false;
  if (const vec_apt_struct* apt = local_airport()) {
    if (std::fabs(apt->twr_lat) > 0.01f || std::fabs(apt->twr_lon) > 0.01f) {
      local_of(apt->twr_lat, apt->twr_lon, apt->h + apt->twr_hgt, point);
      have = true;
    } else if (std::fabs(apt->bcn_lat) > 0.01f || std::fabs(apt->bcn_lon) > 0.01f) {
      local_of(apt->bcn_lat, apt->bcn_lon, apt->h + 20.0f, point);
      have = true;
    } else if (!apt->sta.empty()) {
      local_of(apt->sta[0].lat, apt->sta[0].lon, apt->h + 1.8f, point);
      have = true;
    }
  }
  const float d_twr = have ? std::hypot(point[0] - t.xyz[0], point[2] - t.xyz[2]) : 9.9e9f;
  const float d_boat = std::hypot(env.boat_x[0] - t.xyz[0], env.boat_z[0] - t.xyz[2]);
  if (have && d_twr < d_boat) {
    const float k = mnw.prd_FM;
    for (int i = 0; i < 3; ++i) ren.view_xyz[i] = (1.0f - k) * ren.view_xyz[i] + k * point[i];
    return;
  }
  // The island stands 28 m to starboard, 35 m up and 11 m aft of the
  // carrier's reference point.
  const float sr = std::sin(env.boat_phi[0] * D2R), cr = std::cos(env.boat_phi[0] * D2R);
  const float st = std::sin(env.boat_the[0] * D2R), ct = std::cos(env.boat_the[0] * D2R);
  const float sp = std::sin(env.boat_psi[0] * D2R), cp = std::cos(env.boat_psi[0] * D2R);
  const float x1 = 28.0f * cr + 35.0f * sr, y1 = 35.0f * cr - 28.0f * sr;
  const float y2 = y1 * ct - 11.0f * st, z2 = y1 * st + 11.0f * ct;
  ren.view_xyz[0] = env.boat_x[0] + x1 * cp - z2 * sp;
  ren.view_xyz[1] = env.boat_y[0] + y2;
  ren.view_xyz[2] = env.boat_z[0] + x1 * sp + z2 * cp;
}

// The box about the visible volume out to the sky visibility, turned by the
// final angles of the last render.
void sky_box()
{
  const float w = std::sin(ren.FOV * 0.5f * D2R) * atm.vis_sky;
  const float h = mnw.x_res_now > 0 ? w * mnw.y_res_now / mnw.x_res_now : w;
  const float pts[5][3] = {{0, 0, -1}, {-w, -h, -atm.vis_sky}, {w, -h, -atm.vis_sky}, {-w, h, -atm.vis_sky},
                           {w, h, -atm.vis_sky}};
  for (int k = 0; k < 5; ++k) {
    float p[3];
    any_to_wrl(ren.final_the, ren.final_psi, ren.final_phi, pts[k], p);
    for (int i = 0; i < 3; ++i) {
      const float v = ren.view_xyz[i] + p[i];
      if (k == 0 || v < ren.xyz_lo_cone_sky[i]) ren.xyz_lo_cone_sky[i] = v;
      if (k == 0 || v > ren.xyz_hi_cone_sky[i]) ren.xyz_hi_cone_sky[i] = v;
    }
  }
}

void choose_view(int v, const tracked& t)
{
  ren.zoom_act = ren.zoom_req = 1.0f;
  ren.view_is_external = is_external(v) ? 1 : 0;
  const float lead = std::fmax(1.5f * veh[0].size_x, 0.05f * flt[0].V_msc);
  if (v == 1516) runway_spot(t);
  if (v == 1518) ren.circ_the_rad = ren.circ_psi_rad = 0.0f;
  if (v == 1521 || v == 1522) {
    const float ahead = v == 1521 ? 4.0f : 0.5f;
    for (int i = 0; i < 3; ++i) ren.view_xyz[i] = t.xyz[i] + ahead * t.v[i] + lead;
    ren.spot_x = ren.view_xyz[0];
    ren.spot_y = ren.view_xyz[1];
    ren.spot_z = ren.view_xyz[2];
    if (v == 1522) {
      ren.spot_vx = t.v[0];
      ren.spot_vy = t.v[1];
      ren.spot_vz = t.v[2];
    }
  }
  ren.view_type_act = v;
  MACIBM_update_back_texes();
}

// Attitude blended from the aircraft's toward its path as the speed rises
// from 10 to 20 m/s.
float chase_blend(float att, float path, float speed)
{
  att = wrapf(att, -180.0f, 180.0f);
  path = wrapf(path, -180.0f, 180.0f);
  const float v = att + (speed - 10.0f) * (path - att) / 10.0f;
  const float lo = std::fmin(att, path), hi = std::fmax(att, path);
  return v < lo ? lo : v > hi ? hi : v;
}

void place_outside(const tracked& t)
{
  const float dt = mnw.prd_FM;
  circle_dist += (ren.circ_dist - circle_dist) * dt;
  freeview_psi_rad = wrapf(freeview_psi_rad + wrapf(ren.circ_psi_rad - freeview_psi_rad, -PI, PI) * dt * 4.0f, -PI, PI);
  freeview_the_rad = wrapf(freeview_the_rad + wrapf(ren.circ_the_rad - freeview_the_rad, -PI, PI) * dt * 4.0f, -PI, PI);
  const int v = ren.view_type_act;
  if (v == 1518) {
    const float psi = chase_blend(t.psi, t.h_path, t.speed) * D2R + freeview_psi_rad;
    const float the = chase_blend(t.the, t.v_path, t.speed) * D2R - freeview_the_rad;
    ren.view_xyz[0] = t.xyz[0] + circle_dist * -std::sin(psi) * std::cos(the);
    ren.view_xyz[1] = t.xyz[1] + circle_dist * -std::sin(the);
    ren.view_xyz[2] = t.xyz[2] + circle_dist * std::cos(psi) * std::cos(the);
  } else if (v == 1519 || v == 1520 || v == 1539) {
    ren.view_xyz[0] = t.xyz[0] + circle_dist * -std::sin(freeview_psi_rad) * std::cos(freeview_the_rad);
    ren.view_xyz[1] = t.xyz[1] + circle_dist * std::sin(freeview_the_rad);
    ren.view_xyz[2] = t.xyz[2] + circle_dist * std::cos(freeview_psi_rad) * std::cos(freeview_the_rad);
  }
  if (ren.view_xyz[1] < ren.local_y_vp + 1.7f) ren.view_xyz[1] = ren.local_y_vp + 1.7f;

  const float dx = ren.view_xyz[0] - t.xyz[0], dy = ren.view_xyz[1] - t.xyz[1], dz = ren.view_xyz[2] - t.xyz[2];
  const float the_t = -std::atan2(dy, std::sqrt(dx * dx + dz * dz)) / D2R;
  const float psi_t = -std::atan2(dx, dz) / D2R;
  const float phi_t = ren.view_ele > 50000.0f ? -static_cast<float>(flt[0].dob_lat) : 0.0f;
  const float k = 6.0f * dt;
  ren.basic_the = wrapf(ren.basic_the + wrapf(the_t - ren.basic_the, -180, 180) * k, -180, 180);
  ren.basic_psi = wrapf(ren.basic_psi + wrapf(psi_t - ren.basic_psi, -180, 180) * k, 0, 360);
  ren.basic_phi = wrapf(ren.basic_phi + wrapf(phi_t - ren.basic_phi, -180, 180) * k, -180, 180);
}

void place_inside(const tracked& t)
{
  if (ren.wpn_to_track >= 0) {
    for (int i = 0; i < 3; ++i) ren.view_xyz[i] = t.xyz[i];
  } else {
    float off[3];
    any_to_wrl(t.the, t.psi, t.phi, veh[0].pe_xyz, off);
    for (int i = 0; i < 3; ++i) ren.view_xyz[i] = t.xyz[i] + off[i];
  }
  ren.basic_the = t.the;
  ren.basic_psi = t.psi;
  ren.basic_phi = t.phi;
}

void normalise_base()
{
  ren.basic_the = wrapf(ren.basic_the, -180, 180);
  ren.basic_phi = wrapf(ren.basic_phi, -180, 180);
  ren.basic_psi = wrapf(ren.basic_psi, 0, 360);
  if (ren.basic_the > 90.0f || ren.basic_the < -90.0f) {
    ren.basic_the = (ren.basic_the > 0 ? 180.0f : -180.0f) - ren.basic_the;
    ren.basic_psi = wrapf(ren.basic_psi + 180.0f, 0, 360);
    ren.basic_phi = wrapf(180.0f - ren.basic_phi, 0, 360);
  }
}

float heading_offset(int v)
{
  switch (v) {
  case 1505: case 1512: return -45;
  case 1506: case 1513: return 45;
  case 1507: return -90;
  case 1508: return 90;
  case 1509: return -135;
  case 1510: return 135;
  case 1511: return 180;
  default: return 0;
  }
}

void final_attitude()
{
  const float half = std::tan(ren.FOV * 0.5f * D2R);
  const float head_the = std::atan(half * ren.off_vrt_rat) / D2R + ren.cock_the;
  const float head_psi = std::atan(half * ren.off_lat_rat) / D2R + ren.cock_psi;
  float f[3] = {0, 0, -1}, u[3] = {0, 1, 0}, tmp[3];
  const float turns[3][3] = {{head_the, head_psi, ren.cock_phi},
                             {ren.basic_the, ren.basic_psi, ren.basic_phi},
                             {ren.elum_ref_the, ren.elum_ref_psi, ren.elum_ref_phi}};
  for (const auto& a : turns) {
    any_to_wrl(a[0], a[1], a[2], f, tmp);
    for (int i = 0; i < 3; ++i) f[i] = tmp[i];
    any_to_wrl(a[0], a[1], a[2], u, tmp);
    for (int i = 0; i < 3; ++i) u[i] = tmp[i];
  }
  ren.final_psi = wrapf(std::atan2(f[0], -f[2]) / D2R, 0, 360);
  ren.final_the = std::atan2(f[1], std::sqrt(f[0] * f[0] + f[2] * f[2])) / D2R;
  const float cp = std::cos(ren.final_psi * D2R), sp = std::sin(ren.final_psi * D2R);
  const float ct = std::cos(ren.final_the * D2R), st = std::sin(ren.final_the * D2R);
  const float rx = cp * u[0] + sp * u[2], rz = cp * u[2] - sp * u[0], ry = ct * u[1] + st * rz;
  ren.final_phi = std::atan2(rx, ry) / D2R;
  ren.sin_final_psi = sp;
  ren.cos_final_psi = cp;
  ren.sin_final_the = st;
  ren.cos_final_the = ct;
  ren.sin_final_phi = std::sin(ren.final_phi * D2R);
  ren.cos_final_phi = std::cos(ren.final_phi * D2R);
}

void frustum()
{
  const int v = ren.view_type_act;
  ren.FOV = ren.FOV > 0.0f ? ren.FOV : 45.0f;
  mnw.x1_rat = (ren.off_lat_rat - 1.0f) * ren.FOV / 90.0f;
  mnw.x2_rat = (ren.off_lat_rat + 1.0f) * ren.FOV / 90.0f;
  const bool cockpit = (v >= 1500 && v <= 1513) || v == 1520;
  const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  const float centre =
      cockpit ? veh[0].HUD_ctr_y[WORLD_view_panel_index(v)] - mnw.look_up : mnw.y_res_now * 0.5f / scale;
  const float span = mnw.y2_pix - mnw.y1_pix;
  if (span != 0.0f) {
    mnw.y1_rat = ((mnw.y1_pix - centre) / span * 2.0f + ren.off_vrt_rat) * ren.FOV / 90.0f;
    mnw.y2_rat = ((mnw.y2_pix - centre) / span * 2.0f + ren.off_vrt_rat) * ren.FOV / 90.0f;
  }
  if (ren.elum_renders > 0 && mnw.x_res_now > 0) {
    const float grow = static_cast<float>(mnw.x_res_now - mnw.y_res_now) / mnw.x_res_now * 0.5f;
    mnw.x1_rat += grow;
    mnw.x2_rat += grow;
  }
}

}  // namespace

int WORLD_view_panel_index(int view)
{
  switch (view) {
  case 1500: case 1520: return ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 8 : 0;
  case 1505: case 1512: return 7;
  case 1506: case 1513: return 1;
  case 1507: return 6;
  case 1508: return 2;
  case 1509: return 5;
  case 1510: return 3;
  case 1511: return 4;
  default: return 0;
  }
}

void WORLD_view_per_frame()
{
  scn_step("camera");
  tracked t = find_tracked();
  // A master machine on the network fixes the view of this one.
  if (net.use_ip[14] && ren.view_type_act != 1525) APPLICATION_handlemenu(1525);
  if (net.use_ip[15] && ren.view_type_act != 1500) APPLICATION_handlemenu(1500);
  if (ren.view_menu_ACTION > 0) view_action(ren.view_menu_ACTION);
  if (ren.view_menu_TYPE > 0 && is_view(ren.view_menu_TYPE)) {
    choose_view(ren.view_menu_TYPE, t);
    t = find_tracked();
  }
  ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
  if (mnw.first_miss_cycle) ren.zoom_act = ren.zoom_req = 1.0f;

  if (!net.getting_camera && ZNPCameraHook(&ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2], &ren.basic_the,
                                            &ren.basic_psi, &ren.basic_phi, &ren.zoom_act)) {
    const int v = ren.view_type_act;
    const float dt = mnw.prd_FM;
    if (v == 1515) tower_eye(t);
    if (v == 1522 && !mnw.paused) {
      ren.view_xyz[0] += ren.spot_vx * dt;
      ren.view_xyz[1] += ren.spot_vy * dt;
      ren.view_xyz[2] += ren.spot_vz * dt;
    } else if (v == 1521 || v == 1516) {
      float k = dt * 4.0f * ren.zoom_act;
      k = k < 0.0f ? 0.0f : k > 1.0f - dt ? 1.0f - dt : k;
      const float spot[3] = {ren.spot_x, ren.spot_y, ren.spot_z};
      for (int i = 0; i < 3; ++i) ren.view_xyz[i] = (1.0f - k) * ren.view_xyz[i] + k * spot[i];
    }
    if (ren.view_is_external) place_outside(t);
    else place_inside(t);
    normalise_base();
  }

  mnw.look_down_deg_act = (1.0f - 5.0f * mnw.prd_FM) * mnw.look_down_deg_act + 5.0f * mnw.prd_FM * mnw.look_down_deg_req;
  const int v = ren.view_type_act;
  ren.cock_psi = ren.off_lat_deg + heading_offset(v);
  ren.cock_the = ren.off_vrt_deg + mnw.look_down_deg_act + (v == 1512 || v == 1513 ? 30.0f : 0.0f);
  ren.cock_phi = ren.off_phi_deg;
  if (ren.mouse_look) {
    ren.cock_psi += ren.mouse_look_os_psi;
    ren.cock_the += ren.mouse_look_os_the;
  }

  ren.zoom_req = ren.zoom_req < 1.0f ? 1.0f : ren.zoom_req > 5000.0f ? 5000.0f : ren.zoom_req;
  ren.zoom_act = ren.zoom_act < 1.0f ? 1.0f : ren.zoom_act > 5000.0f ? 5000.0f : ren.zoom_act;
  const float step = ren.zoom_act * mnw.prd_FM * 6.0f;
  const float dz = ren.zoom_req - ren.zoom_act;
  ren.zoom_act += dz > step ? step : dz < -step ? -step : dz;
  ren.circ_dist = std::fmax(ren.circ_dist, 1.5f * veh[0].size_tot);

  sky_box();
  final_attitude();
  frustum();
}
