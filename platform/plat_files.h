// Files and folders: where the program lives and how a data file is found.
#pragma once
#include <cstdio>
#include <string>

// The full native path of the running program ("/…/install/Zephon").
std::string PLAT_program_path();

// When the native path names no existing file, look each missing component up
// without regard to case (data files are named "Cessna.ACF" and asked for as
// "cessna.acf"). Rewrites the path and returns 1 when a match was found or the
// path existed already, else leaves it unchanged and returns 0.
int PLAT_resolve_nocase(std::string& native_path);

// Reads a whole file into *out without ever throwing. 1 when read; 0 when
// nothing is at the path; -1 when something is there that cannot be read
// whole (a folder, a device, no permission, an error of the disk, more than
// max_bytes), with the reason in *why.
int PLAT_read_file(const std::string& native_path, std::string* out, std::string* why, long long max_bytes);

// Makes the native folder the program's working folder; 1 when it is.
int PLAT_enter_folder(const std::string& native_path);

// Creates the folder and its parents; returns 1 when it exists afterwards.
int PLAT_make_dirs(const std::string& native_path);

// Safe replacement of a file. The new contents go to a temporary file beside
// the target (same folder, so the final rename stays on one file system);
// only once they are whole on the disk does the temporary file take the
// target's name, in one step. Until then, and after any failure, the old file
// stays exactly as it was. A symbolic link is followed, so the link stays and
// the file it names is replaced; an existing file keeps its permission bits.
struct PLAT_replacement {
  std::string target;  // the file to replace, links followed
  std::string temp;    // the temporary file beside it, "" when none is open
  bool in_place = false;  // a device or pipe: written as it stands, never renamed over
};
// Creates the temporary file and returns it open for writing in binary mode,
// or nullptr (errno set) when the target is a folder or a file that may not be
// written, or the folder takes no new file. A target that is not a plain file
// (a device such as /dev/null, a pipe) is opened and written in place.
std::FILE* PLAT_replace_begin(const std::string& native_path, PLAT_replacement* r);
// Flushes f, forces it to the disk, closes it and renames it over the target.
// Returns 1 when the new file is in place; otherwise 0, with the temporary file
// removed and the old file untouched. f is closed in both cases.
int PLAT_replace_commit(std::FILE* f, PLAT_replacement* r);
// Closes f and removes the temporary file; the old file is left as it was.
void PLAT_replace_abandon(std::FILE* f, PLAT_replacement* r);

// Removes the temporary files of replacements (".<name>.tmp-<pid>-<n>") that a
// program killed between writing and renaming them left behind, in the folder
// and its subfolders down to depth levels (links are not followed). A file
// whose process still runs is left alone: it may be in the middle of a save.
// Returns how many were removed.
int PLAT_remove_orphan_temps(const std::string& native_folder, int depth);
