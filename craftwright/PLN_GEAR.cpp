/*
 * Draws the landing-gear window and builds the skid set-up. On tab 0 each of six legs has a column
 * of fields, and beside them stand frames whose contents depend on whether the aircraft has gear;
 * tab 1 is handed to PLN_gear_doors. Legs and fairings are separate parts kept in step by one
 * offset g: leg 67 + g goes with fairing body 61 + g. The skid button overwrites leg types,
 * fairing flags and two body shapes in veh[0].
 */
#include "PLN_GEAR.h"

#include <cmath>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "hl_helpers.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

namespace {

constexpr int FRAME_KIND = 13;
constexpr float REST = -1.0f;
constexpr int PART_PRESENT = 6;  // the part test's kind for parts past the engines
constexpr float TIRE_LO = 0.01f, TIRE_HI = 99.99f, CYCLE_LO = 0.1f, CYCLE_HI = 99.9f;
constexpr float DOOR_SIZE_LO = 1.0f, DOOR_SIZE_HI = 99.9f;
constexpr int SKID_STATIONS = 8, SKID_POINTS = 10;

const std::string GROUND_ATTITUDE_LABEL = "-ground attitude|(deg)";
const std::string SKIDS_LABEL = "set to default skids";

const std::string& txt(int n) { return stl.text[n]; }

struct frame_corner {
  float x2, y2;
};

// Returns the corner that BTN_subwin reports, from which the caller starts the neighbouring
// frames.
frame_corner frame(float tab_dy, float x, float y, float dx, float dy, const std::string& title)
{
  frame_corner c{};
  BTN_subwin(tab_dy, FRAME_KIND, x, y, dx, dy, title, &c.x2, &c.y2);
  return c;
}

std::string cut(const std::string& label, int keep_left, int keep_right)
{
  std::string out;
  label_part(label, &out, keep_left, keep_right);
  return out;
}

// Fields are indexed by part number en, not by column g, except for the fairing flag. Columns are
// 94 units apart, so g = 2 is part 69 at x 278.
void gear_column(int g, int last)
{
  veh_struct& v = veh[0];
  const int en = PLN_GEAR_FIRST + g;
  const float x = 90.0f + 94.0f * g;
  const int first = en == PLN_GEAR_FIRST;
  // The type list comes before the early return, so an absent leg can still be switched on here.
  // Its label is cut by the first and last columns, whether or not those legs are present.
  BTN_textlist(x + 8, 665, &v.gear_type[en], txt(166),
               PLN_shown("gear_type", en, cut(txt(167), first, en == PLN_GEAR_FIRST + PLN_GEAR_LEGS - 1)));
  if (v.gear_type[en] < 1) return;
  // The right part of a label goes to the last leg present. With legs 67 to 70 present that is
  // column 3; a single leg at 67 keeps both parts.
  const int unit = en == last;
  auto lbl = [&](const char* field, const std::string& label) { return PLN_shown(field, en, cut(label, first, unit)); };
  BTN_flt(x, 615, &v.Zarm[en], 5, 2, 1, lbl("Zarm", xyz_name(txt(169), 'z')));
  BTN_flt(x, 565, &v.Xarm[en], 5, 2, 1, lbl("Xarm", xyz_name(txt(170), 'x')));
  BTN_flt(x, 515, &v.Yarm[en], 5, 2, 1, lbl("Yarm", xyz_name(txt(171), 'y')));
  BTN_flt(x + 20, 465, &v.gear_lonE[en], 3, 0, 1, lbl("gear_lonE", txt(172)));
  BTN_flt(x + 20, 415, &v.gear_latE[en], 3, 0, 1, lbl("gear_latE", txt(173)));
  BTN_flt(x + 20, 365, &v.gear_lonR[en], 3, 0, 1, lbl("gear_lonR", txt(174)));
  BTN_flt(x + 20, 315, &v.gear_latR[en], 3, 0, 1, lbl("gear_latR", txt(175)));
  BTN_flt(x + 10, 265, &v.gear_leglen[en], 4, 2, 0, lbl("gear_leglen", txt(176)));
  BTN_flt_range(x + 10, 215, &v.tire_radius[en], 4, 2, TIRE_LO, TIRE_HI, lbl("tire_radius", txt(177)));
  BTN_flt_range(x + 10, 165, &v.tire_swidth[en], 4, 2, TIRE_LO, TIRE_HI, lbl("tire_swidth", txt(93)));
  BTN_flt(x + 20, 115, &v.gear_axiR[en], 3, 0, 1, lbl("gear_axiR", txt(178)));
  BTN_flt(x + 70, 115, &v.strut_comp[en], 2, 1, 1, lbl("strut_comp", txt(465)));
  BTN_flt_range(x + 30, 65, &v.gear_cyctim[en], 3, 1, CYCLE_LO, CYCLE_HI, lbl("gear_cyctim", txt(179)));
  // The box of a leg column is its fairing's: the body window shapes it.
  BTN_bool(x + 45, 30, &v.part_eq[PLN_GEAR_FAIRING + g], lbl("part_eq", txt(168)), 0);
  BTN_bool(x + 45, 15, &v.gear_steers[en], lbl("gear_steers", txt(51)), 0);
}

void gear_legs(float tab_dy)
{
  veh_struct& v = veh[0];
  const int gear = v.has_gear != 0;
  // The wide frame takes the left side; the other four stack upward beside it, each starting at
  // the y2 of the one before, so they must be drawn in this order.
  const frame_corner a = frame(tab_dy, REST, REST, 700, REST, "");
  const frame_corner b = frame(tab_dy, a.x2, REST, REST, 100, gear ? txt(497) : "");
  const frame_corner c = frame(tab_dy, a.x2, b.y2, REST, 190, txt(426));
  const frame_corner d = frame(tab_dy, a.x2, c.y2, REST, 240, gear ? txt(425) : "");
  frame(tab_dy, a.x2, d.y2, REST, REST, gear ? txt(424) : "GROUND ATTITUDE");

  // With no leg present, last stays at the first leg.
  int last = PLN_GEAR_FIRST;
  for (int en = PLN_GEAR_FIRST; en < PLN_GEAR_FIRST + PLN_GEAR_LEGS; ++en)
    if (have_this_part(0, en, PART_PRESENT)) last = en;
  for (int g = 0; g < PLN_GEAR_LEGS; ++g) gear_column(g, last);

  // The ground attitude field and the door size field share the place at 820, 615, so just one
  // branch may draw.
  if (!gear) {
    BTN_flt(820, 615, &v.the_eqlbm, 3, 1, 1, PLN_shown("the_eqlbm", -1, GROUND_ATTITUDE_LABEL));
  } else {
    BTN_bool(835, 665, &v.gear_retract, PLN_shown("gear_retract", -1, txt(180)), 0);
    BTN_flt_range(820, 615, &v.gear_door_size, 3, 1, DOOR_SIZE_LO, DOOR_SIZE_HI,
                  PLN_shown("gear_door_size", -1, txt(181)));
    BTN_flt(820, 515, &v.nw_steerdeg1, 3, 1, 0, PLN_shown("nw_steerdeg1", -1, txt(182)));
    BTN_flt(820, 465, &v.nw_cutoff_omega, 3, 0, 0, PLN_shown("nw_cutoff_omega", -1, txt(183)));
    BTN_flt(820, 415, &v.nw_steerdeg2, 3, 1, 0, PLN_shown("nw_steerdeg2", -1, txt(184)));
    BTN_flt(820, 365, &v.nw_side_k, 3, 0, 0, PLN_shown("nw_side_k", -1, txt(498)));
  }
  BTN_flt(820, 265, &v.water_rud_longarm, 4, 1, 0, PLN_shown("water_rud_longarm", -1, txt(185)));
  BTN_flt(820, 215, &v.water_rud_area, 4, 1, 0, PLN_shown("water_rud_area", -1, txt(186)));
  BTN_flt(830, 165, &v.water_rud_maxdef, 3, 1, 0, PLN_shown("water_rud_maxdef", -1, txt(187)));
  // The water rudder fields stand between the two gear tests because they apply with or without
  // gear.
  if (gear) {
    BTN_flt(800, 65, &v.roll_co, 4, 3, 0, PLN_shown("roll_co", -1, txt(495)));
    BTN_flt(860, 65, &v.brake_co, 3, 2, 0, PLN_shown("brake_co", -1, txt(496)));
  }
  // The columns above have already run, so what the skids change shows in the next frame.
  if (BTN_action(870, 25, 0, 1, SKIDS_LABEL)) PLN_gear_skids();
}

}  // namespace

