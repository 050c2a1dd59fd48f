// The wire order of the link's records: big-endian numbers, texts as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "HL_NET_bytes.h"
#include "HL_NET_records.h"
#include "HL_TYPES.h"

namespace {

// The big-endian bytes of a 4- or 8-byte value.
template <class T>
std::string be(T v)
{
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof v);
  std::string s(b, sizeof b);
  return std::string(s.rbegin(), s.rend());
}

std::string conv(const void* rec, int len, const char* label)
{
  std::string r(static_cast<const char*>(rec), static_cast<size_t>(len));
  r.resize(static_cast<size_t>((len + 3) / 4 * 4));
  rev_bytes(r.data(), len, label);
  r.resize(static_cast<size_t>(len));
  return r;
}

TEST(ByteOrder, NumbersBigEndianTextsAsTheyAre)
{
  veh1_struct v{};
  v.p = 3;
  v.lat_lon_ele[0] = 47.5;
  v.lat_lon_ele[1] = -122.25;
  v.lat_lon_ele[2] = 1234.5;
  v.psi_the_phi[0] = 270.0f;
  v.psi_the_phi[1] = -4.0f;
  v.psi_the_phi[2] = 12.5f;
  const std::string w = conv(&v, sizeof v, "VEH1");
  EXPECT_EQ(w.substr(0, 4), be(3));
  EXPECT_EQ(w.substr(4, 8), be(47.5));
  EXPECT_EQ(w.substr(12, 8), be(-122.25));
  EXPECT_EQ(w.substr(28, 4), be(270.0f));
  EXPECT_EQ(w.substr(36, 4), be(12.5f));
  // The conversion is its own inverse: a big-endian sender's 47.5 reads 47.5.
  veh1_struct back{};
  std::string r = w;
  rev_bytes(r.data(), sizeof back, "VEH1");
  std::memcpy(&back, r.data(), sizeof back);
  const double lat = back.lat_lon_ele[0];  // packed: copy the double out first
  EXPECT_EQ(lat, 47.5);
  EXPECT_EQ(back.psi_the_phi[1], -4.0f);

  vehA_struct a{};
  a.lat_view = 33.75;
  a.ele_view = 250.0;
  a.psi_view = 90.0f;
  const std::string wa = conv(&a, sizeof a, "VEHA");
  EXPECT_EQ(wa.substr(244, 8), be(33.75));
  EXPECT_EQ(wa.substr(260, 8), be(250.0));
  EXPECT_EQ(wa.substr(388, 4), be(90.0f));
}

TEST(ByteOrder, RecordsWithTextFields)
{
  iset_struct s{};
  s.index = 21;
  std::strcpy(s.their_ip_str, "127.0.10.200");
  std::strcpy(s.their_port_str, "49001");
  s.use_ip = 1;
  const std::string w = conv(&s, sizeof s, "ISET");
  EXPECT_EQ(w.substr(0, 4), be(21));
  EXPECT_EQ(w.substr(4, 16), std::string(s.their_ip_str, 16));
  EXPECT_EQ(w.substr(20, 6), std::string(s.their_port_str, 6));
  EXPECT_EQ(w.substr(28, 4), be(1));

  snap_struct n{};
  for (int k = 0; k < SNAP_CHR_DIM; ++k) n.chr_dat[k] = static_cast<char>(k + 1);
  n.lat_lon_ele[1] = -118.5;
  n.radio_frqs[0] = 11030;
  n.pln_vel_angs[6] = 2.5f;
  const std::string wn = conv(&n, sizeof n, "SNAP");
  EXPECT_EQ(wn.substr(136, 122), std::string(n.chr_dat, 122));
  EXPECT_EQ(wn.substr(16, 8), be(-118.5));
  EXPECT_EQ(wn.substr(108, 4), be(11030));
  EXPECT_EQ(wn.substr(56, 4), be(2.5f));

  // STAT: the 30 status bytes as they are, the word holding bytes 28..31 too,
  // then the failure bytes in reversed groups of four, then big-endian floats.
  stat_struct st{};
  for (int k = 0; k < STAT_CHR_DIM; ++k) st.stat_chr_dat[k] = static_cast<unsigned char>(100 + k);
  for (int k = 0; k < FAIL_CHR_DIM; ++k) st.fail_chr_dat[k] = static_cast<unsigned char>(k + 1);
  st.tops_h_MSL[0] = 3000.0f;
  const std::string ws = conv(&st, sizeof st, "STAT");
  EXPECT_EQ(ws.substr(0, 30), std::string(reinterpret_cast<char*>(st.stat_chr_dat), 30));
  EXPECT_EQ(ws[30], 1);
  EXPECT_EQ(ws[31], 2);
  EXPECT_EQ(ws.substr(32, 4), std::string("\x06\x05\x04\x03", 4));
  EXPECT_EQ(ws.substr(36, 4), std::string("\x0a\x09\x08\x07", 4));
  EXPECT_EQ(ws.substr(52, 4), be(3000.0f));
}

