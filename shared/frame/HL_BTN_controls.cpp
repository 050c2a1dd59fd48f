// Tabs, push buttons, check boxes and radio buttons, drop-down lists, text
// fields and file fields.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_controls_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW_menus.h"
#include "IO_UTILS_dialog.h"
#include "atlas_cells.h"
#include "hl_string.h"

namespace {

// Tabs stand 88 units apart from x 62 on, rows 30 apart from 38 below the top.
constexpr float TAB_DX = 88.0f, TAB_X0 = 62.0f, TAB_ROW_DY = 30.0f, TAB_TOP = 38.0f;

// The drop-down's items, cut anew in every call; the strings keep their
// storage between frames.
std::string list_items[POPUP_ITEMS_MAX];

}  // namespace

int BTN_box_holds(const btn_box& b, float x, float y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

void BTN_sprite(int atlas_id, float xc, float yc, int color)
{
  const atlas_rect& r = atlas_cell[atlas_id].r;
  const float hs = (r.s1 - r.s0) * 0.5f, ht = (r.t1 - r.t0) * 0.5f;
  BTN_util_element(xc, yc, r.s0 + hs, r.t0 + ht, hs, ht, color);
}

// ---------------------------------------------------------------- tab

// The active area reaches 50 units left of the centre but only 40 right.
btn_box BTN_tab_box(int tab_this, int row, float win_dy)
{
  const float x = TAB_DX * tab_this + TAB_X0, y = win_dy - TAB_TOP - TAB_ROW_DY * row;
  return {x - 50.0f, y - 13.0f, x + 40.0f, y + 13.0f};
}

int BTN_tab(int tab_this, int row, int* tab_variable, std::string label)
{
  const float x_ref = TAB_DX * tab_this + TAB_X0, y_ref = mnw.win_dy - TAB_TOP - TAB_ROW_DY * row;
  int result = 0;
  if (mnw.mouse_clicked && BTN_box_holds(BTN_tab_box(tab_this, row, mnw.win_dy), mnw.mx, mnw.my)) {
    *tab_variable = tab_this;
    result = 1;
  }
  const int selected = *tab_variable == tab_this;
  BTN_sprite(selected ? AT_TAB_SELECTED : AT_TAB, x_ref, y_ref, COL_PLAIN);
  OGL_string(selected ? COL_TAB_ON : COL_TAB_OFF, x_ref - 35.0f, y_ref - 4.0f, label, TEXT_NO_WRAP,
             CHARSET_PROPORTIONAL);
  return result;
}

namespace {

// The tab sprite's half size, and where a label starts inside it.
constexpr float TAB_HALF_DX = 49.0f, TAB_HALF_DY = 13.0f, TAB_LABEL_INSET = 14.0f;
// Room for a label on a tab of the sprite's own width, a few units short of
// its right edge.
constexpr float TAB_LABEL_ROOM = 2.0f * TAB_HALF_DX - TAB_LABEL_INSET - 4.0f;

bool tab_labels_fit(const std::string* labels, int n)
{
  for (int i = 0; i < n; ++i)
    if (str_dx(labels[i]) > TAB_LABEL_ROOM) return false;
  return true;
}

// The left edge and width of tab i of a row laid out from its labels: the
// first tab where BTN_tab puts it, each one after it as far past the one
// before as BTN_tab's stand apart beyond that one's extra width.
void tab_span(int tab_this, const std::string* labels, int n, float* left, float* width)
{
  if (tab_labels_fit(labels, n)) {
    *left = TAB_DX * static_cast<float>(tab_this) + TAB_X0 - TAB_HALF_DX;
    *width = 2.0f * TAB_HALF_DX;
    return;
  }
  float x = TAB_X0 - TAB_HALF_DX, w = 0.0f;
  for (int i = 0; i <= tab_this && i < n; ++i) {
    if (i > 0) x += w - (2.0f * TAB_HALF_DX - TAB_DX);
    w = std::max(2.0f * TAB_HALF_DX, std::ceil(str_dx(labels[i]) + 2.0f * TAB_LABEL_INSET));
  }
  *left = x;
  *width = w;
}

// The tab sprite stretched to the width: its two ends as drawn, the flat
// middle (the same in every column) repeated edge to edge in between.
void wide_tab_sprite(int atlas_id, float left, float width, float yc)
{
  const atlas_rect& r = atlas_cell[atlas_id].r;
  const float hs = (r.s1 - r.s0) * 0.5f, ht = (r.t1 - r.t0) * 0.5f;
  const float sc = r.s0 + hs, tc = r.t0 + ht;
  constexpr float END = 20.0f, PIECE = 20.0f;  // an end's width; the widest middle piece
  BTN_util_element(left + END * 0.5f, yc, r.s0 + END * 0.5f, tc, END * 0.5f, ht, COL_PLAIN);
  BTN_util_element(left + width - END * 0.5f, yc, r.s1 - END * 0.5f, tc, END * 0.5f, ht, COL_PLAIN);
  const float middle = width - 2.0f * END;
  const int pieces = static_cast<int>(std::ceil(middle / PIECE));
  const float piece = middle / static_cast<float>(pieces);
  for (int k = 0; k < pieces; ++k)
    BTN_util_element(left + END + piece * (static_cast<float>(k) + 0.5f), yc, sc, tc, piece * 0.5f, ht, COL_PLAIN);
}

}  // namespace

btn_box BTN_tab_row_sprite(int tab_this, int row, const std::string* labels, int n, float win_dy)
{
  float left = 0.0f, width = 0.0f;
  tab_span(tab_this, labels, n, &left, &width);
  const float y = win_dy - TAB_TOP - TAB_ROW_DY * static_cast<float>(row);
  return {left, y - TAB_HALF_DY, left + width, y + TAB_HALF_DY};
}

btn_box BTN_tab_row_box(int tab_this, int row, const std::string* labels, int n, float win_dy)
{
  // As BTN_tab's: from a unit left of the sprite to 9 short of its right.
  const btn_box s = BTN_tab_row_sprite(tab_this, row, labels, n, win_dy);
  return {s.x1 - 1.0f, s.y1, s.x2 - 9.0f, s.y2};
}

int BTN_tab_row(int row, int* tab_variable, const std::string* labels, int n)
{
  int clicked = -1;
  if (tab_labels_fit(labels, n)) {
    for (int t = 0; t < n; ++t)
      if (BTN_tab(t, row, tab_variable, labels[t])) clicked = t;
    return clicked;
  }
  for (int t = 0; t < n; ++t)
    if (mnw.mouse_clicked && BTN_box_holds(BTN_tab_row_box(t, row, labels, n, mnw.win_dy), mnw.mx, mnw.my)) {
      *tab_variable = t;
      clicked = t;
    }
  for (int t = 0; t < n; ++t) {
    const btn_box s = BTN_tab_row_sprite(t, row, labels, n, mnw.win_dy);
    const float yc = (s.y1 + s.y2) * 0.5f;
    const int selected = *tab_variable == t;
    wide_tab_sprite(selected ? AT_TAB_SELECTED : AT_TAB, s.x1, s.x2 - s.x1, yc);
    OGL_string(selected ? COL_TAB_ON : COL_TAB_OFF, s.x1 + TAB_LABEL_INSET, yc - 4.0f, labels[t], TEXT_NO_WRAP,
               CHARSET_PROPORTIONAL);
  }
  return clicked;
}

// ---------------------------------------------------------------- push button

btn_box BTN_action_box(float x_center, float y_center, float dx_control)
{
  return {x_center - dx_control * 0.5f, y_center - 10.0f, x_center + dx_control * 0.5f, y_center + 10.0f};
}

int BTN_action(float x_center, float y_center, int pressed, int show_press, std::string label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  // Measured over the whole label argument, help text included.
  const float text_dx = str_dx(label0);
  const float dx_control = text_dx + 21.0f;
  BTN_frame1(2, x_center, y_center, dx_control, COL_PLAIN);
  if (pressed) BTN_frame1(3, x_center, y_center, dx_control, COL_PLAIN);
  BTN_util_draw_label(x_center - text_dx * 0.5f, y_center - 4.0f, BTN_LABEL_VALUE, label1);

  if (mnw.menu_up != -1 || !mnw.mouse_clicked) return 0;
  if (!BTN_box_holds(BTN_action_box(x_center, y_center, dx_control), mnw.mx, mnw.my)) return 0;
  if (!pressed && show_press) {
    // The pressed button reaches the screen before the caller acts on the click.
    BTN_frame1(3, x_center, y_center, dx_control, COL_PLAIN);
    BTN_util_draw_label(x_center - text_dx * 0.5f, y_center - 4.0f, BTN_LABEL_VALUE, label0);
    OGL_sbuf();
  }
  return 1;
}

// ---------------------------------------------------------------- check box and radio button

// The active square is 16 by 16, smaller than the 18-unit sprite.
btn_box BTN_bool_box(float x, float y) { return {x - 8.0f, y - 4.0f, x + 8.0f, y + 12.0f}; }

int BTN_bool(float x, float y, int* var, std::string label0, int is_radio)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  BTN_sprite(is_radio ? AT_RADIO : AT_CHECK_BOX, x, y + 4.0f, COL_PLAIN);
  if (*var) BTN_sprite(is_radio ? AT_RADIO_DOT : AT_CHECK_MARK, x, y + 4.0f, COL_MARK);
  BTN_util_draw_label(x - 12.0f, y, BTN_LABEL_LEFT, label1);
  BTN_util_draw_label(x + 12.0f, y, BTN_LABEL_RIGHT, label2);

  if (mnw.menu_up != -1 || !BTN_box_holds(BTN_bool_box(x, y), mnw.mx, mnw.my)) return 0;
  stl.help_message = help;
  if (!mnw.mouse_clicked) return 0;
  *var = *var == 0 ? 1 : 0;
  return 1;
}

