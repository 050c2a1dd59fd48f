// The menu model and its layout, the click handler and the check marks. The
// drawing of the bar and the open menu is in Hl_MNW_menus_draw.cpp.
#include "Hl_MNW_menus.h"

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#if defined(ZN_PROG_ZEPHON)
#include "SIM_MAIN_records.h"
#endif

namespace {

constexpr float FIRST_TITLE_X = 10.0f;
constexpr float TITLE_PAD_DX = 20.0f;
constexpr float KOREAN_TITLE_GAP = 1.0f;  // a Korean title's width: each glyph's advance and this
constexpr float ITEM_DY = 12.0f, ITEM_DY_KOREAN = 14.0f;
constexpr float CHAR_DX = 7.0f, CHAR_DX_KOREAN = 14.0f;  // per byte, for the menu's width
constexpr float MENU_PAD_DX = 25.0f;
constexpr float SEPARATOR_DY = 2.0f;
constexpr float SCREEN_DX = 1024.0f;
constexpr float SCREEN_MARGIN = 5.0f;
constexpr float NO_RECT = -9999.0f;
constexpr float CLOSE_BOX_DX = 25.0f, CLOSE_BOX_DY = 20.0f;
constexpr int NO_MENU = -1;

// Where the next top-level title starts; kept for the whole program.
float title_x = FIRST_TITLE_X;

// Menus below this index may hold entries written since the last clear; the
// rest are clear. A language switch clears the menus: 456,000 items, most
// never used. The pop-up list is written by the widgets and always cleared.
// Only this file's functions write menus below the pop-up list.
int menus_written = MENU_MAX;

void mark_written(int m)
{
  if (m + 1 > menus_written) menus_written = m + 1;
}

int menu_ok(int m) { return m >= 0 && m < MENU_MAX; }

int holds(float x1, float y1, float x2, float y2, float x, float y) { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }

int item_present(int m, int j) { return !stl.item_name[m][j].empty(); }

// How far an item reaches below the one above it.
float item_step(const std::string& text, float item_dy)
{
  if (text[0] == '-') return SEPARATOR_DY;
  if (text[0] == '=') return 0.0f;
  return item_dy;
}

void refuse(const char* message, const std::string& text, int line)
{
  __MACIBM_alert(0, message, "", "", text, ALERT_FATAL, "Hl_MNW", line);
}

float title_width(const std::string& title)
{
  if (mnw.lang != LANG_KOREAN) return str_dx(title) + TITLE_PAD_DX;
  // Two bytes a glyph: 16 for a syllable, a Latin letter its own width and 1.
  float dx = TITLE_PAD_DX;
  for (size_t p = 0; p + 1 < title.size(); p += 2) {
    const int code = (static_cast<unsigned char>(title[p]) - 1) * 127 + (static_cast<unsigned char>(title[p + 1]) - 1);
    dx += korean_chr_dx(code) + KOREAN_TITLE_GAP;
  }
  return dx;
}

// Every present item one below the other from the title or anchor down, a
// new column every 60 items, then the whole menu moved onto the screen.
void layout_menu(int m, float item_dy, float char_dx)
{
  float dx = 0.0f;
  for (int j = 0; j < ITEM_MAX; ++j) {
    if (!item_present(m, j)) continue;
    const float w = static_cast<float>(stl.item_name[m][j].size()) * char_dx + MENU_PAD_DX;
    if (w > dx) dx = w;
  }
  int prev = -1, first = -1;
  for (int j = 0; j < ITEM_MAX; ++j) {
    if (!item_present(m, j)) continue;
    float& x1 = mnw.itemx1[m][j];
    float& y1 = mnw.itemy1[m][j];
    float& x2 = mnw.itemx2[m][j];
    float& y2 = mnw.itemy2[m][j];
    if (prev < 0) {
      // The first item hangs right under the title, or takes the anchor's place.
      const int top_level = mnw.menu_prnt[m] < 0;
      y1 = top_level ? mnw.menuy1[m] - item_dy : mnw.menuy1[m];
      y2 = top_level ? mnw.menuy1[m] : mnw.menuy2[m];
      x1 = mnw.menux1[m];
      x2 = x1 + dx;
      first = j;
    } else {
      y2 = mnw.itemy1[m][prev];
      y1 = y2 - item_step(stl.item_name[m][j], item_dy);
      x1 = mnw.itemx1[m][prev];
      x2 = mnw.itemx2[m][prev];
    }
    if (j > 0 && j % MENU_ITEMS_A_COLUMN == 0) {
      x1 += dx;
      x2 += dx;
      y1 = mnw.itemy1[m][first];
      y2 = mnw.itemy2[m][first];
    }
    prev = j;
  }

  float X = 0.0f, Y = 0.0f;
  for (int j = 0; j < ITEM_MAX; ++j) {
    if (!item_present(m, j)) continue;
    if (mnw.itemx2[m][j] + SCREEN_MARGIN - SCREEN_DX > X) X = mnw.itemx2[m][j] + SCREEN_MARGIN - SCREEN_DX;
    if (SCREEN_MARGIN - mnw.itemy1[m][j] > Y) Y = SCREEN_MARGIN - mnw.itemy1[m][j];
  }
  for (int j = 0; j < ITEM_MAX; ++j) {
    if (!item_present(m, j)) continue;
    mnw.itemx1[m][j] -= X;
    mnw.itemx2[m][j] -= X;
    mnw.itemy1[m][j] += Y;
    mnw.itemy2[m][j] += Y;
  }
}

// The open utility window closes: to the instructor's map while an
// instructor station is connected, else to the 3-D view.
void close_utility_window()
{
  if (MACIBM_can_draw()) {
    BTN_zap_boxes(1);
    OGL_sbuf();
  }
  const int next = net.use_ip[PEER_INSTRUCTOR] && mnw.top_win != WIN_INSTRUCTOR_MAP ? WIN_INSTRUCTOR_MAP : WIN_NONE;
  MACIBM_startwind(next, "MACIBM_handleclick, close the window");
}

int on_close_box()
{
  const float mx = mnw.mx, my = mnw.my;
  const int in_x = (0.0f <= mx && mx <= CLOSE_BOX_DX) || (mnw.win_dx - CLOSE_BOX_DX <= mx && mx <= mnw.win_dx);
  return in_x && mnw.win_dy - CLOSE_BOX_DY <= my && my <= mnw.win_dy;
}

void choose_item(int m, int i)
{
  if (ZNPHandleMenu(mnw.item_code[m][i])) {
    if (m == MENU_POPUP) {
      select_popup_code = active_popup_code;
      active_popup_code = 0;
      popup_menu_select = i;
    } else {
      app_hooks.handlemenu(mnw.item_code[m][i]);
    }
  }
  mnw.menu_up = NO_MENU;
  mnw.mouse_clicked = 0;
}

}  // namespace

