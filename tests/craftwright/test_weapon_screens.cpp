// The two weapon windows through the program's frame: the attachment rows of
// each tab, picking a weapon file into a slot (and refusing one the slot
// could not read back by its name), clearing a slot, the wing-part list;
// the builder's fields by weapon type, the fin's mirror dihedral, the file
// commands with their save question; the light sprites of the editor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_DRPLANE_defs.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_lites.h"
#include "HL_TYPES.h"
#include "Hl_MNW_nuke.h"
#include "IO_WPN.h"
#include "PLN_FILE.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "PLN_WEAPONS.h"
#include "screen_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string g_pick_file, g_pick_path;  // what the dialog answers; empty path: cancelled
std::vector<int> g_dialogs;            // open_save of each dialog run
int g_answer = NUKE_CANCEL;            // the save question's answer
int g_questions = 0;

int dialog(int open_save, int, std::string* file, std::string* path)
{
  g_dialogs.push_back(open_save);
  if (g_pick_path.empty()) return 0;
  *file = g_pick_file;
  *path = g_pick_path;
  return 1;
}
int question(const std::string&, int)
{
  ++g_questions;
  return g_answer;
}
void no_frame() {}

std::string name_of(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

// The aircraft drawing's calls, recorded in place of OpenGL while installed.
std::vector<std::pair<std::string, std::vector<float>>> g_gl;
void gl_rec(const char* n, std::vector<float> a) { g_gl.emplace_back(n, std::move(a)); }
void record_drawing()
{
  g_gl.clear();
  acf_gl_calls& gl = acf_gl();
  gl.begin = [](unsigned m) { gl_rec("begin", {float(m)}); };
  gl.end = [] { gl_rec("end", {}); };
  gl.vertex = [](float x, float y, float z) { gl_rec("vertex", {x, y, z}); };
  gl.normal = [](float, float, float) {};
  gl.texcoord = [](float, float) {};
  gl.push = [] {};
  gl.pop = [] {};
  gl.translate = [](float x, float y, float z) { gl_rec("translate", {x, y, z}); };
  gl.rotate = [](float, float, float, float) {};
  gl.front_face = [](unsigned) {};
  gl.polygon_mode = [](unsigned, unsigned) {};
  gl.setstate = [](int, int, int, int, int, int) {};
  // With each bind, where the drawing has put the aircraft at that moment.
  gl.bind = [](int tex, int) {
    gl_rec("bind", {float(tex), float(flt[0].dob_x), float(flt[0].dob_y), float(flt[0].dob_z)});
  };
  gl.color_index = [](int, float) {};
  gl.unit1_env = [](int) {};
  gl.specular = [](float) {};
  gl.tyre = [](float, float, float, float, float, float, float, float, float) {};
  gl.color_rgba = [](float, float, float, float a, int) { gl_rec("alpha", {a}); };
  gl.cull = [](int) {};
  gl.depth_test = [](int) {};
  gl.point_size = [](float) { gl_rec("point_size", {}); };
  gl.poly_offset = [](int) {};
  gl.cockpit_object = [](int, float, float, float, int, int) {};
  gl.chute = [](const float*, const float*, float, float) {};
}

class WeaponScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    for (int t = 743; t <= 748; ++t) stl.text[t] = "tab " + std::to_string(t);
    stl.text[638] = "none-high explosive-incendiary";
    for (int t : {612, 615, 616, 617, 618}) stl.text[t] = "button " + std::to_string(t);
    for (int t : {549, 550, 551, 552, 553, 554, 555, 556, 557, 558}) stl.text[t] = "fin left|fin right";
    g_pick_file.clear();
    g_pick_path.clear();
    g_dialogs.clear();
    g_answer = NUKE_CANCEL;
    g_questions = 0;
    pln_file_svc = {dialog, question, no_frame};
    fs::create_directories(dir.path() / "Weapons");
  }
  void TearDown() override
  {
    PLN_file_default_services();
    EditorScreen::TearDown();
  }
  // A weapon of the given type written from slot 24 into rel (of the install).
  std::string write_weapon(const std::string& rel, int type)
  {
    setup_base_wpn(PLN_WPN_EDIT);
    veh[0].wpn[PLN_WPN_EDIT].type = type;
    veh[0].wpn[PLN_WPN_EDIT].added_mass = 12.5f;
    veh[0].wpn[PLN_WPN_EDIT].x_wpn_att = veh[0].wpn[PLN_WPN_EDIT].y_wpn_att = veh[0].wpn[PLN_WPN_EDIT].z_wpn_att = 0;
    const std::string path = dir.folder() + rel;
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_EQ(IO_wpn(1, 0, PLN_WPN_EDIT, fs::path(path).filename().string(), path, 1), 1);
    return path;
  }
  void builder(int tab)
  {
    pln_stg.wbldW_tab = tab;
    open(PLN_WIN_BUILDER);
    frame();
  }
};

