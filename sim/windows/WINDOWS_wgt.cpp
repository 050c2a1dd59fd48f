// The weight, balance and fuel window. Positions are window units from the
// window's lower-left corner; masses are kept in kilograms and shown in
// pounds, the centre of gravity kept in metres and shown in inches.
#include "WINDOWS_wgt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DO_MAPS.h"
#include "FLTUTIL_interp.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DRPLANE.h"
#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "IO_WPN.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_rand.h"

// Draws two tabs anew each frame and lets the widgets edit the aircraft and flight records in
// place, so there is no separate apply step. The loading tab first totals the masses, then runs
// the sliders, clamps what they wrote and converts burn time and line length back to stored units.
// The weapons tab changes station contents, which the next loading frame picks up through
// wgt_weapons_mass. The object defined here carries the preview's station and angles from frame to
// frame.
wgt_struct wgt;

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_TITLE_BAR = 1;
constexpr int TAB_LOADING = 0, TAB_WEAPONS = 1;
constexpr int TEXT_TAB_LOADING = 532, TEXT_TAB_WEAPONS = 543;
constexpr int TEXT_CG = 339, TEXT_EMPTY = 340, TEXT_PAYLOAD = 341, TEXT_ALL_FUEL = 11, TEXT_TANK = 342;
constexpr int TEXT_JATO = 343, TEXT_JETTISON = 344, TEXT_TOTAL = 345, TEXT_MAX = 346, TEXT_LINE = 189;
constexpr int TEXT_WEAPONS = 613, TEXT_RELOAD = 614, TEXT_UNLOAD = 615, TEXT_LOAD = 616, TEXT_WPN_FILE = 617;

constexpr int COL_PLAIN = 44, COL_OVER = 51, COL_AFT = 52, COL_WHITE = 43;
constexpr float SLIDER_X = 110, SLIDER_DX = 750, SLIDER_TOP = 560, SLIDER_DY = 50;
constexpr float LIMIT_RANGE = 1.5f;  // the sliders reach 1.5 times the maximum weight
constexpr float MAC_MARGIN = 0.25f;  // the centre-of-gravity slider reaches a quarter chord past the limits
constexpr int TANKS = 3;

// Engine kinds as the aircraft file numbers them.
constexpr int ENG_NONE = 3, ENG_JET = 4, ENG_JET_2 = 5, ENG_ROCKET = 6, ENG_ROCKET_2 = 7;
constexpr int ENG_PROP_A = 0, ENG_PROP_B = 1, ENG_PROP_C = 2, ENG_PROP_D = 8;
// Jets count at 0.35 * 0.75 = 0.2625 of full thrust, before any afterburner factor.
constexpr float PROP_CRUISE = 0.65f, JET_CRUISE = 0.35f * 0.75f, BURNER_FACTOR = 3.0f, NO_BURN_HOURS = 999.9f;

constexpr float FRAME_X = 10, FRAME_Y = 366, FRAME_TOP_MARGIN = 62;
constexpr float ROW_X = 72, ROW_Y = 303, FILE_X = 159, FILE_Y = 299, COLUMN_DX = 451, ROW_DY = 25;
constexpr float TURN_MAX_DEG_S = 30.0f, SETTLED_DEG = 0.01f;

// The cast cuts toward zero rather than rounding: 2204.9 shows as 2204 and -0.5 as 0.
std::string whole(float v) { return std::to_string(static_cast<long long>(v)); }

float lbs(float kg) { return kg * con.kgstolbs; }

// One slider of the loading column, row 0 at the top, showing `shown`
// as a whole number. 1 in a frame a drag set *data.
int mass_slider(int row, float* data, float lo, float hi, int editable, int col, int text, float shown)
{
  // Row 3 stands at 560 - 3 * 50 = 410, the height at which loading_tab puts the endurance beside
  // the all-fuel slider. The slider works on *data in stored units, while the caption comes from
  // `shown`, already converted.
  return BTN_horz_slider(SLIDER_X, SLIDER_TOP - SLIDER_DY * static_cast<float>(row), SLIDER_DX, col, lo, hi, data,
                         editable, stl.text[text], whole(shown));
}

