/* A plug-in manager of our own, and the example for authors of one: the
 * fourteen entries the simulator looks up, in C. It writes one line per call
 * to the file named by ZNLM_TEST_LOG (when set) and to its own memory, and
 * answers as told by ZNLMTest_set. Built without ZNLM_TEST_NO_INIT it takes
 * the service table; with it, it lacks the initialise entry. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "ZNLM_interface.h"

#define EXPORT __attribute__((visibility("default")))

enum { LOG_MAX = 1 << 20 };
static char g_log[LOG_MAX];
static size_t g_len;
static ZNLMHooks* g_hooks;
static int g_registered;
/* Every drawing phase is left to the simulator until a test says otherwise. */
static int g_answer_phase[19] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
static int g_answer_mouse = 1, g_answer_key = 1, g_answer_camera = 1, g_answer_menu = 1, g_planes = -1;
static const char* g_new_name;
static int g_unterminated_name;
static void (*g_in_hook)(ZNLMHooks* hooks, int where);
/* Three references the manager uses itself, as a plug-in would: it notes the
 * elevation and indicated airspeed once a frame, and tunes NAV 1, while
 * ZNLM_TEST_WATCH is set. */
static double (*g_get_elevation)(void*);
static void* g_elevation_ref;
static float (*g_get_airspeed)(void*);
static void* g_airspeed_ref;
static int (*g_get_nav1)(void*);
static void (*g_set_nav1)(void*, int);
static void* g_nav1_ref;
static int g_frames;
/* Four references written with absurd values by the hostile manager. */
static void (*g_set_local_y)(void*, double);
static void* g_local_y_ref;
static void (*g_set_q)(void*, float);
static void* g_q_ref;
static void (*g_set_p)(void*, float);
static void* g_p_ref;
static void (*g_set_dme)(void*, int);
static void* g_dme_ref;
/* The positions of traffic slots 1 and 9 and the user's, read while
 * ZNLM_TEST_LOADS is set. */
static double (*g_get_double)(void*);
static void* g_slot_x_ref[10];
static void* g_slot_z_ref[10];
/* Every writable float reference, written by the floor test. */
enum { FLOAT_REFS_MAX = 2048 };
static void (*g_set_float[FLOAT_REFS_MAX])(void*, float);
static void* g_float_ref[FLOAT_REFS_MAX];
static char g_float_name[FLOAT_REFS_MAX][128];
static int g_float_refs;
static char g_system_path[ZNLM_PATH_MAX];

static void note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
#include <stdarg.h>
static void note(const char* fmt, ...)
{
  char line[600];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  size_t n = strlen(line);
  if (g_len + n + 1 < LOG_MAX) {
    memcpy(g_log + g_len, line, n);
    g_len += n;
    g_log[g_len++] = '\n';
    g_log[g_len] = 0;
  }
  const char* path = getenv("ZNLM_TEST_LOG");
  if (path) {
    FILE* f = fopen(path, "a");
    if (f) {
      fprintf(f, "%s\n", line);
      fclose(f);
    }
  }
}

/* Control from the tests that load this library into their own process. */
EXPORT const char* ZNLMTest_log(void) { return g_log; }
EXPORT ZNLMHooks* ZNLMTest_hooks(void) { return g_hooks; }
EXPORT int ZNLMTest_registered(void) { return g_registered; }
EXPORT void ZNLMTest_reset(void)
{
  g_len = 0;
  g_log[0] = 0;
  g_registered = 0;
  for (int k = 0; k < 19; ++k) g_answer_phase[k] = 1;
  g_answer_mouse = g_answer_key = g_answer_camera = g_answer_menu = 1;
  g_planes = -1;
  g_new_name = NULL;
  g_unterminated_name = 0;
  g_in_hook = NULL;
}
EXPORT void ZNLMTest_set(const char* what, int value)
{
  if (!strcmp(what, "mouse")) g_answer_mouse = value;
  if (!strcmp(what, "key")) g_answer_key = value;
  if (!strcmp(what, "camera")) g_answer_camera = value;
  if (!strcmp(what, "menu")) g_answer_menu = value;
  if (!strcmp(what, "planes")) g_planes = value;
  if (!strcmp(what, "unterminated_name")) g_unterminated_name = value;
  if (!strncmp(what, "phase", 5)) {
    int k = atoi(what + 5);
    if (k >= 0 && k < 19) g_answer_phase[k] = value;
  }
}
EXPORT void ZNLMTest_rename(const char* name) { g_new_name = name; }
/* A test's code run inside the next drawing hook, with the table. */
EXPORT void ZNLMTest_in_hook(void (*f)(ZNLMHooks*, int)) { g_in_hook = f; }

