// The banners of the first three places of a leaderboard.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

inline constexpr int PodiumPlaces = 3;
/// Follows the name of the player who is looking.
inline constexpr const char* YouSuffix = " · ты";

struct PodiumPlace {
  /// 1 to PodiumPlaces.
  int rank = 1;
  std::string name;
  std::string score;
  bool you = false;
};

/// Stacks its banners in one group, which it adds to the sheet's content with the first of them.
class Podium {
 public:
  Podium(const Factory& factory, Ref<Node> sheetContent, float bannerWidth);

  void AddWinged(const PodiumPlace& place);
  void AddConstellation(const PodiumPlace& place);

 private:
  Ref<Node> PodiumParent();

  const Factory& ui;
  Ref<Node> content;
  Ref<Node> group;
  float width;
};

}  // namespace Vusk::UI
