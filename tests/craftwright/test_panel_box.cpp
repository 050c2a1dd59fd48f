// The panel editor's tool box as the user drives it: the browser over a
// fixture artwork folder, the fields and buttons of the title strip, its
// icons and moving the box, and the panel taken from another aircraft file,
// all through the event script and the editor's own frame.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "IO_UTILS_dialog.h"
#include "PLN_FILE.h"
#include "PLN_PANEL.h"
#include "PLN_PANEL_BOX.h"
#include "PLN_STG.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

constexpr float IX = 512, IY = 384;  // the box's start-up place
constexpr int VVI_TYPE = 122;        // a type whose artwork the fixture folder holds

std::string file_path;  // what the stand-in open dialog answers, empty to cancel
int fake_dialog(int, int, std::string* file, std::string* path)
{
  if (file_path.empty()) return 0;
  *file = "other.acf";
  *path = file_path;
  return 1;
}

// The artwork path of a type below the install folder, '/' separated.
std::string art_rel(int type)
{
  std::string p = "Resources/bitmaps/" + ins_path[type];
  std::replace(p.begin(), p.end(), ':', '/');
  return p;
}

class PanelBox : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    MACIBM_design_frame();
    PLAT_clear_messages();
    MACIBM_loop_reset();
    PLAT_register_class(IBM_handlewin);
    mnw.top_win = 602;
    mnw.menu_up = -1;
    mnw.win_x = mnw.win_y = 0;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    mnw.mouse_wheel = 0;
    mnw.prd_FM = 0.02f;
    pln_stg.show_editor = 1;
    pln_stg.show_panel = 1;
    pln_stg.interface_x = IX;
    pln_stg.interface_y = IY;
    for (int t : {289, 320}) stl.text[t] = "Button " + std::to_string(t);
    // The artwork folder: one type's file with its extension in capitals,
    // a user's own image, and an empty folder.
    std::string vvi = art_rel(VVI_TYPE);
    vvi.replace(vvi.size() - 4, 4, ".PNG");
    dir.write(vvi, "png");
    art_folder = vvi.substr(0, vvi.rfind('/') + 1);
    dir.write(art_folder + "Foo.PNG", "png");
    dir.write("Resources/bitmaps/cockpit/empty/x.txt", "");
    ins_ref_path.clear();
    ins_list_sel = ins_list_hil = 0;
    saved_services = pln_file_svc;
    pln_file_svc.dialog_opensave = fake_dialog;
    file_path.clear();
    run("0 move 0 0\n0 lup\n");
  }
  void TearDown() override
  {
    pln_file_svc = saved_services;
    ins_ref_path.clear();
    PLAT_clear_messages();
    g_OGL_inited = 0;
    PLAT_release_window();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
    PanelTest::TearDown();
  }
  void run(const std::string& script)
  {
    PLAT_clear_messages();
    std::string err;
    ASSERT_EQ(PLAT_load_event_script(dir.write("script.txt", script), &err), 1) << err;
    int last = 0;
    for (size_t at = 0; at < script.size();) {
      last = std::max(last, std::atoi(script.c_str() + at));
      at = script.find('\n', at);
      if (at != std::string::npos) ++at;
    }
    for (int f = 0; f <= last + 1; ++f) {
      mnw.mouse_clicked = 0;
      mnw.mouse_lifted = 0;
      MACIBM_pump_messages();
      MACIBM_mouse_state();
      APPLICATION_update();
    }
  }
  void frame() { run("0 move 0 0\n"); }
  void click(float x, float y) { run(move(0, x, y) + "1 ldown\n2 lup\n"); }
  static std::string move(int frame, float x, float y)
  {
    return std::to_string(frame) + " move " + std::to_string(static_cast<int>(x)) + " " +
           std::to_string(static_cast<int>(768 - y)) + "\n";
  }
  // The index of a listed name in the latest listing, or -1.
  static int listed(const std::string& name, int n = 50)
  {
    for (int c = 0; c < n; ++c)
      if (g_file[c] == name) return c;
    return -1;
  }
  std::string root() const { return app_path + "resources:bitmaps:cockpit:"; }

  std::string art_folder;
  pln_file_services saved_services{};
};

