// The data window's network tab in the running program, with peers on this
// machine's loopback address that the test opens in the simulator's child:
// the user puts the data receiver's slot in use, types its address and port
// into the slot's fields and ticks a set for the network; the program then
// sends that set to the peer, and never to a slot that is set up but not in
// use. The tab's other behaviour is worked the same way, by clicks and keys:
// the data-rate field, the master slots, the list of peers heard lately, a
// port edited while data flows, and the two switches that let a peer's data
// and commands in. Every socket is closed before the child ends; each peer
// takes at most a few datagrams, and the run is bounded by the script's own
// frames. The pictures go to the working folder's "shots".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "HL_BTN_controls.h"
#include "HL_NET_listen.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "WINDOWS_dat.h"
#include "panel_here.h"
#include "plat_events.h"
#include "plat_socket.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kDataWindowMenu = 900, kDataWindow = 3;
constexpr int kDataReceiver = 20, kMotionPlatform = 19, kFirstMaster = 14, kInstructor = 18;
constexpr int kMachSet = 3, kTrimSet = 11;
constexpr float kRudderTrim = 0.37f;
constexpr int kCarrierStart = 4204;

class DataWindowPeersHere : public PanelHere {
protected:
  DataWindowPeersHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::filesystem::path shots_dir;

// ---- the window, as the user works it

void click_box(const btn_box& b) { HERE_click_in_window((b.x1 + b.x2) * 0.5f, (b.y1 + b.y2) * 0.5f); }
void tab(int t) { click_box(BTN_tab_box(t, 0, mnw.win_dy)); }
// The pointer rests where no control is, so that no help tip covers a picture.
void pointer_away() { HERE_move_in_window(500, 5); }

// The row of a slot on the network tab (9 to 21), from the top: a caption of
// two lines takes two rows.
float slot_y(int slot)
{
  float y = 600;
  for (int s = 9; s < slot; ++s) {
    int t1 = 0, t2 = 0;
    DAT_slot_texts(s, &t1, &t2);
    y -= t2 ? 40 : 20;
  }
  return y;
}

void slot_box(int slot) { click_box(BTN_bool_box(185, slot_y(slot))); }

// Keys as the keyboard sends them: digits, letters, and the comma key.
void type_keys(const std::string& text)
{
  for (char c : text) {
    if (c == ',') HERE_key(0xBC);
    else HERE_key(std::toupper(static_cast<unsigned char>(c)));
  }
}

// A slot's field clicked, emptied with the erase key and typed into.
void type_into_field(float x, int slot, int dim, const std::string& text)
{
  click_box(BTN_enterstring_box(x, slot_y(slot), dim));
  for (int k = 0; k < dim; ++k) HERE_key(PLAT_VK_BACK);
  type_keys(text);
}

void keep_shot(const std::string& name)
{
  SHOT_write_png((shots_dir / (name + ".png")).string(), SHOT_grab(mnw.x_res_now, mnw.y_res_now));
}

// The pixels of a rectangle of the open window (design units from its
// lower-left corner), as drawn in the last frame.
shot_image window_part(float x1, float y1, float x2, float y2)
{
  const shot_image all = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  const int X1 = std::max(0, static_cast<int>((x1 + mnw.win_x + mnw.x_off) * mnw.xy_scale));
  const int X2 = std::min(all.w, static_cast<int>((x2 + mnw.win_x + mnw.x_off) * mnw.xy_scale));
  const int Y1 = std::max(0, static_cast<int>((y1 + mnw.win_y) * mnw.xy_scale));
  const int Y2 = std::min(all.h, static_cast<int>((y2 + mnw.win_y) * mnw.xy_scale));
  shot_image part;
  part.w = std::max(0, X2 - X1);
  part.h = std::max(0, Y2 - Y1);
  for (int y = Y1; y < Y2; ++y)
    for (int x = X1; x < X2; ++x) part.rgb.insert(part.rgb.end(), all.px(x, y), all.px(x, y) + 3);
  return part;
}

// Share of the pixels that differ between two pictures of one rectangle.
double changed_share(const shot_image& a, const shot_image& b)
{
  if (a.w != b.w || a.h != b.h || a.w * a.h == 0) return 1.0;
  long changed = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const uint8_t* p = a.px(x, y);
      const uint8_t* q = b.px(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++changed;
    }
  return static_cast<double>(changed) / (static_cast<double>(a.w) * a.h);
}

// The rate field and the line listing the data receiver when it was heard.
shot_image rate_field() { return window_part(40, 42, 170, 62); }
shot_image heard_line() { return window_part(212, 140 - 10.0f * (kDataReceiver - 9) - 3, 620, 140 - 10.0f * (kDataReceiver - 9) + 10); }

// ---- the peers

struct udp_peer {
  int fd = -1, port = 0;
  bool open(int at)
  {
    int step = 0;
    fd = PLAT_udp_open(at, 1 << 18, &step);
    port = fd >= 0 ? PLAT_udp_port(fd) : 0;
    return fd >= 0;
  }
  void close()
  {
    if (fd >= 0) PLAT_udp_close(fd);
    fd = -1;
  }
  // Datagrams waiting: how many, and how many were "DATA" carrying
  // exactly the one record of `set`.
  int drain(int set, int* of_set = nullptr)
  {
    char buf[2048];
    uint32_t from = 0;
    int n = 0, good = 0, len = 0;
    while (fd >= 0 && (len = PLAT_udp_recv(fd, buf, sizeof buf, &from)) > 0) {
      ++n;
      if (len != 5 + 36 || std::memcmp(buf, "DATA", 4) != 0) continue;
      const auto* b = reinterpret_cast<const unsigned char*>(buf + 5);
      const int index = (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
      good += index == set ? 1 : 0;
    }
    if (of_set) *of_set = good;
    return n;
  }
  void send(const std::string& g, int to_port) const
  {
    PLAT_udp_send(fd, g.data(), static_cast<int>(g.size()), PLAT_inet_addr("127.0.0.1"), to_port);
  }
};

// Two peers whose ports differ by one digit typed at the end: the port
// edited from the first to the second never passes through another port.
bool open_prefix_pair(udp_peer* a, udp_peer* b)
{
  for (int base = 3100; base < 6500; base += 37) {
    if (!a->open(base)) continue;
    for (int d = 0; d <= 9; ++d)
      if (b->open(base * 10 + d)) return true;
    a->close();
  }
  return false;
}

void be32(std::string* out, uint32_t u)
{
  for (int s = 24; s >= 0; s -= 8) *out += static_cast<char>((u >> s) & 0xff);
}
void be64(std::string* out, uint64_t u)
{
  for (int s = 56; s >= 0; s -= 8) *out += static_cast<char>((u >> s) & 0xff);
}
uint32_t bits(float v)
{
  uint32_t u;
  std::memcpy(&u, &v, 4);
  return u;
}
uint64_t bits(double v)
{
  uint64_t u;
  std::memcpy(&u, &v, 8);
  return u;
}

// Datagrams as another program sends them, big-endian, from slot `from`.
std::string header(const char* label, int from) { return std::string(label, 4) + static_cast<char>(from); }

std::string trim_data(int from)
{
  std::string g = header("DATA", from);
  be32(&g, kTrimSet);
  for (int k = 0; k < 8; ++k) be32(&g, bits(k == 2 ? kRudderTrim : -999.0f));
  return g;
}

std::string menu_command(int code, int from) { return header("MENU", from) + std::to_string(code); }

// The user's aircraft placed where it stands.
std::string placement(int from)
{
  std::string g = header("VEH1", from);
  be32(&g, 0);
  for (double v : {flt[0].dob_lat, flt[0].dob_lon, flt[0].dob_ele}) be64(&g, bits(v));
  for (float v : {flt[0].psi, 0.0f, 0.0f}) be32(&g, bits(v));
  return g;
}

// ---- the run

void the_network_tab(std::ostringstream& o)
{
  // The program's own port, or one of the system's choosing when none is
  // open yet.
  if (NET_local_port() == 0) {
    NET_set_local_port(0);
    NET_re_init();
  }
  const int ours = NET_local_port();
  udp_peer peer, moved, bystander;
  const bool opened = ours > 0 && open_prefix_pair(&peer, &moved) && bystander.open(0);
  HERE_put(o, "opened", opened);
  if (!opened) {
    peer.close(), moved.close(), bystander.close();
    return;
  }
  // Every slot but the data receiver's names the bystander, none in use;
  // the monitor, master and instructor slots name no one, but for the first
  // master's and the instructor's, which name the peer: a data machine only
  // sends data and chooses its sets, so the peer drives the aircraft and
  // runs the start command in those roles.
  for (int s = 0; s < NET_PEER_SLOTS; ++s) {
    net.use_ip[s] = 0;
    const bool named = s != kDataReceiver && (s < 9 || s > 18);
    const bool the_peer = s == kFirstMaster || s == kInstructor;
    std::strcpy(net.their_ip_str[s], named || the_peer ? "127.0.0.1" : "");
    std::snprintf(net.their_port_str[s], PORT_STR_DIM, "%d", the_peer ? peer.port : named ? bystander.port : 0);
  }
  NET_re_init();
  for (int k = 0; k < DATA_SETS; ++k) mnw.Binet[k] = 0;
  prf_net_data_input = prf_net_remote_control = 0;

  HERE_put(o, "opened_from_menu", HERE_open_from_menu(kDataWindowMenu));
  SIM_frames(2);
  HERE_put(o, "window", mnw.top_win);
  tab(3);
  pointer_away();
  const shot_image no_rate = rate_field();

  // The data receiver put in use: the rate field shows; the address typed
  // with a letter and commas, then the peer's port.
  slot_box(kDataReceiver);
  pointer_away();
  HERE_put(o, "rate_field_with_receiver", changed_share(no_rate, rate_field()));
  type_into_field(20, kDataReceiver, IP_STR_DIM, "127a0,0,1");
  type_into_field(130, kDataReceiver, PORT_STR_DIM, std::to_string(peer.port));
  HERE_put(o, "address_typed", std::strcmp(net.their_ip_str[kDataReceiver], "127.0.0.1") == 0);
  HERE_put(o, "port_typed", std::atoi(net.their_port_str[kDataReceiver]) == peer.port);

  // Set 3 ticked for the network on the list; back on the network tab the
  // program sends it to the peer, a record a datagram.
  tab(0);
  float sx = 0, sy = 0;
  DAT_set_place(kMachSet, &sx, &sy);
  click_box(BTN_bool_box(sx, sy));
  HERE_put(o, "network_box", mnw.Binet[kMachSet]);
  tab(3);
  pointer_away();
  peer.drain(kMachSet);
  SIM_frames(20);
  int of_set = 0;
  HERE_put(o, "peer_got", peer.drain(kMachSet, &of_set));
  HERE_put(o, "peer_got_set", of_set);
  keep_shot("program_data_peers");

  // Both switches off: the peer's data and its start command are dropped,
  // and the peer is not listed as heard.
  const float trim0 = flt[0].rudd_trim;
  const double lat0 = flt[0].dob_lat, lon0 = flt[0].dob_lon;
  const int dropped0 = net_dropped;
  const shot_image never_heard = heard_line();
  peer.send(trim_data(kDataReceiver), ours);
  peer.send(menu_command(kCarrierStart, kDataReceiver), ours);
  SIM_frames(3);
  HERE_put(o, "off_dropped", net_dropped - dropped0);
  HERE_put(o, "off_trim_kept", flt[0].rudd_trim == trim0);
  HERE_put(o, "off_not_moved", flt[0].dob_lat == lat0 && flt[0].dob_lon == lon0);
  HERE_put(o, "off_not_listed", changed_share(never_heard, heard_line()));

  // Both switched on with their boxes: the peer's data is applied and the
  // peer is listed until 30 s after it was heard.
  click_box(BTN_bool_box(20, 150));
  click_box(BTN_bool_box(20, 130));
  HERE_put(o, "data_input", prf_net_data_input);
  HERE_put(o, "remote_control", prf_net_remote_control);
  pointer_away();
  peer.send(trim_data(kDataReceiver), ours);
  SIM_frames(2);
  HERE_put(o, "on_trim", flt[0].rudd_trim);
  const float heard_at = net.con_time[kDataReceiver];
  HERE_put(o, "heard_ago", mnw.real_time - heard_at);
  HERE_put(o, "listed", changed_share(never_heard, heard_line()));
  keep_shot("program_data_peer_heard");
  // The program's own sum decides: frames one by one near the end, the
  // picture of the last frame under 30 s and of the first at 30 s.
  const auto since = [heard_at] { return mnw.real_time - heard_at; };
  for (int frames = 0; since() < 29.8f && frames < 1000; ++frames) {
    SIM_frames(1);
    if (frames % 20 == 0) peer.drain(kMachSet);
  }
  float last_ago = since();
  shot_image last = heard_line();
  for (int frames = 0; since() < 30.0f && frames < 10; ++frames) {
    last_ago = since();
    last = heard_line();
    SIM_frames(1);
  }
  HERE_put(o, "last_listed_ms_before_30", (30.0 - last_ago) * 1000.0);
  HERE_put(o, "last_listed", changed_share(never_heard, last));
  HERE_put(o, "first_gone_ms_after_30", (since() - 30.0) * 1000.0);
  HERE_put(o, "first_gone", changed_share(never_heard, heard_line()));

  // A master slot: it switches the monitors, the instructor and the other
  // masters off. A peer placing the user's aircraft drives it; with no
  // master left in use it flies on its own physics again.
  slot_box(15);
  slot_box(kFirstMaster);
  HERE_put(o, "other_master_after", net.use_ip[15]);
  for (int s : {9, 13, 18}) slot_box(s);
  HERE_put(o, "master_after_monitors", net.use_ip[kFirstMaster]);
  int before = 0;
  for (int s : {9, 13, 18}) before += net.use_ip[s];
  HERE_put(o, "others_before", before);
  slot_box(kFirstMaster);
  int after = 0;
  for (int s : {9, 10, 11, 12, 13, 15, 16, 17, 18}) after += net.use_ip[s];
  HERE_put(o, "master", net.use_ip[kFirstMaster]);
  HERE_put(o, "others_after", after);
  peer.send(placement(kFirstMaster), ours);
  SIM_frames(3);
  HERE_put(o, "driven_with_master", flt[0].update_type);
  slot_box(kFirstMaster);
  HERE_put(o, "driven_without_master", flt[0].update_type);

  // The port edited while data flows: one digit typed. The frame's data
  // went out before the window took the key; the next goes to the new port.
  click_box(BTN_enterstring_box(130, slot_y(kDataReceiver), PORT_STR_DIM));
  peer.drain(kMachSet);
  moved.drain(kMachSet);
  const unsigned digit = '0' + static_cast<unsigned>(moved.port % 10);
  PLAT_post_message(PLAT_WM_KEYDOWN, digit, 0);
  SIM_frames(1);
  HERE_put(o, "port_after_edit", std::atoi(net.their_port_str[kDataReceiver]));
  HERE_put(o, "moved_port", moved.port);
  HERE_put(o, "old_port_in_edit_frame", peer.drain(kMachSet));
  HERE_put(o, "new_port_in_edit_frame", moved.drain(kMachSet));
  PLAT_post_message(PLAT_WM_KEYUP, digit, 0);
  SIM_frames(1);
  HERE_put(o, "old_port_next_frame", peer.drain(kMachSet));
  HERE_put(o, "new_port_next_frame", moved.drain(kMachSet));
  SIM_frames(10);
  HERE_put(o, "old_port_later", peer.drain(kMachSet));
  HERE_put(o, "new_port_later", moved.drain(kMachSet));
  pointer_away();
  keep_shot("program_data_peers_edited");
  tab(2);
  pointer_away();
  keep_shot("program_data_players");

  // With remote control allowed the instructor's start command runs: the
  // flight starts again on the carrier.
  tab(3);
  slot_box(kInstructor);
  SIM_frames(1);
  peer.send(menu_command(kCarrierStart, kInstructor), ours);
  SIM_frames(5);
  HERE_put(o, "carrier_boats", stg.drawboats);
  HERE_put(o, "carrier_moved_deg", std::hypot(flt[0].dob_lat - lat0, flt[0].dob_lon - lon0));

  HERE_put(o, "bystander_got", bystander.drain(kMachSet));
  HERE_put(o, "motion_slot_in_use", net.use_ip[kMotionPlatform]);
  peer.close(), moved.close(), bystander.close();
  HERE_put(o, "window_at_end", kDataWindow);
}

}  // namespace

TEST_F(DataWindowPeersHere, TheNetworkTabSendsToThePeerTheUserTypedAndLetsItsDataInWhenAllowed)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(the_network_tab);
  ASSERT_EQ(v.count("opened"), 1u) << "the child did not start";
  ASSERT_EQ(v.at("opened"), 1) << "no loopback sockets could be opened";
  ASSERT_EQ(v.count("window_at_end"), 1u) << "the child did not finish";
  std::string all;
  for (const auto& [name, value] : v) all += name + " " + std::to_string(value) + "\n";
  SCOPED_TRACE(all);

