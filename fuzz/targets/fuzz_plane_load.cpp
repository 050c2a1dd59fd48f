// Loading an aircraft into the user's slot end to end: the input is read as
// the requested aircraft file, then derived (units, wings, discs, bodies,
// masses, slats, downwash, centroid, loads) and checked. Whatever the file
// holds, the program goes on: either the aircraft flies or it is refused and
// the default aircraft takes its place, and no figure of the slot is NaN or
// infinite. A fatal alert (the program would end) is a finding, except the
// airfoil reader's for an aircraft that names an airfoil file that is missing
// or damaged: that reader ends the program by design, before loading sees it.
#include <cmath>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "INITPLN_local.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "fuzz_support.h"
#include "plat_files.h"

namespace {

void airfoil_fatal_is_an_answer(const ALERT_record& rec)
{
  if (rec.type != ALERT_FATAL || rec.file == "IO_AFL") return;  // thrown on as XException
  std::fprintf(stderr, "fatal alert while loading a damaged aircraft (%s, line %d):\n%s\n%s\n%s\n%s\n",
               rec.file.c_str(), rec.line, rec.lines[0].c_str(), rec.lines[1].c_str(), rec.lines[2].c_str(),
               rec.lines[3].c_str());
  std::abort();
}

// The install's airfoil files are the same for every input (fuzz_afl reads
// damaged ones): each is read once for a run of inputs, as within one load,
// not again for each input. The run is renewed every so many inputs, so the
// lookups of the names the inputs make up do not pile up.
constexpr long AIRFOIL_RUN = 256;
// Made with new and never ended at exit: the reader's own records may be
// gone by then.
AFL_parse_once* g_airfoils = nullptr;

bool finite3(float a, float b, float c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  ALERT_set_sink(airfoil_fatal_is_an_answer);
  if (!xer.is_open()) xer.open("/dev/null", false);
  static const bool have_default = [] {
    // The shadow is drawn at the smallest texture size: the same drawing of
    // the same parts, on 32 by 32 texels instead of 512 by 512.
    mnw.tex_res = 0;
    // The install's instrument spec files and sounds are the same for every
    // input (fuzz_specs and fuzz_wav read them): looking them up was three
    // quarters of a load.
    INITPLN_install_steps = {[] {}, [](int) {}};
    // The engineering report is closed: its writes fail at once instead of
    // formatting a report of every input.
    cyc.close();
    return fx_put_default_aircraft() == 1;
  }();
  fuzz_require(have_default, "the default aircraft is written");
  static long inputs = 0;
  if (inputs++ % AIRFOIL_RUN == 0) {
    delete g_airfoils;
    g_airfoils = new AFL_parse_once;
  }
  fuzz_put("Aircraft:fuzz.acf", data, size);

  std::memset(veh[0].path, 0, sizeof(veh[0].path));
  std::strcpy(veh[0].path, (acf_path + "fuzz.acf").c_str());
  int got = 0;
  try {
    got = load_plane(0);
  } catch (const XException&) {
    return 0;  // the airfoil reader ended the load with its message
  }
  const veh_struct& v = veh[0];
  fuzz_require(plane_is_loaded(0), "the slot holds an aircraft");
  if (!got) {
    fuzz_require(std::strcmp(v.path, (app_path + stg.def_pln_path).c_str()) == 0, "a refused aircraft brings the default");
  }
  fuzz_require(INITPLN_check_derived(0) == 0, "every derived figure is finite and in range");
  fuzz_require(finite3(v.Jxx_unitmass, v.Jyy_unitmass, v.Jzz_unitmass) && v.Jxx_unitmass > 0.0f &&
                   v.Jyy_unitmass > 0.0f && v.Jzz_unitmass > 0.0f,
               "the inertias are positive numbers");
  fuzz_require(finite3(flt[0].m_fixed, flt[0].m_jettison, flt[0].m_fuel[0]), "the loads are numbers");
  return 0;
}
