// The two weapon windows: the attachment window, which hangs up to 24 weapon
// files on the aircraft, each at its place and angles and optionally moving
// with a control surface or gear leg; and the builder, which makes one weapon
// file from the weapon kept in slot PLN_WPN_EDIT.
#pragma once
#include <string>

constexpr int PLN_WIN_ATTACH = 907;
constexpr int PLN_WIN_BUILDER = 908;
constexpr int PLN_ATTACH_ROWS = 12;  // slots a tab of the attachment window shows

// The row height of slot en on attachment tab `tab` (slots 12·tab onward).
float PLN_attach_row_y(int tab, int en);
// The attachment window's screen for tab `tab` below tab_dy of tab strip.
void PLN_attach_screen(int tab, float tab_dy);
// The builder's screen: tabs 0 to 2, and the weapon's body on tab 3.
void PLN_builder_screen(int tab, float tab_dy);
// The screen of window win (907 or 908) for tab `tab`.
void PLN_weapon_screen(int win, int tab, float tab_dy);
// The mirror dihedral of a fin whose edited dihedral is d: the same, or its
// negative for a fin standing within half a degree of upright.
float PLN_fin_mirror(float d);
// 1 when the file at picked is the one a weapon called name is read from:
// the aircraft's own "weapons" folder when it holds one, else "Weapons:".
int PLN_weapon_pick_readable(const std::string& name, const std::string& picked);
