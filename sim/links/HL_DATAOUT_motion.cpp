// The motion-platform record "MOTI": the user's aircraft's attitude, load
// factors and last key, sent every frame to the platform's peer slot while it
// is in use, paused or not. The values go out as they stand.
#include "HL_NET_send.h"
#include "HL_TYPES.h"

namespace {

constexpr int MOTION_PEER = 19;
float motion_dat[7];

}  // namespace

void motion_platform()
{
  const flt_struct& f = flt[0];
  motion_dat[0] = f.the;
  motion_dat[1] = f.psi;
  motion_dat[2] = f.phi;
  motion_dat[3] = f.g_side;
  motion_dat[4] = f.g_nrml;
  motion_dat[5] = f.g_axil;
  motion_dat[6] = static_cast<float>(mnw.key_pressed);
  // Filled anew before each send: the send leaves the record in wire order.
  NET_send("MOTI", reinterpret_cast<char*>(motion_dat), static_cast<int>(sizeof motion_dat), MOTION_PEER);
}
