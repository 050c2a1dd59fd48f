// A running-program script for the aircraft editor, written frame by frame.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "program_install.h"

// An aircraft file's bytes: the record follows a head of this many bytes.
constexpr size_t ACF_FILE_HEAD = 5;

// The value at offset at of the aircraft record in the file's bytes.
template <typename T>
T acf_get(const std::string& acf, size_t at)
{
  T v{};
  std::memcpy(&v, acf.data() + ACF_FILE_HEAD + at, sizeof v);
  return v;
}

// Offset of element i of a float or int array field of the aircraft record.
#define AT(field, i) (offsetof(veh_struct, field) + 4 * static_cast<size_t>(i))

// A script written frame by frame: clicks on number fields by their window
// point, menu picks through the menu bar, keys typed.
class EditorScript {
public:
  // The upper (up) or lower half of column col of the number field at window
  // point (x, y): the window's y runs upward from the bottom of 768 pixels.
  void field(float x, float y, int col, bool up, int times = 1)
  {
    for (int i = 0; i < times; ++i) click(static_cast<int>(x) + 10 * col + 5, static_cast<int>(768 - (up ? y + 6 : y - 6)));
  }
  void click(int px, int py)
  {
    line("move " + std::to_string(px) + " " + std::to_string(py));
    line("ldown");
    line("lup");
    frame_ += 1;
  }
  void drag(int x0, int y0, int x1, int y1)
  {
    line("move " + std::to_string(x0) + " " + std::to_string(y0));
    line("ldown");
    for (int s = 1; s <= 4; ++s)
      line("move " + std::to_string(x0 + (x1 - x0) * s / 4) + " " + std::to_string(y0 + (y1 - y0) * s / 4));
    line("lup");
    line("move 500 5");
  }
  void menu(const ProgramMenus& m, const char* title, int code)
  {
    line("move " + m.title(title));
    line("ldown");
    line("lup");
    line("move " + m.item(title, code));
    line("ldown");
    line("lup");
    frame_ += 4;
  }
  void key(int vk)
  {
    line("keydown " + std::to_string(vk));
    line("keyup " + std::to_string(vk));
  }
  // A key held down over the steps until key_up, such as Caps Lock.
  void key_down(int vk) { line("keydown " + std::to_string(vk)); }
  void key_up(int vk) { line("keyup " + std::to_string(vk)); }
  // File › Save As: the proposed name erased, stem typed with ".ACF", Return.
  void save_as(const ProgramMenus& m, const std::string& stem)
  {
    menu(m, "File", 303);
    wait(5);
    type_name(stem);
  }
  // A menu item picked by its code, as the key table does: for windows
  // such as the panel editor's that cover the menu bar.
  void pick(int code)
  {
    line("menu " + std::to_string(code));
    frame_ += 4;
  }
  // Save As picked by its code; the dialog as in save_as.
  void save_as_picked(const std::string& stem)
  {
    pick(303);
    wait(5);
    type_name(stem);
  }
  // File › Quit, picked by its code.
  void quit() { pick(305); }
  // The mouse to the script point (px, py) without a click, such as off
  // every field before a screenshot, where no help text opens.
  void move(int px, int py) { line("move " + std::to_string(px) + " " + std::to_string(py)); }
  void wait(int frames) { frame_ += frames; }
  // The whole screen saved by the program as screenshot_<n>.bmp, n counting
  // the script's shots from 0, in the frame after the last step.
  void shot() { line("shot"); }
  std::string text() const { return text_; }

private:
  // Into the open Save As dialog: the proposed name erased, stem typed with
  // ".ACF", Return.
  void type_name(const std::string& stem)
  {
    for (int i = 0; i < 20; ++i) key(0x08);
    for (const char c : stem) key(c);
    key(0xBE);
    for (const char c : std::string("ACF")) key(c);
    key(0x0D);
    wait(10);
  }
  void line(const std::string& what)
  {
    text_ += std::to_string(frame_) + " " + what + "\n";
    frame_ += 1;
  }
  int frame_ = 10;
  std::string text_;
};

// In the open engines window of a new aircraft, the light single's piston
// engine typed figure by figure: on the first tab its 180 hp, its red line
// and top of the green arc at 2700 rpm, idle at 600 rpm and the bottom of the
// green arc at 2100 rpm; on the second tab one thrust point, a propeller of
// 3.2 ft radius (76 in) designed for 2700 rpm and the aircraft's design
// speed of 110 kt, with the new aircraft's own two blades and the blade
// chords. Ends on the second tab. Columns count from the left; a field of d
// digits with n decimals has 10^(d - 1 - n) in column 0; the tabs' strip has
// tab i at (62 + 88 i, 38) from the top left.
inline void SCRIPT_light_single_engine(EditorScript* s)
{
  s->click(62, 38);
  s->wait(3);
  s->field(400, 665, 2, true, 1);
  s->field(400, 665, 3, true, 8);
  // The window keeps the green arc's top above its bottom and the red line
  // at or above both, so the top and the red line stand at 1 rpm when the
  // window opens; the 1 is taken away again, the top of the arc first.
  s->field(420, 565, 1, true, 2);
  s->field(420, 565, 2, true, 7);
  s->field(620, 565, 1, true, 2);
  s->field(620, 565, 2, true, 7);
  s->field(420, 515, 2, true, 6);
  s->field(620, 515, 1, true, 2);
  s->field(620, 515, 2, true, 1);
  s->field(620, 565, 4, false, 1);
  s->field(420, 565, 4, false, 1);
  // One thrust point; its column (x 126) shows the propeller's rows: the
  // radius from its floor of 0.1 ft, the design speed from its floor of 100.
  s->click(62 + 88, 38);
  s->wait(3);
  s->field(50, 615, 0, true, 1);
  s->wait(3);
  s->field(106, 265, 2, true, 3);
  s->field(106, 265, 3, true, 1);
  s->field(116, 115, 1, true, 2);
  s->field(116, 115, 2, true, 6);
  s->field(86, 65, 0, true, 1);
  s->field(86, 65, 1, true, 1);
  // The blade chords in inches (10 in column 0): 6.5 at the root and 3.8
  // at the tip, the light single's 0.085 and 0.05 of the diameter, from the
  // 0.1 in the window holds a new blade's chord of none at. A blade of no
  // chord makes no thrust, and the simulator refuses a lifting part without
  // a root chord.
  s->field(96, 215, 1, true, 6);
  s->field(96, 215, 2, true, 4);
  s->field(136, 215, 1, true, 3);
  s->field(136, 215, 2, true, 7);
  s->wait(3);
}
