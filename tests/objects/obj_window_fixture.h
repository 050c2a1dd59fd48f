// The object tests that draw on a real window under Mesa: a 320 x 240
// window with its OpenGL context, a frustum with the eye at the origin
// looking along -z (east, +x, to the right), and fog pushed out of the way.
#pragma once
#include "obj_fixture.h"

constexpr int OBJ_WIN_W = 320, OBJ_WIN_H = 240;

class ObjWindowTest : public ObjTest {
protected:
  void SetUp() override;
  void TearDown() override;
};
