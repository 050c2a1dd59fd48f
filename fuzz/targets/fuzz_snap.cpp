// Recall of snapshots as they come from files and peers: two 260-byte
// records and a ratio, refused more than one span outside the pair. The first
// byte picks the slot (1..9, so the scenery region is never shifted) and its
// update type; the slot's place, speed and attitude must stay finite whatever
// the records hold.
#include <cmath>
#include <cstring>

#include "FLTUTIL_snap.h"
#include "HL_TYPES.h"
#include "IO_PRF_snap.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (size < 1 + 2 * sizeof(snap_struct) + sizeof(float)) return 0;
  const int p = 1 + data[0] % (ACF_SLOTS - 1);
  snap_struct a{}, b{};
  std::memcpy(&a, data + 1, sizeof a);
  std::memcpy(&b, data + 1 + sizeof a, sizeof b);
  float ratio = 0;
  std::memcpy(&ratio, data + 1 + 2 * sizeof a, sizeof ratio);
  a.chr_dat[1] = static_cast<char>(p);
  flt_struct& f = flt[p];
  f = flt_struct{};
  f.update_type = (data[0] >> 4) % 3;
  f.cos_phi = 1.0f;
  snap_recall(a, b, ratio);
  const bool applied = a.chr_dat[0] && b.chr_dat[0] && snap_record_sane(a, nullptr) && snap_record_sane(b, nullptr);
  fuzz_require(std::isfinite(f.dob_x) && std::isfinite(f.dob_y) && std::isfinite(f.dob_z),
               "a recalled slot's position is finite");
  // A ratio more than the pair's span either side is refused: the slot stays.
  const bool near_pair = ratio >= -1.0f && ratio <= 2.0f;
  if (!near_pair) {
    fuzz_require(f.dob_x == 0.0 && f.dob_y == 0.0 && f.dob_z == 0.0 && f.vx == 0.0f && f.psi == 0.0f,
                 "a ratio far outside the pair leaves the slot alone");
  }
  if (applied && near_pair) {
    fuzz_require(std::isfinite(f.vx) && std::isfinite(f.vy) && std::isfinite(f.vz) && std::isfinite(f.psi) &&
                     std::isfinite(f.the) && std::isfinite(f.phi),
                 "a sane record recalls a finite speed and attitude");
  }
  return 0;
}
