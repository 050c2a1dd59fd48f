#include "WRL_NAV.h"

#include <algorithm>

#include "HL_ALERT.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_load.h"
#include "INITNAV_nav.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "WRL_SAVE.h"

namespace {

constexpr float NAV_JOB_WAIT_SECONDS = 60.0f;

int nav_job(int p) { return IO_nav(p); }

}  // namespace

std::vector<std::string> WRL_custom_folders()
{
  const std::string kept = wrk_path;
  wrk_path = cus_path;
  const int n = opensave_getitems(FT_FOLDER);
  std::vector<std::string> folders(g_path, g_path + std::max(0, n));
  wrk_path = kept;
  // In the program's form, so paths joined to them read alike everywhere.
  for (std::string& f : folders)
    if (!f.empty() && (f.back() == '/' || f.back() == '\\')) f.back() = ':';
  return folders;
}

void WRL_read_planet_nav()
{
  const int call = THREAD_RunAsync(nav_job, 0, 1);
  IO_apt(0, "");
  if (!THREAD_IsDone(call, NAV_JOB_WAIT_SECONDS)) {
    __MACIBM_alert(0, "Timed out IO_nav thread after 60 seconds.", "", "", "", ALERT_FATAL, "IO_ENV", __LINE__);
    return;
  }
  THREAD_DoneValue(call);
  THREAD_Cleanup(call);

  const std::vector<std::string> folders = WRL_custom_folders();
  const char* const apt_file = env.planet == 1 ? "Mars nav data:apt.dat" : "Earth nav data:apt.dat";
  for (int c = static_cast<int>(folders.size()) - 1; c >= 0; --c) {
    const int before = static_cast<int>(vec_apt.size());
    if (!IO_apt(2, folders[c] + apt_file)) continue;
    NAV_merge_custom_airports(before);
  }
  NAV_remove_marked_airports();
  NAV_rebuild_apt_hash();
  move_to_right_file(env.lat_sou + 0.5f, env.lon_wes + 0.5f);
}
