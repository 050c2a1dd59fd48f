// The cell map of the interface atlas "interface.png": where every glyph,
// frame, sprite, cursor, icon and colour swatch lies, and the glyph advances.
// The generator draws from these tables, the frame addresses the atlas with
// them and the validator checks the picture against them, so all three agree.
//
// Texels: the atlas is 512 by 512; s counts columns from the left edge, t rows
// from the BOTTOM row of the picture (the image loader stores rows bottom
// first). A rectangle gives texel edges: columns s0 .. s1-1, rows t0 .. t1-1.
#pragma once
#include <cstdint>

constexpr int ATLAS_DIM = 512;

struct atlas_rect {
  int s0, t0, s1, t1;
};

// ---------------------------------------------------------------- glyphs
// Charset 100 (proportional) and charsets 101/102 (one set of glyphs, advanced
// 6 or 10 units) each fill five rows of 21 cells of 8 by 11 texels from t 0.
constexpr int ATLAS_GLYPH_DX = 8;
constexpr int ATLAS_GLYPH_DY = 11;
constexpr int ATLAS_GLYPH_COLS = 21;
constexpr int ATLAS_GLYPH_ROWS = 5;
constexpr int ATLAS_GLYPH_CELLS = 91;  // cells 0..90 hold characters, 91..104 stay empty
constexpr int ATLAS_PROP_S = 0;        // block of charset 100
constexpr int ATLAS_MONO_S = 168;      // block of charsets 101 and 102
constexpr int ATLAS_MONO_ADVANCE = 6;  // charset 101; 102 spaces the same glyphs by 10
constexpr int ATLAS_MONO_WIDE_ADVANCE = 10;
// Text is placed 2 units below its baseline: the two bottom rows of a cell are
// descender room and the baseline is the lower edge of row 2.
constexpr int ATLAS_GLYPH_BASELINE = 2;

// One entry per cell number: the character it shows and its advance in
// charset 100 (the width `chr_dx` gives that byte).
struct atlas_glyph_struct {
  char ch;
  int8_t advance;
};

inline constexpr atlas_glyph_struct atlas_glyph[ATLAS_GLYPH_CELLS] = {
    {' ', 4},  {'0', 6},  {'1', 6},  {'2', 6},  {'3', 6},  {'4', 6},  {'5', 6},  {'6', 6},  {'7', 6},
    {'8', 6},  {'9', 6},  {'A', 7},  {'a', 6},  {'B', 6},  {'b', 6},  {'C', 7},  {'c', 5},  {'D', 7},
    {'d', 6},  {'E', 5},  {'e', 6},  {'F', 5},  {'f', 4},  {'G', 7},  {'g', 6},  {'H', 7},  {'h', 6},
    {'I', 3},  {'i', 3},  {'J', 5},  {'j', 5},  {'K', 6},  {'k', 5},  {'L', 5},  {'l', 3},  {'M', 9},
    {'m', 8},  {'N', 7},  {'n', 6},  {'O', 8},  {'o', 6},  {'P', 6},  {'p', 6},  {'Q', 8},  {'q', 6},
    {'R', 6},  {'r', 4},  {'S', 5},  {'s', 5},  {'T', 7},  {'t', 4},  {'U', 7},  {'u', 6},  {'V', 7},
    {'v', 6},  {'W', 9},  {'w', 8},  {'X', 7},  {'x', 6},  {'Y', 7},  {'y', 6},  {'Z', 6},  {'z', 6},
    {'!', 3},  {'@', 9},  {'#', 8},  {'$', 5},  {'%', 8},  {'^', 6},  {'&', 8},  {'*', 4},  {'(', 4},
    {')', 4},  {'-', 6},  {'_', 6},  {'+', 6},  {'=', 6},  {'[', 4},  {']', 4},  {'|', 4},  {'\\', 6},
    {'\'', 3}, {':', 3},  {';', 3},  {'<', 7},  {'.', 2},  {'>', 7},  {',', 2},  {'?', 5},  {'/', 5},
    {'`', 3},
};

// Cell number of a byte, -1 for bytes without a cell.
constexpr int atlas_cell_of_char(unsigned char c)
{
  for (int i = 0; i < ATLAS_GLYPH_CELLS; ++i)
    if (static_cast<unsigned char>(atlas_glyph[i].ch) == c) return i;
  return -1;
}

