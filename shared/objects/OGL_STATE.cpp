#include "OGL_STATE.h"

#include <string>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "hl_gl.h"
#include "plat_window.h"

namespace {

// The switches as OpenGL reports them, in the codes of OGL_setstate.
struct present_state {
  int fog, tex, lit, deR;
  bool blend, alpha_test;
};

present_state read_present()
{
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
  if (o_tex[bound_unit] == tex) return;
  o_tex[bound_unit] = tex;
  ++OGL_binds_made;
  if (num_texes == 1) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    return;
  }
  if (unit > 0) select_unit(unit);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
  if (unit > 0) select_unit(0);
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
