// The object-file reader: both versions, line ends, keywords, levels of
// detail, and the files it refuses.
#include <cmath>

#include "obj_fixture.h"

namespace {

using Codes = std::vector<int>;

const std::vector<std::string> two_tris = {
    "A", "700", "comment line", "walls   day texture", "tri", "0 0 0 0 0", "10 0 0 1 0", "0 10 0 0 1",
    "TRI trailing words", "0 0 5 0.5 0.5", "10 0 5 1 0.5", "0 10 5 0.5 1", "end"};
const Codes two_tris_codes = {3, 13, 17, 17, 17, 13, 17, 17, 17, 21};

using ObjRead = ObjTest;

TEST_F(ObjRead, CrLfTwoTrianglesMakeOneGroup)
{
  const int M = read_text(crlf(two_tris), 700);
  EXPECT_EQ(codes(M), two_tris_codes);
  const auto& a = vec_mod[M].vec_lod[0].vec_act;
  // Positions in 0..2, texture s, t in 3, 4, in file order.
  EXPECT_FLOAT_EQ(a[3].dat[0], 10.0f);
  EXPECT_FLOAT_EQ(a[3].dat[3], 1.0f);
  EXPECT_FLOAT_EQ(a[4].dat[1], 10.0f);
  EXPECT_FLOAT_EQ(a[4].dat[4], 1.0f);
  EXPECT_FLOAT_EQ(a[6].dat[2], 5.0f);
  EXPECT_FLOAT_EQ(a[8].dat[3], 0.5f);
  EXPECT_FLOAT_EQ(a[8].dat[4], 1.0f);
}

TEST_F(ObjRead, EveryLineEndReadsTheSame)
{
  struct Case {
    const char* name;
    const char* end;
  } cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const Case& c : cases) {
    std::string text;
    for (const std::string& l : two_tris) text += l + c.end;
    const int M = read_text(text, 700);
    EXPECT_EQ(codes(M), two_tris_codes) << c.name;
    EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].vec_act[8].dat[1], 10.0f) << c.name;
    OBJ_cmd_reset_memory();
  }
}

TEST_F(ObjRead, LightsJoinAndColoursAreTenths)
{
  const int M = read_text(crlf({"I", "700", "", "none", "light", "0 5 0 10 5 0", "light", "1 2 3 99 99 99", "end"}),
                          700);
  EXPECT_EQ(codes(M), (Codes{1, 14, 14, 18}));
  const float* d = vec_mod[M].vec_lod[0].vec_act[1].dat;
  const float want[6] = {0, 5, 0, 1.0f, 0.5f, 0};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(d[k], want[k]) << k;
  EXPECT_NEAR(vec_mod[M].vec_lod[0].vec_act[2].dat[3], 9.9f, 1e-5f);
}

TEST_F(ObjRead, VersionTwoStripEqualsVersion700Strip)
{
  // Three pairs: x1 y1 z1 x2 y2 z2 s1 s2 t1 t2. Words after a code, the
  // strip's as any other, are passed over with the rest of its line.
  const int M2 = read_text(crlf({"A", "2", "tex", "-3 the roof strip", "0 0 0 0 5 0 0 0 0 1",
                                 "4 0 0 4 5 1 0.5 0.5 0 1", "8 0 2 8 5 2 1 1 0 1", "99"}),
                           2);
  OBJ_cmd_reset_memory();
  const int M7 = read_text(crlf({"A", "700", "", "tex", "quad_strip 6", "0 0 0 0 0", "0 5 0 0 1", "4 0 0 0.5 0",
                                 "4 5 1 0.5 1", "8 0 2 1 0", "8 5 2 1 1", "end"}),
                           700);
  const Codes want = {10, 13, 17, 17, 13, 17, 17, 13, 17, 17, 21};
  EXPECT_EQ(codes(M2), want);
  EXPECT_EQ(codes(M7), want);
  for (size_t c = 0; c < want.size(); ++c)
    for (int k = 0; k < 5; ++k)
      EXPECT_FLOAT_EQ(vec_mod[M2].vec_lod[0].vec_act[c].dat[k], vec_mod[M7].vec_lod[0].vec_act[c].dat[k])
          << c << " " << k;
}

TEST_F(ObjRead, VersionTwoQuadsAndTextureCorners)
{
  // Code 6 reads as a quad; corners: (sb, tb), (sb, ta), (sa, ta), (sa, tb).
  const int M = read_text(crlf({"A", "2", "tex", "6 0.1 0.2 0.3 0.4", "0 0 0", "0 1 0", "1 1 0", "1 0 0", "99"}), 2);
  EXPECT_EQ(codes(M), (Codes{4, 13, 17, 17, 17, 17, 21}));
  const auto& a = vec_mod[M].vec_lod[0].vec_act;
  const float st[4][2] = {{0.2f, 0.4f}, {0.2f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.4f}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(a[2 + k].dat[3], st[k][0]) << k;
    EXPECT_FLOAT_EQ(a[2 + k].dat[4], st[k][1]) << k;
  }
}

