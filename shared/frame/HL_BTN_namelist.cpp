// The long name list: 21 rows of airports, navigation aids or folder entries
// centred on a current entry, with a scroll bar and, for airports and aids,
// a name search and an identifier search driven by the typed text.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_controls_local.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "atlas_cells.h"
#include "hl_string.h"

namespace {

constexpr float ROW_DY = 10.0f;
constexpr float SEARCH_DY = 128.0f;  // the search fields' line below the centre line
constexpr int ID_SEARCH_CHARS = 4;

const std::string no_name;

int has_search_fields(int win_type) { return win_type == LIST_NAVAIDS || win_type == LIST_AIRPORTS; }

// The icon cell of a file-type code, or -1 for a kind without one.
int icon_of(int file_type)
{
  for (int id = 0; id < AT_COUNT; ++id)
    if (atlas_cell[id].kind == ATLAS_ICON && atlas_cell[id].code == file_type) return id;
  return -1;
}

void lower_text(char* s)
{
  for (; *s; ++s) xchr_to_lower(s);
}

// The two search fields below the box: their clicks, the search at every key
// while one has the focus, and the typed text with its cursor.
int search_fields(int win_type, float x, float y, int* ctr_index, int ind2, char* str_input)
{
  int retval = 0;
  BTN_frame1(9, x + 116.0f, y - SEARCH_DY, 232.0f, COL_PLAIN);
  BTN_frame1(9, x + 260.0f, y - SEARCH_DY, 40.0f, COL_PLAIN);
  if (mnw.mouse_clicked && BTN_box_holds({x, y - 138.0f, x + 232.0f, y - 118.0f}, mnw.mx, mnw.my)) {
    mnw.entry_field = FIELD_NAME_SEARCH;
    str_input[0] = 0;
    retval = 1;
  }
  if (mnw.mouse_clicked && BTN_box_holds({x + 240.0f, y - 138.0f, x + 280.0f, y - 118.0f}, mnw.mx, mnw.my)) {
    mnw.entry_field = FIELD_ID_SEARCH;
    str_input[0] = 0;
    retval = 1;
  }
  if (mnw.entry_field != FIELD_NAME_SEARCH && mnw.entry_field != FIELD_ID_SEARCH) return retval;

  const int by_id = mnw.entry_field == FIELD_ID_SEARCH;
  if (by_id) {
    if (std::strlen(str_input) > ID_SEARCH_CHARS) str_input[ID_SEARCH_CHARS] = 0;
    for (char* c = str_input; *c; ++c) xchr_to_upper(c);
  }
  // The keyboard handler has already added this key's character to the text.
  if (mnw.key_hit) {
    *ctr_index = 0;
    if (by_id) get_index_from_id(str_input, mnw.search_type, ctr_index, 0.0f, 0.0f);
    else *ctr_index = BTN_name_list_search(win_type, str_input, ind2);
  }
  const float tx = by_id ? x + 246.0f : x + 6.0f;
  OGL_string(COL_VALUE, tx, y - 132.0f, str_input, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  const float cx = tx + str_dx(str_input);
  OGL_line(COL_VALUE, mnw.pulse_alpha, cx, y - 126.0f, cx, y - 132.0f);
  return retval;
}

// The first entry of 0..ind2 whose identifier is the lower-cased text in
// either case; -1 for none, or for a list without identifiers.
int entry_with_id(int win_type, const char* key, int ind2)
{
  if (!has_search_fields(win_type) || key[0] == 0) return -1;
  for (int i = 0; i <= ind2; ++i) {
    const char* id = BTN_name_list_id(win_type, i);
    if (!id) break;
    size_t k = 0;
    for (; key[k] && k < DB_ID_DIM && id[k]; ++k) {
      char c = id[k];
      xchr_to_lower(&c);
      if (c != key[k]) break;
    }
    if (key[k] == 0 && (k == DB_ID_DIM || id[k] == 0)) return i;
  }
  return -1;
}

}  // namespace

const std::string* BTN_name_list_name(int win_type, int i)
{
  switch (win_type) {
    case LIST_NAVAIDS:
      return i >= 0 && i < static_cast<int>(vec_nav.size()) ? &vec_nav[i].nav_name : &no_name;
    case LIST_AIRPORTS:
      return i >= 0 && i < static_cast<int>(vec_apt.size()) ? &vec_apt[i].apt_name : &no_name;
    case LIST_FILES:
    case LIST_OPEN:
    case LIST_SAVE:
      return i >= 0 && i < FILE_LIST_MAX ? &g_file[i] : &no_name;
    default:
      return nullptr;
  }
}

const char* BTN_name_list_id(int win_type, int i)
{
  if (win_type == LIST_NAVAIDS && i >= 0 && i < static_cast<int>(vec_nav.size())) return vec_nav[i].nav_id;
  if (win_type == LIST_AIRPORTS && i >= 0 && i < static_cast<int>(vec_apt.size())) return vec_apt[i].apt_id;
  return nullptr;
}

int BTN_name_list_row(float y, float my) { return static_cast<int>(std::round((my - y) / ROW_DY)); }

int BTN_name_list_search(int win_type, const char* text, int ind2)
{
  // Both sides copied into 500-character fields, lower-cased, compared
  // bytewise. The databases keep their entries in identifier order, so the
  // answer is looked for in name order over the whole list: the entry whose
  // name is the least not below the text (the first of equal names), or ind2
  // when every name is below it. On a list in name order that is the first
  // entry from 0 whose name is not below the text.
  static char key[STR_DIM], name[STR_DIM], best_name[STR_DIM];
  key[0] = 0;
  C_to_C(text, key);
  lower_text(key);
  int best = -1;
  for (int i = 0; i <= ind2; ++i) {
    const std::string* entry = BTN_name_list_name(win_type, i);
    if (!entry || !str_fits(*entry)) break;
    std::memcpy(name, entry->c_str(), entry->size() + 1);
    lower_text(name);
    if (std::strcmp(name, key) < 0) continue;
    if (best >= 0 && std::strcmp(name, best_name) >= 0) continue;
    best = i;
    std::memcpy(best_name, name, std::strlen(name) + 1);
  }
  // No name begins with the text: a text that is an entry's identifier, as
  // a user types a code into the name field, finds that entry rather than
  // the next name in order.
  const size_t n = std::strlen(key);
  if (best >= 0 && std::strncmp(best_name, key, n) == 0) return best;
  const int by_id = entry_with_id(win_type, key, ind2);
  if (by_id >= 0) return by_id;
  return best >= 0 ? best : ind2;
}

int BTN_big_name_list(int win_type, float x, float y, int* ctr_index, int* hil_index, int ind1, int ind2,
                      char* str_input)
{
  x = btn_round(x);
  y = btn_round(y);
  BTN_frame2(16, x, y + io_y_bot, io_dx, io_dy, "");
  if (ind2 < ind1) return 0;
  // A list of one entry has no scroll bar.
  if (ind1 < ind2) BTN_vert_slider(x + 296.0f, y + io_y_bot, y + io_y_top, ind1, ind2, ctr_index);

  int retval = 0;
  if (BTN_box_holds({x, y + io_y_bot, x + io_dx, y + io_y_top}, mnw.mx, mnw.my)) {
    *hil_index = *ctr_index - BTN_name_list_row(y, mnw.my);
    if (mnw.mouse_clicked) {
      *ctr_index = *hil_index;
      retval = 1;
    }
  }
  if (has_search_fields(win_type)) retval |= search_fields(win_type, x, y, ctr_index, ind2, str_input);

  // The rows come after the clicks and the search, so their results show in this frame.
  for (int k = -NAME_LIST_ROWS; k <= NAME_LIST_ROWS; ++k) {
    const int i = *ctr_index + k;
    if (i < ind1 || i > ind2) continue;
    const float row_y = y - ROW_DY * k;
    const std::string* name = BTN_name_list_name(win_type, i);
    if (!name) {
      __MACIBM_alert(0, "Bad big_name_list type!", "", "", "", ALERT_FATAL, BTN_MODULE, BTN_LINE_NAME_LIST_TYPE);
      name = &no_name;
    }
    OGL_string(COL_VALUE, x + 20.0f, row_y - 3.0f, *name, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    if (has_search_fields(win_type)) {
      const char* id = BTN_name_list_id(win_type, i);
      OGL_string(COL_VALUE, x + 242.0f, row_y - 3.0f, id ? id : "", TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    } else if (i >= 0 && i < FILE_LIST_MAX) {
      const int icon = icon_of(g_file_type[i]);
      if (icon >= 0) BTN_sprite(icon, x + 10.0f, row_y, COL_MARK);
    }
    if (i == *hil_index) OGL_fillrect(COL_NO_FILL, 0.25f, x + 18.0f, row_y - 5.0f, 258.0f, 10.0f);
  }
  OGL_framerect(COL_VALUE, 1.0f, x + 18.0f, y - 5.0f, 258.0f, 11.0f);

  *ctr_index = std::clamp(*ctr_index, ind1, ind2);
  *hil_index = std::clamp(*hil_index, ind1, ind2);
  return retval;
}