// ---------------------------------------------------------------- attachment

TEST_F(WeaponScreen, SecondTabShowsTheLastTwelveSlotsTopDown)
{
  pln_stg.wdefW_tab = 1;
  open(PLN_WIN_ATTACH);
  frame();
  EXPECT_FALSE(shown("wpn_name[11]"));
  for (int en = 12; en < 24; ++en) EXPECT_TRUE(shown("wpn_name[" + std::to_string(en) + "]")) << en;
  EXPECT_FLOAT_EQ(PLN_attach_row_y(1, 12), 550);
  EXPECT_FLOAT_EQ(PLN_attach_row_y(1, 23), 55);
  // Slot 23's clear button is on the bottom row: it empties name, place and
  // type, and keeps the angles and what the slot follows.
  veh_struct& v = veh[0];
  std::snprintf(v.wpn_name[23], sizeof v.wpn_name[23], "Tank.wpn");
  v.wpn[23].type = 23;
  v.z_wpn_att[23] = 3, v.x_wpn_att[23] = -2, v.y_wpn_att[23] = -1;
  v.psi_wpn_att[23] = 5, v.the_wpn_att[23] = -2, v.phi_wpn_att[23] = 10;
  v.wpn_att_con[23] = 14, v.wpn_att_prt[23] = 3;
  std::snprintf(v.wpn_name[22], sizeof v.wpn_name[22], "Tank.wpn");
  frame(620, 55 + 4, 1);
  EXPECT_STREQ(v.wpn_name[23], "");
  EXPECT_EQ(v.wpn[23].type, 0);
  EXPECT_EQ(v.z_wpn_att[23], 0.0f);
  EXPECT_EQ(v.x_wpn_att[23], 0.0f);
  EXPECT_EQ(v.y_wpn_att[23], 0.0f);
  EXPECT_EQ(v.psi_wpn_att[23], 5.0f);
  EXPECT_EQ(v.the_wpn_att[23], -2.0f);
  EXPECT_EQ(v.phi_wpn_att[23], 10.0f);
  EXPECT_EQ(v.wpn_att_con[23], 14);
  EXPECT_EQ(v.wpn_att_prt[23], 3);
  EXPECT_STREQ(v.wpn_name[22], "Tank.wpn");  // the row above is untouched
  EXPECT_EQ(pln_stg.acf_mod, 1);
}

TEST_F(WeaponScreen, WingPartListOnlyForControlSurfaces)
{
  open(PLN_WIN_ATTACH);
  const struct {
    int con;
    bool listed;
  } cases[] = {{0, false}, {1, true}, {6, true}, {11, true}, {12, false}, {17, false}};
  for (const auto& c : cases) {
    veh[0].wpn_att_con[4] = c.con;
    veh[0].wpn_att_prt[4] = 7;
    frame();
    EXPECT_EQ(shown("wpn_att_prt[4]"), c.listed) << c.con;
    EXPECT_TRUE(shown("wpn_att_con[4]"));
    EXPECT_EQ(veh[0].wpn_att_prt[4], 7) << c.con;
  }
}

