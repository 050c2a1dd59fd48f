#include "PLN_STABILITY.h"

#include <climits>
#include <cmath>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "PLN_FRAMES.h"
#include "PLN_SCREEN.h"
#include "hl_helpers.h"

namespace {

constexpr float REST = -1.0f;
constexpr int PANEL_KIND = 15;
constexpr int SENTENCE_COLOUR = 40;
constexpr float SENTENCE_DX = 652;
constexpr float SENTENCE_Y[3] = {170, 130, 80};
constexpr float SPEED_GAP = 1;  // knots the high-speed system starts above the low-speed one

const std::string& txt(int n) { return stl.text[n]; }
const std::string& shown(const char* field, const std::string& label) { return PLN_shown(field, -1, label); }

// A number of a sentence and the blank after it.
std::string number(float value) { return PLN_whole_text(value) + " "; }
std::string gain(float k) { return number(100.0f * k); }

const std::string ATTITUDE_LABEL =
    "|low-speed artificial stability tracks pitch and roll, not pitch and roll rates { If you check this box, the "
    "artificial stability system will command a pitch and roll with joystick input, not a pitch and roll RATE. In "
    "the case that you are tracking pitch and roll, not pitch and roll RATE, simply center your joystick to level "
    "the craft! This is an easier system to fly in the aircraft.";

void low_speed_rows()
{
  veh_struct& v = veh[0];
  BTN_bool(80, 615, &v.lo_speed_is_position, shown("lo_speed_is_position", ATTITUDE_LABEL), 0);
  const int attitude = v.lo_speed_is_position != 0;
  if (attitude) {
    BTN_flt(80, 565, &v.ASlo_max_the, 3, 0, 0, shown("ASlo_max_the", txt(387)));
    BTN_flt(230, 565, &v.ASlo_the_k, 5, 4, 0, shown("ASlo_the_k", txt(389)));
  } else {
    BTN_flt(80, 565, &v.ASlo_max_thedot, 3, 0, 0, shown("ASlo_max_thedot", txt(270)));
  }
  BTN_flt(440, 565, &v.ASlo_thedot_k, 5, 4, 0, shown("ASlo_thedot_k", txt(276)));
  BTN_flt(800, 565, &v.ASlo_the_V, 4, 0, 0, shown("ASlo_the_V", txt(268)));
  BTN_flt(80, 515, &v.ASlo_max_psidot, 3, 0, 0, shown("ASlo_max_psidot", txt(271)));
  BTN_flt(440, 515, &v.ASlo_psidot_k, 5, 4, 0, shown("ASlo_psidot_k", txt(277)));
  BTN_flt(800, 515, &v.ASlo_psi_V, 4, 0, 0, shown("ASlo_psi_V", txt(268)));
  if (attitude) {
    BTN_flt(80, 465, &v.ASlo_max_phi, 3, 0, 0, shown("ASlo_max_phi", txt(388)));
    BTN_flt(230, 465, &v.ASlo_phi_k, 5, 4, 0, shown("ASlo_phi_k", txt(390)));
  } else {
    BTN_flt(80, 465, &v.ASlo_max_phidot, 3, 0, 0, shown("ASlo_max_phidot", txt(272)));
  }
  BTN_flt(440, 465, &v.ASlo_phidot_k, 5, 4, 0, shown("ASlo_phidot_k", txt(278)));
  BTN_flt(800, 465, &v.ASlo_phi_V, 4, 0, 0, shown("ASlo_phi_V", txt(268)));
}

void high_speed_rows()
{
  veh_struct& v = veh[0];
  BTN_flt(80, 385, &v.AShi_max_G, 3, 1, 0, shown("AShi_max_G", txt(524)));
  BTN_flt(230, 385, &v.AShi_G_k, 5, 4, 0, shown("AShi_G_k", txt(525)));
  BTN_flt(440, 385, &v.AShi_Gdot_k, 5, 4, 0, shown("AShi_Gdot_k", txt(354)));
  BTN_flt(80, 335, &v.AShi_max_alpha, 3, 0, 0, shown("AShi_max_alpha", txt(273)));
  BTN_flt(230, 335, &v.AShi_alpha_k, 5, 4, 0, shown("AShi_alpha_k", txt(279)));
  BTN_flt(440, 335, &v.AShi_alphadot_k, 5, 4, 0, shown("AShi_alphadot_k", txt(281)));
  BTN_flt(800, 335, &v.AShi_the_V, 4, 0, 0, shown("AShi_the_V", txt(269)));
  BTN_flt(80, 285, &v.AShi_max_beta, 3, 0, 0, shown("AShi_max_beta", txt(274)));
  BTN_flt(230, 285, &v.AShi_beta_k, 5, 4, 0, shown("AShi_beta_k", txt(280)));
  BTN_flt(440, 285, &v.AShi_betadot_k, 5, 4, 0, shown("AShi_betadot_k", txt(282)));
  BTN_flt(800, 285, &v.AShi_psi_V, 4, 0, 0, shown("AShi_psi_V", txt(269)));
  BTN_flt(80, 235, &v.AShi_max_phidot, 3, 0, 0, shown("AShi_max_phidot", txt(275)));
  BTN_flt(440, 235, &v.AShi_phidot_k, 5, 4, 0, shown("AShi_phidot_k", txt(283)));
  BTN_flt(800, 235, &v.AShi_phi_V, 4, 0, 0, shown("AShi_phi_V", txt(269)));
}

// The high-speed system acts from at least a knot above the low-speed one.
void speed_order()
{
  veh_struct& v = veh[0];
  if (v.AShi_the_V < v.ASlo_the_V + SPEED_GAP) v.AShi_the_V = v.ASlo_the_V + SPEED_GAP;
  if (v.AShi_psi_V < v.ASlo_psi_V + SPEED_GAP) v.AShi_psi_V = v.ASlo_psi_V + SPEED_GAP;
  if (v.AShi_phi_V < v.ASlo_phi_V + SPEED_GAP) v.AShi_phi_V = v.ASlo_phi_V + SPEED_GAP;
}

void stability_tab(float tab_dy)
{
  const pln_box low = PLN_frame(tab_dy, REST, REST, REST, 190, "");
  const pln_box high = PLN_frame(tab_dy, REST, low.above(), REST, 220, txt(459));
  PLN_frame(tab_dy, REST, high.above(), REST, REST, txt(458));
  BTN_frame2(PANEL_KIND, 20, 20, mnw.win_dx - 40, 170, "");
  PLN_stability_sentences(pln_stability_shown);
  for (int i = 0; i < 3; ++i)
    OGL_string(SENTENCE_COLOUR, 30, SENTENCE_Y[i], pln_stability_shown[i], SENTENCE_DX, CHARSET_PROPORTIONAL);
  low_speed_rows();
  high_speed_rows();
  speed_order();
}

void autopilot_tab(float tab_dy)
{
  veh_struct& v = veh[0];
  const pln_box lowest = PLN_frame(tab_dy, REST, REST, REST, 238, "");
  const pln_box middle = PLN_frame(tab_dy, REST, lowest.above(), REST, 240, "");
  PLN_frame(tab_dy, REST, middle.above(), REST, 140, "");
  BTN_bool(40, 665, &v.custom_autopilot, shown("custom_autopilot", "|use custom autopilot constants"), 0);
  if (!v.custom_autopilot) return;
  BTN_flt(150, 615, &v.ott_asi_ratio, 3, 2, 0,
          shown("ott_asi_ratio", "throttle control to apply per second|(ratio, where 1.0 applies full authority per "
                                 "second... smaller numbers apply throttle slower)"));
  BTN_flt(550, 615, &v.ott_asi_sec_into_future, 3, 0, 0,
          shown("ott_asi_sec_into_future", "speed prediction|(how far in advance to predict the speed to start "
                                           "adjusting the throttle, seconds)"));
  BTN_flt_range(550, 565, &v.ott_asi_kts_off_for_full_def, 3, 0, 1, 999,
                shown("ott_asi_kts_off_for_full_def", "speed error for full throttle|(how many knots off speed you "
                                                      "have to be to apply full throttle difference, knots)"));
  BTN_flt(150, 465, &v.ott_phi_ratio, 3, 2, 0, shown("ott_phi_ratio", "roll authority to Zephon default|(ratio)"));
  BTN_flt(450, 465, &v.ott_phi_sec_into_future, 3, 0, 0,
          shown("ott_phi_sec_into_future",
                "roll prediction|(how far into the future to look to anticipate reaction, seconds)"));
  BTN_flt_range(450, 415, &v.ott_phi_sec_to_tune, 3, 0, 1, 999,
                shown("ott_phi_sec_to_tune", "roll tune-time|(how long to take to apply fine-tuning, seconds)"));
  BTN_flt_range(800, 465, &v.ott_phi_deg_off_for_full_def, 3, 0, 1, 999,
                shown("ott_phi_deg_off_for_full_def",
                      "roll error for full aileron|(how much error will result in full deflection, degrees)"));
  BTN_flt(450, 365, &v.ott_def_sec_into_future, 3, 0, 0,
          shown("ott_def_sec_into_future", "localizer CDI deflection prediction|(seconds)"));
  BTN_flt_range(450, 315, &v.ott_def_sec_to_tune, 3, 0, 1, 999,
                shown("ott_def_sec_to_tune",
                      "localizer CDI deflection tune-time|(how long to take to apply fine-tuning, seconds)"));
  BTN_flt_range(800, 365, &v.ott_def_dot_off_for_full_def, 3, 0, 1, 999,
                shown("ott_def_dot_off_for_full_def", "localizer CDI deflection for full aileron|(how much error "
                                                      "will result in full deflection, degrees)"));
  BTN_flt(150, 215, &v.ott_the_ratio, 3, 2, 0, shown("ott_the_ratio", "pitch authority to Zephon default|(ratio)"));
  BTN_flt(450, 215, &v.ott_the_sec_into_future, 3, 0, 0,
          shown("ott_the_sec_into_future",
                "pitch prediction|(how far into the future to look to anticipate reaction, seconds)"));
  BTN_flt_range(450, 165, &v.ott_the_sec_to_tune, 3, 0, 1, 999,
                shown("ott_the_sec_to_tune", "pitch tune-time|(how long to take to apply fine-tuning, seconds)"));
  BTN_flt_range(800, 215, &v.ott_the_deg_off_for_full_def, 3, 0, 1, 999,
                shown("ott_the_deg_off_for_full_def",
                      "pitch error for full elevator|(how much error will result in full deflection, degrees)"));
  BTN_flt_range(450, 115, &v.ott_the_deg_per_kt, 3, 2, 0.01f, 9.99f,
                shown("ott_the_deg_per_kt", "pitch degrees per knot|(how many degress to change pitch per knot "
                                            "offset for speed-hold-with-pitch operations)"));
  BTN_flt_range(450, 65, &v.ott_vvi_sec_into_future, 3, 0, 0.01f, 9.99f,
                shown("ott_vvi_sec_into_future", "pitch damping|(how far into the future to look to anticipate "
                                                 "vertical speed based on pitch rate, seconds)"));
}

}  // namespace