TEST_F(PanelBox, ListedNamesAndTheTypeOfAFile)
{
  const struct {
    const char* name;
    const char* shown;
  } names[] = {{"Foo.PNG", "Foo"}, {"bar.bmp", "bar"}, {"dial.Png", "dial"}, {"a.b", "a.b"},
               {".png", ""},       {"x.jpg", "x.jpg"}, {"png", "png"},       {"gauge", "gauge"}};
  for (const auto& c : names) EXPECT_EQ(PANEL_list_name(c.name), c.shown) << c.name;

  std::string upper = bmp_path + ins_path[VVI_TYPE];
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  upper = bmp_path + upper.substr(bmp_path.size());
  EXPECT_EQ(PANEL_type_of_file(upper), VVI_TYPE) << "case and separators do not count";
  EXPECT_EQ(PANEL_type_of_file(bmp_path + "cockpit:supplement:tailnum.bmp"), 0) << "nor the extension";
  EXPECT_EQ(PANEL_type_of_file(bmp_path + "cockpit:mine:Foo.png"), -1);
  EXPECT_EQ(PANEL_type_of_file("x"), -1);
}

TEST_F(PanelBox, TheBrowserChoosesTypesAndWalksFolders)
{
  ins_type_glo = 5;
  frame();
  EXPECT_EQ(ins_ref_path, root());
  EXPECT_EQ(ins_wrk_path, root());
  EXPECT_GE(listed("empty"), 0);

  // Into the artwork's folder: the file in capitals decides the type.
  std::string sub = art_folder.substr(std::strlen("Resources/bitmaps/cockpit/"));
  std::replace(sub.begin(), sub.end(), '/', ':');
  ins_wrk_path = root() + sub;
  frame();
  ASSERT_GE(listed(PANEL_list_name(ins_path[VVI_TYPE].substr(ins_path[VVI_TYPE].rfind(':') + 1))), 0);
  ins_list_sel = listed("Foo");
  ASSERT_GE(ins_list_sel, 0) << "listed without its ending";
  frame();
  EXPECT_EQ(ins_type_glo, 0) << "a file of no type chooses type 0";
  ins_list_sel = listed(PANEL_list_name(ins_path[VVI_TYPE].substr(ins_path[VVI_TYPE].rfind(':') + 1)));
  frame();
  EXPECT_EQ(ins_type_glo, VVI_TYPE);

  // An empty folder has no chosen entry: the chosen type stays.
  ins_wrk_path = root() + "empty:";
  ins_list_sel = ins_list_hil = -1;
  frame();
  EXPECT_EQ(ins_type_glo, VVI_TYPE);

  // Up one folder returns to the root, and the icon does nothing there.
  click(IX + 286, IY + 287);
  EXPECT_EQ(ins_wrk_path.size(), root().size());
  EXPECT_EQ(PANEL_type_of_file(ins_wrk_path + "x"), PANEL_type_of_file(root() + "x"));
  const std::string at_root = ins_wrk_path;
  click(IX + 286, IY + 287);
  EXPECT_EQ(ins_wrk_path, at_root);
  EXPECT_GE(listed("empty"), 0) << "the root is listed again";
}

// The box keeps its listing between frames; a file added or removed, or a
// listing of another folder in between, still shows the folder as it is.
TEST_F(PanelBox, TheListingFollowsTheFolder)
{
  std::string sub = art_folder.substr(std::strlen("Resources/bitmaps/cockpit/"));
  std::replace(sub.begin(), sub.end(), '/', ':');
  ins_wrk_path = root() + sub;
  frame();
  ASSERT_GE(listed("Foo"), 0);
  EXPECT_LT(listed("Added"), 0);

  dir.write(art_folder + "Added.png", "png");
  frame();
  EXPECT_GE(listed("Added"), 0) << "a new file shows in the next frame";

  fs::remove(dir.path() / (art_folder + "Foo.PNG"));
  frame();
  EXPECT_LT(listed("Foo"), 0) << "a removed file goes";

  // The dialog's listing of another folder uses the same shared arrays.
  wrk_path = root();
  opensave_getitems(19);
  ASSERT_GE(listed("empty"), 0);
  frame();
  EXPECT_LT(listed("empty"), 0);
  EXPECT_GE(listed("Added"), 0) << "the box shows its own folder again";
}

