#include "FUNCT.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iomanip>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#include "plat_rand.h"

namespace {

// An empty text field is written as this word, so the words after it keep
// their places when the line is read back as words.
const char* const EMPTY_WORD = "----";

constexpr int LOG_ENTRY_CODE = 2;
constexpr int LOG_END_CODE = 99;

// A logbook file that could not be read whole and could not be set aside
// either: the file stays as it is, so the logbook of this run is not saved.
bool logbook_write_blocked = false;

// Keeps a logbook file that did not read whole: renamed to the first free
// "<name>.damaged", "<name>.damaged-2", ... beside it, with a line in
// "Error.out". Returns the new name, "" when it could not be renamed (the
// logbook is then not written over).
std::string set_logbook_aside(const std::string& native, const std::string& why)
{
  std::error_code ec;
  std::string aside;
  if (std::filesystem::is_regular_file(native, ec)) {
    for (int n = 1; n <= 999 && aside.empty(); ++n) {
      const std::string name = native + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
      if (std::filesystem::exists(std::filesystem::symlink_status(name, ec))) continue;
      if (std::rename(native.c_str(), name.c_str()) == 0) aside = name;
      else break;
    }
  }
  if (aside.empty()) {
    logbook_write_blocked = true;
    xer << "The logbook " << native << " could not be read whole (" << why
        << ") nor set aside; it stays as it is and this run's logbook is not saved.\n";
  } else {
    xer << "The logbook " << native << " could not be read whole (" << why << "); it was kept as " << aside
        << " and a new logbook starts in its place.\n";
  }
  xer.flush();
  return aside;
}

// Copies at most max_len characters of src (which need not be terminated
// within src_dim) into dest, always terminated.
void copy_cut(char* dest, int max_len, const char* src, int src_dim)
{
  const int len = std::min<int>(static_cast<int>(strnlen(src, src_dim)), max_len);
  std::memcpy(dest, src, len);
  dest[len] = 0;
}

std::string field_or_placeholder(const char* field, int dim)
{
  std::string s(field, strnlen(field, dim));
  return s.empty() ? EMPTY_WORD : s;
}

std::string logbook_path()
{
  return log_path + std::string(msc.log_pilot, strnlen(msc.log_pilot, LOG_PILOT_DIM));
}

void alert_logbook_full(const char* first_line)
{
  __MACIBM_alert(0, first_line, "Throw away your logbook file in your logbook folder!",
                 "Or, if you want to keep a record of your flights, rename it to the dates it was in use or "
                 "something like that.",
                 "That way, you can keep your old logbook saved and Zephon will start a new one, just like pilots "
                 "save old logbooks.",
                 ALERT_MESSAGE, "FUNCT", __LINE__);
}

// One logbook line as read, kept apart until the whole line has been read.
struct log_line {
  int date;
  char depa[APT_ID_DIM];
  char dest[APT_ID_DIM];
  int land;
  float flit, nigt, inst, xcnt;
  char tail[LOG_TAIL_DIM];
  char acft[LOG_ACFT_DIM];
};

int read_log_word(char* word, int dim)
{
  if (!wrd_scan_ok(word, dim)) return 0;
  if (std::strcmp(word, EMPTY_WORD) == 0) word[0] = 0;
  return 1;
}

// The aircraft name: the rest of the line after leading blanks and tabs. The
// end of the line takes a place of its own, so of a long name the first 38
// characters stay.
void read_log_name(char* name)
{
  std::istream& in = inf[inf_use];
  int count = 0;
  bool started = false;
  char c;
  while (in.get(c)) {
    if (!started && (c == ' ' || c == '\t')) continue;
    started = true;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && in.peek() == '\n') in.get();
      break;
    }
    if (count < LOG_ACFT_DIM - 2) name[count++] = c;
  }
  name[count] = 0;
}

