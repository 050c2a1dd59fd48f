// Bitmap-font text and numbers: glyph cells of the font sheets, measuring,
// word wrap, and numbers in fixed mono-spaced fields.
#include "HL_GRAPH_text.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "DO_MAPS.h"
#include "DO_MAPS_digits.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "atlas_cells.h"
#include "hl_gl.h"

namespace {

constexpr float TEXEL = 1.0f / ATLAS_DIM;  // both sheets are addressed as 512 texels a side
constexpr int KOREAN_SLOT = 469;
constexpr int ATLAS_SLOT = 468;
constexpr float WRAP_GUESS_DX = 6.0f;  // the word-end estimate counts every byte this wide

// Cell and advance of every byte, from the atlas table.
struct glyph_tables {
  int cell[256];
  float advance[256];
};

constexpr glyph_tables make_glyph_tables()
{
  glyph_tables t{};
  for (int c = 0; c < 256; ++c) {
    t.cell[c] = atlas_cell_of_char(static_cast<unsigned char>(c));
    t.advance[c] = static_cast<float>(atlas_chr_dx(static_cast<unsigned char>(c)));
  }
  return t;
}
constexpr glyph_tables kGlyphs = make_glyph_tables();

// Advance of every glyph number of the Korean sheet.
struct korean_tables {
  float advance[KOREAN_CODES];
};

constexpr korean_tables make_korean_tables()
{
  korean_tables t{};
  for (int code = 0; code < KOREAN_CODES; ++code) t.advance[code] = static_cast<float>(korean_advance(code));
  return t;
}
constexpr korean_tables kKorean = make_korean_tables();

// The laid-out text the drawers emit; one string at a time.
text_layout g_text;

bool is_control_skipped(unsigned char c) { return c == 13 || c == 10 || c == 9; }

// Bytes after which a line may break.
bool ends_word(unsigned char c) { return c == 0 || c == ' ' || c == '-' || c == '/' || c == ':'; }

unsigned char byte_at(const std::string& s, size_t p) { return p < s.size() ? static_cast<unsigned char>(s[p]) : 0; }

int korean_code(const std::string& s, size_t p) { return (byte_at(s, p) - 1) * 127 + (byte_at(s, p + 1) - 1); }

void text_fatal(const char* l1, const char* l2, int line)
{
  __MACIBM_alert(0, l1, l2, "", "", ALERT_FATAL, "HL_GRAPH", line);
}

// Adds one glyph; a glyph without a cell takes its room but shows nothing.
void add_glyph(text_layout* out, float x, float y, const charset_geom_struct& g, int n, int charset)
{
  ogl_quad q;
  if (!OGL_char_quad(x, y, g, n, charset, &q)) return;
  if (out->count >= TEXT_GLYPHS_MAX) {
    __MACIBM_alert(0, "Text too long to draw! (max is " + std::to_string(TEXT_GLYPHS_MAX) + " glyphs)", "", "", "",
                   ALERT_FATAL, "HL_GRAPH", __LINE__);
    return;
  }
  out->glyph[out->count++] = {n, q};
}

// The pen's start: window origin added, whole units, 2 below the baseline.
void pen_start(float x, float y, float* x1, float* y1)
{
  *x1 = std::round(x + mnw.win_x);
  *y1 = std::round(y + mnw.win_y) - 2.0f;
}

char digit_char(double inum, int position)
{
  const double q = std::floor(inum / std::pow(10.0, position - 1));
  if (!(q >= 0.0 && q <= 2147483647.0)) return '0';
  return int_to_chr(static_cast<int>(q) % 10);
}

// The text batch: on while one lives; open once a string has begun its
// glBegin block, which holds quads of the sheet in slot only.
struct text_batch_state {
  int depth;
  bool open;
  int slot;
};
text_batch_state g_batch{0, false, -1};

void close_batch_block()
{
  if (!g_batch.open) return;
  glEnd();
  g_batch.open = false;
}

// Readies the drawing of one string in palette colour `color`: the text state
// and sheet, or inside a batch whose block is open on the same sheet, the
// colour alone. 0 when the charset has nothing to draw.
int start_string(int charset, int color)
{
  charset_geom_struct g{};
  const bool known = OGL_charset_geom(charset, &g) != 0;
  if (g_batch.open && known && g.slot == g_batch.slot) {
    OGL_setcolorINDEX(color, 1.0f);
    return 1;
  }
  // State and binding may not change inside a block.
  close_batch_block();
  float s, t, ds, dt;
  const int pitch = OGL_strtex(charset, color, &s, &t, &ds, &dt);
  // An unknown charset has no glyphs to draw.
  if (pitch == 0 && charset != CHARSET_PROPORTIONAL) return 0;
  if (g_batch.depth > 0) {
    glBegin(GL_QUADS);
    g_batch.open = true;
    g_batch.slot = g.slot;
  }
  return 1;
}

void emit(const text_layout& t)
{
  if (!g_batch.open) glBegin(GL_QUADS);
  for (int k = 0; k < t.count; ++k) {
    const ogl_quad& q = t.glyph[k].q;
    glTexCoord2f(q.s1, q.t1);
    glVertex2f(q.x1, q.y1);
    glTexCoord2f(q.s1, q.t2);
    glVertex2f(q.x1, q.y2);
    glTexCoord2f(q.s2, q.t2);
    glVertex2f(q.x2, q.y2);
    glTexCoord2f(q.s2, q.t1);
    glVertex2f(q.x2, q.y1);
  }
  if (!g_batch.open) glEnd();
}

}  // namespace

