// The map window, once a frame while window 16, 19 or 23 is open: the
// widgets and the chart are drawn and this frame's click acted on in one
// pass, in the order below.
#include "DO_MAPS_map.h"

#include <cmath>
#include <cstring>
#include <string>

#include "2_plot_frame_seams.h"
#include "DO_MAPS.h"
#include "EVENT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "MAP_plot.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

// Supplies the real flight start, so a replaced map_svc can be put back.
map_services MAP_default_services() { return {init_flt_0}; }
map_services map_svc = MAP_default_services();
// The last value, -999, is far from the keys manage_map compares it with, so the first map opened
// counts as a new window.
map_window_struct map_win = {"", 0, 0, -999};

namespace {

constexpr int CHARSET_TEXT = 100, CHARSET_DIGITS = 101;
constexpr float TEXT_WRAP = 1000.0f;
constexpr int FRAME_INSET = 15;
constexpr int MAP_TABS = 6, TEXT_TABS = 800;
constexpr int TEXT_HEADING = 0, TEXT_ALTITUDE = 1, TEXT_SPEED = 2;
constexpr int TEXT_USER_AIRCRAFT = 530, TEXT_OTHER_AIRCRAFT = 626, TEXT_CENTRE = 588;
constexpr int COL_CAPTION = 37, COL_SCALE = 40, COL_PATH = 43;
// At this scale a nautical mile, 1852 m, takes about 46 pixels.
constexpr float PROFILE_PPM = 0.025f;              // horizontal pixels per metre of the profile
constexpr float PROFILE_V_SCALE = 6.0f;            // heights drawn six times larger
constexpr float PROFILE_Y0 = 15.0f, PROFILE_Y1 = 205.0f;
constexpr float GLIDE_PATH_DEG = 3.0f;
constexpr float FIRST_AIRPORT_ZOOM = 5.0f;

// These names are references into map_win, so whatever changes here is seen by other users of that
// struct, and the reverse.
char (&ref_apt_str)[STR_DIM] = map_win.ref_apt_str;
int& ref_apt_wrl = map_win.ref_apt_wrl;
int& reset_to_acf = map_win.reset_to_acf;
int& old_win = map_win.old_win;

// The instructor's command column: label text and what it does.
struct command_button {
  int text;
  // The local actions are negative to stay apart from the menu numbers, which are positive.
  int menu;       // menu command, or one of the actions below
  int show_press;
};
constexpr int CMD_PAUSE = -1, CMD_QUIT = -2;
// Drawn from the top down in this order, 20 pixels apart.
constexpr command_button kCommands[] = {
    {573, 900, 1},      {574, 300, 1},       {575, 303, 1},  {576, 608, 1},  {577, 903, 1}, {578, 902, 1},
    {580, 905, 1},      {581, 906, 1},       {585, CMD_PAUSE, 1}, {586, 1537, 0}, {587, CMD_QUIT, 0}};
constexpr int MENU_QUIT = 308;

bool airport_in_region(int apt_wrl)
{
  // The range test must come first, as the index is used on the next line and may be negative when
  // no airport was found.
  if (apt_wrl < 0 || static_cast<size_t>(apt_wrl) >= vec_apt.size()) return false;
  if (!vec_apt[static_cast<size_t>(apt_wrl)].inreg) return false;
  for (int k = 0; k <= apt_lcl_max && k < LCL_APT_MAX; ++k)
    if (apt_lcl_to_wrl[k] == apt_wrl) return true;
  return false;
}

// A take-off or approach start at runway i of the reference airport, from its
// own end (backwards 0) or the opposite one.
void start_on_runway(int i, int backwards, int type_start)
{
  if (!airport_in_region(ref_apt_wrl)) return;
  // The start service is passed neither the airport nor the runway end, so both are stored in msc
  // before it is called.
  msc.loc_apt_wrl = ref_apt_wrl;
  msc.backwards = backwards;
  if (net.use_ip[PEER_INSTRUCTOR] && net.got_ip[PEER_INSTRUCTOR]) {
    const vec_apt_struct& a = vec_apt[static_cast<size_t>(ref_apt_wrl)];
    // Clearing the whole record leaves zeros behind a short identifier, including its terminator.
    std::memset(&net_papt, 0, sizeof net_papt);
    // The identifier keeps its terminator inside the record's five bytes.
    std::memcpy(net_papt.apt_ID, a.apt_id, strnlen(a.apt_id, sizeof net_papt.apt_ID - 1));
    net_papt.type_start = type_start;
    net_papt.lcl_rwy_ram = i;
    net_papt.backwards = backwards;
    NET_send("PAPT", reinterpret_cast<char*>(&net_papt), sizeof net_papt, PEER_INSTRUCTOR);
  }
  // The start also happens on this machine, whether or not a peer was told.
  map_svc.init_flt_0(START_AIRPORT, type_start);
}

void placement_fields(float dx, float dy)
{
  BTN_flt_range(dx - 47, dy - 85, &stg.cus_psi, 3, 0, 0, 360, stl.text[TEXT_HEADING]);
  // The settings are kept in metres and metres per second. Each frame shows a converted copy and
  // writes it back after the field has been handled.
  float alt_ft = stg.cus_alt * con.mtrstoft;
  BTN_flt(dx - 77, dy - 135, &alt_ft, 6, 0, 1, stl.text[TEXT_ALTITUDE]);
  stg.cus_alt = alt_ft * con.fttomtrs;
  float v_kts = stg.cus_v * con.msctokts;
  // The upper limit depends on altitude, so this field must follow the altitude field and use the
  // value just entered there.
  BTN_flt_range(dx - 67, dy - 185, &v_kts, 5, 0, 0, MAP_speed_limit_kts(stg.cus_alt), stl.text[TEXT_SPEED]);
  stg.cus_v = v_kts * con.ktstomsc;

  const int n = ZNPGetNumberPlanesToHandle(stg.numacf, 0);
  for (int i = 0; i < n; ++i) {
    const double slot = i;
    const std::string label =
        i == 0 ? stl.text[TEXT_USER_AIRCRAFT] : MACIBM_text_with_numbers(stl.text[TEXT_OTHER_AIRCRAFT], &slot, 1);
    // Row i stands for aircraft slot i, and slot 0 is the user's own; the click code in manage_map
    // relies on that numbering.
    BTN_is_int(dx - 101, dy - 225 - 20.0f * static_cast<float>(i), &stg.cus_acf_to_place, i, label);
  }
}

void instructor_runways(float y2)
{
  BTN_enterstring(17, y2 - 6, ref_apt_str, 5, 0, "reference field");
  OGL_string(COL_CAPTION, 12, y2 - 27, "TAKEOFF   FINAL APPROACH", TEXT_WRAP, CHARSET_TEXT);
  for (int k = 0; k < 4 && ref_apt_str[k]; ++k) xchr_to_upper(&ref_apt_str[k]);
  // The search runs only in frames with puff1 set; in between, the index found last stays in use.
  if (mnw.puff1) get_index_from_id(ref_apt_str, 1, &ref_apt_wrl, flt[0].dob_lat, flt[0].dob_lon);
  if (!airport_in_region(ref_apt_wrl)) return;

  // The profile strip draws against plt_apt_wrl, so this makes it follow the reference field.
  msc.plt_apt_wrl = ref_apt_wrl;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(ref_apt_wrl)];
  float y = y2 - 37;
  for (size_t i = 0; i < a.rwy.size(); ++i) {
    // Entries whose number starts with 'x' are taxiways and offer no start.
    if (a.rwy[i].num_str[0] == 'x') continue;
    std::string ends[2], shown[2];
    get_rway_strings(ref_apt_wrl, static_cast<int>(i), &ends[0], &ends[1]);
    // Each runway takes two rows, one per end; b doubles as the backwards flag, 0 being the
    // runway's own end.
    for (int b = 0; b < 2; ++b) {
      rway_to_cs(ends[b], &shown[b]);
      const int ri = static_cast<int>(i);
      if (BTN_action(36, y, 0, 1, shown[b])) start_on_runway(ri, b, START_RUNWAY);
      if (BTN_action(91, y, 0, 1, "short")) start_on_runway(ri, b, START_APPR_3NM);
      if (BTN_action(136, y, 0, 1, "long")) start_on_runway(ri, b, START_APPR_10NM);
      y -= 25;
    }
  }
}

