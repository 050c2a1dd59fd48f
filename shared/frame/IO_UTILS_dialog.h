// The program's own open and save dialog, and the folder scanner it lists
// with. Main thread only: the listing lives in the shared arrays g_file,
// g_path and g_file_type, which every caller must use before the next listing.
#pragma once
#include <string>

constexpr int DIALOG_OPEN = 998;  // the dialogs' window ids
constexpr int DIALOG_SAVE = 999;
constexpr int FOLDER_MENU_MAX = 100;  // entries of the dialog's folder menu

// Lists the folder wrk_path (which must end in a separator) into g_file,
// g_path and g_file_type, keeping what suits file_type (0 any file, 1 folders
// only, 18 and 19 images with their own rules, other codes that kind;
// folders always), at most FILE_LIST_MAX entries, sorted by name bytewise.
// Returns the count; a folder that cannot be listed gives 0.
int opensave_getitems(int file_type);
// Filters entry n_ret of the listing for file_type and sets its kind from
// the name's extension. 1 to keep it.
int opensave_takeit(int n_ret, int file_type);
// The kind code of a name's last four characters ('.ACF' 4, ...), else -1.
int opensave_ext_kind(const std::string& name);
// The folder the dialog starts in for a kind: its own folder, or wrk_path.
std::string opensave_start_folder(int file_type);

// The modal dialog: open_save 998 opens, 999 saves. It opens in the folder
// holding *path when that is a folder inside the program's (else the kind's
// own folder), on the entry named *file (else the first file listed). The
// save window starts its typed name from *file, selected: typing replaces
// it. A click on a folder, or on a folder level above the list, goes there;
// in the open window a click on a file takes it, and Open or Return takes
// the selected entry; in the save window a click on a file proposes its
// name, and Save or Return takes the typed name (never an empty one). Runs
// frames until a file is taken (result 1, *file the name, *path the full
// path), or the user cancels, another window takes its place or the program
// is ending (result 0, both unchanged).
int dialog_opensave(int open_save, int file_type, std::string* file, std::string* path);
int dialog_opensave(int open_save, int file_type, char* cfile, char* cpath);

// The dialog's folder menu: "Orvane folder" first, then the levels of
// wrk_path below the program folder (unless kind 20), then the listed
// folders; each item paired with the folder it leads to. Names show '-' and
// '|' as blanks, since the drop-down list reserves both.
struct opensave_menu_struct {
  int items;   // 1..FOLDER_MENU_MAX
  int levels;  // items 1..levels are the levels of wrk_path
  std::string name[FOLDER_MENU_MAX];
  std::string path[FOLDER_MENU_MAX];
  std::string text;  // the names joined by '-' for the drop-down list
};
void opensave_folder_menu(int file_type, int count, opensave_menu_struct* menu);
// The last menu entry whose folder is wrk_path, else `level` kept in range.
int opensave_menu_level(const opensave_menu_struct& menu, int level);

// The comment of a flight-data file: the rest of its first line starting
// "COMM" (any case) up to a comma; "-Not an FDR file-" when it cannot be
// opened as one; empty without such a line.
std::string opensave_fdr_comment(const std::string& path);
