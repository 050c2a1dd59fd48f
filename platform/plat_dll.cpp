#include "plat_dll.h"

#include <dlfcn.h>

namespace {
const char* g_last_error = "";
}

void* PLAT_dll_load(const char* path)
{
  if (!path) return nullptr;
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  const char* e = lib ? nullptr : dlerror();
  g_last_error = e ? e : "";
  return lib;
}

void* PLAT_dll_symbol(void* lib, const char* name)
{
  if (!lib || !name) return nullptr;
  dlerror();
  return dlsym(lib, name);
}

void PLAT_dll_unload(void* lib)
{
  if (lib) dlclose(lib);
}

const char* PLAT_dll_error() { return g_last_error; }