#ifndef ZNLM_TEST_NO_INIT
EXPORT int ZNLMInitializePlugins(char* systemPath, ZNLMHooks* hooks)
{
  g_hooks = hooks;
  snprintf(g_system_path, sizeof g_system_path, "%s", systemPath);
  /* In the running program, ZNLM_TEST_SKIP_PHASE names one drawing phase the
   * manager takes over (answers 0 to). */
  const char* skip = getenv("ZNLM_TEST_SKIP_PHASE");
  if (skip) {
    const int k = atoi(skip);
    if (k >= 0 && k < 19) g_answer_phase[k] = 0;
  }
  note("init %s version=%d size=%d registered=%d", systemPath, (int)hooks->version, (int)hooks->structSize,
       g_registered);
  char line[] = "Test manager initialised.\n";
  hooks->ZNLMDebugString_f(line);
  return 1;
}
#endif

EXPORT void ZNLMShutdownPlugins(void) { note("shutdown"); }

/* ZNLM_TEST_LOADS: "slot|path;slot|path;..." loads one aircraft a frame
 * from the drawing hook, from the 20th frame on (a path not starting with '/'
 * is taken inside the install folder), then notes where the user's
 * aircraft and slots 1 and 9 are once a frame. */
static int g_load_frames;

static void next_load(void)
{
  const char* loads = getenv("ZNLM_TEST_LOADS");
  if (!loads || !g_hooks) return;
  ++g_load_frames;
  int k = g_load_frames - 20;
  if (k < 0) return;
  const char* at = loads;
  for (; k > 0 && at; --k) {
    at = strchr(at, ';');
    if (at) ++at;
  }
  if (!at || !*at) {
    if (g_get_double && g_slot_x_ref[1] && g_slot_x_ref[9] && g_slot_x_ref[0])
      note("after loads %.0f %.0f %.0f %.0f %.0f %.0f", g_get_double(g_slot_x_ref[0]), g_get_double(g_slot_z_ref[0]),
           g_get_double(g_slot_x_ref[1]), g_get_double(g_slot_z_ref[1]), g_get_double(g_slot_x_ref[9]),
           g_get_double(g_slot_z_ref[9]));
    return;
  }
  const int slot = atoi(at);
  const char* bar = strchr(at, '|');
  const char* end = strchr(at, ';');
  if (!bar || (end && bar > end)) return;
  char rel[ZNLM_PATH_MAX] = {0};
  size_t n = end ? (size_t)(end - bar - 1) : strlen(bar + 1);
  if (n >= sizeof rel) n = sizeof rel - 1;
  memcpy(rel, bar + 1, n);
  char path[2 * ZNLM_PATH_MAX];
  snprintf(path, sizeof path, "%s%s", rel[0] == '/' ? "" : g_system_path, rel);
  path[ZNLM_PATH_MAX - 1] = 0;
  char file[ZNLM_PATH_MAX] = {0};
  const char* slash = strrchr(path, rel[0] == '/' ? '/' : ':');
  const char* name = slash ? slash + 1 : path;
  memcpy(file, name, strnlen(name, sizeof file - 1));
  g_hooks->ZNLMLoadPlane_f(slot, path, file);
  note("loaded %d %s", slot, file);
}

/* ZNLM_TEST_FLOOR: from the 30th frame to the 60th, the value is written
 * into every writable float reference, as a plug-in gone wrong would. */
static int g_floor_frames;

static void write_floor(void)
{
  const char* floor = getenv("ZNLM_TEST_FLOOR");
  if (!floor) return;
  ++g_floor_frames;
  if (g_floor_frames < 30 || g_floor_frames > 60) return;
  const float v = (float)atof(floor);
  int from = 0, to = g_float_refs;
  const char* range = getenv("ZNLM_TEST_FLOOR_RANGE");  /* "FIRST END": the references written, for a search */
  if (range) sscanf(range, "%d %d", &from, &to);
  for (int k = from; k < to && k < g_float_refs; ++k) {
    if (range && g_floor_frames == 30) note("floor %d %s", k, g_float_name[k]);
    g_set_float[k](g_float_ref[k], v);
  }
  if (g_floor_frames == 30) note("floor written to %d references", g_float_refs);
}

