#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "DO_MAPS.h"
#include "DO_MAPS_digits.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "atlas_cells.h"
#include "hl_gl.h"
#include "ol_kit.h"
#include "p_inline.h"
#include "p_record.h"

OLD_recorder OLD_rec;

void OLD_rec_start(int draw)
{
  OLD_rec.calls.clear();
  PANEL_rec_start(draw);
}

void OLD_rec_add(const OLD_draw& d)
{
  if (PANEL_rec.on) OLD_rec.calls.push_back(d);
}

namespace {

int kit_colour = 43;  // the colour the open string or number draws in, for the recorder

// Charset d's advances: the interface atlas's own, but for the few glyphs
// the legacy panel spaces differently, and the accented letters that have
// advances of their own yet no picture.
int d_advance(unsigned char c)
{
  switch (c) {
    case 'M': return 8;
    case 'm': return 9;
    case '.': return 3;
    case ',': return 3;
    case 161: case 147: return c == 161 ? 4 : 3;
    case 136: case 138: case 139: case 143: case 142: case 152: case 154: case 157: case 159: case 150: return 6;
    case 141: return 5;
    case 167: return 7;
    default: break;
  }
  const int cell = atlas_cell_of_char(c);
  return cell <= 0 ? 4 : atlas_glyph[cell].advance;
}

// Cell of byte c in the general layout: 0 blank, 1..10 digits, 11..62 the
// letters upper then lower case, 63..90 the signs; everything else blank.
int general_cell(unsigned char c)
{
  const int cell = atlas_cell_of_char(c);
  return cell < 0 ? 0 : cell;
}

// Cell of byte c in the digit layouts of charsets p and q (with point and
// blank), s (temperature signs) and t, u (point only).
int digit_cell(unsigned char c, int charset)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (charset == OLD_CS_P || charset == OLD_CS_Q) {
    switch (c) {
      case '.': return 10;
      case '_': return 11;
      case '-': return 12;
      case ' ': return 13;
      case ':': return 14;
      default: return 0;
    }
  }
  if (charset == OLD_CS_S) {
    switch (c) {
      case ':': return 10;
      case 'C': return 11;
      case 'F': return 12;
      case '-': return 13;
      default: return 0;
    }
  }
  return c == '.' ? 10 : 0;
}

struct grid_charset {
  float s0, t0, w, h;
  int a_row;
};

// Origin and cell of the grid charsets on the panel sheets; 0 for others.
const grid_charset* grid_of(int charset)
{
  static const grid_charset m{1, 450, 6, 11, 21}, n{1, 387, 6, 11, 21}, o{1, 324, 6, 11, 21}, p{1, 178, 6, 11, 21},
      q{1, 158, 6, 11, 21}, r{1, 261, 6, 11, 21}, s{1, 138, 6, 11, 21}, t{25.5f, 148, 6, 11, 21},
      u{25.5f, 130, 6, 11, 21}, v{0, 0, 12, 22, 21};
  switch (charset) {
    case OLD_CS_M: return &m;
    case OLD_CS_N: return &n;
    case OLD_CS_O: return &o;
    case OLD_CS_P: return &p;
    case OLD_CS_Q: return &q;
    case OLD_CS_R: return &r;
    case OLD_CS_S: return &s;
    case OLD_CS_T: return &t;
    case OLD_CS_U: return &u;
    case OLD_CS_V: return &v;
    default: return nullptr;
  }
}

bool known_charset(int charset)
{
  return charset == OLD_CS_D || charset == OLD_CS_E || charset == OLD_CS_G || grid_of(charset) != nullptr;
}

// The sheet a charset's glyphs are cut from; -1 for a charset outside the kit.
int charset_tex(int charset)
{
  switch (charset) {
    case OLD_CS_D:
    case OLD_CS_E: return OLD_TEX_FONT;
    case OLD_CS_G: return OLD_TEX_LANG;
    case OLD_CS_T:
    case OLD_CS_U: return lin_tex();
    default: return grid_of(charset) ? near_tex() : -1;
  }
}

void no_specs()
{
  __MACIBM_alert(0, "Asked for a font that does not set it's specs!", "", "", "", ALERT_FATAL, "OLD_panel", __LINE__);
}

int kit_tex = -1;  // the sheet the open string or number is cut from

// Sets the kit's text colour and the charset's sheet; the run binds the sheet
// with the first glyph (none for a charset outside the kit).
void text_state(int color, int charset)
{
  kit_colour = color;
  kit_tex = charset_tex(charset);
}

void batch_open() { OLD_run_open(); }
void batch_close() { OLD_run_close(); }