void instructor_commands()
{
  float y = 238;
  for (const command_button& c : kCommands) {
    // Only the pause button shows a lasting state; the other commands are momentary.
    const int pressed = c.menu == CMD_PAUSE && mnw.paused;
    if (BTN_action(79, y, pressed, c.show_press, stl.text[c.text])) {
      if (c.menu == CMD_PAUSE) app_hooks.handlekey(KEY_KIND_DEVICE, static_cast<unsigned char>(mnw.key[0]));
      else if (c.menu == CMD_QUIT) {
        // The peer is told before this side starts to quit.
        NET_send("QUIT", nullptr, 0, PEER_INSTRUCTOR);
        app_hooks.handlemenu(MENU_QUIT);
      } else
        app_hooks.handlemenu(c.menu);
    }
    y -= 20;
  }
}

void frequency_box(const map_rect& r)
{
  OGL_grayrect(r.x2 - 141, r.y2 - 75, r.x2, r.y2, 0.5f);
  map_freq_line lines[MAP_FREQ_LINES];
  MAP_frequency_lines(msc.plt_apt_wrl, lines);
  for (int k = 0; k < MAP_FREQ_LINES; ++k) {
    const float y = r.y2 - 10.0f * static_cast<float>(k + 1);
    // A line without a frequency has 0 here and shows its name alone.
    if (lines[k].mhz > 0) OGL_number(COL_SCALE, r.x2 - 136, y, lines[k].mhz, 5, 2, CHARSET_DIGITS);
    OGL_string(COL_SCALE, r.x2 - 100, y, lines[k].name, TEXT_WRAP, CHARSET_TEXT);
  }
}

