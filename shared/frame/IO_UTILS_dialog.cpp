// The folder scanner and the program's own open and save dialog, drawn in the
// program's window with the frame's widgets and run as a modal loop of frames.
#include "IO_UTILS_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "hl_string.h"

namespace fs = std::filesystem;

namespace {

constexpr int SAVE_NAME_MAX = 30;  // characters the save window's name keeps
constexpr int TEXT_CANCEL = 606;
// How far apart, in design units, the two presses of a double click may be.
constexpr float DOUBLE_CLICK_REACH = 4.0f;
constexpr int COL_NAME = 38, COL_PANEL_TEXT = 40;

struct ext_kind {
  const char* ext;
  int kind;
};
constexpr ext_kind ext_table[] = {
    {".AFL", FT_AFL}, {".WPN", FT_WPN}, {".ACF", FT_ACF}, {".OBJ", FT_OBJ}, {".SIT", FT_SIT}, {".SMO", FT_SMO},
    {".LOG", FT_LOG}, {".FMS", FT_FMS}, {".GAM", FT_GAM}, {".TRA", FT_TRA}, {".CAR", FT_CAR}, {".SPA", FT_SPA},
    {".REG", FT_REG}, {".WAV", FT_WAV}, {".BMP", FT_BMP}, {".PNG", FT_BMP}, {".ENV", FT_ENV}, {".FDR", FT_FDR},
};

int is_separator(char c) { return c == '\\' || c == ':' || c == '/'; }

// A path in one form for comparing: lower case, every separator a '/'. The
// panel folder is held with ':' after the program folder while listed paths
// carry the host's separators.
std::string comparable_path(std::string s)
{
  for (char& c : s) c = is_separator(c) ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The three characters that begin the last six of a path, lower-cased: the
// "-1." of "panel-1.png", the "c2." of "tileC2.bmp".
int tail_marks(const std::string& path, const char* const marks[4])
{
  if (path.size() < 6) return 0;
  std::string t = path.substr(path.size() - 6, 3);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < 4; ++i)
    if (t == marks[i]) return 1;
  return 0;
}

// Sorted by name in byte order, names, paths and kinds moving together.
void sort_listing(int n)
{
  static int order[FILE_LIST_MAX];
  static std::string file_tmp[FILE_LIST_MAX], path_tmp[FILE_LIST_MAX];
  static int type_tmp[FILE_LIST_MAX];
  std::iota(order, order + n, 0);
  std::sort(order, order + n, [](int a, int b) { return g_file[a] < g_file[b]; });
  for (int i = 0; i < n; ++i) {
    file_tmp[i] = std::move(g_file[order[i]]);
    path_tmp[i] = std::move(g_path[order[i]]);
    type_tmp[i] = g_file_type[order[i]];
  }
  for (int i = 0; i < n; ++i) {
    g_file[i] = std::move(file_tmp[i]);
    g_path[i] = std::move(path_tmp[i]);
    g_file_type[i] = type_tmp[i];
  }
}

// The drop-down list cuts its items at '-' and refuses '|'.
std::string menu_name(std::string s)
{
  std::replace(s.begin(), s.end(), '-', ' ');
  std::replace(s.begin(), s.end(), '|', ' ');
  return s;
}

void add_menu_item(opensave_menu_struct* m, const std::string& name, const std::string& path)
{
  // More items than the drop-down takes would end the program there.
  if (m->items >= FOLDER_MENU_MAX) return;
  m->name[m->items] = menu_name(name);
  m->path[m->items] = path;
  if (m->items > 0) m->text += '-';
  m->text += m->name[m->items];
  ++m->items;
}

// Skips the rest of the line, stopping quietly at the end of the file: a
// last line without its line end is no damage.
void skip_line(std::istream& in)
{
  char c;
  while (in.get(c) && c != '\n' && c != '\r') {
  }
}

// What the dialog keeps from one call to the next.
struct dialog_kept_struct {
  int level = 0;             // the folder menu's shown entry
  std::string comment;       // of the last flight-data file looked at
  std::string fdr_path;      // that file's path
  std::string listed_path;   // the folder the listing holds
};
dialog_kept_struct kept;

opensave_menu_struct folder_menu;

// Lists wrk_path, and builds the folder menu from it, when it is not the
// folder listed last. A folder is read once per visit rather than once a
// frame: a large folder would otherwise cost the frame rate, and the frame
// would allocate for every name.
int relist(int file_type, int count)
{
  if (wrk_path == kept.listed_path) return count;
  kept.listed_path = wrk_path;
  count = opensave_getitems(file_type);
  opensave_folder_menu(file_type, count, &folder_menu);
  return count;
}

void draw_fdr_comment(int count, int file_hil)
{
  if (count > 0 && g_path[file_hil] != kept.fdr_path) {
    kept.fdr_path = g_path[file_hil];
    kept.comment = opensave_fdr_comment(kept.fdr_path);
  }
  if (!kept.comment.empty()) OGL_string(COL_PANEL_TEXT, 30.0f, 405.0f, kept.comment, 280.0f, CHARSET_PROPORTIONAL);
}

}  // namespace