void PLN_gear_skids()
{
  veh_struct& v = veh[0];
  for (int g = 0; g < PLN_GEAR_LEGS; ++g) {
    v.gear_type[PLN_GEAR_FIRST + g] = g < 4 ? 1 : 0;
    v.part_eq[PLN_GEAR_FAIRING + g] = g < 2 ? 1 : 0;
  }
  // The tubes are scaled by the distance between legs 67 and 69. For a distance of 10 the tips lie
  // at -6 and 12, and the front tip rises 0.48. If the two legs share a position, the length is
  // zero and each tube collapses to a flat ring.
  const float len = ret_gear_znodef(0, 69) - ret_gear_znodef(0, 67);
  // Per station: position along the body, rise toward the front tip, and
  // whether it is a full ring (the end stations close to a point).
  static constexpr float STATION_Z[SKID_STATIONS] = {-0.6f, -0.58f, -0.55f, -0.52f, -0.48f, 0.5f, 1.18f, 1.2f};
  static constexpr float STATION_Y[SKID_STATIONS] = {0.048f, 0.03f, 0.013f, 0.005f, 0.0f, 0.0f, 0.0f, 0.0f};
  for (int b = PLN_GEAR_FAIRING; b <= PLN_GEAR_FAIRING + 1; ++b) {
    // Adding 6 leads from a fairing to its own leg, 61 to 67 and 62 to 68, so each tube takes that
    // leg's tire radius.
    const float rad_b = v.tire_radius[b + 6];
    for (int s = 0; s < SKID_STATIONS; ++s) {
      const float z = STATION_Z[s] * len, y0 = STATION_Y[s] * len;
      const float rad = s == 0 || s == SKID_STATIONS - 1 ? 0.0f : rad_b;
      for (int r = 0; r < SKID_POINTS; ++r) {
        // Dividing by 9 for ten points makes a step of 40 degrees and puts point 9 back on point
        // 0, which closes the ring.
        const float a = static_cast<float>(r) / 9.0f * 2.0f * con.pi;
        v.body_Z[b][s][r] = z;
        v.body_X[b][s][r] = rad * std::sin(a);
        v.body_Y[b][s][r] = rad * std::cos(a) + y0;
      }
    }
  }
}

void PLN_gear_screen(int tab, float tab_dy)
{
  // Any other tab number draws nothing.
  if (tab == 0) gear_legs(tab_dy);
  else if (tab == 1) PLN_gear_doors(tab_dy);
}
