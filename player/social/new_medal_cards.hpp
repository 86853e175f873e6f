// The cards of a medal announcement: one for each category, under the seal of its highest new tier.
#pragma once

#include <vector>

#include "core/progress/medals.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

/// The cards follow the order of each category's first medal.
void BuildNewMedalCards(const Factory& ui, const Ref<Node>& parent, const std::vector<Core::MedalProgress>& medals);

}  // namespace Vusk::UI
