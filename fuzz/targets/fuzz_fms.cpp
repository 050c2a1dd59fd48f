// The flight-management plan reader.
#include <cstring>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  const std::string path = fuzz_put("Output:FMS plans:fuzz.fms", data, size);
  save_load_fms_file(FMS_LOAD, path);
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    fuzz_require(std::memchr(nav.fms_idstr[i], 0, FMS_ID_DIM) && std::memchr(nav.fms_altstr[i], 0, FMS_ALT_DIM),
                 "waypoint texts end inside their fields");
  }
  return 0;
}
