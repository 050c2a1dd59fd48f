/*
 * Loads the plug-in manager from the install folder, looks up its entries by name and passes the
 * simulator's drawing, mouse, key, event, camera and menu calls on to it. ZNPInitializePlugins
 * fills the entry pointers and ZNPShutdownPlugins clears them; outside that span, or where the
 * manager lacks an entry, a hook answers with a default such as 1 or the count it was given. Calls
 * into the manager go through one wrapper that marks them as foreign. What the manager hands back
 * is checked where it could exceed a count or a text field, and refusals are logged once per
 * service.
 */
#include "ZNP_glue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "2_plot_frame_seams.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "INITNAV_region.h"
#include "SCN_trace.h"
#include "SIM_MAIN_hooks.h"
#include "plat_dll.h"
#include "plat_events.h"

char gBuildInfoStringSim[256];
char gBuildInfoStringZNLM[256];

namespace {

// Null while no manager is loaded, which is a normal way to run.
void* znlmDLL = nullptr;
void* widgetDLL = nullptr;

// Each pointer may be null by itself, since a manager with only some of the entries is accepted;
// test the one you call. They point into the library and must not outlive it.
ZNLMInitializePlugins_f znlmInitializePlugins = nullptr;
ZNLMShutdownPlugins_f znlmShutdownPlugins = nullptr;
ZNLMDoDrawingHook_f znlmDoDrawingHook = nullptr;
ZNLMMouseClickHook_f znlmMouseClickHook = nullptr;
ZNLMKeyPressHook_f znlmKeyPressHook = nullptr;
ZNLMEventHook_f znlmEventHook = nullptr;
ZNLMCameraHook_f znlmCameraHook = nullptr;
ZNLMRegisterDataAccessor_f znlmRegisterDataAccessor = nullptr;
ZNLMUnregisterDataAccessor_f znlmUnregisterDataAccessor = nullptr;
ZNLMMenuHook_f znlmMenuHook = nullptr;
ZNLMCheckMenuHook_f znlmCheckMenuHook = nullptr;
ZNLMMenuItemEnabled_f znlmMenuItemEnabled = nullptr;
ZNLMGetNumberPlanesToHandle_f znlmGetNumberPlanesToHandle = nullptr;
ZNLMUpdatePlaneNameAndPath_f znlmUpdatePlaneNameAndPath = nullptr;

// Static, so the address given to the manager stays valid after ZNPInitializePlugins returns.
ZNLMHooks znlmHooks;
// 1 after a press the manager answered with 0, until a call with the button up. It lets a drag go
// on above the menu bar line.
int hasMouse = 0;

// Menu-bar line of the frame's design space.
float menu_bar_line() { return mnw.y_off + 750.0f; }

// A call into the manager: an end signal while it runs ends the program at
// once, since a manager that never returns would keep the frame from it.
template <class F, class... A>
auto call(F entry, A... args)
{
  // The destructor marks the end of the call after the result is taken, so the marks stay paired
  // for entries with a result and for void ones.
  struct guard {
    guard() { PLAT_foreign_call_enter(); }
    ~guard() { PLAT_foreign_call_leave(); }
  } g;
  return entry(args...);
}

// A library of the plug-in folder: one that is there and cannot be loaded is
// named in "Error.out" and skipped; one that is not there is no plug-in.
void* load_library(const std::string& path)
{
  void* lib = ZNLoadDLL(path.c_str());
  // Existence is checked only after a failed load, so a missing file returns null without a
  // message.
  if (lib || !std::filesystem::exists(path)) return lib;
  xer << "Plug-in library " << path << " could not be loaded and is skipped: " << PLAT_dll_error() << "\n";
  xer.flush();
  return nullptr;
}

// 1 when the manager exports the entry.
template <class F>
int find_entry(F* entry, const char* name)
{
  *entry = reinterpret_cast<F>(ZNFindSymbol(znlmDLL, name));
  return *entry != nullptr ? 1 : 0;
}

// The install folder's plugins folder in the platform's form.
std::string plugins_file(const std::string& system_path, const char* file)
{
  // No separator is added after system_path, so it must end with its own: "Sim:" and "ZNLM.dll"
  // give "Sim/Resources/plugins/ZNLM.dll".
  std::string path = system_path + "Resources:plugins:" + file;
  for (char& c : path)
    if (c == ':') c = '/';
  return path;
}

}  // namespace