TEST_F(PanelBox, PickingAnInstrumentOpensItsArtworkFolder)
{
  place(0, VVI_TYPE, 300, 300);
  int l, b, r, t;
  ASSERT_EQ(calc_instrument_position(0, &l, &b, &r, &t), 1);
  click((l + r) / 2.0f, (b + t) / 2.0f);
  EXPECT_EQ(glo_ins_sel, std::set<int>{0});
  EXPECT_EQ(ins_type_glo, VVI_TYPE);
  EXPECT_GT(ins_wrk_path.size(), root().size());
  ASSERT_GE(ins_list_sel, 0);
  EXPECT_EQ(PANEL_type_of_file(g_path[ins_list_sel]), VVI_TYPE);

  // A type whose artwork is missing leaves the browser where it was.
  const std::string was = ins_wrk_path;
  place(1, 300, 150, 100);
  ASSERT_EQ(calc_instrument_position(1, &l, &b, &r, &t), 1);
  click((l + r) / 2.0f, (b + t) / 2.0f);
  EXPECT_EQ(glo_ins_sel, std::set<int>{1});
  EXPECT_EQ(ins_wrk_path, was);
  EXPECT_EQ(ins_type_glo, VVI_TYPE) << "the browser's chosen file still decides the type";
}

TEST_F(PanelBox, FieldsForOneInstrumentButtonsOtherwise)
{
  // One selected: the size field's top digit adds 1 a click, one undo step each, held at 4.
  place(0, 3, 300, 300);
  glo_ins_sel = {0};
  for (int k = 0; k < 4; ++k) click(IX + 59 + 5, IY + 284 + 10);
  EXPECT_EQ(veh[0].ins_size[0], 4.0f);
  ASSERT_EQ(UNDO_undo_stack().size(), 4u) << "each digit click is one step";
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Nudge or Resize Instrument");
  run("0 keydown 90\n0 keyup 90\n0 keydown 90\n0 keyup 90\n");
  EXPECT_EQ(veh[0].ins_size[0], 3.0f) << "z takes the steps back one by one";
  for (int k = 0; k < 4; ++k) click(IX + 59 + 5, IY + 284 - 10);
  EXPECT_EQ(veh[0].ins_size[0], 0.25f);
  EXPECT_EQ(veh[0].ins_type[1], -1) << "no default panel button while one is selected";
  pln_stg.interface_x = IX, pln_stg.interface_y = IY;  // the clicks also grab the strip

  // None or two selected: the default panel button.
  for (const std::set<int>& sel : {std::set<int>{}, std::set<int>{0, 1}}) {
    SCOPED_TRACE(sel.size());
    for (int i = 0; i < PNL_SLOTS; ++i) place(i, -1, 0, 0);
    place(0, 3, 300, 300);
    place(1, 3, 400, 300);
    glo_ins_sel = sel;
    veh[0].cockpit_type = 0;
    veh[0].engn_type[0] = 0;
    UNDO_PurgeUndo();
    click(IX + 150, IY + 287);
    EXPECT_EQ(veh[0].ins_type[38], 39);
    EXPECT_EQ(veh[0].ins_x[38], 531.0f);
    EXPECT_EQ(veh[0].ins_type[39], -1);
    EXPECT_EQ(glo_ins_sel, sel);
    ASSERT_FALSE(UNDO_undo_stack().empty());
    EXPECT_EQ(UNDO_undo_stack().back().cmd, "Reset default instruments.");
    pln_stg.interface_x = IX, pln_stg.interface_y = IY;
  }
}

// The strip is the ground the fields and buttons stand on: they must show
// over it, so the strip looks different with one instrument selected (three
// fields) than with none (two buttons).
TEST_F(PanelBox, TheFieldsAndButtonsShowOverTheStrip)
{
  place(0, 3, 100, 100);
  glo_ins_sel = {};
  frame();
  const shot_image buttons = SHOT_grab(1024, 768);
  glo_ins_sel = {0};
  frame();
  const shot_image fields = SHOT_grab(1024, 768);
  int differ = 0;
  for (int y = static_cast<int>(IY) + 274; y <= static_cast<int>(IY) + 296; ++y)
    for (int x = static_cast<int>(IX) + 20; x <= static_cast<int>(IX) + 240; ++x)
      for (int c = 0; c < 3; ++c) differ += std::abs(buttons.px(x, y)[c] - fields.px(x, y)[c]) > 30;
  EXPECT_GT(differ, 300) << "the strip hides what stands on it";
}

