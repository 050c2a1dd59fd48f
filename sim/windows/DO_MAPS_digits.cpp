/*
 * Turns a single digit into its character, anything else into '0'.
 */
#include "DO_MAPS_digits.h"

char int_to_chr(int input)
{
  if (input < 0 || input > 9) return '0';
  return static_cast<char>('0' + input);
}