int read_log_line(log_line* e)
{
  if (!int_scan_ok(&e->date)) return 0;
  if (!read_log_word(e->depa, APT_ID_DIM) || !read_log_word(e->dest, APT_ID_DIM)) return 0;
  if (!int_scan_ok(&e->land)) return 0;
  if (!flt_scan_ok(&e->flit) || !flt_scan_ok(&e->nigt) || !flt_scan_ok(&e->inst) || !flt_scan_ok(&e->xcnt)) {
    return 0;
  }
  if (!read_log_word(e->tail, LOG_TAIL_DIM)) return 0;
  read_log_name(e->acft);
  return 1;
}

void store_log_line(int i, const log_line& e)
{
  msc.log_date[i] = e.date;
  std::memcpy(msc.log_depa[i], e.depa, APT_ID_DIM);
  std::memcpy(msc.log_dest[i], e.dest, APT_ID_DIM);
  msc.log_numb_land[i] = e.land;
  msc.log_flit_time[i] = e.flit;
  msc.log_nigt_time[i] = e.nigt;
  msc.log_inst_time[i] = e.inst;
  msc.log_xcnt_time[i] = e.xcnt;
  std::memcpy(msc.log_tail[i], e.tail, LOG_TAIL_DIM);
  std::memcpy(msc.log_acft[i], e.acft, LOG_ACFT_DIM);
}

void close_input()
{
  inf[inf_use].close();
  inf[inf_use].clear();
}

}  // namespace

int logbook_date(int year, int month, int day) { return (year - 2000) * 10000 + month * 100 + day; }

void logbook_entry()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);

  if (msc.log_index < 0 || msc.log_flit_time[msc.log_index] > LOG_REUSE_HOURS) {
    msc.log_index = intlim(msc.log_index + 1, 0, LOG_ENTRIES - 1);
  }
  if (msc.log_index >= LOG_ENTRIES - 1) alert_logbook_full("Too many logbook entries! (Zephon allows 5000.)");

  const int i = msc.log_index;
  msc.log_date[i] = logbook_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  copy_cut(msc.log_tail[i], LOG_TAIL_DIM - 1, veh[0].tailnum, ACF_TAILNUM_DIM);
  // The aircraft's file name without its extension.
  const int name_len = static_cast<int>(strnlen(veh[0].name, ACF_STR_DIM));
  copy_cut(msc.log_acft[i], LOG_ACFT_DIM - 1, veh[0].name, std::max(name_len - 4, 0));
  const int apt = msc.loc_apt_wrl;
  const bool have_apt = apt >= 0 && apt < static_cast<int>(vec_apt.size());
  copy_cut(msc.log_depa[i], APT_ID_DIM - 1, have_apt ? vec_apt[apt].apt_id : "", DB_ID_DIM);
  copy_cut(msc.log_dest[i], APT_ID_DIM - 1, have_apt ? vec_apt[apt].apt_id : "", DB_ID_DIM);
  msc.log_numb_land[i] = 0;
  msc.log_flit_time[i] = 0.0f;
  msc.log_nigt_time[i] = 0.0f;
  msc.log_inst_time[i] = 0.0f;
  msc.log_xcnt_time[i] = 0.0f;
}

void logbook_clear()
{
  msc.log_index = 0;
  std::memset(msc.log_date, 0, sizeof(msc.log_date));
  std::memset(msc.log_tail, 0, sizeof(msc.log_tail));
  std::memset(msc.log_acft, 0, sizeof(msc.log_acft));
  std::memset(msc.log_depa, 0, sizeof(msc.log_depa));
  std::memset(msc.log_dest, 0, sizeof(msc.log_dest));
  std::memset(msc.log_numb_land, 0, sizeof(msc.log_numb_land));
  std::memset(msc.log_flit_time, 0, sizeof(msc.log_flit_time));
  std::memset(msc.log_nigt_time, 0, sizeof(msc.log_nigt_time));
  std::memset(msc.log_inst_time, 0, sizeof(msc.log_inst_time));
  std::memset(msc.log_xcnt_time, 0, sizeof(msc.log_xcnt_time));
  logbook_entry();
}

