#include "WRL_PREFS.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "INITNAV.h"
#include "IO_UTILS.h"
#include "WRL_IO_ENV.h"
#include "WRL_NAV.h"
#include "WRL_STG.h"

wrl_stg_struct wrl_stg{};

namespace {

constexpr int UNITS_FEET = 625;

struct stored_tile {
  int32_t planet;
  float lat_sou, lon_wes;
};

// A setting of the file's record that the editor uses as a mode, a switch, a
// list row or an index: one outside lo..hi (or not a number) is not taken;
// the value from before the read stands, with one line in "Error.out".
struct checked_field {
  const char* what;
  int wrl_stg_struct::*i;
  float wrl_stg_struct::*f;
  double lo, hi;
};

constexpr double ANY_INDEX = 2147483647.0;  // the lists clamp their own indexes to their length

constexpr checked_field checked_fields[] = {
    {"the editing mode", &wrl_stg_struct::mainW_tab, nullptr, 0, 4},
    {"the terrain tool", &wrl_stg_struct::map_mode, nullptr, 0, 6},
    {"the line-feature tool", &wrl_stg_struct::vec_mode, nullptr, 7, 15},
    {"the object tool", &wrl_stg_struct::obj_mode, nullptr, -2, 8},
    {"the current object", &wrl_stg_struct::ins_index, nullptr, 0, ANY_INDEX},
    {"the current navaid", &wrl_stg_struct::nav_index, nullptr, 0, ANY_INDEX},
    {"the current airport", &wrl_stg_struct::apt_index, nullptr, 0, ANY_INDEX},
    {"the current runway", &wrl_stg_struct::rwy_index, nullptr, 0, ANY_INDEX},
    {"the current ramp start", &wrl_stg_struct::sta_index, nullptr, 0, ANY_INDEX},
    {"the selected line point's kind", &wrl_stg_struct::vec_typ_sel, nullptr, 0, ANY_INDEX},
    {"the selected line point", &wrl_stg_struct::vec_ind_sel, nullptr, 0, ANY_INDEX},
    {"the height units", &wrl_stg_struct::units, nullptr, 625, 626},
    {"the polygon-number switch", &wrl_stg_struct::show_polynum, nullptr, 0, 1},
    {"the texture-name switch", &wrl_stg_struct::show_texname, nullptr, 0, 1},
    {"the texture switch", &wrl_stg_struct::show_tex, nullptr, 0, 1},
    {"the land-use list's first row", &wrl_stg_struct::tex_list_os, nullptr, -97, 499},
    {"the land use painted", &wrl_stg_struct::map_tex_app, nullptr, -97, 499},
    {"the used width", nullptr, &wrl_stg_struct::dx_use, -1.0e9, 1.0e9},
    {"the total width", nullptr, &wrl_stg_struct::dx_tot, -1.0e9, 1.0e9},
    {"the used height", nullptr, &wrl_stg_struct::dy_use, -1.0e9, 1.0e9},
    {"the total height", nullptr, &wrl_stg_struct::dy_tot, -1.0e9, 1.0e9},
};

// The record as the file has it, taken field by field where it is in range;
// the fields the editor resets after the read (the dirty marks, the overlay,
// the selected vertex) are taken as they are.
void take_checked(const wrl_stg_struct& read, const std::string& path)
{
  const wrl_stg_struct before = wrl_stg;
  wrl_stg = read;
  for (const checked_field& c : checked_fields) {
    const double v = c.i ? static_cast<double>(read.*c.i) : static_cast<double>(read.*c.f);
    if (std::isfinite(v) && v >= c.lo && v <= c.hi) continue;
    xer << "Settings file \"" << path << "\": " << c.what << ' ';
    if (c.i) {
      wrl_stg.*c.i = before.*c.i;
      xer << read.*c.i << " is outside " << static_cast<long>(c.lo) << " to " << static_cast<long>(c.hi) << "; "
          << before.*c.i;
    } else {
      wrl_stg.*c.f = before.*c.f;
      xer << read.*c.f << " is outside " << c.lo << " to " << c.hi << "; " << before.*c.f;
    }
    xer << " is used.\n";
  }
  xer.flush();
}

int read_editor_prefs(const std::string& stl_path)
{
  const std::string native = native_path(stl_path);
  std::error_code ec;
  // Something else in the file's place (a folder) is a file not there.
  if (native.empty() || !std::filesystem::is_regular_file(native, ec)) return 0;
  std::ifstream f(native, std::ios::binary);
  if (!f) return 0;
  const std::vector<char> b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  int32_t version = 0;
  if (b.size() != static_cast<size_t>(WRL_PRF_BYTES) || b[0] != 'i') return 0;
  std::memcpy(&version, b.data() + 1, 4);
  if (version != PRF_VERSION) return 0;
  wrl_stg_struct read{};
  std::memcpy(&read, b.data() + PRF_HEAD_BYTES, sizeof read);
  take_checked(read, stl_path);
  stored_tile t;
  std::memcpy(&t, b.data() + PRF_HEAD_BYTES + sizeof wrl_stg, sizeof t);
  // The tile names the grids' size and a file: one no planet has is passed over.
  const bool whole = std::isfinite(t.lat_sou) && std::isfinite(t.lon_wes) && t.lat_sou == std::floor(t.lat_sou) &&
                     t.lon_wes == std::floor(t.lon_wes);
  if ((t.planet == 0 || t.planet == 1) && whole && t.lat_sou >= -90.0f && t.lat_sou <= 89.0f &&
      t.lon_wes >= -180.0f && t.lon_wes <= 179.0f) {
    env.planet = t.planet;
    env.lat_sou = t.lat_sou;
    env.lon_wes = t.lon_wes;
  }
  return 1;
}

int write_editor_prefs(const std::string& stl_path)
{
  // The preference folder is made again when it has gone.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(native_path(stl_path)).parent_path(), ec);
  if (!ouf_open(stl_path, FT_PRF, PRF_VERSION)) return 0;
  const stored_tile t{env.planet, env.lat_sou, env.lon_wes};
  ouf.write(reinterpret_cast<const char*>(&wrl_stg), sizeof wrl_stg);
  ouf.write(reinterpret_cast<const char*>(&t), sizeof t);
  return ouf_commit("I could not save the preferences! Is the disk full?");
}

}  // namespace

