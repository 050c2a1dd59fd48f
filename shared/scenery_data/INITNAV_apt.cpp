// Reading the airport file. Rows are read within their own lines: a bad row
// is skipped with one line in "Error.out", rows that belong to no airport are
// skipped the same way, and an airport without runways is left out with its
// identifier in "Error.out" (one bad airport of a third-party package must not
// stop the program).
#include <cmath>
#include <cstring>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_rows.h"
#include "IO_MAP.h"
#include "IO_UTILS.h"

namespace {

// The largest runway a row may give, feet: well past the longest and widest
// paved runways.
constexpr float RWY_LEN_MAX_FT = 50000.0f;
constexpr float RWY_WIDTH_MAX_FT = 20000.0f;

struct surface_slot {
  int code, slot;
};
const surface_slot k_surfaces[] = {{1, 162}, {2, 163},  {3, 164},  {4, 165},  {5, 166},  {6, 168}, {7, 169},
                                   {8, 170}, {9, 171}, {10, 154}, {11, 155}, {12, 167}, {13, 177}};

template <class T>
T limited(T v, T lo, T hi)
{
  return v < lo ? lo : (v > hi ? hi : v);
}

bool is_header_code(int code) { return code == 1 || code == 16 || code == 17 || code == 20; }

void fatal_apt(const char* l1, const char* l2, const char* l3, const std::string& name)
{
  __MACIBM_alert(0, l1, l2, l3, name, ALERT_FATAL, "INITNAV_apt", __LINE__);
}

// finish_apt for the airport at i.
void finish_apt_at(size_t i)
{
  apt_wrl = static_cast<int>(i);
  vec_apt_struct& a = vec_apt[i];
  if (!a.sta.empty() || a.rwy.empty()) return;
  vec_sta_struct s = zero_sta;
  s.lat = a.rwy[0].lat;
  s.lon = a.rwy[0].lon;
  s.psi = 0.0f;
  s.sta_name = "Default";
  a.sta.push_back(std::move(s));
}

// One read of one file: the airport being filled (-1 while rows belong to
// none), and the file's version.
//
// A read that replaces the airports refills the elements of vec_apt left by
// the read before instead of freeing them and allocating anew: an element
// taken again is reset to zero_apt by assignment, which keeps the buffers of
// its texts and lists. Elements past the last airport read are removed at the
// end.
struct apt_reader {
  std::string path;
  int version = 0;
  int cur = -1;
  // Elements of vec_apt that hold airports of this read (or of the ones
  // before it, when appending); those past it wait to be refilled.
  size_t used = 0;

  // The elements that wait to be refilled go when the read ends, however it
  // ends.
  ~apt_reader()
  {
    if (used < vec_apt.size()) vec_apt.erase(vec_apt.begin() + static_cast<std::ptrdiff_t>(used), vec_apt.end());
  }

  // Closes the airport being filled: one without runways is dropped;
  // the others are indexed (the first airport with a key keeps it) and,
  // in the simulator, completed.
  void close_airport()
  {
    if (cur < 0) return;
    vec_apt_struct& a = vec_apt[cur];
    if (a.rwy.empty()) {
      TXT_log_line(path + ": airport " + std::string(a.apt_id) + " (" + a.apt_name +
                   ") has no runways, airport skipped");
      --used;
      apt_wrl = static_cast<int>(used) - 1;
    } else {
      apt_hash.try_emplace(apt_hash_key(a.apt_id), cur);
#if defined(ZN_PROG_ZEPHON)
      finish_apt_at(static_cast<size_t>(cur));
#endif
    }
    cur = -1;
  }

  void header_row(TXT_row& r, int code)
  {
    close_airport();
    float h;
    int twr, bld;
    std::string_view id;
    if (!TXT_row_flt(&r, &h) || !TXT_row_int(&r, &twr) || !TXT_row_int(&r, &bld) || !TXT_row_word(&r, &id)) {
      TXT_row_refuse(path, r, "airport header with a missing or malformed field");
      return;
    }
    if (used < vec_apt.size()) {
      vec_apt[used] = zero_apt;
    } else {
      vec_apt.push_back(zero_apt);
    }
    cur = apt_wrl = static_cast<int>(used++);
    vec_apt_struct& a = vec_apt[cur];
    a.apt_type = code;
    a.h = h;
    a.atc_twr = static_cast<char>(twr);
    a.def_bld = static_cast<char>(bld);
    // Identifiers are cut to the five characters the field holds.
    const size_t n = std::min(id.size(), static_cast<size_t>(DB_ID_DIM - 1));
    std::memcpy(a.apt_id, id.data(), n);
    a.apt_name = TXT_row_rest(&r);
#if defined(ZN_PROG_ZEPHON)
    if (!a.apt_name.empty() && a.apt_name[0] == '-') a.apt_name[0] = ' ';
    a.h *= con.fttomtrs;
#endif
  }