void logbook_write()
{
  if (logbook_write_blocked) {
    xer << "The logbook was not saved: " << logbook_path() << " could not be read whole or set aside.\n";
    xer.flush();
    return;
  }
  if (!ouf_open(logbook_path(), FT_TEXT, LOG_VERSION)) return;
  // Times carry one decimal; the shared stream's precision is given back after.
  const std::streamsize precision = ouf.precision(1);
  for (int i = 0; i <= msc.log_index && i < LOG_ENTRIES; ++i) {
    ouf << LOG_ENTRY_CODE << ' ' << std::setw(6) << intlim(msc.log_date[i], 0, 999999) << "  " << std::setw(6)
        << field_or_placeholder(msc.log_depa[i], APT_ID_DIM) << "  " << std::setw(6)
        << field_or_placeholder(msc.log_dest[i], APT_ID_DIM) << "  " << std::setw(2) << msc.log_numb_land[i]
        << "  " << std::setw(4) << msc.log_flit_time[i] << "  " << std::setw(4) << msc.log_nigt_time[i] << "  "
        << std::setw(4) << msc.log_inst_time[i] << "  " << std::setw(4) << msc.log_xcnt_time[i] << "  "
        << std::setw(6) << field_or_placeholder(msc.log_tail[i], LOG_TAIL_DIM) << "  "
        << std::string(msc.log_acft[i], strnlen(msc.log_acft[i], LOG_ACFT_DIM)) << '\n';
  }
  ouf << LOG_END_CODE << "\n";
  ouf.precision(precision);
  ouf_commit("I could not write the whole logbook! Is the disk full?");
}

void logbook_read()
{
  const std::string path = logbook_path();
  logbook_write_blocked = false;
  const std::string native = native_path(path);
  std::error_code ec;
  const bool exists = std::filesystem::exists(native, ec);
  if (!exists || (std::filesystem::is_regular_file(native, ec) && std::filesystem::file_size(native, ec) == 0)) {
    msc.log_index = -1;  // nothing to keep: a new logbook
    return;
  }
  if (!inf_open(path, FT_TEXT, 0, 0)) {
    close_input();
    msc.log_index = -1;
    set_logbook_aside(native, "it is not a logbook file that can be read");
    return;
  }
  if (!inf_text_version_is(LOG_VERSION)) {
    close_input();
    const std::string aside = set_logbook_aside(native, "its version line is not that of this program's logbook");
    __MACIBM_alert(0, "The following logbook file is the wrong version for this version of Zephon:", path,
                   aside.empty() ? "It was left as it was and will not be written over."
                                 : "It was kept as " + aside + ". A new logbook starts beside it.",
                   "", ALERT_MESSAGE, "FUNCT", __LINE__);
    return;
  }

  // The logbook in memory takes what the file holds up to its end line; the
  // file itself is written over only when it was read whole.
  msc.log_index = -1;
  int code = 0;
  int lines = 0;
  bool whole = false, damaged = false;
  while (int_scan_ok(&code)) {
    if (code == LOG_END_CODE) {
      whole = true;
      break;
    }
    if (code != LOG_ENTRY_CODE) break;
    log_line e{};
    ++lines;
    if (!read_log_line(&e)) {
      damaged = true;
      break;
    }
    msc.log_index = intlim(msc.log_index + 1, 0, LOG_ENTRIES - 1);
    store_log_line(msc.log_index, e);
  }
  close_input();
  if (!whole) {
    const std::string why = damaged ? "entry " + std::to_string(lines) + " is damaged"
                                    : "it does not end after entry " + std::to_string(lines) + " with its end line";
    const std::string aside = set_logbook_aside(native, why);
    if (damaged) {
      __MACIBM_alert(0, "Your logbook file is damaged at entry " + std::to_string(lines) + ":", path,
                     "The entries before it were read; the rest of the file was left out.",
                     aside.empty() ? "The file was left as it was and will not be written over."
                                   : "The whole file was kept as " + aside + ".",
                     ALERT_MESSAGE, "FUNCT", __LINE__);
    }
  }
  if (msc.log_index >= LOG_ENTRIES - 1) alert_logbook_full("Too many logbook entries! (Zephon allows 5000).");
}

