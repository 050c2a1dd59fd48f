// Older aircraft files (versions 600, 626 and 700): the older record's layout,
// its byte order, the conversion into today's record and the reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "OLD_IO_acf.h"
#include "hl_types_old.h"
#include "old_acf_fields.h"
#include "old_acf_fixture.h"
#include "test_support.h"

namespace {

constexpr char kNaca0009[] = "NACA 0009 (symmetrical).afl";

// A small tricycle single as an older record: one piston engine, a wing pair,
// a tail, nose gear ahead of the centre of gravity and two main gear behind.
std::unique_ptr<OLD_planestruct> base_old()
{
  auto o = std::make_unique<OLD_planestruct>();
  std::strcpy(o->tailnum, "N600XP");
  std::strcpy(o->author, "Test bench");
  std::strcpy(o->descrip, "A small tricycle single.");
  o->Vne_kts = 180.0f;
  o->Vle_kts = 120.0f;
  o->roll_co = 0.02f;
  o->brake_co = 0.5f;
  o->num_engines = 1;
  o->gear_rat = 1.0f;
  o->m_empty = 1500.0f;
  o->m_max = 2500.0f;
  o->num_tanks = 1;
  o->tank_rat[0] = 1.0f;
  for (int s = 0; s < OLD_INS_SLOTS; s++) o->ins_type[s] = -1;
  for (int i : {8, 9, 16, 17, 18}) {
    o->part_eq[i] = 1;
    o->els[i] = 4;
    std::strcpy(o->Rafl0[i], "wing.afl");
  }
  const float gear_z[] = {-5.0f, 2.0f, 2.0f};
  for (int g = 0; g < 3; g++) {
    const int i = OLD_FIRST_GEAR + g;
    o->part_eq[i] = 1;
    o->gear_type[i] = 2;
    o->Zarm[i] = gear_z[g];
    o->gear_leglen[i] = 2.0f;
    o->gear_deploy[i] = 1.0f;
    o->gear_tirrad[i] = 0.5f;
  }
  return o;
}

std::unique_ptr<veh_struct> base_v700(ins_struct_730& ins)
{
  auto v = std::make_unique<veh_struct>();
  std::strcpy(v->tailnum, "N700XP");
  v->num_engines = 1;
  v->Vne_kts = 200.0f;
  for (int s = 0; s < OLD_INS_SLOTS; s++) {
    ins.ins_type[s] = -1;
    ins.ins_size[s] = 1.0f;
    ins.ins_x[s] = ins.ins_y[s] = 0.0f;
  }
  return v;
}

class OldAcf : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    clear_all();
  }
  void TearDown() override
  {
    inf[0].close();
    inf[0].clear();
    clear_all();
  }
  static void clear_all()
  {
    zero_record(old);
    for (int p = 0; p < ACF_SLOTS; p++) {
      zero_record(veh[p]);
      zero_record(flt[p]);
    }
  }
  // Writes the file into the install folder and gives its program path.
  std::string put(const std::string& name, const std::string& bytes) const
  {
    dir.write(name, bytes);
    return app_path + name;
  }

  TempDir dir;
  AlertCapture alerts;
};

TEST(OldAcfLayout, FieldTableCoversTheRecordWithoutGaps)
{
  int end = 0;
  int v600_end = -1;
  for (const OldFieldRow& f : kOldFields) {
    EXPECT_EQ(f.offset, end) << f.name;
    if (f.kind != 'c') {
      EXPECT_EQ(f.offset % 4, 0) << f.name;
    }
    if (std::strcmp(f.name, "wpn_name") == 0) v600_end = f.offset;
    end = f.offset + f.bytes;
  }
  EXPECT_EQ(end, static_cast<int>(sizeof(OLD_planestruct)));
  EXPECT_EQ(end, 454980);
  EXPECT_EQ(v600_end, OLD_BODY_600_BYTES);
  EXPECT_EQ(v600_end, 433688);
}

