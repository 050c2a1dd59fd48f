#include "OGL_STATE.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "hl_gl.h"
#include "plat_window.h"

long OGL_state_queries_made = 0;

namespace {

// The switches as OpenGL reports them, in the codes of OGL_setstate. Asked on
// every call rather than kept: the scene's objects, airport lights and ships,
// the aircraft's drawing and the plug-ins' callbacks and own drawing switch
// the same capabilities themselves, so a kept record would go stale. The six
// queries cost about as much as the rest of a call, a few hundredths of a
// microsecond, under one percent of a legacy panel pass on the driver.
struct present_state {
  int fog, tex, lit, deR;
  bool blend, alpha_test;
};

present_state read_present()
{
  OGL_state_queries_made += 6;
  present_state p;
  p.fog = glIsEnabled(GL_FOG) ? OGL_FOG_ON : OGL_FOG_OFF;
  p.tex = glIsEnabled(GL_TEXTURE_2D) ? num_texes : 0;
  p.lit = glIsEnabled(GL_LIGHTING) ? OGL_LIT_ON : OGL_LIT_OFF;
  p.deR = glIsEnabled(GL_DEPTH_TEST) ? OGL_DEPTH_ON : OGL_DEPTH_OFF;
  p.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  p.alpha_test = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  return p;
}

void set_switch(GLenum cap, bool on)
{
  if (on) glEnable(cap);
  else glDisable(cap);
}

void select_unit(int u)
{
  if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB + u);
}

// Units beyond the first are switched one by one; the active unit ends as 0.
void switch_units(int tex, int old)
{
  num_texes = tex < 0 ? 0 : tex > ren.num_tex_units ? ren.num_tex_units : tex;
  if (tex <= 1 && old <= 1) return;
  for (int u = 0; u < 4; ++u) {
    const int n = u + 1;
    if (ren.num_tex_units < n) continue;
    if (tex >= n) {
      select_unit(u);
      glEnable(GL_TEXTURE_2D);
    } else if (old >= n) {
      select_unit(u);
      glDisable(GL_TEXTURE_2D);
    }
  }
  select_unit(0);
}

}  // namespace

void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW)
{
  const present_state p = read_present();
  if (fog != p.fog) set_switch(GL_FOG, fog == OGL_FOG_ON);
  if (tex != p.tex) set_switch(GL_TEXTURE_2D, tex > 0);
  if (lit != p.lit) {
    set_switch(GL_LIGHTING, lit == OGL_LIT_ON);
    set_switch(GL_LIGHT0, lit == OGL_LIT_ON);
  }
  if (deR != p.deR) set_switch(GL_DEPTH_TEST, deR == OGL_DEPTH_ON);
  glDepthMask(deW == OGL_WRITE_ON ? GL_TRUE : GL_FALSE);
  if (al >= OGL_AL_NONE && al <= OGL_AL_BOTH) {
    const bool blend = al == OGL_AL_BLEND || al == OGL_AL_BOTH;
    const bool test = al == OGL_AL_TEST || al == OGL_AL_BOTH;
    if (blend != p.blend) set_switch(GL_BLEND, blend);
    if (test != p.alpha_test) set_switch(GL_ALPHA_TEST, test);
  }
  if (tex != p.tex) switch_units(tex, p.tex);
  OGL_setcolorINDEX(43, 1.0f);
}

long OGL_binds_made = 0;

namespace {

constexpr unsigned SHEET_FIRST_NAME = TEX_SLOTS + 50;  // above every slot number
constexpr int SHEET_MOST = 16;

// A slot's cell on a sheet, as the mapping of its texture coordinates.
struct sheet_map {
  unsigned sheet = 0;  // 0: on no sheet
  float s0 = 0.0f, t0 = 0.0f, ss = 1.0f, ts = 1.0f;
  OGL_sheet_cell cell{};
};
std::vector<sheet_map> sheet_maps;
int sheets_made = 0;

// The mapping of the slot each unit last bound through OGL_bind.
sheet_map unit_map[4];

// A slot's picture as it was uploaded, RGBA, kept while the sheets are being
// gathered so that the build need not read the texture back.
struct kept_picture {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
};
bool gathering = false;
std::unordered_map<int, kept_picture> kept;

void unbind_everywhere(int name)
{
  for (int u = 0; u < 4; ++u)
    if (o_tex[u] == name) o_tex[u] = -1;
}

const sheet_map* map_of(int tex)
{
  if (tex < 0 || static_cast<size_t>(tex) >= sheet_maps.size()) return nullptr;
  const sheet_map& m = sheet_maps[static_cast<size_t>(tex)];
  return m.sheet != 0 ? &m : nullptr;
}

}  // namespace

