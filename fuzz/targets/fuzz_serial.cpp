// The cockpit console's byte stream: the first two bytes fit the units (yoke,
// pedals, toe brakes, switch panel, centre console; the quadrant's layout),
// the rest is what the console sent, each byte offered to the decoder with
// the next as its operand as the link's read does. Then one 20-Hz frame is
// built and sent to a pseudo-terminal standing in for the port. Whatever the
// console sends, the axes stay in their byte or lever range, the yoke and the
// levers in theirs, and the frame stays within its bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "fuzz_support.h"

namespace {

constexpr int THROTTLE_LAYOUTS = 13;  // 0 none, 1..12 the quadrant's layouts

// A pseudo-terminal's far end, opened once: the link's port is its near end.
int console_end()
{
  static const int master = [] {
    const int m = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    fuzz_require(m >= 0 && grantpt(m) == 0 && unlockpt(m) == 0, "a pseudo-terminal for the port");
    setenv("ZN_COM1", ptsname(m), 1);
    return m;
  }();
  return master;
}

void drain(int master)
{
  unsigned char buf[512];
  while (read(master, buf, sizeof buf) > 0) {
  }
}

bool within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (!xer.is_open()) xer.open("/dev/null", false);
  const int master = console_end();
  if (size < 2) return 0;
  HW_reset_state();
  mnw.eq_pfc_yoke = data[0] & 1;
  mnw.eq_pfc_pedals = (data[0] >> 1) & 1;
  mnw.eq_ped_wibrk = (data[0] >> 2) & 1;
  mnw.eq_pfc_switches = (data[0] >> 3) & 1;
  mnw.eq_pfc_centercon = (data[0] >> 4) & 1;
  mnw.eq_pfc_throt = data[1] % THROTTLE_LAYOUTS;
  for (int k = 0; k < 6; ++k) {
    mnw.PFC_thro_min[k] = 0.0f;
    mnw.PFC_thro_max[k] = 255.0f;
  }
  mnw.totl_time = 50.0f;

  const uint8_t* bytes = data + 2;
  const size_t n = size - 2;
  for (size_t i = 0; i < n; ++i) {
    UTIL_cirrus_bytes(bytes[i], i + 1 < n ? bytes[i + 1] : 0);
    mnw.totl_time += 0.01f;
  }

  for (int k = 0; k < HW_AXES; ++k) fuzz_require(within(flt_dat[k], 0.0f, 255.0f), "an axis keeps a byte's range");
  fuzz_require(within(mnw.YK_roll, -1.0f, 1.0f) && within(mnw.YK_ptch, -1.0f, 1.0f) && within(mnw.YK_hdng, -1.0f, 1.0f),
               "the yoke and pedals stay within full travel");
  const flt_struct& f = flt[0];
  for (int e = 0; e < 2; ++e)
    fuzz_require(std::isfinite(f.CONT_thro_ref[e]) && within(f.CONT_mixt[e], 0.0f, 1.0f) &&
                     std::isfinite(f.CONT_prop_rsc[e]),
                 "the levers are numbers, the mixture within its travel");
  fuzz_require(within(f.sbrk_rqst, -1.0f, 1.5f), "the speed brake lever stays near its travel");

  // One 20-Hz frame to the port, built from what the decoder kept.
  if (mnw.eq_pfc_switches || mnw.eq_pfc_centercon) {
    init_hardware_out();
    fuzz_require(serial_open == 1, "the pseudo-terminal opens as the port");
    mnw.puff20 = 1;
    update_hardware_out();
    mnw.puff20 = 0;
    drain(master);
  }
  HW_reset_state();
  return 0;
}
