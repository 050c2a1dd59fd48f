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
    // Names and column labels of the data sets a flight log most needs
    // ("Data.out" heads its columns with them): per column a five-letter top
    // and bottom label, twelve characters a column.
    {409, "frame rate|f_act /sec_ rtrat ratio"},
    {410, "times|_totl _time _elpd _time local _time _zulu _time                                     pausd _flag"},
    {411, "speeds|_Vtru _ktas _Vind _kias _Vtru _mph_ _Vind mphas __vvi __fpm             Vgrnd _ktgs Vgrnd mphgs"},
    {412, "Mach, load factors|_Mach ratio Gnorm _load Gaxil _load Gside _load"},
    {413, "alpha, beta, path|alpha __deg _beta __deg hpath __deg vpath __deg                                     _slip __deg"},
    {422, "gear, brakes|_gear _0/1_ wbrak _part lbrak _add_ rbrak _add_"},
    {425, "angular rates|____Q deg/s ____P deg/s ____R deg/s"},
    {426, "pitch, roll, headings|pitch __deg _roll __deg hding _true hding __mag mavar __deg hdbug __mag"},
    {427, "lat, lon, altitude|__lat __deg __lon __deg __alt ftmsl __alt ftagl             __alt _ind_ lat_o rigin lon_o rigin"},
    {428, "local position|____x ____m ____y ____m ____z ____m                                     _dist ___ft _dist ___nm"},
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
};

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
  std::map<int, const char*> texts = kFrameTexts;
  const std::map<int, const char*>& own = program == "Zephon"        ? kZephonTexts
                                          : program == "Craftwright" ? kCraftwrightTexts
                                          : program == "Terrawright" ? kTerrawrightTexts
                                                                     : kRadedezTexts;
  texts.insert(own.begin(), own.end());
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
