// The data references as a manager's registry sees them: each row's name,
// type mask and accessors, used through the accessors alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"
#include "test_support.h"

namespace {

// The part of a registration these tests use; the int-array and byte-array accessors are not kept.
// Filled by position in record(), so the order of the members has to match.
struct registered_row {
  int type = 0, writable = 0;
  int (*get_int)(void*) = nullptr;
  void (*set_int)(void*, int) = nullptr;
  float (*get_float)(void*) = nullptr;
  void (*set_float)(void*, float) = nullptr;
  double (*get_double)(void*) = nullptr;
  void (*set_double)(void*, double) = nullptr;
  ZNLMGetFloatArray_f get_floats = nullptr;
  ZNLMSetFloatArray_f set_floats = nullptr;
  void* ref = nullptr;
};
std::map<std::string, registered_row> g_rows;

int record(char* name, int type, int writable, int (*gi)(void*), void (*si)(void*, int), float (*gf)(void*),
           void (*sf)(void*, float), double (*gd)(void*), void (*sd)(void*, double), ZNLMGetIntArray_f,
           ZNLMSetIntArray_f, ZNLMGetFloatArray_f gfa, ZNLMSetFloatArray_f sfa, ZNLMGetByteArray_f,
           ZNLMSetByteArray_f, void* read_ref, void*)
{
  // The unnamed parameters are the accessors left out, so the list here is shorter than the
  // signature and goes straight from the double pair to the float arrays.
  g_rows[name] = {type, writable, gi, si, gf, sf, gd, sd, gfa, sfa, read_ref};
  return 1;
}

std::vector<int> g_keys;
// Stands in for the program's key handler and keeps only events of kind 0, in the order they
// arrive, so a test can compare the exact sequence.
void note_key(int kind, int value)
{
  if (kind == 0) g_keys.push_back(value);
}

class PluginDataRefs : public ::testing::Test {
protected:
  // g_keys is not emptied here; a test clears it itself before each write it wants to observe.
  void SetUp() override
  {
    start_records_in(dir.folder());
    g_rows.clear();
    RegisterDataAccessors(record);
  }
  // An unknown name fails the expectation and yields an empty row whose accessors are null.
  const registered_row& row(const std::string& name)
  {
    EXPECT_EQ(g_rows.count(name), 1u) << name;
    return g_rows[name];
  }
  TempDir dir;
};

TEST_F(PluginDataRefs, ArraysAndDoublesThroughTheirAccessors)
{
  const registered_row& thro = row("sim/flightmodel/engine/ENGN_thro");
  EXPECT_EQ(thro.type, 8);
  EXPECT_EQ(thro.get_floats(thro.ref, nullptr, 0, 0), ACF_ENGINES);
  for (int k = 0; k < ACF_ENGINES; ++k) flt[0].CONT_thro_ref[k] = 0.1f * k;
  float out[10] = {};
  // Starting two before the end with 10 asked, 2 are served: out[1] is the last engine. Starting
  // past the end serves none, and is not an error.
  EXPECT_EQ(thro.get_floats(thro.ref, out, ACF_ENGINES - 2, 10), 2);
  EXPECT_FLOAT_EQ(out[1], 0.1f * (ACF_ENGINES - 1));
  EXPECT_EQ(thro.get_floats(thro.ref, out, ACF_ENGINES + 1, 10), 0);
  float in[3] = {0.9f, 0.8f, 0.7f};
  // Three values offered at the last index: only 0.9 has a place, and the other two are dropped.
  thro.set_floats(thro.ref, in, ACF_ENGINES - 1, 3);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[ACF_ENGINES - 1], 0.9f);

  const registered_row& lat = row("sim/flightmodel/position/latitude");
  EXPECT_EQ(lat.type, 6);
  flt[0].dob_lat = 34.123456789012;
  EXPECT_EQ(lat.get_float(lat.ref), static_cast<float>(34.123456789012));
  EXPECT_EQ(lat.get_double(lat.ref), 34.123456789012);
  lat.set_float(lat.ref, 12.3f);
  // Expected as the widened float, because 12.3f and the double 12.3 are different numbers.
  EXPECT_EQ(flt[0].dob_lat, static_cast<double>(12.3f));