void* ZNLoadDLL(const char* inName) { return PLAT_dll_load(inName); }
void ZNUnloadDLL(void* inDLL) { PLAT_dll_unload(inDLL); }
void* ZNFindSymbol(void* inDLL, const char* inSymbol) { return PLAT_dll_symbol(inDLL, inSymbol); }

int ZNP_has_mouse() { return hasMouse; }
const ZNLMHooks& ZNP_hooks() { return znlmHooks; }

namespace {

// One line a service, the first time it refuses.
void refuse_line(const char* service, const std::string& why)
{
  // Kept for the whole run and keyed by service alone: a second refusal is silent even with
  // another value, so a call refused each frame cannot flood the log.
  static std::set<std::string> told;
  if (!told.insert(service).second) return;
  xer << "Plug-in call refused: " << service << " with " << why << ".\n";
  xer.flush();
}

}  // namespace

void ZNP_refuse(const char* service, const char* what, long value)
{
  refuse_line(service, std::string(what) + " " + std::to_string(value) + " outside its table");
}

void ZNP_refuse_value(const char* reference, double value, double lo, double hi)
{
  char text[160];
  std::snprintf(text, sizeof text, "value %g outside %g to %g", value, lo, hi);
  refuse_line(reference, text);
}

void ZNPInitializePlugins(char* inOrvaneFolderPath)
{
  // Set before any early return, because ZNPEventHook also serves ZNP_event_manager and so has
  // work to do without a manager library.
  REGION_loaded_hook = [] { ZNPEventHook(ZNP_EVENT_REGION_LOADED, mnw.real_time, 0.0f, 0, 0); };
  plg.disable_draw_cockpit_object = 0;
  plg.disable_twosided_fuselage = 0;
  std::snprintf(gBuildInfoStringSim, sizeof(gBuildInfoStringSim), "%s %s", __DATE__, __TIME__);

  // The manager is looked for in the install folder only. The path is not
  // held to the 500-character fields: an install however deep loads it.
  const std::string manager = plugins_file(app_path, "ZNLM.dll");
  znlmDLL = load_library(manager);
  // All entry pointers are still null here, so the hooks fall back to their defaults.
  if (!znlmDLL) return;

  // Adding the results makes every lookup run, where a chain of && would stop at the first missing
  // entry. One entry found is enough to keep the library.
  const int entries = find_entry(&znlmInitializePlugins, "ZNLMInitializePlugins")
                      + find_entry(&znlmShutdownPlugins, "ZNLMShutdownPlugins")
                      + find_entry(&znlmDoDrawingHook, "ZNLMDoDrawingHook")
                      + find_entry(&znlmMouseClickHook, "ZNLMMouseClickHook")
                      + find_entry(&znlmKeyPressHook, "ZNLMKeyPressHook")
                      + find_entry(&znlmEventHook, "ZNLMEventHook")
                      + find_entry(&znlmCameraHook, "ZNLMCameraHook")
                      + find_entry(&znlmRegisterDataAccessor, "ZNLMRegisterDataAccessor")
                      + find_entry(&znlmUnregisterDataAccessor, "ZNLMUnregisterDataAccessor")
                      + find_entry(&znlmMenuHook, "ZNLMMenuHook")
                      + find_entry(&znlmCheckMenuHook, "ZNLMCheckMenuHook")
                      + find_entry(&znlmMenuItemEnabled, "ZNLMMenuItemEnabled")
                      + find_entry(&znlmGetNumberPlanesToHandle, "ZNLMGetNumberPlanesToHandle")
                      + find_entry(&znlmUpdatePlaneNameAndPath, "ZNLMUpdatePlaneNameAndPath");
  if (entries == 0) {
    xer << "Plug-in library " << manager << " has none of the manager's entries and is skipped.\n";
    xer.flush();
    // No entry was found, so no pointer is left into the library being unloaded.
    ZNUnloadDLL(znlmDLL);
    znlmDLL = nullptr;
    return;
  }

  // The widget library only has to be resident for the manager.
  widgetDLL = load_library(plugins_file(app_path, "ZNWidgets.dll"));

  if (!znlmInitializePlugins) return;
  // Clearing comes first, as it would wipe version and structSize; hooks that ZNP_fill_hooks
  // leaves unset stay null. The accessors are registered before the manager's own start, so the
  // data references are in place when it runs.
  std::memset(&znlmHooks, 0, sizeof(znlmHooks));
  znlmHooks.version = 2;
  znlmHooks.structSize = static_cast<int32_t>(sizeof(ZNLMHooks));
  ZNP_fill_hooks(&znlmHooks);
  if (znlmRegisterDataAccessor) RegisterDataAccessors(znlmRegisterDataAccessor);
  call(znlmInitializePlugins, inOrvaneFolderPath, &znlmHooks);
}

