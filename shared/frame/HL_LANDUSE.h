// The land-use texture table "terrain:land_use.txt" of the bitmap folder: which
// terrain texture draws each land-use code, read once at start-up, and the
// check that every land texture's border images can be opened, so a broken
// installation stops at start-up instead of in flight.
#pragma once

constexpr int LANDUSE_RECORDS = 80;    // records the table holds
constexpr int LANDUSE_CODE_MAX = 96;   // land-use codes are 0..96
constexpr int LANDUSE_WATER_A = 14, LANDUSE_WATER_B = 15;
constexpr int LANDUSE_VERSION = 3;

// Fills ren.num_land_texes, ren.tex_of_use, ren.tex_is_water and stl.tex_path
// from the table: textures numbered in the order their names first appear,
// water textures first. Every problem is a fatal alert.
void LANDUSE_read_table();
// Maps the four border images of every land texture (water is skipped) and
// ends the program with a fatal alert naming the first one missing.
void LANDUSE_check_textures();