// ---------------------------------------------------------------- listing

int opensave_ext_kind(const std::string& name)
{
  if (name.size() < 4) return -1;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const ext_kind& e : ext_table)
    if (ext == e.ext) return e.kind;
  return -1;
}

int opensave_takeit(int n_ret, int file_type)
{
  const std::string& name = g_file[n_ret];
  const std::string& path = g_path[n_ret];
  const int ext = opensave_ext_kind(name);
  if (ext >= 0) g_file_type[n_ret] = ext;

  if (file_type == FT_PNL_IMG) {
    // Nothing from inside the panel folder, and no layer images.
    static const char* const layers[4] = {"-1.", "-2.", "-3.", "-4."};
    const std::string panel = comparable_path(bmp_path + "cockpit:-PANELS-:");
    const size_t len = panel.size() >= 3 ? panel.size() - 3 : 0;
    if (comparable_path(path).compare(0, len, panel, 0, len) == 0) return 0;
    if (tail_marks(path, layers)) return 0;
  }
  if (file_type == FT_IMG) {
    // No border images of the terrain textures.
    static const char* const borders[4] = {"c1.", "c2.", "c3.", "c4."};
    if (tail_marks(path, borders)) return 0;
  }
  // The entries . and .. and hidden names.
  if (name.empty() || name[0] == '.') return 0;

  const int kind = g_file_type[n_ret];
  if (kind == FT_FOLDER || kind == file_type || file_type == FT_TEXT) return 1;
  return kind == FT_BMP && (file_type == FT_PNL_IMG || file_type == FT_IMG);
}

int opensave_getitems(int file_type)
{
  if (wrk_path.empty() || !is_separator(wrk_path.back())) {
    __MACIBM_alert(0, "Working path does not appear to be a directory!",
                   "This is not consistent with my labelling practices!",
                   "I need to end all paths with the directory indicator!",
                   "See the instrument-check in Craftwright for example.", ALERT_FATAL, "IO_UTILS", __LINE__);
    return 0;
  }
  const std::string folder = native_path(wrk_path);
  if (folder.empty()) return 0;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  int n = 0;
  for (; !ec && it != fs::directory_iterator() && n < FILE_LIST_MAX; it.increment(ec)) {
    std::error_code kind_ec;
    const bool is_folder = it->is_directory(kind_ec);
    g_file[n] = it->path().filename().string();
    g_path[n] = wrk_path + g_file[n];
    if (is_folder) g_path[n] += '/';
    g_file_type[n] = is_folder ? FT_FOLDER : FT_TEXT;
    if (opensave_takeit(n, file_type)) {
      ++n;
    } else {
      g_file[n].clear();
      g_path[n].clear();
      g_file_type[n] = 0;
    }
  }
  sort_listing(n);
  return n;
}

