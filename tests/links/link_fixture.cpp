/*
 * Builds the surroundings of the link tests and takes them down again. Capture sends and collects
 * raw datagrams on its own UDP socket, and wire() makes bytes to send. LinkTest resets the link's
 * globals, after which a test either puts a datagram straight into the receive ring with receive()
 * or polls the real socket through listen_for_a_while(). LinkWorldTest adds a region, an airport
 * and a loaded aircraft, so its SetUp begins with the base one and its TearDown ends with it. The
 * state is mostly program globals, so what is left behind reaches the next test.
 */
#include "link_fixture.h"

#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "HL_DATAOUT.h"
#include "HL_NET_bytes.h"
#include "HL_NET_listen.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITFLT.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "INITPLN.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "SIM_MAIN_frame.h"
#include "acf_fixtures.h"
#include "plat_socket.h"

Capture::Capture()
{
  int step = 0;
  // Port 0 lets the system pick a free port, which is then read back for the tests to aim at.
  fd_ = PLAT_udp_open(0, 1 << 20, &step);
  port_ = PLAT_udp_port(fd_);
}

Capture::~Capture() { PLAT_udp_close(fd_); }

std::vector<Datagram> Capture::drain(int wait_ms)
{
  std::vector<Datagram> got;
  char buf[4096];
  // The bound ends the loop even if datagrams keep coming; the wait below starts afresh for each
  // one, so time alone would not.
  for (int guard = 0; guard < 10000; ++guard) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, wait_ms) <= 0) break;
    uint32_t from = 0;
    const int n = PLAT_udp_recv(fd_, buf, sizeof buf, &from);
    // Four label bytes and the index byte are the least a datagram can have. A failed receive,
    // being negative, is skipped here too; exactly 5 bytes give an empty record.
    if (n < 5) continue;
    Datagram d;
    d.label.assign(buf, 4);
    // Through unsigned char, so an index byte above 127 does not turn negative.
    d.index = static_cast<unsigned char>(buf[4]);
    d.rec.assign(buf + 5, static_cast<size_t>(n - 5));
    d.from = from;
    got.push_back(d);
  }
  return got;
}

void Capture::send(const std::string& bytes, int to_port)
{
  PLAT_udp_send(fd_, bytes.data(), static_cast<int>(bytes.size()), LOOPBACK, to_port);
}

std::string wire(const char* label, int index, const void* rec, int len)
{
  // Zeroed spare bytes leave room for a conversion that works in whole words: a 5-byte record can
  // be handled as 8 bytes within the 9 here. Only len bytes are sent on.
  std::vector<char> r(static_cast<size_t>(len) + 4, 0);
  // With len 0 the record is not touched, so rec may then be null.
  if (len > 0) std::memcpy(r.data(), rec, static_cast<size_t>(len));
  rev_bytes(r.data(), len, label);
  std::string out(label, 4);
  out += static_cast<char>(index);
  out.append(r.data(), static_cast<size_t>(len));
  return out;
}

void LinkTest::SetUp()
{
  start_records_in(dir.folder());
  app_path = dir.folder();
  sit_path = app_path + "Output:situations:";
  xer.open((dir.path() / "Error.out").string(), false);
  xer.clear();
  dat.open((dir.path() / "Data.out").string(), false);
  dat.clear();
  // A zero first byte marks a buffer as empty, so nothing from an earlier test is decoded.
  for (auto& b : data_read) b[0] = 0;
  // Aircraft messages load aircraft; the default one is there to fall back on.
  ASSERT_EQ(fx_put_default_aircraft(), 1);
  g_NET_inited = 0;
  // Port 0 again asks for a free one, so the real number is known only after NET_re_init().
  NET_set_local_port(0);
  NET_re_init();
  port = NET_local_port();
  net.our_ip_int = static_cast<int>(PLAT_inet_addr("192.0.2.1"));  // a documentation address, never sent to
  g_done = 0;
  next_send_time = 0.0f;  // the send timer runs from program start
}

void LinkTest::TearDown()
{
  for (int i = 0; i < NET_PEER_SLOTS; ++i) PRF_peer_keep(i);
  // Cleared here as well as in the tests, because a test that stops at a failed ASSERT never
  // reaches its own reset.
  prf_net_remote_control = prf_net_data_input = 0;
  NET_close();
  g_NET_inited = 0;
  xer.close();
  dat.close();
  g_done = 0;
}