int BTN_is_int(float x, float y, int* var, int target, std::string label0)
{
  int boolval = *var == target ? 1 : 0;
  const int r = BTN_bool(x, y, &boolval, std::move(label0), 1);
  // A click on the button that is already on turns boolval off and leaves *var.
  if (boolval) *var = target;
  return r;
}

// ---------------------------------------------------------------- drop-down list

void BTN_textlist_items(const std::string& stl_list, const std::string& label0, std::string* items, int* max_index)
{
  int n = 0;
  items[0].clear();
  for (char c : stl_list) {
    if (c == '|') {
      __MACIBM_alert(0, "Found | char in text string!", stl_list, "", label0, ALERT_FATAL, BTN_MODULE,
                     BTN_LINE_LIST_BAR);
      continue;
    }
    if (c != '-') {
      items[n] += c;
      continue;
    }
    if (n + 1 >= POPUP_ITEMS_MAX) {
      __MACIBM_alert(0, "BTN_text_list overflow!", stl_list, "", label0, ALERT_FATAL, BTN_MODULE,
                     BTN_LINE_LIST_OVERFLOW);
      break;
    }
    items[++n].clear();
  }
  *max_index = n;
}

int BTN_textlist_shift_rows(float y, int sel, int max_index, float lo_y, float hi_y)
{
  // Row i starts at y - 12 (i - sel): the chosen item on the control's own line.
  const float min_y = y - POPUP_ROW_DY * (max_index - sel);
  const float max_y = y + POPUP_ROW_DY * sel + POPUP_ROW_DY;
  if (max_y - min_y > hi_y - lo_y) return 0;
  if (min_y < lo_y) return static_cast<int>(std::ceil((lo_y - min_y) / POPUP_ROW_DY));
  if (max_y > hi_y) return -static_cast<int>(std::ceil((max_y - hi_y) / POPUP_ROW_DY));
  return 0;
}

