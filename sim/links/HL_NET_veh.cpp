#include "HL_NET_veh.h"

#include "2_plot_frame_seams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "HL_ALERT.h"
#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_NET_text.h"
#include "HL_TYPES.h"
#include "FLTUTIL_snap.h"
#include "IO_PRF_snap.h"
#include "INITNAV_region.h"
#include "INITPLN.h"
#include "Hl_MNW_services.h"
#include "FLTUTIL_ground.h"
#include "Hl_MNW_windows.h"
#include "INITNAV_coords.h"
#include "IO_OBJ.h"
#include "IO_UTILS.h"
#include "PUFF_list.h"
#include "SCN_OBJ.h"
#include "SCN_VECTORS_quat.h"
#include "hl_string.h"

namespace {

constexpr float DEG_TO_RAD = 0.017453292519943278f;
constexpr float NET_SMOKE_MAX = 100.0f;  // m: the largest smoke puff an object may trail
constexpr int SMOKE_COLOUR = 14;

bool finite3(const double v[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// An angle from a peer, reduced once into lo .. lo + 360: whatever a peer
// sends, every later wrap of it ends at once.
float reduced(float a, float lo)
{
  float r = std::fmod(a - lo, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r + lo;
}

// A position and attitude from a peer, taken only when they can be flown: on
// the earth, between the lowest shore and the snapshots' ceiling, every value
// a number. The heading comes back in 0..360, pitch and roll in -180..180.
bool placement_ok(const double lle[3], const float in[3], float out[3])
{
  if (!finite3(lle) || !std::isfinite(in[0]) || !std::isfinite(in[1]) || !std::isfinite(in[2])) return false;
  if (lle[0] < -90.0 || lle[0] > 90.0 || lle[1] < -180.0 || lle[1] > 180.0) return false;
  if (lle[2] < SNAP_ELE_MIN || lle[2] > SNAP_ELE_MAX) return false;
  out[0] = reduced(in[0], 0.0f);
  out[1] = reduced(in[1], -180.0f);
  out[2] = reduced(in[2], -180.0f);
  return true;
}

void local_of(const double lle[3], double* x, double* y, double* z)
{
  xdob_xyz_with_latlonel(x, y, z, lle[0], lle[1], lle[2]);
}

// Places aircraft p at a position and attitude, at rest, driven by the network.
void place_aircraft(int p, const double lle[3], const float ptp_in[3])
{
  float ptp[3];
  if (!placement_ok(lle, ptp_in, ptp)) return;
  flt_struct& f = flt[p];
  local_of(lle, &f.dob_x, &f.dob_y, &f.dob_z);
  f.psi = ptp[0];
  f.the = ptp[1];
  f.phi = ptp[2];
  f.vx = f.P = f.Prad = 0.0f;
  f.vy = f.Q = f.Qrad = 0.0f;
  f.vz = f.R = f.Rrad = 0.0f;
  f.update_type = 2;
}

void draw_object(int M, float x, float y, float z, float psi, float the, float phi, int nite)
{
  plot_build_obj(M, 0, x, y, z, psi, the, phi, nite, 1, 1);
}

// An object's position lines for the trace, as the placement message's are.
void trace_position(const obj7_struct& o)
{
  xer.precision(0);
  xer << "     x=" << o.x << " m\n     y=" << o.y << " m\n     z=" << o.z << " m\n";
  xer.precision(6);
}

float wrap180(float a)
{
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

bool in_range(float v, float lo, float hi)
{
  return std::isfinite(v) && std::trunc(v) >= lo && std::trunc(v) <= hi;
}

// Per slot, the aircraft a peer named that was not there, so that the
// frame step's resends of the same name are reported once and load nothing.
std::string missing_name[ACF_SLOTS];

// Alerts while a peer's aircraft loads go to "Error.out": nobody at this
// machine asked for that aircraft, and a message box would stop the flight.
struct alerts_to_log {
  alerts_to_log() : was(ALERT_messages_to_log(1)) {}
  ~alerts_to_log() { ALERT_messages_to_log(was); }
  alerts_to_log(const alerts_to_log&) = delete;
  alerts_to_log& operator=(const alerts_to_log&) = delete;
  int was;
};

}  // namespace

NET_obj_drawer NET_draw_object = draw_object;

int handle_VEHN(int seltype_from, int ip_add_from_int)
{
  const int p_them = net_vehN.p;
  if (p_them < 0 || p_them >= ACF_SLOTS) return 0;
  const char* end = static_cast<const char*>(std::memchr(net_vehN.path, 0, NET_PATH_DIM));
  if (end == nullptr) return 0;  // no terminator inside the field
  const std::string path(net_vehN.path, static_cast<size_t>(end - net_vehN.path));
  if (!net_peer_path_ok(path, 1)) return 0;
  const int p_us = p_them_to_p_us(seltype_from, ip_add_from_int, p_them);
  if (p_us < 0) return 0;
  size_t cut = path.find_last_of("\\:/");
  if (cut == 0) cut = std::string::npos;  // a separator in the first place is not looked for
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (name == veh[p_us].name) return 1;
  const std::string full = app_path + path;
  if (!str_fits(name) || !str_fits(full) || name.size() >= sizeof veh[p_us].name ||
      full.size() >= sizeof veh[p_us].path)
    return 0;
  std::error_code ec;
  const bool there = std::filesystem::is_regular_file(native_path(full), ec);
  // Still not there: the default aircraft flies in its place already.
  if (!there && name == missing_name[p_us] && plane_is_loaded(p_us)) return 1;
  const alerts_to_log quiet;
  if (there) {
    missing_name[p_us].clear();
    std::memcpy(veh[p_us].name, name.c_str(), name.size() + 1);
    std::memcpy(veh[p_us].path, full.c_str(), full.size() + 1);
  } else {
    missing_name[p_us] = name;
    NET_log_line("a peer named the aircraft \"" + path + "\", which is not there: aircraft " + std::to_string(p_us) +
                 " is the default aircraft instead.");
    // An empty path loads the default aircraft without a message of its own.
    std::memset(veh[p_us].name, 0, sizeof veh[p_us].name);
    std::memset(veh[p_us].path, 0, sizeof veh[p_us].path);
  }
  load_plane(p_us);
  if (p_us == 0) {
    init_flt_0(608, 601);
    MACIBM_startwind(0, "from new plane found in net");
  }
  return 1;
}

void handle_VEH1()
{
  const int p = net_veh1.p;
  if (p < 0 || p >= stg.numacf || p >= ACF_SLOTS) return;
  // The packed record's doubles are not 8-byte aligned: copy them out.
  const double lle[3] = {net_veh1.lat_lon_ele[0], net_veh1.lat_lon_ele[1], net_veh1.lat_lon_ele[2]};
  const float ptp[3] = {net_veh1.psi_the_phi[0], net_veh1.psi_the_phi[1], net_veh1.psi_the_phi[2]};
  place_aircraft(p, lle, ptp);
}

void handle_VEHA()
{
  for (int i = 0; i < net_vehA.num_p && i < stg.numacf && i < ACF_SLOTS; ++i) {
    const double lle[3] = {net_vehA.lat_lon_ele[i][0], net_vehA.lat_lon_ele[i][1], net_vehA.lat_lon_ele[i][2]};
    const float ptp[3] = {net_vehA.psi_the_phi[i][0], net_vehA.psi_the_phi[i][1], net_vehA.psi_the_phi[i][2]};
    place_aircraft(i, lle, ptp);
  }
  const double view[3] = {net_vehA.lat_view, net_vehA.lon_view, net_vehA.ele_view};
  const float ang_in[3] = {net_vehA.psi_view, net_vehA.the_view, net_vehA.phi_view};
  float ang[3];
  if (view[0] == 0.0 || view[1] == 0.0 || !placement_ok(view, ang_in, ang)) return;
  double x = 0, y = 0, z = 0;
  local_of(view, &x, &y, &z);
  net.getting_camera = 1;
  ren.view_xyz[0] = static_cast<float>(x);
  ren.view_xyz[1] = static_cast<float>(y);
  ren.view_xyz[2] = static_cast<float>(z);
  ren.basic_the = ang[1];
  ren.basic_psi = ang[0];
  ren.basic_phi = ang[2];
}

void handle_SNAP(int seltype_from, int ip_add_from_int)
{
  const int p_them = static_cast<unsigned char>(net_snap.chr_dat[1]);
  if (p_them > 9) return;
  // Plausibility before the slot is taken, so a bad snapshot binds no slot:
  // a NaN, infinite or absurd position, speed or attitude drops the message.
  const snap_struct& s = net_snap;
  if (!snap_record_sane(s, nullptr)) return;
  if (!in_range(s.lcl_tot_time[0], 0, 86400)) return;
  if (std::trunc(s.lat_lon_ele[2]) < 0) return;
  const int p_us = p_them_to_p_us(seltype_from, ip_add_from_int, p_them);
  if (p_us < 0) return;
  net_snap.chr_dat[1] = static_cast<char>(p_us);
  snap_recall(net_snap, net_snap, 0.5f);
}

void handle_OBJN()
{
  const int i = net_objN.index;
  if (i < 0 || i >= NET_OBJ_SLOTS) {
    if (mnw.track_net)
      xer << "We made it to handle_OBJN but cant do anything since the index sent in is " << i
          << ", which is at or above the maximum of " << NET_OBJ_SLOTS << "!\n";
    return;
  }
  const char* end = static_cast<const char*>(std::memchr(net_objN.path, 0, NET_LONG_PATH_DIM));
  if (end == nullptr) return;
  const std::string path(net_objN.path, static_cast<size_t>(end - net_objN.path));
  if (!net_peer_path_ok(path, 0)) return;
  arr_obj7[i].model_index = build_obs(0, 0, 0, -1, app_path + path, 8, 12);
  if (mnw.track_net) {
    xer << "OK we will now read object #" << i << " with path " << path << " to Zephon object index "
        << arr_obj7[i].model_index << " (index -1 means object was NOT FOUND!)\n";
    if (arr_obj7[i].model_index < 0)
      xer << "   I COULD NOT FIND THAT OBJECT! SO I CAN NOT DRAW IT! REMEMBER TO ENTER THE OBJECT PATH RELATIVE TO "
             "THE ORVANE FOLDER! THE OBJECT MUST BE INSIDE THE ORVANE FOLDER!\n";
  }
}

void handle_OBJL()
{
  const int i = net_objL.index;
  if (i < 0 || i >= NET_OBJ_SLOTS) {
    if (mnw.track_net)
      xer << "We made it to handle_OBJL but cant do anything since the index sent in is " << i
          << ", which is at or above the maximum of " << NET_OBJ_SLOTS << "!\n";
    return;
  }
  const double lle[3] = {net_objL.lat_lon_ele[0], net_objL.lat_lon_ele[1], net_objL.lat_lon_ele[2]};
  const float ptp_in[3] = {net_objL.psi_the_phi[0], net_objL.psi_the_phi[1], net_objL.psi_the_phi[2]};
  float ptp[3];
  if (!placement_ok(lle, ptp_in, ptp) || !std::isfinite(net_objL.smoke_size)) return;
  obj7_struct& o = arr_obj7[i];
  const float sin_phi = std::sin(o.phi * DEG_TO_RAD);
  const float cos_phi = std::cos(o.phi * DEG_TO_RAD);
  const float delta_time = mnw.totl_time - o.last_rec_time;
  o.last_rec_time = mnw.totl_time;
  const float dt = delta_time > 0.01f ? delta_time : 0.01f;
  double dx = 0, dy = 0, dz = 0;
  local_of(lle, &dx, &dy, &dz);
  const float x = static_cast<float>(dx), y = static_cast<float>(dy), z = static_cast<float>(dz);
  const float psi = ptp[0], the = ptp[1], phi = ptp[2];
  const float x_error = x - o.x, y_error = y - o.y, z_error = z - o.z;
  const float psi_error = wrap180(psi - o.psi), the_error = wrap180(the - o.the), phi_error = wrap180(phi - o.phi);
  o.vx = x_error / dt + 0.5f * x_error;
  o.vy = y_error / dt + 0.5f * y_error;
  o.vz = z_error / dt + 0.5f * z_error;
  o.P = (phi - o.phi) / dt + 0.5f * phi_error;
  o.Q = ((psi - o.psi) * sin_phi + (the - o.the) * cos_phi) / dt + 0.5f * (psi_error * sin_phi + the_error * cos_phi);
  o.R = ((psi - o.psi) * cos_phi - (the - o.the) * sin_phi) / dt + 0.5f * (psi_error * cos_phi - the_error * sin_phi);
  if (!o.inited || std::sqrt(x_error * x_error + y_error * y_error + z_error * z_error) >= 1000.0f) {
    o.inited = 1;
    o.x = x;
    o.y = y;
    o.z = z;
    o.psi = psi;
    o.the = the;
    o.phi = phi;
    o.vx = o.vy = o.vz = o.P = o.Q = o.R = 0.0f;
    const float hp = psi * 0.5f * DEG_TO_RAD, ht = the * 0.5f * DEG_TO_RAD, hf = phi * 0.5f * DEG_TO_RAD;
    o.q[0] = std::cos(hf) * std::cos(ht) * std::cos(hp) + std::sin(hf) * std::sin(ht) * std::sin(hp);
    o.q[1] = std::sin(hf) * std::cos(ht) * std::cos(hp) - std::cos(hf) * std::sin(ht) * std::sin(hp);
    o.q[2] = std::cos(hf) * std::sin(ht) * std::cos(hp) + std::sin(hf) * std::cos(ht) * std::sin(hp);
    o.q[3] = std::cos(hf) * std::cos(ht) * std::sin(hp) - std::sin(hf) * std::sin(ht) * std::cos(hp);
  }
  o.on_ground = net_objL.on_ground;
  o.smoke_size = std::clamp(net_objL.smoke_size, 0.0f, NET_SMOKE_MAX);
  if (mnw.track_net) {
    xer << "OK we will now set the object location of object #" << i << "\n";
    xer.precision(4);
    xer << "   lat=" << lle[0] << " deg\n   lon=" << lle[1] << " deg\n   ele=" << lle[2] << " m\n";
    xer << "     x=" << o.x << " m\n     y=" << o.y << " m\n     z=" << o.z << " m\n";
    xer << "    vx=" << o.vx << " m/s\n    vy=" << o.vy << " m/s\n    vz=" << o.vz << " m/s\n";
    xer.precision(6);
  }
}

void step_OBJ7()
{
  if (mnw.paused) return;
  const float prd = mnw.prd_FM;
  for (obj7_struct& o : arr_obj7) {
    // An object with a model but no placement yet has no attitude to move.
    if (o.model_index <= 0 || !o.inited) continue;
    o.x += o.vx * prd;
    o.y += o.vy * prd;
    o.z += o.vz * prd;
    float dq[4];
    init_quaternion(o.R * prd, o.Q * prd, o.P * prd, dq);
    mul_quat(o.q, dq, o.q);
    quat_to_euler(o.q, &o.psi, &o.the, &o.phi);
    if (o.on_ground == 1) {
      // The user's aircraft's contact plane in env stays the user's.
      float vx = 0, vy = 0, vz = 0;
      int gi = 0, gj = 0;
      o.y = FLTUTIL_ground_y(o.x, o.z, &vx, &vy, &vz, &gi, &gj, 1);
    }
    // Ten puffs a second of the sender's smoke, and the model's own smoke
    // sources with the level of detail the user's aircraft is at.
    if (o.smoke_size > 0.0f && mnw.puff10) spawn_puff(o.x, o.y, o.z, 0.0f, 0.0f, 0.0f, o.smoke_size, SMOKE_COLOUR, 1.0f);
    const float dx = o.x - static_cast<float>(flt[0].dob_x), dy = o.y - static_cast<float>(flt[0].dob_y),
                dz = o.z - static_cast<float>(flt[0].dob_z);
    OBJ_model_smoke(o.model_index, o.x, o.y, o.z, o.psi, dx * dx + dy * dy + dz * dz);
  }
}

void plot_OBJ7()
{
  scn_step("aircraft");
  const int lit = ren.lite_rat_on > 0.0f ? 1 : 0;
  for (int k = 0; k < NET_OBJ_SLOTS; ++k) {
    const obj7_struct& o = arr_obj7[k];
    // An object with a model but no placement yet has no attitude to draw.
    if (o.model_index <= 0 || !o.inited) continue;
    if (o.model_index >= static_cast<int>(vec_mod.size())) continue;  // the models were cleared since
    NET_draw_object(o.model_index, o.x, o.y, o.z, o.psi, o.the, o.phi, lit);
    if (mnw.track_net) {
      xer << "PLOT object #" << k << " which is Zephon index " << o.model_index << " at location:\n";
      trace_position(o);
    }
  }
}
