// The decoder of received datagrams. Every datagram is checked before any of
// it is read or logged: its sender (a peer slot in use, except for the
// discovery messages and data input), what that sender may ask for, its
// length for its label, and the values that index or count anything. A
// refused datagram is counted and dropped, with a line in "Error.out" within
// the cap on lines about the link.
#include "HL_NET_listen.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iomanip>

#include "HL_DATAOUT.h"
#include "HL_NET_bytes.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_NET_set.h"
#include "HL_NET_text.h"
#include "HL_NET_veh.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "INITPLN.h"
#include "IO_PRF_snap.h"
#include "Hl_MNW.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "IO_PRF.h"

int net_dropped = 0;

namespace {

constexpr int WIN_ALERT = 996;
constexpr int MENU_QUIT_CODE = 308;
constexpr int DATA_SLOT = 20;    // the machine data output goes to
constexpr int SENDER_SLOT = 21;  // a program sending data sets or commands
// Lines about the link written since it opened, counted by kind (a reason
// for dropping, a short datagram, a wrong record length, a peer's request):
// a flood of one kind leaves the other kinds their say.
struct log_kind {
  const char* what;
  int lines;
};
constexpr int LOG_KINDS_MAX = 48;  // more reasons than the decoder has; the last slot takes any beyond
log_kind log_kinds[LOG_KINDS_MAX] = {};
bool data_refusal_told = false;
int menu_relayed = 0;

// Who sent a datagram, by the peer slots in use that hold its address.
enum peer_kind { NOT_A_PEER, FOUND_PEER, TYPED_PEER };

// What a peer slot's machine is to this copy, as bits: one address may fill
// several slots, and acts within the widest of their roles.
enum : int {
  ROLE_PLAYER = 1,  // 0-8 and the search's slot 22: another pilot's copy
  ROLE_LINKED = 2,  // 9-18, 21: a monitor this copy drives, a master it serves, its instructor, a program commanding it
  ROLE_DATA = 4,    // 20: the machine data output goes to
};

int role_of_slot(int i)
{
  if (i <= 8 || i == 22) return ROLE_PLAYER;
  if (i <= 18 || i == SENDER_SLOT) return ROLE_LINKED;
  if (i == DATA_SLOT) return ROLE_DATA;
  return 0;  // the motion platform (19) and the slots above 22 only listen
}

// The datagram being decoded.
struct rcv {
  char label[5];
  int ip_send;  // index byte, 0..255
  int len;      // record length
  char* rec;    // record, NUL after it
  int from;     // sender address, network byte order
  peer_kind kind;
  int roles;    // ROLE_* bits of the slots holding the sender's address
};

// A label as it may be written to a text file: bytes outside printable
// ASCII as "\xNN".
std::string printable(const char* bytes, size_t n)
{
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (size_t k = 0; k < n; ++k) {
    const unsigned char c = static_cast<unsigned char>(bytes[k]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

log_kind& kind_of_line(const char* what)
{
  for (int k = 0; k < LOG_KINDS_MAX - 1; ++k) {
    log_kind& c = log_kinds[k];
    if (!c.what) c.what = what;
    if (std::strcmp(c.what, what) == 0) return c;
  }
  return log_kinds[LOG_KINDS_MAX - 1];
}

// 1 when one more line of its kind about the link may be written: within
// the kind's cap, or beyond it while tracing and only for a peer in use. A
// stranger can never write more than the cap of each kind, whatever it sends.
int may_log(peer_kind kind, const char* what)
{
  log_kind& c = kind_of_line(what);
  if (c.lines < NET_LOG_LINES_MAX) {
    ++c.lines;
    return 1;
  }
  return mnw.track_net && kind != NOT_A_PEER;
}

void drop(const rcv& d, const char* why)
{
  ++net_dropped;
  if (!may_log(d.kind, why)) return;
  char from[IP_STR_DIM] = {};
  ip_int_to_str(d.from, from);
  xer << "Network: a \"" << printable(d.label, 4) << "\" message from " << from << " was dropped: " << why << ".\n";
}

peer_kind sender_kind(int from, int* roles)
{
  peer_kind kind = NOT_A_PEER;
  *roles = 0;
  for (int i = 0; i < NET_PEER_SLOTS; ++i) {
    if (!net.use_ip[i] || !net.got_ip[i] || static_cast<int>(their_address[i]) != from) continue;
    *roles |= role_of_slot(i);
    if (!PRF_peer_is_found(i)) kind = TYPED_PEER;
    else if (kind == NOT_A_PEER) kind = FOUND_PEER;
  }
  return kind;
}

// 1 for an address of this machine's loopback net (127.0.0.0/8); the
// address is in network byte order, its first byte the first in memory.
bool from_loopback(int from)
{
  unsigned char b[4];
  std::memcpy(b, &from, 4);
  return b[0] == 127;
}

bool is(const rcv& d, const char* l) { return std::memcmp(d.label, l, 4) == 0; }

void copy_text(char* dst, int dim, const char* src)
{
  // The field is zero-filled past the text, as a peer's fixed record expects.
  const size_t n = strnlen(src, static_cast<size_t>(dim - 1));
  std::memset(dst, 0, static_cast<size_t>(dim));
  std::memcpy(dst, src, n);
}

// Menu commands a peer may run: the special starts, the only commands this
// program itself sends. Nothing that quits, opens a dialog or touches a file.
bool menu_code_allowed(int code)
{
  return (code >= 4200 && code <= 4205) || (code >= 4500 && code <= 4503) || (code >= 4800 && code <= 4810);
}

void on_ping(const rcv& d)
{
  if (!net.auto_set_mp || d.from == net.our_ip_int) return;
  char text[IP_STR_DIM] = {};
  ip_int_to_str(d.from, text);
  PRF_peer_found(22);
  copy_text(net.their_ip_str[22], IP_STR_DIM, text);
  net.use_ip[22] = 1;
  update_ip_with_str(22);
  NET_send("ECHO", nullptr, 0, 22);
}

void on_echo(const rcv& d)
{
  if (!net.auto_set_mp) return;
  char text[IP_STR_DIM] = {};
  ip_int_to_str(d.from, text);
  for (int i = 0; i <= 8; ++i)
    if (net.use_ip[i] && std::strcmp(net.their_ip_str[i], text) == 0) return;
  int slot = 8;
  for (int i = 8; i >= 0; --i)
    if (!net.use_ip[i]) slot = i;
  // Kept for this run; saved only when the user keeps it.
  PRF_peer_found(slot);
  net.use_ip[slot] = 1;
  copy_text(net.their_ip_str[slot], IP_STR_DIM, text);
  update_ip_with_str(slot);
}

void on_data(const rcv& d)
{
  const int n = d.len / static_cast<int>(sizeof(data_struct));
  std::memcpy(net_data, d.rec, static_cast<size_t>(n) * sizeof(data_struct));
  for (int s = 0; s < n; ++s) {
    float* const v[8] = {&v1_global_rcv, &v2_global_rcv, &v3_global_rcv, &v4_global_rcv,
                         &v5_global_rcv, &v6_global_rcv, &v7_global_rcv, &v8_global_rcv};
    for (int k = 0; k < 8; ++k) {
      const float r = net_data[s].data[k];
      // A value that is not a number is not applied, like -999.
      *v[k] = std::isfinite(r) ? r : -999.0f;
    }
    if (mnw.track_net) {
      xer << "We have received net UDP input, and will apply the data to index #" << net_data[s].index << ".\n";
      xer << "The data is (looked at as floats):";
      for (int k = 0; k < 8; ++k) xer << " " << *v[k];
      xer << "\n";
    }
    in_out_dat(0, net_data[s].index, 0);
  }
}

void on_selection(const rcv& d)
{
  const int n = d.len / 4;
  if (mnw.track_net)
    xer << "   OK we will now handle the DSEL message. len=" << d.len << ", and sizeof(xint)=" << 4 << ", so we have "
        << n << " selections in this message.\n";
  for (int e = 0; e < n; ++e) {
    int value = 0;
    std::memcpy(&value, d.rec + 4 * e, 4);
    if (mnw.track_net) xer << "      DSEL #" << e << "=" << value << "\n";
    const int v = value & 0xff;
    if (v >= DATA_SETS) continue;  // no such set
    if (is(d, "DSEL")) mnw.Binet[v] = 1;
    if (is(d, "USEL")) mnw.Binet[v] = 0;
    if (is(d, "DCOC")) mnw.Breal[v] = 1;
    if (is(d, "UCOC")) mnw.Breal[v] = 0;
  }
}

void on_fail(const rcv& d, char state)
{
  int value = 0;
  std::memcpy(&value, d.rec, 4);
  int f = value & 0xff;
  if (f > 169) f = 169;
  flt[0].fail_stat[f] = state;
}

void on_iset(const rcv& d)
{
  if (!util_load_struct(d.label, d.len, sizeof net_iset, &net_iset, d.rec)) return;
  const int i = net_iset.index;
  if (i < 0 || i >= NET_PEER_SLOTS) return;
  copy_text(net.their_ip_str[i], IP_STR_DIM, net_iset.their_ip_str);
  copy_text(net.their_port_str[i], PORT_STR_DIM, net_iset.their_port_str);
  net.use_ip[i] = net_iset.use_ip != 0;
}

void on_lsit(const rcv& d)
{
  const std::string name(d.rec);
  if (!net_peer_path_ok(name, 0)) return drop(d, "the situation is not a file inside the situations folder");
  const std::string old_path = veh[0].path;
  if (!handle_prefs(2, 6, sit_path + name)) return;
  const std::string acf(veh[0].path);
  if (!net_peer_path_ok(acf, 1) || app_path.size() + acf.size() >= sizeof veh[0].path) {
    copy_text(veh[0].path, sizeof veh[0].path, old_path.c_str());
    return drop(d, "the situation's aircraft is not inside the program's folders");
  }
  const std::string full = app_path + acf;
  copy_text(veh[0].path, sizeof veh[0].path, full.c_str());
  load_plane(0);
  check_for_shift(stg.cus_lat, stg.cus_lon);
  APPLICATION_handlemenu(1500);
}

// The placement an instructor's map click sends: six decimal fields at fixed
// places, longitude and latitude as (degrees + 500) times 10000.
void on_pmap(const rcv& d)
{
  const std::string t(d.rec);
  if (t.size() < 30) return drop(d, "a placement holds 30 characters");
  const int lon = net_text_to_int(t.substr(0, 7));
  const int lat = net_text_to_int(t.substr(7, 7));
  const int psi = net_text_to_int(t.substr(14, 3));
  const int alt = net_text_to_int(t.substr(17, 6));
  const int spd = net_text_to_int(t.substr(23, 5));
  const int p = net_text_to_int(t.substr(28, 2));
  if (p < 0 || p > 9) return;
  const float cus_lon = static_cast<float>(lon) / 10000.0f - 500.0f;
  const float cus_lat = static_cast<float>(lat) / 10000.0f - 500.0f;
  // A field that is not a number reads -1, which puts the aircraft off the
  // earth: the region shift would end the program on it.
  if (lat < 0 || lon < 0 || cus_lat < -90.0f || cus_lat > 90.0f || cus_lon < -180.0f || cus_lon > 180.0f ||
      alt < 0 || alt > SNAP_ELE_MAX)
    return drop(d, "the placement is not on the earth");
  stg.cus_lon = cus_lon;
  stg.cus_lat = cus_lat;
  stg.cus_psi = static_cast<float>(psi < 0 ? 0 : psi % 360);
  stg.cus_alt = static_cast<float>(alt);
  stg.cus_v = static_cast<float>(spd < 0 ? 0 : (spd > SNAP_SPEED_MAX ? SNAP_SPEED_MAX : spd));
  if (p == 0) {
    init_flt_0(START_GIVEN, 0);
    MACIBM_startwind(0, "from net str_map_placement");
  } else {
    double x = 0, y = 0, z = 0;
    xdob_xyz_with_latlonel(&x, &y, &z, stg.cus_lat, stg.cus_lon, stg.cus_alt);
    init_flt_p(p, 0.0f, stg.cus_psi, 0.0f, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
               stg.cus_v, 0);
  }
}

void on_quit(const rcv& d)
{
  // Passed on to every peer in use, except back to the one it came from.
  for (int i = 0; i < NET_PEER_SLOTS; ++i)
    if (static_cast<int>(their_address[i]) != d.from) NET_send("QUIT", nullptr, 0, i);
  APPLICATION_handlemenu(MENU_QUIT_CODE);
}

void on_menu(const rcv& d)
{
  const int code = net_text_to_int(d.rec);
  if (!menu_code_allowed(code)) return drop(d, "that menu command may not be run by a peer");
  menu_relayed = 1;
  APPLICATION_handlemenu(code);
  menu_relayed = 0;
}

void on_mous(const rcv& d)
{
  mnw.mx = static_cast<float>(net_text_to_int(std::string(d.rec, 4)));
  mnw.my = static_cast<float>(net_text_to_int(std::string(d.rec + 4, 4)));
  MACIBM_handleclick(0);
}

// The record lengths a label is taken with; -1 in max: any multiple of min.
struct length_rule {
  char label[5];
  int min, max;
};
constexpr length_rule kLengths[] = {
    {"PING", 0, 0},   {"ECHO", 0, 0},     {"TEST", 0, 0},   {"QUIT", 0, 0},   {"DATA", 36, -1},
    {"DSEL", 4, -1},  {"USEL", 4, -1},    {"DCOC", 4, -1},  {"UCOC", 4, -1},  {"FAIL", 4, 4},
    {"RECO", 4, 4},   {"CHAR", 4, 4},     {"MOUS", 8, 9},   {"PMAP", 30, 31}, {"MENU", 1, 10},
    {"MESS", 1, MESS_STR_DIM},            {"LSIT", 1, 400},
};

bool length_ok(const rcv& d)
{
  for (const length_rule& r : kLengths) {
    if (!is(d, r.label)) continue;
    if (r.max < 0) return d.len >= r.min && d.len % r.min == 0;
    return d.len >= r.min && d.len <= r.max;
  }
  return true;  // fixed records are checked by util_load_struct
}

bool is_any(const rcv& d, std::initializer_list<const char*> labels)
{
  for (const char* l : labels)
    if (is(d, l)) return true;
  return false;
}

// What a multiplayer peer sends: a test, its own aircraft (under a
// multiplayer slot's index byte, which maps it to one of the traffic slots,
// never to the user's aircraft), the shared weather and time, text messages.
bool multiplayer_message(const rcv& d)
{
  if (is_any(d, {"TEST", "MESS"})) return true;
  return is_any(d, {"VEHN", "SNAP", "STAT"}) && d.ip_send <= 8;
}

bool is_selection(const rcv& d) { return is_any(d, {"DSEL", "USEL", "DCOC", "UCOC"}); }

// Messages that move the user's aircraft, fail or repair its systems, change
// the settings, the peer table or what this copy sends, or run keys, clicks
// and menu commands.
bool needs_remote_control(const rcv& d)
{
  return is_selection(d) || is_any(d, {"PAPT", "PMAP", "VEH1", "VEHA", "LSIT", "GSET", "ISET", "MENU", "CHAR",
                                       "MOUS", "QUIT", "FAIL", "RECO"});
}

// The roles that may send the datagram: a player only what a multiplayer
// copy sends; the data machine, besides its data, which sets it is sent;
// a linked machine (monitor, master, instructor) anything.
int roles_allowed(const rcv& d)
{
  if (multiplayer_message(d)) return ROLE_PLAYER | ROLE_LINKED;
  if (is_selection(d)) return ROLE_DATA | ROLE_LINKED;
  return ROLE_LINKED;
}

// Data input comes from the machines the user named for data (the one data
// goes to, the program sending data), or, when none is named, from this
// machine alone.
const char* data_refusal(const rcv& d)
{
  if (!prf_net_data_input) return "data input is not allowed";
  bool named = false, from_named = false;
  for (int s : {DATA_SLOT, SENDER_SLOT}) {
    if (!net.use_ip[s] || !net.got_ip[s]) continue;
    named = true;
    from_named = from_named || static_cast<int>(their_address[s]) == d.from;
  }
  if (named) {
    if (!from_named) return "data input is taken only from the machine named for data";
  } else if (!from_loopback(d.from)) {
    return "data input is taken only from this machine while no machine is named for data";
  }
  return length_ok(d) ? nullptr : "its length does not fit its label";
}

// Why the datagram may not be applied; null when it may.
const char* refusal(const rcv& d)
{
  if (is_any(d, {"PING", "ECHO"})) return nullptr;  // the peer search answers whoever asks
  if (is(d, "DATA")) return data_refusal(d);
  if (d.kind == NOT_A_PEER) return "the sender is not a peer in use";
  if (d.kind == FOUND_PEER && !multiplayer_message(d))
    return "a peer found by the peer search may only send what a multiplayer peer sends";
  if (!(d.roles & roles_allowed(d))) return "the sender's peer slots do not send that message";
  if (needs_remote_control(d) && !prf_net_remote_control) return "remote control is not allowed";
  if (!length_ok(d)) return "its length does not fit its label";
  return nullptr;
}

void dispatch(rcv& d)
{
  if (is(d, "PING")) return on_ping(d);
  if (is(d, "ECHO")) return on_echo(d);
  if (is(d, "DATA")) return on_data(d);
  if (is(d, "DSEL") || is(d, "USEL") || is(d, "DCOC") || is(d, "UCOC")) return on_selection(d);
  if (is(d, "FAIL")) return on_fail(d, FLT_FAIL_FAILED);
  if (is(d, "RECO")) return on_fail(d, 0);
  if (is(d, "GSET")) {
    if (util_load_struct(d.label, d.len, sizeof net_gset, &net_gset, d.rec)) handle_GSET();
    return;
  }
  if (is(d, "ISET")) return on_iset(d);
  if (is(d, "PAPT")) {
    if (util_load_struct(d.label, d.len, sizeof net_papt, &net_papt, d.rec) && !handle_PAPT())
      drop(d, "no such airport, start, runway or ramp");
    return;
  }
  if (is(d, "SOUN")) {
    if (util_load_struct(d.label, d.len, sizeof net_soun, &net_soun, d.rec)) handle_SOUN();
    return;
  }
  if (is(d, "VEHN")) {
    if (util_load_struct(d.label, d.len, sizeof net_vehN, &net_vehN, d.rec) && !handle_VEHN(d.ip_send, d.from))
      drop(d, "no such aircraft slot, or the path is not inside the program's folders");
    return;
  }
  if (is(d, "VEH1")) {
    if (util_load_struct(d.label, d.len, sizeof net_veh1, &net_veh1, d.rec)) handle_VEH1();
    return;
  }
  if (is(d, "VEHA")) {
    if (util_load_struct(d.label, d.len, sizeof net_vehA, &net_vehA, d.rec)) handle_VEHA();
    return;
  }
  if (is(d, "OBJN")) {
    if (util_load_struct(d.label, d.len, sizeof net_objN, &net_objN, d.rec)) handle_OBJN();
    return;
  }
  if (is(d, "OBJL")) {
    if (util_load_struct(d.label, d.len, sizeof net_objL, &net_objL, d.rec)) handle_OBJL();
    return;
  }
  if (is(d, "STAT")) {
    if (util_load_struct(d.label, d.len, sizeof net_stat, &net_stat, d.rec)) handle_STAT(d.ip_send);
    return;
  }
  if (is(d, "SNAP")) {
    if (util_load_struct(d.label, d.len, sizeof net_snap, &net_snap, d.rec)) handle_SNAP(d.ip_send, d.from);
    return;
  }
  if (is(d, "LSIT")) return on_lsit(d);
  if (is(d, "PMAP")) return on_pmap(d);
  if (is(d, "MENU")) return on_menu(d);
  if (is(d, "CHAR")) {
    int c = 0;
    std::memcpy(&c, d.rec, 4);
    APPLICATION_handlekey(0, c & 0xff);
    return;
  }
  if (is(d, "MOUS")) return on_mous(d);
  if (is(d, "MESS")) return SPEECH_speakstring(d.rec, 1);
  if (is(d, "QUIT")) return on_quit(d);
}

void decode(int b)
{
  const int size = data_size[b];
  mnw.bps_rcv += size;
  rcv d{};
  std::memcpy(d.label, data_read[b], 4);
  d.label[4] = 0;
  d.from = data_ip[b];
  d.len = size - 5;
  d.kind = sender_kind(d.from, &d.roles);
  if (size < 5) {
    ++net_dropped;
    if (!may_log(d.kind, "short")) return;
    const std::string label = printable(data_read[b], static_cast<size_t>(size < 4 ? size : 4));
    if (d.kind == NOT_A_PEER) {
      // Nothing from a stranger is worth more than one line.
      char from[IP_STR_DIM] = {};
      ip_int_to_str(d.from, from);
      xer << "Network: a datagram of " << size << " bytes from " << from
          << " was dropped: the sender is not a peer in use.\n";
      return;
    }
    xer << "\nWarning! Bad UDP data! Remember, the length must be the size of your data structure or message, plus "
           "5 for packaging\n";
    xer << "This length is " << d.len << " (in bytes, NOT including the 4-byte label and 1-byte index.\n";
    xer << "label    [0->3]=" << label << " (4-digit label to be used by Zephon)\n";
    xer << "index    [4   ]=" << (size > 4 ? static_cast<unsigned char>(data_read[b][4]) : 0)
        << " (may be a 1-byte value 0 to 255, indicating the type of net connector that sent the data)\n\n";
    return;
  }
  d.ip_send = static_cast<unsigned char>(data_read[b][4]);
  // Machines searching for peers ask a whole address range: with the search
  // off here their questions are not worth a line.
  if (is_any(d, {"PING", "ECHO"}) && !net.auto_set_mp) {
    ++net_dropped;
    return;
  }
  if (const char* why = refusal(d)) return drop(d, why);
  // The record moves to the start of the buffer with a NUL after it and zeros
  // up to the next whole word, so text records end there and a record of odd
  // length converts no stale bytes.
  std::memmove(data_read[b], data_read[b] + 5, static_cast<size_t>(d.len));
  std::memset(data_read[b] + d.len, 0, 5);
  d.rec = data_read[b];
  rev_bytes(d.rec, d.len, d.label);
  if (d.ip_send < NET_PEER_SLOTS) {
    net.con_ip_int[d.ip_send] = d.from;
    net.con_time[d.ip_send] = mnw.real_time;
  }
  if (mnw.track_net) {
    char from[IP_STR_DIM] = {};
    ip_int_to_str(d.from, from);
    xer << "\nRECEIVE: time=" << mnw.real_time << ". Recieving label " << printable(d.label, 4)
        << ". The length is " << size << ", and char-4 is " << d.ip_send << ", ip_from_str=" << from
        << ", going into buffer=" << b
        << ". (ip int=" << d.from << ", our ip int=" << net.our_ip_int << ")\n";
  }
  dispatch(d);
}

}  // namespace

int util_load_struct(const std::string& label, int len_int, int str_int, void* dst, const void* src)
{
  if (len_int == str_int) {
    std::memcpy(dst, src, static_cast<size_t>(str_int));
    return 1;
  }
  ++net_dropped;
  // Only peers in use get this far.
  if (may_log(TYPED_PEER, "length")) {
    xer << "I could not apply the " << label << " message: I received " << len_int
        << " bytes after the packaging, but the record it fills holds " << str_int << " bytes.\n";
  }
  return 0;
}

void NET_listen()
{
  if (mnw.top_win == WIN_ALERT) return;
  NET_poll();
  for (int b = 0; b < NET_RING; ++b) {
    if (data_read[b][0] == 0) continue;
    decode(b);
    data_read[b][0] = 0;
  }
  if (mnw.track_net && mnw.puff1) {
    const std::ios_base::fmtflags was = xer.flags();
    const std::streamsize prec = xer.precision();
    xer << std::fixed << std::setprecision(2);
    xer << "WE ARE SENDING   " << std::setw(6) << static_cast<float>(mnw.bps_snd) / 1000.0f << " kilo-bytes per second\n";
    xer << "WE ARE RECEIVING " << std::setw(6) << static_cast<float>(mnw.bps_rcv) / 1000.0f << " kilo-bytes per second\n";
    xer.flags(was);
    xer.precision(prec);
  }
  // The counters hold one second's traffic: reset every second, traced or
  // not, so a long run cannot overflow them.
  if (mnw.puff1) {
    mnw.bps_snd = 0;
    mnw.bps_rcv = 0;
  }
}

void NET_log_line(const std::string& line)
{
  if (may_log(TYPED_PEER, "request")) xer << "Network: " << printable(line.data(), line.size()) << "\n";
}

void NET_log_restart()
{
  for (log_kind& c : log_kinds) c = log_kind{};
  data_refusal_told = false;
}

void NET_log_data_refused(int set, int values)
{
  if (data_refusal_told) return;
  data_refusal_told = true;
  xer << "Network: received data for set " << set << " held " << values
      << " value(s) outside their fields' ranges, which were not applied.\n";
}

int NET_menu_is_relayed() { return menu_relayed; }

void NET_send_menu(int code)
{
  if (menu_relayed) return;
  const std::string text = std::to_string(code);
  char rec[16] = {};
  const int slots[] = {17, 9, 10, 11, 12, 13};
  for (int s : slots) {
    std::memcpy(rec, text.c_str(), text.size() + 1);
    NET_send("MENU", rec, static_cast<int>(text.size()), s);
  }
}
