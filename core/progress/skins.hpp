// The colours that a player's chips can wear.
#pragma once

#include <array>
#include <string_view>

namespace Vusk::Core {

struct Skin {
  const char* id;
  const char* title;
  /// "rrggbb".
  const char* hex;
};

inline constexpr std::array Skins = {
    Skin{"coral", "Терракота", "d76c51"},    Skin{"ink", "Чернила", "35423f"},
    Skin{"mint", "Шалфей", "a9c5ab"},        Skin{"amber", "Янтарь", "d4a953"},
    Skin{"ocean", "Глубина", "759aaf"},      Skin{"pearl", "Жемчуг", "f0e7d4"},
    Skin{"berry", "Ягода", "b97085"},        Skin{"lavender", "Лаванда", "a298c1"},
    Skin{"star", "Звёздная пыль", "39404c"},
};

/// An unknown id reads as the first skin.
constexpr const Skin& FindSkin(std::string_view id) {
  for (const Skin& skin : Skins) {
    if (skin.id == id) {
      return skin;
    }
  }
  return Skins.front();
}

}  // namespace Vusk::Core
