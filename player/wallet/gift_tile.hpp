// One day of the gift cycle, as the gift sheet shows it.
#pragma once

#include <string>

#include "core/economy/economy_state.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

inline constexpr float GiftTileHeight = 118;

/// Where the player stands in the cycle.
struct GiftProgress {
  bool claimable = false;
  int nextDay = 1;
  /// How many days of this cycle have been received.
  int claimed = 0;
};

std::string DailyRewardCaption(int day, bool received, bool current, bool claimable);
void BuildGiftTile(const Factory& ui, const Ref<Node>& row, const Core::DailyReward& gift, GiftProgress progress);

}  // namespace Vusk::UI
