// The reader of older aircraft files. Versions 600 and 626 hold the older
// record and go through the conversion; version 700 already holds today's
// record, apart from a 200-slot panel and two codings that changed since.
#include "OLD_IO_acf.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "hl_types_old.h"

OLD_planestruct old;

namespace {

constexpr int ACF_VERSION_600 = 600;
constexpr int ACF_VERSION_626 = 626;
constexpr int ACF_VERSION_700 = 700;

constexpr int GEAR_FIRST = 67;  // gear1 to gear6 of today's part numbering
constexpr int GEAR_LAST = 72;
constexpr int GEAR_TYPE_SKID = 1;  // a skid has no wheel to steer
constexpr int INS_EMPTY = -1;
// The electronic engine display; a version-700 panel stands for its mode
// selector and engine-page gauges (194 to 205 today) with this one type.
constexpr int INS_ENGINE_DISPLAY = 193;
constexpr int INS_ENGINE_DISPLAY_LAST = 205;

// A version-700 panel lies where today's 300-slot block begins.
constexpr size_t V700_INS_OFFSET = 2308;
static_assert(offsetof(veh_struct, ins_type) == V700_INS_OFFSET);
static_assert(offsetof(veh_struct, ins_y) + sizeof(veh_struct::ins_y) - V700_INS_OFFSET == 4800);

// Text fields keep their stored order when the body is byte-swapped: the
// character ranges of the older record, in record order. gear_steers and the
// three spare bytes behind it form one range that ends on a word boundary.
struct TextSpan {
  size_t from;
  size_t bytes;
};
constexpr TextSpan kTextSpans[] = {
    {offsetof(OLD_planestruct, tailnum), sizeof(OLD_planestruct::tailnum)},
    {offsetof(OLD_planestruct, author), sizeof(OLD_planestruct::author)},
    {offsetof(OLD_planestruct, descrip), sizeof(OLD_planestruct::descrip)},
    {offsetof(OLD_planestruct, Rafl0), sizeof(OLD_planestruct::Rafl0)},
    {offsetof(OLD_planestruct, Rafl1), sizeof(OLD_planestruct::Rafl1)},
    {offsetof(OLD_planestruct, Tafl0), sizeof(OLD_planestruct::Tafl0)},
    {offsetof(OLD_planestruct, Tafl1), sizeof(OLD_planestruct::Tafl1)},
    {offsetof(OLD_planestruct, gear_steers),
     offsetof(OLD_planestruct, vardihedEQ) - offsetof(OLD_planestruct, gear_steers)},
    {offsetof(OLD_planestruct, wpn_name), sizeof(OLD_planestruct::wpn_name)},
    {offsetof(OLD_planestruct, xchr_overflow), sizeof(OLD_planestruct::xchr_overflow)},
};

constexpr bool spans_are_whole_words_in_order()
{
  size_t end = 0;
  for (const TextSpan& t : kTextSpans) {
    if (t.from % 4 != 0 || t.bytes % 4 != 0 || t.from < end) return false;
    end = t.from + t.bytes;
  }
  return end <= sizeof(OLD_planestruct);
}
static_assert(spans_are_whole_words_in_order());

void reverse_words(unsigned char* b, size_t bytes)
{
  for (size_t w = 0; w + 4 <= bytes; w += 4) {
    std::swap(b[w], b[w + 3]);
    std::swap(b[w + 1], b[w + 2]);
  }
}

// Reads exactly `bytes` from the current input stream into dest and closes the
// stream. 0 when the file ended first.
int read_body(void* dest, int bytes)
{
  XInFile& in = inf[inf_use];
  in.read(static_cast<char*>(dest), bytes);
  const int whole = in.gcount() == bytes;
  in.close();
  return whole;
}

// The older record is cleared before every read, so that a version-600 body
// (which lacks the version-626 tail) and a refused short file leave nothing of
// an earlier aircraft behind.
int read_old_body(int bytes)
{
  zero_record(old);
  if (read_body(&old, bytes)) return 1;
  zero_record(old);
  return 0;
}

int convert_old_record(int p)
{
  rev_bytes_old();
  ACF_old_to_new(p);
  ACF_update(p);
  for (int s = OLD_INS_SLOTS; s < ACF_INS_SLOTS; s++) veh[p].ins_type[s] = INS_EMPTY;
  return 1;
}

// The 200 slots of each array move to the front of today's 300-slot arrays;
// slots 200-299 become empty (their sizes and positions keep stray file bytes,
// which an empty slot never reads).
void relay_v700_panel(veh_struct& v)
{
  ins_struct_730 ins;
  std::memcpy(&ins, v.ins_type, sizeof ins);
  for (int s = 0; s < OLD_INS_SLOTS; s++) {
    v.ins_type[s] = ins.ins_type[s];
    v.ins_size[s] = ins.ins_size[s];
    v.ins_x[s] = ins.ins_x[s];
    v.ins_y[s] = ins.ins_y[s];
  }
  for (int s = OLD_INS_SLOTS; s < ACF_INS_SLOTS; s++) v.ins_type[s] = INS_EMPTY;
}

int read_v700(int p)
{
  // Read aside first: a short file must leave the slot as the caller left it.
  std::vector<unsigned char> body(ACF_BODY_BYTES);
  if (!read_body(body.data(), ACF_BODY_BYTES)) return 0;
  veh_struct& v = veh[p];
  std::memcpy(&v, body.data(), ACF_BODY_BYTES);
  rev_bytes_new(p);
  ACF_update(p);
  relay_v700_panel(v);
  // Version 700 counted the hoop display one higher.
  if (v.has_HOOPS_HUD == 1) {
    v.has_HOOPS_HUD = 0;
  } else if (v.has_HOOPS_HUD == 2) {
    v.has_HOOPS_HUD = 1;
  }
  for (int s = 0; s < OLD_INS_SLOTS; s++) {
    if (v.ins_type[s] >= INS_ENGINE_DISPLAY && v.ins_type[s] <= INS_ENGINE_DISPLAY_LAST)
      v.ins_type[s] = INS_ENGINE_DISPLAY;
  }
  return 1;
}

}  // namespace