void loading_tab()
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float limit = LIMIT_RANGE * v.m_max;
  float fuel = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  const float jato_max = wgt_jato_fuel(v.jato_dur);
  float jato = wgt_jato_fuel(f.jato_left);
  // Must precede wgt_weight_colour, which reads m_total. The sum uses the masses as the frame
  // began, so a drag below reaches the total in the next frame.
  f.m_total = v.m_empty + f.m_fixed + fuel + f.m_jettison + jato + wgt_weapons_mass();
  const int weight_col = wgt_weight_colour();
  const float mac = v.average_MAC_acf;

  mass_slider(0, &f.cgz_ref_to_default, v.cgZ_fwd - MAC_MARGIN * mac, v.cgZ_aft + MAC_MARGIN * mac, 1,
              wgt_cg_colour(), TEXT_CG, f.cgz_ref_to_default * con.mtrstoft * 12.0f);
  mass_slider(1, &v.m_empty, 0, limit, 0, COL_PLAIN, TEXT_EMPTY, lbs(v.m_empty));
  mass_slider(2, &f.m_fixed, 0, limit, 1, COL_PLAIN, TEXT_PAYLOAD, lbs(f.m_fixed));
  const int fuel_moved = mass_slider(3, &fuel, 0, limit, 1, COL_PLAIN, TEXT_ALL_FUEL, lbs(fuel));
  // The slider's travel runs to 1.5 times the maximum weight, so the tank capacity is enforced
  // here. The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  fuel = std::clamp(fuel, 0.0f, std::max(v.m_fuel_tot, 0.0f));
  for (int k = 0; k < TANKS; ++k) {
    if (v.num_tanks > k) mass_slider(4 + k, &f.m_fuel[k], 0, limit, 1, COL_PLAIN, TEXT_TANK, lbs(f.m_fuel[k]));
    // Runs for all three tanks, even those without a slider, because the total and the endurance
    // add up all three.
    f.m_fuel[k] = std::clamp(f.m_fuel[k], 0.0f, std::max(v.m_fuel_tot * v.tank_rat[k], 0.0f));
  }
  if (jato_max > 0.1f) mass_slider(7, &jato, 0, limit, 1, COL_PLAIN, TEXT_JATO, lbs(jato));
  jato = std::clamp(jato, 0.0f, jato_max);
  if (v.m_jettison > 0.1f) mass_slider(8, &f.m_jettison, 0, limit, 1, COL_PLAIN, TEXT_JETTISON, lbs(f.m_jettison));
  f.m_jettison = std::clamp(f.m_jettison, 0.0f, std::max(v.m_jettison, 0.0f));
  mass_slider(9, &f.m_total, 0, limit, 0, weight_col, TEXT_TOTAL, lbs(f.m_total));
  mass_slider(10, &v.m_max, 0, limit, 0, weight_col, TEXT_MAX, lbs(v.m_max));

  BTN_display_number(900, 410, util_hours_fuel(), 4, 1, "|-(hr)");
  // The slider edits kilograms but the flight keeps seconds of burn, so the mass is scaled back:
  // with 20 kg for a full 15 s, 10 kg gives 7.5 s.
  f.jato_left = interp(0.0f, 0.0f, jato_max, v.jato_dur, jato, 0);
  // The all-fuel slider shares its fuel out by the tanks' shares, over what
  // the tank sliders did in this frame.
  if (fuel_moved)
    for (int k = 0; k < std::min(v.num_tanks, TANKS); ++k) f.m_fuel[k] = fuel * v.tank_rat[k];
  if (v.jett_is_slung) {
    float len_ft = f.jett_len * con.mtrstoft;
    BTN_flt_range(960, 160, &len_ft, 3, 0, 5, 500, stl.text[TEXT_LINE]);
    f.jett_len = len_ft * con.fttomtrs;
  }
}

void load_station(int i)
{
  IO_wpn(0, 0, i, veh[0].wpn_name[i], "", 0);
  load_plane_geo(1, 0, 0, 0);
}

