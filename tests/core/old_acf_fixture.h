// Writers of older aircraft files for the tests. No outside aircraft files are
// used: every fixture is laid out here, the older bodies field by field from
// the format's field table, in either byte order.
#pragma once
#include <string>

#include "hl_types_old.h"
#include "hl_types_veh.h"

constexpr int ACF_HEADER_BYTES = 5;

// Header and body of a version-600 or version-626 file holding rec. With
// big_endian the mark is 'a', is_APL is stored as 1 and every number is
// byte-reversed; texts and single bytes stay as they are.
std::string old_acf_file(const OLD_planestruct& rec, int version, bool big_endian);

// A version-700 file: the stored part of rec, whose panel block holds the
// 200-slot layout of ins instead of today's. big_endian as above, keyed on
// today's record's text fields.
std::string v700_acf_file(const veh_struct& rec, const ins_struct_730& ins, bool big_endian);

// Every field of rec given a value of its own: texts at their full length (39
// or 499 characters, terminated), numbers from their position in the record.
void fill_every_old_field(OLD_planestruct& rec);

// Every word of the stored part given a value of its own, texts readable.
void fill_every_v700_word(veh_struct& rec);
