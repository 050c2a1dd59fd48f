// The aircraft editor's special controls, further systems and artificial
// stability windows. Labels are "left|right { help"; the sentence pieces of
// the stability window are joined with the numbers between them.
#include <map>
#include <string>

#include "artgen.h"

// Supplies the caller's map with the wording of the special-controls, further-systems and
// artificial-stability windows. Besides frame titles and field labels with their help, the table
// holds sentence fragments meant to be joined around numbers, so those depend on their neighbours
// for sense. The table is built afresh on each call and handed over in one range insert, which
// adds missing numbers and keeps texts that are already there. No number here also occurs in the
// landing-gear table, so those two fillers can run in either order on one map. The pointer is
// dereferenced unchecked and has to be valid.
void ART_craftwright_systems_texts(std::map<int, std::string>* texts)
{
  // A bar at the start leaves the left part empty, as in "|anti-ice"; a bar at the end leaves the
  // right part empty, as in "pitch gain|". Paired fields split one label: 249 names both arms and
  // 341 adds the unit. The pieces 531 and 559 to 561 join around three values, for example "Below
  // 80 knots the low-speed system limits pitch rate to 5 degrees per second with a gain of 50
  // percent." Pieces before a value end in a blank, but those after one start without it, so the
  // joining code has to supply that gap. Equal pieces, such as 562 and 567, have separate numbers.
  const std::map<int, const char*> own = {
      // Special controls: frame titles.
      {450, "thrust vectoring"},
      {451, "rotor"},
      {452, "reaction controls"},
      {453, "stabilizer"},
      {455, "rotor mixing"},
      {456, "rotor trim"},
      // Thrust vectoring.
      {248, "|thrust vectoring { The engines or their nozzles tilt with the vector control."},
      {265, "|rotor speed follows the vector { Rotor speed moves from hover to cruise setting as the vector tilts."},
      {342, "|hide propellers at 90 degrees of vector { Propellers vectored fully forward are not drawn."},
      {249, "vector arm long, vert| { Distance behind the pivot at which the nacelle tilts, feet."},
      {341, "|(ft) { Height above the pivot at which the nacelle tilts."},
      {508, "vector rate|(deg/sec) { How fast the vector moves."},
      // Rotor.
      {250, "cyclic pitch then roll|"},
      {251, "|(deg) { Blade pitch change from full cyclic input."},
      {252, "flapping hinge arm|(ratio) { Distance of the hinge from the hub over the rotor radius."},
      {253, "delta-3|(deg) { Pitch-flap coupling of the blades."},
      // Reaction controls.
      {254, "pitch moment|(ft-lb) { Moment the pitch puffers give at full input."},
      {255, "roll moment|(ft-lb) { Moment the roll puffers give at full input."},
      {256, "yaw moment|(ft-lb) { Moment the yaw puffers give at full input."},
      {257, "fwd force|(lb) { Force forward at full input."},
      {258, "side force|(lb) { Force to the side at full input."},
      {259, "vert force|(lb) { Force upward at full input."},
      // Stabiliser and mixing.
      {260, "stab incidence change to Vne|(deg) { Incidence the stabilizer gains from zero speed up to Vne."},
      {261, "tail rotor with collective|(ratio) { Tail rotor pitch added per collective input."},
      {262, "diff collective with roll|(deg) { Differential collective per roll input."},
      {263, "diff collective with yaw|(deg) { Differential collective per yaw input."},
      {330, "diff collective with pitch|(deg) { Differential collective per pitch input."},
      {264, "diff long cyclic with yaw|(deg) { Differential longitudinal cyclic per yaw input."},
      {331, "diff lat cyclic with yaw|(deg) { Differential lateral cyclic per yaw input."},
      {266, "trim range forward|(deg) { How far the rotor trim tilts the disc forward."},
      {267, "trim range aft|(deg) { How far the rotor trim tilts the disc aft."},

      // Further systems: frame titles.
      {445, "assist rockets"},
      {446, "stability and control mixing"},
      {447, "automatic systems"},
      {448, "speed brake and drag chute"},
      {449, "vectored and differential control"},
      {493, "wing tilt"},
      {494, "flaps for control"},
      {649, "weight shift"},
      // Weight shift and wing tilt.
      {436, "movable mass|(lb) { Mass the pilot shifts to steer."},
      {437, "travel lat|(ft) { How far the mass moves to the side."},
      {454, "travel long|(ft) { How far the mass moves fore and aft."},
      {499, "tilt with roll|(deg) { Wing tilt at full roll input."},
      {522, "tilt with pitch|(deg) { Wing tilt at full pitch input."},
      // Assist rockets.
      {216, "location long|(ft)"},
      {217, "location vert|(ft)"},
      {218, "thrust angle|(deg) { Upward tilt of the rockets' thrust."},
      {219, "thrust|(lb)"},
      {220, "duration|(sec)"},
      {221, "fuel use|(lb/hr/lb) { Fuel burned an hour per pound of thrust."},
      // Stability and control mixing.
      {222, "roll stability|(deg) { Roll input the aircraft gives itself per degree of bank."},
      {223, "yaw stability|(deg) { Yaw input the aircraft gives itself per degree of sideslip."},
      {464, "rudder with aileron|(ratio) { Rudder applied per aileron input."},
      {228, "elevator with flaps|(ratio) { Elevator applied per flap deflection."},
      {224, "aileron 1 with pitch|(deg) { Aileron 1 deflection with pitch input."},
      {226, "aileron 2 with pitch|(deg) { Aileron 2 deflection with pitch input."},
      {225, "aileron 1 with flaps|(deg) { Aileron 1 deflection with the flaps fully out."},
      {227, "aileron 2 with flaps|(deg) { Aileron 2 deflection with the flaps fully out."},
      {393, "aileron 1 up to|(kias) { Speed above which aileron 1 no longer moves."},
      {229, "aileron 2 up to|(kias) { Speed above which aileron 2 no longer moves."},
      {371, "spoiler 1 up to|(kias) { Speed above which spoiler 1 no longer moves."},
      {648, "spoiler 2 up to|(kias) { Speed above which spoiler 2 no longer moves."},
      // Vectored and differential control.
      {230, "vector with pitch|(deg) { Thrust vector per pitch input."},
      {231, "vector with roll|(deg) { Thrust vector per roll input."},
      {232, "vector with yaw|(deg) { Thrust vector per yaw input."},
      {366, "diff throttle with pitch|(ratio)"},
      {367, "diff throttle with roll|(ratio)"},
      {233, "diff throttle with yaw|(ratio)"},
      {332, "|in at 0 deg vector"},
      {318, "|in at 90 deg vector"},
      {434, "flaps with roll|(deg) { Flap deflection used for roll."},
      {435, "flaps with pitch|(deg) { Flap deflection used for pitch."},
      // Automatic systems.
      {234, "|speed brakes on touchdown"},
      {235, "|brakes on touchdown"},
      {326, "|reversers on touchdown"},
      {236, "|auto wing-sweep with flaps"},
      {325, "|flaps with gear"},
      {329, "|flaps with vector"},
      {237, "|slats with stall"},
      {319, "|auto trim"},
      {238, "|anti-ice"},
      {239, "|arresting hook"},
      {241, "|gear warning"},
      {295, "|low rotor speed warning"},
      // Speed brake and drag chute.
      {242, "speed brake long, vert|"},
      {243, "drag chute long, vert|"},
      {244, "|(ft)"},
      {245, "|(ft)"},
      {246, "area|(sq ft) { Speed brake area."},
      {247, "area|(sq ft) { Drag chute area."},

      // Artificial stability: tabs and frame titles.
      {349, "Stability"},
      {504, "Autopilot"},
      {458, "low-speed system"},
      {459, "high-speed system"},
      // The sentences.
      {531, "Below "},
      {559, "knots the low-speed system limits pitch rate to "},
      {560, "degrees per second with a gain of "},
      {561, "percent."},
      {562, "Above "},
      {563, "knots the high-speed system limits angle of attack to "},
      {564, "degrees with a gain of "},
      {565, "percent and a rate gain of "},
      {566, "percent."},
      {567, "Above "},
      {568, "knots it also limits load factor to "},
      {569, "g with a gain of "},
      {570, "percent and a rate gain of "},
      {571, "percent."},
      // Low-speed rows.
      {387, "max pitch|(deg)"},
      {388, "max roll|(deg)"},
      {389, "pitch gain|"},
      {390, "roll gain|"},
      {270, "max pitch rate|(deg/sec)"},
      {271, "yaw rate|(deg/sec)"},
      {272, "max roll rate|(deg/sec)"},
      {276, "pitch rate gain|"},
      {277, "yaw rate gain|"},
      {278, "roll rate gain|"},
      {268, "up to|(kias)"},
      // High-speed rows.
      {524, "max load factor|(g)"},
      {525, "load factor gain|"},
      {354, "load factor rate gain|"},
      {273, "max alpha|(deg)"},
      {274, "max beta|(deg)"},
      {275, "max roll rate|(deg/sec)"},
      {279, "alpha gain|"},
      {280, "beta gain|"},
      {281, "alpha rate gain|"},
      {282, "beta rate gain|"},
      {283, "roll rate gain|"},
      {269, "from|(kias)"},
  };
  // Insert never overwrites, so whichever filler runs first decides a shared number. If the
  // failure texts had already set 295 to "altimeter", the rotor warning's label would be skipped
  // here with no error or return value to show it; in the reverse order their assignment would
  // replace the label. Tables that reuse numbers for different wording therefore need separate
  // maps, or a deliberate order. The literals become std::string objects owned by the caller's
  // map, which stay valid after the local table is destroyed. Repeating the call on the same map
  // has no further effect.
  texts->insert(own.begin(), own.end());
}