  EXPECT_EQ(v.at("opened_from_menu"), 1);
  EXPECT_EQ(v.at("window"), kDataWindow);
  // Typed with a letter and commas, kept with dots; the rate field shows
  // once the receiver is in use.
  EXPECT_EQ(v.at("address_typed"), 1);
  EXPECT_EQ(v.at("port_typed"), 1);
  EXPECT_GT(v.at("rate_field_with_receiver"), 0.05);
  // 20 frames at 20 sets a second: the peer gets the ticked set, one record
  // a datagram; the bystander, named by slots not in use, gets nothing.
  EXPECT_EQ(v.at("network_box"), 1);
  EXPECT_GE(v.at("peer_got"), 15);
  EXPECT_EQ(v.at("peer_got_set"), v.at("peer_got"));
  EXPECT_EQ(v.at("bystander_got"), 0);
  EXPECT_EQ(v.at("motion_slot_in_use"), 0);

  // Switches off: both datagrams dropped, nothing applied, nothing listed.
  EXPECT_EQ(v.at("off_dropped"), 2);
  EXPECT_EQ(v.at("off_trim_kept"), 1);
  EXPECT_EQ(v.at("off_not_moved"), 1);
  EXPECT_LT(v.at("off_not_listed"), 0.001);
  // Switches on: the data applied, the peer listed below 30 s, not at 30 s.
  EXPECT_EQ(v.at("data_input"), 1);
  EXPECT_EQ(v.at("remote_control"), 1);
  EXPECT_NEAR(v.at("on_trim"), kRudderTrim, 1e-6);
  EXPECT_LT(v.at("heard_ago"), 0.2);
  EXPECT_GT(v.at("listed"), 0.02);
  // (one frame of 50 ms apart, on the program's own clock)
  EXPECT_GT(v.at("last_listed_ms_before_30"), 0.0);
  EXPECT_LE(v.at("last_listed_ms_before_30"), 50.1);
  EXPECT_GE(v.at("first_gone_ms_after_30"), 0.0);
  EXPECT_LT(v.at("first_gone_ms_after_30"), 50.0);
  EXPECT_GT(v.at("last_listed"), 0.02);
  EXPECT_LT(v.at("first_gone"), 0.001);

