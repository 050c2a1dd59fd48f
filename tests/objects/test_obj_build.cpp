// The object store: joining groups, the per-frame commands, the texture
// ring, build_obs with its keys, instances, refusals and normals.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "HL_TYPES_region.h"
#include "obj_fixture.h"

namespace {

using Codes = std::vector<int>;
using ObjBuild = ObjTest;

TEST_F(ObjBuild, GroupsJoinOnlyWhenTheyFollowEachOther)
{
  const int M = new_model();
  const int N = new_model();
  int C = 0;
  // tri, tri: one group; a shading attribute between keeps them apart.
  for (int k = 0; k < 2; ++k) {
    build_cmd(M, 0, &C, cmd_tri);
    build_cmd(M, 0, &C, cmd_normal);
    for (int v = 0; v < 3; ++v) build_cmd(M, 0, &C, cmd_tex_vrt);
    build_cmd(M, 0, &C, cmd_poly_end);
  }
  EXPECT_EQ(codes(M), (Codes{3, 13, 17, 17, 17, 13, 17, 17, 17, 21}));
  build_cmd(M, 0, &C, cmd_shade_flat);
  build_cmd(M, 0, &C, cmd_tri);
  build_cmd(M, 0, &C, cmd_poly_end);
  EXPECT_EQ(codes(M).size(), 13u);
  // Light, a command in another model, light: two groups.
  build_obs_point(M, 0, &C, 0, 0, 0, 1, 1, 1);
  build_obs_point(N, 0, &C, 0, 0, 0, 1, 1, 1);
  build_obs_point(M, 0, &C, 0, 0, 0, 1, 1, 1);
  const Codes m = codes(M);
  EXPECT_EQ(Codes(m.end() - 6, m.end()), (Codes{1, 14, 18, 1, 14, 18}));
  // Hard quads are never joined.
  const int H = new_model();
  for (int k = 0; k < 2; ++k) {
    build_cmd(H, 0, &C, cmd_quad_hard);
    build_cmd(H, 0, &C, cmd_poly_end);
  }
  EXPECT_EQ(codes(H), (Codes{5, 21, 5, 21}));
}

TEST_F(ObjBuild, PerFrameCommandsOfAHardQuad)
{
  const int M = read_text(crlf({"A", "700", "", "t", "tri", "0 0 0 0 0", "1 0 0 0 0", "0 1 0 0 0", "quad_hard",
                                "0 0 0 0 0", "1 0 0 0 0", "1 0 1 0 0", "0 0 1 0 0", "tri", "0 0 0 0 0", "1 0 0 0 0",
                                "0 1 0 0 0", "end"}),
                          700);
  const Codes all = codes(M);
  ASSERT_EQ(all, (Codes{3, 13, 17, 17, 17, 21, 5, 13, 17, 17, 17, 17, 21, 3, 13, 17, 17, 17, 21}));
  for (int C = 0; C < static_cast<int>(all.size()); ++C)
    EXPECT_EQ(cmd_is_ACT(M, 0, C), C >= 6 && C <= 11) << C;  // 21 at 12 and the 17 at 15 (nine after) leave
  OBJ_reduce_to_per_frame(M);
  EXPECT_EQ(codes(M), (Codes{5, 13, 17, 17, 17, 17}));
}

TEST_F(ObjBuild, TexVertexSixAfterAHardQuadIsNotPerFrame)
{
  const int M = new_model();
  int C = 0;
  for (int code : {5, 13, 17, 17, 17, 17, 17}) build_cmd(M, 0, &C, code);
  EXPECT_EQ(cmd_is_ACT(M, 0, 5), 1);
  EXPECT_EQ(cmd_is_ACT(M, 0, 6), 0);
}

// The image loader stands in for the texture upload: it loads every path
// except those containing "missing".
std::vector<std::pair<int, std::string>> loads;
int record_load(int slot, int, const std::string& path)
{
  if (path.find("missing") != std::string::npos) return 0;
  loads.emplace_back(slot, path);
  return 1;
}

TEST_F(ObjBuild, TextureRingSharesAndNeverReusesASlotInUse)
{
  loads.clear();
  OBJ_set_image_loader(record_load);
  const int A = new_model();
  OBJ_bind_textures(A, "a.bmp", "aLIT.bmp");
  const int B = new_model();
  OBJ_bind_textures(B, "a.bmp", "aLIT.bmp");
  EXPECT_EQ(vec_mod[A].tex1, 500);
  EXPECT_EQ(vec_mod[A].tex2, 501);
  EXPECT_EQ(vec_mod[B].tex1, 500);  // found again, nothing loaded
  EXPECT_EQ(vec_mod[B].tex2, 501);
  EXPECT_EQ(loads.size(), 2u);
  const int D = new_model();
  OBJ_bind_textures(D, "missing.bmp", "missingLIT.bmp");
  EXPECT_EQ(vec_mod[D].tex1, 478);  // no ring position taken
  EXPECT_EQ(vec_mod[D].tex2, 479);
  EXPECT_EQ(OBJ_tex_ind(), 2);
  // Fill the ring: every slot named by a model.
  for (int k = 2; k < 500; ++k) {
    const int M = new_model();
    OBJ_bind_textures(M, "t" + std::to_string(k) + ".bmp", "missing");
    EXPECT_EQ(vec_mod[M].tex1, 500 + k);
  }
  const int Z = new_model();
  OBJ_bind_textures(Z, "late.bmp", "missing");
  EXPECT_EQ(vec_mod[Z].tex1, 478);  // the ring wraps but slot 500 is still A's
  EXPECT_EQ(OBJ_tex_path(0, false), "a.bmp");
  EXPECT_EQ(loads.size(), 500u);
  EXPECT_NE(error_text().find("Every object texture slot is in use"), std::string::npos);
}

class ObjFiles : public ObjTest {
protected:
  std::string put(const std::string& rel, const std::string& text) { return dir_.write(rel, text); }
  int cockpit(const std::string& path) { return build_obs(0, 0, 0, 0, path, 106, 13); }
  int lines_in_error_out() const
  {
    const std::string t = error_text();
    return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
  }
};

TEST_F(ObjFiles, FileObjectIsBuiltOnceAndKeptPerFrameOnly)
{
  loads.clear();
  OBJ_set_image_loader(record_load);
  const std::string p =
      put("acf/a_cockpit.obj", crlf({"A", "700", "", "skin", "quad_hard", "0 0 0 0 0", "0 0 4 0 1", "4 0 4 1 1",
                                     "4 0 0 1 0", "light", "0 5 0 99 99 99", "end"}));
  const int M = cockpit(p);
  ASSERT_EQ(M, 0);
  EXPECT_EQ(vec_mod[M].mod_type, 2);
  EXPECT_EQ(vec_mod[M].path, p);
  EXPECT_EQ(codes(M), (Codes{5, 13, 17, 17, 17, 17, 1, 14, 18}));
  // Textures from the object's own folder.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].second, dir_.folder() + "acf/skin.bmp");
  EXPECT_EQ(loads[1].second, dir_.folder() + "acf/skinLIT.bmp");
  // The normal of the roof points up or down, unit length.
  const float* n = vec_mod[M].vec_lod[0].vec_act[1].dat;
  EXPECT_FLOAT_EQ(std::fabs(n[1]), 1.0f);
  std::filesystem::remove(p);
  EXPECT_EQ(cockpit(p), M);  // found by key, the file is not read again
  EXPECT_EQ(vec_mod.size(), 1u);
}

TEST_F(ObjFiles, MissingFileIsRememberedAsMissing)
{
  const std::string p = dir_.folder() + "later.obj";
  EXPECT_EQ(cockpit(p), -1);
  put("later.obj", crlf({"A", "2", "t", "99"}));
  EXPECT_EQ(cockpit(p), -1);
  EXPECT_TRUE(vec_mod.empty());
}

TEST_F(ObjFiles, BadFilesAreRefusedWithOneLineAndTheSceneGoesOn)
{
  const std::string bmp_2048 = [] {
    std::string b(54, '\0');
    b[0] = 'B', b[1] = 'M';
    b[18] = 0, b[19] = 8;  // 2048 wide
    b[22] = 16;            // 16 high
    return b;
  }();
  put("tex/huge.bmp", bmp_2048);
  struct Case {
    const char* why;
    std::string text;  // empty: a folder stands where the file should be
  } cases[] = {
      {"bad polygon", crlf({"A", "700", "", "t", "blob", "end"})},
      {"light colour", crlf({"A", "700", "", "t", "light", "0 0 0 100 0 0", "end"})},
      {"line colour", crlf({"A", "700", "", "t", "line", "0 0 0 11 0 0", "1 1 1 1 1 1", "end"})},
      {"non-planar", crlf({"A", "2", "t", "13", "99"})},
      {"scanning", crlf({"A", "700", "", "t", "tri", "0 0 x", "end"})},
      {"texture over 1024", crlf({"A", "700", "", "huge", "end"})},
      {"a folder", ""},
  };
  int k = 0;
  for (const Case& c : cases) {
    const std::string rel = "tex/bad" + std::to_string(k++) + ".obj";
    const std::string p = c.text.empty() ? dir_.folder() + rel : put(rel, c.text);
    if (c.text.empty()) std::filesystem::create_directories(p);
    const int before = lines_in_error_out();
    EXPECT_EQ(cockpit(p), -1) << c.why;
    EXPECT_EQ(lines_in_error_out(), before + 1) << c.why;
    EXPECT_NE(error_text().find(p), std::string::npos) << c.why;
    EXPECT_TRUE(vec_mod.empty()) << c.why;
    EXPECT_TRUE(alerts_.alerts().empty()) << c.why;
  }
  // Edge values that pass: 9.9, -1 for lights; 1.0 for lines.
  const std::string ok = put("tex/ok.obj", crlf({"A", "700", "", "t", "light", "0 0 0 99 99 99", "light",
                                                 "0 0 0 -10 -10 -10", "line", "0 0 0 10 10 10", "1 1 1 0 0 0", "end"}));
  EXPECT_EQ(cockpit(ok), 0);
}

TEST_F(ObjFiles, NetworkPathMayNotLeaveTheProgramFolder)
{
  const std::string inside = put("Objects/box.obj", crlf({"A", "2", "t", "99"}));
  put("outside.obj", crlf({"A", "2", "t", "99"}));
  app_path = dir_.folder() + "Objects/";
  struct Case {
    std::string rel;
    int ok;
  } cases[] = {{"box.obj", 1},      {"../outside.obj", 0}, {"sub/../../outside.obj", 0},
               {"..", 0},           {"a..b.obj", -1},      {std::string(600, 'x') + ".obj", -1}};
  for (const Case& c : cases) {
    const int M = build_obs(0, 0, 0, -1, app_path + c.rel, 8, 12);
    if (c.ok == 1) {
      EXPECT_GE(M, 0) << c.rel;
    } else {
      EXPECT_EQ(M, -1) << c.rel;
    }
  }
  EXPECT_EQ(error_text().find("a..b"), std::string::npos);  // only missing, not refused
  EXPECT_NE(error_text().find("outside"), std::string::npos);
}

float fake_ground(float x, float z, int* i, int* j)
{
  *i = 3 + static_cast<int>(x / 1000.0f);
  *j = 4 + static_cast<int>(z / 1000.0f);
  return 5.0f;
}

TEST_F(ObjFiles, HeightTagsAndInstances)
{
  OBJ_set_ground_query(fake_ground);
  const int a = build_obs(100, 200, 30, 23, "block", 2, 10);
  const int b = build_obs(1100, 200, 45, 27, "block", 2, 10);
  const int c = build_obs(100, 200, 0, 31, "block", 2, 10);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(vec_mod[a].path, "block2");
  EXPECT_EQ(vec_mod[c].path, "block3");
  const int h = build_obs(0, 0, 0, 12.34f, OBJ_HELIPAD, 105, 11);
  EXPECT_EQ(vec_mod[h].path, std::string(OBJ_HELIPAD) + "123");
  EXPECT_EQ(vec_mod[h].mod_type, 3);
  EXPECT_EQ(build_obs(0, 0, 0, 0, "block", 2, 11), build_obs(0, 0, 0, -5, "block", 2, 11));
  EXPECT_EQ(vec_mod[build_obs(0, 0, 0, 0, "block", 2, 11)].path, "block");
  EXPECT_EQ(vec_mod.size(), 4u);
  // Instances: the repeated key placed a second instance in its own cell.
  ASSERT_EQ(buc[3][4].vec_ins.size(), 2u);
  ASSERT_EQ(buc[4][4].vec_ins.size(), 1u);
  const vec_ins_struct& in = buc[4][4].vec_ins[0];
  EXPECT_EQ(in.mod, a);
  EXPECT_FLOAT_EQ(in.xyzpsi[0], 1100.0f);
  EXPECT_FLOAT_EQ(in.xyzpsi[1], 5.0f);  // the ground; the height is not added
  EXPECT_FLOAT_EQ(in.xyzpsi[3], 45.0f);
  buc[3][4].vec_ins.clear();
  buc[4][4].vec_ins.clear();
}

TEST_F(ObjFiles, IllegalObjectTypeLosesThatObjectOnly)
{
  for (int type : {0, 107, -3}) EXPECT_EQ(build_obs(0, 0, 0, 10, "kind", type, 10), -1) << type;
  EXPECT_EQ(build_obs(0, 0, 0, 10, "kind", 4, 10), -1);  // in range, but no such kind
  EXPECT_TRUE(vec_mod.empty());
  EXPECT_TRUE(alerts_.alerts().empty());
  EXPECT_NE(error_text().find("illegal object type 107"), std::string::npos);
  EXPECT_GE(build_obs(0, 0, 0, 10, "kind", 2, 10), 0);
  buc[0][0].vec_ins.clear();
}

TEST_F(ObjFiles, NormalsAndShortGroups)
{
  // A collinear triangle, a quad strip of two pairs, a polygon of one vertex,
  // a fan of two: every normal is a unit vector and nothing outside the list is read.
  const std::string p = put("n.obj", crlf({"A", "700", "", "t", "tri", "0 0 0 0 0", "1 0 0 0 0", "2 0 0 0 0",
                                           "quad_strip 4", "0 0 0 0 0", "0 1 0 0 0", "1 0 0 0 0", "1 1 0 0 0",
                                           "polygon 1", "0 0 0 0 0", "tri_fan 2", "0 0 0 0 0", "1 0 0 0 0",
                                           "quad_strip 2", "0 0 0 0 0", "0 1 0 0 0", "end"}));
  const int M = build_obs(0, 0, 0, 0, p, 106, 13);
  ASSERT_GE(M, 0);
  // Finishing ran on the full list; check it by reading again into a model of our own.
  const int F = new_model();
  OBJ_read_file(p, dir_.read("n.obj"), 700, F, nullptr);
  OBJ_finish_level(F, 0);
  const auto& a = vec_mod[F].vec_lod[0].vec_act;
  EXPECT_FLOAT_EQ(a[1].dat[1], 1.0f);  // collinear: straight up
  for (size_t C = 0; C < a.size(); ++C) {
    if (a[C].act != cmd_normal) continue;
    const float* d = a[C].dat;
    EXPECT_NEAR(d[0] * d[0] + d[1] * d[1] + d[2] * d[2], 1.0f, 1e-5f) << C;
  }
  // The strip's first normal from a0, b1, a1: the strip lies in z = 0.
  EXPECT_FLOAT_EQ(std::fabs(a[7].dat[2]), 1.0f);
}

}  // namespace
