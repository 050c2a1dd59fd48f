#include "PLN_WEIGHT.h"

#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

namespace {

constexpr int FRAME_KIND = 13;
constexpr float REST = -1.0f;
constexpr float MASS_LO = 0.1f, MASS_HI = 100000000.0f;
constexpr float SECONDS_PER_HOUR = 3600.0f;

const std::string DISP_RAT_LABEL =
    "|displacement adjust ratio { This is the fraction of the total weight of the aircraft that the bouyancy of "
    "the craft can scale across. For example, if the bouyancy control can take you from 80% to 120% of the weight "
    "of the craft, then enter 0.20 here.";
const std::string OWN_RADII_LABEL =
    "|use your own radii of gyration { If you check this, then Zephon will use your radii of gyration (for "
    "everything except fuel) for it's flight model. Otherwise, it will predict the radius of gyration itself. In "
    "either case, the radius of gyration of the fuel load is continuously updated during flight, based on the tank "
    "locations to the left. See the file 'Zephon.out' after flying the plane with this option turned OFF to see "
    "what radii of gyration Zephon guesses for your aircraft.";

const std::string& txt(int n) { return stl.text[n]; }

struct frame_corner {
  float x2, y2;
};

frame_corner frame(float tab_dy, float x, float y, float dx, float dy, const std::string& title)
{
  frame_corner c{};
  BTN_subwin(tab_dy, FRAME_KIND, x, y, dx, dy, title, &c.x2, &c.y2);
  return c;
}

const std::string& shown(const char* field, const std::string& label) { return PLN_shown(field, -1, label); }

void centre_of_gravity()
{
  veh_struct& v = veh[0];
  // The limits lie on either side of the reference position.
  if (v.cgZ_fwd > v.cgZ) v.cgZ_fwd = v.cgZ;
  if (v.cgZ_aft < v.cgZ) v.cgZ_aft = v.cgZ;
  BTN_flt(90, 565, &v.cgZ_fwd, 5, 2, 1, shown("cgZ_fwd", xyz_name(txt(192), 'z')));
  BTN_flt(160, 565, &v.cgZ, 5, 2, 1, shown("cgZ", xyz_name(txt(599), 'z')));
  BTN_flt(230, 565, &v.cgZ_aft, 5, 2, 1, shown("cgZ_aft", xyz_name(txt(193), 'z')));
  BTN_flt(100, 515, &v.cgY, 5, 2, 1, shown("cgY", xyz_name(txt(194), 'y')));
}

void masses_and_jettison()
{
  veh_struct& v = veh[0];
  // The assist rockets' fuel follows from their own fields; an edit of it
  // here lasts only until the next frame.
  float m_jato = v.jato_thrust * v.jato_dur * v.jato_sfc / SECONDS_PER_HOUR;
  BTN_flt_range(100, 415, &v.m_empty, 9, 1, MASS_LO, MASS_HI, shown("m_empty", txt(195)));
  BTN_flt(100, 365, &v.m_fuel_tot, 9, 1, 0, shown("m_fuel_tot", txt(196)));
  BTN_flt(100, 315, &m_jato, 9, 1, 0, shown("m_jato", txt(197)));
  BTN_flt(100, 265, &v.m_jettison, 9, 1, 0, shown("m_jettison", txt(198)));
  BTN_flt_range(100, 215, &v.m_max, 9, 1, MASS_LO, MASS_HI, shown("m_max", txt(199)));
  BTN_flt(100, 115, &v.m_displaced, 9, 1, 0, shown("m_displaced", txt(200)));
  BTN_flt(300, 115, &v.disp_rat, 3, 2, 0, shown("disp_rat", DISP_RAT_LABEL));
  BTN_flt(140, 65, &v.m_displaced_y, 5, 2, 1, shown("m_displaced_y", xyz_name(txt(503), 'y')));
  // One kind of jettisonable load at most: a click on one clears the others.
  if (BTN_bool(260, 285, &v.jett_is_slung, shown("jett_is_slung", txt(201)), 0)) v.jett_is_water = v.jett_is_acf = 0;
  if (BTN_bool(260, 265, &v.jett_is_water, shown("jett_is_water", txt(343)), 0)) v.jett_is_slung = v.jett_is_acf = 0;
  if (BTN_bool(260, 245, &v.jett_is_acf, shown("jett_is_acf", txt(646)), 0)) v.jett_is_slung = v.jett_is_water = 0;
}

void tanks()
{
  veh_struct& v = veh[0];
  BTN_int_range(480, 565, &v.num_tanks, 1, 0, ACF_TANKS, shown("num_tanks", txt(202)));
  // Per tank: the row of its share, the top row of its location, and the
  // labels of its location fields (the second and third tank share theirs).
  static constexpr struct {
    float y_rat, y_loc;
    int text_z, text_x, text_y;
  } TANKS[ACF_TANKS] = {{515, 565, 203, 204, 205}, {340, 390, 206, 207, 208}, {165, 215, 206, 207, 208}};
  for (int t = 0; t < ACF_TANKS && t < v.num_tanks; ++t) {
    const auto& k = TANKS[t];
    BTN_flt_range(480, k.y_rat, &v.tank_rat[t], 4, 3, 0, 1, PLN_shown("tank_rat", t, txt(317)));
    BTN_flt(660, k.y_loc, &v.tank_Z[t], 5, 2, 1, PLN_shown("tank_Z", t, xyz_name(txt(k.text_z), 'z')));
    BTN_flt(660, k.y_loc - 50, &v.tank_X[t], 5, 2, 1, PLN_shown("tank_X", t, xyz_name(txt(k.text_x), 'x')));
    BTN_flt(660, k.y_loc - 100, &v.tank_Y[t], 5, 2, 1, PLN_shown("tank_Y", t, xyz_name(txt(k.text_y), 'y')));
  }
}

void jettison_point()
{
  veh_struct& v = veh[0];
  if (v.jett_is_slung || v.jett_is_acf) {
    BTN_flt(890, 565, &v.jett_xyz[2], 5, 2, 1, PLN_shown("jett_xyz", 2, xyz_name(txt(209), 'z')));
    BTN_flt(890, 515, &v.jett_xyz[0], 5, 2, 1, PLN_shown("jett_xyz", 0, xyz_name(txt(210), 'x')));
    BTN_flt(890, 465, &v.jett_xyz[1], 5, 2, 1, PLN_shown("jett_xyz", 1, xyz_name(txt(211), 'y')));
  }
  if (v.jett_is_slung) BTN_flt(890, 365, &v.jett_len, 5, 2, 1, shown("jett_len", txt(344)));
}

void radii_of_gyration()
{
  veh_struct& v = veh[0];
  BTN_bool(785, 215, &v.manual_rad_gyr, shown("manual_rad_gyr", OWN_RADII_LABEL), 0);
  if (!v.manual_rad_gyr) return;
  BTN_flt(890, 165, &v.Jxx_unitmass, 5, 2, 1, shown("Jxx_unitmass", "radius of gyration in pitch|(ft)"));
  BTN_flt(890, 115, &v.Jyy_unitmass, 5, 2, 1, shown("Jyy_unitmass", "radius of gyration in yaw|(ft)"));
  BTN_flt(890, 65, &v.Jzz_unitmass, 5, 2, 1, shown("Jzz_unitmass", "radius of gyration in roll|(ft)"));
}

}  // namespace

void PLN_weight_screen(float tab_dy)
{
  const frame_corner a = frame(tab_dy, REST, REST, 400, 150, txt(429));
  const frame_corner b = frame(tab_dy, REST, a.y2, 400, 290, txt(428));
  const frame_corner c = frame(tab_dy, REST, b.y2, 400, REST, txt(427));
  const frame_corner d = frame(tab_dy, c.x2, REST, 340, REST, txt(430));
  const frame_corner e = frame(tab_dy, d.x2, REST, REST, 250, "Radii of Gyration");
  frame(tab_dy, d.x2, e.y2, REST, REST, txt(431));
  centre_of_gravity();
  masses_and_jettison();
  tanks();
  jettison_point();
  radii_of_gyration();
}
