// Read-only memory-mapped files and the check of the common header at their
// start (module IO_UTILS). Large data files (scenery tiles, the airport,
// navigation-aid, fix and airway files, the star catalogue, images) are mapped
// and scanned in place by an index into the bytes instead of through a stream.
#pragma once
#include <cstddef>

// One whole file mapped read-only. The bytes stay valid while the object
// lives; it unmaps and closes when destroyed or mapped again. Never shared
// between threads.
class XMappedFile {
public:
  // Maps inFileName (a native path) when it is neither null nor empty; the
  // mapped start, or null, goes to *MAP_add.
  XMappedFile(const char* inFileName, const unsigned char** MAP_add);
  ~XMappedFile();
  XMappedFile(const XMappedFile&) = delete;
  XMappedFile& operator=(const XMappedFile&) = delete;

  // Releases what the object holds and maps another file, so one object can
  // try several places in turn. Returns the mapped start, or null when the file
  // is missing, unreadable or empty. A view that cannot be mapped ends the
  // program with "Xmapped file ran out of memory".
  const unsigned char* retry(const char* inFileName);

  const unsigned char* begin() const { return mBegin; }
  const unsigned char* end() const { return mEnd; }
  size_t size() const { return static_cast<size_t>(mEnd - mBegin); }
  bool ok() const { return mBegin != nullptr; }

private:
  void release();

  const unsigned char* mBegin = nullptr;
  const unsigned char* mEnd = nullptr;  // one past the last byte
  int mFile = -1;                       // open descriptor, -1 when none
};

// Checks the common header of the file-type code ftype at the start of a
// mapped file against req_version_str (the version as text). *c_max receives
// the byte count and *c_use the index of the first byte after the header,
// where the format's own reader goes on. Returns 1 when the header is good;
// 0, with no message, for no view, an empty file, a bad mark or another
// version. "NOT ORVANE" (images, which carry no header) returns 1 with *c_use 0.
// Binary codes set rev_inf_bin from the mark (main thread only); the airport
// and navigation-aid files (codes 22, 23) leave the notice after their version
// in copyright_apt or copyright_nav.
int MAP_check_file(int ftype, const XMappedFile& MAP_file, const unsigned char* MAP_add, int* c_use, int* c_max,
                   const char* req_version_str);
