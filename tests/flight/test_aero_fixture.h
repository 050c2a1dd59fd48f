// Element aerodynamics tests: synthetic airfoils written by our own airfoil
// writer and read back into a part's tables, on one lifting part of the
// synthetic aircraft with every correction set neutral.
#pragma once
#include <string>

#include "flight_fixture.h"

constexpr int AERO_PART = 8;  // wing 1 left: a lifting part with airfoils
constexpr float AERO_RHO = 1.225f;
constexpr float AERO_SOUND_MSC = 340.0f;

// What one table of a synthetic airfoil holds. An index-coded table holds
// cl = base + step x (entry index), so a lookup's result tells the table
// position it read; a linear table holds the thin-airfoil lift line
// cl = clM x alpha + clB with constant drag and moment.
struct foil_shape {
  float re_num = 1.0f;       // millions
  float clM = 0.1f;          // per degree
  float clB = 0.0f;
  float t_rat = 0.12f;
  float mach_div = 0.8f;
  int index_coded = 1;
  float base = 0.0f;         // index-coded cl at entry 0
  float step = 0.001f;       // index-coded cl per entry
  float cd = 0.01f;          // linear table's drag
  float cm = -0.02f;         // linear table's moment
};

// The coefficients of entry i of a table written from shape.
float shape_cl(const foil_shape& shape, int i);
float shape_cd(const foil_shape& shape, int i);
float shape_cm(const foil_shape& shape, int i);

// A text log's contents with its line ends as '\n' alone: the logs are
// written with the platform's text line ends.
std::string text_lines(const std::string& text);

class AeroTest : public FlightTest {
protected:
  void SetUp() override;

  // Writes name into the common airfoil folder with our writer.
  void write_foil(const std::string& name, const foil_shape& shape);
  // Names the part's four tables (root and tip at each Reynolds number) and
  // loads them from files already written, as the aircraft loader does.
  void load_foils(int en, const std::string& R0, const std::string& R1, const std::string& T0,
                  const std::string& T1);
  // One airfoil written and used for all four tables of part en.
  void use_one_foil(int en, const foil_shape& shape);
  // The air speed, m/s, at which element el of part en meets Reynolds number
  // re_meg (millions).
  float speed_for_reynolds(int en, int el, float re_meg) const;
};