TEST_F(WeaponScreen, PickReadsTheWeaponByNameAndRefusesOtherFolders)
{
  const std::string good = write_weapon("Weapons/Rocket.wpn", 14);
  const std::string stray = write_weapon("Elsewhere/Bomb.wpn", 9);
  veh[0].wpn[12] = wpn_struct{};
  pln_stg.wdefW_tab = 1;
  open(PLN_WIN_ATTACH);
  frame();
  const float y = PLN_attach_row_y(1, 12);
  g_pick_file = "Rocket.wpn";
  g_pick_path = good;
  frame(275 - 17, y + 3, 1);
  ASSERT_EQ(g_dialogs, std::vector<int>{998});
  EXPECT_STREQ(veh[0].wpn_name[12], "Rocket.wpn");
  EXPECT_EQ(veh[0].wpn[12].type, 14);
  EXPECT_FLOAT_EQ(veh[0].wpn[12].added_mass, 12.5f);
  EXPECT_TRUE(alerts.alerts().empty());
  // The aircraft's drawing (beside the wings window) shows the store with
  // its own skin, hung at its rack: as far from the aircraft's origin as the
  // rack is, however the two are turned.
  veh[0].z_wpn_att[12] = 3, veh[0].x_wpn_att[12] = -2, veh[0].y_wpn_att[12] = -1;
  open(607);
  record_drawing();
  frame();
  acf_gl_reset();
  int skins = 0;
  for (size_t i = 0; i + 1 < g_gl.size(); ++i) {
    if (g_gl[i].first != "bind" || g_gl[i].second[0] != 7701 + 12) continue;
    ++skins;
    const std::vector<float>& dob = g_gl[i].second;
    ASSERT_EQ(g_gl[i + 1].first, "translate");
    const std::vector<float>& at = g_gl[i + 1].second;
    const float dx = at[0] - dob[1], dy = at[1] - dob[2], dz = at[2] - dob[3];
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), std::sqrt(14.0f), 1e-3f);
  }
  EXPECT_GE(skins, 1);
  open(PLN_WIN_ATTACH);
  frame();

  // From another folder: a message naming the two folders, the slot as it was.
  g_pick_file = "Bomb.wpn";
  g_pick_path = stray;
  frame(275 - 17, y + 3, 1);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_NE(alerts.last_first_line().find("picked"), std::string::npos);
  EXPECT_STREQ(veh[0].wpn_name[12], "Rocket.wpn");
  EXPECT_EQ(veh[0].wpn[12].type, 14);

  // A cancelled dialog changes nothing.
  g_pick_path.clear();
  frame(275 - 17, y + 3, 1);
  EXPECT_STREQ(veh[0].wpn_name[12], "Rocket.wpn");
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

// ---------------------------------------------------------------- builder