// Whole feet a height-scale step, for n feet in 20 pixels.
float height_step_ft(float n)
{
  return n < 150 ? 100.0f : n < 350 ? 200.0f : n < 750 ? 500.0f : n < 1500 ? 1000.0f : n < 3000 ? 2000.0f : 5000.0f;
}

// The recorded flight against a 3-degree path to the runway end nearest the
// aircraft's heading.
void profile_strip(const map_rect& r)
{
  // Clips to the strip, because the glide path and the recorded flight can run beyond it.
  OGL_scissors(r.x1, PROFILE_Y0, r.x2 - r.x1, PROFILE_Y1 - PROFILE_Y0);
  const map_profile_ref ref = MAP_profile_reference(msc.plt_apt_wrl, flt[0].psi);
  // The second remainder is needed because the first can be negative: -90 becomes 270.
  const float f = std::fmod(std::fmod(ref.psi, 360.0f) + 360.0f, 360.0f);
  // Headings from 180 up put the runway at the left, so a westbound approach runs leftwards, as on
  // a chart with north up.
  const bool at_left = f >= 180.0f;
  const float x0 = at_left ? r.x1 + 15 : r.x2 - 15, side = at_left ? 1.0f : -1.0f;
  const float v_ppm = PROFILE_PPM * PROFILE_V_SCALE;

  // Over 1000 pixels the path climbs about 314, more than the strip's 190, so clipping cuts it off
  // at the top.
  OGL_line(COL_SCALE, 1, x0, PROFILE_Y0, x0 + side * 1000.0f,
           PROFILE_Y0 + std::sin(GLIDE_PATH_DEG * static_cast<float>(M_PI) / 180.0f) * 1000.0f * PROFILE_V_SCALE);

  // With 0.15 pixels per metre of height, 20 pixels are about 437 ft, which selects a 500 ft step
  // and lines nearly 23 pixels apart.
  const float step = height_step_ft(20.0f / (con.fttomtrs * v_ppm));
  for (float h = step; PROFILE_Y0 + h * con.fttomtrs * v_ppm < PROFILE_Y1; h += step) {
    const float y = PROFILE_Y0 + h * con.fttomtrs * v_ppm;
    const int dig = h >= 10000 ? 5 : h >= 1000 ? 4 : 3;
    // The start moves left by 5 pixels per digit, which keeps the numbers aligned on the right.
    OGL_number(COL_SCALE, r.x1 + 3 + 25 - 5.0f * static_cast<float>(dig), y - 3, h, dig, 0, CHARSET_DIGITS);
    OGL_string(COL_SCALE, r.x1 + 33, y - 3, "AGL", TEXT_WRAP, CHARSET_TEXT);
    OGL_line(COL_SCALE, 1, r.x1 + 51, y, r.x2, y);
  }

  // No depth test: the strip is 2-D, as the chart's path (see plot_2d_map).
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_setcolorINDEX(COL_PATH, 1.0f);
  glLineWidth(2);
  glBegin(GL_LINE_STRIP);
  const double sf = std::sin(f * M_PI / 180.0), cf = std::cos(f * M_PI / 180.0);
  for (int c = 0; c < SNAP_MAX; ++c) {
    double l[3];  // the snapshot record is packed: copy the doubles out
    std::memcpy(l, pat.snap[c].lat_lon_ele, sizeof l);
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, l[0], l[1], l[2]);
    // Distance still to fly along the runway heading; sideways error drops out. For heading 90, a
    // point 4000 m west of the reference gives 4000, drawn 100 pixels from x0. It is negative past
    // the reference.
    const double to_go = sf * (ref.x - x) - cf * (ref.z - z);
    plot_path(c, x0 + side * static_cast<float>(to_go * PROFILE_PPM),
              PROFILE_Y0 + static_cast<float>((y - ref.y) * v_ppm));
  }
  glEnd();
  // Line width is lasting OpenGL state, so it is set back for whatever is drawn next.
  glLineWidth(1);
}

}  // namespace

