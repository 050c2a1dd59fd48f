// The gyroplane's monitor: five pages of rotor and engine values, and five
// rotor and gear conditions that, while one holds, take the screen, hold the
// master caution on and are spoken every two seconds until the pilot
// acknowledges them (the joystick's page commands, for 30 seconds).
//
// Item 0 of the engine and propeller arrays is the engine with its
// propeller, item 1 the free rotor. Some lines have no value in the flight
// model behind them and show a stand-in: both fuel pressures show the oil
// pressure, both alternators one current, the battery a fixed 14 volts and
// the two holds 0.
//
// The warnings are evaluated, spoken and hold the caution in the cockpit
// step, once a frame whether or not the monitor is drawn; the drawings show
// what it decided.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "p_ecam_pages.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_levers.h"

void (*ECAM_speak)(std::string text, int can_write) = SPEECH_speakstring;

namespace {

constexpr float LINE_X = -70.0f, TOP_LINE = 40.0f, LINE_STEP = 10.0f;
constexpr float CAUTION_HOLD_S = 0.1f;

// The last warning raised; shown only while one stands.
std::string warn_str;

float flapping_deg()
{
  const flt_struct& f = flt[0];
  return std::hypot(f.cyclic_ailn_blad_alph[1], f.cyclic_elev_blad_alph[1]);
}

float rotor_rad() { return flt[0].POINT_tac_rad[1]; }
float engine_rpm() { return flt[0].ENGN_tacrad[0] * con.rsctorpm; }
// The flight model keeps the oil pressure in pressure units (the engine
// gauges read it against max_OILP): shown as it stands.
float oil_press() { return flt[0].ENGN_OILP[0]; }
float rotor_lift_lb() { return flt[0].POINT_thrust[1] * con.ntntolbs; }
float engine_hp() { return flt[0].ENGN_power[0] * con.watttohp; }

float airspeed()
{
  const float kts = flt[0].AV_msc * con.msctokts;
  return veh[0].asi_is_kts ? kts : kts * con.nm_to_sm;
}

// The advance ratio; a rotor turning too slowly to divide by stands at a
// tip speed of 0.1 m/s in its own direction.
float advance_ratio()
{
  float tip = rotor_rad() * veh[0].semilen_SEG[1];
  if (std::fabs(tip) <= 0.1f) tip = tip < 0.0f ? -0.1f : 0.1f;
  return flt[0].V_msc / tip;
}

struct gyro_line {
  std::string label;  // 18 characters, so every value stands in one column
  float (*value)();
  int dig, dec;
};

const std::vector<gyro_line>& page(int k)
{
  static const std::vector<gyro_line> pages[ECAM_PAGES] = {
      {{"Engine RPM        ", engine_rpm, 4, 0},
       {"Oil Pressure      ", oil_press, 4, 0},
       {"Hi Pressure Fuel  ", oil_press, 4, 0},
       {"Lo Pressure Fuel  ", [] { return oil_press() * 0.25f; }, 4, 0},
       {"Alternator L Amps ", [] { return flt[0].ENGN_bat_amp[0] * 20.0f; }, 4, 0},
       {"Alternator R Amps ", [] { return flt[0].ENGN_bat_amp[0] * 20.0f; }, 4, 0},
       {"Charging Amps     ", [] { return flt[0].ENGN_bat_amp[0] * 40.0f; }, 4, 0},
       {"Rotor Lift        ", rotor_lift_lb, 4, 0},
       {"Battery Voltage   ", [] { return 14.0f; }, 4, 0}},
      {{"Airspeed Anem     ", airspeed, 4, 0},
       {"Mu                ", advance_ratio, 4, 3},
       {"Rotor Flapping    ", flapping_deg, 4, 1},
       {"Rotor Pitch       ", [] { return flt[0].POINT_pitch_deg_use[1]; }, 4, 1},
       {"Rotor RPM         ", [] { return rotor_rad() * con.rsctorpm; }, 4, 0},
       {"Spindle Trim Pos %", [] { return flt[0].rotr_trim * 100.0f; }, 3, 0},
       {"Engine RPM        ", engine_rpm, 4, 0},
       {"Rotor Lift        ", rotor_lift_lb, 4, 0}},
      {{"Engine RPM        ", engine_rpm, 4, 0},
       {"Rotor  RPM        ", [] { return rotor_rad() * con.rsctorpm; }, 4, 0},
       {"Spindle F/A       ",
        [] { return flt[0].cyclic_elev_command[1] + flt[0].vert_disc_cant_vector[1] - 90.0f; }, 4, 1},
       {"Spindle S/S       ", [] { return flt[0].cyclic_ailn_command[1]; }, 4, 1},
       {"Rotor Torque      ", [] { return flt[0].ENGN_TRQ_nm[1] * con.nmtoftlb; }, 4, 0},
       {"Manifold Pressure ", [] { return flt[0].ENGN_MPR[0]; }, 4, 1},
       {"Water Temp        ", [] { return flt[0].ENGN_OILT[0]; }, 4, 0},
       {"Pitch Hold        ", [] { return 0.0f; }, 4, 0}},
      {{"Airspeed Anem     ", airspeed, 4, 0},
       {"Mu                ", advance_ratio, 4, 3},
       {"Airspeed Hold     ", [] { return 0.0f; }, 4, 0},
       {"Prop Eff          ", [] { return flt[0].POINT_prop_eff[0]; }, 4, 2},
       {"Prop Pitch        ", [] { return flt[0].POINT_pitch_deg_use[0]; }, 4, 0},
       {"Fuse RTA          ", [] { return flt[0].alpha; }, 4, 0},
       {"Pylon Angle       ", [] { return flt[0].vert_nace_cant_vector[1] - 90.0f; }, 3, 0},
       {"Engine Power-Trq  ", engine_hp, 4, 0}},
      {{"Engine RPM        ", engine_rpm, 4, 0},
       {"Engine Trq        ", [] { return flt[0].ENGN_TRQ_nm[0] * con.nmtoftlb; }, 4, 0},
       {"Engine Power-Trq  ", engine_hp, 4, 0},
       {"Manifold Pressure ", [] { return flt[0].ENGN_MPR[0]; }, 4, 0},
       {"Thrust            ", [] { return flt[0].POINT_thrust[0] * con.ntntolbs; }, 4, 0},
       {"Fuel Flow         ", [] { return flt[0].ENGN_FF_kgs[0] * con.kgstolbs * 3600.0f; }, 4, 0}},
  };
  return pages[k];
}

// The first condition that holds, in order of urgency: its code (1..5) and
// text, or 0.
int warning_of(std::string* text)
{
  const flt_struct& f = flt[0];
  const float flap = flapping_deg();
  const bool spinning = rotor_rad() > 50.0f * con.rpmtorsc;
  const struct {
    bool holds;
    const char* text;
  } conditions[5] = {
      {f.POINT_pitch_deg_use[1] > 6.0f && rotor_rad() < 250.0f * con.rpmtorsc, "Collective High"},
      {flap > 7.0f && spinning, "Flapping Critical"},
      {flap > 6.0f && spinning, "Flapping Warning"},
      {f.v_ind_kts >= 50.0f && f.v_ind_kts <= 80.0f && f.gear_handle == 0, "Gear Up"},
      {f.v_ind_kts > 130.0f && f.gear_handle != 0, "Gear Down"},
  };
  for (int i = 0; i < 5; ++i)
    if (conditions[i].holds) {
      *text = conditions[i].text;
      return i + 1;
    }
  return 0;
}

// Once a frame: which warning stands, its voice every two seconds, and the
// master caution held on while it stands.
void evaluate()
{
  stg.ecam_warning = 0;
  if (mnw.totl_time > stg.warning_suppress_timeout) stg.ecam_warning = warning_of(&warn_str);
  if (stg.ecam_warning < 1) return;
  if (mnw.puff05) ECAM_speak(warn_str, 0);
  stg.master_caution_timeout = mnw.totl_time + CAUTION_HOLD_S;
}

}  // namespace

void ECAM_gyro_monitor()
{
  if (stg.ecam_warning >= 1) {
    TEXT_plot_string(LINE_X, TOP_LINE, warn_str, 0.0f, 1.0f);
    return;
  }
  if (nav.mode_ecam < 0 || nav.mode_ecam >= ECAM_PAGES) return;
  float y = TOP_LINE;
  for (const gyro_line& l : page(nav.mode_ecam)) {
    plot_CC_ecam(LINE_X, y, l.label, l.value(), l.dig, l.dec);
    y -= LINE_STEP;
  }
}

void ECAM_gyro_step() { evaluate(); }
