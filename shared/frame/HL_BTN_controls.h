// The interactive widgets: tabs, push buttons, check boxes and radio buttons,
// drop-down lists, text and file fields, digit-by-digit number fields,
// sliders, scroll bars, the map's pan and zoom controls and the long name list.
//
// Every widget is one call a frame from the open window's manage function, in
// drawing order, on the main thread with the context current. It lays itself
// out, tests the frame's mouse and keys (mnw), draws through the widget
// frames, text and primitives, edits the caller's variable in place and
// returns 1 in the frame the user acted on it. Positions are design units
// relative to the open window, y upward. Nothing of a widget survives the
// frame except the few globals named below.
//
// The active areas, the value arithmetic and the layouts are also offered as
// functions of their own, which need no display.
#pragma once
#include <string>

// ---------------------------------------------------------------- shared pieces
// A rectangle of design units; a point on its edge lies inside it.
struct btn_box {
  float x1, y1, x2, y2;
};
int BTN_box_holds(const btn_box& b, float x, float y);

// The pop-up protocol of the drop-down list, shared with the menu bar (which
// draws the reserved menu slot and hands a choice back):
//   active_popup_code  the code of the drop-down whose pop-up is open;
//   select_popup_code  set by the menu bar to the open drop-down's code when
//                      an item of the reserved slot was chosen, cleared by the
//                      drop-down when it takes the choice;
//   popup_menu_select  the chosen item's index.
// A drop-down's code is y x 1024 + x, truncated. Its pop-up is published as
// the menu bar's reserved slot MENU_POPUP.
constexpr int POPUP_ITEMS_MAX = 100;
constexpr float POPUP_ROW_DY = 12.0f;

// Focus numbers of the name list's two search fields; text fields of windows
// that hold a name list use others.
constexpr int FIELD_NAME_SEARCH = 0;
constexpr int FIELD_ID_SEARCH = 1;

// ---------------------------------------------------------------- controls
// One tab of a tab row at the window's top: tab_this-th of row `row`.
// Sets *tab_variable to tab_this and returns 1 on a click.
int BTN_tab(int tab_this, int row, int* tab_variable, std::string label);
// A whole row of n tabs with these labels, bound to *tab_variable. While
// every label fits its tab the row is BTN_tab's; a row with a longer label
// gives each tab the width its label needs, the tabs overlapping as
// BTN_tab's do. Returns the tab clicked in this frame, -1 when none.
int BTN_tab_row(int row, int* tab_variable, const std::string* labels, int n);
// A push button centred on the point, as wide as its label. `pressed` draws
// it held down; show_press swaps the pressed look onto the screen at once on
// a click, before the caller acts. Needs no open menu.
int BTN_action(float x_center, float y_center, int pressed, int show_press, std::string label0);
// A check box (is_radio 0) or radio button (1) on a 0 / not-0 variable.
// Needs no open menu; the new state shows from the next frame.
int BTN_bool(float x, float y, int* var, std::string label0, int is_radio);
// A radio button that is on while *var equals target and sets it to target.
int BTN_is_int(float x, float y, int* var, int target, std::string label0);
// A drop-down list of the items of stl_list (separated by '-'), *sel the
// chosen index. Returns 1 in the frame a choice made in its pop-up arrives.
int BTN_textlist(float x, float y, int* sel, std::string stl_list, std::string label0);
// A one-line text field of dim character cells with focus number this_field;
// while it has the focus the typed text (g_cs_input) becomes its value.
// Drawn with no window open it stands over the 3-D view and takes the typed
// text (and shows the cursor) every frame. The label's texts, without the
// '|' between them, stand after the field. Returns 1 in the frame it takes
// the focus.
int BTN_enterstring(float x, float y, std::string* input, int dim, int this_field, std::string label0);
int BTN_enterstring(float x, float y, char* chr_input, int dim, int this_field, std::string label0);
// The same field for a screen drawn with no window open that holds several
// fields (the scenery editor's panels): typed into, and showing the cursor,
// only while it has the focus.
int BTN_enterstring_focused(float x, float y, std::string* input, int dim, int this_field, std::string label0);
int BTN_enterstring_focused(float x, float y, char* chr_input, int dim, int this_field, std::string label0);
// A file-name field with a button that runs the open (998) or save (999)
// dialog for a file-type code. Returns 1 in the frame the button was
// clicked, whether a file was taken or not.
int BTN_select_file(float x, float y, std::string* stl_file, std::string* stl_path, int file_type, int open_save,
                    std::string label0);
