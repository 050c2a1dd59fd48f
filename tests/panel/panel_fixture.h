// A user's aircraft with an empty panel and the handlers of the panel pass
// replaced by recorders: what each slot's handler received, in call order.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "p_dispatch.h"
#include "p_record.h"
#include "test_support.h"

struct PanelCall {
  PANEL_handler handler;
  PANEL_args args;
  int slot, type;
  float win_x, win_y, size;
};

class PanelTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Puts codes into slots 0, 1, 2, ... (the rest empty) and runs one pass.
  void run(std::initializer_list<int> codes);
  void run(const std::vector<int>& codes);
  void set_engines(std::initializer_list<int> types);
  // Scroll file s, row r: a drum run 10 texels wide at column 100 s + 10 r,
  // 140 texels high (10 a cell).
  static void fill_drum_runs();
  // The visible and whole sizes of layers 1 to 4 of slot's artwork.
  static void set_layer_sizes(int slot, float vis_w, float vis_h, float tot_w, float tot_h);
  // The mouse off every instrument, no button down.
  static void mouse_away();
  // The battery and the first engine's bus on or off.
  static void battery_power(bool on);

  AlertCapture alerts;
  std::vector<PanelCall> calls;

  std::array<PANEL_handler_fn, H_COUNT> real_handlers{};  // the program's own

private:
  // The spec tables and the user's flight, radios and switches as the test
  // found them, put back after it.
  struct spec_tables;
  spec_tables* kept_specs_ = nullptr;
};

extern std::vector<PanelCall>* g_panel_calls;

// What the recorder kept of the frame: the calls of one kind; the overlays of
// one layer, of every frame of its sheet or of one.
std::vector<PANEL_draw> REC_of(PANEL_draw_kind kind);
std::vector<PANEL_draw> REC_overlays(int layer, int frame = -1);
