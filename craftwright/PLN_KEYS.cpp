// Keys of the editor: the panel editor takes every key while it is open;
// otherwise function keys, arrows and a few characters run menu commands,
// and with a window open Z and Y undo and redo.
#include "PLN_KEYS.h"

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_PANEL.h"

std::vector<std::string> pln_pending_calls;

namespace {

struct key_command {
  int use_code;
  int key;
  int command;
};

constexpr int KEY_UP = 0x7E00, KEY_LEFT = 0x7B00, KEY_DOWN = 0x7D00, KEY_RIGHT = 0x7C00;

// The keys that run one command wherever they are pressed.
constexpr key_command KEY_TABLE[] = {
    {KEY_KIND_FKEY, 50, 1500}, {KEY_KIND_FKEY, 51, 1501}, {KEY_KIND_FKEY, 52, 1502}, {KEY_KIND_FKEY, 53, 1503},
    {KEY_KIND_FKEY, 54, 1504}, {KEY_KIND_FKEY, 55, 1506}, {KEY_KIND_FKEY, 56, 1507}, {KEY_KIND_FKEY, 57, 1508},
    {KEY_KIND_FKEY, 58, 1509}, {KEY_KIND_FKEY, 59, 1510},
    {KEY_KIND_SPECIAL, KEY_UP, 1213}, {KEY_KIND_SPECIAL, KEY_LEFT, 1211}, {KEY_KIND_SPECIAL, KEY_DOWN, 1214},
    {KEY_KIND_SPECIAL, KEY_RIGHT, 1212},
    {KEY_KIND_SPECIAL, KEY_CODE_SHIFT_UP, 1218}, {KEY_KIND_SPECIAL, KEY_CODE_SHIFT_LEFT, 1216},
    {KEY_KIND_SPECIAL, KEY_CODE_SHIFT_DOWN, 1219}, {KEY_KIND_SPECIAL, KEY_CODE_SHIFT_RIGHT, 1217},
    {KEY_KIND_CHAR, '=', 1221}, {KEY_KIND_CHAR, '+', 1224}, {KEY_KIND_CHAR, '-', 1222}, {KEY_KIND_CHAR, '_', 1225},
};

// Characters that run a view or screen command while no file dialog is open;
// either letter case.
constexpr key_command VIEW_KEYS[] = {
    {KEY_KIND_CHAR, ' ', 1513}, {KEY_KIND_CHAR, 'r', 1516}, {KEY_KIND_CHAR, 'd', 1207},
    {KEY_KIND_CHAR, 'a', 1206}, {KEY_KIND_CHAR, 'w', 1208}, {KEY_KIND_CHAR, 's', 1209},
};

int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

void APPLICATION_handlekey(int use_code, int int_key)
{
  // Keys typed with Control held run nothing: Quit is the File menu's item.
  if (mnw.top_win == WIN_PANEL_EDITOR) {
    PANEL_handlekey(use_code, int_key);
    return;
  }
  // A typed character is compared by its low 8 bits.
  const int key = use_code == KEY_KIND_CHAR ? (int_key & 0xFF) : int_key;
  for (const key_command& k : KEY_TABLE)
    if (k.use_code == use_code && k.key == key) APPLICATION_handlemenu(k.command);
  if (use_code != KEY_KIND_CHAR) return;
  if (mnw.top_win != 0) {
    if (lower(key) == 'z') UNDO_Undo();
    if (lower(key) == 'y') UNDO_Redo();
  }
  if (mnw.top_win == WIN_OPEN_DIALOG || mnw.top_win == WIN_SAVE_DIALOG) return;
  for (const key_command& k : VIEW_KEYS)
    if (lower(key) == k.key) APPLICATION_handlemenu(k.command);
}