// Publishes the open pop-up as the reserved menu, laid out in the window's
// coordinates. The rows move by whole rows to stay on the screen; the bound
// index is left alone, for it changes only by a choice.
static void publish_popup(float x, float y, int sel, int max_index, float max_dx)
{
  const int m = MENU_POPUP;
  // The window's bottom edge and the design screen's top, both window-relative.
  const float lo_y = 0.0f, hi_y = mnw.y2_pix - mnw.win_y;
  const float row_y = y + POPUP_ROW_DY * BTN_textlist_shift_rows(y, sel, max_index, lo_y, hi_y);
  mnw.menu_up = m;
  mnw.menu_prnt[m] = -1;
  mnw.menux1[m] = x - max_dx * 0.5f - 3.0f;
  mnw.menux2[m] = mnw.menux1[m] + max_dx + 8.0f;
  mnw.menuy1[m] = row_y - POPUP_ROW_DY * (max_index - sel) - 4.0f;
  mnw.menuy2[m] = mnw.menuy1[m] + POPUP_ROW_DY * (max_index + 1) + 2.0f;
  for (int i = 0; i < ITEM_MAX; ++i) stl.item_name[m][i].clear();
  for (int i = 0; i <= max_index; ++i) {
    mnw.itemx1[m][i] = mnw.menux1[m];
    mnw.itemx2[m][i] = mnw.menux2[m];
    mnw.itemy1[m][i] = row_y - POPUP_ROW_DY * (i - sel);
    mnw.itemy2[m][i] = mnw.itemy1[m][i] + POPUP_ROW_DY;
    stl.item_name[m][i] = list_items[i];
  }
}

