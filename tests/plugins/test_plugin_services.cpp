// The services of the plug-in table, called by our manager from inside its
// drawing hook, and the ids it passes checked where they enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "2_plot_frame_seams.h"
#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "ZNP_callbacks.h"
#include "ZNP_glue.h"
#include "plugin_fixture.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "hl_gl.h"
#include "plat_window.h"
#include "test_window.h"

namespace {

// Runs body inside the manager's next drawing hook with the table it holds.
ZNLMHooks* g_seen = nullptr;
void take_table(ZNLMHooks* h, int) { g_seen = h; }

class PluginServices : public PluginHost {
protected:
  ZNLMHooks* table()
  {
    g_seen = nullptr;
    ctl.in_hook(take_table);
    ZNPDoDrawingHook(1);
    return g_seen;
  }
};

TEST_F(PluginServices, ScreenMouseLanguageAndFonts)
{
  load(ZN_TEST_MANAGER);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  mnw.top_win = 0;
  mnw.x_res_now = 1280;
  mnw.y_res_now = 1024;
  int w = 0, ht = 0;
  h->ZNLMGetScreenSize_f(&w, &ht);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(ht, 1024);
  h->ZNLMGetScreenSize_f(nullptr, nullptr);

  mnw.y_off = 9.0f;
  mnw.mx = 300.4f;
  mnw.my = 765.6f;
  int x = 0, y = 0;
  h->ZNLMGetMouseLocation_f(&x, &y, 0);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 759);
  h->ZNLMGetMouseLocation_f(&x, &y, 1);
  EXPECT_EQ(y, 766);

  struct lang {
    int sim, answer;
  } langs[] = {{0, 1}, {1, 2}, {4, 5}, {5, 6}, {6, 0}};
  for (const lang& l : langs) {
    mnw.lang = l.sim;
    EXPECT_EQ(h->ZNLMGetLanguage_f(), l.answer) << l.sim;
  }

  int cw = 0, ch = 0, digits = 0;
  h->ZNLMGetFontDimensions_f(17, &cw, &ch, &digits);
  EXPECT_EQ(cw, 14);
  EXPECT_EQ(ch, 11);
  h->ZNLMGetFontDimensions_f(8, nullptr, nullptr, &digits);
  EXPECT_EQ(digits, 1);
  // Font 2 draws in charset 'e', or 'd' with the proportional fonts on;
  // font 12 draws in the legacy kit's 'q' either way.
  EXPECT_EQ(ZNP_font_charset(2), 'e');
  gPropFontsSDK = 1;
  EXPECT_EQ(ZNP_font_charset(2), 'd');
  EXPECT_EQ(ZNP_kit_charset(ZNP_font_charset(2)), CHARSET_PROPORTIONAL);
  EXPECT_EQ(ZNP_font_charset(12), 'q');
  gPropFontsSDK = 0;
  EXPECT_EQ(h->ZNLMGetTexture_f(0), 468);
  EXPECT_EQ(h->ZNLMGetTexture_f(2), 425);
  int version = 0, host = 0;
  h->ZNLMGetVersions_f(&version, &host);
  EXPECT_EQ(version, 763);
  EXPECT_EQ(host, 1);
}