// ---------------------------------------------------------------- charsets and measuring

int OGL_charset_geom(int charset, charset_geom_struct* g)
{
  switch (charset) {
    case CHARSET_PROPORTIONAL:
      *g = {ATLAS_SLOT, ATLAS_PROP_S, 0, ATLAS_GLYPH_DX, ATLAS_GLYPH_DY, ATLAS_GLYPH_COLS, 0};
      return 1;
    case CHARSET_MONOSPACED:
      *g = {ATLAS_SLOT, ATLAS_MONO_S, 0, ATLAS_GLYPH_DX, ATLAS_GLYPH_DY, ATLAS_GLYPH_COLS, ATLAS_MONO_ADVANCE};
      return 1;
    case CHARSET_MONOSPACED_WIDE:
      *g = {ATLAS_SLOT, ATLAS_MONO_S, 0, ATLAS_GLYPH_DX, ATLAS_GLYPH_DY, ATLAS_GLYPH_COLS, ATLAS_MONO_WIDE_ADVANCE};
      return 1;
    case CHARSET_KOREAN:
      *g = {KOREAN_SLOT, 0, 0, KOREAN_CELL, KOREAN_CELL, KOREAN_COLS, KOREAN_PITCH};
      return 1;
    default:
      return 0;
  }
}

float chr_dx(char c) { return kGlyphs.advance[static_cast<unsigned char>(c)]; }

float str_dx(const std::string& s)
{
  float dx = 0.0f;
  for (const char c : s) dx += chr_dx(c);
  return dx;
}

std::string str_clipped(const std::string& s, float dx)
{
  if (str_dx(s) <= dx) return s;
  const std::string dots = "...";
  const float room = dx - str_dx(dots);
  size_t n = 0;
  float used = 0.0f;
  while (n < s.size() && used + chr_dx(s[n]) <= room) used += chr_dx(s[n++]);
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == ',')) --n;
  return s.substr(0, n) + dots;
}

float korean_chr_dx(int code)
{
  return code >= 0 && code < KOREAN_CODES ? kKorean.advance[code] : static_cast<float>(KOREAN_PITCH);
}