void OGL_bind(int tex, int unit)
{
  if (unit < 0 || unit > 3) {
    __MACIBM_alert(0, "OGL_bind: texture unit " + std::to_string(unit) + " is outside 0 to 3.", "", "", "", 17,
                   "OGL_STATE", __LINE__);
    return;
  }
  // With one unit enabled the texture lands on the active unit, unit 0,
  // whichever unit was named; the cache records it there.
  const int bound_unit = num_texes == 1 ? 0 : unit;
  const sheet_map* m = map_of(tex);
  unit_map[bound_unit] = m ? *m : sheet_map{};
  // The cache holds the texture name OpenGL has, the sheet's for a placed slot.
  const int name = m ? static_cast<int>(m->sheet) : tex;
  if (o_tex[bound_unit] == name) return;
  o_tex[bound_unit] = name;
  ++OGL_binds_made;
  if (num_texes == 1) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    return;
  }
  if (unit > 0) select_unit(unit);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
  if (unit > 0) select_unit(0);
}

void OGL_texcoord_map(float* s, float* t)
{
  const sheet_map& m = unit_map[0];
  if (m.sheet == 0) return;
  *s = m.s0 + *s * m.ss;
  *t = m.t0 + *t * m.ts;
}

void OGL_texcoord(float s, float t)
{
  OGL_texcoord_map(&s, &t);
  glTexCoord2f(s, t);
}

void OGL_sheet_drop(int tex)
{
  if (tex < 0) return;
  kept.erase(tex);
  if (static_cast<size_t>(tex) >= sheet_maps.size()) return;
  sheet_maps[static_cast<size_t>(tex)] = sheet_map{};
  // A unit whose mapping came from this slot draws it from its own texture
  // once it is bound again.
  for (int u = 0; u < 4; ++u)
    if (o_tex[u] >= static_cast<int>(SHEET_FIRST_NAME)) o_tex[u] = -1;
}

void OGL_sheet_drop_all()
{
  gathering = false;
  kept.clear();
  sheet_maps.assign(sheet_maps.size(), sheet_map{});
  for (auto& m : unit_map) m = sheet_map{};
  for (int u = 0; u < 4; ++u)
    if (o_tex[u] >= static_cast<int>(SHEET_FIRST_NAME)) o_tex[u] = -1;
}

void OGL_sheet_gather()
{
  kept.clear();
  gathering = true;
}

void OGL_sheet_keep(int tex, int w, int h, int bytes, const unsigned char* px)
{
  if (!gathering || tex <= 0 || tex >= TEX_SLOTS || w <= 0 || h <= 0 || (bytes != 3 && bytes != 4) || !px) return;
  kept_picture& k = kept[tex];
  k.w = w, k.h = h;
  const size_t n = static_cast<size_t>(w) * h;
  if (bytes == 4) {
    k.px.assign(px, px + n * 4);
    return;
  }
  // Read back as RGBA, an RGB texture is opaque.
  k.px.resize(n * 4);
  for (size_t i = 0; i < n; ++i) {
    std::memcpy(&k.px[i * 4], px + i * 3, 3);
    k.px[i * 4 + 3] = 255;
  }
}

void OGL_tex_delete(int tex)
{
  if (tex <= 0) return;
  OGL_sheet_drop(tex);
  if (tex < TEX_SLOTS) ren.tex_vram[tex] = 0;
  const GLuint name = static_cast<GLuint>(tex);
  glDeleteTextures(1, &name);
  // A deleted texture that was bound leaves its unit holding none.
  unbind_everywhere(tex);
}

bool OGL_sheet_place(int tex, OGL_sheet_cell* cell)
{
  const sheet_map* m = map_of(tex);
  if (!m) return false;
  if (cell) *cell = m->cell;
  return true;
}

