// Turns the list of data references into the tables the plug-in host
// registers, and refuses a list whose groups or tables do not add up.
//
//   zn_datarefgen LIST OUT.cpp
#include <array>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct row {
  std::string name, kind, field;
  int count = 1, write = 1, line = 0;
  std::string lo, hi;  // the bound a plug-in's write is held to; empty: the common one
};

// The member a field expression ends in, without its subscripts
// ("flt[1].psi" ends in "psi", "mnw.joy_null_rat[2]" in "joy_null_rat").
std::string member_of(const std::string& e)
{
  std::string f = e;
  const size_t open = f.find('[', f.rfind('.') == std::string::npos ? 0 : f.rfind('.'));
  if (open != std::string::npos) f.erase(open);
  const size_t dot = f.rfind('.');
  return dot == std::string::npos ? f : f.substr(dot + 1);
}

bool ends_with(const std::string& s, const std::string& e)
{
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}
bool starts_with(const std::string& s, const std::string& b) { return s.rfind(b, 0) == 0; }
bool one_of(const std::string& s, std::initializer_list<const char*> set)
{
  for (const char* w : set)
    if (s == w) return true;
  return false;
}

// The range of a written field, by what the field is: the flight state's
// ratios 0 to 1 (the controls' and trims' -1 to 1), attitudes and headings
// within their turn, positions within the planet, latitudes and longitudes,
// the time of day. A row's "in LO HI" stands before these rules. Fields of
// the aircraft's design keep the common bound: the aircraft check rules them.
void bound_by_kind(row* r)
{
  if (!r->lo.empty() || r->field == "none" || r->kind.back() == '!') return;
  const std::string rec = r->field.substr(0, r->field.find_first_of("[."));
  const std::string m = member_of(r->field);
  const bool state = one_of(rec, {"flt", "mnw", "ren", "atm", "nav", "stg"});
  auto set = [r](const char* lo, const char* hi) { r->lo = lo, r->hi = hi; };
  if (one_of(m, {"dob_x", "dob_y", "dob_z", "dat_x", "dat_y", "dat_z", "view_xyz"})) return set("-6.4e6", "6.4e6");
  if (one_of(m, {"dob_lat", "dat_lat", "lat_sou", "targ_lat"})) return set("-90", "90");
  if (one_of(m, {"dob_lon", "dat_lon", "lon_wes", "targ_lon"})) return set("-180", "180");
  if (!state && rec != "veh") return;
  if (rec == "veh" && m != "gear_deploy") return;
  if (starts_with(m, "YK_") || starts_with(m, "AS_") || starts_with(m, "FC_") || ends_with(m, "_trim") ||
      starts_with(m, "CONT_thro_"))
    return set("-1", "1");
  if ((ends_with(m, "_rat") && !starts_with(m, "off_")) || ends_with(m, "_ice") || m == "gear_deploy" ||
      (starts_with(m, "CONT_") && !one_of(m, {"CONT_prop_rsc"})) || one_of(m, {"rain_set", "tstm_set", "therm_prt", "burst_prob"}))
    return set("0", "1");
  if (one_of(m, {"psi", "psi_ind_mag", "hdg_hold_mag", "CARD_mag", "OBS_mag", "set_shear_dir", "wave_dir"}) ||
      ends_with(m, "_psi"))
    return set("0", "360");
  if (one_of(m, {"the", "the_ind"}) || ends_with(m, "_the")) return set("-90", "90");
  if (one_of(m, {"phi", "phi_ind"}) || ends_with(m, "_phi")) return set("-180", "180");
  if (one_of(m, {"zulu_time"})) return set("0", "86400");
}

