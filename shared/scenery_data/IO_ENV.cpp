#include "IO_ENV.h"

int TXT_MAP_eoln(const unsigned char* MAP_add, int c)
{
  const unsigned char b = MAP_add[c];
  return b == 0 || b == '\r' || b == '\n';
}

void TXT_MAP_finish_line(const unsigned char* MAP_add, int* c, int c_max)
{
  while (*c < c_max && TXT_MAP_eoln(MAP_add, *c)) ++*c;
}

int fltrange(float x, float lo, float hi) { return lo <= x && x <= hi; }
