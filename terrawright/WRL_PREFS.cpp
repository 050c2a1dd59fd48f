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
  std::memcpy(&wrl_stg, b.data() + PRF_HEAD_BYTES, sizeof wrl_stg);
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
