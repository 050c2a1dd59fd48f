// Language files of the four programs, written from the language data in the
// source tree: lang/<language>/text/<program>.txt and .../menus/<program>.txt,
// UTF-8 with the language's accents. The install's files of a Latin language
// are the data folded into the characters the interface atlas draws; Korean
// menus become glyph numbers of the Korean sheet, and the Korean texts stay
// the English ones since the windows draw from the Latin atlas only.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "artgen.h"

const char* const art_programs[4] = {"Zephon", "Craftwright", "Terrawright", "Radedez"};
const char* const art_languages[7] = {"english", "french", "german", "italian", "spanish", "korean", "portugese"};

namespace fs = std::filesystem;

namespace {

// Characters above ASCII the Latin languages write, and what the atlas draws
// for them.
struct Fold {
  const char* from;
  const char* to;
};
const Fold kFolds[] = {
    {"é", "e"},  {"è", "e"},  {"ê", "e"},  {"ë", "e"},  {"É", "E"},  {"È", "E"},  {"Ê", "E"},  {"Ë", "E"},
    {"à", "a"},  {"â", "a"},  {"á", "a"},  {"À", "A"},  {"Â", "A"},  {"Á", "A"},  {"î", "i"},  {"ï", "i"},
    {"í", "i"},  {"ì", "i"},  {"Î", "I"},  {"Ï", "I"},  {"Í", "I"},  {"Ì", "I"},  {"ô", "o"},  {"ó", "o"},
    {"ò", "o"},  {"Ô", "O"},  {"Ó", "O"},  {"Ò", "O"},  {"û", "u"},  {"ù", "u"},  {"ú", "u"},  {"Û", "U"},
    {"Ù", "U"},  {"Ú", "U"},  {"ç", "c"},  {"Ç", "C"},  {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
    {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}, {"ñ", "n"},  {"Ñ", "N"},  {"ã", "a"},  {"õ", "o"},  {"Ã", "A"},
    {"Õ", "O"},  {"«", "'"},  {"»", "'"},  {"œ", "oe"}, {"Œ", "Oe"}, {"’", "'"},  {"‘", "'"},
};

int read_file(const fs::path& path, std::string* out)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  *out = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return 1;
}

// The data file of a program in a language, or the English one while the
// language has none. *own tells which.
int data_file(const std::string& lang_dir, const std::string& kind, const std::string& program,
              const std::string& language, std::string* out, bool* own, std::string* err)
{
  const fs::path dir(lang_dir);
  *own = read_file(dir / language / kind / (program + ".txt"), out);
  if (*own) return 1;
  const fs::path english = dir / "english" / kind / (program + ".txt");
  if (read_file(english, out)) return 1;
  *err = "cannot read the language data file " + english.string();
  return 0;
}

std::vector<std::string> split_lines(const std::string& s)
{
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(s.substr(start, nl - start));
  lines.push_back(s.substr(start));  // after the last line break: "" for a whole file
  return lines;
}

std::string join_lines(const std::vector<std::string>& lines)
{
  std::string s;
  for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
  return s;
}

// A menu text in glyph numbers of the Korean sheet.
int to_korean(const std::string& text, const std::vector<std::string>& cells, std::string* out, std::string* err)
{
  out->clear();
  for (const std::string& ch : ART_utf8_chars(text)) {
    const int code = ART_korean_code(cells, ch);
    if (code < 0) {
      *err = "the Korean glyph sheet has no cell for '" + ch + "' of \"" + text + "\"";
      return 0;
    }
    if (!out->empty()) *out += ' ';
    *out += std::to_string(code);
  }
  return 1;
}

}  // namespace

std::string ART_default_lang_dir()
{
  if (const char* env = std::getenv("ZN_LANG_DIR"); env && *env) return env;
  return ZN_ARTGEN_LANG_DIR;
}

