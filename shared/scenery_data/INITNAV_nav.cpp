// Reading and writing the navigation-aid file. Rows are read within their own
// lines; a bad row is skipped with one line in "Error.out".
#include "INITNAV_nav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>

#include "HL_MATH_FUN.h"
#include "INITNAV_rows.h"
#include "IO_MAP.h"
#include "IO_UTILS.h"

namespace {

// Only the simulator carries the ships.
#if defined(ZN_PROG_ZEPHON)
constexpr bool k_ships = true;
#else
constexpr bool k_ships = false;
#endif

std::string planet_nav_path()
{
  if (env.planet == 0) return ear_path + "nav.dat";
  if (env.planet == 1) return mar_path + "nav.dat";
  return std::string();
}


void add_ship_aids()
{
  struct ship_aid {
    int type, frq;
    const char* name;
  };
  static const ship_aid k_aids[NAV_SHIP_AIDS] = {{4, 10800, "USS Enterprise"}, {6, 10800, "USS Enterprise"},
                                                 {12, 10800, "USS Enterprise"}, {4, 10810, "USS Tessary"},
                                                 {6, 10810, "USS Tessary"},     {12, 10810, "USS Tessary"}};
  for (int i = 0; i < NAV_SHIP_AIDS; ++i) {
    vec_nav_struct n = zero_nav;
    n.type = k_aids[i].type;
    n.frq = k_aids[i].frq;
    std::strcpy(n.nav_id, "----");
    n.nav_name = k_aids[i].name;
    n.sqr_range_deg = 1.0f;
    vec_nav.push_back(n);
    nav_hash.emplace(n.frq, i);
  }
}

// Reads one row into n; false (with the reason) for a bad row.
bool read_row(TXT_row& r, int version, vec_nav_struct* n, const char** why)
{
  float range = 0.0f;
  std::string_view id;
  bool ok = TXT_row_int(&r, &n->type) && TXT_row_flt(&r, &n->lat) && TXT_row_flt(&r, &n->lon) &&
            TXT_row_flt(&r, &n->h) && TXT_row_int(&r, &n->frq);
  if (ok && version == 740) ok = TXT_row_flt(&r, &range);
  ok = ok && TXT_row_flt(&r, &n->psi_true);
  if (!ok || !std::isfinite(n->psi_true) || !std::isfinite(range)) {
    *why = "navigation aid with a missing or malformed field";
    return false;
  }
  if (!TXT_row_word(&r, &id)) {
    *why = "navigation aid without an identifier";
    return false;
  }
  // Identifiers keep their first five characters, names their first 39.
  std::memcpy(n->nav_id, id.data(), std::min(id.size(), static_cast<size_t>(DB_ID_DIM - 1)));
  const std::string_view name = TXT_row_rest(&r);
  n->nav_name = name.substr(0, 39);
#if defined(ZN_PROG_ZEPHON)
  const float q = range / 40.0f;
  n->sqr_range_deg = q * q * 1.5f;
#else
  n->sqr_range_deg = range;
#endif
  if (n->type != 6) n->psi_true = fltwrap(n->psi_true, 0.0f, 360.0f);
#if defined(ZN_PROG_ZEPHON)
  if (n->type >= 7 && n->type <= 9) n->frq = 0;
  n->h = n->h * con.fttomtrs;
#endif
  return true;
}

int read_nav()
{
  std::string path = planet_nav_path();
  set_dir_chars(&path);
  vec_nav.clear();
  nav_hash.clear();
  if (k_ships && env.planet == 0) add_ship_aids();
  const unsigned char* MAP_add = nullptr;
  XMappedFile MAP_file(path.c_str(), &MAP_add);
  int c_use = 0, c_max = 0, version = 0;
  if (MAP_check_file(FT_NAV, MAP_file, MAP_add, &c_use, &c_max, "740")) version = 740;
  else if (MAP_check_file(FT_NAV, MAP_file, MAP_add, &c_use, &c_max, "600")) version = 600;
  if (version == 0) {
    TXT_log_unread(path, "no navigation aids are known");
    return 0;
  }

  TXT_rows rows(MAP_add, c_use, c_max);
  TXT_row r;
  while (rows.next(&r)) {
    vec_nav_struct n = zero_nav;
    const char* why = "";
    if (!read_row(r, version, &n, &why)) {
      TXT_row_refuse(path, r, why);
      continue;
    }
    vec_nav.push_back(std::move(n));
    nav_wrl = static_cast<int>(vec_nav.size()) - 1;
    nav_hash.emplace(vec_nav[nav_wrl].frq, nav_wrl);
  }
  TXT_log_if_cut(path, rows);
  return 1;
}

bool written_type(int type) { return (type >= 2 && type <= 9) || type == 12; }

int write_nav()
{
  std::string path = planet_nav_path();
  set_dir_chars(&path);
  if (!ouf_open(path, FT_NAV, 740)) return 0;
  std::sort(vec_nav.begin(), vec_nav.end(), sort_nav_aids());
  for (const vec_nav_struct& n : vec_nav) {
    if (!written_type(n.type)) continue;
    ouf << n.type << ' ' << std::setw(11) << std::setprecision(6) << n.lat << ' ' << std::setw(12) << n.lon << ' '
        << std::setw(8) << std::setprecision(1) << n.h << ' ' << std::setw(8) << n.frq << ' ' << std::setw(5)
        << std::setprecision(0) << n.sqr_range_deg << ' ' << std::setw(7) << std::setprecision(2) << n.psi_true
        << ' ' << std::setw(4) << std::string(n.nav_id, strnlen(n.nav_id, sizeof(n.nav_id))) << ' ' << n.nav_name
        << '\n';
  }
  ouf << "99\n";
  const bool good = static_cast<bool>(ouf);
  ouf.close();
  return good && ouf ? 1 : 0;
}

}  // namespace

bool sort_nav_aids::operator()(const vec_nav_struct& a, const vec_nav_struct& b) const
{
  if (a.type != b.type) return a.type < b.type;
  // std::string compares through char_traits<char>, which orders bytes as
  // unsigned values.
  return a.nav_name < b.nav_name;
}

int IO_nav(int IO_type)
{
  if (IO_type == 0) return read_nav();
  if (IO_type == 1) return write_nav();
  return 1;
}

void NAV_move_ship_aids(int ship, float lat, float lon, float h, float psi_deg)
{
  if (ship != 0 && ship != 1) return;
  const int first = ship * 3;
  if (env.planet != 0 || static_cast<int>(vec_nav.size()) < NAV_SHIP_AIDS) return;
  if (vec_nav[first].nav_name != (ship == 0 ? "USS Enterprise" : "USS Tessary")) return;
  float loc = ship == 0 ? psi_deg - 8.0f : psi_deg;
  if (std::isfinite(loc)) loc = fltwrap(loc, 0.0f, 360.0f);
  for (int i = first; i < first + 3; ++i) {
    vec_nav_struct& n = vec_nav[i];
    n.inreg = 1;
    n.lat = lat;
    n.lon = lon;
    n.h = h;
  }
  vec_nav[first].psi_true = loc;
  vec_nav[first + 1].psi_true = loc + 400000.0f;
  vec_nav[first + 2].psi_true = 0.0f;
}