// Advance of a byte in charset 100; 0 for bytes without a cell.
constexpr int atlas_chr_dx(unsigned char c)
{
  const int cell = atlas_cell_of_char(c);
  return cell < 0 ? 0 : atlas_glyph[cell].advance;
}

// Texels of a glyph cell in the block starting at column block_s.
constexpr atlas_rect atlas_glyph_rect(int block_s, int cell)
{
  const int s = block_s + ATLAS_GLYPH_DX * (cell % ATLAS_GLYPH_COLS);
  const int t = ATLAS_GLYPH_DY * (cell / ATLAS_GLYPH_COLS);
  return {s, t, s + ATLAS_GLYPH_DX, t + ATLAS_GLYPH_DY};
}

// ---------------------------------------------------------------- Korean sheet
// A picture of its own (texture slot 469): cells of 13 by 13, 40 a row, code =
// cell number. It is addressed as 512 wide, so column 39 (texels 507..519)
// reaches past the edge: those cells stay empty.
constexpr int KOREAN_CELL = 13;
constexpr int KOREAN_COLS = 40;
constexpr int KOREAN_CODES = 1000;  // glyph numbers of the menu files: 0..999
constexpr int KOREAN_DEAD_COLUMN = 39;
constexpr int KOREAN_PITCH = 15;

constexpr atlas_rect korean_cell_rect(int code)
{
  const int s = KOREAN_CELL * (code % KOREAN_COLS);
  const int t = KOREAN_CELL * (code / KOREAN_COLS);
  return {s, t, s + KOREAN_CELL, t + KOREAN_CELL};
}

// The menu reader turns glyph number g into the bytes g / 127 + 1 and
// g % 127 + 1; cells whose second byte is one the reader splits text at (a
// blank, '%', '[', '{' or '|') stay empty, as does column 39.
constexpr bool korean_cell_reserved(int code)
{
  const int second = code % 127 + 1;
  return code % KOREAN_COLS == KOREAN_DEAD_COLUMN || second == ' ' || second == '%' || second == '[' ||
         second == '{' || second == '|';
}

// The sheet's glyph numbers give the printable ASCII characters first, in
// order, then the syllables, each skipping the reserved cells. The ASCII
// character a cell shows, or 0 for a syllable's cell and a reserved one.
constexpr char korean_cell_latin(int code)
{
  if (code < 0 || code >= KOREAN_CODES || korean_cell_reserved(code)) return 0;
  int c = ' ';
  for (int k = 0; k < code && c < 127; ++k)
    if (!korean_cell_reserved(k)) ++c;
  return c < 127 ? static_cast<char>(c) : 0;
}

// The advance of a glyph of the sheet: a Latin letter the atlas has is drawn
// as its charset-100 glyph and advances by that width; the syllables, and the
// few ASCII signs the atlas lacks, advance KOREAN_PITCH.
constexpr int korean_advance(int code)
{
  const char c = korean_cell_latin(code);
  const int dx = c ? atlas_chr_dx(static_cast<unsigned char>(c)) : 0;
  return dx > 0 ? dx : KOREAN_PITCH;
}

// ---------------------------------------------------------------- other cells
enum atlas_kind {
  ATLAS_BAR,     // one-row three-slice bar: frame types of BTN_frame1
  ATLAS_COLUMN,  // one-column three-slice bar: frame type 6 of BTN_frame0
  ATLAS_NINE,    // nine-cell frame: frame types of BTN_frame2
  ATLAS_SPRITE,  // a picture drawn whole at one texel a unit
  ATLAS_CURSOR,  // a 30 by 30 cursor picture
  ATLAS_ICON,    // a 12 by 12 file-type icon of the name list
  ATLAS_SWATCH,  // a flat block whose centre pixel the palette samples
  ATLAS_MAP,     // a chart symbol of the map, white, tinted by the colour it is drawn in
};

