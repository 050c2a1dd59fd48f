// Checks on the text recorder's lines: which of them overlap one another or a
// given box, each described for a failure message.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"

inline std::string TEXT_describe(const TEXT_drawn& d)
{
  std::ostringstream o;
  o << '"' << d.text << '"';
  if (d.line > 0) o << " line " << d.line + 1;
  o << " [" << d.x1 << ".." << d.x2 << " x " << d.y1 << ".." << d.y2 << "]";
  return o.str();
}

// Every pair of lines whose boxes share more than an edge.
inline std::vector<std::string> TEXT_overlapping_pairs(const std::vector<TEXT_drawn>& lines)
{
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i)
    for (size_t j = i + 1; j < lines.size(); ++j)
      if (TEXT_boxes_overlap(lines[i], lines[j]))
        out.push_back(TEXT_describe(lines[i]) + " and " + TEXT_describe(lines[j]));
  return out;
}

// Every line that reaches into the box (absolute design units), edges aside.
inline std::vector<std::string> TEXT_lines_in_box(const std::vector<TEXT_drawn>& lines, const btn_box& b)
{
  TEXT_drawn box{};
  box.x1 = b.x1;
  box.y1 = b.y1;
  box.x2 = b.x2;
  box.y2 = b.y2;
  std::vector<std::string> out;
  for (const TEXT_drawn& d : lines)
    if (TEXT_boxes_overlap(d, box)) out.push_back(TEXT_describe(d));
  return out;
}

inline std::string TEXT_join(const std::vector<std::string>& v)
{
  std::string s;
  for (const std::string& x : v) s += x + "\n";
  return s;
}
