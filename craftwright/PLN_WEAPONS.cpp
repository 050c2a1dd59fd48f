#include "PLN_WEAPONS.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "BODY_EDIT.h"
#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DRPLANE.h"
#include "HL_GRAPH_text.h"
#include "FLTUTIL.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "IO_WPN.h"
#include "PLN_FILE.h"
#include "PLN_NEW.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"
#include "PLN_STG.h"

namespace {

constexpr int FRAME_KIND = 13, HEADING_COLOUR = 37, NAME_COLOUR = 38;
constexpr float REST = -1.0f;
constexpr int FINS = 4, STAGES = 3;
constexpr float UPRIGHT_DEG = 90.0f, UPRIGHT_TOL = 0.5f;

constexpr const char* CONTROL_LIST =
    "none-flap-slat-ail1-ail2-elev-rudd-spo1-spo2-yawb-sbrk-stab-gear1-gear2-gear3-gear4-gear5-gear6";
constexpr const char* WING_PART_LIST =
    "wing1L-wing1R-wing2L-wing2R-wing3L-wing3R-wing4L-wing4R-hstbL-hstbR-vstb1-vstb2";
constexpr int CON_SURFACE_FIRST = 1, CON_SURFACE_LAST = 11;

const std::string& txt(int n) { return stl.text[n]; }

std::string field(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

void set_field(char* dst, size_t n, const std::string& s)
{
  std::memset(dst, 0, n);
  std::memcpy(dst, s.data(), std::min(s.size(), n - 1));
}

void frame(float tab_dy, float x, float y, float dx, float dy, const std::string& title)
{
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, x, y, dx, dy, title, &x2, &y2);
}

bool same_file(const std::string& a, const std::string& b)
{
  const std::string na = native_path(a), nb = native_path(b);
  if (na.empty() || nb.empty()) return false;
  if (na == nb) return true;
  std::error_code ec;
  return std::filesystem::equivalent(na, nb, ec);
}

// A file picker drawn as BTN_select_file draws it, whose dialog is the
// editor's own file service. 1 in the frame it was clicked.
int pick_file(float x, float y, std::string* file, std::string* path, int kind, const std::string& label)
{
  const int clicked = mnw.mouse_clicked && BTN_box_holds(BTN_select_file_box(x, y), mnw.mx, mnw.my);
  if (clicked) pln_file_svc.dialog_opensave(DIALOG_OPEN, kind, file, path);
  const int was = mnw.mouse_clicked;
  mnw.mouse_clicked = 0;  // the dialog has run: the field only draws
  BTN_select_file(x, y, file, path, kind, DIALOG_OPEN, label);
  mnw.mouse_clicked = was;
  return clicked;
}

// ---------------------------------------------------------------- attachment

// The picker of slot en. The weapon is read by its name, so a file picked
// from a folder the name does not lead to would be read from elsewhere, or
// not at all: that pick is refused and the slot kept.
void attach_picker(int en, float y)
{
  veh_struct& v = veh[0];
  std::string name = field(v.wpn_name[en], sizeof v.wpn_name[en]);
  std::string path;  // stays empty unless a file is taken
  const std::string label = PLN_shown("wpn_name", en, txt(645));
  if (!pick_file(275, y, &name, &path, FT_WPN, label) || path.empty()) return;
  set_field(C_s, sizeof C_s, path);
  if (!PLN_weapon_pick_readable(name, path)) {
    __MACIBM_alert(0, "This weapon cannot be attached from where it was picked.",
                   "Weapons are read by their name from the \"weapons\" folder beside the aircraft or from the "
                   "\"Weapons:\" folder.",
                   "Copy " + name + " into one of these two folders and pick it there.", "", ALERT_MESSAGE,
                   "PLN_WEAPONS", __LINE__);
    return;
  }
  set_field(v.wpn_name[en], sizeof v.wpn_name[en], name);
  IO_wpn(0, 0, en, name, path, 0);
  load_plane_geo(1, 0, 0, 0);
}

void attach_row(int en, float y)
{
  veh_struct& v = veh[0];
  BTN_flt(40, y, &v.z_wpn_att[en], 5, 2, 1, PLN_shown("z_wpn_att", en, ""));
  BTN_flt(110, y, &v.x_wpn_att[en], 5, 2, 1, PLN_shown("x_wpn_att", en, ""));
  BTN_flt(180, y, &v.y_wpn_att[en], 5, 2, 1, PLN_shown("y_wpn_att", en, ""));
  BTN_flt(680, y, &v.psi_wpn_att[en], 4, 1, 1, PLN_shown("psi_wpn_att", en, ""));
  BTN_flt(740, y, &v.the_wpn_att[en], 4, 1, 1, PLN_shown("the_wpn_att", en, ""));
  BTN_flt(800, y, &v.phi_wpn_att[en], 4, 1, 1, PLN_shown("phi_wpn_att", en, ""));
  attach_picker(en, y);
  // Clearing empties the slot; its angles and what it follows stay for the
  // next weapon put there.
  if (BTN_action(620, y + 4, 0, 1, PLN_shown("clear", en, txt(612)))) {
    std::memset(v.wpn_name[en], 0, sizeof v.wpn_name[en]);
    v.z_wpn_att[en] = v.x_wpn_att[en] = v.y_wpn_att[en] = 0.0f;
    v.wpn[en].type = 0;
  }
  if (intrange(v.wpn_att_con[en], CON_SURFACE_FIRST, CON_SURFACE_LAST))
    BTN_textlist(870, y, &v.wpn_att_prt[en], WING_PART_LIST, PLN_shown("wpn_att_prt", en, ""));
  BTN_textlist(935, y, &v.wpn_att_con[en], CONTROL_LIST, PLN_shown("wpn_att_con", en, "|attach"));
}

// ---------------------------------------------------------------- builder

wpn_struct& edited() { return veh[0].wpn[PLN_WPN_EDIT]; }

std::string weapon_name() { return field(pln_stg.weapn_name, sizeof pln_stg.weapn_name); }
std::string weapon_path() { return field(pln_stg.weapn_path, sizeof pln_stg.weapn_path); }

void save_weapon(const std::string& name, const std::string& path)
{
  if (IO_wpn(1, 0, PLN_WPN_EDIT, name, path, 1)) pln_stg.wpn_mod = 0;
}

void file_commands()
{
  BTN_frame1(9, 150, 680, 220, 0);
  OGL_string(NAME_COLOUR, 50, 677, weapon_name(), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  // New and Open drop the weapon being built: its unsaved changes are asked
  // about first.
  if (BTN_action(100, 655, 0, 1, PLN_shown("new", -1, txt(615))) && check_wpn_save()) setup_base_wpn(PLN_WPN_EDIT);
  if (BTN_action(100, 630, 0, 1, PLN_shown("save_as", -1, txt(616)))) {
    std::string name = weapon_name(), path = weapon_path();
    if (pln_file_svc.dialog_opensave(DIALOG_SAVE, FT_WPN, &name, &path)) {
      set_field(pln_stg.weapn_name, sizeof pln_stg.weapn_name, name);
      set_field(pln_stg.weapn_path, sizeof pln_stg.weapn_path, path);
      save_weapon(name, path);
    }
  }
  if (!weapon_name().empty() && BTN_action(100, 605, 0, 1, PLN_shown("save", -1, txt(617))))
    save_weapon(weapon_name(), weapon_path());
  if (BTN_action(100, 580, 0, 1, PLN_shown("open", -1, txt(618))) && check_wpn_save()) {
    std::string name = weapon_name(), path = weapon_path();
    if (pln_file_svc.dialog_opensave(DIALOG_OPEN, FT_WPN, &name, &path)) {
      set_field(pln_stg.weapn_name, sizeof pln_stg.weapn_name, name);
      set_field(pln_stg.weapn_path, sizeof pln_stg.weapn_path, path);
      IO_wpn(0, 0, PLN_WPN_EDIT, name, path, 1);
      pln_stg.wpn_mod = 0;
    }
  }
}

void type_buttons()
{
  // The gaps set the groups apart: rangers, guns, cannon, bombs, rockets,
  // missiles, tanks.
  const struct {
    int value, text;
    bool gap_before;
  } types[] = {{1, 542, false},  {2, 543, false},  {3, 589, true},   {4, 590, true},  {8, 591, true},
               {9, 592, false},  {10, 593, false}, {14, 594, true},  {15, 595, false}, {19, 596, true},
               {20, 597, false}, {21, 598, false}, {22, 619, false}, {23, 368, true}};
  float y = 565;
  for (const auto& t : types) {
    y -= t.gap_before ? 40.0f : 20.0f;
    BTN_is_int(45, y, &edited().type, t.value, PLN_shown("type", t.value, txt(t.text)));
  }
}

void fields_by_type()
{
  wpn_struct& w = edited();
  const int t = w.type;
  BTN_flt(190, 65, &w.added_mass, 5, 1, 0, PLN_shown("added_mass", -1, txt(620)));
  BTN_flt(400, 665, &w.z_wpn_att, 5, 2, 1, PLN_shown("z_wpn_att", -1, xyz_name(txt(544), 'z')));
  BTN_flt(400, 615, &w.x_wpn_att, 5, 2, 1, PLN_shown("x_wpn_att", -1, xyz_name(txt(545), 'x')));
  BTN_flt(400, 565, &w.y_wpn_att, 5, 2, 1, PLN_shown("y_wpn_att", -1, xyz_name(txt(546), 'y')));
  if (intrange(t, 8, 22)) {
    BTN_flt(610, 665, &w.cgZ, 5, 2, 1, PLN_shown("cgZ", -1, xyz_name(txt(547), 'z')));
    BTN_flt(610, 615, &w.cgY, 5, 2, 1, PLN_shown("cgY", -1, xyz_name(txt(548), 'y')));
  }
  if (intrange(t, 1, 2)) {
    BTN_flt(400, 515, &w.las_range, 5, 0, 1, PLN_shown("las_range", -1, txt(621)));
    BTN_flt(410, 465, &w.conv_range, 4, 0, 1, PLN_shown("conv_range", -1, txt(622)));
  }
  if (t == 3) {
    BTN_flt_range(420, 515, &w.bul_rounds_per_sec, 3, 0, 1, 999, PLN_shown("bul_rounds_per_sec", -1, txt(623)));
    BTN_flt(400, 465, &w.bul_rounds, 5, 0, 1, PLN_shown("bul_rounds", -1, txt(624)));
    BTN_flt(410, 415, &w.bul_muzzle_speed, 4, 0, 1, PLN_shown("bul_muzzle_speed", -1, txt(625)));
    BTN_flt(410, 365, &w.total_weapon_mass_max, 4, 3, 1, PLN_shown("total_weapon_mass_max", -1, txt(626)));
    BTN_flt(400, 315, &w.bul_area, 5, 3, 1, PLN_shown("bul_area", -1, txt(627)));
    BTN_flt(410, 265, &w.conv_range, 4, 0, 1, PLN_shown("conv_range", -1, txt(628)));
    BTN_flt(420, 215, &w.gun_del_psi_deg_max, 3, 0, 1, PLN_shown("gun_del_psi_deg_max", -1, txt(629)));
    BTN_flt(420, 165, &w.gun_del_the_deg_max, 3, 0, 1, PLN_shown("gun_del_the_deg_max", -1, txt(630)));
  }
  if (t == 4) {
    BTN_flt_range(420, 515, &w.bul_rounds_per_sec, 3, 0, 1, 999, PLN_shown("bul_rounds_per_sec", -1, txt(631)));
    BTN_flt(400, 465, &w.bul_rounds, 5, 0, 1, PLN_shown("bul_rounds", -1, txt(632)));
    BTN_flt(400, 415, &w.total_weapon_mass_max, 5, 2, 1, PLN_shown("total_weapon_mass_max", -1, txt(633)));
    BTN_flt(410, 365, &w.bul_area, 5, 1, 1, PLN_shown("bul_area", -1, txt(634)));
    BTN_flt(410, 315, &w.conv_range, 4, 0, 1, PLN_shown("conv_range", -1, txt(635)));
  }
  if (intrange(t, 8, 22)) {
    BTN_flt(390, 515, &w.total_weapon_mass_max, 6, 0, 0, PLN_shown("total_weapon_mass_max", -1, txt(636)));
    BTN_flt(600, 515, &w.fuel_warhead_mass_max, 6, 0, 0, PLN_shown("fuel_warhead_mass_max", -1, txt(637)));
    BTN_textlist(860, 515, &w.warhead_type, txt(638), PLN_shown("warhead_type", -1, txt(639)));
    BTN_flt(410, 465, &w.mis_drag_co, 4, 3, 0, PLN_shown("mis_drag_co", -1, txt(640)));
    BTN_flt(600, 465, &w.mis_drag_chute_S, 6, 0, 0, PLN_shown("mis_drag_chute_S", -1, txt(641)));
  }
  if (t == 23) {
    BTN_flt(650, 665, &w.total_weapon_mass_max, 6, 0, 0, PLN_shown("total_weapon_mass_max", -1, txt(369)));
    BTN_flt(650, 615, &w.fuel_warhead_mass_max, 6, 0, 0, PLN_shown("fuel_warhead_mass_max", -1, txt(370)));
  }
}

// The fin's airfoil picker; the name field holds what it can and the path
// goes to C_s, cut at its size.
void fin_picker(int f)
{
  wpn_struct& w = edited();
  std::string name = field(w.mis_afl[f], sizeof w.mis_afl[f]), path = field(C_s, sizeof C_s);
  const float x = 413.0f + 25.0f * f, y = 130.0f - 25.0f * f;
  if (!pick_file(x, y, &name, &path, FT_AFL, PLN_shown("mis_afl", f, txt(642)))) return;
  set_field(w.mis_afl[f], sizeof w.mis_afl[f], name);
  set_field(C_s, sizeof C_s, path);
}

void fins()
{
  wpn_struct& w = edited();
  if (!intrange(w.type, 8, 23)) return;
  for (int f = 0; f < FINS; ++f) {
    const float x = 390.0f + 145.0f * f;
    const auto cut = [f](int text) {
      std::string out;
      label_part(txt(text), &out, f == 0, f == FINS - 1);
      return out;
    };
    BTN_flt(x, 415, &w.mis_fin_z[f], 4, 1, 1, PLN_shown("mis_fin_z", f, cut(549)));
    BTN_flt(x, 365, &w.mis_fin_cr[f], 4, 1, 0, PLN_shown("mis_fin_cr", f, cut(550)));
    BTN_flt(x + 60, 365, &w.mis_fin_ct[f], 4, 1, 0, PLN_shown("mis_fin_ct", f, cut(551)));
    BTN_flt(x, 315, &w.mis_fin_semilen[f], 4, 1, 0, PLN_shown("mis_fin_semilen", f, cut(552)));
    BTN_flt(x + 10, 265, &w.mis_fin_sweep[f], 3, 1, 1, PLN_shown("mis_fin_sweep", f, cut(553)));
    BTN_flt(x + 10, 215, &w.mis_fin_conrat[f], 3, 2, 0, PLN_shown("mis_fin_conrat", f, cut(554)));
    BTN_flt(x + 60, 215, &w.mis_fin_steer[f], 3, 1, 0, PLN_shown("mis_fin_steer", f, cut(555)));
    if (BTN_flt(x + 10, 165, &w.mis_fin_dihed[f][0], 3, 1, 1, PLN_shown("mis_fin_dihed", f, cut(556))))
      w.mis_fin_dihed[f][1] = PLN_fin_mirror(w.mis_fin_dihed[f][0]);
    fin_picker(f);
  }
}

void stages_tab(float tab_dy)
{
  wpn_struct& w = edited();
  frame(tab_dy, REST, REST, REST, REST, txt(643));
  for (int s = 0; s < STAGES; ++s) {
    const auto cut = [s](int text) {
      std::string out;
      label_part(txt(text), &out, s == 0, s == STAGES - 1);
      return out;
    };
    BTN_flt(140.0f + 80.0f * s, 115, &w.mis_thrust[s], 6, 0, 0, PLN_shown("mis_thrust", s, cut(557)));
    BTN_flt(150.0f + 80.0f * s, 65, &w.mis_duration[s], 5, 1, 0, PLN_shown("mis_duration", s, cut(558)));
  }
}

void guidance_tab(float tab_dy)
{
  wpn_struct& w = edited();
  frame(tab_dy, REST, REST, REST, REST, txt(644));
  BTN_flt_range(320, 215, &w.mis_cone_width, 3, 0, 0, 180, PLN_shown("mis_cone_width", -1, txt(572)));
  BTN_flt(260, 165, &w.mis_crat_per_deg_bore, 5, 4, 0, PLN_shown("mis_crat_per_deg_bore", -1, txt(573)));
  BTN_flt(260, 115, &w.mis_crat_per_degpersec_bore, 5, 4, 0,
          PLN_shown("mis_crat_per_degpersec_bore", -1, txt(574)));
  BTN_flt(260, 65, &w.mis_crat_per_degpersec, 5, 4, 0, PLN_shown("mis_crat_per_degpersec", -1, txt(575)));
}

}  // namespace

float PLN_attach_row_y(int tab, int en) { return 550.0f - 45.0f * static_cast<float>(en - PLN_ATTACH_ROWS * tab); }

int PLN_weapon_pick_readable(const std::string& name, const std::string& picked)
{
  std::string read_from;
  get_wpn_path(0, name, &read_from);
  return !read_from.empty() && same_file(picked, read_from) ? 1 : 0;
}

void PLN_attach_screen(int tab, float tab_dy)
{
  const int first = PLN_ATTACH_ROWS * (tab == 1 ? 1 : 0);
  frame(tab_dy, REST, REST, REST, REST, "");
  OGL_string(HEADING_COLOUR, 40, 585, txt(541), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  OGL_string(HEADING_COLOUR, 715, 585, "heading, pitch, and roll offsets (deg)", TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  for (int en = first; en < first + PLN_ATTACH_ROWS; ++en) attach_row(en, PLN_attach_row_y(tab == 1 ? 1 : 0, en));
}

float PLN_fin_mirror(float d) { return std::fabs(d - UPRIGHT_DEG) < UPRIGHT_TOL ? -d : d; }

void PLN_builder_screen(int tab, float tab_dy)
{
  switch (tab) {
  case 0:
    frame(tab_dy, REST, REST, 270, REST, txt(613));
    frame(tab_dy, 290, REST, REST, REST, txt(614));
    file_commands();
    type_buttons();
    fields_by_type();
    fins();
    break;
  case 1: stages_tab(tab_dy); break;
  case 2: guidance_tab(tab_dy); break;
  default: BODY_window(); break;
  }
}

void PLN_weapon_screen(int win, int tab, float tab_dy)
{
  if (win == PLN_WIN_ATTACH) PLN_attach_screen(tab, tab_dy);
  else PLN_builder_screen(tab, tab_dy);
}
