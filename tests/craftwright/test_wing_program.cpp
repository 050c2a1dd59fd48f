// The wings and flaps in the running editor, as a new user meets them: a new
// aircraft from the File menu, its first wing given a semi-length, chords
// and dihedral by clicks on the digits of the wings window while the drawing
// beside the fields follows, flaps checked on two of its elements, the flap
// type picked on the control surfaces window, the airfoils window looked at,
// the aircraft saved under a name typed into the Save As dialog; the next start
// reads it back and shows the same fields.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_CONTROLS.h"
#include "PLN_NEW.h"
#include "editor_fixture.h"
#include "program_install.h"
#include "editor_script.h"
#include "screen_shots.h"

namespace {

constexpr size_t FILE_HEAD = 5;
constexpr int WING = 9, LEFT_WING = 8;  // the first wing and its mirror
constexpr int FLAP_TYPE = 2;

template <typename T>
T get(const std::string& acf, size_t at)
{
  T v{};
  std::memcpy(&v, acf.data() + FILE_HEAD + at, sizeof v);
  return v;
}

size_t part_at(size_t field, int en) { return field + 4 * static_cast<size_t>(en); }
size_t element_at(size_t field, int en, int el) { return field + 4 * static_cast<size_t>(en * ACF_ELEMS + el); }

// Pixels of a rectangle (window point x1, y1 to x2, y2, y upward) that differ
// clearly between two screenshots.
int changed(const shot_image& a, const shot_image& b, int x1, int y1, int x2, int y2)
{
  int n = 0;
  for (int j = y1; j < y2; ++j)
    for (int i = x1; i < x2; ++i) {
      int d = 0;
      for (int ch = 0; ch < 3; ++ch) d += std::abs(a.px(i, j)[ch] - b.px(i, j)[ch]);
      n += d > 30;
    }
  return n;
}

using EditorWingProgram = EditorTest;

TEST_F(EditorWingProgram, NewAircraftWingShapedAndFlappedIsSavedAndReadBack)
{
  // The new aircraft's own values, which the clicks below move from.
  setup_base_acf();
  const veh_struct base = veh[0];
  ASSERT_EQ(base.semilen_SEG[WING], 0.0f);
  ASSERT_EQ(base.Croot[WING], 0.0f);
  ASSERT_EQ(base.Ctip[WING], 0.0f);
  ASSERT_EQ(base.dihed1[WING], 0.0f);
  ASSERT_GE(base.els[WING], 2);
  ASSERT_LE(base.flap_type, FLAP_TYPE);
  float cl = 0, cd = 0, cm = 0;
  PLN_default_flap_coefficients(FLAP_TYPE, base.flap_cratR, base.flap_cratT, &cl, &cd, &cm);

  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const ProgramMenus menus("Craftwright");
  EditorScript s;
  s.wait(20);
  s.menu(menus, "File", 300);
  s.wait(5);
  s.menu(menus, "Standard", 607);
  s.wait(5);
  s.move(300, 60);
  s.wait(2);
  s.shot();  // 0: wing 1 without a span
  // Semi-length 20 (tens column), root chord 6 and tip chord 4 (units), the
  // dihedral 5 (units).
  s.field(100, 615, 1, true, 2);
  s.field(100, 565, 2, true, 6);
  s.field(100, 515, 2, true, 4);
  s.field(290, 515, 2, true, 5);
  // The element columns show once the wing has a span: flaps on the first
  // two elements, the check boxes of row 190 at x 146 + 46 el.
  s.wait(3);
  s.click(146, 768 - 194);
  s.click(192, 768 - 194);
  s.wait(3);
  s.move(300, 60);
  s.wait(2);
  s.shot();  // 1: the shaped wing with its flaps
  s.click(5, 5);
  s.wait(5);
  // The flap type's list at (720, 615), and the item FLAP_TYPE in the list
  // opened about the type chosen.
  s.menu(menus, "Standard", 616);
  s.wait(5);
  s.click(730, 768 - 618);
  s.wait(2);
  const int sel = base.flap_type, last = 5;
  const float row_y = 615.0f + POPUP_ROW_DY * BTN_textlist_shift_rows(615, sel, last, 0, 768);
  s.click(720, 768 - static_cast<int>(row_y - POPUP_ROW_DY * (FLAP_TYPE - sel) + POPUP_ROW_DY / 2));
  s.wait(3);
  s.move(300, 60);
  s.wait(2);
  s.shot();  // 2: the control surfaces window
  s.click(5, 5);
  s.wait(5);
  s.menu(menus, "Expert", 900);
  s.wait(5);
  s.move(300, 60);
  s.wait(2);
  s.shot();  // 3: the airfoils window
  s.click(5, 5);
  s.wait(5);
  s.save_as(menus, "WINGTEST");
  s.menu(menus, "File", 305);
  RunResult r = in.run(s.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;

  shot_image shots[4];
  for (int n = 0; n < 4; ++n)
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(n) + ".bmp", &shots[n])) << "shot " << n;
  const char* const names[4] = {"new_wings_empty", "new_wings_shaped", "new_controls_flaps", "new_airfoils"};
  for (int n = 0; n < 4; ++n) {
    ASSERT_EQ(shots[n].w, 1024);
    ASSERT_EQ(shots[n].h, 768);
    SHOT_write_png(std::string(names[n]) + ".png", shots[n]);
  }
  // The drawing right of the fields follows the wing: seen from above and
  // behind, one half is drawn above the fuselage and one below it. The band
  // of the fuselage itself (window y 330 to 380) is left out, as the drawing
  // is fitted to the aircraft's size anew and the fuselage moves with it.
  const int upper = changed(shots[0], shots[1], 610, 380, 1000, 700);
  const int lower = changed(shots[0], shots[1], 610, 20, 1000, 330);
  std::printf("drawing pixels changed: %d above the fuselage, %d below it\n", upper, lower);
  EXPECT_GT(upper, 200);
  EXPECT_GT(lower, 200);

