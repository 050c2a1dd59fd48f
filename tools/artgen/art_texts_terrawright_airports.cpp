// The scenery editor's airports mode: its buttons, the airport and runway
// fields, and the lists of surfaces, airport kinds, lights and markings. The
// list items are separated by '-', so none holds one.
#include <map>
#include <string>

#include "artgen.h"

// Adds the airports mode's texts to the caller's map, building a local table first and inserting
// it as a whole. The numbers do not meet those of the tile modes' table, so both can go into one
// map in either order. They do meet some of the simulator's, such as 40, which is a runway width
// here and a spoiler set there.
void ART_terrawright_airport_texts(std::map<int, std::string>* texts)
{
  // A choice in a list is known by its place: in 33 "Water" is the seventh, so a new surface put
  // before it would shift it. "Lead in strobes" is spelt without a hyphen, which would cut it into
  // two choices.
  const std::map<int, const char*> own = {
      {30, "elevation|ft { The airport's elevation, feet."},
      {31, "|control tower"},
      {32, "|default buildings { The airport is shown with a standard set of buildings."},
      {33, "Asphalt-Concrete-Grass-Dirt-Gravel-Dry lakebed-Water-Snow-Ice-Coral-Sand-Steel mat-Transparent"},
      {34, "surface|"},
      {35, "latitude|deg { The runway's centre, degrees north."},
      {36, "longitude|deg { The runway's centre, degrees east."},
      {37, "runway| { Click the lower half of a character to step it on, the upper half to step it back."},
      {38, "heading|deg true"},
      {39, "length|ft"},
      {40, "width|ft"},
      {41, "displaced threshold, first end|ft"},
      {42, "displaced threshold, second end|ft"},
      {43, "blast pad, first end|ft"},
      {44, "blast pad, second end|ft"},
      {45, "Add Ramp Start"},
      {46, "Delete Ramp Start"},
      {56, "|asphalt shoulders"},
      {64, "tower height|ft"},
      {65, "ramp start heading|deg"},
      {66, "|concrete shoulders"},
      {67, "Airport-Seaplane base-Heliport"},
      {81, "name"},
      {82, "No slope lights-VASI-PAPI-Tricolour"},
      {83, "No runway lights-Edge lights low-Edge lights medium-Edge lights high-Edge and centre line-Full"},
      {84, "No approach lights-Lead in strobes-Short-Simple-Medium-Medium with flashers-Long-Long with flashers"},
      {85, "identifier"},
      {86, "ramp start name|"},
      {87, "|distance remaining signs"},
      {88, "No markings-Visual-Nonprecision approach-Precision approach"},
      {89, "markings|"},
      {90, "|kind"},
      {333, "Add Airport"},
      {334, "Delete Airport"},
      {335, "Add Runway"},
      {336, "Delete Runway"},
  };
  // Inserting keeps a text already present under the same number; the pointers become strings on
  // the way in.
  texts->insert(own.begin(), own.end());
}
