/*
 * Finds a catalogue item by id and settles its rarity, from the record where it states one and
 * otherwise from fixed lists of ids.
 */
#include "player/shop/cosmetics.hpp"

#include "base/lists.hpp"

namespace Vusk::UI {

namespace Id = Core::CosmeticId;

bool IsEpicCosmetic(std::string_view id) {
  return IsOneOf(id,
                 {Id::ChipSolar, Id::ChipVoid, Id::RingSupernova, Id::RingStorm, Id::ShapeBloom, Id::ShapeSquircle});
}

std::string CosmeticRarity(const Core::CosmeticItem& item) {
  if (!item.rarity.empty()) {
    return item.rarity;
  }
  // Reached only when the record is silent. An id on neither list, such as ChipPulse, comes out as
  // Common.
  if (IsEpicCosmetic(item.id)) {
    return Core::Rarity::Epic;
  }
  return IsOneOf(item.id, {Id::ChipAurora, Id::RingStarlight}) ? Core::Rarity::Rare : Core::Rarity::Common;
}

std::optional<Core::CosmeticItem> FindCosmetic(const Core::EconomyState* economy, std::string_view id) {
  const Core::CosmeticItem* item = economy ? FindBy(economy->catalog, &Core::CosmeticItem::id, id) : nullptr;
  return item ? std::optional(*item) : std::nullopt;
}

}  // namespace Vusk::UI