void ZNPShutdownPlugins()
{
  // The manager shuts down while both libraries are still loaded; unloading first would leave this
  // pointer aimed at code that is gone.
  if (znlmShutdownPlugins) call(znlmShutdownPlugins);
  ZNUnloadDLL(znlmDLL);
  ZNUnloadDLL(widgetDLL);
  // Nothing calls a hook after this; the entries are gone with the library.
  znlmDLL = widgetDLL = nullptr;
  znlmInitializePlugins = nullptr;
  znlmShutdownPlugins = nullptr;
  znlmDoDrawingHook = nullptr;
  znlmMouseClickHook = nullptr;
  znlmKeyPressHook = nullptr;
  znlmEventHook = nullptr;
  znlmCameraHook = nullptr;
  znlmRegisterDataAccessor = nullptr;
  znlmUnregisterDataAccessor = nullptr;
  znlmMenuHook = nullptr;
  znlmCheckMenuHook = nullptr;
  znlmMenuItemEnabled = nullptr;
  znlmGetNumberPlanesToHandle = nullptr;
  znlmUpdatePlaneNameAndPath = nullptr;
}

// Tests the same two conditions as ZNPDoDrawingHook, so a caller can learn beforehand whether a
// phase would reach the manager.
int ZNPDrawingHooked() { return znlmDoDrawingHook && !mnw.top_win ? 1 : 0; }

int ZNPDoDrawingHook(int phase)
{
  static const char* const names[] = {"phase_0",  "phase_1",  "phase_2",  "phase_3",  "phase_4",
                                      "phase_5",  "phase_6",  "phase_7",  "phase_8",  "phase_9",
                                      "phase_10", "phase_11", "phase_12", "phase_13", "phase_14",
                                      "phase_15", "phase_16", "phase_17", "phase_18"};
  // Traced even when no manager is there to draw. The range guards the name table only: a phase
  // outside 0 to 18 goes untraced but is still passed on.
  if (phase >= 0 && phase <= 18) scn_step(names[phase]);
  if (!znlmDoDrawingHook || mnw.top_win) return 1;
  return call(znlmDoDrawingHook, phase);
}

int ZNPMouseClickHook(int inMouseX, int inMouseY, int inDown)
{
  if (!znlmMouseClickHook || mnw.top_win) return 1;
  // With y_off at 0 the line is 750. A click at 760 is left to the menu bar, unless the manager
  // holds the mouse, in which case it is passed on as 750 and the drag continues along the line.
  if (static_cast<float>(inMouseY) > menu_bar_line()) {
    if (!hasMouse) return 1;  // the click belongs to the menu bar
    inMouseY = static_cast<int>(menu_bar_line());
  }
  if (mnw.menu_up >= 0 && mnw.menu_up < MENU_MAX) {
    const int m = mnw.menu_up;
    // The start values make an empty box: if every item name is empty, no x is both at least 9999
    // and at most 0, and the click goes on to the manager. Otherwise the box grows around the
    // named items, and a click inside it or on its edge stays with the open menu.
    int left = 9999, bottom = 9999, right = 0, top = 0;
    for (int i = 0; i < ITEM_MAX; ++i) {
      if (stl.item_name[m][i].empty()) continue;
      left = std::min(left, static_cast<int>(mnw.itemx1[m][i]));
      right = std::max(right, static_cast<int>(mnw.itemx2[m][i]));
      bottom = std::min(bottom, static_cast<int>(mnw.itemy1[m][i]));
      top = std::max(top, static_cast<int>(mnw.itemy2[m][i]));
    }
    if (inMouseX >= left && inMouseX <= right && inMouseY >= bottom && inMouseY <= top) return 1;
  }
  const int r = call(znlmMouseClickHook, inMouseX, inMouseY, inDown);
  // An answer of 0 means the manager took the click; it is weighed again on each call with the
  // button down.
  hasMouse = inDown ? (r == 0) : 0;
  return r;
}