int BTN_select_file(float x, float y, char* c_file, char* c_path, int file_type, int open_save, std::string label0);

// Active areas of the controls, window-relative.
btn_box BTN_tab_box(int tab_this, int row, float win_dy);
// A tab of BTN_tab_row's: its click area and the sprite it draws (its own
// labels' row, so the same for every row).
btn_box BTN_tab_row_box(int tab_this, int row, const std::string* labels, int n, float win_dy);
btn_box BTN_tab_row_sprite(int tab_this, int row, const std::string* labels, int n, float win_dy);
btn_box BTN_action_box(float x_center, float y_center, float dx_control);
btn_box BTN_bool_box(float x, float y);
btn_box BTN_enterstring_box(float x, float y, int dim);
btn_box BTN_select_file_box(float x, float y);

// The drop-down's item list cut into items[0..*max_index]: '-' separates,
// '|' is dropped with the fatal alert, more than POPUP_ITEMS_MAX items are
// cut there with the fatal alert. label0 goes into the alerts.
void BTN_textlist_items(const std::string& stl_list, const std::string& label0, std::string* items,
                        int* max_index);
// Whole rows by which the open pop-up of a drop-down on line y moves up
// (positive) or down so that it lies inside the vertical span lo_y..hi_y of
// the screen; 0 when it fits or is too tall for either move to help.
int BTN_textlist_shift_rows(float y, int sel, int max_index, float lo_y, float hi_y);

// ---------------------------------------------------------------- number fields
// A box of width dx_control centred on the point, with an up and a down
// arrow for each of num_boxes digit columns, shifted right by box_os.
void BTN_util_draw_boxed_button(float x_center, float y_center, float dx_control, float box_os, int num_boxes);
// An editable float of dig columns, the last dec of them decimals: a click on
// a column's upper half adds its place value, on its lower half subtracts it;
// the value is clamped into lo..hi in every call. 1 when a click changed it.
int BTN_flt_range(float x, float y, float* var, int dig, int dec, float lo, float hi, std::string label0);
// The same with the limits the field can show: +-(10^(dig-dec) - 10^-dec),
// the lower one 0 unless sign. dig is 1 to 10.
int BTN_flt(float x, float y, float* var, int dig, int dec, int sign, std::string label0);
// An editable int without decimals.
int BTN_int_range(float x, float y, int* var, int dig, float lo, float hi, std::string label0);
// A read-only number in the same box, without arrows.
void BTN_display_number(float x, float y, float var, int dig, int dec, std::string label0);

constexpr int NUMBER_CLICK_COLUMNS = 10;  // only the first ten columns take clicks
// The click arithmetic of BTN_flt_range at the mouse point (mx, my); no menu
// or click test. Returns 1 when the point lay on a column.
int BTN_flt_click(float x, float y, float* var, int dig, int dec, float mx, float my);
// The largest value a field of dig columns with dec decimals can show;
// 0 for a column count outside 1..10.
float BTN_flt_limit(int dig, int dec);

// ---------------------------------------------------------------- sliders and map controls
// 1 while a drag of some horizontal slider is in progress: it widens every
// horizontal slider's capture band until the button is released.
extern int slider_grabbed;
// A horizontal bar from x to x + dx_max showing *data between data1 (left)
// and data2 (right), filled in palette colour col (15: no fill). With
// allow_change it has a thumb and follows drags. `overwrite` is shown above
// the bar. 1 in every frame a drag set *data.
int BTN_horz_slider(float x, float y, float dx_max, int col, float data1, float data2, float* data,
                    int allow_change, std::string label0, std::string overwrite);
