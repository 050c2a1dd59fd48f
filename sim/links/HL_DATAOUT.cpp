#include "HL_DATAOUT.h"

#include "FLTUTIL.h"
#include "HL_TYPES.h"

// Failure slots: 62 + e is the separation of engine e, and with it of its
// propeller (part e) and its nacelle (part 53 + e); 126 + en the structure of
// wing-type part en, 8 to 43.
constexpr int FAIL_ENGINE_0 = 62;
constexpr int FAIL_WING_BASE = 126;
constexpr int PART_NACELLE_0 = 53;

int have_this_part(int p, int en, int type)
{
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  if (intrange(en, 0, ENGN_MAX - 1) && f.fail_stat[FAIL_ENGINE_0 + en] == FLT_FAIL_FAILED) return 0;
  if (intrange(en, PART_NACELLE_0, PART_NACELLE_0 + ENGN_MAX - 1) &&
      f.fail_stat[FAIL_ENGINE_0 + en - PART_NACELLE_0] == FLT_FAIL_FAILED)
    return 0;

  if (en >= ENGN_MAX) {
    if (intrange(en, 8, 43) && f.fail_stat[FAIL_WING_BASE + en] == FLT_FAIL_FAILED) return 0;
    return v.part_eq[en] != 0;
  }

  if (v.hide_prop_at_90_vect && f.vert_disc_cant_vector[en] >= 90.0f) return 0;
  const int has_engine = en < v.num_engines;
  const int kind = v.engn_type[en];
  switch (type) {
    case PART_KIND_ENGINE: return has_engine;
    case PART_KIND_PROP_ENGINE: return has_engine && en_is_prop(p, en);
    case PART_KIND_RECIP: return has_engine && (kind == 0 || kind == 1);
    case PART_KIND_JET: return has_engine && en_is_jet(p, en);
    case PART_KIND_ROCKET: return has_engine && en_is_roc(p, en);
    case PART_KIND_THRUST: return en < v.num_thrustpoints;
    // Tip rockets (type 7) spin a rotor, so their disc is drawn and flown too.
    case PART_KIND_DISC: return has_engine ? (en_is_prop(p, en) || kind == 7) : en < v.num_thrustpoints;
    default: return 0;
  }
}