std::string opensave_start_folder(int file_type)
{
  switch (file_type) {
    case FT_ACF: return acf_path;
    case FT_SIT: return sit_path;
    case FT_SMO: return mov_path;
    case FT_LOG: return log_path;
    case FT_FMS: return fms_path;
    case FT_GAM: return gam_path;
    case FT_TRA: return tra_path;
    case FT_CAR: return car_path;
    case FT_SPA: return spa_path;
    case FT_REG: return reg_path;
    case FT_OBJ:
      if (has_cus_scene()) return stl.custom_scene_path + "custom objects:";
      return wrk_path;
    case FT_IMG:
      if (has_cus_scene()) return stl.custom_scene_path + "custom terrain textures:";
      return wrk_path;
    default:
      return wrk_path;
  }
}

// ---------------------------------------------------------------- folder menu and comment

void opensave_folder_menu(int file_type, int count, opensave_menu_struct* menu)
{
  menu->items = 0;
  menu->levels = 0;
  menu->text.clear();
  add_menu_item(menu, "Orvane folder", app_path);
  if (file_type != FT_FDR && wrk_path.size() > app_path.size()) {
    // Each level of the folder below the program's, leading back up to it.
    size_t start = app_path.size();
    for (size_t p = start; p < wrk_path.size(); ++p) {
      if (!is_separator(wrk_path[p])) continue;
      const int before = menu->items;
      add_menu_item(menu, wrk_path.substr(start, p - start), wrk_path.substr(0, p + 1));
      menu->levels += menu->items - before;
      start = p + 1;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (g_file_type[i] != FT_FOLDER) continue;
    if (menu->text.size() + g_file[i].size() >= static_cast<size_t>(STR_DIM)) continue;
    add_menu_item(menu, g_file[i], g_path[i]);
  }
}

int opensave_menu_level(const opensave_menu_struct& menu, int level)
{
  level = std::clamp(level, 0, menu.items - 1);
  for (int j = 0; j < menu.items; ++j)
    if (menu.path[j] == wrk_path) level = j;
  return level;
}

std::string opensave_fdr_comment(const std::string& path)
{
  if (!inf_open(path, FT_FDR, 0, 0)) {
    inf[inf_use].close();
    return "-Not an FDR file-";
  }
  std::istream& in = inf[inf_use];
  std::string comment;
  char word[5];
  while (wrd_scan(word, 4, 1)) {
    char after;
    in.get(after);
    for (char* c = word; *c; ++c) xchr_to_upper(c);
    if (std::strcmp(word, "COMM") == 0) {
      static char line[STR_DIM];
      str_scan(line, STR_DIM, 1);
      comment = line;
      break;
    }
    skip_line(in);
  }
  inf[inf_use].close();
  return comment;
}

// ---------------------------------------------------------------- the dialog

namespace {

constexpr int TEXT_OPEN = 603;
constexpr int TEXT_SAVE = 604;
constexpr float ACTION_X = io_x_rgt - 25.0f, BUTTON_Y = 28.0f;
constexpr float NAME_Y = 52.0f;

// The folder the dialog opens in: the one holding the file it was given (an
// aircraft is saved again beside itself), where that is a folder inside the
// program's; else the kind's own.
std::string opening_folder(int file_type, const std::string& path)
{
  const size_t cut = path.find_last_of("/:\\");
  if (cut != std::string::npos && !app_path.empty()) {
    std::string folder = path.substr(0, cut + 1);
    set_dir_chars(&folder);
    std::error_code ec;
    const std::string native = native_path(folder);
    if (folder.compare(0, app_path.size(), app_path) == 0 && !native.empty() && fs::is_directory(native, ec))
      return folder;
  }
  std::string folder = opensave_start_folder(file_type);
  set_dir_chars(&folder);
  return folder;
}

// The entry a listing opens on: the named file, else its middle entry, or
// its first file where the middle one is a folder (a folder is entered, not
// taken, by a user who expects a file).
int opening_entry(int count, const std::string& file)
{
  const std::string name = file.substr(file.find_last_of("/:\\") + 1);
  for (int i = 0; i < count && !name.empty(); ++i)
    if (g_file[i] == name) return i;
  if (count == 0 || g_file_type[count / 2] != FT_FOLDER) return count / 2;
  for (int i = 0; i < count; ++i)
    if (g_file_type[i] != FT_FOLDER) return i;
  return count / 2;
}

// The dialog's state between its frames.
struct dialog_run {
  int open_save, file_type, old_win;
  int count = 0;
  int file_ctr = 0, file_hil = 0;
  int file_sel = 0;  // the entry the name line shows and Open or Return takes
  float press_x = -1.0e6f, press_y = -1.0e6f;  // where the last press in this dialog was
};

void list_folder(dialog_run* d, const std::string& file)
{
  d->count = relist(d->file_type, d->count);
  d->file_sel = d->file_ctr = d->file_hil = opening_entry(d->count, file);
}

// The selected entry: its name line, and a frame round its row while that
// row is in view.
void draw_selection(const dialog_run& d)
{
  if (d.open_save == DIALOG_SAVE) {
    if (std::strlen(g_cs_input) > SAVE_NAME_MAX) g_cs_input[SAVE_NAME_MAX] = 0;
    // The proposed name stands selected until the user types or clicks in it.
    if (typed_text_selected) OGL_fillrect(COL_NAME, 0.3f, 24.0f, 46.0f, str_dx(g_cs_input) + 3.0f, 11.0f);
    const float cx = 26.0f + str_dx(g_cs_input);
    OGL_line(COL_NAME, mnw.pulse_alpha, cx, 48.0f, cx, 55.0f);
    OGL_string(COL_NAME, 25.0f, 49.0f, g_cs_input, 510.0f, CHARSET_PROPORTIONAL);
  } else if (d.count > 0) {
    OGL_string(COL_NAME, 25.0f, 49.0f, g_file[d.file_sel], 510.0f, CHARSET_PROPORTIONAL);
  }
  const int row = d.file_sel - d.file_ctr;
  if (d.count > 0 && std::abs(row) <= NAME_LIST_ROWS)
    OGL_framerect(COL_NAME, 1.0f, io_x_lft + 18.0f, 180.0f - 10.0f * row - 5.0f, 258.0f, 10.0f);
}

// The folder levels above the list, each a way back up to its folder.
// Returns the level clicked, or -1.
int folder_levels()
{
  int clicked = -1;
  for (int k = 0; k < folder_menu.levels; ++k) {
    const float x = 20.0f + 10.0f * k, y = 415.0f - 10.0f * k;
    const std::string& name = folder_menu.name[1 + k];
    OGL_string(COL_PANEL_TEXT, x, y, name, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    if (mnw.mouse_clicked && BTN_box_holds({x - 2.0f, y - 2.0f, x + str_dx(name) + 2.0f, y + 8.0f}, mnw.mx, mnw.my))
      clicked = k;
  }
  return clicked;
}

// The entry taken: a folder is entered (0), a file ends the dialog (1).
int take_entry(dialog_run* d, std::string* file, std::string* path)
{
  if (g_file_type[d->file_sel] == FT_FOLDER) {
    wrk_path += g_file[d->file_sel] + '/';
    list_folder(d, "");
    return 0;
  }
  if (d->open_save == DIALOG_SAVE) {
    // A file clicked in the save window proposes its name.
    C_to_C(g_file[d->file_sel].c_str(), g_cs_input);
    typed_text_selected = 1;
    return 0;
  }
  *file = g_file[d->file_sel];
  *path = g_path[d->file_sel];
  MACIBM_startwind(d->old_win, "from opensave win_open return_hit");
  return 1;
}

// One frame of the dialog: 1 a file taken, 0 cancelled, -1 going on.
int dialog_frame(dialog_run* d, std::string* file, std::string* path)
{
  OGL_plot_background();
  BTN_fillwin(1, 19);
  d->count = relist(d->file_type, d->count);
  // The second press of a double click belongs to the first one's action:
  // a folder the first press entered is not left again for whatever entry
  // of the new listing now lies under the mouse.
  const bool second_press = mnw.mouse_clicked && mnw.mouse_double_clicked &&
                            std::fabs(mnw.mx - d->press_x) <= DOUBLE_CLICK_REACH &&
                            std::fabs(mnw.my - d->press_y) <= DOUBLE_CLICK_REACH;
  if (mnw.mouse_clicked) d->press_x = mnw.mx, d->press_y = mnw.my;
  const bool clicked_entry = BTN_big_name_list(d->open_save, io_x_lft, 180.0f, &d->file_ctr, &d->file_hil, 0,
                                               d->count - 1, g_cs_input) &&
                             !second_press;
  if (clicked_entry) d->file_sel = d->file_hil;
  BTN_frame2(15, io_x_lft, 300.0f, io_dx, 120.0f, "");
  BTN_frame1(9, io_cx, NAME_Y, io_dx, 0);
  if (mnw.mouse_clicked && BTN_box_holds({io_x_lft, NAME_Y - 10.0f, io_x_rgt, NAME_Y + 10.0f}, mnw.mx, mnw.my))
    typed_text_selected = 0;  // a click in the name puts the cursor at its end
  draw_selection(*d);

  if (d->file_type == FT_FDR) draw_fdr_comment(d->count, d->file_hil);
  const int level = folder_levels();
  kept.level = opensave_menu_level(folder_menu, kept.level);
  const std::string& label = d->open_save == DIALOG_SAVE ? stl.text[TEXT_SAVE] : stl.text[TEXT_OPEN];
  const bool action = BTN_action(ACTION_X, BUTTON_Y, 0, 0, label);

  if (level >= 0) {
    wrk_path = folder_menu.path[1 + level];
    list_folder(d, "");
  } else if (BTN_textlist(mnw.win_dx * 0.5f, 438.0f, &kept.level, folder_menu.text, "")) {
    wrk_path = folder_menu.path[std::clamp(kept.level, 0, folder_menu.items - 1)];
    list_folder(d, "");
  } else if (d->open_save == DIALOG_SAVE && (return_hit || action)) {
    return_hit = 0;  // the Return that took the name is the dialog's: what opens next does not see it
    // Without a name there is nothing to save as.
    if (g_cs_input[0] != 0) {
      *file = g_cs_input;
      *path = wrk_path + g_cs_input;
      MACIBM_startwind(d->old_win, "from opensave win_save return_hit");
      return 1;
    }
  } else if ((clicked_entry || return_hit || action) && d->count > 0) {
    return_hit = 0;
    if (take_entry(d, file, path)) return 1;
  }
  if (BTN_action(45.0f, BUTTON_Y, 0, 0, stl.text[TEXT_CANCEL])) {
    MACIBM_startwind(d->old_win, "from opensave Cancel");
    return 0;
  }
  return -1;
}

// The proposed name's selection lasts as long as the dialog.
struct selection_guard {
  ~selection_guard() { typed_text_selected = 0; }
};

}  // namespace

int dialog_opensave(int open_save, int file_type, std::string* file, std::string* path)
{
  dialog_run d{open_save, file_type, mnw.top_win};
  wrk_path = opening_folder(file_type, *path);
  kept.listed_path.clear();
  list_folder(&d, *file);
  MACIBM_startwind(open_save, "from opensave");
  C_to_C(file->c_str(), g_cs_input);
  const selection_guard guard;
  typed_text_selected = open_save == DIALOG_SAVE;

  // A program that is ending (its window gone) takes no file.
  while (mnw.top_win == open_save && !g_done) {
    const int r = dialog_frame(&d, file, path);
    if (r >= 0) {
      // The press that ended the dialog is its own: the window under it,
      // drawn on in this same frame, does not take it as well.
      mnw.mouse_clicked = 0;
      return r;
    }
    MACIBM_event_proc();
  }
  return 0;
}

int dialog_opensave(int open_save, int file_type, char* cfile, char* cpath)
{
  std::string file = cfile, path = cpath;
  const int r = dialog_opensave(open_save, file_type, &file, &path);
  C_to_C(file.c_str(), cfile);
  C_to_C(path.c_str(), cpath);
  return r;
}
