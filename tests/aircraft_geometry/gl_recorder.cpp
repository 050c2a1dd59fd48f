#include "gl_recorder.h"

#include "HL_DRPLANE_draw.h"

namespace {
std::vector<gl_call> g_calls;
void rec(const char* name, std::vector<float> args) { g_calls.push_back({name, std::move(args)}); }
}  // namespace

GlRecorder::GlRecorder()
{
  g_calls.clear();
  acf_gl_calls& gl = acf_gl();
  gl.begin = [](unsigned m) { rec("begin", {static_cast<float>(m)}); };
  gl.end = [] { rec("end", {}); };
  gl.vertex = [](float x, float y, float z) { rec("vertex", {x, y, z}); };
  gl.normal = [](float x, float y, float z) { rec("normal", {x, y, z}); };
  gl.texcoord = [](float s, float t) { rec("texcoord", {s, t}); };
  gl.push = [] { rec("push", {}); };
  gl.pop = [] { rec("pop", {}); };
  gl.translate = [](float x, float y, float z) { rec("translate", {x, y, z}); };
  gl.rotate = [](float a, float x, float y, float z) { rec("rotate", {a, x, y, z}); };
  gl.front_face = [](unsigned m) { rec("front_face", {static_cast<float>(m)}); };
  gl.polygon_mode = [](unsigned f, unsigned m) { rec("polygon_mode", {static_cast<float>(f), static_cast<float>(m)}); };
  gl.setstate = [](int a, int b, int c, int d, int e, int f) {
    rec("setstate", {float(a), float(b), float(c), float(d), float(e), float(f)});
  };
  gl.bind = [](int tex, int unit) { rec("bind", {float(tex), float(unit)}); };
  gl.color_index = [](int i, float a) { rec("color_index", {float(i), a}); };
  gl.unit1_env = [](int m) { rec("unit1_env", {float(m)}); };
  gl.specular = [](float v) { rec("specular", {v}); };
  gl.tyre = [](float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer, float rot) {
    rec("tyre", {xc, yc, zc, xh, xt, rh, rt, steer, rot});
  };
  gl.color_rgba = [](float r, float g, float b, float a, int l) { rec("color_rgba", {r, g, b, a, float(l)}); };
  gl.cull = [](int on) { rec("cull", {float(on)}); };
  gl.depth_test = [](int on) { rec("depth_test", {float(on)}); };
  gl.point_size = [](float s) { rec("point_size", {s}); };
  gl.poly_offset = [](int n) { rec("poly_offset", {float(n)}); };
  gl.cockpit_object = [](int M, float x, float y, float z, int nite, int chk) {
    rec("cockpit_object", {float(M), x, y, z, float(nite), float(chk)});
  };
  gl.chute = [](const float at[3], const float dir[3], float S, float rat) {
    rec("chute", {at[0], at[1], at[2], dir[0], dir[1], dir[2], S, rat});
  };
}

GlRecorder::~GlRecorder() { acf_gl_reset(); }

std::vector<gl_call>& GlRecorder::calls() { return g_calls; }

int GlRecorder::count(const std::string& name) const
{
  int n = 0;
  for (const gl_call& c : g_calls) n += c.name == name;
  return n;
}

std::vector<gl_call> GlRecorder::of(const std::string& name) const
{
  std::vector<gl_call> out;
  for (const gl_call& c : g_calls) {
    if (c.name == name) out.push_back(c);
  }
  return out;
}

void GlRecorder::clear() { g_calls.clear(); }