EXPORT int ZNLMDoDrawingHook(int phase)
{
  note("phase %d", phase);
  if (phase == 1) {
    next_load();
    write_floor();
  }
  /* Phase 1 comes once a frame, before the scene. */
  if (phase == 1 && g_get_elevation && g_get_airspeed && getenv("ZNLM_TEST_WATCH")) {
    ++g_frames;
    note("values %.3f %.3f", g_get_elevation(g_elevation_ref), (double)g_get_airspeed(g_airspeed_ref));
    if (g_get_nav1) note("nav1 %d", g_get_nav1(g_nav1_ref));
    if (g_frames == 100 && g_set_nav1) {
      g_set_nav1(g_nav1_ref, 11030);
      note("tuned nav1");
    }
  }
  if (g_in_hook && g_hooks) {
    void (*f)(ZNLMHooks*, int) = g_in_hook;
    g_in_hook = NULL;
    f(g_hooks, phase);
  }
  return phase >= 0 && phase < 19 ? g_answer_phase[phase] : 1;
}

EXPORT int ZNLMMouseClickHook(int x, int y, int down)
{
  note("mouse %d %d %d", x, y, down);
  return g_answer_mouse;
}

EXPORT int ZNLMKeyPressHook(int32_t code, int32_t p1, int32_t p2)
{
  note("key %d %d %d", (int)code, (int)p1, (int)p2);
  return g_answer_key;
}

EXPORT int ZNLMEventHook(int type, float elapsed, float future0, int32_t future1, int32_t future2)
{
  note("event %d %d %d %d", type, (int)(future0 * 1000), (int)future1, (int)future2);
  (void)elapsed;
  return 1;
}

EXPORT int ZNLMCameraHook(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom)
{
  note("camera");
  if (!g_answer_camera) {
    *x = 100.0f;
    *y = 200.0f;
    *z = 300.0f;
    *pitch = 5.0f;
    *heading = 90.0f;
    *roll = 0.0f;
    *zoom = 1.0f;
  }
  return g_answer_camera;
}

EXPORT int ZNLMRegisterDataAccessor(char* name, int typeMask, int writable, int (*getInt)(void*),
                                    void (*setInt)(void*, int), float (*getFloat)(void*),
                                    void (*setFloat)(void*, float), double (*getDouble)(void*),
                                    void (*setDouble)(void*, double), ZNLMGetIntArray_f getIntArray,
                                    ZNLMSetIntArray_f setIntArray, ZNLMGetFloatArray_f getFloatArray,
                                    ZNLMSetFloatArray_f setFloatArray, ZNLMGetByteArray_f getByteArray,
                                    ZNLMSetByteArray_f setByteArray, void* readRef, void* writeRef)
{
  (void)getIntArray, (void)setIntArray, (void)getFloatArray, (void)setFloatArray;
  (void)getByteArray, (void)setByteArray;
  ++g_registered;
  note("register %s %d %d", name, typeMask, writable);
  if (!strcmp(name, "sim/flightmodel/position/elevation")) g_get_elevation = getDouble, g_elevation_ref = readRef;
  if (!strcmp(name, "sim/flightmodel/position/indicated_airspeed")) g_get_airspeed = getFloat, g_airspeed_ref = readRef;
  if (!strcmp(name, "sim/cockpit/radios/nav1_freq_hz")) g_get_nav1 = getInt, g_set_nav1 = setInt, g_nav1_ref = writeRef;
  if (!strcmp(name, "sim/flightmodel/position/local_y")) g_set_local_y = setDouble, g_local_y_ref = writeRef;
  if (!strcmp(name, "sim/flightmodel/position/Q")) g_set_q = setFloat, g_q_ref = writeRef;
  if (!strcmp(name, "sim/flightmodel/position/P")) g_set_p = setFloat, g_p_ref = writeRef;
  if (!strcmp(name, "sim/cockpit/switches/DME_distance_or_time")) g_set_dme = setInt, g_dme_ref = writeRef;
  static const char* const slot_x[10] = {"sim/flightmodel/position/local_x", "sim/multiplayer/position/plane1_x", 0, 0,
                                         0, 0, 0, 0, 0, "sim/multiplayer/position/plane9_x"};
  static const char* const slot_z[10] = {"sim/flightmodel/position/local_z", "sim/multiplayer/position/plane1_z", 0, 0,
                                         0, 0, 0, 0, 0, "sim/multiplayer/position/plane9_z"};
  for (int k = 0; k < 10; ++k) {
    if (slot_x[k] && !strcmp(name, slot_x[k])) g_get_double = getDouble, g_slot_x_ref[k] = readRef;
    if (slot_z[k] && !strcmp(name, slot_z[k])) g_slot_z_ref[k] = readRef;
  }
  /* Float scalars (type bit 2) only: the arrays have setters of their own. */
  if (writable && (typeMask & 2) && setFloat && g_float_refs < FLOAT_REFS_MAX) {
    g_set_float[g_float_refs] = setFloat;
    g_float_ref[g_float_refs] = writeRef;
    snprintf(g_float_name[g_float_refs], sizeof g_float_name[0], "%s", name);
    ++g_float_refs;
  }
  return 1;
}

