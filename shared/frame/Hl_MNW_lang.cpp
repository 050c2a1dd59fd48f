// The language files: the menu file into the menu model, the numbered texts
// into stl.text, and for Korean the glyph sheet of charset 103.
#include "Hl_MNW_lang.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_NET.h"
#include "HL_TYPES.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_services.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS.h"
#include "hl_string.h"

namespace {

const char* const kFolders[LANG_COUNT] = {"english:", "french:", "german:", "italian:",
                                          "spanish:", "korean:", "portugese:"};

constexpr int FILE_VERSION = 1;
constexpr int CODE_DIGITS_MAX = 9;
constexpr int GLYPH_DIGITS_MAX = 3;
constexpr int KOREAN_ROW = 127;  // glyph cells a row of the Korean sheet
constexpr int NO_FREE_TEXT = 9999;

// One line of the open menu file, leading blanks and tabs skipped; empty at
// the end of the file.
void read_line(char line[STR_DIM + 1]) { str_scan(line, STR_DIM + 1, 0); }

// The code token and the text after the blanks that follow it. A line with
// only a code has no text.
void split_line(const char* line, std::string* token, std::string* text)
{
  const char* end = line;
  while (*end && *end != ' ' && *end != '\t') ++end;
  token->assign(line, end);
  while (*end == ' ' || *end == '\t') ++end;
  text->assign(end);
}

// Korean titles and item texts are glyph numbers; separators, "=" entries
// and empty texts stay as they are.
void convert_for_language(std::string* text)
{
  if (mnw.lang != LANG_KOREAN || text->empty() || (*text)[0] == '-' || (*text)[0] == '=') return;
  *text = MACIBM_korean_text(*text);
}

void read_text_file(const std::string& path)
{
  if (!inf_open(path, FT_TEXT, FILE_VERSION, 1)) {
    __MACIBM_alert(0, "Could not open text file!", path, "", "", ALERT_FATAL, "Hl_MNW", __LINE__);
    return;
  }
  for (;;) {
    const int index = int_scan(path);
    if (index < 0) break;
    if (index >= TEXT_MAX) {
      __MACIBM_alert(0, "Too many text strings!", "", "", path, ALERT_FATAL, "Hl_MNW", __LINE__);
      break;
    }
    char text[STR_DIM + 1];
    str_scan(text, STR_DIM + 1, 0);
    stl.text[index] = text;
  }
  inf[inf_use].close();
  xer << path << " lowest free text index=" << MACIBM_lowest_free_text() << "\n\n";
  xer.flush();
}

}  // namespace

const char* MACIBM_lang_folder(int lang)
{
  return lang >= 0 && lang < LANG_COUNT ? kFolders[lang] : kFolders[LANG_ENGLISH];
}

std::string MACIBM_lang_file_name()
{
#if defined(ZN_PROG_CRAFTWRIGHT)
  return "Craftwright.txt";
#elif defined(ZN_PROG_TERRAWRIGHT)
  return "Terrawright.txt";
#elif defined(ZN_PROG_RADEDEZ)
  return "Radedez.txt";
#else
  return "Zephon.txt";
#endif
}

int MACIBM_menu_code(const std::string& token)
{
  if (token.size() > static_cast<size_t>(CODE_DIGITS_MAX) || !str_is_int(token)) return -1;
  int value = 0;
  for (char c : token) value = value * 10 + chr_to_int(c);
  return value;
}

std::string MACIBM_korean_text(const std::string& glyph_numbers)
{
  std::string out;
  int value = 0, digits = 0;
  auto flush = [&] {
    if (digits == 0) return;
    out += static_cast<char>(value / KOREAN_ROW + 1);
    out += static_cast<char>(value % KOREAN_ROW + 1);
    value = digits = 0;
  };
  for (char c : glyph_numbers) {
    if (c < '0' || c > '9') {
      flush();
      continue;
    }
    if (digits == GLYPH_DIGITS_MAX) flush();
    value = value * 10 + (c - '0');
    ++digits;
  }
  flush();
  return out;
}

int MACIBM_lowest_free_text()
{
  for (int i = 0; i < TEXT_MAX; ++i)
    if (stl.text[i].empty()) return i;
  return NO_FREE_TEXT;
}

