#include "PLN_CONTROLS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

namespace {

constexpr int FRAME_KIND = 13, PANEL_KIND = 15;
constexpr float REST = -1.0f;
constexpr int DESCRIPTION_COLOUR = 40;
constexpr float FULL_CHORD = 0.35f;      // the mean chord ratio of a fully effective flap
constexpr float AIR_DENSITY = 1.225f;    // kg/m^3
constexpr float AREA_PER_SPAN2 = 0.05f;  // flapped area per square metre of flapped span
constexpr int WING_FIRST = 8, WING_LAST = 27;
constexpr int FLAP_TYPES = 6;
constexpr float DETENT_LOWEST = -30.0f, DETENT_HIGHEST = 90.0f;

// Lift, drag and moment of each flap type at full effectiveness.
constexpr float FLAP_TABLE[FLAP_TYPES][3] = {{0.83f, 0.14f, -0.25f}, {1.23f, 0.08f, -0.38f},
                                             {1.45f, 0.06f, -0.42f}, {1.6f, 0.1f, -0.46f},
                                             {1.9f, 0.14f, -0.5f},   {1.0f, 0.14f, -0.29f}};

const std::string ROLL_ENGAGE = "roll input to engage|(ratio)";

const std::string& txt(int n) { return stl.text[n]; }

// The label cut down to its help text.
std::string help_only(const std::string& label)
{
  std::string out;
  label_part(label, &out, 0, 0);
  return out;
}

void chord_ratios()
{
  veh_struct& v = veh[0];
  struct row {
    float *root, *tip;
    float y;
    int label, tip_label;
  } const rows[] = {{&v.ail1_cratR, &v.ail1_cratT, 665, 126, 126}, {&v.ail2_cratR, &v.ail2_cratT, 615, 127, 127},
                    {&v.elev_cratR, &v.elev_cratT, 565, 128, 128}, {&v.rudd_cratR, &v.rudd_cratT, 515, 129, 129},
                    {&v.spo1_cratR, &v.spo1_cratT, 465, 130, 130}, {&v.spo2_cratR, &v.spo2_cratT, 415, 401, 130},
                    {&v.yawb_cratR, &v.yawb_cratT, 365, 131, 131}, {&v.sbrk_cratR, &v.sbrk_cratT, 315, 132, 132}};
  for (const row& r : rows) {
    BTN_flt_range(120, r.y, r.root, 3, 2, 0, 0.5f, txt(r.label));
    BTN_flt_range(170, r.y, r.tip, 3, 2, 0, 0.5f, help_only(txt(r.tip_label)));
  }
}

void deflections()
{
  veh_struct& v = veh[0];
  BTN_flt(240, 665, &v.ail1_up, 3, 1, 0, help_only(txt(137)));
  BTN_flt(285, 665, &v.ail1_dn, 3, 1, 0, txt(137));
  BTN_flt(240, 615, &v.ail2_up, 3, 1, 0, help_only(txt(138)));
  BTN_flt(285, 615, &v.ail2_dn, 3, 1, 0, txt(138));
  BTN_flt(240, 565, &v.elev_up, 3, 1, 0, help_only(txt(139)));
  BTN_flt(285, 565, &v.elev_dn, 3, 1, 0, txt(139));
  BTN_flt(240, 515, &v.rudd_lr, 3, 1, 0, txt(133));
  BTN_flt(240, 465, &v.spo1_up, 3, 1, 0, txt(134));
  BTN_flt(395, 465, &v.roll_to_eng_spo1, 3, 2, 0, ROLL_ENGAGE);
  BTN_flt(240, 415, &v.spo2_up, 3, 1, 0, txt(419));
  BTN_flt(395, 415, &v.roll_to_eng_spo2, 3, 2, 0, ROLL_ENGAGE);
  BTN_flt(240, 365, &v.yawb_ud, 3, 1, 0, txt(135));
  BTN_flt(240, 315, &v.sbrk_up, 3, 1, 0, txt(136));
}

void trim()
{
  veh_struct& v = veh[0];
  BTN_flt_range(110, 215, &v.hstb_trim_up, 3, 1, 0, 90, txt(140));
  BTN_flt_range(160, 215, &v.hstb_trim_dn, 3, 1, 0, 90, txt(141));
  BTN_flt_range(110, 165, &v.min_trim_elev, 3, 2, 0, 1, "elevator trim up then down");
  BTN_flt_range(160, 165, &v.max_trim_elev, 3, 2, 0, 1, "|(ratio to full deflection of the elevator)");
  BTN_flt_range(110, 115, &v.min_trim_ailn, 3, 2, 0, 1, "aileron trim left then right");
  BTN_flt_range(160, 115, &v.max_trim_ailn, 3, 2, 0, 1, "|(ratio to full deflection of the ailerons)");
  BTN_flt_range(110, 65, &v.min_trim_rudd, 3, 2, 0, 1, "rudder trim left then right");
  BTN_flt_range(160, 65, &v.max_trim_rudd, 3, 2, 0, 1, "|(ratio to full deflection of the rudder)");
  BTN_flt_range(410, 215, &v.takeoff_trim, 3, 2, -1, 1,
                "takeoff trim { This is the fraction of the total trim travel available that the trim will go to "
                "when the 'takeoff trim' joystick button is hit, if you have a joystick button assigned to set to "
                "takeoff trim.");
  BTN_flt_range(410, 165, &v.elev_trim_speedrat, 3, 2, 0.01f, 9.99f, "trim speed ratio");
  BTN_flt_range(410, 115, &v.ailn_trim_speedrat, 3, 2, 0.01f, 9.99f, "trim speed ratio");
  BTN_flt_range(410, 65, &v.rudd_trim_speedrat, 3, 2, 0.01f, 9.99f, "trim speed ratio");
  BTN_flt(460, 165, &v.elev_tab, 3, 2, 0,
          "|trim tab adjust { 0 is centered, -1.0 is for full down elevator, +1.0 is for full up elvator.");
  BTN_flt(460, 115, &v.ailn_tab, 3, 2, 0,
          "|trim tab adjust { 0 is centered, -1.0 is for full left aileron, +1.0 is for right up aileron.");
  BTN_flt(460, 65, &v.rudd_tab, 3, 2, 0,
          "|trim tab adjust { 0 is centered, -1.0 is for full left rudder, +1.0 is for right up rudder.");
}

// The flap fields; 1 when the flap's type or chord was touched this frame.
int flap_fields()
{
  veh_struct& v = veh[0];
  int touched = 0;
  touched |= BTN_flt_range(880, 615, &v.flap_cratR, 3, 2, 0, 0.5f, PLN_shown("flap_cratR", -1, txt(156)));
  touched |= BTN_flt_range(930, 615, &v.flap_cratT, 3, 2, 0, 0.5f, PLN_shown("flap_cratT", -1, txt(536)));
  BTN_flt(870, 565, &v.flap_cl, 4, 3, 0, txt(157));
  BTN_flt(870, 515, &v.flap_cd, 4, 3, 0, txt(158));
  BTN_flt(870, 465, &v.flap_cm, 4, 3, 1, txt(159));
  BTN_int_range(680, 415, &v.flap_detents, 1, 0, ACF_FLAP_SETTINGS - 1, txt(165));
  BTN_flt_range(775, 415, &v.flap_deftime, 3, 1, 0.1f, 99.9f, txt(160));
  BTN_flt(760, 265, &v.blown_flap_min_engag, 3, 2, 0, txt(161));
  BTN_flt_range(670, 215, &v.blown_flap_throt_red, 3, 2, 0, 1, txt(162));
  BTN_flt(850, 215, &v.blown_flap_add_speed, 3, 0, 0, PLN_shown("blown_flap_add_speed", -1, txt(163)));
  BTN_bool(770, 165, &v.blow_all_controls, txt(328), 0);
  BTN_flt(780, 65, &v.slat_inc, 2, 0, 0, txt(164));
  BTN_textlist(200, 265, &v.con_smooth, txt(144), txt(148));
  touched |= BTN_textlist(720, 615, &v.flap_type, txt(145), PLN_shown("flap_type", -1, txt(149)));
  return touched;
}

void flap_detents()
{
  veh_struct& v = veh[0];
  const int last = std::clamp(v.flap_detents, 0, ACF_FLAP_SETTINGS - 1);
  for (int c = 0; c <= last; ++c) {
    const float lo = c == 0 ? DETENT_LOWEST : std::min(v.flap_dn[c - 1] + 1, DETENT_HIGHEST);
    BTN_flt_range(610 + 45.0f * c, 365, &v.flap_dn[c], 3, 1, lo, DETENT_HIGHEST, PLN_shown("flap_dn", c, txt(537)));
  }
}

}  // namespace