// The chosen station's weapon turning in a small perspective view over the
// tab's frame.
void draw_preview()
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(COL_WHITE, 1.0f);
  OGL_viewport(3, -1.5f, -1.5f, 1.5f, 1.5f, mnw.win_x + FRAME_X, mnw.win_y + FRAME_Y, mnw.win_x + mnw.win_dx - 10.0f,
               mnw.win_y + mnw.win_dy - FRAME_TOP_MARGIN, 1.0f, 100.0f, 1.0f);
  // Clears the depths of what was drawn earlier, so that they cannot hide the weapon.
  glClear(GL_DEPTH_BUFFER_BIT);
  const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f}, diffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
  // A fourth component of 0 makes this a direction, not a place: the light comes from the viewer's
  // side.
  const GLfloat along_z[] = {0.0f, 0.0f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, along_z);

  wgt_turn_preview();
  const int w = wgt.en_disp;
  // en_disp is -1 or lower when no station is chosen, and an unloaded station has type 0; either
  // way the frame stays empty.
  if (w >= 0 && w < ACF_WPN_STATIONS && veh[0].wpn[w].type != 0) {
    // The weapon is drawn posed in the view, then its pose is put back: a
    // weapon already fired flies on from where it was when the window closes.
    wpn_struct& s = veh[0].wpn[w];
    const float kept[6] = {s.x, s.y, s.z, s.psi_wrl, s.the_wrl, s.phi_wrl};
    s.x = 0.0f;
    s.y = 0.0f;
    s.z = -5.0f;
    s.psi_wrl = wgt.psi;
    s.the_wrl = 0.0f;
    s.phi_wrl = wgt.phi;
    plot_weapon(0, w);
    s.x = kept[0], s.y = kept[1], s.z = kept[2];
    s.psi_wrl = kept[3], s.the_wrl = kept[4], s.phi_wrl = kept[5];
  }
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
}

void weapons_tab()
{
  BTN_frame2(15, FRAME_X, FRAME_Y, mnw.win_dx - 2.0f * FRAME_X, mnw.win_dy - FRAME_TOP_MARGIN - FRAME_Y,
             stl.text[TEXT_WEAPONS]);
  if (BTN_action(mnw.win_dx * 0.5f, 338, mnw.now_dragging, 0, stl.text[TEXT_RELOAD])) {
    for (int i = 0; i < ACF_WPN_STATIONS; ++i)
      if (veh[0].wpn_name[i][0]) IO_wpn(0, 0, i, veh[0].wpn_name[i], "", 0);
    // Once after the loop, not once for each station as load_station would do.
    load_plane_geo(1, 0, 0, 0);
  }
  for (int i = 0; i < ACF_WPN_STATIONS; ++i) {
    // A station without a weapon name gets no row, but its place stays blank since positions
    // follow the station number.
    if (!veh[0].wpn_name[i][0]) continue;
    // Even stations go left, odd ones right: station 5 is in the right column, two rows down, at x
    // + 451 and y - 50.
    const float x = (i % 2) * COLUMN_DX, y = -ROW_DY * static_cast<float>(i / 2);
    int load = 0;
    if (wgt_station_loaded(i)) {
      // Only the type is cleared. The name stays, so the row remains and offers to load the same
      // weapon again.
      if (BTN_action(ROW_X + x, ROW_Y + y, 0, 0, stl.text[TEXT_UNLOAD])) veh[0].wpn[i].type = 0;
    } else if (BTN_action(ROW_X + x, ROW_Y + y, 0, 0, stl.text[TEXT_LOAD])) {
      load = 1;
    }
    if (BTN_select_file(FILE_X + x, FILE_Y + y, veh[0].wpn_name[i], C_s, FT_WPN, WIN_OPEN_DIALOG,
                        stl.text[TEXT_WPN_FILE]))
      load = 1;
    if (load) {
      wgt.en_disp = i;
      load_station(i);
    }
  }
  if (wgt.en_disp >= 0) draw_preview();
}

// a moved a tenth of the way to target, at most `most` either way.
float eased(float a, float target, float most) { return a + std::clamp((target - a) * 0.1f, -most, most); }

float unit_rand() { return static_cast<float>(crt_rand()) / static_cast<float>(CRT_RAND_MAX); }

}  // namespace

float util_hours_fuel()
{
  const veh_struct& v = veh[0];
  float burn = 0.0f;  // kg an hour
  // For example, a jet with an SFC of 0.00001, 100000 of thrust and no afterburner burns 0.00001 *
  // 100000 * 0.2625 * 3600 = 945 kg an hour, so 1890 kg lasts two hours.
  for (int e = 0; e < std::min(v.num_engines, ACF_ENGINES); ++e) {
    const float s = v.SFC[e];
    switch (v.engn_type[e]) {
      case ENG_ROCKET:
      case ENG_ROCKET_2: burn += s * v.rock_max_opt * 3600.0f; break;
      case ENG_JET:
      case ENG_JET_2:
        burn += s * v.thrust_max * (v.burner_inc > 1.0f ? BURNER_FACTOR : 1.0f) * JET_CRUISE * 3600.0f;
        break;
      case ENG_PROP_A:
      case ENG_PROP_B:
      case ENG_PROP_C:
      case ENG_PROP_D: burn += s * v.power_max * PROP_CRUISE * 3600.0f; break;
      case ENG_NONE:
      default: break;
    }
  }
  // Also keeps the division below away from zero, as with no engines or only kinds that add
  // nothing.
  if (burn < 0.001f) return NO_BURN_HOURS;
  return (flt[0].m_fuel[0] + flt[0].m_fuel[1] + flt[0].m_fuel[2]) / burn;
}

