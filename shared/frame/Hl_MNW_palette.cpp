// The colour palette: fixed entries, and the interface colours taken from the
// widget atlas so the flat fills match the artwork.
#include <cstdint>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"

namespace {

struct fixed_colour {
  int index;
  float r, g, b;
};

// Entries not listed stay black: 28..41 come from the atlas, 42 and 92 from
// the lighting and fog, 69..72 pulse every frame, 93 is a plug-in's colour,
// and 75..86 are never set.
constexpr fixed_colour kFixed[] = {
    {0, 1, 1, 1},          {1, 0.8f, 0, 0},       {2, 1, 1, 0.2f},       {3, 0.9f, 0.9f, 0.9f},
    {4, 0.7f, 0.7f, 0.7f}, {5, 0.4f, 0, 0},       {6, 1, 1, 0},          {7, 0.9f, 0.9f, 1},
    {8, 0.3f, 0.3f, 0.3f}, {9, 0.2f, 0, 0},       {10, 1, 0.8f, 0.2f},   {11, 0.9f, 0.9f, 0.9f},
    {12, 0.1f, 0.1f, 0.1f}, {13, 0, 0.8f, 0},     {14, 0.1f, 0.1f, 0.1f}, {15, 0, 0, 0},
    {16, 0.4f, 0.4f, 1},   {17, 0, 0, 0.6f},      {18, 0, 0, 0},         {19, 0, 0, 0},
    {20, 1, 1, 1},         {21, 1, 1, 1},         {22, 1, 1, 1},         {23, 0, 0, 0},
    {24, 0, 0, 0},         {25, 1, 1, 1},         {26, 1, 1, 1},         {27, 1, 1, 1},
    {43, 1, 1, 1},         {44, 0.1f, 1, 0.1f},   {45, 1, 0.4f, 0.4f},   {46, 1, 1, 0.6f},
    {47, 0.6f, 0.6f, 1},   {48, 1, 0.5f, 0},      {49, 0.8f, 0.8f, 0.8f}, {50, 0, 0.8f, 0},
    {51, 1, 0.2f, 0.2f},   {52, 1, 1, 0.2f},      {53, 0.4f, 0.4f, 1},   {54, 0.5f, 0.3f, 0},
    {55, 0.5f, 0.5f, 0.5f}, {56, 0, 0.6f, 0},     {57, 0.6f, 0.2f, 0},   {58, 1, 1, 0},
    {59, 0.2f, 0.2f, 0.8f}, {60, 0.8f, 0, 0.8f},  {61, 0.2f, 0.2f, 0.2f}, {62, 0, 0.2f, 0},
    {63, 0.6f, 0.6f, 0},   {64, 0.15f, 0.15f, 0.6f}, {65, 1, 0.2f, 1},   {66, 0, 0, 0},
    {67, 0, 0.1f, 0},      {68, 0.49f, 0.43f, 0.24f}, {73, 1, 1, 1},     {74, 1, 0.2f, 0.2f},
    {87, 0.5f, 0.5f, 0.4f}, {88, 1, 0.3f, 0},     {89, 0.5f, 0.5f, 0.4f}, {90, 0.8f, 0.8f, 0.7f},
    {91, 1, 1, 0.9f},
};

struct atlas_sample {
  int index, x, y;
};

// One swatch every 8 rows down column 319, and one more at (395, 115).
constexpr atlas_sample kAtlas[] = {
    {28, 319, 155}, {29, 319, 147}, {30, 319, 139}, {31, 319, 131}, {32, 319, 123},
    {34, 319, 115}, {35, 319, 107}, {36, 319, 99},  {37, 319, 91},  {38, 319, 83},
    {39, 319, 75},  {40, 319, 67},  {41, 395, 115},
};

}  // namespace

void MACIBM_set_palette()
{
  for (const fixed_colour& c : kFixed) {
    col_rgb[c.index][0] = c.r;
    col_rgb[c.index][1] = c.g;
    col_rgb[c.index][2] = c.b;
  }
}

void MACIBM_palette_from_atlas(const uint8_t* atlas)
{
  for (const atlas_sample& s : kAtlas) {
    const uint8_t* px = atlas + (static_cast<size_t>(s.y) * ATLAS_ROW_PIXELS + s.x) * 4;
    for (int k = 0; k < 3; ++k) col_rgb[s.index][k] = px[k] / 255.0f;
  }
  for (int k = 0; k < 3; ++k) col_rgb[33][k] = (col_rgb[29][k] + col_rgb[32][k]) * 0.5f;
}
