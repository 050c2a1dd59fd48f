#include "render_fixture.h"

#include <fstream>
#include <sstream>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"

void RenderTest::SetUp()
{
  start_records_in(dir_.folder());
  xer.close();
  xer.clear();
  xer.open(dir_.folder() + "Error.out", false);
}

void RenderTest::TearDown() { xer.close(); }

std::string RenderTest::error_text() const
{
  xer.flush();
  std::ifstream f(dir_.folder() + "Error.out");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string RenderTest::put_bmp(const std::string& rel, int w, int h,
                                const std::function<void(int, int, uint8_t[3])>& px) const
{
  const int row = (w * 3 + 3) / 4 * 4;
  const uint32_t data = static_cast<uint32_t>(row * h), total = 54 + data;
  std::string b(54, '\0');
  auto put32 = [&](int at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>(v >> (8 * k));
  };
  b[0] = 'B', b[1] = 'M';
  put32(2, total);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1, b[28] = 24;
  put32(34, data);
  for (int y = 0; y < h; ++y) {
    std::string r(static_cast<size_t>(row), '\0');
    for (int x = 0; x < w; ++x) {
      uint8_t rgb[3];
      px(x, y, rgb);
      r[x * 3] = static_cast<char>(rgb[2]), r[x * 3 + 1] = static_cast<char>(rgb[1]),
      r[x * 3 + 2] = static_cast<char>(rgb[0]);
    }
    b += r;
  }
  return dir_.write("Resources/bitmaps/" + rel, b);
}

namespace {

GlRecorder* g_rec = nullptr;
unsigned g_next_list = 0;

void rec(const char* name, std::vector<float> args) { g_rec->calls.push_back({name, std::move(args)}); }

}  // namespace

GlRecorder::GlRecorder() : saved_(INIT_gl)
{
  g_rec = this;
  g_next_list = 0;
  INIT_gl = {
      [](int range) {
        rec("GenLists", {static_cast<float>(range)});
        return ++g_next_list;
      },
      [](unsigned list, unsigned mode) { rec("NewList", {static_cast<float>(list), static_cast<float>(mode)}); },
      [] { rec("EndList", {}); },
      [](unsigned mode) { rec("Begin", {static_cast<float>(mode)}); },
      [] { rec("End", {}); },
      [](float x, float y, float z) { rec("Vertex3f", {x, y, z}); },
      [](float x, float y, float z) { rec("Normal3f", {x, y, z}); },
      [](float s, float t) { rec("TexCoord2f", {s, t}); },
      [](unsigned cap) { rec("Enable", {static_cast<float>(cap)}); },
      [](unsigned cap) { rec("Disable", {static_cast<float>(cap)}); },
      [](float x, float y, float z, float dx, float dy, float dz, float s1, float s2, float t1, float t2) {
        rec("Cube", {x, y, z, dx, dy, dz, s1, s2, t1, t2});
      },
  };
}

GlRecorder::~GlRecorder()
{
  INIT_gl = saved_;
  g_rec = nullptr;
}

std::vector<gl_call> GlRecorder::list(int name) const
{
  std::vector<gl_call> out;
  bool in = false;
  for (const gl_call& c : calls) {
    if (c.name == "NewList" && static_cast<int>(c.args[0]) == name) {
      in = true;
      continue;
    }
    if (in && c.name == "EndList") break;
    if (in) out.push_back(c);
  }
  return out;
}

int GlRecorder::count(const std::string& name) const
{
  int n = 0;
  for (const gl_call& c : calls) n += c.name == name;
  return n;
}

bool open_render_window()
{
  if (!TEST_open_window(640, 480)) return false;
  g_OGL_inited = 1;
  return true;
}

void close_render_window()
{
  g_OGL_inited = 0;
  PLAT_release_window();
  PLAT_clear_messages();
  num_texes = 1;
  for (int& t : o_tex) t = -1;
}
