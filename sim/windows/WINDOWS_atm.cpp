// The airport, weather and time panes and the three small windows built of
// them. Positions are window units from the window's lower-left corner;
// heights are kept in metres and typed in feet, the visibility kept in metres
// and shown in nautical miles.
#include "WINDOWS_atm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "2_view_frame_env_local.h"
#include "WINDOWS_wrn.h"

namespace {

// Draws the shared panes afresh on each call and edits the simulator's shared state in place: the
// widgets get addresses of fields in mnw, atm, con and msc, or of local copies converted to the
// units shown, which are stored back after an edit. The window runners fill the window and call
// util_atm_apt_tim, whose mode picks the panes. Panels go first because the panes are drawn over
// them, and the airport pane goes before the aircraft preview because its buttons can close the
// window. The pane_ functions hold the arithmetic and choice of words, and draw nothing.
constexpr int WITH_TITLE_BAR = 1, NO_FILL = 19;
constexpr int PANEL = 13, INSET = 16, BOX = 9;
// Both the length of a day and the time slider's right end, so 86400 itself is a legal time of
// day.
constexpr float DAY_S = 86400.0f;
constexpr float PUFF_DEPTH_M = 914.4f;  // 3000 ft: the least depth of the puff cloud types
constexpr int COL_LABELS = 37, COL_VALUES = 38, COL_NAMES = 40, COL_SLIDER = 44, COL_FALLING = 51;
constexpr int COL_NO_FILL = 15;
constexpr int MENU_OPEN_AIRCRAFT = 300;

constexpr int TEXT_START_QFL = 94, TEXT_SYS_TIME = 95, TEXT_CLOUD_TYPES = 101;
constexpr int TEXT_TOPS = 102, TEXT_BASE = 103, TEXT_BASE_AGL = 104;
constexpr int TEXT_TEMP_F = 105, TEXT_TEMP_C = 106, TEXT_PRESS_HG = 107, TEXT_PRESS_MB = 108;
constexpr int TEXT_DEG_F = 109, TEXT_DEG_C = 110, TEXT_INCHES = 111, TEXT_MILLIBARS = 112;
constexpr int TEXT_SYS_DATE = 169;
constexpr int TEXT_VIS = 240, TEXT_RAIN = 241, TEXT_TSTM = 242, TEXT_TURB = 243, TEXT_BURST = 244, TEXT_CHANGE = 245;
constexpr int TEXT_SELECT = 246, TEXT_AUTHOR = 247, TEXT_DESCRIP = 248, TEXT_OPEN_ACF = 249;
// TEXT_MONTHS starts a run of consecutive texts: month k, counted from 0, is at TEXT_MONTHS + k.
constexpr int TEXT_TIME = 404, TEXT_DATE = 405, TEXT_CANCEL = 582, TEXT_OFFSET = 629, TEXT_MONTHS = 710;

// The quick-flight window's aircraft preview frame.
constexpr float PREVIEW_X1 = 667, PREVIEW_X2 = 957, PREVIEW_Y1 = 166, PREVIEW_Y2 = 428;
constexpr float PREVIEW_DEG_S = 30.0f;  // the model turns and rolls this fast

// The airport list's highlighted row, kept between frames.
int hilight = 0;

const std::string& text(int n) { return stl.text[n]; }

// Pads the magnitude and then puts the sign in front: 7 gives "07", -7 gives "-07", and 123 stays
// as it is.
std::string two_digits(int v)
{
  std::string s = std::to_string(std::abs(v));
  // The size is unsigned, so without the test a three-digit number would make 2 - size wrap to a
  // huge count.
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

// With no valid airport selected the elevation is 0, so heights above ground then equal heights
// above sea level.
float airport_elevation()
{
  const int a = msc.loc_apt_wrl;
  return a >= 0 && static_cast<size_t>(a) < vec_apt.size() ? vec_apt[static_cast<size_t>(a)].h : 0.0f;
}

// ---------------------------------------------------------------- panels

// The left column of the weather (modes 4 and 9) and, in mode 9, the right
// column with the start-up switch.
void panels(int mode)
{
  const float tab_dy = mode == PANE_WEATHER ? 34.0f : 0.0f;
  float x2 = 0, y2 = 0;
  // Each call hands back in x2 and y2 the place where a neighbouring panel can start, so the order
  // of the calls sets the layout.
  BTN_subwin(tab_dy, PANEL, 10, 10, 325, 310, "", &x2, &y2);
  // Saved now because the calls below overwrite x2, and the right column still needs the first
  // panel's value.
  const float right_x = x2;
  BTN_subwin(tab_dy, PANEL, 10, y2, 325, 100, "", &x2, &y2);
  BTN_subwin(tab_dy, PANEL, 10, y2, 325, -1, "", &x2, &y2);
  if (mode != PANE_QUICK_FLIGHT) return;
  BTN_subwin(tab_dy, PANEL, right_x, 10, -1, 110, "", &x2, &y2);
  BTN_subwin(tab_dy, PANEL, right_x, y2, -1, -1, "", &x2, &y2);
  BTN_bool(447, 270, &mnw.start_qfl, text(TEXT_START_QFL), 0);
}

// ---------------------------------------------------------------- time pane

void time_pane(int mode)
{
  const bool with_date = mode == PANE_TIME;
  // The quick-flight window shows the same controls moved as a block: the slider at (36, 200)
  // lands at (406, 80). A control added here needs dx and dy too, unless it belongs to the date.
  const float dx = with_date ? 0.0f : 370.0f, dy = with_date ? 0.0f : -120.0f;

  BTN_horz_slider(36 + dx, 200 + dy, 500, COL_NO_FILL, 0, DAY_S, &mnw.locl_time, 1, "", "");
  if (with_date) {
    // The slider works on a float while the day is kept whole, so a copy is dragged and its
    // fraction dropped: 31.9 is stored as day 31.
    float day = static_cast<float>(mnw.locl_date_jan1);
    if (BTN_horz_slider(36, 80, 500, COL_NO_FILL, 0, 365, &day, 1, "", ""))
      mnw.locl_date_jan1 = static_cast<int>(day);
  }
  // The slider is 500 wide and centred on 286, so hour 0 falls at 36 and hour 24 at 536; the 6
  // taken off centres the two digits on that point.
  for (int h = 0; h <= 24; h += 2)
    OGL_number(COL_LABELS, (h - 12) * 500.0f / 24.0f + 286 - 6 + dx, 188 + dy, static_cast<float>(h), 2, 0,
               CHARSET_MONOSPACED);
  // Thirteen labels mark twelve equal months, so k = 12 reads the text after December's and puts
  // it at the slider's right end.
  if (with_date)
    for (int k = 0; k <= 12; ++k)
      OGL_string(COL_LABELS, (k - 6) * 500.0f / 12.0f + 286 - 12, 68, text(TEXT_MONTHS + k), TEXT_NO_WRAP,
                 CHARSET_PROPORTIONAL);

  BTN_flt_range(330 + dx, 155 + dy, &mnw.sys_offset_hours, 2, 0, -24, 24, text(TEXT_OFFSET));
  BTN_bool(430 + dx, 155 + dy, &mnw.use_sys_time, text(TEXT_SYS_TIME), 0);
  // Shares its flag with the box beside the time, so ticking either one switches both.
  if (with_date) BTN_bool(430, 35, &mnw.use_sys_time, text(TEXT_SYS_DATE), 0);
  // Derived again on each call, after the widgets, so an edit of the time or the offset shows at
  // once and a value stored here from elsewhere is overwritten while the pane is open.
  mnw.zulu_time = pane_zulu_time(mnw.locl_time, mnw.sys_offset_hours, flt[0].dob_lon);

  BTN_frame1(BOX, 105 + dx, 158 + dy, 150, 0);
  OGL_string(COL_VALUES, 40 + dx, 155 + dy, pane_clock_text(mnw.locl_time, " locl"), TEXT_NO_WRAP,
             CHARSET_PROPORTIONAL);
  OGL_string(COL_VALUES, 120 + dx, 155 + dy, pane_clock_text(mnw.zulu_time, " zulu"), TEXT_NO_WRAP,
             CHARSET_PROPORTIONAL);
  if (with_date) {
    const pane_date d = pane_date_of(mnw.locl_date_jan1);
    BTN_frame1(BOX, 105, 38, 150, 0);
    OGL_string(COL_VALUES, 40, 35, text(TEXT_MONTHS + d.month), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    OGL_string(COL_VALUES, 60, 35, two_digits(d.day), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  }
}

// ---------------------------------------------------------------- weather pane

void cloud_layer(int k, float apt_h)
{
  const float ft = con.mtrstoft, m = con.fttomtrs;
  const float y = 110.0f * static_cast<float>(k);
  // The fields edit copies in feet. The metres are written only for a field that was edited, so
  // converting back and forth cannot make an untouched height drift.
  float top_ft = atm.tops_h_MSL[k] * ft, base_ft = atm.base_h_MSL[k] * ft;
  float agl_ft = (atm.base_h_MSL[k] - apt_h) * ft;
  const int top_edited = BTN_flt(125, 550 + y, &top_ft, 5, 0, 0, text(TEXT_TOPS));
  const int base_edited = BTN_flt(125, 500 + y, &base_ft, 5, 0, 0, text(TEXT_BASE));
  const int agl_edited = BTN_flt(235, 500 + y, &agl_ft, 5, 0, 1, text(TEXT_BASE_AGL));
  if (BTN_textlist(262, 550 + y, &atm.cld_type[k], text(TEXT_CLOUD_TYPES), "")) limit_cloud_typ_rat(1);
  if (top_edited) atm.tops_h_MSL[k] = top_ft * m;
  if (base_edited) atm.base_h_MSL[k] = base_ft * m;
  // Runs after the typed top and base are stored, because it reads both from atm and may move the
  // base.
  if (top_edited) pane_layer_top_edited(k);
  // Comes last so that a base typed above ground is final. With the airport at 100 m, 1000 ft
  // typed gives 304.8 + 100 = 404.8 m above sea level.
  if (agl_edited) atm.base_h_MSL[k] = agl_ft * m + apt_h;
}

void sea_level_air()
{
  if (con.metric_temp) {
    float c = con.sl_T_cel;
    if (BTN_flt_range(160, 400, &c, 3, 0, -250, 250, text(TEXT_TEMP_C))) con.sl_T_cel = c;
  } else {
    // The temperature is kept in Celsius whichever unit is shown; 59 typed here is stored as (59 -
    // 32) / 1.8 = 15.
    float f = con.sl_T_cel * 1.8f + 32.0f;
    if (BTN_flt_range(160, 400, &f, 3, 0, -450, 450, text(TEXT_TEMP_F))) con.sl_T_cel = (f - 32.0f) / 1.8f;
  }
  if (con.metric_press) {
    // The pressure is kept in pascals: 101325 shows as 1013 millibars, and an edit is multiplied
    // back by 100.
    float mb = con.sl_P_pas * 0.01f;
    if (BTN_flt_range(150, 350, &mb, 4, 0, 0, 8000, text(TEXT_PRESS_MB))) con.sl_P_pas = mb * 100.0f;
  } else {
    float hg = con.sl_P_pas * con.pasto_hg;
    if (BTN_flt_range(150, 350, &hg, 4, 2, 0, 250, text(TEXT_PRESS_HG))) con.sl_P_pas = hg * con.hg_topas;
  }
  // The two boxes of a pair share one flag, with the values 0 and 1. They come after the fields,
  // so a new choice changes the unit shown from the next frame.
  BTN_is_int(230, 410, &con.metric_temp, 0, text(TEXT_DEG_F));
  BTN_is_int(230, 390, &con.metric_temp, 1, text(TEXT_DEG_C));
  BTN_is_int(230, 360, &con.metric_press, 0, text(TEXT_INCHES));
  BTN_is_int(230, 340, &con.metric_press, 1, text(TEXT_MILLIBARS));
}

// Returns nonzero when the slider was moved. The text in shown is built before the call, so during
// a drag it describes the value from before this frame's movement.
int weather_slider(float y, float* v, float lo, float hi, int col, int label, const std::string& shown)
{
  return BTN_horz_slider(100, y, 220, col, lo, hi, v, 1, text(label), shown);
}

void weather_sliders()
{
  // Keeps the index into the visibility limits at 0 or 1 whatever the planet number is.
  const int planet = std::clamp(env.planet, 0, 1);
  float nm = atm.vis_rep / con.nmtomtrs;
  const int vis_moved = weather_slider(290, &nm, 0, max_vis_ter_nm[planet], COL_SLIDER, TEXT_VIS,
                                       pane_vis_value(nm) + " " + text(pane_vis_text(nm)));
  const int rain_moved = weather_slider(240, &atm.rain_set, 0, 1, COL_SLIDER, TEXT_RAIN, text(pane_amount_text(atm.rain_set)));
  const int tstm_moved = weather_slider(190, &atm.tstm_set, 0, 1, COL_SLIDER, TEXT_TSTM, text(pane_amount_text(atm.tstm_set)));
  const int turb_moved = weather_slider(140, &atm.wind_tbl, 0, 1, COL_SLIDER, TEXT_TURB, text(pane_amount_text(atm.wind_tbl)));
  weather_slider(90, &atm.burst_prob, 0, 1, COL_SLIDER, TEXT_BURST, text(pane_burst_text(atm.burst_prob)));
  weather_slider(40, &atm.rate_change, -1, 1, atm.rate_change < 0 ? COL_FALLING : COL_SLIDER, TEXT_CHANGE,
                 text(pane_change_text(atm.rate_change)));
  // Needs the values of both sliders after this frame's drag, so it follows them.
  pane_couple_rain_storms(rain_moved, tstm_moved);
  if (turb_moved) assign_wind_tbl(0.5f);
  if (vis_moved) atm.vis_rep = nm * con.nmtomtrs;
}

void weather_pane()
{
  const float apt_h = airport_elevation();
  for (int k = 0; k < CLD_LAYERS; ++k) cloud_layer(k, apt_h);
  sea_level_air();
  weather_sliders();
}

// ---------------------------------------------------------------- airport pane

// 1 when a button closed the window.
int airport_pane(int mode)
{
  const bool quick = mode == PANE_QUICK_FLIGHT;
  // In the quick-flight window the diagram's frame lands at (667, 438), 10 units above the
  // preview's upper edge and in line with its left edge.
  const float dx = quick ? 336.0f : 0.0f, dy = quick ? 428.0f : 0.0f;
  // Cast before subtracting, so an empty list gives -1 and the range test below draws no diagram.
  const int last = static_cast<int>(vec_apt.size()) - 1;
  BTN_big_name_list(LIST_AIRPORTS, 20 + dx, 180 + dy, &msc.loc_apt_wrl, &hilight, 0, last, g_cs_input);
  if (BTN_action(43 + dx, 28 + dy, 0, 0, text(TEXT_CANCEL))) {
    MACIBM_startwind(WIN_NONE, "cancel airport");
    // Leaving at once skips the diagram, and the 1 tells the caller to draw nothing more in a
    // window that is closing.
    return 1;
  }
  if (BTN_action(247 + dx, 28 + dy, 0, 0, text(TEXT_SELECT))) {
    MACIBM_startwind(WIN_NONE, "select airport");
    return 1;
  }
  BTN_frame2(INSET, 331 + dx, 10 + dy, 290, 290, "");
  const int a = msc.loc_apt_wrl;
  if (a >= 0 && a <= last) {
    OGL_string(COL_NAMES, 341 + dx, 285 + dy, vec_apt[static_cast<size_t>(a)].apt_name, 275, CHARSET_PROPORTIONAL);
    util_any_apt_plot(a, 331 + dx, 10 + dy, 621 + dx, 300 + dy);
  }
  return 0;
}

// ---------------------------------------------------------------- aircraft preview

void aircraft_preview()
{
  flt_struct& f = flt[0];
  // The preview borrows the user's live aircraft: its attitude and position are saved here,
  // replaced for the drawing and put back below. A return added in between would leave the real
  // flight at the origin, turning.
  const float psi = f.psi, the = f.the, phi = f.phi;
  const double x = f.dob_x, y = f.dob_y, z = f.dob_z;
  // One turn takes 12 seconds; at 15 s the product is 450, which wraps to 90 degrees.
  const float turn = fltwrap(mnw.real_time * PREVIEW_DEG_S, 0.0f, 360.0f);
  f.dob_x = f.dob_y = f.dob_z = 0.0;
  f.the = 0.0f;
  f.psi = f.phi = turn;

  BTN_frame2(INSET, PREVIEW_X1, PREVIEW_Y1, PREVIEW_X2 - PREVIEW_X1, PREVIEW_Y2 - PREVIEW_Y1, "");
  plot_plane_2D(PREVIEW_X1 + 5, PREVIEW_Y1 + 5, PREVIEW_X2 - 5, PREVIEW_Y2 - 5, 0);
  const veh_struct& v = veh[0];
  // Rounding a quarter of the time swaps the two texts every 4 seconds: the description until 2 s,
  // the author until 6 s, then the description again.
  const bool descrip = static_cast<long>(std::round(mnw.real_time * 0.25f)) % 2 == 0;
  OGL_string(COL_NAMES, 677, 413, text(descrip ? TEXT_DESCRIP : TEXT_AUTHOR), 275, CHARSET_PROPORTIONAL);
  OGL_string(COL_NAMES, 677, 403, descrip ? v.descrip : v.author, 275, CHARSET_PROPORTIONAL);
  // The aircraft by its file's name, as the special-aircraft window shows
  // one: the folders above it say nothing a pilot needs here, and on a
  // deep install they would run out of the frame.
  OGL_string(COL_NAMES, 677, 191, ACF_shown_name(v.path), 275, CHARSET_PROPORTIONAL);
  OGL_string(COL_NAMES, 677, 181, v.ICAO, 275, CHARSET_PROPORTIONAL);

  // Restored before the button, whose menu handler would otherwise run with the preview's attitude
  // and position.
  f.psi = psi, f.the = the, f.phi = phi;
  f.dob_x = x, f.dob_y = y, f.dob_z = z;
  if (BTN_action((PREVIEW_X1 + PREVIEW_X2) / 2, 149, 0, 0, text(TEXT_OPEN_ACF)))
    app_hooks.handlemenu(MENU_OPEN_AIRCRAFT);
}

}  // namespace

// ---------------------------------------------------------------- pieces

pane_clock pane_clock_of(float secs)
{
  // Written as a negated test because a NaN fails every comparison and so is caught together with
  // negative times.
  if (!(secs > 0.0f)) secs = 0.0f;  // a time that is no number shows as midnight
  secs = std::min(secs, DAY_S);
  const int h = std::clamp(static_cast<int>(secs / 3600.0f), 0, 24);
  // The minutes are what the whole hours leave: 45296 s is 754.9 minutes, less 720 for 12 hours,
  // so 34. The day's end gives 24 and 0, shown as "24:00".
  const int m = std::clamp(static_cast<int>(secs / 60.0f - 60.0f * static_cast<float>(h)), 0, 60);
  return {h, m};
}

std::string pane_clock_text(float secs, const std::string& suffix)
{
  const pane_clock c = pane_clock_of(secs);
  return two_digits(c.h) + ":" + two_digits(c.m) + suffix;
}

pane_date pane_date_of(int day_of_year)
{
  constexpr int DECEMBER = 11;
  const int d = std::clamp(day_of_year, 0, 365);
  // Whole months are taken off while they end at or before the day. Day 31 passes January's 31
  // days and stops in February with total 31, giving February 1.
  int month = 0, total = 0;
  while (month < DECEMBER && total + days_in_month[month] <= d) total += days_in_month[month++];
  // Day 365 would come out as December 32, and the minimum holds it at 31.
  return {month, std::min(d - total + 1, days_in_month[month])};
}

int pane_time_zone(double lon_deg)
{
  // A NaN would pass through the clamp, and converting it to int is undefined.
  if (!std::isfinite(lon_deg)) return 0;
  // A longitude of -122.3 gives -8.15 and so zone -8; 7.5 gives zone 1 and -7.5 zone -1.
  return static_cast<int>(std::round(std::clamp(lon_deg, -180.0, 180.0) / 15.0));
}

float pane_zulu_time(float locl_s, float offset_h, double lon_deg)
{
  // West zones are negative, so subtracting them adds hours: 20:00 local with no offset in zone -8
  // is 72000 + 28800 = 100800 s, brought back by one day to 14400, or 04:00.
  float z = locl_s + 3600.0f * offset_h - 3600.0f * static_cast<float>(pane_time_zone(lon_deg));
  // Offsets reach 24 hours and zones 12, so two turns bring any sum back.
  for (int k = 0; k < 3 && z < 0.0f; ++k) z += DAY_S;
  // A sum of exactly one day is left alone and shows as 24:00, not 00:00.
  for (int k = 0; k < 3 && z > DAY_S; ++k) z -= DAY_S;
  return std::clamp(z, 0.0f, DAY_S);
}

std::string pane_vis_value(float nm)
{
  // A thousandth guards the tenths against the metres' round trip (2.5 nm
  // read back as 2.4999).
  const long tenths = std::max(0L, static_cast<long>(nm * 10.0f + 0.001f));
  // The number of tenths always has at least one digit, so there is a place for the point: 25
  // becomes "2.5", 4 becomes ".4" and 0 becomes ".0".
  std::string s = std::to_string(tenths);
  s.insert(s.size() - 1, ".");  // below 1 nm nothing stands before the point
  return s;
}

int pane_vis_text(float nm)
{
  // A value on a limit belongs to the next word: 0.4 gives 217, 3 gives 221, and 10 or more falls
  // through to 224.
  const float limits[] = {0.5f, 1, 2, 3, 5, 7, 10};
  for (int k = 0; k < 7; ++k)
    if (nm < limits[k]) return 217 + k;
  return 224;
}

int pane_amount_text(float v)
{
  // The limits are exclusive, so exactly 0.8 gives 226; 225 is the strongest word and 229 the
  // weakest.
  return v > 0.8f ? 225 : v > 0.6f ? 226 : v > 0.4f ? 227 : v > 0.2f ? 228 : 229;
}

int pane_burst_text(float v)
{
  return v > 0.8f ? 230 : v > 0.6f ? 231 : v > 0.4f ? 232 : v > 0.2f ? 233 : 234;
}

int pane_change_text(float v)
{
  // The middle word, 237, covers values above -0.1 up to and including 0.1, so a slider left near
  // its centre reads as no change in either direction.
  return v > 0.5f ? 235 : v > 0.1f ? 236 : v > -0.1f ? 237 : v > -0.5f ? 238 : 239;
}

void pane_couple_rain_storms(int rain_moved, int tstm_moved)
{
  // Rain 0.3 dragged under storms at 0.5 sets both to 0.3. If both flags were set, this line would
  // already have made the two fit and rain would decide.
  if (rain_moved && atm.rain_set < atm.tstm_set) atm.tstm_set = atm.rain_set;
  if (tstm_moved && atm.tstm_set > atm.rain_set) atm.rain_set = atm.tstm_set;
}

void pane_layer_top_edited(int k)
{
  const int type = atm.cld_type[k];
  const float depth = type >= 3 && type <= 5 ? PUFF_DEPTH_M : 0.0f;
  // With the base at 1000 m and the top typed as 3000 m, type 4 moves its base to 2085.6 while
  // type 5 keeps 1000. A top of 1500 puts the base at 585.6 for both. Types outside 3 to 5 have
  // depth 0, so their base equals the top.
  if (atm.tops_h_MSL[k] < atm.base_h_MSL[k] + depth || type != 5) atm.base_h_MSL[k] = atm.tops_h_MSL[k] - depth;
}

// ---------------------------------------------------------------- the panes and windows

void util_atm_apt_tim(int mode)
{
  // The panels are drawn before the time and weather controls, which would otherwise be covered by
  // them.
  if (mode == PANE_WEATHER || mode == PANE_QUICK_FLIGHT) panels(mode);
  if (mode == PANE_TIME || mode == PANE_QUICK_FLIGHT) time_pane(mode);
  if (mode == PANE_WEATHER || mode == PANE_QUICK_FLIGHT) weather_pane();
  if (mode == PANE_AIRPORT || mode == PANE_QUICK_FLIGHT)
    if (airport_pane(mode)) return;
  if (mode == PANE_QUICK_FLIGHT) aircraft_preview();
}

void manage_apt()
{
  BTN_fillwin(WITH_TITLE_BAR, NO_FILL);
  util_atm_apt_tim(PANE_AIRPORT);
}

void manage_qfl()
{
  BTN_fillwin(WITH_TITLE_BAR, NO_FILL);
  util_atm_apt_tim(PANE_QUICK_FLIGHT);
}

void manage_tim()
{
  BTN_fillwin(WITH_TITLE_BAR, NO_FILL);
  float x2 = 0, y2 = 0;
  // The time mode skips the shared panels, so its two are made here: the date's at the bottom, 110
  // high, then the time's above it from the y2 handed back.
  BTN_subwin(0, PANEL, -1, -1, -1, 110, text(TEXT_DATE), &x2, &y2);
  BTN_subwin(0, PANEL, -1, y2, -1, -1, text(TEXT_TIME), &x2, &y2);
  util_atm_apt_tim(PANE_TIME);
}
