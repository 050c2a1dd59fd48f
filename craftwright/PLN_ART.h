// The instrument artwork the editor needs before it starts: every instrument
// type has its own image, the inventory of what lies under the artwork
// folder, and the images loaded into their texture slots.
#pragma once
#include <string>

constexpr int PLN_INS_FOUND_MAX = 2452;  // files the inventory holds
constexpr int PLN_INS_TEX_FIRST = 7942;  // texture slot of instrument type 0
constexpr int PLN_LIGHT_TEX = 225;

// Paths of the files found under the artwork folder, relative to bmp_path.
extern std::string ins_file_found[PLN_INS_FOUND_MAX];
extern int num_bmps_found;

// The fatal "Instrument used multiple times!" naming the first artwork path
// two instrument types of the table (ins_path's 613 entries) share.
void PLN_check_ins_paths(const std::string* paths);
// Adds every image under folder (a program path ending in ':') to the
// inventory, depth first in each folder's sorted order. Symbolic links to
// folders are not followed. A 2452nd file is the fatal "Too many instruments
// found!".
void handle_ins_level(const std::string& folder);
// Loads the image of every instrument type into slots 7942 onwards; a missing
// one is the fatal "I could not find an instrument!" naming it.
void PLN_load_ins_art();
