// Small widgets and texture helpers the editors share: the character field
// whose characters are stepped by clicks (a tail number, an airport code),
// the icon button drawn from the interface atlas, and texture coordinates
// set on every texture unit in use.
#pragma once
#include <string>

// One texture coordinate on every unit in use (num_texes 1 to 4): the plain
// coordinate with one unit, the multitexture one on units 0 .. num_texes - 1
// otherwise; any other count sets nothing. Inside glBegin only.
void OGL_multi_st(float s, float t);
void OGL_multi_stv(const float* st);

// The code an upper-half (dir -1) or lower-half (dir +1) click gives a
// character: blank, the digits, the capital letters and '-' in a ring, a
// lower-case letter stepped as its capital.
char BTN_chars_step(char c, int dir);
// A field of dim characters at (x, y), boxes 10 units wide: a click below the
// box's middle steps the character on, above it back. The label's left text
// stands before the field; its help shows while the pointer rests on a box.
void BTN_chars(float x, float y, char* chars, int dim, std::string label0);

// The atlas sprite centred on (x_center, y_center), of half-size sdx by sdy,
// from the cell at (sc_on, tc_on) while var is set, else (sc_off, tc_off).
// With no menu open and the pointer on it, its help shows and a click this
// frame returns 1; otherwise 0.
int BTN_icon(float x_center, float y_center, float sc_off, float tc_off, float sc_on, float tc_on, float sdx,
             float sdy, int color, int var, std::string label0);