  void runway_row(TXT_row& r)
  {
    vec_rwy_struct w = zero_rwy;
    std::string_view id;
    bool ok = TXT_row_flt(&r, &w.lat) && TXT_row_flt(&r, &w.lon) && TXT_row_word(&r, &id);
    if (ok && id.size() > static_cast<size_t>(DB_RWY_NUM_DIM - 1)) {
      TXT_row_refuse(path, r, "runway identifier \"" + std::string(id) + "\" longer than 3 characters");
      return;
    }
    ok = ok && TXT_row_flt(&r, &w.psi_true) && TXT_row_flt(&r, &w.len) && TXT_row_flt(&r, &w.disp) &&
         TXT_row_flt(&r, &w.blast) && TXT_row_flt(&r, &w.width) && TXT_row_int(&r, &w.code);
    if (ok && version == 701) ok = TXT_row_int(&r, &w.shoulder);
    int surface = 0, dis_left = 0;
    if (ok && version >= 702) {
      ok = TXT_row_int(&r, &surface) && TXT_row_int(&r, &w.shoulder) && TXT_row_int(&r, &w.markings) &&
           TXT_row_flt(&r, &w.roughness) && TXT_row_int(&r, &dis_left);
    }
    if (!ok) {
      TXT_row_refuse(path, r, "runway with a missing or malformed field");
      return;
    }
    // Lights, markings and pavement are laid along the length and across the
    // width, so each is bounded above by what any runway could be.
    if (!(w.len <= RWY_LEN_MAX_FT) || !(w.width <= RWY_WIDTH_MAX_FT)) {
      TXT_row_refuse(path, r, "runway longer or wider than any runway can be");
      return;
    }
    std::memcpy(w.num_str, id.data(), id.size());
    vec_apt_struct& a = vec_apt[cur];
    w.shoulder = limited(w.shoulder, 0, 2);
    if (version >= 702) {
      w.surf_tex = APT_surf_tex(surface);
      w.markings = limited(w.markings, 0, 3);
      w.roughness = limited(w.roughness, 0.0f, 1.0f);
      w.dis_left = static_cast<char>(limited(dis_left, 0, 1));
      if (w.num_str[0] != 'x') {
        for (const vec_rwy_struct& o : a.rwy) {
          if (o.num_str[0] != 'x' && std::strncmp(o.num_str, w.num_str, 3) == 0) {
            fatal_apt("Oops!", "I found duplicate runways at the following airport:", a.apt_name.c_str(),
                      "You better delete the dup runways!");
          }
        }
      }
    } else {
      // The surface is the millions digit of the lighting code.
      const int d = w.code / 1000000;
      if (d >= 1 && d <= 13) {
        w.surf_tex = APT_surf_tex(d);
        w.code -= d * 1000000;
      }
      w.markings = w.surf_tex < 164 ? 3 : 0;
      w.roughness = 0.5f;
      w.dis_left = w.num_str[0] == 'x' ? 0 : 1;
    }
#if defined(ZN_PROG_ZEPHON)
    if (w.width < 1.0f) {
      fatal_apt("The apt data file has a runway width  of less than 1 foot!", "NOT ACCEPTABLE!", "Fix this airport!",
                a.apt_name);
    }
    if (w.len < 1.0f) {
      fatal_apt("The apt data file has a runway length of less than 1 foot!", "NOT ACCEPTABLE!",
                "Fix this airport!", a.apt_name);
    }
    w.len *= con.fttomtrs;
    w.width *= con.fttomtrs;
#endif
    a.rwy.push_back(w);
    rwy_wrl = static_cast<int>(a.rwy.size()) - 1;
  }

  void tower_row(TXT_row& r)
  {
    float lat, lon, hgt;
    int vis = 0;
    if (!TXT_row_flt(&r, &lat) || !TXT_row_flt(&r, &lon) || !TXT_row_flt(&r, &hgt) ||
        (version == 715 && !TXT_row_int(&r, &vis))) {
      TXT_row_refuse(path, r, "tower viewpoint with a missing or malformed field");
      return;
    }
    vec_apt_struct& a = vec_apt[cur];
    a.twr_lat = lat;
    a.twr_lon = lon;
    a.twr_hgt = hgt;
    a.twr_vis = static_cast<char>(vis);
#if defined(ZN_PROG_ZEPHON)
    a.twr_hgt *= con.fttomtrs;
#endif
  }

  void beacon_row(TXT_row& r)
  {
    float lat, lon;
    int typ;
    if (!TXT_row_flt(&r, &lat) || !TXT_row_flt(&r, &lon) || !TXT_row_int(&r, &typ)) {
      TXT_row_refuse(path, r, "rotating beacon with a missing or malformed field");
      return;
    }
    vec_apt_struct& a = vec_apt[cur];
    a.bcn_lat = lat;
    a.bcn_lon = lon;
    a.bcn_typ = typ;
  }

  void windsock_row(TXT_row& r)
  {
    vec_soc_struct s = zero_soc;
    int lit;
    if (!TXT_row_flt(&r, &s.lat) || !TXT_row_flt(&r, &s.lon) || !TXT_row_int(&r, &lit)) {
      TXT_row_refuse(path, r, "windsock with a missing or malformed field");
      return;
    }
    s.lit = static_cast<char>(lit);
    vec_apt[cur].soc.push_back(s);
  }

