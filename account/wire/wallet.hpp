// The commands that change a cloud wallet or the player's appearance, and their replies.
#pragma once

#include <optional>
#include <string>

#include "account/wire/appearance.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

/// Each is also the last segment of its route.
namespace EconomyKind {
inline constexpr const char* Claim = "claim";
inline constexpr const char* Purchase = "purchase";
inline constexpr const char* Equip = "equip";
inline constexpr const char* HintPack = "hint-pack";
}  // namespace EconomyKind

struct EconomyCommand {
  std::string owner;
  std::string kind;
  std::string requestId;
  /// Of a claim: the day that is claimed.
  std::string date;
  /// The cosmetic or the hint pack.
  std::string itemId;
  /// Of a hint pack: the same as itemId.
  std::string packId;
  VUSK_FIELDS(owner, kind, requestId, date, itemId, packId)
};

struct EconomyEnvelope {
  std::optional<Core::EconomyState> economy;
  /// What a claim paid.
  std::optional<Core::DailyReward> reward;
  /// What a hint pack added.
  int hints = 0;
  VUSK_FIELDS(economy, reward, hints)
};

struct AppearanceRequest {
  std::string color;
  VUSK_FIELDS(color)
};

struct AppearanceEnvelope {
  std::optional<PlayerAppearance> appearance;
  std::optional<Core::EconomyState> economy;
  VUSK_FIELDS(appearance, economy)
};

}  // namespace Vusk::Networking