int PLN_default_flap_coefficients(int type, float crat_root, float crat_tip, float* cl, float* cd, float* cm)
{
  if (type < 0 || type >= FLAP_TYPES) return 0;
  const float e = std::clamp((crat_root + crat_tip) / 2 / FULL_CHORD, 0.0f, 1.0f);
  *cl = FLAP_TABLE[type][0] * e;
  *cd = FLAP_TABLE[type][1] * e;
  *cm = FLAP_TABLE[type][2] * e;
  return 1;
}

float PLN_blown_flap_speed()
{
  const veh_struct& v = veh[0];
  float span = 0;
  for (int en = WING_FIRST; en <= WING_LAST; ++en) {
    if (!v.part_eq[en] || v.els[en] <= 0) continue;
    const int els = std::min(v.els[en], ACF_ELEMS);
    for (int el = 0; el < els; ++el) {
      const int blown = v.flap[en][el] || (v.blow_all_controls && (v.ail1[en][el] || v.ail2[en][el] ||
                                                                    v.elev[en][el] || v.rudd[en][el]));
      if (blown) span += v.semilen_SEG[en] / v.els[en] * con.fttomtrs;
    }
  }
  const float area = AREA_PER_SPAN2 * span * span;
  // Nothing flapped: no flapped area, so nothing to add.
  if (!(area > 0)) return 0;
  const float thrust = v.thrust_max * con.lbstontn * v.num_engines * v.blown_flap_throt_red;
  const float speed = std::sqrt(std::max(thrust, 0.0f) / (AIR_DENSITY * area)) * con.msctokts;
  return std::isfinite(speed) ? speed : 0;
}

void PLN_controls_screen(float tab_dy)
{
  veh_struct& v = veh[0];
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, 10, 10, 565, REST, txt(418), &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, 585, 10, REST, 100, txt(422), &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, 585, 120, REST, 190, txt(421), &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, 585, 320, REST, REST, txt(420), &x2, &y2);
  BTN_frame2(PANEL_KIND, 598, 450, 203, 136, "");
  chord_ratios();
  deflections();
  trim();
  if (v.flap_type >= 0 && v.flap_type < FLAP_TYPES)
    OGL_string(DESCRIPTION_COLOUR, 612, 565, txt(150 + v.flap_type), 180, CHARSET_PROPORTIONAL);
  if (flap_fields())
    PLN_default_flap_coefficients(v.flap_type, v.flap_cratR, v.flap_cratT, &v.flap_cl, &v.flap_cd, &v.flap_cm);
  flap_detents();
  v.blown_flap_add_speed = PLN_blown_flap_speed();
}
