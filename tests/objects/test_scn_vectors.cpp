// The small shared functions of the local-frame module.
#include <gtest/gtest.h>

#include <climits>

#include "SCN_VECTORS.h"

namespace {

TEST(ScnVectors, CharacterValues)
{
  struct Case {
    char c;
    int want;
  } cases[] = {{'0', 0}, {'7', 7}, {'9', 9}, {'+', 1}, {'-', -1}, {'x', 0}, {' ', 0}, {'\0', 0}};
  for (const Case& c : cases) EXPECT_EQ(chr_to_int(c.c), c.want) << c.c;
}

TEST(ScnVectors, WrapIntoRange)
{
  struct Case {
    int in, min, max, want;
  } cases[] = {
      {12, 1, 10, 2},   {0, 1, 10, 10},  {7, 5, 4, 7},     // width 0 returns the input
      {5, 1, 10, 5},    {1, 1, 10, 1},   {10, 1, 10, 10},  {-35, 1, 36, 1},
      {45, 1, 36, 9},   {256, 0, 255, 0}, {-1, 0, 255, 255},
      {INT_MIN, 0, 9, 2}, {INT_MAX, 0, 9, 7},              // far-off values in one step
      {3, 10, 1, 3},                                       // a reversed range has nothing to wrap into
  };
  for (const Case& c : cases) EXPECT_EQ(intwrap(c.in, c.min, c.max), c.want) << c.in << " [" << c.min << "," << c.max << "]";
}

}  // namespace
