// Language files of the four programs and the land-use table. Every language
// folder gets the English texts until a translation exists; Korean menus are
// the same English spelled in glyph numbers of the Korean sheet, which holds
// the printable ASCII characters first.
#include <map>

#include "artgen.h"

const char* const art_programs[4] = {"Zephon", "Craftwright", "Terrawright", "Radedez"};
const char* const art_languages[7] = {"english", "french", "german", "italian", "spanish", "korean", "portugese"};

namespace {

// One line of a menu file: a menu's header (its anchor code and title) or one
// of its items (command code and text). A menu's items follow its header.
struct MenuLine {
  bool header;
  int code;
  const char* text;
};

constexpr int kInert = 9990;  // the code of separators and anchor items: no command

// Top-level menus come first; a submenu's anchor is menu x 300 + item.
const MenuLine kZephonMenus[] = {
    {true, 0, "File"},  // menu 0
    {false, 0, "About Zephon"},
    {false, kInert, "-"},
    {false, 300, "Open Aircraft..."},
    {false, kInert, "-"},
    {false, 303, "Open Situation..."},
    {false, 302, "Save Situation..."},
    {false, 306, "Open Replay..."},
    {false, 305, "Save Replay..."},
    {false, kInert, "-"},
    {false, 1809, "Open Text File..."},
    {false, 1812, "Open Checklist..."},
    {false, kInert, "-"},
    {false, 1805, "Screenshot"},
    {false, 1806, "Record Movie"},
    {false, kInert, "-"},
    {false, 308, "Quit"},
    {true, 0, "Location"},  // menu 1
    {false, 608, "Select Airport..."},
    {false, 614, "Random Start"},
    {false, kInert, "Special Starts"},  // item 2: anchor of menu 14
    {false, kInert, "-"},
    {false, 616, "Earth"},
    {false, 617, "Mars"},
    {false, kInert, "-"},
    {false, 1200, "Local Map"},
    {false, 1201, "3-D Flight Path"},
    {false, 1202, "World Map"},
    {false, 1203, "Instructor Map"},
    {true, 0, "Aircraft"},  // menu 2
    {false, 905, "Weight and Fuel"},
    {false, 906, "Failures"},
    {false, 908, "Special Aircraft"},
    {false, 909, "Quick Flight"},
    {false, kInert, "-"},
    {false, 1815, "AI Flies Aircraft"},
    {false, 1818, "Pitch Stability"},
    {false, 1819, "Heading Stability"},
    {true, 0, "Environment"},  // menu 3
    {false, 902, "Weather"},
    {false, 903, "Date and Time"},
    {false, 1821, "Planet Constants"},
    {true, 0, "Settings"},  // menu 4
    {false, 900, "Data Input/Output"},
    {false, 911, "Sound"},
    {false, 912, "Rendering Options"},
    {false, 913, "Movie Settings"},
    {false, 916, "Joystick and Equip."},
    {false, 917, "Warnings"},
    {true, 0, "View"},  // menu 5
    {false, 1500, "Forward with Panel"},
    {false, 1524, "Forward with HUD"},
    {false, 1525, "Forward, no Panel"},
    {false, kInert, "Cockpit Views"},  // item 3: anchor of menu 15
    {false, kInert, "-"},
    {false, 1515, "Tower"},
    {false, 1516, "Runway"},
    {false, 1518, "Chase"},
    {false, 1519, "Free Orbit"},
    {false, 1520, "Orbit with Panel"},
    {false, 1521, "Linear Spot"},
    {false, 1522, "Moving Spot"},
    {false, 1539, "Weapon Camera"},
    {false, kInert, "-"},
    {false, 1501, "Look Down"},
    {false, 1527, "Zoom In"},
    {false, 1528, "Zoom Out"},
    {false, kInert, "-"},
    {false, 1530, "Transparent Panel"},
    {false, 1531, "Smoke"},
    {false, 1532, "Sunglasses"},
    {false, 1533, "Night Vision"},
    {false, 1534, "Replay Mode"},
    {false, 1535, "Show Flight Path"},
    {false, 1537, "Clear Flight Path"},
    {false, 1816, "AI Chooses Views"},
    {true, 0, "Special"},  // menu 6
    {false, 1205, "Logbook"},
    {false, 914, "Flight Data Rec."},
    {false, 1800, "Instructions"},
    {false, kInert, "-"},
    {false, 1802, "Next Visual Level"},
    {false, 1803, "Cycle Dump"},
    {false, 1807, "Show Hot Spots"},
    {false, 1810, "Show Text File"},
    {false, 1813, "Show Checklist"},
    // Menus 7 to 13: the region loader fills their items with the local
    // airports, runways, approaches and radio aids.
    {true, 0, "Info"},
    {true, 0, "Ramp"},
    {true, 0, "Runway"},
    {true, 0, "VFR"},
    {true, 0, "IFR"},
    {true, 0, "VOR"},
    {true, 0, "NDB"},
    {true, 1 * 300 + 2, "Special Starts"},  // menu 14
    {false, 4200, "Grass Runway"},
    {false, 4201, "Dirt Runway"},
    {false, 4202, "Gravel Runway"},
    {false, 4203, "Nearest Helipad"},
    {false, 4204, "Carrier Catapult"},
    {false, 4205, "On the Water"},
    {false, 4206, "Glider Tow"},
    {false, 4207, "Glider Winch"},
    {false, kInert, "-"},
    {false, 4500, "Formation"},
    {false, 4501, "Air Force Refuel"},
    {false, 4502, "Navy Refuel"},
    {false, 4503, "Carrier Drop"},
    {false, kInert, "-"},
    {false, 4800, "Building Helipad"},
    {false, 4801, "Carrier Approach"},
    {false, 4802, "Frigate Approach"},
    {false, 4803, "Oil Rig Approach"},
    {false, 4804, "Platform Approach"},
    {false, 4805, "Forest Fire"},
    {false, kInert, "-"},
    {false, 4807, "Re-entry, Stage 1"},
    {false, 4808, "Re-entry, Stage 2"},
    {false, 4809, "Re-entry, Stage 3"},
    {false, 4810, "Re-entry, Approach"},
    {true, 5 * 300 + 3, "Cockpit Views"},  // menu 15
    {false, 1505, "Forward Left"},
    {false, 1506, "Forward Right"},
    {false, 1507, "Left"},
    {false, 1508, "Right"},
    {false, 1509, "Back Left"},
    {false, 1510, "Back Right"},
    {false, 1511, "Rear"},
    {false, 1512, "Up Left"},
    {false, 1513, "Up Right"},
};

const MenuLine kCraftwrightMenus[] = {
    {true, 0, "File"},
    {false, 300, "New"},
    {false, 301, "Open..."},
    {false, kInert, "-"},
    {false, 302, "Save"},
    {false, 303, "Save As..."},
    {false, kInert, "-"},
    {false, 305, "Quit[Ctrl+Q]"},
    {true, 0, "Standard"},
    {false, 600, "General"},
    {false, 601, "Instrument Ranges"},
    {false, 602, "Panel"},
    {false, 604, "Engines"},
    {false, 605, "Systems"},
    {false, kInert, "-"},
    {false, 607, "Wings"},
    {false, 608, "Other Surfaces"},
    {false, 609, "Pylons"},
    {false, 616, "Control Surfaces"},
    {false, 618, "Landing Gear"},
    {false, 620, "Weight and Balance"},
    {true, 0, "Bodies"},
    {false, 611, "Fuselage"},
    {false, 612, "Other Bodies"},
    {false, 613, "Nacelles"},
    {false, 614, "Fairings"},
    {false, 908, "Weapon Bodies"},
    {true, 0, "Expert"},
    {false, 900, "Airfoils"},
    {false, 902, "Special Controls"},
    {false, 903, "Further Systems"},
    {false, 905, "Stability/Autopilot"},
    {false, 907, "Weapon Attachment"},
    {true, 0, "View"},
    {false, 1200, "From Above"},
    {false, 1201, "From Below"},
    {false, 1202, "From the Side"},
    {false, 1203, "From the Front"},
    {false, 1204, "From Behind"},
    {false, kInert, "-"},
    {false, 1206, "Turn Left"},
    {false, 1207, "Turn Right"},
    {false, 1208, "Roll Left"},
    {false, 1209, "Roll Right"},
    {false, kInert, "-"},
    {false, 1211, "Move Left"},
    {false, 1212, "Move Right"},
    {false, 1213, "Move Up"},
    {false, 1214, "Move Down"},
    {false, 1216, "Nudge Left"},
    {false, 1217, "Nudge Right"},
    {false, 1218, "Nudge Up"},
    {false, 1219, "Nudge Down"},
    {false, kInert, "-"},
    {false, 1221, "Zoom In"},
    {false, 1222, "Zoom Out"},
    {false, 1224, "Zoom In a Little"},
    {false, 1225, "Zoom Out a Little"},
    {false, 1227, "Spin Once"},
    {false, 1228, "Spin Twice"},
    {true, 0, "Special"},
    {false, 1500, "Smooth Fuselage"},
    {false, 1501, "Smooth Nacelles"},
    {false, 1502, "Smooth Other Bodies"},
    {false, 1503, "Smooth Fairings"},
    {false, 1504, "Smooth Weapon"},
    {false, kInert, "-"},
    {false, 1512, "Move Constraints"},
    {false, 1513, "Wire Frame"},
    {false, 1514, "Lit Textures"},
    {false, 1516, "Reload Textures"},
    {false, kInert, "-"},
    {false, 1517, "Paint Template"},
    {false, 1518, "Texture Touch-up"},
    {false, 1520, "Convert Aircraft"},
};

const MenuLine kTerrawrightMenus[] = {
    {true, 0, "File"},
    {false, 300, "Earth"},
    {false, 301, "Mars"},
    {false, kInert, "-"},
    {false, 303, "Save Tile"},
    {false, 304, "Save Airports"},
    {false, 305, "Save Nav Aids"},
    {false, kInert, "-"},
    {false, 307, "Quit[Ctrl+Q]"},
    {true, 0, "View"},
    {false, 600, "Pan Up"},
    {false, 601, "Pan Down"},
    {false, 602, "Pan Left"},
    {false, 603, "Pan Right"},
    {false, kInert, "-"},
    {false, 605, "Nudge Up"},
    {false, 606, "Nudge Down"},
    {false, 607, "Nudge Left"},
    {false, 608, "Nudge Right"},
    {false, kInert, "-"},
    {false, 610, "Zoom In"},
    {false, 611, "Zoom Out"},
    {false, kInert, "-"},
    {false, 613, "Zoom In a Little"},
    {false, 614, "Zoom Out a Little"},
    {false, kInert, "-"},
    {false, 616, "Show Textures"},
    {false, 617, "Show Vertex Numbers"},
    {false, 618, "Show Land-Use Names"},
    {false, kInert, "-"},
    {false, 620, "Pick Land Use"},
    {false, 621, "Next Terrain Tool"},
};

const MenuLine kRadedezMenus[] = {
    {true, 0, "File"},
    {false, 300, "Write Briefing"},
    {false, kInert, "-"},
    {false, 302, "Quit[Ctrl+Q]"},
};

struct MenuSet {
  const MenuLine* lines;
  size_t count;
};

MenuSet menus_of(const std::string& program)
{
  if (program == "Zephon") return {kZephonMenus, std::size(kZephonMenus)};
  if (program == "Craftwright") return {kCraftwrightMenus, std::size(kCraftwrightMenus)};
  if (program == "Terrawright") return {kTerrawrightMenus, std::size(kTerrawrightMenus)};
  return {kRadedezMenus, std::size(kRadedezMenus)};
}

// A text in glyph numbers of the Korean sheet.
int to_korean(const std::string& text, const std::vector<std::string>& cells, std::string* out, std::string* err)
{
  out->clear();
  for (char c : text) {
    const int code = ART_korean_code(cells, std::string(1, c));
    if (code < 0) {
      *err = "the Korean glyph sheet has no cell for '" + std::string(1, c) + "' of \"" + text + "\"";
      return 0;
    }
    if (!out->empty()) *out += ' ';
    *out += std::to_string(code);
  }
  return 1;
}

// Bytes the menu reader makes of a text: glyph numbers become two bytes each.
size_t shown_bytes(const std::string& text, bool korean) { return korean ? 2 * text.size() : text.size(); }

}  // namespace

