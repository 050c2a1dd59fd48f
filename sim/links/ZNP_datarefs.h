// The data-reference tables: each row a name, whether plug-ins may write it,
// and the field (or the custom id of code that serves it). Each table ends
// with a row whose name is null.
#pragma once
#include <cstdint>

struct ZNDataItem {
  const char* name;
  int write;
  void* data;
};
struct ZNArrayDataItem {
  const char* name;
  int write;
  int count;
  void* data;
};
struct ZNOffsetArrayDataItem {
  const char* name;
  int write;
  int count;
  void* data;
  int delta;  // bytes from one element to the next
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