int OGL_char_quad(float x, float y, const charset_geom_struct& g, int n, int charset, ogl_quad* q)
{
  const int cell = charset == CHARSET_KOREAN ? n : n >= 0 && n < 256 ? kGlyphs.cell[n] : -1;
  if (cell < 0) return 0;
  const int col = cell % g.cells_a_row, row = cell / g.cells_a_row;
  const float s = g.s1_pix + col * g.ds_pix, t = g.t1_pix + row * g.dt_pix;
  // Korean codes past the sheet's last row have no picture.
  if (t >= ATLAS_DIM) return 0;
  float w = g.ds_pix, h = g.dt_pix;
  // Instruments drawn enlarged enlarge their lettering; spacing stays.
  if (ins_size > 1.0f) {
    w *= ins_size;
    h *= ins_size;
  }
  *q = {x, y, x + w, y + h, s * TEXEL, t * TEXEL, (s + g.ds_pix) * TEXEL, (t + g.dt_pix) * TEXEL};
  return 1;
}

// ---------------------------------------------------------------- layout

namespace {

// Lays input out from (x, y) as OGL_string draws it, into out unless out is
// null. Stops before the byte whose glyph would be glyph max_glyphs + 1, and
// after the byte that ends line max_lines; returns the bytes laid out.
size_t lay_out(float x, float y, const std::string& input, float dx, int charset, int max_lines, int max_glyphs,
               text_layout* out)
{
  if (out) out->count = 0;
  charset_geom_struct g;
  if (!OGL_charset_geom(charset, &g)) return 0;
  const bool korean = charset == CHARSET_KOREAN;
  const float pitch = static_cast<float>(g.pitch);
  float x1, y1;
  pen_start(x, y, &x1, &y1);
  const float line_start = x1;
  const bool wrap = dx < TEXT_NO_WRAP;
  int lines = 1, glyphs = 0;

  for (size_t p = 0; p < input.size(); ++p) {
    const size_t first = p;
    const unsigned char c = byte_at(input, p);
    if (!is_control_skipped(c)) {
      const int n = korean ? korean_code(input, p) : c;
      ogl_quad q;
      if (OGL_char_quad(x1, y1, g, n, charset, &q)) {
        if (glyphs >= max_glyphs) return first;
        ++glyphs;
      }
      if (out) add_glyph(out, x1, y1, g, n, charset);
      x1 += korean ? korean_chr_dx(n) : pitch > 0.0f ? pitch : chr_dx(static_cast<char>(c));
    }
    if (korean) ++p;
    if (!wrap) continue;
    bool new_line = false;
    // A line breaks after a word's end when the next word, counted at 6
    // units a byte, would pass the wrap width.
    const unsigned char end = byte_at(input, p);
    if (ends_word(end)) {
      size_t n = 0;
      while (p + 1 + n < input.size() && !ends_word(byte_at(input, p + 1 + n))) ++n;
      if (line_start + dx < x1 + WRAP_GUESS_DX * n) {
        x1 = line_start;
        y1 -= TEXT_LINE_DY;
        new_line = true;
      }
    }
    if (end == '\n') {
      x1 = line_start;
      y1 -= TEXT_LINE_DY;
      new_line = true;
    }
    if (new_line && ++lines > max_lines) return std::min(p + 1, input.size());
  }
  return input.size();
}

}  // namespace

void OGL_string_layout(float x, float y, const std::string& input, float dx, int charset, text_layout* out)
{
  lay_out(x, y, input, dx, charset, INT_MAX, INT_MAX, out);
}

size_t OGL_string_fit(const std::string& input, float dx, int charset, int max_lines, int max_glyphs)
{
  if (max_lines < 1 || max_glyphs < 0) return 0;
  return lay_out(0.0f, 0.0f, input, dx, charset, max_lines, std::min(max_glyphs, TEXT_GLYPHS_MAX), nullptr);
}

