// The aircraft editor's panel tool box: the fields of the selected
// instrument, its two buttons and the help of its icons.
#include <map>
#include <string>

#include "artgen.h"

void ART_craftwright_panel_texts(std::map<int, std::string>* texts)
{
  const std::map<int, const char*> own = {
      {34, "size|{The selected instrument's drawing scale, 0.25 to 4."},
      {35, "x|{The selected instrument's centre, across the panel."},
      {36, "y|{The selected instrument's centre, up the panel."},
      {289, "Default Panel"},
      {291, "{Show or hide the panel picture"},
      {320, "Import Panel"},
      {323, "{Up one folder"},
  };
  texts->insert(own.begin(), own.end());
}