// The tables in the order they are written, with the rows each must hold.
struct table {
  const char* kind;
  const char* decl;
  int expected;
};
constexpr std::array<table, 12> kTables{{
    {"int", "ZNDataItem gIntItems[]", 464},
    {"float", "ZNDataItem gFloatItems[]", 680},
    {"double", "ZNDataItem gDoubleItems[]", 60},
    {"float[]", "ZNArrayDataItem gFloatArrayItems[]", 216},
    {"int[]", "ZNArrayDataItem gIntArrayItems[]", 51},
    {"byte[]", "ZNArrayDataItem gByteArrayItems[]", 11},
    {"float@", "ZNOffsetArrayDataItem gOffsetFloatItems[]", 81},
    {"int@", "ZNOffsetArrayDataItem gOffsetIntItems[]", 6},
    {"int!", "ZNCustomDataItem gCustomIntItems[]", 15},
    {"float!", "ZNCustomDataItem gCustomFloatItems[]", 15},
    {"double!", "ZNCustomDataItem gCustomDoubleItems[]", 0},
    {"float[]!", "ZNCustomArrayDataItem gCustomFloatArrayItems[]", 5},
}};
constexpr int kAllNames = 1604;

int fail(const std::string& why)
{
  std::cerr << "zn_datarefgen: " << why << "\n";
  return 1;
}

