// Aircraft, airfoils and weapons built in code and written by our own
// writers, for the aircraft-file tests, the fuzz seeds and the benchmark.
#pragma once
#include <memory>
#include <string>

#include "HL_TYPES.h"

// The shape parameters of a plausible wing section (clM 0.1 per degree,
// stall at 16 degrees, least drag 0.006) in set [RT][Re]; tables not built.
void fx_foil_params(airfoil_struct* afl, int RT, int Re);

// Writes a version-700 airfoil file at the program path, its tables built
// from fx_foil_params with the given Reynolds number and lift at zero.
void fx_write_foil(const std::string& path, float re_num = 3.0f, float clB = 0.2f);

// A valid single-engine aircraft in slot p: piston engine with a fixed-pitch
// propeller, wings, stabilisers and fin with ailerons and flaps, three gear,
// two tanks. File path acf_path + file; every airfoil named foil. With
// all_parts every part 0 to 43 is there (eight engines and all wing-type
// parts), 44 airfoil parts in all.
void fx_make_aircraft(int p, const std::string& file, const std::string& foil, bool all_parts = false);

// A weapon in record en of slot p: a square-section body 2 feet on a side
// and 11 feet long (12 sections, 1 foot apart), in file units.
void fx_make_weapon(int p, int en, int type);

// The body bytes of a slot, the aircraft file body.
std::string fx_body_bytes(const veh_struct& v);

// A body in the other byte order: every 4-byte field reversed, text kept.
std::string fx_swap_body(const std::string& body);

// The default aircraft at its usual path in the program folder: the trainer
// with a geared propeller and a square fuselage, written by our own writer,
// with the settings pointing at it, and the instrument spec files every load
// reads (fx_put_spec_files); slot 0 is left empty. 1 when written.
int fx_put_default_aircraft();

// The instrument spec files every aircraft load reads, the tapes and the
// scroll files, under the install's artwork: small valid figures (reference
// rows 0 and 100 for values 0 and 100, ticks every unit). 1 when written.
int fx_put_spec_files();
