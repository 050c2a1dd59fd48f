// The file commands of the menus: open an aircraft, save and open situations
// and replays, read a text file into the text display or the checklist.
#include <algorithm>
#include <cstring>
#include <istream>

#include "2_plot_frame_seams.h"
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "Hl_MNW.h"
#include "MENUS.h"
#include "hl_string.h"

std::string this_sitmov_file = "Untitled.sit";
std::string this_sitmov_path = "Untitled.sit";

namespace {

constexpr int START_ORDINARY = 608, START_RAMP = 600, START_RUNWAY = 601;
constexpr int INSTRUCTOR_MASTER_SLOT = 17;
constexpr size_t TEXT_READ_MAX = 64 * 1024;  // bytes of a text file read for the text window

void set_sitmov_defaults(int item)
{
  const bool replay = item == MNU_SAVE_SMO || item == MNU_OPEN_SMO;
  this_sitmov_file = this_sitmov_path = replay ? "Untitled.smo" : "Untitled.sit";
}

}  // namespace

std::string MENUS_stored_acf_path(const std::string& full) { return PRF_stored_path(full); }

std::string MENUS_full_acf_path(const std::string& stored) { return PRF_full_path(stored); }

void MENUS_open_aircraft()
{
  std::string file = veh[0].name, path = veh[0].path;
  if (!menu_svc.dialog_opensave(998, FT_ACF, &file, &path)) return;
  if (!str_fits(file) || !str_fits(path)) return;
  C_to_C(file.c_str(), veh[0].name);
  C_to_C(path.c_str(), veh[0].path);
  menu_svc.load_plane(0);
  menu_svc.init_flt_0(START_ORDINARY, stg.start_ramp ? START_RAMP : START_RUNWAY);
}

void MENUS_open_sitmov(int item)
{
  const bool situation = item == MNU_OPEN_SIT;
  set_sitmov_defaults(item);
  if (!menu_svc.dialog_opensave(998, situation ? FT_SIT : FT_SMO, &this_sitmov_file, &this_sitmov_path)) return;
  if (!menu_svc.handle_prefs(situation ? PRF_SIT : PRF_SMO, IO_READ, this_sitmov_path)) {
    __MACIBM_alert(0, "This movie or situation is the wrong file format for this version of Zephon!",
                   "The file format of Zephon changes from time to time as new features are added, and this "
                   "movie or situation was probably created with an older format.",
                   "I cannot open this movie or situation.", "", ALERT_MESSAGE, "MENUS", __LINE__);
    return;
  }
  if (net.use_ip[INSTRUCTOR_MASTER_SLOT]) {
    std::string name = this_sitmov_file;
    menu_svc.NET_send("LSIT", name.data(), static_cast<int>(name.size()), INSTRUCTOR_MASTER_SLOT);
  }
  const std::string stored(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  const std::string full = MENUS_full_acf_path(stored);
  if (!str_fits(app_path) || !str_fits(stored) || !str_fits(full)) return;
  C_to_C(full.c_str(), veh[0].path);
  menu_svc.load_plane(0);

  // The file's earliest snapshot. A situation holds one (entry 0); the rest
  // of the ring is still the present flight's recording, so only the file's
  // own is looked at.
  menu_svc.recall_earliest(situation ? 1 : SNAP_MAX);
  menu_svc.check_for_shift(flt[0].dob_lat, flt[0].dob_lon);
  // A snapshot below the ground of the loaded scenery is lifted onto it.
  const float gnd_y = menu_svc.ground_under_user();
  flt[0].dob_y = std::max(flt[0].dob_y, static_cast<double>(gnd_y + veh[0].h_eqlbm));
  APPLICATION_handlemenu(MNU_VIEW_FORWARD);
  if (!situation) APPLICATION_handlemenu(MNU_REPLAY_TOGGLE);
}

void MENUS_save_sitmov(int item)
{
  const bool situation = item == MNU_SAVE_SIT;
  set_sitmov_defaults(item);
  if (!menu_svc.dialog_opensave(999, situation ? FT_SIT : FT_SMO, &this_sitmov_file, &this_sitmov_path)) return;
  // A name typed without the kind's extension gets it, so that the open
  // dialog, which lists files by it, shows the file again.
  const char* ext = situation ? ".sit" : ".smo";
  if (opensave_ext_kind(this_sitmov_path) != (situation ? FT_SIT : FT_SMO)) {
    this_sitmov_file += ext;
    this_sitmov_path += ext;
  }
  const std::string stl_path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  const std::string stored = MENUS_stored_acf_path(stl_path);
  C_to_C(stored.c_str(), veh[0].path);
  menu_svc.handle_prefs(situation ? PRF_SIT : PRF_SMO, IO_WRITE, this_sitmov_path);
  C_to_C(stl_path.c_str(), veh[0].path);
}

void MENUS_read_text(int item)
{
  stl.buff_text_disp.clear();
  for (std::string& s : stl.buff_checklist) s.clear();
  msc.checklist_now = 0;
  msc.checklist_max = 0;
  std::string file, path;
  if (!menu_svc.dialog_opensave(998, FT_TEXT, &file, &path)) return;

  std::istream& in = inf[inf_use];
  inf[inf_use].clear();
  inf[inf_use].close();
  inf[inf_use].clear();
  inf[inf_use].open(native_path(path), false);
  inf_is_bin[inf_use] = 0;
  int n = 0;
  bool cut = false;
  while (in.good()) {
    if (item == MNU_TEXT_DISP) {
      // The window shows a few thousand characters at most: reading stops
      // well past that, so a huge file (or an endless one) is not read whole.
      char c;
      if (!in.get(c)) break;
      if (stl.buff_text_disp.size() >= TEXT_READ_MAX) {
        cut = true;
        break;
      }
      stl.buff_text_disp += c;
    } else {
      str_scan(C_s, STR_DIM, 0);
      stl_s = C_s;
      // Empty lines are dropped; past the last entry each line replaces it,
      // and the empty read at the end of the file must not blank it.
      if (stl_s.empty()) continue;
      stl.buff_checklist[n] = stl_s;
      n = std::min(n + 1, CHECKLIST_LINES - 1);
    }
  }
  inf[inf_use].close();
  inf[inf_use].clear();
  if (item == MNU_TEXT_DISP) {
    WORLD_fit_text_display(&stl.buff_text_disp, cut);
    stl.has_checklist = 0;
    stl.show_text_disp = 1;
    stl.has_text_disp = 1;
  } else {
    msc.checklist_max = n;
    stl.has_text_disp = 0;
    stl.show_checklist = 1;
    stl.has_checklist = 1;
  }
}