void MACIBM_clear_menus()
{
  // A clear menu has no parent; one above the mark that has one was not
  // cleared here (the records were zeroed since): everything is cleared.
  for (int m = menus_written; m < MENU_MAX; ++m)
    if (mnw.menu_prnt[m] != NO_MENU) menus_written = MENU_MAX;
  for (int m = 0; m < MENU_MAX; ++m) {
    if (m >= menus_written && m != MENU_POPUP) continue;
    mnw.menu_prnt[m] = NO_MENU;
    mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = NO_RECT;
    stl.menu_name[m].clear();
    for (int i = 0; i < ITEM_MAX; ++i) {
      mnw.itemx1[m][i] = mnw.itemy1[m][i] = mnw.itemx2[m][i] = mnw.itemy2[m][i] = NO_RECT;
      mnw.item_code[m][i] = 0;
      mnw.is_korean[m][i] = 0;
      stl.item_name[m][i].clear();
    }
  }
  menus_written = 0;
}

void MACIBM_create_menu(int m, int i, std::string stl_string)
{
  if (!menu_ok(m)) return refuse("Menu index out of range in create_menu!", stl_string, __LINE__);
  const int anchor = i == 0 ? -1 : i;
  const int p = anchor / MENU_CODE_STRIDE, k = anchor % MENU_CODE_STRIDE;
  if (anchor > 0 && !menu_ok(p)) return refuse("Menu anchor out of range in create_menu!", stl_string, __LINE__);
  mark_written(m);

  if (stl_string.size() >= static_cast<size_t>(MENU_TEXT_MAX)) stl_string.resize(MENU_TEXT_MAX);
  stl.menu_name[m] = stl_string;
  if (anchor < 0) {
    mnw.menu_prnt[m] = NO_MENU;
    if (m == 0) title_x = FIRST_TITLE_X;
    mnw.menux1[m] = title_x;
    mnw.menux2[m] = title_x + title_width(stl_string);
    mnw.menuy1[m] = mnw.y_off + MENU_BAR_BOTTOM;
    mnw.menuy2[m] = mnw.y_off + MENU_BAR_TOP;
    title_x = mnw.menux2[m];
  } else {
    mnw.menu_prnt[m] = p;
    mnw.menux1[m] = mnw.itemx1[p][k];
    mnw.menuy1[m] = mnw.itemy1[p][k];
    mnw.menux2[m] = mnw.itemx2[p][k];
    mnw.menuy2[m] = mnw.itemy2[p][k];
  }
}

