// The file layer: file-type codes, the ':' path convention, the common header
// (byte-order mark and version) and the exception that carries an alert out of
// a worker job.
#pragma once
#include <string>

#include "IO_MAP.h"

// File-type codes. Binary: 3, 4, 11, 12, 13, 16, 17, 21; all others are text.
enum {
  FT_TEXT = 0, FT_FOLDER = 1, FT_AFL = 2, FT_WPN = 3, FT_ACF = 4, FT_OBJ = 5, FT_SIT = 6, FT_SMO = 7,
  FT_LOG = 8, FT_FMS = 9, FT_GAM = 10, FT_TRA = 11, FT_CAR = 12, FT_SPA = 13, FT_REG = 14, FT_WAV = 15,
  FT_BMP = 16, FT_ENV = 17, FT_IMG = 18, FT_PNL_IMG = 19, FT_FDR = 20, FT_PRF = 21, FT_APT = 22, FT_NAV = 23,
  FT_CODES = 24
};

int ftype_is_binary(int ftype);

// Converts a program path to the host's form in place: every ':' or '\' after
// the install folder (a native path) becomes '/', at any length.
void set_dir_chars(std::string* str_path);

// Native path of a program path, looked up without regard to case when the
// exact name is missing. Empty (and named once in "Error.out") when the
// path is longer than the system opens.
std::string native_path(const std::string& stl_path);

// Drops the last four characters of a name longer than four (its old
// extension) and appends the extension of the file-type code, if any.
void set_ext(std::string& cs, int file_type);

// Opens the file on inf[inf_use] and reads its header. version > 0 also checks
// the stored version (a mismatch fails quietly, or with the fatal wrong-version
// alert when alert_bad_version is 1). Returns 1 when open and good.
int inf_open(std::string stl_path, int ftype, int version, int alert_bad_version);

// Opens ouf and writes the header; a failure shows the save-failure message
// and returns 0.
// The file is written beside the old one, which stays as it was until
// ouf_commit puts the new file whole in its place.
int ouf_open(std::string stl_path, int ftype, int version);

// Ends the file ouf_open began: flushed to the disk and put in place of the old
// file in one step. Returns 1 when it is there. When any write failed (a full
// disk) or the stream holds an error, nothing replaces the old file, the user
// is told (first line failed_line, or the general could-not-write line) and 0
// comes back. ouf is left closed and clear either way.
int ouf_commit(const char* failed_line = nullptr);

// An alert raised where it cannot be shown (a worker job), carried to the
// thread that collects the job and raised there again.
class XException {
public:
  // Four empty lines from "no exception", line 0: what a job that raised
  // nothing holds in the worker pool's table.
  XException();
  XException(std::string c1, std::string c2, std::string c3, std::string c4, const char* file, int line,
             int type = 17);
  XException(const XException&) = default;
  XException& operator=(const XException&) = default;
  virtual ~XException() = default;
  // Shows the alert as fatal; the program ends once it is dismissed.
  void ReportAndQuit() const;

  std::string c1_, c2_, c3_, c4_;
  const char* file_;
  int line_;
  int type_;  // the kind the alert was raised with
};
