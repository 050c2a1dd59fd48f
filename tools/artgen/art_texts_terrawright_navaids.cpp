// The scenery editor's navaids mode: the kind buttons, the captions of the
// name and identifier fields, the value fields and the add and delete buttons.
#include <map>
#include <string>

#include "artgen.h"

void ART_terrawright_navaid_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {47, "|NDB { Non-directional beacons."},
      {48, "|VOR { VOR stations."},
      {49, "|ILS LOC { Localizers of instrument landing systems."},
      {50, "|LOC only { Localizers without a glide slope."},
      {51, "|glide slope { Glide slopes of instrument landing systems."},
      {52, "|outer marker"},
      {53, "|mid marker"},
      {54, "|inner marker"},
      {55, "|DME { Distance-measuring equipment."},
      {57, "latitude|deg { The aid's latitude, north positive."},
      {58, "longitude|deg { The aid's longitude, east positive."},
      {59, "elevation|ft { The aid's elevation above sea level."},
      {60, "heading|deg { The aid's true heading."},
      {61, "variation|deg { The magnetic variation the station is aligned to."},
      {62, "glide slope|deg { The glide slope's angle above the horizon."},
      {63, "frequency| { As in the navaid file: kHz for NDBs, MHz x 100 for the others."},
      {337, "Add Nav Aid"},
      {338, "Delete Nav Aid"},
  };
  texts->insert(own.begin(), own.end());
}
