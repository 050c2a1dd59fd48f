// The object-file reader, versions 2 (number codes) and 700 (keywords).
// The whole file is in memory; the scanner below treats CR LF, LF and a lone
// CR alike as one line end, so a keyword alone on its line never lets the
// following skip swallow the next line.
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

#include "IO_OBJ_store.h"

namespace {

constexpr int WORD_MAX = 499;
constexpr int TEX_NAME_MAX = 149;

bool is_sep(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Scanner {
  const std::string& s;
  const std::string& key;
  size_t p = 0;
  bool at_line_start = false;  // the last word's separator was a line end

  [[noreturn]] void fail(const std::string& what) const
  {
    throw OBJ_refusal{what + " (byte " + std::to_string(p) + ")"};
  }

  void eat_line_end()
  {
    if (p < s.size() && s[p] == '\r') {
      ++p;
      if (p < s.size() && s[p] == '\n') ++p;
    } else if (p < s.size() && s[p] == '\n') {
      ++p;
    }
  }

  // The rest of the line and its end.
  void skip_line()
  {
    if (at_line_start) {
      at_line_start = false;
      return;
    }
    while (p < s.size() && s[p] != '\r' && s[p] != '\n') ++p;
    eat_line_end();
  }

  std::string word(size_t max_len)
  {
    at_line_start = false;
    while (p < s.size() && is_sep(s[p])) ++p;
    const size_t b = p;
    while (p < s.size() && !is_sep(s[p])) ++p;
    std::string w = s.substr(b, std::min(p - b, max_len));
    if (p < s.size()) {
      if (s[p] == '\r' || s[p] == '\n') {
        eat_line_end();
        at_line_start = true;
      } else {
        ++p;
      }
    }
    return w;
  }

  const char* number_start()
  {
    at_line_start = false;
    while (p < s.size() && is_white(s[p])) ++p;
    if (p >= s.size()) fail("the file ends before its end marker");
    if (s[p] == '+' && p + 1 < s.size() && s[p + 1] != '-') ++p;
    const char c = s[p];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.')) fail("a number cannot be read");
    return s.data() + p;
  }

  float flt()
  {
    const char* b = number_start();
    float v = 0.0f;
    const auto r = std::from_chars(b, s.data() + s.size(), v);
    if (r.ec != std::errc()) fail("a number cannot be read");
    p = static_cast<size_t>(r.ptr - s.data());
    return v;
  }

  int integer()
  {
    const char* b = number_start();
    int v = 0;
    const auto r = std::from_chars(b, s.data() + s.size(), v);
    if (r.ec != std::errc()) fail("a number cannot be read");
    p = static_cast<size_t>(r.ptr - s.data());
    return v;
  }
};

std::string lower(std::string w)
{
  for (char& c : w)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return w;
}

struct Keyword {
  const char* word;
  int code;
  int count;  // -1: read after the keyword
};
constexpr Keyword keywords[] = {
    {"light", 1, 1}, {"line", 2, 2}, {"tri", 3, 3}, {"quad", 4, 4}, {"quad_hard", 5, 4},
    {"smoke_black", 6, 0}, {"smoke_white", 7, 0}, {"quad_movie", 8, 4}, {"polygon", 9, -1},
    {"quad_strip", 10, -1}, {"tri_strip", 11, -1}, {"tri_fan", 12, -1}, {"shade_flat", 22, 0},
    {"shade_smooth", 23, 0}, {"attr_shade_flat", 22, 0}, {"attr_shade_smooth", 23, 0},
    {"attr_ambient_rgb", 24, 0}, {"attr_difuse_rgb", 25, 0}, {"attr_specular_rgb", 26, 0},
    {"attr_emission_rgb", 27, 0}, {"attr_shiny_rat", 28, 0}, {"attr_no_depth", 29, 0}, {"attr_depth", 30, 0},
    {"attr_no_cull", 31, 0}, {"attr_cull", 32, 0}, {"attr_lod", 34, 0}, {"attr_poly_os", 33, 0},
    {"attr_reset", 35, 0}, {"end", 99, 0}};

// Vertex counts come from the file; beyond this a file is plainly broken.
constexpr int VERTS_MAX = 100000;

int get_poly_type(Scanner& in, int version, int* numverts)
{
  *numverts = 0;
  int code = 0;
  std::string w;
  if (version == 2) {
    const int n = in.integer();
    code = n;
    if (n < 0) {
      if (n < -VERTS_MAX) in.fail("a quad strip too long");
      *numverts = -n;
      code = cmd_quad_strip;
    } else {
      *numverts = n < 1 ? 1 : (n > 4 ? 4 : n);
      if (n == 6 || n == 7) code = cmd_quad;
    }
  } else if (version == 700) {
    w = in.word(WORD_MAX);
    const std::string lw = lower(w);
    for (const Keyword& k : keywords) {
      if (lw == k.word) {
        code = k.code;
        *numverts = k.count;
        if (k.count < 0) {
          *numverts = in.integer();
          if (*numverts < 0 || *numverts > VERTS_MAX) in.fail("a vertex count out of range");
        }
        break;
      }
    }
    if (code == 0 && w.compare(0, 4, "ATTR") == 0 && w.size() >= 4) code = cmd_attr_other;
  }
  if (code == 0) throw OBJ_refusal{"bad polygon type \"" + w + "\""};
  return code;
}

vec_act_struct& act(int M, int L, int C) { return vec_mod[M].vec_lod[L].vec_act[C]; }

void read_xyz(Scanner& in, float* d)
{
  for (int k = 0; k < 3; ++k) d[k] = in.flt();
}

void read_v2_record(Scanner& in, int M, int L, int* C, int code, int count)
{
  float st_rgb[4][3] = {};
  if (code == cmd_light || code == cmd_line) {
    for (int k = 0; k < 3; ++k) st_rgb[0][k] = st_rgb[1][k] = in.flt() / 10.0f;
  } else if (code == cmd_tri || code == cmd_quad || code == cmd_quad_hard || code == cmd_quad_movie) {
    const float sa = in.flt(), sb = in.flt(), ta = in.flt(), tb = in.flt();
    const float corners[4][2] = {{sb, tb}, {sb, ta}, {sa, ta}, {sa, tb}};
    for (int k = 0; k < 4; ++k) {
      st_rgb[k][0] = corners[k][0];
      st_rgb[k][1] = corners[k][1];
    }
  }
  // Whatever follows a record's code and colours or corners on its line (a
  // comment) is passed over, a quad strip's code line as every other.
  in.skip_line();
  if (code == cmd_light || code == cmd_line) {
    for (int k = 0; k < count; ++k) {
      build_cmd(M, L, C, code == cmd_light ? cmd_light_vrt : cmd_line_vrt);
      float* d = act(M, L, *C).dat;
      read_xyz(in, d);
      for (int j = 0; j < 3; ++j) d[3 + j] = st_rgb[k][j];
    }
  } else if (code == cmd_tri || code == cmd_quad || code == cmd_quad_hard || code == cmd_quad_movie) {
    build_cmd(M, L, C, cmd_normal);
    for (int k = 0; k < count; ++k) {
      build_cmd(M, L, C, code == cmd_quad_movie ? cmd_movie_vrt : cmd_tex_vrt);
      float* d = act(M, L, *C).dat;
      read_xyz(in, d);
      d[3] = st_rgb[k][0];
      d[4] = st_rgb[k][1];
    }
  } else if (code == cmd_quad_strip) {
    for (int k = 0; k < count; ++k) {
      build_cmd(M, L, C, cmd_normal);
      build_cmd(M, L, C, cmd_tex_vrt);
      const int first = *C;
      build_cmd(M, L, C, cmd_tex_vrt);
      const int second = *C;
      read_xyz(in, act(M, L, first).dat);
      read_xyz(in, act(M, L, second).dat);
      act(M, L, first).dat[3] = in.flt();
      act(M, L, second).dat[3] = in.flt();
      act(M, L, first).dat[4] = in.flt();
      act(M, L, second).dat[4] = in.flt();
    }
  }
}

void read_v700_record(Scanner& in, int M, int* L, int* C, int code, int count, bool* lod_default)
{
  const bool one_operand = code == cmd_shiny_rat || code == cmd_poly_os;
  const bool lod = code == cmd_lod;
  const bool colour = code >= cmd_ambient_rgb && code <= cmd_emission_rgb;
  const bool smoke = code == cmd_smoke_black || code == cmd_smoke_white;
  const bool operands = one_operand || lod || colour || smoke;
  if (!operands) in.skip_line();
  if (code == cmd_tri || code == cmd_quad || code == cmd_quad_hard || code == cmd_quad_movie ||
      code == cmd_polygon)
    build_cmd(M, *L, C, cmd_normal);
  if (one_operand) {
    act(M, *L, *C).dat[0] = in.flt();
  } else if (lod) {
    const float near = in.flt(), far = in.flt();
    if (!*lod_default) {
      vec_mod[M].vec_lod.push_back(zero_lod);
      *L = static_cast<int>(vec_mod[M].vec_lod.size()) - 1;
    }
    *lod_default = false;
    *C = 0;
    vec_mod[M].vec_lod[*L].dis_near_sqr = near * near;
    vec_mod[M].vec_lod[*L].dis_far_sqr = far * far;
  } else if (colour) {
    for (int k = 0; k < 3; ++k) act(M, *L, *C).dat[k] = in.flt();
  } else if (smoke) {
    for (int k = 0; k < 4; ++k) act(M, *L, *C).dat[k] = in.flt();
  } else {
    const bool rgb = code == cmd_light || code == cmd_line;
    for (int k = 0; k < count; ++k) {
      if (((code == cmd_quad_strip || code == cmd_tri_strip) && k % 2 == 0) || code == cmd_tri_fan)
        build_cmd(M, *L, C, cmd_normal);
      const int vrt = code == cmd_light ? cmd_light_vrt
                      : code == cmd_line ? cmd_line_vrt
                      : code == cmd_quad_movie ? cmd_movie_vrt
                                               : cmd_tex_vrt;
      build_cmd(M, *L, C, vrt);
      float* d = act(M, *L, *C).dat;
      read_xyz(in, d);
      const float div = rgb ? 10.0f : 1.0f;
      d[3] = in.flt() / div;
      d[4] = in.flt() / div;
      if (rgb) d[5] = in.flt() / div;
    }
  }
  if (operands || count > 0) in.skip_line();
}

int end_code(int code)
{
  return code == cmd_light ? cmd_light_end : code == cmd_line ? cmd_line_end
                                           : code == cmd_quad_movie ? cmd_movie_end
                                                                    : cmd_poly_end;
}

}  // namespace

int OBJ_file_version(const std::string& text)
{
  std::string key;
  Scanner in{text, key};
  if (text.empty() || (text[0] != 'A' && text[0] != 'I')) return 0;
  in.skip_line();
  try {
    const int v = in.integer();
    return v == 2 || v == 700 ? v : 0;
  } catch (const OBJ_refusal&) {
    return 0;
  }
}

void OBJ_read_file(const std::string& key, const std::string& text, int version, int M, OBJ_tex_binder bind)
{
  if (version != 2 && version != 700) throw OBJ_refusal{"no object file version 2 or 700"};
  Scanner in{text, key};
  in.skip_line();  // "A" or "I"
  in.integer();    // the version
  in.skip_line();
  if (version == 700) in.skip_line();
  const std::string tex_name = in.word(TEX_NAME_MAX);
  in.skip_line();
  if (bind) bind(M, tex_name);

  int L = 0, C = 0, count = 0;
  bool lod_default = true;
  for (;;) {
    const int code = get_poly_type(in, version, &count);
    if (code == cmd_end) break;
    build_cmd(M, L, &C, code);
    if (version == 2) {
      if (code > 8 && code != cmd_quad_strip) in.skip_line();
      else read_v2_record(in, M, L, &C, code, count);
    } else {
      read_v700_record(in, M, &L, &C, code, count, &lod_default);
    }
    if (count > 0) build_cmd(M, L, &C, end_code(code));
  }
}