TEST(OldAcfLayout, PartRenumbering)
{
  const struct {
    int o_en, want;
  } cases[] = {{0, 0},   {7, 7},   {19, 19}, {20, 28}, {35, 43}, {36, 44}, {37, 53}, {44, 60},
               {45, 45}, {46, 46}, {47, 61}, {51, 65}, {52, 67}, {56, 71}, {57, 57}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(new_en(c.o_en), c.want) << c.o_en;

  // The older parts land on distinct parts, never on the ones without a counterpart.
  int hit[ACF_PARTS] = {};
  for (int i = 0; i < OLD_PARTS; i++) hit[new_en(i)]++;
  for (int c = 0; c < ACF_PARTS; c++) {
    const bool unmapped = (c >= 20 && c <= 27) || (c >= 47 && c <= 52) || c == 66 || c == 72;
    EXPECT_EQ(hit[c], unmapped ? 0 : 1) << c;
  }
}

TEST_F(OldAcf, MachineOrderBodyIsLeftAlone)
{
  fill_every_old_field(old);
  old.is_APL = 0;
  auto before = std::make_unique<OLD_planestruct>(old);
  rev_bytes_old();
  EXPECT_EQ(std::memcmp(&old, before.get(), sizeof old), 0);
}

// A big-endian twin of every fixture converts to the same aircraft; only
// is_APL tells them apart (it reads as the writer's 1, and writing clears it).
class OldAcfTwins : public OldAcf, public ::testing::WithParamInterface<int> {};

TEST_P(OldAcfTwins, BigEndianTwinConvertsIdentically)
{
  const int version = GetParam();
  std::string le, be;
  auto rec = std::make_unique<OLD_planestruct>();
  fill_every_old_field(*rec);
  auto cur = std::make_unique<veh_struct>();
  fill_every_v700_word(*cur);
  ins_struct_730 ins;
  std::memcpy(&ins, &cur->ins_type, sizeof ins);
  if (version == 700) {
    le = v700_acf_file(*cur, ins, false);
    be = v700_acf_file(*cur, ins, true);
  } else {
    le = old_acf_file(*rec, version, false);
    be = old_acf_file(*rec, version, true);
  }
  ASSERT_EQ(le.size(), be.size());
  ASSERT_NE(le, be);

  ASSERT_EQ(OLD_IO_acf(put("le.acf", le), 1), 1);
  auto old_le = std::make_unique<OLD_planestruct>(old);
  ASSERT_EQ(OLD_IO_acf(put("be.acf", be), 2), 1);
  EXPECT_TRUE(alerts.alerts().empty());

  EXPECT_EQ(veh[1].is_APL, 0);
  EXPECT_EQ(veh[2].is_APL, 1);
  veh[2].is_APL = 0;
  EXPECT_EQ(std::memcmp(&veh[1], &veh[2], sizeof(veh_struct)), 0);

  if (version == 700) {
    EXPECT_STREQ(veh[2].tailnum, cur->tailnum);
    EXPECT_STREQ(veh[2].author, cur->author);
    EXPECT_EQ(veh[2].Vne_kts, cur->Vne_kts);
    return;
  }
  // Texts of full length and every single-byte flag come through whole.
  EXPECT_EQ(std::strlen(veh[2].tailnum), 39u);
  EXPECT_STREQ(veh[2].tailnum, rec->tailnum);
  EXPECT_STREQ(veh[2].author, rec->author);
  EXPECT_STREQ(veh[2].Rafl0[44], rec->Rafl0[36]);
  EXPECT_STREQ(veh[2].Tafl1[71], rec->Tafl1[56]);
  EXPECT_EQ(veh[2].Vne_kts, rec->Vne_kts);
  EXPECT_EQ(std::memcmp(old.gear_steers, rec->gear_steers, sizeof old.gear_steers), 0);
  old.is_APL = 0;
  EXPECT_EQ(std::memcmp(&old, old_le.get(), sizeof old), 0);
  if (version == 626) {
    EXPECT_STREQ(veh[2].wpn_name[23], rec->wpn_name[23]);
    EXPECT_EQ(veh[2].tow_hook_Z, rec->tow_hook_Z);
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, OldAcfTwins, ::testing::Values(600, 626, 700));

// The edge cases of the conversion and of the reader's fix-ups, each read from
// a file of its version through the whole reader.
struct EdgeCase {
  const char* name;
  int version = 626;
  int slot = 1;
  std::function<void(OLD_planestruct&)> old_setup = [](OLD_planestruct&) {};
  std::function<void(veh_struct&, ins_struct_730&)> v700_setup = [](veh_struct&, ins_struct_730&) {};
  std::function<void(const veh_struct&)> check;
};

void expect_tanks(const veh_struct& v, int n, float share)
{
  EXPECT_EQ(v.num_tanks, n);
  for (int t = 0; t < n; t++) EXPECT_FLOAT_EQ(v.tank_rat[t], share) << t;
}

const EdgeCase kEdgeCases[] = {
    {.name = "older part 36 lands on the fuselage 44, part 20 on pylon 28",
     .old_setup =
         [](OLD_planestruct& o) {
           o.part_eq[36] = 1;
           o.Xarm[36] = 3.5f;
           std::strcpy(o.Rafl0[36], "fuse.afl");
           o.Xarm[20] = 1.25f;
           std::strcpy(o.Tafl1[20], "pylon.afl");
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.part_eq[44], 1);
           EXPECT_EQ(v.Xarm[44], 3.5f);
           EXPECT_STREQ(v.Rafl0[44], "fuse.afl");
           EXPECT_EQ(v.Xarm[28], 1.25f);
           EXPECT_STREQ(v.Tafl1[28], "pylon.afl");
         }},
    {.name = "older part 40 lands on nacelle 56, gear 52 on 67, body 45 stays",
     .old_setup =
         [](OLD_planestruct& o) {
           o.s[40][3] = 7.0f;
           o.mac[40][2] = 1.5f;
           o.inc_vec[40][4] = 1;
           o.anginc[40][1] = 2.0f;
           o.gear_leglen[52] = 3.25f;
           o.Yarm[45] = -0.5f;
           o.gear_cyc_time[0] = 4.0f;
           o.gear_cyc_time[4] = 6.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.s[56][3], 7.0f);
           EXPECT_EQ(v.mac[56][2], 1.5f);
           EXPECT_EQ(v.inc_vect[56][4], 1);
           EXPECT_EQ(v.incidence[56][1], 2.0f);
           EXPECT_EQ(v.gear_leglen[67], 3.25f);
           EXPECT_EQ(v.Yarm[45], -0.5f);
           EXPECT_EQ(v.gear_cyctim[67], 4.0f);
           EXPECT_EQ(v.gear_cyctim[71], 6.0f);
         }},
    {.name = "parts without an older counterpart stay empty, 20-27 get the symmetric airfoil",
     .old_setup =
         [](OLD_planestruct& o) {
           for (int i = 0; i < OLD_PARTS; i++) {
             o.part_eq[i] = 1;
             o.Xarm[i] = static_cast<float>(i + 1);
             o.body_X[i][19][17] = 1.0f;
             std::strcpy(o.Rafl1[i], "x.afl");
           }
         },
     .check =
         [](const veh_struct& v) {
           for (int c : {20, 27, 47, 50, 52, 66, 72}) {
             EXPECT_EQ(v.part_eq[c], 0) << c;
             EXPECT_EQ(v.Xarm[c], 0.0f) << c;
             EXPECT_EQ(v.body_X[c][19][17], 0.0f) << c;
           }
           for (int c = 20; c <= 27; c++) {
             EXPECT_STREQ(v.Rafl0[c], kNaca0009) << c;
             EXPECT_STREQ(v.Rafl1[c], kNaca0009) << c;
             EXPECT_STREQ(v.Tafl0[c], kNaca0009) << c;
             EXPECT_STREQ(v.Tafl1[c], kNaca0009) << c;
           }
           for (int c : {47, 52, 66, 72}) EXPECT_STREQ(v.Rafl1[c], "") << c;
           EXPECT_EQ(v.Xarm[71], 57.0f);
         }},
    {.name = "Vle 0 becomes 999",
     .old_setup = [](OLD_planestruct& o) { o.Vle_kts = 0.0f; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.Vle_kts, 999.0f); }},
    {.name = "a negative Vle becomes 999",
     .old_setup = [](OLD_planestruct& o) { o.Vle_kts = -5.0f; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.Vle_kts, 999.0f); }},
    {.name = "Vle 0.001 stays",
     .old_setup = [](OLD_planestruct& o) { o.Vle_kts = 0.001f; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.Vle_kts, 0.001f); }},
    {.name = "rolling friction 0.0005 becomes 0.025, braking -1 becomes 0.75",
     .old_setup =
         [](OLD_planestruct& o) {
           o.roll_co = 0.0005f;
           o.brake_co = -1.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.roll_co, 0.025f);
           EXPECT_EQ(v.brake_co, 0.75f);
         }},
    {.name = "braking friction 0.001 stays",
     .old_setup = [](OLD_planestruct& o) { o.brake_co = 0.001f; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.brake_co, 0.001f); }},
    {.name = "slot 0: cockpit type 9 becomes 1 with the outside geometry drawn",
     .slot = 0,
     .old_setup = [](OLD_planestruct& o) { o.cockpit_type = 9; },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.cockpit_type, 1);
           EXPECT_EQ(v.draw_out_geo_frnt_views, 1);
           EXPECT_EQ(v.draw_out_geo_side_views, 1);
         }},
    {.name = "slot 0: cockpit type -3 becomes 5, switches as read",
     .slot = 0,
     .old_setup = [](OLD_planestruct& o) { o.cockpit_type = -3; },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.cockpit_type, 5);
           EXPECT_EQ(v.draw_out_geo_frnt_views, 0);
           EXPECT_EQ(v.draw_out_geo_side_views, 0);
         }},
    {.name = "slot 3: cockpit type 9 stays",
     .slot = 3,
     .old_setup = [](OLD_planestruct& o) { o.cockpit_type = 9; },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.cockpit_type, 9);
           EXPECT_EQ(v.draw_out_geo_frnt_views, 0);
         }},
    {.name = "HUD type 2 is the hoop display; the other views' centres are unset",
     .old_setup =
         [](OLD_planestruct& o) {
           o.HUD_type = 2;
           o.HUD_ctr_y = 12.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.has_HOOPS_HUD, 1);
           EXPECT_EQ(v.HUD_ctr_y[0], 12.0f);
           for (int view = 1; view <= 7; view++) EXPECT_EQ(v.HUD_ctr_y[view], 555.0f) << view;
           EXPECT_EQ(v.HUD_ctr_y[8], 0.0f);
         }},
    {.name = "HUD type 1 is no hoop display",
     .old_setup = [](OLD_planestruct& o) { o.HUD_type = 1; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.has_HOOPS_HUD, 0); }},
    {.name = "vectoring pivot turns sign, phase-out flags become phase-in flags",
     .old_setup =
         [](OLD_planestruct& o) {
           o.vectarmZ = 1.5f;
           o.vectarmY = -2.0f;
           o.phase_tvect_out_at_90 = 0;
           o.phase_tvect_out_at_00 = 1;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.vectarmZ, -1.5f);
           EXPECT_EQ(v.vectarmY, 2.0f);
           for (int in_at_90 : {v.phase_ptch_tvect_in_at_90, v.phase_roll_tvect_in_at_90, v.phase_hdng_tvect_in_at_90})
             EXPECT_EQ(in_at_90, 1);
           for (int in_at_00 : {v.phase_ptch_tvect_in_at_00, v.phase_roll_tvect_in_at_00, v.phase_hdng_tvect_in_at_00})
             EXPECT_EQ(in_at_00, 0);
         }},
    {.name = "two plain engines: two thrust points, not linked, no clutches",
     .old_setup = [](OLD_planestruct& o) { o.num_engines = 2; },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.num_thrustpoints, 2);
           EXPECT_EQ(v.props_linked, 0);
           for (int e = 0; e < ACF_ENGINES; e++) EXPECT_EQ(v.prop_clutch_EQ[e], 0);
         }},
    {.name = "rotorcraft kind 1, one engine: two linked thrust points, kind-5 gearing divided",
     .old_setup =
         [](OLD_planestruct& o) {
           o.ac_type = 1;
           o.prop_type[0] = 5;
           o.gear_rat = 2.0f;
           o.tail_or_main_omegarat = 4.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.num_thrustpoints, 2);
           EXPECT_EQ(v.props_linked, 1);
           for (int e = 0; e < ACF_ENGINES; e++) EXPECT_EQ(v.prop_clutch_EQ[e], 1);
           EXPECT_EQ(v.prop_gear_rat[0], 0.5f);
           EXPECT_EQ(v.prop_gear_rat[1], 2.0f);
         }},
    {.name = "rotorcraft kind 2 with a rotor-speed ratio of 0 keeps its gearing",
     .old_setup =
         [](OLD_planestruct& o) {
           o.ac_type = 2;
           o.prop_type[0] = 7;
           o.prop_type[1] = 3;
           o.gear_rat = 2.0f;
           o.tail_or_main_omegarat = 0.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.prop_gear_rat[0], 2.0f);
           EXPECT_EQ(v.prop_gear_rat[1], 2.0f);
         }},
    {.name = "a pre-rotation button links the propellers",
     .old_setup = [](OLD_planestruct& o) { o.ins_type[120] = 15; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.props_linked, 1); }},
    {.name = "no tanks: one tank holding everything at the centre of gravity",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_tanks = 0;
           o.tank_rat[0] = 0.0f;
           o.cgZ = 0.75f;
           o.tank_xyz12[0][0] = 1.5f;
           o.tank_xyz12[0][2] = 9.0f;
         },
     .check =
         [](const veh_struct& v) {
           expect_tanks(v, 1, 1.0f);
           EXPECT_EQ(v.tank_X[0], 1.5f);
           EXPECT_EQ(v.tank_Z[0], 0.75f);
         }},
    {.name = "tank shares 0.5 and 0.5 stay",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_tanks = 2;
           o.tank_rat[0] = o.tank_rat[1] = 0.5f;
           o.tank_xyz3[1] = 4.0f;
         },
     .check =
         [](const veh_struct& v) {
           expect_tanks(v, 2, 0.5f);
           EXPECT_EQ(v.tank_Y[2], 4.0f);
         }},
    {.name = "tank shares 0.3 and 0.3 become halves",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_tanks = 2;
           o.tank_rat[0] = o.tank_rat[1] = 0.3f;
         },
     .check = [](const veh_struct& v) { expect_tanks(v, 2, 0.5f); }},
    {.name = "tank shares 0.6 and 0.6 become halves",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_tanks = 2;
           o.tank_rat[0] = o.tank_rat[1] = 0.6f;
         },
     .check = [](const veh_struct& v) { expect_tanks(v, 2, 0.5f); }},
    {.name = "tank shares adding to 1.004 stay",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_tanks = 2;
           o.tank_rat[0] = 0.6f;
           o.tank_rat[1] = 0.404f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.tank_rat[0], 0.6f);
           EXPECT_EQ(v.tank_rat[1], 0.404f);
         }},
    {.name = "more tanks than the record holds are bounded to three",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_tanks = 7;
           o.tank_rat[0] = o.tank_rat[1] = o.tank_rat[2] = 0.5f;
         },
     .check = [](const veh_struct& v) { expect_tanks(v, 3, 1.0f / 3.0f); }},
    {.name = "more engines than the record holds are bounded to eight",
     .old_setup = [](OLD_planestruct& o) { o.num_engines = 12; },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.num_engines, 8);
           EXPECT_EQ(v.num_thrustpoints, 8);
         }},
    {.name = "two lift-fan engines: fans, no engines, two thrust points",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_engines = 2;
           o.engn_type[0] = o.engn_type[1] = 8;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.prop_type[0], 6);
           EXPECT_EQ(v.prop_type[1], 6);
           EXPECT_EQ(v.num_engines, 0);
           EXPECT_EQ(v.num_thrustpoints, 2);
         }},
    {.name = "one lift fan of two engines leaves one engine",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_engines = 2;
           o.engn_type[1] = 8;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.prop_type[1], 6);
           EXPECT_EQ(v.num_engines, 1);
         }},
    {.name = "a jet's thrust point gets propeller kind 8",
     .old_setup = [](OLD_planestruct& o) { o.engn_type[0] = 4; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.prop_type[0], 8); }},
    {.name = "propeller kinds are clamped into 0 to 7",
     .old_setup =
         [](OLD_planestruct& o) {
           o.num_engines = 2;
           o.prop_type[0] = 9;
           o.prop_type[1] = -1;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.prop_type[0], 7);
           EXPECT_EQ(v.prop_type[1], 0);
         }},
    {.name = "a rotor without a collective turns the last linear throttle into one",
     .old_setup =
         [](OLD_planestruct& o) {
           o.engn_type[0] = 2;
           o.prop_type[0] = 3;
           o.ins_type[4] = o.ins_type[9] = 48;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.ins_type[4], 48);
           EXPECT_EQ(v.ins_type[9], 60);
         }},
    {.name = "a rotor that has a collective keeps its throttles",
     .old_setup =
         [](OLD_planestruct& o) {
           o.engn_type[0] = 0;
           o.prop_type[0] = 3;
           o.ins_type[10] = o.ins_type[50] = 48;
           o.ins_type[150] = 60;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.ins_type[10], 48);
           EXPECT_EQ(v.ins_type[50], 48);
         }},
    {.name = "tyre widths follow the tyre radius",
     .old_setup = [](OLD_planestruct& o) { o.gear_tirrad[53] = 0.4f; },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.tire_radius[68], 0.4f);
           EXPECT_FLOAT_EQ(v.tire_swidth[68], 0.14f);
         }},
    {.name = "landing-light pitch and stall warning are set afresh",
     .old_setup =
         [](OLD_planestruct& o) {
           o.the_eqlbm = 2.0f;
           o.lan_lite_the_ref = 7.0f;
           o.stall_warn_aoa = 15.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.lan_lite_the_ref, -6.0f);
           EXPECT_EQ(v.stall_warn_aoa, 10.0f);
           EXPECT_EQ(v.vect_rate, 15.0f);
           EXPECT_EQ(v.jett_is_water, 1);
         }},
    {.name = "panel slots 0-199 are carried, 200-299 empty",
     .old_setup =
         [](OLD_planestruct& o) {
           o.ins_type[199] = 7;
           o.ins_x[199] = 300.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.ins_type[199], 7);
           EXPECT_EQ(v.ins_x[199], 300.0f);
           for (int s = 200; s < ACF_INS_SLOTS; s++) EXPECT_EQ(v.ins_type[s], -1) << s;
         }},
    {.name = "flagged gear: the last flagged steers, stands down, no automatic flags",
     .old_setup =
         [](OLD_planestruct& o) {
           o.gear_steers[52] = o.gear_steers[54] = 1;
           o.gear_deploy[54] = 0.5f;
           o.gear_latE[54] = 3.0f;
           o.gear_lonE[54] = -4.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.steer_gear, 69);
           EXPECT_EQ(v.gear_deploy[69], 1.0f);
           EXPECT_EQ(v.gear_latN[69], 3.0f);
           EXPECT_EQ(v.gear_lonN[69], -4.0f);
           EXPECT_EQ(v.gear_steers[68], 0);
         }},
    {.name = "no flagged gear: the nose gear ahead of the centre of gravity steers",
     .old_setup =
         [](OLD_planestruct& o) {
           o.part_eq[55] = 1;  // a skid, also ahead
           o.gear_type[55] = 1;
           o.Zarm[55] = -3.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.steer_gear, 67);
           EXPECT_EQ(v.gear_steers[67], 1);
           EXPECT_EQ(v.gear_steers[68], 0);
           EXPECT_EQ(v.gear_steers[69], 0);
           EXPECT_EQ(v.gear_steers[70], 0);
         }},
    {.name = "an unterminated 40-byte name is cut to 39 characters",
     .old_setup =
         [](OLD_planestruct& o) {
           std::memset(o.tailnum, 'T', sizeof o.tailnum);
           std::memset(o.Rafl0[8], 'R', sizeof o.Rafl0[8]);
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(std::string(v.tailnum), std::string(39, 'T'));
           EXPECT_EQ(std::string(v.Rafl0[8]), std::string(39, 'R'));
           EXPECT_STREQ(v.author, "Test bench");
         }},
    {.name = "version 700: the 200-slot panel moves to the front of 300 slots",
     .version = 700,
     .v700_setup =
         [](veh_struct&, ins_struct_730& ins) {
           ins.ins_type[0] = 5;
           ins.ins_type[199] = 42;
           ins.ins_size[199] = 1.5f;
           ins.ins_x[199] = 100.0f;
           ins.ins_y[199] = 200.0f;
         },
     .check =
         [](const veh_struct& v) {
           EXPECT_EQ(v.ins_type[0], 5);
           EXPECT_EQ(v.ins_type[199], 42);
           EXPECT_EQ(v.ins_size[199], 1.5f);
           EXPECT_EQ(v.ins_x[199], 100.0f);
           EXPECT_EQ(v.ins_y[199], 200.0f);
           for (int s = 200; s < ACF_INS_SLOTS; s++) EXPECT_EQ(v.ins_type[s], -1) << s;
           EXPECT_STREQ(v.tailnum, "N700XP");
         }},
    {.name = "version 700: engine-display types 193 to 205 become 193",
     .version = 700,
     .v700_setup =
         [](veh_struct&, ins_struct_730& ins) {
           const int types[] = {192, 193, 194, 199, 205, 206};
           for (int s = 0; s < 6; s++) ins.ins_type[s] = types[s];
         },
     .check =
         [](const veh_struct& v) {
           const int want[] = {192, 193, 193, 193, 193, 206};
           for (int s = 0; s < 6; s++) EXPECT_EQ(v.ins_type[s], want[s]) << s;
         }},
    {.name = "version 700: hoop display 2 becomes 1",
     .version = 700,
     .v700_setup = [](veh_struct& v, ins_struct_730&) { v.has_HOOPS_HUD = 2; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.has_HOOPS_HUD, 1); }},
    {.name = "version 700: hoop display 1 becomes 0",
     .version = 700,
     .v700_setup = [](veh_struct& v, ins_struct_730&) { v.has_HOOPS_HUD = 1; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.has_HOOPS_HUD, 0); }},
    {.name = "version 700: hoop display 3 stays",
     .version = 700,
     .v700_setup = [](veh_struct& v, ins_struct_730&) { v.has_HOOPS_HUD = 3; },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.has_HOOPS_HUD, 3); }},
    {.name = "version 700: the steering gear is chosen too",
     .version = 700,
     .v700_setup =
         [](veh_struct& v, ins_struct_730&) {
           v.part_eq[67] = v.part_eq[70] = 1;
           v.gear_steers[70] = 1;
         },
     .check = [](const veh_struct& v) { EXPECT_EQ(v.steer_gear, 70); }},
};