// The kit's run: every quad the kit draws, its texture coordinates, window
// position and colour, sent to OpenGL as one vertex-array draw. A draw of
// its own for each quad, or a colour or state change between quads, ends the
// driver's batch there, and those ends were most of a panel pass's cost.
constexpr int NO_RUN = -1000000;
// The most quads one draw of the run sends. The software renderer takes
// memory for a draw's vertices in proportion to their number and hands a
// large block back to the system at its end, to be faulted in afresh by the
// next; draws of this size reuse their memory, and a row of instruments still
// goes out in a few draws. The quads keep their order, so the picture is the
// same.
constexpr size_t RUN_MOST_QUADS = 256;

struct kit_run {
  std::vector<float> corners;  // s, t, x, y, r, g, b, a
  int depth = 0;               // opens not yet closed
  int tex = NO_RUN;            // the slot bound for the run; NO_RUN while it has no quads
  float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // the last quad's colour
};
kit_run run;

void run_draw()
{
  if (run.tex == NO_RUN) return;
  run.tex = NO_RUN;
  if (run.corners.empty()) return;
  OGL_quads_interleaved(run.corners.data(), static_cast<int>(run.corners.size() / 8));
  ++OLD_run_draws_made;
  run.corners.clear();
  // The colour the last quad would have left set, drawn on its own.
  glColor4fv(run.rgba);
}

}  // namespace

long OLD_run_draws_made = 0;

void OLD_run_open() { ++run.depth; }

void OLD_run_close()
{
  if (run.depth > 0) --run.depth;
  if (run.depth == 0 && PANEL_rec_draws()) run_draw();
}

void OLD_run_flush()
{
  if (PANEL_rec_draws()) run_draw();
}

namespace {

// The box quads are cut to (window coordinates), while a cut is set.
struct run_cut_box {
  bool on = false;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
run_cut_box cut;

void hold(int tex, int colour, float alpha, const float (&c)[4][4]);

// Cuts the quad c to the box and holds what is left as quads fanned from its
// first corner (a last odd triangle as a quad with its far corner twice).
void hold_cut(int tex, int colour, float alpha, const float (&c)[4][4])
{
  using corner = std::array<float, 4>;
  static std::vector<corner> poly, out;  // kept: no allocation per quad
  poly.clear();
  for (const auto& k : c) poly.push_back({k[0], k[1], k[2], k[3]});
  // One edge of the box: keep the side where inside(p) >= 0.
  const auto clip = [&](int axis, float edge, float sign) {
    out.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
      const corner& a = poly[i];
      const corner& b = poly[(i + 1) % n];
      const float da = sign * (a[axis] - edge), db = sign * (b[axis] - edge);
      if (da >= 0) out.push_back(a);
      if ((da >= 0) != (db >= 0)) {
        const float k = da / (da - db);
        corner m;
        for (int j = 0; j < 4; ++j) m[j] = a[j] + k * (b[j] - a[j]);
        m[axis] = edge;
        out.push_back(m);
      }
    }
    poly.swap(out);
  };
  clip(2, cut.x1, 1.0f);
  if (poly.size() >= 3) clip(2, cut.x2, -1.0f);
  if (poly.size() >= 3) clip(3, cut.y1, 1.0f);
  if (poly.size() >= 3) clip(3, cut.y2, -1.0f);
  const size_t n = poly.size();
  for (size_t i = 1; i + 1 < n; i += 2) {
    const corner& a = poly[0];
    const corner& b = poly[i];
    const corner& d = poly[i + 1];
    const corner& e = poly[std::min(i + 2, n - 1)];
    hold(tex, colour, alpha, {{a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, {d[0], d[1], d[2], d[3]},
                              {e[0], e[1], e[2], e[3]}});
  }
}

}  // namespace

void OLD_run_cut(float x, float y, float dx, float dy)
{
  // The pixels the scissor box would keep, back in window coordinates.
  int box[4];
  OGL_scissor_box(x, y, dx, dy, box);
  const float s = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  cut.on = true;
  cut.x1 = static_cast<float>(box[0]) / s - mnw.x_off, cut.x2 = static_cast<float>(box[0] + box[2]) / s - mnw.x_off;
  cut.y1 = static_cast<float>(box[1]) / s, cut.y2 = static_cast<float>(box[1] + box[3]) / s;
}

void OLD_run_cut_end() { cut.on = false; }

void OLD_run_fill(int colour, float alpha, float x, float y, float dx, float dy)
{
  // A texel of the linear sheet's solid white patch, white all round, so
  // the filtered texel is the colour itself.
  constexpr float S = 331.5f / 512.0f, T = 103.5f / 512.0f;
  x += mnw.win_x, y += mnw.win_y;
  OLD_run_quad(lin_tex(), colour, alpha, {{S, T, x, y}, {S, T, x, y + dy}, {S, T, x + dx, y + dy}, {S, T, x + dx, y}});
}

void OLD_run_quad(int tex, int colour, float alpha, const float (&c)[4][4])
{
  if (!PANEL_rec_draws()) return;
  if (cut.on) hold_cut(tex, colour, alpha, c);
  else hold(tex, colour, alpha, c);
}

namespace {

void hold(int tex, int colour, float alpha, const float (&c)[4][4])
{
  if (run.tex != tex) {
    run_draw();
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    if (tex > 0) OGL_bind(tex, 0);
    run.tex = tex;
  }
  OGL_palette_rgba(colour, alpha, run.rgba);
  for (const auto& k : c) {
    float s = k[0], t = k[1];
    OGL_texcoord_map(&s, &t);
    run.corners.insert(run.corners.end(), {s, t, k[2], k[3], run.rgba[0], run.rgba[1], run.rgba[2], run.rgba[3]});
  }
  if (run.depth == 0 || run.corners.size() >= RUN_MOST_QUADS * 4 * 8) run_draw();
}

}  // namespace

void OLD_batch_quad(const float (&c)[4][4]) { OLD_run_quad(kit_tex, kit_colour, 1.0f, c); }

void OLD_run_2dquad(int tex, int colour, float alpha, float x1, float y1, float s1, float t1, float x2, float y2,
                    float s2, float t2, float x3, float y3, float s3, float t3, float x4, float y4, float s4, float t4)
{
  const float wx = mnw.win_x, wy = mnw.win_y;
  OLD_run_quad(tex, colour, alpha,
               {{s1, t1, x1 + wx, y1 + wy}, {s2, t2, x2 + wx, y2 + wy}, {s3, t3, x3 + wx, y3 + wy},
                {s4, t4, x4 + wx, y4 + wy}});
}

void OLD_text_begin(int color, int charset)
{
  text_state(color, charset);
  batch_open();
}
void OLD_text_end() { batch_close(); }

int near_tex() { return ren.cockpit_lite_on != 0 && mnw.tex_res >= 2 ? OLD_TEX_NEAR_LIT : OLD_TEX_NEAR; }
int lin_tex() { return ren.cockpit_lite_on != 0 && mnw.tex_res >= 2 ? OLD_TEX_LIN_LIT : OLD_TEX_LIN; }

float OLD_snap(float v) { return v >= 0.0f ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f); }

