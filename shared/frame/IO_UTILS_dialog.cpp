// The folder scanner and the program's own open and save dialog, drawn in the
// program's window with the frame's widgets and run as a modal loop of frames.
#include "IO_UTILS_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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

void draw_name_line(int open_save, int count, int file_hil)
{
  if (open_save == DIALOG_SAVE) {
    if (std::strlen(g_cs_input) > SAVE_NAME_MAX) g_cs_input[SAVE_NAME_MAX] = 0;
    const float cx = 26.0f + str_dx(g_cs_input);
    OGL_line(COL_NAME, mnw.pulse_alpha, cx, 48.0f, cx, 55.0f);
    OGL_string(COL_NAME, 25.0f, 49.0f, g_cs_input, 510.0f, CHARSET_PROPORTIONAL);
  } else if (count > 0) {
    OGL_string(COL_NAME, 25.0f, 49.0f, g_file[file_hil], 510.0f, CHARSET_PROPORTIONAL);
  }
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

int dialog_opensave(int open_save, int file_type, std::string* file, std::string* path)
{
  const int old_win = mnw.top_win;
  wrk_path = opensave_start_folder(file_type);
  set_dir_chars(&wrk_path);
  kept.listed_path.clear();
  int count = relist(file_type, 0);
  int file_ctr = count / 2, file_hil = count / 2;
  struct {
    float x, y;
  } press = {-1.0e6f, -1.0e6f};  // where the last press in this dialog was
  MACIBM_startwind(open_save, "from opensave");
  C_to_C(file->c_str(), g_cs_input);

  // A program that is ending (its window gone) takes no file.
  while (mnw.top_win == open_save && !g_done) {
    OGL_plot_background();
    BTN_fillwin(1, 19);
    count = relist(file_type, count);
    // The second press of a double click belongs to the first one's action:
    // a folder the first press entered is not left again for whatever entry
    // of the new listing now lies under the mouse.
    const bool second_press = mnw.mouse_clicked && mnw.mouse_double_clicked &&
                              std::fabs(mnw.mx - press.x) <= DOUBLE_CLICK_REACH &&
                              std::fabs(mnw.my - press.y) <= DOUBLE_CLICK_REACH;
    if (mnw.mouse_clicked) press = {mnw.mx, mnw.my};
    const int selected_a_file =
        BTN_big_name_list(open_save, io_x_lft, 180.0f, &file_ctr, &file_hil, 0, count - 1, g_cs_input) &&
        !second_press;
    BTN_frame2(15, io_x_lft, 300.0f, io_dx, 120.0f, "");
    BTN_frame1(9, io_cx, 52.0f, io_dx, 0);
    draw_name_line(open_save, count, file_hil);

    if (file_type == FT_FDR) draw_fdr_comment(count, file_hil);
    for (int k = 0; k < folder_menu.levels; ++k) {
      OGL_string(COL_PANEL_TEXT, 20.0f + 10.0f * k, 415.0f - 10.0f * k, folder_menu.name[1 + k], TEXT_NO_WRAP,
                 CHARSET_PROPORTIONAL);
    }
    kept.level = opensave_menu_level(folder_menu, kept.level);

    if (BTN_textlist(mnw.win_dx * 0.5f, 438.0f, &kept.level, folder_menu.text, "")) {
      wrk_path = folder_menu.path[std::clamp(kept.level, 0, folder_menu.items - 1)];
      count = relist(file_type, count);
    } else if (open_save == DIALOG_SAVE && return_hit) {
      *file = g_cs_input;
      *path = wrk_path + g_cs_input;
      MACIBM_startwind(old_win, "from opensave win_save return_hit");
      return_hit = 0;  // the Return that took the name is the dialog's: what opens next does not see it
      return 1;
    } else if ((selected_a_file || return_hit) && count > 0) {
      if (g_file_type[file_hil] == FT_FOLDER) {
        wrk_path += g_file[file_hil] + '/';
        count = relist(file_type, count);
        file_hil = count / 2;
      } else if (open_save == DIALOG_OPEN) {
        *file = g_file[file_hil];
        *path = g_path[file_hil];
        MACIBM_startwind(old_win, "from opensave win_open return_hit");
        return_hit = 0;
        return 1;
      }
    }
    if (BTN_action(45.0f, 28.0f, 0, 0, stl.text[TEXT_CANCEL])) {
      MACIBM_startwind(old_win, "from opensave Cancel");
      return 0;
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
