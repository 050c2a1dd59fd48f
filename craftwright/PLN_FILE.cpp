#include "PLN_FILE.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_DRPLANE.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_nuke.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "IO_WPN.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"

namespace {

constexpr int BATCH_FRAMES = 100;  // frames that let the gear's deflections settle
constexpr int GEAR_FIRST = 67, GEAR_LAST = 72;
constexpr int INS_ART_SLOT = 7942;  // texture slot of instrument type 0's artwork

int real_dialog(int open_save, int file_type, std::string* file, std::string* path)
{
  return dialog_opensave(open_save, file_type, file, path);
}

std::string field(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

void set_field(char* dst, size_t n, const std::string& s)
{
  std::memset(dst, 0, n);
  std::memcpy(dst, s.data(), std::min(s.size(), n - 1));
}

// The artwork of the open aircraft: the standard picture of each instrument
// on its panel, then the aircraft's own pictures over any of the 613 types.
void load_instrument_art()
{
  const veh_struct& v = veh[0];
  for (int t : v.ins_type)
    if (t >= 0 && t < INS_TYPES) geo_load_panel_image(-100, INS_ART_SLOT + t, -109, ins_path[t]);
  const std::string path = field(v.path, sizeof v.path);
  const size_t cut = path.find_last_of(":/\\");
  const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  std::error_code ec;
  for (int t = 0; t < INS_TYPES; ++t) {
    const std::string own = folder + ins_path[t];
    const std::string native = native_path(own);
    if (native.empty() || !std::filesystem::is_regular_file(native, ec)) continue;
    geo_load_panel_image(-100, INS_ART_SLOT + t, -109, own);
  }
}

// The pictures found by an aircraft file's name rather than its folder: its
// paint sheets and lit paint, its panel and instrument test sheets, its
// propeller, and its panel of each view; a picture may be a PNG or a BMP.
std::vector<std::string> named_picture_stems(const std::string& acf_path)
{
  const geo_paint_paths q = geo_paths_for(acf_path);
  std::vector<std::string> names = {q.paint1_path,
                                    q.paint1_pathLIT,
                                    q.paint2_path,
                                    q.paint2_pathLIT,
                                    q.panel_test_nearest_path,
                                    q.panel_test_nearest_path_LIT,
                                    q.panel_test_linear_path,
                                    q.panel_test_linear_path_LIT,
                                    q.panel_blend_linear_path,
                                    q.panel_compass_rose_path,
                                    q.panel_HSI_rose_path,
                                    q.prop_path};
  const std::string base = acf_path.size() > 4 ? acf_path.substr(0, acf_path.size() - 4) : acf_path;
  for (const char* view : {"_panel", "_panel_RF", "_panel_R", "_panel_RB", "_panel_B", "_panel_LB", "_panel_L",
                           "_panel_LF", "_panel_LIT"})
    names.push_back(base + view + ".bmp");
  for (std::string& n : names) n.resize(n.size() - 4);
  return names;
}

// An aircraft saved under another name takes along the pictures that are
// found by its name, so it looks in the simulator as it did. The pictures the
// new name had belong to the aircraft file the save replaced: one the saved
// aircraft has is replaced, one it lacks is removed, or the simulator would
// paint the saved aircraft with it. What cannot be copied or removed is named
// in an alert: the aircraft file itself is saved.
void copy_named_pictures(const std::string& from_acf, const std::string& to_acf)
{
  const std::string from_native = native_path(from_acf), to_native = native_path(to_acf);
  if (from_native.empty() || to_native.empty()) return;
  std::error_code ec;
  if (std::filesystem::equivalent(from_native, to_native, ec)) return;
  const std::vector<std::string> from = named_picture_stems(from_acf), to = named_picture_stems(to_acf);
  for (size_t i = 0; i < from.size(); ++i)
    for (const char* ext : {".png", ".bmp"}) {
      const std::string src = native_path(from[i] + ext), dst = native_path(to[i] + ext);
      if (src.empty() || dst.empty()) continue;
      if (std::filesystem::is_regular_file(src, ec)) {
        if (std::filesystem::copy_file(src, dst, std::filesystem::copy_options::overwrite_existing, ec) && !ec)
          continue;
        __MACIBM_alert(0, "I saved the aircraft, but could not copy this picture beside it:", src,
                       "The aircraft may look different until the picture is copied by hand.", dst, ALERT_MESSAGE,
                       "PLN_FILE", __LINE__);
        return;
      }
      if (!std::filesystem::is_regular_file(dst, ec)) continue;
      if (std::filesystem::remove(dst, ec) && !ec) continue;
      __MACIBM_alert(0, "I saved the aircraft, but could not remove this picture of the aircraft it replaced:", dst,
                     "The simulator may paint the aircraft with it until it is removed by hand.", "", ALERT_MESSAGE,
                     "PLN_FILE", __LINE__);
      return;
    }
}

}  // namespace

pln_file_services pln_file_svc = {real_dialog, MACIBM_nuke_alert, MACIBM_event_proc};

void PLN_file_default_services() { pln_file_svc = {real_dialog, MACIBM_nuke_alert, MACIBM_event_proc}; }

int read_acf(int is_manual_sel, int is_batch_up)
{
  veh_struct& v = veh[0];
  if (IO_acf(0, 0, is_batch_up)) {
    setup_base_panel();
    load_instrument_art();
    for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
      const std::string name = field(v.wpn_name[en], sizeof v.wpn_name[en]);
      if (!name.empty()) IO_wpn(0, 0, en, name, "", 0);
    }
    load_plane_geo(1, 0, 0, 0);
    pln_stg.acf_mod = 0;
    return 1;
  }
  if (!is_manual_sel) {
    setup_base_acf();
    return 0;
  }
  __MACIBM_alert(0, "I could not open this airplane!", "Perhaps it is an old version?", field(v.path, sizeof v.path),
                 "", ALERT_MESSAGE, "PLN_FILE", __LINE__);
  return 0;
}