TEST_F(PanelBox, TheStripMovesTheBoxAndTheIconsFoldIt)
{
  run(move(0, IX + 20, IY + 300) + "1 ldown\n" + move(2, IX + 70, IY + 330) + move(3, IX + 120, IY + 260) + "4 lup\n");
  EXPECT_EQ(pln_stg.interface_x, IX + 100);
  EXPECT_EQ(pln_stg.interface_y, IY - 40);
  EXPECT_TRUE(glo_ins_sel.empty()) << "a press on the strip selects nothing";

  run(move(0, IX + 120, IY + 260) + "1 ldown\n" + move(2, 1020, 760) + "3 lup\n");
  EXPECT_EQ(pln_stg.interface_x, 1024 - 332) << "the box stays within the window";
  EXPECT_EQ(pln_stg.interface_y, 768 - 312);

  pln_stg.interface_x = IX, pln_stg.interface_y = IY;
  click(IX + 266, IY + 287);
  EXPECT_EQ(pln_stg.show_panel, 0);
  click(IX + 306, IY + 287);
  EXPECT_EQ(pln_stg.show_editor, 0);
  // Folded: the preview creates nothing, and the box area no longer shields the panel.
  place(0, 3, 500, 450);
  click(500, 510);
  EXPECT_EQ(veh[0].ins_type[1], -1);
  click(IX + 306, IY + 287);
  EXPECT_EQ(pln_stg.show_editor, 1);
}

TEST_F(PanelBox, ImportTakesThePanelOfAnotherAircraft)
{
  // The other aircraft: fewer instruments, its own gauges and display centres.
  veh[1] = veh[0];
  veh_struct& o = veh[1];
  for (int i = 0; i < PNL_SLOTS; ++i) o.ins_type[i] = -1, o.ins_x[i] = 7, o.ins_y[i] = 8, o.ins_size[i] = 1;
  o.ins_type[0] = 90, o.ins_x[0] = 111, o.ins_y[0] = 222, o.ins_size[0] = 1.5f;
  o.cockpit_type = 4;
  o.HUD_ctr_y[0] = 321, o.HUD_ctr_y[1] = 654;
  o.cus_rnd_hi_val[49] = 88;
  o.cus_doub_val[0] = 3;
  dir.write("Aircraft/readme.txt", "");
  file_path = dir.folder() + "Aircraft/other.acf";
  std::snprintf(o.path, sizeof o.path, "%s", file_path.c_str());
  ASSERT_EQ(IO_acf(1, 1, 0), 1);
  veh[1] = veh[0];

  for (int i = 0; i < 10; ++i) place(i, 3, 10.0f * i, 20);
  veh[0].HUD_ctr_y[1] = 5;
  glo_ins_sel = {4, 7};
  const veh_struct before = veh[0];

  // A cancelled dialog and an unreadable file change nothing.
  for (const std::string& p : {std::string(), dir.folder() + "Aircraft/missing.acf"}) {
    file_path = p;
    EXPECT_EQ(PANEL_import_panel(), 0);
    EXPECT_EQ(std::memcmp(&veh[0], &before, sizeof before), 0);
    EXPECT_TRUE(UNDO_undo_stack().empty());
  }

  file_path = dir.folder() + "Aircraft/other.acf";
  click(IX + 200, IY + 287);
  EXPECT_EQ(mnw.top_win, 602);
  EXPECT_EQ(veh[0].ins_type[0], 90);
  EXPECT_EQ(veh[0].ins_x[0], 111.0f);
  EXPECT_EQ(veh[0].ins_size[0], 1.5f);
  for (int i = 1; i < PNL_SLOTS; ++i) ASSERT_EQ(veh[0].ins_type[i], -1) << i;
  EXPECT_EQ(veh[0].cockpit_type, 4);
  EXPECT_EQ(veh[0].cus_rnd_hi_val[49], 88.0f);
  EXPECT_EQ(veh[0].cus_doub_val[0], 3.0f);
  EXPECT_EQ(veh[0].HUD_ctr_y[0], 321.0f);
  EXPECT_EQ(veh[0].HUD_ctr_y[1], 5.0f) << "only the first display centre is taken";
  EXPECT_EQ(glo_ins_sel, (std::set<int>{4, 7}));
  ASSERT_FALSE(UNDO_undo_stack().empty());
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Undo Import.");

  run("0 keydown 90\n0 keyup 90\n");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(veh[0].ins_type[i], 3) << i;
  EXPECT_EQ(veh[0].ins_type[10], -1);
}

}  // namespace
