// Shared libraries loaded at run time: the operating system's dynamic loader.
#pragma once

// Loads the shared library at path with local binding, every symbol resolved
// at once; null when it cannot be loaded.
void* PLAT_dll_load(const char* path);
// The address of an exported symbol; null when it is not exported or lib is null.
void* PLAT_dll_symbol(void* lib, const char* name);
// Frees a library; a null handle does nothing.
void PLAT_dll_unload(void* lib);
// The loader's text for the last failure ("" when none).
const char* PLAT_dll_error();
