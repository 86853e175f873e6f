// What the workshop knows about a cosmetic beyond its record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/economy/economy_state.hpp"

namespace Vusk::UI {

bool IsEpicCosmetic(std::string_view id);
/// One of Core::Rarity, also for an item that states none.
std::string CosmeticRarity(const Core::CosmeticItem& item);
/// A copy of the item in the wallet's catalogue. The wallet may be null.
std::optional<Core::CosmeticItem> FindCosmetic(const Core::EconomyState* economy, std::string_view id);

}  // namespace Vusk::UI
