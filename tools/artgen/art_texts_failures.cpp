// The simulator's texts of the failures window and of the warnings and
// special-aircraft windows. A label "left|right { help" puts its parts left
// and right of the widget and shows the help under the mouse. The mode list
// separates its items with '-', so no item holds one.
#include "artgen.h"

namespace {

// Holds the failure, warning and special-aircraft wording in a constant array, which the function
// below copies into the caller's map. Several number runs follow the code's modes and slots, so
// they must stay unbroken: trigger mode m from 1 to 4 has its unit at 88 + m, and mode 3, "above
// speed", gives 91, "kt". Slots 0 to 8 are at 292 + slot, radio slots 9 to 16 at 971 + slot and
// system slots 17 to 49 at 284 + slot, so slot 32 is 316, "gear 1". The engine rows have scattered
// numbers and follow no such sum. Item 0 of the mode list, "mean time", has no unit text among 89
// to 92.
const std::pair<int, const char*> kTexts[] = {
    // Failures window: the value units of trigger modes 1 to 4 and the mode list.
    {89, "|min mean { The system fails at random, on average after this many minutes."},
    {90, "|min left { The system fails when this many minutes have run down."},
    {91, "|kt { The system fails when the indicated airspeed is above this."},
    {92, "|ft { The system fails when the altitude above sea level is above this."},
    {93, "mean time-own mean time-after time-above speed-above altitude-failure key-FAILED"},
    {190, "mean time between failures|hours { Each working system fails at random, on average once in this "
          "many hours."},
    {283, "Repair All"},
    // Tabs.
    {544, "Random"},
    {976, "Instruments"},
    {977, "Systems"},
    {893, "Engines"},
    {894, "Accessories"},
    {895, "Structure"},
    // Instruments and displays, slots 0 to 8.
    {292, "vacuum system"},
    {293, "airspeed ind."},
    {294, "attitude ind."},
    {295, "altimeter"},
    {296, "turn indicator"},
    {297, "direction gyro"},
    {298, "vertical speed"},
    {299, "display 1"},
    {300, "display 2"},
    // Radios, slots 9 to 16.
    {980, "NAV 1"},
    {981, "NAV 2"},
    {982, "ADF 1"},
    {983, "ADF 2"},
    {984, "GPS"},
    {985, "DME"},
    {986, "localiser"},
    {987, "glide slope"},
    // Systems, slots 17 to 49.
    {301, "aileron left"},
    {302, "aileron right"},
    {303, "elevator up"},
    {304, "elevator down"},
    {305, "rudder left"},
    {306, "rudder right"},
    {307, "aileron trim"},
    {308, "elevator trim"},
    {309, "rudder trim"},
    {310, "left flap control"},
    {311, "right flap control"},
    {312, "left flap off"},
    {313, "right flap off"},
    {314, "slat control"},
    {315, "throttle control"},
    {316, "gear 1"},
    {317, "gear 2"},
    {318, "gear 3"},
    {319, "gear 4"},
    {320, "gear 5"},
    {321, "tyre 1"},
    {322, "tyre 2"},
    {323, "tyre 3"},
    {324, "tyre 4"},
    {325, "tyre 5"},
    {326, "anti-ice"},
    {327, "cockpit lights"},
    {328, "electrical"},
    {329, "hydraulics"},
    {330, "stability aug."},
    {331, "autopilot"},
    {332, "tail rotor"},
    {333, "feathering"},
    // Engine groups, one row per engine.
    {334, "engine"},
    {335, "engine separates"},
    {584, "propeller shaft"},
    {338, "reverser lock"},
    {336, "oil pump"},
    {337, "fuel pump"},
    {520, "generator"},
    {523, "engine control"},
    // Warnings window.
    {515, "|start on the ramp { New flights at an airport start at a ramp instead of on the runway."},
    {197, "|start with engines running { Flights start with the engines already running."},
    {202, "|warn of over-speed { Warns when the never-exceed speed is passed."},
    {203, "|warn of over-G { Warns when the load factor passes the aircraft's limit."},
    {204, "|warn of flap over-speed { Warns when the flaps are out above their speed."},
    {205, "|warn of gear over-speed { Warns when the gear is down above its speed."},
    {511, "|reset after a crash { A crash starts the flight again."},
    {516, "|warnings as text { Warnings are also written on the screen."},
    {206, "|warn of a low frame rate { A frame rate that stays low brings up a message once."},
    {514, "|network trace { Network messages are written to Error.out."},
    {998, "|processor-time profile { Where each frame's time goes is shown on the screen."},
    // Special-aircraft window.
    {618, "|space shuttle { The aircraft of the re-entry starts."},
    {619, "|tow plane { The aircraft that tows gliders aloft."},
    {691, "|air-force tanker { The tanker of the air-force refuelling start."},
    {692, "|navy tanker { The tanker of the navy refuelling start."},
    {693, "|carrier aircraft { The aircraft that carries yours aloft and drops it."},
    {694, "refuelling speed, kt|{ True airspeed at which the refuelling start begins."},
    {695, "refuelling altitude, ft|{ Altitude at which the refuelling start begins."},
    {696, "refuelling heading, deg|{ True heading of the refuelling start."},
    {697, "|carried-start speed, kt { True airspeed at which the carried start begins."},
    {698, "|carried-start altitude, ft { Altitude at which the carried start begins."},
    {699, "|carried-start heading, deg { True heading of the carried start."},
};

}  // namespace

// Copies the whole array into the map, replacing texts already stored under its numbers and
// leaving other entries in place. Run after a filler that uses insert, it still wins: 190 changes
// from the door field's "hinge|(ft)" to the mean time between failures. The map must exist, as a
// null pointer is not caught.
void ART_failure_window_texts(std::map<int, std::string>* texts)
{
  // The reference avoids copying each pair, while the assignment makes the std::string that the
  // map keeps. Rows are taken in array order, so if a number were listed twice the later row would
  // win, with nothing to report it. The loop covers the array by its own size, and a new row needs
  // no count changed elsewhere.
  for (const auto& [n, text] : kTexts) (*texts)[n] = text;
}
