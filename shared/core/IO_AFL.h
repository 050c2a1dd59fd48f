// Airfoil files: one wing section at one Reynolds number, read into one table
// set [RT][Re] of an airfoil record, and the lift, drag and moment tables over
// the whole circle of angle of attack built from an older file's parameters.
// Angles in degrees, coefficients dimensionless. Main thread only: the file
// functions use the shared streams inf and ouf.
#pragma once
#include <string>

#include "HL_TYPES.h"

constexpr int AFL_VERSION = 700;        // written; 700, 650, 641, 613 and 363 are read
constexpr int AFL_DEVICE_CODE = 1234;   // third line of every airfoil file

// Angle of attack of table entry i (0 to 720): 0.1-degree steps within
// +-20 degrees (entries 160 to 560), whole degrees beyond; 0 and 720 are both
// +-180 degrees.
float ret_alpha(int i);

// IO_type 1 writes set [RT][Re] and the scalar parameters to path as version
// 700 and returns 700 (0 when the file could not be written, after the file
// layer's message). IO_type 0 reads path into set [RT][Re] and the scalar
// parameters and returns the version read, or 0 without a message when the
// file is missing or of no version read here. Any other IO_type returns 0.
// A file that opens but cannot be read whole ends in the fatal scanning alert.
int IO_afl(int IO_type, airfoil_struct* afl, int RT, int Re, std::string path);

// Loads the airfoil named foil_name into set [RT][Re] of part en (0 to 43) of
// slot p: the aircraft's own "airfoils" folder first, then the common one. A
// missing file, a name that is not a plain file name, or tables holding
// non-numbers, huge values or negative drag end in a fatal alert (in the
// aircraft editor a missing file leaves the set as it was).
void load_foil_for_part(std::string foil_name, int p, int en, int RT, int Re);

// While one of these lives, each airfoil path is read from disk once: later
// reads of the same path (the same foil on other parts, or at the other end
// or Reynolds number) are served from the first. One aircraft load holds one.
class AFL_parse_once {
public:
  AFL_parse_once();
  ~AFL_parse_once();
  AFL_parse_once(const AFL_parse_once&) = delete;
  AFL_parse_once& operator=(const AFL_parse_once&) = delete;
};

// The curves of set [RT][Re] within +-20 degrees from its parameters (the
// per-set clM, clB, almin, almax and the record's scalar parameters).
// ret_cl and ret_cm are 0 outside +-20 degrees; ret_cd holds for any angle.
float ret_cl(float al, const airfoil_struct* afl, int RT, int Re);
float ret_cd(float al, const airfoil_struct* afl, int RT, int Re);
float ret_cm(float al, const airfoil_struct* afl);

// Fills the 721-entry tables of set [RT][Re] from the parameters, joining the
// curves to flat-plate curves beyond +-20 degrees. A non-number anywhere in
// the result raises the fatal alert once the whole set is built.
void gen_cl_cd_cm(airfoil_struct* afl, int RT, int Re);