enum atlas_id {
  AT_BAR_MENU, AT_BAR_TITLE, AT_BAR_BUTTON, AT_BAR_BUTTON_DOWN, AT_BAR_PROGRESS, AT_BAR_PROGRESS_FILL,
  AT_BAR_SLIDER, AT_BAR_SLIDER_FILL, AT_BAR_ENTRY, AT_BAR_POPUP, AT_BAR_SPARE,
  AT_COLUMN_SCROLL,
  AT_NINE_WINDOW, AT_NINE_PLAIN, AT_NINE_SUBWIN, AT_NINE_TIP, AT_NINE_INSET, AT_NINE_LIST, AT_NINE_MENU,
  AT_NINE_SPARE,
  AT_CLOSE, AT_CLOSE_DOWN, AT_TAB, AT_TAB_SELECTED, AT_CHECK_BOX, AT_CHECK_MARK, AT_RADIO, AT_RADIO_DOT,
  AT_FILE_BUTTON, AT_ARROW_DOWN, AT_ARROW_UP, AT_SLIDER_THUMB, AT_SCROLL_UP, AT_SCROLL_THUMB,
  AT_SCROLL_DOWN, AT_PAN_DISC, AT_ZOOM_OUT, AT_ZOOM_IN, AT_MENU_BOX, AT_MENU_BOX_TICKED, AT_MENU_ARROW,
  AT_CURSOR_KNOB_BIG_DOWN, AT_CURSOR_KNOB_BIG_UP, AT_CURSOR_LEFT, AT_CURSOR_RIGHT, AT_CURSOR_LEVER,
  AT_CURSOR_LEVER_HELD, AT_CURSOR_KNOB_DOWN, AT_CURSOR_KNOB_UP, AT_CURSOR_DOWN, AT_CURSOR_UP,
  AT_CURSOR_BUTTON, AT_CURSOR_BUTTON_HELD,
  AT_ICON_FOLDER, AT_ICON_ACF, AT_ICON_AFL, AT_ICON_ENV, AT_ICON_WPN, AT_ICON_SIT, AT_ICON_SMO,
  AT_ICON_FMS, AT_ICON_OBJ,
  AT_SWATCH_28, AT_SWATCH_29, AT_SWATCH_30, AT_SWATCH_31, AT_SWATCH_32, AT_SWATCH_34, AT_SWATCH_35,
  AT_SWATCH_36, AT_SWATCH_37, AT_SWATCH_38, AT_SWATCH_39, AT_SWATCH_40, AT_SWATCH_41,
  AT_MAP_ROSE, AT_MAP_VOR, AT_MAP_NDB, AT_MAP_GLIDE_SLOPE, AT_MAP_MARKER, AT_MAP_DME, AT_MAP_FIX, AT_MAP_AIRPORT,
  AT_MAP_OBSTACLE, AT_MAP_SPARE_2, AT_MAP_SPARE_5, AT_MAP_SPARE_6, AT_MAP_SPARE_8, AT_MAP_FRIGATE, AT_MAP_CARRIER,
  AT_MAP_OIL_RIG, AT_MAP_OIL_PLATFORM, AT_MAP_FIRE, AT_MAP_OBJECT_4, AT_MAP_OBJECT_7, AT_MAP_RAMP_START, AT_MAP_TOWER,
  AT_BOX_FOLDED, AT_BOX_OPEN, AT_PANEL_HIDDEN, AT_PANEL_SHOWN, AT_FOLDER_UP, AT_FOLDER_UP_DOWN, AT_FOLDER_UP_OFF,
  AT_BODY_SCROLL_LEFT, AT_BODY_SCROLL_RIGHT, AT_BODY_COPY_LEFT, AT_BODY_COPY_RIGHT, AT_BODY_COPY, AT_BODY_PASTE,
  AT_BODY_BACKDROP,
  AT_COUNT
};

// code: frame type (bars, column, nine-cell frames), cursor type, file-type code
// (icons) or palette index (swatches); held cursors carry their type too.
// border: end border E of bars and the column, side D of nine-cell frames.
// The rectangle is the one the frame addresses; bars 0, 1 and 10 are addressed
// one row past the top edge (t1 513), where the edge clamp repeats row 511.
struct atlas_cell_struct {
  int id;
  const char* name;
  int kind;
  int code;
  atlas_rect r;
  int border;
};

// A swatch is 7 by 7 texels around the pixel the palette reads.
constexpr atlas_rect atlas_swatch_rect(int s, int t) { return {s - 3, t - 3, s + 4, t + 4}; }
// Cursor cell (c, r) of the frame loop's cursor grid.
constexpr atlas_rect atlas_cursor_rect(int c, int r) { return {200 + 32 * c, 293 + 32 * r, 230 + 32 * c, 323 + 32 * r}; }
constexpr atlas_rect atlas_icon_rect(int s) { return {s, 57, s + 12, 69}; }
// A tool-box icon, addressed by its centre with half-sizes 9 and 10.
constexpr atlas_rect atlas_box_icon_rect(int s, int t) { return {s - 9, t - 10, s + 9, t + 10}; }

