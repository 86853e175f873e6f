// The cards of the medals sheet: for each category its next objective, a progress bar and a route through its tiers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/controller.hpp"
#include "core/progress/medals.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

VuskShape MedalShape(const Core::MedalProgress& medal);
/// The colour of an earned medal's disc.
Color TierColor(std::string_view tier);

class MedalChains : public Controller {
 public:
  using Controller::Controller;

  /// `prefix` starts the name of every card.
  void BuildMedalChains(const Ref<Node>& parent, const std::vector<Core::MedalProgress>& medals,
                        const std::string& prefix);

 private:
  struct Chain;

  static std::vector<Chain> GroupByCategory(const std::vector<Core::MedalProgress>& medals);
  void BuildHeading(const Ref<Node>& card, const Chain& chain);
  void BuildObjective(const Ref<Node>& card, const Chain& chain);
  void BuildProgressBar(const Ref<Node>& card, const Core::MedalProgress& focus);
  void BuildRoute(const Ref<Node>& card, const Chain& chain);
  void BuildMilestone(const Ref<Node>& route, const Core::MedalProgress& medal, int index);
  void BuildArrowAfter(const Ref<Node>& route, int index, bool reached);
};

}  // namespace Vusk::UI
