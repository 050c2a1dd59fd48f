// The data-output datagram carries each value in its own column: the
// attitude and heading set and the angle-of-attack, sideslip and flight-path
// set, every source given a value no other column holds.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "link_fixture.h"

namespace {

float be_float(const std::string& s, size_t at)
{
  // Reverses the four bytes for a little-endian host: 1.5 arrives as 3f c0 00 00. The caller must
  // make sure that at + 3 is inside the text.
  char b[4] = {s[at + 3], s[at + 2], s[at + 1], s[at]};
  float f;
  std::memcpy(&f, b, 4);
  return f;
}

int be_int(const std::string& s, size_t at)
{
  char b[4] = {s[at + 3], s[at + 2], s[at + 1], s[at]};
  int i;
  std::memcpy(&i, b, 4);
  return i;
}

class DataColumns : public LinkTest {};

TEST_F(DataColumns, AttitudeAndFlightAngleSetsInTheirColumns)
{
  struct Column {
    int set, column;
    float* source;
    float value;
  } columns[] = {
      {16, 0, &flt[0].the, 3.5f},          {16, 1, &flt[0].phi, -12.25f},
      {16, 2, &flt[0].psi, 211.5f},        {16, 3, &flt[0].psi_mag_act, 198.75f},
      {16, 4, &env.mag_var, 12.75f},       {16, 5, &nav.hdg_hold_mag, 45.5f},
      {17, 0, &flt[0].alpha, 4.25f},       {17, 1, &flt[0].beta, -1.75f},
      {17, 2, &flt[0].h_path, 205.5f},     {17, 3, &flt[0].v_path, -3.125f},
      {17, 7, &flt[0].slip_ind_deg, 0.625f},
  };
  // Each value has an exact binary form, so the comparisons below can ask for equality with no
  // tolerance.
  for (const Column& c : columns) *c.source = c.value;
  Capture peer;
  use_slot(20, peer.port());
  net.data_rate = 20.0f;
  mnw.prd_FM = 0.01f;
  mnw.Binet[16] = mnw.Binet[17] = 1;
  // SetUp left next_send_time at 0, so at 1 s a send is due on the first frame.
  mnw.real_time = 1.0f;
  DATAOUT_frame();
  const std::vector<Datagram> got = peer.drain();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].label, "DATA");
  ASSERT_EQ(got[0].rec.size(), 2u * 36u);
  // Finds each set by the number that opens its 36-byte block (4 bytes, then eight floats), so the
  // test does not depend on the order of the sets.
  std::map<int, size_t> at;
  for (size_t b = 0; b < got[0].rec.size(); b += 36) at[be_int(got[0].rec, b)] = b;
  ASSERT_EQ(at.count(16), 1u);
  ASSERT_EQ(at.count(17), 1u);
  for (const Column& c : columns) {
    // Skips the set number, then 4 bytes a column: column 3 of a block at 36 is read at 36 + 4 +
    // 12 = 52.
    const float sent = be_float(got[0].rec, at[c.set] + 4 + 4 * static_cast<size_t>(c.column));
    EXPECT_EQ(sent, c.value) << "set " << c.set << " column " << c.column;
  }
  // The columns without a source are sent empty.
  for (int column : {4, 5, 6}) EXPECT_EQ(be_float(got[0].rec, at[17] + 4 + 4 * static_cast<size_t>(column)), 0.0f);
}

}  // namespace