// The field a first element lies in: the expression without its trailing
// subscripts ("veh[0].afl[0].cd[0][0][0]" lies in "veh[0].afl[0].cd").
std::string field_of(const std::string& e)
{
  std::string f = e;
  while (!f.empty() && f.back() == ']') {
    const size_t open = f.rfind('[');
    if (open == std::string::npos || open == 0) break;
    f.erase(open);
  }
  return f;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string kind_of(const std::string& e) { return "zn_field_of<decltype(" + e + ")>()"; }

std::string entry(const row& r)
{
  std::ostringstream o;
  const std::string w = std::to_string(r.write);
  const bool none = r.field == "none";
  const std::string k = r.kind;
  if (k.back() == '!') {
    const std::string id = r.field.substr(r.field.find(' ') + 1);
    if (k == "float[]!")
      o << "{" << quoted(r.name) << ", " << w << ", " << r.count << ", " << id << "}";
    else
      o << "{" << quoted(r.name) << ", " << w << ", " << id << "}";
  } else if (k.back() == '@') {
    const std::string first = r.field.substr(0, r.field.find("wpn[]")) + "wpn[0]" +
                              r.field.substr(r.field.find("wpn[]") + 5);
    o << "{" << quoted(r.name) << ", " << w << ", " << r.count << ", ZN_FIELD_ADDR(" << first << "), "
      << "static_cast<int>(sizeof veh[0].wpn[0]), " << kind_of(first) << "}";
  } else if (k.back() == ']') {
    if (none)
      o << "{" << quoted(r.name) << ", " << w << ", " << r.count << ", nullptr, nullptr, ZN_FIELD_NONE}";
    else
      o << "{" << quoted(r.name) << ", " << w << ", " << r.count << ", ZN_FIELD_ADDR(" << r.field << "), &(" << field_of(r.field)
        << ") + 1, " << kind_of(r.field) << "}";
  } else {
    if (none)
      o << "{" << quoted(r.name) << ", " << w << ", nullptr, ZN_FIELD_NONE}";
    else
      o << "{" << quoted(r.name) << ", " << w << ", ZN_FIELD_ADDR(" << r.field << "), " << kind_of(r.field) << "}";
  }
  return o.str();
}

std::string end_row(const std::string& kind)
{
  if (kind.back() == '!') return kind == "float[]!" ? "{nullptr, 0, 0, 0}" : "{nullptr, 0, 0}";
  if (kind.back() == '@') return "{nullptr, 0, 0, nullptr, 0, ZN_FIELD_NONE}";
  if (kind.back() == ']') return "{nullptr, 0, 0, nullptr, nullptr, ZN_FIELD_NONE}";
  return "{nullptr, 0, nullptr, ZN_FIELD_NONE}";
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) return fail("usage: zn_datarefgen LIST OUT.cpp");
  std::ifstream in(argv[1]);
  if (!in) return fail(std::string("cannot read ") + argv[1]);

  std::vector<row> rows;
  std::map<std::string, std::vector<row>> by_kind;
  std::set<std::string> names;
  std::string group, text;
  int group_expected = 0, group_seen = 0, line = 0, groups = 0;
  auto close_group = [&]() -> bool { return group.empty() || group_seen == group_expected; };

  while (std::getline(in, text)) {
    ++line;
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    std::string first;
    words >> first;
    if (first == "group") {
      if (!close_group())
        return fail(group + " holds " + std::to_string(group_seen) + " names, its heading says " +
                    std::to_string(group_expected));
      words >> group >> group_expected;
      if (group.rfind("sim/", 0) != 0 || group.back() != '/') return fail("line " + std::to_string(line) + ": bad group");
      group_seen = 0;
      ++groups;
      continue;
    }
    if (group.empty()) return fail("line " + std::to_string(line) + ": a name before the first group");
    row r;
    r.line = line;
    r.name = group + first;
    words >> r.kind >> r.count;
    std::string word;
    words >> r.field;
    if (r.field == "custom") {
      words >> word;
      r.field += " " + word;
    }
    while (words >> word) {
      if (word == "ro") r.write = 0;
      if (word == "in" && !(words >> r.lo >> r.hi))
        return fail("line " + std::to_string(line) + ": \"in\" wants its two bounds");
    }
    bound_by_kind(&r);
    bool known = false;
    for (const table& t : kTables) known = known || r.kind == t.kind;
    if (!known || r.count < 1 || r.field.empty())
      return fail("line " + std::to_string(line) + ": cannot read \"" + text + "\"");
    if (!names.insert(r.name).second) return fail("line " + std::to_string(line) + ": " + r.name + " named twice");
    by_kind[r.kind].push_back(r);
    rows.push_back(r);
    ++group_seen;
  }
  if (!close_group())
    return fail(group + " holds " + std::to_string(group_seen) + " names, its heading says " +
                std::to_string(group_expected));
  if (static_cast<int>(rows.size()) != kAllNames)
    return fail("the list holds " + std::to_string(rows.size()) + " names, not " + std::to_string(kAllNames));
  for (const table& t : kTables) {
    const int n = static_cast<int>(by_kind[t.kind].size());
    if (n != t.expected)
      return fail(std::string(t.kind) + " rows: " + std::to_string(n) + ", not " + std::to_string(t.expected));
  }

  std::ofstream out(argv[2]);
  out << "// Made by zn_datarefgen from ZNP_datarefs.list: change the list, not this file.\n"
         "#include \"ZNP_datarefs_fields.h\"\n\n";
  out << "const int kDataRefGroups = " << groups << ";\n\n";
  for (const table& t : kTables) {
    out << t.decl << " = {\n";
    for (const row& r : by_kind[t.kind]) out << "    " << entry(r) << ",\n";
    out << "    " << end_row(t.kind) << "};\n\n";
  }
  // The bounds of the writable fields, each over the bytes of its field
  // (every weapon's for a weapon row).
  out << "const ZNFieldBound gFieldBounds[] = {\n";
  for (const row& r : rows) {
    if (r.lo.empty() || !r.write) continue;
    const bool wpn = r.kind.back() == '@';
    const std::string first = wpn ? r.field.substr(0, r.field.find("wpn[]")) + "wpn[0]" +
                                        r.field.substr(r.field.find("wpn[]") + 5)
                                  : r.field;
    const std::string f = field_of(first);
    out << "    {ZN_FIELD_ADDR(" << f << "), static_cast<int>(sizeof(" << f << ")), "
        << (wpn ? "static_cast<int>(sizeof veh[0].wpn[0]), " + std::to_string(r.count) : std::string("0, 1")) << ", "
        << r.lo << ", " << r.hi << "},\n";
  }
  out << "    {nullptr, 0, 0, 0, 0, 0}};\n\n";
  // Weapon rows must stay inside the weapon records.
  for (const char* kind : {"float@", "int@"})
    for (const row& r : by_kind[kind])
      out << "static_assert(std::extent_v<decltype(veh[0].wpn)> >= " << r.count << ");\n";
  if (!out) return fail(std::string("cannot write ") + argv[2]);
  return 0;
}
