// The link's transport: opening, the receive ring, sending, and the peer and
// aircraft-slot bookkeeping.
#include "HL_NET_send.h"

#include <cstring>
#include <string>

#include "HL_ALERT.h"
#include "HL_NET_bytes.h"
#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "INITFLT.h"
#include "plat_socket.h"

char data_read[NET_RING][NET_BUF_BYTES];
int data_size[NET_RING];
int data_ip[NET_RING];
int buffer_filled = 0;
uint32_t their_address[NET_PEER_SLOTS];

namespace {

int my_socket = -1;
int local_port = NET_PORT;
char data_send[NET_RING][NET_BUF_BYTES];
int buff_sent = 0;
constexpr uint32_t NO_ADDRESS = 0xffffffffu;
constexpr float MULTIPLAYER_QUIET_S = 30.0f;

void fatal(const char* line1, const std::string& line2, const std::string& line3, int line)
{
  __MACIBM_alert(0, line1, line2, line3, "", ALERT_FATAL, "HL_NET", line);
}

}  // namespace

void NET_set_local_port(int port) { local_port = port; }
int NET_local_port() { return my_socket >= 0 ? PLAT_udp_port(my_socket) : 0; }

void update_ip_with_str(int i)
{
  if (i < 0 || i >= NET_PEER_SLOTS) return;
  char* text = net.their_ip_str[i];
  text[IP_STR_DIM - 1] = 0;
  their_address[i] = PLAT_inet_addr(text);
  net.got_ip[i] = their_address[i] != NO_ADDRESS && text[0] != 0;
  // While a window is open the user may be editing the text: leave it as typed.
  if (mnw.top_win == 0 && net.got_ip[i]) ip_int_to_str(static_cast<int>(their_address[i]), text);
}

void NET_re_init()
{
  if (!g_NET_inited) {
    g_NET_inited = 1;
    NET_log_restart();
    net_gset = {};
    net_iset = {};
    net_objN = {};
    net_objL = {};
    // The object store counts its models from 0: -1 marks a slot with none.
    for (obj7_struct& o : arr_obj7) {
      o = {};
      o.model_index = -1;
    }
    int ok = 0;
    const uint32_t ours = PLAT_host_addr(&ok);
    if (!ok) fatal("Could not get our host!", "", "", __LINE__);
    net.our_ip_int = static_cast<int>(ours);
    int step = 0;
    my_socket = PLAT_udp_open(local_port, NET_SOCKET_BYTES, &step);
    if (my_socket < 0 && step == 3) {
      // Another program (or another copy) holds the port: this copy flies
      // on without the link, and says so.
      xer << "Network: UDP port " << local_port
          << " is taken by another program, so this copy neither sends nor receives on the network. Quit the "
             "other program, or the other copy, and start this one again to use the network.\n";
      xer.flush();
    } else if (my_socket < 0) {
      if (step == 0) fatal("Can not create socket!        ", "", "", __LINE__);
      else if (step == 1) fatal("Cannot set socket buffer size!", "", "", __LINE__);
      else fatal("Could not bind socket to port!", "", "", __LINE__);
    }
  }
  for (int i = 0; i < NET_PEER_SLOTS; ++i)
    if (net.use_ip[i]) update_ip_with_str(i);
}

void NET_close()
{
  if (!g_NET_inited) return;
  PLAT_udp_close(my_socket);
  my_socket = -1;
}

int net_interrupt(long event)
{
  if (event != 1 || my_socket < 0) return 0;
  const int b = buffer_filled = buffer_filled >= NET_RING - 1 ? 0 : buffer_filled + 1;
  uint32_t from = 0;
  const int n = PLAT_udp_recv(my_socket, data_read[b], NET_BUF_BYTES, &from);
  if (n < 0 || n > NET_DGRAM_MAX) {
    data_read[b][0] = 0;
    return n;
  }
  data_size[b] = n;
  data_ip[b] = static_cast<int>(from);
  return n;
}

void NET_poll()
{
  if (my_socket < 0) return;
  for (int k = 0; k < NET_RING; ++k)
    if (net_interrupt(1) < 0) break;
}