TEST_F(WeaponScreen, FieldsFollowTheWeaponType)
{
  builder(0);
  const struct {
    int type;
    bool fins, cg, warhead;
  } cases[] = {{23, true, false, false}, {8, true, true, true}, {22, true, true, true}, {5, false, false, false},
               {3, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    veh[0].wpn[PLN_WPN_EDIT].type = c.type;
    frame();
    for (const char* always : {"added_mass", "z_wpn_att", "x_wpn_att", "y_wpn_att"}) EXPECT_TRUE(shown(always));
    for (int f = 0; f < 4; ++f) {
      EXPECT_EQ(shown("mis_fin_dihed[" + std::to_string(f) + "]"), c.fins);
      EXPECT_EQ(shown("mis_afl[" + std::to_string(f) + "]"), c.fins);
    }
    EXPECT_EQ(shown("cgZ"), c.cg);
    EXPECT_EQ(shown("cgY"), c.cg);
    EXPECT_EQ(shown("warhead_type"), c.warhead);
    EXPECT_EQ(shown("mis_drag_co"), c.warhead);
    EXPECT_EQ(shown("mis_drag_chute_S"), c.warhead);
    EXPECT_EQ(shown("bul_rounds"), c.type == 3);
    EXPECT_EQ(shown("gun_del_psi_deg_max"), c.type == 3);
  }
  // The type buttons: a click on the last one chooses type 23.
  frame(45 + 5, 165 + 5, 1);
  EXPECT_EQ(veh[0].wpn[PLN_WPN_EDIT].type, 23);
  EXPECT_EQ(pln_stg.wpn_mod, 1);  // the weapon, not the aircraft
}

TEST_F(WeaponScreen, FinMirrorFollowsAClickOnTheDihedral)
{
  EXPECT_FLOAT_EQ(PLN_fin_mirror(90), -90);
  EXPECT_FLOAT_EQ(PLN_fin_mirror(45), 45);
  EXPECT_FLOAT_EQ(PLN_fin_mirror(89.6f), -89.6f);
  EXPECT_FLOAT_EQ(PLN_fin_mirror(89.4f), 89.4f);
  wpn_struct& w = veh[0].wpn[PLN_WPN_EDIT];
  w.type = 14;
  builder(0);
  // Fin 1's dihedral field: its tenths column goes up one step per click.
  const float fx = 390 + 145 + 10 + 25, fy = 165 + 5;
  const struct {
    float start, dihed, mirror;
  } cases[] = {{89.9f, 90.0f, -90.0f}, {44.9f, 45.0f, 45.0f}, {89.5f, 89.6f, -89.6f}, {89.3f, 89.4f, 89.4f}};
  for (const auto& c : cases) {
    w.mis_fin_dihed[1][0] = c.start;
    w.mis_fin_dihed[1][1] = 7;
    frame();  // set elsewhere: the mirror stays
    EXPECT_EQ(w.mis_fin_dihed[1][1], 7.0f) << c.start;
    frame(fx, fy, 1);
    EXPECT_NEAR(w.mis_fin_dihed[1][0], c.dihed, 1e-4f) << c.start;
    EXPECT_NEAR(w.mis_fin_dihed[1][1], c.mirror, 1e-4f) << c.start;
    EXPECT_EQ(w.mis_fin_dihed[0][1], 0.0f);
  }
  // The fin airfoil pickers step down and to the right.
  for (int f = 0; f < 4; ++f) {
    g_dialogs.clear();
    g_pick_file = "Fin" + std::to_string(f) + ".afl";
    g_pick_path = dir.folder() + "Airfoils/" + g_pick_file;
    frame(413 + 25 * f - 17, 130 - 25 * f + 3, 1);
    EXPECT_EQ(g_dialogs.size(), 1u) << f;
    EXPECT_EQ(name_of(w.mis_afl[f], sizeof w.mis_afl[f]), g_pick_file);
  }
}

TEST_F(WeaponScreen, SaveAsOpenAndTheSaveQuestion)
{
  builder(0);
  EXPECT_FALSE(shown("save"));  // no name yet
  wpn_struct& w = veh[0].wpn[PLN_WPN_EDIT];
  w.type = 14;
  w.mis_thrust[2] = 900;
  // A slot carrying the same weapon is read again by the save.
  std::snprintf(veh[0].wpn_name[3], sizeof veh[0].wpn_name[3], "Dart.wpn");
  // A file that cannot be written leaves the weapon marked as changed.
  g_pick_file = "Dart.wpn";
  g_pick_path = dir.folder() + "Missing/Dart.wpn";
  frame(100, 630, 1);
  EXPECT_EQ(pln_stg.wpn_mod, 1);
  EXPECT_FALSE(fs::exists(g_pick_path));
  const std::string path = dir.folder() + "Weapons/Dart.wpn";
  g_pick_path = path;
  g_dialogs.clear();
  frame(100, 630, 1);
  ASSERT_EQ(g_dialogs, std::vector<int>{999});
  EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(WPN_FILE_BYTES));
  EXPECT_EQ(pln_stg.wpn_mod, 0);
  EXPECT_STREQ(pln_stg.weapn_name, "Dart.wpn");
  EXPECT_EQ(veh[0].wpn[3].type, 14);
  EXPECT_EQ(veh[0].wpn[3].mis_thrust[2], 900.0f);
  frame();
  EXPECT_TRUE(shown("save"));

  // Changes, then New and Open: both ask first; a cancel keeps the weapon.
  w.mis_thrust[2] = 1200;
  pln_stg.wpn_mod = 1;
  for (float y : {655.0f, 580.0f}) {
    g_dialogs.clear();
    frame(100, y, 1);
    EXPECT_TRUE(g_dialogs.empty()) << y;
    EXPECT_EQ(w.mis_thrust[2], 1200.0f) << y;
    EXPECT_EQ(w.type, 14) << y;
  }
  EXPECT_EQ(g_questions, 2);
  // Discarded, Open reads the file back as saved.
  g_answer = NUKE_DISCARD;
  frame(100, 580, 1);
  EXPECT_EQ(w.mis_thrust[2], 900.0f);
  EXPECT_EQ(pln_stg.wpn_mod, 0);
  // Read from one file, the built weapon and the attached copy are one record.
  EXPECT_EQ(std::memcmp(&veh[0].wpn[3], &w, sizeof w), 0);
  // Discarded, New starts afresh.
  frame(100, 655, 1);
  EXPECT_EQ(w.mis_thrust[2], 0.0f);
}

