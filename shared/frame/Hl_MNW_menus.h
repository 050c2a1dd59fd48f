// The self-drawn menu bar: up to 1520 menus of up to 300 items, top-level
// menus titled along the top of the design screen and submenus anchored on an
// item of another menu. Choosing an item hands its command code to the
// plug-ins, then to the program's menu hook. Menus and items live in the
// tables of mnw and stl; coordinates are design units with y upward.
#pragma once
#include <string>

#include "hl_defs.h"

constexpr int MENU_POPUP = MENU_MAX - 1;   // the drop-down control's pop-up list
constexpr int MENU_CODE_STRIDE = 300;      // an item's code or anchor: menu x 300 + item
constexpr int MENU_TEXT_MAX = 40;          // bytes an item text must stay below
constexpr int MENU_ITEMS_A_COLUMN = 60;
constexpr float MENU_BAR_BOTTOM = 750.0f;  // the title strip, above mnw.y_off
constexpr float MENU_BAR_TOP = 768.0f;

// Creates menu m titled stl_string (cut to 40 bytes). i 0 or less: a
// top-level menu whose title follows the previous one in the bar (slot 0
// starts the bar anew); otherwise it opens on item i % 300 of menu i / 300.
// A slot or anchor outside the tables is refused with a fatal alert.
void MACIBM_create_menu(int m, int i, std::string stl_string);
// Sets item i of menu m (text, command code, Korean flag unless is_name) and
// lays the whole menu out again, kept on the screen. A slot or item outside
// the tables, or a text of 40 bytes or more, is refused with a fatal alert.
void MACIBM_append_menu(int m, int i, int code, std::string stl_string, int is_name);
// One click at mnw.mx, mnw.my: a window's close box (or enter_close, the
// Return key) closes the open utility window; a title or anchor opens or
// closes its menu; an item is chosen; anywhere else the open menu closes.
// Clears mnw.mouse_clicked when a menu used the click.
void MACIBM_handleclick(int enter_close);

// Frame steps: moving along the bar with a menu open switches menus (before
// the program's update); the bar and the open menu are drawn after it.
void MACIBM_menu_hover();
void MACIBM_draw_menubar();
void MACIBM_draw_open_menu();

// Every menu without anchor, every rectangle at -9999 and every title, item
// text, code and Korean flag cleared: the menu model before a menu file.
void MACIBM_clear_menus();

// Pieces the drawing uses, computed without a display.
// 1 while the bar is to be drawn.
int MACIBM_menubar_shown();
// The box around menu m's present items; all 0 when it has none.
void MACIBM_menu_bounds(int m, float* x1, float* y1, float* x2, float* y2);
// The item of menu m under the mouse that can be highlighted, -1 for none.
int MACIBM_menu_highlight(int m);
// Check mark of item i of menu m: -1 none, 0 an empty box, 1 ticked.
int MACIBM_menu_check_state(int m, int i);
// The parts item i of menu m is shown in: a text with a '[' after its first
// character is split before the last '[' (the rest is right-aligned, a key
// shortcut). Korean texts are glyph codes, whose bytes may be '[': shown
// whole. 1 when split.
int MACIBM_menu_item_parts(int m, int i, std::string* left, std::string* right);
// 1 for an item that exists and can be chosen (not a separator or "=" entry).
int MACIBM_menu_item_choosable(int m, int i);