  const std::string rel = "Aircraft/wingtest.acf";
  ASSERT_TRUE(in.has(rel)) << r.error_log;
  const auto check = [&](const std::string& acf) {
    EXPECT_FLOAT_EQ(get<float>(acf, part_at(offsetof(veh_struct, semilen_SEG), WING)), 20.0f);
    EXPECT_FLOAT_EQ(get<float>(acf, part_at(offsetof(veh_struct, Croot), WING)), 6.0f);
    EXPECT_FLOAT_EQ(get<float>(acf, part_at(offsetof(veh_struct, Ctip), WING)), 4.0f);
    EXPECT_FLOAT_EQ(get<float>(acf, part_at(offsetof(veh_struct, dihed1), WING)), 5.0f);
    for (int el = 0; el < base.els[WING]; ++el) {
      EXPECT_EQ(get<int>(acf, element_at(offsetof(veh_struct, flap), WING, el)), el < 2 ? 1 : 0) << el;
      EXPECT_EQ(get<int>(acf, element_at(offsetof(veh_struct, ail1), WING, el)), 0) << el;
    }
    EXPECT_EQ(get<int>(acf, offsetof(veh_struct, flap_type)), FLAP_TYPE);
    EXPECT_FLOAT_EQ(get<float>(acf, offsetof(veh_struct, flap_cl)), cl);
    EXPECT_FLOAT_EQ(get<float>(acf, offsetof(veh_struct, flap_cd)), cd);
    EXPECT_FLOAT_EQ(get<float>(acf, offsetof(veh_struct, flap_cm)), cm);
    // The left wing mirrors the right one, its lateral arm negated.
    EXPECT_FLOAT_EQ(get<float>(acf, part_at(offsetof(veh_struct, semilen_SEG), LEFT_WING)), 20.0f);
    EXPECT_FLOAT_EQ(get<float>(acf, part_at(offsetof(veh_struct, Xarm), LEFT_WING)),
                    -get<float>(acf, part_at(offsetof(veh_struct, Xarm), WING)));
    EXPECT_EQ(get<int>(acf, element_at(offsetof(veh_struct, flap), LEFT_WING, 1)), 1);
  };
  const std::string saved = in.read(rel);
  {
    SCOPED_TRACE("saved");
    check(saved);
  }

  // The next start opens the aircraft last saved: its wings and control
  // surfaces windows show what was set, and Save writes the same values.
  EditorScript again;
  again.wait(20);
  again.menu(menus, "Standard", 607);
  again.wait(5);
  again.move(300, 60);
  again.wait(2);
  again.shot();
  again.click(5, 5);
  again.wait(5);
  again.menu(menus, "Standard", 616);
  again.wait(5);
  again.move(300, 60);
  again.wait(2);
  again.shot();
  again.click(5, 5);
  again.wait(5);
  again.menu(menus, "File", 302);
  again.wait(5);
  again.menu(menus, "File", 305);
  r = in.run(again.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  shot_image reopened[2];
  for (int n = 0; n < 2; ++n)
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(n) + ".bmp", &reopened[n])) << n;
  SHOT_write_png("reopened_wings.png", reopened[0]);
  SHOT_write_png("reopened_controls.png", reopened[1]);
  // The fields left of the drawing, and the whole control surfaces window,
  // as they stood before the aircraft was saved (below the title bar, which
  // names the last message shown).
  const int below_title = 768 - 24;
  EXPECT_LT(changed(shots[1], reopened[0], 0, 0, 590, below_title), 20);
  EXPECT_LT(changed(shots[2], reopened[1], 0, 0, 1024, below_title), 20);
  SCOPED_TRACE("reopened");
  check(in.read(rel));
}

}  // namespace