// The camera as the manager reads it back: every value from its own field,
// each field a value of its own.
TEST_F(PluginServices, CameraReadBackGivesEachValueFromItsField)
{
  load(ZN_TEST_MANAGER);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  ren.view_xyz[0] = 101.5f, ren.view_xyz[1] = 202.5f, ren.view_xyz[2] = -303.5f;
  ren.final_the = 4.5f, ren.final_psi = 275.5f, ren.final_phi = -16.5f, ren.zoom_req = 1.75f;
  float v[7] = {0, 0, 0, 0, 0, 0, 0};
  h->ZNLMReadCameraPosition_f(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
  EXPECT_EQ(v[0], 101.5f);
  EXPECT_EQ(v[1], 202.5f);
  EXPECT_EQ(v[2], -303.5f);
  EXPECT_EQ(v[3], 4.5f) << "pitch";
  EXPECT_EQ(v[4], 275.5f) << "heading";
  EXPECT_EQ(v[5], -16.5f) << "roll";
  EXPECT_EQ(v[6], 1.75f) << "zoom";
}

TEST_F(PluginServices, PluginMenusTakeTheirSlotsAndCodes)
{
  load(ZN_TEST_MANAGER);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  mnw.lang = 0;
  char title[] = "Tools";
  const int m = h->ZNLMCreateMenu_f(0, 0, title);
  EXPECT_EQ(m, 1220);
  char item[] = "Open the log";
  EXPECT_EQ(h->ZNLMAppendMenu_f(1220, 0, item, 0), -122002);
  EXPECT_EQ(stl.item_name[1220][0], "Open the log");
  EXPECT_EQ(ZNPHandleMenu(-122002), 1);
  EXPECT_EQ(count("menu -122002"), 1);
  // A text longer than the menu model holds is cut to 39 characters.
  std::string long_text(60, 'w');
  h->ZNLMSetMenuTitle_f(1220, 0, long_text.data(), 1);
  EXPECT_EQ(stl.item_name[1220][0], std::string(39, 'w'));
  // With every plug-in menu slot taken there is none to give.
  for (int k = 1220; k < MENU_MAX; ++k) stl.menu_name[k] = "taken";
  EXPECT_EQ(h->ZNLMCreateMenu_f(0, 0, title), -1);
  h->ZNLMDestroyMenu_f(1300);
  EXPECT_EQ(h->ZNLMCreateMenu_f(0, 0, title), 1300);
}

TEST_F(PluginServices, PosedAircraftLeavesTheSlotAsItWas)
{
  load(ZN_TEST_MANAGER);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  static ZNLMPlaneDrawState_t seen;
  static float seen_thrust, seen_x;
  ZNP_plot_plane = [](int p, int) {
    seen.gearPosition = veh[p].gear_deploy[69];
    seen.flapRatio = flt[p].flap_rat;
    seen_thrust = flt[p].CONT_thro_ref[7];
    seen_x = flt[p].dat_x;
  };
  const int p = 3;
  flt[p].flap_rat = 0.7f;
  flt[p].CONT_thro_ref[7] = 0.9f;
  flt[p].dat_x = -5.0f;
  veh[p].gear_deploy[69] = 0.0f;
  flt[p].nav_lite = 0;
  // A caller that fills only its size and the gear.
  ZNLMPlaneDrawState_t s{};
  s.structSize = 8;
  s.gearPosition = 1.0f;
  s.flapRatio = 0.5f;  // beyond its 8 bytes: not read
  h->ZNLMDrawPlane_f(p, 10, 20, 30, 0, 0, 0, 1, &s);
  EXPECT_EQ(seen.gearPosition, 1.0f);
  EXPECT_EQ(seen.flapRatio, 0.0f);
  EXPECT_FLOAT_EQ(seen_thrust, 0.3f);
  EXPECT_EQ(seen_x, 10.0f);
  EXPECT_EQ(flt[p].flap_rat, 0.7f);
  EXPECT_EQ(flt[p].CONT_thro_ref[7], 0.9f);
  EXPECT_EQ(flt[p].dat_x, -5.0f);
  EXPECT_EQ(veh[p].gear_deploy[69], 0.0f);
  EXPECT_EQ(flt[p].nav_lite, 0);
  ZNP_plot_plane = plot_plane_3D;
}

std::vector<int> g_keys;
void note_key(int kind, int value) { g_keys.push_back(kind * 1000 + value); }

TEST_F(PluginServices, CommandKeysPressTheSlotsAssignedCharacter)
{
  load(ZN_TEST_MANAGER);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  for (int k = 0; k < KEY_SLOTS; ++k) mnw.key[k] = static_cast<char>(k + 20);
  const auto saved = app_hooks.handlekey;
  app_hooks.handlekey = note_key;
  // Ids without a command, and ids outside the table, press nothing.
  g_keys.clear();
  for (int id : {8, 19, 20, 25, 26, 88, 91, -1, 94, 100000}) h->ZNLMCommandKeyStroke_f(id);
  EXPECT_TRUE(g_keys.empty());
  // Ids 13 and 15 share slot 18; id 93 alone reaches slot 6; 30 and on are one further.
  struct press {
    int id, slot;
  } presses[] = {{0, 0}, {6, 7}, {13, 18}, {15, 18}, {93, 6}, {30, 31}, {87, 88}, {89, 89}};
  for (const press& p : presses) {
    g_keys.clear();
    h->ZNLMCommandKeyStroke_f(p.id);
    EXPECT_EQ(g_keys, std::vector<int>{p.slot + 20}) << p.id;
  }
  g_keys.clear();
  h->ZNLMSimulateKeyPress_f(1, 31488);
  EXPECT_EQ(g_keys, std::vector<int>{1000 + 31488});
  app_hooks.handlekey = saved;
}

// Ids outside their tables, as a careless plug-in passes them: each call
// does nothing (the sanitizer build sees any stray read or write).
void careless_calls(ZNLMHooks* h, int)
{
  float rgb[3] = {1, 1, 1};
  char text[] = "x";
  int w = 0;
  h->ZNLMDrawString_f(rgb, 0, 0, text, nullptr, 18);
  h->ZNLMDrawString_f(rgb, 0, 0, nullptr, nullptr, 2);
  h->ZNLMDrawNumber_f(rgb, 0, 0, 1.0, 3, 0, 0, -1);
  h->ZNLMGetFontDimensions_f(18, &w, &w, &w);
  EXPECT_EQ(h->ZNLMGetTexture_f(3), 0);
  h->ZNLMBindTexture2d_f(7, 4);
  ZNLMPlaneDrawState_t s{};
  s.structSize = -1;
  h->ZNLMDrawPlane_f(10, 0, 0, 0, 0, 0, 0, 0, &s);
  h->ZNLMDrawPlane_f(-1, 0, 0, 0, 0, 0, 0, 0, &s);
  ZNP_plot_plane = [](int, int) {};
  h->ZNLMDrawPlane_f(2, 0, 0, 0, 0, 0, 0, 1, &s);
  ZNP_plot_plane = plot_plane_3D;
  char id[150] = "", name[600] = "";
  int type = -7;
  h->ZNLMGetFMSEntryInfo_f(100, &type, id, nullptr, nullptr, nullptr, nullptr);
  h->ZNLMSetFMSEntryLatLon_f(-1, 1, 1, 100);
  h->ZNLMClearFMSEntry_f(100);
  h->ZNLMSetDestinationFMSEntry_f(100);
  EXPECT_EQ(type, -7);
  h->ZNLMGetNavAidInfo_f(3 << 24, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
  h->ZNLMGetNavAidInfo_f((1 << 24) + 1000, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
  EXPECT_EQ(type, -7);
  EXPECT_EQ(h->ZNLMCreateMenu_f(1520, 0, text), -1);
  EXPECT_EQ(h->ZNLMAppendMenu_f(1520, 0, text, 1), -1);
  EXPECT_EQ(h->ZNLMAppendMenu_f(1220, 300, text, 1), -1);
  h->ZNLMSetMenuTitle_f(1220, 300, text, 1);
  h->ZNLMLoadAirport_f(nullptr);
  h->ZNLMSpeakString_f(nullptr);
  // An altitude wider than the field's five characters is limited to it.
  h->ZNLMSetFMSEntryLatLon_f(7, 1, 1, 1234567);
  EXPECT_STREQ(nav.fms_altstr[7], "99999");
  h->ZNLMSetFMSEntryLatLon_f(7, 1, 1, -1234567);
  EXPECT_STREQ(nav.fms_altstr[7], "-9999");
}

// On the program's own window: the screen size, texture names a plug-in may
// take, and a string drawn without a wrap width.
TEST_F(PluginServices, WindowServicesOnARealContext)
{
  load(ZN_TEST_MANAGER);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
  struct closer {
    ~closer()
    {
      PLAT_release_window();
      num_texes = 1;
      for (int& t : o_tex) t = -1;
    }
  } close_at_end;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  std::filesystem::create_directories(dir.path() / "Resources/bitmaps");
  std::filesystem::copy_file(std::filesystem::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                             dir.path() / "Resources/bitmaps/interface.png");
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);

  // With no utility window up, the screen is the window's resolution.
  mnw.top_win = 0;
  int w = 0, ht = 0;
  h->ZNLMGetScreenSize_f(&w, &ht);
  EXPECT_EQ(w, mnw.x_res_now);
  EXPECT_EQ(ht, mnw.y_res_now);
  EXPECT_GE(w, 1024);

  // Names not bound yet are handed out again; a bound one is passed over.
  int a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
  h->ZNLMGenerateTextureIDs_f(a, 2);
  h->ZNLMGenerateTextureIDs_f(b, 2);
  EXPECT_EQ(a[0], 9142);
  EXPECT_EQ(a[1], 9143);
  EXPECT_EQ(b[0], a[0]);
  EXPECT_EQ(b[1], a[1]);
  glBindTexture(GL_TEXTURE_2D, 9142);
  glBindTexture(GL_TEXTURE_2D, 0);
  h->ZNLMGenerateTextureIDs_f(c, 2);
  EXPECT_EQ(c[0], 9143);
  EXPECT_EQ(c[1], 9144);

  // A long line drawn with no wrap width stays on its row; with a narrow
  // width it breaks onto rows below.
  auto lit_rows = [&](int* wrap) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    float white[3] = {1, 1, 1};
    char text[] = "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN";
    h->ZNLMDrawString_f(white, 20, 600, text, wrap, 0);
    std::vector<uint8_t> rgb(static_cast<size_t>(1024) * 768 * 3);
    OGL_read_rgb(0, 0, 1024, 768, rgb.data());
    int lowest = 768, highest = -1, rightmost = -1;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x)
        if (rgb[(static_cast<size_t>(y) * 1024 + x) * 3] > 100) {
          lowest = std::min(lowest, y);
          highest = std::max(highest, y);
          rightmost = std::max(rightmost, x);
        }
    return std::array<int, 3>{lowest, highest, rightmost};
  };
  const std::array<int, 3> one = lit_rows(nullptr);
  ASSERT_GE(one[1], 0) << "nothing drawn";
  EXPECT_LT(one[1] - one[0], 20) << "one row";
  EXPECT_GT(one[2], 200) << "the whole line";
  int narrow = 80;
  const std::array<int, 3> many = lit_rows(&narrow);
  ASSERT_GE(many[1], 0);
  EXPECT_GT(many[1] - many[0], 2 * (one[1] - one[0])) << "several rows";
  EXPECT_LT(many[2], one[2]);
}

