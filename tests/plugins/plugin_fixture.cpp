#include "plugin_fixture.h"

#include <filesystem>
#include <sstream>

#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "plat_dll.h"

namespace fs = std::filesystem;

void PluginHost::load(const std::string& manager_path, const std::string& sub)
{
  const fs::path install = sub.empty() ? dir.path() : dir.path() / sub;
  fs::create_directories(install / "Resources" / "plugins");
  start_records_in(install.string() + "/");
  xer.open(dir.folder() + "Error.out", false);
  dir.write((install / "Resources/plugins/ZNWidgets.dll").string().substr(dir.folder().size()), "");
  if (!manager_path.empty()) {
    const fs::path to = install / "Resources" / "plugins" / "ZNLM.dll";
    fs::copy_file(manager_path, to, fs::copy_options::overwrite_existing);
    // The tests' own handle on the same library: its control entries.
    lib = PLAT_dll_load(to.c_str());
    ASSERT_NE(lib, nullptr) << PLAT_dll_error();
    ctl.log = reinterpret_cast<const char* (*)()>(PLAT_dll_symbol(lib, "ZNLMTest_log"));
    ctl.hooks = reinterpret_cast<ZNLMHooks* (*)()>(PLAT_dll_symbol(lib, "ZNLMTest_hooks"));
    ctl.registered = reinterpret_cast<int (*)()>(PLAT_dll_symbol(lib, "ZNLMTest_registered"));
    ctl.reset = reinterpret_cast<void (*)()>(PLAT_dll_symbol(lib, "ZNLMTest_reset"));
    ctl.set = reinterpret_cast<void (*)(const char*, int)>(PLAT_dll_symbol(lib, "ZNLMTest_set"));
    ctl.rename = reinterpret_cast<void (*)(const char*)>(PLAT_dll_symbol(lib, "ZNLMTest_rename"));
    ctl.in_hook = reinterpret_cast<void (*)(void (*)(ZNLMHooks*, int))>(PLAT_dll_symbol(lib, "ZNLMTest_in_hook"));
    ASSERT_TRUE(ctl.log && ctl.hooks && ctl.registered && ctl.reset && ctl.set && ctl.rename && ctl.in_hook);
    ctl.reset();
  }
  std::string path = app_path;
  ZNPInitializePlugins(path.data());
  loaded = true;
}

void PluginHost::TearDown()
{
  if (loaded) ZNPShutdownPlugins();
  PLAT_dll_unload(lib);
  xer.close();
}

int PluginHost::count(const std::string& prefix) const
{
  std::istringstream in(log());
  std::string line;
  int n = 0;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}