namespace {

// A slot's texture as the sheet takes it, or w 0 when it cannot go on one.
struct sheet_item {
  int tex, w, h;
};

bool rgb_or_rgba(GLint f)
{
  return f == GL_RGB || f == GL_RGBA || f == GL_RGB8 || f == GL_RGBA8 || f == 3 || f == 4;
}

sheet_item sheet_item_of(int tex, int side)
{
  sheet_item it{tex, 0, 0};
  if (tex <= 0 || !glIsTexture(static_cast<GLuint>(tex))) return it;
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
  GLint w = 0, h = 0, fmt = 0, w1 = 0, ws = 0, wt = 0, mn = 0, mg = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &fmt);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &ws);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wt);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &mn);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mg);
  const GLint edge = static_cast<GLint>(ZN_GL_CLAMP_TO_EDGE);
  const int inner = side - 2 * OGL_SHEET_GUTTER;
  if (w <= 0 || h <= 0 || w > inner || h > inner || !rgb_or_rgba(fmt) || w1 != 0 || ws != edge || wt != edge ||
      mn != GL_LINEAR || mg != GL_LINEAR)
    return it;
  it.w = w, it.h = h;
  return it;
}

// The cell of a w x h RGBA picture: the picture ringed by its edge rows and
// columns repeated OGL_SHEET_GUTTER deep, (w + 2 G) x (h + 2 G) texels.
void cell_picture(std::vector<uint8_t>& cell, const uint8_t* px, int w, int h)
{
  constexpr int G = OGL_SHEET_GUTTER;
  const int cw = w + 2 * G;
  cell.resize(static_cast<size_t>(cw) * (h + 2 * G) * 4);
  for (int r = -G; r < h + G; ++r) {
    const int src_r = std::clamp(r, 0, h - 1);
    const uint8_t* src = px + static_cast<size_t>(src_r) * w * 4;
    uint8_t* dst = cell.data() + (static_cast<size_t>(r + G) * cw + G) * 4;
    std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    for (int g = 1; g <= G; ++g) {
      std::memcpy(dst - 4 * g, src, 4);
      std::memcpy(dst + 4 * (w - 1 + g), src + 4 * (w - 1), 4);
    }
  }
}

// A sheet item at its cell's corner on sheet number sheet.
struct sheet_cell_at {
  sheet_item it;
  int sheet, x, y;
};

// Shelves, tallest first, each row of cells as high as its first: places the
// cells of run on a sheet side wide and at most high tall, and returns the
// height they take, or -1 when they do not all fit; *wide gets the width
// they take.
int shelf_pack(std::vector<sheet_cell_at>& run, int side, int high, int* wide = nullptr)
{
  constexpr int G = OGL_SHEET_GUTTER;
  std::vector<sheet_cell_at*> order;
  order.reserve(run.size());
  for (sheet_cell_at& c : run) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(),
                   [](const sheet_cell_at* a, const sheet_cell_at* b) { return a->it.h > b->it.h; });
  int x = 0, y = 0, shelf_h = 0, most_x = 0;
  for (sheet_cell_at* c : order) {
    const int cw = c->it.w + 2 * G, ch = c->it.h + 2 * G;
    if (x + cw > side) x = 0, y += shelf_h, shelf_h = 0;
    if (x + cw > side || y + ch > high) return -1;
    c->x = x + G, c->y = y + G;
    x += cw;
    most_x = std::max(most_x, x);
    shelf_h = std::max(shelf_h, ch);
  }
  if (wide) *wide = most_x;
  return y + shelf_h;
}

int pow2_at_least(int n)
{
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// The sheet for run: of the power-of-two widths up to side, the one whose
// sheet, both sides rounded up to powers of two (what every driver takes),
// has the fewest texels, and of those the squarest. Places the cells and
// returns the sheet's sides.
void sheet_size_for(std::vector<sheet_cell_at>& run, int side, int* sheet_w, int* sheet_h)
{
  long best = -1;
  int best_long_side = 0, best_side = side;
  for (int w = side; w >= 1; w /= 2) {
    int wide = 0;
    const int h = shelf_pack(run, w, side, &wide);
    if (h < 0) break;
    const int pw = pow2_at_least(wide), ph = pow2_at_least(h);
    const long texels = static_cast<long>(pw) * ph;
    if (best < 0 || texels < best || (texels == best && std::max(pw, ph) < best_long_side))
      best = texels, best_long_side = std::max(pw, ph), best_side = w;
  }
  int wide = 0;
  const int h = shelf_pack(run, best_side, side, &wide);
  *sheet_w = pow2_at_least(wide);
  *sheet_h = pow2_at_least(h);
}

}  // namespace

