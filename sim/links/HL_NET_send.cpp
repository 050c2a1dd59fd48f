// The link's socket is not opened yet: a send to a peer in use counts its bytes
// in the traffic figure and goes nowhere.
#include "HL_NET_send.h"

#include "HL_ALERT.h"
#include "HL_TYPES.h"

void NET_send(const char* label, char* data_in, int data_len, int ip_index_to)
{
  (void)label;
  (void)data_in;
  if (ip_index_to < 0 || ip_index_to >= NET_PEER_SLOTS) {
    __MACIBM_alert(0, "Trying to send on too high an IP index!", "", "", "", ALERT_FATAL, "HL_NET", __LINE__);
    return;
  }
  if (!net.use_ip[ip_index_to] || !net.got_ip[ip_index_to]) return;
  mnw.bps_snd += data_len + 5;  // label, slot byte and record
}
