// The event script that drives a program without a user: the input read as
// a script, and a loaded one played into the message queue for some frames.
#include <string>

#include "IO_UTILS.h"
#include "fuzz_support.h"
#include "plat_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  const std::string native = native_path(fuzz_put("fuzz_events.txt", data, size));
  PLAT_clear_messages();
  std::string err;
  if (!PLAT_load_event_script(native, &err)) {
    fuzz_require(!err.empty(), "a refused script says why");
    return 0;
  }
  // A frame is one look at the queue that finds it empty.
  constexpr int frames = 64;
  for (int f = 0, taken = 0; f < frames; ++f) {
    PLAT_msg m;
    while (PLAT_peek_message(&m)) {
      fuzz_require(++taken <= frames * static_cast<int>(PLAT_MSG_QUEUE_MAX), "the queue stays bounded");
      fuzz_require(m.msg == PLAT_WM_KEYDOWN || m.msg == PLAT_WM_KEYUP || m.msg == PLAT_WM_MOUSEMOVE ||
                       m.msg == PLAT_WM_LBUTTONDOWN || m.msg == PLAT_WM_LBUTTONUP || m.msg == PLAT_WM_RBUTTONDOWN ||
                       m.msg == PLAT_WM_RBUTTONUP || m.msg == PLAT_WM_MOUSEWHEEL || m.msg == PLAT_WM_COMMAND ||
                       m.msg == PLAT_WM_CLOSE || m.msg == PLAT_WM_SCREENSHOT,
                   "only the script's kinds of message arrive");
    }
  }
  PLAT_clear_messages();
  return 0;
}
