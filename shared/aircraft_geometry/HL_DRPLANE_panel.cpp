// Paths of the panel backgrounds of the user's aircraft.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"

namespace {

// Views whose picture in cockpit_array is all zero since a load left it so;
// only geo_panel_views writes those pictures.
bool g_view_blank[COCKPIT_IMAGES] = {};

// Whether the loader would find a picture for the path: its PNG or its BMP.
bool has_picture(const std::string& hard_path)
{
  const std::string full = BMP_full_path(hard_path);
  if (full.size() <= 4) return false;
  std::error_code ec;
  for (const char* ext : {".png", ".bmp"}) {
    std::string name = full;
    name.replace(name.size() - 4, 4, ext);
    const std::string native = native_path(name);
    if (!native.empty() && std::filesystem::exists(native, ec)) return true;
  }
  return false;
}

}  // namespace

void panel_path(int t, int view_sel, std::string* path)
{
  static const char* const view_suffix[9] = {"_panel.bmp",    "_panel_RF.bmp", "_panel_R.bmp",
                                             "_panel_RB.bmp", "_panel_B.bmp",  "_panel_LB.bmp",
                                             "_panel_L.bmp",  "_panel_LF.bmp", "_panel_LIT.bmp"};
  static const char* const cockpit_panel[8] = {
      "cockpit:-panels-:Panel_General.png", "cockpit:-panels-:Panel_Airliner.png",
      "cockpit:-panels-:Panel_Fighter.png", "cockpit:-panels-:Panel_Glider.png",
      "cockpit:-panels-:Panel_Helo.png",    "cockpit:-panels-:Panel_Autogyro.png",
      "cockpit:-panels-:Panel_General_IFR.png", "cockpit:-panels-:Panel_Autogyro_Twin.png"};
  const std::string acf(veh[0].path, strnlen(veh[0].path, sizeof(veh[0].path)));
  if (t == 0) {
    *path = acf.size() > 4 ? acf.substr(0, acf.size() - 4) : acf;
    if (view_sel >= 0 && view_sel <= 8) *path += view_suffix[view_sel];
  } else if (t == 1) {
    // The aircraft's folder, whatever separator its path uses; the first
    // character is never taken for one.
    size_t keep = acf.empty() ? 0 : 1;
    for (size_t i = acf.size(); i-- > 1;) {
      if (acf[i] == '\\' || acf[i] == ':' || acf[i] == '/') {
        keep = i + 1;
        break;
      }
    }
    *path = acf.substr(0, keep) + "cockpit:-PANELS-:panel.png";
  } else if (t == 2) {
    const int type = veh[0].cockpit_type;
    if (type >= 0 && type <= 7) *path = cockpit_panel[type];
  }
}

void geo_panel_views()
{
  // One 1024 x 1024 picture of four bytes a pixel per view.
  constexpr size_t PANEL_BYTES = 1024u * 1024u * 4u;
  for (int v = 0; v < COCKPIT_IMAGES; v++) {
    // The forward view falls back on the folder's panel, then on the cockpit
    // type's; neither counts as the aircraft's own.
    std::vector<std::string> tries(1);
    panel_path(0, v, &tries[0]);
    if (v == 0) {
      tries.resize(3);
      panel_path(1, 0, &tries[1]);
      tries[2] = tries[1];
      panel_path(2, 0, &tries[2]);
    }
    ren.view_bmp_avail[v] = 0;
    bool drawn_into_canvas = false, loaded = false;
    for (size_t k = 0; k < tries.size() && !loaded; k++) {
      if (!has_picture(tries[k])) continue;  // the loader would find nothing and change nothing
      if (!drawn_into_canvas) std::memset(scratch_array, 0, PANEL_BYTES);
      drawn_into_canvas = true;
      loaded = OGL_texbmp(BMP_LOAD_CANVAS, 0, BMP_FILTER_MAGENTA, tries[k]) != 0;
      if (k == 0) ren.view_bmp_avail[v] = loaded;
    }
    if (drawn_into_canvas) {
      std::memcpy(cockpit_array[v], scratch_array, PANEL_BYTES);
      g_view_blank[v] = false;
    } else if (!g_view_blank[v]) {
      // Most aircraft have no picture for most views: such a view is blank,
      // and one still blank from the last load is not cleared again.
      std::memset(cockpit_array[v], 0, PANEL_BYTES);
      g_view_blank[v] = true;
    }
  }
}
