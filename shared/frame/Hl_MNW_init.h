// The start-up steps that put the shared records into their starting state:
// zeroed, tables filled, units and folder paths set, defaults given. They need
// no window, so tools and tests run them too.
#pragma once
#include <string>

// All record steps of the frame's start-up, with the install folder taken
// from the program's own path (its folder: everything up to the last '/').
void MACIBM_init_records(const std::string& program_path);

// The pieces, in the order the start-up runs them.
void MACIBM_zero_records();
void MACIBM_fill_tables();
void MACIBM_set_units();
void MACIBM_set_paths(const std::string& program_path);
void MACIBM_set_defaults();
