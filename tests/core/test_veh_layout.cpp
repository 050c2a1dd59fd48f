// The stored part of the aircraft record is the aircraft file body: written
// raw, read back raw, nothing after it touched. And a flight start clears the
// flight state but keeps the loading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "test_support.h"
#include "IO_UTILS.h"

namespace {

uint8_t* bytes_of(veh_struct& v) { return reinterpret_cast<uint8_t*>(&v); }

class VehLayout : public ::testing::Test {
protected:
  void SetUp() override
  {
    file_ = (std::filesystem::temp_directory_path() /
             ("zn_veh_layout_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".acf"))
                .string();
    for (int p = 0; p < ACF_SLOTS; p++) {
      zero_record(veh[p]);
      zero_record(flt[p]);
    }
  }
  void TearDown() override
  {
    std::remove(file_.c_str());
    for (int p = 0; p < ACF_SLOTS; p++) {
      zero_record(veh[p]);
      zero_record(flt[p]);
    }
  }

  void dump_body(const veh_struct& v)
  {
    FILE* f = std::fopen(file_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(&v, 1, ACF_BODY_BYTES, f), size_t(ACF_BODY_BYTES));
    ASSERT_EQ(std::fclose(f), 0);
  }
  std::vector<uint8_t> file_bytes()
  {
    std::vector<uint8_t> out(std::filesystem::file_size(file_));
    FILE* f = std::fopen(file_.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (!f) return {};
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    std::fclose(f);
    return out;
  }

  std::string file_;
};

TEST_F(VehLayout, StoredPartRoundTripsThroughARawFileIntoAnotherSlot)
{
  // A pattern that differs from byte to byte and does not repeat on any
  // power-of-two stride, so a shifted or truncated copy shows.
  uint8_t* src = bytes_of(veh[0]);
  for (int i = 0; i < ACF_BODY_BYTES; i++) src[i] = uint8_t((i * 131 + i / 251 + 7) & 0xFF);

  // The destination's built part must survive the read untouched.
  uint8_t* dst = bytes_of(veh[1]);
  std::memset(dst, 0xC3, sizeof(veh_struct));
  veh[1].end_of_data = 0x5A;

  dump_body(veh[0]);
  ASSERT_EQ(std::filesystem::file_size(file_), uintmax_t(ACF_BODY_BYTES));

  FILE* f = std::fopen(file_.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fread(&veh[1], 1, ACF_BODY_BYTES, f), size_t(ACF_BODY_BYTES));
  EXPECT_EQ(std::fgetc(f), EOF);
  std::fclose(f);

  EXPECT_EQ(std::memcmp(src, dst, ACF_BODY_BYTES), 0);
  EXPECT_EQ(veh[1].end_of_data, 0x5A);
  size_t touched = 0;
  for (size_t i = ACF_BODY_BYTES + 1; i < sizeof(veh_struct); i++) touched += dst[i] != 0xC3;
  EXPECT_EQ(touched, 0u);
}

// Fields set by name land in the file at their body offsets, little-endian,
// with the last index varying fastest.
TEST_F(VehLayout, FieldsSetByNameLandAtTheirFileOffsets)
{
  veh_struct& v = veh[0];
  v.is_APL = 0x01020304;
  std::strcpy(v.tailnum, "N172ZP");
  v.ins_type[ACF_INS_SLOTS - 1] = -1;
  v.engn_type[ACF_ENGINES - 1] = 0x08;
  v.Rafl0[1][0] = 'R';
  v.s[0][1] = 1.0f;
  v.in_downwash[ACF_PARTS - 1][ACF_PARTS - 1][ACF_ELEMS - 1] = 0x0A0B0C0D;
  v.body_Z[ACF_PARTS - 1][ACF_BODY_SECTS - 1][ACF_BODY_POINTS - 1] = -2.0f;
  v.gear_door_geo[ACF_GEAR_DOORS - 1][3][2] = 0.5f;
  std::strcpy(v.wpn_name[ACF_WPN_STATIONS - 1], "gun.wpn");
  std::strcpy(v.ICAO, "C172");
  v.part_psi[0] = 90.0f;
  v.rev_con[ACF_PARTS - 1] = 1;
  v.xchr_overflow[6] = 0x7F;
  dump_body(v);
  const std::vector<uint8_t> body = file_bytes();
  ASSERT_EQ(body.size(), size_t(ACF_BODY_BYTES));

  struct Case {
    const char* field;
    size_t offset;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"is_APL", 0, {0x04, 0x03, 0x02, 0x01}},
      {"tailnum", 1004, {'N', '1', '7', '2', 'Z', 'P', 0}},
      {"ins_type[299]", 3504, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"engn_type[7]", 9708, {0x08, 0, 0, 0}},
      {"Rafl0[1][0]", 11284, {'R'}},
      {"s[0][1]", 31404, {0x00, 0x00, 0x80, 0x3F}},
      {"in_downwash[72][72][9]", 301940, {0x0D, 0x0C, 0x0B, 0x0A}},
      {"body_Z[72][19][17]", 617592, {0x00, 0x00, 0x00, 0xC0}},
      {"gear_door_geo[9][3][2]", 625048, {0x00, 0x00, 0x00, 0x3F}},
      {"wpn_name[23]", 637200, {'g', 'u', 'n', '.', 'w', 'p', 'n', 0}},
      {"ICAO and its padding", 646098 + 36, {0, 0, 0, 0, 0, 0}},
      {"ICAO", 646098, {'C', '1', '7', '2', 0}},
      {"part_psi[0]", 646140, {0x00, 0x00, 0xB4, 0x42}},
      {"rev_con[72]", 647088, {1}},
      {"xchr_overflow[6]", 647095, {0x7F}},
  };
  for (const Case& c : cases) {
    ASSERT_LE(c.offset + c.bytes.size(), body.size()) << c.field;
    const std::vector<uint8_t> got(body.begin() + c.offset, body.begin() + c.offset + c.bytes.size());
    EXPECT_EQ(got, c.bytes) << c.field;
  }
}

using FltStart = VehLayout;

// Every byte of flt[p] except the kept loading must be zero after the clear.
void expect_cleared_but_loading(const flt_struct& f)
{
  flt_struct rest = f;
  rest.m_fixed = 0;
  for (float& m : rest.m_fuel) m = 0;
  rest.m_jettison = 0;
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&rest);
  size_t nonzero = 0;
  for (size_t i = 0; i < sizeof(flt_struct); i++) nonzero += b[i] != 0;
  EXPECT_EQ(nonzero, 0u);
}

TEST_F(FltStart, ClearsTheStateButKeepsTheLoading)
{
  struct Case {
    int slot;
    int jett_is_slung;
    float jettison_after;
  };
  const Case cases[] = {
      {0, 0, 350.0f},
      {0, 1, 0.0f},  // a slung load is not counted on board
      {ACF_SLOTS - 1, 0, 350.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << ", slung " << c.jett_is_slung);
    for (int p = 0; p < ACF_SLOTS; p++) std::memset(static_cast<void*>(&flt[p]), 0xA5, sizeof(flt_struct));
    flt[c.slot].m_fixed = 80.0f;
    flt[c.slot].m_fuel[0] = 100.0f;
    flt[c.slot].m_fuel[1] = 200.0f;
    flt[c.slot].m_fuel[2] = 300.0f;
    flt[c.slot].m_jettison = 350.0f;
    flt[c.slot].dob_y = 1234.5;
    flt[c.slot].fail_stat[FLT_FAIL_SLOTS - 1] = FLT_FAIL_FAILED;
    veh[c.slot].jett_is_slung = c.jett_is_slung;

    clear_flt_keep(c.slot);

    const flt_struct& f = flt[c.slot];
    EXPECT_EQ(f.m_fixed, 80.0f);
    EXPECT_EQ(f.m_fuel[0], 100.0f);
    EXPECT_EQ(f.m_fuel[1], 200.0f);
    EXPECT_EQ(f.m_fuel[2], 300.0f);
    EXPECT_EQ(f.m_jettison, c.jettison_after);
    expect_cleared_but_loading(f);

    // Only the started slot is cleared.
    const int other = c.slot == 0 ? 1 : 0;
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&flt[other])[sizeof(flt_struct) / 2], 0xA5);
  }
}

TEST_F(FltStart, SlotOutsideTheRecordsFailsLoudly)
{
  AlertCapture alerts;
  EXPECT_THROW(clear_flt_keep(-1), XException);
  EXPECT_THROW(clear_flt_keep(ACF_SLOTS), XException);
  EXPECT_EQ(alerts.alerts().size(), 2u);
}

}  // namespace
