// Paths of the panel backgrounds of the user's aircraft.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "OGL_STATE.h"
#include "plat_files.h"

namespace {

// Views whose picture in cockpit_array is all zero since a load left it so;
// only geo_panel_views writes those pictures.
bool g_view_blank[COCKPIT_IMAGES] = {};

// The folders the panel stage looks in, each read once per load: a panel
// asks for a thousand or more artwork files, many of which do not exist (a
// layer the instrument does not draw has no file), and each missing file
// would otherwise cost the loader a search of its folder for the name in
// another letter case, for the PNG and again for the BMP.
class folder_listing {
public:
  // Whether the loader would find a picture for the path: its PNG or its BMP.
  bool has_picture(const std::string& hard_path)
  {
    const std::string full = BMP_full_path(hard_path);
    if (full.size() <= 4 || full.size() >= static_cast<size_t>(STR_DIM)) return false;
    std::string name = full;
    set_dir_chars(&name);
    const size_t cut = name.rfind('/');
    const std::unordered_set<std::string>& entries = folder(cut == std::string::npos ? "." : name.substr(0, cut));
    std::string file = lower(cut == std::string::npos ? name : name.substr(cut + 1));
    for (const char* ext : {".png", ".bmp"}) {
      file.replace(file.size() - 4, 4, ext);
      if (entries.count(file)) return true;
    }
    return false;
  }

private:
  static std::string lower(std::string s)
  {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  // The names in a native folder, lower case; found in any letter case as
  // the loader finds it, empty when there is no such folder.
  const std::unordered_set<std::string>& folder(const std::string& native_dir)
  {
    auto [it, fresh] = folders_.try_emplace(native_dir);
    if (!fresh) return it->second;
    std::string found = native_dir.empty() ? "/" : native_dir;
    if (!PLAT_resolve_nocase(found)) return it->second;
    std::error_code ec;
    for (std::filesystem::directory_iterator d(found, ec), end; !ec && d != end; d.increment(ec))
      it->second.insert(lower(d->path().filename().string()));
    return it->second;
  }
  std::unordered_map<std::string, std::unordered_set<std::string>> folders_;
};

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

bool ins_gets_background(int type)
{
  // The electronic display elements are drawn by their displays; their
  // artwork is never blended into the panel picture.
  static const int kNone[][2] = {{166, 184}, {196, 205}, {404, 410}, {445, 445}, {451, 452}, {465, 465},
                                 {484, 484}, {553, 582}, {584, 584}, {586, 588}, {590, 596}, {600, 600}};
  if (type < 0 || type >= INS_TYPES) return false;
  for (const auto& r : kNone)
    if (type >= r[0] && type <= r[1]) return false;
  return true;
}

std::string geo_aircraft_folder()
{
  const std::string acf(veh[0].path, strnlen(veh[0].path, sizeof(veh[0].path)));
  if (acf.empty()) return acf;
  for (size_t i = acf.size(); i-- > 1;)
    if (acf[i] == '\\' || acf[i] == ':' || acf[i] == '/') return acf.substr(0, i + 1);
  return acf.substr(0, 1);
}

std::string geo_layer_name(const std::string& path, int layer)
{
  std::string name = path.size() > 4 ? path.substr(0, path.size() - 4) : path;
  return name + "-" + std::to_string(layer) + ".png";
}

namespace {

// Moves what the aircraft editor placed in its 768-high panel space onto the
// picture just read, and sets how far the view's panel scrolls on this screen.
void place_on_picture(int v)
{
  const float h = ren.tex_dy_vis[0];
  const float offset = std::max(h - 768.0f, 0.0f);
  const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  const float range = std::max(h - mnw.y_res_now / scale, 0.0f);
  mnw.look_up_DN[v] = 0.0f;
  mnw.look_up_CTR[v] = std::clamp(range - veh[0].big_panel_pix_default, 0.0f, range);
  mnw.look_up_UP[v] = range;
  veh[0].HUD_ctr_y[v] += offset;
  if (v != 0) return;
  veh[0].yawstring_y += offset;
  for (int i = 0; i < ACF_INS_SLOTS; i++)
    if (veh[0].ins_type[i] != -1) veh[0].ins_y[i] += offset;
}

// An instrument's picture from the aircraft's folder (own_art) when it has
// one there, else from the common artwork; nothing is asked of the loader
// for a picture neither holds.
int load_from_either(folder_listing& files, int type, int index, int filter, bool own_art, const std::string& own,
                     const std::string& common)
{
  if (own_art && files.has_picture(own) && geo_load_panel_image(type, index, filter, own)) return 1;
  return files.has_picture(common) && geo_load_panel_image(type, index, filter, common);
}

// Each used slot's background, in slot order, from the aircraft's folder or
// else the common artwork.
// before_drawing is called before each picture is asked for.
template <class F>
void blend_backgrounds(folder_listing& files, const std::string& folder, bool own_art, F&& before_drawing)
{
  for (int i = 0; i < ACF_INS_SLOTS; i++) {
    const int type = veh[0].ins_type[i];
    if (type == -1 || !ins_gets_background(type)) continue;
    const std::string own = folder + ins_path[type], common = bmp_path + ins_path[type];
    if (!(own_art && files.has_picture(own)) && !files.has_picture(common)) continue;
    before_drawing();
    load_from_either(files, BMP_LOAD_INSTRUMENT, TEX_INS_FIRST + i, BMP_FILTER_MAGENTA, own_art, own, common);
  }
}

}  // namespace

void geo_panel_views()
{
  // One 1024 x 1024 picture of four bytes a pixel per view.
  constexpr size_t PANEL_BYTES = 1024u * 1024u * 4u;
  const std::string folder = geo_aircraft_folder();
  // Most aircraft carry no artwork of their own: without a "cockpit" folder
  // beside the aircraft, its instruments are looked for in the common art
  // only, which saves a failed look-up for every background and layer.
  std::error_code ec;
  const std::string own = native_path(folder + "cockpit");
  const bool own_art = !own.empty() && std::filesystem::is_directory(own, ec);
  folder_listing files;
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
    // The canvas is cleared before the first picture drawn into it. A view
    // nothing is drawn into is blank; for the forward view that holds its
    // instruments' backgrounds and overlay too.
    bool drawn_into_canvas = false, loaded = false;
    const auto before_drawing = [&drawn_into_canvas] {
      if (!drawn_into_canvas) std::memset(scratch_array, 0, PANEL_BYTES);
      drawn_into_canvas = true;
    };
    std::string asked = tries[0];
    for (size_t k = 0; k < tries.size() && !loaded; k++) {
      asked = tries[k];
      if (!files.has_picture(tries[k])) continue;  // the loader would find nothing and change nothing
      before_drawing();
      loaded = OGL_texbmp(BMP_LOAD_CANVAS, 0, BMP_FILTER_MAGENTA, tries[k]) != 0;
      if (k == 0) ren.view_bmp_avail[v] = loaded;
    }
    place_on_picture(v);
    if (v == 0) {
      if (!ren.view_bmp_avail[0]) blend_backgrounds(files, folder, own_art, before_drawing);
      // The overlay beside the picture last asked for: "-1.png" in place of
      // its extension.
      std::string overlay = asked;
      if (overlay.size() > 4) overlay = overlay.substr(0, overlay.size() - 4) + "-1.png";
      if (files.has_picture(overlay)) {
        before_drawing();
        geo_load_panel_image(BMP_LOAD_OVERLAY, TEX_INS_FIRST, BMP_FILTER_MAGENTA, overlay);
      }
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
  // The four artwork layers of every used slot, each from the aircraft's
  // folder or else the common artwork; a layer the instrument does not draw
  // has no file. Without a window they are only decoded.
  const int type_load = geo_can_upload() ? BMP_LOAD_TEXTURE : BMP_LOAD_KEEP;
  std::vector<int> layers;
  // The layers' pictures are kept as they are uploaded, for the sheets.
  if (type_load == BMP_LOAD_TEXTURE) OGL_sheet_gather();
  for (int i = 0; i < ACF_INS_SLOTS; i++) {
    const int type = veh[0].ins_type[i];
    if (type < 0 || type >= INS_TYPES) continue;
    for (int layer = 1; layer <= 4; layer++) {
      const int slot = TEX_INS_FIRST + ACF_INS_SLOTS * (layer - 1) + i;
      if (load_from_either(files, type_load, slot, BMP_FILTER_GREY, own_art,
                           geo_layer_name(folder + ins_path[type], layer),
                           geo_layer_name(bmp_path + ins_path[type], layer))) {
        layers.push_back(slot);
        continue;
      }
      // No picture: the slot must not go on drawing the picture the last
      // aircraft's instrument left there. It draws nothing now.
      ren.tex_dx_vis[slot] = ren.tex_dy_vis[slot] = ren.tex_dx_tot[slot] = ren.tex_dy_tot[slot] = 0.0f;
      if (type_load == BMP_LOAD_TEXTURE) OGL_tex_delete(slot);
    }
  }
  // The layers go onto a few shared texture sheets, so that the panel pass
  // changes texture a few times a frame rather than at nearly every draw.
  if (type_load == BMP_LOAD_TEXTURE) OGL_sheet_make(layers.data(), static_cast<int>(layers.size()));
}
