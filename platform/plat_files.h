// Files and folders: where the program lives and how a data file is found.
#pragma once
#include <string>

// The full native path of the running program ("/…/install/Zephon").
std::string PLAT_program_path();

// When the native path names no existing file, look each missing component up
// without regard to case (data files are named "Cessna.ACF" and asked for as
// "cessna.acf"). Rewrites the path and returns 1 when a match was found or the
// path existed already, else leaves it unchanged and returns 0.
int PLAT_resolve_nocase(std::string& native_path);

// Creates the folder and its parents; returns 1 when it exists afterwards.
int PLAT_make_dirs(const std::string& native_path);
