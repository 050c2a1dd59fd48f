// The life of a program: start-up, one frame per pass until the quit flag,
// then the shutdown.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"

namespace {

// The readable name of a type, as the compiler's own demangler gives it.
std::string type_name(const std::type_info& t)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

// An exception no part of the program answered: named in "Error.out" and on
// the terminal, then the shutdown without the preferences (as after a fatal
// alert), which stops every thread the program started, so the process can
// end instead of waiting for one of them.
void end_after(const std::string& what)
{
  const std::string line = "catch anything else: " + what;
  if (xer.is_open()) {
    xer << line << "\n";
    xer.flush();
  }
  std::cerr << line << std::endl;
  try {
    MACIBM_finishup(0);
  } catch (...) {
    std::cerr << "catch anything else: the shutdown failed as well" << std::endl;
  }
}

}  // namespace

int MACIBM_run(void (*start_up)())
{
  active_windstyle = 1;  // shown normally
  try {
    start_up();
    while (!g_done) {
      // An alert from a worker job comes back with the frame that collected
      // the job: it is raised again here with its own kind, and a message
      // lets the next frame go on.
      try {
        MACIBM_event_proc();
      } catch (const XException& e) {
        ALERT_raise_again(e);
      }
    }
    MACIBM_finishup(1);
  } catch (const XException& e) {
    e.ReportAndQuit();
  } catch (const std::exception& e) {
    end_after(type_name(typeid(e)) + ": " + e.what());
    return EXIT_FAILURE;
  } catch (...) {
    const std::type_info* t = abi::__cxa_current_exception_type();
    end_after(t ? type_name(*t) : std::string("an exception of unknown type"));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
