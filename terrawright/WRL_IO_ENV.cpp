/*
 * Moves one scenery tile between disk and wrl_tile, the single model the editing modes work on.
 * Reading starts from an empty tile, looks in the custom folders before the default scenery, and
 * takes over a parsed tile only when the parse succeeds; then it repairs the grid and resets the
 * map view. Writing repairs the grid again, frees unused texture slots and encodes the tile in
 * memory before opening the file. stl.custom_scene_path ties the two together: reading records the
 * custom folder, and writing goes back to it.
 */
#include "WRL_IO_ENV.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_ENV_parse.h"
#include "IO_UTILS.h"
#include "WRL_NAV.h"
#include "WRL_OBJECTS.h"
#include "WRL_RENDER.h"
#include "WRL_STG.h"
#include "plat_files.h"

ENV_tile wrl_tile;
std::string wrl_unread_tile;

namespace {

// Rows are stored one after another, i counting eastward and j northward. Nothing is
// bounds-checked here, so check_env tests the grid's size before its first call.
ENV_vertex& vertex(int i, int j) { return wrl_tile.grid[static_cast<size_t>(j) * ENV_grid_cols(wrl_tile.planet) + i]; }

// The navaids and airports whose place lies within a tenth of a degree of
// the tile are marked as the tile's own.
void mark_local_nav()
{
  // The casts cut toward zero, so the box has whole-degree sides: a tile at latitude 47 takes 46
  // to 48, one at -10 takes -10 to -8.
  const int lo_lat = static_cast<int>(env.lat_sou - 0.1f), lo_lon = static_cast<int>(env.lon_wes - 0.1f);
  const int hi_lat = static_cast<int>(env.lat_sou + 1.1f), hi_lon = static_cast<int>(env.lon_wes + 1.1f);
  const auto in_box = [&](float lat, float lon) {
    return lon >= lo_lon && lon <= hi_lon && lat >= lo_lat && lat <= hi_lat;
  };
  for (auto& n : vec_nav) n.inreg = in_box(n.lat, n.lon) ? 1 : 0;
  // apt_lcl_max is the last filled index, not a count, so -1 means none. An airport is placed by
  // its first runway; one without runways is skipped before rwy[0] is read.
  apt_lcl_max = -1;
  for (int a = 0; a < static_cast<int>(vec_apt.size()) && apt_lcl_max < LCL_APT_MAX - 1; ++a) {
    if (vec_apt[a].rwy.empty() || !in_box(vec_apt[a].rwy[0].lat, vec_apt[a].rwy[0].lon)) continue;
    apt_lcl_to_wrl[++apt_lcl_max] = a;
  }
}

const char* nav_folder_read() { return env.planet == 1 ? "Mars nav data:" : "Earth nav data:"; }
const char* nav_folder_write() { return env.planet == 1 ? "Mars Nav Data:" : "Earth Nav Data:"; }

// The whole file at a program path; false when there is none. Something
// else in a tile's place (a folder) is told and passed over.
bool file_bytes(const std::string& stl_path, std::string* native, std::vector<unsigned char>* bytes)
{
  *native = native_path(stl_path);
  std::error_code ec;
  if (native->empty()) return false;
  if (std::filesystem::is_directory(*native, ec)) {
    xer << "Scenery tile is a folder, not read: " << *native << "\n";
    xer.flush();
    __MACIBM_alert(0, "This scenery tile is a folder, not a file:", *native,
                   "It is passed over: the tile opens from the next place that holds it, or empty.", "",
                   ALERT_MESSAGE, "IO_ENV", __LINE__);
    return false;
  }
  if (!std::filesystem::is_regular_file(*native, ec)) return false;
  std::ifstream f(*native, std::ios::binary);
  if (!f) return false;
  bytes->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// 1 for bytes that begin with a tile header of a version the editor reads.
bool is_tile_header(const std::vector<unsigned char>& b)
{
  if (b.size() < 5 || (b[0] != 'i' && b[0] != 'a')) return false;
  // The letter gives the byte order: 'i' puts the low byte of the version first, 'a' the high
  // byte. Version 650 is 2 * 256 + 138, so it reads 138, 2, 0, 0 after 'i' and 0, 0, 2, 138 after
  // 'a'.
  int v = 0;
  if (b[0] == 'i') v = b[1] | b[2] << 8 | b[3] << 16 | b[4] << 24;
  else v = b[4] | b[3] << 8 | b[2] << 16 | b[1] << 24;
  return v == 650 || v == 631 || v == 61;
}

// Finds the tile: each custom scenery folder in turn, then the default
// scenery. On success the bytes and the native path are filled and
// stl.custom_scene_path names the custom folder (empty for the default).
bool find_tile(const std::string& rel, std::string* native, std::vector<unsigned char>* bytes)
{
  // A file with the wrong header does not end the search; the next folder is tried. For the
  // default scenery custom_scene_path stays empty, as read_env cleared it.
  for (const std::string& folder : WRL_custom_folders()) {
    if (file_bytes(folder + nav_folder_read() + rel, native, bytes) && is_tile_header(*bytes)) {
      stl.custom_scene_path = folder;
      return true;
    }
  }
  const std::string& def = env.planet == 1 ? mar_path : ear_path;
  return file_bytes(def + rel, native, bytes) && is_tile_header(*bytes);
}

void empty_tile()
{
  ENV_tile_init(&wrl_tile, env.planet, static_cast<int>(env.lat_sou), static_cast<int>(env.lon_wes));
}

}  // namespace

void make_dir(std::string path)
{
  set_dir_chars(&path);
  std::string existing = path;
  if (PLAT_resolve_nocase(existing)) return;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
}

void check_env()
{
  const int imax = ENV_grid_cols(wrl_tile.planet) - 1, jmax = ENV_grid_rows(wrl_tile.planet) - 1;
  if (wrl_tile.grid.size() != static_cast<size_t>(imax + 1) * (jmax + 1)) return;
  // The last vertex that had to move a neighbour, going column by column; the alert names that
  // one, and -1 means the order was good.
  int last_i = -1, last_j = -1;
  for (int i = 0; i <= imax; ++i) {
    for (int j = 0; j <= jmax; ++j) {
      const ENV_vertex& v = vertex(i, j);
      bool changed = false;
      // A neighbour on the wrong side is put 0.0002 degree beyond this
      // vertex, so a run of equal values comes out evenly spread.
      if (i > 0 && !(vertex(i - 1, j).lon < v.lon)) vertex(i - 1, j).lon = v.lon - 0.0002f, changed = true;
      // The negated tests catch equal values too. Longitudes 10.5, 10.5, 10.5 become 10.5,
      // 10.5002, 10.5004, because each vertex is compared after the one before it has moved it.
      if (i < imax && !(vertex(i + 1, j).lon > v.lon)) vertex(i + 1, j).lon = v.lon + 0.0002f, changed = true;
      if (j > 0 && !(vertex(i, j - 1).lat < v.lat)) vertex(i, j - 1).lat = v.lat - 0.0002f, changed = true;
      if (j < jmax && !(vertex(i, j + 1).lat > v.lat)) vertex(i, j + 1).lat = v.lat + 0.0002f, changed = true;
      if (changed) last_i = i, last_j = j;
    }
  }
  // The edges are set after the order pass, since that pass can push them off the bounds. Setting
  // them does not count as a change for the alert.
  const float lat0 = static_cast<float>(wrl_tile.lat_sou), lon0 = static_cast<float>(wrl_tile.lon_wes);
  for (int j = 0; j <= jmax; ++j) vertex(0, j).lon = lon0, vertex(imax, j).lon = lon0 + 1.0f;
  for (int i = 0; i <= imax; ++i) vertex(i, 0).lat = lat0, vertex(i, jmax).lat = lat0 + 1.0f;
  if (last_i >= 0) {
    __MACIBM_alert(0,
                   "Bad file! This file has nodes that are out of order! For example, a lower index has a higher "
                   "latitude or longitude!",
                   "i and j are:", "(" + std::to_string(last_i) + ")", "(" + std::to_string(last_j) + ")",
                   ALERT_MESSAGE, "IO_ENV", __LINE__);
  }
}

static int read_env()
{
  stl.custom_scene_path.clear();
  wrl_unread_tile.clear();
  mark_local_nav();
  empty_tile();
  const std::string rel = ENV_tile_rel_path(static_cast<int>(env.lat_sou), static_cast<int>(env.lon_wes));
  std::string native;
  std::vector<unsigned char> bytes;
  int found = 0;
  if (find_tile(rel, &native, &bytes)) {
    ENV_parse_report report;
    ENV_tile parsed;
    // The planet and corner are filled in before the parse. Parsing into a separate tile means a
    // failure leaves the empty one in wrl_tile untouched.
    parsed.planet = wrl_tile.planet, parsed.lat_sou = wrl_tile.lat_sou, parsed.lon_wes = wrl_tile.lon_wes;
    if (ENV_tile_parse(bytes.data(), bytes.size(), &parsed, &report)) {
      wrl_tile = std::move(parsed);
      found = 1;
      for (const std::string& note : report.notes) xer << "Scenery tile " << native << ": " << note << "\n";
      xer.flush();
      if (report.points_outside > 0) {
        __MACIBM_alert(0, "This scenery file has line points outside its area; they were left out.", native,
                       std::to_string(report.points_outside) + " point(s) left out.", "", ALERT_MESSAGE, "IO_ENV",
                       __LINE__);
      }
    } else {
      // Found but not whole: the empty tile stands, and the file is kept
      // until the user chooses to save over it.
      wrl_unread_tile = native;
      xer << "Scenery tile cut short, not read: " << native << "\n";
      xer.flush();
      __MACIBM_alert(0, "This scenery file ends early and could not be read:", native,
                     "The tile is shown empty. Saving it replaces that file.", "", ALERT_MESSAGE, "IO_ENV", __LINE__);
    }
  }
  check_env();
  if (found) {
    WRL_build_tile_objects(native);
    WRL_load_custom_textures();
  }

  env.lo_x = env.lon_wes, env.hi_x = env.lon_wes + 1.0f;
  env.lo_z = env.lat_sou, env.hi_z = env.lat_sou + 1.0f;
  mnw.map_zoom = 1.0f;
  mnw.map_os_x = env.lo_x, mnw.map_os_z = env.lo_z;
  wrl_stg.map_tex_app = -49;
  wrl_stg.vec_typ_sel = 0;
  wrl_stg.vec_ind_sel = 0;
  // A grid that check_env repaired during this read is therefore not marked as an unsaved edit.
  wrl_stg.env_dirty = 0;
  return found;
}

static int write_env()
{
  check_env();
  ENV_tile& t = wrl_tile;
  // A vertex carries a body number or a custom texture placement, not both.
  for (ENV_vertex& v : t.grid)
    if (v.tex_polys > 0 || v.i_in > 0 || v.j_in > 0) v.ter_body_id = 0;

  const std::string n = ENV_tile_rel_path(t.lat_sou, t.lon_wes);
  // Drops the 11-character file name to leave the folder that make_dir must create. The number has
  // to follow any change in ENV_tile_rel_path.
  const std::string f = n.substr(0, n.size() - 11);
  std::string path;
  if (!stl.custom_scene_path.empty()) {
    path = stl.custom_scene_path + nav_folder_write() + n;
  } else {
    // A tile from the default scenery, or a new one, is not written back there: it gets this
    // custom folder, which is remembered for the next save.
    stl.custom_scene_path = cus_path + "New Custom Scenery:";
    const std::string planet_folder = stl.custom_scene_path + nav_folder_read();
    make_dir(stl.custom_scene_path);
    make_dir(planet_folder);
    make_dir(planet_folder + f);
    path = planet_folder + n;
  }

  if (!wrl_unread_tile.empty()) {
    // The file there could not be read: the first save tells so, the next
    // one replaces it.
    const std::string unread = wrl_unread_tile;
    wrl_unread_tile.clear();
    __MACIBM_alert(0, "The scenery file here could not be read when the tile was opened:", unread,
                   "Save again to replace it with this tile.", "", ALERT_MESSAGE, "IO_ENV", __LINE__);
    wrl_stg.env_dirty = 1;
    return 0;
  }

  for (const ENV_object& o : t.objects) {
    if (o.type < 2 || o.type > 8) continue;
    // Only a warning: the save goes on. For a tile at 47 the latitude may run from 46.9 to 48.1.
    if (!(o.lat >= t.lat_sou - 0.1f && o.lat <= t.lat_sou + 1.1f && o.lon >= t.lon_wes - 0.1f &&
          o.lon <= t.lon_wes + 1.1f))
      __MACIBM_alert(0, "Object latitude and longitude out of the scenery file area!", "", "", "", ALERT_MESSAGE,
                     "IO_ENV", __LINE__);
  }

  // Slots no vertex shows are free again.
  std::vector<char> used(ENV_TEX_SLOTS, 0);
  // Land use 1000 + k shows texture slot k, so 1003 marks slot 3. The names are reset in the model
  // itself, as t refers to wrl_tile.
  for (const ENV_vertex& v : t.grid)
    if (v.landuse >= 1000 && v.landuse < 1000 + ENV_TEX_SLOTS) used[v.landuse - 1000] = 1;
  for (size_t k = 0; k < t.tex_names.size(); ++k)
    if (k >= used.size() || !used[k]) t.tex_names[k] = "Untitled";

  std::string error;
  // Encoded in full before the file is opened, so a tile that cannot be encoded leaves the file on
  // disk as it was.
  const std::string bytes = ENV_tile_bytes(t, &error);
  if (bytes.empty()) {
    __MACIBM_alert(0, "Could not save the file!", error, path, "", ALERT_MESSAGE, "IO_ENV", __LINE__);
    wrl_stg.env_dirty = 1;
    return 0;
  }
  const char* could_not = "Could not save the file!";
  const char* missing = "Could you be missing the folder that this ENV file must sit inside?";
  if (!ouf_open(path, FT_ENV, ENV_VERSION)) {
    __MACIBM_alert(0, could_not, missing, path, "", ALERT_MESSAGE, "IO_ENV", __LINE__);
    wrl_stg.env_dirty = 1;
    return 0;
  }
  // The first five bytes are the letter and version that is_tile_header checks; ouf_open is given
  // the type and version itself, so only the rest is written here.
  ouf.write(bytes.data() + 5, static_cast<std::streamsize>(bytes.size() - 5));
  if (!ouf_commit()) {
    wrl_stg.env_dirty = 1;
    return 0;
  }
  wrl_stg.env_dirty = 0;
  return 1;
}

int IO_env(int IO_type)
{
  if (IO_type == 0) return read_env();
  if (IO_type == 1) return write_env();
  return 0;
}
