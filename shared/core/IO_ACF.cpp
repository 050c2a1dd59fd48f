// Reading and writing the aircraft file: the header, then the stored part of
// the aircraft record as one block of 647,096 bytes in the record's own
// layout. Older versions go to the older-file reader.
#include "IO_ACF.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "HL_ALERT.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "IO_OBJ.h"
#include "IO_UTILS.h"
#include "OLD_IO_acf.h"
#include "hl_string.h"

namespace {

// The text fields of the body: kept whole when the body is byte-swapped.
// Every other field is a 4-byte integer or float on a 4-byte boundary.
struct byte_span {
  size_t from, to;
};
constexpr byte_span acf_text_spans[] = {
    {offsetof(veh_struct, name), offsetof(veh_struct, descrip) + sizeof(veh_struct::descrip)},
    {offsetof(veh_struct, Rafl0), offsetof(veh_struct, Tafl1) + sizeof(veh_struct::Tafl1)},
    {offsetof(veh_struct, wpn_name), offsetof(veh_struct, wpn_name) + sizeof(veh_struct::wpn_name)},
    {offsetof(veh_struct, is_hm), offsetof(veh_struct, pad_ICAO) + sizeof(veh_struct::pad_ICAO)},
    {offsetof(veh_struct, rev_con), offsetof(veh_struct, xchr_overflow) + sizeof(veh_struct::xchr_overflow)},
};
// Each span holds text fields only, back to back.
static_assert(offsetof(veh_struct, path) == offsetof(veh_struct, name) + sizeof(veh_struct::name));
static_assert(offsetof(veh_struct, tailnum) == offsetof(veh_struct, path) + sizeof(veh_struct::path));
static_assert(offsetof(veh_struct, author) == offsetof(veh_struct, tailnum) + sizeof(veh_struct::tailnum));
static_assert(offsetof(veh_struct, descrip) == offsetof(veh_struct, author) + sizeof(veh_struct::author));
static_assert(offsetof(veh_struct, Rafl1) == offsetof(veh_struct, Rafl0) + sizeof(veh_struct::Rafl0));
static_assert(offsetof(veh_struct, Tafl0) == offsetof(veh_struct, Rafl1) + sizeof(veh_struct::Rafl1));
static_assert(offsetof(veh_struct, Tafl1) == offsetof(veh_struct, Tafl0) + sizeof(veh_struct::Tafl0));
static_assert(offsetof(veh_struct, is_ga) == offsetof(veh_struct, is_hm) + 1);
static_assert(offsetof(veh_struct, ICAO) == offsetof(veh_struct, is_ga) + 1);
static_assert(offsetof(veh_struct, pad_ICAO) == offsetof(veh_struct, ICAO) + sizeof(veh_struct::ICAO));
static_assert(offsetof(veh_struct, xchr_overflow) == offsetof(veh_struct, rev_con) + sizeof(veh_struct::rev_con));
static_assert(offsetof(veh_struct, xchr_overflow) + sizeof(veh_struct::xchr_overflow) == ACF_BODY_BYTES);
constexpr bool spans_on_words()
{
  for (const byte_span& s : acf_text_spans) {
    if (s.from % 4 || s.to % 4) return false;
  }
  return true;
}
static_assert(spans_on_words(), "the word-by-word swap steps over whole text spans");

// Reverses the byte order of each 4-byte word in [from, to): a body is
// 160,000 words, swapped whole rather than byte by byte.
void rev_words(unsigned char* body, size_t from, size_t to)
{
  for (size_t at = from; at < to; at += 4) {
    uint32_t w;
    std::memcpy(&w, body + at, 4);
    w = __builtin_bswap32(w);
    std::memcpy(body + at, &w, 4);
  }
}

void rev_body_words(unsigned char* body)
{
  size_t at = 0;
  for (const byte_span& text : acf_text_spans) {
    rev_words(body, at, text.from);
    at = text.to;
  }
  rev_words(body, at, static_cast<size_t>(ACF_BODY_BYTES));
}

std::string field_text(const char* field, size_t dim) { return std::string(field, strnlen(field, dim)); }

// Counts that index the record's fixed arrays. A file whose counts do not fit
// is refused before it reaches the slot: every later loop trusts them.
std::string acf_bad_count(const veh_struct& v)
{
  auto bad = [](const std::string& field, const char* what, int val, int hi) {
    return field + " (" + what + ") is " + std::to_string(val) + ", but it must lie between 0 and " +
           std::to_string(hi) + ".";
  };
  if (v.num_engines < 0 || v.num_engines > ACF_ENGINES) {
    return bad("num_engines", "the number of engines", v.num_engines, ACF_ENGINES);
  }
  if (v.num_thrustpoints < 0 || v.num_thrustpoints > ACF_ENGINES) {
    return bad("num_thrustpoints", "the number of thrust points", v.num_thrustpoints, ACF_ENGINES);
  }
  for (int el = 0; el < ACF_PARTS; el++) {
    if (v.els[el] < 0 || v.els[el] > ACF_ELEMS) {
      return bad("els[" + std::to_string(el) + "]", "the elements of a part", v.els[el], ACF_ELEMS);
    }
  }
  if (v.num_tanks < 0 || v.num_tanks > ACF_TANKS) {
    return bad("num_tanks", "the number of fuel tanks", v.num_tanks, ACF_TANKS);
  }
  // Full flaps sit at index flap_detents of flap_dn.
  if (v.flap_detents < 0 || v.flap_detents > ACF_FLAP_SETTINGS - 1) {
    return bad("flap_detents", "the number of flap detents", v.flap_detents, ACF_FLAP_SETTINGS - 1);
  }
  // A used panel slot's code picks its instrument's handler and artwork; its
  // scale divides the instrument's lever and knob travel.
  for (int slot = 0; slot < ACF_INS_SLOTS; slot++) {
    const int type = v.ins_type[slot];
    if (type == -1) continue;
    const std::string at = "[" + std::to_string(slot) + "]";
    if (type < 0 || type >= INS_TYPES) {
      return bad("ins_type" + at, "the instrument of a panel slot", type, INS_TYPES - 1);
    }
    const float size = v.ins_size[slot];
    if (!(std::isfinite(size) && size > 0.0f)) {
      return "ins_size" + at + " (the scale of a panel slot) is " + std::to_string(size) +
             ", but it must be a number above 0.";
    }
  }
  return std::string();
}

int acf_counts_fit(const veh_struct& v, const std::string& path)
{
  const std::string why = acf_bad_count(v);
  if (why.empty()) return 1;
  __MACIBM_alert(0, "This aircraft file holds a count that does not fit the aircraft's tables:", why,
                 "The aircraft has not been loaded.", path, 16, "IO_ACF", __LINE__);
  return 0;
}

// Aircraft files are read only from inside the program's folder, at any
// length of either path.
int path_is_legal(const std::string& path)
{
  if (path.size() < app_path.size()) return 0;
  for (size_t i = 0; i < app_path.size(); i++) {
    if (std::tolower(static_cast<unsigned char>(app_path[i])) != std::tolower(static_cast<unsigned char>(path[i]))) {
      return 0;
    }
  }
  return 1;
}

int write_acf(int p)
{
  veh_struct& v = veh[p];
  ACF_check(p, 0);
  v.is_APL = 0;
  const std::string path = field_text(v.path, sizeof(v.path));
  if (!ouf_open(path, FT_ACF, ACF_VERSION)) return 0;  // the file layer has said why
  ouf.write(reinterpret_cast<const char*>(&v), ACF_BODY_BYTES);
  return ouf_commit("I could not write the whole aircraft file! Is the disk full?");
}

// The current version: the body goes to a record of its own first, so that a
// short or damaged file leaves the slot as it was.
int read_acf_740(int p, const std::string& path, veh_struct* fresh)
{
  XInFile& in = inf[inf_use];
  in.read(reinterpret_cast<char*>(fresh), ACF_BODY_BYTES);
  const std::streamsize got = in.gcount();
  in.close();
  in.clear();
  if (got < ACF_BODY_BYTES) {
    __MACIBM_alert(0, "This aircraft file ends before the aircraft does!",
                   "It holds " + std::to_string(got) + " of the " + std::to_string(ACF_BODY_BYTES) +
                       " bytes of an aircraft: it is damaged or was only partly copied.",
                   "The aircraft has not been loaded.", path, 16, "IO_ACF", __LINE__);
    return 0;
  }
  if (fresh->is_APL) rev_body_words(reinterpret_cast<unsigned char*>(fresh));
  if (!acf_counts_fit(*fresh, path)) return 0;
  // The slot takes the body, and starts at zero beyond it.
  unsigned char* slot = reinterpret_cast<unsigned char*>(&veh[p]);
  std::memcpy(slot, fresh, ACF_BODY_BYTES);
  std::memset(slot + ACF_BODY_BYTES, 0, sizeof(veh_struct) - ACF_BODY_BYTES);
  return 1;
}

// Older versions are converted straight into the slot, which must start
// cleared; what it held is put back when the conversion fails.
int read_acf_old(int p, const std::string& path, veh_struct* keep)
{
  *keep = veh[p];
  zero_record(veh[p]);
  int ok = OLD_IO_acf(path, p);
  if (ok && !acf_counts_fit(veh[p], path)) ok = 0;
  if (!ok) veh[p] = *keep;
  return ok;
}

// The airfoils of every part 0 to 43 that is there (the same test as the
// flight model's: separated engines and hidden discs carry none). Each
// distinct file is read from disk once for the whole aircraft. The briefing
// program reads no airfoils.
[[maybe_unused]] void load_airfoils(int p)
{
  veh_struct& v = veh[p];
  AFL_parse_once parse_once;
  for (int en = 0; en < ACF_AFL_PARTS; en++) {
    if (!have_this_part(p, en, PART_KIND_DISC)) continue;
    load_foil_for_part(field_text(v.Rafl0[en], ACF_AFL_NAME_DIM), p, en, 0, 0);
    load_foil_for_part(field_text(v.Rafl1[en], ACF_AFL_NAME_DIM), p, en, 0, 1);
    load_foil_for_part(field_text(v.Tafl0[en], ACF_AFL_NAME_DIM), p, en, 1, 0);
    load_foil_for_part(field_text(v.Tafl1[en], ACF_AFL_NAME_DIM), p, en, 1, 1);
    // Reynolds numbers in millions; the flight model interpolates between
    // the pair, so a pair that is one number becomes the widest range.
    for (int RT = 0; RT < AFL_ENDS; RT++) {
      float* re = v.afl[en].re_num[RT];
      if (std::fabs(re[0] - re[1]) < 0.01f) {
        re[0] = 0.0f;
        re[1] = 99.9f;
      }
    }
  }
}

int read_acf(int p, int is_batch)
{
  veh_struct& v = veh[p];
  const std::string slot_path = field_text(v.path, sizeof(v.path));
  if (!path_is_legal(slot_path)) return 0;

  char name[STR_DIM] = {};
  char path[STR_DIM] = {};
  C_to_C(field_text(v.name, sizeof(v.name)).c_str(), name);
  C_to_C(slot_path.c_str(), path);

  // One scratch record for every read (main thread only, as the file layer's
  // streams are). It needs no clearing: a current file fills its body whole
  // or is refused, and only the body is taken from it; an older file's read
  // keeps the slot's record there. A new 3.4 MB record per read cost more in
  // fresh pages of memory than the read itself.
  static veh_struct* const scratch = new veh_struct();
  int retval = inf_open(path, FT_ACF, ACF_VERSION, 0) ? read_acf_740(p, path, scratch)
                                                      : read_acf_old(p, path, scratch);
  if (!retval) return 0;

  // The name and path stored in the body are never kept.
  std::memset(v.name, 0, sizeof(v.name));
  std::memset(v.path, 0, sizeof(v.path));
  C_to_C(name, v.name);
  C_to_C(path, v.path);
  v.cockpit_M = -1;

#if !defined(ZN_PROG_RADEDEZ)
  load_airfoils(p);
  std::string obj_path_special = path;
  if (obj_path_special.size() > 4) obj_path_special.erase(obj_path_special.size() - 4);
  obj_path_special += "_cockpit.obj";
#if !defined(ZN_PROG_CRAFTWRIGHT)
  // The aircraft editor draws no cockpit: it keeps the object unloaded.
  v.cockpit_M = build_obs(0.0f, 0.0f, 0.0f, 0.0f, obj_path_special, 106, 13);
#endif
#endif

  ACF_autoset(p);
  ACF_check(p, is_batch);
  return retval;
}

}  // namespace

int IO_acf(int IO_type, int p, int is_batch)
{
  if (p < 0 || p >= ACF_SLOTS) {
    __MACIBM_alert(0, "Aircraft slot out of range!", std::to_string(p),
                   "There are " + std::to_string(ACF_SLOTS) + " aircraft slots.", "", 17, "IO_ACF", __LINE__);
    return 0;
  }
  if (IO_type == 1) return write_acf(p);
  if (IO_type == 0) return read_acf(p, is_batch);
  return 0;
}

void rev_bytes_new(int p)
{
  if (veh[p].is_APL == 0) return;
  rev_body_words(reinterpret_cast<unsigned char*>(&veh[p]));
}