TEST_F(OldAcf, ConversionEdgeCases)
{
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.name);
    clear_all();
    std::string file;
    if (c.version == 700) {
      ins_struct_730 ins;
      auto v = base_v700(ins);
      c.v700_setup(*v, ins);
      file = v700_acf_file(*v, ins, false);
    } else {
      auto o = base_old();
      c.old_setup(*o);
      file = old_acf_file(*o, c.version, false);
    }
    ASSERT_EQ(OLD_IO_acf(put("case.acf", file), c.slot), 1);
    c.check(veh[c.slot]);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(OldAcf, OtherFilesAreRefusedQuietly)
{
  auto o = base_old();
  const std::string v626 = old_acf_file(*o, 626, false);
  std::string v701 = v626;
  v701[1] = static_cast<char>(701 & 0xFF);
  v701[2] = static_cast<char>(701 >> 8);
  std::string v740 = v626;
  v740[1] = static_cast<char>(740 & 0xFF);
  v740[2] = static_cast<char>(740 >> 8);
  std::string bad_mark = v626;
  bad_mark[0] = 'x';
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"version 701", v701}, {"version 740", v740}, {"bad mark", bad_mark}, {"empty", ""}};

  std::memset(&veh[4], 0x5A, ACF_BODY_BYTES);
  auto before = std::make_unique<veh_struct>(veh[4]);
  for (const auto& f : files) {
    EXPECT_EQ(OLD_IO_acf(put("other.acf", f.bytes), 4), 0) << f.name;
  }
  EXPECT_EQ(OLD_IO_acf(app_path + "missing.acf", 4), 0);
  EXPECT_EQ(std::memcmp(&veh[4], before.get(), sizeof(veh_struct)), 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

// A short file is refused whole: nothing of it reaches the slot or the older
// record. Bytes behind the body are never read.
TEST_F(OldAcf, ShortFilesAreRefusedLongOnesRead)
{
  auto o = base_old();
  ins_struct_730 ins;
  auto v = base_v700(ins);
  const struct {
    std::string whole;
    const char* tailnum;
    bool uses_old;  // version 700 never touches the older record
  } files[] = {{old_acf_file(*o, 600, false), "N600XP", true},
               {old_acf_file(*o, 626, false), "N600XP", true},
               {v700_acf_file(*v, ins, false), "N700XP", false}};
  std::memset(&veh[2], 0x5A, ACF_BODY_BYTES);
  auto before = std::make_unique<veh_struct>(veh[2]);
  for (const auto& f : files) {
    for (size_t cut : {size_t(1), f.whole.size() - ACF_HEADER_BYTES}) {
      SCOPED_TRACE(testing::Message() << f.whole.size() << " bytes cut by " << cut);
      EXPECT_EQ(OLD_IO_acf(put("short.acf", f.whole.substr(0, f.whole.size() - cut)), 2), 0);
      EXPECT_EQ(std::memcmp(&veh[2], before.get(), sizeof(veh_struct)), 0);
      if (f.uses_old) {
        EXPECT_EQ(old.tailnum[0], '\0');
      }
    }
    EXPECT_EQ(OLD_IO_acf(put("long.acf", f.whole + std::string(64, '\x7F')), 3), 1);
    EXPECT_STREQ(veh[3].tailnum, f.tailnum);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// Nothing of one older aircraft leaks into the next: a version-600 file after
// a version-626 one has no weapons, gauges, hooks or nose-wheel stiffness.
TEST_F(OldAcf, Version600AfterVersion626KeepsNothingOfIt)
{
  auto o = base_old();
  std::strcpy(o->wpn_name[0], "bomb.wpn");
  o->cus_rnd_use[3] = 7;
  o->tow_hook_Z = 4.0f;
  o->win_hook_Y = 1.0f;
  o->nosewheel_k = 300.0f;
  o->inc_ail[8][1] = 1;
  ASSERT_EQ(OLD_IO_acf(put("a626.acf", old_acf_file(*o, 626, false)), 1), 1);
  ASSERT_STREQ(veh[1].wpn_name[0], "bomb.wpn");

  ASSERT_EQ(OLD_IO_acf(put("a600.acf", old_acf_file(*o, 600, false)), 1), 1);
  const veh_struct& v = veh[1];
  EXPECT_STREQ(v.wpn_name[0], "");
  EXPECT_EQ(v.cus_rnd_use[3], 0);
  EXPECT_EQ(v.tow_hook_Z, 0.0f);
  EXPECT_EQ(v.win_hook_Y, 0.0f);
  EXPECT_EQ(v.nw_side_k, 0.0f);
  EXPECT_EQ(v.inc_ail1[8][1], 0);
  EXPECT_STREQ(v.tailnum, "N600XP");
}

TEST_F(OldAcf, OverlongAuthorEndsWithTheTextGuard)
{
  auto o = base_old();
  std::memset(o->author, 'A', sizeof o->author);
  EXPECT_THROW(OLD_IO_acf(put("long_author.acf", old_acf_file(*o, 626, false)), 1), XException);
  EXPECT_EQ(alerts.last_first_line(), "String too long!");
}

// A version-700 file loads into its own slot only.
TEST_F(OldAcf, Version700ReadsIntoItsSlotOnly)
{
  std::strcpy(veh[0].tailnum, "USER");
  veh[0].ins_type[250] = 12;
  veh[0].has_HOOPS_HUD = 2;
  auto user = std::make_unique<veh_struct>(veh[0]);

  ins_struct_730 ins;
  auto v = base_v700(ins);
  for (int s = 0; s < OLD_INS_SLOTS; s++) ins.ins_type[s] = s % 100;
  v->has_HOOPS_HUD = 2;
  ASSERT_EQ(OLD_IO_acf(put("v700.acf", v700_acf_file(*v, ins, false)), 5), 1);
  for (int s = 0; s < OLD_INS_SLOTS; s++) EXPECT_EQ(veh[5].ins_type[s], s % 100) << s;
  for (int s = OLD_INS_SLOTS; s < ACF_INS_SLOTS; s++) EXPECT_EQ(veh[5].ins_type[s], -1) << s;
  EXPECT_EQ(veh[5].has_HOOPS_HUD, 1);
  EXPECT_EQ(std::memcmp(&veh[0], user.get(), sizeof(veh_struct)), 0);
}

// An older aircraft, once read, is saved in today's format and reads back as
// the same aircraft. Big-endian on purpose: the saved file is in the
// machine's order and says so.
TEST_F(OldAcf, ConvertedAircraftIsSavedAndReadBackUnchanged)
{
  auto o = base_old();
  o->num_engines = 0;  // no propeller or wing airfoils to look for
  for (int i : {8, 9, 16, 17, 18}) o->part_eq[i] = 0;
  o->h_eqlbm = 3.0f;
  const std::string old_path = put("old626.acf", old_acf_file(*o, 626, true));
  std::strcpy(veh[1].path, old_path.c_str());
  std::strcpy(veh[1].name, "old626.acf");
  ASSERT_EQ(IO_acf(0, 1, 0), 1);
  ASSERT_STREQ(veh[1].tailnum, "N600XP");
  EXPECT_EQ(veh[1].is_APL, 1);
  auto converted = std::make_unique<veh_struct>(veh[1]);

  const std::string new_path = app_path + "new740.acf";
  std::strcpy(veh[1].path, new_path.c_str());
  ASSERT_EQ(IO_acf(1, 1, 0), 1);
  const std::string saved = dir.read("new740.acf");
  ASSERT_EQ(saved.size(), static_cast<size_t>(ACF_HEADER_BYTES + ACF_BODY_BYTES));
  EXPECT_EQ(saved[0], 'i');

  std::strcpy(veh[2].path, new_path.c_str());
  std::strcpy(veh[2].name, "old626.acf");
  ASSERT_EQ(IO_acf(0, 2, 0), 1);
  EXPECT_EQ(veh[2].is_APL, 0);
  converted->is_APL = 0;
  std::strcpy(converted->path, new_path.c_str());
  EXPECT_EQ(std::memcmp(&veh[2], converted.get(), ACF_BODY_BYTES), 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
}

}  // namespace
