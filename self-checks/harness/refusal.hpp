// What must not follow a press that worked: a toast that tells the player otherwise.
#pragma once

#include <string>

#include "platform/scene/node.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA {

/// Made just before a press, it remembers the toast on screen, which the press did not cause.
class RefusalWatch {
 public:
  explicit RefusalWatch(const UI::VuskApp& game);

  /// After the press did what it should, and said so otherwise than in a toast: fails the check when a toast shown
  /// since tells the player of a refusal or an error all the same.
  void Check(const std::string& press) const;

 private:
  const UI::VuskApp& app;
  Ref<Node> earlier;
};

}  // namespace Vusk::QA
