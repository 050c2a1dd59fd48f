// The automatic-scenery rule files: a text header ("A" or "I", then
// version 1) and records, each a keyword and its numbers, read into the lists
// of one land-use texture. The reader is strict about what would make the
// drawing index outside its tables (object ranges, road chains, tree
// pictures) or that is no plain number (nan, inf, hexadecimal), and lenient
// about ratios out of range, which it reports and keeps.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_OBJ.h"
#include "IO_UTILS.h"
#include "SCN_AUTOGEN.h"
#include "hl_defs.h"

ag_struct ag[AG_TEXES][AG_CLASSES];

namespace {

constexpr int OBJECT_FROM_FILE = 8, BUILD_AUTOGEN = 11;
constexpr int KEY_RAN = 10, KEY_RET = 11, KEY_NONE = -1, KEY_COM = -2, KEY_END = -3;
constexpr int WORD_MAX = 499;

const char* const RANGE_LINE2 = "Ratio must be 0 to 1!";
const char* const RANGE_LINE3 =
    "If you do not do this, then objects will be off the edge of the polygon they are supposed to be within, thus "
    "confusing you when they are at the wrong elevation!";

// A number written as plain decimals: a sign, digits with at most one
// point, and an exponent; not "nan", "inf" or a hexadecimal number.
bool plain_decimal(std::string_view s)
{
  size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t exp_start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == exp_start) return false;
  }
  return i == s.size();
}

// The file's text after its header, read word by word and number by number.
// failed: no number could be read at all, and what follows is out of step;
// bad: a number was read but is no plain finite decimal (or no integer where
// one is asked for), so its record is left out and reading goes on.
struct spec_reader {
  std::string text;
  size_t at = 0;
  bool failed = false;
  bool bad = false;

  bool at_end() const { return at >= text.size(); }
  static bool word_sep(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
  std::string word()
  {
    while (at < text.size() && word_sep(text[at])) ++at;
    std::string w;
    while (at < text.size() && !word_sep(text[at])) {
      if (w.size() < WORD_MAX) w += text[at];
      ++at;
    }
    return w;
  }
  // A number as the stream reads it: blanks and line ends before it skipped.
  float number()
  {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    const char* start = text.c_str() + at;
    char* end = nullptr;
    const float v = std::strtof(start, &end);
    if (end == start) {
      failed = true;
      return 0.0f;
    }
    at += static_cast<size_t>(end - start);
    if (!plain_decimal(std::string_view(start, static_cast<size_t>(end - start))) || !std::isfinite(v)) {
      bad = true;
      return 0.0f;
    }
    return v;
  }
  // A whole number within lo..hi; anything else is bad.
  int integer(int lo, int hi)
  {
    const float v = number();
    if (bad || failed) return 0;
    if (!(v >= static_cast<float>(lo) && v <= static_cast<float>(hi)) || v != std::trunc(v)) {
      bad = true;
      return 0;
    }
    return static_cast<int>(v);
  }
  // The rest of the line, leading blanks and tabs skipped, line end dropped.
  std::string rest_of_line()
  {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::string s;
    while (at < text.size() && text[at] != '\n' && text[at] != '\r') s += text[at++];
    skip_line();
    return s;
  }
  void skip_line()
  {
    while (at < text.size() && text[at] != '\n') ++at;
    if (at < text.size()) ++at;
  }
};

int key_of(std::string w)
{
  for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const struct {
    const char* word;
    int key;
  } keys[] = {{"obj", AG_OBJ}, {"tre", AG_TREE}, {"for", AG_FOREST}, {"lit", AG_LITE}, {"car", AG_CAR},
              {"roa", AG_ROAD}, {"ran", KEY_RAN}, {"ret", KEY_RET}, {"com", KEY_COM}, {"end", KEY_END}};
  for (const auto& k : keys)
    if (w == k.word) return k.key;
  return KEY_NONE;
}

// A value outside 0..1 is told and kept: the entry stands where it was put.
void check_ratio(float v, const char* line1, const std::string& path)
{
  if (v >= 0.0f && v <= 1.0f) return;
  __MACIBM_alert(0, line1, RANGE_LINE2, RANGE_LINE3, path, ALERT_MESSAGE, "1_autogen", __LINE__);
}

void refuse(const std::string& path, const std::string& why)
{
  xer << "Automatic-scenery file " << path << ": " << why << "\n";
  xer.flush();
}

// The header: "A" or "I", then a line starting with the version. Empty
// when the file is not there or is not of version 1 (told).
bool read_file(const std::string& spec_path, spec_reader* r)
{
  std::ifstream f(native_path(spec_path), std::ios::binary);
  if (!f) return false;
  std::stringstream s;
  s << f.rdbuf();
  std::string text = s.str();
  std::istringstream lines(text);
  std::string mark, version_line;
  std::getline(lines, mark);
  std::getline(lines, version_line);
  if (!mark.empty() && mark.back() == '\r') mark.pop_back();
  const bool mark_ok = mark == "A" || mark == "I";
  const int version = std::atoi(version_line.c_str());
  if (!mark_ok || version != 1) {
    __MACIBM_alert(0, "Wrong version of automatic-scenery file!", spec_path, "It must be version 1.", "",
                   ALERT_MESSAGE, "1_autogen", __LINE__);
    return false;
  }
  const std::streamoff body = lines.tellg();
  r->text = body < 0 ? std::string() : text.substr(static_cast<size_t>(body));
  return true;
}

}  // namespace

