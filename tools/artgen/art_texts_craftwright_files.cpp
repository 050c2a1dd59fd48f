// The aircraft editor's main view and its question before unsaved changes
// are dropped: the resting attitude read-out, the tracing picture's buttons,
// the sentence around the file's name and the question's three buttons.
#include <map>
#include <string>

#include "artgen.h"

void ART_craftwright_file_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {314, "pitch %1.2f deg, height %1.2f ft"},
      {315, "Clear"},
      {316, "Picture"},
      {607, "Save"},
      {608, "Don't Save"},
      {609, "Cancel"},
      {610, "Do you want to save the changes you made to "},
      {611, "before going on?"},
  };
  texts->insert(own.begin(), own.end());
}