void OGL_number_layout(float x, float y, float input, int dig, int dec, int charset, text_layout* out)
{
  out->count = 0;
  charset_geom_struct g;
  if (!OGL_charset_geom(charset, &g)) return;
  const float pitch = static_cast<float>(g.pitch);
  float X, y1;
  pen_start(x, y, &X, &y1);

  const bool neg = input < 0.0f;
  input = std::fabs(input);
  // An infinite value would never come down to three digits; the largest
  // float shows the same short form.
  if (std::isinf(input)) input = FLT_MAX;
  float scale = 1.0f;
  for (int k = 0; k < dec; ++k) scale *= 10.0f;
  const float fnum = input * scale;

  int dig_req = 1;
  const float steps[9] = {9.0f, 99.0f, 999.0f, 9999.0f, 99999.0f, 999999.0f, 9999999.0f, 100000000.0f, 1000000000.0f};
  for (int k = 0; k < 9; ++k)
    if (fnum > steps[k]) dig_req = k + 2;

  if (neg && fnum > 0.1f) add_glyph(out, X - pitch + 1.0f, y1, g, '-', charset);

  if (dig_req <= dig) {
    const double inum = static_cast<double>(fnum) + 0.5;
    const int int_slots = dig - dec;
    if (dec > 0) add_glyph(out, X + (int_slots - 0.5f) * pitch, y1, g, '.', charset);
    for (int sep = 9; sep >= 3; sep -= 3)
      if (int_slots >= sep + 1) add_glyph(out, X + (int_slots - sep - 0.5f) * pitch, y1, g, ',', charset);
    for (int position = dig; position >= 1; --position)
      add_glyph(out, X + (dig - position) * pitch, y1, g, digit_char(inum, position), charset);
    return;
  }

  // Too long for the field: three digits of the unscaled magnitude and a
  // power of ten, "1.23x5", always five slots.
  int exponent = 2;
  while (input >= 999.0f) {
    input /= 10.0f;
    ++exponent;
  }
  const int mantissa = input + 0.5f >= 0.0f ? static_cast<int>(input + 0.5f) : 0;
  add_glyph(out, X + 0.5f * pitch + 2.0f, y1 - 1.0f, g, '.', charset);
  add_glyph(out, X, y1, g, int_to_chr(mantissa / 100), charset);
  add_glyph(out, X + pitch, y1, g, int_to_chr(mantissa / 10 % 10), charset);
  add_glyph(out, X + 2.0f * pitch, y1, g, int_to_chr(mantissa % 10), charset);
  add_glyph(out, X + 3.0f * pitch, y1, g, 'x', charset);
  add_glyph(out, X + 4.0f * pitch, y1, g, int_to_chr(exponent), charset);
}

// ---------------------------------------------------------------- drawing

int OGL_strtex(int charset, int color, float* s1_pix, float* t1_pix, float* ds_pix, float* dt_pix)
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_setcolorINDEX(color, 1.0f);
  charset_geom_struct g;
  if (!OGL_charset_geom(charset, &g)) {
    __MACIBM_alert(0, "String proc with bad charset!", "", "", "", ALERT_FATAL, "HL_GRAPH", __LINE__);
    return 0;
  }
  OGL_bind(g.slot, 0);
  *s1_pix = g.s1_pix;
  *t1_pix = g.t1_pix;
  *ds_pix = g.ds_pix;
  *dt_pix = g.dt_pix;
  return g.pitch;
}

void OGL_char(float x, float y, float s_pix, float t_pix, float ds_pix, float dt_pix, int n, int charset)
{
  charset_geom_struct g;
  if (!OGL_charset_geom(charset, &g)) return;
  g.s1_pix = s_pix;
  g.t1_pix = t_pix;
  g.ds_pix = ds_pix;
  g.dt_pix = dt_pix;
  ogl_quad q;
  if (!OGL_char_quad(x, y, g, n, charset, &q)) return;
  glTexCoord2f(q.s1, q.t1);
  glVertex2f(q.x1, q.y1);
  glTexCoord2f(q.s1, q.t2);
  glVertex2f(q.x1, q.y2);
  glTexCoord2f(q.s2, q.t2);
  glVertex2f(q.x2, q.y2);
  glTexCoord2f(q.s2, q.t1);
  glVertex2f(q.x2, q.y1);
}

