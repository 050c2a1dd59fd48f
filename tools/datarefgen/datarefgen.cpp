// Turns the list of data references into the tables the plug-in host
// registers, and refuses a list whose groups or tables do not add up.
//
//   zn_datarefgen LIST OUT.cpp
#include <array>
#include <fstream>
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
};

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
    }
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
  // Weapon rows must stay inside the weapon records.
  for (const char* kind : {"float@", "int@"})
    for (const row& r : by_kind[kind])
      out << "static_assert(std::extent_v<decltype(veh[0].wpn)> >= " << r.count << ");\n";
  if (!out) return fail(std::string("cannot write ") + argv[2]);
  return 0;
}