int write_acf(int force_new_name)
{
  veh_struct& v = veh[0];
  const std::string before = field(v.path, sizeof v.path);
  if (force_new_name || v.name[0] == 0) {
    std::string name = field(v.name, sizeof v.name), path = field(v.path, sizeof v.path);
    if (!pln_file_svc.dialog_opensave(DIALOG_SAVE, FT_ACF, &name, &path)) return 0;
    set_field(v.name, sizeof v.name, name);
    set_field(v.path, sizeof v.path, path);
  }
  std::string path = field(v.path, sizeof v.path);
  const std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
  if (ext != ".acf" && ext != ".ACF") {
    path += ".acf";
    set_field(v.path, sizeof v.path, path);
  }
  if (!IO_acf(1, 0, 0)) return 0;
  if (path != before) copy_named_pictures(before, path);
  return 1;
}

int check_acf_save()
{
  if (pln_stg.acf_mod == 0) return 1;
  switch (pln_file_svc.nuke_alert(field(veh[0].name, sizeof veh[0].name), 1)) {
  case NUKE_SAVE: return write_acf(0);
  case NUKE_DISCARD: return 1;
  default: return 0;
  }
}

int check_wpn_save()
{
  if (pln_stg.wpn_mod == 0) return 1;
  const std::string name = field(pln_stg.weapn_name, sizeof pln_stg.weapn_name);
  switch (pln_file_svc.nuke_alert(name, 1)) {
  case NUKE_SAVE: {
    // Saved where it was opened or last saved; one never saved is given a
    // place by the save dialog first.
    std::string wname = name, wpath = field(pln_stg.weapn_path, sizeof pln_stg.weapn_path);
    if (wpath.empty()) {
      if (!pln_file_svc.dialog_opensave(DIALOG_SAVE, FT_WPN, &wname, &wpath)) return 0;
      set_field(pln_stg.weapn_name, sizeof pln_stg.weapn_name, wname);
      set_field(pln_stg.weapn_path, sizeof pln_stg.weapn_path, wpath);
    }
    if (!IO_wpn(1, 0, PLN_WPN_EDIT, wname, wpath, 1)) return 0;
    pln_stg.wpn_mod = 0;
    return 1;
  }
  case NUKE_DISCARD: return 1;
  default: return 0;
  }
}

void batch_update() { handle_level(app_path + "Aircraft:"); }

void handle_level(const std::string& folder)
{
  wrk_path = folder;
  const int count = opensave_getitems(FT_ACF);
  for (int n = 0; n < count; ++n) {
    // A deeper level replaces the shared listing: list this one again.
    wrk_path = folder;
    if (opensave_getitems(FT_ACF) <= n) break;
    const std::string file = g_file[n], path = g_path[n];
    const int kind = g_file_type[n];
    std::error_code ec;
    std::string native = native_path(path);
    while (!native.empty() && (native.back() == '/' || native.back() == '\\')) native.pop_back();
    if (native.empty() || std::filesystem::is_symlink(native, ec)) continue;  // links are not followed
    if (kind == FT_FOLDER) {
      handle_level(folder + file + ":");
      continue;
    }
    veh_struct& v = veh[0];
    const std::string held_name = field(v.name, sizeof v.name), held_path = field(v.path, sizeof v.path);
    set_field(v.path, sizeof v.path, path);
    set_field(v.name, sizeof v.name, file);
    if (!read_acf(1, 1)) {
      // The aircraft still held keeps its own file; the unread one is left alone.
      set_field(v.name, sizeof v.name, held_name);
      set_field(v.path, sizeof v.path, held_path);
      continue;
    }
    for (int g = GEAR_FIRST; g <= GEAR_LAST; ++g) v.gearstatdef[g] = 0.0f;
    for (int f = 0; f < BATCH_FRAMES; ++f) pln_file_svc.frame();
    write_acf(0);
  }
  wrk_path = folder;
}
