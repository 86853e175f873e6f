// The fixture of a whole-game test without a server: one guest, whose connections are refused.
#pragma once

#include <gtest/gtest.h>

#include "tests/game_rig/game_phone.hpp"

namespace Vusk::Testing {

/// A test begins with `phone.Launch()`, after any set-up of the phone. An error in the log fails it.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(phone.log.errors, std::vector<std::string>()); }

  World world;
  GamePhone phone{world};
};

}  // namespace Vusk::Testing
