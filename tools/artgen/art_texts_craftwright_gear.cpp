// The aircraft editor's landing-gear window (legs and doors) and its
// weight-and-balance window. Labels are "left|right { help"; the choice
// lists separate their items with '-' and never hold a '|'.
#include <map>
#include <string>

#include "artgen.h"

// Adds the labels, help and choice lists of the landing-gear and weight-and-balance windows to the
// caller's map. A local table is built on each call and then inserted as a range, which fills gaps
// but leaves existing entries unchanged. A text placed in the map beforehand therefore takes
// precedence over the one here. The pointer must refer to a live map, since it is used without a
// check.
void ART_craftwright_gear_texts(std::map<int, std::string>* texts)
{
  // In "tire width|(ft) { Width of the tyre; a skid's width." the left part is "tire width", the
  // right part "(ft)" and the rest is help. Fields that form a row share these parts: 192 carries
  // the left label, 599 neither label nor unit, and 193 the closing "(ft)". In the lists 166 and
  // 188 every hyphen starts a new item, giving eight leg types and four door kinds, so "four wheel
  // bogie" must stay unhyphenated. Equal wordings such as 203 to 205 keep separate numbers, and
  // each can be changed alone.
  const std::map<int, const char*> own = {
      // Landing gear, the six legs.
      {51, "|steers { The leg turns with the rudder pedals on the ground."},
      {93, "tire width|(ft) { Width of the tyre; a skid's width."},
      {166, "none-skid-single wheel-twin wheels-single tandem-twin tandem-triple tandem-four wheel bogie"},
      {167, "type|(kind) { What stands at the end of the leg: a skid, a wheel or a group of wheels."},
      {168, "|fairing { The leg has a fairing: shape it in the fairings window."},
      {169, "long arm|(ft)"},
      {170, "lat arm|(ft)"},
      {171, "vert arm|(ft)"},
      {172, "leg fwd ext|(deg) { Forward lean of the leg when it is down."},
      {173, "leg side ext|(deg) { Sideways lean of the leg when it is down."},
      {174, "leg fwd ret|(deg) { Forward lean of the leg when it is up."},
      {175, "leg side ret|(deg) { Sideways lean of the leg when it is up."},
      {176, "leg length|(ft) { From the attachment to the axle, strut uncompressed."},
      {177, "tire radius|(ft)"},
      {178, "twist ret, strut|(deg) { How far the leg turns about its own axis while it retracts."},
      {179, "cycle time|(sec) { Time the leg takes to extend or retract."},
      {465, "|(ft) { How far the strut gives under the aircraft's weight."},
      // Landing gear, the gear-wide settings.
      {180, "|gear retracts { The gear can be raised in flight."},
      {181, "door size|(ft) { The size the door drawings in the doors tab are scaled to."},
      {182, "steering low speed|(deg) { Largest nose-wheel angle at taxi speed."},
      {183, "steering cut-off|(kts) { Above this speed the nose wheel steers by the high-speed angle."},
      {184, "steering high speed|(deg) { Largest nose-wheel angle above the cut-off speed."},
      {185, "water rudder arm|(ft) { Distance of the water rudder behind the reference point."},
      {186, "water rudder area|(sq ft)"},
      {187, "water rudder deflection|(deg) { Largest deflection of the water rudder."},
      {495, "rolling friction|"},
      {496, "|braking friction { Friction coefficients of the tyres on a dry runway."},
      {498, "nose-wheel side force|(lb/deg) { Side force of the nose wheel per degree of slip."},
      {424, "RETRACTION"},
      {425, "NOSE-WHEEL STEERING"},
      {426, "WATER RUDDER"},
      {497, "TYRE FRICTION"},
      // Landing gear, the doors.
      {188, "none-opens with the gear-opens before the gear-opens and closes again"},
      {189, "axis turn|(deg) { Turn of the hinge line about the vertical."},
      {190, "hinge|(ft)"},
      {191, "angle ext, ret|{ Door angles with the gear down and with the gear up, degrees."},
      {538, "|"},
      {539, "| { Door angles with the gear down and with the gear up, degrees."},
      {540, "kind|"},
      {738, "Gear"},
      {739, "Doors"},
      // Weight and balance.
      {192, "CG fwd, ref, aft| { Forward limit of the centre of gravity."},
      {599, "| { Reference position of the centre of gravity, where the empty aircraft balances."},
      {193, "|(ft) { Aft limit of the centre of gravity."},
      {194, "CG vert|(ft) { Height of the centre of gravity."},
      {195, "empty weight|(lb)"},
      {196, "fuel capacity|(lb)"},
      {197, "JATO fuel|(lb) { Fuel of the take-off rockets, from their thrust, burn time and consumption."},
      {198, "jettisonable load|(lb)"},
      {199, "max weight|(lb) { Largest take-off weight."},
      {200, "displaced weight|(lb) { Weight of the water the hull displaces when afloat."},
      {503, "displacement centre|(ft)"},
      {201, "|slung load"},
      {343, "|water"},
      {646, "|an aircraft"},
      {202, "tanks| { Number of fuel tanks, up to three."},
      {317, "share|(ratio) { Share of the total fuel this tank holds."},
      {203, "tank 1|(ft)"},
      {204, "tank 1|(ft)"},
      {205, "tank 1|(ft)"},
      {206, "tank|(ft)"},
      {207, "tank|(ft)"},
      {208, "tank|(ft)"},
      {209, "jettison point|(ft)"},
      {210, "jettison point|(ft)"},
      {211, "jettison point|(ft)"},
      {344, "sling length|(ft) { Length of the line the slung load hangs on."},
      {427, "CENTER OF GRAVITY"},
      {428, "WEIGHTS"},
      {429, "DISPLACEMENT"},
      {430, "FUEL TANKS"},
      {431, "JETTISON LOCATION"},
  };
  // The range insert builds a std::string from each literal, so the map owns its text once the
  // local table is gone. A number that is already present is skipped without any report: if 207
  // held "|IFR" before the call, it would still hold it afterwards and "tank|(ft)" would be lost.
  // A second call changes nothing.
  texts->insert(own.begin(), own.end());
}
