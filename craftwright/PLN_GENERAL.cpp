/*
 * Draws the general settings screen: four frames, then groups of controls at fixed coordinates
 * inside them. The controls write straight into veh[0], and few have an effect beyond their own
 * field: the cockpit type rebuilds the standard panel, and the two warning boxes clear each other.
 * Some limit speeds appear only when the engine count or retractable gear calls for them. Labels
 * come mostly from stl.text.
 */
#include "PLN_GENERAL.h"

#include <string>

#include "HL_BTN.h"
#include "HL_BTN_chars.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "PLN_NEW.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

namespace {

constexpr int FRAME_KIND = 13, HEADING_COLOUR = 37;
constexpr float REST = -1.0f;
constexpr int TAILNUM_CHARS = 6, TEXT_DIM = 113, ICAO_DIM = 40;

const std::string& txt(int n) { return stl.text[n]; }

// The corner that BTN_subwin reports is dropped, since this screen places its frames by fixed
// numbers.
void frame(float tab_dy, float x, float y, float dx, float dy, const std::string& title)
{
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, x, y, dx, dy, title, &x2, &y2);
}

void identity()
{
  veh_struct& v = veh[0];
  BTN_chars(35, 666, v.tailnum, TAILNUM_CHARS, PLN_shown("tailnum", -1, txt(511)));
  BTN_enterstring(120, 691, v.author, TEXT_DIM, 0, txt(287));
  BTN_enterstring(120, 666, v.descrip, TEXT_DIM, 1, txt(288));
  BTN_enterstring(120, 641, v.ICAO, ICAO_DIM, 2, txt(372));
  OGL_string(HEADING_COLOUR, 275, 572, txt(286), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
}

// A field that does not apply is left out, but its row stays empty and the stored value is kept,
// so the other rows never move. With one thrust point, for example, the rows at 565 and 415 are
// blank.
void limit_speeds()
{
  veh_struct& v = veh[0];
  const int multi = v.num_thrustpoints > 1;
  if (multi) BTN_flt(88, 565, &v.Vmca_kts, 3, 0, 0, PLN_shown("Vmca_kts", -1, txt(0)));
  BTN_flt(88, 515, &v.Vso_kts, 3, 0, 0, txt(1));
  BTN_flt(88, 465, &v.Vs_kts, 3, 0, 0, txt(2));
  if (multi) BTN_flt(88, 415, &v.Vyse_kts, 3, 0, 0, PLN_shown("Vyse_kts", -1, txt(3)));
  BTN_flt(88, 365, &v.Vfe_kts, 3, 0, 0, txt(4));
  if (v.gear_retract != 0) BTN_flt(88, 315, &v.Vle_kts, 3, 0, 0, PLN_shown("Vle_kts", -1, txt(5)));
  BTN_flt(88, 265, &v.Vno_kts, 3, 0, 0, txt(6));
  BTN_flt(88, 215, &v.Vne_kts, 3, 0, 0, txt(7));
  BTN_flt(78, 165, &v.Mmo, 4, 2, 0, txt(8));
  BTN_flt(88, 115, &v.Gpos, 3, 1, 0, txt(9));
  BTN_flt(88, 65, &v.Gneg, 3, 1, 0, txt(10));
}

void lights_present()
{
  veh_struct& v = veh[0];
  // The boxes stand 60 units apart, each 20 to the right of the location column it belongs to. The
  // last one, at 780, has no such column.
  const struct {
    int* field;
    float x;
    int text;
  } lights[] = {{&v.has_lanlite1, 360, 512}, {&v.has_lanlite2, 420, 513}, {&v.has_taxilite, 480, 514},
                {&v.has_fuserb1, 540, 515},  {&v.has_fuserb2, 600, 516},  {&v.has_taillite, 660, 517},
                {&v.has_refuel, 720, 518},   {&v.has_navlites, 780, 31}};
  for (const auto& l : lights) BTN_bool(l.x, 590, l.field, txt(l.text), 0);
}

// One location column: element 2 (aft), 0 (right) and 1 (up) top down.
void location_column(float x, float* xyz, int text_z, int text_x, int text_y)
{
  // The array passed in must hold at least three elements, and the rows do not follow element
  // order.
  BTN_flt(x, 545, &xyz[2], 4, 1, 1, xyz_name(txt(text_z), 'z'));
  BTN_flt(x, 495, &xyz[0], 4, 1, 1, xyz_name(txt(text_x), 'x'));
  BTN_flt(x, 445, &xyz[1], 4, 1, 1, xyz_name(txt(text_y), 'y'));
}

void locations()
{
  veh_struct& v = veh[0];
  location_column(280, v.pe_xyz, 11, 12, 13);
  location_column(340, v.lanlite1_xyz, 519, 519, 519);
  location_column(400, v.lanlite2_xyz, 519, 519, 519);
  // This column lines up with the has_taxilite box at 480, although the field is named as a third
  // landing light.
  location_column(460, v.lanlite3_xyz, 519, 519, 519);
  location_column(520, v.fuserb1_xyz, 520, 520, 520);
  location_column(580, v.fuserb2_xyz, 520, 520, 520);
  location_column(640, v.taillite_xyz, 521, 521, 521);
  location_column(700, v.refuel_xyz, 14, 15, 16);
  // The same help text is appended to all three cockpit object labels, after the part that names
  // the axis.
  const std::string help =
      " { Look in the -SAMPLE CUSTOM PLANES- folder and you will see a King Air with a custom cockpit object "
      "associated with it. This has NO effect on the flight model! Enter the location here if you want a custom "
      "cockpit.";
  // These three fields repeat the row and element order of location_column, which cannot be used
  // here because it takes text numbers and these labels are built strings.
  BTN_flt(890, 545, &v.cockpit_xyz[2], 4, 1, 1, "cockpit object|feet, positive aft" + help);
  BTN_flt(890, 495, &v.cockpit_xyz[0], 4, 1, 1, "cockpit object|feet, positive right" + help);
  BTN_flt(890, 445, &v.cockpit_xyz[1], 4, 1, 1, "cockpit object|feet, positive up" + help);
}

void views()
{
  veh_struct& v = veh[0];
  BTN_flt(340, 395, &v.yawstring_x, 3, 0, 0, txt(17));
  BTN_flt(340, 345, &v.yawstring_y, 3, 0, 0, txt(18));
  BTN_flt(520, 395, &v.HUD_ctr_x, 3, 0, 0, txt(19));
  BTN_flt(520, 345, &v.HUD_ctr_y[0], 3, 0, 0, PLN_shown("HUD_ctr_y", 0, txt(20)));
  BTN_flt(700, 395, &v.HUD_del_x, 3, 0, 0, txt(21));
  BTN_flt(700, 345, &v.HUD_del_y, 3, 0, 0, txt(22));
  // Across the row the elements run 7, 6, 5 for the left views, 4 for aft and 1, 2, 3 for the
  // right ones; element 0 has its own field above. The index given to PLN_shown has to match the
  // element edited. The empty labels leave one caption to each side group, on its outermost field.
  BTN_flt(320, 295, &v.HUD_ctr_y[7], 3, 0, 0, PLN_shown("HUD_ctr_y", 7, "view center Y of left side views, pixels"));
  BTN_flt(370, 295, &v.HUD_ctr_y[6], 3, 0, 0, PLN_shown("HUD_ctr_y", 6, ""));
  BTN_flt(420, 295, &v.HUD_ctr_y[5], 3, 0, 0, PLN_shown("HUD_ctr_y", 5, ""));
  BTN_flt(520, 295, &v.HUD_ctr_y[4], 3, 0, 0, PLN_shown("HUD_ctr_y", 4, "view center Y|aft view, pixels"));
  BTN_flt(620, 295, &v.HUD_ctr_y[1], 3, 0, 0, PLN_shown("HUD_ctr_y", 1, ""));
  BTN_flt(670, 295, &v.HUD_ctr_y[2], 3, 0, 0, PLN_shown("HUD_ctr_y", 2, ""));
  BTN_flt(720, 295, &v.HUD_ctr_y[3], 3, 0, 0, PLN_shown("HUD_ctr_y", 3, "|view center Y of right side views, pixels"));
  BTN_flt(900, 395, &v.big_panel_pix_default, 3, 0, 1, txt(391));
  BTN_flt(900, 345, &v.stall_warn_aoa, 3, 1, 1, txt(321));
}

void landing_light_and_hooks()
{
  veh_struct& v = veh[0];
  BTN_flt(300, 215, &v.lan_lite_power, 3, 2, 0, txt(96));
  BTN_flt(300, 165, &v.lan_lite_width, 3, 1, 1, txt(97));
  BTN_flt(460, 215, &v.lan_lite_psi_ref, 3, 1, 1, txt(377));
  BTN_flt(460, 165, &v.lan_lite_the_ref, 3, 1, 1, txt(23));
  // The tow hook and the winch hook each have a column here, with Z above Y, and the axis letter
  // given to xyz_name must match the field.
  BTN_flt(390, 115, &v.tow_hook_Z, 4, 1, 1, xyz_name(txt(337), 'z'));
  BTN_flt(390, 65, &v.tow_hook_Y, 4, 1, 1, xyz_name(txt(338), 'y'));
  BTN_flt(450, 115, &v.win_hook_Z, 4, 1, 1, xyz_name(txt(339), 'z'));
  BTN_flt(450, 65, &v.win_hook_Y, 4, 1, 1, xyz_name(txt(340), 'y'));
}

void options()
{
  veh_struct& v = veh[0];
  BTN_textlist(620, 215, &v.lan_lite_steers, txt(99), txt(98));
  BTN_textlist(620, 165, &v.has_HOOPS_HUD, txt(25), txt(28));
  BTN_textlist(620, 65, &v.asi_is_kts, txt(24), txt(27));
  // A cockpit type brings its own standard panel, also when picked again.
  if (BTN_textlist(620, 115, &v.cockpit_type, txt(26), txt(29))) setup_base_panel();
  // The two warnings exclude each other; both may be off.
  if (BTN_bool(700, 230, &v.warn1_EQ, txt(240), 0)) v.warn2_EQ = 0;
  if (BTN_bool(700, 200, &v.warn2_EQ, txt(327), 0)) v.warn1_EQ = 0;
  BTN_bool(700, 140, &v.draw_in_geo_frnt_views,
           "|draw internal geometry in front views { Check here if aircraft fuselage, wings, etc are visible from "
           "the inside front views.",
           0);
  BTN_bool(700, 110, &v.draw_in_geo_side_views,
           "|draw internal geometry in side views { Check here if aircraft fuselage, wings, etc are visible from "
           "the inside front views.",
           0);
  BTN_bool(870, 140, &v.draw_out_geo_frnt_views, txt(32), 0);
  BTN_bool(870, 110, &v.draw_out_geo_side_views, txt(33), 0);
  BTN_bool(700, 50, &v.is_glossy, txt(30), 0);
  BTN_bool(700, 20, &v.beaconEQ, txt(384), 0);
}

}  // namespace

void PLN_general_screen(float tab_dy)
{
  // The frames are drawn before the controls so that they lie beneath them. Their numbers keep
  // gaps of 10 units: the left frame ends at 10 + 606 = 616 and the top one starts at 626, while
  // the lower right one ends at 266 and its neighbour starts at 276 and also ends at 616. A new
  // height in one has to be carried into the others.
  frame(tab_dy, 10, 10, 180, 606, txt(400));
  frame(tab_dy, 10, 626, REST, REST, "");
  frame(tab_dy, 200, 10, REST, 256, txt(402));
  frame(tab_dy, 200, 276, REST, 340, "");
  identity();
  limit_speeds();
  lights_present();
  locations();
  views();
  landing_light_and_hooks();
  options();
}
