#include "sim_here.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_LANDUSE.h"
#include "HL_SOUND.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN.h"
#include "SIM_MAIN_frame.h"
#include "plat_clock.h"
#include "plat_rand.h"
#include "plat_sound.h"
#include "scene_fixture.h"

namespace {

double g_clock_s = 0.0;
double g_step_s = 0.05;
double fixed_clock() { return g_clock_s; }

}  // namespace

sim_child SIM_child_start(const std::function<bool(std::string* out)>& body, int limit_s)
{
  sim_child c;
  c.limit_s = limit_s;
  int fd[2];
  if (pipe(fd) != 0) return c;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(fd[0]);
    close(fd[1]);
    return c;
  }
  if (child == 0) {
    close(fd[0]);
    alarm(static_cast<unsigned>(limit_s));  // a hung child ends itself
    std::string bytes;
    const bool ok = body(&bytes);
    alarm(0);  // the parent may be reading another child first
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(fd[1], bytes.data() + done, bytes.size() - done);
      if (n <= 0) _exit(3);
      done += static_cast<size_t>(n);
    }
    close(fd[1]);
    // No destructors, no leak report: the parent's copy owns everything.
    _exit(ok ? 0 : 2);
  }
  close(fd[1]);
  c.pid = child;
  c.fd = fd[0];
  return c;
}

bool SIM_child_finish(sim_child c, std::string* out, std::string* why)
{
  out->clear();
  if (c.pid < 0) {
    *why = "no child started";
    return false;
  }
  char buf[65536];
  for (;;) {
    pollfd p{c.fd, POLLIN, 0};
    if (poll(&p, 1, (c.limit_s + 5) * 1000) <= 0) {
      kill(c.pid, SIGKILL);
      break;
    }
    const ssize_t n = read(c.fd, buf, sizeof buf);
    if (n <= 0) break;
    out->append(buf, static_cast<size_t>(n));
  }
  close(c.fd);
  int status = 0;
  waitpid(c.pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  *why = WIFEXITED(status) ? "the child failed (status " + std::to_string(WEXITSTATUS(status)) + ")"
                           : "the child was ended by signal " + std::to_string(WTERMSIG(status));
  return false;
}

bool SIM_in_child(const std::function<bool(std::string* out)>& body, int limit_s, std::string* out,
                  std::string* why)
{
  return SIM_child_finish(SIM_child_start(body, limit_s), out, why);
}

bool SIM_start_here(const FlightInstall& in, const sim_start_options& o)
{
  const std::string folder = in.folder();
  if (chdir(folder.c_str()) != 0) return false;
  // The frame's own start-up as far as the simulator needs it: records and
  // paths, logs, the worker threads, the window with its context and the
  // widget atlas, the language, the land-use table, sound. Left out: speech,
  // joysticks, plug-ins and the event script.
  MACIBM_init_records(folder + "Zephon");
  xer.close();
  xer.clear();
  xer.open(folder + "Error.out", false);
  dat.close();
  dat.clear();
  dat.open(folder + "Data.out", false);
  THREAD_Init();
  TempDir scratch;
  if (!scene_open_window(scratch, o.window_w, o.window_h)) return false;
  OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png");
  MACIBM_palette_from_atlas(scratch_array);
  MACIBM_startwind(WIN_STARTUP, "initial init");
  g_OGL_inited = 1;
  g_done = 0;
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  OGL_texbmp(BMP_LOAD_TEXTURE, TEX_BLANK, BMP_FILTER_RGB, "blank.bmp");
  LANDUSE_read_table();
  LANDUSE_check_textures();
  mnw.vol_rat = 1.0f;
  if (o.sound && PLAT_sound_open_loopback(44100)) {
    mnw.sound_avail = SOUND_init();
    mnw.sound_on = mnw.sound_avail;
  }
  // The clock steps a fixed period a frame from here, as an event script's
  // clock line makes it, and the random numbers start from the seed.
  g_step_s = o.clock_ms * 0.001;
  g_clock_s = 100.0;
  PLAT_set_clock(fixed_clock);
  crt_srand(o.seed);
  SIM_start_up();
  have_done_first_update = 1;
  return true;
}

bool SIM_draw_every_frame = false;

void SIM_frames(int n)
{
  // A stretch of frames with nothing to look at in between flies as the
  // program flies with the scene off (drawing never changes the flight).
  // Drawn are its first frame, which takes the input posted before it, its
  // last two, those a check reads or a shot takes, and every frame while the
  // mouse button is held and two after: the panel turns a held knob, moves a
  // dragged lever and lets a sprung switch go as it draws the frame.
  static int since_held = 3;
  for (int k = 0; k < n; ++k) {
    g_clock_s += g_step_s;
    since_held = mnw.now_dragging ? 0 : std::min(since_held + 1, 3);
    if (SIM_draw_every_frame || k == 0 || since_held <= 2 || n - k <= 2) {
      MACIBM_event_proc();
      continue;
    }
    void (*const scene)() = sim_steps.world_scene_all_cases;
    sim_steps.world_scene_all_cases = [] {};
    MACIBM_event_proc();
    sim_steps.world_scene_all_cases = scene;
  }
}