TEST_F(PluginServices, IdsOutsideTheirTablesDoNothingAndAreLoggedOnce)
{
  load(ZN_TEST_MANAGER);
  ctl.in_hook(careless_calls);
  ZNPDoDrawingHook(3);
  ctl.in_hook(careless_calls);
  ZNPDoDrawingHook(3);
  xer.flush();
  const std::string err = dir.read("Error.out");
  for (const char* service : {"ZNDrawString", "ZNGetTexture", "ZNBindTexture2d", "ZNDrawPlane", "ZNGetFMSEntryInfo",
                              "ZNGetNavAidInfo", "ZNAppendMenu"}) {
    const std::string line = std::string("Plug-in call refused: ") + service + " ";
    const size_t at = err.find(line);
    EXPECT_NE(at, std::string::npos) << service << "\n" << err;
    EXPECT_EQ(err.find(line, at + 1), std::string::npos) << service << " told twice";
  }
}

TEST_F(PluginServices, PathsNeverWritePastTheirBuffers)
{
  // An install 480 characters deep loads its manager all the same: the
  // program works from it as its working folder and names it "./". The
  // paths the services hand out are cut inside the plug-in's 500 characters.
  const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'e') + "/" + std::string(80, 'f');
  const std::filesystem::path cwd = std::filesystem::current_path();
  load(ZN_TEST_MANAGER, deep);
  std::filesystem::current_path(cwd);
  ZNLMHooks* h = table();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(app_path, "./");
  char out[ZNLM_PATH_MAX + 16];
  std::memset(out, '#', sizeof out);
  h->ZNLMGetSystemPath_f(out);
  EXPECT_EQ(std::string(out), "./");
  app_path = std::string(480, 'd') + "/" + std::string(40, 'e') + "/";
  std::memset(out, '#', sizeof out);
  h->ZNLMGetSystemPath_f(out);
  EXPECT_EQ(std::strlen(out), static_cast<size_t>(ZNLM_PATH_MAX - 1));
  for (size_t k = ZNLM_PATH_MAX; k < sizeof out; ++k) EXPECT_EQ(out[k], '#') << k;
  std::memset(out, '#', sizeof out);
  gen_path = app_path + "Resources:Preferences:x.prf";
  h->ZNLMGetPrefsPath_f(out);
  EXPECT_EQ(out[ZNLM_PATH_MAX], '#');
}

}  // namespace

