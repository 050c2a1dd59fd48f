/*
 * Draws the special controls window: thrust vectoring, rotor disc tilt, puffers, control mixing
 * and trim. PLN_special_screen lays the frames first, then four functions place their fields over
 * them at fixed coordinates, each control holding a pointer into veh[0] so that edits land in the
 * aircraft directly. Labels pass through shown, which also records the field for the current
 * frame. Only the rotor fields act on one another.
 */
#include "PLN_SPECIAL.h"

#include <string>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_FRAMES.h"
#include "PLN_SCREEN.h"

namespace {

constexpr float REST = -1.0f;

// Label for the second field of a minimum and maximum pair; the first field's label describes
// both.
const std::string DEGREES_ONLY = "|(deg)";
const std::string DISC_WARNING =
    " { NO AIRCRAFT IS EVER KNOWN TO HAVE SUCESSFULLY USED THIS TECHNIQUE BEFORE! THE FORCES REQUIRED ARE HUGE, AND "
    "THERE IS NO COMPENSATION FOR THE ADVANCING BLADE CREATING TOO MUCH LIFT! THIS IS HERE FOR EDUCATIONAL PURPOSES "
    "ONLY, AND IS NOT RECOMENDED FOR DESIGN!";
// Built from DISC_WARNING during static initialisation, which runs in order of definition within a
// file, so DISC_WARNING must stay above this line and the next.
const std::string DISC_PITCH = "PITCH then ROLL disc tilt WITHOUT cyclic input" + DISC_WARNING;
const std::string DISC_ROLL = "|(deg, manually applied to the rotate the disc)" + DISC_WARNING;

const std::string& txt(int n) { return stl.text[n]; }
const std::string& shown(const char* field, int index, const std::string& label)
{
  return PLN_shown(field, index, label);
}

// Boxes are placed from the bottom up, each from the edges of earlier ones, so the order of calls
// matters: a, b and c stack at the left, d goes above c, and e starts at the right of a. The
// fields do not read these boxes, so resizing a frame means moving its fields' coordinates by
// hand.
void frames(float tab_dy)
{
  PLN_frames_begin();
  const pln_box a = PLN_frame(tab_dy, REST, REST, 420, 100, txt(453));
  const pln_box b = PLN_frame(tab_dy, REST, a.above(), 420, 190, txt(452));
  const pln_box c = PLN_frame(tab_dy, REST, b.above(), 420, 190, txt(451));
  const pln_box d = PLN_frame(tab_dy, REST, c.above(), REST, REST, txt(450));
  const pln_box e = PLN_frame(tab_dy, a.right(), REST, REST, 150, txt(456));
  // The mixing frame ends 10 units below the vectoring frame across the top.
  PLN_frame(tab_dy, a.right(), e.above(), REST, d.y - e.above() - 10, txt(455));
}

void vectoring()
{
  veh_struct& v = veh[0];
  BTN_bool(30, 665, &v.vect_EQ, shown("vect_EQ", -1, txt(248)), 0);
  BTN_bool(30, 615, &v.auto_rpm_with_tvec, shown("auto_rpm_with_tvec", -1, txt(265)), 0);
  BTN_bool(30, 565, &v.hide_prop_at_90_vect, shown("hide_prop_at_90_vect", -1, txt(342)), 0);
  BTN_flt(650, 665, &v.vect_min_nace, 3, 1, 1,
          shown("vect_min_nace", -1, "vector minimum and maximum angles that the nacelle (vector arm) tilts"));
  BTN_flt(700, 665, &v.vect_max_nace, 4, 1, 1, shown("vect_max_nace", -1, DEGREES_ONLY));
  BTN_flt(650, 615, &v.vect_min_disc, 3, 1, 1,
          shown("vect_min_disc", -1, "vector minimum and maximum angles that the thrust vector itself tilts"));
  BTN_flt(700, 615, &v.vect_max_disc, 4, 1, 1, shown("vect_max_disc", -1, DEGREES_ONLY));
  BTN_flt(650, 565, &v.vectarmZ, 3, 1, 1, shown("vectarmZ", -1, txt(249)));
  BTN_flt(700, 565, &v.vectarmY, 3, 1, 1, shown("vectarmY", -1, txt(341)));
  BTN_flt(860, 665, &v.vect_rate, 2, 0, 0, shown("vect_rate", -1, txt(508)));
}

// The disc is tilted by cyclic or directly, never both: a click on a field
// of one pair clears the other pair, also when it leaves its own value be.
void rotor()
{
  veh_struct& v = veh[0];
  // For example, with disc_tilt_elev at 2 and disc_tilt_ailn at 1, a click here sets both to 0 and
  // leaves cyclic_def_ailn alone. The disc fields come later in this function, so they are handed
  // the zeros in the same frame.
  if (BTN_flt(180, 465, &v.cyclic_def_elev, 3, 1, 0, shown("cyclic_def_elev", -1, txt(250))))
    v.disc_tilt_elev = v.disc_tilt_ailn = 0;
  if (BTN_flt(230, 465, &v.cyclic_def_ailn, 3, 1, 0, shown("cyclic_def_ailn", -1, txt(251))))
    v.disc_tilt_elev = v.disc_tilt_ailn = 0;
  if (BTN_flt(180, 415, &v.disc_tilt_elev, 3, 1, 0, shown("disc_tilt_elev", -1, DISC_PITCH)))
    v.cyclic_def_elev = v.cyclic_def_ailn = 0;
  if (BTN_flt(230, 415, &v.disc_tilt_ailn, 3, 1, 0, shown("disc_tilt_ailn", -1, DISC_ROLL)))
    v.cyclic_def_elev = v.cyclic_def_ailn = 0;
  // flap_arm and delta3 stand outside the exclusion: editing them clears nothing, and neither pair
  // resets them.
  BTN_flt(100, 365, &v.flap_arm, 3, 1, 0, shown("flap_arm", -1, txt(252)));
  BTN_flt(270, 365, &v.delta3, 3, 1, 0, shown("delta3", -1, txt(253)));
}

// Rows are not in index order: from the top, the left column edits puff_LMN 1, 0, 2 and the right
// column puff_xyz 2, 0, 1. The text numbers follow the screen order instead, so check index and
// label together when changing a row.
void puffers()
{
  veh_struct& v = veh[0];
  BTN_flt(120, 265, &v.puff_LMN[1], 7, 0, 0, shown("puff_LMN", 1, txt(254)));
  BTN_flt(120, 215, &v.puff_LMN[0], 7, 0, 0, shown("puff_LMN", 0, txt(255)));
  BTN_flt(120, 165, &v.puff_LMN[2], 7, 0, 0, shown("puff_LMN", 2, txt(256)));
  BTN_flt(320, 265, &v.puff_xyz[2], 6, 0, 0, shown("puff_xyz", 2, txt(257)));
  BTN_flt(320, 215, &v.puff_xyz[0], 6, 0, 0, shown("puff_xyz", 0, txt(258)));
  BTN_flt(320, 165, &v.puff_xyz[1], 6, 0, 0, shown("puff_xyz", 1, txt(259)));
}

// These fields fall in three different frames: the stabiliser field in the bottom left one, the
// six mixing fields from y 465 down to 215 in the tall right-hand one, and the two rotor trim
// limits in the one below it.
void mixing_and_trim()
{
  veh_struct& v = veh[0];
  BTN_flt(230, 65, &v.stab_delinc_to_Vne, 3, 1, 1, shown("stab_delinc_to_Vne", -1, txt(260)));
  BTN_flt(630, 465, &v.tail_with_coll, 3, 1, 0, shown("tail_with_coll", -1, txt(261)));
  BTN_flt(630, 415, &v.diff_coll_with_roll, 3, 1, 0, shown("diff_coll_with_roll", -1, txt(262)));
  BTN_flt(630, 365, &v.diff_coll_with_hdng, 3, 1, 0, shown("diff_coll_with_hdng", -1, txt(263)));
  BTN_flt(630, 315, &v.diff_coll_with_ptch, 3, 1, 0, shown("diff_coll_with_ptch", -1, txt(330)));
  BTN_flt(630, 265, &v.diff_cycl_with_hdng_lon, 3, 1, 0, shown("diff_cycl_with_hdng_lon", -1, txt(264)));
  BTN_flt(630, 215, &v.diff_cycl_with_hdng_lat, 3, 1, 0, shown("diff_cycl_with_hdng_lat", -1, txt(331)));
  BTN_flt(630, 115, &v.rotor_trim_max_fwd, 3, 1, 1, shown("rotor_trim_max_fwd", -1, txt(266)));
  BTN_flt(630, 65, &v.rotor_trim_max_aft, 3, 1, 1, shown("rotor_trim_max_aft", -1, txt(267)));
}

}  // namespace

void PLN_special_screen(float tab_dy)
{
  frames(tab_dy);
  vectoring();
  rotor();
  puffers();
  mixing_and_trim();
}