int OGL_sheet_make(const int* slots, int count, int side)
{
  // The pictures kept since OGL_sheet_gather are this build's to take.
  std::unordered_map<int, kept_picture> pictures;
  pictures.swap(kept);
  OGL_sheet_drop_all();
  if (sheet_maps.size() < static_cast<size_t>(TEX_SLOTS)) sheet_maps.resize(static_cast<size_t>(TEX_SLOTS));
  GLint most = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
  if (side <= 0) side = 4096;
  side = std::min(side, static_cast<int>(most));
  // A power of two, so a sheet's sides rounded up to one stay within it.
  int pow2 = 1;
  while (pow2 * 2 <= side) pow2 *= 2;
  side = pow2;
  if (side <= 2 * OGL_SHEET_GUTTER) return 0;

  std::vector<sheet_item> items;
  for (int k = 0; k < count; ++k) {
    const int tex = slots[k];
    if (tex <= 0 || tex >= TEX_SLOTS) continue;
    const sheet_item it = sheet_item_of(tex, side);
    if (it.w > 0) items.push_back(it);
  }
  // Each sheet takes the longest run of the list that fits it: slots listed
  // together, drawn one after another, share a sheet.
  std::vector<sheet_cell_at> cells;
  struct sheet_size {
    int w, h;
  };
  std::vector<sheet_size> sizes;
  size_t start = 0;
  while (start < items.size() && sizes.size() < static_cast<size_t>(SHEET_MOST)) {
    const int sheet = static_cast<int>(sizes.size());
    std::vector<sheet_cell_at> run;
    for (size_t k = start; k < items.size(); ++k) {
      run.push_back({items[k], sheet, 0, 0});
      if (shelf_pack(run, side, side) < 0) {
        run.pop_back();
        break;
      }
    }
    if (run.empty()) break;
    sheet_size sz{};
    sheet_size_for(run, side, &sz.w, &sz.h);
    start += run.size();
    cells.insert(cells.end(), run.begin(), run.end());
    sizes.push_back(sz);
  }

  int made = 0;
  std::vector<uint8_t> px, cell;
  constexpr int G = OGL_SHEET_GUTTER;
  const GLint edge = static_cast<GLint>(ZN_GL_CLAMP_TO_EDGE);
  for (int k = 0; k < static_cast<int>(sizes.size()); ++k) {
    const int sw = sizes[static_cast<size_t>(k)].w, sh = sizes[static_cast<size_t>(k)].h;
    const unsigned name = SHEET_FIRST_NAME + static_cast<unsigned>(k);
    // The sheet's texels between the cells are never sampled: the sheet is
    // made without a picture and each cell sent on its own.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (const sheet_cell_at& c : cells) {
      if (c.sheet != k) continue;
      const uint8_t* src = nullptr;
      const auto kp = pictures.find(c.it.tex);
      if (kp != pictures.end() && kp->second.w == c.it.w && kp->second.h == c.it.h) {
        src = kp->second.px.data();
      } else {
        // Not uploaded since the gathering began: read back from the driver.
        px.resize(static_cast<size_t>(c.it.w) * c.it.h * 4);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(c.it.tex));
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glBindTexture(GL_TEXTURE_2D, name);
        src = px.data();
      }
      cell_picture(cell, src, c.it.w, c.it.h);
      glTexSubImage2D(GL_TEXTURE_2D, 0, c.x - G, c.y - G, c.it.w + 2 * G, c.it.h + 2 * G, GL_RGBA, GL_UNSIGNED_BYTE,
                      cell.data());
      sheet_map& m = sheet_maps[static_cast<size_t>(c.it.tex)];
      m.sheet = name;
      m.s0 = static_cast<float>(c.x) / static_cast<float>(sw);
      m.t0 = static_cast<float>(c.y) / static_cast<float>(sh);
      m.ss = static_cast<float>(c.it.w) / static_cast<float>(sw);
      m.ts = static_cast<float>(c.it.h) / static_cast<float>(sh);
      m.cell = {name, c.x, c.y, c.it.w, c.it.h, sw, sh};
      ++made;
    }
  }
  // The sheets of an earlier call beyond these are let go.
  for (int k = static_cast<int>(sizes.size()); k < sheets_made; ++k) {
    const GLuint name = SHEET_FIRST_NAME + static_cast<unsigned>(k);
    glDeleteTextures(1, &name);
  }
  sheets_made = static_cast<int>(sizes.size());
  // The binds above went around the cache: the next OGL_bind binds again.
  o_tex[0] = -1;
  for (auto& m : unit_map) m = sheet_map{};
  return made;
}

