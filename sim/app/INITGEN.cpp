// The factory defaults of the simulator's records.
#include "INITGEN.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EVENT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "SIM_MAIN_records.h"
#include "hl_string.h"
#include "plat_rand.h"

namespace {

constexpr const char* DEFAULT_APT = "KSBD";
// Relative to app_path, with colons between folders; its last part must stay equal to
// DEFAULT_PLN_FILE.
constexpr const char* DEFAULT_PLN_PATH = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
constexpr const char* DEFAULT_PLN_FILE = "United-Air.acf";
constexpr const char* LOGBOOK_NAME = "Zephon Pilot.txt";

// One draw of the program's generator as a ratio 0..1.
float draw_ratio() { return static_cast<float>(crt_rand()) / 32767.0f; }

// A short text into a small fixed field, always terminated.
void copy_small(const char* src, char* dest, size_t dim)
{
  // Longer text is cut to leave room for the terminator; dim must be at least 1, or dim - 1 wraps
  // round to a huge size.
  const size_t n = std::min(std::strlen(src), dim - 1);
  std::memcpy(dest, src, n);
  dest[n] = 0;
}

void set_weather()
{
  atm.vis_rep = 10.0f * con.nmtomtrs;
  atm.cld_type[0] = 1;
  atm.cld_type[1] = 0;
  // Base and tops are equal, so both layers start with no thickness.
  atm.base_h_MSL[0] = atm.tops_h_MSL[0] = 8500.0f * con.fttomtrs;
  atm.base_h_MSL[1] = atm.tops_h_MSL[1] = 12000.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[0] = 5000.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[1] = 7500.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[2] = 25000.0f * con.fttomtrs;
  // Five draws per layer, layer by layer: the order fixes which numbers of
  // the sequence each field gets.
  for (int n = 0; n < 3; ++n) {
    // Spreads the draw over 0 to 60: a ratio of 0.25 gives 30 + 30 * (-0.5) = 15.
    atm.set_wind_dir_mag[n] = 30.0f + 30.0f * (2.0f * draw_ratio() - 1.0f);
    atm.set_shear_dir[n] = 10.0f + 10.0f * draw_ratio();
    atm.set_wind_spd_kts[n] = 10.0f * draw_ratio();
    atm.set_shear_spd_kts[n] = 5.0f * draw_ratio();
    atm.set_turb_inc[n] = draw_ratio();
  }
}

void set_clock_and_joystick()
{
  mnw.locl_date_jan1 = 90;
  mnw.locl_time = 28800.0f;  // 08:00 local
  // Zulu runs eight hours ahead of local time, here 57600 s or 16:00; the wrap matters once the
  // local start is 16:00 or later.
  mnw.zulu_time = mnw.locl_time + 28800.0f;
  mnw.zulu_time = fltwrap(mnw.zulu_time, 0.0f, 86400.0f);
  mnw.joy_AXIS_use[0] = 2;  // roll
  mnw.joy_AXIS_use[1] = 1;  // pitch
  mnw.joy_AXIS_use[3] = 4;  // throttle, reversed
  mnw.joy_rev_axis[3] = 1;
}

void set_sea_and_sky()
{
  atm.wave_height = 4.0f * con.fttomtrs;
  atm.wave_length_to_height = 15.0f;
  // Must come before the speed, which is taken from it: 4 ft * 15 = 60 ft, giving 1.34 * sqrt(60),
  // about 10.4 knots, stored in metres per second.
  atm.wave_length = atm.wave_height * atm.wave_length_to_height;
  // Deep-water waves: speed in knots is 1.34 times the root of the length in feet.
  atm.wave_speed = std::sqrt(atm.wave_length * con.mtrstoft) * 1.34f * con.ktstomsc;
  atm.wave_dir = 0;
  atm.meteorite_code = 2;
  atm.rway_fric_code = 0;
  atm.therm_vvi_fpm = 500.0f;
  atm.therm_alt_ft = 10000.0f;
  // Multiplying before dividing keeps the integer result in 0..127, which fits even a signed char;
  // dividing first would give 0 for every draw.
  atm.weather_seed = static_cast<char>(crt_rand() * 128 / 32768);
  atm.plot_aurora = 1;
  atm.rwx_check_minutes = 30.0f;
  atm.rwx_max_vis_nm = 15.0f;
  mnw.radio_chatter_on = 1;
}

void set_settings()
{
  // stg already holds the default paths from INITGEN_aircraft_paths, so fields are set singly;
  // clearing the record here would lose them.
  stg.text_out = stg.warn_bb = stg.draw_g_load = stg.warn_text = stg.warn_frame = 1;
  // Only the user's aircraft counts at first; load_plane raises the number when a higher slot is
  // loaded.
  stg.numacf = 1;
  stg.drawboats = stg.drawobjects = stg.drawfires = 1;
  stg.auto_coord_helos = 1;
  stg.start_running = stg.reset_on_crash = 1;
  stg.cus_alt = 5000.0f * con.fttomtrs;
  stg.cus_v = 200.0f * con.ktstomsc;
}

void set_radios()
{
  // Navigation and communication in hundredths of a megahertz, direction
  // finders in kilohertz.
  nav.Nfreq[0] = nav.Nfreq[1] = nav.NfreqSTDBY[0] = nav.NfreqSTDBY[1] = nav.Nfreq[5] = 11170;
  nav.Cfreq[0] = nav.Cfreq[1] = nav.CfreqSTDBY[0] = nav.CfreqSTDBY[1] = 12100;
  nav.Nfreq[2] = nav.Nfreq[3] = nav.NfreqSTDBY[2] = nav.NfreqSTDBY[3] = 210;
  nav.transponder = 1200;
  nav.marker_aud = 1;
  nav.audio_sel = 10;
  nav.gps_type = 1;
  nav.gps_use_index = nav.gps_apt_index = 1600;
  nav.gps_vor_index = 2100;
  nav.gps_ndb_index = 700;
  nav.gps_fix_index = 0;
  // Standard sea-level pressure in inches of mercury.
  nav.baro_setting_HG = 29.92f;
}

void set_network_display_failures()
{
  for (int& d : net.mp_dig) d = 128;
  ren.apt_lite_rat = 1.0f;
  ren.hud_brt = ren.pan_brt = ren.ins_brt = 0.75f;
  ren.ground_is_vis = 1;
  rel.real_MTBF_hours = 1000.0f;
}

}  // namespace

