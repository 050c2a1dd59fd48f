#include "HL_NET.h"

bool str_is_int(const std::string& str)
{
  for (char c : str) {
    if (!(c >= '0' && c <= '9') && c != '+' && c != '-') return false;
  }
  return true;
}