void MACIBM_read_menus(std::string name)
{
  // Menus the new file does not give would otherwise keep the last file's
  // items, and those would be laid out among the new ones.
  MACIBM_clear_menus();
  const std::string path = men_path + MACIBM_lang_folder(mnw.lang) + name;
  if (!inf_open(path, FT_TEXT, FILE_VERSION, 1)) {
    __MACIBM_alert(0, "Cannot open file!", path, "Trash this copy and re-install Zephon.", "", ALERT_FATAL, "Hl_MNW",
                   __LINE__);
    return;
  }
  char line[STR_DIM + 1];
  read_line(line);  // a comment line
  std::string token, text;
  for (int n = 0;; ++n) {
    read_line(line);
    if (!line[0]) break;
    split_line(line, &token, &text);
    convert_for_language(&text);
    MACIBM_create_menu(n, MACIBM_menu_code(token), text);
    for (int k = 0;; ++k) {
      read_line(line);
      if (!line[0]) break;
      split_line(line, &token, &text);
      convert_for_language(&text);
      MACIBM_append_menu(n, k, MACIBM_menu_code(token), text, 0);
    }
  }
  inf[inf_use].close();
}

void MACIBM_setupforlang(int hard_reset)
{
#if defined(ZN_PROG_ZEPHON)
  // A new language while flying: the default aircraft, from a runway start.
  if (hard_reset) {
    veh[0].path[0] = 0;
    veh[0].name[0] = 0;
    load_plane(0);
  }
#endif
  if (mnw.lang == LANG_KOREAN)
    OGL_texbmp(BMP_LOAD_TEXTURE, TEX_KOREAN, BMP_FILTER_MAGENTA, men_path + "Korean:menu_text.bmp");
  MACIBM_read_menus(MACIBM_lang_file_name());
  read_text_file(txt_path + MACIBM_lang_folder(mnw.lang) + MACIBM_lang_file_name());
#if defined(ZN_PROG_ZEPHON)
  if (hard_reset) {
    load_region(1);
    init_flt_0(608, 601);
  }
#else
  (void)hard_reset;
#endif
}

namespace {

constexpr int CONVERSION_FIELD_MAX = 40;  // widest width or precision a text may ask for

// Reads the numeric conversion that starts at text[i] == '%'. On success *end
// is one past it, and *conv the conversion as printf would take it for a
// double ('d', 'i', 'u' become a rounded whole number written with ".0f").
bool numeric_conversion(const std::string& text, size_t i, size_t* end, std::string* conv, bool* whole)
{
  size_t k = i + 1;
  std::string flags;
  while (k < text.size() && std::strchr("-+ 0#", text[k]) && text[k] != 0) flags += text[k++];
  auto digits = [&](int* v) {
    size_t n = 0;
    *v = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
      if (*v <= CONVERSION_FIELD_MAX) *v = *v * 10 + (text[k] - '0');
      ++k, ++n;
    }
    if (*v > CONVERSION_FIELD_MAX) *v = CONVERSION_FIELD_MAX;
    return n;
  };
  int width = 0, precision = -1;
  const bool has_width = digits(&width) > 0;
  if (k < text.size() && text[k] == '.') {
    ++k;
    digits(&precision);
  }
  if (k < text.size() && (text[k] == 'l' || text[k] == 'L')) ++k;
  if (k >= text.size()) return false;
  const char c = text[k];
  if (!std::strchr("diufFeEgG", c) || c == 0) return false;
  *end = k + 1;
  *conv = "%" + flags;
  if (has_width) *conv += std::to_string(width);
  *whole = c == 'd' || c == 'i' || c == 'u';
  if (*whole) *conv += ".0f";
  else {
    if (precision >= 0) *conv += "." + std::to_string(precision);
    *conv += c;
  }
  return true;
}

}  // namespace

std::string MACIBM_text_with_numbers(const std::string& text, const double* values, int count)
{
  std::string out;
  int used = 0;
  for (size_t i = 0; i < text.size();) {
    size_t end = 0;
    std::string conv;
    bool whole = false;
    if (text[i] == '%' && used < count && numeric_conversion(text, i, &end, &conv, &whole)) {
      double v = values[used++];
      // A whole-number conversion rounds half away from zero.
      if (whole) v = std::round(v);
      char buf[2 * CONVERSION_FIELD_MAX + 360];  // the widest double "%f" can write, with width and precision 40
      std::snprintf(buf, sizeof buf, conv.c_str(), v);
      out += buf;
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}