inline constexpr atlas_cell_struct atlas_cell[AT_COUNT] = {
    {AT_BAR_MENU, "menu bar", ATLAS_BAR, 0, {1, 487, 101, 513}, 10},
    {AT_BAR_TITLE, "title underline bar", ATLAS_BAR, 1, {102, 487, 202, 513}, 20},
    {AT_BAR_BUTTON, "push button", ATLAS_BAR, 2, {304, 486, 356, 512}, 10},
    {AT_BAR_BUTTON_DOWN, "push button pressed", ATLAS_BAR, 3, {304, 459, 356, 485}, 10},
    {AT_BAR_PROGRESS, "progress trough", ATLAS_BAR, 4, {112, 161, 140, 177}, 10},
    {AT_BAR_PROGRESS_FILL, "progress fill", ATLAS_BAR, 5, {83, 161, 111, 177}, 10},
    {AT_BAR_SLIDER, "slider track", ATLAS_BAR, 7, {240, 242, 305, 266}, 10},
    {AT_BAR_SLIDER_FILL, "slider fill", ATLAS_BAR, 8, {289, 219, 305, 235}, 7},
    {AT_BAR_ENTRY, "entry field", ATLAS_BAR, 9, {262, 133, 313, 159}, 10},
    {AT_BAR_POPUP, "drop-down field", ATLAS_BAR, 10, {357, 487, 425, 513}, 26},
    {AT_BAR_SPARE, "spare bar", ATLAS_BAR, 11, {339, 0, 439, 56}, 25},
    {AT_COLUMN_SCROLL, "scroll-bar trough", ATLAS_COLUMN, 6, {102, 248, 122, 288}, 10},
    {AT_NINE_WINDOW, "window with title", ATLAS_NINE, 11, {1, 358, 101, 458}, 100},
    {AT_NINE_PLAIN, "window", ATLAS_NINE, 12, {102, 358, 202, 458}, 100},
    {AT_NINE_SUBWIN, "sub-window", ATLAS_NINE, 13, {203, 358, 303, 458}, 100},
    {AT_NINE_TIP, "help tip", ATLAS_NINE, 14, {304, 358, 404, 458}, 100},
    {AT_NINE_INSET, "inset panel", ATLAS_NINE, 15, {405, 358, 505, 458}, 100},
    {AT_NINE_LIST, "list box", ATLAS_NINE, 16, {1, 289, 69, 357}, 68},
    {AT_NINE_MENU, "open menu", ATLAS_NINE, 17, {70, 315, 112, 357}, 42},
    {AT_NINE_SPARE, "spare frame", ATLAS_NINE, 18, {440, 12, 484, 56}, 44},
    {AT_CLOSE, "close box", ATLAS_SPRITE, -1, {120, 178, 138, 196}, 0},
    {AT_CLOSE_DOWN, "close box pressed", ATLAS_SPRITE, -1, {120, 197, 138, 215}, 0},
    {AT_TAB, "tab", ATLAS_SPRITE, -1, {204, 459, 302, 485}, 0},
    {AT_TAB_SELECTED, "tab selected", ATLAS_SPRITE, -1, {204, 486, 302, 512}, 0},
    {AT_CHECK_BOX, "check box", ATLAS_SPRITE, -1, {139, 178, 157, 196}, 0},
    {AT_CHECK_MARK, "check mark", ATLAS_SPRITE, -1, {139, 197, 157, 215}, 0},
    {AT_RADIO, "radio button", ATLAS_SPRITE, -1, {83, 123, 101, 141}, 0},
    {AT_RADIO_DOT, "radio dot", ATLAS_SPRITE, -1, {83, 142, 101, 160}, 0},
    {AT_FILE_BUTTON, "file button", ATLAS_SPRITE, -1, {208, 133, 234, 159}, 0},
    {AT_ARROW_DOWN, "digit down arrow", ATLAS_SPRITE, -1, {83, 178, 97, 196}, 0},
    {AT_ARROW_UP, "digit up arrow", ATLAS_SPRITE, -1, {83, 197, 97, 215}, 0},
    {AT_SLIDER_THUMB, "slider thumb", ATLAS_SPRITE, -1, {262, 267, 282, 289}, 0},
    {AT_SCROLL_UP, "scroll-bar arrow up", ATLAS_SPRITE, -1, {83, 266, 101, 288}, 0},
    {AT_SCROLL_THUMB, "scroll-bar thumb", ATLAS_SPRITE, -1, {83, 239, 101, 265}, 0},
    {AT_SCROLL_DOWN, "scroll-bar arrow down", ATLAS_SPRITE, -1, {83, 216, 101, 238}, 0},
    {AT_PAN_DISC, "pan disc", ATLAS_SPRITE, -1, {178, 161, 234, 217}, 0},
    {AT_ZOOM_OUT, "zoom-out button", ATLAS_SPRITE, -1, {210, 106, 240, 124}, 0},
    {AT_ZOOM_IN, "zoom-in button", ATLAS_SPRITE, -1, {241, 106, 271, 124}, 0},
    // The menu marks are addressed by centre, 9 units each way from it; the
    // mark itself sits in the middle 9 by 9 so a half-size quad shows it whole.
    {AT_MENU_BOX, "menu check box", ATLAS_SPRITE, -1, {100, 178, 118, 196}, 0},
    {AT_MENU_BOX_TICKED, "menu check box ticked", ATLAS_SPRITE, -1, {100, 197, 118, 215}, 0},
    {AT_MENU_ARROW, "submenu arrow", ATLAS_SPRITE, -1, {158, 178, 176, 196}, 0},
    {AT_CURSOR_KNOB_BIG_DOWN, "cursor turn down large knob", ATLAS_CURSOR, 4, atlas_cursor_rect(0, 0), 0},
    {AT_CURSOR_KNOB_BIG_UP, "cursor turn up large knob", ATLAS_CURSOR, 5, atlas_cursor_rect(1, 0), 0},
    {AT_CURSOR_LEFT, "cursor left half", ATLAS_CURSOR, 8, atlas_cursor_rect(2, 0), 0},
    {AT_CURSOR_RIGHT, "cursor right half", ATLAS_CURSOR, 9, atlas_cursor_rect(3, 0), 0},
    {AT_CURSOR_LEVER, "cursor lever", ATLAS_CURSOR, 11, atlas_cursor_rect(4, 0), 0},
    {AT_CURSOR_LEVER_HELD, "cursor lever held", ATLAS_CURSOR, 11, atlas_cursor_rect(5, 0), 0},
    {AT_CURSOR_KNOB_DOWN, "cursor turn down small knob", ATLAS_CURSOR, 2, atlas_cursor_rect(0, 1), 0},
    {AT_CURSOR_KNOB_UP, "cursor turn up small knob", ATLAS_CURSOR, 3, atlas_cursor_rect(1, 1), 0},
    {AT_CURSOR_DOWN, "cursor lower half", ATLAS_CURSOR, 6, atlas_cursor_rect(2, 1), 0},
    {AT_CURSOR_UP, "cursor upper half", ATLAS_CURSOR, 7, atlas_cursor_rect(3, 1), 0},
    {AT_CURSOR_BUTTON, "cursor button", ATLAS_CURSOR, 10, atlas_cursor_rect(4, 1), 0},
    {AT_CURSOR_BUTTON_HELD, "cursor button held", ATLAS_CURSOR, 10, atlas_cursor_rect(5, 1), 0},
    {AT_ICON_FOLDER, "icon folder", ATLAS_ICON, 1, atlas_icon_rect(34), 0},
    {AT_ICON_ACF, "icon aircraft", ATLAS_ICON, 4, atlas_icon_rect(48), 0},
    {AT_ICON_AFL, "icon airfoil", ATLAS_ICON, 2, atlas_icon_rect(62), 0},
    {AT_ICON_ENV, "icon scenery tile", ATLAS_ICON, 17, atlas_icon_rect(76), 0},
    {AT_ICON_WPN, "icon weapon", ATLAS_ICON, 3, atlas_icon_rect(90), 0},
    {AT_ICON_SIT, "icon situation", ATLAS_ICON, 6, atlas_icon_rect(104), 0},
    {AT_ICON_SMO, "icon replay", ATLAS_ICON, 7, atlas_icon_rect(118), 0},
    {AT_ICON_FMS, "icon flight plan", ATLAS_ICON, 9, atlas_icon_rect(132), 0},
    {AT_ICON_OBJ, "icon object", ATLAS_ICON, 5, atlas_icon_rect(146), 0},
    {AT_SWATCH_28, "swatch 28", ATLAS_SWATCH, 28, atlas_swatch_rect(319, 155), 0},
    {AT_SWATCH_29, "swatch 29", ATLAS_SWATCH, 29, atlas_swatch_rect(319, 147), 0},
    {AT_SWATCH_30, "swatch 30", ATLAS_SWATCH, 30, atlas_swatch_rect(319, 139), 0},
    {AT_SWATCH_31, "swatch 31", ATLAS_SWATCH, 31, atlas_swatch_rect(319, 131), 0},
    {AT_SWATCH_32, "swatch 32", ATLAS_SWATCH, 32, atlas_swatch_rect(319, 123), 0},
    {AT_SWATCH_34, "swatch 34", ATLAS_SWATCH, 34, atlas_swatch_rect(319, 115), 0},
    {AT_SWATCH_35, "swatch 35", ATLAS_SWATCH, 35, atlas_swatch_rect(319, 107), 0},
    {AT_SWATCH_36, "swatch 36", ATLAS_SWATCH, 36, atlas_swatch_rect(319, 99), 0},
    {AT_SWATCH_37, "swatch 37", ATLAS_SWATCH, 37, atlas_swatch_rect(319, 91), 0},
    {AT_SWATCH_38, "swatch 38", ATLAS_SWATCH, 38, atlas_swatch_rect(319, 83), 0},
    {AT_SWATCH_39, "swatch 39", ATLAS_SWATCH, 39, atlas_swatch_rect(319, 75), 0},
    {AT_SWATCH_40, "swatch 40", ATLAS_SWATCH, 40, atlas_swatch_rect(319, 67), 0},
    {AT_SWATCH_41, "swatch 41", ATLAS_SWATCH, 41, atlas_swatch_rect(395, 115), 0},
    // The map's symbols where the chart addresses them; code: the navaid type
    // (navaid symbols, 3 the rose) or the icon type of the map's icon table.
    {AT_MAP_ROSE, "map compass rose", ATLAS_MAP, 3, {306, 219, 377, 290}, 0},
    {AT_MAP_VOR, "map VOR", ATLAS_MAP, 3, {378, 274, 392, 290}, 0},
    {AT_MAP_NDB, "map NDB", ATLAS_MAP, 2, {378, 256, 392, 272}, 0},
    {AT_MAP_GLIDE_SLOPE, "map glide slope", ATLAS_MAP, 6, {396, 238, 410, 254}, 0},
    {AT_MAP_MARKER, "map marker beacon", ATLAS_MAP, 7, {396, 256, 410, 272}, 0},
    {AT_MAP_DME, "map DME", ATLAS_MAP, 12, {450, 274, 464, 290}, 0},
    {AT_MAP_FIX, "map fix", ATLAS_MAP, 97, {378, 220, 392, 236}, 0},
    {AT_MAP_AIRPORT, "map airport", ATLAS_MAP, 98, {378, 238, 392, 254}, 0},
    {AT_MAP_OBSTACLE, "map object", ATLAS_MAP, 3, {396, 220, 410, 236}, 0},
    {AT_MAP_SPARE_2, "map icon 2", ATLAS_MAP, 2, {432, 256, 446, 272}, 0},
    {AT_MAP_SPARE_5, "map icon 5", ATLAS_MAP, 5, {414, 238, 428, 254}, 0},
    {AT_MAP_SPARE_6, "map icon 6", ATLAS_MAP, 6, {432, 220, 446, 236}, 0},
    {AT_MAP_SPARE_8, "map icon 8", ATLAS_MAP, 8, {432, 238, 446, 254}, 0},
    {AT_MAP_FRIGATE, "map frigate", ATLAS_MAP, 100, {485, 238, 500, 289}, 0},
    {AT_MAP_CARRIER, "map carrier", ATLAS_MAP, 101, {467, 238, 482, 289}, 0},
    {AT_MAP_OIL_RIG, "map oil rig", ATLAS_MAP, 102, {450, 256, 464, 272}, 0},
    {AT_MAP_OIL_PLATFORM, "map oil platform", ATLAS_MAP, 103, {450, 238, 464, 254}, 0},
    {AT_MAP_FIRE, "map forest fire", ATLAS_MAP, 104, {450, 220, 464, 236}, 0},
    {AT_MAP_OBJECT_4, "map object 4", ATLAS_MAP, 4, {414, 220, 428, 236}, 0},
    {AT_MAP_OBJECT_7, "map object 7", ATLAS_MAP, 7, {414, 274, 428, 290}, 0},
    // The scenery editor's airport symbol: a ramp start, nose up so the map can
    // turn it to the start's heading, and the tower; 8 by 8 round their centres.
    {AT_MAP_RAMP_START, "map ramp start", ATLAS_MAP, -1, {419, 260, 427, 268}, 0},
    {AT_MAP_TOWER, "map tower", ATLAS_MAP, -1, {401, 278, 409, 286}, 0},
    // The panel editor's tool-box icons.
    {AT_BOX_FOLDED, "tool box folded", ATLAS_SPRITE, -1, atlas_box_icon_rect(166, 143), 0},
    {AT_BOX_OPEN, "tool box open", ATLAS_SPRITE, -1, atlas_box_icon_rect(166, 166), 0},
    {AT_PANEL_HIDDEN, "panel picture hidden", ATLAS_SPRITE, -1, atlas_box_icon_rect(477, 138), 0},
    {AT_PANEL_SHOWN, "panel picture shown", ATLAS_SPRITE, -1, atlas_box_icon_rect(477, 161), 0},
    {AT_FOLDER_UP, "up one folder", ATLAS_SPRITE, -1, atlas_box_icon_rect(477, 92), 0},
    {AT_FOLDER_UP_DOWN, "up one folder pressed", ATLAS_SPRITE, -1, atlas_box_icon_rect(477, 115), 0},
    {AT_FOLDER_UP_OFF, "up one folder inactive", ATLAS_SPRITE, -1, atlas_box_icon_rect(477, 69), 0},
    // The body editor's station editor: the fuselage's scroll arrows, the
    // arrows that copy a station to a neighbour, the copy and paste marks and
    // the backdrop behind a station box (the box's width, one point short on
    // each side, and its height).
    {AT_BODY_SCROLL_LEFT, "body scroll left", ATLAS_SPRITE, -1, {330, 190, 344, 210}, 0},
    {AT_BODY_SCROLL_RIGHT, "body scroll right", ATLAS_SPRITE, -1, {346, 190, 360, 210}, 0},
    {AT_BODY_COPY_LEFT, "body copy to the left", ATLAS_SPRITE, -1, {362, 196, 374, 208}, 0},
    {AT_BODY_COPY_RIGHT, "body copy to the right", ATLAS_SPRITE, -1, {376, 196, 388, 208}, 0},
    {AT_BODY_COPY, "body station copy", ATLAS_SPRITE, -1, {330, 172, 344, 186}, 0},
    {AT_BODY_PASTE, "body station paste", ATLAS_SPRITE, -1, {346, 172, 360, 186}, 0},
    {AT_BODY_BACKDROP, "body station backdrop", ATLAS_SPRITE, -1, {400, 72, 468, 212}, 0},
};

