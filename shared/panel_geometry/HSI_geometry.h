// What a glass horizontal situation indicator's handler and its artwork
// share: where each source label lies on the needle sheet. The handler cuts
// the labels from these texel rectangles and draws them at their points; the
// artwork paints each legend into its rectangle.
#pragma once

#include <vector>

// The glass types of the HSI handler.
constexpr int HSI_GLASS_GA = 119, HSI_GLASS_BC = 120, HSI_GLASS_HM = 121, HSI_GLASS_OWN = 583;

// A label cell, texels (s1..s2, t1..t2) of the needle sheet, rows counted
// from the sheet's bottom row as the texture holds them, and the point it is
// drawn centred on (x, y) in instrument pixels.
struct HSI_label_cell {
  float s1, s2, t1, t2;
  float x, y;
};

// Label cells per label code: the shown source's and the two bearing
// sources' codes 0 to 12.
struct HSI_label {
  int code;
  HSI_label_cell cell;
};

// The GA face's cells; the bearing read-out face uses the same cells at
// other points.
inline constexpr HSI_label HSI_GA_PRIMARY[] = {
    {0, {176, 184, 96, 128, 0, 0}}, {1, {176, 184, 64, 96, 0, 0}}, {2, {192, 200, 96, 128, 0, 0}},
    {3, {184, 192, 96, 128, 0, 0}}, {4, {184, 192, 64, 96, 0, 0}}, {5, {200, 208, 96, 128, 0, 0}},
    {6, {192, 200, 64, 96, 0, 0}},
};
inline constexpr HSI_label HSI_GA_BEARING[] = {
    {7, {176, 208, 53, 63, 0, 0}},  {8, {176, 208, 33, 43, 0, 0}},  {9, {176, 208, 43, 53, 0, 0}},
    {10, {176, 208, 23, 33, 0, 0}}, {11, {176, 208, 3, 13, 0, 0}}, {12, {176, 208, 13, 23, 0, 0}},
};
inline constexpr HSI_label HSI_BC_CELLS[] = {
    {0, {288, 312, 60, 72, -55, -55}},    {1, {288, 312, 12, 24, -55, -55}},    {2, {288, 312, 36, 48, -55, -55}},
    {3, {288, 312, 48, 60, -55, -55}},    {4, {288, 312, 0, 12, -55, -55}},     {5, {288, 312, 24, 36, -55, -55}},
    {7, {288, 300, 188, 216, -60, 20}},   {8, {288, 300, 134, 162, -60, 20}},   {9, {288, 300, 162, 188, -60, 20}},
    {10, {300, 312, 188, 216, -60, -20}}, {11, {300, 312, 134, 162, -60, -20}}, {12, {300, 312, 162, 188, -60, -20}},
};
inline constexpr HSI_label HSI_HM_CELLS[] = {
    {0, {288, 324, 90, 108, 60, -58}},  {1, {288, 324, 54, 72, 60, -58}},   {3, {288, 324, 72, 90, 60, -58}},
    {4, {288, 324, 36, 54, 60, -58}},   {7, {288, 324, 90, 108, -56, 44}},  {8, {288, 324, 54, 72, -56, 44}},
    {9, {288, 324, 18, 36, -52, -48}},  {10, {288, 324, 72, 90, 56, 44}},   {11, {288, 324, 36, 54, 56, 44}},
    {12, {288, 324, 0, 18, -52, -58}},
};
// The HM face's arc view: TO and FROM of a VOR beside the course pointer.
inline constexpr HSI_label_cell HSI_HM_TO = {288, 324, 198, 216, -30, 30}, HSI_HM_FROM = {288, 324, 180, 198, -30, 30};

// A label cell of a glass HSI's needle sheet: the label code it stands for
// (0 to 12, the shown source's and the two bearing sources' codes, or the
// arc view's TO and FROM cells of type 121) and its texel rectangle, rows
// counted from the sheet's bottom row as the texture holds them.
struct HSI_glass_cell {
  int code;
  float s1, s2, t1, t2;
};
constexpr int HSI_GLASS_TO = 13, HSI_GLASS_FROM = 14;

// Every label cell a glass type cuts from its needle sheet (the artwork
// paints its legends there); none for any other type.
inline std::vector<HSI_glass_cell> HSI_glass_cells(int code)
{
  std::vector<HSI_glass_cell> out;
  const auto add = [&out](int label, const HSI_label_cell& c) { out.push_back({label, c.s1, c.s2, c.t1, c.t2}); };
  switch (code) {
  case HSI_GLASS_GA:
  case HSI_GLASS_OWN:
    for (const HSI_label& l : HSI_GA_PRIMARY) add(l.code, l.cell);
    for (const HSI_label& l : HSI_GA_BEARING) add(l.code, l.cell);
    break;
  case HSI_GLASS_BC:
    for (const HSI_label& l : HSI_BC_CELLS) add(l.code, l.cell);
    break;
  case HSI_GLASS_HM:
    for (const HSI_label& l : HSI_HM_CELLS) add(l.code, l.cell);
    add(HSI_GLASS_TO, HSI_HM_TO), add(HSI_GLASS_FROM, HSI_HM_FROM);
    break;
  default: break;
  }
  return out;
}
