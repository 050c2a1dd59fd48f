// Reading the fix and airway files. Rows are read within their own lines; a
// bad row is skipped with one line in "Error.out".
#include "INITNAV_fix_awy.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "INITNAV_rows.h"
#include "IO_MAP.h"
#include "IO_UTILS.h"

namespace {

std::string planet_path(const char* name)
{
  if (env.planet == 0) return ear_path + name;
  if (env.planet == 1) return mar_path + name;
  return std::string();
}

}  // namespace

int IO_fix(int IO_type)
{
  if (IO_type != 0) return 1;
  std::string path = planet_path("fix.dat");
  set_dir_chars(&path);
  vec_fix.clear();
  const unsigned char* MAP_add = nullptr;
  XMappedFile MAP_file(path.c_str(), &MAP_add);
  int c_use = 0, c_max = 0;
  if (!MAP_check_file(FT_TEXT, MAP_file, MAP_add, &c_use, &c_max, "600")) {
    TXT_log_unread(path, "no fixes are known");
    return 0;
  }

  TXT_rows rows(MAP_add, c_use, c_max);
  TXT_row r;
  while (rows.next(&r)) {
    vec_fix_struct f = zero_fix;
    if (!TXT_row_flt(&r, &f.lat) || !TXT_row_flt(&r, &f.lon)) {
      TXT_row_refuse(path, r, "fix with a missing or malformed position");
      continue;
    }
    // Names keep their first five characters, blanks included.
    const std::string_view name = TXT_row_rest(&r);
    std::memcpy(f.fix_name, name.data(), std::min(name.size(), static_cast<size_t>(DB_FIX_DIM - 1)));
    vec_fix.push_back(f);
  }
  TXT_log_if_cut(path, rows);
  return 1;
}

int IO_awy(int IO_type)
{
  if (IO_type != 0) return 1;
  std::string path = planet_path("awy.dat");
  set_dir_chars(&path);
  vec_awy.clear();
  const unsigned char* MAP_add = nullptr;
  XMappedFile MAP_file(path.c_str(), &MAP_add);
  int c_use = 0, c_max = 0;
  if (!MAP_check_file(FT_TEXT, MAP_file, MAP_add, &c_use, &c_max, "640")) {
    TXT_log_unread(path, "no airways are known");
    return 0;
  }

  TXT_rows rows(MAP_add, c_use, c_max);
  TXT_row r;
  while (rows.next(&r)) {
    vec_awy_struct a = zero_awy;
    std::string_view end_name;
    int lohi, skip1, skip2;
    // The end points' names are not kept: a segment knows its ends by position.
    if (!TXT_row_word(&r, &end_name) || !TXT_row_flt(&r, &a.lat[0]) || !TXT_row_flt(&r, &a.lon[0]) ||
        !TXT_row_word(&r, &end_name) || !TXT_row_flt(&r, &a.lat[1]) || !TXT_row_flt(&r, &a.lon[1]) ||
        !TXT_row_int(&r, &lohi) || !TXT_row_int(&r, &skip1) || !TXT_row_int(&r, &skip2)) {
      TXT_row_refuse(path, r, "airway segment with a missing or malformed field");
      continue;
    }
    a.lohi = static_cast<char>(lohi);
    a.awy_name = TXT_row_rest(&r);
    vec_awy.push_back(std::move(a));
  }
  TXT_log_if_cut(path, rows);
  return 1;
}
