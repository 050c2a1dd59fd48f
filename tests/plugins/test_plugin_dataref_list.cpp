// Every data reference of the list as a manager's registry holds it: the
// names and table sizes, and each row reading and writing its own field and
// nothing beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"
#include "test_support.h"

namespace {

// One registered row as the registry keeps it. Field order matters: record() fills it by position,
// so a member moved here must move there too. A null accessor means the row does not serve that
// kind, and the array tests below choose their branch on exactly that.
struct reg_row {
  int type = 0, writable = 0;
  int (*gi)(void*) = nullptr;
  void (*si)(void*, int) = nullptr;
  float (*gf)(void*) = nullptr;
  void (*sf)(void*, float) = nullptr;
  double (*gd)(void*) = nullptr;
  void (*sd)(void*, double) = nullptr;
  ZNLMGetIntArray_f gia = nullptr;
  ZNLMSetIntArray_f sia = nullptr;
  ZNLMGetFloatArray_f gfa = nullptr;
  ZNLMSetFloatArray_f sfa = nullptr;
  ZNLMGetByteArray_f gba = nullptr;
  ZNLMSetByteArray_f sba = nullptr;
  void* ref = nullptr;
};
// Keyed by name, so a name registered twice would overwrite its first row. The map alone cannot
// show that, which is why g_calls counts the registrations beside it.
std::map<std::string, reg_row> g_reg;
int g_calls = 0;

int record(char* name, int type, int writable, int (*gi)(void*), void (*si)(void*, int), float (*gf)(void*),
           void (*sf)(void*, float), double (*gd)(void*), void (*sd)(void*, double), ZNLMGetIntArray_f gia,
           ZNLMSetIntArray_f sia, ZNLMGetFloatArray_f gfa, ZNLMSetFloatArray_f sfa, ZNLMGetByteArray_f gba,
           ZNLMSetByteArray_f sba, void* ref, void*)
{
  // Counted before the map is touched: with one duplicate name, 1604 calls would leave only 1603
  // entries.
  ++g_calls;
  g_reg[name] = {type, writable, gi, si, gf, sf, gd, sd, gia, sia, gfa, sfa, gba, sba, ref};
  return 1;
}

// The global records plug-ins reach, as bytes, to find what a write changed.
struct record_span {
  const char* what;
  const void* at;
  size_t size;
};
std::vector<record_span> records()
{
  // sizeof covers all aircraft only while veh and flt are declared as arrays. The test takes the
  // first record that contains an address, so a record left out here is watched only for the
  // field's own bytes.
  return {{"veh", veh, sizeof veh}, {"flt", flt, sizeof flt}, {"nav", &nav, sizeof nav},  {"mnw", &mnw, sizeof mnw},
          {"net", &net, sizeof net}, {"stg", &stg, sizeof stg}, {"env", &env, sizeof env}, {"atm", &atm, sizeof atm},
          {"ren", &ren, sizeof ren}, {"con", &con, sizeof con}, {"rel", &rel, sizeof rel}, {"scn", &scn, sizeof scn},
          {"msc", &msc, sizeof msc}};
}
// The bytes of the records within 64 KiB of a field, enough to catch a write
// that runs past it or lands on a neighbour, and cheap to compare.
struct snapshot {
  const char* lo = nullptr;
  std::string bytes;
};
constexpr size_t kMargin = 64 * 1024;
// Finds the record holding the field and copies a window around it, clipped to that record. A
// field 70000 bytes into a record gets a window starting 70000 - 65536 = 4464 bytes in; one 100
// bytes in gets a window from the record's first byte.
snapshot take(const void* field, size_t width)
{
  const char* f = static_cast<const char*>(field);
  for (const record_span& r : records()) {
    const char* a = static_cast<const char*>(r.at);
    // The end is exclusive, so an address just past one record is not taken for part of it.
    if (f < a || f >= a + r.size) continue;
    const char* lo = f - a > static_cast<ptrdiff_t>(kMargin) ? f - kMargin : a;
    const char* hi = a + r.size - (f + width) > static_cast<ptrdiff_t>(kMargin) ? f + width + kMargin : a + r.size;
    // Built with an explicit length, because the records hold zero bytes that would otherwise end
    // the copy.
    return {lo, std::string(lo, static_cast<size_t>(hi - lo))};
  }
  // A global of its own: just its bytes.
  return {f, std::string(f, width)};
}
// The bytes that differ from the snapshot, as [first, last] addresses; empty
// when nothing changed.
std::pair<const char*, const char*> changed(const snapshot& before)
{
  // Compares live memory with the copy byte by byte. The range can be narrower than the field: an
  // int going from 0 to 6 differs in a single byte, so first and last are then equal. Writing the
  // value already there shows no change at all, so callers must write something different.
  const char* first = nullptr;
  const char* last = nullptr;
  for (size_t b = 0; b < before.bytes.size(); ++b)
    if (before.lo[b] != before.bytes[b]) {
      if (!first) first = before.lo + b;
      // Overwritten at each difference, so it ends on the last one. It is inclusive, and callers
      // therefore compare it with "less than" against the field's end.
      last = before.lo + b;
    }
  return {first, last};
}
void restore(const snapshot& s)
{
  // A default snapshot has a null address and is skipped. The const_cast is legal because the
  // records themselves are writable objects; only the pointer to them was const.
  if (s.lo) std::memcpy(const_cast<char*>(s.lo), s.bytes.data(), s.bytes.size());
}

class DataRefList : public ::testing::Test {
protected:
  // The registry and the counter are file-scope and outlive a test. Without the two resets, a
  // second test in the same process would see 3208 calls instead of 1604.
  void SetUp() override
  {
    start_records_in(dir.folder());
    g_reg.clear();
    g_calls = 0;
    RegisterDataAccessors(record);
  }
  // Looks a row up and reports a missing name under that name. The expectation does not stop the
  // test, and operator[] then returns a fresh empty row with null accessors. The reference stays
  // valid through later lookups, since a std::map never moves its entries.
  const reg_row& row(const std::string& name)
  {
    EXPECT_EQ(g_reg.count(name), 1u) << name;
    return g_reg[name];
  }
  TempDir dir;
};

// Counts rows up to the closing one, whose name is null. A template because the tables have
// different row types and share only the name member.
template <class T>
int rows_in(const T* t)
{
  int n = 0;
  for (; t->name; ++t) ++n;
  return n;
}

TEST_F(DataRefList, EveryNameOnceInItsGroupAndTable)
{
  // Calls and entries must both be 1604: the first catches a row missing or added, the second a
  // name that replaced another.
  EXPECT_EQ(g_calls, 1604);
  ASSERT_EQ(g_reg.size(), 1604u);  // no name registered twice
  std::map<std::string, int> folders;
  for (const auto& [name, r] : g_reg) {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(name.rfind("sim/", 0), 0u) << name;
    // The folder keeps its closing slash: "sim/cockpit/radios/nav1_freq_hz" counts under
    // "sim/cockpit/radios/".
    ++folders[name.substr(0, name.rfind('/') + 1)];
  }
  EXPECT_EQ(kDataRefGroups, 63);
  // Groups that hold no deeper folder, against their headings.
  const std::map<std::string, int> some = {{"sim/multiplayer/position/", 198}, {"sim/operation/failures/", 160},
                                           {"sim/weapons/", 89},  {"sim/aircraft/overflow/", 96},
                                           {"sim/weather/", 53},  {"sim/cockpit/radios/", 76},
                                           {"sim/airfoils/", 31}};
  // A group that has vanished reads as 0 from operator[] and fails against its expected figure.
  for (const auto& [g, n] : some) EXPECT_EQ(folders[g], n) << g;

  // The expected figures add up to the 1604 above: 464 + 680 + 60 + 216 + 51 + 11 + 81 + 6 + 15 +
  // 15 + 0 + 5. A row added to a table changes its figure here and both totals there.
  const struct {
    const char* table;
    int rows, expected;
  } tables[] = {{"int", rows_in(gIntItems), 464},
                {"float", rows_in(gFloatItems), 680},
                {"double", rows_in(gDoubleItems), 60},
                {"float array", rows_in(gFloatArrayItems), 216},
                {"int array", rows_in(gIntArrayItems), 51},
                {"byte array", rows_in(gByteArrayItems), 11},
                {"weapon floats", rows_in(gOffsetFloatItems), 81},
                {"weapon ints", rows_in(gOffsetIntItems), 6},
                {"custom int", rows_in(gCustomIntItems), 15},
                {"custom float", rows_in(gCustomFloatItems), 15},
                {"custom double", rows_in(gCustomDoubleItems), 0},
                {"custom float array", rows_in(gCustomFloatArrayItems), 5}};
  for (const auto& t : tables) EXPECT_EQ(t.rows, t.expected) << t.table;
}

// Rows of every kind and group, each with the field it must be bound to:
// a distinct value written through the registry reaches that field and no
// other byte of the records.
TEST_F(DataRefList, HandPickedRowsWriteTheirOwnFieldOnly)
{
  enum kind { I, F, D, FA, IA, BA };
  // Each case names the address the write must reach and how many bytes it may touch. The width is
  // that of the stored field, not of the accessor: the rel_ failure rows take an int but store one
  // byte. The element is the row's index, which can differ from the field's own: element 5 of
  // plane1_gear_deploy lies at gear_deploy[72].
  const struct {
    const char* name;
    kind k;
    int element;  // for arrays, the element written
    const void* field;
    size_t width;
  } cases[] = {
      {"sim/aircraft/artstability/acf_ASh_hi_pos", F, 0, &veh[0].AShi_beta_k, 4},
      {"sim/aircraft/artstability/acf_has_clutch", I, 0, &veh[0].has_clutchswitch, 4},
      {"sim/aircraft/bodies/acf_fuse_cd", F, 0, &veh[0].fuse_cd, 4},
      {"sim/aircraft/controls/acf_con_smooth", F, 0, &veh[0].con_smooth, 4},
      {"sim/aircraft/controls/acf_flap_dn", FA, 5, &veh[0].flap_dn[5], 4},
      {"sim/aircraft/controls/acf_elev_up", F, 0, &veh[0].elev_up, 4},
      {"sim/aircraft/view/acf_tailnum", BA, 3, &veh[0].tailnum[3], 1},
      {"sim/airfoils/afl_t_rat", FA, 1, &veh[0].afl[0].t_rat[1], 4},
      {"sim/cockpit/radios/nav1_freq_hz", I, 0, &nav.Nfreq[0], 4},
      // Each radio its own slot: NAV 1 and 2, ADF 1 and 2, the DME.
      {"sim/cockpit/radios/nav2_freq_hz", I, 0, &nav.Nfreq[1], 4},
      {"sim/cockpit/radios/adf1_freq_hz", I, 0, &nav.Nfreq[2], 4},
      {"sim/cockpit/radios/adf2_freq_hz", I, 0, &nav.Nfreq[3], 4},
      {"sim/cockpit/radios/dme_freq_hz", I, 0, &nav.Nfreq[5], 4},
      {"sim/cockpit/radios/adf2_stdby_freq_hz", I, 0, &nav.NfreqSTDBY[3], 4},
      {"sim/cockpit/radios/com2_freq_hz", I, 0, &nav.Cfreq[1], 4},
      {"sim/cockpit/autopilot/altitude", F, 0, &nav.alt_hold_ft_dial, 4},
      {"sim/flightmodel/position/latitude", D, 0, &flt[0].dob_lat, 8},
      {"sim/flightmodel/position/local_x", D, 0, &flt[0].dob_x, 8},
      {"sim/flightmodel/position/theta", F, 0, &flt[0].the, 4},
      {"sim/flightmodel/engine/ENGN_thro", FA, 3, &flt[0].CONT_thro_ref[3], 4},
      {"sim/multiplayer/position/plane4_lat", D, 0, &flt[4].dob_lat, 8},
      {"sim/multiplayer/position/plane9_psi", F, 0, &flt[9].psi, 4},
      {"sim/multiplayer/position/plane2_throttle", FA, 7, &flt[2].CONT_thro_ref[7], 4},
      {"sim/multiplayer/position/plane1_gear_deploy", FA, 5, &veh[1].gear_deploy[72], 4},
      {"sim/network/dataout/data_to_screen", IA, 199, &mnw.Breal[199], 4},
      {"sim/network/dataout/network_data_rate", I, 0, &net.data_rate, 4},
      {"sim/network/dataout/dump_parts_wings", I, 0, &mnw.Psumm[1], 4},
      {"sim/operation/failures/rel_engfai3", I, 0, &flt[0].fail_stat[57], 1},
      {"sim/operation/failures/rel_pyl8b", I, 0, &flt[0].fail_stat[169], 1},
      {"sim/operation/failures/failures", IA, 136, &flt[0].fail_stat[136], 1},
      {"sim/operation/failures/comp_fail_stat", IA, 7, &flt[0].comp_fail_stat[7], 4},
      {"sim/weapons/AV_msc", FA, 24, &veh[0].wpn[24].AV_msc, 4},
      {"sim/weapons/L", FA, 0, &veh[0].wpn[0].L, 4},
      {"sim/weather/wind_speed_kt[2]", F, 0, &atm.set_wind_spd_kts[2], 4},
      {"sim/joystick/yolk_pitch_ratio", F, 0, &mnw.YK_ptch, 4},
      {"sim/joystick/pfc/autopilot_lites", I, 0, &net.PFC_auto_mode_display, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const reg_row& r = row(c.name);
    ASSERT_EQ(r.writable, 1);
    // Taken before the write and centred on the expected field, so a write to a nearby neighbour
    // shows as well.
    const snapshot before = take(c.field, c.width);
    // Whole numbers fit every field type; a field of a narrower range (a
    // ratio, the yoke) takes a fraction inside it.
    double lo = 0, hi = 0;
    // The bounds are looked up by the field's address, so the same question works for scalars and
    // for single array elements.
    ZN_written_bounds(c.field, &lo, &hi);
    // All four values are exact in binary (0.6875 is 11/16, 0.4375 is 7/16), so the read back can
    // be compared for equality. With an upper bound of 1, as for the yoke, the scalar gets 0.6875;
    // with ten million it gets 7.
    const float fv = hi >= 7.0 ? 7.0f : 0.6875f, fav = hi >= 9.5 ? 9.5f : 0.4375f;
    switch (c.k) {
      case I: r.si(r.ref, 6); break;
      case F: r.sf(r.ref, fv); break;
      case D: r.sd(r.ref, 8.25); break;
      case FA: {
        float v = fav;
        // Array setters take the values, the first index and the count, so this writes one element
        // and leaves the rest of the array to be checked as neighbours.
        r.sfa(r.ref, &v, c.element, 1);
        break;
      }
      case IA: {
        int v = 5;
        r.sia(r.ref, &v, c.element, 1);
        break;
      }
      case BA: {
        char v = 'Q';
        r.sba(r.ref, &v, c.element, 1);
        break;
      }
    }
    const auto [first, last] = changed(before);
    // Guards the two range checks below, which mean nothing when no byte differs.
    ASSERT_NE(first, nullptr) << "nothing changed";
    const char* f = static_cast<const char*>(c.field);
    EXPECT_GE(first, f);
    EXPECT_LT(last, f + c.width);
    // Read back through the row itself.
    switch (c.k) {
      case I: EXPECT_EQ(r.gi(r.ref), 6); break;
      case F: EXPECT_EQ(r.gf(r.ref), fv); break;
      case D: EXPECT_EQ(r.gd(r.ref), 8.25); break;
      case FA: {
        // Starts from a value that was not written, so a getter that reports one element but
        // stores nothing is caught. The int and byte cases do the same.
        float v = 0;
        EXPECT_EQ(r.gfa(r.ref, &v, c.element, 1), 1);
        EXPECT_EQ(v, fav);
        break;
      }
      case IA: {
        int v = 0;
        EXPECT_EQ(r.gia(r.ref, &v, c.element, 1), 1);
        EXPECT_EQ(v, 5);
        break;
      }
      case BA: {
        char v = 0;
        EXPECT_EQ(r.gba(r.ref, &v, c.element, 1), 1);
        EXPECT_EQ(v, 'Q');
        break;
      }
    }
    // Puts the whole window back, so no case inherits a value from the one before.
    restore(before);
  }
}

// Covers rows whose accessor type differs from the stored type, arrays kept in single bytes,
// arrays shorter than their heading, and rows that stand for an address and serve only zeros.
TEST_F(DataRefList, ConvertedCompressedAndAddressRows)
{
  // An int row over a float field: 20 must be stored as 20.0 and come back as 20.
  const reg_row& rate = row("sim/network/dataout/network_data_rate");
  rate.si(rate.ref, 20);
  EXPECT_EQ(net.data_rate, 20.0f);
  EXPECT_EQ(rate.gi(rate.ref), 20);
  const reg_row& smooth = row("sim/aircraft/controls/acf_con_smooth");
  smooth.sf(smooth.ref, 2.75f);
  EXPECT_EQ(veh[0].con_smooth, 2);  // an int field takes the value cut toward zero
  const int kept = veh[0].con_smooth;
  // Converting a NaN to int is undefined in C++, so the setter has to turn it away before the
  // cast.
  smooth.sf(smooth.ref, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(veh[0].con_smooth, kept);  // not a number: the field stays

  const reg_row& eng = row("sim/operation/failures/rel_engfai3");
  // The failure flags are one byte each. An int-wide store at index 57 would run into 58 and
  // beyond, so both neighbours are checked for zero.
  eng.si(eng.ref, 6);
  EXPECT_EQ(flt[0].fail_stat[57], 6);
  EXPECT_EQ(flt[0].fail_stat[56], 0);
  EXPECT_EQ(flt[0].fail_stat[58], 0);

  const reg_row& all = row("sim/operation/failures/failures");
  // Fills all the way to 169, past the 137 entries this row serves, so reading too far would bring
  // back real values and not leftovers. The remainders 0 to 6 fit a char.
  for (int k = 0; k < 170; ++k) flt[0].fail_stat[k] = static_cast<char>(k % 7);
  // A null buffer asks for the size only; nothing is copied.
  EXPECT_EQ(all.gia(all.ref, nullptr, 0, 0), 137);
  // Larger than the array and filled with -1, which no flag holds. Index 137 still being -1 shows
  // that the getter stopped at its end though 200 elements were asked for.
  std::vector<int> got(200, -1);
  EXPECT_EQ(all.gia(all.ref, got.data(), 0, 200), 137);
  for (int k = 0; k < 137; ++k) EXPECT_EQ(got[k], k % 7) << k;
  EXPECT_EQ(got[137], -1);

  const reg_row& p4 = row("sim/multiplayer/position/plane4_lat");
  flt[4].dob_lat = -33.9425;
  EXPECT_EQ(p4.gd(p4.ref), -33.9425);

  // The airfoil arrays stop at the end of the first airfoil's table.
  const reg_row& cl = row("sim/airfoils/afl_cl");
  // The size comes from the field's declaration, so the check follows the table if its dimensions
  // change.
  const int cl_served = cl.gfa(cl.ref, nullptr, 0, 0);
  EXPECT_EQ(static_cast<size_t>(cl_served), sizeof veh[0].afl[0].cl / sizeof(float));
  EXPECT_LT(cl_served, 210532);
  const reg_row& path = row("sim/operation/override/override_planepath");
  EXPECT_EQ(path.gia(path.ref, nullptr, 0, 0), 1);

  // These rows must read as zero and ignore writes, so no address leaves the program and none can
  // be put in. The four share one loop; some are int arrays and some plain ints.
  for (const char* name : {"sim/aircraft/acf_struct", "sim/weapons/wpn_struct",
                           "sim/private/globals/flightmodel_ptr", "sim/operation/windows/system_window"}) {
    SCOPED_TRACE(name);
    const reg_row& r = row(name);
    // Each snapshot starts at its record's first byte, so the window reaches forward only: one
    // byte plus 64 KiB, or less if the record is shorter.
    const snapshot before = take(&veh[0], 1);
    const snapshot flight = take(&flt[0], 1);
    const snapshot window = take(&mnw, 1);
    if (r.gia) {
      const int n = r.gia(r.ref, nullptr, 0, 0);
      EXPECT_TRUE(n == 10 || n == 25);
      // Prefilled with 77, so the zeros checked below must have been written by the getter.
      std::vector<int> v(static_cast<size_t>(n), 77);
      EXPECT_EQ(r.gia(r.ref, v.data(), 0, n), n);
      for (int x : v) EXPECT_EQ(x, 0);
      std::vector<int> w(static_cast<size_t>(n), 5);
      // The fives must land nowhere: the three snapshots are compared after either branch.
      r.sia(r.ref, w.data(), 0, n);
    } else {
      EXPECT_EQ(r.gi(r.ref), 0);
      r.si(r.ref, 12345);
      EXPECT_EQ(r.gi(r.ref), 0);
    }
    EXPECT_EQ(changed(before).first, nullptr);
    EXPECT_EQ(changed(flight).first, nullptr);
    EXPECT_EQ(changed(window).first, nullptr);
  }
}

// The names that are two ways to one field: every other pair of names has a
// field of its own, so a write through one never moves the other.
const std::set<std::pair<std::string, std::string>>& aliases()
{
  // Built once, on the first call, by a lambda run in place; the reference returned stays valid
  // for the rest of the program.
  static const std::set<std::pair<std::string, std::string>> a = [] {
    const char* const pairs[][2] = {
        {"sim/aircraft/controls/acf_trq_max_eng", "sim/aircraft/controls/acf_trq_max_prp"},
        {"sim/aircraft/overflow/acf_has_radar", "sim/cockpit/misc/has_radar"},
        {"sim/aircraft/overflow/acf_wing_tilt_ptch", "sim/flightmodel/misc/wing_tilt_ptch"},
        {"sim/aircraft/overflow/acf_wing_tilt_roll", "sim/flightmodel/misc/wing_tilt_roll"},
        {"sim/flightmodel/forces/ve", "sim/flightmodel/position/local_vx"},
        {"sim/flightmodel/forces/vs", "sim/flightmodel/position/local_vz"},
        {"sim/graphics/view/view_x", "sim/private/camera/x"},
        {"sim/graphics/view/view_y", "sim/private/camera/y"},
        {"sim/graphics/view/view_z", "sim/private/camera/z"},
        {"sim/operation/override/override_adf", "sim/private/net_disables/nav_ADF"},
        {"sim/operation/override/override_annunciators", "sim/private/net_disables/annuns"},
        {"sim/operation/override/override_artstab", "sim/private/net_disables/astab"},
        {"sim/operation/override/override_camera", "sim/private/net_disables/camera"},
        {"sim/operation/override/override_dme", "sim/private/net_disables/nav_DME"},
        {"sim/operation/override/override_flightcontrol", "sim/private/net_disables/flightcon"},
        {"sim/operation/override/override_flightdir", "sim/private/net_disables/nav_FD"},
        {"sim/operation/override/override_gearbrake", "sim/private/net_disables/gearbrake"},
        {"sim/operation/override/override_gps", "sim/private/net_disables/nav_GPS"},
        {"sim/operation/override/override_joystick", "sim/private/net_disables/rawjoy"},
        {"sim/operation/override/override_navneedles", "sim/private/net_disables/nav_NC"},
        {"sim/physics/earth_temp_c", "sim/weather/temperature_sealevel_c"},
        {"sim/physics/g_sealevel", "sim/weather/gravity_mss"},
    };
    std::set<std::pair<std::string, std::string>> out;
    // Each pair goes in both ways round, so a lookup of {written, other} succeeds whichever of the
    // two names was written.
    for (const auto& p : pairs) out.insert({p[0], p[1]}), out.insert({p[1], p[0]});
    return out;
  }();
  return a;
}

// The counts of the aircraft's own tables, held to their tables.
const std::map<std::string, int>& counts()
{
  // The largest value each count may take. The flap entry stops one short of its table size; the
  // others may equal theirs.
  static const std::map<std::string, int> c = {{"sim/aircraft/engine/acf_num_engines", ACF_ENGINES},
                                               {"sim/aircraft/overflow/acf_num_thrustpoints", ACF_ENGINES},
                                               {"sim/aircraft/overflow/acf_num_tanks", ACF_TANKS},
                                               {"sim/aircraft/controls/acf_flap_detents", ACF_FLAP_SETTINGS - 1}};
  return c;
}

// A value written past what its field takes leaves the field as it was and
// is named once in "Error.out": a table's count past its table, any other
// number past ten million or no number at all, whichever way it is written.
TEST_F(DataRefList, WritesPastTheirFieldAreRefusedAndNamed)
{
  xer.clear();
  // Refusals are written through xer, so it is pointed at a file in the test's own folder before
  // the first bad write.
  xer.open(dir.folder() + "Error.out", false);
  for (const auto& [name, most] : counts()) {
    SCOPED_TRACE(name);
    const reg_row& r = row(name);
    ASSERT_NE(r.si, nullptr);
    // The largest allowed value goes in first. It proves the limit itself is accepted and gives
    // the refused writes below a known value to leave in place.
    r.si(r.ref, most);
    EXPECT_EQ(r.gi(r.ref), most);
    // One past the limit comes first on purpose: only the first refusal of a row is logged, and
    // the text checked below expects 9 for the engine count, not -1 or INT_MAX.
    for (int bad : {most + 1, -1, INT_MAX}) {
      r.si(r.ref, bad);
      EXPECT_EQ(r.gi(r.ref), most) << bad;
    }
  }
  const reg_row& freq = row("sim/cockpit/radios/nav1_freq_hz");
  freq.si(freq.ref, 11030);
  // Fits an int but exceeds the common bound of ten million, so the 11030 just written has to
  // survive.
  freq.si(freq.ref, 400000000);
  EXPECT_EQ(nav.Nfreq[0], 11030);
  const reg_row& y = row("sim/flightmodel/position/local_y");
  const double y0 = flt[0].dob_y;
  // Too large, too small and not a number. NaN compares false with everything, so a check that
  // merely looks for "below low or above high" would let it through.
  for (double bad : {1e30, -1e8, std::nan("")}) y.sd(y.ref, bad);
  EXPECT_EQ(flt[0].dob_y, y0);
  const reg_row& els = row("sim/aircraft/parts/acf_els");
  ASSERT_NE(els.sia, nullptr);
  // One acceptable and one refused value in a single call. Elements are judged one by one: index 0
  // takes 10 while index 1, offered 11, keeps the 3 set beforehand.
  int in[2] = {ACF_ELEMS, ACF_ELEMS + 1};
  veh[0].els[1] = 3;
  els.sia(els.ref, in, 0, 2);
  EXPECT_EQ(veh[0].els[0], ACF_ELEMS);
  EXPECT_EQ(veh[0].els[1], 3);

  // Closed before the file is read, so the text examined is complete.
  xer.close();
  const std::string said = dir.read("Error.out");
  EXPECT_NE(said.find("Plug-in call refused: sim/aircraft/engine/acf_num_engines with value 9 outside 0 to 8."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("Plug-in call refused: sim/cockpit/radios/nav1_freq_hz with value 4e+08 outside -1e+07 to "
                      "1e+07."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("Plug-in call refused: sim/flightmodel/position/local_y with value 1e+30"), std::string::npos)
      << said;
  EXPECT_NE(said.find("Plug-in call refused: sim/aircraft/parts/acf_els with value 11 outside 0 to 10."),
            std::string::npos)
      << said;
  // Searches again from just after the first hit. The word "with" ties each match to the end of a
  // name, so a longer name starting the same way is not counted.
  for (const char* once : {"acf_num_engines with", "nav1_freq_hz with", "local_y with"}) {
    const size_t first = said.find(once);
    EXPECT_EQ(said.find(once, first + 1), std::string::npos) << once << " named more than once";
  }
}

// Each written field is held to what it is: ratios and null zones 0 to 1,
// the yoke -1 to 1, attitudes and headings within their turn, positions
// within the planet, latitudes and longitudes. A value outside is refused
// and leaves the field as it was; the common bound holds the rest.
TEST_F(DataRefList, WritesAreHeldToTheirFieldsOwnRange)
{
  // One value inside the range and one beyond each end. Pitch, for example, takes -89 and must
  // refuse -90.5 and 91; the aircraft's empty weight takes 2e6 and refuses 2e7 under the common
  // bound of 1e7.
  struct Case {
    const char* name;
    double taken, refused_low, refused_high;
  } cases[] = {
      {"sim/flightmodel/controls/flaprat", 0.5, -0.01, 1.01},
      {"sim/joystick/joystick_pitch_nullzone", 0.2, -1e6, 2.0},
      {"sim/joystick/yolk_pitch_ratio", -0.75, -1.5, 1.5},
      {"sim/flightmodel/position/psi", 359.0, -1e6, 360.5},
      {"sim/flightmodel/position/theta", -89.0, -90.5, 91.0},
      {"sim/flightmodel/position/phi", -179.0, -181.0, 181.0},
      {"sim/multiplayer/position/plane3_psi", 12.0, -1.0, 400.0},
      {"sim/flightmodel/position/local_x", -1e6, -6.5e6, 6.5e6},
      {"sim/flightmodel/position/latitude", -45.0, -90.5, 90.5},
      {"sim/flightmodel/position/longitude", 179.0, -180.5, 1e6},
      {"sim/time/zulu_time_sec", 3600.0, -1.0, 90000.0},
      {"sim/aircraft/weight/acf_m_empty", 2e6, -2e7, 2e7},  // the aircraft's design: the common bound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const reg_row& r = row(c.name);
    // Uses the double accessor where the row has one, so positions keep their precision, and falls
    // back to float. Both lambdas are only defined here; the assertion below makes sure a setter
    // exists before either runs.
    auto put = [&r](double v) { r.sd ? r.sd(r.ref, v) : r.sf(r.ref, static_cast<float>(v)); };
    auto get = [&r] { return r.gd ? r.gd(r.ref) : static_cast<double>(r.gf(r.ref)); };
    ASSERT_TRUE(r.sd || r.sf);
    put(c.taken);
    // Compared as floats, because values such as 0.2 change slightly when stored in a float field.
    EXPECT_FLOAT_EQ(static_cast<float>(get()), static_cast<float>(c.taken));
    put(c.refused_low);
    put(c.refused_high);
    // One read after both bad writes is enough: if either had been taken, the value would no
    // longer be the accepted one.
    EXPECT_FLOAT_EQ(static_cast<float>(get()), static_cast<float>(c.taken));
  }
}

// Every writable scalar over a field keeps a distinct value, and no other
// row's value moves but those bound to the same field.
TEST_F(DataRefList, EveryWritableScalarRoundTripsAlone)
{
  // A table row together with the kind of the table it came from, which decides the accessor used.
  struct scalar {
    const ZNDataItem* item;
    int kind;  // 0 int, 1 float, 2 double
  };
  // Gathers the three plain tables, 464 + 680 + 60 = 1204 rows. The custom tables are left out,
  // since their rows need not map to one field.
  std::vector<scalar> all;
  for (const ZNDataItem* t = gIntItems; t->name; ++t) all.push_back({t, 0});
  for (const ZNDataItem* t = gFloatItems; t->name; ++t) all.push_back({t, 1});
  for (const ZNDataItem* t = gDoubleItems; t->name; ++t) all.push_back({t, 2});
  // Reads through the registered accessor and widens to double. Every int and float has an exact
  // double, so the comparisons below lose nothing.
  auto value_of = [](const scalar& s) {
    const reg_row& r = g_reg[s.item->name];
    return s.kind == 0 ? r.gi(r.ref) : s.kind == 1 ? static_cast<double>(r.gf(r.ref)) : r.gd(r.ref);
  };
  std::vector<double> before(all.size());
  int tried = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const scalar& s = all[i];
    // Read-only rows and rows without a field address have nothing to write to; the count at the
    // end keeps this skip from emptying the test unnoticed.
    if (!s.item->write || !s.item->data) continue;
    SCOPED_TRACE(s.item->name);
    const int field = s.item->field;
    // Bytes and 16-bit fields get their real width, doubles 8, and the remaining field types count
    // as 4.
    const size_t width = field == ZN_FIELD_F64 ? 8 : field == ZN_FIELD_I8 || field == ZN_FIELD_U8 ? 1
                         : field == ZN_FIELD_I16 || field == ZN_FIELD_U16                       ? 2
                                                                                                  : 4;
    const snapshot bytes = take(s.item->data, width);
    // Every row is read anew before each write, so whatever moves afterwards was moved by this one
    // write.
    for (size_t j = 0; j < all.size(); ++j) before[j] = value_of(all[j]);
    // Small whole numbers fit every field type, bytes included; the
    // aircraft's table counts take 1 or 2.
    const bool count = counts().count(s.item->name) != 0;
    // The value must differ from the one present, or the write would prove nothing. Row 205 gets 1
    // + 5 = 6, or 101 if the field already holds 6. A table count gets 2, or 1 if it is already 2.
    double v = count ? (static_cast<int>(before[i]) == 2 ? 1 : 2)
               : 1 + static_cast<int>(i % 100) == static_cast<int>(before[i]) ? 101
                                                                              : 1 + static_cast<int>(i % 100);
    // A field of a narrower range (a ratio, an angle) takes a quarter or
    // three quarters of it instead.
    double lo = 0, hi = 0;
    ZN_written_bounds(s.item->data, &lo, &hi);
    // For bounds of -1 to 1 a value of 6 is outside, so the field gets -1 + 2 * 0.25 = -0.5, or
    // 0.5 if it already holds -0.5. A value that happens to fit, such as 1 in a ratio, is kept.
    if (v < lo || v > hi) v = lo + (hi - lo) * (before[i] == lo + (hi - lo) * 0.25 ? 0.75 : 0.25);
    const reg_row& r = g_reg[s.item->name];
    if (s.kind == 0) r.si(r.ref, static_cast<int>(v));
    if (s.kind == 1) r.sf(r.ref, static_cast<float>(v));
    if (s.kind == 2) r.sd(r.ref, v);
    EXPECT_EQ(value_of(s), v);
    for (size_t j = 0; j < all.size(); ++j) {
      if (j == i) continue;
      // Listed pairs must share one address, and are then free to move together. For all other
      // pairs a changed reading is a failure, which also exposes an alias missing from the list.
      const bool alias = aliases().count({s.item->name, all[j].item->name}) != 0;
      if (alias) {
        EXPECT_EQ(all[j].item->data, s.item->data) << all[j].item->name << " is not the same field";
      } else if (value_of(all[j]) != before[j]) {
        ADD_FAILURE() << all[j].item->name << " moved too";
      }
    }
    // Undone before the next row, since a changed count or ratio could alter what later rows read.
    restore(bytes);
    ++tried;
  }
  // Fails if a change to the tables leaves most rows read-only or without an address, which would
  // otherwise let the loop pass while checking little.
  EXPECT_GT(tried, 900);
}

// Every array and weapon row, whole and near its end: nothing outside its
// field is touched, and a weapon row's last element is the last weapon's.
TEST_F(DataRefList, ArraysStayInsideTheirFields)
{
  // Shared by all rows, so they are allocated once. Byte rows borrow the float buffer as plain
  // memory.
  std::vector<float> fbuf(300000, 3.0f);
  std::vector<int> ibuf(300000, 3);
  for (ZNArrayDataItem* t : {gFloatArrayItems, gIntArrayItems, gByteArrayItems})
    for (; t->name; ++t) {
      if (!t->data || !t->write) continue;
      SCOPED_TRACE(t->name);
      const reg_row& r = g_reg[t->name];
      // The end pointer is one past the last byte, so the difference is the field's full size and
      // the snapshot adds its margin on both sides.
      const snapshot bytes = take(t->data, static_cast<size_t>(static_cast<const char*>(t->end) - static_cast<const char*>(t->data)));
      const bool is_float = t->data && r.gfa;
      const int n = is_float ? r.gfa(r.ref, nullptr, 0, 0) : r.gia ? r.gia(r.ref, nullptr, 0, 0) : r.gba(r.ref, nullptr, 0, 0);
      // A row may serve fewer elements than its table entry states, as the airfoil arrays do, but
      // not more.
      EXPECT_LE(n, t->count);
      // The first pass covers the whole array; the second starts two before the end and asks for
      // 10, so only min(10, 2) = 2 may be served. A one-element array has no such start and skips
      // it.
      for (int offset : {0, n - 2}) {
        if (offset < 0) continue;
        const int want = offset == 0 ? n : 10;
        if (is_float) {
          EXPECT_EQ(r.gfa(r.ref, fbuf.data(), offset, want), std::min(want, n - offset));
          // The read above overwrote the buffer, so it is refilled; otherwise the write would
          // return the array's own values and could change nothing.
          std::fill(fbuf.begin(), fbuf.end(), 3.0f);
          r.sfa(r.ref, fbuf.data(), offset, want);
        } else if (r.gia) {
          EXPECT_EQ(r.gia(r.ref, ibuf.data(), offset, want), std::min(want, n - offset));
          std::fill(ibuf.begin(), ibuf.end(), 3);
          r.sia(r.ref, ibuf.data(), offset, want);
        } else {
          EXPECT_EQ(r.gba(r.ref, fbuf.data(), offset, want), std::min(want, n - offset));
          std::fill(fbuf.begin(), fbuf.end(), 3.0f);
          r.sba(r.ref, fbuf.data(), offset, want);
        }
      }
      const auto [first, last] = changed(bytes);
      // No change is accepted here, since a field may refuse the value or hold it already. What
      // matters is that any change lies between the field's start and end.
      if (first) {
        EXPECT_GE(first, static_cast<const char*>(t->data));
        EXPECT_LT(last, static_cast<const char*>(t->end));
      }
      restore(bytes);
    }
  // These rows reach one member across all weapons: the data pointer is that of the first weapon
  // and delta is the step in bytes to the next.
  for (ZNOffsetArrayDataItem* t : {gOffsetFloatItems, gOffsetIntItems})
    for (; t->name; ++t) {
      SCOPED_TRACE(t->name);
      const reg_row& r = g_reg[t->name];
      // Centred on the last weapon, index 24 of 25, so an element written past the table or into
      // the weapon before it shows up.
      const snapshot bytes = take(&veh[0].wpn[24], sizeof veh[0].wpn[24]);
      const bool is_float = r.gfa != nullptr;
      EXPECT_EQ(is_float ? r.gfa(r.ref, nullptr, 0, 0) : r.gia(r.ref, nullptr, 0, 0), 25);
      float f = 4.5f;
      int i = 4;
      // Asks for 10 elements from index 24, where one is left; the other nine must be dropped. The
      // setter is called for read-only rows too, which must ignore it.
      if (is_float) r.sfa(r.ref, &f, 24, 10);
      else r.sia(r.ref, &i, 24, 10);
      const auto [first, last] = changed(bytes);
      const char* w24 = reinterpret_cast<const char*>(&veh[0].wpn[24]);
      if (t->write) {
        ASSERT_NE(first, nullptr);
        // Index 24 lies 24 steps of delta after the first weapon's member. The changed bytes must
        // fall in those four, and those four inside the last weapon.
        const char* element = static_cast<const char*>(t->data) + 24 * t->delta;
        EXPECT_GE(first, element);
        EXPECT_LT(last, element + 4);
        EXPECT_GE(first, w24);
        EXPECT_LT(last, w24 + sizeof veh[0].wpn[24]);
      } else {
        EXPECT_EQ(first, nullptr);
      }
      restore(bytes);
    }
}

}  // namespace