void rev_bytes_old()
{
  if (old.is_APL == 0) return;
  auto* b = reinterpret_cast<unsigned char*>(&old);
  size_t from = 0;
  for (const TextSpan& t : kTextSpans) {
    reverse_words(b + from, t.from - from);
    from = t.from + t.bytes;
  }
  reverse_words(b + from, sizeof(OLD_planestruct) - from);
}

int OLD_IO_acf(std::string path, int p)
{
  // Each open checks the header afresh, so every body is read from offset 5.
  if (inf_open(path, FT_ACF, ACF_VERSION_600, 0))
    return read_old_body(OLD_BODY_600_BYTES) ? convert_old_record(p) : 0;
  if (inf_open(path, FT_ACF, ACF_VERSION_626, 0))
    return read_old_body(OLD_BODY_626_BYTES) ? convert_old_record(p) : 0;
  if (inf_open(path, FT_ACF, ACF_VERSION_700, 0)) return read_v700(p);
  return 0;
}

void ACF_update(int p)
{
  veh_struct& v = veh[p];
  v.steer_gear = GEAR_FIRST;

  // Gear flagged as steering stand down, at full extension, and the last one
  // steers.
  int any_flagged = 0;
  for (int c = GEAR_FIRST; c <= GEAR_LAST; c++) {
    if (!v.part_eq[c] || !v.gear_steers[c]) continue;
    any_flagged = 1;
    v.steer_gear = c;
    v.gear_deploy[c] = 1.0f;
    v.strut_comp[c] = 0.0f;
    v.gear_latN[c] = v.gear_latE[c];
    v.gear_lonN[c] = v.gear_lonE[c];
    v.gear_axiN[c] = v.gear_axiE[c];
  }
  if (any_flagged) return;

  // None flagged: every wheel whose contact point lies ahead of the centre of
  // gravity steers (a tricycle's nose gear). Feet, z aft.
  for (int c = GEAR_FIRST; c <= GEAR_LAST; c++) {
    if (!v.part_eq[c]) continue;
    const float leg = v.gear_leglen[c] - (1.0f - v.gear_deploy[c]) * v.strut_comp[c];
    const float contact_z = v.Zarm[c] - leg * std::sin(v.gear_lonN[c] * con.degtorad);
    v.gear_steers[c] = v.gear_type[c] != GEAR_TYPE_SKID && contact_z < v.cgZ ? 1 : 0;
  }
}
