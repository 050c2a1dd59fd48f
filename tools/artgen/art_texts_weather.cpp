// The weather window's texts (its three tabs, wind layers, thermals, reports,
// runway condition, radar and the random-weather button) and the captions of
// the 3-D flight-path window and the world map. Item lists are separated by
// '-': the meteor showers, the runway's wet and icy conditions by code (0
// dry, 1, 2) and whether the condition is patchy.
#include <map>
#include <string>

#include "artgen.h"

void ART_weather_window_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {4, "wave length ft { The distance from one crest to the next, from the height and the ratio below."},
      {5, "wave speed kt { How fast the crests move across the water."},
      {96, "|download real weather { Fetch the current weather reports from the net at the interval set below."},
      {97, "minutes { Minutes between downloads of the weather reports."},
      {98, "max vis nm { The greatest visibility taken from a report, nautical miles."},
      {99, "|use real weather { Set the weather from the downloaded reports of the stations around you."},
      {170, "none-a few-a shower-a storm"},
      {171, "meteors { How many meteors streak across the night sky."},
      {172, "upper wind ft { The height of the upper wind layer above sea level, feet."},
      {173, "middle wind ft { The height of the middle wind layer above sea level, feet."},
      {174, "lower wind ft { The height of the lower wind layer above sea level, feet."},
      {175, "wind speed kt"},
      {176, "wind direction"},
      {177, "gust speed kt"},
      {178, "gust direction"},
      {179, "turbulence"},
      {180, "thermal tops ft { The height the thermals reach above sea level, feet."},
      {181, "thermal cover %"},
      {182, "thermal climb fpm"},
      {183, "{ Whether the condition covers the whole runway or lies in patches."},
      {184, "dry-wet-puddly"},
      {185, "dry-snowy-icy"},
      {186, "runway { The surface of every runway: less grip the wetter or icier it is."},
      {187, "wave height ft { The height of the waves from trough to crest, feet."},
      {188, "wave dir { The direction the waves travel from, degrees."},
      {250, "Turn the globe with the circling-view keys or the joystick."},
      {251, "Click an airport to start on its runway,"},
      {252, "or anywhere else to start in the air over that point."},
      {253, "latitude"},
      {254, "longitude"},
      {288, "The flight path over the region's terrain, seen from the circling view."},
      {347, "Weather Radar"},
      {348, "new radar pattern"},
      {349, "Set Weather Randomly"},
      {397, "Weather"},
      {398, "Water"},
      {525, "uniform-patchy"},
      {526, "Night Sky"},
  };
  texts->insert(own.begin(), own.end());
}
