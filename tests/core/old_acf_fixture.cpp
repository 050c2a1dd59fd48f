#include "old_acf_fixture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "old_acf_fields.h"

namespace {

std::string header(int version, bool big_endian)
{
  std::string h(ACF_HEADER_BYTES, '\0');
  h[0] = big_endian ? 'a' : 'i';
  std::memcpy(&h[1], &version, 4);
  if (big_endian) std::reverse(h.begin() + 1, h.end());
  return h;
}

void reverse_words(char* b, size_t bytes)
{
  for (size_t w = 0; w + 4 <= bytes; w += 4) std::reverse(b + w, b + w + 4);
}

int old_body_bytes(int version)
{
  if (version == 626) {
    const OldFieldRow& last = kOldFields[std::size(kOldFields) - 1];
    return last.offset + last.bytes;
  }
  if (version != 600) throw std::invalid_argument("older versions are 600 and 626");
  for (const OldFieldRow& f : kOldFields) {
    if (std::strcmp(f.name, "wpn_name") == 0) return f.offset;
  }
  throw std::logic_error("wpn_name missing from the field table");
}

// Today's text fields of the stored part: name to descrip, the airfoil names,
// the weapon names, is_hm to pad_ICAO, rev_con with the spare bytes.
struct Span {
  size_t from, bytes;
};
const Span kVehText[] = {
    {offsetof(veh_struct, name), offsetof(veh_struct, Vmca_kts) - offsetof(veh_struct, name)},
    {offsetof(veh_struct, Rafl0), offsetof(veh_struct, els) - offsetof(veh_struct, Rafl0)},
    {offsetof(veh_struct, wpn_name), sizeof(veh_struct::wpn_name)},
    {offsetof(veh_struct, is_hm), offsetof(veh_struct, part_psi) - offsetof(veh_struct, is_hm)},
    {offsetof(veh_struct, rev_con), ACF_BODY_BYTES - offsetof(veh_struct, rev_con)},
};

void fill_text(char* dst, size_t dim, char first)
{
  for (size_t c = 0; c + 1 < dim; c++) dst[c] = static_cast<char>(first + c % 26);
  dst[dim - 1] = '\0';
}

}  // namespace

std::string old_acf_file(const OLD_planestruct& rec, int version, bool big_endian)
{
  OLD_planestruct src = rec;
  if (big_endian) src.is_APL = 1;
  const char* from = reinterpret_cast<const char*>(&src);
  const int body_bytes = old_body_bytes(version);
  std::string file = header(version, big_endian);
  for (const OldFieldRow& f : kOldFields) {
    if (f.offset >= body_bytes) break;
    std::string field(from + f.offset, f.bytes);
    if (big_endian && f.kind != 'c') reverse_words(field.data(), field.size());
    file += field;
  }
  if (file.size() != static_cast<size_t>(ACF_HEADER_BYTES + body_bytes))
    throw std::logic_error("field table does not cover the body");
  return file;
}

std::string v700_acf_file(const veh_struct& rec, const ins_struct_730& ins, bool big_endian)
{
  std::string body(reinterpret_cast<const char*>(&rec), ACF_BODY_BYTES);
  std::memcpy(&body[offsetof(veh_struct, ins_type)], &ins, sizeof ins);
  if (big_endian) {
    const int one = 1;
    std::memcpy(&body[offsetof(veh_struct, is_APL)], &one, 4);
    size_t from = 0;
    for (const Span& t : kVehText) {
      reverse_words(&body[from], t.from - from);
      from = t.from + t.bytes;
    }
  }
  return header(700, big_endian) + body;
}

void fill_every_old_field(OLD_planestruct& rec)
{
  auto* b = reinterpret_cast<unsigned char*>(&rec);
  for (const OldFieldRow& f : kOldFields) {
    if (f.kind == 'c') {
      const size_t dim = f.bytes == 57 * 40 ? 40 : f.bytes == 24 * 500 ? 500 : f.bytes;
      if (dim == 40 || dim == 500) {
        for (int e = 0; e < f.bytes; e += static_cast<int>(dim))
          fill_text(reinterpret_cast<char*>(b + f.offset + e), dim, static_cast<char>('A' + e % 7));
      } else {
        for (int c = 0; c < f.bytes; c++) b[f.offset + c] = static_cast<unsigned char>(1 + c % 3);
      }
      continue;
    }
    for (int w = 0; w < f.bytes; w += 4) {
      const int word = (f.offset + w) / 4;
      if (f.kind == 'i') {
        // Small counts and codes stay in the ranges the conversion takes as indexes.
        const int32_t v = word % 7;
        std::memcpy(b + f.offset + w, &v, 4);
      } else {
        const float v = 0.25f * static_cast<float>(word % 4001) - 300.0f;
        std::memcpy(b + f.offset + w, &v, 4);
      }
    }
  }
  rec.is_APL = 0;
}

void fill_every_v700_word(veh_struct& rec)
{
  auto* b = reinterpret_cast<unsigned char*>(&rec);
  for (size_t w = 0; w < ACF_BODY_BYTES; w += 4) {
    // All four bytes differ, so any wrong swap shows.
    const uint32_t v = 0x3F000000u | static_cast<uint32_t>((w / 4) * 0x0101u % 0xFFFFu) | 0x00000100u;
    std::memcpy(b + w, &v, 4);
  }
  for (const Span& t : kVehText) {
    for (size_t c = 0; c < t.bytes; c++) b[t.from + c] = static_cast<unsigned char>('a' + (t.from + c) % 26);
  }
  fill_text(rec.name, sizeof rec.name, 'N');
  fill_text(rec.path, sizeof rec.path, 'P');
  fill_text(rec.tailnum, sizeof rec.tailnum, 'T');
  fill_text(rec.author, sizeof rec.author, 'A');
  fill_text(rec.descrip, sizeof rec.descrip, 'D');
  for (int p = 0; p < ACF_PARTS; p++) fill_text(rec.Rafl0[p], ACF_AFL_NAME_DIM, 'R');
  for (int w = 0; w < ACF_WPN_STATIONS; w++) fill_text(rec.wpn_name[w], ACF_STR_DIM, 'W');
  rec.is_APL = 0;
}