TEST_F(WeaponScreen, StagesAndGuidanceTabs)
{
  builder(1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_TRUE(shown("mis_thrust[" + std::to_string(s) + "]"));
    EXPECT_TRUE(shown("mis_duration[" + std::to_string(s) + "]"));
  }
  EXPECT_FALSE(shown("type"));
  builder(2);
  veh[0].wpn[PLN_WPN_EDIT].mis_cone_width = 400;
  frame();
  EXPECT_EQ(veh[0].wpn[PLN_WPN_EDIT].mis_cone_width, 180.0f);
  EXPECT_TRUE(shown("mis_crat_per_degpersec"));
}

// ---------------------------------------------------------------- attachment maths

// The records as the editor starts them (the angle units among them).
class AttachmentMaths : public EditorTest {};

TEST_F(AttachmentMaths, OneRotationComesBackAndStoresFollowTheirPart)
{
  const struct {
    float psi, the, phi, psi_out;
  } eulers[] = {{30, 10, 5, 30}, {-90, 0, 0, 270}, {200, -20, 40, 200}, {0, 0, -60, 0}};
  for (const auto& e : eulers) {
    float psi = 0, the = 0, phi = 0;
    get_euler_from_eulers(e.psi, 0, 0, &psi, e.the, 0, 0, &the, e.phi, 0, 0, &phi);
    EXPECT_NEAR(psi, e.psi_out, 1e-3f) << e.psi;
    EXPECT_NEAR(the, e.the, 1e-3f) << e.psi;
    EXPECT_NEAR(phi, e.phi, 1e-3f) << e.psi;
  }
  // Two turns of heading add.
  float psi = 0, the = 0, phi = 0;
  get_euler_from_eulers(30, 45, 0, &psi, 0, 0, 0, &the, 0, 0, 0, &phi);
  EXPECT_NEAR(psi, 75, 1e-3f);

  // Every deflection a store could wrongly read is set apart.
  flt_struct& f = flt[0];
  for (int i = 0; i < 73; ++i) {
    f.rudd_def[i] = 100.0f + i;
    f.gear_psi[i] = 200.0f + i;
    f.gear_phi[i] = 300.0f + i;
  }
  veh[0].wpn_att_prt[5] = 3;
  for (int con = 0; con <= 20; ++con) {
    veh[0].wpn_att_con[5] = con;
    float want_psi = 0, want_phi = 0;
    if (con == 6) want_psi = f.rudd_def[3 + 8];
    if (con >= 12 && con <= 17) {
      want_psi = f.gear_psi[67 + con - 12];
      want_phi = f.gear_phi[67 + con - 12];
    }
    EXPECT_EQ(wpn_att_psi(0, 5), want_psi) << con;
    EXPECT_EQ(wpn_att_phi(0, 5), want_phi) << con;
  }
  veh[0].wpn_att_con[5] = 14;
  EXPECT_EQ(wpn_att_phi(0, 5), 369.0f);  // gear leg 3 is part 69
}

// ---------------------------------------------------------------- lights

TEST_F(WeaponScreen, EditorLightsAreSpritesOfOneScale)
{
  record_drawing();
  stg.drawtexlites = 0;
  ren.zoom_act = 2.0f;  // the editor's zoom leaves the sprites' scale be
  ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0;
  util_point_lite_init(0);
  util_point_lite_setref(100, 0, 0, 0, 0, 0);
  util_point_lite_draw(0, 0, 0, 1, 1, 1, 0.5f, 1, 3, 0, LITE_REGULAR);
  util_point_lite_close();
  acf_gl_reset();
  float half = 0;
  int binds = 0, sizes = 0;
  for (const auto& [n, a] : g_gl) {
    if (n == "vertex") half = std::max(half, a[0]);
    if (n == "bind") binds += a[0] == 225;
    if (n == "point_size") ++sizes;
    if (n == "alpha") {
      EXPECT_EQ(a[0], 0.5f);
    }
  }
  EXPECT_EQ(binds, 1);
  EXPECT_EQ(sizes, 0);
  EXPECT_NEAR(half, std::pow(100.0f, 0.7f) * 0.01f, 1e-4f);
  EXPECT_NEAR(half, 0.251f, 0.001f);
}

}  // namespace