int OLD_OGL_char(float x, float y, int n, int charset)
{
  if (!known_charset(charset)) {
    no_specs();
    return 0;
  }
  float s = 0, t = 0, w = 6, h = 11;
  int cell = 0;
  float adv_w = 0;  // the advance before scaling
  if (charset == OLD_CS_D || charset == OLD_CS_E) {
    // The interface atlas's glyph pictures, whole cells.
    const unsigned char c = static_cast<unsigned char>(n);
    cell = n >= 0 && n < 256 ? general_cell(c) : 0;
    const atlas_rect r = atlas_glyph_rect(charset == OLD_CS_D ? ATLAS_PROP_S : ATLAS_MONO_S, cell);
    s = static_cast<float>(r.s0), t = static_cast<float>(r.t0);
    w = static_cast<float>(ATLAS_GLYPH_DX), h = static_cast<float>(ATLAS_GLYPH_DY);
    adv_w = charset == OLD_CS_D ? static_cast<float>(n >= 0 && n < 256 ? d_advance(c) : 4) : 6.0f;
  } else if (charset == OLD_CS_G) {
    cell = n;
    s = static_cast<float>(n % 40) * 13.0f, t = static_cast<float>(n / 40) * 13.0f;
    w = h = 13.0f;
    adv_w = w;
  } else {
    const grid_charset& g = *grid_of(charset);
    const unsigned char c = static_cast<unsigned char>(n);
    const bool general = charset == OLD_CS_M || charset == OLD_CS_N || charset == OLD_CS_O || charset == OLD_CS_R ||
                         charset == OLD_CS_V;
    cell = general ? (n >= 0 && n < 256 ? general_cell(c) : 0) : digit_cell(c, charset);
    s = g.s0 + static_cast<float>(cell % g.a_row) * g.w;
    t = g.t0 + static_cast<float>(cell / g.a_row) * g.h;
    w = g.w, h = g.h;
    adv_w = w;
  }
  if (charset == OLD_CS_T) x -= 1.0f;
  if (charset == OLD_CS_U) x += 1.0f;
  const float k = ins_size > 1.0f ? ins_size : 1.0f;  // never shrunk
  const float W = w * k, H = h * k;
  OLD_rec_add({OLD_draw_kind::glyph, charset_tex(charset), cell, charset, x, y, W, H, 0.0f, kit_colour, 1.0f, s, t,
               s + w, t + h});
  if (PANEL_rec_draws()) {
    constexpr float texel = 1.0f / 512.0f;
    OLD_batch_quad({{s * texel, t * texel, x, y},
                    {s * texel, (t + h) * texel, x, y + H},
                    {(s + w) * texel, (t + h) * texel, x + W, y + H},
                    {(s + w) * texel, t * texel, x + W, y}});
  }
  if (charset == OLD_CS_E) return 6;
  return static_cast<int>(adv_w * k);
}