void put_aircraft(const std::string& rel)
{
  const std::filesystem::path from = native_path(app_path + stg.def_pln_path);
  const std::filesystem::path to = native_path(app_path + rel);
  // copy_file does not make folders, so the parents come first. The source is the default aircraft
  // that SetUp put in place.
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void LinkTest::use_slot(int s, int p)
{
  std::strcpy(net.their_ip_str[s], "127.0.0.1");
  std::snprintf(net.their_port_str[s], PORT_STR_DIM, "%d", p);
  net.use_ip[s] = 1;
  // Comes last, as it works from the address and port texts written above.
  update_ip_with_str(s);
}

void LinkTest::receive(const std::string& bytes, uint32_t from)
{
  // Steps to the next buffer and wraps: after NET_RING - 1 comes 0.
  buffer_filled = buffer_filled >= NET_RING - 1 ? 0 : buffer_filled + 1;
  const int b = buffer_filled;
  const size_t n = bytes.size() < NET_BUF_BYTES ? bytes.size() : NET_BUF_BYTES;
  std::memcpy(data_read[b], bytes.data(), n);
  // The full length is recorded even where the copy above was cut to NET_BUF_BYTES.
  data_size[b] = static_cast<int>(bytes.size());
  data_ip[b] = static_cast<int>(from);
  // An empty datagram leaves the buffer empty, as the socket would.
  if (bytes.empty()) data_read[b][0] = 0;
  NET_listen();
}

std::string LinkTest::error_out()
{
  // Written text may still be buffered, and the file is read back separately from disk.
  xer.flush();
  return dir.read("Error.out");
}

std::string LinkTest::data_out()
{
  dat.flush();
  return dir.read("Data.out");
}

bool listen_for_a_while(bool (*pred)(void*), void* arg)
{
  // 200 rounds of 5 ms make about one second. The condition is tested after each listen, so even
  // one that already holds costs one NET_listen().
  for (int k = 0; k < 200; ++k) {
    NET_listen();
    if (pred(arg)) return true;
    usleep(5000);
  }
  return false;
}

void LinkWorldTest::SetUp()
{
  LinkTest::SetUp();
  MACIBM_set_units();
  set_planet_specs(0);
  env.planet = 0;
  env.lat_sou = 34.0f;
  env.lon_wes = -118.0f;
  env.lo_x = -45000.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
  for (int i = 0; i < REGN_IDIM; i++) {
    for (int j = 0; j < REGN_JDIM; j++) {
      // Points lie 200 m apart, x rising with i and z falling with j: i = 10, j = 5 is x = -43000,
      // z = 39000. All have the airport's height, which makes the ground flat.
      planexyz[i][j][0] = env.lo_x + 200.0f * i;
      planexyz[i][j][1] = APT_H;
      planexyz[i][j][2] = env.hi_z - 200.0f * j;
      landuse[i][j] = 3;
    }
  }
  vec_apt_struct apt{};
  apt.apt_type = 1;
  std::strcpy(apt.apt_id, "KTST");
  apt.h = APT_H;
  vec_rwy_struct r{};
  double la, lo;
  latlon_at(1000.0, -2000.0, &la, &lo);
  r.lat = static_cast<float>(la), r.lon = static_cast<float>(lo);
  std::strcpy(r.num_str, "07");
  r.psi_true = 70.0f;
  r.len = 2400.0f;
  r.surf_tex = 1;
  apt.rwy.push_back(r);
  // The same record serves for the second runway: push_back stored a copy of the first, and
  // surf_tex keeps its 1.
  latlon_at(-3000.0, 500.0, &la, &lo);
  r.lat = static_cast<float>(la), r.lon = static_cast<float>(lo);
  std::strcpy(r.num_str, "16");
  r.psi_true = 160.0f;
  r.len = 1200.0f;
  apt.rwy.push_back(r);
  vec_sta_struct st{};
  latlon_at(1500.0, -1500.0, &la, &lo);
  st.lat = static_cast<float>(la), st.lon = static_cast<float>(lo);
  st.psi = 215.5f;
  st.sta_name = "Ramp 1";
  apt.sta.push_back(st);
  // Replaces whatever list was there, so this airport is the only one and has index 0.
  vec_apt.assign(1, apt);
  msc.loc_apt_wrl = 0;
  msc.lcl_rwy_ram = 0;
  msc.backwards = 0;

  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strcpy(veh[0].path, (app_path + stg.def_pln_path).c_str());
  ASSERT_EQ(load_plane(0), 1);
  stg.numacf = 1;
  init_flt_0(START_AIRPORT, START_RUNWAY);
  // The cloud field's extent as the window's start sets it, so the clouds
  // drift and wrap as they do in a windowed run.
  ren.cld_buc_dx = ren.cld_buc_dz = max_vis_ter_mtrs[0] * 2.0f / 8.0f;
  ren.cld_buc_dh = 40000.0f * con.fttomtrs;
  // Eight buckets, each a quarter of max_vis_ter_mtrs[0] wide, span twice that distance. There is
  // a single bucket in height, so its total equals the one.
  ren.all_bucs_dx = ren.cld_buc_dx * 8.0f;
  ren.all_bucs_dz = ren.cld_buc_dz * 8.0f;
  ren.all_bucs_dh = ren.cld_buc_dh;
  mnw.top_win = mnw.paused = mnw.replay_mode = 0;
  mnw.prd_FM = 1.0f / 30.0f;
  // The defaults go in first; assigned later, they would overwrite the empty steps set below.
  sim_steps = SIM_default_steps();
  // No window: nothing to draw, and the flat region stays as it was made.
  sim_steps.world_scene_all_cases = [] {};
  sim_steps.plot_background = [] {};
  sim_steps.manage_window = [](int) {};
  sim_steps.load_region = [](int) {};
  SIM_frame_restart();
}

void LinkWorldTest::TearDown()
{
  // sim_steps is global: without this, later tests would run with the empty steps.
  sim_steps = SIM_default_steps();
  SIM_frame_restart();
  vec_apt.clear();
  std::memset(planexyz, 0, sizeof planexyz);
  std::memset(landuse, 0, sizeof landuse);
  for (int p = 0; p < ACF_SLOTS; p++) {
    zero_record(veh[p]);
    zero_record(flt[p]);
  }
  LinkTest::TearDown();
}

void LinkWorldTest::frame()
{
  APPLICATION_update();
  mnw.first_miss_cycle = 0;
}

void LinkWorldTest::xyz_at(double lat, double lon, double ele, double* x, double* y, double* z)
{
  xdob_xyz_with_latlonel(x, y, z, lat, lon, ele);
}

void LinkWorldTest::latlon_at(double x, double z, double* lat, double* lon)
{
  double el;
  // The point is taken at y = 0 and the elevation that comes back is dropped.
  xdob_latlonel_with_xyz(lat, lon, &el, x, 0.0, z);
}