  void start_row(TXT_row& r)
  {
    vec_sta_struct s = zero_sta;
    if (!TXT_row_flt(&r, &s.lat) || !TXT_row_flt(&r, &s.lon) || !TXT_row_flt(&r, &s.psi) || !std::isfinite(s.psi)) {
      TXT_row_refuse(path, r, "ramp start with a missing or malformed field");
      return;
    }
    s.psi = fltwrap(s.psi, 0.0f, 360.0f);
    s.sta_name = TXT_row_rest(&r);
    vec_apt[cur].sta.push_back(std::move(s));
  }

  void frequency_row(TXT_row& r, int code)
  {
    int frq;
    if (!TXT_row_int(&r, &frq)) {
      TXT_row_refuse(path, r, "frequency with a missing or malformed field");
      return;
    }
    vec_apt_struct& a = vec_apt[cur];
    int* const ints[7] = {&a.int_AWOS,  &a.int_unicom,   &a.int_clearance, &a.int_ground,
                          &a.int_tower, &a.int_approach, &a.int_departure};
    std::string* const strs[7] = {&a.str_AWOS,  &a.str_unicom,   &a.str_clearance, &a.str_ground,
                                  &a.str_tower, &a.str_approach, &a.str_departure};
    *ints[code - 50] = frq;
    *strs[code - 50] = TXT_row_rest(&r);
  }

  void read_rows(const unsigned char* MAP_add, int c_use, int c_max)
  {
    TXT_rows rows(MAP_add, c_use, c_max);
    TXT_row r;
    while (rows.next(&r)) {
      int code;
      if (!TXT_row_int(&r, &code)) {
        TXT_row_refuse(path, r, "no row code");
        continue;
      }
      if (is_header_code(code)) {
        header_row(r, code);
        continue;
      }
      const bool known = code == 10 || code == 14 || code == 15 || code == 18 || code == 19 ||
                         (code >= 50 && code <= 56);
      // Codes of other kinds of row carry nothing this program uses.
      if (!known) continue;
      if (cur < 0) {
        TXT_row_refuse(path, r, "row before any airport header");
        continue;
      }
      switch (code) {
        case 10: runway_row(r); break;
        case 14: tower_row(r); break;
        case 15: start_row(r); break;
        case 18: beacon_row(r); break;
        case 19: windsock_row(r); break;
        default: frequency_row(r, code); break;
      }
    }
    close_airport();
    TXT_log_if_cut(path, rows);
  }
};

std::string planet_apt_path()
{
  if (env.planet == 0) return ear_path + "apt.dat";
  if (env.planet == 1) return mar_path + "apt.dat";
  return std::string();
}

}  // namespace

int APT_surf_tex(int surface_code)
{
  for (const surface_slot& s : k_surfaces) {
    if (s.code == surface_code) return s.slot;
  }
  return 162;
}

int APT_surface_code(int surf_tex)
{
  for (const surface_slot& s : k_surfaces) {
    if (s.slot == surf_tex) return s.code;
  }
  return 0;
}

int64_t apt_hash_key(const char* apt_id)
{
  // Built from the character values, so the key is the same on any byte order.
  int64_t key = 0;
  for (int k = 0; k < DB_ID_DIM - 1 && apt_id[k]; ++k) {
    key |= static_cast<int64_t>(static_cast<unsigned char>(apt_id[k])) << (8 * k);
  }
  return key;
}

void finish_apt()
{
  if (!vec_apt.empty()) finish_apt_at(vec_apt.size() - 1);
}

int IO_apt(int IO_type, std::string custom_path)
{
  if (IO_type != 0 && IO_type != 1 && IO_type != 2) return 0;
  std::string path = custom_path.empty() ? planet_apt_path() : custom_path;
  set_dir_chars(&path);
  if (IO_type == 1) return APT_write(path);

  const unsigned char* MAP_add = nullptr;
  XMappedFile MAP_file(path.c_str(), &MAP_add);
  int c_use = 0, c_max = 0, version = 0;
  for (const char* v : {"715", "703", "702", "701", "600"}) {
    if (MAP_check_file(FT_APT, MAP_file, MAP_add, &c_use, &c_max, v)) {
      version = std::atoi(v);
      break;
    }
  }
  if (version == 0) {
    if (IO_type == 2) return 0;
    vec_apt.clear();
    apt_hash.clear();
    __MACIBM_alert(0, "I am unable to access the airport data file!", "The path I am looking at is as follows:",
                   path, "", ALERT_FATAL, "INITNAV_apt", __LINE__);
    return 0;
  }
  {
    apt_reader rd;
    rd.path = path;
    rd.version = version;
    if (IO_type == 0) {
      apt_hash.clear();
    } else {
      rd.used = vec_apt.size();
    }
    rd.read_rows(MAP_add, c_use, c_max);
  }
  if (!vec_apt.empty()) apt_wrl = static_cast<int>(vec_apt.size()) - 1;
  return 1;
}
