// A program started as a process under the test display, from a copy of its
// executable in a fresh install folder, driven by an event script; and where
// the program lays its menus out, to click them.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_menus.h"
#include "bounded_run.h"
#include "test_support.h"

namespace fs = std::filesystem;

struct RunResult {
  int exit_status = -1;
  std::string error_log, std_err;
};

// The build's install folder, where the programs were built.
inline fs::path install_dir() { return ZN_TEST_INSTALL_DIR; }

// An install folder holding a copy of one program and, when asked, the data
// the generator laid out beside it; the program is run in it with an event
// script.
class Install {
public:
  bool make(const std::string& program, bool with_data)
  {
    const fs::path exe = install_dir() / program;
    if (!fs::exists(exe)) return false;
    fs::copy_file(exe, dir_.path() / program);
    // The atlas, pictures, language files and land-use table the programs
    // read at start-up, and a language chosen in an earlier run.
    if (with_data) {
      for (const fs::directory_entry& e : fs::directory_iterator(install_dir()))
        if (e.is_directory()) fs::copy(e.path(), dir_.path() / e.path().filename(), fs::copy_options::recursive);
      choose_language(0);
    }
    program_ = program;
    return true;
  }

  // The resolution preferences an earlier run left with language `lang`;
  // -1: none, a first start.
  void choose_language(int lang)
  {
    const char* prf = "Resources/Preferences/Orvane 7 Resolution.prf";
    fs::remove(dir_.path() / prf);
    if (lang >= 0) write(prf, "I\n760 version\n1024 768 32 1 " + std::to_string(lang) + " 1 0.02 0.02\n");
  }

  // env_prefix: further environment settings for the program, such as "env -u DISPLAY".
  RunResult run(const std::string& script, const std::string& env_prefix = "")
  {
    dir_.write("script.txt", script);
    const std::string folder = dir_.path().string();
    const std::string cmd = "cd '" + folder + "' && " + env_prefix + " ZN_UNATTENDED=1 ZN_EVENT_SCRIPT='" + folder +
                            "/script.txt' " + TEST_bounded(120) + "./" + program_ + " > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exit_status = TEST_bounded_status(status);
    r.error_log = dir_.read("Error.out");
    r.std_err = dir_.read("err.txt");
    return r;
  }

  // Starts the program with no script, waits until its language texts are
  // read (its start-up is far along and the signal is the program's own to
  // handle), then sends it the signal named (TERM, INT) and waits for its end.
  // The signal goes to the program, not to the bound's timeout around it:
  // timeout would pass it on but also start its 20 s kill timer, and a
  // program still finishing its start-up under a loaded machine may need
  // longer to save and end.
  RunResult run_signalled(const std::string& signal)
  {
    const std::string folder = dir_.path().string();
    const std::string cmd = "cd '" + folder + "' && { ZN_UNATTENDED=1 " + TEST_bounded(120) + "./" + program_ +
                            " > out.txt 2> err.txt & p=$!; for i in $(seq 1200); do "
                            "grep -q 'lowest free text index' Error.out 2>/dev/null && break; sleep 0.1; done; "
                            "sleep 1; c=$(cat /proc/$p/task/$p/children 2>/dev/null); kill -" + signal +
                            " ${c:-$p}; wait $p; }";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exit_status = TEST_bounded_status(status);
    r.error_log = dir_.read("Error.out");
    r.std_err = dir_.read("err.txt");
    return r;
  }

  bool has(const std::string& file) const { return fs::exists(dir_.path() / file); }
  std::string read(const std::string& file) const { return dir_.read(file); }
  void write(const std::string& file, const std::string& bytes) const { dir_.write(file, bytes); }
  std::string folder() const { return dir_.folder(); }

private:
  TempDir dir_;
  std::string program_;
};

// Where a program lays its menus out on a 1024 x 768 screen: the same reader
// over the same menu file, in this process. Points are script "move" arguments,
// window pixels with y downward.
class ProgramMenus {
public:
  explicit ProgramMenus(const std::string& program = "Zephon")
  {
    start_records_in(dir_.folder());
    mnw.lang = LANG_ENGLISH;
    men_path = (install_dir() / "Resources:menus:").string();
    MACIBM_read_menus(program + ".txt");
  }
  int menu(const char* title) const
  {
    for (int m = 0; m < MENU_MAX; ++m)
      if (stl.menu_name[m] == title) return m;
    return -1;
  }
  std::string title(const char* t) const
  {
    const int m = menu(t);
    return point((mnw.menux1[m] + mnw.menux2[m]) / 2, (mnw.menuy1[m] + mnw.menuy2[m]) / 2);
  }
  std::string item(const char* t, int code) const
  {
    const int m = menu(t);
    for (int i = 0; i < ITEM_MAX; ++i)
      if (mnw.item_code[m][i] == code && !stl.item_name[m][i].empty())
        return point((mnw.itemx1[m][i] + mnw.itemx2[m][i]) / 2, (mnw.itemy1[m][i] + mnw.itemy2[m][i]) / 2);
    return "";
  }
  static std::string point(float x, float y)
  {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(768 - y));
  }

private:
  TempDir dir_;
};

