// The data-reference tables: each row a name, whether plug-ins may write it,
// and the field (or the custom id of code that serves it). Each table ends
// with a row whose name is null.
#pragma once
#include <cstdint>
#include <type_traits>

// The type of the field behind a row. A row of another kind than its field
// converts value by value and never touches a byte beyond the field.
enum : int {
  ZN_FIELD_NONE = 0,  // no field: reads 0, ignores writes
  ZN_FIELD_I32,
  ZN_FIELD_F32,
  ZN_FIELD_F64,
  ZN_FIELD_I8,
  ZN_FIELD_U8,
  ZN_FIELD_I16,
  ZN_FIELD_U16,
};

template <class R>
constexpr int zn_field_of()
{
  using T = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<T, float>) return ZN_FIELD_F32;
  else if constexpr (std::is_same_v<T, double>) return ZN_FIELD_F64;
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "a data reference over a wide integer");
    if constexpr (sizeof(T) == 4) return ZN_FIELD_I32;
    else if constexpr (sizeof(T) == 2) return std::is_signed_v<T> ? ZN_FIELD_I16 : ZN_FIELD_U16;
    else return std::is_same_v<T, bool> || !std::is_signed_v<T> ? ZN_FIELD_U8 : ZN_FIELD_I8;
  } else {
    static_assert(sizeof(T) == 0, "a data reference over a field that is not a number");
    return ZN_FIELD_NONE;
  }
}

struct ZNDataItem {
  const char* name;
  int write;
  void* data;
  int field;  // ZN_FIELD_*
};
// count values from data on, served up to end (one past the field data lies in).
struct ZNArrayDataItem {
  const char* name;
  int write;
  int count;
  void* data;
  const void* end;
  int field;
};
struct ZNOffsetArrayDataItem {
  const char* name;
  int write;
  int count;
  void* data;
  int delta;  // bytes from one element to the next
  int field;
};
struct ZNCustomDataItem {
  const char* name;
  int write;
  int data;  // custom id
};
struct ZNCustomArrayDataItem {
  const char* name;
  int write;
  int count;
  int data;  // custom id
};

// The range a plug-in may write into a field: bytes from first on, repeated
// count times every stride bytes (a field of each weapon record).
struct ZNFieldBound {
  const void* first;
  int bytes, stride, count;
  double lo, hi;
};
// Ends with a row whose first is null.
extern const ZNFieldBound gFieldBounds[];
// The values a plug-in may write into the field at address field: its own
// range where it has one, else the common bound of every reference.
void ZN_written_bounds(const void* field, double* lo, double* hi);

extern ZNDataItem gIntItems[];
extern ZNDataItem gFloatItems[];
extern ZNDataItem gDoubleItems[];
extern ZNArrayDataItem gFloatArrayItems[];
extern ZNArrayDataItem gIntArrayItems[];
extern ZNArrayDataItem gByteArrayItems[];
extern ZNOffsetArrayDataItem gOffsetFloatItems[];
extern ZNOffsetArrayDataItem gOffsetIntItems[];
extern ZNCustomDataItem gCustomIntItems[];
extern ZNCustomDataItem gCustomFloatItems[];
extern ZNCustomDataItem gCustomDoubleItems[];
extern ZNCustomArrayDataItem gCustomFloatArrayItems[];
// The number of weapon records plug-ins see.
extern int weapon_count;
// How many groups of names the list holds.
extern const int kDataRefGroups;

// The elements of element_bytes each a row serves: its count cut at the end
// of its field.
int ZN_served_count(const ZNArrayDataItem& row, int element_bytes);

// Public view and cloud codes against the simulator's: pairs (public, simulator).
extern const int kViewMapping[21][2];
extern const int kCloudMapping[6][2];

// Values served by code, by custom id; an id not served reads 0 and ignores writes.
int ZNGetIntDataCustom(int id);
void ZNSetIntDataCustom(int id, int value);
float ZNGetFloatDataCustom(int id);
void ZNSetFloatDataCustom(int id, float value);
// The engine arrays (ids 11 to 15) have 8 elements; a null buffer answers 8.
int32_t ZNGetFloatArrayDataCustom(int id, float* out, int offset, int max);
void ZNSetFloatArrayDataCustom(int id, float* in, int offset, int count);