void manage_map()
{
  const int win = mnw.top_win;
  const bool instructor = win == WIN_INSTRUCTOR_MAP, airport = win == WIN_AIRPORT_MAP;
  const map_rect r = MAP_window_rect(win, mnw.win_dx, mnw.win_dy);
  // MAP_click_to_xz reads the rectangle from these fields, so they must be set before the click is
  // handled.
  mnw.map_x1_pix = r.x1, mnw.map_y1_pix = r.y1, mnw.map_x2_pix = r.x2, mnw.map_y2_pix = r.y2;

  // 1. Background and frames.
  BTN_fillwin(1, 1);
  BTN_frame2(FRAME_INSET, r.x1 - 5, r.y1 - 5, r.x2 - r.x1 + 10, r.y2 - r.y1 + 10, "");
  if (instructor || airport) BTN_frame2(FRAME_INSET, r.x1 - 5, 10, r.x2 - r.x1 + 10, MAP_PROFILE_DY, "");

  // 2. Chart tabs, 3-4. placement fields and the aircraft to place.
  std::string tabs[MAP_TABS];
  for (int t = 0; t < MAP_TABS; ++t) tabs[t] = stl.text[TEXT_TABS + t];
  BTN_tab_row(0, &stg.mapW_tab, tabs, MAP_TABS);
  placement_fields(mnw.win_dx, mnw.win_dy);

  // 5. The instructor's starts and commands.
  if (instructor) {
    instructor_runways(r.y2);
    instructor_commands();
  }

  // 6. A new window, or another airport, is a first frame.
  if (!instructor) reset_to_acf = 0;
  // Adding the airport index makes a change of airport look like a new window: airport 40 has key
  // 63.
  const int key = airport ? WIN_AIRPORT_MAP + msc.plt_apt_wrl : win;
  bool first_airport_frame = false;
  if (key != old_win) {
    old_win = key;
    // An airport window opens on its airport, the others on the aircraft. Outside the instructor's
    // map the flag is cleared every frame, so there it centres once, while the instructor's map
    // goes on following.
    if (airport) first_airport_frame = true, reset_to_acf = 0;
    else reset_to_acf = 1;
  }

  // 7. Pan, zoom and the centring toggle.
  const float ry = instructor || airport ? MAP_PROFILE_DY + 10 : 0;
  BTN_pan_zoom(mnw.win_dx - 58, 85 + ry);
  if (BTN_action(mnw.win_dx - 60, 18 + ry, reset_to_acf, 1, stl.text[TEXT_CENTRE])) reset_to_acf = !reset_to_acf;
  if (mnw.map_zoom <= 1.0f) reset_to_acf = 0;
  // Set after the zoom buttons and before the chart, so the first drawing already uses it.
  if (first_airport_frame) mnw.map_zoom = FIRST_AIRPORT_ZOOM;

  // 8. The chart.
  plot_2d_map(0);

  // 9. The view of the next frame.
  bool recentre = false;
  double cx = 0, cz = 0;
  // An airport index out of range, or an airport without runways, leaves the view where it was.
  if (first_airport_frame && msc.plt_apt_wrl >= 0 && static_cast<size_t>(msc.plt_apt_wrl) < vec_apt.size() &&
      !vec_apt[static_cast<size_t>(msc.plt_apt_wrl)].rwy.empty()) {
    const vec_apt_struct& a = vec_apt[static_cast<size_t>(msc.plt_apt_wrl)];
    double cy;
    xdob_xyz_with_latlonel(&cx, &cy, &cz, a.rwy[0].lat, a.rwy[0].lon, a.h);
    recentre = true;
  }
  if (reset_to_acf) cx = flt[0].dob_x, cz = flt[0].dob_z, recentre = true;
  // The scale is a divisor below, so nothing moves until it is positive.
  if (recentre && mnw.map_pix_per_meter > 0) {
    // The offsets are the local position of the rectangle's lower left corner, half a window from
    // the centre: 800 pixels at 0.1 per metre put it 4000 m to the west. Half the height is added
    // to z because z grows southwards.
    mnw.map_os_x = static_cast<float>(cx - (r.x2 - r.x1) * 0.5 / mnw.map_pix_per_meter);
    mnw.map_os_z = static_cast<float>(cz + (r.y2 - r.y1) * 0.5 / mnw.map_pix_per_meter);
  }

  // 10. The airport's frequencies.
  if (airport) frequency_box(r);

  // 11. A click on the chart places an aircraft there.
  double x = 0, z = 0;
  if (mnw.mouse_clicked && MAP_click_to_xz(mnw.mx, mnw.my, &x, &z)) {
    double lat, lon;
    MAP_click_latlon(x, z, &lat, &lon);
    stg.cus_lat = static_cast<float>(lat);
    stg.cus_lon = static_cast<float>(lon);
    if (instructor) {
      // Built from the stored settings, so the peer gets the same position, heading, altitude and
      // speed that are used here.
      std::string text = MAP_placement_text(stg.cus_lat, stg.cus_lon, stg.cus_psi, stg.cus_alt, stg.cus_v,
                                            stg.cus_acf_to_place);
      NET_send("PMAP", text.data(), static_cast<int>(text.size()), PEER_INSTRUCTOR);
    }
    const int p = stg.cus_acf_to_place;
    if (p > 0 && p < ACF_SLOTS) {
      double px, py, pz;
      // The click gave a sea-level point; converting again with the chosen altitude puts the
      // aircraft at its height above that spot.
      xdob_xyz_with_latlonel(&px, &py, &pz, stg.cus_lat, stg.cus_lon, stg.cus_alt);
      init_flt_p(p, 0, stg.cus_psi, 0, static_cast<float>(px), static_cast<float>(py), static_cast<float>(pz),
                 stg.cus_v, 0);
    } else if (p == 0) {
      map_svc.init_flt_0(START_GIVEN, 0);
      if (!instructor) {
        mnw.top_win = WIN_LOCAL_MAP;
        // This path returns early and skips the call at the end of the function, so clipping has
        // to be switched off here.
        OGL_scissors_end();
        MACIBM_startwind(0, "from map-click");
        return;
      }
    }
  }

  // 12. The approach profile.
  if (instructor || airport) profile_strip(r);
  OGL_scissors_end();
}
