// Names and column labels of the simulator's 113 data sets. A set's text is
// its name, a '|', then eight columns of twelve characters: a five-character
// top label (what the value is), a blank, a five-character bottom label (its
// unit or which one), a blank. A column without a value is all blanks, so the
// data window, the graph legend and the head row of "Data.out" leave it out;
// blanks at the end of the line are left off.
// Labels shorter than five characters are filled with '_' in front.
#include <string>
#include <vector>

#include "artgen.h"

namespace {

// Builds one coded line of text for each data set and stores it in the caller's map under the
// set's text number. ART_data_set_texts lists the sets; regular rows come from helpers that number
// a prefix by engine, aircraft, wing part, tail part or gear leg, and the others are written out
// as Col pairs. set_text then lays the columns out at fixed width, with label padding the short
// names. Position carries the meaning: a column's place in the list is its place in the set, so a
// gap must be filled with NONE and not closed up.
struct Col {
  // A column with an empty top is blanked whole, so a bottom label given with it would be lost.
  std::string top, bottom;  // top empty: no value in this column
};

// Pads only: "kt" becomes "___kt" and an empty string becomes five underscores. A text longer than
// five characters comes back uncut and would push every later column of its set to the right, so
// callers must keep within five.
std::string label(const std::string& s) { return s.size() < 5 ? std::string(5 - s.size(), '_') + s : s; }

// For the frame rate set the result is "frame rate|f_act /sec_ rtrat ratio": the name, the bar,
// then two columns, with the six empty ones trimmed away.
std::string set_text(const char* name, const std::vector<Col>& cols)
{
  // The bar also guards the trimming at the end, because it makes sure that the line holds at
  // least one character that is not blank.
  std::string t = std::string(name) + "|";
  // Always runs eight times, so column k starts 12 * k characters after the bar; the fourth
  // column, k = 3, starts at 36. A ninth entry in the list would be dropped silently.
  for (size_t k = 0; k < 8; ++k) {
    // Short lists are made up with empty columns here, so callers need NONE only for gaps in front
    // of a later value.
    const Col c = k < cols.size() ? cols[k] : Col{};
    // Both branches must add eleven characters, 5 + 1 + 5, or the columns behind this one lose
    // their places.
    t += c.top.empty() ? std::string(11, ' ') : label(c.top) + " " + label(c.bottom);
    // The blank stands between columns only, so a full set has 8 * 11 + 7 = 95 characters after
    // the bar.
    if (k < 7) t += ' ';
  }
  // Columns left empty at the end need no blanks: the reader fills them.
  t.erase(t.find_last_not_of(' ') + 1);
  // Blanks between filled columns survive the trimming, since it stops at the last character that
  // is not blank.
  return t;
}

// Eight columns, one per engine, propeller or thrust point: prefix 1 to 8.
std::vector<Col> each(const std::string& prefix, const std::string& unit)
{
  // The prefix may have four characters at most, since the digit takes the fifth: "thro" gives
  // "thro1" to "thro8".
  std::vector<Col> c;
  // Counts from 1, so engine i stands in column index i - 1.
  for (int i = 1; i <= 8; ++i) c.push_back({prefix + std::to_string(i), unit});
  return c;
}

// Eight aircraft slots 0 to 7, the user's first.
std::vector<Col> slots(const std::string& prefix, const std::string& unit)
{
  // Unlike the engine columns these count from 0, so the number in the label equals the column
  // index. The prefix "alt" gives "alt0", which label later pads to "_alt0".
  std::vector<Col> c;
  for (int i = 0; i < 8; ++i) c.push_back({prefix + std::to_string(i), unit});
  return c;
}

// The wings' eight parts: wing 1 left and right to wing 4 left and right.
std::vector<Col> wings(const std::string& prefix, const std::string& unit)
{
  // Wing and side take two characters, which leaves three for the prefix: "A1_" gives "A1_1L",
  // exactly five.
  std::vector<Col> c;
  // The side changes fastest, so left parts have even column indexes and right parts odd ones:
  // wing 3 right is 2 * (3 - 1) + 1 = 5.
  for (int w = 1; w <= 4; ++w)
    for (const char* side : {"L", "R"}) c.push_back({prefix + std::to_string(w) + side, unit});
  return c;
}

// The tail's parts: horizontal stabiliser left and right, fins 1 and 2.
std::vector<Col> tail(const std::string& prefix, const std::string& unit)
{
  // Fills the first four columns only; the other four come out blank and are trimmed. The prefix
  // "CL" gives "CLhL", padded to "_CLhL".
  return {{prefix + "hL", unit}, {prefix + "hR", unit}, {prefix + "v1", unit}, {prefix + "v2", unit}};
}

// The six gear legs.
std::vector<Col> gears(const std::string& prefix, const std::string& unit)
{
  // Six legs leave the last two columns empty, so a gear set's text ends after 6 * 12 - 1 = 71
  // characters behind the bar.
  std::vector<Col> c;
  for (int i = 1; i <= 6; ++i) c.push_back({prefix + std::to_string(i), unit});
  return c;
}

// Holds a place in the middle of a set. Leaving it out would move all later labels one column to
// the left, over the wrong values.
const Col NONE{};

}  // namespace

