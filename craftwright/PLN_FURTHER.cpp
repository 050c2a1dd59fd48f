/*
 * Draws a single screen of frames and number fields that edit veh[0] in place. The frames are laid
 * out first, each placed from the boxes of those before it, and the groups of controls follow. The
 * controls sit at fixed coordinates and do not read the frames' boxes, so a change to the layout
 * has to be made in both places. Labels come mostly from the numbered texts in stl.text and pass
 * through PLN_shown together with the field's name.
 */
#include "PLN_FURTHER.h"

#include <string>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_FRAMES.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

namespace {

constexpr float REST = -1.0f;
constexpr float SPEED_LO = 1, SPEED_HI = 9999;  // knots up to which ailerons and spoilers work

const std::string& txt(int n) { return stl.text[n]; }
// The index is -1 because these fields are single values of the aircraft, not elements of an
// array.
const std::string& shown(const char* field, const std::string& label) { return PLN_shown(field, -1, label); }
std::string located(int n, char dir) { return xyz_name(txt(n), dir); }

void frames(float tab_dy)
{
  // The record has to be emptied first, or the frames of earlier draws would pile up in it.
  PLN_frames_begin();
  // The left column is built from the bottom up. If this frame settles at y 10, above() gives 10 +
  // 160 + 10 = 180 for the next one, and that one's above() gives 180 + 190 + 10 = 380. The frames
  // to the right then get a height of 360 and end at 370.
  const pln_box a = PLN_frame(tab_dy, REST, REST, 490, 160, txt(448));
  const pln_box b = PLN_frame(tab_dy, REST, a.above(), 490, 190, txt(447));
  const pln_box c = PLN_frame(tab_dy, REST, b.above(), 300, REST, txt(445));
  // The frames right of the flags end 10 units below where the lower ones begin.
  PLN_frame(tab_dy, a.right(), REST, 285, b.above() - 20, txt(449));
  // With the left column at x 10, this frame starts at 320 and ends at 795. The one below it runs
  // from 510 over 285 units to the same edge, which is why e.right() can place the last column for
  // both.
  const pln_box e = PLN_frame(tab_dy, c.right(), b.above(), 475, REST, txt(446));
  const pln_box g = PLN_frame(tab_dy, e.right(), REST, REST, b.above() - 20, txt(494));
  const pln_box h = PLN_frame(tab_dy, e.right(), g.above(), REST, 140, txt(493));
  // Both sizes are left open, so this frame takes the room that remains above h.
  PLN_frame(tab_dy, e.right(), h.above(), REST, REST, txt(649));
}

// These fields belong to two frames of the right column: with that column starting at y 10, the
// tilt pair at 465 and 415 lies in the frame from 380 to 520, and the three shift fields lie in
// the one that begins at 530.
void mass_shift_and_tilt()
{
  veh_struct& v = veh[0];
  BTN_flt(905, 665, &v.mass_shift, 6, 1, 1, shown("mass_shift", txt(436)));
  BTN_flt(915, 615, &v.mass_shift_dx, 5, 2, 1, shown("mass_shift_dx", txt(437)));
  BTN_flt(915, 565, &v.mass_shift_dz, 5, 2, 1, shown("mass_shift_dz", txt(454)));
  BTN_flt(915, 465, &v.wing_tilt_roll, 5, 2, 1, shown("wing_tilt_roll", txt(499)));
  BTN_flt(915, 415, &v.wing_tilt_ptch, 5, 2, 1, shown("wing_tilt_ptch", txt(522)));
}

void rocket_assist()
{
  veh_struct& v = veh[0];
  // The two positions go through located(), which hands the axis letter to xyz_name; the other
  // labels are used as they are.
  BTN_flt(135, 665, &v.jato_Z, 4, 1, 1, shown("jato_Z", located(216, 'z')));
  BTN_flt(135, 615, &v.jato_Y, 4, 1, 1, shown("jato_Y", located(217, 'y')));
  BTN_flt(135, 565, &v.jato_theta, 3, 0, 0, shown("jato_theta", txt(218)));
  BTN_flt(135, 515, &v.jato_thrust, 7, 0, 0, shown("jato_thrust", txt(219)));
  BTN_flt(135, 465, &v.jato_dur, 3, 0, 0, shown("jato_dur", txt(220)));
  BTN_flt(135, 415, &v.jato_sfc, 4, 2, 0, shown("jato_sfc", txt(221)));
}

void stability_and_mixing()
{
  veh_struct& v = veh[0];
  BTN_flt(460, 665, &v.stab_roll, 3, 1, 1, shown("stab_roll", txt(222)));
  BTN_flt(680, 665, &v.rudd_with_ailn_rat, 3, 2, 1, shown("rudd_with_ailn_rat", txt(464)));
  BTN_flt(460, 615, &v.stab_hdng, 3, 1, 1, shown("stab_hdng", txt(223)));
  BTN_flt(680, 615, &v.elev_with_flap_rat, 3, 2, 1, shown("elev_with_flap_rat", txt(228)));
  BTN_flt(460, 565, &v.ail1_pitch, 3, 1, 1, shown("ail1_pitch", txt(224)));
  // The four speed limits use the ranged control with a lower bound of 1, so zero lies outside
  // what they accept.
  BTN_flt_range(670, 565, &v.ail1_vmax, 4, 0, SPEED_LO, SPEED_HI, shown("ail1_vmax", txt(393)));
  BTN_flt(460, 515, &v.ail2_pitch, 3, 1, 1, shown("ail2_pitch", txt(226)));
  BTN_flt_range(670, 515, &v.ail2_vmax, 4, 0, SPEED_LO, SPEED_HI, shown("ail2_vmax", txt(229)));
  BTN_flt(460, 465, &v.ail1_flaps, 3, 1, 1, shown("ail1_flaps", txt(225)));
  BTN_flt_range(670, 465, &v.spo1_vmax, 4, 0, SPEED_LO, SPEED_HI, shown("spo1_vmax", txt(371)));
  BTN_flt(460, 415, &v.ail2_flaps, 3, 1, 1, shown("ail2_flaps", txt(227)));
  BTN_flt_range(670, 415, &v.spo2_vmax, 4, 0, SPEED_LO, SPEED_HI, shown("spo2_vmax", txt(648)));
}

// Vectored and differential-throttle control; each axis has two phasing
// flags of its own, which may both be set.
void vectored_control()
{
  veh_struct& v = veh[0];
  BTN_flt(610, 315, &v.tvec_ptch, 3, 1, 0, shown("tvec_ptch", txt(230)));
  BTN_flt(610, 265, &v.tvec_roll, 3, 1, 0, shown("tvec_roll", txt(231)));
  BTN_flt(610, 215, &v.tvec_hdng, 3, 1, 0, shown("tvec_hdng", txt(232)));
  BTN_flt(610, 165, &v.diff_thro_ptch, 3, 2, 0, shown("diff_thro_ptch", txt(366)));
  BTN_flt(610, 115, &v.diff_thro_roll, 3, 2, 0, shown("diff_thro_roll", txt(367)));
  BTN_flt(610, 65, &v.diff_thro_hdng, 3, 2, 0, shown("diff_thro_hdng", txt(233)));
  // Each pair of boxes straddles its axis's field by 10 units: the pitch field at 315 has boxes at
  // 325 and 305. The same two label texts serve all three axes, so only the field name passed to
  // PLN_shown tells the pairs apart.
  BTN_bool(690, 325, &v.phase_ptch_tvect_in_at_00, shown("phase_ptch_tvect_in_at_00", txt(332)), 0);
  BTN_bool(690, 305, &v.phase_ptch_tvect_in_at_90, shown("phase_ptch_tvect_in_at_90", txt(318)), 0);
  BTN_bool(690, 275, &v.phase_roll_tvect_in_at_00, shown("phase_roll_tvect_in_at_00", txt(332)), 0);
  BTN_bool(690, 255, &v.phase_roll_tvect_in_at_90, shown("phase_roll_tvect_in_at_90", txt(318)), 0);
  BTN_bool(690, 225, &v.phase_hdng_tvect_in_at_00, shown("phase_hdng_tvect_in_at_00", txt(332)), 0);
  BTN_bool(690, 205, &v.phase_hdng_tvect_in_at_90, shown("phase_hdng_tvect_in_at_90", txt(318)), 0);
  BTN_flt(900, 315, &v.flap_roll, 3, 1, 0, shown("flap_roll", txt(434)));
  BTN_flt(900, 265, &v.flap_ptch, 3, 1, 0, shown("flap_ptch", txt(435)));
}

void flags()
{
  veh_struct& v = veh[0];
  // The table is rebuilt on every call, so its labels follow the current texts. Each entry points
  // straight at the flag in veh[0], and a new flag needs only a new entry at a free place on the
  // grid of 170 by 30 units.
  const struct {
    int* flag;
    const char* name;
    float x, y;
    std::string label;
  } boxes[] = {
      {&v.sbrk_on_td_EQ, "sbrk_on_td_EQ", 45, 330, txt(234)},
      {&v.fbrk_on_td_EQ, "fbrk_on_td_EQ", 45, 300, txt(235)},
      {&v.revt_on_td_EQ, "revt_on_td_EQ", 45, 270, txt(326)},
      {&v.sweep_with_flaps_EQ, "sweep_with_flaps_EQ", 215, 330, txt(236)},
      {&v.sweep_with_vect_EQ, "sweep_with_vect_EQ", 215, 300, "|auto wing-sweep with vector"},
      {&v.flaps_with_gear_EQ, "flaps_with_gear_EQ", 215, 270, txt(325)},
      {&v.flaps_with_vec_EQ, "flaps_with_vec_EQ", 215, 240, txt(329)},
      {&v.slat_with_stall_EQ, "slat_with_stall_EQ", 215, 210, txt(237)},
      {&v.auto_trim_EQ, "auto_trim_EQ", 385, 330, txt(319)},
      {&v.anti_ice_EQ, "anti_ice_EQ", 385, 300, txt(238)},
      {&v.arresting_EQ, "arresting_EQ", 385, 270, txt(239)},
      {&v.warn_gear_EQ, "warn_gear_EQ", 385, 240, txt(241)},
      {&v.warn_lorot_EQ, "warn_lorot_EQ", 385, 210, txt(295)},
  };
  for (const auto& b : boxes) BTN_bool(b.x, b.y, b.flag, shown(b.name, b.label), 0);
}

void brake_and_chute()
{
  veh_struct& v = veh[0];
  // The brake has the row at 115 and the chute the row at 65, with the same order across: position
  // along Z, position along Y, area.
  BTN_flt(160, 115, &v.brake_Z, 4, 1, 1, shown("brake_Z", located(242, 'z')));
  BTN_flt(160, 65, &v.chute_Z, 4, 1, 1, shown("chute_Z", located(243, 'z')));
  BTN_flt(220, 115, &v.brake_Y, 4, 1, 1, shown("brake_Y", located(244, 'y')));
  BTN_flt(220, 65, &v.chute_Y, 4, 1, 1, shown("chute_Y", located(245, 'y')));
  BTN_flt(400, 115, &v.brake_area, 3, 0, 0, shown("brake_area", txt(246)));
  BTN_flt(380, 65, &v.chute_area, 5, 0, 0, shown("chute_area", txt(247)));
}

}  // namespace

void PLN_further_screen(float tab_dy)
{
  // The frames go first so that the controls are drawn over them.
  frames(tab_dy);
  mass_shift_and_tilt();
  rocket_assist();
  stability_and_mixing();
  vectored_control();
  flags();
  brake_and_chute();
}