std::vector<std::string> ART_utf8_chars(const std::string& s)
{
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

int ART_fold_latin(const std::string& utf8, std::string* out, std::string* err)
{
  std::string f;
  for (const std::string& ch : ART_utf8_chars(utf8)) {
    if (ch.size() == 1) {
      f += ch;
      continue;
    }
    const auto it = std::find_if(std::begin(kFolds), std::end(kFolds), [&](const Fold& k) { return ch == k.from; });
    if (it == std::end(kFolds)) {
      *err = "no plain form for the character '" + ch + "'";
      return 0;
    }
    f += it->to;
  }
  *out = f;
  return 1;
}

int ART_menu_file(const std::string& lang_dir, const std::string& program, const std::string& language,
                  const std::vector<std::string>& korean_cells, std::string* out, std::string* err)
{
  const bool korean = language == "korean";
  std::string data;
  bool own = false;
  if (!data_file(lang_dir, "menus", program, language, &data, &own, err)) return 0;
  std::vector<std::string> lines = split_lines(data);
  if (lines.size() < 4) {
    *err = program + " menu data of " + language + " lacks its three header lines";
    return 0;
  }
  if (!own) {
    // The comment line names the language folder.
    const size_t at = lines[2].find("english");
    if (at != std::string::npos) lines[2].replace(at, 7, language);
  }
  for (size_t i = 3; i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (line.empty()) continue;
    const size_t sp = line.find(' ');
    const std::string where = program + " " + language + " menu line " + std::to_string(i + 1);
    if (sp == std::string::npos) {
      *err = where + " has no text: \"" + line + "\"";
      return 0;
    }
    std::string text = line.substr(sp + 1);
    size_t shown = text.size();
    if (korean) {
      // Separators and "=" entries stay as they are; a glyph number becomes two bytes.
      if (text[0] != '-' && text[0] != '=') {
        shown = 2 * ART_utf8_chars(text).size();
        if (!to_korean(std::string(text), korean_cells, &text, err)) return 0;
      }
    } else if (!ART_fold_latin(std::string(text), &text, err)) {
      *err = where + ": " + *err;
      return 0;
    }
    // The reader refuses item texts of 40 bytes or more and cuts titles there.
    if (shown >= 40) {
      *err = where + ": menu text \"" + line.substr(sp + 1) + "\" is too long";
      return 0;
    }
    line = line.substr(0, sp + 1) + text;
  }
  *out = join_lines(lines);
  return 1;
}

int ART_text_file(const std::string& lang_dir, const std::string& program, const std::string& language,
                  std::string* out, std::string* err)
{
  std::string data;
  bool own = false;
  if (!data_file(lang_dir, "text", program, language == "korean" ? "english" : language, &data, &own, err))
    return 0;
  std::vector<std::string> lines = split_lines(data);
  for (size_t i = 0; i < lines.size(); ++i)
    if (!ART_fold_latin(std::string(lines[i]), &lines[i], err)) {
      *err = program + " " + language + " text line " + std::to_string(i + 1) + ": " + *err;
      return 0;
    }
  *out = join_lines(lines);
  return 1;
}

int ART_korean_syllables(const std::string& lang_dir, std::vector<std::string>* syllables, std::string* err)
{
  std::set<std::string> seen;
  for (const char* prog : art_programs) {
    std::string data;
    if (!read_file(fs::path(lang_dir) / "korean/menus" / (std::string(prog) + ".txt"), &data)) continue;
    for (const std::string& ch : ART_utf8_chars(data)) {
      if (ch.size() == 1) continue;
      if (ch.size() != 3 || ch < "\xEA\xB0\x80" || ch > "\xED\x9E\xA3") {  // U+AC00..U+D7A3
        *err = std::string("the Korean menus of ") + prog + " hold '" + ch + "', which is no Hangul syllable";
        return 0;
      }
      seen.insert(ch);
    }
  }
  // Three-byte UTF-8 sorts as its code points.
  syllables->assign(seen.begin(), seen.end());
  return 1;
}
