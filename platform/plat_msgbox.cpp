#include "plat_msgbox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int PLAT_unattended()
{
  const char* flag = std::getenv("ZN_UNATTENDED");
  if (flag && *flag && *flag != '0') return 1;
  return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

void PLAT_message_box(const std::string& title, const std::string& text)
{
  if (!PLAT_unattended() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0) {
    return;
  }
  std::fprintf(stderr, "%s:\n%s\n", title.c_str(), text.c_str());
  std::fflush(stderr);
}
