// The airfoil reader: the input read as an airfoil file of any version, then
// loaded into a part through the table checks.
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "fuzz_alerts.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  fuzz_alerts_are_answers();
  const std::string path = fuzz_put("Airfoils:fuzz.afl", data, size);
  static airfoil_struct afl;
  try {
    const int version = IO_afl(0, &afl, 1, 0, path);
    fuzz_require(version == 0 || version == 700 || version == 650 || version == 641 || version == 613 ||
                     version == 363,
                 "the version read is one read here");
  } catch (const XException&) {
  }

  zero_record(veh[0]);
  std::strcpy(veh[0].name, "Fuzz.acf");
  std::strcpy(veh[0].path, (acf_path + "Fuzz.acf").c_str());
  const int before = g_fuzz_alerts;
  try {
    load_foil_for_part("fuzz.afl", 0, 8, 0, 1);
  } catch (const XException&) {
    return 0;
  }
  // A set that loads without an alert is fit to fly on.
  if (g_fuzz_alerts == before) {
    const airfoil_struct& a = veh[0].afl[8];
    for (int i = 0; i < AFL_ALPHAS; i++) {
      fuzz_require(std::isfinite(a.cl[0][1][i]) && std::isfinite(a.cd[0][1][i]) && std::isfinite(a.cm[0][1][i]),
                   "loaded tables hold numbers");
      fuzz_require(a.cd[0][1][i] >= 0.0f, "loaded drag is not negative");
    }
  }
  return 0;
}