void NET_send(const char* label, char* data_in, int data_len, int ip_index_to)
{
  if (ip_index_to < 0 || ip_index_to >= NET_PEER_SLOTS) {
    fatal("Trying to send on too high an IP index!", "", "", __LINE__);
    return;
  }
  if (!net.use_ip[ip_index_to] || !net.got_ip[ip_index_to]) return;
  const std::string lab(label, strnlen(label, 4));
  if (data_len < 0 || data_len + 5 > NET_DGRAM_MAX) {
    fatal("Trying to send too LARGE a buffer!", lab, "", __LINE__);
    return;
  }
  if (!g_NET_inited) {
    fatal("Trying to send when not yet initedd!", lab, "", __LINE__);
    return;
  }
  rev_bytes(data_in, data_len, label);
  buff_sent = buff_sent >= NET_RING - 1 ? 0 : buff_sent + 1;
  char* b = data_send[buff_sent];
  std::memcpy(b, label, 4);
  b[4] = static_cast<char>(ip_index_to);
  if (data_len > 0) std::memcpy(b + 5, data_in, static_cast<size_t>(data_len));
  mnw.bps_snd += data_len + 5;
  const int port = net_text_to_int(net.their_port_str[ip_index_to]) & 0xffff;
  // Once the link is closed at shutdown, late sends go nowhere.
  const int sent = my_socket < 0 ? -1 : PLAT_udp_send(my_socket, b, data_len + 5, their_address[ip_index_to], port);
  if (mnw.track_net) {
    xer << "SEND: time=" << mnw.real_time << ", label=" << lab << " to IP " << net.their_ip_str[ip_index_to]
        << ". The length is " << data_len + 5 << " and net.use_ip=" << net.use_ip[ip_index_to]
        << ", net.got_ip=" << net.got_ip[ip_index_to] << ". send failed=" << (sent < data_len + 5 ? 1 : 0)
        << " (0=not failed, 1=failed).\n\n";
  }
}

void ip_int_to_str(int i, char* str)
{
  const std::string s = PLAT_inet_text(static_cast<uint32_t>(i));
  std::memcpy(str, s.c_str(), s.size() + 1);
}

void ip_str_to_int(int* i, const char* str) { *i = static_cast<int>(PLAT_inet_addr(str)); }

// An aircraft slot bound to a peer that was heard from within 30 seconds. (A
// test of the peer slots against the aircraft slot of the same number would
// miss the peer in slot 0, whose aircraft number here is never 0.)
int has_multiplayer()
{
  for (int p = 1; p < ACF_SLOTS; ++p)
    if (flt[p].ip_from_int != 0 && mnw.real_time - flt[p].last_time_rcvd < MULTIPLAYER_QUIET_S) return 1;
  return 0;
}

int p_them_to_p_us(int seltype_from, int ip_add_from_int, int p_them)
{
  int p_us = -1;
  if (seltype_from >= 0 && seltype_from <= 8) {
    for (int p = 1; p <= 9 && p_us < 0; ++p)
      if (flt[p].ip_from_int == ip_add_from_int) p_us = p;
    for (int p = 1; p <= 9 && p_us < 0; ++p)
      if (flt[p].ip_from_int == 0) {
        flt[p].ip_from_int = ip_add_from_int;
        p_us = p;
      }
    if (p_us >= 0) flt[p_us].last_time_rcvd = mnw.real_time;
  } else {
    p_us = p_them;
  }
  if (p_us < 0 || p_us >= ACF_SLOTS) return -1;
  if (stg.numacf < p_us + 1) {
    // Slots the peer brings into use are started as a flight start starts
    // the traffic slots: placed, flown by the traffic pilot until the peer's
    // data drives them. Left as they were, a slot could ask for the full
    // physics, which only the user's aircraft runs. The start clears the
    // record, so the peer's address is given back after it.
    const int ip = flt[p_us].ip_from_int;
    const float heard = flt[p_us].last_time_rcvd;
    const int first = stg.numacf > 1 ? stg.numacf : 1;
    stg.numacf = p_us + 1;
    for (int q = first; q <= p_us; ++q) init_flt_p_other_ai(q);
    flt[p_us].ip_from_int = ip;
    flt[p_us].last_time_rcvd = heard;
  }
  if (stg.numacf > ACF_SLOTS) stg.numacf = ACF_SLOTS;
  if (seltype_from <= 13 || seltype_from == 18) flt[p_us].update_type = 2;
  else if (seltype_from == 17) flt[p_us].update_type = p_us == 0 ? 0 : 1;
  return p_us;
}
