// The map window's texts: its placement fields, the aircraft to place (the
// others numbered through one numeric conversion), the instructor's commands
// and the six chart tabs. The field and aircraft labels stand in the 30 or so
// units between the chart's edge and their fields, so they are kept short;
// the aircraft choices are labelled on their right, where there is room.
#include <map>
#include <string>

#include "artgen.h"

void ART_map_window_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {0, "heading { The true heading the placed aircraft flies, degrees."},
      {1, "alt ft { The height above sea level the aircraft is placed at, feet."},
      {2, "spd kt { The speed the placed aircraft starts with, knots."},
      {530, "|your own"},
      {626, "|aircraft %d"},
      {573, "Data Output"},
      {574, "Open Aircraft"},
      {575, "Open Situation"},
      {576, "Airport"},
      {577, "Date and Time"},
      {578, "Weather"},
      {580, "Weight and Fuel"},
      {581, "Failures"},
      {585, "Pause"},
      {586, "Clear Path"},
      {587, "Quit Both"},
      {588, "follow aircraft"},
      {800, "Low Airways"},
      {801, "High Airways"},
      {802, "Sectional"},
      {803, "Radar"},
      {804, "Textured"},
      {805, "Elevation"},
  };
  texts->insert(own.begin(), own.end());
}