TEST_F(ObjRead, LevelsOfDetailStoreSquaredRanges)
{
  const int M = read_text(crlf({"A", "700", "", "tex", "ATTR_LOD 0 500", "light", "0 0 0 1 1 1", "ATTR_LOD 500 2000",
                                "tri", "0 0 0 0 0", "1 0 0 0 0", "0 1 0 0 0", "end"}),
                          700);
  ASSERT_EQ(vec_mod[M].vec_lod.size(), 2u);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].dis_near_sqr, 0.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].dis_far_sqr, 250000.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[1].dis_near_sqr, 250000.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[1].dis_far_sqr, 4000000.0f);
  // The marker of the second level stays at the end of the first.
  EXPECT_EQ(codes(M, 0), (Codes{34, 1, 14, 18, 34}));
  EXPECT_EQ(codes(M, 1), (Codes{3, 13, 17, 17, 17, 21}));
}

TEST_F(ObjRead, KeywordsAndAttributes)
{
  struct Case {
    std::string body;
    Codes want;
  } cases[] = {
      {"QUAD\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 1 0 0 0\r\n0 1 0 0 0\r\n", {4, 13, 17, 17, 17, 17, 21}},
      {"Quad_Hard\r\n0 0 0 0 0 1 0 0 0 0 1 1 0 0 0 0 1 0 0 0\r\n", {5, 13, 17, 17, 17, 17, 21}},
      {"ATTR_foo 1 2 3\r\nATTRX\r\nshade_flat\r\n", {36, 36, 22}},
      {"ATTR_ambient_rgb 0.1 0.2 0.3\r\nATTR_shiny_rat 0.5\r\n", {24, 28}},
      {"tri_fan 3\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 1 0 0 0\r\n", {12, 13, 17, 13, 17, 13, 17, 21}},
      {"tri_strip 3\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n1 1 0 0 0\r\n", {11, 13, 17, 17, 13, 17, 21}},
      {"smoke_white 1 2 3 4\r\n", {7}},
  };
  for (const Case& c : cases) {
    const int M = read_text("A\r\n700\r\n\r\ntex\r\n" + c.body + "END\r\n", 700);
    EXPECT_EQ(codes(M), c.want) << c.body;
    OBJ_cmd_reset_memory();
  }
  const int M = read_text("A\r\n700\r\n\r\ntex\r\nsmoke_white 1 2 3 4\r\nend\r\n", 700);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].vec_act[0].dat[k], k + 1.0f);
  const int A = read_text("A\r\n700\r\n\r\ntex\r\nATTR_ambient_rgb 0.1 0.2 3\r\nend\r\n", 700);
  EXPECT_FLOAT_EQ(vec_mod[A].vec_lod[0].vec_act[0].dat[2], 3.0f);  // attributes are not scaled
}

TEST_F(ObjRead, LongTextureNameIsCut)
{
  const std::string name(200, 'n');
  std::string seen;
  static std::string* out;
  out = &seen;
  const int M = new_model();
  OBJ_read_file("t.obj", crlf({"A", "700", "", name + " rest", "end"}), 700, M,
                [](int, const std::string& t) { *out = t; });
  EXPECT_EQ(seen, std::string(149, 'n'));
}

TEST_F(ObjRead, BrokenFilesAreRefused)
{
  struct Case {
    const char* why;
    std::string text;
    int version;
  } cases[] = {
      {"code 0", crlf({"A", "2", "tex", "0", "99"}), 2},
      {"unknown word", crlf({"A", "700", "", "tex", "attr_foo", "end"}), 700},
      {"no end", crlf({"A", "700", "", "tex", "light", "0 0 0 1 1 1"}), 700},
      {"cut vertex", crlf({"A", "700", "", "tex", "tri", "0 0 0 0 0", "1 0"}), 700},
      {"letters for a number", crlf({"A", "2", "tex", "1 a b c", "0 0 0", "99"}), 2},
      {"no code 99", crlf({"A", "2", "tex", "1 1 1 1", "0 0 0"}), 2},
      {"huge strip", crlf({"A", "700", "", "tex", "polygon 2000000000", "end"}), 700},
      {"version", crlf({"A", "3", "tex", "99"}), 3},
  };
  for (const Case& c : cases) {
    const int M = new_model();
    EXPECT_THROW(OBJ_read_file("bad.obj", c.text, c.version, M, nullptr), OBJ_refusal) << c.why;
  }
}

TEST_F(ObjRead, FileVersionFromTheFirstLines)
{
  struct Case {
    const char* text;
    int want;
  } cases[] = {{"A\r\n2\r\n", 2},        {"I\n700 rest\n", 700}, {"A\r700\r", 700}, {"B\r\n2\r\n", 0},
               {"A\r\n800\r\n", 0},      {"", 0},                {"A\r\n", 0},       {"A\r\nx\r\n", 0}};
  for (const Case& c : cases) EXPECT_EQ(OBJ_file_version(c.text), c.want) << c.text;
}

}  // namespace
