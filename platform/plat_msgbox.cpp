/*
 * Decides from environment variables whether anyone can see and click a box, then shows the
 * message through SDL or prints it.
 */
#include "plat_msgbox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int PLAT_unattended()
{
  const char* flag = std::getenv("ZN_UNATTENDED");
  // Unset, empty or starting with '0' leaves the decision to the display check below.
  if (flag && *flag && *flag != '0') return 1;
  return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

int PLAT_answer_alerts_at_once()
{
  if (!PLAT_unattended()) return 0;
  const char* scripted = std::getenv("ZN_SCRIPT_ANSWERS_ALERTS");
  return !(scripted && *scripted && *scripted != '0');
}

void PLAT_message_box(const std::string& title, const std::string& text)
{
  // A box that SDL fails to show falls through to stderr, so the text still appears somewhere.
  if (!PLAT_unattended() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0) {
    return;
  }
  std::fprintf(stderr, "%s:\n%s\n", title.c_str(), text.c_str());
  std::fflush(stderr);
}