  const registered_row& egt = row("sim/flightmodel/engine/ENGN_EGT");
  EXPECT_EQ(egt.get_floats(egt.ref, nullptr, 0, 0), 8);
  // The row serves temperature as a share of the aircraft's maximum, so 500 of 1000 reads as 0.5.
  veh[0].max_EGT = 1000.0f;
  flt[0].ENGN_EGT[6] = 500.0f;
  EXPECT_EQ(egt.get_floats(egt.ref, out, 6, 10), 2);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_EQ(row("sim/version/znlm_build_string").writable, 0);
}

TEST_F(PluginDataRefs, CustomIdsServeThePublicMeaning)
{
  const registered_row& view = row("sim/graphics/view/view_type");
  // View numbers are translated both ways: 1030 is stored unchanged, a stored 1503 reads as 1001,
  // and writing 1005 stores 1506.
  view.set_int(view.ref, 1030);
  EXPECT_EQ(ren.view_type_act, 1030);
  ren.view_type_act = 1503;
  EXPECT_EQ(view.get_int(view.ref), 1001);
  view.set_int(view.ref, 1005);
  EXPECT_EQ(ren.view_type_act, 1506);

  // The autopilot's modes are set by pressing its keys.
  for (int k = 0; k < KEY_SLOTS; ++k) mnw.key[k] = static_cast<char>('a' + k % 26);
  app_hooks.handlekey = note_key;
  const registered_row& ap = row("sim/cockpit/autopilot/autopilot_state");
  g_keys.clear();
  ap.set_int(ap.ref, 0);
  EXPECT_EQ(g_keys, (std::vector<int>{static_cast<unsigned char>(mnw.key[9])}));
  g_keys.clear();
  // One write can press several keys: 6 presses slots 11 and 12, in that order.
  ap.set_int(ap.ref, 6);
  const std::vector<int> slots_11_12 = {static_cast<unsigned char>(mnw.key[11]), static_cast<unsigned char>(mnw.key[12])};
  EXPECT_EQ(g_keys, slots_11_12);

  const registered_row& over = row("sim/flightmodel/engine/ENGN_thro_override");
  veh[0].num_engines = 2;
  flt[0].CONT_thro_use[0] = flt[0].CONT_thro_use[1] = 0.2f;
  // A negative value releases the override: the flag is 0 and the throttles keep their 0.2. A
  // value of 0.5 sets the flag and reaches both engines.
  over.set_float(over.ref, -2.0f);
  EXPECT_EQ(net.getting_thro, 0);
  EXPECT_EQ(flt[0].CONT_thro_use[0], 0.2f);
  over.set_float(over.ref, 0.5f);
  EXPECT_EQ(net.getting_thro, 1);
  EXPECT_EQ(flt[0].CONT_thro_use[1], 0.5f);

  const registered_row& vh = row("sim/flightmodel/position/vh_ind");
  // A marker value: writing the climb rate must leave it alone. The rate is converted on the way
  // in, 2 * 196.85 = 393.7.
  mnw.look_up = 3.0f;
  con.msctofpm = 196.85f;
  vh.set_float(vh.ref, 2.0f);
  EXPECT_FLOAT_EQ(flt[0].vvi_ind_fpm, 393.7f);
  EXPECT_EQ(mnw.look_up, 3.0f);

  const registered_row& ai = row("sim/private/net_disables/ai_loc[4]");
  // Only update type 3 reads as 1. The loop leaves type 4 in place, so the write of 0 below has to
  // change it to 1.
  for (int t : {0, 1, 2, 3, 4}) {
    flt[4].update_type = t;
    EXPECT_EQ(ai.get_int(ai.ref), t == 3 ? 1 : 0) << t;
  }
  ai.set_int(ai.ref, 0);
  EXPECT_EQ(flt[4].update_type, 1);
}

}  // namespace
