// Aircraft loading: the slot's bookkeeping, the file with its fall-back to the
// default aircraft, the opening of the engineering report, and the stages
// that derive the flight model's data, in their fixed order.
#include "INITPLN.h"
#include "INITPLN_sounds.h"

#include <cmath>
#include <cstring>
#include <memory>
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
// The file each slot's aircraft came from: a caller names the next file in
// the slot's record before the load begins.
std::string g_loaded_path[ACF_SLOTS], g_loaded_name[ACF_SLOTS];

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
  g_loaded_path[p] = field(veh[p].path);
  g_loaded_name[p] = field(veh[p].name);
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

void plane_forget(int p)
{
  if (p >= 0 && p < ACF_SLOTS) g_loaded[p] = 0;
}

namespace {

// Why the last read of slot p failed, from the refusal it raised: the
// refusal names the file (the aircraft, or one of its airfoils) and what is
// wrong with it.
std::string refusal_reason(int p)
{
  if (!ACF_refused(p)) return "the file could not be opened or is not an aircraft file.";
  const ALERT_record& a = ALERT_last();
  std::string why;
  for (const std::string& l : a.lines) {
    if (l.empty()) continue;
    if (!why.empty()) why += ' ';
    why += l;
  }
  return why.empty() ? "a check refused it." : why;
}

void set_slot_path(int p, const std::string& name, const std::string& path)
{
  std::memset(veh[p].name, 0, sizeof(veh[p].name));
  std::memset(veh[p].path, 0, sizeof(veh[p].path));
  C_to_C(name.c_str(), veh[p].name);
  C_to_C(path.c_str(), veh[p].path);
}

// The aircraft a slot flew before a load, kept until the load ends: the
// files it came from may be the ones that now refuse.
struct kept_aircraft {
  std::unique_ptr<veh_struct> v;
  std::unique_ptr<flt_struct> f;
};

// Neither the asked aircraft nor the default would fly. An aircraft the slot
// held before flies on; another slot is left empty, out of every view; the
// user's slot with nothing to fly ends the program, naming the file that
// refused and why.
int no_aircraft_flies(int p, const std::string& def_path, const std::string& why, const kept_aircraft& kept)
{
  const std::string l3 = "It was refused: " + why;
  if (kept.v) {
    veh[p] = *kept.v;
    flt[p] = *kept.f;
    set_slot_path(p, g_loaded_name[p], g_loaded_path[p]);
    g_loaded[p] = 1;
    __MACIBM_alert(0, "I could not load the aircraft asked for, nor the default aircraft:", def_path, l3,
                   "The aircraft the slot held flies on: " + field(veh[p].path), ALERT_MESSAGE, "INITPLN",
                   __LINE__);
    return 0;
  }
  if (p > 0) {
    g_loaded[p] = 0;
    flt[p].dob_x = flt[p].dob_z = 9.9e9;  // no aircraft in this slot
    __MACIBM_alert(0, "I could not load an aircraft into slot " + std::to_string(p) + ", nor the default aircraft:",
                   def_path, l3, "The slot stays empty.", ALERT_MESSAGE, "INITPLN", __LINE__);
    return 0;
  }
  ACF_refuse_softly(0);
  __MACIBM_alert(0, "I could not load the aircraft you asked for, nor the default aircraft in its place:", def_path,
                 l3, "The default aircraft is required to start: replace the file named above, or install the "
                     "program again.",
                 ALERT_FATAL, "INITPLN", __LINE__);
  return 0;
}

}  // namespace

int load_plane(int p)
{
  if (p < 0 || p >= ACF_SLOTS) return 0;
  // What the slot flew before this load, should nothing else fly.
  kept_aircraft kept;
  if (g_loaded[p]) {
    kept.v = std::make_unique<veh_struct>(veh[p]);
    kept.f = std::make_unique<flt_struct>(flt[p]);
  }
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
  const std::string asked_why = refusal_reason(p);

  const std::string def_file = field(stg.def_pln_file);
  const std::string def_rel = field(stg.def_pln_path);
  checklen(def_file.c_str());
  checklen(def_rel.c_str());
  const std::string def_path = app_path + def_rel;
  checklen(def_path.c_str());
  set_slot_path(p, def_file, def_path);
  if (!read_and_derive(p)) {
    const std::string def_why = refusal_reason(p);
    const bool same = asked.empty() || asked == def_path || asked_why == def_why;
    return no_aircraft_flies(p, def_path, same ? def_why : def_why + " (and the aircraft asked for, " + asked + ": " +
                                                              asked_why + ")",
                             kept);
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
