// Reading the land-use table and the pre-flight check of its textures.
#include "HL_LANDUSE.h"

#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "IO_MAP.h"
#include "IO_UTILS.h"
#include "hl_string.h"

namespace {

constexpr int COMMENT_LINES = 5;

// The records read so far: their texture names and codes.
struct landuse_file_struct {
  std::string tex_path_of_file_line[LANDUSE_RECORDS];
  int land_use_of_file_line[LANDUSE_RECORDS];
};
landuse_file_struct lu;

void landuse_alert(const char* l1, const char* l2, const char* l3, const std::string& l4, int line)
{
  __MACIBM_alert(0, l1, l2, l3, l4, ALERT_FATAL, "Hl_MNW", line);
}

int is_water_code(int code) { return code == LANDUSE_WATER_A || code == LANDUSE_WATER_B; }

// Record r's texture: an earlier record's if the name was seen before, else a
// new one. 0 when the table cannot go on.
int take_texture(int r, int code, const std::string& path)
{
  const std::string& name = lu.tex_path_of_file_line[r];
  int seen = 0;
  for (int e = 0; e < r; ++e) {
    if (lu.tex_path_of_file_line[e] != name) continue;
    ren.tex_of_use[code] = ren.tex_of_use[lu.land_use_of_file_line[e]];
    seen = 1;
  }
  if (seen) return 1;

  const int t = ren.num_land_texes;
  if (t >= LANDUSE_TEX_MAX) {
    // The limit stated is the real one: a 50th texture does not fit.
    const std::string limit = "Maximum allowable is " + std::to_string(LANDUSE_TEX_MAX) + "!";
    __MACIBM_alert(0, "Too many land-use textures!", limit, path, "", ALERT_FATAL, "Hl_MNW", __LINE__);
    return 0;
  }
  ren.tex_of_use[code] = t;
  stl.tex_path[t] = "terrain:" + name + "0_000";
  ren.tex_is_water[t] = static_cast<char>(is_water_code(code));
  if (t > 0 && ren.tex_is_water[t] && !ren.tex_is_water[t - 1]) {
    landuse_alert("I found a water land-use type declared AFTER a NON water land-use type in the land-use file!",
                  "This cannot be!", "You must have your water land-use types declared FIRST!", path, __LINE__);
    return 0;
  }
  ren.num_land_texes = t + 1;
  return 1;
}

}  // namespace

void LANDUSE_read_table()
{
  const std::string path = bmp_path + "terrain:land_use.txt";
  if (!inf_open(path, FT_TEXT, LANDUSE_VERSION, 1)) {
    landuse_alert("Could not open the land_use file!", "You should re-install Zephon!", "Exact path is:", path,
                  __LINE__);
    return;
  }
  char line[STR_DIM + 1];
  for (int i = 0; i < COMMENT_LINES; ++i) str_scan(line, STR_DIM + 1, 0);

  for (int r = 0; r < LANDUSE_RECORDS; ++r) {
    char word[STR_DIM];
    wrd_scan(word, STR_DIM, 0);  // the class name is for people only
    const int code = int_scan(path);
    if (code < 0 || code > LANDUSE_CODE_MAX) {
      landuse_alert("Invalid land-use!", "A 'land_use.txt' file is corrupted!",
                    "Re-install it or revert to backup of it!", path, __LINE__);
      break;
    }
    char name[STR_DIM + 1];
    str_scan(name, STR_DIM + 1, 0);
    lu.tex_path_of_file_line[r] = name;
    lu.land_use_of_file_line[r] = code;
    if (!take_texture(r, code, path)) break;
  }
  inf[inf_use].close();
}

void LANDUSE_check_textures()
{
  const unsigned char* begin = nullptr;
  XMappedFile map(nullptr, &begin);
  for (int t = 0; t < ren.num_land_texes; ++t) {
    std::string tex, border[4];
    border_get_tex_paths(t, &tex, &border[0], &border[1], &border[2], &border[3], 0.0f, 0.0f);
    if (ren.tex_is_water[t]) continue;
    for (const std::string& b : border) {
      const std::string full = native_path(bmp_path + b);
      if (map.retry(full.c_str())) continue;
      __MACIBM_alert(0, "Pre-flight texture-check: Could not open land-use texture!", full, "", "", ALERT_FATAL,
                     "Hl_MNW", __LINE__);
      return;
    }
  }
}
