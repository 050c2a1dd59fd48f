// Shared pieces of the test binaries: alerts captured instead of shown, and a
// temporary install folder with the records started in it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "HL_ALERT.h"

// Every test starts with a guard as the alert sink: a fatal alert fails the
// running test with its text (and throws XException, ending that test only)
// instead of aborting the binary. A test that must see the alert window itself
// sets the sink to null in its SetUp; this puts the guard back.
void use_test_alert_guard();

// While alive, every alert is recorded here instead of shown; a fatal alert
// is recorded and then thrown as XException.
class AlertCapture {
public:
  AlertCapture();
  ~AlertCapture();
  AlertCapture(const AlertCapture&) = delete;
  AlertCapture& operator=(const AlertCapture&) = delete;

  const std::vector<ALERT_record>& alerts() const;
  // First line of the last alert, or "" when none was raised.
  std::string last_first_line() const;
  void clear();
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the programs write a folder: native, ending in '/'.
  std::string folder() const { return path_.string() + "/"; }
  // Writes bytes to a file relative to the folder (sub-folders created).
  std::string write(const std::string& rel, const std::string& bytes) const;
  std::string read(const std::string& rel) const;

private:
  std::filesystem::path path_;
};

// The wall-clock bound for a program run by a test, from the seconds the run
// takes on a quiet machine. The bound is there to end a hung program, not to
// time it: a Debug build with sanitizers on a machine busy with parallel
// builds runs a start-up several times slower, so the bound allows for that.
inline int TEST_run_bound_s(int quiet_s) { return 5 * quiet_s; }

// The shared records put into their start-up state, with the install folder
// at dir (a native folder ending in '/').
void start_records_in(const std::string& dir);