namespace {

// The plan as read from a file, applied only once the whole file was read.
struct fms_plan {
  int next_index;
  int disp_index;
  int type[FMS_ENTRIES];
  char idstr[FMS_ENTRIES][FMS_ID_DIM];
  char altstr[FMS_ENTRIES][FMS_ALT_DIM];
  float lat[FMS_ENTRIES];
  float lon[FMS_ENTRIES];
};

void alert_fms()
{
  __MACIBM_alert(0, "I could not deal with this flight plan file!", "", "", "", ALERT_MESSAGE, "FUNCT", __LINE__);
}

// Text fields travel as words: an empty one gets a placeholder and blanks
// inside the identifier become underscores.
void fms_fill_words(int i)
{
  if (nav.fms_idstr[i][0] == 0) std::strcpy(nav.fms_idstr[i], EMPTY_WORD);
  if (nav.fms_altstr[i][0] == 0) std::strcpy(nav.fms_altstr[i], "0");
  std::replace(nav.fms_idstr[i], nav.fms_idstr[i] + FMS_ID_DIM, ' ', '_');
}

void fms_save(const std::string& path)
{
  if (!ouf_open(path, FT_FMS, FMS_VERSION)) {
    alert_fms();
    return;
  }
  int_io(1, &nav.fms_next_index, IO_WRITE);
  ouf << '\n';
  int_io(1, &nav.fms_disp_index, IO_WRITE);
  ouf << '\n';
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    fms_fill_words(i);
    int_io(1, &nav.fms_type[i], IO_WRITE);
    ouf << "  ";
    str_io(1, nav.fms_idstr[i], IO_WRITE, FMS_ID_DIM);
    ouf << "  ";
    str_io(1, nav.fms_altstr[i], IO_WRITE, FMS_ALT_DIM);
    ouf << "  ";
    flt_io(1, &nav.fms_lat[i], IO_WRITE);
    ouf << "  ";
    flt_io(1, &nav.fms_lon[i], IO_WRITE);
    ouf << '\n';
  }
  ouf_commit("I could not write the whole flight plan! Is the disk full?");
}

int fms_read(fms_plan* p)
{
  if (!int_scan_ok(&p->next_index) || !int_scan_ok(&p->disp_index)) return 0;
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    if (!int_scan_ok(&p->type[i])) return 0;
    if (!wrd_scan_ok(p->idstr[i], FMS_ID_DIM) || !wrd_scan_ok(p->altstr[i], FMS_ALT_DIM)) return 0;
    if (!flt_scan_ok(&p->lat[i]) || !flt_scan_ok(&p->lon[i])) return 0;
  }
  return 1;
}

void fms_load(const std::string& path)
{
  static fms_plan staged;
  staged = fms_plan{};
  const int ok = inf_open(path, FT_FMS, 0, 0) && inf_text_version_is(FMS_VERSION) && fms_read(&staged);
  close_input();
  if (!ok) {
    alert_fms();
    return;
  }
  // A loaded plan always starts at its first entry.
  nav.fms_next_index = 0;
  nav.fms_disp_index = 0;
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    nav.fms_type[i] = staged.type[i];
    std::memcpy(nav.fms_idstr[i], staged.idstr[i], FMS_ID_DIM);
    std::memcpy(nav.fms_altstr[i], staged.altstr[i], FMS_ALT_DIM);
    nav.fms_lat[i] = staged.lat[i];
    nav.fms_lon[i] = staged.lon[i];
    get_index_from_id(nav.fms_idstr[i], nav.fms_type[i], &nav.fms_index[i], nav.fms_lat[i], nav.fms_lon[i]);
  }
}

}  // namespace

void save_load_fms_file(int load_save, const std::string& stl_path)
{
  if (load_save == FMS_SAVE) fms_save(stl_path);
  else if (load_save == FMS_LOAD) fms_load(stl_path);
  else alert_fms();
}

int int_rand(int min, int max) { return min + (crt_rand() * (max - min + 1)) / 32768; }

float flt_rand(float min, float max) { return min + static_cast<float>(crt_rand()) * (max - min) / 32767.0f; }