int ART_menu_file(const std::string& program, const std::string& language,
                  const std::vector<std::string>& korean_cells, std::string* out, std::string* err)
{
  const bool korean = language == "korean";
  const MenuSet set = menus_of(program);
  std::string f = "I\n1 version\n" + program + " menus, " + language + ": code, then the text\n";
  for (size_t i = 0; i < set.count; ++i) {
    const MenuLine& m = set.lines[i];
    if (m.header && i > 0) f += "\n";  // an empty line closes the menu before
    std::string text = m.text;
    // The reader refuses item texts of 40 bytes or more and cuts titles there.
    if (shown_bytes(text, korean) >= 40) {
      *err = program + " menu text \"" + text + "\" is too long for the " + language + " menu file";
      return 0;
    }
    if (korean && text[0] != '-' && text[0] != '=' && !to_korean(m.text, korean_cells, &text, err)) return 0;
    f += std::to_string(m.code) + " " + text + "\n";
  }
  f += "\n\n";  // closes the last menu, then the file
  *out = f;
  return 1;
}

// ---------------------------------------------------------------- numbered texts

namespace {

// Texts the shared frame shows in every program.
const std::map<int, const char*> kFrameTexts = {
    {600, "Message"},
    {601, "Choose a File"},
    {602, "OK"},
    {606, "Cancel"},
};

const std::map<int, const char*> kZephonTexts = {
    {351, "Airport"},
    {352, "Sound"},
    {353, "Data Input and Output"},
    {354, "Joystick and Equipment"},
    {355, "Rendering Options"},
    {356, "Movie"},
    {357, "Date and Time"},
    {358, "Weather"},
    {359, "Weight and Fuel"},
    {360, "Equipment Failures"},
    {361, "Warnings and Start Options"},
    {362, "Flight Setup"},
    {363, "Special Aircraft"},
    {364, "Map"},
    {365, "3-D Flight Path"},
    {366, "World Map"},
    {368, "Logbook"},
    {369, "Flight Plan"},
    {371, "Instructions"},
    // The warning lines over the view (shown while the warnings are on).
    {377, "Network trace on: see Error.out"},
    {378, "Writing Data.out"},
    {379, "Landing gear failed"},
    {380, "Over the G-limit"},
    {381, "Over the redline speed"},
    {382, "Flaps over their speed"},
    {383, "Gear over its speed"},
    {384, "Carburettor ice"},
    // The frame-rate warning, one text a line of its message.
    {408, "The frame rate has stayed low for more than ten seconds."},
    {512, "The flight model is less accurate at a low frame rate."},
    {517, "Lower the visibility or the rendering options to speed it up."},
    {521, "This warning is switched off in the Warnings window."},
    // The status lines over the view.
    {565, "Waiting on the catapult"},
    {566, "Waiting for the tow plane"},
    {567, "Tow in progress"},
    {568, "Waiting for the winch"},
    {569, "Winch launch in progress"},
    {570, "Carried by the mother aircraft"},
    {571, "Paused"},
    {527, "frame rate|-frames per second { How many frames a second the movie keeps."},
    {528, "movie size|x { Width of the movie picture in pixels."},
    {529, "|pixels { Height of the movie picture in pixels."},
    {599, "|movie file { The movie is saved under this name, one file a take."},
    {723, "Movie recording is available."},
    {724, "Movie recording is not available on this computer."},
    {725, "No movie library was found when the program started,"},
    {726, "so the movie command does nothing."},
    {727, "Choose the name of the movie file with the button above."},
    {728, "Each take is saved under that name with take-1, take-2 and so on added."},
    {729, "Start and stop a take with Record Movie in the File menu."},
    {730, "A larger picture or frame rate makes the simulator slower while it records."},
    {731, "Takes are written into the folder of the movie file."},
    // The weight, balance and fuel window.
    {532, "Loading"},
    {543, "Weapons"},
    {339, "centre of gravity|inches { Fore and aft of the reference point; red outside the aircraft's limits."},
    {340, "empty weight|lb"},
    {341, "payload|lb { Pilot, passengers and baggage."},
    {11, "all fuel|lb { The fuel of all tanks together, shared out by the size of each tank."},
    {342, "tank|lb { The fuel in this tank, up to its share of the capacity."},
    {343, "JATO fuel|lb { Fuel of the take-off assist rockets."},
    {344, "jettisonable load|lb { Load that can be dropped in flight, such as water for fire fighting."},
    {345, "total weight|lb { Red when above the maximum weight."},
    {346, "maximum weight|lb"},
    {189, "line length|ft { Length of the line the slung load hangs on."},
    {613, "Weapons at the stations"},
    {614, "Reload All Weapons"},
    {615, "Unload"},
    {616, "Load"},
    {617, "|weapon file { The weapon this station carries."},
    // The joystick assignment screen. Text 3 lists the axis functions by
    // their numbers, '|' between them; the list shows them with '-' between,
    // so a name holds no '-'.
    {3, "none|pitch|roll|yaw|throttle|collective|left brake|right brake|propeller|mixture|carb heat|"
        "thrust vector|wing sweep|speed brake|disp control|throttle 1|throttle 2|throttle 3|throttle 4|"
        "propeller 1|propeller 2|propeller 3|propeller 4|mixture 1|mixture 2|mixture 3|mixture 4"},
    {6, "reverse"},
    {572, "input"},
    {589, "Reset calibration"},
    {590, "The calibration of every axis is reset."},
    {591, "Now move each control over its whole travel,"},
    {592, "to both ends and back to the middle,"},
    {593, "so the simulator learns the range of each one."},
};

// The joystick button functions 0 to 118, in the order of the function list.
const char* const kButtonFunctions[119] = {
    "none",
    // 1 to 23: engines
    "ignition up, all", "starters, all", "starter 1", "starter 2", "starter 3", "starter 4",
    "starter 5", "starter 6", "starter 7", "starter 8", "idle switch", "throttles full", "throttles up",
    "throttles down", "prop speed up", "prop speed down", "mixtures richer", "mixtures leaner", "carb heat on",
    "carb heat off", "carb heat toggle", "thrust reversers", "mixtures cut off",
    // 24 to 37: trims and yaw
    "elevator trim up", "take-off trim", "elevator trim down", "rotor trim up", "rotor trim down",
    "rudder trim left", "rudder trim centre", "rudder trim right", "aileron trim left", "aileron trim centre",
    "aileron trim right", "yaw left", "yaw centre", "yaw right",
    // 38 to 56: views
    "forward view", "look left", "look right", "next view, pan left", "last view, pan right", "look up",
    "look down", "forward, no panel", "forward with HUD", "tower view", "runway view", "chase view",
    "free orbit view", "orbit with panel", "linear spot view", "night vision", "transparent panel", "zoom in",
    "zoom out",
    // 57 to 65: airframe
    "flaps up", "flaps down", "speed brake in", "speed brake out", "speed brake toggle", "vector, sweep back",
    "vector, sweep fwd", "disp control up", "disp control down",
    // 66 to 73: gear and brakes
    "gear up", "gear down", "gear toggle", "wheel brakes half", "wheel brakes full", "max brakes toggle",
    "left brake", "right brake",
    // 74 to 84: autopilot
    "autopilot off", "autothrottle", "speed hold", "vertical speed hold", "altitude hold", "level change",
    "heading hold", "wing leveller", "lateral navigation", "vertical navigation", "pitch sync",
    // 85 to 89: lights
    "landing lights", "landing light left", "landing light right", "landing light up", "landing light down",
    // 90 to 95: manoeuvring rockets
    "rocket up", "rocket down", "rocket left", "rocket right", "rocket forward", "rocket aft",
    // 96 to 105: stores, fire, timer, warnings
    "water scoop", "jettison", "fuel dump", "drop tanks", "fire", "JATO", "timer start and stop", "timer reset",
    "warning page next", "warning page back",
    // 106 to 108: systems
    "engine control units", "yaw damper", "artificial stability",
    // 109 to 114: smoke, hook, chute, rotor
    "smoke", "arresting hook", "chute", "pre-rotate", "rotor speed hold", "rotor 2 blade pitch",
    // 115 to 118: other keys
    "pause", "failure key", "radio message", "sunglasses"};

// The aircraft's 73 parts by number, for messages and the cycle dump.
std::string part_name(int part)
{
  auto n = [](const char* what, int i) { return std::string(what) + " " + std::to_string(i); };
  if (part < 8) return n("propeller", part + 1);
  if (part < 16) return n("wing", (part - 8) / 2 + 1) + ((part - 8) % 2 ? " right" : " left");
  if (part < 18) return part == 16 ? "stabiliser left" : "stabiliser right";
  if (part < 20) return n("fin", part - 17);
  if (part < 28) return n("misc wing", part - 19);
  if (part < 44) return n("pylon", part - 27);
  if (part == 44) return "fuselage";
  if (part < 53) return n("body", part - 44);
  if (part < 61) return n("nacelle", part - 52);
  if (part < 67) return n("fairing", part - 60);
  return n("gear", part - 66);
}

constexpr int TEXT_PART_NAMES = 820, PARTS = 73;
constexpr int TEXT_BUTTON_FUNCTIONS = 1000;

const std::map<int, const char*> kCraftwrightTexts = {
    {350, "General"},
    {351, "Panel"},
    {352, "Systems"},
    {353, "Engines"},
    {355, "Wings"},
    {362, "Pylons"},
    {364, "Fuselage"},
    {365, "Nacelles"},
    {374, "Fairings"},
    {375, "Control Surfaces"},
    {376, "Landing Gear"},
    {378, "Weight and Balance"},
    {379, "Airfoils"},
    {380, "Further Systems"},
    {381, "Special Controls"},
    {382, "Stability and Autopilot"},
    {383, "Instrument Ranges"},
    {386, "Other Surfaces"},
    {462, "Weapon Attachment"},
    {500, "Other Bodies"},
    {588, "Weapon Bodies"},
};

const std::map<int, const char*> kTerrawrightTexts = {
    {70, "latitude|{ Southern edge of the tile, in degrees."},
    {71, "longitude|{ Western edge of the tile, in degrees."},
    {100, "Terrain"},
    {101, "Objects"},
    {102, "Lines"},
    {103, "Airports"},
    {104, "Nav Aids"},
    {339, "Clear Overlay"},
    {340, "Overlay Image"},
};

const std::map<int, const char*> kRadedezTexts = {
    {0, "aircraft|"},
    {1, "cruise altitude|feet"},
    {2, "Make Briefing"},
};

}  // namespace