int BTN_textlist(float x, float y, int* sel, std::string stl_list, std::string label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  int max_index = 0;
  BTN_textlist_items(stl_list, label0, list_items, &max_index);
  *sel = std::clamp(*sel, 0, max_index);

  float max_dx = 0.0f;
  for (int i = 0; i <= max_index; ++i) max_dx = std::max(max_dx, std::trunc(str_dx(list_items[i])));

  BTN_frame1(10, x + 10.0f, y + 5.0f, max_dx + 28.0f, COL_MARK);
  BTN_util_draw_label(x - max_dx * 0.5f - 5.0f, y, BTN_LABEL_LEFT, label1);
  BTN_util_draw_label(x + max_dx * 0.5f + 25.0f, y, BTN_LABEL_RIGHT, label2);

  // A drop-down is known by its position.
  const int this_popup_code = static_cast<int>(y * 1024.0f + x);
  const btn_box box = {x + 10.0f - (max_dx * 0.5f + 15.0f), y + 3.0f - 5.0f, x + 10.0f + max_dx * 0.5f + 15.0f,
                       y + 3.0f + 5.0f};
  const int in_box = BTN_box_holds(box, mnw.mx, mnw.my);
  if (mnw.mouse_clicked && in_box && active_popup_code != this_popup_code) active_popup_code = this_popup_code;

  int result = 0;
  if (select_popup_code == this_popup_code) {
    *sel = std::clamp(popup_menu_select, 0, max_index);
    select_popup_code = 0;
    result = 1;
  }

  if (active_popup_code == this_popup_code) {
    publish_popup(x, y, *sel, max_index, max_dx);
  } else {
    const std::string& shown = list_items[*sel];
    OGL_string(COL_LIST_VALUE, x - str_dx(shown) * 0.5f, y, shown, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    if (in_box) stl.help_message = help;
  }
  return result;
}

// ---------------------------------------------------------------- text field

// A field is 6 units a character cell.
btn_box BTN_enterstring_box(float x, float y, int dim) { return {x, y, x + 6.0f * dim, y + 8.0f}; }

namespace {

// The text after a field: the label's left and right texts with a blank
// between them, the '|' that parts them and the help after '{' left out.
std::string field_label(const std::string& label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  if (label2.empty()) return label1;
  return label1.empty() ? label2 : label1 + " " + label2;
}

int enterstring(float x, float y, std::string* input, int dim, int this_field, const std::string& label0,
                bool typed_only_with_focus)
{
  // With no window open the field stands over the 3-D view and needs no focus.
  const int use_gray_rect = mnw.top_win == 0;
  const bool always_typed = use_gray_rect && !typed_only_with_focus;
  int text_col = COL_VALUE;
  if (use_gray_rect) {
    OGL_grayrect(x - 2.0f, y - 3.0f, x + 6.0f * dim + 2.0f, y + 8.0f, 0.5f);
    text_col = COL_OVER_VIEW;
  } else {
    BTN_frame1(9, x + 3.0f * dim - 2.0f, y + 3.0f, 6.0f * dim + 10.0f, COL_PLAIN);
    BTN_util_draw_label(x + 6.0f * dim + 6.0f, y, BTN_LABEL_RIGHT, field_label(label0));
  }
  OGL_string(text_col, x, y, *input, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);

  if (mnw.mouse_clicked && BTN_box_holds(BTN_enterstring_box(x, y, dim), mnw.mx, mnw.my) &&
      mnw.entry_field != this_field) {
    mnw.entry_field = this_field;
    C_to_C(input->c_str(), g_cs_input);
    return 1;
  }
  if (mnw.entry_field == this_field || always_typed) {
    // Typed characters show one frame later: the text above was drawn from the old value.
    const float cx = x + 1.0f + str_dx(*input);
    OGL_line(text_col, mnw.pulse_alpha, cx, y - 1.0f, cx, y + 6.0f);
    g_cs_input[std::clamp(dim - 1, 0, STR_DIM - 1)] = 0;
    *input = g_cs_input;
  }
  return 0;
}

int enterstring_chars(float x, float y, char* chr_input, int dim, int this_field, const std::string& label0,
                      bool typed_only_with_focus)
{
  std::string s = chr_input;
  const int r = enterstring(x, y, &s, dim, this_field, label0, typed_only_with_focus);
  C_to_C(s.c_str(), chr_input);
  return r;
}

}  // namespace

int BTN_enterstring(float x, float y, std::string* input, int dim, int this_field, std::string label0)
{
  return enterstring(x, y, input, dim, this_field, label0, false);
}

int BTN_enterstring(float x, float y, char* chr_input, int dim, int this_field, std::string label0)
{
  return enterstring_chars(x, y, chr_input, dim, this_field, label0, false);
}

int BTN_enterstring_focused(float x, float y, std::string* input, int dim, int this_field, std::string label0)
{
  return enterstring(x, y, input, dim, this_field, label0, true);
}

int BTN_enterstring_focused(float x, float y, char* chr_input, int dim, int this_field, std::string label0)
{
  return enterstring_chars(x, y, chr_input, dim, this_field, label0, true);
}

// ---------------------------------------------------------------- file field

btn_box BTN_select_file_box(float x, float y) { return {x - 28.0f, y - 8.0f, x - 6.0f, y + 12.0f}; }

int BTN_select_file(float x, float y, std::string* stl_file, std::string* stl_path, int file_type, int open_save,
                    std::string label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  BTN_util_draw_label(x - 28.0f, y, BTN_LABEL_LEFT, label1);
  BTN_sprite(AT_FILE_BUTTON, x - 17.0f, y + 3.0f, COL_PLAIN);
  BTN_frame1(9, x + 142.0f, y + 3.0f, 300.0f, COL_PLAIN);

  int up = 0;
  if (BTN_box_holds(BTN_select_file_box(x, y), mnw.mx, mnw.my)) {
    stl.help_message = help;
    if (mnw.mouse_clicked) {
      up = 1;
      // Modal: runs frames of its own until a file is taken or the user cancels.
      dialog_opensave(open_save, file_type, stl_file, stl_path);
    }
  }
  OGL_string(COL_VALUE, x, y, *stl_file, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  BTN_util_draw_label(x + 300.0f, y, BTN_LABEL_VALUE, label2);
  return up;
}

int BTN_select_file(float x, float y, char* c_file, char* c_path, int file_type, int open_save, std::string label0)
{
  std::string file = c_file, path = c_path;
  const int r = BTN_select_file(x, y, &file, &path, file_type, open_save, std::move(label0));
  C_to_C(file.c_str(), c_file);
  C_to_C(path.c_str(), c_path);
  return r;
}
