// The data references handed to the plug-in manager: named values of the
// global records, each row registered with the accessors of its kind.
#include <algorithm>
#include <cstring>

#include "HL_TYPES.h"
#include "ZNP_callbacks.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"

namespace {

int get_int(void* r) { return *static_cast<int*>(r); }
void set_int(void* r, int v) { *static_cast<int*>(r) = v; }
float get_float(void* r) { return *static_cast<float*>(r); }
void set_float(void* r, float v) { *static_cast<float*>(r) = v; }
double get_double(void* r) { return *static_cast<double*>(r); }
void set_double(void* r, double v) { *static_cast<double*>(r) = v; }
float get_double_as_float(void* r) { return static_cast<float>(*static_cast<double*>(r)); }
void set_double_as_float(void* r, float v) { *static_cast<double*>(r) = v; }

// Elements [offset, offset + n) of a row of count elements; 0 outside.
int span(int count, int offset, int want)
{
  if (offset < 0 || offset > count || want <= 0) return 0;
  return std::min(want, count - offset);
}

template <class T>
int32_t get_array(void* r, T* out, int offset, int max)
{
  const ZNArrayDataItem* row = static_cast<const ZNArrayDataItem*>(r);
  if (!out) return row->count;
  const int n = span(row->count, offset, max);
  if (n > 0) std::memcpy(out, static_cast<const T*>(row->data) + offset, sizeof(T) * static_cast<size_t>(n));
  return n;
}

template <class T>
void set_array(void* r, T* in, int offset, int count)
{
  const ZNArrayDataItem* row = static_cast<const ZNArrayDataItem*>(r);
  if (!in) return;
  const int n = span(row->count, offset, count);
  if (n > 0) std::memcpy(static_cast<T*>(row->data) + offset, in, sizeof(T) * static_cast<size_t>(n));
}

int32_t get_int_array(void* r, int* out, int offset, int max) { return get_array<int>(r, out, offset, max); }
void set_int_array(void* r, int* in, int offset, int count) { set_array<int>(r, in, offset, count); }
int32_t get_float_array(void* r, float* out, int offset, int max) { return get_array<float>(r, out, offset, max); }
void set_float_array(void* r, float* in, int offset, int count) { set_array<float>(r, in, offset, count); }
int32_t get_byte_array(void* r, void* out, int offset, int32_t max)
{
  return get_array<char>(r, static_cast<char*>(out), offset, max);
}
void set_byte_array(void* r, void* in, int offset, int32_t count)
{
  set_array<char>(r, static_cast<char*>(in), offset, count);
}

template <class T>
int32_t get_offset_array(void* r, T* out, int offset, int max)
{
  const ZNOffsetArrayDataItem* row = static_cast<const ZNOffsetArrayDataItem*>(r);
  if (!out) return row->count;
  const int n = span(row->count, offset, max);
  for (int k = 0; k < n; ++k)
    std::memcpy(out + k, static_cast<const char*>(row->data) + static_cast<ptrdiff_t>(offset + k) * row->delta,
                sizeof(T));
  return n;
}

template <class T>
void set_offset_array(void* r, T* in, int offset, int count)
{
  const ZNOffsetArrayDataItem* row = static_cast<const ZNOffsetArrayDataItem*>(r);
  if (!in) return;
  const int n = span(row->count, offset, count);
  for (int k = 0; k < n; ++k)
    std::memcpy(static_cast<char*>(row->data) + static_cast<ptrdiff_t>(offset + k) * row->delta, in + k, sizeof(T));
}

int32_t get_int_offset(void* r, int* out, int offset, int max) { return get_offset_array<int>(r, out, offset, max); }
void set_int_offset(void* r, int* in, int offset, int count) { set_offset_array<int>(r, in, offset, count); }
int32_t get_float_offset(void* r, float* out, int offset, int max)
{
  return get_offset_array<float>(r, out, offset, max);
}
void set_float_offset(void* r, float* in, int offset, int count) { set_offset_array<float>(r, in, offset, count); }

void* id_ref(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int ref_id(void* r) { return static_cast<int>(reinterpret_cast<intptr_t>(r)); }
int get_int_custom(void* r) { return ZNGetIntDataCustom(ref_id(r)); }
void set_int_custom(void* r, int v) { ZNSetIntDataCustom(ref_id(r), v); }
float get_float_custom(void* r) { return ZNGetFloatDataCustom(ref_id(r)); }
void set_float_custom(void* r, float v) { ZNSetFloatDataCustom(ref_id(r), v); }
double get_double_custom(void*) { return 0.0; }
void set_double_custom(void*, double) {}
int32_t get_float_array_custom(void* r, float* out, int offset, int max)
{
  return ZNGetFloatArrayDataCustom(ref_id(r), out, offset, max);
}
void set_float_array_custom(void* r, float* in, int offset, int count)
{
  ZNSetFloatArrayDataCustom(ref_id(r), in, offset, count);
}

}  // namespace

void RegisterDataAccessors(ZNLMRegisterDataAccessor_f reg)
{
  if (!reg) return;
  for (const ZNDataItem* r = gIntItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 1, r->write, get_int, set_int, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, r->data, r->data);
  for (const ZNDataItem* r = gFloatItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 2, r->write, nullptr, nullptr, get_float, set_float, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, r->data, r->data);
  for (const ZNDataItem* r = gDoubleItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 6, r->write, nullptr, nullptr, get_double_as_float, set_double_as_float,
        get_double, set_double, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, r->data, r->data);
  for (ZNArrayDataItem* r = gFloatArrayItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 8, r->write, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, get_float_array, set_float_array, nullptr, nullptr, r, r);
  for (ZNArrayDataItem* r = gIntArrayItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 16, r->write, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, get_int_array,
        set_int_array, nullptr, nullptr, nullptr, nullptr, r, r);
  for (ZNArrayDataItem* r = gByteArrayItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 32, r->write, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, get_byte_array, set_byte_array, r, r);
  for (ZNOffsetArrayDataItem* r = gOffsetFloatItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 8, r->write, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, get_float_offset, set_float_offset, nullptr, nullptr, r, r);
  for (ZNOffsetArrayDataItem* r = gOffsetIntItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 16, r->write, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, get_int_offset,
        set_int_offset, nullptr, nullptr, nullptr, nullptr, r, r);
  for (const ZNCustomDataItem* r = gCustomIntItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 1, r->write, get_int_custom, set_int_custom, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, id_ref(r->data), id_ref(r->data));
  for (const ZNCustomDataItem* r = gCustomFloatItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 2, r->write, nullptr, nullptr, get_float_custom, set_float_custom, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, id_ref(r->data), id_ref(r->data));
  for (const ZNCustomDataItem* r = gCustomDoubleItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 6, r->write, nullptr, nullptr, get_float_custom, set_float_custom,
        get_double_custom, set_double_custom, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, id_ref(r->data),
        id_ref(r->data));
  for (const ZNCustomArrayDataItem* r = gCustomFloatArrayItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 8, r->write, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, get_float_array_custom, set_float_array_custom, nullptr, nullptr, id_ref(r->data), id_ref(r->data));
}