int ZNPKeyPressHook(long inEventCode, long inParam1, long inParam2)
{
  if (!znlmKeyPressHook || mnw.top_win) return 1;
  // The manager's entry takes 32-bit values, while long is 64 bits wide on some platforms; higher
  // bits are dropped.
  return call(znlmKeyPressHook, static_cast<int32_t>(inEventCode), static_cast<int32_t>(inParam1),
              static_cast<int32_t>(inParam2));
}

int ZNPEventHook(int inEventType, float inElapsedTime, float inFuture0, long inFuture1, long inFuture2)
{
  // Runs before the manager and whether or not one is loaded; the value returned comes from the
  // manager alone.
  if (ZNP_event_manager) ZNP_event_manager(inEventType, inElapsedTime, inFuture0, inFuture1, inFuture2);
  if (!znlmEventHook) return 1;
  return call(znlmEventHook, inEventType, inElapsedTime, inFuture0, static_cast<int32_t>(inFuture1),
              static_cast<int32_t>(inFuture2));
}

int ZNPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom)
{
  // There is no top_win test here, unlike drawing, clicks and keys: the camera is still offered to
  // the manager while a top window is up.
  if (!znlmCameraHook) return 1;
  const int r = call(znlmCameraHook, x, y, z, the, psi, phi, zoom);
  if (r == 0) {
    ren.cock_the = 0.0f;
    ren.cock_psi = 0.0f;
  }
  return r;
}

int ZNPHandleMenu(int inCode) { return znlmMenuHook ? call(znlmMenuHook, inCode) : 1; }

int ZNPCheckMenu(int menuIndex, int itemIndex, int* outChecked)
{
  // Without the entry *outChecked is not written, so the caller must give it a value first.
  return znlmCheckMenuHook ? call(znlmCheckMenuHook, menuIndex, itemIndex, outChecked) : 1;
}

int ZNPMenuItemEnabled(int menuIndex, int itemIndex)
{
  return znlmMenuItemEnabled ? call(znlmMenuItemEnabled, menuIndex, itemIndex) : 1;
}

int ZNPGetNumberPlanesToHandle(int numacf, int loading)
{
  if (!znlmGetNumberPlanesToHandle) return numacf;
  // The manager may keep slots for itself, never add any.
  const int n = call(znlmGetNumberPlanesToHandle, numacf, loading);
  // With numacf 10, an answer of 3 is taken, while 12 or -1 is logged and 10 is returned.
  if (n >= 0 && n <= numacf) return n;
  ZNP_refuse("ZNLMGetNumberPlanesToHandle", "aircraft count", n);
  return numacf;
}

// Both buffers must be ZNLM_PATH_MAX bytes long, since that many are read and written back
// whatever the length of the text. A null buffer leaves both untouched.
void ZNPUpdatePlaneNameAndPath(int inPlaneIndex, char* outPlaneName, char* outPlanePath)
{
  if (!znlmUpdatePlaneNameAndPath || !outPlaneName || !outPlanePath) return;
  // The manager writes into copies; a text that does not end inside its
  // 500 characters is not taken back.
  char name[ZNLM_PATH_MAX], path[ZNLM_PATH_MAX];
  std::memcpy(name, outPlaneName, sizeof(name));
  std::memcpy(path, outPlanePath, sizeof(path));
  // Gives the manager ended texts even if a caller's field was full.
  name[ZNLM_PATH_MAX - 1] = path[ZNLM_PATH_MAX - 1] = 0;
  call(znlmUpdatePlaneNameAndPath, inPlaneIndex, name, path);
  // Each text is judged by itself, so a good name is kept even when the path is turned down.
  if (std::memchr(name, 0, sizeof(name))) std::memcpy(outPlaneName, name, sizeof(name));
  if (std::memchr(path, 0, sizeof(path))) std::memcpy(outPlanePath, path, sizeof(path));
}
