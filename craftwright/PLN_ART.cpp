/*
 * Checks, lists and loads the instrument pictures in three independent steps. The folder walk
 * calls itself for subfolders and appends at num_bmps_found, which is not set back here, so a
 * second walk adds to the first. The loader goes by ins_path and does not consult that inventory.
 */
#include "PLN_ART.h"

#include <filesystem>
#include <vector>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"

std::string ins_file_found[PLN_INS_FOUND_MAX];
int num_bmps_found = 0;

void PLN_check_ins_paths(const std::string* paths)
{
  // Two empty paths also count as shared.
  for (int i = 0; i < INS_TYPES; ++i)
    for (int j = 0; j < INS_TYPES; ++j)
      if (i != j && paths[i] == paths[j])
        __MACIBM_alert(0, "Instrument used multiple times!", paths[i], "", "Intolerable!", ALERT_FATAL, "PLN_ART",
                       __LINE__);
}

void handle_ins_level(const std::string& folder)
{
  wrk_path = folder;
  const int n = opensave_getitems(FT_PNL_IMG);
  // The listing is shared and the next level replaces it: keep this one.
  std::vector<std::string> paths(g_path, g_path + n);
  std::vector<int> kinds(g_file_type, g_file_type + n);
  for (int i = 0; i < n; ++i) {
    if (kinds[i] == FT_FOLDER) {
      // A link back up the tree would make the walk endless.
      std::string native = native_path(paths[i]);
      while (native.size() > 1 && native.back() == '/') native.pop_back();
      // With an error code is_symlink does not throw; a failed query returns false and the folder
      // is walked.
      std::error_code ec;
      if (native.empty() || std::filesystem::is_symlink(native, ec)) continue;
      std::string sub = paths[i];
      if (!sub.empty() && sub.back() == '/') sub.back() = ':';
      handle_ins_level(sub);
      continue;
    }
    // Cuts off the leading bmp_path by length alone; the min keeps substr from throwing on a
    // shorter path.
    ins_file_found[num_bmps_found] = paths[i].substr(std::min(paths[i].size(), bmp_path.size()));
    ++num_bmps_found;
    if (num_bmps_found >= PLN_INS_FOUND_MAX) {
      // Stepping back keeps the index inside the array.
      num_bmps_found = PLN_INS_FOUND_MAX - 1;
      __MACIBM_alert(0, "Too many instruments found!", "", "", "", ALERT_FATAL, "PLN_ART", __LINE__);
    }
  }
}

void PLN_load_ins_art()
{
  for (int t = 0; t < INS_TYPES; ++t)
    if (!OGL_texbmp(BMP_LOAD_TEXTURE, PLN_INS_TEX_FIRST + t, BMP_FILTER_MAGENTA, ins_path[t]))
      __MACIBM_alert(0, "I could not find an instrument!", "I need this instrument:", ins_path[t], "", ALERT_FATAL,
                     "PLN_ART", __LINE__);
}
