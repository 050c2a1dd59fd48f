// The aircraft editor's question before unsaved changes are dropped: the
// sentence around the file's name and its three buttons.
#include <map>
#include <string>

#include "artgen.h"

void ART_craftwright_file_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {607, "Save"},
      {608, "Don't Save"},
      {609, "Cancel"},
      {610, "Do you want to save the changes you made to "},
      {611, "before going on?"},
  };
  texts->insert(own.begin(), own.end());
}
