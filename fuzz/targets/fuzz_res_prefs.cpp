// The resolution preference reader, read at every start.
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  const std::string path = fuzz_put("Resources:Preferences:Orvane 7 Resolution.prf", data, size);
  handle_prefs(PRF_RES, IO_READ, path);
  fuzz_require(mnw.x_res_now >= 1024 && mnw.x_res_now <= 9999, "display width in range");
  fuzz_require(mnw.y_res_now >= 768 && mnw.y_res_now <= 9999, "display height in range");
  return 0;
}