static_assert(PRF_HEAD_BYTES + sizeof(wrl_stg_struct) + sizeof(stored_tile) == WRL_PRF_BYTES);

int WRL_handle_prefs(int prf, int opr, const std::string& stl_path)
{
  if (prf == PRF_RES) return handle_prefs(PRF_RES, opr, stl_path);
  if (prf != PRF_GEN) return 0;
  if (opr == IO_READ) return read_editor_prefs(stl_path);
  if (opr == IO_WRITE) return write_editor_prefs(stl_path);
  return 0;
}

void WRL_set_defaults()
{
  wrl_stg = wrl_stg_struct{};
  wrl_stg.map_mode = 1;
  wrl_stg.vec_mode = 7;
  wrl_stg.units = UNITS_FEET;
  wrl_stg.show_polynum = wrl_stg.show_texname = wrl_stg.show_tex = 1;
  wrl_stg.tex_list_os = -97;
  env.planet = 0;
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
}

void WRL_after_prefs()
{
  wrl_stg.env_dirty = 0;
  wrl_stg.nav_dirty = 0;
  wrl_stg.apt_dirty = 0;
  wrl_stg.has_overlay = 0;
  const int p = env.planet == 1 ? 1 : 0;
  wrl_stg.map_i_elev = file_imax[p] / 2;
  wrl_stg.map_j_elev = file_jmax[p] / 2;
}

void WRL_start()
{
  WRL_set_defaults();
  WRL_handle_prefs(PRF_GEN, IO_READ, gen_path);
  WRL_after_prefs();
  set_planet_specs(env.planet);
  WRL_read_planet_nav();  // ends by loading the tile the file names
}
