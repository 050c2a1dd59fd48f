// What the engine gauges' handler and their artwork share: the quantity each
// engine gauge code shows and the places of its read-out. The handler reads
// the value and scale by the quantity; the artwork paints a drum counter of
// those places under a dial's needle where the handler turns one.
#pragma once

#include <algorithm>
#include <iterator>

enum ENG_kind {
  ENG_K_PRP, ENG_K_ENG, ENG_K_N1, ENG_K_N2, ENG_K_MPR, ENG_K_EPR, ENG_K_TRQ, ENG_K_FF, ENG_K_ITT, ENG_K_EGT,
  ENG_K_CHT, ENG_K_OILP, ENG_K_OILT,
  ENG_K_HELO, ENG_K_GYRO  // the rotor tachometers
};

constexpr int ENG_NO_CODE = -1;

struct ENG_kind_row {
  ENG_kind kind;
  // Round, round with a read-out, tape, engine-page round, engine-page linear.
  int codes[5];
  int cus;  // the aircraft's custom gauge entry
  int digits, decimals;
};

inline constexpr ENG_kind_row ENG_KINDS[] = {
    {ENG_K_PRP, {294, 301, 308, 196, 573}, 4, 4, 0},
    {ENG_K_ENG, {461, 462, 463, 197, 574}, 4, 4, 0},
    {ENG_K_N1, {295, 302, 309, 198, 575}, 5, 3, 0},
    {ENG_K_N2, {539, 541, 543, 199, 576}, 6, 3, 0},
    {ENG_K_MPR, {296, 303, ENG_NO_CODE, 200, 577}, 7, 3, 1},
    {ENG_K_EPR, {297, 304, 311, 201, 578}, 8, 3, 2},
    {ENG_K_TRQ, {298, 305, 312, 202, 579}, 9, 3, 0},
    {ENG_K_FF, {299, 306, 313, 203, 580}, 10, 4, 0},
    {ENG_K_ITT, {300, 307, 314, 204, 581}, 11, 4, 0},
    {ENG_K_EGT, {538, 540, ENG_NO_CODE, 205, 582}, 12, 4, 0},
    {ENG_K_CHT, {310, 542, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE}, 13, 4, 0},
    {ENG_K_OILP, {598, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE}, 14, 3, 0},
    {ENG_K_OILT, {599, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE}, 15, 3, 0},
    {ENG_K_HELO, {322, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE}, 4, 4, 0},
    {ENG_K_GYRO, {323, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE, ENG_NO_CODE}, 4, 4, 0},
};

// The row of a type code; null for a code no engine gauge shows.
inline const ENG_kind_row* ENG_kind_of(int type)
{
  if (type < 0) return nullptr;
  for (const ENG_kind_row& r : ENG_KINDS)
    if (std::find(std::begin(r.codes), std::end(r.codes), type) != std::end(r.codes)) return &r;
  return nullptr;
}

// The dials that turn a drum read-out under their needle.
inline bool ENG_has_drum(int t)
{
  return (t >= 301 && t <= 307) || t == 462 || (t >= 540 && t <= 542) || (t >= 196 && t <= 205);
}

// The places of the drum counter an engine dial of type code t reads out
// under its needle (layer 1's drums behind layer 3's rim); 0 for none.
inline int ENG_drum_digits(int t)
{
  const ENG_kind_row* r = ENG_has_drum(t) ? ENG_kind_of(t) : nullptr;
  return r ? r->digits : 0;
}