EXPORT int ZNLMUnregisterDataAccessor(void* accessor)
{
  (void)accessor;
  note("unregister");
  return 1;
}

EXPORT int ZNLMMenuHook(int itemCode)
{
  note("menu %d", itemCode);
  return g_answer_menu;
}

EXPORT int ZNLMCheckMenuHook(int menuIndex, int itemIndex, int* outChecked)
{
  (void)menuIndex, (void)itemIndex, (void)outChecked;
  return 1;
}

EXPORT int ZNLMMenuItemEnabled(int menuIndex, int itemIndex)
{
  (void)menuIndex, (void)itemIndex;
  return 1;
}

/* With ZNLM_TEST_HOSTILE set the manager misbehaves as a broken one would,
 * one bad call after another, all from the aircraft-count entry the frame
 * asks every frame: it answers INT_MAX aircraft throughout; on its 50th call
 * it hands over texts and numbers too long for any field and writes absurd
 * values through data references; on its ZNLM_TEST_HANG_CALL-th call it
 * notes its process id and never returns (for at most ten minutes). */


#ifndef ZNLM_TEST_NO_PLANES
static int g_plane_calls;

static void hostile_calls(void)
{
  static char text[5001];
  memset(text, 'x', sizeof text - 1);
  float white[3] = {1.0f, 1.0f, 1.0f};
  if (g_hooks) {
    g_hooks->ZNLMDrawString_f(white, 10, 10, text, NULL, 0);
    g_hooks->ZNLMDrawNumber_f(white, 10, 30, 1.0, 1000000, 2, 0, 0);
    g_hooks->ZNLMSpeakString_f(text);
    g_hooks->ZNLMDebugString_f(text);
  }
  if (g_set_local_y) g_set_local_y(g_local_y_ref, 1e30);
  if (g_set_q) g_set_q(g_q_ref, 0.0f / 0.0f);
  if (g_set_p) g_set_p(g_p_ref, 1e30f);
  if (g_set_dme) g_set_dme(g_dme_ref, 400000000);
  note("hostile calls made");
}

EXPORT int ZNLMGetNumberPlanesToHandle(int maxPossible, int loading)
{
  (void)loading;
  if (getenv("ZNLM_TEST_HOSTILE")) {
    ++g_plane_calls;
    if (g_plane_calls == 50) hostile_calls();
    const char* hang = getenv("ZNLM_TEST_HANG_CALL");
    if (hang && g_plane_calls == atoi(hang)) {
      note("hang %d", (int)getpid());
      for (int k = 0; k < 6000; ++k) usleep(100000);
    }
    return 2147483647;
  }
  return g_planes >= 0 && g_planes < maxPossible ? g_planes : maxPossible;
}
#endif

EXPORT void ZNLMUpdatePlaneNameAndPath(int planeIndex, char* name, char* path)
{
  note("plane %d %s", planeIndex, name);
  (void)path;
  if (g_unterminated_name) memset(name, 'x', ZNLM_PATH_MAX);
  else if (g_new_name) snprintf(name, ZNLM_PATH_MAX, "%s", g_new_name);
}