void OGL_colorRGBA(float r, float g, float b, float a, int is_light, float rgba[4])
{
  if (!is_light) {
    r *= r_manual_lighting;
    g *= g_manual_lighting;
    b *= b_manual_lighting;
  }
  const float alpha = a * ren.current_alpha;
  if (ren.night_vision_on) {
    float s = r + g + b;
    s = s < 0.0f ? 0.0f : s > 1.0f ? 1.0f : s;
    r = 0.0f;
    g = s;
    b = 0.0f;
  }
  rgba[0] = r;
  rgba[1] = g;
  rgba[2] = b;
  rgba[3] = alpha;
}

void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light)
{
  float c[4];
  OGL_colorRGBA(r, g, b, a, is_light, c);
  glColor4f(c[0], c[1], c[2], c[3]);
}

float flt_seedrand(float lo, float hi, int seed)
{
  // A negative seed is wrapped into the table like any other.
  int i = seed % RANDRAT_DIM;
  if (i < 0) i += RANDRAT_DIM;
  return static_cast<float>(static_cast<long double>(lo) +
                            (static_cast<long double>(hi) - lo) * static_cast<long double>(randrat[i]));
}

namespace {

constexpr GLenum ZN_GL_FRAMEBUFFER = 0x8D40, ZN_GL_COLOR_ATTACHMENT0 = 0x8CE0, ZN_GL_FRAMEBUFFER_COMPLETE = 0x8CD5;

// The framebuffer entry points, looked up once.
struct canvas_procs {
  bool tried = false;
  void (*gen)(GLsizei, GLuint*) = nullptr;
  void (*bind)(GLenum, GLuint) = nullptr;
  GLboolean (*is)(GLuint) = nullptr;
  void (*tex)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
  GLenum (*status)(GLenum) = nullptr;
};
canvas_procs canvas;

template <typename F>
void look_up(F*& f, const char* name)
{
  f = reinterpret_cast<F*>(PLAT_gl_proc_address(name));
}

}  // namespace

bool OGL_canvas_available()
{
  if (!canvas.tried) {
    canvas.tried = true;
    look_up(canvas.gen, "glGenFramebuffers");
    look_up(canvas.bind, "glBindFramebuffer");
    look_up(canvas.is, "glIsFramebuffer");
    look_up(canvas.tex, "glFramebufferTexture2D");
    look_up(canvas.status, "glCheckFramebufferStatus");
  }
  return canvas.gen && canvas.bind && canvas.is && canvas.tex && canvas.status;
}

bool OGL_canvas_make(unsigned tex, unsigned* fb)
{
  if (!OGL_canvas_available()) return false;
  if (*fb == 0 || !canvas.is(*fb)) canvas.gen(1, fb);
  canvas.bind(ZN_GL_FRAMEBUFFER, *fb);
  canvas.tex(ZN_GL_FRAMEBUFFER, ZN_GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  const bool ok = canvas.status(ZN_GL_FRAMEBUFFER) == ZN_GL_FRAMEBUFFER_COMPLETE;
  canvas.bind(ZN_GL_FRAMEBUFFER, 0);
  return ok;
}

bool OGL_canvas_alive(unsigned fb) { return fb != 0 && OGL_canvas_available() && canvas.is(fb); }

void OGL_canvas_use(unsigned fb)
{
  if (OGL_canvas_available()) canvas.bind(ZN_GL_FRAMEBUFFER, fb);
}
