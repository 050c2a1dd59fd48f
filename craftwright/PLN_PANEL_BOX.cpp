/*
 * Draws and runs the panel editor's tool box once per frame, and holds the browsing and import
 * actions its buttons start. Each frame the browser's own folder is copied into the shared
 * wrk_path, the folder is listed into the shared g_ arrays, and the chosen entry's path is turned
 * into ins_type_glo, which picks the preview texture. The selection indexes that listing, so the
 * listing has to be filled before the list is drawn. Entering or leaving a folder only rewrites
 * ins_wrk_path, and the next frame's listing shows it.
 */
#include "PLN_PANEL_BOX.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "HL_BTN.h"
#include "HL_BTN_chars.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_undo.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "PLN_FILE.h"
#include "PLN_KEYS.h"
#include "PLN_PANEL.h"
#include "PLN_PANEL_DEFAULT.h"
#include "PLN_STG.h"
#include "hl_helpers.h"

std::string ins_ref_path, ins_wrk_path;
int ins_list_sel = 0, ins_list_hil = 0;

namespace {

constexpr int FT_PANEL_ART = 19;  // the listing's kind: images, no panel sheets or layers
constexpr int COLOUR_FIELD_A = 37, COLOUR_FIELD_B = 41;
constexpr int BLEND_ART = 5;

bool same_nocase(const std::string& a, const std::string& b)
{
  // The sizes are compared first because std::equal reads as many characters of b as a has. The
  // casts matter since tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A path made comparable: separators converted, extension removed.
std::string plain_path(std::string p)
{
  set_dir_chars(&p);
  nuke_ext(&p);
  return p;
}

// The swap is its own inverse: a second call restores the shared colour table, so calls must come
// in pairs with no return between them.
void swap_field_colours()
{
  for (int c = 0; c < 3; ++c) std::swap(col_rgb[COLOUR_FIELD_A][c], col_rgb[COLOUR_FIELD_B][c]);
}

// Fields of the one selected instrument, or the two buttons.
void fields_or_buttons(float ix, float iy)
{
  // With none or several selected there is no single slot to edit, so the two buttons take the
  // place of the fields.
  if (glo_ins_sel.size() == 1) {
    const int s = *glo_ins_sel.begin();
    const char* undo = "Nudge or Resize Instrument";
    swap_field_colours();
    if (BTN_flt_range_undo(ix + 59, iy + 284, &veh[0].ins_size[s], 3, 2, 0.25f, 4.0f, stl.text[34], undo))
      UNDO_CompleteCommand();
    if (BTN_flt_undo(ix + 124, iy + 284, &veh[0].ins_x[s], 4, 0, 1, stl.text[35], undo)) UNDO_CompleteCommand();
    if (BTN_flt_undo(ix + 184, iy + 284, &veh[0].ins_y[s], 4, 0, 1, stl.text[36], undo)) UNDO_CompleteCommand();
    swap_field_colours();
    return;
  }
  // Both actions commit an undo command of their own, so nothing is completed here.
  if (BTN_action(ix + 150, iy + 287, 0, 1, stl.text[289])) set_default_instruments();
  if (BTN_action(ix + 200, iy + 287, 0, 1, stl.text[320])) PANEL_import_panel();
}

void icons(float ix, float iy)
{
  if (BTN_icon(ix + 306, iy + 287, 166, 143, 166, 166, 9, 10, 0, pln_stg.show_editor, "{ Minimize editor"))
    pln_stg.show_editor = 1 - pln_stg.show_editor;
  if (BTN_icon(ix + 266, iy + 287, 477, 138, 477, 161, 9, 10, 0, pln_stg.show_panel, stl.text[291]))
    pln_stg.show_panel = 1 - pln_stg.show_panel;
  // The shown folder starts as the root and grows by appended names, so a longer path means there
  // is a parent to go to.
  const bool can_go_up = pln_stg.show_editor == 1 && ins_wrk_path.size() > ins_ref_path.size();
  if (!can_go_up) {
    BTN_icon(ix + 286, iy + 287, 477, 69, 477, 69, 9, 10, 0, 0, stl.text[323]);
    return;
  }
  if (BTN_icon(ix + 286, iy + 287, 477, 92, 477, 115, 9, 10, 0, 0, stl.text[323])) {
    BTN_icon(ix + 286, iy + 287, 477, 92, 477, 115, 9, 10, 0, 1, stl.text[323]);
    OGL_sbuf();
    PANEL_folder_up();
  }
}

}  // namespace

void PANEL_box_start()
{
  if (ins_ref_path.empty()) ins_ref_path = ins_wrk_path = app_path + "resources:bitmaps:cockpit:";
}

std::string PANEL_list_name(const std::string& name)
{
  if (name.size() < 4) return name;
  const std::string ext = name.substr(name.size() - 4);
  if (same_nocase(ext, ".bmp") || same_nocase(ext, ".png")) return name.substr(0, name.size() - 4);
  return name;
}

int PANEL_type_of_file(const std::string& full_path)
{
  // The box asks every frame: the types' paths are made comparable once.
  static const std::vector<std::string> type_paths = [] {
    // Built on the first call, so ins_path must be filled by then; later changes to it are not
    // seen.
    std::vector<std::string> v;
    for (int t = 0; t < PNL_INS_TYPES; ++t) v.push_back(plain_path(ins_path[t]));
    return v;
  }();
  if (full_path.size() < bmp_path.size()) return -1;
  // The leading part is dropped by length alone and not compared, so callers pass paths that lie
  // under bmp_path.
  const std::string rel = plain_path(full_path.substr(bmp_path.size()));
  // When several types share the same artwork, the lowest type code wins.
  for (int t = 0; t < PNL_INS_TYPES; ++t)
    if (same_nocase(type_paths[t], rel)) return t;
  return -1;
}

void PANEL_folder_up()
{
  std::string& p = ins_wrk_path;
  set_dir_chars(&p);
  const int root = static_cast<int>(ins_ref_path.size());
  // Starting at size - 2 skips the trailing separator. With a root of 10 characters and a path of
  // 17, the scan runs from index 15 down to 9, the root's own separator, and cuts back to 10
  // characters. At the root it starts at index 8, finds no separator and stops at once, leaving
  // the path alone.
  for (int i = static_cast<int>(p.size()) - 2; i >= 0; --i) {
    if (is_a_dir_char(p[i])) {
      p.resize(i + 1);
      break;
    }
    if (i <= root - 1) break;
  }
}

void PANEL_browse_to_type()
{
  if (ins_type_glo < 0 || ins_type_glo >= PNL_INS_TYPES) return;
  std::string full = bmp_path + ins_path[ins_type_glo];
  set_dir_chars(&full);
  size_t cut = full.size();
  while (cut > 0 && !is_a_dir_char(full[cut - 1])) --cut;
  // Only the shared folder changes here; ins_wrk_path follows once the file is found, and the tool
  // box sets wrk_path from it again every frame.
  wrk_path = full.substr(0, cut);
  const std::string want = plain_path(full);
  const int n = opensave_getitems(FT_PANEL_ART);
  for (int c = 0; c < n; ++c)
    if (same_nocase(plain_path(g_path[c]), want)) {
      ins_list_sel = ins_list_hil = c;
      ins_wrk_path = wrk_path;
    }
}

int PANEL_import_panel()
{
  veh_struct& other = veh[1];
  // strnlen bounds the read by the array size, so a name that fills its array without a terminator
  // is still handled.
  std::string name(other.name, strnlen(other.name, sizeof other.name));
  std::string path(other.path, strnlen(other.path, sizeof other.path));
  if (!pln_file_svc.dialog_opensave(DIALOG_OPEN, FT_ACF, &name, &path)) return 0;
  // The read keeps slot 1 as it was when it fails; name and path go back too.
  char old_name[sizeof other.name], old_path[sizeof other.path];
  std::memcpy(old_name, other.name, sizeof old_name);
  std::memcpy(old_path, other.path, sizeof old_path);
  std::snprintf(other.name, sizeof other.name, "%s", name.c_str());
  std::snprintf(other.path, sizeof other.path, "%s", path.c_str());
  if (!IO_acf(0, 1, 0)) {
    std::memcpy(other.name, old_name, sizeof old_name);
    std::memcpy(other.path, old_path, sizeof old_path);
    return 0;
  }
  // Opened only after the file has been read, so a cancelled dialog or a failed read leaves no
  // undo step.
  UNDO_Command cmd("Undo Import.");
  veh_struct& v = veh[0];
  v.has_HOOPS_HUD = other.has_HOOPS_HUD;
  v.asi_is_kts = other.asi_is_kts;
  v.cockpit_type = other.cockpit_type;
  v.yawstring_x = other.yawstring_x;
  v.yawstring_y = other.yawstring_y;
  v.HUD_ctr_x = other.HUD_ctr_x;
  v.HUD_ctr_y[0] = other.HUD_ctr_y[0];
  v.HUD_del_x = other.HUD_del_x;
  v.HUD_del_y = other.HUD_del_y;
  // All slots are copied, empty ones included, so no instrument of the old panel remains among the
  // new ones.
  std::copy_n(other.ins_type, PNL_SLOTS, v.ins_type);
  std::copy_n(other.ins_size, PNL_SLOTS, v.ins_size);
  std::copy_n(other.ins_x, PNL_SLOTS, v.ins_x);
  std::copy_n(other.ins_y, PNL_SLOTS, v.ins_y);
#define PANEL_COPY_GAUGES(f) std::copy(std::begin(other.f), std::end(other.f), std::begin(v.f))
  PANEL_COPY_GAUGES(cus_rnd_use);
  PANEL_COPY_GAUGES(cus_rnd_lo_val);
  PANEL_COPY_GAUGES(cus_rnd_hi_val);
  PANEL_COPY_GAUGES(cus_rnd_lo_ang);
  PANEL_COPY_GAUGES(cus_rnd_hi_ang);
  PANEL_COPY_GAUGES(cus_rnd_mirror);
  PANEL_COPY_GAUGES(cus_rnd_label);
  PANEL_COPY_GAUGES(cus_dig_use);
  PANEL_COPY_GAUGES(cus_dig_offset);
  PANEL_COPY_GAUGES(cus_dig_scale);
  PANEL_COPY_GAUGES(cus_dig_dig);
  PANEL_COPY_GAUGES(cus_dig_dec);
  PANEL_COPY_GAUGES(cus_non_lin);
  PANEL_COPY_GAUGES(cus_doub_val);
#undef PANEL_COPY_GAUGES
  MACIBM_startwind(WIN_PANEL_EDITOR, "from APPLICATION_handlemenu");
  cmd.Commit();
  return 1;
}

// The box's listing, kept from the frame that last read the folder: it is
// read again only when the shown folder is another one or its entries
// changed (the folder's modification time moved), and otherwise copied back
// into the shared listing the dialog may have used in between.
namespace {
// An empty folder member means that nothing is kept.
struct box_listing {
  std::string wrk, folder;
  std::filesystem::file_time_type when{};
  std::vector<std::string> file, path;
  std::vector<int> type;
};
}  // namespace

int PANEL_list_folder()
{
  static box_listing kept;
  std::error_code ec;
  if (!kept.folder.empty() && kept.wrk == wrk_path) {
    const auto when = std::filesystem::last_write_time(kept.folder, ec);
    if (!ec && when == kept.when) {
      const int n = static_cast<int>(kept.file.size());
      for (int c = 0; c < n; ++c) {
        g_file[c] = kept.file[c];
        g_path[c] = kept.path[c];
        g_file_type[c] = kept.type[c];
      }
      return n;
    }
  }
  // Cleared before reading, so if the folder's time can't be had no stale listing remains and the
  // next call reads again.
  kept = box_listing{};
  const std::string folder = native_path(wrk_path);
  // The time is taken before the entries are read: a change during the read then shows as a newer
  // time on the next call and forces another read.
  const auto when = folder.empty() ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(folder, ec);
  const int n = opensave_getitems(FT_PANEL_ART);
  // Only the shown names are cut. g_path keeps the full path, which the type lookup needs.
  for (int c = 0; c < n; ++c) g_file[c] = PANEL_list_name(g_file[c]);
  if (folder.empty() || ec) return n;
  kept.wrk = wrk_path;
  kept.folder = folder;
  kept.when = when;
  kept.file.assign(g_file, g_file + n);
  kept.path.assign(g_path, g_path + n);
  kept.type.assign(g_file_type, g_file_type + n);
  return n;
}

int PANEL_tool_box()
{
  PANEL_box_start();
  const float ix = pln_stg.interface_x, iy = pln_stg.interface_y;
  const float w = ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo];