void MACIBM_append_menu(int m, int i, int code, std::string stl_string, int is_name)
{
  if (!menu_ok(m)) return refuse("Menu index out of range in append_menu!", stl_string, __LINE__);
  if (i < 0 || i >= ITEM_MAX) return refuse("Item index out of range in append_menu!", stl_string, __LINE__);
  if (stl_string.size() >= static_cast<size_t>(MENU_TEXT_MAX))
    return refuse("Menu name too long in append_menu!", stl_string, __LINE__);

  mark_written(m);
  stl.item_name[m][i] = stl_string;
  mnw.item_code[m][i] = code;
  mnw.is_korean[m][i] = mnw.lang == LANG_KOREAN && !is_name;
  // The item just appended sets the spacing of the whole menu.
  const int korean = mnw.is_korean[m][i];
  layout_menu(m, korean ? ITEM_DY_KOREAN : ITEM_DY, korean ? CHAR_DX_KOREAN : CHAR_DX);
}

int MACIBM_menu_item_choosable(int m, int i)
{
  if (!menu_ok(m) || i < 0 || i >= ITEM_MAX || !item_present(m, i)) return 0;
  const char c = stl.item_name[m][i][0];
  return c != '-' && c != '=';
}

void MACIBM_handleclick(int enter_close)
{
  if (MACIBM_is_utility_window(mnw.top_win) && (on_close_box() || enter_close)) {
    close_utility_window();
    return;
  }
  if (mnw.top_win == WIN_NONE) {
    for (int m = 0; m < MENU_POPUP; ++m) {
      if (mnw.menu_prnt[m] != NO_MENU && mnw.menu_prnt[m] != mnw.menu_up) continue;
      if (!holds(mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m], mnw.mx, mnw.my)) continue;
      mnw.menu_up = mnw.menu_up == m ? NO_MENU : m;
      mnw.mouse_clicked = 0;
      return;
    }
  }
  const int m = mnw.menu_up;
  if (menu_ok(m)) {
    for (int i = 0; i < ITEM_MAX; ++i) {
      if (!MACIBM_menu_item_choosable(m, i)) continue;
      if (!holds(mnw.itemx1[m][i], mnw.itemy1[m][i], mnw.itemx2[m][i], mnw.itemy2[m][i], mnw.mx, mnw.my)) continue;
      choose_item(m, i);
      return;
    }
  }
  mnw.menu_up = NO_MENU;
}

void MACIBM_menu_hover()
{
  if (mnw.menu_up < 0) return;
  for (int m = 0; m < MENU_MAX; ++m) {
    if (mnw.menu_prnt[m] != NO_MENU || m == mnw.menu_up) continue;
    if (holds(mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m], mnw.mx, mnw.my)) MACIBM_handleclick(0);
  }
}

