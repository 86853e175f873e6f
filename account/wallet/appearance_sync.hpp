// Tells the server which skin the player has chosen, so that other players see it.
#pragma once

#include <string>

#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/flow/busy_flag.hpp"

namespace Vusk::Networking {

struct Cloud;

class AppearanceSync {
 public:
  explicit AppearanceSync(Cloud& features) : cloud(features) {}

  /// Waits for its turn rather than being refused.
  void SynchronizeAppearance(const std::string& color, Completion complete);

 private:
  Answering<bool> Send(std::string color);

  Cloud& cloud;
  BusyFlag busy;
};

}  // namespace Vusk::Networking