constexpr bool atlas_table_in_id_order()
{
  for (int i = 0; i < AT_COUNT; ++i)
    if (atlas_cell[i].id != i) return false;
  return true;
}
static_assert(atlas_table_in_id_order(), "atlas_cell must list the cells in atlas_id order");

// The colours the palette takes from the swatches (entries 28..32, 34..41;
// entry 33 is the mean of 29 and 32), as 8-bit red, green, blue.
struct atlas_swatch_colour_struct {
  int palette_index;
  uint8_t rgb[3];
};

inline constexpr atlas_swatch_colour_struct atlas_swatch_colour[13] = {
    {28, {29, 39, 53}},     // backdrop behind windows and the start-up screen
    {29, {17, 21, 28}},     // dark half of etched menu lines
    {30, {150, 195, 255}},  // highlight of the chosen menu title and item (drawn at 25 %)
    {31, {88, 102, 122}},   // light half of etched menu lines
    {32, {236, 240, 245}},  // menu items and drop-down values
    {34, {250, 252, 255}},  // titles on a window's title bar
    {35, {245, 248, 252}},  // label of the selected tab
    {36, {160, 172, 188}},  // labels of the other tabs
    {37, {214, 221, 230}},  // control labels and frame titles
    {38, {255, 226, 140}},  // values in entry and number fields
    {39, {110, 170, 235}},  // accent
    {40, {200, 225, 255}},  // text on inset panels and over the 3-D view
    {41, {235, 150, 60}},   // warning accent
};