std::string ART_text_file(const std::string& program)
{
  std::map<int, std::string> texts(kFrameTexts.begin(), kFrameTexts.end());
  const std::map<int, const char*>& own = program == "Zephon"        ? kZephonTexts
                                          : program == "Craftwright" ? kCraftwrightTexts
                                          : program == "Terrawright" ? kTerrawrightTexts
                                                                     : kRadedezTexts;
  texts.insert(own.begin(), own.end());
  // The aircraft's part names serve both programs that load aircraft.
  if (program == "Zephon" || program == "Craftwright")
    for (int p = 0; p < PARTS; ++p) texts[TEXT_PART_NAMES + p] = part_name(p);
  if (program == "Craftwright") ART_craftwright_file_texts(&texts);
  if (program == "Terrawright") ART_terrawright_edit_texts(&texts);
  if (program == "Terrawright") ART_terrawright_airport_texts(&texts);
  if (program == "Terrawright") ART_terrawright_navaid_texts(&texts);
  if (program == "Craftwright") ART_craftwright_body_texts(&texts);
  if (program == "Craftwright") ART_craftwright_screen_texts(&texts);
  if (program == "Craftwright") ART_craftwright_gear_texts(&texts);
  if (program == "Craftwright") ART_craftwright_panel_texts(&texts);
  if (program == "Craftwright") ART_craftwright_systems_texts(&texts);
  if (program == "Craftwright") ART_craftwright_weapon_texts(&texts);
  if (program == "Zephon") {
    ART_data_set_texts(&texts);
    ART_failure_window_texts(&texts);
    ART_map_window_texts(&texts);
    ART_pane_texts(&texts);
    ART_weather_window_texts(&texts);
    ART_data_window_texts(&texts);
    ART_joy_window_texts(&texts);
    ART_instructions_texts(&texts);
    for (int f = 0; f < static_cast<int>(std::size(kButtonFunctions)); ++f)
      texts[TEXT_BUTTON_FUNCTIONS + f] = kButtonFunctions[f];
  }
  std::string f = "I\n1 version\n";
  for (const auto& [index, text] : texts) f += std::to_string(index) + " " + text + "\n";
  f += "-1\n";
  return f;
}