void init_tex_specs()
{
  for (auto& tex : ag)
    for (ag_struct& list : tex) list.obj.clear();
}

std::string AG_spec_path(const std::string& bmp_folder, const std::string& tex_path)
{
  const std::string stem = tex_path.size() > 4 ? tex_path.substr(0, tex_path.size() - 4) : tex_path;
  return bmp_folder + stem + ".txt";
}

int AG_name_is_plain(const std::string& name)
{
  if (name.empty() || name.size() > 200) return 0;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t colon = name.find(':', start);
    const std::string part = name.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (part.empty() || part == "." || part == "..") return 0;
    for (char c : part)
      if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) return 0;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return 1;
}

void AG_reset_road_car(int t, int k)
{
  ag_obj_struct& e = ag[t][AG_ROAD].obj[k];
  e.act_road = k;
  e.act_ratio = 0.1f + 0.8f * randrat[k % RANDRAT_DIM];
  e.act_brake = 0;
  e.act_blink = 1;
  e.act_rat_x = e.rat_x;
  e.act_rat_z = e.rat_z;
}

void grab_tex_specs(const std::string& spec_path, int t)
{
  if (t < 0 || t >= AG_TEXES) {
    __MACIBM_alert(0, "Too large a tex_index!", "", "", "", ALERT_MESSAGE, "1_autogen", __LINE__);
    return;
  }
  for (ag_struct& list : ag[t]) list.obj.clear();
  spec_reader r;
  if (!read_file(spec_path, &r)) return;

  int last_obj = -1;        // entry of the last "obj" record, -1 after any other record
  int chain_start = 0;      // first road point of the chain being read
  bool done = false;
  while (!done) {
    const std::string w = r.word();
    if (r.at_end()) done = true;  // the word in hand is still handled
    const int key = key_of(w);
    if (key == KEY_END) break;
    if (key == KEY_COM) {
      r.skip_line();
      continue;
    }
    if (key == KEY_NONE) continue;
    const int cls = key == KEY_RAN ? AG_OBJ : key == KEY_RET ? AG_ROAD : key;
    std::vector<ag_obj_struct>& list = ag[t][cls].obj;

    if (key == KEY_RAN) {
      const std::string name = r.rest_of_line();
      if (last_obj < 0) {
        refuse(spec_path, "a \"ran\" line without an \"obj\" line before it is left out");
        continue;
      }
      if (!AG_name_is_plain(name)) {
        refuse(spec_path, "object name \"" + name + "\" is no plain name; left out");
        continue;
      }
      const std::string obj_path = aut_path + "custom objects:" + name + ".obj";
      const int M = build_obs(0.0f, 0.0f, 0.0f, 0.0f, obj_path, OBJECT_FROM_FILE, BUILD_AUTOGEN);
      if (M < 0) {
        __MACIBM_alert(0, "Auto-Gen object not found!", obj_path, "", "", ALERT_MESSAGE, "1_autogen", __LINE__);
        continue;
      }
      // The drawing picks a model from index1 to index2: only a model right
      // after the range keeps the pick among this entry's own objects.
      if (M != list[last_obj].index2 + 1) {
        refuse(spec_path, "\"ran\" object " + name + " was loaded before by another group; left out");
        continue;
      }
      list[last_obj].index2 = M;
      continue;
    }

    const int index = static_cast<int>(list.size());
    list.push_back(ag_obj_struct{});
    ag_obj_struct& e = list.back();
    e.rat_x = r.number();
    e.rat_z = r.number();
    e.ran_xz = r.number();
    e.chance = r.number();
    // A record with a value that is no plain number in range is left out
    // whole, before it can link a road chain.
    bool line_read = false;  // an "obj" line's name has taken the rest of it
    // A "ret" left out does not close its chain: the chain goes on from where
    // it started, or is cut as never closed.
    const int chain_before = chain_start;
    auto drop_bad = [&] {
      chain_start = chain_before;
      refuse(spec_path, "a \"" + w + "\" line with a value that is not a plain decimal in range (nan, inf, hexadecimal, "
                        "too large, or a tree picture that does not exist) is left out");
      r.bad = false;
      list.pop_back();
      last_obj = -1;
      if (!line_read) r.skip_line();
    };
    if (r.bad && !r.failed) {
      drop_bad();
      continue;
    }
    check_ratio(e.rat_x, "Out of range x/z ratio in custom texture spec file!", spec_path);
    check_ratio(e.rat_z, "Out of range x/z ratio in custom texture spec file!", spec_path);
    check_ratio(e.ran_xz, "Out of range ran disp  in custom texture spec file!", spec_path);
    check_ratio(e.chance, "Out of range ran chanc in custom texture spec file!", spec_path);
    const char* offset_line = "After the random offset is added, out of range x/z ratio in custom texture spec file!";
    check_ratio(e.rat_x + e.ran_xz, offset_line, spec_path);
    check_ratio(e.rat_z + e.ran_xz, offset_line, spec_path);
    check_ratio(e.rat_x - e.ran_xz, offset_line, spec_path);
    check_ratio(e.rat_z - e.ran_xz, offset_line, spec_path);

    last_obj = -1;
    bool keep = true;
    switch (key) {
      case AG_OBJ: {
        e.psi = r.number();
        const std::string name = r.rest_of_line();
        line_read = true;
        if (r.failed || r.bad) break;
        if (!AG_name_is_plain(name)) {
          refuse(spec_path, "object name \"" + name + "\" is no plain name; left out");
          keep = false;
          break;
        }
        const std::string obj_path = aut_path + "custom objects:" + name + ".obj";
        const int M = build_obs(0.0f, 0.0f, 0.0f, 0.0f, obj_path, OBJECT_FROM_FILE, BUILD_AUTOGEN);
        if (M < 0) {
          __MACIBM_alert(0, "Auto-Gen object not found!", obj_path, "", "", ALERT_MESSAGE, "1_autogen", __LINE__);
          keep = false;
          break;
        }
        list[index].index1 = list[index].index2 = M;
        last_obj = index;
        break;
      }
      // A picture of the 8 by 8 tree atlas, or of the 2 by 2 forest layers.
      case AG_TREE: e.tre_type = r.integer(0, 63); break;
      case AG_FOREST: e.tre_type = r.integer(0, 3); break;
      case AG_LITE:
        e.y = r.number();
        e.r = r.number() * 0.1f;
        e.g = r.number() * 0.1f;
        e.b = r.number() * 0.1f;
        break;
      case AG_CAR: e.psi = r.number(); break;
      case AG_ROAD:
        e.nex_road = index + 1;
        break;
      case KEY_RET:
        // A "ret" that opens the list has no chain before it to close.
        if (index == 0) {
          refuse(spec_path, "a \"ret\" line as the first road point is left out");
          keep = false;
        }
        break;
      default: break;
    }
    if (r.failed) {
      // Everything after an unreadable number is out of step: stop here.
      __MACIBM_alert(0, "File-scanning error!", spec_path, "A number could not be read; reading stops.", "",
                     ALERT_MESSAGE, "1_autogen", __LINE__);
      list.pop_back();
      chain_start = chain_before;
      break;
    }
    if (r.bad) {
      drop_bad();
      continue;
    }
    if (!keep) {
      list.pop_back();
      chain_start = chain_before;
      continue;
    }
    // A chain closes on its first point; only a point that was kept closes
    // one, so a chain never leads to a point that was left out.
    if (key == KEY_RET) {
      e.nex_road = chain_start;
      chain_start = index + 1;
    }
    if (cls == AG_ROAD) AG_reset_road_car(t, index);
    if (key != AG_OBJ) r.skip_line();
  }

  // Road points after the last "ret" have no successor inside the list.
  std::vector<ag_obj_struct>& roads = ag[t][AG_ROAD].obj;
  if (chain_start < static_cast<int>(roads.size())) {
    refuse(spec_path, "road points after the last \"ret\" (a chain never closed) are left out");
    roads.resize(static_cast<size_t>(chain_start));
  }
}
