// Names of other files held in aircraft and weapon files. Kept apart from the
// aircraft file's reader so the weapon file needs nothing else of it.
#include "IO_ACF.h"

int name_is_plain(const std::string& name)
{
  if (name == "." || name == "..") return 0;
  return name.find_first_of(":/\\") == std::string::npos;
}
