// Reading a flight-data recorder file into the replay path. The header is
// checked through the file layer; the entries are then scanned from the
// file's bytes in memory, one keyword at a time.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <string_view>
#include <limits>

#include "FLTUTIL_replay.h"
#include "FLTUTIL_snap.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_fdr.h"
#include "hl_string.h"

static_assert(FDR_TAIL_MAX == ACF_TAILNUM_DIM - 1);

fdr_struct fdr;
int (*FDR_load_plane)(int p) = load_plane;
void (*FDR_fill_sound)(int snd_en, std::string dir, std::string file) = SOUND_fill_buffer;

namespace {

constexpr float NOON_S = 43200.0f;
constexpr int LAST_DAY = 364;
constexpr int KEYWORD_CHARS = 4;
constexpr int FIELD_MAX = STR_DIM - 1;  // characters a word or text field keeps
constexpr int NAV_TYPE_RECORDED = 4;   // the kind a recorded needle deflection is shown as
constexpr int GEAR_NOSE = 67;          // parts 67, 68, 69: nose, left and right gear
constexpr int FDR_HEAD_COLUMNS = 59;   // columns before the engine block
constexpr int FDR_ENGINES = 4;
static_assert(FDR_HEAD_COLUMNS + 9 * FDR_ENGINES == FDR_COLUMNS);
// Columns (from 0) whose value sets more than its field.
constexpr int COL_TIME = 0, COL_DME_1 = 29, COL_DME_2 = 30, COL_HDEF_1 = 31, COL_HDEF_2 = 32;

// The entries of the file after its header, scanned from memory. A read
// notes whether it ended at a line end or the end of the file, so the rest of
// an entry's line is skipped only when something is left of it.
struct fdr_cursor {
  const char* p = nullptr;
  const char* end = nullptr;
  bool line_done = false;
};
fdr_cursor cur;

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_separator(char c) { return c == ',' || c == ' ' || c == '\t' || is_line_end(c); }

// The keyword: the next four characters that are not separators. 0 when the
// file ends first.
int scan_keyword(char out[KEYWORD_CHARS + 1])
{
  int n = 0;
  while (n < KEYWORD_CHARS && cur.p < cur.end) {
    const char c = *cur.p++;
    if (!is_separator(c)) out[n++] = c;
  }
  out[n] = 0;
  return n == KEYWORD_CHARS;
}

// The one character after the keyword.
void scan_separator()
{
  if (cur.p >= cur.end) {
    cur.line_done = true;
    return;
  }
  cur.line_done = is_line_end(*cur.p++);
}

// A word: separators before it passed over, ended by a separator, which is
// consumed with it. Longer words keep their first FIELD_MAX characters.
std::string_view scan_word()
{
  while (cur.p < cur.end && is_separator(*cur.p)) ++cur.p;
  const char* from = cur.p;
  while (cur.p < cur.end && !is_separator(*cur.p)) ++cur.p;
  const std::string_view w(from, std::min<size_t>(cur.p - from, FIELD_MAX));
  cur.line_done = cur.p >= cur.end || is_line_end(*cur.p);
  if (cur.p < cur.end) ++cur.p;
  return w;
}

// A text field: from its first character that is not a blank or tab to the
// next comma or line end, which is consumed with it.
std::string scan_text()
{
  while (cur.p < cur.end && (*cur.p == ' ' || *cur.p == '\t')) ++cur.p;
  const char* from = cur.p;
  while (cur.p < cur.end && *cur.p != ',' && !is_line_end(*cur.p)) ++cur.p;
  std::string t(from, std::min<size_t>(cur.p - from, FIELD_MAX));
  cur.line_done = cur.p >= cur.end || is_line_end(*cur.p);
  if (cur.p < cur.end) ++cur.p;
  return t;
}

// The rest of the line with its end; at the end of the file the reading
// simply ends there.
void skip_line()
{
  while (cur.p < cur.end && !is_line_end(*cur.p)) ++cur.p;
  if (cur.p < cur.end) ++cur.p;
}

// Case-blind match of the keyword read with one the reader knows.
bool keyword_is(const char* read, const char* known)
{
  for (int k = 0; k < KEYWORD_CHARS; ++k) {
    char a = read[k], b = known[k];
    xchr_to_lower(&a);
    xchr_to_lower(&b);
    if (a != b) return false;
  }
  return true;
}

// c(k) of a text read by character position: a digit its value, '+' 1,
// '-' -1, anything else and any position past the end 0.
int char_value(const std::string& s, size_t k) { return k < s.size() ? chr_to_int(s[k]) : 0; }

// A number as the integer field takes it: truncated toward zero, held inside
// the integer range.
int truncated(float v)
{
  if (std::isnan(v)) return 0;
  if (v <= -2147483520.0f) return std::numeric_limits<int>::min();
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

std::string printed(const char* format, double a, double b = 0.0)
{
  char s[64];
  std::snprintf(s, sizeof(s), format, a, b);
  return s;
}

void read_acft()
{
  fdr.acf_name = scan_text();
  const std::string joined = app_path + fdr.acf_name;
  if (joined.size() >= sizeof(veh[0].path)) {
    xer << "Flight data recorder file: the aircraft path " << fdr.acf_name.substr(0, 80)
        << "... is too long for the aircraft record; the aircraft stays as it was.\n";
    return;
  }
  std::memcpy(veh[0].path, joined.c_str(), joined.size() + 1);
}

void read_pres()
{
  con.sl_P_pas = fdr_flt_scan_to_com() * con.hg_topas;
  fdr.pres_str = printed("%3.2f", con.sl_P_pas * con.pasto_hg);
}

void read_temp()
{
  con.sl_T_cel = (fdr_flt_scan_to_com() - 32.0f) / 1.8f;
  fdr.temp_str = printed("%1.0f", con.sl_T_cel * 1.8f + 32.0f);
}

void read_wind()
{
  const float dir = fdr_flt_scan_to_com();
  const float spd = fdr_flt_scan_to_com();
  for (int k = 0; k < WIND_LAYERS; ++k) {
    atm.set_wind_dir_mag[k] = dir;
    atm.set_wind_spd_kts[k] = spd;
  }
  fdr.wind_str = printed("%1.0f deg @ %1.0f kt", dir, spd);
}

// WARN, TEXT, MARK and EVNT: a time, then a text.
void read_timed(const char* key)
{
  const float t = fdr_event_time(std::string(scan_word()));
  const std::string data_str = scan_text();
  if (keyword_is(key, "warn")) {
    const int k = static_cast<int>(pat.warn.size());
    pat.warn.push_back({t, REPLAY_WARN_SLOT0 + k});
    // The replay plays only the first hundred warnings' slots; the sounds of
    // later ones would land in another warning's slot, so they are not loaded.
    if (k < REPLAY_WARN_SLOTS) FDR_fill_sound(REPLAY_WARN_SLOT0 + k, "", data_str);
  } else if (keyword_is(key, "text")) {
    pat.text.push_back({t, data_str});
  } else if (keyword_is(key, "mark")) {
    pat.mark.push_back({t, data_str});
  } else {
    pat.evnt.push_back({t, t + fdr_event_time(data_str)});
  }
}

void read_data()
{
  for (int c = 0; c < FDR_COLUMNS; ++c) fdr_set_column(c, fdr_flt_scan_to_com());
  if (fdr.f_max >= SNAP_MAX - 1) return;
  fdr.f_max = intlim(fdr.f_max + 1, 0, SNAP_MAX - 1);
  snap_save(&pat.snap[fdr.f_max], 0);
}

// One entry after its keyword and separator. Returns 1 for a DATA entry,
// after which nothing of the line is skipped.
int read_entry(const char* key)
{
  if (keyword_is(key, "comm")) return 0;
  if (keyword_is(key, "acft")) {
    read_acft();
  } else if (keyword_is(key, "tail")) {
    fdr.tail_num = scan_text();
  } else if (keyword_is(key, "time")) {
    fdr.time_str = scan_text();
    pat.start_time_of_day = fdr_time_of_day(fdr.time_str);
  } else if (keyword_is(key, "date")) {
    fdr.date_str = scan_text();
    mnw.locl_date_jan1 = fdr_day_of_year(fdr.date_str);
  } else if (keyword_is(key, "pres")) {
    read_pres();
  } else if (keyword_is(key, "temp")) {
    read_temp();
  } else if (keyword_is(key, "wind")) {
    read_wind();
  } else if (keyword_is(key, "warn") || keyword_is(key, "text") || keyword_is(key, "mark") ||
             keyword_is(key, "evnt")) {
    read_timed(key);
  } else if (keyword_is(key, "data")) {
    read_data();
    return 1;
  }
  return 0;
}

void read_entries(const std::string& body)
{
  cur.p = body.data();
  cur.end = body.data() + body.size();
  char key[KEYWORD_CHARS + 1];
  while (scan_keyword(key)) {
    scan_separator();
    const int was_data = read_entry(key);
    if (!was_data && !cur.line_done) skip_line();
  }
  cur = fdr_cursor{};
}

// The rest of the open file, in blocks; size_hint (the file's size) saves
// growing the text on the way.
void read_rest(std::istream& in, size_t size_hint, std::string* out)
{
  out->clear();
  out->reserve(size_hint);
  char block[1 << 15];
  for (;;) {
    in.read(block, sizeof(block));
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    out->append(block, static_cast<size_t>(got));
  }
}

void close_input()
{
  inf[inf_use].close();
  inf[inf_use].clear();
}

}  // namespace

// The columns of a DATA record in file order. The engine block is
// quantity-major: four throttles, then four N1 values and so on.
const fdr_column* fdr_columns()
{
  static fdr_column t[FDR_COLUMNS];
  static bool built = false;
  if (built) return t;
  flt_struct& f = flt[0];
  const fdr_column head[] = {
      {" time secon", &mnw.totl_time, nullptr, nullptr, nullptr, nullptr},
      {" temp deg C", &con.lcl_T_cel, nullptr, nullptr, nullptr, nullptr},
      {"  lon degre", nullptr, nullptr, &f.dob_lon, nullptr, nullptr},
      {"  lat degre", nullptr, nullptr, &f.dob_lat, nullptr, nullptr},
      {"h msl    ft", nullptr, nullptr, &f.dob_ele, &con.fttomtrs, &con.mtrstoft},
      {"h rad    ft", &f.y_agl_mtr, nullptr, nullptr, &con.fttomtrs, &con.mtrstoft},
      {" ailn ratio", &f.FC_roll, nullptr, nullptr, nullptr, nullptr},
      {" elev ratio", &f.FC_ptch, nullptr, nullptr, nullptr, nullptr},
      {" rudd ratio", &f.FC_hdng, nullptr, nullptr, nullptr, nullptr},
      {" ptch   deg", &f.the, nullptr, nullptr, nullptr, nullptr},
      {" roll   deg", &f.phi, nullptr, nullptr, nullptr, nullptr},
      {" hdng   deg", &f.psi, nullptr, nullptr, nullptr, nullptr},
      {"speed  KIAS", &f.v_ind_kts, nullptr, nullptr, nullptr, nullptr},
      {"  VVI ft/mn", &f.vvi_ind_fpm, nullptr, nullptr, nullptr, nullptr},
      {" mach     #", &f.Mach, nullptr, nullptr, nullptr, nullptr},
      {"  AOA   deg", &f.alpha, nullptr, nullptr, nullptr, nullptr},
      {"stall  warn", nullptr, &f.stall_warning, nullptr, nullptr, nullptr},
      {"flapR ratio", &f.flap_rqst, nullptr, nullptr, nullptr, nullptr},
      {"flapS ratio", &f.flap_rat, nullptr, nullptr, nullptr, nullptr},
      {" slat ratio", &f.slat_rat, nullptr, nullptr, nullptr, nullptr},
      {" sbrk ratio", &f.sbrk_rat, nullptr, nullptr, nullptr, nullptr},
      {" gear handl", nullptr, &f.gear_handle, nullptr, nullptr, nullptr},
      {"Ngear  down", &veh[0].gear_deploy[GEAR_NOSE], nullptr, nullptr, nullptr, nullptr},
      {"Lgear  down", &veh[0].gear_deploy[GEAR_NOSE + 1], nullptr, nullptr, nullptr, nullptr},
      {"Rgear  down", &veh[0].gear_deploy[GEAR_NOSE + 2], nullptr, nullptr, nullptr, nullptr},
      {"NAV-1   frq", nullptr, &nav.Nfreq[0], nullptr, nullptr, nullptr},
      {"NAV-2   frq", nullptr, &nav.Nfreq[1], nullptr, nullptr, nullptr},
      {"OBS-1   deg", &nav.OBS_mag[0], nullptr, nullptr, nullptr, nullptr},
      {"OBS-2   deg", &nav.OBS_mag[1], nullptr, nullptr, nullptr, nullptr},
      {"DME-1    nm", &nav.dme_dist_nm[0], nullptr, nullptr, nullptr, nullptr},
      {"DME-2    nm", &nav.dme_dist_nm[1], nullptr, nullptr, nullptr, nullptr},
      {"NAV-1 h-def", &nav.hdef_dots[0], nullptr, nullptr, nullptr, nullptr},
      {"NAV-2 h-def", &nav.hdef_dots[1], nullptr, nullptr, nullptr, nullptr},
      {"NAV-1 n/t/f", nullptr, &nav.ntf[0], nullptr, nullptr, nullptr},
      {"NAV-2 n/t/f", nullptr, &nav.ntf[1], nullptr, nullptr, nullptr},
      {"NAV-1 v-def", &nav.vdef_dots[0], nullptr, nullptr, nullptr, nullptr},
      {"NAV-2 v-def", &nav.vdef_dots[1], nullptr, nullptr, nullptr, nullptr},
      {"   OM  over", nullptr, &nav.ovr_OM, nullptr, nullptr, nullptr},
      {"   MM  over", nullptr, &nav.ovr_MM, nullptr, nullptr, nullptr},
      {"   IM  over", nullptr, &nav.ovr_IM, nullptr, nullptr, nullptr},
      {"f-dir   0/1", nullptr, &nav.mode_fdir, nullptr, nullptr, nullptr},
      {"f-dir  ptch", &nav.fd_ptch, nullptr, nullptr, nullptr, nullptr},
      {"f-dir  roll", &nav.fd_roll, nullptr, nullptr, nullptr, nullptr},
      {"ktmac   0/1", nullptr, &nav.km_is_mach, nullptr, nullptr, nullptr},
      {"throt  mode", nullptr, &nav.mode_thro, nullptr, nullptr, nullptr},
      {"  hdg  mode", nullptr, &nav.mode_hdng, nullptr, nullptr, nullptr},
      {"  alt  mode", nullptr, &nav.mode_alt_, nullptr, nullptr, nullptr},
      {" hnav  mode", nullptr, &nav.mode_hnav, nullptr, nullptr, nullptr},
      {" vnav  mode", nullptr, &nav.mode_vnav, nullptr, nullptr, nullptr},
      {" back  mode", nullptr, &nav.loc_is_back, nullptr, nullptr, nullptr},
      {"speed selec", &nav.asi_hold_kts_mac, nullptr, nullptr, nullptr, nullptr},
      {"  hdg selec", &nav.hdg_hold_mag, nullptr, nullptr, nullptr, nullptr},
      {"  vvi selec", &nav.vvi_hold_fpm, nullptr, nullptr, nullptr, nullptr},
      {"  alt selec", &nav.alt_hold_ft_dial, nullptr, nullptr, nullptr, nullptr},
      {"s-bar in hg", &nav.baro_setting_HG, nullptr, nullptr, nullptr, nullptr},
      {"   DH    ft", &nav.radalt_bug_ft, nullptr, nullptr, nullptr, nullptr},
      {"Mcaut   0/1", nullptr, &stg.ann_code[0], nullptr, nullptr, nullptr},
      {"Mwarn   0/1", nullptr, &stg.ann_code[1], nullptr, nullptr, nullptr},
      {" GPWS   0/1", nullptr, &stg.BB_pullup, nullptr, nullptr, nullptr},
  };
  static_assert(std::size(head) == FDR_HEAD_COLUMNS);
  int c = 0;
  for (const fdr_column& h : head) t[c++] = h;
  struct engine_block {
    const char* label;
    float* field;
    const float* to_state;
    const float* to_file;
  };
  const engine_block engines[] = {
      {"throt ratio", f.CONT_thro_ref, nullptr, nullptr},
      {"   N1     %", f.ENGN_N1_, nullptr, nullptr},
      {"   N2     %", f.ENGN_N2_, nullptr, nullptr},
      {"  EPR   ind", f.ENGN_EPR, nullptr, nullptr},
      {"  EGT deg C", f.ENGN_EGT, nullptr, nullptr},
      {"   FF lb/hr", f.ENGN_FF_kgs, &con.lbhtokgs, &con.kgstolbh},
      {" torq ft*lb", f.ENGN_TRQ_nm, &con.ftlbtonm, &con.nmtoftlb},
      {"p-set   rpm", f.CONT_prop_rsc, &con.rpmtorsc, &con.rsctorpm},
      {"p-pit   deg", f.POINT_pitch_deg_ref, nullptr, nullptr},
  };
  for (const engine_block& b : engines)
    for (int e = 0; e < FDR_ENGINES; ++e) t[c++] = {b.label, &b.field[e], nullptr, nullptr, b.to_state, b.to_file};
  built = true;
  return t;
}

void fdr_set_column(int c, float v)
{
  const fdr_column& col = fdr_columns()[c];
  const float in_state = col.to_state ? v * *col.to_state : v;
  if (col.f) *col.f = in_state;
  else if (col.i) *col.i = truncated(v);
  else *col.d = col.to_state ? static_cast<double>(v) * *col.to_state : v;
  switch (c) {
    case COL_TIME: mnw.locl_time = pat.start_time_of_day + v; break;
    case COL_DME_1:
    case COL_DME_2: nav.has_dme[c - COL_DME_1] = v > 0.0f ? 1 : 0; break;
    case COL_HDEF_1:
    case COL_HDEF_2: nav.nav_type[c - COL_HDEF_1] = NAV_TYPE_RECORDED; break;
    default: break;
  }
}

float fdr_get_column(int c)
{
  const fdr_column& col = fdr_columns()[c];
  const float to_file = col.to_file ? *col.to_file : 1.0f;
  if (col.f) return *col.f * to_file;
  if (col.i) return static_cast<float>(*col.i);
  return static_cast<float>(*col.d * to_file);
}

float fdr_flt_scan_to_com()
{
  const std::string_view w = scan_word();
  if (w.empty()) return 0.0f;
  double v = 0.0;
  const bool hex = w.find_first_of("xX") != std::string_view::npos;
  if (hex) {
    // The C conversion's own forms (hexadecimal) are left to it.
    v = std::strtod(std::string(w).c_str(), nullptr);
  } else {
    const char* from = w.data();
    if (*from == '+' && w.size() > 1 && from[1] != '-' && from[1] != '+') ++from;
    std::from_chars(from, w.data() + w.size(), v);
  }
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
  return static_cast<float>(v);
}

float fdr_time_of_day(const std::string& s)
{
  return static_cast<float>(36000 * char_value(s, 0) + 3600 * char_value(s, 1) + 600 * char_value(s, 3) +
                            60 * char_value(s, 4) + 10 * char_value(s, 6) + char_value(s, 7));
}

int fdr_day_of_year(const std::string& s)
{
  const int d = 300 * char_value(s, 0) + 30 * (char_value(s, 1) - 1) + 10 * char_value(s, 3) + (char_value(s, 4) - 1);
  return intlim(d, 0, LAST_DAY);
}

float fdr_event_time(const std::string& s)
{
  float v = 0.0f;
  int decimals = 0;
  bool negative = false, point = false;
  for (char c : s) {
    if (point) ++decimals;
    if (c >= '0' && c <= '9') v = 10.0f * v + static_cast<float>(c - '0');
    else if (c == '+') negative = false;
    else if (c == '-') negative = true;
    else if (c == '.') point = true;
  }
  const float t = v / std::pow(10.0f, static_cast<float>(decimals));
  // Hundreds of digits overflow to infinity over infinity: no time at all.
  if (!std::isfinite(t)) return 0.0f;
  return negative ? -t : t;
}

int fdr_read_file(const std::string& path)
{
  if (path.size() >= static_cast<size_t>(STR_DIM)) return 0;
  if (!inf_open(path, FT_FDR, 0, 0)) {
    close_input();
    return 0;
  }
  if (!inf_text_version_is(fdr.version)) {
    close_input();
    __MACIBM_alert(0, "The following flight data recorder file is the wrong version for this version of Zephon:",
                   path, "Its second line must begin with the version number 1.", "", ALERT_MESSAGE,
                   "WINDOWS_fdr_read", __LINE__);
    return 0;
  }
  std::string body;
  std::error_code ec;
  const auto size = std::filesystem::file_size(native_path(path), ec);
  read_rest(inf[inf_use], ec ? 0 : static_cast<size_t>(size), &body);
  close_input();

  zero_path();
  pat.start_time_of_day = NOON_S;
  pat.got_file = 1;
  fdr.f_max = -1;
  read_entries(body);

  FDR_load_plane(0);
  // The file's tail number replaces the aircraft's own, cut to what the
  // record holds.
  const size_t n = std::min<size_t>(fdr.tail_num.size(), FDR_TAIL_MAX);
  std::memcpy(veh[0].tailnum, fdr.tail_num.data(), n);
  veh[0].tailnum[n] = 0;
  return 1;
}
