// A test install folder with our own plug-in manager in its plugins folder,
// loaded through the simulator's own loading; the manager's control entries
// reached in the same library.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ZNLM_interface.h"
#include "test_support.h"

struct manager_control {
  const char* (*log)() = nullptr;
  ZNLMHooks* (*hooks)() = nullptr;
  int (*registered)() = nullptr;
  void (*reset)() = nullptr;
  void (*set)(const char*, int) = nullptr;
  void (*rename)(const char*) = nullptr;
  void (*in_hook)(void (*)(ZNLMHooks*, int)) = nullptr;
};

class PluginHost : public ::testing::Test {
protected:
  // Lays out the install with the manager built at manager_path ("" for
  // none) and runs the simulator's plug-in loading.
  // sub: the install's folder below the temporary one ("" for itself).
  void load(const std::string& manager_path, const std::string& sub = "");
  void TearDown() override;
  std::string log() const { return ctl.log ? ctl.log() : ""; }
  // Lines of the manager's log that start with prefix.
  int count(const std::string& prefix) const;

  TempDir dir;
  manager_control ctl;
  void* lib = nullptr;
  bool loaded = false;
};
