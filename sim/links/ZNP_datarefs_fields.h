// What the generated data-reference tables name: the global records and the
// few globals of their own that plug-ins read.
#pragma once
#include <type_traits>

#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "ZNP_callbacks.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"
#include "hl_defs.h"

// A field's address as the tables hold it; rows over constants are marked
// read-only in the list, and the accessors never write a read-only row.
#define ZN_FIELD_ADDR(f) const_cast<void*>(static_cast<const void*>(&(f)))
