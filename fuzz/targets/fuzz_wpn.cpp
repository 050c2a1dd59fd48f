// The weapon reader: the input read as a weapon file from the shared folder,
// with the simulator's conversion and body measure.
#include <cstring>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "IO_WPN.h"
#include "fuzz_alerts.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  fuzz_alerts_are_answers();
  fuzz_put("Weapons:fuzz.wpn", data, size);
  zero_record(veh[0]);
  std::strcpy(veh[0].path, (acf_path + "Fuzz.acf").c_str());
  try {
    IO_wpn(0, 0, 3, "fuzz.wpn", "", 0);
  } catch (const XException&) {
    return 0;
  }
  const wpn_struct& w = veh[0].wpn[3];
  fuzz_require(w.action_mode == 0, "a read weapon is at rest");
  fuzz_require(w.free_flyer == ((w.type >= 1 && w.type <= 4) ? 0 : 1), "free flight follows the type");
  fuzz_require(size >= WPN_FILE_BYTES || w.type == 0, "only a whole file gives a weapon");
  return 0;
}