void OGL_string(int color, float x, float y, std::string input, float dx, int charset)
{
  if (!start_string(charset, color)) return;
  OGL_string_layout(x, y, input, dx, charset, &g_text);
  emit(g_text);
  if (TEXT_rec.on) TEXT_rec_lines(g_text, input, charset, color, &TEXT_rec.lines);
}

void OGL_number(int color, float x, float y, float input, int dig, int dec, int charset)
{
  if (charset != CHARSET_MONOSPACED && charset != CHARSET_MONOSPACED_WIDE)
    text_fatal("Numbers must be mono-spaced!", "This is because we increment by a constant step size for each digit.",
               __LINE__);
  if (!start_string(charset, color)) return;
  OGL_number_layout(x, y, input, dig, dec, charset, &g_text);
  emit(g_text);
  if (TEXT_rec.on) {
    std::string glyphs;
    for (int k = 0; k < g_text.count; ++k) glyphs += static_cast<char>(g_text.glyph[k].n);
    TEXT_rec_lines(g_text, glyphs, charset, color, &TEXT_rec.lines);
  }
}

OGL_text_batch::OGL_text_batch() { ++g_batch.depth; }

OGL_text_batch::~OGL_text_batch()
{
  if (--g_batch.depth > 0) return;
  close_batch_block();
}

void gray_string(int color, float x, float y, std::string cs)
{
  const float semi_pixlen = str_dx(cs) * 0.5f;
  OGL_grayrect(x - semi_pixlen - 2.0f, y - 2.0f, x + semi_pixlen + 2.0f, y + 8.0f, 0.5f);
  OGL_string(color, x - semi_pixlen, y, cs, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
}

// ---------------------------------------------------------------- recording

TEXT_recorder TEXT_rec;

void TEXT_rec_start()
{
  TEXT_rec.lines.clear();
  TEXT_rec.on = 1;
}

void TEXT_rec_stop() { TEXT_rec.on = 0; }

void TEXT_rec_lines(const text_layout& t, const std::string& text, int charset, int color,
                    std::vector<TEXT_drawn>* out)
{
  charset_geom_struct g;
  if (!OGL_charset_geom(charset, &g)) return;
  const bool korean = charset == CHARSET_KOREAN;
  const float height = korean ? g.dt_pix : TEXT_LINE_DY;
  // Glyphs come line by line; a glyph on another row than the one before
  // starts a line. A number's sign and decimal point lie a little off their
  // digits' row: they count with the line they follow.
  int line = -1;
  float row_y = 0.0f;
  for (int k = 0; k < t.count; ++k) {
    const text_glyph& gl = t.glyph[k];
    const bool blank = korean ? korean_cell_latin(gl.n) == ' ' : gl.n == ' ';
    if (blank) continue;
    const float adv = korean ? korean_chr_dx(gl.n) : g.pitch > 0 ? static_cast<float>(g.pitch) : chr_dx(static_cast<char>(gl.n));
    if (line < 0 || std::fabs(gl.q.y1 - row_y) >= TEXT_LINE_DY * 0.5f) {
      ++line;
      row_y = gl.q.y1;
      out->push_back({text, line, charset, color, gl.q.x1, gl.q.y1, gl.q.x1 + adv, gl.q.y1 + height});
      continue;
    }
    TEXT_drawn& d = out->back();
    d.x1 = std::min(d.x1, gl.q.x1);
    d.x2 = std::max(d.x2, gl.q.x1 + adv);
    d.y1 = std::min(d.y1, gl.q.y1);
    d.y2 = std::max(d.y2, gl.q.y1 + height);
  }
}

int TEXT_boxes_overlap(const TEXT_drawn& a, const TEXT_drawn& b)
{
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}