  // The dialog and PANEL_browse_to_type also use wrk_path, so it is set anew each frame before
  // listing.
  wrk_path = ins_wrk_path;
  const int n = PANEL_list_folder();

  // The strip goes down first: drawn over the fields and buttons it would
  // hide them.
  BTN_frame1(11, ix + 175, iy + 284, 332, 0);
  fields_or_buttons(ix, iy);

  int grab = 0;
  // The grab area matches the strip: 332 wide from ix + 9 to ix + 341, and 28 to either side of
  // its centre line at iy + 284.
  if (mnw.mouse_clicked && mnw.mx >= ix + 9 && mnw.mx <= ix + 341 && mnw.my >= iy + 256 && mnw.my <= iy + 312)
    grab = 1;

  icons(ix, iy);
  // Minimized, the box still shows its strip, fields and icons, but the chosen type can't change.
  if (pln_stg.show_editor != 1) return grab;

  BTN_frame2(18, ix - w, iy, w + 332, 266, "");
  if (BTN_big_name_list(LIST_FILES, ix + 20, iy + 133, &ins_list_sel, &ins_list_hil, 0, n - 1, g_cs_input) &&
      ins_list_sel >= 0 && ins_list_sel < n && g_file_type[ins_list_sel] == FT_FOLDER)
    ins_wrk_path += g_file[ins_list_sel] + "\\";
  // An empty folder has no chosen entry: the chosen type stays.
  if (ins_list_sel >= 0 && ins_list_sel < n && g_file_type[ins_list_sel] != FT_FOLDER) {
    // A picture that belongs to no type selects type 0, which keeps ins_type_glo a valid index for
    // the texture tables.
    const int t = PANEL_type_of_file(g_path[ins_list_sel]);
    ins_type_glo = t < 0 ? 0 : t;
  }
  const float pw = ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo], ph = ren.tex_dy_vis[PNL_INS_TEX + ins_type_glo];
  const int tex = PNL_INS_TEX + ins_type_glo;
  // The preview's right edge stays at ix + 10 and it is centred on iy + 133, with the corner cut
  // to whole numbers. For ix 400, iy 100 and artwork of 120 by 75, the corner is 290, 195 (from
  // 195.5).
  const float x1 = static_cast<int>(ix + 10 - pw), y1 = static_cast<int>(iy + 133 - ph / 2);
  // Only the visible part of the texture is mapped: 300 visible of 512 gives 0.586. A total of
  // zero gives 0 instead of a division by zero.
  const float sv = ren.tex_dx_tot[tex] > 0 ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 0;
  const float tv = ren.tex_dy_tot[tex] > 0 ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 0;
  OGL_2dquad(tex, 0, 1, x1, y1, 0, 0, x1, y1 + ph, 0, tv, x1 + pw, y1 + ph, sv, tv, x1 + pw, y1, sv, 0, 1, BLEND_ART);
  return grab;
}