// The map is sorted by text number, so the order of the calls below leaves no trace in it. The
// calls follow the sets' own order, given by the ranges in the section comments, and the two
// numberings differ: set 17 has text 413 and set 38 has text 9. Each text number is used once; a
// repeated one would replace the earlier set's text.
void ART_data_set_texts(std::map<int, std::string>* texts)
{
  // Captures the pointer, not the map, so each call writes straight into the caller's map.
  auto add = [texts](int n, const char* name, const std::vector<Col>& cols) { (*texts)[n] = set_text(name, cols); };
  // 0 to 22: the flight.
  add(409, "frame rate", {{"f_act", "/sec_"}, {"rtrat", "ratio"}});
  // Three gaps keep the pause flag in the eighth column, 7 * 12 = 84 characters after the bar. The
  // underscores typed here are the ones label would add, so "_totl" and "totl" give the same text.
  add(410, "times", {{"_totl", "_time"}, {"_elpd", "_time"}, {"local", "_time"}, {"_zulu", "_time"}, NONE, NONE,
                     NONE, {"pausd", "_flag"}});
  // Top labels repeat within the set, so a value is known only by both halves together: "_Vtru
  // _ktas" against "_Vtru _mph_".
  add(411, "speeds", {{"_Vtru", "_ktas"}, {"_Vind", "_kias"}, {"_Vtru", "_mph_"}, {"_Vind", "mphas"},
                      {"vvi", "fpm"}, NONE, {"Vgrnd", "_ktgs"}, {"Vgrnd", "mphgs"}});
  add(412, "Mach, load factors", {{"_Mach", "ratio"}, {"Gnorm", "_load"}, {"Gaxil", "_load"}, {"Gside", "_load"}});
  add(414, "weather at sea level, wind",
      {{"SLprs", "inHg"}, {"SLtmp", "degC"}, {"wind", "kt"}, {"wind", "degt"}});
  add(415, "atmosphere at the aircraft", {{"AMprs", "inHg"}, {"AMtmp", "degC"}, {"Ttot", "degC"}, {"grav", "ft/s2"},
                                          {"sigma", "ratio"}, {"dynpr", "psf"}, {"Vsnd", "kt"}, {"wxlvl", "ratio"}});
  // The gaps at indexes 2 and 5 part the row into groups of two and must both stay for the last
  // two labels to keep their columns.
  add(416, "altimeter, engine air, gyros", {{"baro", "inHg"}, {"edens", "ratio"}, NONE, {"vacFo", "ratio"},
                                            {"eleFo", "ratio"}, NONE, {"vacSp", "ratio"}, {"eleSp", "ratio"}});
  add(417, "joystick deflections",
      {{"elev", "stick"}, {"ailn", "stick"}, {"rudd", "stick"}, {"sweep", "rqst"}, {"vectr", "rqst"}});
  add(418, "artificial stability", {{"elev", "astab"}, {"ailn", "astab"}, {"rudd", "astab"}});
  add(419, "flight controls, steering",
      {{"elev", "ratio"}, {"ailn", "ratio"}, {"rudd", "ratio"}, {"NWstr", "deg"}});
  add(420, "wing sweep, thrust vector", {{"sweep", "ratio"}, {"swp1", "deg"}, {"swp2", "deg"}, {"swp3", "deg"},
                                         {"swpH", "deg"}, {"vectr", "ratio"}});
  add(421, "trims, flaps, speed brake", {{"elev", "trim"}, {"ailn", "trim"}, {"rudd", "trim"}, {"rotr", "trim"},
                                         {"flap", "rqst"}, {"flap", "ratio"}, {"slat", "ratio"}, {"sbrak", "rqst"}});
  add(422, "gear, brakes", {{"gear", "_0/1_"}, {"wbrak", "part"}, {"lbrak", "_add_"}, {"rbrak", "_add_"}});
  // One-letter tops are padded like the rest: the first column reads "____M _ftlb".
  add(423, "moments", {{"M", "ftlb"}, {"L", "ftlb"}, {"N", "ftlb"}});
  add(424, "angular accelerations", {{"Qdot", "dg/s2"}, {"Pdot", "dg/s2"}, {"Rdot", "dg/s2"}});
  add(425, "angular rates", {{"Q", "deg/s"}, {"P", "deg/s"}, {"R", "deg/s"}});
  add(426, "pitch, roll, headings", {{"pitch", "deg"}, {"roll", "deg"}, {"hding", "true"}, {"hding", "mag"},
                                     {"mavar", "deg"}, {"hdbug", "mag"}});
  // This text number is out of sequence because the set comes eighteenth, after the headings; it
  // is the call's place, not 413, that follows the sets' order.
  add(413, "alpha, beta, path",
      {{"alpha", "deg"}, {"beta", "deg"}, {"hpath", "deg"}, {"vpath", "deg"}, NONE, NONE, NONE, {"slip", "deg"}});
  // The last two labels are single words cut in half, "lat_o" over "rigin". Each half has five
  // characters, so no padding falls inside the word.
  add(427, "lat, lon, altitude", {{"lat", "deg"}, {"lon", "deg"}, {"alt", "ftmsl"}, {"alt", "ftagl"}, NONE,
                                  {"alt", "_ind_"}, {"lat_o", "rigin"}, {"lon_o", "rigin"}});
  add(428, "local position",
      {{"x", "m"}, {"y", "m"}, {"z", "m"}, NONE, NONE, NONE, {"dist", "ft"}, {"dist", "nm"}});
  add(429, "latitude, aircraft 0-7", slots("lat", "deg"));
  add(430, "longitude, aircraft 0-7", slots("lon", "deg"));
  add(431, "altitude, aircraft 0-7", slots("alt", "ftmsl"));
  // 23 to 54: engines and propellers.
  add(432, "throttle", each("thro", "ratio"));
  add(433, "propeller mode", each("mode", "code"));
  add(434, "propeller speed setting", each("pset", "rpm"));
  add(435, "mixture", each("mixt", "ratio"));
  add(436, "carburettor heat", each("heat", "ratio"));
  add(437, "ignition", each("ign", "pos"));
  add(438, "cowl flaps", each("cowl", "ratio"));
  add(439, "engine power", each("powr", "hp"));
  add(440, "thrust", each("thst", "lbf"));
  add(441, "engine torque", each("torq", "ftlb"));
  add(522, "engine speed", each("engn", "rpm"));
  add(442, "propeller speed", each("prop", "rpm"));
  add(443, "propeller pitch", each("ptch", "deg"));
  add(444, "propwash speed", each("wash", "kt"));
  // The prefix ends in '_' to keep the engine number apart from the name: engine 1 reads "N1_1",
  // not "N11".
  add(446, "N1", each("N1_", "pcnt"));
  add(9, "N2", each("N2_", "pcnt"));
  add(445, "manifold pressure", each("MP_", "inHg"));
  add(447, "engine pressure ratio", each("EPR_", "ratio"));
  add(448, "fuel flow", each("FF_", "lb/h"));
  add(450, "inter-turbine temperature", each("ITT_", "deg"));
  add(449, "exhaust gas temperature", each("EGT_", "deg"));
  add(457, "cylinder head temperature", each("CHT_", "deg"));
  add(451, "oil pressure", each("OILP", "psi"));
  add(452, "oil temperature", each("OILT", "deg"));
  add(519, "generator current", each("gen_", "amp"));
  add(453, "battery current", each("bat_", "amp"));
  add(454, "battery voltage", each("batV", "volt"));
  add(455, "fuel pumps", each("pump", "_0/1_"));
  add(456, "generators", each("genr", "_0/1_"));
  add(370, "idle speed", each("idle", "_0/1_"));
  add(10, "engine control units", each("FADC", "_0/1_"));
  add(458, "starters", each("strt", "time"));
  // 55 to 85: weights, forces and the airframe's surfaces.
  add(476, "payload and fuel", {{"payld", "lb"}, {"fuelT", "lb"}, {"fuel1", "lb"}, {"fuel2", "lb"}, {"fuel3", "lb"},
                                {"jetsn", "lb"}});
  add(477, "weight and balance", {{"empty", "lb"}, {"total", "lb"}, {"max", "lb"}, NONE, {"cg", "ftref"}});
  add(459, "aerodynamic forces", {{"lift", "lbf"}, {"drag", "lbf"}, {"side", "lbf"}});
  add(460, "engine forces", {{"norm", "lbf"}, {"axil", "lbf"}, {"side", "lbf"}});
  add(461, "gear vertical forces", gears("gear", "lbf"));
  add(462, "gear deflections", gears("gdef", "ft"));
  // The gap after the ratio keeps the two coefficients at indexes 2 and 3.
  add(463, "lift over drag, coefficients", {{"L/D", "ratio"}, NONE, {"cl", "total"}, {"cd", "total"}});
  add(464, "propeller efficiency", each("peff", "ratio"));
  // The digit in the prefix is the aileron's and the next one the wing's, so "A1_2R" is aileron 1
  // on the right part of wing 2.
  add(465, "aileron 1", wings("A1_", "deg"));
  add(262, "aileron 2", wings("A2_", "deg"));
  add(466, "spoiler 1", wings("S1_", "deg"));
  add(40, "spoiler 2", wings("S2_", "deg"));
  add(467, "elevators", {{"elevL", "deg"}, {"elevR", "deg"}});
  add(468, "rudders", {{"rudd1", "deg"}, {"rudd2", "deg"}});
  add(469, "yaw brakes", wings("YB_", "deg"));
  add(470, "rotor disc vertical cant", each("vcnt", "deg"));
  add(471, "rotor disc side cant", each("scnt", "deg"));
  add(472, "rotor disc tilt, pitch", each("Ptlt", "deg"));
  add(473, "rotor disc tilt, roll", each("Rtlt", "deg"));
  add(474, "blade angle, pitch cyclic", each("Pbld", "deg"));
  add(475, "blade angle, roll cyclic", each("Rbld", "deg"));
  add(478, "ground effect lift, wings", wings("CL", "ratio"));
  add(479, "ground effect drag, wings", wings("CD", "ratio"));
  add(480, "ground effect lift, tail", tail("CL", "ratio"));
  add(481, "ground effect drag, tail", tail("CD", "ratio"));
  add(482, "ground effect lift, props", each("CLp", "ratio"));
  add(483, "ground effect drag, props", each("CDp", "ratio"));
  add(484, "normal forces, wings", wings("Fn", "lbf"));
  add(485, "axial forces, wings", wings("Fa", "lbf"));
  add(486, "normal forces, tail", tail("Fn", "lbf"));
  add(487, "axial forces, tail", tail("Fa", "lbf"));
  // 86 to 98: radios and switches.
  add(488, "COM frequencies", {{"com1", "freq"}, {"com1", "stdby"}, {"com2", "freq"}, {"com2", "stdby"}});
  add(489, "NAV frequencies, courses", {{"nav1", "freq"}, {"nav1", "stdby"}, {"nav2", "freq"}, {"nav2", "stdby"},
                                        {"nav1", "type"}, {"nav2", "type"}, {"crs1", "mag"}, {"crs2", "mag"}});
  add(490, "NAV OBS, to/from", {{"OBS1", "mag"}, {"nav1", "to/fr"}, {"OBS2", "mag"}, {"nav2", "to/fr"}});
  add(491, "NAV deflections", {{"hdef1", "dots"}, {"vdef1", "dots"}, {"rbrg1", "deg"}, {"dme1", "nm"},
                               {"hdef2", "dots"}, {"vdef2", "dots"}, {"rbrg2", "deg"}, {"dme2", "nm"}});
  // The gap puts the second receiver's labels at indexes 4 to 6, four columns behind the first
  // one's.
  add(492, "ADF", {{"adf1", "freq"}, {"card1", "deg"}, {"adfb1", "deg"}, NONE, {"adf2", "freq"}, {"card2", "deg"},
                   {"adfb2", "deg"}});
  add(493, "DME", {{"dme", "mode"}, {"dist", "nm"}, {"speed", "kt"}, {"time", "min"}, {"found", "_0/1_"},
                   {"navr", "index"}, {"dme", "freq"}, {"dmefd", "_0/1_"}});
  add(494, "GPS", {{"gps", "type"}, {"gps", "index"}, {"dist", "nm"}, {"OBS", "mag"}, {"crs", "mag"}, {"hdef", "dots"},
                   {"gps", "to/fr"}, {"rbrg", "deg"}});
  add(495, "transponder", {{"xpndr", "mode"}, {"xpndr", "code"}, {"xpndr", "ident"}, {"xpndr", "light"}});
  add(498, "marker beacons", {{"OM_lt", "_0/1_"}, {"MM_lt", "_0/1_"}, {"IM_lt", "_0/1_"}, {"mkaud", "_0/1_"}});
  add(499, "electrical and light switches", {{"batt", "_0/1_"}, {"avion", "_0/1_"}, {"nav", "light"}, {"beac", "light"},
                                             {"strob", "light"}, {"land", "light"}, {"HUD", "_0/1_"}, {"HUD", "brite"}});
  add(500, "ice, brake, stability switches", {{"pitot", "heat"}, {"anti", "ice"}, {"autob", "level"},
                                              {"taxi", "light"}, {"yaw", "dampr"}, {"astab", "_0/1_"},
                                              {"EFIS1", "sel"}, {"EFIS2", "sel"}});
  add(501, "other switches", {{"psync", "_0/1_"}, {"hook", "_0/1_"}, {"ecam", "page"}, {"RAbug", "ft"},
                              {"prrot", "_0/1_"}, {"prrot", "level"}, {"tank", "sel"}, {"fethr", "mode"}});
  add(497, "flight director, selectors", {{"FD", "mode"}, {"FD", "pitch"}, {"FD", "roll"}, {"HSI", "sel"},
                                          {"RMI", "sel"}, {"audio", "sel"}, {"map", "range"}});
  // 99 to 112: annunciators, autopilot and the rest.
  add(506, "annunciators 1", {{"mastr", "cautn"}, {"mastr", "warng"}, {"mastr", "accpt"}, {"auto", "disco"},
                              {"low", "vacum"}, {"low", "volts"}, {"fuel", "quant"}, {"ovspd", "test"}});
  add(507, "annunciators 2", {{"hydra", "press"}, {"speed", "brake"}, {"pull", "up"}, {"fuel", "press"},
                              {"oil", "press"}, {"oil", "temp"}, {"invrt", "lite"}, {"genr", "lite"}});
  add(496, "autopilot modes", {{"thro", "mode"}, {"hdng", "mode"}, {"alt", "mode"}, {"hnav", "mode"},
                               {"vnav", "mode"}, {"loc", "back"}});
  add(201, "autopilot targets", {{"spd", "hold"}, {"hdng", "hold"}, {"vvi", "hold"}, {"alt", "dial"},
                                 {"alt", "hold"}, {"pitch", "hold"}});
  add(503, "active weapon", {{"dpsi", "deg"}, {"dthe", "deg"}, {"Rrad", "rad/s"}, {"Qrad", "rad/s"},
                             {"rudd", "ratio"}, {"elev", "ratio"}, {"V", "m/s"}, {"dist", "m"}});
  add(502, "pressurisation", {{"caltS", "ft"}, {"cvviS", "fpm"}, {"c_alt", "ft"}, {"c_vvi", "fpm"},
                              {"ptest", "time"}, {"bleed", "_0/1_"}});
  add(505, "warnings", {{"annun", "test"}, {"accpt", "_0/1_"}, {"cautn", "_0/1_"}, {"gear", "horn"},
                        {"stall", "warn"}, {"lorot", "warn"}});
  add(524, "component failures", each("fail", "bits"));
  add(579, "icing", {{"pitot", "ice"}, {"prop", "ice"}, {"inlet", "ice"}, {"windw", "ice"}, {"frame", "ice"}});
  add(508, "reference speeds", {{"Vso", "kt"}, {"Vs", "kt"}, {"Vfe", "kt"}, {"Vle", "kt"}, {"Vno", "kt"},
                                {"Vne", "kt"}, {"Mmo", "mach"}});
  // Six columns share the top label "cnsl", so only the bottom label tells them apart.
  add(509, "connected cockpit hardware", {{"pedal", "nobrk"}, {"pedal", "brake"}, {"cnsl", "yoke"},
                                          {"cnsl", "pedal"}, {"cnsl", "throt"}, {"cnsl", "cntr"},
                                          {"cnsl", "swtch"}, {"cnsl", "brake"}});
  add(504, "camera", {{"cam_x", "m"}, {"cam_y", "m"}, {"cam_z", "m"}, {"campt", "deg"}, {"camhd", "deg"},
                      {"camrl", "deg"}, {"zoom", "ratio"}});
  add(7, "terrain under the aircraft",
      {{"ter_x", "m"}, {"ter_y", "m"}, {"ter_z", "m"}, {"nrm_x", "unit"}, {"nrm_z", "unit"}});
  add(14, "integrated display", {{"left", "hilit"}, {"right", "hilit"}, {"alt", "hilit"}, {"src_1", "sel"},
                                 {"src_2", "sel"}, {"src_3", "sel"}, {"hsi", "mode"}, {"map", "range"}});
}
