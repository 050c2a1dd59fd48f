// The aircraft editor's two weapon windows: the attachment stations and the
// weapon builder with its type buttons, fins, stages and guidance. Labels are
// "left|right { help"; the warhead list separates its items with '-'.
#include <map>
#include <string>

#include "artgen.h"

void ART_craftwright_weapon_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      // Attachment window.
      {541, "rack location (ft): aft, right, up"},
      {612, "clear"},
      {645, "| { Weapons are taken by name from the aircraft's own weapons folder or from Weapons."},
      {743, "Racks 1-12"},
      {744, "Racks 13-24"},
      // Builder: tabs, frames and file commands.
      {745, "Weapon"},
      {746, "Stages"},
      {747, "Guidance"},
      {748, "Body"},
      {613, "Weapon File"},
      {614, "Weapon Specifications"},
      {615, "New Weapon"},
      {616, "Save Weapon As"},
      {617, "Save Weapon"},
      {618, "Open Weapon"},
      {643, "Rocket Motor Stages"},
      {644, "Seeker and Steering"},
      // The weapon types, in the order of their buttons.
      {542, "|laser ranger"},
      {543, "|radar ranger"},
      {589, "|machine gun"},
      {590, "|cannon"},
      {591, "|iron bomb"},
      {592, "|drag bomb"},
      {593, "|guided bomb"},
      {594, "|rocket"},
      {595, "|rocket pod"},
      {596, "|IR missile"},
      {597, "|RF missile"},
      {598, "|anti-radar"},
      {619, "|TV missile"},
      {368, "|drop tank"},
      // Fields of every weapon.
      {620, "added mass|(lb) { Mass the rack and fittings add while the weapon hangs there."},
      {544, "attach point|(ft) { Where on the weapon the rack holds it."},
      {545, "attach point|(ft)"},
      {546, "attach point|(ft)"},
      {547, "centre of gravity|(ft) { Measured on the weapon's own body."},
      {548, "centre of gravity|(ft)"},
      // Rangers.
      {621, "laser range|(ft)"},
      {622, "converging range|(ft)"},
      // Guns and cannon.
      {623, "rounds a second|"},
      {624, "rounds carried|"},
      {625, "muzzle speed|(ft/sec)"},
      {626, "mass of a round|(lb)"},
      {627, "bullet area|(sq ft)"},
      {628, "converging range|(ft)"},
      {629, "aim sideways|(deg) { How far the pilot can swing the gun left or right."},
      {630, "aim up and down|(deg)"},
      {631, "shells a second|"},
      {632, "shells carried|"},
      {633, "mass of a shell|(lb)"},
      {634, "shell area|(sq ft)"},
      {635, "converging range|(ft)"},
      // Bombs, rockets and missiles.
      {636, "full mass|(lb) { The whole weapon with its fuel and warhead."},
      {637, "fuel and warhead|(lb)"},
      {638, "high explosive-fragmentation-incendiary-armour piercing-practice"},
      {639, "warhead|"},
      {640, "drag coefficient|"},
      {641, "drag chute|(sq ft) { Area of the chute that opens once the weapon is released."},
      // Drop tanks.
      {369, "empty mass|(lb)"},
      {370, "fuel carried|(lb)"},
      // Fins: the first column keeps the left label, the last the right one.
      {549, "fin location|(ft) { From the nose to the root of the fin's leading edge."},
      {550, "chord root, tip|"},
      {551, "|(ft)"},
      {552, "semi-length|(ft)"},
      {553, "sweep|(deg)"},
      {554, "control ratio, steer|"},
      {555, "|(deg) { How far the fin turns to steer."},
      {556, "dihedral|(deg) { The fin opposite takes the same, or its negative for an upright fin."},
      {642, "fin airfoil|"},
      // Stages and guidance.
      {557, "thrust|(lb) { Thrust of each motor stage, fired one after another."},
      {558, "burn time|(sec)"},
      {572, "seeker cone|(deg) { Full width of the cone in which the seeker finds its target."},
      {573, "steering per degree off the bore|"},
      {574, "steering per degree a second off the bore|"},
      {575, "steering per degree a second of sight line|"},
  };
  texts->insert(own.begin(), own.end());
}
