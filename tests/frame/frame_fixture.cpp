#include "frame_fixture.h"

#include "HL_GRAPH.h"
#include "Hl_MNW_init.h"
#include "plat_clock.h"
#include "plat_events.h"
#include "plat_window.h"

static HookRecorder* g_recorder = nullptr;
static double g_fake_time = 0.0;

static void record_update() { ++g_recorder->updates; }
static void record_menu(int code) { g_recorder->menus.push_back(code); }
static void record_key(int kind, int value) { g_recorder->keys.emplace_back(kind, value); }

HookRecorder::HookRecorder() : saved_(app_hooks)
{
  g_recorder = this;
  app_hooks = {record_update, record_menu, record_key};
}

HookRecorder::~HookRecorder()
{
  app_hooks = saved_;
  g_recorder = nullptr;
}

static double fake_clock() { return g_fake_time; }

FakeClock::FakeClock()
{
  g_fake_time = 0.0;
  PLAT_set_clock(fake_clock);
}

FakeClock::~FakeClock() { PLAT_set_clock(nullptr); }

void FakeClock::set(double seconds) { g_fake_time = seconds; }
void FakeClock::advance(double seconds) { g_fake_time += seconds; }

void frame_start_records(const TempDir& dir)
{
  start_records_in(dir.folder());
  PLAT_clear_messages();
  MACIBM_loop_reset();
  have_created_ibm_win = 0;
  have_done_first_update = 0;
  g_done = 0;
  g_cs_input[0] = 0;
  PLAT_register_class(IBM_handlewin);
}

bool open_test_window(const TempDir& dir, int w, int h)
{
  frame_start_records(dir);
  mnw.x_res_req = w;
  mnw.y_res_req = h;
  mnw.set_res_req = 0;  // never change the test server's display mode
  MACIBM_res_in_force();
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) return false;
  OGL_init_caps();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  return true;
}

void close_test_window()
{
  PLAT_release_window();
  PLAT_clear_messages();
  num_texes = 1;
  for (int& t : o_tex) t = -1;
}
