// The frame step of one aircraft slot, and the dead reckoning of slots that
// another machine flies.
#include <cmath>
#include <string>

#include "FLTUTIL.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_replay.h"
#include "FLTUTIL_snap.h"
#include "HL_ALERT.h"
#include "HL_DRPLANE_defs.h"
#include "HL_MATH_FUN.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "SCN_VECTORS_quat.h"
#include "autopilot_traffic.h"
#include "integ_acf.h"
#include "integ_acf_local.h"
#include "p_utils_power.h"

constexpr int UPDATE_FULLSIM = 0;  // update_type: full physics (slot 0)
constexpr int UPDATE_AI = 1;       // the traffic pilot
constexpr int UPDATE_NET = 2;      // network data between messages

constexpr int SNAP_BYTES = 260;
constexpr int SNAP_PEER_LAST = 18;      // peer slots 19 and above never get snapshots
constexpr int PEER_MULTIPLAYER_LAST = 8;
constexpr int PEER_VISUAL_FIRST = 9;    // external visual machines 9..13
constexpr int PEER_VISUAL_LAST = 13;
constexpr int PEER_INSTRUCTOR = 18;

constexpr float BUS_POWERED = 0.1f;
constexpr float DISC_DRAWN_SPIN_RSC = 15.0f;  // above this a disc is drawn at a steady rate
constexpr float DISC_DRAWN_DEG_S = 180.0f;

// Motion by update type, each test made afresh against the current field.
static void move_slot(int p)
{
  const int replay = mnw.replay_mode != 0;
  if (flt[p].update_type == UPDATE_NET) update_with_net(p);
  if (flt[p].update_type == UPDATE_FULLSIM && !replay) update_with_fullsim1(p);
  if (flt[p].update_type == UPDATE_FULLSIM && replay) update_with_replay();
  if (flt[p].update_type == UPDATE_AI && !replay) update_with_AI(p);
  update_def_angles(p);
  if (flt[p].update_type == UPDATE_FULLSIM && !replay) update_with_fullsim2(p);
}

// Stores of other aircraft follow them; slot 0's are attached inside its
// integration, and a fired free flyer never comes back to its rack.
static void attach_stores(int p)
{
  if (p < 1) return;
  for (int w = 0; w < ACF_WPN_STATIONS; ++w) {
    const wpn_struct& wpn = veh[p].wpn[w];
    if (wpn_can_exist(p, w) && !(wpn.free_flyer && wpn.action_mode)) attach_weapon(p, w);
  }
}

static void geographic_position(flt_struct& f)
{
  xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
  f.dat_x = static_cast<float>(f.dob_x);
  f.dat_y = static_cast<float>(f.dob_y);
  f.dat_z = static_cast<float>(f.dob_z);
  f.dat_lat = static_cast<float>(f.dob_lat);
  f.dat_lon = static_cast<float>(f.dob_lon);
  f.dat_ele = static_cast<float>(f.dob_ele);
}

// Multiplayer peers get only the user's aircraft, 20 times a second; visual
// and instructor machines get it as well, and every other aircraft once a
// second. The snapshot is packed afresh for each send: sending leaves it in
// wire order.
static void send_snapshots(int p)
{
  if (!(p == 0 ? mnw.puff20 : mnw.puff1)) return;
  for (int i = 0; i <= SNAP_PEER_LAST; ++i) {
    if (!net.use_ip[i] || !net.got_ip[i]) continue;
    const bool multiplayer = i <= PEER_MULTIPLAYER_LAST && p == 0;
    const bool visual = i >= PEER_VISUAL_FIRST && i <= PEER_VISUAL_LAST;
    if (!(multiplayer || visual || i == PEER_INSTRUCTOR)) continue;
    snap_save(&net_snap, p);
    NET_send("SNAP", reinterpret_cast<char*>(&net_snap), SNAP_BYTES, i);
  }
}

// Strobes flash for one fifteenth of every second, each slot p fifteenths
// later; the beacon pulses. Both need the user's aircraft's bus.
static void lights(flt_struct& f, int p)
{
  const bool powered = tot_volt_avail() > BUS_POWERED;
  // Nearest whole fifteenth, halves away from zero.
  f.str_inflash = f.str_lite && powered && std::lround(mnw.totl_time * 15.0f + p) % 15 == 0;
  f.bea_alpha = f.bea_lite && powered ? pulse(p * 1.5f) : 0.0f;
  // The user's landing or taxi lights lighting the ground (the drawing's
  // light pool and rain read it).
  if (p == 0) f.lite_map = (f.lan_lite || f.tax_lite) && tot_volt_avail() >= 0.1f;
}

// Above 15 rad/s the drawn disc turns at a steady half turn a second, so it
// does not strobe on the screen.
static void disc_spin(flt_struct& f, int p)
{
  const veh_struct& v = veh[p];
  for (int en = 0; en < ACF_ENGINES; ++en) {
    if (!en_is_prop(p, en) && v.engn_type[en] != 7) continue;
    const float rate = f.POINT_tac_rad[en] < DISC_DRAWN_SPIN_RSC ? f.POINT_tac_rad[en] * con.radtodeg
                                                                  : DISC_DRAWN_DEG_S;
    f.tire_rotation[en] = fltwrap(f.tire_rotation[en] - mnw.prd_FM * rate * v.prop_dir[en], 0.0f, 360.0f);
  }
}

void PLANE_math_in_flight(int p)
{
  if (p < 0 || p >= ACF_SLOTS) {
    __MACIBM_alert(0, "Aircraft slot out of range in the frame step:", std::to_string(p),
                   "There are " + std::to_string(ACF_SLOTS) + " aircraft slots.", "", ALERT_FATAL, "integ_acf",
                   __LINE__);
    return;
  }
  flt_struct& f = flt[p];
  move_slot(p);
  attach_stores(p);
  geographic_position(f);
  send_snapshots(p);
  plane_puffs(p);
  lights(f, p);
  disc_spin(f, p);
  if (p == 0) cockpit_aural_step();
}

void update_with_net(int p)
{
  if (mnw.paused) return;
  flt_struct& f = flt[p];
  const float dt = mnw.top_win ? mnw.prd_UI : mnw.prd_FM;
  f.dob_x += f.vx * dt;
  f.dob_y += f.vy * dt;
  f.dob_z += f.vz * dt;
  // Held rates over one whole frame, the same turn as the user's sub-steps.
  float dq[4];
  init_quaternion(f.Rrad * dt * con.radtodeg, f.Qrad * dt * con.radtodeg, f.Prad * dt * con.radtodeg, dq);
  mul_quat(f.q, dq, f.q);
  quat_to_euler(f.q, &f.psi, &f.the, &f.phi);
}