void INITGEN_compose_path(const std::string& rel, char* dest)
{
  const std::string full = app_path + rel;
  // The terminator needs a byte too, so a path of exactly STR_DIM characters is already too long.
  if (full.size() >= static_cast<size_t>(STR_DIM)) {
    xer << "The path " << full << " is " << full.size() << " characters long, longer than the " << STR_DIM - 1
        << " its record holds, so it was not used.\n";
    xer.flush();
    return;
  }
  // The extra byte carries the terminator; whatever lay beyond it in dest stays.
  std::memcpy(dest, full.c_str(), full.size() + 1);
}

// Needs app_path to be set, as the composed paths start with it. The defaults in stg are stored
// first because the user's record is filled from them.
void INITGEN_aircraft_paths()
{
  C_to_C(DEFAULT_APT, stg.def_apt_idst);
  C_to_C(DEFAULT_PLN_PATH, stg.def_pln_path);
  C_to_C(DEFAULT_PLN_FILE, stg.def_pln_file);
  copy_small(stg.def_apt_idst, msc.apt_id_str, sizeof msc.apt_id_str);
  // Only the record gets the full path. stg.def_pln_path stays relative, since load_plane puts
  // app_path in front of it when falling back to the default aircraft.
  INITGEN_compose_path(stg.def_pln_path, veh[0].path);
  C_to_C(stg.def_pln_file, veh[0].name);
  // Inverted ranges: the console's first reading sets both ends.
  for (float& v : mnw.PFC_thro_min) v = 9999.9f;
  for (float& v : mnw.PFC_thro_max) v = -9999.9f;
  INITGEN_compose_path("Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf", stg.acf_path_shuttle);
  INITGEN_compose_path("Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf", stg.acf_path_tow);
  INITGEN_compose_path("Aircraft:Heavy Metal:KC-10:KC-10.acf", stg.acf_path_ref_airforce);
  INITGEN_compose_path("Aircraft:Heavy Metal:KC-10:KC-10.acf", stg.acf_path_ref_navy);
  INITGEN_compose_path("Aircraft:Heavy Metal:B-52G NASA:B-52G NASA.acf", stg.acf_path_carry);
  // These stay in knots and feet, unlike cus_v and cus_alt, which are converted to metric units
  // when stored.
  stg.ref_v_ktas = 400.0f;
  stg.car_v_ktas = 500.0f;
  stg.ref_alt_ft = 25000.0f;
  stg.car_alt_ft = 45000.0f;
  stg.ref_psi_true = 0.0f;
  stg.car_psi_true = 0.0f;
}

// set_weather takes fifteen random draws and set_sea_and_sky the next one, so swapping them
// changes both the winds and the weather seed for a given sequence.
void INITGEN_defaults()
{
  set_planet_specs(0);
  set_weather();
  set_clock_and_joystick();
  set_sea_and_sky();
  set_settings();
  set_radios();
  set_network_display_failures();
  // The user's aircraft starts in the middle cell of the planet's region grid.
  const int p = env.planet == 1 ? 1 : 0;
  // Integer division on zero-based cells: 5 cells give index 2, the exact middle, and 4 also give
  // 2, the upper of the two middle ones.
  flt[0].i = regn_imax[p] / 2;
  flt[0].j = regn_jmax[p] / 2;
  copy_small(LOGBOOK_NAME, msc.log_pilot, sizeof msc.log_pilot);
}

void init_gen()
{
  // The list numbers made by the first two calls are kept in ren, which INITGEN_defaults also
  // writes to, so the defaults must never clear that record as a whole.
  INITGEN_balloon_list();
  INITGEN_vehicle_lists();
  INITGEN_aircraft_paths();
  INITGEN_defaults();
  EVENT_read_key_file(key_path + "Zephon.txt");
}
