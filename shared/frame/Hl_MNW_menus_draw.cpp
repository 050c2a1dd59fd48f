// Drawing the menu bar and the open menu, from the layout of Hl_MNW_menus.cpp.
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_services.h"

namespace {

constexpr int BAR_FRAME = 0;    // one-row frame of the bar
constexpr int MENU_FRAME = 17;  // nine-cell frame of an open menu
constexpr int COL_TEXT = 32, COL_DISABLED = 33;
constexpr int COL_HILITE = 30;
constexpr float HILITE_ALPHA = 0.25f;
constexpr int COL_SHADE = 29, COL_LIGHT = 31;  // the two lines of a column edge or separator
constexpr float BAR_CENTRE_Y = 759.0f;
constexpr float TITLE_TEXT_DX = 10.0f, TITLE_TEXT_DY = 6.0f;
constexpr float ITEM_TEXT_DX = 18.0f, POPUP_TEXT_DX = 3.0f, ITEM_TEXT_DY = 3.0f;
constexpr float RIGHT_PART_GAP = 10.0f;
// Atlas cells (centre texels) of the 9 x 9 marks, and where they sit on an item.
constexpr float MARK_HALF = 4.5f;
constexpr float TICKED_S = 109.0f, TICKED_T = 206.0f, EMPTY_S = 109.0f, EMPTY_T = 187.0f;
constexpr float ARROW_S = 167.0f, ARROW_T = 187.0f;
constexpr float MARK_DX = 8.0f, MARK_DY = 6.0f;

int charset_of_item(int m, int i) { return mnw.is_korean[m][i] ? CHARSET_KOREAN : CHARSET_PROPORTIONAL; }

void draw_item(int m, int i)
{
  const float x1 = mnw.itemx1[m][i], y1 = mnw.itemy1[m][i], x2 = mnw.itemx2[m][i];
  const std::string& text = stl.item_name[m][i];
  if (text[0] == '-') {
    OGL_line(COL_SHADE, 1.0f, x1, y1 + 1, x2 - 1, y1 + 1);
    OGL_line(COL_LIGHT, 1.0f, x1, y1, x2 - 1, y1);
    return;
  }
  const int colour = ZNPMenuItemEnabled(m, i) ? COL_TEXT : COL_DISABLED;
  const int charset = charset_of_item(m, i);
  const float text_dx = m == MENU_POPUP ? POPUP_TEXT_DX : ITEM_TEXT_DX;
  std::string left, right;
  MACIBM_menu_item_parts(m, i, &left, &right);
  OGL_string(colour, x1 + text_dx, y1 + ITEM_TEXT_DY, left, TEXT_NO_WRAP, charset);
  if (!right.empty())
    OGL_string(colour, x2 - str_dx(right) - RIGHT_PART_GAP, y1 + ITEM_TEXT_DY, right, TEXT_NO_WRAP, charset);

  const int state = MACIBM_menu_check_state(m, i);
  if (state == -1) return;
  const float s = state == 0 ? EMPTY_S : TICKED_S, t = state == 0 ? EMPTY_T : TICKED_T;
  BTN_util_element(x1 + MARK_DX, y1 + MARK_DY, s, t, MARK_HALF, MARK_HALF, 0);
}

}  // namespace

void MACIBM_draw_menubar()
{
  if (!MACIBM_menubar_shown()) return;
  BTN_frame1(BAR_FRAME, mnw.x_res_now * 0.5f - mnw.x_off, mnw.y_off + BAR_CENTRE_Y,
             static_cast<float>(mnw.x_res_now), 0);
  const int charset = mnw.lang == LANG_KOREAN ? CHARSET_KOREAN : CHARSET_PROPORTIONAL;
  for (int m = 0; m < MENU_MAX; ++m) {
    if (mnw.menu_prnt[m] >= 0 || stl.menu_name[m].empty()) continue;
    OGL_string(COL_TEXT, mnw.menux1[m] + TITLE_TEXT_DX, mnw.menuy1[m] + TITLE_TEXT_DY, stl.menu_name[m],
               TEXT_NO_WRAP, charset);
  }
}

void MACIBM_draw_open_menu()
{
  const int m = mnw.menu_up;
  if (m < 0 || m >= MENU_MAX) return;
  float bx1, by1, bx2, by2;
  MACIBM_menu_bounds(m, &bx1, &by1, &bx2, &by2);
  const int hilite = MACIBM_menu_highlight(m);

  BTN_frame2(MENU_FRAME, bx1, by1, bx2 - bx1, by2 - by1, "");
  if (mnw.menu_prnt[m] < 0) {
    OGL_fillrect(COL_HILITE, HILITE_ALPHA, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m] - mnw.menux1[m],
                 mnw.menuy2[m] - mnw.menuy1[m]);
  }
  if (hilite >= 0) {
    OGL_fillrect(COL_HILITE, HILITE_ALPHA, mnw.itemx1[m][hilite], mnw.itemy1[m][hilite],
                 mnw.itemx2[m][hilite] - mnw.itemx1[m][hilite], mnw.itemy2[m][hilite] - mnw.itemy1[m][hilite]);
  }

  // A line down the left edge of every further column.
  int prev = -1;
  for (int i = 0; i < ITEM_MAX; ++i) {
    if (stl.item_name[m][i].empty()) continue;
    if (prev >= 0 && mnw.itemx1[m][i] != mnw.itemx1[m][prev]) {
      const float x = mnw.itemx1[m][i];
      OGL_line(COL_SHADE, 1.0f, x - 1, by1 - 1, x - 1, by2);
      OGL_line(COL_LIGHT, 1.0f, x, by2, x, by1 - 1);
    }
    prev = i;
  }

  for (int i = 0; i < ITEM_MAX; ++i)
    if (!stl.item_name[m][i].empty()) draw_item(m, i);

  // An arrow on every item that opens a submenu.
  for (int s = 0; s < MENU_MAX; ++s) {
    if (mnw.menu_prnt[s] != m) continue;
    BTN_util_element(mnw.menux2[s] - MARK_DX, mnw.menuy1[s] + MARK_DY, ARROW_S, ARROW_T, MARK_HALF, MARK_HALF, 0);
  }
}