std::string pln_stability_shown[3];

std::string PLN_whole_text(float value)
{
  const double d = value;
  int whole = 0;
  if (std::isnan(d)) whole = 0;
  else if (d >= static_cast<double>(INT_MAX)) whole = INT_MAX;
  else if (d <= static_cast<double>(INT_MIN)) whole = INT_MIN;
  else whole = static_cast<int>(d);  // toward zero
  std::string text;
  int_to_str(whole, &text, 0);
  return text;
}

void PLN_stability_sentences(std::string out[3])
{
  const veh_struct& v = veh[0];
  out[0] = txt(531) + number(v.ASlo_the_V) + txt(559) + number(v.ASlo_max_thedot) + txt(560) +
           gain(v.ASlo_thedot_k) + txt(561);
  out[1] = txt(562) + number(v.AShi_the_V) + txt(563) + number(v.AShi_max_alpha) + txt(564) +
           gain(v.AShi_alpha_k) + txt(565) + gain(v.AShi_alphadot_k) + txt(566);
  out[2] = txt(567) + number(v.AShi_the_V) + txt(568) + number(v.AShi_max_G) + txt(569) + gain(v.AShi_G_k) +
           txt(570) + gain(v.AShi_Gdot_k) + txt(571);
}

void PLN_stability_screen(int tab, float tab_dy)
{
  PLN_frames_begin();
  if (tab == 0) stability_tab(tab_dy);
  else autopilot_tab(tab_dy);
}
