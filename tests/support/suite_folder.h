// A fixture whose tests share one temporary folder, made and filled once
// before the suite's first test (generating an install takes seconds) and
// removed after its last.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

// Suite::fill(dir, &err) writes what the tests read into dir and returns
// non-zero when it all worked, else 0 with the reason in err; each test
// asserts ok_ first. Base is the fixture class to build on (a parameterised
// one, say). A suite with more to set up or tear down declares its own
// SetUpTestSuite / TearDownTestSuite and calls these.
template <class Suite, class Base = ::testing::Test>
class SuiteFolderTest : public Base {
protected:
  static void SetUpTestSuite()
  {
    dir_ = new TempDir;
    err_.clear();
    ok_ = Suite::fill(*dir_, &err_);
  }
  static void TearDownTestSuite()
  {
    delete dir_;
    dir_ = nullptr;
  }

  static inline TempDir* dir_ = nullptr;
  static inline int ok_ = 0;
  static inline std::string err_;
};