namespace {

// A number a plug-in asks for has 1 to 17 places, fewer of them decimals
// than places in all (at least one before the point); any other request is
// refused and draws nothing.
TEST(PluginNumbers, DigitsAndDecimalsAtTheirEdges)
{
  static std::vector<std::array<int, 2>> drawn;
  const auto kept = ZNP_legacy_number;
  ZNP_legacy_number = [](int, float, float, float, int dig, int dec, int, int) { drawn.push_back({dig, dec}); };
  const struct {
    int digits, decimals;
    bool draws;
  } cases[] = {
      {1, 0, true},   {1, 1, false},  {0, 0, false},  {-1, 0, false}, {2, 1, true},   {2, 2, false},
      {3, -1, false}, {3, 2, true},   {3, 4, false},  {17, 0, true},  {17, 16, true}, {17, 17, false},
      {18, 0, false}, {18, 17, false},
  };
  float white[3] = {1, 1, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.digits) + " digits, " + std::to_string(c.decimals) + " decimals");
    drawn.clear();
    ZNDrawNumber(white, 10, 20, 12.5, c.digits, c.decimals, 0, 5);
    ASSERT_EQ(drawn.size(), c.draws ? 1u : 0u);
    if (c.draws) {
      EXPECT_EQ(drawn[0][0], c.digits);
      EXPECT_EQ(drawn[0][1], c.decimals);
    }
  }
  ZNP_legacy_number = kept;
}

}  // namespace
