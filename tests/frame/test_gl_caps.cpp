// What the start-up learns of the OpenGL implementation and writes to
// "Error.out".
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "HL_GRAPH.h"
#include "frame_fixture.h"

namespace {

TEST(GlCaps, VersionOneTwoOrLater)
{
  struct Case {
    const char* version;
    int at_least_12;
  } cases[] = {
      {"1.1.0", 0}, {"1.2", 1}, {"1.4.0 NVIDIA", 1}, {"1.5.2", 1}, {"2.0.0", 1},
      {"4.5 (Compatibility Profile) Mesa 22.3.6", 1}, {"1.10", 1}, {"", 0}, {"OpenGL ES 3.2", 0}, {"1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(OGL_version_at_least_12(c.version), c.at_least_12) << c.version;
}

TEST(GlCaps, ExtensionsFoundAnywhereInAListOfAnyLength)
{
  std::string list;
  while (list.size() < 6000) list += "GL_EXT_padding_extension_name ";
  list += "GL_NV_fog_distance";  // the last token, nothing after it
  ogl_caps_struct c = OGL_detect_caps("2.1", list);
  EXPECT_EQ(c.found_dis_fog, 1);
  EXPECT_EQ(c.found_mul_tex, 0);

  // Plain substring search: a longer name that begins with a searched one counts.
  c = OGL_detect_caps("1.1.0", "GL_ARB_multitexture_plus GL_SGIS_texture_edge_clamp");
  EXPECT_EQ(c.found_mul_tex, 1);
  EXPECT_EQ(c.found_env_add, 0);
  EXPECT_EQ(c.found_clamp_SGI, 1);
  EXPECT_EQ(c.found_clamp_ARB, 0);
  EXPECT_EQ(OGL_has_extension("GL_NV", "GL_NV_fog_distance"), 0);  // list shorter than the name
  EXPECT_EQ(OGL_has_extension("GL_EXT_texture_env_add", "GL_EXT_texture_env_add"), 1);
}

TEST(GlCaps, SituationBlockLabels)
{
  ren.num_tex_units = 4;
  ren.max_iso = 2.0f;
  ogl_caps_struct c{1, 0, 1, 1, 0, 0};
  std::ostringstream log;
  OGL_log_situation(log, "Vendor", "Renderer", "1.4.0", "GL_A GL_B", c, 2048);
  const std::string want =
      "OpenGL Situation:\n"
      "OpenGL Vendor    :Vendor\n"
      "OpenGL Render    :Renderer\n"
      "OpenGL Version   :1.4.0\n"
      "OpenGL Extensions:GL_A GL_B\n"
      "found_opengl_12  :1\n"
      "found_clamp_SGI  :0\n"
      "found_clamp_ARB  :1\n"
      "found_mul_tex    :1\n"
      "found_env_add    :0\n"
      "found_dis_fog    :0\n"
      "num_tex_units    :4\n"
      "max_iso_filtering:2.000000\n"
      "max texture size :2048\n";
  EXPECT_EQ(log.str(), want);
}

TEST(GlCapsDisplay, StartupFindsMesaAndLogsIt)
{
  TempDir dir;
  const std::string log_path = dir.folder() + "Error.out";
  ASSERT_TRUE(open_test_window(dir, 1024, 768));
  xer.clear();
  xer.open(log_path, false);
  OGL_init_caps();
  xer.close();
  close_test_window();

  const std::string log = dir.read("Error.out");
  for (const char* label : {"OpenGL Situation:\r\n", "OpenGL Vendor    :", "OpenGL Render    :llvmpipe",
                            "OpenGL Version   :4.5", "OpenGL Extensions:GL_", "found_opengl_12  :1",
                            "found_mul_tex    :1", "num_tex_units    :", "max_iso_filtering:", "max texture size :"}) {
    EXPECT_NE(log.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(tex_clamp_avail, 1);
  EXPECT_GE(ren.num_tex_units, 2);
  EXPECT_NE(glActiveTextureARB, nullptr);
  EXPECT_NE(glMultiTexCoord2fARB, nullptr);
}

}  // namespace
