// The scenery editor's preference file: the input read as the editor's own
// file, as at its start. A file of the wrong size, mark or version is passed
// over; one that reads leaves every mode, switch, list row and index within
// what the editor uses, the start tile on a planet, and saves and reads back
// to the same settings.
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "WRL_PREFS.h"
#include "WRL_STG.h"
#include "fuzz_support.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (!xer.is_open()) xer.open("/dev/null", false);
  const std::string path = fuzz_put("fuzz_wrl.prf", data, size);
  WRL_set_defaults();
  const wrl_stg_struct defaults = wrl_stg;
  const int got = WRL_handle_prefs(PRF_GEN, IO_READ, path);
  if (!got) {
    fuzz_require(std::memcmp(&wrl_stg, &defaults, sizeof defaults) == 0, "a file passed over changes nothing");
    return 0;
  }
  const wrl_stg_struct& s = wrl_stg;
  fuzz_require(in(s.mainW_tab, 0, 4) && in(s.map_mode, 0, 6) && in(s.vec_mode, 7, 15) && in(s.obj_mode, -2, 8),
               "the modes and tools are the editor's");
  fuzz_require(s.ins_index >= 0 && s.nav_index >= 0 && s.apt_index >= 0 && s.rwy_index >= 0 && s.sta_index >= 0 &&
                   s.vec_typ_sel >= 0 && s.vec_ind_sel >= 0,
               "no index is negative");
  fuzz_require(in(s.units, 625, 626) && in(s.show_polynum, 0, 1) && in(s.show_texname, 0, 1) && in(s.show_tex, 0, 1),
               "the units and switches are the editor's");
  fuzz_require(in(s.tex_list_os, -97, 499) && in(s.map_tex_app, -97, 499), "the land-use rows are the list's");
  fuzz_require(std::isfinite(s.dx_use) && std::isfinite(s.dx_tot) && std::isfinite(s.dy_use) && std::isfinite(s.dy_tot),
               "the stored sizes are numbers");
  fuzz_require((env.planet == 0 || env.planet == 1) && env.lat_sou >= -90.0f && env.lat_sou <= 89.0f &&
                   env.lon_wes >= -180.0f && env.lon_wes <= 179.0f,
               "the start tile is on a planet");

  // What was taken saves and reads back unchanged.
  const wrl_stg_struct taken = wrl_stg;
  const int planet = env.planet;
  const float lat = env.lat_sou, lon = env.lon_wes;
  fuzz_require(WRL_handle_prefs(PRF_GEN, IO_WRITE, path) == 1, "the settings save");
  WRL_set_defaults();
  fuzz_require(WRL_handle_prefs(PRF_GEN, IO_READ, path) == 1, "the saved settings read");
  fuzz_require(std::memcmp(&wrl_stg, &taken, sizeof taken) == 0 && env.planet == planet && env.lat_sou == lat &&
                   env.lon_wes == lon,
               "the saved settings read back the same");
  return 0;
}
