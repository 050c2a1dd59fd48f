// The decoder of received datagrams, and one frame of the world after it. The
// first input byte chooses the settings (data input, remote control, peer
// search) and whether the sender is a peer in use; the rest is a run of
// datagrams, each a two-byte length and its bytes. The link is marked open
// without a socket, so nothing is sent. After the datagrams the program's own
// frame step runs once without a window, with the network objects' pass: a
// value a handler let through that hangs or ends the world step is found
// here, not only one that breaks the decoder. Every input starts from the
// same world: the default aircraft flying in slot 0 over a flat region.
#include <cmath>
#include <cstring>
#include <memory>

#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_NET_veh.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "INITFLT.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "IO_AFL.h"
#include "IO_PRF.h"
#include "Hl_MNW_init.h"
#include "SIM_MAIN_frame.h"
#include "acf_fixtures.h"
#include "fuzz_support.h"

namespace {

// What the datagrams and the frame may change, as the world was made.
struct world_records {
  flt_struct flt[ACF_SLOTS];
  char names[ACF_SLOTS][sizeof veh[0].name];
  atm_struct atm;
  stg_struct stg;
  env_struct env;
  nav_struct nav;
  con_struct con;
  obj7_struct objects[NET_OBJ_SLOTS];
  float cloud_x, cloud_z, fov, view[3];
};
world_records* g_start = nullptr;

// The install's airfoil files are the same for every aircraft a datagram or
// the traffic loads: each is read once for a run of inputs, as within one
// load, not again for each aircraft. The run is renewed every so many inputs.
constexpr long AIRFOIL_RUN = 256;
// Made with new and never ended at exit: the reader's own records may be
// gone by then.
AFL_parse_once* g_airfoils = nullptr;

void no_drawing(int, float, float, float, float, float, float, int) {}

// The region the frame keeps for the start below: the aircraft inside its
// middle, so the frame's region check finds no reason to shift it (a shift
// re-made the whole region every input, most of an input's time).
void flat_region()
{
  env.planet = 0;
  env.lat_sou = 34.0f;
  env.lon_wes = -119.0f;
  env.lo_x = -45000.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
  for (int i = 0; i < REGN_IDIM; i++)
    for (int j = 0; j < REGN_JDIM; j++) {
      planexyz[i][j][0] = env.lo_x + 200.0f * i;
      planexyz[i][j][1] = 300.0f;
      planexyz[i][j][2] = env.hi_z - 200.0f * j;
      landuse[i][j] = 3;
    }
}

void take(world_records* w)
{
  std::memcpy(static_cast<void*>(w->flt), flt, sizeof flt);
  for (int p = 0; p < ACF_SLOTS; ++p) std::memcpy(w->names[p], veh[p].name, sizeof veh[p].name);
  w->atm = atm, w->stg = stg, w->env = env, w->nav = nav, w->con = con;
  std::memcpy(static_cast<void*>(w->objects), arr_obj7, sizeof arr_obj7);
  w->cloud_x = ren.cld_buc00_origin_x, w->cloud_z = ren.cld_buc00_origin_z, w->fov = ren.FOV;
  std::memcpy(w->view, ren.view_xyz, sizeof w->view);
}

void put_back(const world_records& w)
{
  // An aircraft a datagram loaded is put back whole (a few milliseconds, and
  // rare); the other records are copied.
  for (int p = 0; p < ACF_SLOTS; ++p) {
    if (std::memcmp(w.names[p], veh[p].name, sizeof veh[p].name) == 0) continue;
    if (w.names[p][0] == 0) {
      zero_record(veh[p]);
      continue;
    }
    std::memset(veh[p].path, 0, sizeof veh[p].path);
    std::strcpy(veh[p].path, (app_path + stg.def_pln_path).c_str());
    load_plane(p);
  }
  std::memcpy(static_cast<void*>(flt), w.flt, sizeof flt);
  atm = w.atm, stg = w.stg, env = w.env, nav = w.nav, con = w.con;
  std::memcpy(static_cast<void*>(arr_obj7), w.objects, sizeof arr_obj7);
  ren.cld_buc00_origin_x = w.cloud_x, ren.cld_buc00_origin_z = w.cloud_z, ren.FOV = w.fov;
  std::memcpy(ren.view_xyz, w.view, sizeof w.view);
  net.getting_camera = 0;
  mnw.paused = 0;
  mnw.top_win = 0;
  g_done = 0;
}

bool make_world()
{
  // Aircraft shadows are drawn at the smallest texture size: the same
  // drawing of the same parts, on 32 by 32 texels instead of 512 by 512.
  mnw.tex_res = 0;
  // The engineering report of each aircraft a datagram loads is not written.
  cyc.close();
  if (fx_put_default_aircraft() != 1) return false;
  MACIBM_set_units();
  set_planet_specs(0);
  flat_region();
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strcpy(veh[0].path, (app_path + stg.def_pln_path).c_str());
  if (load_plane(0) != 1) return false;
  stg.numacf = 1;
  stg.cus_lat = 34.5f, stg.cus_lon = -117.5f, stg.cus_alt = 1500.0f, stg.cus_psi = 90.0f, stg.cus_v = 60.0f;
  init_flt_0(START_GIVEN, 0);
  // The cloud field's extent as a windowed start sets it.
  ren.cld_buc_dx = ren.cld_buc_dz = max_vis_ter_mtrs[0] * 2.0f / 8.0f;
  ren.cld_buc_dh = 40000.0f * con.fttomtrs;
  ren.all_bucs_dx = ren.cld_buc_dx * 8.0f;
  ren.all_bucs_dz = ren.cld_buc_dz * 8.0f;
  ren.all_bucs_dh = ren.cld_buc_dh;
  mnw.prd_FM = 1.0f / 30.0f;
  sim_steps = SIM_default_steps();
  sim_steps.world_scene_all_cases = [] {};
  sim_steps.plot_background = [] {};
  sim_steps.manage_window = [](int) {};
  sim_steps.load_region = [](int) {};  // the region's files have fuzz targets of their own
  sim_steps.send_net_pulse = [] {};    // the datagrams are decoded once, below
  NET_draw_object = no_drawing;
  g_NET_inited = 1;
  for (obj7_struct& o : arr_obj7) {
    o = {};
    o.model_index = -1;
  }
  g_start = new world_records;
  take(g_start);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  // Aircraft messages load aircraft: the default one must be there to fall
  // back on, as in an installed program.
  static const bool have_world = make_world();
  fuzz_require(have_world, "the default aircraft is written and flies");
  if (size < 1) return 0;
  static long inputs = 0;
  if (inputs++ % AIRFOIL_RUN == 0) {
    delete g_airfoils;
    g_airfoils = new AFL_parse_once;
  }
  put_back(*g_start);
  const uint8_t flags = data[0];
  prf_net_data_input = flags & 1;
  prf_net_remote_control = (flags >> 1) & 1;
  net.auto_set_mp = (flags >> 2) & 1;
  const uint32_t sender = 0x0100007fu + (static_cast<uint32_t>(flags >> 4) << 24);  // 127.0.0.1 .. 127.0.0.16
  for (int i = 0; i < NET_PEER_SLOTS; ++i) {
    std::strcpy(net.their_ip_str[i], (flags & 8) ? "127.0.0.1" : "127.0.0.200");
    std::strcpy(net.their_port_str[i], "9");
    net.use_ip[i] = i % 3 == 0;
    update_ip_with_str(i);
    PRF_peer_keep(i);
  }
  mnw.puff1 = 1;  // each input is a second of traffic
  size_t at = 1;
  while (at + 2 <= size) {
    const size_t len = (static_cast<size_t>(data[at]) << 8 | data[at + 1]) % NET_BUF_BYTES;
    at += 2;
    const size_t n = len < size - at ? len : size - at;
    buffer_filled = (buffer_filled + 1) % NET_RING;
    std::memcpy(data_read[buffer_filled], data + at, n);
    data_size[buffer_filled] = static_cast<int>(n);
    data_ip[buffer_filled] = static_cast<int>(sender);
    if (n == 0) data_read[buffer_filled][0] = 0;
    at += n;
  }
  NET_listen();
  fuzz_require(stg.numacf >= 0 && stg.numacf <= ACF_SLOTS, "the aircraft count stays within the slots");
  for (int i = 0; i < NET_PEER_SLOTS; ++i)
    fuzz_require(std::memchr(net.their_ip_str[i], 0, IP_STR_DIM) && std::memchr(net.their_port_str[i], 0, PORT_STR_DIM),
                 "peer texts end inside their fields");
  fuzz_require(g_done == 0 || prf_net_remote_control, "only remote control ends the program");
  if (g_done) return 0;
  // One frame of the world with what the datagrams left (a fatal alert in it
  // aborts through the fuzz support's alert sink).
  mnw.top_win = 0;
  mnw.paused = 0;
  APPLICATION_update();
  mnw.first_miss_cycle = 0;
  plot_OBJ7();
  for (int p = 0; p < stg.numacf; ++p)
    fuzz_require(p == 0 || flt[p].update_type != 0, "only the user's aircraft runs the full physics");
  fuzz_require(std::isfinite(flt[0].dob_x) && std::isfinite(flt[0].dob_y) && std::isfinite(flt[0].dob_z),
               "the user's aircraft stays somewhere");
  for (int f : nav.Nfreq) fuzz_require(f >= 0, "no radio is tuned below zero");
  g_done = 0;
  return 0;
}
