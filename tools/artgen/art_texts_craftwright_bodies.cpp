// The aircraft editor's body windows: presence boxes, the body's own fields,
// the group copy buttons, the view tabs, the frames of the station editor and
// the buttons and titles of the top, side, bottom, front and back views.
#include <map>
#include <string>

#include "artgen.h"

void ART_craftwright_body_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {120, "fuselage is present"},
      {121, "nacelle is present"},
      {123, "body is present"},
      {124, "size limit|(ft){The points of the body stay within this distance of its centre line, sideways and up "
            "and down."},
      {125, "drag coefficient|{The fuselage's drag coefficient, on its frontal area."},
      {300, "Reset View"},
      {301, "Copy 1"},
      {302, "Copy 2"},
      {303, "Copy 3"},
      {304, "Copy 4"},
      {305, "Copy 5"},
      {306, "Copy 6"},
      {307, "Copy 7"},
      {308, "Copy 8"},
      {310, "Reset Station"},
      {311, "Reset All Stations"},
      {312, "Top Picture"},
      {313, "Side Picture"},
      {333, "Clear Top"},
      {334, "Clear Side"},
      {356, "Stations"},
      {357, "Top and Side"},
      {360, "Front and Back"},
      {361, "front view"},
      {363, "back view"},
      {412, "Body"},
      {413, "Location and Attitude"},
      {414, "Station Points"},
      {415, "top view"},
      {416, "side view"},
      {417, "bottom view"},
      {466, "Weapon Body Points"},
      {532, "longitudinal location|(ft)"},
      {533, "lateral location|(ft)"},
      {534, "vertical location|(ft)"},
      {535, "|(ft)"},
  };
  texts->insert(own.begin(), own.end());
}