namespace {

// The simulator's radio menu is up: its first line stands where the bar's
// frame reaches down to (743, under its 750 strip).
bool radio_menu_up()
{
#if defined(ZN_PROG_ZEPHON)
  return atc.menu_up != 0;
#else
  return false;
#endif
}

}  // namespace

int MACIBM_menubar_shown()
{
  // Over the radio menu the bar comes only with a menu of its own opened.
  if (mnw.top_win == WIN_NONE && mnw.my > mnw.y_off + MENU_BAR_BOTTOM && !radio_menu_up()) return 1;
  return mnw.menu_up != NO_MENU && mnw.menu_up != MENU_POPUP;
}

void MACIBM_menu_bounds(int m, float* x1, float* y1, float* x2, float* y2)
{
  *x1 = *y1 = 9999.0f;
  *x2 = *y2 = 0.0f;
  int any = 0;
  for (int j = 0; menu_ok(m) && j < ITEM_MAX; ++j) {
    if (!item_present(m, j)) continue;
    any = 1;
    if (mnw.itemx1[m][j] < *x1) *x1 = mnw.itemx1[m][j];
    if (mnw.itemy1[m][j] < *y1) *y1 = mnw.itemy1[m][j];
    if (mnw.itemx2[m][j] > *x2) *x2 = mnw.itemx2[m][j];
    if (mnw.itemy2[m][j] > *y2) *y2 = mnw.itemy2[m][j];
  }
  if (!any) *x1 = *y1 = *x2 = *y2 = 0.0f;
}

int MACIBM_menu_highlight(int m)
{
  int hit = -1;
  for (int i = 0; i < ITEM_MAX; ++i) {
    if (!MACIBM_menu_item_choosable(m, i) || !ZNPMenuItemEnabled(m, i)) continue;
    if (holds(mnw.itemx1[m][i], mnw.itemy1[m][i], mnw.itemx2[m][i], mnw.itemy2[m][i] - 1.0f, mnw.mx, mnw.my)) hit = i;
  }
  return hit;
}

int MACIBM_menu_item_parts(int m, int i, std::string* left, std::string* right)
{
  const std::string& text = stl.item_name[m][i];
  const size_t cut = mnw.is_korean[m][i] ? std::string::npos : text.rfind('[');
  if (cut == std::string::npos || cut == 0) {
    *left = text;
    right->clear();
    return 0;
  }
  *left = text.substr(0, cut);
  *right = text.substr(cut);
  return 1;
}

int MACIBM_menu_check_state(int m, int i)
{
  int state = -1;
  const int code = mnw.item_code[m][i];
  const int own_marks = ZNPCheckMenu(m, i, &state);
#if defined(ZN_PROG_ZEPHON)
  // The simulator's own marks: these only when the plug-ins leave them to it...
  if (own_marks) {
    switch (code) {
      case 616: state = env.planet == 0; break;
      case 617: state = env.planet == 1; break;
      case 1539: state = ren.view_type_act == 1539; break;
      case 1807: state = msc.show_hotspots != 0; break;
      case 1810: state = stl.show_text_disp != 0; break;
      case 1813: state = stl.show_checklist != 0; break;
      case 1815: state = msc.ai_flys != 0; break;
      case 1816: state = msc.ai_views != 0; break;
      default: break;
    }
  }
  // ...and these always.
  if (code >= 1500 && code <= 1525) state = ren.view_type_act == code;
  switch (code) {
    case 1530: state = ren.trans_panel != 0; break;
    case 1531: state = flt[0].smoking != 0; break;
    case 1532: state = ren.sunglasses_on != 0; break;
    case 1533: state = ren.night_vision_on != 0; break;
    case 1534: state = mnw.replay_mode != 0; break;
    case 1535: state = ren.show_path > 0; break;
    default: break;
  }
#else
  (void)own_marks;
  (void)code;
#endif
  return state;
}
