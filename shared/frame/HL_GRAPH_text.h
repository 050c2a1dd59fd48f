// Bitmap-font text and numbers (part of the drawing module HL_GRAPH): every
// string of the interface drawn one textured quad a glyph from the font
// sheets in texture slots 468 (the interface atlas) and 469 (the Korean
// sheet). Positions are design units relative to the open window (the
// drawers add mnw.win_x, mnw.win_y); x is the text's left edge and y its
// baseline, with 2 units of room beneath.
//
// The layout functions compute the glyph quads without a display; the
// drawers lay out, then emit the quads in one glBegin/glEnd block a string,
// or inside a text batch into the batch's one block. Main thread only; the
// drawers must not be called inside another glBegin block.
#pragma once
#include <string>
#include <vector>

// Charsets: the int code of a text call's font.
constexpr int CHARSET_PROPORTIONAL = 100;   // labels, menus, window texts
constexpr int CHARSET_MONOSPACED = 101;     // mono-spaced text and numbers, 6 units a glyph
constexpr int CHARSET_MONOSPACED_WIDE = 102;  // the same glyphs 10 units apart
constexpr int CHARSET_KOREAN = 103;         // two bytes a glyph, from slot 469
constexpr float TEXT_NO_WRAP = 9999.0f;     // a wrap width of this or more never wraps
constexpr float TEXT_LINE_DY = 10.0f;       // lines are this far apart in every charset

// One textured quad: its lower-left and upper-right corners in design units
// and the texture coordinates at those corners.
struct ogl_quad {
  float x1, y1, x2, y2;
  float s1, t1, s2, t2;
};

// One glyph of laid-out text: the character (or Korean code) and its quad.
struct text_glyph {
  int n;
  ogl_quad q;
};

// The glyphs of one string or number. A call that would lay out more ends
// the program through the fatal alert naming the limit.
constexpr int TEXT_GLYPHS_MAX = 4096;
struct text_layout {
  int count;
  text_glyph glyph[TEXT_GLYPHS_MAX];
};

// Where a charset's glyphs lie, in texels of its sheet.
struct charset_geom_struct {
  int slot;                               // texture slot of the sheet
  float s1_pix, t1_pix, ds_pix, dt_pix;   // cell 0 and the cell size
  int cells_a_row;
  int pitch;                              // advance a glyph; 0 proportional
};
// 1 and the geometry for a known charset, 0 otherwise.
int OGL_charset_geom(int charset, charset_geom_struct* g);

// ---------------------------------------------------------------- measuring
// Advance of a byte in the proportional charset; 0 for bytes without a glyph.
float chr_dx(char c);
// Sum of chr_dx over the string: the proportional charset only.
float str_dx(const std::string& s);
// s whole when it measures at most dx; else as much of its start as leaves
// room for "..." within dx (blanks and commas at the cut dropped), then "...".
std::string str_clipped(const std::string& s, float dx);
// Advance of a glyph number of charset 103: a Latin letter's own width, a
// syllable's 15.
float korean_chr_dx(int code);

// ---------------------------------------------------------------- layout (no display)
// The quads OGL_string would draw; x, y window-relative, quads absolute.
void OGL_string_layout(float x, float y, const std::string& input, float dx, int charset, text_layout* out);
// How many bytes from the start of input OGL_string lays out at wrap width dx
// within max_lines lines and max_glyphs glyphs (at most TEXT_GLYPHS_MAX): the
// text cut there is drawn whole inside a box of that many lines. A line
// counts as used once a byte has moved the pen onto it.
size_t OGL_string_fit(const std::string& input, float dx, int charset, int max_lines, int max_glyphs);
// The quads OGL_number would draw; charset must be mono-spaced (101, 102).
void OGL_number_layout(float x, float y, float input, int dig, int dec, int charset, text_layout* out);
// The quad of glyph n at the absolute point (x, y); 0 when n has no cell.
int OGL_char_quad(float x, float y, const charset_geom_struct& g, int n, int charset, ogl_quad* q);

// ---------------------------------------------------------------- drawing
// Text state (fog, lighting and depth off, blending on, one texture unit),
// palette colour `color`, the charset's sheet bound; reports the charset's
// cell 0 and cell size in texels and returns its advance (0 proportional).
// An unknown charset raises the fatal alert and returns 0.
int OGL_strtex(int charset, int color, float* s1_pix, float* t1_pix, float* ds_pix, float* dt_pix);
// The four vertices of glyph n with its lower-left corner at the absolute
// point (x, y); inside glBegin(GL_QUADS) only.
void OGL_char(float x, float y, float s_pix, float t_pix, float ds_pix, float dt_pix, int n, int charset);
// `input` from (x, y) in palette colour `color`, wrapped at width dx.
void OGL_string(int color, float x, float y, std::string input, float dx, int charset);
// `input` in dig digit slots of which the last dec are decimals, zero-padded,
// with its sign, decimal point and thousands separators; a value too long for
// the field is shown in the short form "1.23x5".
void OGL_number(int color, float x, float y, float input, int dig, int dec, int charset);
// A line of proportional text centred on x over a translucent grey box.
void gray_string(int color, float x, float y, std::string cs);

// While one lives, OGL_string and OGL_number add their quads, each string
// after its own colour, to one glBegin/glEnd block that the first string
// opens and the batch's end closes (a string on another sheet closes it and
// opens its own): for a window of many short texts, which then costs the
// driver one block instead of one a string. The pixels are those drawn
// without it. Nothing else may draw, bind or change state while it lives;
// main thread, nestable (the outermost one closes the block).
class OGL_text_batch {
public:
  OGL_text_batch();
  ~OGL_text_batch();
  OGL_text_batch(const OGL_text_batch&) = delete;
  OGL_text_batch& operator=(const OGL_text_batch&) = delete;
};

// ---------------------------------------------------------------- recording
// The text recorder: while a test has it on, every line of text OGL_string
// and OGL_number draw reports its place, so a window's layout can be checked
// without reading pixels back. Off in the programs.
struct TEXT_drawn {
  std::string text;  // the whole string the line belongs to (a number: its glyphs)
  int line;          // 0 for the first line of the string
  int charset, color;
  // The line's box in absolute design units: from the pen at its first glyph
  // to the advance past its last, blanks at either end left out; from 2 below
  // the baseline up one line pitch (TEXT_LINE_DY), a Korean glyph's cell for
  // charset 103.
  float x1, y1, x2, y2;
};

struct TEXT_recorder {
  int on = 0;
  std::vector<TEXT_drawn> lines;
};
extern TEXT_recorder TEXT_rec;

// Starts a recording with no lines; stops it, keeping what was recorded.
void TEXT_rec_start();
void TEXT_rec_stop();
// The lines of one laid-out string, as the recorder keeps them.
void TEXT_rec_lines(const text_layout& t, const std::string& text, int charset, int color,
                    std::vector<TEXT_drawn>* out);
// 1 when two recorded boxes share more than an edge.
int TEXT_boxes_overlap(const TEXT_drawn& a, const TEXT_drawn& b);
