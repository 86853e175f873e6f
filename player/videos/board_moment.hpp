// Whether a hint that was offered or paid for a while ago still fits the board.
#pragma once

#include <string>

namespace Vusk::UI {

class VuskApp;

/// One position of one run.
struct BoardMoment {
  int run = 0;
  std::string position;

  static BoardMoment Of(const VuskApp& app);
  bool operator==(const BoardMoment&) const = default;
};

/// Whether the screen shows a solo board that is not solved yet.
bool ShowsOpenSoloBoard(const VuskApp& app);

}  // namespace Vusk::UI