// ---------------------------------------------------------------- land-use table

// The classes of the scenery editor's list, water first. The class "HITS_EFIS_water"
// has no record: a code no record names draws with texture 0, which is water.
#define ZN_TERRAIN "-90+90 -180+180:"
const art_land_use_struct art_land_use[80] = {
    {"Inland_Water", 14, ZN_TERRAIN "water"},
    {"Sea_Water", 15, ZN_TERRAIN "water"},
    {"Mars_(yes_the_planet)", 0, ZN_TERRAIN "mars"},
    {"General_Urban_from_USGS", 1, ZN_TERRAIN "urban_residential"},
    {"Low_Sparse_Grassland", 2, ZN_TERRAIN "grass_sparse"},
    {"Coniferous_Forest", 3, ZN_TERRAIN "forest_conifer"},
    {"Deciduous_Conifer_Forest", 4, ZN_TERRAIN "forest_mixed"},
    {"Deciduous_Broadleaf_Forests", 5, ZN_TERRAIN "forest_deciduous"},
    {"Evergreen_Broadleaf_Forests", 6, ZN_TERRAIN "forest_tropical"},
    {"Tall_Grasses_and_Shrubs", 7, ZN_TERRAIN "shrub"},
    {"Bare_Desert", 8, ZN_TERRAIN "desert"},
    {"Upland_Tundra", 9, ZN_TERRAIN "tundra"},
    {"Irrigated_Grassland", 10, ZN_TERRAIN "grass"},
    {"Semi_Desert", 11, ZN_TERRAIN "desert_semi"},
    {"Glacier_Ice", 12, ZN_TERRAIN "ice"},
    {"Wooded_Wet_Swamp", 13, ZN_TERRAIN "wetland"},
    {"Shrub_Evergreen", 16, ZN_TERRAIN "shrub"},
    {"Shrub_Deciduous", 17, ZN_TERRAIN "shrub"},
    {"Evergreen_Forest_and_Fields", 19, ZN_TERRAIN "fields_woods"},
    {"Cool_Rain_Forest", 20, ZN_TERRAIN "forest_conifer"},
    {"Conifer_Boreal_Forest", 21, ZN_TERRAIN "forest_conifer"},
    {"Cool_Conifer_Forest", 22, ZN_TERRAIN "forest_conifer"},
    {"Cool_Mixed_Forest", 23, ZN_TERRAIN "forest_mixed"},
    {"Mixed_Forest", 24, ZN_TERRAIN "forest_mixed"},
    {"Cool_Broadleaf_Forest", 25, ZN_TERRAIN "forest_deciduous"},
    {"Deciduous_Broadleaf_Forest", 26, ZN_TERRAIN "forest_deciduous"},
    {"Conifer_Forest", 27, ZN_TERRAIN "forest_conifer"},
    {"Montane_Tropical_Forests", 28, ZN_TERRAIN "forest_tropical"},
    {"Seasonal_Tropical_Forest", 29, ZN_TERRAIN "forest_tropical"},
    {"Cool_Crops_and_Towns", 30, ZN_TERRAIN "crops_towns"},
    {"Crops_and_Town", 31, ZN_TERRAIN "crops_towns"},
    {"Dry_Tropical_Woods", 32, ZN_TERRAIN "savanna"},
    {"Tropical_Rainforest", 33, ZN_TERRAIN "forest_tropical"},
    {"Tropical_Degraded_Forest", 34, ZN_TERRAIN "forest_tropical"},
    {"Corn_and_Beans_Cropland", 35, ZN_TERRAIN "crops"},
    {"Rice_Paddy_and_Field", 36, ZN_TERRAIN "crops_wet"},
    {"Hot_Irrigated_Cropland", 37, ZN_TERRAIN "crops"},
    {"Cool_Irrigated_Cropland", 38, ZN_TERRAIN "crops"},
    {"Cool_Grasses_and_Shrubs", 40, ZN_TERRAIN "grass"},
    {"Hot_Mild_Grasses_and_Shrubs", 41, ZN_TERRAIN "grass"},
    {"Cold_Grassland", 42, ZN_TERRAIN "grass_sparse"},
    {"Savanna_Woods", 43, ZN_TERRAIN "savanna"},
    {"Mire_Bog_Fen", 44, ZN_TERRAIN "wetland"},
    {"Marsh_Wetland", 45, ZN_TERRAIN "wetland"},
    {"Mediterranean_Scrub", 46, ZN_TERRAIN "shrub_dry"},
    {"Dry_Woody_Scrub", 47, ZN_TERRAIN "shrub_dry"},
    {"Sand_Desert", 50, ZN_TERRAIN "desert"},
    {"Semi_Desert_Shrubs", 51, ZN_TERRAIN "desert_semi"},
    {"Semi_Desert_Sage", 52, ZN_TERRAIN "desert_semi"},
    {"Barren_Tundra", 53, ZN_TERRAIN "tundra"},
    {"Cool_Southern_Hem_Forest", 54, ZN_TERRAIN "forest_mixed"},
    {"Cool_Fields_and_Woods", 55, ZN_TERRAIN "fields_woods"},
    {"Forest_and_Field", 56, ZN_TERRAIN "fields_woods"},
    {"Cool_Forest_and_Field", 57, ZN_TERRAIN "fields_woods"},
    {"Fields_and_Woody_Savanna", 58, ZN_TERRAIN "savanna"},
    {"Succulent_and_Thorn_Scrub", 59, ZN_TERRAIN "shrub_dry"},
    {"Small_Leaf_Mixed_Woods", 60, ZN_TERRAIN "forest_mixed"},
    {"Deciduous_Mixed_Boreal_Forest", 61, ZN_TERRAIN "forest_mixed"},
    {"Narrow_Conifers", 62, ZN_TERRAIN "forest_conifer"},
    {"Wooded_Tundra", 63, ZN_TERRAIN "tundra"},
    {"Heath_Scrub", 64, ZN_TERRAIN "shrub"},
    {"Polar_and_Alpine_Desert", 69, ZN_TERRAIN "ice"},
    {"Mangrove", 72, ZN_TERRAIN "wetland"},
    {"Crop_and_Water_Mixtures", 76, ZN_TERRAIN "crops_wet"},
    {"Southern_Hem_Mixed_Forest", 78, ZN_TERRAIN "forest_mixed"},
    {"Wet_Sclerophylic_Forest", 79, ZN_TERRAIN "forest_tropical"},
    {"Urban_Outlay", 80, ZN_TERRAIN "urban_residential"},
    {"Urban_Residential", 81, ZN_TERRAIN "urban_residential"},
    {"Urban_Commercial", 82, ZN_TERRAIN "urban_commercial"},
    {"Urban_Industrial", 83, ZN_TERRAIN "urban_commercial"},
    {"Airport_Premisis", 84, ZN_TERRAIN "airport"},
    {"HITS_EFIS_land", 85, ZN_TERRAIN "synthetic_land"},
    {"Moist_Eucalyptus", 89, ZN_TERRAIN "forest_tropical"},
    {"Rain_Green_Tropical_Forest", 90, ZN_TERRAIN "forest_tropical"},
    {"Woody_Savanna", 91, ZN_TERRAIN "savanna"},
    {"Broadleaf_Crops", 92, ZN_TERRAIN "crops"},
    {"Grass_Crops", 93, ZN_TERRAIN "crops"},
    {"Crops_Grass_Shrubs", 94, ZN_TERRAIN "crops"},
    {"Evergreen_Tree_Crop", 95, ZN_TERRAIN "orchard"},
    {"Deciduous_Tree_Crop", 96, ZN_TERRAIN "orchard"},
};
#undef ZN_TERRAIN

std::string ART_land_use_table()
{
  std::string f = "I\n3 version\n";
  f += "Land-use table: which terrain texture draws each land-use code of the scenery.\n";
  f += "One record a line: the class name (one word), the land-use code 0..96, the texture.\n";
  f += "A texture is a path below terrain:, without its 0_000 ending and extension.\n";
  f += "Codes 14 and 15 are water; water textures must come before every land texture.\n";
  f += "Exactly 80 records follow.\n";
  for (const art_land_use_struct& r : art_land_use)
    f += std::string(r.label) + "\t" + std::to_string(r.code) + "\t" + r.texture + "\n";
  return f;
}
