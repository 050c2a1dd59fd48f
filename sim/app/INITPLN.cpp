// Aircraft loading: the slot's bookkeeping, the file with its fall-back to the
// default aircraft, the opening of the engineering report, and the stages
// that derive the flight model's data, in their fixed order.
#include "INITPLN.h"
#include "INITPLN_sounds.h"

#include <cmath>
#include <cstring>
#include <string>

#include "FLTCALC.h"
#include "HL_ALERT.h"
#include "HL_DATAOUT.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "INITPLN_local.h"
#include "INITPLN_sounds.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "SIM_MAIN_hooks.h"
#include "ZNP_glue.h"
#include "p_specs.h"
#include "hl_string.h"

namespace {

int g_loaded[ACF_SLOTS] = {};

// While an aircraft is loaded, the checks refuse it with a message instead of
// ending the program; the default aircraft then takes its place.
struct soft_refusals {
  soft_refusals() { ACF_refuse_softly(1); }
  ~soft_refusals() { ACF_refuse_softly(0); }
  soft_refusals(const soft_refusals&) = delete;
  soft_refusals& operator=(const soft_refusals&) = delete;
};

std::string field(const char* f) { return std::string(f, strnlen(f, STR_DIM)); }

// The text after the last folder separator; the first character is never
// taken for one.
void name_from_path(int p)
{
  veh_struct& v = veh[p];
  const std::string path = field(v.path);
  size_t from = 0;
  for (size_t i = path.size(); i-- > 1;) {
    if (is_a_dir_char(path[i])) {
      from = i + 1;
      break;
    }
  }
  const std::string name = path.empty() ? std::string() : path.substr(from);
  checklen(name.c_str());
  std::memset(v.name, 0, sizeof(v.name));
  C_to_C(name.c_str(), v.name);
}

void report_opening(int p)
{
  const std::string rule(100, static_cast<char>(0xA5));
  cyc << rule << "\n";
  cyc << "Zephon engineering report: the aircraft as the flight model will fly it\n";
  cyc << "Simulating " << field(veh[p].path) << "\n";
  cyc << rule << "\n";
  cyc << "\n";
  cyc << "x location positive aft      x force positive right    pitch/alpha pos nose up\n";
  cyc << "y location positive right    y force positive up       roll pos right\n";
  cyc << "z location positive up       z force positive aft      yaw/beta pos nose right\n";
  cyc << "\n";
  cyc << "elevator, aileron, spoiler   positive control surface up      \n";
  cyc << "rudder                       positive control surface right   \n";
  cyc << "drag-yaw                     positive control surface deployed\n";
  cyc << "pitch cyclic prop pitch      positive request nose up         \n";
  cyc << "roll  cyclic prop pitch      positive request nose right      \n\n";
}

// Reads slot p's file and derives it; 1 when every check lets it fly.
int read_and_derive(int p)
{
  ACF_refusals_clear(p);
  if (!IO_acf(0, p, 0) || ACF_refused(p)) return 0;
  if (ACF_check_divisors(p, 0)) return 0;
  if (p == 0) report_opening(p);
  INITPLN_units(p);
  INITPLN_wings(p);
  INITPLN_boost(p);
  INITPLN_props(p);
  INITPLN_masses(p);
  if (ACF_refused(p)) return 0;  // a body with no frontal area
  INITPLN_slats(p);
  INITPLN_downwash(p);
  INITPLN_centroid(p);
  if (INITPLN_check_derived(p) || !FLTCALC_check_acf(p) || ACF_refused(p)) return 0;
  INITPLN_loads(p);
  return 1;
}

// The stages after the 3-D geometry: the user's aircraft's panel views, then
// its instrument spec files (they describe the artwork just loaded), and
// sounds, then the plug-ins hear of the load (every slot).
void end_of_load(int p)
{
  g_loaded[p] = 1;
  if (p == 0) {
    geo_panel_views();
    INITPLN_install_steps.spec_files();
  }
  INITPLN_install_steps.sounds(p);
  ZNPEventHook(ZNP_EVENT_PLANE_LOADED, mnw.real_time, 0.0f, p, 0);
}

}  // namespace

initpln_install_steps INITPLN_install_steps = {init_tapes_specs, load_plane_sounds};

void INITPLN_num(double value, int w, int d) { cyc << std::fixed << std::setprecision(d) << std::setw(w) << value; }

int INITPLN_part_here(int p, int en) { return have_this_part(p, en, PART_KIND_DISC); }

float flt_abs(float f) { return f < 0.0f ? -f : f; }

int plane_is_loaded(int p) { return p >= 0 && p < ACF_SLOTS ? g_loaded[p] : 0; }

int load_plane(int p)
{
  if (p < 0 || p >= ACF_SLOTS) return 0;
  g_loaded[p] = 0;
  if (stg.numacf < p + 1) stg.numacf = p + 1;
  std::memset(flt[p].fail_stat, 0, sizeof(flt[p].fail_stat));
  name_from_path(p);
  ZNPUpdatePlaneNameAndPath(p, veh[p].name, veh[p].path);

  soft_refusals soft;
  const std::string asked = field(veh[p].path);
  if (read_and_derive(p)) {
    end_of_load(p);
    return 1;
  }

  const std::string def_file = field(stg.def_pln_file);
  const std::string def_rel = field(stg.def_pln_path);
  checklen(def_file.c_str());
  checklen(def_rel.c_str());
  const std::string def_path = app_path + def_rel;
  checklen(def_path.c_str());
  std::memset(veh[p].name, 0, sizeof(veh[p].name));
  std::memset(veh[p].path, 0, sizeof(veh[p].path));
  C_to_C(def_file.c_str(), veh[p].name);
  C_to_C(def_path.c_str(), veh[p].path);
  if (!read_and_derive(p)) {
    ACF_refuse_softly(0);
    __MACIBM_alert(0, "I could not find the plane requested, and I could also not find the following:", def_path,
                   "Be sure that default plane is in the 'Heavy Metal' folder in the 'Airplanes' folder.",
                   "That (default) airplane is required to start up. Re-Install the 'Planes' folder from the CD or "
                   "download it again from the Zephon web site.",
                   ALERT_FATAL, "INITPLN", __LINE__);
    return 0;
  }
  end_of_load(p);
  // An empty path asks for the default aircraft itself.
  if (!asked.empty()) {
    __MACIBM_alert(0, "I could not load the aircraft you asked for:", asked,
                   "The default aircraft has been loaded in its place:", def_path, ALERT_MESSAGE, "INITPLN",
                   __LINE__);
  }
  return 0;
}