  // A master slot excludes the other masters, and the monitors and the
  // instructor exclude it; it switches them off in turn. The aircraft is
  // driven by the peer while the master is in use.
  EXPECT_EQ(v.at("other_master_after"), 0);
  EXPECT_EQ(v.at("master_after_monitors"), 0);
  EXPECT_EQ(v.at("others_before"), 3);
  EXPECT_EQ(v.at("master"), 1);
  EXPECT_EQ(v.at("others_after"), 0);
  EXPECT_EQ(v.at("driven_with_master"), 2);
  EXPECT_EQ(v.at("driven_without_master"), 0);

  // The edited port: the string changes in the frame the digit is typed,
  // whose datagram had already gone to the old port; every later one goes to
  // the new port.
  EXPECT_EQ(v.at("port_after_edit"), v.at("moved_port"));
  EXPECT_EQ(v.at("old_port_in_edit_frame"), 1);
  EXPECT_EQ(v.at("new_port_in_edit_frame"), 0);
  EXPECT_EQ(v.at("old_port_next_frame"), 0);
  EXPECT_EQ(v.at("new_port_next_frame"), 1);
  EXPECT_EQ(v.at("old_port_later"), 0);
  EXPECT_GE(v.at("new_port_later"), 8);

  // The start command let in.
  EXPECT_EQ(v.at("carrier_boats"), 1);
  EXPECT_GT(v.at("carrier_moved_deg"), 1e-4);
}