// Every fixed record against its wire layout field by field: numbers of 4
// and 8 bytes each reversed as a whole, characters (with the padding that
// shares a word with them) as they are. The record is filled with a distinct
// byte everywhere, so a field converted at the wrong size, or a region of the
// wrong length, shows.
TEST(ByteOrder, EveryFixedRecordFieldByField)
{
  struct field {
    int size;  // 4 or 8 for a number, anything else: that many bytes left as they are
    int at, count;
  };
  struct layout {
    const char* label;
    int len;
    std::vector<field> numbers;  // bytes not covered stay as they are
  };
  const layout layouts[] = {
      {"GSET", 8, {{4, 0, 2}}},
      {"ISET", 32, {{4, 0, 1}, {4, 28, 1}}},
      {"PAPT", 20, {{4, 8, 3}}},
      {"SOUN", 500, {}},
      {"VEHN", 156, {{4, 0, 1}}},
      {"VEH1", 40, {{4, 0, 1}, {8, 4, 3}, {4, 28, 3}}},
      {"VEHA", 400, {{4, 0, 1}, {8, 4, 33}, {4, 268, 33}}},
      {"OBJN", 504, {{4, 0, 1}}},
      {"OBJL", 48, {{4, 0, 1}, {8, 4, 3}, {4, 28, 5}}},
      // The word holding status bytes 28-29 and failure bytes 0-1 overlaps the
      // status bytes and stays; the other failure bytes go as reversed words.
      {"STAT", 108, {{4, 32, 5}, {4, 52, 14}}},
      {"SNAP", 260, {{4, 0, 2}, {8, 8, 3}, {4, 32, 9}, {4, 68, 10}, {4, 108, 2}, {4, 116, 1}, {4, 120, 4}}},
  };
  static_assert(sizeof(gset_struct) == 8 && sizeof(papt_struct) == 20 && sizeof(vehN_struct) == 156 &&
                sizeof(veh1_struct) == 40 && sizeof(vehA_struct) == 400 && sizeof(stat_struct) == 108 &&
                sizeof(snap_struct) == 260);
  for (const layout& l : layouts) {
    SCOPED_TRACE(l.label);
    std::string rec(static_cast<size_t>(l.len), '\0');
    for (int i = 0; i < l.len; ++i) rec[static_cast<size_t>(i)] = static_cast<char>((i * 37 + 11) & 0xff);
    std::string want = rec;
    for (const field& f : l.numbers)
      for (int k = 0; k < f.count; ++k) {
        const auto from = want.begin() + f.at + k * f.size;
        std::reverse(from, from + f.size);
      }
    EXPECT_EQ(conv(rec.data(), l.len, l.label), want);
  }
}

TEST(ByteOrder, TextLabelsUnchangedUnknownLabelsWordSwapped)
{
  struct Case {
    const char* label;
    std::string rec;
    std::string want;
  } cases[] = {
      {"MOUS", "01230456", "01230456"},
      {"PMAP", "12345678", "12345678"},
      {"MENU", "4200", "4200"},
      {"FAIL", be(33), std::string("\x21\0\0\0", 4)},
      {"ZZZZ", "abcdefgh", "dcbahgfe"},
      {"DATA", be(18) + be(1.5f), std::string("\x12\0\0\0", 4) + std::string("\0\0\xc0\x3f", 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(conv(c.rec.data(), static_cast<int>(c.rec.size()), c.label), c.want) << c.label;
  }
}

}  // namespace