// A vertical scroll bar from lo_y to hi_y moving *center_index between lo_ind
// (top) and hi_ind (bottom); its arrows step by one. 1 in every frame it is
// dragged. x_center and the middle of lo_y and hi_y must be whole numbers.
int BTN_vert_slider(float x_center, float lo_y, float hi_y, int lo_ind, int hi_ind, int* center_index);
// The map's pan disc centred on the point, with the zoom buttons below it.
void BTN_pan_zoom(float x, float y);

// The drag arithmetic of BTN_horz_slider with a thumb, at the mouse point,
// with the button down (dragging) or not; updates slider_grabbed.
int BTN_horz_slider_drag(float x, float y, float dx_max, float data1, float data2, float* data, float mx, float my,
                         int dragging);
// The scroll bar's arrows and drag at the mouse point; 1 when grabbed.
int BTN_vert_slider_input(float x_center, float lo_y, float hi_y, int lo_ind, int hi_ind, int* center_index,
                          float mx, float my, int clicked, int dragging);
// The thumb's line for an index.
float BTN_vert_slider_thumb_y(float lo_y, float hi_y, int lo_ind, int hi_ind, int center_index);

// What one click at (mx, my) does to the map control centred on (x, y).
struct pan_zoom_action {
  int zoom_out, zoom_in;   // one step each
  int pan;                 // the click lay on the disc
  float d_os_x, d_os_z;    // metres added to mnw.map_os_x and map_os_z
};
// region_depth: the loaded region's z extent, metres; zoom: mnw.map_zoom.
pan_zoom_action BTN_pan_zoom_click(float x, float y, float mx, float my, float region_depth, float zoom);
// Zoom commands handed to the map's pan and zoom handler.
constexpr int PAN_ZOOM_IN = 31745;
constexpr int PAN_ZOOM_OUT = 31746;
// The world view's pan and zoom handler (world rendering).
void handle_pan_zoom(int z_type);

// ---------------------------------------------------------------- name list
// List kinds of BTN_big_name_list.
constexpr int LIST_NAVAIDS = 993;
constexpr int LIST_AIRPORTS = 994;
constexpr int LIST_FILES = 995;
constexpr int LIST_OPEN = 998;
constexpr int LIST_SAVE = 999;
constexpr int NAME_LIST_ROWS = 10;  // rows above and below the centre row
// A list box of 21 rows centred on entry *ctr_index with its scroll bar; the
// row under the mouse becomes *hil_index, a clicked row the centre. Airports
// and aids add a name and an identifier search field whose text is str_input
// (the typed text). ind1..ind2 are the valid entries. 1 in a frame a row or a
// search field was clicked.
int BTN_big_name_list(int win_type, float x, float y, int* ctr_index, int* hil_index, int ind1, int ind2,
                      char* str_input);

// The row offset n (entry ctr_index - n) under the mouse at my, for a list on
// line y: (my - y) / 10 to the nearest whole number, halves away from zero.
int BTN_name_list_row(float y, float my);
// Name search in name order, whatever order the list keeps: the entry among
// 0..ind2 whose lower-cased name is the least not below the lower-cased text
// (the first of equals), or ind2 when every name is below it. When no name
// begins with the text and the text is an airport's or aid's identifier (in
// either case), the first entry of that identifier instead.
int BTN_name_list_search(int win_type, const char* text, int ind2);
// Entry i's name; null for a kind not listed above.
const std::string* BTN_name_list_name(int win_type, int i);
// Entry i's identifier for airports and aids, else null.
const char* BTN_name_list_id(int win_type, int i);

// A whole cell of the interface atlas (an atlas_id) centred on the
// window-relative point, one texel a unit, tinted by a palette entry (0: the
// picture's own colours).
void BTN_sprite(int atlas_id, float xc, float yc, int color);