int wgt_station_loaded(int i)
{
  const wpn_struct& w = veh[0].wpn[i];
  // A released free flyer keeps its type, so type alone would still count its mass and offer to
  // unload it.
  return w.type != 0 && !(w.free_flyer && w.action_mode);
}

float wgt_weapons_mass()
{
  float m = 0.0f;
  for (int i = 0; i < ACF_WPN_STATIONS; ++i)
    if (wgt_station_loaded(i)) m += veh[0].wpn[i].added_mass + veh[0].wpn[i].total_weapon_mass_now;
  return m;
}

float wgt_jato_fuel(float burn_s)
{
  // Zero gravity would divide by zero below; the result of 0 also hides the JATO slider.
  if (con.g == 0.0f) return 0.0f;
  // Proportional to burn_s, which is what lets loading_tab turn a mass back into seconds by a
  // straight line.
  return burn_s * veh[0].jato_thrust * veh[0].jato_sfc / 3600.0f / con.g;
}

int wgt_cg_colour()
{
  const float cg = flt[0].cgz_ref_to_default;
  // Tested before the aft colour, so a centre of gravity beyond the aft limit shows as outside.
  // One exactly on a limit counts as inside.
  if (cg > veh[0].cgZ_aft || cg < veh[0].cgZ_fwd) return COL_OVER;
  return cg > 0.0f ? COL_AFT : COL_PLAIN;
}

int wgt_weight_colour() { return flt[0].m_total > veh[0].m_max ? COL_OVER : COL_PLAIN; }

void wgt_turn_preview()
{
  const bool settled =
      std::fabs(wgt.psi - wgt.targ_psi) < SETTLED_DEG && std::fabs(wgt.phi - wgt.targ_phi) < SETTLED_DEG;
  if (settled && mnw.real_time > wgt.next_time) {
    const float r = unit_rand();
    const float dir = 2.0f * unit_rand() - 1.0f < 0.0f ? -1.0f : 1.0f;
    if (r < 0.5f) wgt.targ_psi += 180.0f * dir;
    else wgt.targ_phi += 90.0f * dir;
    // Easing follows the plain difference, not the shorter way round: from 90, a target of -90
    // wraps to 270 and the heading climbs to it.
    wgt.targ_psi = fltwrap(wgt.targ_psi, 0.0f, 360.0f);
    wgt.targ_phi = fltwrap(wgt.targ_phi, -180.0f, 180.0f);
  }
  // Pushed ahead in every unsettled frame, so the one-second pause counts from the end of the
  // turn.
  if (!settled) wgt.next_time = mnw.real_time + 1.0f;
  // At 0.02 s a frame the cap is 0.6 degrees. With 180 to go, a tenth would be 18, so the cap
  // holds; with 3 left the step is 0.3 and the turn slows to a stop.
  const float most = TURN_MAX_DEG_S * mnw.prd_UI;
  wgt.psi = eased(wgt.psi, wgt.targ_psi, most);
  wgt.phi = eased(wgt.phi, wgt.targ_phi, most);
  wgt.psi = fltwrap(wgt.psi, 0.0f, 360.0f);
  wgt.phi = fltwrap(wgt.phi, -180.0f, 180.0f);
}

void manage_wgt()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_TITLE_BAR);
  const std::string tabs[2] = {stl.text[TEXT_TAB_LOADING], stl.text[TEXT_TAB_WEAPONS]};
  // Takes the tab by pointer and runs before the choice below, so a tab it switches to is drawn in
  // the same frame.
  BTN_tab_row(0, &stg.wgtW_tab, tabs, 2);
  if (stg.wgtW_tab == TAB_LOADING) loading_tab();
  else if (stg.wgtW_tab == TAB_WEAPONS) weapons_tab();
}
