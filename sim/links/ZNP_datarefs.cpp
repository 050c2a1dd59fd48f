// The data references handed to the plug-in manager: named values of the
// global records, each row registered with the accessors of its kind.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "HL_TYPES.h"
#include "ZNP_callbacks.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"

int weapon_count = ACF_WPN_STATIONS;

namespace {

int field_size(int field)
{
  switch (field) {
    case ZN_FIELD_F64: return 8;
    case ZN_FIELD_I32:
    case ZN_FIELD_F32: return 4;
    case ZN_FIELD_I16:
    case ZN_FIELD_U16: return 2;
    default: return 1;
  }
}

// One value of a field, whatever its type.
double read_field(const void* p, int field)
{
  switch (field) {
    case ZN_FIELD_I32: { int32_t v; std::memcpy(&v, p, 4); return v; }
    case ZN_FIELD_F32: { float v; std::memcpy(&v, p, 4); return v; }
    case ZN_FIELD_F64: { double v; std::memcpy(&v, p, 8); return v; }
    case ZN_FIELD_I8: return *static_cast<const int8_t*>(p);
    case ZN_FIELD_U8: return *static_cast<const uint8_t*>(p);
    case ZN_FIELD_I16: { int16_t v; std::memcpy(&v, p, 2); return v; }
    case ZN_FIELD_U16: { uint16_t v; std::memcpy(&v, p, 2); return v; }
    default: return 0.0;
  }
}

template <class T>
T held(double v, double lo, double hi)
{
  return static_cast<T>(std::clamp(std::trunc(v), lo, hi));
}

// Stores a value into a field of another type: an integer field takes the
// value cut toward zero and held inside its range; a value that is not a
// number leaves the field as it was.
void write_field(void* p, int field, double v)
{
  if (!std::isfinite(v) && field != ZN_FIELD_F32 && field != ZN_FIELD_F64) return;
  switch (field) {
    case ZN_FIELD_I32: { const int32_t x = held<int32_t>(v, INT32_MIN, INT32_MAX); std::memcpy(p, &x, 4); return; }
    case ZN_FIELD_F32: { const float x = static_cast<float>(v); std::memcpy(p, &x, 4); return; }
    case ZN_FIELD_F64: std::memcpy(p, &v, 8); return;
    case ZN_FIELD_I8: *static_cast<int8_t*>(p) = held<int8_t>(v, INT8_MIN, INT8_MAX); return;
    case ZN_FIELD_U8: *static_cast<uint8_t*>(p) = held<uint8_t>(v, 0, UINT8_MAX); return;
    case ZN_FIELD_I16: { const int16_t x = held<int16_t>(v, INT16_MIN, INT16_MAX); std::memcpy(p, &x, 2); return; }
    case ZN_FIELD_U16: { const uint16_t x = held<uint16_t>(v, 0, UINT16_MAX); std::memcpy(p, &x, 2); return; }
    default: return;
  }
}

// The largest magnitude a plug-in may write into a field of the records:
// past it no position, speed, time, frequency or quantity of the simulator
// means anything, and the flight model would stop on it.
constexpr double WRITTEN_VALUE_MAX = 1.0e7;

// The counts of the aircraft's own tables, held to their tables as an
// aircraft file's are: the loops over engines, elements and tanks run to them.
struct count_field {
  const void* first;
  int n;  // fields from first on
  int lo, hi;
};

void bounds_of(const void* p, double* lo, double* hi)
{
  const veh_struct& v = veh[0];
  const count_field counts[] = {{&v.num_engines, 1, 0, ACF_ENGINES},
                                {&v.num_thrustpoints, 1, 0, ACF_ENGINES},
                                {v.els, ACF_PARTS, 0, ACF_ELEMS},
                                {&v.num_tanks, 1, 0, ACF_TANKS},
                                {&v.flap_detents, 1, 0, ACF_FLAP_SETTINGS - 1}};
  *lo = -WRITTEN_VALUE_MAX;
  *hi = WRITTEN_VALUE_MAX;
  for (const count_field& c : counts) {
    const char* a = static_cast<const char*>(c.first);
    if (p >= a && p < a + static_cast<ptrdiff_t>(c.n) * static_cast<ptrdiff_t>(sizeof(int))) {
      *lo = c.lo;
      *hi = c.hi;
      return;
    }
  }
  const char* at = static_cast<const char*>(p);
  for (const ZNFieldBound* b = gFieldBounds; b->first; ++b) {
    const char* a = static_cast<const char*>(b->first);
    if (at < a) continue;
    const ptrdiff_t off = at - a;
    const ptrdiff_t k = b->stride > 0 ? off / b->stride : 0;
    if (k >= b->count || off - k * b->stride >= b->bytes) continue;
    *lo = b->lo;
    *hi = b->hi;
    return;
  }
}

// 1 when the value may be written through the reference name into the
// field at p; otherwise the write is refused (one line a reference) and 0
// comes back.
template <class T>
int written_ok(const char* name, T v, const void* p)
{
  const double d = static_cast<double>(v);
  double lo, hi;
  bounds_of(p, &lo, &hi);
  if (std::isfinite(d) && d >= lo && d <= hi) return 1;
  ZNP_refuse_value(name ? name : "a data reference", d, lo, hi);
  return 0;
}

template <class T>
constexpr int field_of_kind()
{
  if constexpr (std::is_same_v<T, int>) return ZN_FIELD_I32;
  else if constexpr (std::is_same_v<T, float>) return ZN_FIELD_F32;
  else return ZN_FIELD_F64;
}

template <class T>
T to_kind(double v)
{
  if constexpr (std::is_same_v<T, int>) return std::isfinite(v) ? held<int>(v, INT32_MIN, INT32_MAX) : 0;
  else return static_cast<T>(v);
}

template <class T>
T get_scalar(void* r)
{
  const ZNDataItem* row = static_cast<const ZNDataItem*>(r);
  if (row->field == field_of_kind<T>()) {
    T v;
    std::memcpy(&v, row->data, sizeof v);
    return v;
  }
  return row->data ? to_kind<T>(read_field(row->data, row->field)) : T{};
}

template <class T>
void set_scalar(void* r, T v)
{
  const ZNDataItem* row = static_cast<const ZNDataItem*>(r);
  if (!row->write || !row->data) return;
  if (!written_ok(row->name, v, row->data)) return;
  if (row->field == field_of_kind<T>()) std::memcpy(row->data, &v, sizeof v);
  else write_field(row->data, row->field, static_cast<double>(v));
}

int get_int(void* r) { return get_scalar<int>(r); }
void set_int(void* r, int v) { set_scalar<int>(r, v); }
float get_float(void* r) { return get_scalar<float>(r); }
void set_float(void* r, float v) { set_scalar<float>(r, v); }
double get_double(void* r) { return get_scalar<double>(r); }
void set_double(void* r, double v) { set_scalar<double>(r, v); }
float get_double_as_float(void* r) { return static_cast<float>(get_scalar<double>(r)); }
void set_double_as_float(void* r, float v) { set_scalar<double>(r, v); }

// Elements [offset, offset + n) of a row of count elements; 0 outside.
int span(int count, int offset, int want)
{
  if (offset < 0 || offset > count || want <= 0) return 0;
  return std::min(want, count - offset);
}

// One element of kind T at p in a field of type field.
template <class T>
void get_element(const void* p, int field, T* out)
{
  if (field == field_of_kind<T>()) std::memcpy(out, p, sizeof(T));
  else *out = to_kind<T>(read_field(p, field));
}
template <class T>
void set_element(void* p, int field, const T* in)
{
  if (field == field_of_kind<T>()) std::memcpy(p, in, sizeof(T));
  else write_field(p, field, static_cast<double>(*in));
}

template <class T>
int32_t get_array(void* r, T* out, int offset, int max)
{
  const ZNArrayDataItem* row = static_cast<const ZNArrayDataItem*>(r);
  const int size = field_size(row->field);
  const int served = ZN_served_count(*row, size);
  if (!out) return served;
  const int n = span(served, offset, max);
  for (int k = 0; k < n; ++k) {
    if (!row->data) out[k] = T{};
    else get_element<T>(static_cast<const char*>(row->data) + static_cast<ptrdiff_t>(offset + k) * size, row->field,
                        out + k);
  }
  return n;
}

template <class T>
void set_array(void* r, T* in, int offset, int count)
{
  const ZNArrayDataItem* row = static_cast<const ZNArrayDataItem*>(r);
  if (!in || !row->write || !row->data) return;
  const int size = field_size(row->field);
  const int n = span(ZN_served_count(*row, size), offset, count);
  for (int k = 0; k < n; ++k) {
    char* at = static_cast<char*>(row->data) + static_cast<ptrdiff_t>(offset + k) * size;
    if (written_ok(row->name, in[k], at)) set_element<T>(at, row->field, in + k);
  }
}

int32_t get_int_array(void* r, int* out, int offset, int max) { return get_array<int>(r, out, offset, max); }
void set_int_array(void* r, int* in, int offset, int count) { set_array<int>(r, in, offset, count); }
int32_t get_float_array(void* r, float* out, int offset, int max) { return get_array<float>(r, out, offset, max); }
void set_float_array(void* r, float* in, int offset, int count) { set_array<float>(r, in, offset, count); }

// A byte row serves the bytes of its field, whatever the field's type.
int32_t get_byte_array(void* r, void* out, int offset, int32_t max)
{
  const ZNArrayDataItem* row = static_cast<const ZNArrayDataItem*>(r);
  const int served = ZN_served_count(*row, 1);
  if (!out) return served;
  const int n = span(served, offset, max);
  if (n <= 0) return 0;
  if (row->data) std::memcpy(out, static_cast<const char*>(row->data) + offset, static_cast<size_t>(n));
  else std::memset(out, 0, static_cast<size_t>(n));
  return n;
}
void set_byte_array(void* r, void* in, int offset, int32_t count)
{
  const ZNArrayDataItem* row = static_cast<const ZNArrayDataItem*>(r);
  if (!in || !row->write || !row->data) return;
  const int n = span(ZN_served_count(*row, 1), offset, count);
  if (n > 0) std::memcpy(static_cast<char*>(row->data) + offset, in, static_cast<size_t>(n));
}

template <class T>
int32_t get_offset_array(void* r, T* out, int offset, int max)
{
  const ZNOffsetArrayDataItem* row = static_cast<const ZNOffsetArrayDataItem*>(r);
  if (!out) return row->count;
  const int n = span(row->count, offset, max);
  for (int k = 0; k < n; ++k)
    get_element<T>(static_cast<const char*>(row->data) + static_cast<ptrdiff_t>(offset + k) * row->delta, row->field,
                   out + k);
  return n;
}

template <class T>
void set_offset_array(void* r, T* in, int offset, int count)
{
  const ZNOffsetArrayDataItem* row = static_cast<const ZNOffsetArrayDataItem*>(r);
  if (!in || !row->write) return;
  const int n = span(row->count, offset, count);
  for (int k = 0; k < n; ++k) {
    char* at = static_cast<char*>(row->data) + static_cast<ptrdiff_t>(offset + k) * row->delta;
    if (written_ok(row->name, in[k], at)) set_element<T>(at, row->field, in + k);
  }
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

void ZN_written_bounds(const void* field, double* lo, double* hi) { bounds_of(field, lo, hi); }

int ZN_served_count(const ZNArrayDataItem& row, int element_bytes)
{
  if (!row.data || !row.end || element_bytes <= 0) return row.count;
  const ptrdiff_t bytes = static_cast<const char*>(row.end) - static_cast<const char*>(row.data);
  const ptrdiff_t room = bytes / element_bytes;
  return static_cast<int>(std::min<ptrdiff_t>(row.count, std::max<ptrdiff_t>(room, 0)));
}

void RegisterDataAccessors(ZNLMRegisterDataAccessor_f reg)
{
  if (!reg) return;
  for (const ZNDataItem* r = gIntItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 1, r->write, get_int, set_int, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, const_cast<ZNDataItem*>(r), const_cast<ZNDataItem*>(r));
  for (const ZNDataItem* r = gFloatItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 2, r->write, nullptr, nullptr, get_float, set_float, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, const_cast<ZNDataItem*>(r), const_cast<ZNDataItem*>(r));
  for (const ZNDataItem* r = gDoubleItems; r->name; ++r)
    reg(const_cast<char*>(r->name), 6, r->write, nullptr, nullptr, get_double_as_float, set_double_as_float,
        get_double, set_double, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, const_cast<ZNDataItem*>(r),
        const_cast<ZNDataItem*>(r));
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