void OLD_OGL_string(int color, float x, float y, const char* input, float dx, int charset)
{
  x = OLD_snap(x + mnw.win_x);
  y = OLD_snap(y + mnw.win_y) - 2.0f;
  text_state(color, charset);
  batch_open();
  const bool wrap = dx < OLD_NO_WRAP;
  const float x_start = x;
  const bool pairs = charset == OLD_CS_G;
  const auto breaks_after = [](char c) { return c == ' ' || c == '-' || c == '/' || c == ':' || c == 0; };
  size_t p = 0;
  while (input[p] != 0) {
    if (pairs && input[p + 1] == 0) break;  // a lone last byte: nothing past the zero is read
    if (input[p] != '\n') {
      const int n = pairs ? (static_cast<unsigned char>(input[p]) - 1) * 127 + (static_cast<unsigned char>(input[p + 1]) - 1)
                          : static_cast<unsigned char>(input[p]);
      x += static_cast<float>(OLD_OGL_char(x, y, n, charset));
    }
    p += pairs ? 2 : 1;
    if (!wrap) continue;
    if (breaks_after(input[p - 1])) {
      size_t len = 0;
      while (input[p + len] != 0 && !breaks_after(input[p + len])) ++len;
      if (x + 10.0f * static_cast<float>(len) > x_start + dx) x = x_start, y -= 10.0f;
    }
    if (input[p] == '\n') x = x_start, y -= 10.0f;
  }
  batch_close();
}

void OLD_OGL_number(int color, float x, float y, float input, int dig, int dec, int sign, int charset)
{
  const float X0 = OLD_snap(x + mnw.win_x);
  y = OLD_snap(y + mnw.win_y) - 2.0f;
  text_state(color, charset);
  float base = 0.0f;
  switch (charset) {
    case OLD_CS_G: base = 14.0f; break;
    case OLD_CS_V: base = 12.0f; break;
    default: base = known_charset(charset) ? 6.0f : 0.0f; break;
  }
  const float pitch = ins_size * base;
  batch_open();

  const bool neg = input < 0.0f;
  input = std::fabs(input);
  const float fnum = input * std::pow(10.0f, static_cast<float>(dec));
  const bool finite = std::isfinite(fnum);
  int dig_req = 1;
  for (float th : {9.0f, 99.0f, 999.0f, 9999.0f, 99999.0f, 999999.0f, 9999999.0f, 99999999.0f, 999999999.0f})
    if (fnum > th) ++dig_req;

  if (sign != 0) OLD_OGL_char(X0 - pitch + 1.0f, y, finite && neg && fnum > 0.1f ? '-' : ' ', charset);
  float pen = X0 - pitch;
  if (!finite) {
    // No digits to show: the places stand blank.
    const int places = dig > 11 ? 11 : dig < 1 ? 5 : dig;
    for (int k = 0; k < places; ++k) pen += pitch, OLD_OGL_char(pen, y, ' ', charset);
  } else if (dig_req > dig) {
    int exponent = 2;
    while (input >= 999.0f) input /= 10.0f, ++exponent;
    const int mantissa = static_cast<int>(input + 0.5f);
    OLD_OGL_char(pen + 1.5f * pitch + 2.0f, y - 1.0f, '.', charset);
    const int cells[5] = {int_to_chr(mantissa / 100 % 10), int_to_chr(mantissa / 10 % 10), int_to_chr(mantissa % 10),
                          'x', int_to_chr(exponent)};
    for (int c : cells) pen += pitch, OLD_OGL_char(pen, y, c, charset);
  } else {
    // Place k weighs 10^(10 - k); the quotients are taken in 64 bits, or in
    // doubles past their range, so every place shows its true digit.
    const double inum = static_cast<double>(fnum) + 0.5;
    double weight = 1e10;
    for (int k = 0; k <= 10; ++k, weight /= 10.0) {
      if (k <= 9 && dec == 10 - k) OLD_OGL_char(pen + 1.5f * pitch, y - 1.0f, '.', charset);
      if (dig >= 11 - k) {
        pen += pitch;
        const double q = std::trunc(inum / weight);
        const int digit = q < 9.0e18 ? static_cast<int>(static_cast<int64_t>(q) % 10) : static_cast<int>(std::fmod(q, 10.0));
        OLD_OGL_char(pen, y, int_to_chr(digit), charset);
      }
    }
  }
  batch_close();
}
